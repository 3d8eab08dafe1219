#!/usr/bin/env python3
"""Checks the room tool: what a small source gives (placement order with @grid, scales, asset
names as indices, noone, the game's texts kept as written, ground tiles), the errors a damaged
source gets (each naming its file and line), and --check failing on a room that drifted from its
source.

    tools/rooms/build_room_test.py
"""
import contextlib
import io
import json
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(HERE))

import build_room  # noqa: E402

INDEX = {
    "objects.tsv": ["obj_Controller", "obj_Player", "obj_Block", "obj_Tree", "obj_Trigger"],
    "sounds.tsv": ["msc_Theme", "sfx_Line"],
    "backgrounds.tsv": ["bgd_EnvironmentTiles", "bgd_Sand"],
}

# A room three cells wide and two high (70 x 64 pixels: the last column is a part cell).
SOURCE = """\
# A small room.
room rm_Small
size 70 64
speed 60                 # a faster room
background bgd_Sand
view 40 30 obj_Player 10 20

legend
#  obj_Block
T  obj_Tree
.  -
end

grid
#.T
.##
end

instances
obj_Controller 0 0
obj_Player 64 32
@grid
# the scientist's trigger
obj_Trigger 16 8 xscale=2 yscale=4.129032 name="scientistTrigger" messageHead="Scientist:" \
message="Don’t go  there…" audio=sfx_Line song=msc_Theme target=noone once=true repeat=false \
angle=-90
end
"""


class RoomTool(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        root = Path(self.dir.name)
        (root / "data" / "index").mkdir(parents=True)
        (root / "data" / "rooms").mkdir()
        (root / "src").mkdir()
        for tsv, names in INDEX.items():
            rows = ["# index<TAB>name"] + [f"{i}\t{n}" for i, n in enumerate(names)]
            (root / "data" / "index" / tsv).write_text("\n".join(rows) + "\n")
        self.root = root

    def tearDown(self):
        self.dir.cleanup()

    def run_tool(self, *args, source=SOURCE):
        (self.root / "src" / "rm_Small.room").write_text(source, encoding="utf-8")
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = build_room.main(["--src", str(self.root / "src"), "--data",
                                    str(self.root / "data"), *args])
        return code, err.getvalue()

    def built(self):
        return json.loads((self.root / "data" / "rooms" / "rm_Small.json").read_text(encoding="utf-8"))

    def test_small_source(self):
        code, err = self.run_tool("rm_Small")
        self.assertEqual((code, err), (0, ""))
        room = self.built()
        self.assertEqual((room["width"], room["height"], room["speed"], room["colour"]),
                         (70, 64, 60, 2105376))
        self.assertEqual(room["backgrounds"], ["bgd_Sand"])
        # The view opens on the commander, kept inside the room.
        self.assertEqual(room["views"], [{"visible": 1, "xview": 30, "yview": 17, "wview": 40,
                                          "hview": 30, "wport": 40, "hport": 30,
                                          "object": "obj_Player", "hborder": 10, "vborder": 20}])
        # The grid's instances come where @grid stands, row by row, at their cells' corners.
        self.assertEqual(room["instances"][:6], [
            {"object": "obj_Controller", "x": 0, "y": 0},
            {"object": "obj_Player", "x": 64, "y": 32},
            {"object": "obj_Block", "x": 0, "y": 0},
            {"object": "obj_Tree", "x": 64, "y": 0},
            {"object": "obj_Block", "x": 32, "y": 32},
            {"object": "obj_Block", "x": 64, "y": 32},
        ])
        trigger = room["instances"][6]
        self.assertEqual(list(trigger), ["object", "x", "y", "xscale", "yscale", "angle", "name",
                                         "fields"])
        self.assertEqual((trigger["xscale"], trigger["yscale"], trigger["angle"], trigger["name"]),
                         (2, 4.129032, -90, "scientistTrigger"))
        self.assertEqual(trigger["fields"], {
            "messageHead": "Scientist:", "message": "Don’t go  there…", "audio": 1, "song": 0,
            "target": -4, "once": 1, "repeat": 0})
        # The game's texts are written as they are, not as escapes.
        self.assertIn("Don’t go  there…", (self.root / "data" / "rooms" / "rm_Small.json")
                      .read_text(encoding="utf-8"))

        self.assertNotIn("tile_layers", room)  # no legend lays ground

    def test_defaults_and_grid_last_without_marker(self):
        source = (SOURCE.replace("speed 60                 # a faster room\n", "")
                  .replace("background bgd_Sand\n", "")
                  .replace("view 40 30 obj_Player 10 20\n", "")
                  .replace("@grid\n", ""))
        self.assertEqual(self.run_tool(source=source), (0, ""))
        room = self.built()
        self.assertEqual((room["speed"], room["backgrounds"]), (30, ["bgd_EnvironmentTiles"]))
        view = room["views"][0]
        self.assertEqual((view["wview"], view["hview"], view["object"], view["hborder"],
                          view["vborder"], view["xview"], view["yview"]),
                         (1920, 1080, "obj_Player", 1000, 1920, 0, 0))
        self.assertEqual([i["object"] for i in room["instances"]],
                         ["obj_Controller", "obj_Player", "obj_Trigger", "obj_Block", "obj_Tree",
                          "obj_Block", "obj_Block"])

    def test_a_screen_room_has_no_grid_controller_background_or_followed_object(self):
        source = ("room rm_Small\nsize 1920 1080\ncolour 0\nbackground -\n"
                  "view 1920 1080 - 0 0\n\ninstances\nobj_Trigger 0 0\nend\n")
        self.assertEqual(self.run_tool(source=source), (0, ""))
        room = self.built()
        self.assertEqual((room["colour"], room["backgrounds"], room["views"][0]["object"]),
                         (0, [], ""))
        self.assertEqual([i["object"] for i in room["instances"]], ["obj_Trigger"])
        for bad, message in [(source.replace("obj_Trigger 0 0\n", ""), "places nothing"),
                             (source.replace("background -", "background -\nbackground bgd_Sand"),
                              "goes with no other background")]:
            with self.subTest(message=message):
                code, err = self.run_tool("rm_Small", source=bad)
                self.assertEqual(code, 1)
                self.assertIn(message, err)

    def test_a_legend_lays_ground_tiles_of_the_rooms_tile_set_under_its_cells(self):
        source = (SOURCE.replace(".  -\n", ".  -\n=  -  floor_tile=32,64\n"
                                 "~  obj_Tree  floor_tile=32,128\n")
                  .replace("#.T\n.##\n", "=~T\n.=#\n"))
        self.assertEqual(self.run_tool(source=source), (0, ""))
        room = self.built()
        self.assertEqual(room["tile_layers"], [{"depth": 300000, "tiles": [
            {"bg": "bgd_Sand", "left": 32, "top": 64, "w": 32, "h": 32, "x": 0, "y": 0},
            {"bg": "bgd_Sand", "left": 32, "top": 128, "w": 32, "h": 32, "x": 32, "y": 0},
            {"bg": "bgd_Sand", "left": 32, "top": 64, "w": 32, "h": 32, "x": 32, "y": 32}]}])
        self.assertEqual([i["object"] for i in room["instances"]][2:4], ["obj_Tree", "obj_Tree"])
        for bad, message in [("floor_tile=32,64", "floor_tile=32,60"),
                             ("floor_tile=32,64", "floor_tile=32"),
                             ("floor_tile=32,64", "floor_tile=32,64 floor_tile=0,64")]:
            with self.subTest(bad=message):
                code, err = self.run_tool("rm_Small", source=source.replace(bad, message, 1))
                self.assertEqual(code, 1)
                self.assertIn("rm_Small.room:12: floor_tile", err)

    def test_errors_name_the_file_and_line(self):
        cases = [  # (what is changed, into what, the line, what the error says)
            ("#.T\n", "#.TT\n", 15, "grid row 1 has 4 characters; a room 70 wide has 3"),
            (".##\nend\n\ninstances", "end\n\ninstances", 14, "the grid has 1 rows"),
            (".##\n", ".#x\n", 16, "character 'x' in column 3 is not in the legend"),
            ("T  obj_Tree", "T  obj_Bush", 10, "unknown object 'obj_Bush'"),
            ("obj_Player 64 32", "obj_Commander 64 32", 21, "unknown object 'obj_Commander'"),
            ("audio=sfx_Line", "audio=sfx_Lost", 24, "unknown asset 'sfx_Lost'"),
            ("background bgd_Sand", "background bgd_Snow", 5, "unknown asset 'bgd_Snow'"),
            ("once=true", "once=yes", 24, "malformed value 'yes'"),
            ('name="scientistTrigger"', 'name="scientist', 24, "malformed string"),
            ("xscale=2", "xscale=two", 24, "xscale must be a number"),
            ('name="scientistTrigger"', "name=scientistTrigger", 24, "name must be a text"),
            ("obj_Player 64 32", "obj_Player 64", 21, "an instance is OBJECT X Y"),
            ("obj_Player 64 32", "obj_Player 64 3a", 21, "y must be a number"),
            ("size 70 64", "size 70 0", 3, "size must be a whole number"),
            ("yscale=4.129032", "yscale=4.1 yscale=2", 24, "yscale is set twice"),
            ("T  obj_Tree", "#  obj_Tree", 10, "legend character '#' is given twice"),
            ("room rm_Small", "room rm_Other", 1, "must begin its header with 'room rm_Small'"),
            ("obj_Controller 0 0\nobj_Player 64 32", "obj_Player 64 32\nobj_Controller 0 0",
             20, "obj_Controller) must be the first instance"),
        ]
        for old, new, line, message in cases:
            with self.subTest(new=new):
                self.assertIn(old, SOURCE)
                code, err = self.run_tool("rm_Small", source=SOURCE.replace(old, new, 1))
                self.assertEqual(code, 1)
                self.assertIn(f"rm_Small.room:{line}: ", err)
                self.assertIn(message, err)
                self.assertFalse((self.root / "data" / "rooms" / "rm_Small.json").exists())

    def test_check_names_the_room_and_first_difference(self):
        self.assertEqual(self.run_tool(), (0, ""))
        self.assertEqual(self.run_tool("--check"), (0, ""))
        out = self.root / "data" / "rooms" / "rm_Small.json"
        out.write_text(out.read_text(encoding="utf-8").replace('"speed": 60', '"speed": 30'),
                       encoding="utf-8")
        code, err = self.run_tool("--check")
        self.assertEqual(code, 1)
        self.assertIn("rm_Small:", err)
        self.assertIn("line 4 is '\"speed\": 30,'; the source gives '\"speed\": 60,'", err)
        self.assertIn('"speed": 30', out.read_text(encoding="utf-8"))  # --check writes nothing
        out.unlink()
        code, err = self.run_tool("--check")
        self.assertEqual(code, 1)
        self.assertIn("rm_Small.json is missing", err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
