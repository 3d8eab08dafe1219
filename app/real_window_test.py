#!/usr/bin/env python3
"""The real window: starts the windowed game (no --headless) on a virtual X display with a
replay, grabs its window from the X server a few seconds in and checks the picture is the game:
not black, not one colour, and the test map's grass over much of it. The grab is kept as
real_window.png beside the build for a person to look at. A second run opens the main menu and
compares its window with the headless picture of the menu scaled to the window's size, so a
picture drawn at the settings' size into a smaller window (cut off, off centre) fails; that grab
is kept beside the first as real_window_menu.png. Then the main menu opens on screens of
1280 x 720, 1920 x 1080 and 2560 x 1440, full screen and with --windowed, on an X server with no
window manager: a windowed window lies wholly on the screen, a full-screen one covers it, and the
screen itself shows the whole picture, the logo at its top left and the footer along its bottom.
Each screen's grab is kept as real_window_<width>x<height>[_windowed].png.

    app/real_window_test.py THRESKED_EXE SOURCE_DIR OUT_PNG

Without Xvfb or xwd the test is skipped (exit 77), unless THRESKED_CI is set, where that is a
failure: scripts/setup installs both.
"""
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

SKIP = 77
EXE, SOURCE, OUT_PNG = sys.argv[1:4] if len(sys.argv) == 4 else (None, None, None)
REPLAY = "data/replays/chop_tree.txt"
ROOM = "rm_PlayTest"  # the test map the replay walks on
WINDOW = "Thresked"
SETTLE_SECONDS = 4  # after the window shows: the room is entered and the replay walking


def read_xwd(data):
    """Width, height and a function giving (r, g, b) at a pixel, from an xwd dump of a
    true-colour window."""
    (header_size, _version, _format, _depth, w, h, _xoff, byte_order, _unit, _bit_order, _pad,
     bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask, blue_mask, _bits_rgb,
     _entries, ncolors) = struct.unpack(">20I", data[:80])
    masks = (red_mask, green_mask, blue_mask)
    if bits_per_pixel not in (24, 32) or masks != (0xFF0000, 0xFF00, 0xFF):
        raise ValueError(f"an xwd picture of {bits_per_pixel} bits with masks "
                         f"{red_mask:x} {green_mask:x} {blue_mask:x} is not read here")
    pixels = data[header_size + ncolors * 12:]
    # A grab of the whole screen may come packed, three bytes a pixel, in rows padded longer.
    step = bits_per_pixel // 8
    if len(pixels) < bytes_per_line * h:
        raise ValueError("the xwd picture is cut short")
    lsb = byte_order == 0

    def rgb(x, y):
        o = y * bytes_per_line + x * step
        b0, b1, b2 = pixels[o], pixels[o + 1], pixels[o + 2]
        if lsb:
            return b2, b1, b0
        return pixels[o + step - 3], pixels[o + step - 2], pixels[o + step - 1]
    return w, h, rgb


def samples_of(picture):
    """Every fourth pixel of every fourth row."""
    w, h, rgb = picture
    return [rgb(x, y) for y in range(0, h, 4) for x in range(0, w, 4)]


def mean_level(samples):
    return sum(sum(c) for c in samples) / (3 * len(samples))


def is_black(picture):
    """Nothing drawn. The test map opens at dawn, whose light map leaves the ground dim (a mean
    level near 30), so only a far darker picture counts as black."""
    return mean_level(samples_of(picture)) <= 10


def grass_share(samples):
    """The share of the samples that are grass green: green well above red and blue, measured
    relatively, since the dawn light map leaves the grass dim."""
    return sum(1 for r, g, b in samples if g >= 20 and g > r * 1.15 and g > b * 1.15) / len(samples)


def save_png(path, w, h, rgb):
    sys.dont_write_bytecode = True  # nothing written into the source tree
    sys.path.insert(0, os.path.join(SOURCE, "tools", "art"))
    from ground_paint import Canvas, write_png
    cv = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            cv.set(x, y, rgb(x, y))
    write_png(path, cv)


def read_picture_png(path):
    """A PNG the game wrote, as (width, height, rgb) like read_xwd."""
    sys.dont_write_bytecode = True
    sys.path.insert(0, os.path.join(SOURCE, "tools", "art"))
    from ground_paint import read_png
    w, h, rgba = read_png(path)

    def rgb(x, y):
        o = (y * w + x) * 4
        return rgba[o], rgba[o + 1], rgba[o + 2]
    return w, h, rgb


def block_means(picture, cols, rows):
    """The mean colour of each of cols x rows equal blocks, row by row, every other pixel."""
    w, h, rgb = picture
    out = []
    for by in range(rows):
        for bx in range(cols):
            total, n = [0, 0, 0], 0
            for y in range(by * h // rows, (by + 1) * h // rows, 2):
                for x in range(bx * w // cols, (bx + 1) * w // cols, 2):
                    for i, c in enumerate(rgb(x, y)):
                        total[i] += c
                    n += 1
            out.append(tuple(t / n for t in total))
    return out


def pixels_in(picture, box, wanted):
    """How many pixels for which wanted(r, g, b) holds lie in box (fractions of the picture:
    left, top, right, bottom)."""
    w, h, rgb = picture
    left, top, right, bottom = box
    return sum(1 for y in range(int(top * h), int(bottom * h))
               for x in range(int(left * w), int(right * w)) if wanted(*rgb(x, y)))


def logo_pixels(picture, box):
    """How many pixels of the menu logo's orange lettering lie in box."""
    return pixels_in(picture, box, lambda r, g, b: r > 150 and r > g + 30 and g > b + 30)


def footer_pixels(picture, box):
    """How many pixels of the footer's white lettering lie in box."""
    return pixels_in(picture, box, lambda r, g, b: r > 200 and g > 200 and b > 200)


def crop(picture, x0, y0, w, h):
    """The part of a picture that a rectangle of it covers, as a picture of its own."""
    _, _, rgb = picture
    return w, h, lambda x, y: rgb(x0 + x, y0 + y)


def window_geometry(env):
    """The game window's place on the screen, (x, y, width, height), or None before it shows."""
    done = subprocess.run(["xwininfo", "-name", WINDOW], env=env, capture_output=True, text=True)
    if done.returncode != 0:
        return None
    fields = {}
    for line in done.stdout.splitlines():
        key, _, value = line.strip().partition(":")
        fields[key] = value.strip()
    try:
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))
    except (KeyError, ValueError):
        return None


def missing_tools():
    return [t for t in ("Xvfb", "xwd", "xwininfo") if shutil.which(t) is None]


class RealWindow(unittest.TestCase):
    def setUp(self):
        self.user_dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.user_dir.cleanup)
        self.env = self.start_screen(1920, 1080)

    def start_screen(self, width, height):
        """A virtual X server of one screen of that size, with no window manager; the
        environment that reaches it."""
        # -displayfd: the server picks a free display and writes its number, so runs side by
        # side never meet.
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-nolisten",
             "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop, xvfb)
        line = xvfb.stdout.readline().decode().strip()
        self.assertTrue(line.isdigit(), "Xvfb did not start")
        env = dict(os.environ, DISPLAY=":" + line)
        env.pop("WAYLAND_DISPLAY", None)
        return env

    @staticmethod
    def stop(proc):
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()

    def grab(self, game, ready=lambda picture: not is_black(picture), env=None, root=False):
        """The window's picture (with `root`, the whole screen's), once the window has shown
        for a few seconds and is ready.

        On a loaded machine the first frame can come well after the window maps, and the play
        shows only once the briefing has faded, so the window is grabbed again until `ready`
        holds or the minute is up; the last picture is returned either way."""
        env = env or self.env
        target = ["-root"] if root else ["-name", WINDOW]
        deadline = time.monotonic() + 60
        shown = None
        picture = None
        while time.monotonic() < deadline:
            self.assertIsNone(game.poll(), "the game ended before its window could be grabbed")
            if root and window_geometry(env) is None:
                time.sleep(0.5)
                continue
            done = subprocess.run(["xwd", "-silent"] + target, env=env, capture_output=True)
            if done.returncode == 0 and done.stdout:
                if shown is None:
                    shown = time.monotonic()
                elif time.monotonic() - shown >= SETTLE_SECONDS:
                    picture = read_xwd(done.stdout)
                    if ready(picture):
                        return picture
            time.sleep(0.5)
        if picture is None:
            self.fail(f"no window named {WINDOW} showed within a minute")
        return picture

    def test_the_windowed_game_shows_the_test_map(self):
        game = subprocess.Popen([EXE, "--room", ROOM, "--input", REPLAY,
                                 "--user-dir", self.user_dir.name],
                                cwd=SOURCE, env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE)
        self.addCleanup(self.stop, game)
        picture = self.grab(game, lambda p: grass_share(samples_of(p)) > 0.3)
        w, h, rgb = picture
        save_png(OUT_PNG, w, h, rgb)
        self.assertEqual((w, h), (1920, 1080), "the full-screen game covers the 1920 x 1080 screen")

        samples = samples_of(picture)
        counts = {}
        for c in samples:
            counts[c] = counts.get(c, 0) + 1
        self.assertFalse(is_black(picture), "the window is black")
        self.assertGreater(len(counts), 200, "the window shows only a few colours")
        self.assertLess(max(counts.values()), len(samples) * 0.5, "one colour fills the window")
        self.assertGreater(grass_share(samples), 0.3, "the test map's grass is not on the screen")

    def test_the_main_menu_fills_the_window_as_the_headless_picture(self):
        # The menu sizes its room to the desktop (1920 x 1080 here) and the window to the same,
        # windowed; the picture is drawn at the room's size and scaled to the window.
        game = subprocess.Popen([EXE, "--windowed", "--user-dir", self.user_dir.name],
                                cwd=SOURCE, env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop, game)
        window = self.grab(game)
        w, h, rgb = window
        save_png(OUT_PNG.replace(".png", "_menu.png"), w, h, rgb)
        self.assertEqual((w, h), (1920, 1080), "the menu's window takes the screen's size")

        with tempfile.TemporaryDirectory() as other_user, tempfile.TemporaryDirectory() as out:
            shot = os.path.join(out, "menu.png")
            subprocess.run([EXE, "--headless", "--steps", "60", "--screenshot", shot,
                            "--user-dir", other_user], cwd=SOURCE, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            headless = read_picture_png(shot)
        self.assertEqual(headless[:2], (1920, 1080), "the headless menu is drawn at 1920 x 1080")

        logo = (0.0, 0.05, 0.15, 0.15)  # the logo on the side bar, above the buttons
        self.assertGreater(logo_pixels(headless, logo), 200, "the headless menu shows no logo")
        self.assertGreater(logo_pixels(window, logo), 200 * (1280 / 1920) ** 2 * 0.5,
                           "the window shows no logo where the menu has it")
        cols, rows = 16, 9
        differences = [max(abs(a - b) for a, b in zip(p, q))
                       for p, q in zip(block_means(window, cols, rows),
                                       block_means(headless, cols, rows))]
        far = [i for i, d in enumerate(differences) if d > 24]
        self.assertLess(len(far), cols * rows // 20,
                        f"the window differs from the headless menu in {len(far)} of "
                        f"{cols * rows} blocks (row, column): "
                        f"{[(i // cols, i % cols) for i in far][:12]}")

    def test_the_window_and_the_whole_picture_are_on_every_screen(self):
        for width, height in ((1280, 720), (1920, 1080), (2560, 1440)):
            for windowed in (True, False):
                with self.subTest(screen=f"{width}x{height}", windowed=windowed):
                    self.check_menu_on_screen(width, height, windowed)

    def check_menu_on_screen(self, width, height, windowed):
        env = self.start_screen(width, height)
        with tempfile.TemporaryDirectory() as user:
            game = subprocess.Popen([EXE, "--user-dir", user] + (["--windowed"] if windowed else []),
                                    cwd=SOURCE, env=env, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
            try:
                screen = self.grab(game, env=env, root=True)
                place = window_geometry(env)
            finally:
                self.stop(game)
        name = f"_{width}x{height}" + ("_windowed" if windowed else "") + ".png"
        save_png(OUT_PNG.replace(".png", name), *screen)
        self.assertIsNotNone(place, "the window went before it could be measured")
        x, y, w, h = place
        if windowed:
            self.assertTrue(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
                            f"the window {w} x {h} at +{x}+{y} does not lie on the screen")
        else:
            self.assertEqual(place, (0, 0, width, height), "full screen does not cover the screen")
        # What the screen shows of the window: the logo at the picture's top left, the footer
        # along its bottom, each where the headless menu has it.
        picture = crop(screen, x, y, min(w, width - x), min(h, height - y))
        self.assertFalse(is_black(picture), "the screen shows no picture")
        self.assertGreater(logo_pixels(picture, (0.0, 0.02, 0.25, 0.25)), 100,
                           "the screen shows no logo")
        self.assertGreater(footer_pixels(picture, (0.2, 0.95, 0.8, 1.0)), 100,
                           "the screen shows no footer")


if __name__ == "__main__":
    if EXE is None:
        sys.exit(__doc__)
    lacking = missing_tools()
    if lacking:
        message = "real window: " + " and ".join(lacking) + " missing (scripts/setup installs them)"
        if os.environ.get("THRESKED_CI"):
            sys.exit(message + ", needed under CI")
        print(message + ": skipped")
        sys.exit(SKIP)
    unittest.main(argv=sys.argv[:1], verbosity=1)
