#!/usr/bin/env python3
"""Contact sheet of every sprite and background: tools/art/contact_sheet.py OUT.png [GENERATED]

Each picture is what the game would load: data/<folder>/<name>.png, else the build's
generated/<folder>/<name>.png (GENERATED, build/dev/generated unless given), else the placeholder
the engine draws (without --debug, so without its label). Each cell shows frame 0 large, the
frames under way beside it, the name, the size and frame count, and where the picture comes
from. Several pages are written as OUT-1.png, OUT-2.png ... when one is not enough (PAGE_CELLS
cells a page); the pages' names are printed.
"""

import base64
import colorsys
import html
import math
import os
import shutil
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, HERE)

from sprites_make import read_manifest  # noqa: E402
from sprites_recipes import el  # noqa: E402

COLS, CELL_W, CELL_H = 6, 330, 230
BIG_W, BIG_H = 150, 130  # frame 0
STRIP_W = CELL_W - BIG_W - 30  # all the frames, beside it
PAGE_CELLS = COLS * 10
FONT = "DejaVu Sans"


def png_size(path):
    """Width and height from a PNG's header, None when it is not a PNG."""
    try:
        with open(path, "rb") as f:
            head = f.read(24)
    except OSError:
        return None
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def source_of(folder, name, generated, source=SOURCE):
    """(path, where) of the file the game reads, or (None, 'placeholder')."""
    own = os.path.join(source, "data", folder, name + ".png")
    if os.path.exists(own):
        return own, "data"
    made = os.path.join(generated, folder, name + ".png")
    if os.path.exists(made):
        return made, "generated"
    return None, "placeholder"


def family_colour(key):
    """The engine's placeholder colour for a family (the same hash and hue circle)."""
    h = 2166136261
    for c in key.encode("utf-8"):
        h = ((h ^ c) * 16777619) & 0xFFFFFFFF
    r, g, b = colorsys.hsv_to_rgb((h % 360) / 360.0, 0.45 + ((h >> 9) % 30) / 100.0, 0.8)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def fit(w, h, box_w, box_h):
    s = min(box_w / w, box_h / h)
    return s if s < 1 else min(math.floor(s), 4)  # small sprites grow by whole steps


def strip_rows(w, h, frames):
    """How many rows (up to 6) show the frames largest in the strip box, and at what scale."""
    best = (1, 0.0)
    for rows in range(1, min(frames, 6) + 1):
        scale = min(STRIP_W / (math.ceil(frames / rows) * w), BIG_H / (rows * h), 2.0)
        if scale > best[1]:
            best = (rows, scale)
    return best


def cell(kind, name, info, generated, x, y):
    w, h = info["w"], info["h"]
    frames = info.get("frames", 1) if kind == "sprite" else 1
    path, where = source_of("sprites" if kind == "sprite" else "backgrounds", name, generated)
    size = png_size(path) if path else None
    if path and (not size or size[0] < w * frames or size[1] < h):
        path, where = None, "placeholder (file unreadable or too small)"
    if path:
        with open(path, "rb") as f:
            href = "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")

    def draw(first, count, left, top, scale):
        """Frames first .. first + count - 1 side by side at (left, top), scaled."""
        if path:
            image = el("image", width=size[0], height=h, style="image-rendering:optimizeSpeed",
                       href=href)
            return el("svg", image, x=left, y=top, width=count * w * scale, height=h * scale,
                      viewBox=f"{first * w} 0 {count * w} {h}", preserveAspectRatio="none")
        l, t, r, b = info.get("bbox", [0, 0, w - 1, h - 1])
        colour = family_colour(info.get("family") or name)
        return "".join(el("rect", x=left + (i * w + l) * scale, y=top + t * scale,
                          width=(r - l + 1) * scale, height=(b - t + 1) * scale, fill=colour,
                          stroke="#000", stroke_opacity=0.5,
                          opacity=1.0 - 0.1 * ((first + i) % 4)) for i in range(count))

    big = fit(w, h, BIG_W, BIG_H)
    sx, sy = x + BIG_W + 20, y + 10
    out = [el("rect", x=x + 4, y=y + 4, width=CELL_W - 8, height=CELL_H - 8, rx=6,
              fill="#2b2f36"),
           el("rect", x=x + 10, y=y + 10, width=BIG_W, height=BIG_H, fill="url(#check)"),
           el("rect", x=sx, y=sy, width=STRIP_W, height=BIG_H, fill="url(#check)"),
           draw(0, 1, x + 10 + (BIG_W - w * big) / 2, y + 10 + (BIG_H - h * big) / 2, big)]
    rows, small = strip_rows(w, h, frames)
    per_row = math.ceil(frames / rows)
    for row in range(rows):
        count = min(per_row, frames - row * per_row)
        if count > 0:
            out.append(draw(row * per_row, count, sx, sy + row * h * small, small))
    meta = f"{kind} {info.get('family', '')} · {w}x{h}"
    meta += (f", {frames} frames" if kind == "sprite" else "") + f" · {where}"
    out.append(el("text", html.escape(name), x=x + 12, y=y + BIG_H + 36, font_family=FONT,
                  font_size=15, font_weight="bold", fill="#f2f2f2"))
    out.append(el("text", html.escape(meta), x=x + 12, y=y + BIG_H + 56, font_family=FONT,
                  font_size=12, fill="#ffb0a0" if path is None else "#b8c4d4"))
    return "".join(out)


def page_svg(cells, generated, title):
    width, height = COLS * CELL_W, math.ceil(len(cells) / COLS) * CELL_H + 40
    check = (el("rect", width=16, height=16, fill="#9aa0a6")
             + el("rect", width=8, height=8, fill="#c4c8cc")
             + el("rect", x=8, y=8, width=8, height=8, fill="#c4c8cc"))
    out = [el("defs", el("pattern", check, id="check", width=16, height=16,
                         patternUnits="userSpaceOnUse")),
           el("rect", width=width, height=height, fill="#1b1e23"),
           el("text", html.escape(title), x=12, y=27, font_family=FONT, font_size=18,
              fill="#f2f2f2")]
    out += [cell(kind, name, info, generated, (i % COLS) * CELL_W, 40 + (i // COLS) * CELL_H)
            for i, (kind, name, info) in enumerate(cells)]
    return el("svg", "".join(out), xmlns="http://www.w3.org/2000/svg", width=width,
              height=height)


def main(argv):
    if len(argv) < 2 or argv[1].startswith("-"):
        print(__doc__.strip().splitlines()[0])
        return 2
    out = argv[1]
    generated = argv[2] if len(argv) > 2 else os.path.join(SOURCE, "build", "dev", "generated")
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        print("contact sheet: rsvg-convert (Debian package librsvg2-bin) is missing; "
              "run scripts/setup")
        return 1
    manifest = read_manifest()
    cells = [("sprite", n, s) for n, s in sorted(manifest["sprites"].items())]
    cells += [("background", n, b) for n, b in sorted(manifest["backgrounds"].items())]
    pages = [cells[i:i + PAGE_CELLS] for i in range(0, len(cells), PAGE_CELLS)]
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    stem, ext = os.path.splitext(out)
    for number, page in enumerate(pages, 1):
        path = out if len(pages) == 1 else f"{stem}-{number}{ext or '.png'}"
        title = (f"Thresked sprites and backgrounds, page {number} of {len(pages)} "
                 f"({page[0][1]} .. {page[-1][1]}); pictures from data/, else {generated}")
        run = subprocess.run([rsvg, "-f", "png", "-o", path],
                             input=page_svg(page, generated, title).encode("utf-8"),
                             capture_output=True)
        if run.returncode != 0:
            print(f"contact sheet: page {number} failed: {run.stderr.decode(errors='replace')}")
            return 1
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
