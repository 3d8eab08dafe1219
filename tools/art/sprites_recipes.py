"""Frame recipes: how one frame of a sprite is drawn, as SVG, from its icons, tint and frame number.

Units are seen from above facing east (the game turns them by image_angle): a disc of their
faction's colour with the head icon on it, feet under it and what they hold pointing east.
Buildings stand on a footprint plate; the interface is drawn from rounded panels and bars.
"""

import math

# Base, dark and light shade of each tint a table row may name.
TINTS = {
    # factions
    "player": ("#2f6fd6", "#14336e", "#a8c8ff"),
    "commander": ("#2f6fd6", "#14336e", "#ffd23f"),
    "settler": ("#5b9fe3", "#1f4f85", "#d6e8ff"),
    "hero": ("#e0a020", "#6e4b08", "#fff0a0"),
    "demon": ("#b3202a", "#4e0a0f", "#ff8a66"),
    "zezeru": ("#2e9e57", "#0f4424", "#b4f5a8"),
    "dweller": ("#7a3fb8", "#34165a", "#deb3ff"),
    "bandit": ("#9a6a34", "#45300f", "#f0c890"),
    "animal": ("#8b6b4a", "#3f2d1c", "#d8bc98"),
    "neutral": ("#8a8f96", "#3b3f44", "#dde2e8"),
    # materials
    "wood": ("#a0703c", "#4d3216", "#e0b27a"),
    "stone": ("#8e9094", "#45474b", "#d0d2d6"),
    "snow": ("#c9d6e3", "#62748a", "#ffffff"),
    "metal": ("#6f7d8c", "#2c343d", "#c3ced9"),
    "gold": ("#d9a520", "#6b4c05", "#ffe68a"),
    "ui": ("#2a3140", "#10141c", "#8fa4c8"),
    "marker": ("#e8c547", "#6b5610", "#fff2b0"),
    "editor": ("#d040c0", "#5a1050", "#ffb0f0"),
    "light": ("#ffe9a0", "#a07a10", "#fffbe8"),
    "fire": ("#ff8a1f", "#8a2a00", "#ffe27a"),
    "water": ("#3a8fd0", "#144a70", "#b8e4ff"),
    "blood": ("#8a0f14", "#40060a", "#d0343a"),
}


def tint_shades(tint):
    if tint in TINTS:
        return TINTS[tint]
    if tint.startswith("#") and len(tint) == 7:
        return (tint, mix(tint, "#000000", 0.5), mix(tint, "#ffffff", 0.5))
    return TINTS["neutral"]


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


class Frame:
    """What a recipe knows while it draws frame f of n."""

    def __init__(self, icons, sprite, tint, opts, f, icon_refs):
        self.icons = icons
        self.w, self.h = sprite["w"], sprite["h"]
        self.xo, self.yo = sprite["xorig"], sprite["yorig"]
        self.n, self.f = sprite["frames"], f
        self.base, self.dark, self.light = tint_shades(tint)
        self.opt = opts
        self.refs = icon_refs
        # The share of the animation done, 0 at the first frame and 1 at the last.
        self.t = f / (self.n - 1) if self.n > 1 else 0.0
        self.phase = 2 * math.pi * f / self.n

    def ref(self, i=0):
        return self.refs[i % len(self.refs)] if self.refs else ""

    def frame_ref(self):
        return self.ref(self.f)

    def num(self, key, default):
        try:
            return float(self.opt.get(key, default))
        except ValueError:
            return default

    def icon(self, ref, cx, cy, size, **kw):
        return self.icons.place(ref, cx, cy, size, **kw) if ref and ref != "-" else ""

    def centre(self):
        # Sprites with a centred origin are drawn about it; top-left ones about the frame middle.
        if 0 < self.xo < self.w and 0 < self.yo < self.h:
            return self.xo, self.yo
        return self.w / 2, self.h / 2


# ---- units ----

def _token(fr, cx, cy, r, *, item_angle=0.0, item_dx=0.0, flash=False, spark=False, feet=None,
           head_only=False, body_only=False):
    out = []
    base, dark, light = fr.base, fr.dark, fr.light
    if not head_only:
        out.append(f'<ellipse cx="{cx + 2:.2f}" cy="{cy + 2:.2f}" rx="{r * 0.85:.2f}" '
                   f'ry="{r * 1.05:.2f}" fill="#000" opacity="0.25"/>')
        for fx, fy in feet or ():
            out.append(f'<ellipse cx="{cx + fx:.2f}" cy="{cy + fy:.2f}" rx="{r * 0.32:.2f}" '
                       f'ry="{r * 0.2:.2f}" fill="{dark}"/>')
        # Shoulders across the body, a nub showing which way is forward.
        ring = fr.opt.get("ring", light if fr.opt.get("commander") else dark)
        ring_w = 2.2 if fr.opt.get("commander") else 1.2
        out.append(f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{r * 0.72:.2f}" ry="{r:.2f}" '
                   f'fill="{base}" stroke="{ring}" stroke-width="{ring_w}"/>')
        out.append(f'<path d="M{cx + r * 0.62:.2f} {cy - r * 0.3:.2f} L{cx + r * 1.02:.2f} '
                   f'{cy:.2f} L{cx + r * 0.62:.2f} {cy + r * 0.3:.2f} Z" fill="{light}" '
                   f'stroke="{dark}" stroke-width="0.8"/>')
        out.append(_held(fr, cx, cy, r, item_angle, item_dx, flash))
    if not body_only:
        head = fr.ref(0)
        hs = r * fr.num("headsize", 1.35)
        drawn = fr.icon(head, cx, cy, hs, colour=fr.light)
        out.append(drawn or f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 0.45:.2f}" '
                   f'fill="{light}" stroke="{dark}"/>')
        if fr.opt.get("commander"):
            out.append(fr.icon("fe:star", cx - r * 0.55, cy - r * 0.7, r * 0.7))
        badge = fr.opt.get("badge")
        if badge:
            out.append(fr.icon(badge, cx - r * 0.55, cy + r * 0.7, r * 0.7, colour=fr.light))
    if spark:
        out.append(_spark(cx + r * 1.6, cy + r * 0.4, r * 0.5))
    return "".join(out)


# Turns that bring each held icon to point east: most weapons in the set lie diagonally.
ITEM_TURN = {
    "gi:ak47": 45, "gi:winchester-rifle": 45, "gi:missile-launcher": 45, "gi:broadsword": 45,
    "gi:spiked-mace": 45, "gi:crystal-wand": 45, "gi:stone-axe": 45, "gi:claw-hammer": 45,
    "gi:war-pick": 45, "gi:battle-axe": 45, "gi:wood-axe": 45, "gi:sawed-off-shotgun": 45,
    "gi:plain-dagger": -45, "gi:bow-arrow": 90, "gi:fishing-pole": 45, "gi:sickle": 45,
    "gi:laser-gun": 45,
}


def _held(fr, cx, cy, r, angle, dx, flash):
    """What the unit holds, in its right hand (the south side when facing east), pointing east;
    turned by `angle` about the shoulder for swings."""
    item = fr.opt.get("item", "")
    if not item:
        return ""
    size = r * fr.num("itemsize", 1.5)
    ix, iy = cx + r * 0.85 + dx, cy + r * 0.4
    out = [f'<g transform="rotate({angle:.2f} {cx:.2f} {iy:.2f})">',
           fr.icon(item, ix, iy, size, colour="#262626", rotate=ITEM_TURN.get(item, 0) + fr.num("itemrot", 0),
                   flip=fr.opt.get("itemflip") == "1", outline="#f0f0f0"), "</g>"]
    if flash:
        fx = ix + size * 0.55
        out.append(f'<circle cx="{fx:.2f}" cy="{iy:.2f}" r="{r * 0.35:.2f}" fill="#ffe27a" '
                   f'opacity="0.9"/><circle cx="{fx:.2f}" cy="{iy:.2f}" r="{r * 0.18:.2f}" fill="#fff"/>')
    return "".join(out)


def _spark(x, y, s):
    pts = []
    for i in range(8):
        a = math.pi * i / 4
        rr = s if i % 2 == 0 else s * 0.4
        pts.append(f"{x + rr * math.cos(a):.2f},{y + rr * math.sin(a):.2f}")
    return f'<polygon points="{" ".join(pts)}" fill="#fff6b0" stroke="#ff9a1f" stroke-width="0.6"/>'


def _radius(fr):
    return fr.num("r", 15) * min(1.0, min(fr.w, fr.h) / 48)


def _feet(fr, r, amount=1.0):
    s = math.sin(fr.phase) * r * 0.75 * amount
    return [(s, -r * 0.5), (-s, r * 0.5)]


def unit_walk(fr):
    cx, cy = fr.centre()
    r = _radius(fr)
    bob = 1 + 0.05 * math.sin(2 * fr.phase)
    inner = _token(fr, 0, 0, r, feet=_feet(fr, r), item_angle=3 * math.sin(fr.phase))
    return f'<g transform="translate({cx:.2f} {cy:.2f}) scale({bob:.3f})">{inner}</g>'


def unit_attack(fr):
    """Shooting or striking: the body leans in, the weapon kicks and flashes mid-way."""
    cx, cy = fr.centre()
    r = _radius(fr)
    hit = int(fr.num("hit", fr.n // 2))
    near = abs(fr.f - hit)
    melee = fr.opt.get("melee") == "1"
    lunge = r * 0.25 * max(0.0, 1 - near / 2)
    if melee:
        angle = -70 + 140 * fr.t
        inner = _token(fr, 0, 0, r, item_angle=angle, spark=fr.f == hit)
    else:
        inner = _token(fr, 0, 0, r, item_dx=-lunge, flash=fr.f == hit)
    return f'<g transform="translate({cx + lunge * 0.4:.2f} {cy:.2f})">{inner}</g>'


def unit_work(fr):
    """Chopping, mining, building, gathering: the tool swings and strikes at the marked frame."""
    cx, cy = fr.centre()
    r = _radius(fr)
    hit = int(fr.num("hit", fr.n - 1 if fr.n <= 4 else fr.n // 2))
    # Raised (-70 degrees) away from the strike, down (+20) on it.
    swing = math.cos(math.pi * (fr.f - hit) / max(1, fr.n / 2))
    angle = 20 - 90 * (1 - swing) / 2
    inner = _token(fr, 0, 0, r, item_angle=angle, spark=fr.f == hit)
    return f'<g transform="translate({cx:.2f} {cy:.2f})">{inner}</g>'


def unit_roll(fr):
    cx, cy = fr.centre()
    r = _radius(fr)
    turn = 360 * fr.t * (-1 if fr.opt.get("dir") == "left" else 1)
    squash = 1 - 0.2 * math.sin(math.pi * fr.t)
    side = (-1 if fr.opt.get("dir") == "left" else 1) * r * 0.5 * math.sin(math.pi * fr.t)
    inner = _token(fr, 0, 0, r)
    return (f'<g transform="translate({cx:.2f} {cy + side:.2f}) rotate({turn:.1f}) '
            f'scale({squash:.3f} 1)">{inner}</g>')


def unit_death(fr):
    """Falls back (west), fades and bleeds; the last frame is the corpse the game holds."""
    cx, cy = fr.centre()
    r = _radius(fr)
    t = fr.t
    pool = (f'<ellipse cx="{cx - r * 0.6 * t:.2f}" cy="{cy + 1:.2f}" rx="{r * (0.3 + 0.8 * t):.2f}" '
            f'ry="{r * (0.25 + 0.6 * t):.2f}" fill="{TINTS["blood"][0]}" '
            f'opacity="{0.2 + 0.6 * t:.3f}"/>')
    opacity = 1 - 0.55 * t
    inner = _token(fr, 0, 0, r)
    body = (f'<g opacity="{opacity:.3f}" transform="translate({cx - r * 0.8 * t:.2f} {cy:.2f}) '
            f'rotate({-80 * t:.1f}) scale({1 - 0.15 * t:.3f})">{inner}</g>')
    return pool + body


def unit_parts(fr):
    """Head and body drawn as separate frames that the game lays one over the other."""
    cx, cy = fr.centre()
    r = _radius(fr)
    part = fr.opt.get("order", "head,body").split(",")[fr.f % 2]
    inner = _token(fr, 0, 0, r, head_only=part == "head", body_only=part == "body")
    return f'<g transform="translate({cx:.2f} {cy:.2f})">{inner}</g>'


def unit_idle(fr):
    cx, cy = fr.centre()
    r = _radius(fr)
    breathe = 1 + 0.04 * math.sin(fr.phase)
    inner = _token(fr, 0, 0, r)
    return f'<g transform="translate({cx:.2f} {cy:.2f}) scale({breathe:.3f})">{inner}</g>'


def creature(fr):
    """An animal or monster seen from its side, stepping: bobs and sways each frame."""
    cx, cy = fr.w / 2, fr.h / 2
    size = min(fr.w, fr.h) * fr.num("scale", 1.0)
    bob = -abs(math.sin(fr.phase)) * size * 0.06
    sway = 4 * math.sin(fr.phase)
    shadow = (f'<ellipse cx="{cx:.2f}" cy="{cy + size * 0.42:.2f}" rx="{size * 0.4:.2f}" '
              f'ry="{size * 0.08:.2f}" fill="#000" opacity="0.25"/>')
    return shadow + fr.icon(fr.ref(0), cx, cy + bob, size, rotate=sway + fr.num("rot", 0),
                            flip=fr.opt.get("flip") == "1", colour=fr.base)


# ---- buildings, props and walls ----

def _plate(x, y, w, h, colour, dark, rx=4):
    return (f'<rect x="{x + 2:.2f}" y="{y + 3:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{rx}" '
            f'fill="#000" opacity="0.3"/><rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" '
            f'height="{h:.2f}" rx="{rx}" fill="{colour}" stroke="{dark}" stroke-width="1.5"/>')


def _pips(count, x, y, size):
    out = []
    for i in range(count):
        out.append(f'<circle cx="{x + i * size * 1.4:.2f}" cy="{y:.2f}" r="{size / 2:.2f}" '
                   f'fill="#ffd23f" stroke="#6b4c05" stroke-width="0.8"/>')
    return "".join(out)


def building(fr):
    """A footprint plate of the tint's colour with the building's icon on it. Frames are levels
    (`levels`: pips), colours (`colours=`) or a glow that pulses (`anim`); `pips=N` marks a
    fixed level and `upgraded` a star."""
    w, h = fr.w, fr.h
    m = max(1.0, min(w, h) * 0.06)
    base, dark = fr.base, fr.dark
    colours = fr.opt.get("colours")
    if colours:
        base = colours.split(",")[fr.f % len(colours.split(","))]
        dark = mix(base, "#000000", 0.55)
    out = [_plate(m, m, w - 2 * m - 2, h - 2 * m - 3, base, dark, rx=max(2, min(w, h) // 10))]
    # A lighter inner roof so the footprint reads as a building and not as ground.
    inset = min(w, h) * 0.14
    out.append(f'<rect x="{m + inset:.2f}" y="{m + inset:.2f}" width="{w - 2 * m - 2 - 2 * inset:.2f}" '
               f'height="{h - 2 * m - 3 - 2 * inset:.2f}" rx="3" fill="{mix(base, "#ffffff", 0.25)}" '
               f'opacity="0.6"/>')
    size = min(w, h) * fr.num("scale", 0.72)
    if fr.opt.get("anim") == "1":
        glow = 0.35 + 0.35 * (0.5 + 0.5 * math.cos(fr.phase))
        out.append(f'<circle cx="{w / 2:.2f}" cy="{h / 2:.2f}" r="{size * 0.55:.2f}" fill="{fr.light}" '
                   f'opacity="{glow:.3f}"/>')
    out.append(fr.icon(fr.ref(0), w / 2, h / 2, size, colour=fr.light))
    pips = fr.f + 1 if fr.opt.get("levels") == "1" and fr.n > 1 else int(fr.num("pips", 0))
    if pips:
        out.append(_pips(pips, m + 6, h - m - 9, max(3.0, min(w, h) / 14)))
    if fr.opt.get("upgraded") == "1":
        out.append(fr.icon("fe:glowing-star", w - m - size * 0.18, m + size * 0.18, size * 0.3))
    return "".join(out)


def growth(fr):
    """A crop field: soil with rows of plants growing frame by frame; the last frame is ripe."""
    w, h = fr.w, fr.h
    out = [_plate(1, 1, w - 3, h - 4, "#6b4a2a", "#3a2412", rx=2)]
    rows = max(2, round(h / 16))
    stage = fr.t
    for i in range(rows):
        y = (i + 0.5) * (h - 4) / rows + 1
        out.append(f'<line x1="3" y1="{y:.2f}" x2="{w - 5}" y2="{y:.2f}" stroke="#4a3018" '
                   f'stroke-width="{max(1.0, h / rows * 0.3):.2f}"/>')
        cols = max(2, round(w / 16))
        for j in range(cols):
            x = (j + 0.5) * (w - 4) / cols + 1
            size = (h / rows) * (0.3 + 0.8 * stage)
            ref = fr.ref(1) if fr.f == fr.n - 1 and len(fr.refs) > 1 else fr.ref(0)
            out.append(fr.icon(ref, x, y - size * 0.2, size))
    return "".join(out)


def prop(fr):
    """An object standing on the ground: its icon filling the frame over a soft shadow. Frames
    take the icons in turn (one a frame); `flicker` makes a flame of them, `stretch` fits the icon
    to a frame that is not square."""
    w, h = fr.w, fr.h
    size = min(w, h) * fr.num("scale", 0.92)
    cx, cy = w / 2 + fr.num("dx", 0), h / 2 + fr.num("dy", 0)
    ref = fr.frame_ref()
    rot = fr.num("rot", 0)
    if fr.opt.get("flicker") == "1":
        # Flames: each frame a little taller or shorter and leaning, never the same twice.
        size *= 0.85 + 0.15 * math.sin(fr.phase * 3 + 1.3 * fr.f)
        rot += 6 * math.sin(fr.phase * 2)
    shadow = (f'<ellipse cx="{cx + 1:.2f}" cy="{cy + size * 0.42:.2f}" rx="{size * 0.42:.2f}" '
              f'ry="{size * 0.1:.2f}" fill="#000" opacity="0.25"/>')
    if fr.opt.get("stretch") == "1":
        # Wide or tall props: the icon stretched to the frame's own shape.
        sx, sy = (w * 0.94) / size, (h * 0.94) / size
        return (shadow + f'<g transform="translate({cx:.2f} {cy:.2f}) scale({sx:.3f} {sy:.3f}) '
                f'translate({-cx:.2f} {-cy:.2f})">'
                + fr.icon(ref, cx, cy, size, colour=fr.base, rotate=rot,
                          flip=fr.opt.get("flip") == "1") + "</g>")
    return shadow + fr.icon(ref, cx, cy, size, colour=fr.base, rotate=rot,
                            flip=fr.opt.get("flip") == "1")


def damage(fr):
    """A wall piece or barrel: whole in frame 0, cracking further with each frame. Without an
    icon a stone plate, or a palisade of logs with `stakes`."""
    w, h = fr.w, fr.h
    out = []
    if fr.refs and fr.ref(0) != "-":
        out.append(prop(fr))
    elif fr.opt.get("stakes") == "1":
        # A palisade: pointed logs side by side, lashed across the middle.
        count = max(3, round(w / 8))
        step = (w - 2) / count
        for i in range(count):
            x = 1 + i * step
            out.append(f'<path d="M{x:.2f} {h - 2} L{x:.2f} {h * 0.22:.2f} L{x + step / 2:.2f} 2 '
                       f'L{x + step:.2f} {h * 0.22:.2f} L{x + step:.2f} {h - 2} Z" fill="{fr.base}" '
                       f'stroke="{fr.dark}" stroke-width="1"/>')
        out.append(f'<rect x="1" y="{h * 0.5:.2f}" width="{w - 2}" height="{max(1.5, h / 12):.2f}" '
                   f'fill="{fr.light}" opacity="0.8"/>')
    else:
        out.append(_plate(1, 1, w - 3, h - 4, fr.base, fr.dark, rx=2))
        for i in range(1, 3):
            y = i * (h - 4) / 3
            out.append(f'<line x1="2" y1="{y:.2f}" x2="{w - 3}" y2="{y:.2f}" stroke="{fr.dark}" '
                       f'stroke-width="1"/>')
    cracks = fr.f * 2
    for i in range(cracks):
        a = (i * 137.5) % 360
        x0 = w * (0.25 + 0.5 * ((i * 0.618) % 1))
        y0 = h * (0.25 + 0.5 * ((i * 0.381) % 1))
        x1 = x0 + math.cos(math.radians(a)) * w * 0.25
        y1 = y0 + math.sin(math.radians(a)) * h * 0.25
        xm, ym = (x0 + x1) / 2 + 2, (y0 + y1) / 2 - 2
        out.append(f'<polyline points="{x0:.1f},{y0:.1f} {xm:.1f},{ym:.1f} {x1:.1f},{y1:.1f}" '
                   f'fill="none" stroke="#1a1208" stroke-width="1.3" opacity="0.85"/>')
    return "".join(out)


def wall(fr):
    """A wall run: east-west in frame 0, north-south in frame 1 (`joined`), stones on a plate."""
    w, h = fr.w, fr.h
    vertical = fr.opt.get("orient") == "frames" and fr.f % 2 == 1
    t = min(w, h) * 0.5
    x, y, ww, hh = (w / 2 - t / 2, 1, t, h - 3) if vertical else (1, h / 2 - t / 2, w - 3, t)
    out = [_plate(x, y, ww, hh, fr.base, fr.dark, rx=3)]
    # Stones in courses along the wall, every other course shifted by half a stone.
    courses, stone = 3, t / 2
    along, across = (hh, ww) if vertical else (ww, hh)
    for c in range(courses):
        a0 = across * c / courses
        line = (f'<line x1="{x + a0:.1f}" y1="{y}" x2="{x + a0:.1f}" y2="{y + hh}"' if vertical
                else f'<line x1="{x}" y1="{y + a0:.1f}" x2="{x + ww}" y2="{y + a0:.1f}"')
        if c:
            out.append(line + f' stroke="{fr.dark}" stroke-width="1"/>')
        k = stone / 2 if c % 2 else 0.0
        while k < along:
            if k > 0:
                p0, p1 = a0, a0 + across / courses
                out.append(f'<line x1="{x + p0:.1f}" y1="{y + k:.1f}" x2="{x + p1:.1f}" y2="{y + k:.1f}"'
                           if vertical else
                           f'<line x1="{x + k:.1f}" y1="{y + p0:.1f}" x2="{x + k:.1f}" y2="{y + p1:.1f}"')
                out[-1] += f' stroke="{fr.dark}" stroke-width="1"/>'
            k += stone
    if fr.opt.get("broken") == "1":
        out.append(f'<path d="M{w * 0.4:.1f} {y:.1f} l{t * 0.3:.1f} {hh * 0.5:.1f} l{-t * 0.2:.1f} {hh * 0.5:.1f}" '
                   f'stroke="#111" stroke-width="2" fill="none"/>')
        out.append(f'<rect x="{w * 0.35:.1f}" y="{y:.1f}" width="{w * 0.2:.1f}" height="{hh * 0.35:.1f}" fill="#0008"/>')
    if fr.opt.get("gate") == "1":
        # Wooden doors in the middle of the run, planks across the way through.
        gx, gy, gw, gh = ((x - 1, h / 2 - t * 0.6, ww + 2, t * 1.2) if vertical
                          else (w / 2 - t * 0.6, y - 1, t * 1.2, hh + 2))
        out.append(f'<rect x="{gx:.1f}" y="{gy:.1f}" width="{gw:.1f}" height="{gh:.1f}" rx="2" '
                   f'fill="#6a4420" stroke="#2a1a08" stroke-width="1.5"/>')
        for i in range(1, 4):
            if vertical:
                px = gx + gw * i / 4
                out.append(f'<line x1="{px:.1f}" y1="{gy:.1f}" x2="{px:.1f}" y2="{gy + gh:.1f}" '
                           f'stroke="#3a2410"/>')
            else:
                py = gy + gh * i / 4
                out.append(f'<line x1="{gx:.1f}" y1="{py:.1f}" x2="{gx + gw:.1f}" y2="{py:.1f}" '
                           f'stroke="#3a2410"/>')
    return "".join(out)


def turret(fr):
    """Frame 0 the base, frame 1 the barrel pointing east (the game turns it), frame 2 both."""
    w, h = fr.w, fr.h
    cx, cy = fr.centre()
    r = min(w, h) * 0.42
    base = (f'<rect x="{cx - r:.2f}" y="{cy - r:.2f}" width="{2 * r:.2f}" height="{2 * r:.2f}" rx="3" '
            f'fill="{fr.base}" stroke="{fr.dark}" stroke-width="1.5"/>'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 0.55:.2f}" fill="{fr.dark}"/>')
    head = (f'<rect x="{cx:.2f}" y="{cy - r * 0.16:.2f}" width="{r * 1.05:.2f}" height="{r * 0.32:.2f}" '
            f'fill="#2a2a2a" stroke="{fr.light}" stroke-width="0.8"/>'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 0.42:.2f}" fill="{fr.light}" stroke="{fr.dark}"/>'
            + fr.icon(fr.ref(0), cx, cy, r * 0.7, colour=fr.dark))
    part = fr.f % 3 if fr.n > 1 else 2
    return base if part == 0 else head if part == 1 else base + head


# ---- effects and markers ----

def glow(fr):
    """A soft glowing dot or orb (bullets, lights); streaked towards east when `streak`."""
    cx, cy = fr.centre()
    r = min(fr.w, fr.h) * fr.num("scale", 0.3) * (1 + 0.15 * math.sin(fr.phase))
    out = [f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 1.6:.2f}" fill="{fr.base}" opacity="0.35"/>']
    if fr.opt.get("streak") == "1":
        out.append(f'<rect x="{cx - r * 2.2:.2f}" y="{cy - r * 0.45:.2f}" width="{r * 2.4:.2f}" '
                   f'height="{r * 0.9:.2f}" rx="{r * 0.45:.2f}" fill="{fr.base}" opacity="0.7"/>')
    out.append(f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{fr.base}"/>'
               f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r * 0.5:.2f}" fill="{fr.light}"/>')
    if fr.refs and fr.ref(0) != "-":
        out.append(fr.icon(fr.ref(0), cx, cy, min(fr.w, fr.h) * 0.8))
    return "".join(out)


def ring(fr):
    """A ring that widens (`grow`) or tightens with the frames: pulses, order markers."""
    cx, cy = fr.centre()
    t = fr.t if fr.opt.get("grow") == "1" else 1 - fr.t
    rmax = min(fr.w, fr.h) / 2 - 1.5
    r = rmax * (0.3 + 0.7 * t)
    alpha = 0.9 - 0.5 * fr.t if fr.opt.get("fade") == "1" else 0.9
    width = max(1.5, rmax * 0.08)
    return (f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{fr.base}" fill-opacity="0.12" '
            f'stroke="{fr.base}" stroke-width="{width:.2f}" opacity="{alpha:.3f}"/>'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{max(1.0, r - width * 1.5):.2f}" fill="none" '
            f'stroke="{fr.light}" stroke-width="{width * 0.4:.2f}" opacity="{alpha * 0.8:.3f}"/>')


def plot(fr):
    """A building plot: a dashed outline with a hammer, the ground ready for building."""
    w, h = fr.w, fr.h
    dash = max(3, min(w, h) // 8)
    return (f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" fill="{fr.base}" fill-opacity="0.18" '
            f'stroke="{fr.base}" stroke-width="2" stroke-dasharray="{dash} {dash * 0.6:.1f}"/>'
            + fr.icon(fr.ref(0), w / 2, h / 2, min(w, h) * 0.45, colour=fr.base, opacity=0.85))


def outline(fr):
    """Editor markers and boxes that only give a size or mask: a thin outline with an icon."""
    w, h = fr.w, fr.h
    alpha = fr.num("alpha", 0.6)
    return (f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" fill="{fr.base}" '
            f'fill-opacity="{alpha * 0.25:.3f}" stroke="{fr.base}" stroke-opacity="{alpha:.3f}" '
            f'stroke-dasharray="3 2"/>'
            + fr.icon(fr.frame_ref(), w / 2, h / 2, min(w, h) * 0.6, colour=fr.light,
                      opacity=alpha))


# ---- the interface ----

def _panel(x, y, w, h, fill, edge, light, rx, opacity=0.92):
    return (f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{rx:.2f}" '
            f'fill="{fill}" fill-opacity="{opacity}" stroke="{edge}" stroke-width="2"/>'
            f'<rect x="{x + 3:.2f}" y="{y + 3:.2f}" width="{max(0, w - 6):.2f}" height="{max(0, h - 6):.2f}" '
            f'rx="{max(0.0, rx - 2):.2f}" fill="none" stroke="{light}" stroke-opacity="0.35" '
            f'stroke-width="1"/>')


def panel(fr):
    """A backdrop panel: dark, nearly opaque, a light inner edge; text is drawn over it."""
    w, h = fr.w, fr.h
    rx = min(8.0, min(w, h) / 4)
    return _panel(1, 1, w - 2, h - 2, fr.base, fr.dark, fr.light, rx, fr.num("alpha", 0.92))


BUTTON_STATES = {
    "normal": (0.0, 0.0, 0), "hover": (0.18, 0.0, 0), "pressed": (-0.25, 0.0, 1),
    "locked": (-0.1, 0.6, 0), "unselected": (0.0, 0.0, 0), "selected": (0.1, 0.0, 0),
}


def button(fr):
    """A HUD button; `states=` names each frame (normal, hover, pressed, locked, unselected,
    selected), the default being normal, hover, pressed."""
    w, h = fr.w, fr.h
    states = fr.opt.get("states", "normal,hover,pressed").split(",")
    state = states[fr.f % len(states)]
    light_amt, grey, sunk = BUTTON_STATES.get(state, (0.0, 0.0, 0))
    base = fr.base
    if light_amt > 0:
        base = mix(base, "#ffffff", light_amt)
    elif light_amt < 0:
        base = mix(base, "#000000", -light_amt)
    if grey:
        base = mix(base, "#606060", grey)
    rx = h / 2 - 1 if fr.opt.get("shape") == "circle" else min(6.0, h / 4)
    top, bottom = (mix(base, "#000000", 0.25), base) if sunk else (mix(base, "#ffffff", 0.2), base)
    edge = fr.light if state == "hover" else fr.dark
    gid = f"g{fr.f}"
    out = [f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
           f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
           f'</linearGradient></defs>',
           f'<rect x="1" y="{1 + sunk}" width="{w - 2}" height="{h - 2 - sunk}" rx="{rx:.2f}" '
           f'fill="url(#{gid})" stroke="{edge}" stroke-width="{2 if state == "hover" else 1.5}"/>']
    if not sunk:
        out.append(f'<rect x="3" y="3" width="{w - 6}" height="{max(1, h / 2 - 3):.2f}" rx="{max(0.0, rx - 2):.2f}" '
                   f'fill="#ffffff" opacity="0.08"/>')
    s = min(w, h) * 0.55
    mark = {"unselected": "circle-open", "selected": "circle-full", "locked": "lock"}.get(state)
    if mark and fr.n > 3:
        mx, my = min(w - s * 0.6, h / 2), h / 2
        if mark == "lock":
            out.append(fr.icon("gi:padlock", mx, my, s, colour="#e8e8e8"))
        else:
            out.append(f'<circle cx="{mx:.2f}" cy="{my:.2f}" r="{s * 0.3:.2f}" fill="none" '
                       f'stroke="#e8e8e8" stroke-width="2"/>')
            if mark == "circle-full":
                out.append(f'<circle cx="{mx:.2f}" cy="{my:.2f}" r="{s * 0.17:.2f}" fill="#ffd23f"/>')
    if fr.opt.get("arrow"):
        out.append(_triangle(fr.opt["arrow"], w / 2, h / 2 + sunk, s * 0.8, "#f0f0f0", fr.dark))
    if fr.refs and fr.frame_ref() != "-":
        out.append(fr.icon(fr.frame_ref(), w / 2, h / 2 + sunk, s, colour="#f0f0f0"))
    return "".join(out)


def _triangle(direction, cx, cy, size, fill, edge):
    pts = {"down": [(-0.5, -0.35), (0.5, -0.35), (0, 0.45)], "up": [(-0.5, 0.35), (0.5, 0.35), (0, -0.45)],
           "right": [(-0.35, -0.5), (-0.35, 0.5), (0.45, 0)]}[direction]
    p = " ".join(f"{cx + x * size:.2f},{cy + y * size:.2f}" for x, y in pts)
    return f'<polygon points="{p}" fill="{fill}" stroke="{edge}" stroke-width="1" stroke-linejoin="round"/>'


def bar(fr):
    """A bar the game stretches: its colour, a lighter top edge, a darker bottom."""
    w, h = fr.w, fr.h
    return (f'<rect x="0" y="0" width="{w}" height="{h}" fill="{fr.base}"/>'
            f'<rect x="0" y="0" width="{w}" height="{max(1, h // 4)}" fill="{mix(fr.base, "#ffffff", 0.3)}"/>'
            f'<rect x="0" y="{h - max(1, h // 4)}" width="{w}" height="{max(1, h // 4)}" '
            f'fill="{mix(fr.base, "#000000", 0.3)}"/>')


def sheet(fr):
    """One icon a frame (icon strips the interface picks by number), on an optional disc."""
    w, h = fr.w, fr.h
    ref = fr.frame_ref()
    if ref == "-":
        return ""  # a frame the game does not use
    out = []
    if fr.opt.get("disc") == "1":
        out.append(f'<circle cx="{w / 2:.2f}" cy="{h / 2:.2f}" r="{min(w, h) / 2 - 1:.2f}" '
                   f'fill="{fr.dark}" fill-opacity="0.75" stroke="{fr.light}" stroke-opacity="0.6"/>')
    active = fr.opt.get("pairs") == "1" and fr.f % 2 == 1
    colour = "#ffd23f" if active else fr.light
    if active:
        out.append(f'<circle cx="{w / 2:.2f}" cy="{h / 2:.2f}" r="{min(w, h) / 2 - 1.5:.2f}" '
                   f'fill="none" stroke="#ffd23f" stroke-width="{max(1.5, min(w, h) / 24):.2f}"/>')
    out.append(fr.icon(ref, w / 2, h / 2, min(w, h) * fr.num("scale", 0.86), colour=colour))
    return "".join(out)


def cursor(fr):
    """The pointer: an arrow with its tip at the hot spot, and the frame's icon beside it."""
    w, h = fr.w, fr.h
    s = min(w, h)
    arrow = (f'<path d="M1 1 L1 {s * 0.7:.1f} L{s * 0.22:.1f} {s * 0.52:.1f} L{s * 0.5:.1f} {s * 0.5:.1f} Z" '
             f'fill="#f5f5f5" stroke="#111" stroke-width="1.2" stroke-linejoin="round"/>')
    ref = fr.frame_ref()
    return arrow + (fr.icon(ref, s * 0.7, s * 0.7, s * 0.55, colour="#f5f5f5") if ref != "-" else "")


def arrow(fr):
    """An arrow pointing `dir` (up, down, right), bobbing with the frames; `y=` places it
    (a share of the height, the middle unless given) and `size=` sizes it."""
    w, h = fr.w, fr.h
    size = min(w, h) * fr.num("size", 0.75)
    bob = 0.15 * size * math.sin(fr.phase) if fr.n > 1 else 0
    d = fr.opt.get("dir", "down")
    dx, dy = (bob, 0) if d == "right" else (0, bob)
    return _triangle(d, w / 2 + dx, h * fr.num("y", 0.5) + dy, size, fr.base, fr.dark)


def keys(fr):
    """Pictures of keys and check boxes the widgets draw (`pics=` names each frame)."""
    w, h = fr.w, fr.h
    pics = fr.opt.get("pics", "").split(",")
    pic = pics[fr.f % len(pics)] if pics else ""
    out = []
    if pic in ("box", "checked"):
        out.append(f'<rect x="{w * 0.2:.1f}" y="{h * 0.2:.1f}" width="{w * 0.6:.1f}" height="{h * 0.6:.1f}" '
                   f'rx="2" fill="{fr.base}" stroke="{fr.light}" stroke-width="2"/>')
        if pic == "checked":
            out.append(f'<path d="M{w * 0.3:.1f} {h * 0.5:.1f} L{w * 0.45:.1f} {h * 0.65:.1f} L{w * 0.72:.1f} '
                       f'{h * 0.32:.1f}" stroke="#ffd23f" stroke-width="3" fill="none"/>')
    elif pic in ("right", "down", "up"):
        fr.opt = dict(fr.opt, dir=pic)
        out.append(arrow(fr))
    elif pic and pic != "-":
        # A key cap; the word printed on it is part of the picture.
        out.append(f'<rect x="2" y="4" width="{w - 4}" height="{h - 8}" rx="4" fill="{fr.base}" '
                   f'stroke="{fr.light}" stroke-width="1.5"/>')
        if pic.startswith("text:"):
            out.append(f'<text x="{w / 2:.1f}" y="{h / 2 + 3:.1f}" font-family="DejaVu Sans" '
                       f'font-size="{min(w, h) * 0.26:.1f}" font-weight="bold" fill="#f0f0f0" '
                       f'text-anchor="middle">{pic[5:]}</text>')
    return "".join(out)


def slots(fr):
    """Pieces of one panel the game lays end to end (top, middle, bottom): each a panel of its
    own, a shade lighter frame by frame so the pieces tell apart."""
    w, h = fr.w, fr.h
    return _panel(0.5, 0.5, w - 1, h - 1, fr.base, fr.dark, fr.light, min(4.0, h / 3),
                  fr.num("alpha", 0.9)) + (
        f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" fill="{fr.light}" opacity="{0.08 * fr.f:.2f}"/>')


def landing(fr):
    """Something dropping out of the sky: falls in large and faint, lands at frame 5, then
    glows on."""
    cx, cy = fr.centre()
    size = min(fr.w, fr.h) * 0.6
    fall = max(0.0, 1 - fr.f / 5)
    out = [f'<ellipse cx="{cx:.2f}" cy="{cy + size * 0.3:.2f}" rx="{size * (0.5 - 0.3 * fall):.2f}" '
           f'ry="{size * (0.15 - 0.08 * fall):.2f}" fill="#000" opacity="0.3"/>']
    if fr.f >= 5:
        pulse = 0.25 + 0.2 * math.sin(fr.phase * 3)
        out.append(f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{size * 0.65:.2f}" fill="{fr.base}" '
                   f'opacity="{pulse:.3f}"/>')
    out.append(fr.icon(fr.ref(0), cx, cy - size * fall, size * (1 + fall), colour=fr.base,
                       opacity=1 - 0.6 * fall))
    return "".join(out)


def shadow(fr):
    """A soft shadow cast on the ground beside its caster."""
    w, h = fr.w, fr.h
    return "".join(f'<ellipse cx="{w / 2:.2f}" cy="{h / 2:.2f}" rx="{w * k / 2:.2f}" '
                   f'ry="{h * k / 2:.2f}" fill="{fr.base}" opacity="0.12"/>'
                   for k in (0.95, 0.8, 0.65, 0.5))


def puddle(fr):
    """Splash shapes, one a frame: a blob with droplets round it, different each frame."""
    cx, cy = fr.w / 2, fr.h / 2
    r = min(fr.w, fr.h) * 0.28
    out = [f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{r * (1 + 0.2 * (fr.f % 2)):.2f}" '
           f'ry="{r * (0.8 + 0.1 * fr.f):.2f}" fill="{fr.base}" opacity="0.85"/>']
    for i in range(5 + fr.f):
        a = (i * 2.4 + fr.f * 1.1)
        d = r * (1.2 + 0.35 * ((i * 7 + fr.f * 3) % 5) / 4)
        out.append(f'<circle cx="{cx + d * math.cos(a):.2f}" cy="{cy + d * math.sin(a):.2f}" '
                   f'r="{r * (0.12 + 0.06 * (i % 3)):.2f}" fill="{fr.base}" opacity="0.8"/>')
    return "".join(out)


def blank(fr):
    """Nothing: sprites the game never draws, kept transparent."""
    return ""


RECIPES = {
    "walk": unit_walk, "attack": unit_attack, "work": unit_work, "roll": unit_roll,
    "death": unit_death, "parts": unit_parts, "idle": unit_idle, "creature": creature,
    "building": building, "growth": growth, "prop": prop, "damage": damage, "wall": wall,
    "turret": turret, "glow": glow, "ring": ring, "plot": plot, "outline": outline,
    "panel": panel, "button": button, "bar": bar, "sheet": sheet, "cursor": cursor,
    "arrow": arrow, "keys": keys, "slots": slots, "landing": landing, "shadow": shadow,
    "puddle": puddle, "blank": blank,
}
