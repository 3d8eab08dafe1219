#!/usr/bin/env python3
"""Checks the ground art the build made: every background and terrain sprite of the manifest at
its size, ground cells with texture and without seams, frames that differ, and a generator that
copes with names it does not know and refuses a damaged manifest.

    tools/art/ground_art_test.py MANIFEST GENERATED_DIR
"""
import json
import math
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, HERE)

from ground_paint import png_size, read_png  # noqa: E402
from ground_tiles import LAYOUT  # noqa: E402

MANIFEST, GENERATED = (sys.argv[1], sys.argv[2]) if len(sys.argv) == 3 else (None, None)


class Picture:
    def __init__(self, path):
        self.w, self.h, self.px = read_png(path)

    def rgba(self, x, y):
        o = (y * self.w + x) * 4
        return tuple(self.px[o:o + 4])

    def box(self, x0, y0, w, h):
        return [self.rgba(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)]


def luma(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def spread(pixels):
    """Standard deviation of the brightness."""
    values = [luma(c) for c in pixels]
    mean = sum(values) / len(values)
    return math.sqrt(sum((v - mean) ** 2 for v in values) / len(values))


def mean_colour(pixels):
    return tuple(sum(c[i] for c in pixels) / len(pixels) for i in range(3))


def column_step(pic, x0, y0, n, a, b):
    """Mean colour difference between columns a and b of the cell at (x0, y0)."""
    total = 0
    for y in range(y0, y0 + n):
        ca, cb = pic.rgba(x0 + a, y), pic.rgba(x0 + b, y)
        total += sum(abs(ca[i] - cb[i]) for i in range(3))
    return total / n


class GeneratedGround(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(MANIFEST, encoding="utf-8") as f:
            cls.manifest = json.load(f)

    def path(self, kind, name):
        return os.path.join(GENERATED, kind, name + ".png")

    def test_every_background_and_terrain_sprite_has_its_manifest_size(self):
        wanted = [("backgrounds", n, b["w"], b["h"])
                  for n, b in self.manifest["backgrounds"].items()]
        wanted += [("sprites", n, s["w"] * s["frames"], s["h"])
                   for n, s in self.manifest["sprites"].items() if s.get("family") == "terrain"]
        self.assertGreater(len(wanted), 50)
        for kind, name, w, h in wanted:
            with self.subTest(name=name):
                self.assertEqual(png_size(self.path(kind, name)), (w, h))

    def tilesets(self):
        return [(n, b) for n, b in self.manifest["backgrounds"].items()
                if b.get("family") == "tiles"]

    def test_every_ground_cell_has_texture(self):
        for name, bg in self.tilesets():
            pic, n = Picture(self.path("backgrounds", name)), bg["tile_w"]
            for y0 in range(0, bg["h"], n):
                for x0 in range(0, bg["w"], n):
                    with self.subTest(tileset=name, cell=(x0, y0)):
                        cell = pic.box(x0, y0, n, n)
                        self.assertTrue(all(c[3] == 255 for c in cell), "ground is opaque")
                        self.assertGreater(len(set(cell)), 16, "more than a few colours")
                        self.assertGreater(spread(cell), 2.0, "light and dark within the cell")

    def test_the_ground_kinds_can_be_told_apart(self):
        kinds = ("grass", "water", "dirt", "stone", "stone_road", "farmland")
        at = {kind: cell for cell, kind in LAYOUT.items() if kind in kinds}
        for name, bg in self.tilesets():
            pic, n = Picture(self.path("backgrounds", name)), bg["tile_w"]
            means = {k: mean_colour(pic.box(x, y, n, n)) for k, (x, y) in at.items()}
            for a in kinds:
                for b in kinds:
                    if a < b and {a, b} != {"stone", "stone_road"}:
                        with self.subTest(tileset=name, pair=(a, b)):
                            d = sum(abs(means[a][i] - means[b][i]) for i in range(3))
                            self.assertGreater(d, 24, f"{a} and {b} look alike")
            with self.subTest(tileset=name, kind="water is blue"):
                r, g, b = means["water"]
                self.assertGreater(b, r + 20)

    def test_the_plain_ground_and_water_tile_without_a_seam(self):
        # Across the wrap (last column to first) a cell changes no more than between two
        # neighbouring columns inside it, so a field of one kind shows no grid.
        for name, bg in self.tilesets():
            pic, n = Picture(self.path("backgrounds", name)), bg["tile_w"]
            for kind in ("grass", "water", "planks_across"):
                x0, y0 = next(c for c, k in LAYOUT.items() if k == kind)
                inside = sum(column_step(pic, x0, y0, n, a, a + 1) for a in range(n - 1)) / (n - 1)
                with self.subTest(tileset=name, kind=kind):
                    self.assertLess(column_step(pic, x0, y0, n, n - 1, 0), inside * 2.5 + 6)

    def test_frames_differ_where_they_show_a_change(self):
        # The water shimmer moves, a wall shows its damage, a rock its cracks, a tree its stump.
        for name in ("spr_WaterAnimationLayer", "spr_Wall", "spr_MineableBlock", "spr_Tree",
                     "spr_BerryBush", "spr_Fish", "spr_DeepDwellerRoot"):
            s = self.manifest["sprites"][name]
            pic = Picture(self.path("sprites", name))
            frames = [pic.box(f * s["w"], 0, s["w"], s["h"]) for f in range(s["frames"])]
            for f in range(1, s["frames"]):
                with self.subTest(sprite=name, frame=f):
                    self.assertNotEqual(frames[f], frames[f - 1])

    def test_every_terrain_frame_shows_something(self):
        for name, s in self.manifest["sprites"].items():
            if s.get("family") != "terrain":
                continue
            pic = Picture(self.path("sprites", name))
            for f in range(s["frames"]):
                with self.subTest(sprite=name, frame=f):
                    frame = pic.box(f * s["w"], 0, s["w"], s["h"])
                    self.assertGreater(sum(1 for c in frame if c[3] > 0), len(frame) // 20)


class Generator(unittest.TestCase):
    def run_generator(self, manifest_text):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        manifest = os.path.join(tmp.name, "assets.json")
        with open(manifest, "w", encoding="utf-8") as f:
            f.write(manifest_text)
        out = os.path.join(tmp.name, "generated")
        done = subprocess.run([sys.executable, os.path.join(HERE, "ground_art.py"), manifest, out],
                              capture_output=True, text=True)
        return done, out

    def test_names_it_does_not_know_still_get_a_picture_of_their_size(self):
        done, out = self.run_generator(json.dumps({
            "backgrounds": {"bgd_NewTiles": {"w": 64, "h": 96, "tile_w": 32, "tile_h": 32,
                                             "family": "tiles"},
                            "bgd_NewPicture": {"w": 1001, "h": 601, "family": "picture"}},
            "sprites": {"spr_NewBoulder": {"w": 20, "h": 12, "frames": 3, "family": "terrain"},
                        "spr_NotMine": {"w": 8, "h": 8, "frames": 1, "family": "unit"}}}))
        self.assertEqual(done.returncode, 0, done.stderr)
        for kind, name, size in (("backgrounds", "bgd_NewTiles", (64, 96)),
                                 ("backgrounds", "bgd_NewPicture", (1001, 601)),
                                 ("sprites", "spr_NewBoulder", (60, 12))):
            self.assertEqual(png_size(os.path.join(out, kind, name + ".png")), size, name)
        self.assertFalse(os.path.exists(os.path.join(out, "sprites", "spr_NotMine.png")),
                         "sprites of other families are not the ground's")

    def test_a_damaged_manifest_is_refused_in_one_line(self):
        done, out = self.run_generator('{"backgrounds": {')
        self.assertEqual(done.returncode, 1)
        self.assertIn("cannot read the manifest", done.stderr)
        self.assertEqual(done.stderr.count("\n"), 1, done.stderr)
        self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    if MANIFEST is None:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1], verbosity=1)
