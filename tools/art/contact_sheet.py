#!/usr/bin/env python3
"""Contact sheet of every sprite and background: tools/art/contact_sheet.py OUT.png [GENERATED]

Each picture is what the game would load: data/<folder>/<name>.png, else the build's
generated/<folder>/<name>.png (GENERATED, build/dev/generated unless given), else the placeholder
the engine draws. Each cell shows frame 0 large, the frames side by side under it, the name, the
size and frame count, and where the picture comes from. Several pages are written as OUT-1.png,
OUT-2.png ... when one is not enough (PAGE_CELLS cells a page); the pages' names are printed.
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
sys.path.insert(0, HERE)

from sprites_make import read_manifest  # noqa: E402

COLS, CELL_W, CELL_H = 6, 330, 230
BIG_W, BIG_H = 150, 130
PAGE_CELLS = COLS * 10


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
    gen = os.path.join(generated, folder, name + ".png")
    if os.path.exists(gen):
        return gen, "generated"
    return None, "placeholder"


def family_colour(key):
    """The engine's placeholder colour for a family (the same hash and hue circle)."""
    h = 2166136261
    for c in key.encode("utf-8"):
        h = ((h ^ c) * 16777619) & 0xFFFFFFFF
    hue = (h % 360) / 360.0
    sat = 0.45 + ((h >> 9) % 30) / 100.0
    r, g, b = colorsys.hsv_to_rgb(hue, sat, 0.8)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def placeholder_svg(info, w, h, frames, x, y, scale, name, first=0):
    """The engine's placeholder (without --debug: no label), frames side by side, scaled."""
    colour = family_colour(info.get("family") or name)
    l, t, r, b = info.get("bbox", [0, 0, w - 1, h - 1])
    out = []
    for i in range(frames):
        shade = 1.0 - 0.1 * ((first + i) % 4)
        fx = x + i * w * scale
        out.append(f'<rect x="{fx + l * scale:.2f}" y="{y + t * scale:.2f}" '
                   f'width="{(r - l + 1) * scale:.2f}" height="{(b - t + 1) * scale:.2f}" '
                   f'fill="{colour}" fill-opacity="1" stroke="#000" stroke-opacity="0.5" '
                   f'opacity="{shade:.2f}"/>')
    return "".join(out)


def picture(path, strip_w, h, crop_w, x, y, scale, left=0, width=None):
    """Columns left .. left + width of a strip image (frame 0 unless given), scaled."""
    width = width or crop_w
    with open(path, "rb") as f:
        data = base64.b64encode(f.read()).decode("ascii")
    return (f'<svg x="{x:.2f}" y="{y:.2f}" width="{width * scale:.2f}" height="{h * scale:.2f}" '
            f'viewBox="{left} 0 {width} {h}" preserveAspectRatio="none">'
            f'<image width="{strip_w}" height="{h}" style="image-rendering:optimizeSpeed" '
            f'href="data:image/png;base64,{data}"/></svg>')


def fit(w, h, box_w, box_h):
    s = min(box_w / w, box_h / h)
    return s if s < 1 else min(math.floor(s), 4)  # small sprites grow by whole steps


def cell(kind, name, info, generated, x, y):
    folder = "sprites" if kind == "sprite" else "backgrounds"
    w, h = info["w"], info["h"]
    frames = info.get("frames", 1)
    path, where = source_of(folder, name, generated)
    if path:
        size = png_size(path)
        if not size or size[0] < w * frames or size[1] < h:
            path, where = None, "placeholder (file unreadable or too small)"
    out = [f'<rect x="{x + 4}" y="{y + 4}" width="{CELL_W - 8}" height="{CELL_H - 8}" rx="6" '
           f'fill="#2b2f36"/>',
           f'<rect x="{x + 10}" y="{y + 10}" width="{BIG_W}" height="{BIG_H}" fill="url(#check)"/>']
    big = fit(w, h, BIG_W, BIG_H)
    bx, by = x + 10 + (BIG_W - w * big) / 2, y + 10 + (BIG_H - h * big) / 2
    # The frames side by side, as many as fit beside the large one.
    strip_box_w = CELL_W - BIG_W - 30
    sx, sy = x + BIG_W + 20, y + 10
    out.append(f'<rect x="{sx}" y="{sy}" width="{strip_box_w}" height="{BIG_H}" fill="url(#check)"/>')
    # The frames in as many rows (up to 6) as show them largest.
    rows, small = 1, 0.0
    for r in range(1, min(frames, 6) + 1):
        per = math.ceil(frames / r)
        s = min(strip_box_w / (per * w), BIG_H / (r * h), 2.0)
        if s > small:
            rows, small = r, s
    per_row = math.ceil(frames / rows)
    if path:
        out.append(picture(path, size[0], h, w, bx, by, big))
        if kind == "sprite":
            for r in range(rows):
                first = r * per_row
                count = min(per_row, frames - first)
                if count > 0:
                    out.append(picture(path, size[0], h, w, sx, sy + r * h * small, small,
                                       first * w, count * w))
    else:
        out.append(placeholder_svg(info, w, h, 1, bx, by, big, name))
        if kind == "sprite":
            for r in range(rows):
                count = min(per_row, frames - r * per_row)
                if count > 0:
                    out.append(placeholder_svg(info, w, h, count, sx, sy + r * h * small, small, name,
                                               r * per_row))
    meta = f"{w}x{h}" + (f", {frames} frames" if kind == "sprite" else "") + f" · {where}"
    family = info.get("family", "")
    out.append(f'<text x="{x + 12}" y="{y + BIG_H + 36}" font-family="DejaVu Sans" font-size="15" '
               f'font-weight="bold" fill="#f2f2f2">{html.escape(name)}</text>')
    colour = "#ffb0a0" if where.startswith("placeholder") else "#b8c4d4"
    out.append(f'<text x="{x + 12}" y="{y + BIG_H + 56}" font-family="DejaVu Sans" font-size="12" '
               f'fill="{colour}">{html.escape(kind + " " + family + " · " + meta)}</text>')
    return "".join(out)


def page_svg(cells, generated, title):
    rows = math.ceil(len(cells) / COLS)
    width, height = COLS * CELL_W, rows * CELL_H + 40
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">',
           '<defs><pattern id="check" width="16" height="16" patternUnits="userSpaceOnUse">'
           '<rect width="16" height="16" fill="#9aa0a6"/><rect width="8" height="8" fill="#c4c8cc"/>'
           '<rect x="8" y="8" width="8" height="8" fill="#c4c8cc"/></pattern></defs>',
           f'<rect width="{width}" height="{height}" fill="#1b1e23"/>',
           f'<text x="12" y="27" font-family="DejaVu Sans" font-size="18" fill="#f2f2f2">'
           f'{html.escape(title)}</text>']
    for i, (kind, name, info) in enumerate(cells):
        out.append(cell(kind, name, info, generated, (i % COLS) * CELL_W, 40 + (i // COLS) * CELL_H))
    out.append("</svg>")
    return "".join(out)


def main(argv):
    if len(argv) < 2 or argv[1].startswith("-"):
        print(__doc__.strip().splitlines()[0])
        return 2
    out = argv[1]
    generated = argv[2] if len(argv) > 2 else os.path.join(SOURCE, "build", "dev", "generated")
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        print("contact sheet: rsvg-convert (Debian package librsvg2-bin) is missing; run scripts/setup")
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
