"""The pictures: the fog tile, the root tile, the logo, the menu backdrop, the loading-screen
art, its vignette and the mission maps. Large pictures are painted at a quarter or half of their
size and enlarged, which keeps the build quick and gives them a painted, pixel-art look."""
import math

from ground_paint import Canvas, Fbm, hash01, mix, scale

# A 5 x 7 capital font for the logo, one string of five bits a row.
GLYPHS = {
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
}

# The biome of a mission's map by its chapter (the P number of the room).
MAP_BIOME = {"01": "grassland", "02": "snow", "03": "sand", "04": "grassland"}
MAP_COLOURS = {
    "grassland": {"deep": (30, 70, 120), "shallow": (60, 120, 170), "shore": (190, 176, 120),
                  "low": (88, 140, 60), "high": (60, 108, 44), "forest": (34, 74, 34),
                  "rock": (120, 116, 108), "peak": (170, 166, 158)},
    "snow": {"deep": (40, 80, 120), "shallow": (110, 160, 190), "shore": (200, 210, 220),
             "low": (225, 232, 240), "high": (200, 210, 222), "forest": (52, 84, 70),
             "rock": (120, 126, 134), "peak": (245, 248, 252)},
    "sand": {"deep": (30, 100, 120), "shallow": (70, 160, 160), "shore": (220, 200, 150),
             "low": (214, 184, 120), "high": (196, 160, 100), "forest": (110, 120, 60),
             "rock": (160, 120, 80), "peak": (190, 150, 110)},
}


FOG_CELL, FOG_INSET = 32, 4  # every fog tile shows the 32 x 32 square from left 4, top 4


def fog_tile(w, h):
    """Dark night-blue haze whose noise repeats every cell from the tiles' inset, so the fog laid
    cell by cell shows no seams."""
    fbm = Fbm(3, FOG_CELL, 2, 2)
    cv = Canvas(w, h)
    cv.paint(lambda x, y: scale((16, 18, 26), 0.8 + 0.4 * fbm.at((x - FOG_INSET) % FOG_CELL,
                                                                  (y - FOG_INSET) % FOG_CELL)))
    return cv


def root_tile(w, h):
    """The ground a deep dweller's roots have taken: dark soil veined with purple."""
    fbm = Fbm(5, w, 2, 3)

    def px(x, y):
        n = fbm.at(x, y)
        vein = abs(math.sin(2 * math.pi * (x + 2 * y) / w + 6 * n))
        c = mix((36, 24, 34), (60, 40, 50), n)
        return mix(c, (130, 50, 140), max(0.0, 0.25 - vein) * 3)
    cv = Canvas(w, h)
    cv.paint(px)
    return cv


def logo(w, h, word="THRESKED"):
    """The game's name in block capitals, bevelled and shadowed, on a clear ground."""
    cv = Canvas(w, h)
    unit = max(1, min(w // (len(word) * 6 + 1), h // 10))
    x0 = (w - unit * (len(word) * 6 - 1)) // 2
    y0 = (h - unit * 7) // 2
    for shadow in (True, False):
        for i, ch in enumerate(word):
            rows = GLYPHS.get(ch)
            if not rows:
                continue
            for r, bits in enumerate(rows):
                for c, bit in enumerate(bits):
                    if bit != "1":
                        continue
                    bx, by = x0 + (i * 6 + c) * unit, y0 + r * unit
                    if shadow:
                        cv.rect(bx + unit // 4, by + unit // 4, bx + unit + unit // 4,
                                by + unit + unit // 4, (0, 0, 0), 0.6)
                        continue
                    # Lit on the stroke's outer top and left edges, shaded on its bottom and
                    # right, so each letter reads as one bevelled piece.
                    def filled(rr, cc):
                        return 0 <= rr < 7 and 0 <= cc < 5 and rows[rr][cc] == "1"
                    edge = max(1, unit // 6)
                    for y in range(unit):
                        for x in range(unit):
                            t = (r * unit + y) / (7 * unit)
                            col = mix((250, 214, 120), (190, 90, 30), t)
                            if ((y < edge and not filled(r - 1, c)) or
                                    (x < edge and not filled(r, c - 1))):
                                col = mix(col, (255, 255, 230), 0.5)
                            elif ((y >= unit - edge and not filled(r + 1, c)) or
                                  (x >= unit - edge and not filled(r, c + 1))):
                                col = scale(col, 0.7)
                            cv.set(bx + x, by + y, col)
    return cv


def landscape(w, h, seed, night):
    """A settlement under a dusk (or night) sky: hills, a forest line, houses with lit windows
    and, at night, a red glow on the horizon."""
    sky_top, sky_low = ((20, 18, 48), (150, 60, 70)) if night else ((60, 90, 150), (240, 170, 110))
    hills = [Fbm(seed + k, w, 3 + k, 3) for k in range(3)]
    # Each ridge's height by column, the nearest ridge last.
    tops = [[h * (0.45 + 0.12 * k) - f.at(x, k * 40.0) * h * (0.22 - 0.05 * k) for x in range(w)]
            for k, f in enumerate(hills)]
    base = (60, 70, 90) if night else (70, 110, 80)
    # The forest line: a row of round crowns, each its own height.
    ground_y = int(h * 0.8)
    spacing = max(4, w // 80)
    treeline = []
    for x in range(w):
        crown = h * (0.05 + 0.06 * hash01(x // spacing, 1, seed))
        u = (x % spacing) / spacing * 2 - 1
        treeline.append(ground_y - crown * (0.5 + 0.5 * math.sqrt(1 - u * u)))
    leaves = (18, 34, 26) if night else (30, 60, 36)
    grass = (22, 30, 24) if night else (44, 70, 40)
    cv = Canvas(w, h)

    def px(x, y):
        if y >= ground_y:
            return grass
        if y >= treeline[x]:
            return leaves
        for k in (2, 1, 0):
            top = tops[k][x]
            if y >= top:
                return mix(mix(sky_low, base, 0.35 + 0.3 * k), scale(base, 0.6), (y - top) / h)
        t = y / h
        if night and t < 0.4 and hash01(x, y, seed) > 0.997:
            return (240, 240, 255)
        return mix(sky_top, sky_low, min(1.0, t / 0.6))
    cv.paint(px)
    # The settlement in front.
    for k in range(7):
        hw = w * (0.035 + 0.02 * hash01(k, 2, seed))
        hx = w * (0.2 + 0.6 * hash01(k, 1, seed))
        hh = hw * 0.7
        foot = ground_y + h * 0.02 * hash01(k, 3, seed)
        wall = (40, 32, 30) if night else (120, 90, 60)
        cv.rect(hx - hw / 2, foot - hh, hx + hw / 2, foot, wall)
        for row in range(int(hw / 2)):
            roof = (60, 28, 24) if night else (150, 60, 40)
            top = foot - hh - row
            cv.rect(hx - hw / 2 - 2 + row, top, hx + hw / 2 + 2 - row, top + 1, roof)
        cv.rect(hx - hw * 0.15, foot - hh * 0.6, hx + hw * 0.05, foot - hh * 0.3, (255, 200, 90))
    if night:
        cv.disc(w * 0.78, ground_y, w * 0.16, lambda dx, dy, d: (255, 60, 30, 0.4 * (1 - d)),
                ry=h * 0.08)
    return cv


def vignette(w, h):
    """Black, clear in the middle and darkening towards the edges."""
    cv = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            dx, dy = (x + 0.5) / w * 2 - 1, (y + 0.5) / h * 2 - 1
            d = math.sqrt(dx * dx * 0.8 + dy * dy)
            cv.set(x, y, (0, 0, 0), 255 * max(0.0, min(1.0, (d - 0.55) * 1.6)))
    return cv


def mission_map(w, h, name):
    """A map of the mission's land seen from above: water, shore, fields, forest and rock by a
    height field seeded from the room's name, with a faint grid and the objective ringed."""
    seed = sum(ord(ch) * (i + 1) for i, ch in enumerate(name))
    chapter = name[len("bgd_map_rm_P"):len("bgd_map_rm_P") + 2]
    col = MAP_COLOURS[MAP_BIOME.get(chapter, "grassland")]
    height = Fbm(seed, w, 3, 4)
    trees = Fbm(seed + 1, w, 8, 2)
    cv = Canvas(w, h)
    cell = max(4, w // 24)

    def px(x, y):
        e = height.at(x, y * 1.0)
        if e < 0.36:
            c = mix(col["deep"], col["shallow"], e / 0.36)
        elif e < 0.40:
            c = col["shore"]
        elif e < 0.62:
            c = mix(col["low"], col["high"], (e - 0.40) / 0.22)
            if trees.at(x, y) > 0.56:
                c = col["forest"]
        elif e < 0.72:
            c = mix(col["rock"], col["peak"], (e - 0.62) / 0.1)
        else:
            c = col["peak"]
        if x % cell == 0 or y % cell == 0:
            c = mix(c, (0, 0, 0), 0.18)
        return c
    cv.paint(px)
    mx, my = w * (0.3 + 0.4 * hash01(seed, 1, 9)), h * (0.3 + 0.4 * hash01(seed, 2, 9))
    cv.disc(mx, my, w * 0.03, lambda dx, dy, d: (220, 40, 30, 1.0 if d > 0.7 else 0.0))
    cv.disc(w * 0.5, h * 0.5, w * 0.008, lambda dx, dy, d: (250, 250, 250))
    return cv


def picture(name, w, h):
    """The named picture at its size; a picture the game names that this module does not know
    gets a landscape, so it is never missing."""
    if name == "bck_FOW_Tile":
        return fog_tile(w, h)
    if name == "bgd_DeepDwellerRoot":
        return root_tile(w, h)
    if name == "bgd_GameLogo":
        return logo(w, h)
    big = w * h >= 512 * 512
    k = 1 if not big else 2 if name.startswith("bgd_Roanoke") or "concept" in name else 4
    sw, sh = -(-w // k), -(-h // k)
    if name == "bgd_Vignette":
        small = vignette(sw, sh)
    elif name.startswith("bgd_map_"):
        small = mission_map(sw, sh, name)
    else:
        small = landscape(sw, sh, sum(name.encode()), "concept" in name)
    if k == 1:
        return small
    out = Canvas(w, h)  # cut to the size where it does not divide
    out.paste(small.upscaled(k), 0, 0)
    return out
