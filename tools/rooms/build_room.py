#!/usr/bin/env python3
"""Builds data/rooms/NAME.json from its readable source tools/rooms/src/NAME.room.

Usage: tools/rooms/build_room.py [--check] [--src DIR] [--data DIR] [NAME ...]

A source gives the room's header (room, size, speed, colour, background, view), a legend of one
character per object or ground, a grid of one character per 32-pixel cell, and a table of the
configured and one-off instances (OBJECT X Y [key=value ...]) in which the line @grid stands where
the grid's instances come. A legend character may also lay a ground tile of the room's tile set (its
first background) under its cell, on the floor layer: floor_tile=LEFT,TOP, the 32-pixel cell cut
from (LEFT, TOP); "-" with a tile places no object. Asset names in values become their fixed indices from data/index/*.tsv.
With no NAME every source is built. --check writes nothing and fails, naming the room and its
first difference, when a checked-in room is not what its source gives. An error in a source names
the file and line and stops the tool (exit 1). Standard library only.
"""

import argparse
import json
import math
import re
import sys
from pathlib import Path

CELL = 32
ROOT = Path(__file__).resolve().parents[2]

DEFAULT_SPEED = 30
DEFAULT_COLOUR = 2105376
DEFAULT_BACKGROUND = "bgd_EnvironmentTiles"
DEFAULT_VIEW = (1920, 1080, "obj_Player", 1000, 1920)
NOONE = -4

# The placed instance's own keys, in the order they are written; every other key is a field.
OWN_KEYS = ("xscale", "yscale", "angle", "blend", "alpha", "name")
# A legend's ground tile, by key, and the depth of the tile layer it goes on (the game's floor
# layer, where a room's own ground lies; the road layer above it is construction's).
TILE_KEYS = {"floor_tile": 300000}
TILE_PART = re.compile(r"(0|[1-9][0-9]*),(0|[1-9][0-9]*)\Z")
# Bare words with these prefixes are asset names; a bare word without one must be in the index.
ASSET_PREFIXES = ("sfx_", "spr_", "obj_", "msc_", "tml_", "bgd_", "rm_")

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
NUMBER = re.compile(r"-?(?:0|[1-9][0-9]*)(?:\.[0-9]+)?(?:[eE][+-]?[0-9]+)?\Z")


class SourceError(Exception):
    """A fault in a source, with the file and line it is on."""

    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


def read_index(data):
    """Every asset name of data/index/*.tsv with its fixed index (names are unique across kinds)."""
    names = {}
    for tsv in sorted((Path(data) / "index").glob("*.tsv")):
        for row in tsv.read_text(encoding="utf-8").splitlines():
            if not row.strip() or row.startswith("#"):
                continue
            number, _, name = row.partition("\t")
            names[name.strip()] = int(number)
    return names


def read_objects(data):
    objects = set()
    for row in (Path(data) / "index" / "objects.tsv").read_text(encoding="utf-8").splitlines():
        if row.strip() and not row.startswith("#"):
            objects.add(row.partition("\t")[2].strip())
    return objects


def tokens(text, fail):
    """Splits a line into words, keeping "..." strings whole; stops at a '#' outside a string."""
    out = []
    i = 0
    decoder = json.JSONDecoder()
    while i < len(text):
        if text[i].isspace():
            i += 1
            continue
        if text[i] == "#":
            break
        start = i
        while i < len(text) and not text[i].isspace():
            if text[i] == '"':
                try:
                    _, i = decoder.raw_decode(text, i)
                except json.JSONDecodeError as e:
                    fail(f"malformed string at column {i + 1}: {e.msg}")
            else:
                i += 1
        out.append(text[start:i])
    return out


class Builder:
    def __init__(self, path, index, objects):
        self.path = path
        self.index = index
        self.objects = objects
        self.line = 0

    def fail(self, message):
        raise SourceError(self.path, self.line, message)

    def number(self, word, what):
        if not NUMBER.match(word):
            self.fail(f"{what} must be a number, not {word!r}")
        return json.loads(word)

    def object_name(self, word):
        if word not in self.objects:
            self.fail(f"unknown object {word!r} (not in data/index/objects.tsv)")
        return word

    def value(self, word):
        if word.startswith('"'):
            return json.loads(word)
        if NUMBER.match(word):
            return json.loads(word)
        if word == "true":
            return 1
        if word == "false":
            return 0
        if word == "noone":
            return NOONE
        if IDENTIFIER.match(word):
            if word in self.index:
                return self.index[word]
            if word.startswith(ASSET_PREFIXES):
                self.fail(f"unknown asset {word!r} (not in data/index/*.tsv)")
        self.fail(f"malformed value {word!r} (a text is written in double quotes)")

    def settings(self, words):
        """key=value words into the instance's own keys and its fields, as written."""
        own, fields = {}, {}
        for word in words:
            key, eq, text = word.partition("=")
            if not eq or not IDENTIFIER.match(key) or not text:
                self.fail(f"expected key=value, not {word!r}")
            if key in own or key in fields:
                self.fail(f"{key} is set twice")
            if key == "name" and not text.startswith('"'):
                self.fail(f"name must be a text in double quotes, not {text}")
            if key in OWN_KEYS and key != "name" and not NUMBER.match(text):
                self.fail(f"{key} must be a number, not {text}")
            (own if key in OWN_KEYS else fields)[key] = self.value(text)
        return own, fields

    def tiles(self, words):
        """The legend's tile keys (LEFT,TOP each) apart from its other words."""
        tiles, rest = {}, []
        for word in words:
            key, eq, text = word.partition("=")
            if key not in TILE_KEYS:
                rest.append(word)
                continue
            m = TILE_PART.match(text)
            if not m or int(m.group(1)) % CELL or int(m.group(2)) % CELL:
                self.fail(f"{key} is LEFT,TOP of a 32-pixel cell of the tile set, not {text!r}")
            if key in tiles:
                self.fail(f"{key} is set twice")
            tiles[key] = (int(m.group(1)), int(m.group(2)))
        return tiles, rest

    def instance(self, obj, x, y, own, fields):
        inst = {"object": obj, "x": x, "y": y}
        for key in OWN_KEYS:
            if key in own:
                inst[key] = own[key]
        if fields:
            inst["fields"] = dict(fields)
        return inst


def build(path, index, objects):
    """The room a source gives, as the dict that is written; raises SourceError."""
    b = Builder(path, index, objects)
    lines = Path(path).read_text(encoding="utf-8").splitlines()
    header = {}
    backgrounds, views = [], []
    legend = {}
    ground = {}  # legend character -> {tile key: (left, top)}
    grid = []
    grid_line = None
    table = []  # placed instances and the "@grid" marker, in order
    block = None
    for number, raw in enumerate(lines, 1):
        b.line = number
        text = raw.strip()
        if block == "grid":
            if text == "end":
                block = None
            else:
                grid.append((number, raw.rstrip()))
            continue
        if block is None and (not text or text.startswith("#")):
            continue
        if block == "legend":
            if not text:  # '#' is a legend character here, not a comment
                continue
            if text == "end":
                block = None
                continue
            char, rest = text[0], text[1:]
            if not rest or not rest[0].isspace():
                b.fail(f"a legend line is one character, blanks, then an object name or '-': {text!r}")
            words = tokens(rest, b.fail)
            if not words:
                b.fail(f"legend character {char!r} names no object")
            if char in legend:
                b.fail(f"legend character {char!r} is given twice")
            tiles, words = b.tiles(words)
            if tiles:
                ground[char] = tiles
            if words[0] == "-":
                if len(words) > 1:
                    b.fail(f"legend character {char!r} places nothing and takes no settings")
                legend[char] = None
            else:
                legend[char] = (b.object_name(words[0]), *b.settings(words[1:]))
            continue
        if block == "instances":
            if not text or text.startswith("#"):
                continue
            if text == "end":
                block = None
                continue
            if text == "@grid":
                if any(item == "@grid" for item, _ in table):
                    b.fail("@grid is given twice")
                table.append(("@grid", number))
                continue
            words = tokens(text, b.fail)
            if len(words) < 3:
                b.fail(f"an instance is OBJECT X Y [key=value ...], not {text!r}")
            obj = b.object_name(words[0])
            x = b.number(words[1], "x")
            y = b.number(words[2], "y")
            table.append((b.instance(obj, x, y, *b.settings(words[3:])), number))
            continue
        words = tokens(text, b.fail)
        key, args = words[0], words[1:]
        if key in ("legend", "grid", "instances"):
            if args:
                b.fail(f"{key} stands alone on its line")
            if key == "grid" and grid_line is not None:
                b.fail("a second grid")
            if key == "grid":
                grid_line = number
            block = key
        elif key in ("room", "background"):
            if len(args) != 1:
                b.fail(f"{key} takes one name")
            if key == "room":
                if "room" in header:
                    b.fail("room is given twice")
                header["room"] = args[0]
            elif args[0] == "-":
                header["no background"] = True
            else:
                if args[0] not in index:
                    b.fail(f"unknown asset {args[0]!r} (not in data/index/*.tsv)")
                backgrounds.append(args[0])
        elif key in ("size", "speed", "colour"):
            count = 2 if key == "size" else 1
            if len(args) != count or key in header:
                b.fail(f"{key} takes {count} number{'s' if count > 1 else ''}, once")
            values = [b.number(a, key) for a in args]
            least = 0 if key == "colour" else 1
            if any(not isinstance(v, int) or v < least for v in values):
                b.fail(f"{key} must be a whole number of at least {least}")
            header[key] = values
        elif key == "view":
            if len(args) != 5:
                b.fail("view takes wview hview follow-object hborder vborder")
            w, h, hb, vb = (b.number(a, "view") for a in (args[0], args[1], args[3], args[4]))
            follow = "" if args[2] == "-" else b.object_name(args[2])
            views.append((w, h, follow, hb, vb, number))
        else:
            b.fail(f"unknown line {text!r}")
    b.line = len(lines)
    if block is not None:
        b.fail(f"the {block} block has no end")
    name = Path(path).stem
    if header.get("room") != name:
        b.line = 1
        b.fail(f"the source must begin its header with 'room {name}'")
    if "size" not in header:
        b.fail("the room has no size")
    width, height = header["size"]
    columns, rows = math.ceil(width / CELL), math.ceil(height / CELL)
    if grid_line is not None and len(grid) != rows:
        b.line = grid_line
        b.fail(f"the grid has {len(grid)} rows; a room {height} high has {rows}")
    placed = []
    layers = {key: [] for key in TILE_KEYS}
    for r, (number, row) in enumerate(grid):
        b.line = number
        if len(row) != columns:
            b.fail(f"grid row {r + 1} has {len(row)} characters; a room {width} wide has {columns}")
        for c, char in enumerate(row):
            if char not in legend:
                b.fail(f"character {char!r} in column {c + 1} is not in the legend")
            if legend[char] is not None:
                placed.append(b.instance(legend[char][0], c * CELL, r * CELL, *legend[char][1:]))
            for key, (left, top) in ground.get(char, {}).items():
                layers[key].append((left, top, c * CELL, r * CELL))
    instances = []
    for item, number in table:
        if item == "@grid":
            instances += placed
            placed = None
        else:
            instances.append(item)
    if placed is not None:
        instances += placed
    play_room = any(i["object"] == "obj_Controller" for i in instances)
    if play_room and instances[0]["object"] != "obj_Controller":
        b.line = table[0][1] if table else grid_line
        b.fail("the game controller (obj_Controller) must be the first instance")
    if not instances:
        b.line = len(lines)
        b.fail("the room places nothing")

    room = {"width": width, "height": height,
            "speed": header.get("speed", [DEFAULT_SPEED])[0],
            "colour": header.get("colour", [DEFAULT_COLOUR])[0],
            "views_enabled": 1, "views": []}
    for w, h, follow, hb, vb, _ in views or [(*DEFAULT_VIEW, 0)]:
        x, y = 0, 0
        target = next((i for i in instances if i["object"] == follow), None)
        if target is not None:  # the view opens on the object it follows, inside the room
            x = min(max(target["x"] - w // 2, 0), max(width - w, 0))
            y = min(max(target["y"] - h // 2, 0), max(height - h, 0))
        room["views"].append({"visible": 1, "xview": x, "yview": y, "wview": w, "hview": h,
                              "wport": w, "hport": h, "object": follow,
                              "hborder": hb, "vborder": vb})
    if header.get("no background"):
        if backgrounds:
            b.fail("background - (none) goes with no other background")
        room["backgrounds"] = []
    else:
        room["backgrounds"] = backgrounds or [DEFAULT_BACKGROUND]
    if any(layers.values()):
        if not room["backgrounds"]:
            b.line = len(lines)
            b.fail("ground tiles need the room's tile set: a room without a background has none")
        tileset = room["backgrounds"][0]
        room["tile_layers"] = [
            {"depth": TILE_KEYS[key], "tiles": [
                {"bg": tileset, "left": left, "top": top, "w": CELL, "h": CELL, "x": x, "y": y}
                for left, top, x, y in layers[key]]}
            for key in TILE_KEYS if layers[key]]
    room["instances"] = instances
    return room


def dump(room):
    return json.dumps(room, indent=1, ensure_ascii=False) + "\n"


def first_difference(old, new):
    a, b = old.splitlines(), new.splitlines()
    for n, (x, y) in enumerate(zip(a, b), 1):
        if x != y:
            return f"line {n} is {x.strip()!r}; the source gives {y.strip()!r}"
    if len(a) != len(b):
        return f"it has {len(a)} lines; the source gives {len(b)}"
    return "the line endings differ"


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true",
                    help="write nothing; fail when a checked-in room differs from its source")
    ap.add_argument("--src", default=str(ROOT / "tools" / "rooms" / "src"))
    ap.add_argument("--data", default=str(ROOT / "data"))
    ap.add_argument("names", nargs="*", metavar="NAME")
    args = ap.parse_args(argv)
    src = Path(args.src)
    rooms = Path(args.data) / "rooms"
    names = args.names or sorted(p.stem for p in src.glob("*.room"))
    index = read_index(args.data)
    objects = read_objects(args.data)
    failed = False
    for name in names:
        source = src / f"{name}.room"
        if not source.is_file():
            print(f"{source}: no such room source", file=sys.stderr)
            return 1
        try:
            text = dump(build(source, index, objects))
        except SourceError as e:
            print(e, file=sys.stderr)
            return 1
        out = rooms / f"{name}.json"
        if args.check:
            if not out.is_file():
                print(f"{name}: {out} is missing; run tools/rooms/build_room.py {name}",
                      file=sys.stderr)
                failed = True
            else:
                old = out.read_text(encoding="utf-8")
                if old != text:
                    print(f"{name}: {out} is not what {source} gives: {first_difference(old, text)};"
                          f" run tools/rooms/build_room.py {name}", file=sys.stderr)
                    failed = True
        else:
            out.write_text(text, encoding="utf-8")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
