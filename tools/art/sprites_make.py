#!/usr/bin/env python3
"""Makes the game's sprite strips from icon sets: tools/art/sprites_make.py OUT_DIR [NAME ...]

Reads data/assets.json and the mapping table tools/art/sprites_table.tsv (each sprite's icons,
tint, frame recipe and options), draws every frame as SVG and has rsvg-convert write
OUT_DIR/sprites/<name>.png, frames side by side at the manifest's size. Sprites of the `terrain`
and `data` families are made elsewhere. A sprite the table leaves out is drawn from its family.
Without rsvg-convert the game keeps its placeholders: one message, and the build goes on. So does
every sprite that needs an icon set that is not installed: a picture without its icons could be
empty, where the placeholder is always seen.
"""

import concurrent.futures
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, HERE)

from sprites_icons import IconSets  # noqa: E402
from sprites_recipes import RECIPES, Frame, el  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(HERE))
TABLE = os.path.join(HERE, "sprites_table.tsv")
NOT_OURS = ("terrain", "data")
COLUMNS = ("sprite", "icons", "tint", "recipe", "options")


class Row:
    def __init__(self, icons, tint, recipe, options):
        self.tint, self.recipe, self.options = tint, recipe, options
        self.icons = [] if icons in ("", "-") else icons.split(",")


def parse_options(text):
    opts = {}
    for word in text.split():
        key, _, value = word.partition("=")
        opts[key] = value if value else "1"
    return opts


def read_table(path=TABLE, problems=None):
    """The mapping table: {sprite: Row}. Blank lines and lines starting with # are notes. A line
    without its four cells is left out (its sprite is drawn from its family) and described in
    `problems` when given."""
    rows = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if cells[0] == COLUMNS[0]:
                continue
            if len(cells) < 4:
                if problems is not None:
                    problems.append(f"{os.path.basename(path)}:{number}: needs "
                                    f"{', '.join(COLUMNS[:4])}, tab-separated")
                continue
            cells += [""] * (5 - len(cells))
            rows[cells[0]] = Row(cells[1], cells[2], cells[3], parse_options(cells[4]))
    return rows


def read_manifest(source=SOURCE):
    with open(os.path.join(source, "data", "assets.json"), encoding="utf-8") as f:
        return json.load(f)


def our_sprites(manifest):
    return {n: s for n, s in manifest["sprites"].items() if s.get("family") not in NOT_OURS}


# ---- sprites the table leaves out: a picture from the family and the name ----

UNIT_FACTIONS = (("Demon", "demon"), ("Zezeru", "zezeru"), ("DeepDweller", "dweller"),
                 ("Player", "player"), ("Bandit", "bandit"))
UNIT_HEADS = {"demon": "fe:ogre", "zezeru": "fe:goblin", "dweller": "fe:squid",
              "player": "fe:man-police-officer", "bandit": "fe:ninja",
              "neutral": "fe:bust-in-silhouette"}
UNIT_RECIPES = (("Die", "death"), ("Death", "death"), ("Walk", "walk"), ("Run", "walk"),
                ("Shoot", "attack"), ("Attack", "attack"), ("Cut", "work"), ("Build", "work"))
FAMILY_ROWS = {
    "building": ("fe:house", "wood", "building", "levels=1"),
    "prop": ("fe:package", "wood", "prop", ""),
    "icon": ("gi:cog", "ui", "sheet", ""),
    "ui": ("-", "ui", "panel", ""),
    "marker": ("gi:position-marker", "marker", "outline", ""),
    "effect": ("-", "fire", "glow", ""),
    "light": ("-", "light", "glow", ""),
}


def family_row(name, sprite):
    family = sprite.get("family", "")
    if family.startswith("#"):
        return Row("-", family, "bar", {})
    if family == "unit":
        faction = next((f for key, f in UNIT_FACTIONS if key in name), "neutral")
        recipe = next((r for key, r in UNIT_RECIPES if key in name), "walk")
        return Row(UNIT_HEADS[faction], faction, recipe, {})
    if family == "ui" and sprite["frames"] > 1:
        return Row("-", "ui", "button", {})
    icons, tint, recipe, opts = FAMILY_ROWS.get(family, ("-", "neutral", "prop", ""))
    return Row(icons, tint, recipe, parse_options(opts))


def row_for(name, sprite, table):
    return table.get(name) or family_row(name, sprite)


# ---- drawing ----

def frame_svgs(icons, sprite, row):
    """Each frame's drawing, frame 0 first."""
    recipe = RECIPES.get(row.recipe, RECIPES["prop"])
    return [recipe(Frame(icons, sprite, row.tint, dict(row.options), f, row.icons))
            for f in range(sprite["frames"])]


def strip_svg(icons, sprite, row):
    """The whole strip as one SVG document: frame f in its own clipped viewport at x = f * w."""
    w, h, n = sprite["w"], sprite["h"], sprite["frames"]
    frames = "".join(el("svg", body, x=f * w, y=0, width=w, height=h, overflow="hidden")
                     for f, body in enumerate(frame_svgs(icons, sprite, row)))
    return el("svg", frames, xmlns="http://www.w3.org/2000/svg", width=w * n, height=h,
              viewBox=f"0 0 {w * n} {h}")


def render(rsvg, svg, out_path):
    """rsvg-convert writes the PNG beside its final name, then it is moved into place."""
    tmp = out_path + ".tmp"
    run = subprocess.run([rsvg, "-f", "png", "-o", tmp], input=svg.encode("utf-8"),
                         capture_output=True)
    if run.returncode != 0 or not os.path.exists(tmp):
        return run.stderr.decode("utf-8", "replace").strip() or "rsvg-convert failed"
    os.replace(tmp, out_path)
    return ""


def drop(path):
    """An older picture must not stand in for one that could not be drawn."""
    for p in (path, path + ".tmp"):
        if os.path.exists(p):
            os.remove(p)


def make(out_dir, names=None, source=SOURCE, rsvg=None):
    rsvg = rsvg or shutil.which("rsvg-convert")
    if not rsvg:
        print("sprites: rsvg-convert (Debian package librsvg2-bin) is missing, so the game draws "
              "placeholders; scripts/setup installs it")
        return 0
    icons = IconSets(source)
    manifest = read_manifest(source)
    problems = []
    table = read_table(problems=problems)
    for problem in problems:
        print(f"sprites: {problem}; the line is left out")
    sprites = our_sprites(manifest)
    if names:
        sprites = {n: s for n, s in sprites.items() if n in names}
    os.makedirs(os.path.join(out_dir, "sprites"), exist_ok=True)
    jobs, failed, waiting = {}, {}, []
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for name, sprite in sorted(sprites.items()):
            path = os.path.join(out_dir, "sprites", name + ".png")
            icons.not_installed.clear()
            try:
                svg = strip_svg(icons, sprite, row_for(name, sprite, table))
            except Exception as e:  # one faulty recipe costs one sprite, never the build
                failed[name] = (path, f"{type(e).__name__}: {e}")
                continue
            if icons.not_installed:
                waiting.append(name)
                drop(path)
                continue
            jobs[pool.submit(render, rsvg, svg, path)] = (name, path)
        for job in concurrent.futures.as_completed(jobs):
            if job.result():
                failed[jobs[job][0]] = (jobs[job][1], job.result())
    for name, (path, error) in sorted(failed.items()):
        drop(path)
        print(f"sprites: {name} was not drawn ({error}); the game shows a placeholder")
    if icons.missing:
        print(f"sprites: the icon sets {', '.join(icons.missing)} are not installed, so "
              f"{len(waiting)} sprites keep the game's placeholders; scripts/setup installs the "
              "sets, and the next build draws the sprites from them")
    # A sprite that failed gets the game's placeholder; the build goes on.
    return 0


def main(argv):
    if len(argv) < 2 or argv[1].startswith("-"):
        print(__doc__.strip().splitlines()[0])
        return 2
    return make(argv[1], set(argv[2:]) or None)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
