#!/usr/bin/env python3
"""Writes data/sprites/<name>.png for the sprites whose pixels are data.

Usage: tools/make_data_sprites.py [--data DIR]

Reads data/assets.json and makes every sprite that has a "generator", at its listed size, origin
and frame count. A sprite's frames stand side by side in one strip, frame 0 on the left, each
w x h pixels; straight (not premultiplied) RGBA.

Generators:
  lut     colour-grading tables: a 64 x 64 x 64 cube laid out as 8 x 8 tiles of 64 x 64 texels;
          tile m (column m mod 8, row m div 8) holds blue level m, x is red and y is green. Every
          frame is the identity table, so grading with any of them leaves colours as they are.
  circle  a white disc filling the frame, centred on the frame, with an antialiased edge.
  radial  a point-light mask: white, alpha falling from 1 at the origin to 0 at the nearest frame
          edge. spr_light_mask_<k> are softer or harder versions of the same falloff.
  cone    a spot-light mask: the radial falloff cut to a 60-degree cone opening to the right of
          the origin (angle 0), with soft sides.
  scaffold  a building plot: timber posts round the edge and a post every 32 pixels, with
          diagonal braces, clear between them, so the plot's progress bar drawn behind shows.
Standard library only (zlib and struct write the PNG).
"""

import argparse
import json
import math
import re
import struct
import sys
import zlib
from pathlib import Path


def png_bytes(width, height, rows):
    """rows: one bytes object of width * 4 RGBA bytes for each row, top first."""
    def chunk(tag, body):
        return (struct.pack(">I", len(body)) + tag + body +
                struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF))
    raw = bytearray()
    for row in rows:
        # Filter 1 (difference to the left pixel) keeps the smooth tables small.
        raw.append(1)
        prev = bytes(4)
        out = bytearray(len(row))
        for i in range(0, len(row), 4):
            px = row[i:i + 4]
            out[i:i + 4] = bytes((px[k] - prev[k]) & 0xFF for k in range(4))
            prev = px
        raw += out
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def lut_frame(w, h):
    rows = []
    for y in range(h):
        tile_row, green = divmod(y, 64)
        row = bytearray()
        for x in range(w):
            tile_col, red = divmod(x, 64)
            blue = tile_row * 8 + tile_col
            row += bytes((level(red), level(green), level(blue), 255))
        rows.append(bytes(row))
    return rows


def level(i):
    return round(i * 255 / 63)


def alpha_frame(w, h, alpha_at):
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            a = max(0.0, min(1.0, alpha_at(x + 0.5, y + 0.5)))
            row += bytes((255, 255, 255, round(a * 255)))
        rows.append(bytes(row))
    return rows


def circle(w, h, xo, yo):
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    # Coverage from the distance to the edge: a one-pixel antialiased rim.
    return lambda x, y: r - math.hypot(x - cx, y - cy) + 0.5


def radial(w, h, xo, yo, power=2.0, reach=1.0):
    r = min(xo, yo, w - xo, h - yo) * reach
    return lambda x, y: (1 - min(1.0, math.hypot(x - xo, y - yo) / r)) ** power


def cone(w, h, xo, yo):
    base = radial(w, h, xo, yo, power=1.5)
    half = math.radians(30)

    def at(x, y):
        angle = abs(math.atan2(y - yo, x - xo))
        side = max(0.0, 1 - (angle / half) ** 4)
        return base(x, y) * side
    return at


# spr_light_mask_<k>: (falloff power, reach as a share of the frame's half size).
VARIANTS = [(1.0, 1.0), (1.5, 1.0), (2.0, 0.9), (3.0, 1.0), (0.7, 0.8), (2.5, 0.7), (1.2, 0.6),
            (4.0, 1.0)]


def scaffold_frame(w, h):
    wood, dark = (150, 105, 60, 255), (95, 65, 35, 255)
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            cx, cy = x % 32, y % 32
            post = x < 2 or y < 2 or x >= w - 2 or y >= h - 2 or cx == 0 or cy == 0
            brace = abs(cx - cy) <= 0 or abs(cx + cy - 31) <= 0
            row += bytes(dark if post else wood if brace else (0, 0, 0, 0))
        rows.append(bytes(row))
    return rows


def frame_pixels(name, e):
    w, h, xo, yo = e["w"], e["h"], e["xorig"], e["yorig"]
    gen = e["generator"]
    if gen == "lut":
        return lut_frame(w, h)
    if gen == "circle":
        return alpha_frame(w, h, circle(w, h, xo, yo))
    if gen == "radial":
        m = re.match(r"^spr_light_mask_(\d)$", name)
        power, reach = VARIANTS[int(m.group(1)) % len(VARIANTS)] if m else (2.0, 1.0)
        return alpha_frame(w, h, radial(w, h, xo, yo, power, reach))
    if gen == "cone":
        return alpha_frame(w, h, cone(w, h, xo, yo))
    if gen == "scaffold":
        return scaffold_frame(w, h)
    raise ValueError(f"{name}: unknown generator {gen}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--data", default=str(Path(__file__).resolve().parent.parent / "data"))
    args = ap.parse_args()
    data = Path(args.data)
    manifest = json.loads((data / "assets.json").read_text(encoding="utf-8"))
    out_dir = data / "sprites"
    out_dir.mkdir(exist_ok=True)
    for name, e in manifest.get("sprites", {}).items():
        if not e.get("generator"):
            continue
        frame = frame_pixels(name, e)
        frames = max(1, e.get("frames", 1))
        rows = [row * frames for row in frame]
        path = out_dir / f"{name}.png"
        path.write_bytes(png_bytes(e["w"] * frames, e["h"], rows))
        print(f"wrote {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
