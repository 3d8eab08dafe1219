#!/usr/bin/env python3
"""Writes the ground art the game loads when data/ has no file of its own: every background of
the manifest (tile sets and pictures) as backgrounds/<name>.png and every sprite of the terrain
family as sprites/<name>.png (frames side by side), under the given output folder.

    tools/art/ground_art.py MANIFEST OUT_DIR
"""
import json
import multiprocessing
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ground_paint import strip, write_png  # noqa: E402
from ground_pictures import picture  # noqa: E402
from ground_sprites import sprite_frames  # noqa: E402
from ground_tiles import tileset  # noqa: E402

CELL = 32  # the ground grid, where a tile set does not give its own


def jobs(manifest):
    """One (kind, name, properties) per picture to write."""
    for name, bg in manifest.get("backgrounds", {}).items():
        yield "backgrounds", name, bg
    for name, spr in manifest.get("sprites", {}).items():
        if isinstance(spr, dict) and spr.get("family") == "terrain":
            yield "sprites", name, spr


def make(job):
    """Writes one picture; returns None, or a line saying why an entry was left out (the game
    then draws its placeholder)."""
    kind, name, p, out_dir = job
    try:
        w, h = int(p["w"]), int(p["h"])
        frames, cell = int(p.get("frames", 1)), int(p.get("tile_w") or CELL)
        if not (0 < w <= 8192 and 0 < h <= 8192 and 0 < frames <= 1024 and 0 < cell <= 8192):
            raise ValueError(f"{w} x {h}, {frames} frames, {cell}-pixel cells")
    except (KeyError, TypeError, ValueError) as e:
        return f"ground art: {kind} {name} left out, its size is unreadable ({e})"
    if kind == "sprites":
        canvas = strip(sprite_frames(name, w, h, frames))
    elif p.get("family") == "tiles":
        canvas = tileset(name, w, h, cell)
    else:
        canvas = picture(name, w, h)
    write_png(os.path.join(out_dir, kind, name + ".png"), canvas)
    return None


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    try:
        with open(argv[1], encoding="utf-8") as f:
            manifest = json.load(f)
        if not isinstance(manifest, dict):
            raise ValueError("it is not an object")
    except (OSError, ValueError) as e:
        sys.stderr.write(f"ground art: cannot read the manifest {argv[1]}: {e}\n")
        return 1
    out_dir = argv[2]
    for kind in ("backgrounds", "sprites"):
        os.makedirs(os.path.join(out_dir, kind), exist_ok=True)
    work = [(kind, name, p, out_dir) for kind, name, p in jobs(manifest) if isinstance(p, dict)]

    def cost(job):
        p = job[2]
        try:
            return -int(p["w"]) * int(p["h"]) * int(p.get("frames", 1))
        except (KeyError, TypeError, ValueError):
            return 0
    # The big pictures first, so the pool does not wait on one at the end.
    work.sort(key=cost)
    # Four at a time at most: the build shares the machine with the compiler.
    with multiprocessing.Pool(min(4, os.cpu_count() or 1)) as pool:
        for problem in pool.map(make, work, chunksize=1):
            if problem:
                sys.stderr.write(problem + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
