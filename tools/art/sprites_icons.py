"""The icon sets the sprites are drawn from, read from the npm packages scripts/setup installs.

An icon is named `fe:NAME` (Fluent Emoji Flat, colour) or `gi:NAME` (Game Icons, one-colour
silhouettes drawn in `currentColor`). `IconSets.place` returns an SVG fragment of the icon fitted
into a square, ready to drop into a frame.
"""

import json
import os

SETS = {
    "fe": "@iconify-json/fluent-emoji-flat",
    "gi": "@iconify-json/game-icons",
}


class IconSets:
    def __init__(self, source_dir):
        self.sets = {}
        self.missing = []
        # The icons asked for from a set that is not installed, since the caller last cleared it.
        self.not_installed = set()
        for prefix, package in SETS.items():
            path = os.path.join(source_dir, "node_modules", package, "icons.json")
            try:
                with open(path, encoding="utf-8") as f:
                    self.sets[prefix] = json.load(f)
            except (OSError, ValueError):
                self.missing.append(package)

    def _lookup(self, ref):
        prefix, _, name = ref.partition(":")
        data = self.sets.get(prefix)
        if data is None:
            return None, None
        extra = {}
        # An alias names another icon, perhaps mirrored or turned: follow it to the drawing and
        # keep the mirroring and turns on the way.
        for _ in range(4):
            if name in data["icons"]:
                return data, dict(data["icons"][name], **extra)
            alias = data.get("aliases", {}).get(name)
            if alias is None:
                return data, None
            extra.update({k: v for k, v in alias.items() if k in ("hFlip", "rotate")})
            name = alias["parent"]
        return data, None

    def exists(self, ref):
        return self._lookup(ref)[1] is not None

    def place(self, ref, cx, cy, size, colour="#202020", rotate=0, flip=False, opacity=1.0,
              outline=None):
        """The icon centred on (cx, cy) in a size x size square, turned `rotate` degrees
        clockwise, mirrored left to right when `flip`, with a rim of colour `outline` when
        given; '' when the set or icon is missing."""
        data, icon = self._lookup(ref)
        if icon is None:
            if data is None:
                self.not_installed.add(ref)
            return ""
        w = icon.get("width", data.get("width", 16))
        h = icon.get("height", data.get("height", 16))
        left, top = icon.get("left", data.get("left", 0)), icon.get("top", data.get("top", 0))
        body = icon["body"]
        if icon.get("hFlip"):
            flip = not flip
        if icon.get("rotate"):
            rotate += 90 * icon["rotate"]
        x, y = cx - size / 2, cy - size / 2
        transform = f"rotate({rotate:.2f} {cx:.2f} {cy:.2f})"
        if flip:
            transform += f" translate({2 * cx:.2f} 0) scale(-1 1)"
        style = f' opacity="{opacity:.3f}"' if opacity < 1 else ""
        if outline:
            # A rim under the fill, so a dark silhouette still shows over a dark body.
            style += (f' stroke="{outline}" stroke-width="{max(w, h) / 14:.2f}" '
                      f'stroke-linejoin="round" paint-order="stroke"')
        return (f'<g transform="{transform}" color="{colour}"{style}>'
                f'<svg x="{x:.2f}" y="{y:.2f}" width="{size:.2f}" height="{size:.2f}" '
                f'viewBox="{left} {top} {w} {h}">{body}</svg></g>')
