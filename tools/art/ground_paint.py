"""Painting helpers for the generated ground art: an RGBA canvas, seamless value noise, a few
shapes and a PNG writer, in the standard library only."""
import math
import os
import struct
import zlib


def clamp8(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)


def mix(a, b, t):
    """The colour t of the way from a to b (each an (r, g, b) triple)."""
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def scale(c, f):
    return (c[0] * f, c[1] * f, c[2] * f)


def hexrgb(text):
    return (int(text[1:3], 16), int(text[3:5], 16), int(text[5:7], 16))


def hash01(x, y, seed):
    """A repeatable pseudo-random number in [0, 1) for a lattice point."""
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFFFF) / 16777216.0


class Noise:
    """Value noise over a lattice that wraps every `period` cells, so a texture cut to a whole
    number of periods tiles without a seam."""

    def __init__(self, seed, period):
        self.period = period
        self.values = [hash01(i, j, seed) for j in range(period) for i in range(period)]

    def at(self, x, y):
        p = self.period
        xi, yi = math.floor(x), math.floor(y)
        fx, fy = x - xi, y - yi
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        x0, y0 = xi % p, yi % p
        x1, y1 = (x0 + 1) % p, (y0 + 1) % p
        v = self.values
        a = v[y0 * p + x0] + (v[y0 * p + x1] - v[y0 * p + x0]) * fx
        b = v[y1 * p + x0] + (v[y1 * p + x1] - v[y1 * p + x0]) * fx
        return a + (b - a) * fy


class Fbm:
    """Octaves of noise: `size` pixels make one period of the coarsest octave, each octave twice
    as fine and half as strong. Result in [0, 1]."""

    def __init__(self, seed, size, base_period=4, octaves=3):
        self.layers = []
        for o in range(octaves):
            period = base_period << o
            self.layers.append((Noise(seed * 31 + o, period), period / size, 0.5 ** o))
        self.norm = sum(w for _, _, w in self.layers)

    def at(self, x, y):
        total = 0.0
        for noise, k, w in self.layers:
            total += noise.at(x * k, y * k) * w
        return total / self.norm


class Canvas:
    """Straight RGBA pixels, top row first."""

    def __init__(self, w, h, colour=(0, 0, 0), alpha=0):
        self.w, self.h = w, h
        px = bytes((clamp8(colour[0]), clamp8(colour[1]), clamp8(colour[2]), alpha))
        self.px = bytearray(px * (w * h))

    def get(self, x, y):
        o = (y * self.w + x) * 4
        return self.px[o], self.px[o + 1], self.px[o + 2], self.px[o + 3]

    def set(self, x, y, c, a=255):
        if 0 <= x < self.w and 0 <= y < self.h:
            o = (y * self.w + x) * 4
            self.px[o:o + 4] = bytes((clamp8(c[0]), clamp8(c[1]), clamp8(c[2]), clamp8(a)))

    def blend(self, x, y, c, a):
        """Paints c over the pixel with coverage a (0 to 1), keeping the pixel's own alpha unless
        it was more transparent."""
        if not (0 <= x < self.w and 0 <= y < self.h) or a <= 0:
            return
        o = (y * self.w + x) * 4
        p = self.px
        da = p[o + 3] / 255.0
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        for i in range(3):
            p[o + i] = clamp8((c[i] * a + p[o + i] * da * (1 - a)) / oa)
        p[o + 3] = clamp8(oa * 255)

    def paint(self, fn, x0=0, y0=0, x1=None, y1=None):
        """Sets every pixel of the box from fn(x, y) -> (r, g, b) or (r, g, b, a)."""
        x1 = self.w if x1 is None else x1
        y1 = self.h if y1 is None else y1
        for y in range(y0, y1):
            for x in range(x0, x1):
                c = fn(x, y)
                self.set(x, y, c, c[3] if len(c) > 3 else 255)

    def disc(self, cx, cy, r, fn, ry=None):
        """An antialiased ellipse; fn(dx, dy, d) gives the colour at a point, d from 0 at the
        centre to 1 at the rim."""
        ry = r if ry is None else ry
        for y in range(int(cy - ry - 1), int(cy + ry + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                dx, dy = (x + 0.5 - cx) / r, (y + 0.5 - cy) / ry
                d = math.sqrt(dx * dx + dy * dy)
                cover = min(1.0, (1 - d) * min(r, ry) + 0.5)
                if cover > 0:
                    c = fn(dx, dy, min(d, 1.0))
                    self.blend(x, y, c[:3], cover * (c[3] if len(c) > 3 else 1.0))

    def pebble(self, cx, cy, r, colours):
        """A round stone lit from the top left (colours dark, light) with its shadow."""
        lo, hi = colours
        self.disc(cx + 1, cy + 1, r, lambda dx, dy, d: (0, 0, 0, 0.35))
        self.disc(cx, cy, r, lambda dx, dy, d: mix(hi, scale(lo, 0.8),
                                                   min(1.0, 0.5 + 0.5 * (dx + dy))))

    def rect(self, x0, y0, x1, y1, c, a=1.0):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.blend(x, y, c, a)

    def line(self, x0, y0, x1, y1, c, width=1.0, a=1.0):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            t = i / n
            self.disc_solid(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, c, a)

    def disc_solid(self, cx, cy, r, c, a=1.0):
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                cover = min(1.0, r - d + 0.5)
                if cover > 0:
                    self.blend(x, y, c, cover * a)

    def paste(self, other, ox, oy):
        """Copies another canvas in, pixels and alpha as they are."""
        for y in range(other.h):
            ty = oy + y
            if 0 <= ty < self.h:
                x0, x1 = max(0, -ox), min(other.w, self.w - ox)
                if x0 < x1:
                    s = (y * other.w + x0) * 4
                    d = (ty * self.w + ox + x0) * 4
                    self.px[d:d + (x1 - x0) * 4] = other.px[s:s + (x1 - x0) * 4]

    def upscaled(self, k):
        """A canvas k times as wide and high, each pixel a k x k block."""
        out = Canvas(self.w * k, self.h * k)
        rows = []
        for y in range(self.h):
            row = self.px[y * self.w * 4:(y + 1) * self.w * 4]
            wide = b"".join(bytes(row[i:i + 4]) * k for i in range(0, len(row), 4))
            rows.append(wide * k)
        out.px = bytearray(b"".join(rows))
        return out


def strip(frames):
    """The frames side by side, frame 0 on the left."""
    w, h = frames[0].w, frames[0].h
    out = Canvas(w * len(frames), h)
    for i, f in enumerate(frames):
        out.paste(f, i * w, 0)
    return out


def write_png(path, canvas):
    raw = bytearray()
    row = canvas.w * 4
    for y in range(canvas.h):
        raw.append(0)
        raw += canvas.px[y * row:(y + 1) * row]

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    ihdr = struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 6, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))
    tmp = path + ".part"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def png_size(path):
    """Width and height from a PNG's header, without decoding its pixels."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError(path + ": not a PNG")
    return struct.unpack(">II", head[16:24])


def read_png(path):
    """Width, height and straight RGBA bytes of an 8-bit RGBA or RGB PNG (what the generators
    and the game write)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat = 8, b""
    w = h = ctype = 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype not in (2, 6):
                raise ValueError(path + ": only 8-bit RGB or RGBA is read")
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    bpp = 4 if ctype == 6 else 3
    stride = w * bpp
    out = bytearray()
    prev = bytearray(stride)
    i = 0
    for _ in range(h):
        f = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out += line
        prev = line
    if bpp == 3:
        rgba = bytearray()
        for k in range(0, len(out), 3):
            rgba += out[k:k + 3] + b"\xff"
        out = rgba
    return w, h, bytes(out)
