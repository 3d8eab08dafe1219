#!/usr/bin/env python3
"""Checks of the voice lines: python3 sounds_test.py

Every clip the table voices is spoken by one speaker in one set of words, the words the game
shows with it, and the manifest gives it at least the time those words take to say.
"""

import glob
import json
import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import make_manifest  # noqa: E402
import sounds_generate  # noqa: E402

TABLE = os.path.join(HERE, "sounds_voice_lines.tsv")
MANIFEST = os.path.join(ROOT, "data", "assets.json")

CLIP = re.compile(r"sfx_\w+")
SPEAKER = re.compile(r"([A-Z][\w. ]{1,30}):\s")
# A string literal and those right after it (C++ joins them), a statement's end, or a comment.
CPP_TOKEN = re.compile(r'"(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*|;|//[^\n]*')
CPP_LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def table_rows():
    """(line number, clip, speaker, text) of every row, repeats included."""
    rows = []
    with open(TABLE, encoding="utf-8") as f:
        for number, row in enumerate(f, 1):
            row = row.rstrip("\n")
            if row and not row.startswith("#"):
                clip, speaker, text = (row.split("\t") + ["", ""])[:3]
                rows.append((number, clip, speaker, text))
    return rows


def cpp_text(token):
    text = "".join(CPP_LITERAL.findall(token))
    return re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), text)


def game_lines():
    """(where, clip, text) of every line the game queues with a clip: in the game's code, a text
    that opens with a speaker's name followed by a clip in the same statement; in the rooms, a
    dialogue trigger's head and text with its clip."""
    lines = []
    for path in sorted(glob.glob(os.path.join(ROOT, "src", "**", "*.cpp"), recursive=True)):
        if path.endswith("_test.cpp"):
            continue
        with open(path, encoding="utf-8") as f:
            source = f.read()
        text = None
        for m in CPP_TOKEN.finditer(source):
            token = m.group(0)
            if token == ";":
                text = None
            elif token.startswith('"'):
                value = cpp_text(token)
                if CLIP.fullmatch(value):
                    if text is not None:
                        where = f"{os.path.relpath(path, ROOT)}:{source.count(chr(10), 0, m.start()) + 1}"
                        lines.append((where, value, text))
                    text = None
                elif text is None and SPEAKER.match(value):
                    text = value
    for path in sorted(glob.glob(os.path.join(ROOT, "tools", "rooms", "src", "*.room"))):
        with open(path, encoding="utf-8") as f:
            for number, row in enumerate(f, 1):
                head = re.search(r'messageHead="([^"]*)"', row)
                words = re.search(r'messageText="([^"]*)"', row)
                clip = re.search(r"\baudio=(sfx_\w+)", row)
                if head and clip:
                    text = head.group(1) + " " + (words.group(1) if words else "")
                    lines.append((f"{os.path.relpath(path, ROOT)}:{number}", clip.group(1), text))
    return lines


def speaker_of(text):
    m = SPEAKER.match(text)
    return m.group(1) if m else None


def spoken_seconds(speaker, text):
    """What the manifest's rule gives the words of a line (its leading name is not spoken)."""
    words = sounds_generate.spoken_words(speaker, text)
    return make_manifest.spoken_length([{"value": f"{speaker}: {words}"}])


class VoiceLines(unittest.TestCase):
    def setUp(self):
        self.rows = table_rows()
        self.table = {clip: (speaker, text) for _, clip, speaker, text in self.rows}
        with open(MANIFEST, encoding="utf-8") as f:
            self.sounds = json.load(f)["sounds"]

    def test_each_clip_has_one_row_spoken_by_the_speaker_its_text_names(self):
        seen = {}
        for number, clip, speaker, text in self.rows:
            with self.subTest(line=number, clip=clip):
                self.assertNotIn(clip, seen, f"also on line {seen.get(clip)}")
                seen[clip] = number
                self.assertIn(speaker, sounds_generate.VOICES)
                self.assertTrue(text.strip())
                named = speaker_of(text)
                if named is not None:
                    self.assertEqual(named, speaker, "the voice is not the one the text names")

    def test_no_two_lines_of_different_speakers_share_a_clip(self):
        lines = game_lines()
        self.assertGreater(len(lines), 100, "the game's lines were not found")
        speakers = {}
        for where, clip, text in lines:
            speakers.setdefault(clip, {}).setdefault(speaker_of(text), where)
        for clip, spoken in speakers.items():
            if clip in self.table:
                spoken.setdefault(self.table[clip][0], "the voice table")
            with self.subTest(clip=clip):
                self.assertEqual(len(spoken), 1, spoken)

    def test_a_voiced_clip_says_the_words_the_game_shows_with_it(self):
        for where, clip, text in game_lines():
            if clip in self.table:
                with self.subTest(where=where, clip=clip):
                    self.assertEqual(text, self.table[clip][1])

    def test_no_clip_is_shorter_than_its_words_take_to_speak(self):
        for _, clip, speaker, text in self.rows:
            with self.subTest(clip=clip):
                self.assertIn(clip, self.sounds, "not a sound of the manifest")
                need = spoken_seconds(speaker, text)
                self.assertIsNotNone(need)
                self.assertGreaterEqual(self.sounds[clip]["length"], need)


if __name__ == "__main__":
    unittest.main()
