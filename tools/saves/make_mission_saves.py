#!/usr/bin/env python3
"""Makes the saves the mission tests start from: app/testdata/saves/<room>.ini for each row of
app/testdata/saves/saves.tsv, by the game itself, and beside each the summary it loads to.

Usage: tools/saves/make_mission_saves.py [--game EXE] [--check] [ROOM ...]

Each row names a room, the replay that plays it (in data/replays; "-" for none: the briefing is
dismissed at step 17 and nothing else is pressed) and a step. The game plays the replay headless
up to that step, then saves from its debug console ("save" writes the save folder's
test_file.ini), and that file becomes <room>.ini. Run it again when the save format or the game
before those steps changes; with ROOMs, only their rows are made. Then the checked-in saves'
test, run by the app_tests beside the game with THRESKED_MAKE_SUMMARIES set, loads every save
from a pause menu and writes <room>.summary, the summary it loads to. --check writes nothing and
fails when a checked-in save differs from what the game now makes. The game is
build/release/app/thresked unless --game names another. Standard library only.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SAVES = ROOT / "app" / "testdata" / "saves"
NO_REPLAY = "replay 1\nseed 1\n@17 key tap vk_alt\n"
STEP = re.compile(r"^@(\d+) ")


def rows():
    """(room, replay text, step) for each row of the list."""
    out = []
    for number, line in enumerate((SAVES / "saves.tsv").read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) != 3 or not parts[2].isdigit():
            sys.exit(f"saves.tsv:{number}: want room, replay and step between tabs")
        room, replay, step = parts
        text = NO_REPLAY if replay == "-" else (ROOT / "data" / "replays" / replay).read_text()
        out.append((room, text, int(step)))
    return out


def replay_to(text, step):
    """The replay's lines before `step`, then the console's save at `step`: the console opens,
    which holds the game, "save" is typed and entered, and the console closes again."""
    kept = [line for line in text.splitlines()
            if not (STEP.match(line) and int(STEP.match(line).group(1)) >= step)]
    kept += [f"@{step} key tap vk_f12", f'@{step + 2} text "save"', f"@{step + 3} key tap vk_enter",
             f"@{step + 5} key tap vk_f12"]
    return "\n".join(kept) + "\n"


def make(game, room, text, step, work):
    """The save's bytes, or exits naming what went wrong."""
    replay = work / f"{room}.txt"
    replay.write_text(replay_to(text, step))
    user = work / room
    user.mkdir()
    run = subprocess.run([str(game), "--headless", "--room", room, "--input", str(replay),
                          "--user-dir", str(user), "--steps", str(step + 40)],
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    made = user / "savegame" / "test_file.ini"
    if run.returncode != 0 or not made.exists():
        sys.exit(f"{room}: the game made no save at step {step}\n{run.stderr}")
    return made.read_bytes()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=str(ROOT / "build" / "release" / "app" / "thresked"))
    parser.add_argument("--check", action="store_true")
    parser.add_argument("rooms", nargs="*")
    args = parser.parse_args()
    stale = []
    with tempfile.TemporaryDirectory() as work, ThreadPoolExecutor() as games:
        table = [r for r in rows() if not args.rooms or r[0] in args.rooms]
        saves = games.map(lambda r: make(Path(args.game), *r, Path(work)), table)
        for (room, _, step), made in zip(table, saves):
            target = SAVES / f"{room}.ini"
            if args.check:
                if not target.exists() or target.read_bytes() != made:
                    stale.append(target.name)
            else:
                target.write_bytes(made)
                print(f"{target.relative_to(ROOT)}: step {step}, {len(made)} bytes")
    if not args.check:
        tests = Path(args.game).parent / "app_tests"
        made = subprocess.run([str(tests), "--gtest_filter=*CheckedInSaveTest*"],
                              env={**os.environ, "THRESKED_MAKE_SUMMARIES": "1"},
                              stdout=subprocess.DEVNULL)
        if made.returncode != 0:
            sys.exit(f"{tests}: the saves' summaries were not made")
    if stale:
        print("not what the game now makes: " + ", ".join(stale) +
              " (run tools/saves/make_mission_saves.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
