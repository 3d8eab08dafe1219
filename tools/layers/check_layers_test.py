#!/usr/bin/env python3
"""The layer check on the game's own folders with a fault planted, and on small trees of its own."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(HERE, "check_layers.py")


def run(src, exceptions):
    r = subprocess.run([sys.executable, TOOL, "--src", src, "--exceptions", exceptions],
                       capture_output=True, text=True)
    return r.returncode, r.stderr


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class PlantedFaults(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tmp)

    def test_an_upward_include_in_the_game_fails_and_names_the_file(self):
        src = os.path.join(self.tmp, "src")
        shutil.copytree(os.path.join(ROOT, "src"), src,
                        ignore=shutil.ignore_patterns("*.md", "*.txt", "*.cmake"))
        exceptions = os.path.join(HERE, "layer_exceptions.txt")
        self.assertEqual(run(src, exceptions), (0, ""))
        with open(os.path.join(src, "game", "globals.h"), "a", encoding="utf-8") as f:
            f.write('#include "session/console.h"\n')
        code, err = run(src, exceptions)
        self.assertEqual(code, 1)
        self.assertIn("src/game/globals.h includes session/console.h: session/ is above game/", err)

    def test_small_trees(self):
        cases = [
            # (files, exception lines, expected exit code, text the report holds)
            ({"game/a.h": "", "world/b.h": '#include "game/a.h"\n'}, "", 0, ""),
            ({"game/a.h": '#include "world/b.h"\n', "world/b.h": ""}, "", 1,
             "src/game/a.h includes world/b.h"),
            ({"game/a.h": '#include "world/b.h"\n', "world/b.h": ""},
             "game/a.h -> world/b.h  # the floor asks the world\n", 0, ""),
            ({"game/a.h": '#include "world/b.h"\n', "world/b.h": ""},
             "game/a.h -> world/b.h\n", 1, "expected 'file -> header  # reason'"),
            ({"game/a.h": "", "world/b.h": ""},
             "game/a.h -> world/b.h  # gone since\n", 1, "no longer occurs"),
            ({"game/a_test.cpp": '#include "world/b.h"\n', "world/b.h": "",
              "game/x_test_support.h": '#include "world/b.h"\n'}, "", 0, ""),
            ({"attic/a.h": "", "game/b.h": '#include "attic/a.h"\n'}, "", 1,
             "src/attic: a folder with no layer"),
            ({"game/a.h": '#include <vector>\n#include "engine/x.h"\n'}, "", 0, ""),
        ]
        for n, (files, listed, code, text) in enumerate(cases):
            with self.subTest(case=n):
                src = os.path.join(self.tmp, str(n), "src")
                for path, body in files.items():
                    write(os.path.join(src, path), body)
                exceptions = os.path.join(self.tmp, str(n), "exceptions.txt")
                write(exceptions, listed)
                got_code, err = run(src, exceptions)
                self.assertEqual(got_code, code, err)
                self.assertIn(text, err)


if __name__ == "__main__":
    unittest.main()
