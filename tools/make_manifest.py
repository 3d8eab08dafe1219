#!/usr/bin/env python3
"""Builds the asset manifest (data/assets.json) and the index lists (data/index/<kind>.tsv).

Usage: tools/make_manifest.py ASSET_SHEET [DESIGN_TEXT ...] [--data DIR] [--check]

ASSET_SHEET is a tab-separated table with the columns kind, name, property and value (further
columns are ignored): one stated property of one asset a row, kinds sprite, background, tileset,
font, sound, shader, room, timeline, path, included-file and other (object definitions). Every
DESIGN_TEXT file is scanned for object names (obj_*, ui_*) so that every object the design names
gets an index, even one the sheet never describes.

Index lists are fixed and append-only: saves store asset and object indices and events run by
object index, so an index never changes once given. The tool reads the existing lists first, keeps
every entry, and only adds names that are new. It refuses (exit status 1, nothing written) when a
stated index or a stated order between two objects contradicts an entry already in a list; such a
conflict is settled by hand. --check writes nothing and fails when the outputs would change.

New names get the indices the sheet states ("index 91", "object-index 0", "sprite-index 247");
the rest fill the free slots from 0 upward in name order, then objects are moved among the new
slots until every stated order holds ("the stack lays out before the boxes", OBJECT_ORDER below).

What the sheet does not state is filled with sizes that fit the asset's use; every default is in
the tables below (SPRITE_DEFAULTS, SOUND_DEFAULTS, FONT_DEFAULTS, BACKGROUND_DEFAULTS).
Standard library only.
"""

import argparse
import json
import re
import sys
from pathlib import Path

# ---------------------------------------------------------------------------------------------
# Names

IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")

# Name prefixes of each kind, for names that turn up inside other rows' values.
TOKEN_PREFIXES = {
    "sprites": ("spr_",),
    "backgrounds": ("bgd_", "bck_"),
    "sounds": ("sfx_", "msc_"),
    "fonts": ("fnt_",),
    "shaders": ("sh_", "glr_shader_"),
    "timelines": ("tml_",),
    "rooms": ("rm_",),
    "objects": ("obj_", "ui_"),
}

# Names that look like assets but are not: stems completed at run time and a script that shares
# the sprite prefix.
NOT_ASSETS = {
    "obj_TreeGrassland00",  # "obj_TreeGrassland00" + a digit
    "obj_TreeSnow00",
    "spr_TreeGrassland00",
    "spr_upgrade_teleporter",  # a script
}

SHEET_KIND = {
    "sprite": "sprites",
    "background": "backgrounds",
    "tileset": "backgrounds",  # a tile set is a background cut into cells
    "sound": "sounds",
    "font": "fonts",
    "shader": "shaders",
    "timeline": "timelines",
    "room": "rooms",
    "path": "paths",
}

INDEX_KINDS = ["sprites", "backgrounds", "sounds", "fonts", "shaders", "paths", "timelines",
               "rooms", "objects"]

INDEX_HEADERS = {
    "objects": "Object indices",
    "sprites": "Sprite indices",
    "backgrounds": "Background and tile set indices",
    "sounds": "Sound indices",
    "fonts": "Font indices",
    "shaders": "Shader indices",
    "paths": "Path indices",
    "timelines": "Timeline indices",
    "rooms": "Room indices",
}


def lead_name(text):
    """The asset a row's name column names: "spr_Plot1/2/3" -> spr_Plot1, "x (note)" -> x,
    "a .. b" -> a; None for descriptions of unnamed assets."""
    m = IDENT.match(text)
    if not m:
        return None
    rest = text[m.end():]
    if rest and not (rest.startswith(" (") or rest.startswith("/") or rest.startswith(" ..")):
        return None
    name = m.group(0)
    return None if name in NOT_ASSETS else name


def tokens(text, prefixes):
    for m in re.finditer(r"(?<![A-Za-z0-9_])(?:%s)[A-Za-z0-9_]+" % "|".join(
            re.escape(p) for p in prefixes), text):
        name = m.group(0)
        if name.endswith("_") or name in NOT_ASSETS:
            continue
        if text[m.end():m.end() + 1] == "<":
            continue  # scr_level_<room>
        yield name


# ---------------------------------------------------------------------------------------------
# Reading the sheet

def read_sheet(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        col = {h: i for i, h in enumerate(header)}
        for key in ("kind", "name", "property", "value"):
            if key not in col:
                sys.exit(f"{path}: no column '{key}' in the header line")
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) < len(col):
                cells += [""] * (len(col) - len(cells))
            rows.append({k: cells[col[k]].strip() for k in ("kind", "name", "property", "value")})
    return rows


def collect_names(rows, design_texts):
    """Every name of every kind, in the order first met, with the rows that describe it."""
    names = {k: {} for k in INDEX_KINDS}

    def add(kind, name, row=None):
        entry = names[kind].setdefault(name, [])
        if row is not None:
            entry.append(row)

    for r in rows:
        kind = SHEET_KIND.get(r["kind"])
        name = lead_name(r["name"])
        if kind and name:
            add(kind, name, r)
        elif r["kind"] == "other" and name:
            if name.startswith(("obj_", "ui_")) or r["property"].startswith("object"):
                add("objects", name, r)
    for r in rows:
        for kind, prefixes in TOKEN_PREFIXES.items():
            for t in tokens(r["value"], prefixes):
                add(kind, t)
        if r["kind"] == "other":  # "obj_Block / obj_MineableBlock"
            for t in tokens(r["name"], TOKEN_PREFIXES["objects"]):
                add("objects", t)
    for text in design_texts:
        for t in tokens(text, TOKEN_PREFIXES["objects"]):
            add("objects", t)
    for r in rows:  # "bgd_map_rm_P05M01..P05M04: exists no"
        if r["property"] == "exists" and r["value"].lower().startswith("no"):
            for kind in names:
                for t in tokens(r["name"], TOKEN_PREFIXES.get(kind, ())):
                    names[kind].pop(t, None)
    return names


# ---------------------------------------------------------------------------------------------
# Stated indices and orders

def first_int(text):
    m = re.match(r"\s*(-?\d+)", text)
    return int(m.group(1)) if m else None


def stated_index(kind, rows):
    """The index the rows state for one asset, or None."""
    found = set()
    for r in rows:
        prop, value = r["property"], r["value"]
        if prop in ("index", "object-index", "sprite-index", "font-index", "room-index",
                    "object.index"):
            v = first_int(value)
            if v is None:
                m = re.match(r"room (\d+)", value)
                v = int(m.group(1)) if m else None
            if v is not None:
                found.add(v)
        elif prop in ("index/moments",):
            m = re.search(r"timeline index (\d+)", value)
            if m:
                found.add(int(m.group(1)))
        for m in re.finditer(r"\b(?:object )?index (\d+)\b", value):
            if prop in ("object", "object-definition"):
                found.add(int(m.group(1)))
    if len(found) > 1:
        sys.exit(f"conflicting indices {sorted(found)} stated for a {kind[:-1]}")
    return found.pop() if found else None


# Orders between objects that the game relies on, as (lower, higher): events of one kind run by
# ascending object index.
OBJECT_ORDER = [
    ("obj_MessageStack", "obj_MessageBox"),  # the stack lays out before the boxes act
    ("obj_zovov_controller", "obj_Controller"),  # lights cleared before the controller's Room End
    ("obj_zovov_controller", "obj_MapEditorController"),
    ("obj_Controller", "obj_DemonVent"),  # the controller tears down the particles first
    ("obj_Controller", "obj_LoadingScreen"),  # Escape reaches the controller first
    ("obj_PressurePlate", "hidden_door"),  # a plate's change opens a door in the same step
    ("obj_Player", "obj_WoodSource"),  # the commander steps before the sources pay out
    ("obj_Player", "obj_GoldSource"),
    ("obj_Player", "obj_FoodSource"),
    ("obj_Searchlight", "obj_SearchlightLight"),  # the beam reads the head's angle of this step
    ("ui_editbox", "ui_keyboard"),
]


def design_indices(texts):
    """Object indices a design text states: "`obj_Buff` (object index 19"."""
    out = {}
    for text in texts:
        for m in re.finditer(r"`?((?:obj|ui)_\w+)`? \((?:object index|object) (\d+)\b", text):
            out.setdefault(m.group(1), set()).add(int(m.group(2)))
    return out


def stated_orders(rows):
    """Orders the sheet itself states: 'object-index: lower than obj_X'."""
    out = []
    for r in rows:
        if r["kind"] == "other" and r["property"] == "object-index":
            m = re.match(r"lower than (obj_\w+)", r["value"])
            if m and lead_name(r["name"]):
                out.append((lead_name(r["name"]), m.group(1)))
    return out


# ---------------------------------------------------------------------------------------------
# Index lists

def read_index_list(path):
    entries = {}
    if not path.exists():
        return entries
    for lineno, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        body = line.split("#", 1)[0].strip()
        if not body:
            continue
        parts = body.split()
        if len(parts) != 2 or not parts[0].isdigit():
            sys.exit(f"{path}:{lineno}: not 'index<TAB>name'")
        index, name = int(parts[0]), parts[1]
        if name in entries or index in entries.values():
            sys.exit(f"{path}:{lineno}: {name} or index {index} given twice")
        entries[name] = index
    return entries


def assign_indices(kind, names, stated, existing, orders):
    """Existing entries stay; stated indices are taken; the rest fill free slots in name order."""
    result = dict(existing)
    errors = []
    taken = {i: n for n, i in result.items()}
    for name, index in sorted(stated.items(), key=lambda kv: kv[1]):
        if name in result:
            if result[name] != index:
                errors.append(f"{kind}: {name} is {result[name]} in the list, stated {index}")
        elif index in taken:
            errors.append(f"{kind}: {name} is stated at {index}, which {taken[index]} holds")
        else:
            result[name] = index
            taken[index] = name
    new = sorted(n for n in names if n not in result)
    slot = 0
    for name in new:
        while slot in taken:
            slot += 1
        result[name] = slot
        taken[slot] = name
    movable = set(new)
    fix_orders(kind, result, movable, orders, errors)
    return result, errors


def fix_orders(kind, result, movable, orders, errors):
    """Moves new names until every (lower, higher) order holds; an order between two fixed
    entries that does not hold is an error."""
    for _ in range(len(orders) * 4 + 1):
        changed = False
        for lo, hi in orders:
            if lo not in result or hi not in result or result[lo] < result[hi]:
                continue
            if lo in movable and hi in movable:
                result[lo], result[hi] = result[hi], result[lo]
            elif hi in movable:
                move_to_free(result, hi, lambda i: i > result[lo])
            elif lo in movable:
                move_to_free(result, lo, lambda i: i < result[hi])
            else:
                errors.append(f"{kind}: {lo} ({result[lo]}) must come before {hi} ({result[hi]})")
                continue
            changed = True
        if not changed:
            return
    errors.append(f"{kind}: the stated orders cannot all hold")


def move_to_free(result, name, fits):
    taken = set(result.values())
    i = 0
    while i in taken or not fits(i):
        i += 1
    result[name] = i


def format_index_list(kind, entries):
    lines = [f"# {INDEX_HEADERS[kind]}: fixed and append-only (index<TAB>name). Saves store these",
             "# numbers, so an index never changes once given; made by tools/make_manifest.py."]
    if kind == "objects":
        lines.append("# Events of one kind run by ascending object index.")
    for name, index in sorted(entries.items(), key=lambda kv: kv[1]):
        lines.append(f"{index}\t{name}")
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------------
# Sprites

SIZE = re.compile(r"(\d+)\s*[x,×]\s*(\d+)")
PAIR = re.compile(r"\(?\s*(-?\d+)\s*,\s*(-?\d+)\s*\)?")

# Sizes that fit the use of sprites whose size the sheet does not state, by name pattern (first
# match wins): (pattern, width, height, origin, frames, family). Origin "centre" or "top-left".
SPRITE_DEFAULTS = [
    (r"^s_lut$", 512, 512, "top-left", 8, "data"),
    (r"^spr_light_mask_point_hd$", 512, 512, "centre", 1, "light"),
    (r"^spr_light_mask_spot$", 512, 512, "centre", 1, "light"),
    (r"^spr_light_mask", 256, 256, "centre", 1, "light"),
    (r"^glr_icon", 32, 32, "centre", 1, "icon"),
    (r"^spr_(Small|Large)Circle$|^spr_Circle32$", 128, 128, "centre", 1, "data"),
    (r"^spr_ui$", 32, 32, "top-left", 9, "ui"),
    (r"[Bb]ar$|^spr_HealthEmpty$", 32, 4, "top-left", 1, "ui"),  # stretched bars
    (r"Graphic|^spr_Tutorial(?!Panel)", 128, 128, "top-left", 2, "ui"),  # tutorial pictures
    # The flashlight's and the garrison's state: frame 0 off, 1 on.
    (r"^spr_FlashlightIcon$", 32, 32, "centre", 2, "icon"),
    (r"^spr_Garrison$", 32, 32, "centre", 2, "prop"),
    # Drawn at the corner of the action bar's 52-pixel circles, which they cover.
    (r"^spr_ActionPanelIcons$", 52, 52, "top-left", 16, "icon"),
    (r"Icons$", 32, 32, "centre", 16, "icon"),  # one icon a frame
    (r"Icon|Ammo", 32, 32, "centre", 1, "icon"),
    (r"^spr_Btn", 156, 56, "top-left", 3, "ui"),
    (r"Panel|Pane$|Box$|Frame$|Window", 256, 128, "top-left", 1, "ui"),
    (r"BoundingBox|Mask$", 32, 32, "centre", 1, "marker"),  # collision masks of units
    (r"Plot|Ghost|Marker|Cursor|Target|Trigger|Spawn|Reveal|Destination", 32, 32, "top-left", 1,
     "marker"),
    (r"DeepDwellerRoot", 32, 32, "top-left", 15, "terrain"),
    (r"Mushroom", 32, 32, "top-left", 1, "terrain"),
    (r"^spr_Tree", 32, 32, "top-left", 2, "terrain"),  # frame 0 standing, 1 stump
    (r"Die\d*$|Death\d*$|Dying", 64, 64, "centre", 10, "unit"),
    (r"Walk|Run|Attack|Shoot|Shot|Cast|Cut|Mining|Carry|Idle|Body|Head|Gun|Roll|Melee|Ranged|"
     r"Slash|Bite|Gather|Build|Woodcutting|Fishing|Farming|Sprint|Summon|Soldier|Zombie|Demon|"
     r"Zezeru|Player|Farmer|Fisherman|Lumberjack|Miner|Builder|Scientist|Refugee|Shaman|Bomber|"
     r"Biopulser|Gunner|Warlord", 48, 48, "centre", 8, "unit"),
    (r"Bullet|Projectile|Orb|Laser|Rocket|Arrow|Spit|Shell|Grenade|Missile", 16, 16, "centre", 1,
     "effect"),
    (r"Explosion|Flash|Spark|Smoke|Fire|Puff|Splash|Ripple|Blood|Pulse|Circle|Glow|Beam|Light",
     64, 64, "centre", 4, "effect"),
    (r"Rock|Stone|Block|Wall|Fence|Cliff|Crate|Rubble|Bush|Fish|Tile|Water|Puddle", 32, 32,
     "top-left", 1, "terrain"),
    (r"Hall|House|Hut|Camp|Barracks|Armory|Forge|Farm|Granary|Wharf|Workshop|Temple|Portal|Lab|"
     r"Bank|Tower|Turret|Teleporter|Transporter|Mansion|Prison|Vent|Sensor|Fountain|Searchlight", 96, 96,
     "top-left", 1, "building"),
    (r"", 32, 32, "top-left", 1, "prop"),
]
# An upgraded sprite whose size is not stated ("spr_WallUpgraded") keeps its base sprite's size
# and origin.
UPGRADED = re.compile(r"^(spr_\w+?)Upgraded\w*$")

MASK_WORDS = [("circle", "ellipse"), ("disc", "ellipse"), ("ellipse", "ellipse"),
              ("diamond", "diamond")]

# Sprites whose pixels are data, made by tools/make_data_sprites.py instead of placeholders.
DATA_SPRITES = {
    "s_lut": "lut",  # identity colour-grading tables, one per frame
    "spr_SmallCircle": "circle",  # filled white disc: fog holes and round lights
    "spr_Circle32": "circle",
    "spr_LargeCircle": "circle",
    "spr_light_mask_point": "radial",
    "spr_light_mask_point_hd": "radial",
    "spr_light_mask_spot": "cone",
    # Building plots: a scaffold open in the middle, where the progress bar behind shows.
    "spr_Plot1": "scaffold",
    "spr_Plot2": "scaffold",
    "spr_Plot3": "scaffold",
}
# spr_light_mask_0 .. _7: radial falloffs of different softness.
LIGHT_MASK_VARIANT = re.compile(r"^spr_light_mask_(\d)$")

# The shared unit mask that several objects use without naming it: a 20 x 20 box centred on the
# unit's position.
EXTRA_SPRITES = {
    "spr_UnitMask": {"w": 20, "h": 20, "xorig": 10, "yorig": 10, "frames": 1, "family": "marker"},
}


class SpriteFacts:
    def __init__(self):
        self.w = self.h = None
        self.xo = self.yo = None
        self.origin_word = None
        self.frames_exact = []
        self.frames_min = 1
        self.bbox = None
        self.bbox_whole = False
        self.mask = None
        self.colour = None

    def size(self, w, h):
        if self.w is None:
            self.w, self.h = w, h

    def origin(self, x, y):
        if self.xo is None:
            self.xo, self.yo = x, y


def parse_sprite_value(f, prop, value):
    low = value.lower()
    parts = [p.strip() for p in re.split(r"[/,]| x ", prop)]
    if prop in ("width", "height"):
        v = first_int(value)
        if v is not None:
            if prop == "width" and f.w is None:
                f.w = v
            elif prop == "height" and f.h is None:
                f.h = v
        return
    if prop in ("xorig", "yorig"):
        v = first_int(value)
        if v is not None:
            if prop == "xorig" and f.xo is None:
                f.xo = v
            elif prop == "yorig" and f.yo is None:
                f.yo = v
        elif low.startswith("centre"):
            f.origin_word = "centre"
        return
    if prop in ("size", "width,height", "width x height") or prop.startswith("width x height") \
            or prop.startswith("size/"):
        m = SIZE.match(value.strip())
        if m:
            f.size(int(m.group(1)), int(m.group(2)))
        parse_free_text(f, low)
        return
    if prop in ("origin", "xorig,yorig") or "origin" in parts:
        if re.match(r"\s*top[- ]left", low):
            f.origin(0, 0)
        else:
            m = PAIR.search(value)
            if m and (low.startswith("(") or low[:1].isdigit() or low.startswith("centre")):
                f.origin(int(m.group(1)), int(m.group(2)))
            elif low.startswith("centre"):
                f.origin_word = "centre"
        if "frames" in parts or "mask" in parts:
            parse_free_text(f, low)
        return
    if prop == "frames":
        parse_frames(f, low)
        return
    if prop == "bbox":
        parse_bbox(f, low)
        return
    if prop == "mask":
        for word, shape in MASK_WORDS:
            if low.startswith(word):
                f.mask = f.mask or shape
        if low.startswith(("full square", "sprite box", "whole", "rect")):
            f.mask = f.mask or "rectangle"
        return
    if prop == "colour":
        m = re.search(r"RGB\((\d+),\s*(\d+),\s*(\d+)\)", value)
        if m:
            f.colour = "#%02x%02x%02x" % tuple(int(g) for g in m.groups())


def parse_free_text(f, low):
    """'32 x 32, origin top-left, 2 frames, rectangular mask' and the like."""
    if "origin top" in low:
        f.origin(0, 0)
    m = re.search(r"(\d+) (?:crack )?frames?\b", low)
    if m:
        f.frames_exact.append(int(m.group(1)))
    if "rectangular mask" in low:
        f.mask = f.mask or "rectangle"
    if "bbox whole" in low:
        f.bbox_whole = True


def parse_frames(f, low):
    if low.startswith("subimages by key:"):
        f.frames_exact.append(len(low.split(":", 1)[1].split(",")))
        return
    m = re.match(r"(?:>=\s*|at least\s+)(\d+)", low)
    if m:
        f.frames_min = max(f.frames_min, int(m.group(1)))
    elif re.match(r"\d+", low):
        f.frames_exact.append(int(re.match(r"\d+", low).group(0)))
        return
    # "frame 2 drawn in the preview", "frames 0, 1, 2 used", "colorIndex 0..2"
    for m in re.finditer(r"\bframes? (\d+)", low):
        f.frames_min = max(f.frames_min, int(m.group(1)) + 1)
    for m in re.finditer(r"\b(\d+)\s*\.\.\s*(\d+)", low):
        f.frames_min = max(f.frames_min, int(m.group(2)) + 1)
    for m in re.finditer(r"frames (\d+)(?:, (\d+))+", low):
        nums = [int(n) for n in re.findall(r"\d+", m.group(0))]
        f.frames_min = max(f.frames_min, max(nums) + 1)


def parse_bbox(f, low):
    m = re.search(r"columns (\d+)-(\d+), rows (\d+)-(\d+)", low)
    if m:
        l, r, t, b = (int(g) for g in m.groups())
        f.bbox = [l, t, r, b]
        return
    m = re.search(r"\((\d+),(\d+)\)-\((\d+),(\d+)\)", low)
    if m:
        f.bbox = [int(g) for g in m.groups()]
        return
    m = re.search(r"\((\d+)\.\.(\d+) x (\d+)\.\.(\d+)\)", low)
    if m:
        l, r, t, b = (int(g) for g in m.groups())
        f.bbox = [l, t, r, b]
        return
    if low.startswith(("whole", "full size")):
        f.bbox_whole = True


def sprite_facts(rows):
    f = SpriteFacts()
    for r in rows:
        parse_sprite_value(f, r["property"], r["value"])
    return f


def build_sprite(name, rows, all_sprites=None):
    f = sprite_facts(rows)
    base = UPGRADED.match(name)
    if f.w is None and f.h is None and base and all_sprites and base.group(1) in all_sprites:
        b = sprite_facts(all_sprites[base.group(1)])
        f.w, f.h = b.w, b.h
        if f.xo is None and f.yo is None:
            f.xo, f.yo, f.origin_word = b.xo, b.yo, b.origin_word
    default = next(d for d in SPRITE_DEFAULTS if re.search(d[0], name))
    _, dw, dh, dorigin, dframes, family = default
    w = f.w if f.w is not None else dw
    h = f.h if f.h is not None else dh
    if f.w is not None and f.h is None:
        h = w if dw == dh else dh
    if f.h is not None and f.w is None:
        w = h if dw == dh else dw
    if f.xo is not None or f.yo is not None:
        xo, yo = f.xo or 0, f.yo or 0
    elif f.origin_word == "centre" or dorigin == "centre":
        xo, yo = w // 2, h // 2
    else:
        xo, yo = 0, 0
    stated = f.frames_exact
    frames = max(stated) if stated else (dframes if f.frames_min <= 1 else 1)
    frames = max(frames, f.frames_min)
    if f.bbox and not f.bbox_whole:
        bbox = f.bbox
    else:
        bbox = [0, 0, w - 1, h - 1]
    entry = {"w": w, "h": h, "xorig": xo, "yorig": yo, "frames": frames, "bbox": bbox,
             "mask": f.mask or "rectangle", "family": f.colour or family}
    generator = DATA_SPRITES.get(name)
    if generator is None and LIGHT_MASK_VARIANT.match(name):
        generator = "radial"
    if generator:
        entry["generator"] = generator
        entry["family"] = "data"
    return entry


# ---------------------------------------------------------------------------------------------
# Backgrounds

# (pattern, width, height, tile size): ground tile sets hold 4 columns and 8 rows of 32 x 32
# cells, enough for every cell the game picks (up to left 96, top 224).
BACKGROUND_DEFAULTS = [
    (r"Tiles$|^bgd_Asphalt$", 128, 256, 32),
    (r"^bgd_map_|^bgd_concept_art|^bgd_Roanoke$|^bgd_Vignette$", 1920, 1080, 0),
    (r"^bgd_GameLogo$", 512, 256, 0),
    (r"^bck_FOW_Tile$", 40, 40, 0),  # each fog tile cuts its 32 x 32 square from left 4, top 4
    (r"", 32, 32, 0),
]


def build_background(name, rows):
    w = h = None
    tile = None
    is_tileset = any(r["kind"] == "tileset" for r in rows)
    for r in rows:
        prop, value = r["property"], r["value"]
        m = SIZE.match(value)
        if prop in ("size", "width,height") and m:
            w, h = int(m.group(1)), int(m.group(2))
        if prop in ("tile size", "tile-grid") and m:
            tile = int(m.group(1))
        if "32x32" in value.replace(" ", "") and "tile" in (prop + value).lower():
            is_tileset = True
    _, dw, dh, dtile = next(d for d in BACKGROUND_DEFAULTS if re.search(d[0], name))
    entry = {"w": w or dw, "h": h or dh}
    tile = tile or (dtile if (is_tileset or dtile) else 0)
    if tile:
        entry["tile_w"] = entry["tile_h"] = tile
    entry["family"] = "tiles" if tile else "picture"
    return entry


# ---------------------------------------------------------------------------------------------
# Sounds

MUSIC = re.compile(r"^msc_|^sfx_(day|night)\d|^sfx_Theme|^sfx_theme$|^sfx_GameOver$|"
                   r"^sfx_Zezeru001$")
# Lengths in seconds that fit the use of sounds whose length the sheet does not state.
SOUND_DEFAULTS = [
    (MUSIC, 150.0),
    (re.compile(r"LoopTrack"), 60.0),
    (re.compile(r"^sfx_Ambient"), 6.0),
    (re.compile(r"^sfx_StoryIntro"), 20.0),
    (re.compile(r"^sfx_P\d\dM\d\d_|^sfx_Overlord"), 3.5),  # voice lines without known text
    (re.compile(r"Summon|Command"), 1.5),
    (re.compile(r"Explosion|GameOver|Alarm|Theme|Hum"), 2.0),
    (re.compile(r"FootStep|Click|Hover"), 0.25),
    (re.compile(r""), 0.6),
]


def spoken_length(rows):
    """A voice line's length from its text: about 2.6 words a second plus half a second."""
    best = None
    for r in rows:
        m = re.match(r"([A-Z][\w. ]{1,30}):\s+(.+)", r["value"])
        if not m:
            continue
        text = re.sub(r"\((?:no speaker|victory line|closing line|first [^)]*)\)", "", m.group(2))
        words = len(text.split())
        if words:
            secs = round(words / 2.6 + 0.5, 1)
            best = max(best or 0, secs)
    return best


def build_sound(name, rows):
    length = None
    for r in rows:
        if r["property"] == "length-seconds":
            m = re.search(r"(\d+(?:\.\d+)?)", r["value"])
            if m:
                length = float(m.group(1))
    if length is None:
        length = spoken_length(rows)
    if length is None:
        length = next(secs for pat, secs in SOUND_DEFAULTS if pat.search(name))
    return {"length": length, "file": "", "kind": 1 if MUSIC.search(name) else 0}


# ---------------------------------------------------------------------------------------------
# Fonts

# Faces: Hind for the interface fonts, Liberation Sans (metric-compatible with Arial) for
# Arial-like ones, DejaVu Sans for anything else. Sizes in points.
FACE_OF = {"hind": "Hind", "arial": "Liberation Sans", "dejavu sans": "DejaVu Sans",
           "liberation sans": "Liberation Sans"}
# name: (face, size, bold) for what the sheet leaves open.
FONT_DEFAULTS = {
    "fnt_Interface": ("Hind", 11, True),
    "fnt_SmallInterface": ("Hind", 9, True),
    "fnt_InterfaceLarge": ("Hind", 16, True),
    "fnt_InterfaceXLarge": ("Hind", 26, True),
}
# Hind fonts hold Latin-1 and the general punctuation block (’ … “ ” – —) up to ™.
HIND_LAST = 0x2122


def build_font(name, rows):
    face, size, bold = FONT_DEFAULTS.get(name, ("DejaVu Sans", 12, False))
    first, last = 32, None
    for r in rows:
        prop, value = r["property"], r["value"]
        if prop in ("face", "face,size"):
            head = value.split(",")[0].strip().lower()
            face = FACE_OF.get(head, face)
            if prop == "face,size":
                m = re.search(r"(\d+(?:\.\d+)?)\s*pt", value)
                if m:
                    size = float(m.group(1))
                bold = "bold" in value.lower()
        if prop == "size":
            m = re.match(r"(\d+(?:\.\d+)?)", value)
            if m:
                size = float(m.group(1))
        if prop == "range":
            m = re.search(r"(\d+)\s*-\s*(\d+)", value)
            if m:
                first, last = int(m.group(1)), int(m.group(2))
        if prop == "glyphs":
            for cp in re.findall(r"U\+([0-9A-Fa-f]{4,6})", value):
                last = max(last or 0, int(cp, 16))
    if last is None:
        last = HIND_LAST if face == "Hind" else 127
    elif face == "Hind":
        last = max(last, HIND_LAST)
    size = int(size) if float(size).is_integer() else size
    return {"face": face, "size": size, "bold": 1 if bold else 0, "italic": 0,
            "first": first, "last": last}


# ---------------------------------------------------------------------------------------------
# Shaders

def build_shader(name, rows):
    # GLSL sources under data/shaders/, written against the engine's shader prelude.
    return {"vertex": f"{name}.vert", "fragment": f"{name}.frag"}


# ---------------------------------------------------------------------------------------------

BUILDERS = {"sprites": build_sprite, "backgrounds": build_background, "sounds": build_sound,
            "fonts": build_font, "shaders": build_shader}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("sheet")
    ap.add_argument("design", nargs="*")
    ap.add_argument("--data", default=str(Path(__file__).resolve().parent.parent / "data"))
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()

    rows = read_sheet(args.sheet)
    texts = [Path(p).read_text(encoding="utf-8") for p in args.design]
    names = collect_names(rows, texts)
    for name, entry in EXTRA_SPRITES.items():
        names["sprites"].setdefault(name, [])

    data = Path(args.data)
    orders = OBJECT_ORDER + stated_orders(rows)
    lists, errors = {}, []
    for kind in INDEX_KINDS:
        stated = {}
        for name, rs in names[kind].items():
            i = stated_index(kind, rs)
            if i is not None:
                stated[name] = i
        if kind == "objects":
            for name, found in design_indices(texts).items():
                found |= {stated[name]} if name in stated else set()
                if len(found) > 1:
                    errors.append(f"objects: {name} is stated at {sorted(found)}")
                stated[name] = min(found)
        existing = read_index_list(data / "index" / f"{kind}.tsv")
        lists[kind], errs = assign_indices(kind, names[kind], stated, existing,
                                           orders if kind == "objects" else [])
        errors += errs
    if errors:
        for e in errors:
            print("make_manifest: " + e, file=sys.stderr)
        return 1

    manifest = {}
    for kind, build in BUILDERS.items():
        section = {}
        for name in sorted(names[kind], key=lambda n: lists[kind][n]):
            if kind == "sprites" and name in EXTRA_SPRITES:
                e = dict(EXTRA_SPRITES[name])
                e.update(bbox=[0, 0, e["w"] - 1, e["h"] - 1], mask="rectangle")
                section[name] = e
            elif kind == "sprites":
                section[name] = build_sprite(name, names[kind][name], names["sprites"])
            else:
                section[name] = build(name, names[kind][name])
        manifest[kind] = section

    outputs = {data / "assets.json": format_manifest(manifest)}
    for kind in INDEX_KINDS:
        outputs[data / "index" / f"{kind}.tsv"] = format_index_list(kind, lists[kind])
    stale = [p for p, text in outputs.items()
             if not p.exists() or p.read_text(encoding="utf-8") != text]
    if args.check:
        for p in stale:
            print(f"make_manifest: {p} is out of date", file=sys.stderr)
        return 1 if stale else 0
    for p in stale:
        p.parent.mkdir(parents=True, exist_ok=True)
        p.write_text(outputs[p], encoding="utf-8")
        print(f"wrote {p}")
    return 0


def format_manifest(manifest):
    """One entry a line, in index order, so that a change shows as a small diff."""
    out = ["{"]
    kinds = list(manifest)
    for k, kind in enumerate(kinds):
        out.append(f'  "{kind}": {{')
        items = list(manifest[kind].items())
        for i, (name, entry) in enumerate(items):
            comma = "," if i + 1 < len(items) else ""
            out.append(f"    {json.dumps(name)}: {json.dumps(entry, ensure_ascii=False)}{comma}")
        out.append("  }" + ("," if k + 1 < len(kinds) else ""))
    out.append("}")
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    sys.exit(main())
