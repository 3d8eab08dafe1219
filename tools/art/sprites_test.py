#!/usr/bin/env python3
"""Checks of the sprite generator and its mapping table: python3 sprites_test.py [GENERATED_DIR]

With a generated folder (the build's, as ctest passes it) the strips the build made are checked
against the manifest too.
"""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, HERE)

import contact_sheet  # noqa: E402
import sprites_make  # noqa: E402
from sprites_icons import IconSets  # noqa: E402
from sprites_recipes import RECIPES, TINTS  # noqa: E402

GENERATED = None
ANIMATED = {"walk", "attack", "work", "roll", "death", "creature", "ring", "growth", "damage",
            "landing", "button", "turret", "parts"}


def need(test, present, what):
    """Skips a test whose tool is missing; on CI (THRESKED_CI=1) a missing tool fails it."""
    if present:
        return
    if os.environ.get("THRESKED_CI") == "1":
        test.fail(what + " is missing (scripts/setup installs it)")
    test.skipTest(what + " is missing")


def read_png(path):
    """(width, height, colour type, the alpha bytes of the rows as filtered, all 255 when the
    picture is opaque RGB). Filtered bytes are all zero only where nothing at all is drawn."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG"
    pos, idat, ihdr = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    w, h, depth, colour = ihdr[:4]
    assert depth == 8 and colour in (2, 6), f"{path}: {depth}-bit colour type {colour}"
    if colour == 2:
        return w, h, colour, b"\xff" * (w * h)
    raw = zlib.decompress(idat)
    stride = w * 4 + 1
    rows = b"".join(raw[i * stride + 1:(i + 1) * stride] for i in range(h))
    return w, h, colour, rows[3::4]


class MappingTable(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.problems = []
        cls.table = sprites_make.read_table(problems=cls.problems)
        cls.ours = sprites_make.our_sprites(sprites_make.read_manifest())
        cls.icons = IconSets(sprites_make.SOURCE)

    def test_every_line_is_a_whole_row(self):
        self.assertEqual(self.problems, [])

    def test_every_row_names_a_sprite_of_the_manifest_that_the_generator_draws(self):
        stray = [n for n in self.table if n not in self.ours]
        self.assertEqual(stray, [], "rows for sprites the manifest lacks, or terrain/data ones")

    def test_every_icon_a_row_or_a_family_names_exists_in_its_set(self):
        need(self, not self.icons.missing, "icon sets " + ", ".join(self.icons.missing))
        missing = []
        for name, row in self.table.items():
            refs = row.icons + [row.options[k] for k in ("item", "badge") if k in row.options]
            missing += [f"{name}: {r}" for r in refs if r != "-" and not self.icons.exists(r)]
        fallbacks = list(sprites_make.UNIT_HEADS.values()) + [
            row[0] for row in sprites_make.FAMILY_ROWS.values()]
        missing += [f"family: {r}" for r in fallbacks if r != "-" and not self.icons.exists(r)]
        self.assertEqual(missing, [])

    def test_every_row_names_a_known_recipe_and_tint(self):
        bad = [f"{n}: {r.recipe}/{r.tint}" for n, r in self.table.items()
               if r.recipe not in RECIPES or not (r.tint in TINTS or
                                                   (r.tint.startswith("#") and len(r.tint) == 7))]
        self.assertEqual(bad, [])

    def test_animated_recipes_change_from_frame_to_frame(self):
        still = []
        for name, sprite in self.ours.items():
            row = sprites_make.row_for(name, sprite, self.table)
            if sprite["frames"] < 2 or row.recipe not in ANIMATED:
                continue
            if len(set(sprites_make.frame_svgs(self.icons, sprite, row))) < 2:
                still.append(name)
        self.assertEqual(still, [])

    def test_factions_have_body_colours_of_their_own(self):
        bodies = [TINTS[f][0] for f in ("player", "demon", "zezeru", "dweller")]
        self.assertEqual(len(set(bodies)), 4)


class Generator(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="thresked_sprites_")

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def test_a_sprite_the_table_leaves_out_gets_a_picture_from_its_family(self):
        need(self, shutil.which("rsvg-convert"), "rsvg-convert")
        source = os.path.join(self.dir, "src")
        os.makedirs(os.path.join(source, "data"))
        os.symlink(os.path.join(sprites_make.SOURCE, "node_modules"),
                   os.path.join(source, "node_modules"))
        sprites = {}
        for i, family in enumerate(("unit", "building", "prop", "icon", "ui", "marker", "effect",
                                    "light", "#336699", "somethingnew")):
            sprites[f"spr_Unlisted{i}"] = {"w": 20 + i, "h": 10 + i, "xorig": 0, "yorig": 0,
                                           "frames": 1 + i % 3, "family": family}
        sprites["spr_UnlistedGround"] = dict(sprites["spr_Unlisted0"], family="terrain")
        with open(os.path.join(source, "data", "assets.json"), "w") as f:
            json.dump({"sprites": sprites, "backgrounds": {}}, f)
        out = os.path.join(self.dir, "out")
        self.assertEqual(sprites_make.make(out, source=source), 0)
        for name, s in sprites.items():
            path = os.path.join(out, "sprites", name + ".png")
            if s["family"] == "terrain":
                self.assertFalse(os.path.exists(path), "terrain is drawn by the ground generator")
                continue
            w, h, _, rows = read_png(path)
            self.assertEqual((w, h), (s["w"] * s["frames"], s["h"]), name)
            self.assertTrue(any(rows), name + " is blank")

    def test_a_recipe_that_fails_costs_its_sprite_and_leaves_no_old_picture(self):
        need(self, shutil.which("rsvg-convert"), "rsvg-convert")
        source = os.path.join(self.dir, "src")
        os.makedirs(os.path.join(source, "data"))
        os.symlink(os.path.join(sprites_make.SOURCE, "node_modules"),
                   os.path.join(source, "node_modules"))
        sprites = {"spr_Broken": {"w": 8, "h": 8, "xorig": 0, "yorig": 0, "frames": 1,
                                  "family": "prop"},
                   "spr_Fine": {"w": 8, "h": 8, "xorig": 0, "yorig": 0, "frames": 1,
                                "family": "building"}}
        with open(os.path.join(source, "data", "assets.json"), "w") as f:
            json.dump({"sprites": sprites}, f)
        out = os.path.join(self.dir, "out")
        os.makedirs(os.path.join(out, "sprites"))
        stale = os.path.join(out, "sprites", "spr_Broken.png")
        open(stale, "wb").close()

        def broken(fr):
            raise ValueError("planted")

        saved = sprites_make.RECIPES["prop"]
        sprites_make.RECIPES["prop"] = broken
        try:
            self.assertEqual(sprites_make.make(out, source=source), 0)
        finally:
            sprites_make.RECIPES["prop"] = saved
        self.assertFalse(os.path.exists(stale))
        self.assertTrue(os.path.exists(os.path.join(out, "sprites", "spr_Fine.png")))

    def test_without_the_icon_sets_what_needs_them_keeps_its_placeholder_and_one_message(self):
        need(self, shutil.which("rsvg-convert"), "rsvg-convert")
        source = os.path.join(self.dir, "src")  # no node_modules: setup has not run
        os.makedirs(os.path.join(source, "data"))
        manifest = sprites_make.read_manifest()
        # Icon strips drawn from icons alone, a unit's body under its icon head, and a panel of
        # shapes only.
        names = ("spr_resourceIcons", "glr_icon_light", "spr_Unlisted0", "spr_Panel")
        sprites = {n: manifest["sprites"][n] for n in names[:2]}
        sprites["spr_Unlisted0"] = {"w": 20, "h": 20, "xorig": 0, "yorig": 0, "frames": 2,
                                    "family": "unit"}
        sprites["spr_Panel"] = {"w": 20, "h": 20, "xorig": 0, "yorig": 0, "frames": 1,
                                "family": "ui"}
        with open(os.path.join(source, "data", "assets.json"), "w") as f:
            json.dump({"sprites": sprites, "backgrounds": {}}, f)
        out = os.path.join(self.dir, "out")
        os.makedirs(os.path.join(out, "sprites"))
        # Made by an earlier build; it must not stand in for the placeholder.
        stale = os.path.join(out, "sprites", "glr_icon_light.png")
        open(stale, "wb").close()
        run = subprocess.run([sys.executable, "-c",
                              "import sys; sys.path.insert(0, sys.argv[1]); import sprites_make; "
                              "sys.exit(sprites_make.make(sys.argv[2], source=sys.argv[3]))",
                              HERE, out, source], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        lines = run.stdout.strip().splitlines()
        self.assertEqual(len(lines), 1, run.stdout)
        self.assertIn("scripts/setup", lines[0])
        self.assertIn(" 3 sprites ", lines[0])
        for name in names[:3]:
            self.assertFalse(os.path.exists(os.path.join(out, "sprites", name + ".png")), name)
        w, h, _, rows = read_png(os.path.join(out, "sprites", "spr_Panel.png"))
        self.assertEqual((w, h), (20, 20))
        self.assertTrue(any(rows), "the panel is drawn")

    def test_without_rsvg_convert_one_message_and_the_build_goes_on(self):
        run = subprocess.run([sys.executable, os.path.join(HERE, "sprites_make.py"), self.dir],
                             env={"PATH": self.dir}, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0)
        self.assertEqual(len(run.stdout.strip().splitlines()), 1)
        self.assertIn("librsvg2-bin", run.stdout)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "sprites")))


class ContactSheet(unittest.TestCase):
    def test_a_picture_comes_from_data_else_generated_else_a_placeholder(self):
        root = tempfile.mkdtemp(prefix="thresked_sheet_")
        self.addCleanup(shutil.rmtree, root, True)
        gen = os.path.join(root, "gen")
        for folder in (os.path.join(root, "data", "sprites"), os.path.join(gen, "sprites")):
            os.makedirs(folder)
        for path in ("data/sprites/spr_Both.png", "gen/sprites/spr_Both.png",
                     "gen/sprites/spr_Made.png"):
            open(os.path.join(root, path), "wb").close()
        cases = {"spr_Both": "data", "spr_Made": "generated", "spr_None": "placeholder"}
        for name, where in cases.items():
            self.assertEqual(contact_sheet.source_of("sprites", name, gen, root)[1], where, name)

    def test_every_sprite_and_background_is_on_a_page_with_its_name(self):
        need(self, shutil.which("rsvg-convert"), "rsvg-convert")
        manifest = sprites_make.read_manifest()
        names = list(manifest["sprites"]) + list(manifest["backgrounds"])
        out = tempfile.mkdtemp(prefix="thresked_sheet_")
        self.addCleanup(shutil.rmtree, out, True)
        self.assertEqual(contact_sheet.main(["", os.path.join(out, "sheet.png"), out]), 0)
        pages = sorted(os.listdir(out))
        self.assertEqual(len(pages), -(-len(names) // contact_sheet.PAGE_CELLS))
        cells = [("sprite", n, s) for n, s in sorted(manifest["sprites"].items())]
        text = contact_sheet.page_svg(cells, out, "")
        missing = [n for n in manifest["sprites"] if f">{n}</text>" not in text]
        self.assertEqual(missing, [])


class BuiltStrips(unittest.TestCase):
    """The strips the build wrote, against the manifest, sprite by sprite."""

    def test_each_strip_has_the_manifests_size_and_frame_count(self):
        need(self, GENERATED, "the generated folder (ctest passes the build's)")
        need(self, shutil.which("rsvg-convert"), "rsvg-convert")
        need(self, not IconSets(sprites_make.SOURCE).missing, "an icon set")
        table = sprites_make.read_table()
        for name, s in sorted(sprites_make.our_sprites(sprites_make.read_manifest()).items()):
            with self.subTest(sprite=name):
                w, h, colour, rows = read_png(os.path.join(GENERATED, "sprites", name + ".png"))
                self.assertEqual((w, h), (s["w"] * s["frames"], s["h"]))
                if sprites_make.row_for(name, s, table).recipe != "blank":
                    self.assertTrue(any(rows), "nothing drawn")


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        GENERATED = sys.argv.pop(1)
    unittest.main()
