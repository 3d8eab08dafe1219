"""The terrain sprites: trees and stumps, bushes, rock and walls with their damage or crack
frames, cliffs, rubble, crates, fences, fish, roots and the water shimmer, drawn top-down to the
manifest's size and frame count."""
import math

from ground_paint import Canvas, Fbm, hash01, mix, scale
from ground_tiles import water_shimmer

LEAF = {"green": ((38, 82, 30), (96, 150, 52)), "dark": ((26, 60, 26), (62, 112, 44)),
        "autumn": ((120, 70, 20), (200, 140, 40)), "olive": ((70, 84, 30), (128, 140, 60)),
        "pine": ((22, 58, 40), (52, 104, 66))}
ROCK = {"grey": ((88, 86, 84), (150, 148, 144)), "gold": ((92, 84, 70), (150, 140, 120)),
        "silver": ((90, 94, 100), (160, 166, 174)), "soft": ((140, 112, 78), (196, 168, 126)),
        "dark": ((52, 48, 50), (98, 92, 94)), "cliff": ((92, 80, 68), (140, 126, 108)),
        "ship": ((70, 76, 84), (120, 128, 138))}
BARK = (96, 64, 36)
# A wall's stone by its kind: the player's plain, upgraded and twice upgraded, the enemy's.
WALLS = {"Wall": ((120, 110, 96), (172, 160, 140)), "WallEnemy": ((70, 30, 32), (120, 52, 48)),
         "WallUpgraded": ((110, 112, 120), (160, 164, 172)),
         "WallUpgradedThree": ((90, 100, 118), (150, 162, 182))}


def canopy(cv, cx, cy, r, leaves, seed):
    """A tree seen from above: a shadow, then clumps lit from the top left."""
    lo, hi = leaves
    cv.disc(cx + r * 0.18, cy + r * 0.22, r, lambda dx, dy, d: (0, 0, 0, 0.3))
    fbm = Fbm(seed, 2 * r + 2, 3, 2)
    cv.disc(cx, cy, r, lambda dx, dy, d: mix(lo, hi, 0.15 + 0.25 * fbm.at(dx * r, dy * r)))
    for k in range(7):
        a = hash01(k, 1, seed) * 2 * math.pi
        rr = r * (0.2 + 0.45 * hash01(k, 2, seed))
        bx, by = cx + math.cos(a) * rr, cy + math.sin(a) * rr
        br = r * (0.32 + 0.18 * hash01(k, 3, seed))

        def clump(dx, dy, d):
            light = max(0.0, min(1.0, 0.55 - 0.45 * (dx + dy) * 0.7 - 0.2 * d))
            return mix(lo, hi, light)
        cv.disc(bx, by, br, clump)


def stump(cv, cx, cy, r):
    cv.disc(cx + 1, cy + 1, r, lambda dx, dy, d: (0, 0, 0, 0.3))
    cv.disc(cx, cy, r, lambda dx, dy, d: scale(BARK, 0.7) if d > 0.8 else
            mix((196, 160, 110), (150, 112, 70), 0.5 + 0.5 * math.sin(d * 14)))


def pine(cv, cx, cy, r, seed, snowy):
    """A conifer from above: a star of needle layers, snow on top when snowy."""
    cv.disc(cx + r * 0.2, cy + r * 0.25, r, lambda dx, dy, d: (0, 0, 0, 0.3))
    lo, hi = LEAF["pine"]
    for layer in range(4):
        rr = r * (1.0 - layer * 0.22)
        spikes = 9 - layer

        def star(dx, dy, d, rr=rr, spikes=spikes, layer=layer):
            a = math.atan2(dy, dx)
            edge = 0.78 + 0.22 * math.cos(a * spikes + layer)
            if d > edge:
                return (0, 0, 0, 0)
            c = mix(lo, hi, 0.3 + layer * 0.18 - 0.2 * (dx + dy))
            if snowy and layer >= 1 and hash01(int(dx * 6), int(dy * 6), seed + layer) > 0.55:
                c = mix(c, (236, 242, 248), 0.8)
            return c
        cv.disc(cx, cy, rr, star)


def rock_mass(cv, x0, y0, w, h, colours, seed, crack=0, bevel=True):
    """A block of rock filling the box: a rounded, knobbly mass lit from the top left, dark
    crevices at its rim (where it meets the next block), and `crack` stages of cracks."""
    lo, hi = colours
    fbm = Fbm(seed, max(w, h), 3, 3)
    rim = max(2.0, min(w, h) * 0.16)

    def height(lx, ly):
        edge = min(lx + 0.5, ly + 0.5, w - lx - 0.5, h - ly - 0.5) if bevel else rim * 2
        lumps = fbm.at(lx * 1.5, ly * 1.5)
        return max(0.0, min(1.0, (edge - rim * 0.5 * lumps) / rim)) * (0.5 + 0.5 * lumps)

    def px(x, y):
        lx, ly = x - x0, y - y0
        hgt = height(lx, ly)
        if hgt <= 0:
            return scale(lo, 0.5)  # the crevice between two blocks
        light = (height(lx - 1, ly - 1) - height(lx + 1, ly + 1)) * 2.0
        c = mix(lo, hi, 0.2 + 0.7 * fbm.at(lx * 3, ly * 3))
        return scale(c, max(0.4, min(1.3, 0.6 + 0.4 * hgt + light)))
    cv.paint(px, x0, y0, x0 + w, y0 + h)
    for k in range(crack * 2):
        sx = x0 + w * (0.2 + 0.6 * hash01(k, 1, seed + 7))
        sy = y0 + h * (0.2 + 0.6 * hash01(k, 2, seed + 7))
        a = hash01(k, 3, seed + 7) * 2 * math.pi
        for step in range(3):
            ex = sx + math.cos(a) * w * 0.18
            ey = sy + math.sin(a) * h * 0.18
            cv.line(sx, sy, ex, ey, scale(lo, 0.35), 1.2)
            sx, sy, a = ex, ey, a + (hash01(k, step, seed) - 0.5) * 1.6


def cliff(cv, w, h, seed):
    """A cliff edge from above: the rock top lit, then the face falling away in dark streaks and
    its shadow on the ground below."""
    lo, hi = ROCK["cliff"]
    fbm = Fbm(seed, w, 3, 3)
    edge = h * 0.55

    def px(x, y):
        n = fbm.at(x, y)
        top = edge + (n - 0.5) * 6
        if y < top:
            grain = fbm.at(x * 3, y * 3)
            return scale(mix(lo, hi, 0.2 + 0.8 * grain), 1.1 - 0.3 * (y / top) ** 3)
        streak = 0.7 + 0.3 * fbm.at(x * 4, y * 0.5)
        fall = (y - top) / max(1.0, h - top)
        return scale(mix(lo, (40, 34, 30), fall), streak * (1 - 0.45 * fall))
    cv.paint(px)


def specks(cv, x0, y0, w, h, colour, count, seed):
    for k in range(count):
        x = x0 + 3 + int(hash01(k, 1, seed) * (w - 6))
        y = y0 + 3 + int(hash01(k, 2, seed) * (h - 6))
        cv.disc(x, y, 1.6, lambda dx, dy, d: mix(colour, (255, 255, 240), max(0.0, -dx - dy) * 0.5))


def bricks(cv, x0, y0, w, h, colours, mortar, seed, damage=0, bw=16, bh=8):
    """Masonry in running bond; each damage stage knocks more stones out and cracks the rest."""
    lo, hi = colours
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            row = (y - y0) // bh
            sx = (x - x0) + (bw // 2 if row % 2 else 0)
            col = sx // bw
            lx, ly = sx % bw, (y - y0) % bh
            if lx == 0 or ly == 0:
                cv.set(x, y, mortar)
                continue
            gone = hash01(col, row, seed) < damage * 0.14
            if gone:
                cv.set(x, y, scale(mortar, 0.7))
                continue
            c = mix(lo, hi, hash01(col, row, seed + 1) * 0.6 + 0.2)
            if ly == 1:
                c = mix(c, (240, 240, 235), 0.25)
            elif ly == bh - 1:
                c = scale(c, 0.75)
            cv.set(x, y, c)
    for k in range(damage * 2):
        sx = x0 + w * hash01(k, 1, seed + 9)
        sy = y0 + h * hash01(k, 2, seed + 9)
        cv.line(sx, sy, sx + (hash01(k, 3, seed) - 0.5) * w * 0.6,
                sy + (hash01(k, 4, seed) - 0.5) * h * 0.6, scale(mortar, 0.5), 1.2)


def crate(cv, x0, y0, w, h, wood, opened):
    cv.rect(x0 + 2, y0 + 2, x0 + w, y0 + h, (0, 0, 0), 0.35)
    cv.rect(x0, y0, x0 + w - 2, y0 + h - 2, scale(wood, 0.55))
    inner = (x0 + 3, y0 + 3, x0 + w - 5, y0 + h - 5)
    if opened:
        cv.rect(*inner, (34, 24, 16))
        cv.disc((inner[0] + inner[2]) / 2, (inner[1] + inner[3]) / 2, 4,
                lambda dx, dy, d: (200, 170, 60))
        return
    for y in range(inner[1], inner[3]):
        plank = (y - inner[1]) // 5
        for x in range(inner[0], inner[2]):
            edge = (y - inner[1]) % 5 == 0
            c = scale(wood, 0.7 if edge else 0.9 + 0.2 * hash01(plank, x // 9, 3))
            cv.set(x, y, c)
    cv.line(inner[0], inner[1], inner[2] - 1, inner[3] - 1, scale(wood, 0.6), 2)
    cv.line(inner[0], inner[3] - 1, inner[2] - 1, inner[1], scale(wood, 0.6), 2)


def fish(cv, w, h, frame, frames):
    """A fish from above, silver against the water with a dark back, its tail swinging through
    the frames."""
    swing = math.cos(2 * math.pi * frame / frames)
    cx, cy = w / 2 + 2, h / 2
    belly, back = (170, 196, 204), (50, 74, 84)
    tx = cx - w * 0.26
    tail = (tx - w * 0.16, cy + swing * h * 0.08)
    cv.line(tx, cy, tail[0], tail[1] - h * 0.1, back, 2.2)
    cv.line(tx, cy, tail[0], tail[1] + h * 0.1, back, 2.2)
    cv.disc(cx, cy, w * 0.28, lambda dx, dy, d: mix(belly, back, min(1.0, d * 0.6 + abs(dy) * 0.3)),
            ry=h * 0.12)
    cv.line(cx - w * 0.2, cy, cx + w * 0.2, cy, back, 1.2)
    cv.set(int(cx + w * 0.2), int(cy - 2), (20, 20, 20))
    cv.set(int(cx + w * 0.2), int(cy + 2), (20, 20, 20))


def berry_bush(cv, w, h, frame):
    """Bearing frames are even, picked ones odd; each pair is another kind of berry."""
    kinds = [(210, 30, 40), (60, 70, 200), (130, 40, 150), (240, 140, 30)]
    berry = kinds[(frame // 2) % len(kinds)]
    canopy(cv, w / 2, h / 2, w * 0.42, LEAF["dark"], 31 + frame // 2)
    if frame % 2 == 0:
        for k in range(9):
            a = hash01(k, 1, frame) * 2 * math.pi
            rr = w * 0.3 * math.sqrt(hash01(k, 2, frame))
            cv.disc(w / 2 + math.cos(a) * rr, h / 2 + math.sin(a) * rr, 1.8,
                    lambda dx, dy, d: mix(berry, (255, 255, 255), max(0.0, -dx - dy) * 0.4))


def root(cv, w, h, frame, frames, mode):
    """A deep dweller's root breaking out of the ground: it grows through the frames, withers
    when dying, and crackles blue when electrified."""
    grow = (frame + 1) / frames if mode == "grow" else 1.0
    wither = frame / max(1, frames - 1) if mode == "death" else 0.0
    flesh = mix((120, 40, 130), (90, 85, 80), wither)
    cv.disc(w / 2, h / 2, w * 0.42 * (0.5 + 0.5 * grow), lambda dx, dy, d: (30, 20, 30, 0.7))
    for k in range(5):
        a = k * 2 * math.pi / 5 + 0.3
        length = w * 0.45 * grow * (1 - 0.4 * wither)
        ex, ey = w / 2 + math.cos(a) * length, h / 2 + math.sin(a) * length
        cv.line(w / 2, h / 2, ex, ey, scale(flesh, 0.6), 4 * (1 - 0.5 * wither))
        cv.line(w / 2, h / 2, ex, ey, flesh, 2.2 * (1 - 0.5 * wither))
    cv.disc(w / 2, h / 2, w * 0.16 * (0.4 + 0.6 * grow),
            lambda dx, dy, d: mix(mix((200, 90, 210), (140, 130, 120), wither), flesh, d))
    if mode == "shock":
        for k in range(4):
            a = hash01(k, frame, 61) * 2 * math.pi
            x, y = w / 2, h / 2
            for _ in range(3):
                nx = x + math.cos(a) * w * 0.15
                ny = y + math.sin(a) * h * 0.15
                cv.line(x, y, nx, ny, (150, 220, 255), 1.4)
                x, y, a = nx, ny, a + (hash01(k, _, frame) - 0.5) * 2


def forest_piece(cv, w, h, frame):
    """One cell of a forest mass: crowns packed to the edges that have a neighbour (the frame the
    game picks by which of its four neighbours are forest too), rounded off on the others."""
    frames_by_mask = [15, 12, 11, 8, 10, 6, 13, 7, 9, 14, 2, 5, 0, 3, 1, 4]
    mask = frames_by_mask.index(frame)
    up, left, right, down = mask & 1, mask & 2, mask & 4, mask & 8
    lo, hi = LEAF["dark"]
    margin = 6
    ragged = Fbm(78, w, 4, 2)
    # The canopy floor first, then four crowns, each lit from the top left.
    crowns = Canvas(w, h, scale(lo, 0.8), 255)
    for k, (cx, cy) in enumerate(((0.25, 0.25), (0.75, 0.3), (0.3, 0.75), (0.72, 0.72))):
        x = w * cx + (hash01(k, frame, 5) - 0.5) * 5
        y = h * cy + (hash01(k, frame, 6) - 0.5) * 5
        r = w * (0.26 + 0.06 * hash01(k, frame, 7))

        def crown(dx, dy, d):
            return mix(lo, hi, max(0.0, min(1.0, 0.65 - 0.55 * (dx + dy) * 0.7 - 0.3 * d)))
        crowns.disc(x, y, r, crown)
    for y in range(h):
        for x in range(w):
            # How far the pixel lies outside the cell shrunk on its sides without a neighbour.
            dx0 = max(0, (0 if left else margin) - x, x - (w - 1 - (0 if right else margin)))
            dy0 = max(0, (0 if up else margin) - y, y - (h - 1 - (0 if down else margin)))
            d = math.hypot(dx0, dy0)
            if d > 0:
                d += 4 * ragged.at(x, y) - 1
            if d < 3:
                r, g, b, _ = crowns.get(x, y)
                cv.set(x, y, (r, g, b), 255 if d < 2 else 120)


def fence(cv, w, h, vertical, colours):
    n = 4
    for k in range(n):
        t = (k + 0.5) / n
        cx, cy = (w / 2, h * t) if vertical else (w * t, h / 2)
        r = min(w, h) * 0.16
        cv.pebble(cx, cy, r, colours)


def tower(cv, w, h, colours):
    cx, cy, r = w / 2, h / 2, w * 0.46
    cv.disc(cx + 3, cy + 3, r, lambda dx, dy, d: (0, 0, 0, 0.35))
    cv.disc(cx, cy, r, lambda dx, dy, d: scale(mix(colours[1], colours[0], 0.5 + 0.4 * (dx + dy)),
                                               0.75 if d > 0.82 else 1.0))
    cv.disc(cx, cy, r * 0.62,
            lambda dx, dy, d: mix((110, 82, 52), (150, 112, 72), 0.5 + 0.5 * math.sin(dx * 12)))
    for k in range(8):
        a = k * math.pi / 4
        cv.disc(cx + math.cos(a) * r * 0.82, cy + math.sin(a) * r * 0.82, r * 0.12,
                lambda dx, dy, d: mix(colours[1], colours[0], 0.4 + 0.4 * (dx + dy)))


def container(cv, w, h, colour):
    cv.rect(3, 3, w, h, (0, 0, 0), 0.35)
    for y in range(0, h - 3):
        for x in range(0, w - 3):
            rib = (x // 4) % 2
            c = scale(colour, 0.85 + 0.15 * rib)
            if x < 2 or y < 2 or x >= w - 5 or y >= h - 5:
                c = scale(colour, 0.55)
            cv.set(x, y, c)


def rubble(cv, w, h, seed, colours, count):
    cv.disc(w / 2, h / 2, w * 0.45, lambda dx, dy, d: (60, 50, 40, 0.45 * (1 - d)))
    for k in range(count):
        r = 2 + hash01(k, 3, seed) * w * 0.1
        cx = r + hash01(k, 1, seed) * (w - 2 * r)
        cy = r + hash01(k, 2, seed) * (h - 2 * r)
        cv.pebble(cx, cy, r, colours)


def mushroom(cv, w, h):
    cv.disc(w / 2, h / 2, w * 0.45, lambda dx, dy, d: (80, 230, 230, 0.35 * (1 - d)))
    for k, (ox, oy, r) in enumerate(((0.5, 0.5, 0.22), (0.3, 0.62, 0.12), (0.68, 0.35, 0.1))):
        cv.disc(w * ox, h * oy, w * r, lambda dx, dy, d: mix((170, 255, 250), (40, 150, 170), d))
        cv.disc(w * ox - 1, h * oy - 1, w * r * 0.3, lambda dx, dy, d: (240, 255, 255, 0.8))


def draw_frame(name, w, h, frame, frames):
    """One frame of the named sprite, by the kind its name says."""
    cv = Canvas(w, h)
    seed = sum(name.encode()) * 7 + frame
    n = name[4:]
    if n.startswith("TreeGrasslandForest"):
        forest_piece(cv, w, h, frame % 16)
    elif n.startswith("TreeSnow"):
        if frame == 1:
            stump(cv, w / 2, h / 2, w * 0.16)
        else:
            pine(cv, w / 2 - 2, h / 2 - 2, w * 0.4, seed, True)
    elif n.startswith("TreeThickBottom"):
        if frame == 0:
            canopy(cv, w / 2, h / 2, w * 0.48, LEAF["dark"], seed)
        else:
            stump(cv, w / 2, h / 2, w * 0.3)
            if frame == 1:
                cv.disc(w / 2 - 2, h / 2 - 2, w * 0.18, lambda dx, dy, d: (240, 245, 250, 0.8))
    elif n.startswith("TreeThick"):
        if frame == 1:
            stump(cv, w / 2, h / 2, w * 0.28)
        else:
            canopy(cv, w / 2, h / 2, w * 0.48, LEAF["dark"], seed)
    elif n.startswith("Tree"):
        kinds = ["green", "green", "olive", "autumn", "green", "dark", "olive", "green", "autumn",
                 "dark"]
        digits = "".join(ch for ch in n if ch.isdigit())
        leaves = LEAF[kinds[int(digits or 0) % len(kinds)]]
        if frame == 1:
            stump(cv, w / 2, h / 2, w * 0.14)
        else:
            canopy(cv, w / 2, h / 2, w * 0.44, leaves, seed - frame)
            if digits.endswith("3") or digits.endswith("8"):
                for k in range(7):  # fruit trees give food
                    a = hash01(k, 1, seed) * 2 * math.pi
                    rr = w * 0.3 * math.sqrt(hash01(k, 2, seed))
                    cv.disc(w / 2 + math.cos(a) * rr, h / 2 + math.sin(a) * rr, 2,
                            lambda dx, dy, d: (225, 40 + 60 * d, 30))
    elif n == "BerryBush":
        berry_bush(cv, w, h, frame)
    elif n.startswith("MineableBlock"):
        kind = {"Gold": "gold", "Silver": "silver", "Soft": "soft"}.get(n[len("MineableBlock"):],
                                                                        "grey")
        rock_mass(cv, 0, 0, w, h, ROCK[kind], seed - frame, crack=frame)
        if kind in ("gold", "silver"):
            specks(cv, 0, 0, w, h, (240, 200, 40) if kind == "gold" else (225, 232, 240), 6, 5)
    elif n == "BlockBase":
        rock_mass(cv, 0, 0, w, h, ROCK["dark"], seed, bevel=False)
        cv.rect(8, 8, w - 8, h - 8, (0, 0, 0), 0.3)
    elif n == "BlockShip":
        rock_mass(cv, 0, 0, w, h, ROCK["ship"], seed, bevel=True)
        for x, y in ((4, 4), (w - 5, 4), (4, h - 5), (w - 5, h - 5)):
            cv.set(x, y, (200, 206, 214))
    elif n == "Block":
        rock_mass(cv, 0, 0, w, h, ROCK["grey"], seed)
    elif n == "Cliff":
        cliff(cv, w, h, seed)
    elif n.startswith("Wall") or n == "HumanWallLarge":
        palette = WALLS.get(n, WALLS["Wall"])
        bricks(cv, 0, 0, w, h, palette, scale(palette[0], 0.55), seed - frame, damage=frame,
               bw=max(8, w // 2), bh=max(4, h // 4))
        if n == "WallUpgradedThree":
            cv.rect(0, h // 2 - 2, w, h // 2 + 2, (70, 76, 86))
    elif n == "HumanWallTower":
        tower(cv, w, h, ((120, 110, 96), (180, 168, 148)))
    elif n == "MarbleWall":
        # Marble slabs across the band its mask covers.
        bricks(cv, 0, h * 13 // 96, w, h * 66 // 96, ((200, 198, 192), (240, 238, 232)),
               (150, 146, 140), seed, bw=32, bh=22)
    elif n.startswith("GardenWall"):
        bricks(cv, 0, h // 4, w, h // 2, ((110, 104, 96), (160, 152, 140)), (80, 76, 70), seed,
               bw=16, bh=8)
    elif n.startswith("StoneFence"):
        fence(cv, w, h, n.endswith("Vertical"), ROCK["grey"])
    elif n.startswith("LootCrate"):
        crate(cv, 0, 0, w, h, (160, 112, 60) if n == "LootCrate" else (120, 90, 60), frame == 1)
    elif n.startswith("CargoCrate"):
        container(cv, w, h, (170, 60, 40) if n.endswith("1") else (50, 90, 150))
    elif n == "RubbleSearchable":
        rubble(cv, w, h, seed - frame, ROCK["soft"], 7 - 2 * frame)
        if frame == 0:
            cv.disc(w * 0.6, h * 0.4, 2.2, lambda dx, dy, d: (240, 210, 80))
    elif "Rubble" in n:
        rubble(cv, w, h, seed, ROCK["grey"], 8)
    elif n == "Rock":
        cv.pebble(w / 2, h / 2, w * 0.42, ROCK["grey"])
    elif n == "Fish":
        fish(cv, w, h, frame, frames)
    elif n == "GlowMushroom":
        mushroom(cv, w, h)
    elif n.startswith("DeepDwellerRoot"):
        mode = "death" if n.endswith("Death") else "shock" if n.endswith("Electrified") else "grow"
        root(cv, w, h, frame, frames, mode)
    else:
        rock_mass(cv, 0, 0, w, h, ROCK["grey"], seed, crack=min(frame, 3))
    return cv


def sprite_frames(name, w, h, frames):
    """Every frame of the named sprite, frame 0 first."""
    if name == "spr_WaterAnimationLayer":
        return water_shimmer(w, h, frames)
    return [draw_frame(name, w, h, f, frames) for f in range(frames)]
