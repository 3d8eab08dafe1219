#!/usr/bin/env python3
"""Writes data/rooms/rm_HordeTest.json: the survival-size test map.

Usage: tools/rooms/make_horde_room.py [--data DIR] [--check]

The room is 256 x 256 cells of 32 pixels. Its middle holds the whole play map (rm_PlayTest: the
colony with every kind of structure, its settlers, soldiers and heroes, and the ground features
round it) moved to the centre, without the play map's placed enemies and its scripted trigger,
with a second farmstead and two more fishers so that the bigger night's losses leave it fed. A
ring of walls with four gates closes the colony in, portal spots lie on two rings outside it, and
a Zezeru village with its huts, a resource building and a building site stands in the north-east
corner. --check writes nothing and fails when the checked-in room differs from what it would write.
Standard library only.
"""

import argparse
import json
import math
import sys
from pathlib import Path

CELL = 32
CELLS = 256
SIZE = CELL * CELLS
PLAY_MAP = 2048
SHIFT = (SIZE - PLAY_MAP) // 2  # the play map's corner in the big room

# Left out of the play map: its enemies and their stationary spawners (the big room's come at
# night) and the trigger whose line belongs to the play map's own script.
LEFT_OUT = {"obj_Controller", "obj_Player", "obj_Trigger", "obj_GenericEnemy", "obj_SpawnStationaryEnemy", "obj_ZezeruHut",
            "obj_ZezeruWall", "obj_TowerEnemy", "obj_WallEnemy"}

# What the colony adds to the play map's to feed itself through a night here, in the play map's
# pixels: a granary south of the town with its four farmers and nine fields east of it, and two
# more fishers at the wharf.
FARMSTEAD = ([("obj_Granary", 672, 1696)] +
             [("obj_Farm", 800 + 32 * c, 1696 + 32 * r) for r in range(3) for c in range(3)] +
             [("obj_Farmer", 696 + 24 * i, 1812) for i in range(4)] +
             [("obj_Fisherman", 680, 756), ("obj_Fisherman", 704, 756)])

# The wall ring: one cell outside the play map, with a gate of GATE cells in the middle of each side.
RING_FIRST = SHIFT // CELL - 1
RING_LAST = (SHIFT + PLAY_MAP) // CELL
GATE = 3

# Portal spots: (radius in pixels from the room's middle, how many, start angle in degrees).
PORTAL_RINGS = [(1700, 24, 0), (2800, 32, 5.625)]

# The Zezeru village, north-east: (object, cell x, cell y).
ZEZERU = [("obj_ZezeruHut", 214, 30), ("obj_ZezeruHut", 222, 30), ("obj_ZezeruResourceBuilding", 218, 36),
          ("obj_ZezeruConstructionNode", 226, 36)]


def ring_walls():
    middle = (RING_FIRST + RING_LAST) // 2
    gate = range(middle - GATE // 2, middle + GATE // 2 + 1)
    cells = []
    for c in range(RING_FIRST, RING_LAST + 1):
        for edge in (RING_FIRST, RING_LAST):
            if c not in gate:
                cells.append((c, edge))
    for r in range(RING_FIRST + 1, RING_LAST):
        for edge in (RING_FIRST, RING_LAST):
            if r not in gate:
                cells.append((edge, r))
    return [{"object": "obj_Wall", "x": c * CELL, "y": r * CELL} for c, r in sorted(set(cells))]


def portal_spots():
    mid = SIZE // 2
    spots = []
    for radius, count, start in PORTAL_RINGS:
        for i in range(count):
            a = math.radians(start + 360 * i / count)
            cx = int((mid + radius * math.cos(a)) // CELL) * CELL
            cy = int((mid - radius * math.sin(a)) // CELL) * CELL
            spots.append({"object": "obj_PortalNode", "x": cx, "y": cy})
    return spots


def build(play_map):
    instances = [{"object": "obj_Controller", "x": 0, "y": 0},
                 {"object": "obj_Player", "x": SIZE // 2, "y": SIZE // 2}]
    for inst in play_map["instances"]:
        if inst["object"] in LEFT_OUT:
            continue
        moved = dict(inst)
        moved["x"] = inst["x"] + SHIFT
        moved["y"] = inst["y"] + SHIFT
        instances.append(moved)
    instances += [{"object": o, "x": x + SHIFT, "y": y + SHIFT} for o, x, y in FARMSTEAD]
    instances += ring_walls()
    instances += portal_spots()
    instances += [{"object": o, "x": c * CELL, "y": r * CELL} for o, c, r in ZEZERU]
    room = {k: v for k, v in play_map.items() if k != "instances"}
    room["width"] = SIZE
    room["height"] = SIZE
    room["views"] = [dict(v) for v in play_map["views"]]
    for v in room["views"]:
        v["xview"] = v["xview"] + SHIFT
        v["yview"] = v["yview"] + SHIFT
    room["instances"] = instances
    return room


def dump(room):
    """The play map's layout: the header indented, one instance a line."""
    head = {k: v for k, v in room.items() if k != "instances"}
    text = json.dumps(head, indent=2)[:-2]
    lines = ",\n".join("    " + json.dumps(i) for i in room["instances"])
    return text + ',\n  "instances": [\n' + lines + "\n  ]\n}\n"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", default=str(Path(__file__).resolve().parents[2] / "data"))
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    rooms = Path(args.data) / "rooms"
    play_map = json.loads((rooms / "rm_PlayTest.json").read_text())
    text = dump(build(play_map))
    out = rooms / "rm_HordeTest.json"
    if args.check:
        if not out.exists() or out.read_text() != text:
            print(f"{out} is not what tools/rooms/make_horde_room.py makes; run it", file=sys.stderr)
            return 1
        return 0
    out.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
