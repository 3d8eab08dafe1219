"""Frame recipes: how one frame of a sprite is drawn, as SVG, from its icons, tint and frame number.

Units are seen from above facing east (the game turns them by image_angle): a body of their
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
GOLD, INK, WHITE = "#ffd23f", "#262626", "#f0f0f0"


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


# ---- SVG ----

def n(v):
    """A number as SVG wants it: at most two decimals, no trailing zeros."""
    if isinstance(v, float):
        text = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if text == "-0" else text
    return str(v)


def el(tag, body=None, **attrs):
    """One SVG element. Attribute names take - for _ (a trailing _ is dropped)."""
    text = "".join(f' {k.rstrip("_").replace("_", "-")}="{n(v)}"' for k, v in attrs.items())
    return f"<{tag}{text}/>" if body is None else f"<{tag}{text}>{body}</{tag}>"


def points(pairs):
    return " ".join(f"{n(x)},{n(y)}" for x, y in pairs)


def path(*steps):
    """A path from (command, x, y) steps, e.g. ("M", 1, 2), ("L", 3, 4), ("Z",)."""
    return " ".join(s[0] + " ".join(n(v) for v in s[1:]) for s in steps)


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

    def on(self, key):
        return self.opt.get(key) == "1"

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


def _about(fr, body, extra=""):
    """The body drawn about the sprite's centre, with further transforms after the move."""
    cx, cy = fr.centre()
    return el("g", body, transform=f"translate({n(cx)} {n(cy)}) {extra}".strip())


# ---- units ----

# Turns that bring each held icon to point east: most weapons in the set lie diagonally.
ITEM_TURN = {
    "gi:ak47": 45, "gi:winchester-rifle": 45, "gi:missile-launcher": 45, "gi:broadsword": 45,
    "gi:spiked-mace": 45, "gi:crystal-wand": 45, "gi:stone-axe": 45, "gi:claw-hammer": 45,
    "gi:war-pick": 45, "gi:battle-axe": 45, "gi:wood-axe": 45, "gi:sawed-off-shotgun": 45,
    "gi:plain-dagger": -45, "gi:bow-arrow": 90, "gi:fishing-pole": 45, "gi:sickle": 45,
    "gi:laser-gun": 45,
}


def _token(fr, r, *, item_angle=0.0, item_dx=0.0, flash=False, spark=False, feet=(),
           part="whole"):
    """A unit about (0, 0): shadow, feet, shoulders with a nub pointing forward, what it holds,
    its head with the commander's star or a badge. `part` is "head", "body" or "whole"."""
    out = []
    commander = fr.on("commander")
    if part != "head":
        out.append(el("ellipse", cx=2, cy=2, rx=r * 0.85, ry=r * 1.05, fill="#000",
                      opacity=0.25))
        out += [el("ellipse", cx=fx, cy=fy, rx=r * 0.32, ry=r * 0.2, fill=fr.dark)
                for fx, fy in feet]
        ring = fr.opt.get("ring", fr.light if commander else fr.dark)
        out.append(el("ellipse", cx=0, cy=0, rx=r * 0.72, ry=r, fill=fr.base, stroke=ring,
                      stroke_width=2.2 if commander else 1.2))
        out.append(el("path", d=path(("M", r * 0.62, -r * 0.3), ("L", r * 1.02, 0),
                                     ("L", r * 0.62, r * 0.3), ("Z",)),
                      fill=fr.light, stroke=fr.dark, stroke_width=0.8))
        out.append(_held(fr, r, item_angle, item_dx, flash))
    if part != "body":
        head = fr.icon(fr.ref(0), 0, 0, r * fr.num("headsize", 1.35), colour=fr.light)
        out.append(head or el("circle", cx=0, cy=0, r=r * 0.45, fill=fr.light, stroke=fr.dark))
        if commander:
            out.append(fr.icon("fe:star", -r * 0.55, -r * 0.7, r * 0.7))
        if fr.opt.get("badge"):
            out.append(fr.icon(fr.opt["badge"], -r * 0.55, r * 0.7, r * 0.7, colour=fr.light))
    if spark:
        out.append(_spark(r * 1.6, r * 0.4, r * 0.5))
    return "".join(out)


def _held(fr, r, angle, dx, flash):
    """What the unit holds, in its right hand (the south side when facing east), pointing east;
    turned by `angle` about the shoulder for swings, with a muzzle flash when `flash`."""
    item = fr.opt.get("item", "")
    if not item:
        return ""
    size = r * fr.num("itemsize", 1.5)
    ix, iy = r * 0.85 + dx, r * 0.4
    out = el("g", fr.icon(item, ix, iy, size, colour=INK,
                          rotate=ITEM_TURN.get(item, 0) + fr.num("itemrot", 0),
                          flip=fr.on("itemflip"), outline=WHITE),
             transform=f"rotate({n(angle)} 0 {n(iy)})")
    if flash:
        fx = ix + size * 0.55
        out += (el("circle", cx=fx, cy=iy, r=r * 0.35, fill="#ffe27a", opacity=0.9)
                + el("circle", cx=fx, cy=iy, r=r * 0.18, fill="#fff"))
    return out


def _spark(x, y, s):
    star = [(x + (s if i % 2 == 0 else s * 0.4) * math.cos(math.pi * i / 4),
             y + (s if i % 2 == 0 else s * 0.4) * math.sin(math.pi * i / 4)) for i in range(8)]
    return el("polygon", points=points(star), fill="#fff6b0", stroke="#ff9a1f", stroke_width=0.6)


def _radius(fr):
    return fr.num("r", 15) * min(1.0, min(fr.w, fr.h) / 48)


def unit_walk(fr):
    r = _radius(fr)
    step = math.sin(fr.phase) * r * 0.75
    bob = 1 + 0.05 * math.sin(2 * fr.phase)
    body = _token(fr, r, feet=[(step, -r * 0.5), (-step, r * 0.5)],
                  item_angle=3 * math.sin(fr.phase))
    return _about(fr, body, f"scale({n(bob)})")


def unit_attack(fr):
    """Shooting or striking: the body leans in, the weapon kicks and flashes at the `hit` frame
    (the middle unless given); a `melee` weapon sweeps across instead."""
    r = _radius(fr)
    hit = int(fr.num("hit", fr.n // 2))
    lunge = r * 0.25 * max(0.0, 1 - abs(fr.f - hit) / 2)
    if fr.on("melee"):
        body = _token(fr, r, item_angle=-70 + 140 * fr.t, spark=fr.f == hit)
    else:
        body = _token(fr, r, item_dx=-lunge, flash=fr.f == hit)
    return _about(fr, body, f"translate({n(lunge * 0.4)} 0)")


def unit_work(fr):
    """Chopping, mining, building, gathering: the tool swings and strikes at the `hit` frame."""
    r = _radius(fr)
    hit = int(fr.num("hit", fr.n - 1 if fr.n <= 4 else fr.n // 2))
    # Raised (-70 degrees) away from the strike, down (+20) on it.
    swing = math.cos(math.pi * (fr.f - hit) / max(1, fr.n / 2))
    return _about(fr, _token(fr, r, item_angle=20 - 90 * (1 - swing) / 2, spark=fr.f == hit))


def unit_roll(fr):
    r = _radius(fr)
    way = -1 if fr.opt.get("dir") == "left" else 1
    arc = math.sin(math.pi * fr.t)
    return _about(fr, _token(fr, r), f"translate(0 {n(way * r * 0.5 * arc)}) "
                  f"rotate({n(way * 360 * fr.t)}) scale({n(1 - 0.2 * arc)} 1)")


def unit_death(fr):
    """Falls back (west), fades and bleeds; the last frame is the corpse the game holds."""
    r, t = _radius(fr), fr.t
    pool = el("ellipse", cx=-r * 0.6 * t, cy=1, rx=r * (0.3 + 0.8 * t), ry=r * (0.25 + 0.6 * t),
              fill=TINTS["blood"][0], opacity=0.2 + 0.6 * t)
    body = el("g", _token(fr, r), opacity=1 - 0.55 * t,
              transform=f"translate({n(-r * 0.8 * t)} 0) rotate({n(-80 * t)}) "
                        f"scale({n(1 - 0.15 * t)})")
    return _about(fr, pool + body)


def unit_parts(fr):
    """Head and body as frames of their own that the game lays one over the other (`order=`)."""
    part = fr.opt.get("order", "head,body").split(",")[fr.f % 2]
    return _about(fr, _token(fr, _radius(fr), part=part))


def unit_idle(fr):
    return _about(fr, _token(fr, _radius(fr)), f"scale({n(1 + 0.04 * math.sin(fr.phase))})")


def _ground_shadow(cx, cy, rx, ry):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="#000", opacity=0.25)


def creature(fr):
    """An animal or banner seen from its side, stepping: bobs and sways each frame."""
    cx, cy = fr.w / 2, fr.h / 2
    size = min(fr.w, fr.h) * fr.num("scale", 1.0)
    bob = -abs(math.sin(fr.phase)) * size * 0.06
    return (_ground_shadow(cx, cy + size * 0.42, size * 0.4, size * 0.08)
            + fr.icon(fr.ref(0), cx, cy + bob, size,
                      rotate=4 * math.sin(fr.phase) + fr.num("rot", 0), flip=fr.on("flip"),
                      colour=fr.base))


# ---- buildings, props and walls ----

def _plate(x, y, w, h, colour, dark, rx=4):
    return (el("rect", x=x + 2, y=y + 3, width=w, height=h, rx=rx, fill="#000", opacity=0.3)
            + el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=colour, stroke=dark,
                 stroke_width=1.5))


def _line(x1, y1, x2, y2, colour, width=1):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=colour, stroke_width=width)


def building(fr):
    """A footprint plate of the tint's colour with the building's icon on it. Frames are levels
    (`levels`: pips), colours (`colours=`) or a glow that pulses (`anim`); `pips=N` marks a
    fixed level and `upgraded` a star."""
    w, h = fr.w, fr.h
    side = min(w, h)
    m = max(1.0, side * 0.06)
    base, dark = fr.base, fr.dark
    if fr.opt.get("colours"):
        colours = fr.opt["colours"].split(",")
        base = colours[fr.f % len(colours)]
        dark = mix(base, "#000000", 0.55)
    pw, ph = w - 2 * m - 2, h - 2 * m - 3
    inset = side * 0.14
    # A lighter inner roof so the footprint reads as a building and not as ground.
    out = [_plate(m, m, pw, ph, base, dark, rx=max(2, side // 10)),
           el("rect", x=m + inset, y=m + inset, width=pw - 2 * inset, height=ph - 2 * inset, rx=3,
              fill=mix(base, "#ffffff", 0.25), opacity=0.6)]
    size = side * fr.num("scale", 0.72)
    if fr.on("anim"):
        out.append(el("circle", cx=w / 2, cy=h / 2, r=size * 0.55, fill=fr.light,
                      opacity=0.35 + 0.35 * (0.5 + 0.5 * math.cos(fr.phase))))
    out.append(fr.icon(fr.ref(0), w / 2, h / 2, size, colour=fr.light))
    pips = fr.f + 1 if fr.on("levels") and fr.n > 1 else int(fr.num("pips", 0))
    pip = max(3.0, side / 14)
    out += [el("circle", cx=m + 6 + i * pip * 1.4, cy=h - m - 9, r=pip / 2, fill=GOLD,
               stroke="#6b4c05", stroke_width=0.8) for i in range(pips)]
    if fr.on("upgraded"):
        out.append(fr.icon("fe:glowing-star", w - m - size * 0.18, m + size * 0.18, size * 0.3))
    return "".join(out)


def growth(fr):
    """A crop field: soil with rows of plants growing frame by frame; the last frame is ripe
    (the second icon, when there is one)."""
    w, h = fr.w, fr.h
    out = [_plate(1, 1, w - 3, h - 4, "#6b4a2a", "#3a2412", rx=2)]
    rows, cols = max(2, round(h / 16)), max(2, round(w / 16))
    ripe = fr.f == fr.n - 1 and len(fr.refs) > 1
    size = (h / rows) * (0.3 + 0.8 * fr.t)
    for i in range(rows):
        y = (i + 0.5) * (h - 4) / rows + 1
        out.append(_line(3, y, w - 5, y, "#4a3018", max(1.0, h / rows * 0.3)))
        out += [fr.icon(fr.ref(1) if ripe else fr.ref(0), (j + 0.5) * (w - 4) / cols + 1,
                        y - size * 0.2, size) for j in range(cols)]
    return "".join(out)


def prop(fr):
    """An object standing on the ground: its icon filling the frame over a soft shadow. Frames
    take the icons in turn (one a frame); `flicker` makes a flame of them (on crossed `logs`),
    `stretch` fits the icon to a frame that is not square."""
    w, h = fr.w, fr.h
    size = min(w, h) * fr.num("scale", 0.92)
    cx, cy = w / 2 + fr.num("dx", 0), h / 2 + fr.num("dy", 0)
    rot = fr.num("rot", 0)
    if fr.on("flicker"):
        # Flames: each frame a little taller or shorter and leaning, never the same twice.
        size *= 0.85 + 0.15 * math.sin(fr.phase * 3 + 1.3 * fr.f)
        rot += 6 * math.sin(fr.phase * 2)
    picture = fr.icon(fr.frame_ref(), cx, cy, size, colour=fr.base, rotate=rot,
                      flip=fr.on("flip"))
    if fr.on("logs"):
        # A fire's logs, crossed under the flame and steady while it flickers.
        lw, lh = w * 0.7, max(2.0, h * 0.14)
        picture = "".join(
            el("rect", x=w / 2 - lw / 2, y=h * 0.8 - lh / 2, width=lw, height=lh, rx=lh / 2,
               fill="#7a4a22", stroke="#3a2008", stroke_width=0.8,
               transform=f"rotate({turn} {n(w / 2)} {n(h * 0.8)})") for turn in (-18, 18)
        ) + picture
    if fr.on("stretch"):
        # Wide or tall props: the icon stretched to the frame's own shape.
        picture = el("g", picture, transform=f"translate({n(cx)} {n(cy)}) "
                     f"scale({n(w * 0.94 / size)} {n(h * 0.94 / size)}) "
                     f"translate({n(-cx)} {n(-cy)})")
    return _ground_shadow(cx + 1, cy + size * 0.42, size * 0.42, size * 0.1) + picture


def damage(fr):
    """A wall piece or barrel: whole in frame 0, cracking further with each frame. Its icon, or
    without one a stone plate, or a palisade of logs with `stakes`."""
    w, h = fr.w, fr.h
    out = []
    if fr.refs and fr.ref(0) != "-":
        out.append(prop(fr))
    elif fr.on("stakes"):
        # Pointed logs side by side, lashed across the middle.
        count = max(3, round(w / 8))
        step = (w - 2) / count
        for i in range(count):
            x = 1 + i * step
            out.append(el("path", d=path(("M", x, h - 2), ("L", x, h * 0.22),
                                         ("L", x + step / 2, 2), ("L", x + step, h * 0.22),
                                         ("L", x + step, h - 2), ("Z",)),
                          fill=fr.base, stroke=fr.dark, stroke_width=1))
        out.append(el("rect", x=1, y=h * 0.5, width=w - 2, height=max(1.5, h / 12),
                      fill=fr.light, opacity=0.8))
    else:
        out.append(_plate(1, 1, w - 3, h - 4, fr.base, fr.dark, rx=2))
        out += [_line(2, i * (h - 4) / 3, w - 3, i * (h - 4) / 3, fr.dark) for i in (1, 2)]
    for i in range(fr.f * 2):
        a = math.radians((i * 137.5) % 360)
        x0 = w * (0.25 + 0.5 * ((i * 0.618) % 1))
        y0 = h * (0.25 + 0.5 * ((i * 0.381) % 1))
        x1, y1 = x0 + math.cos(a) * w * 0.25, y0 + math.sin(a) * h * 0.25
        crack = [(x0, y0), ((x0 + x1) / 2 + 2, (y0 + y1) / 2 - 2), (x1, y1)]
        out.append(el("polyline", points=points(crack), fill="none", stroke="#1a1208",
                      stroke_width=1.3, opacity=0.85))
    return "".join(out)


def wall(fr):
    """A stone wall run on a plate: east-west, or north-south in odd frames with
    `orient=frames`; `broken` cracks and breaches it, `gate` puts doors in its middle."""
    w, h = fr.w, fr.h
    vertical = fr.opt.get("orient") == "frames" and fr.f % 2 == 1
    t = min(w, h) * 0.5
    x, y, ww, hh = (w / 2 - t / 2, 1, t, h - 3) if vertical else (1, h / 2 - t / 2, w - 3, t)
    along, across = (hh, ww) if vertical else (ww, hh)

    def at(a, b):
        """A point a along the wall and b across it."""
        return (x + b, y + a) if vertical else (x + a, y + b)

    def seg(a0, b0, a1, b1, colour, width=1):
        return _line(*at(a0, b0), *at(a1, b1), colour, width)

    out = [_plate(x, y, ww, hh, fr.base, fr.dark, rx=3)]
    # Stones in courses along the wall, every other course shifted by half a stone.
    courses, stone = 3, t / 2
    for c in range(courses):
        b0, b1 = across * c / courses, across * (c + 1) / courses
        if c:
            out.append(seg(0, b0, along, b0, fr.dark))
        k = stone / 2 if c % 2 else stone
        while k < along:
            out.append(seg(k, b0, k, b1, fr.dark))
            k += stone
    if fr.on("broken"):
        breach = [at(along * 0.4, 0), at(along * 0.4 + t * 0.3, across * 0.5),
                  at(along * 0.4 + t * 0.1, across)]
        out.append(el("polyline", points=points(breach), stroke="#111", stroke_width=2,
                      fill="none"))
        bx, by = at(along * 0.35, 0)
        bw, bh = (across * 0.35, along * 0.2) if vertical else (along * 0.2, across * 0.35)
        out.append(el("rect", x=bx, y=by, width=bw, height=bh, fill="#000", opacity=0.5))
    if fr.on("gate"):
        # Wooden doors in the middle of the run, planks across the way through.
        gx, gy = at(along / 2 - t * 0.6, -1)
        gw, gh = (across + 2, t * 1.2) if vertical else (t * 1.2, across + 2)
        out.append(el("rect", x=gx, y=gy, width=gw, height=gh, rx=2, fill="#6a4420",
                      stroke="#2a1a08", stroke_width=1.5))
        planks = [along / 2 - t * 0.6 + t * 1.2 * i / 4 for i in range(1, 4)]
        out += [seg(a, -1, a, across + 1, "#3a2410") for a in planks]
    return "".join(out)


def turret(fr):
    """Frame 0 the base, frame 1 the barrel pointing east (the game turns it), frame 2 both;
    a one-frame turret draws both."""
    cx, cy = fr.centre()
    r = min(fr.w, fr.h) * 0.42
    base = (el("rect", x=cx - r, y=cy - r, width=2 * r, height=2 * r, rx=3, fill=fr.base,
               stroke=fr.dark, stroke_width=1.5)
            + el("circle", cx=cx, cy=cy, r=r * 0.55, fill=fr.dark))
    head = (el("rect", x=cx, y=cy - r * 0.16, width=r * 1.05, height=r * 0.32, fill="#2a2a2a",
               stroke=fr.light, stroke_width=0.8)
            + el("circle", cx=cx, cy=cy, r=r * 0.42, fill=fr.light, stroke=fr.dark)
            + fr.icon(fr.ref(0), cx, cy, r * 0.7, colour=fr.dark))
    part = fr.f % 3 if fr.n > 1 else 2
    return (base, head, base + head)[part]


# ---- effects and markers ----

def glow(fr):
    """A soft glowing dot or orb (bullets, lights); streaked towards west when `streak`, as a
    shot flying east leaves its trail."""
    cx, cy = fr.centre()
    r = min(fr.w, fr.h) * fr.num("scale", 0.3) * (1 + 0.15 * math.sin(fr.phase))
    out = [el("circle", cx=cx, cy=cy, r=r * 1.6, fill=fr.base, opacity=0.35)]
    if fr.on("streak"):
        out.append(el("rect", x=cx - r * 2.2, y=cy - r * 0.45, width=r * 2.4, height=r * 0.9,
                      rx=r * 0.45, fill=fr.base, opacity=0.7))
    out.append(el("circle", cx=cx, cy=cy, r=r, fill=fr.base))
    out.append(el("circle", cx=cx, cy=cy, r=r * 0.5, fill=fr.light))
    out.append(fr.icon(fr.ref(0), cx, cy, min(fr.w, fr.h) * 0.8))
    return "".join(out)


def ring(fr):
    """A ring that widens (`grow`) or tightens with the frames, fading with `fade`: pulses and
    order markers."""
    cx, cy = fr.centre()
    t = fr.t if fr.on("grow") else 1 - fr.t
    rmax = min(fr.w, fr.h) / 2 - 1.5
    r = rmax * (0.3 + 0.7 * t)
    alpha = 0.9 - 0.5 * fr.t if fr.on("fade") else 0.9
    width = max(1.5, rmax * 0.08)
    return (el("circle", cx=cx, cy=cy, r=r, fill=fr.base, fill_opacity=0.12, stroke=fr.base,
               stroke_width=width, opacity=alpha)
            + el("circle", cx=cx, cy=cy, r=max(1.0, r - width * 1.5), fill="none",
                 stroke=fr.light, stroke_width=width * 0.4, opacity=alpha * 0.8))


def plot(fr):
    """A building plot: a dashed outline with a hammer, the ground ready for building."""
    w, h = fr.w, fr.h
    dash = max(3, min(w, h) // 8)
    return (el("rect", x=1.5, y=1.5, width=w - 3, height=h - 3, fill=fr.base, fill_opacity=0.18,
               stroke=fr.base, stroke_width=2, stroke_dasharray=f"{dash} {n(dash * 0.6)}")
            + fr.icon(fr.ref(0), w / 2, h / 2, min(w, h) * 0.45, colour=fr.base, opacity=0.85))


def outline(fr):
    """Editor markers and boxes that only give a size or mask: a thin outline with an icon."""
    w, h = fr.w, fr.h
    alpha = fr.num("alpha", 0.6)
    return (el("rect", x=0.5, y=0.5, width=w - 1, height=h - 1, fill=fr.base,
               fill_opacity=alpha * 0.25, stroke=fr.base, stroke_opacity=alpha,
               stroke_dasharray="3 2")
            + fr.icon(fr.frame_ref(), w / 2, h / 2, min(w, h) * 0.6, colour=fr.light,
                      opacity=alpha))


def landing(fr):
    """Something dropping out of the sky: falls in large and faint, lands at frame 5, then
    glows on."""
    cx, cy = fr.centre()
    size = min(fr.w, fr.h) * 0.6
    fall = max(0.0, 1 - fr.f / 5)
    out = [el("ellipse", cx=cx, cy=cy + size * 0.3, rx=size * (0.5 - 0.3 * fall),
              ry=size * (0.15 - 0.08 * fall), fill="#000", opacity=0.3)]
    if fr.f >= 5:
        out.append(el("circle", cx=cx, cy=cy, r=size * 0.65, fill=fr.base,
                      opacity=0.25 + 0.2 * math.sin(fr.phase * 3)))
    out.append(fr.icon(fr.ref(0), cx, cy - size * fall, size * (1 + fall), colour=fr.base,
                       opacity=1 - 0.6 * fall))
    return "".join(out)


def shadow(fr):
    """A soft shadow cast on the ground beside its caster."""
    w, h = fr.w, fr.h
    return "".join(el("ellipse", cx=w / 2, cy=h / 2, rx=w * k / 2, ry=h * k / 2, fill=fr.base,
                      opacity=0.12) for k in (0.95, 0.8, 0.65, 0.5))


def puddle(fr):
    """Splash shapes, one a frame: a blob with droplets round it, different each frame."""
    cx, cy = fr.w / 2, fr.h / 2
    r = min(fr.w, fr.h) * 0.28
    out = [el("ellipse", cx=cx, cy=cy, rx=r * (1 + 0.2 * (fr.f % 2)), ry=r * (0.8 + 0.1 * fr.f),
              fill=fr.base, opacity=0.85)]
    for i in range(5 + fr.f):
        a = i * 2.4 + fr.f * 1.1
        d = r * (1.2 + 0.35 * ((i * 7 + fr.f * 3) % 5) / 4)
        out.append(el("circle", cx=cx + d * math.cos(a), cy=cy + d * math.sin(a),
                      r=r * (0.12 + 0.06 * (i % 3)), fill=fr.base, opacity=0.8))
    return "".join(out)


# ---- the interface ----

def _panel(x, y, w, h, fill, edge, light, rx, opacity=0.92):
    return (el("rect", x=x, y=y, width=w, height=h, rx=rx, fill=fill, fill_opacity=opacity,
               stroke=edge, stroke_width=2)
            + el("rect", x=x + 3, y=y + 3, width=max(0, w - 6), height=max(0, h - 6),
                 rx=max(0.0, rx - 2), fill="none", stroke=light, stroke_opacity=0.35,
                 stroke_width=1))


def panel(fr):
    """A backdrop panel: dark, nearly opaque, a light inner edge; text is drawn over it."""
    w, h = fr.w, fr.h
    return _panel(1, 1, w - 2, h - 2, fr.base, fr.dark, fr.light, min(8.0, min(w, h) / 4),
                  fr.num("alpha", 0.92))


def slots(fr):
    """Pieces of one panel the game lays end to end (top, middle, bottom): each a panel of its
    own, a shade lighter frame by frame so the pieces tell apart."""
    w, h = fr.w, fr.h
    return (_panel(0.5, 0.5, w - 1, h - 1, fr.base, fr.dark, fr.light, min(4.0, h / 3),
                   fr.num("alpha", 0.9))
            + el("rect", x=2, y=2, width=w - 4, height=h - 4, fill=fr.light,
                 opacity=0.08 * fr.f))


def bar(fr):
    """A bar the game stretches: its colour, a lighter top edge, a darker bottom."""
    w, h = fr.w, fr.h
    edge = max(1, h // 4)
    return (el("rect", x=0, y=0, width=w, height=h, fill=fr.base)
            + el("rect", x=0, y=0, width=w, height=edge, fill=mix(fr.base, "#ffffff", 0.3))
            + el("rect", x=0, y=h - edge, width=w, height=edge, fill=mix(fr.base, "#000000", 0.3)))


# How each button state shifts the face: lighter (+) or darker (-), greyed, sunk by a pixel.
BUTTON_STATES = {
    "normal": (0.0, 0.0, 0), "hover": (0.18, 0.0, 0), "pressed": (-0.25, 0.0, 1),
    "locked": (-0.1, 0.6, 0), "unselected": (0.0, 0.0, 0), "selected": (0.1, 0.0, 0),
}


def button(fr):
    """A HUD button; `states=` names each frame (normal, hover, pressed, locked, unselected,
    selected), the default being normal, hover, pressed. `arrow=up|down` marks scroll buttons,
    `shape=circle` rounds it."""
    w, h = fr.w, fr.h
    states = fr.opt.get("states", "normal,hover,pressed").split(",")
    state = states[fr.f % len(states)]
    shift, grey, sunk = BUTTON_STATES.get(state, (0.0, 0.0, 0))
    face = mix(fr.base, "#ffffff" if shift > 0 else "#000000", abs(shift))
    face = mix(face, "#606060", grey)
    rx = h / 2 - 1 if fr.opt.get("shape") == "circle" else min(6.0, h / 4)
    top = mix(face, "#000000", 0.25) if sunk else mix(face, "#ffffff", 0.2)
    gradient = f"g{fr.f}"
    stops = el("stop", offset=0, stop_color=top) + el("stop", offset=1, stop_color=face)
    out = [el("defs", el("linearGradient", stops, id=gradient, x1=0, y1=0, x2=0, y2=1)),
           el("rect", x=1, y=1 + sunk, width=w - 2, height=h - 2 - sunk, rx=rx,
              fill=f"url(#{gradient})", stroke=fr.light if state == "hover" else fr.dark,
              stroke_width=2 if state == "hover" else 1.5)]
    if not sunk:
        out.append(el("rect", x=3, y=3, width=w - 6, height=max(1, h / 2 - 3), rx=max(0.0, rx - 2),
                      fill="#ffffff", opacity=0.08))
    s = min(w, h) * 0.55
    mx, my = min(w - s * 0.6, h / 2), h / 2
    if fr.n > 3 and state == "locked":
        out.append(fr.icon("gi:padlock", mx, my, s, colour="#e8e8e8"))
    if fr.n > 3 and state in ("unselected", "selected"):
        out.append(el("circle", cx=mx, cy=my, r=s * 0.3, fill="none", stroke="#e8e8e8",
                      stroke_width=2))
        if state == "selected":
            out.append(el("circle", cx=mx, cy=my, r=s * 0.17, fill=GOLD))
    if fr.opt.get("arrow"):
        out.append(_triangle(fr.opt["arrow"], w / 2, h / 2 + sunk, s * 0.8, WHITE, fr.dark))
    out.append(fr.icon(fr.frame_ref(), w / 2, h / 2 + sunk, s, colour=WHITE))
    return "".join(out)


TRIANGLES = {"down": [(-0.5, -0.35), (0.5, -0.35), (0, 0.45)],
             "up": [(-0.5, 0.35), (0.5, 0.35), (0, -0.45)],
             "right": [(-0.35, -0.5), (-0.35, 0.5), (0.45, 0)]}


def _triangle(direction, cx, cy, size, fill, edge):
    corners = [(cx + x * size, cy + y * size) for x, y in TRIANGLES[direction]]
    return el("polygon", points=points(corners), fill=fill, stroke=edge, stroke_width=1,
              stroke_linejoin="round")


def sheet(fr):
    """One icon a frame (icon strips the interface picks by number), on a disc with `disc`;
    with `pairs` every odd frame is the active one of a pair, ringed in gold."""
    w, h = fr.w, fr.h
    ref = fr.frame_ref()
    if ref == "-":
        return ""  # a frame the game does not use
    side = min(w, h)
    out = []
    if fr.on("disc"):
        out.append(el("circle", cx=w / 2, cy=h / 2, r=side / 2 - 1, fill=fr.dark,
                      fill_opacity=0.75, stroke=fr.light, stroke_opacity=0.6))
    active = fr.on("pairs") and fr.f % 2 == 1
    if active:
        out.append(el("circle", cx=w / 2, cy=h / 2, r=side / 2 - 1.5, fill="none", stroke=GOLD,
                      stroke_width=max(1.5, side / 24)))
    out.append(fr.icon(ref, w / 2, h / 2, side * fr.num("scale", 0.86),
                       colour=GOLD if active else fr.light))
    return "".join(out)


def cursor(fr):
    """The pointer: an arrow with its tip at the hot spot, and the frame's icon beside it."""
    s = min(fr.w, fr.h)
    pointer = el("path", d=path(("M", 1, 1), ("L", 1, s * 0.7), ("L", s * 0.22, s * 0.52),
                                ("L", s * 0.5, s * 0.5), ("Z",)),
                 fill="#f5f5f5", stroke="#111", stroke_width=1.2, stroke_linejoin="round")
    return pointer + fr.icon(fr.frame_ref(), s * 0.7, s * 0.7, s * 0.55, colour="#f5f5f5")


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
    """Pictures the widgets draw, named frame by frame in `pics=`: key (a blank key cap),
    text:WORD (a key with its word), box, checked, and the arrows right, down and up."""
    w, h = fr.w, fr.h
    pics = fr.opt.get("pics", "").split(",")
    pic = pics[fr.f % len(pics)]
    if pic in ("box", "checked"):
        out = el("rect", x=w * 0.2, y=h * 0.2, width=w * 0.6, height=h * 0.6, rx=2, fill=fr.base,
                 stroke=fr.light, stroke_width=2)
        if pic == "checked":
            out += el("path", d=path(("M", w * 0.3, h * 0.5), ("L", w * 0.45, h * 0.65),
                                     ("L", w * 0.72, h * 0.32)),
                      stroke=GOLD, stroke_width=3, fill="none")
        return out
    if pic in TRIANGLES:
        return _triangle(pic, w / 2, h / 2, min(w, h) * 0.75, fr.base, fr.dark)
    if pic in ("", "-"):
        return ""
    # A key cap; the word printed on it is part of the picture.
    out = el("rect", x=2, y=4, width=w - 4, height=h - 8, rx=4, fill=fr.base, stroke=fr.light,
             stroke_width=1.5)
    if pic.startswith("text:"):
        out += el("text", pic[5:], x=w / 2, y=h / 2 + 3, font_family="DejaVu Sans",
                  font_size=min(w, h) * 0.26, font_weight="bold", fill=WHITE,
                  text_anchor="middle")
    return out


def blank(fr):
    """Nothing: sprites the game never draws, kept transparent."""
    return ""


RECIPES = {
    "walk": unit_walk, "attack": unit_attack, "work": unit_work, "roll": unit_roll,
    "death": unit_death, "parts": unit_parts, "idle": unit_idle, "creature": creature,
    "building": building, "growth": growth, "prop": prop, "damage": damage, "wall": wall,
    "turret": turret, "glow": glow, "ring": ring, "plot": plot, "outline": outline,
    "landing": landing, "shadow": shadow, "puddle": puddle, "panel": panel, "slots": slots,
    "bar": bar, "button": button, "sheet": sheet, "cursor": cursor, "arrow": arrow,
    "keys": keys, "blank": blank,
}
