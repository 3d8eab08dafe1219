#!/usr/bin/env python3
"""Checks that the game's includes run down its layers.

Every folder of src/ is one layer (a subfolder belongs to its folder's layer), stacked in the order
that src/README.md gives. A file may include headers of its own layer and of the layers below it.
An include from a lower layer to a higher one fails the check unless it is listed in
layer_exceptions.txt with its reason; a listed exception that no longer occurs fails it too, so the
list stays the true one. Tests and test-support headers are left out: a test may reach anything.

    check_layers.py [--src DIR] [--exceptions FILE] [--stats]
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Bottom to top. Two folders that hold one subsystem's floor and roof share a subsystem name, so
# the two-way count reads across subsystems only.
LAYERS = [
    ("game", "game"),
    ("text", "text"),
    ("widgets", "widgets"),
    ("dialogue", "dialogue"),
    ("lighting", "lighting"),
    ("render", "render"),
    ("gui", "gui"),
    ("hud", "hud"),
    ("player", "player"),
    ("world", "world"),
    ("construction", "construction"),
    ("settlers", "settlers"),
    ("economy", "economy"),
    ("soldiers", "soldiers"),
    ("enemies", "enemies"),
    ("enemy_command", "enemy_command"),
    ("defences", "defences"),
    ("hud_panels", "hud"),
    ("missions", "missions"),
    ("mission_scripting", "mission_scripting"),
    ("save", "save"),
    ("menus", "menus"),
    ("session", "game"),
]
RANK = {name: i for i, (name, _) in enumerate(LAYERS)}
SUBSYSTEM = dict(LAYERS)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def is_test(path):
    name = os.path.basename(path)
    return name.endswith("_test.cpp") or "_test_support" in name


def layer_of(path):
    return path.split("/")[0] if "/" in path else ""


def includes(src):
    """(file, header) for every include of a src/ header in the non-test files, paths from src/."""
    found = []
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            path = os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/")
            if not name.endswith((".h", ".cpp")) or is_test(path):
                continue
            with open(os.path.join(src, path), encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if m and os.path.isfile(os.path.join(src, m.group(1))):
                        found.append((path, m.group(1)))
    return sorted(found)


def read_exceptions(path):
    """{(file, header): reason}. Lines: 'file -> header  # reason'; a reason is required."""
    allowed, errors = {}, []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            m = re.match(r"^(\S+)\s*->\s*(\S+)\s*#\s*(\S.*)$", text)
            if not m:
                errors.append(f"{path}:{n}: expected 'file -> header  # reason'")
                continue
            allowed[(m.group(1), m.group(2))] = m.group(3)
    return allowed, errors


def check(src, exceptions_file):
    errors = []
    edges = includes(src)
    for path in sorted({layer_of(p) for p, _ in edges} | {layer_of(h) for _, h in edges}):
        if path not in RANK:
            errors.append(f"src/{path or '.'}: a folder with no layer; give it one in {__file__}")
    allowed, bad = read_exceptions(exceptions_file)
    errors += bad
    upward = [(f, h) for f, h in edges
              if layer_of(f) in RANK and layer_of(h) in RANK and RANK[layer_of(h)] > RANK[layer_of(f)]]
    for f, h in upward:
        if (f, h) not in allowed:
            errors.append(f"src/{f} includes {h}: {layer_of(h)}/ is above {layer_of(f)}/")
    for f, h in sorted(set(allowed) - set(upward)):
        errors.append(f"{exceptions_file}: '{f} -> {h}' no longer occurs; take it off the list")
    return errors, edges, upward, allowed


def stats(edges, upward, allowed):
    pairs = {(layer_of(f), layer_of(h)) for f, h in edges if layer_of(f) != layer_of(h)}
    up_pairs = {(layer_of(f), layer_of(h)) for f, h in upward}
    two_way = {tuple(sorted(p)) for p in pairs
               if (p[1], p[0]) in pairs and SUBSYSTEM.get(p[0]) != SUBSYSTEM.get(p[1])}
    return [
        f"folder-to-folder arrows: {len(pairs)}",
        f"upward folder pairs: {len(up_pairs)} ({len(upward)} includes)",
        f"folder pairs of different subsystems that include each other both ways: {len(two_way)}",
        f"listed exceptions: {len(allowed)}",
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", default=os.path.join(ROOT, "src"))
    parser.add_argument("--exceptions", default=os.path.join(HERE, "layer_exceptions.txt"))
    parser.add_argument("--stats", action="store_true", help="print the counts of arrows and pairs")
    args = parser.parse_args()
    errors, edges, upward, allowed = check(args.src, args.exceptions)
    if args.stats:
        print("\n".join(stats(edges, upward, allowed)))
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(f"{len(errors)} include(s) against the layer order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
