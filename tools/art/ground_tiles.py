"""The ground tile sets: one 32-pixel cell per ground kind, laid where the game cuts it (the cell
at left, top), in the colours and textures of each biome. Every cell tiles with itself, and the
cells drawn on the biome's plain ground tile with it, so a field of them shows no seams."""
import math

from ground_paint import Canvas, Fbm, hash01, hexrgb, mix, scale

# Where the game takes each ground kind from, as (left, top) in pixels of a 32-pixel grid. The
# build mode lays these by name, the farm its crop tile, the lake builder water with a dirt rim;
# the maps lay roads, a railway's track running down (north-south) and bridges' planks, laid for
# a way across (east-west) or down.
LAYOUT = {
    (0, 0): "grass", (32, 0): "water", (64, 0): "dirt",
    (0, 32): "flowers_blue", (32, 32): "flowers_red", (64, 32): "rocks",
    (0, 64): "stone", (32, 64): "dirt_road", (64, 64): "stone_road",
    (0, 96): "rails_down", (0, 128): "planks_across", (32, 128): "planks_down",
    (64, 96): "rough_grass", (64, 128): "farmland",
    (0, 224): "path_damage", (32, 224): "path_defense", (64, 224): "path_regen",
}

# Per biome: the plain ground's style and every colour the kinds use.
BIOMES = {
    "grassland": {"ground": "grass", "low": "#3f6e2a", "high": "#6f9c3c", "speck": "#8fbf4f",
                  "dark": "#2c5020", "dirt": ("#6b4a2b", "#8f6a3f"),
                  "water": ("#1f4f7a", "#3d7fae"),
                  "stone": ("#77777a", "#a4a2a0"), "road": ("#8a6e4a", "#ad9068"),
                  "tuft": "#2f5a1e", "crop": ("#5a3b20", "#7d5a33")},
    "snow": {"ground": "snow", "low": "#c9d6e3", "high": "#f4f8fc", "speck": "#ffffff",
             "dark": "#9fb2c6", "dirt": ("#5b5048", "#7b6e64"), "water": ("#2d5d80", "#6aa2c4"),
             "stone": ("#7f8790", "#aab2ba"), "road": ("#8c857c", "#b3aca2"),
             "tuft": "#6f7f5c", "crop": ("#6c6058", "#9a9088")},
    "sand": {"ground": "sand", "low": "#c9a86a", "high": "#e6cc8e", "speck": "#f3dfa8",
             "dark": "#a88a52", "dirt": ("#9a6a40", "#b9855a"), "water": ("#1f7a86", "#46b0b4"),
             "stone": ("#a88c6a", "#cdb291"), "road": ("#b49066", "#d2b086"),
             "tuft": "#7c7a3c", "crop": ("#7a5330", "#a07445")},
    "spaceship": {"ground": "metal", "low": "#5c636b", "high": "#7c848c", "speck": "#9aa3ab",
                  "dark": "#3b4047", "dirt": ("#33373d", "#4a5058"),
                  "water": ("#106c78", "#37c6d0"),
                  "stone": ("#4a5058", "#676e77"), "road": ("#6b6f52", "#8c9068"),
                  "tuft": "#3b4047", "crop": ("#2e5a2e", "#4f8a3f")},
    "asphalt": {"ground": "asphalt", "low": "#35373a", "high": "#4c4f53", "speck": "#6a6d70",
                "dark": "#26282a", "dirt": ("#6e6a62", "#8e897e"), "water": ("#2a4660", "#4f7390"),
                "stone": ("#8a5a48", "#b07a62"), "road": ("#3a3c3f", "#505357"),
                "tuft": "#4a5a32", "crop": ("#4f4a40", "#6e675a")},
}

# Which biome a tile set paints, by name; any other tile set is painted as grassland.
TILESET_BIOME = {
    "bgd_EnvironmentTiles": "grassland", "bgd_SnowTiles": "snow", "bgd_SandTiles": "sand",
    "bgd_SpaceshipTiles": "spaceship", "bgd_Asphalt": "asphalt",
}


class Ground:
    """Paints the kinds of one biome. Noise repeats every cell, so each cell tiles."""

    def __init__(self, biome, cell):
        self.p = {k: (tuple(hexrgb(c) for c in v) if isinstance(v, tuple) else
                      hexrgb(v) if isinstance(v, str) and v.startswith("#") else v)
                  for k, v in BIOMES[biome].items()}
        self.cell = cell
        self.fbm = Fbm(11, cell, 2, 3)
        self.fine = Fbm(23, cell, 8, 1)

    # ---- the plain ground of the biome ----

    def ground(self, x, y, variant=0):
        p, n = self.p, self.fbm.at(x, y)
        style = p["ground"]
        c = mix(p["low"], p["high"], n)
        r = hash01(x % self.cell, y % self.cell, 97 + variant)
        if style == "grass":
            # Blades over a gentle ground: the cell repeats across a whole field, so its own
            # shading stays faint and the fine grain carries the texture.
            c = mix(p["low"], p["high"], 0.35 + 0.3 * n)
            blade = hash01(x % self.cell, (y // 2) % self.cell, 131 + variant)
            if r < 0.16 or blade < 0.08:
                c = mix(c, p["dark"], 0.55)
            elif r > 0.88:
                c = mix(c, p["speck"], 0.5)
        elif style == "snow":
            c = mix(c, p["dark"], max(0.0, 0.45 - n) * 0.8)
            if r > 0.97:
                c = p["speck"]
        elif style == "sand":
            ripple = math.sin(2 * math.pi * (2 * x + y) / self.cell + 5 * n)
            c = mix(c, p["dark"], 0.25 * max(0.0, ripple))
            if r > 0.95:
                c = mix(c, p["speck"], 0.6)
        elif style == "metal":
            c = self.metal(x, y, n)
        else:  # asphalt
            if r < 0.18:
                c = mix(c, p["dark"], 0.7)
            elif r > 0.88:
                c = mix(c, p["speck"], 0.6)
        return c

    def metal(self, x, y, n):
        p = self.p
        half = self.cell // 2
        lx, ly = x % half, y % half
        c = mix(p["low"], p["high"], 0.2 + 0.6 * n)
        wear = hash01(x % self.cell, y % self.cell, 71)
        if wear > 0.9:
            c = mix(c, p["dark"], 0.4 * (wear - 0.9) * 10)
        if lx == 0 or ly == 0:
            return p["dark"]
        if lx == 1 or ly == 1:
            return mix(c, p["speck"], 0.6)
        if lx == half - 1 or ly == half - 1:
            return mix(c, p["dark"], 0.5)
        if (lx in (3, half - 4)) and (ly in (3, half - 4)):
            return p["speck"]
        return c

    # ---- the kinds ----

    def water(self, x, y):
        p, n = self.p, self.fbm.at(x + 7, y + 3)
        c = mix(p["water"][0], p["water"][1], n)
        wave = math.sin(2 * math.pi * ((x + 2 * y) / self.cell) + 6 * n)
        if wave > 0.8:
            c = mix(c, (235, 245, 255), (wave - 0.8) * 2.2)
        return c

    def dirt(self, x, y, colours=None):
        lo, hi = colours or self.p["dirt"]
        n = self.fbm.at(x + 5, y + 11)
        c = mix(lo, hi, n)
        r = hash01(x % self.cell, y % self.cell, 5)
        if r < 0.07:
            c = scale(c, 0.75)
        elif r > 0.94:
            c = mix(c, (220, 210, 190), 0.35)
        return c

    def farmland(self, x, y):
        lo, hi = self.p["crop"]
        furrow = math.sin(2 * math.pi * (y % self.cell) / 8.0)
        c = mix(lo, hi, 0.5 + 0.4 * furrow + 0.2 * (self.fine.at(x, y) - 0.5))
        return c

    def cobbles(self, x, y, size, colours, mortar):
        """Stones in rows of `size` pixels, every other row shifted by half a stone."""
        row = (y % self.cell) // size
        sx = (x % self.cell + (size // 2 if row % 2 else 0)) % self.cell
        stone = (sx // size, row)
        lx, ly = sx % size, (y % self.cell) % size
        if lx == 0 or ly == 0:
            return mortar
        shade = 1.0 + 0.12 * ((size - 1 - lx - ly) / size)
        c = mix(colours[0], colours[1], hash01(stone[0], stone[1], 41))
        c = mix(c, colours[1], 0.3 * self.fine.at(x, y))
        return scale(c, shade)


def paint_kind(cv, ox, oy, kind, g, variant):
    """Paints one cell of the given kind with its top-left at (ox, oy)."""
    n = g.cell
    p = g.p

    def fill(fn):
        cv.paint(lambda x, y: fn(x - ox, y - oy), ox, oy, ox + n, oy + n)

    if kind == "water":
        fill(g.water)
    elif kind == "dirt":
        fill(g.dirt)
    elif kind == "dirt_road":
        fill(lambda x, y: g.dirt(x, y, p["road"]))
    elif kind == "stone":
        fill(lambda x, y: g.cobbles(x, y, 16, p["stone"], scale(p["stone"][0], 0.6)))
    elif kind == "stone_road":
        fill(lambda x, y: g.cobbles(x, y, 8, p["stone"], scale(p["stone"][0], 0.55)))
    elif kind == "farmland":
        fill(g.farmland)
    elif kind == "rails_down":
        rails(cv, ox, oy, n, g)
    elif kind.startswith("planks_"):
        planks(cv, ox, oy, n, g, kind.endswith("across"))
    elif kind.startswith("path_"):
        fill(lambda x, y: g.cobbles(x, y, 8, p["stone"], scale(p["stone"][0], 0.55)))
        boost_mark(cv, ox, oy, n, kind[5:])
    else:
        fill(lambda x, y: g.ground(x, y, variant))
        if kind.startswith("flowers_"):
            colour = (70, 110, 235) if kind.endswith("blue") else (225, 45, 45)
            scatter_flowers(cv, ox, oy, n, colour, variant)
        elif kind == "rocks":
            scatter_stones(cv, ox, oy, n, p["stone"], variant)
        elif kind == "rough_grass":
            scatter_tufts(cv, ox, oy, n, p["tuft"], variant)


def scatter_flowers(cv, ox, oy, n, colour, seed):
    for k in range(6):
        fx = ox + 5 + int(hash01(k, 1, seed + 300) * (n - 10))
        fy = oy + 5 + int(hash01(k, 2, seed + 300) * (n - 10))
        for dx, dy in ((0, -2), (-2, 0), (2, 0), (0, 2), (-1, -1), (1, -1), (-1, 1), (1, 1)):
            cv.set(fx + dx, fy + dy, colour)
        cv.set(fx, fy, (250, 220, 60))


def scatter_stones(cv, ox, oy, n, colours, seed):
    for k in range(3):
        r = 3 + hash01(k, 3, seed + 400) * 3
        cx = ox + r + 2 + hash01(k, 1, seed + 400) * (n - 2 * r - 4)
        cy = oy + r + 2 + hash01(k, 2, seed + 400) * (n - 2 * r - 4)
        cv.pebble(cx, cy, r, colours)


def scatter_tufts(cv, ox, oy, n, colour, seed):
    tip = mix(colour, (200, 220, 120), 0.5)
    for k in range(8):
        tx = ox + 5 + int(hash01(k, 1, seed + 500) * (n - 10))
        ty = oy + 6 + int(hash01(k, 2, seed + 500) * (n - 10))
        for dx in (-3, -1, 1, 3):
            cv.line(tx, ty + 3, tx + dx, ty - 3, colour, 1.0, 0.9)
            cv.set(tx + dx, ty - 3, tip)


WOOD = ((96, 64, 38), (140, 98, 60))  # sleepers and planks, dark and light
STEEL = ((92, 94, 100), (196, 198, 206))  # a rail's side and its worn top


def rails(cv, ox, oy, n, g):
    """A railway's track on its gravel bed, running down the cell: sleepers every 8 pixels under
    two rails 16 apart, so a column of cells joins into one track."""
    gravel = (scale(g.p["stone"][0], 0.8), g.p["stone"][1])
    cv.paint(lambda x, y: g.dirt(x - ox, y - oy, gravel), ox, oy, ox + n, oy + n)
    for k in range(4):  # the sleepers
        a = 2 + 8 * k
        sleeper = mix(WOOD[0], WOOD[1], 0.3 + 0.4 * hash01(k, 7, 61))
        cv.rect(ox + 3, oy + a, ox + n - 3, oy + a + 5, sleeper)
    for b in (8, 23):  # the two rails, a dark side beside a bright top
        cv.rect(ox + b, oy, ox + b + 2, oy + n, STEEL[0])
        cv.rect(ox + b, oy, ox + b + 1, oy + n, STEEL[1])


def planks(cv, ox, oy, n, g, across):
    """A bridge's deck: boards laid across the way, 4 pixels each with a dark seam, the way running
    across or down the cell."""
    def board(x, y):
        along, over = (x, y) if across else (y, x)
        k = along // 4
        if along % 4 == 3:
            return scale(WOOD[0], 0.6)
        c = mix(WOOD[0], WOOD[1], 0.35 + 0.4 * hash01(k, 3, 71))
        return mix(c, WOOD[1], 0.25 * g.fine.at(over, along))
    cv.paint(lambda x, y: board(x - ox, y - oy), ox, oy, ox + n, oy + n)


def boost_mark(cv, ox, oy, n, kind):
    """The sign painted on a boost path: a red blade, a blue shield or a green cross."""
    cx, cy = ox + n / 2, oy + n / 2
    if kind == "damage":
        cv.line(cx - 7, cy + 7, cx + 7, cy - 7, (40, 10, 10), 4)
        cv.line(cx - 7, cy + 7, cx + 7, cy - 7, (220, 50, 40), 2.4)
        cv.line(cx - 6, cy + 1, cx - 1, cy + 6, (220, 50, 40), 2.4)
    elif kind == "defense":
        for y in range(-8, 9):
            half = 7 if y < 2 else max(0, 7 - (y - 1) * 1.0)
            cv.rect(cx - half - 1, cy + y, cx + half + 1, cy + y + 1, (15, 25, 60))
            cv.rect(cx - half, cy + y, cx + half, cy + y + 1, (60, 120, 230))
    else:
        cv.rect(cx - 8, cy - 3, cx + 8, cy + 3, (15, 50, 20))
        cv.rect(cx - 3, cy - 8, cx + 3, cy + 8, (15, 50, 20))
        cv.rect(cx - 7, cy - 2, cx + 7, cy + 2, (70, 210, 90))
        cv.rect(cx - 2, cy - 7, cx + 2, cy + 7, (70, 210, 90))


def tileset(name, w, h, cell):
    """The whole tile set: the named cells where the game cuts them, the biome's plain ground in
    every other cell (each with its own scatter, all tiling with one another)."""
    g = Ground(TILESET_BIOME.get(name, "grassland"), cell)
    cv = Canvas(w, h)
    k = 0
    for oy in range(0, h - cell + 1, cell):
        for ox in range(0, w - cell + 1, cell):
            kind = LAYOUT.get((ox * 32 // cell, oy * 32 // cell), "grass")
            paint_kind(cv, ox, oy, kind, g, 0 if kind == "grass" and (ox, oy) == (0, 0) else k)
            k += 1
    return cv


def water_shimmer(w, h, frames, biome="grassland"):
    """The overlay laid on water tiles: light crests drifting across, one step a frame, on
    transparent ground; the last frame leads back into the first."""
    g = Ground(biome, w)
    out = []
    for f in range(frames):
        cv = Canvas(w, h)
        phase = f / frames

        def px(x, y):
            n = g.fbm.at(x + 3, y + 9)
            wave = math.sin(2 * math.pi * ((x + 2 * y) / w + phase) + 6 * n)
            a = max(0.0, wave - 0.55) * 1.6
            return (220, 238, 255, int(a * 150))
        cv.paint(px)
        out.append(cv)
    return out
