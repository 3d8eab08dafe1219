#!/usr/bin/env python3
"""Writes data/rooms/rm_HordeTest.json and rm_HordeTestLarge.json: the survival-size test maps.

Usage: tools/rooms/make_horde_room.py [--data DIR] [--check]

rm_HordeTest is 256 x 256 cells of 32 pixels; rm_HordeTestLarge is 512 x 512, with two more rings
of portal spots, room for a night of 100,000 enemies at about the spots' crowding of 30,000 on the
first. The middle of each holds the whole play map (rm_PlayTest: the
colony with every kind of structure, its settlers, soldiers and heroes, and the ground features
round it) moved to the centre, without the play map's placed enemies and its scripted trigger,
with a second farmstead and two more fishers so that the bigger night's losses leave it fed. A
ring of walls with four gates closes the colony in, portal spots lie on two rings outside it, and
a Zezeru village with its huts, a resource building and a building site stands in the north-east
corner. --check writes nothing and fails when a checked-in room differs from what it would write.
Standard library only.
"""

import argparse
import json
import math
import sys
from pathlib import Path

CELL = 32
PLAY_MAP = 2048


class Layout:
    """One map's size and rings: the play map sits in the middle, the ring of walls one cell
    outside it, and the portal spots on rings of (radius in pixels from the middle, how many,
    start angle in degrees)."""

    def __init__(self, name, cells, portal_rings):
        self.name = name
        self.cells = cells
        self.size = CELL * cells
        self.shift = (self.size - PLAY_MAP) // 2  # the play map's corner in the big room
        self.portal_rings = portal_rings


FIRST_RINGS = [(1700, 24, 0), (2800, 32, 5.625)]
LAYOUTS = [Layout("rm_HordeTest", 256, FIRST_RINGS),
           Layout("rm_HordeTestLarge", 512, FIRST_RINGS + [(4200, 48, 2.8125), (5600, 64, 1.40625)])]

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

# The wall ring's gates: GATE cells in the middle of each side.
GATE = 3

# The Zezeru village, north-east: (object, cells from the room's east edge, cell y).
ZEZERU = [("obj_ZezeruHut", 42, 30), ("obj_ZezeruHut", 34, 30), ("obj_ZezeruResourceBuilding", 38, 36),
          ("obj_ZezeruConstructionNode", 30, 36)]


def ring_walls(layout):
    first = layout.shift // CELL - 1
    last = (layout.shift + PLAY_MAP) // CELL
    middle = (first + last) // 2
    gate = range(middle - GATE // 2, middle + GATE // 2 + 1)
    cells = []
    for c in range(first, last + 1):
        for edge in (first, last):
            if c not in gate:
                cells.append((c, edge))
    for r in range(first + 1, last):
        for edge in (first, last):
            if r not in gate:
                cells.append((edge, r))
    return [{"object": "obj_Wall", "x": c * CELL, "y": r * CELL} for c, r in sorted(set(cells))]


def portal_spots(layout):
    mid = layout.size // 2
    spots = []
    for radius, count, start in layout.portal_rings:
        for i in range(count):
            a = math.radians(start + 360 * i / count)
            cx = int((mid + radius * math.cos(a)) // CELL) * CELL
            cy = int((mid - radius * math.sin(a)) // CELL) * CELL
            spots.append({"object": "obj_PortalNode", "x": cx, "y": cy})
    return spots


def build(play_map, layout):
    shift = layout.shift
    instances = [{"object": "obj_Controller", "x": 0, "y": 0},
                 {"object": "obj_Player", "x": layout.size // 2, "y": layout.size // 2}]
    for inst in play_map["instances"]:
        if inst["object"] in LEFT_OUT:
            continue
        moved = dict(inst)
        moved["x"] = inst["x"] + shift
        moved["y"] = inst["y"] + shift
        instances.append(moved)
    instances += [{"object": o, "x": x + shift, "y": y + shift} for o, x, y in FARMSTEAD]
    instances += ring_walls(layout)
    instances += portal_spots(layout)
    instances += [{"object": o, "x": (layout.cells - c) * CELL, "y": r * CELL} for o, c, r in ZEZERU]
    room = {k: v for k, v in play_map.items() if k != "instances"}
    room["width"] = layout.size
    room["height"] = layout.size
    room["views"] = [dict(v) for v in play_map["views"]]
    for v in room["views"]:
        v["xview"] = v["xview"] + shift
        v["yview"] = v["yview"] + shift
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
    stale = 0
    for layout in LAYOUTS:
        text = dump(build(play_map, layout))
        out = rooms / f"{layout.name}.json"
        if not args.check:
            out.write_text(text)
        elif not out.exists() or out.read_text() != text:
            print(f"{out} is not what tools/rooms/make_horde_room.py makes; run it", file=sys.stderr)
            stale += 1
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
