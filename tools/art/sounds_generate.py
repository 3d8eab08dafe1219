#!/usr/bin/env python3
"""Makes every sound of the manifest into OUT/<name>.wav.

Voice lines with words (sounds_voice_lines.tsv) are spoken by espeak-ng in their speaker's voice;
effects, music and ambience are synthesized with sox, each by the family its name tells. Every
file carries its name and, for a spoken line, the line's text in its INFO chunk (INAM, IART,
ICMT), so a recording of what the game played can be checked against what it showed.

A sound whose recipe has not changed since the last run is left alone. Without espeak-ng or sox
the sounds they make are skipped with one message each; the game then plays its stand-in tones.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RECIPE_VERSION = 1
RATE = 22050       # voices and effects
# Songs and beds are long, soft and low (below 4 kHz): a low rate keeps them small.
MUSIC_RATE = 11025

# espeak-ng voice, pitch (0-99), words a minute, then sox effects: one voice per speaker.
VOICES = {
    "Announcer": ("en-gb-x-rp+m7", 38, 150, ["highpass", "250", "lowpass", "3600", "reverb", "25"]),
    "Scientist": ("en-us+m3", 68, 178, []),
    "Supply Depot Guard": ("en-gb-scotland+m1", 42, 162, []),
    "Elswerth": ("en-gb+f2", 58, 168, []),
    "Kestermole": ("en-us+m1", 30, 156, ["bass", "+4"]),
    "Valrin": ("en-gb-x-rp+m6", 24, 138, ["reverb", "15"]),
    "Rukhar": ("en-029+croak", 18, 142, ["pitch", "-250", "overdrive", "6"]),
    "Garruk": ("en+m4", 12, 130, ["pitch", "-350", "overdrive", "8"]),
    "Soldier": ("en-us+m2", 46, 182, ["highpass", "200", "lowpass", "3800"]),
    "Scout": ("en-gb-x-gbclan+m5", 55, 172, []),
    "Farmer": ("en-gb-x-gbcwmd+m8", 44, 150, []),
    "Monk": ("en-gb-x-rp+m3", 34, 136, ["reverb", "10"]),
}

# Campaign tracks the missions switch to when night falls.
NIGHT_TRACKS = {"msc_CampaignP01M01track03"}

# Scales as semitones over the root.
MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
PHRYGIAN = [0, 1, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]


def load_voice_lines(path):
    """clip -> (speaker, text) from the checked-in table. A row that cannot be spoken is reported
    and left out, so its sound stays a blip and the tests name it; the build goes on."""
    lines = {}
    with open(path, encoding="utf-8") as f:
        for number, row in enumerate(f, 1):
            row = row.rstrip("\n")
            if not row or row.startswith("#"):
                continue
            parts = row.split("\t")
            if len(parts) != 3 or not parts[2].strip():
                print(f"sounds: {path}:{number}: want clip, speaker and text between tabs")
                continue
            clip, speaker, text = parts
            if speaker not in VOICES:
                print(f"sounds: {path}:{number}: no voice for the speaker {speaker!r}")
                continue
            lines[clip] = (speaker, text)
    return lines


def spoken_words(speaker, text):
    """The line less its leading "Name:", which the box shows but the voice does not say."""
    head = speaker + ":"
    return text[len(head):].strip() if text.startswith(head) else text.strip()


# ---------------------------------------------------------------------------------------------
# Effects: a synth and its effects per name; length is the manifest's, padded or cut.

def effect_chain(name):
    """The sox synth and effect arguments of an effect, picked by the family its name tells."""
    n = name.lower()
    v = int(re.search(r"(\d+)$", name).group(1)) if re.search(r"\d+$", name) else 1
    table = [
        ("pistolshot", "synth 0.18 whitenoise fade l 0 0.18 0.16 highpass 600 overdrive 10 vol 0.8"),
        ("assultrifle", "synth 0.12 whitenoise fade 0 0.12 0.11 bandpass 1500 1.2q overdrive 14"),
        ("shotgun", "synth 0.45 brownnoise fade l 0 0.45 0.42 lowpass 2500 overdrive 18 bass +8 "
                    "gain -n -1"),
        ("snipershoot", "synth 0.05 whitenoise highpass 900 overdrive 12 fade 0 0.05 0.04 : "
                        "synth 0.5 brownnoise lowpass 1400 fade l 0 0.5 0.48 vol 0.5 reverb 50"),
        ("enemyprojectile", f"synth 0.35 square {900 + 300 * v}:{200 + 60 * v} fade 0 0.35 0.3 "
                            "lowpass 3000 vol 0.4"),
        ("towerpulse", "synth 0.5 sine 180:900 fade 0 0.5 0.45 tremolo 30 60 vol 0.6"),
        ("explosion", "synth 2 brownnoise fade 0.01 2 1.9 lowpass 900 overdrive 12 bass +10 "
                      "reverb 40 gain -n -1"),
        ("demondeath", f"synth 0.6 sawtooth {160 + 25 * v}:{45 + 5 * v} fade 0 0.6 0.5 "
                       "overdrive 15 lowpass 1800"),
        ("demon0", f"synth 0.6 sawtooth {110 + 30 * v}:{140 + 20 * v} tremolo 18 70 fade 0.05 "
                   "0.6 0.3 overdrive 12 lowpass 1500"),
        ("zezerudeath", f"synth 0.6 triangle {420 + 40 * v}:{90 + 10 * v} fade 0 0.6 0.5 "
                        "tremolo 9 40 vol 0.6"),
        ("zezeruheal", f"synth 0.6 sine {500 + 50 * v}:{1200 + 80 * v} tremolo 12 40 "
                       "fade 0.05 0.6 0.35 reverb 30 vol 0.5"),
        ("playerdeath", f"synth 0.6 sawtooth {210 - 15 * v}:{90 - 5 * v} fade 0.02 0.6 0.45 "
                        "lowpass 1200 overdrive 5 vol 0.6"),
        ("playerlowhealth", "synth 0.12 sine 55 fade 0 0.12 0.1 pad 0 0.1 repeat 1 vol 0.9"),
        ("footstepsnow", f"synth 0.16 whitenoise fade 0 0.16 0.13 highpass {2200 + 300 * v} "
                         "tremolo 70 60 vol 0.35"),
        ("footstepwater", "synth 0.22 pinknoise fade 0 0.22 0.2 bandpass 900 0.6q "
                          "tremolo 25 60 vol 0.5"),
        ("footstep", f"synth 0.09 brownnoise fade 0 0.09 0.08 lowpass {500 + 120 * v} vol 0.8"),
        ("axechop", f"synth 0.18 sine {190 + 35 * v}:{120 + 20 * v} sine mix {1900 + 200 * v} "
                    "fade 0 0.18 0.16 overdrive 8 vol 0.8"),
        ("logsplit", "synth 0.35 whitenoise fade 0 0.35 0.3 bandpass 700 1q overdrive 10 "
                     "echo 0.8 0.5 40 0.3"),
        ("mining", f"synth 0.45 sine {1750 + 230 * v} sine mix {2630 + 310 * v} "
                   f"sine mix {4100 + 170 * v} fade 0 0.45 0.43 vol 0.5"),
        ("goldfind", "synth 0.12 pluck 988 pad 0 0.02 : synth 0.12 pluck 1319 pad 0 0.02 : "
                     "synth 0.3 pluck 1976 reverb 30"),
        ("caughtfish", "synth 0.2 pinknoise bandpass 1200 0.6q fade 0 0.2 0.18 : "
                       "synth 0.2 sine 700:1400 fade 0 0.2 0.1 vol 0.5"),
        ("crate", f"synth 0.25 brownnoise fade 0 0.25 0.2 bandpass {350 + 80 * v} 2q "
                  f"overdrive 6 : synth 0.12 sine {160 + 20 * v} fade 0 0.12 0.1"),
        ("buildingplaced", "synth 0.15 sine 90 fade 0 0.15 0.13 : synth 0.3 pluck 660 "
                           "pluck mix 990 reverb 20"),
        ("build", "synth 0.1 sine 240 sine mix 1800 fade 0 0.1 0.09 pad 0 0.12 repeat 1 "
                  "overdrive 6"),
        ("cantbuild", "synth 0.35 square 110 square mix 116 fade 0 0.35 0.3 lowpass 1200 vol 0.4"),
        ("upgrade", "synth 0.12 pluck 523 : synth 0.12 pluck 659 : synth 0.12 pluck 784 : "
                    "synth 0.24 pluck 1047 reverb 30"),
        ("objectivecomplete", "synth 0.5 pluck 523 pluck mix 659 pluck mix 784 pluck mix 1047 "
                              "reverb 40"),
        ("alert", "synth 0.15 sine 880 pad 0 0.05 : synth 0.25 sine 660 vol 0.6"),
        ("alarm", "synth 2 sine 500:1100 tremolo 1 100 vol 0.5"),
        ("noammo", "synth 0.04 whitenoise highpass 3000 fade 0 0.04 0.03 vol 0.6"),
        ("pickupitem", "synth 0.2 sine 600:1500 fade 0 0.2 0.1 vol 0.5"),
        ("medkit", "synth 0.4 sine 880 sine mix 1320 tremolo 6 40 fade 0.02 0.4 0.3 vol 0.5"),
        ("switchweapon", "synth 0.05 whitenoise highpass 2000 pad 0 0.08 : synth 0.06 "
                         "whitenoise bandpass 1200 2q vol 0.7"),
        ("flashlighton", "synth 0.03 whitenoise highpass 2500 fade 0 0.03 0.02 vol 0.5"),
        ("flashlightoff", "synth 0.03 whitenoise bandpass 1500 2q fade 0 0.03 0.02 vol 0.5"),
        ("teleport", "synth 0.6 sine 200:2400 sine mix 300:3000 flanger fade 0.05 0.6 0.3 vol 0.5"),
        ("portalanchor", "synth 0.6 sine 70 sine mix 140 tremolo 8 60 fade 0.05 0.6 0.3 vol 0.8"),
        ("portalhum", "synth 2 sine 60 sine mix 120 sine mix 181 tremolo 3 40 fade 0.3 2 0.3 "
                      "vol 0.6"),
        ("toofar", "synth 0.15 sine 700 pad 0 0.05 : synth 0.2 sine 500 vol 0.5"),
        ("hover", "synth 0.02 sine 2400 fade 0 0.02 0.015 vol 0.3"),
        ("mainmenuclick", "synth 0.06 sine 1200:700 fade 0 0.06 0.05 vol 0.5"),
        ("buttonclick", "synth 0.04 sine 1600:900 fade 0 0.04 0.03 vol 0.5"),
    ]
    for key, chain in table:
        if key in n:
            return chain
    return "synth 0.1 sine 1000 fade 0 0.1 0.08 vol 0.4"


def fit_to(length):
    """The sox effects that make a sound exactly `length` seconds long, its last hundredth faded
    out so that a cut tail does not click."""
    return ["pad", "0", f"{length}", "trim", "0", f"{length}", "fade", "0", f"{length}", "0.01"]


def effect_commands(name, length, out):
    """One sox command, or several joined for chains of parts split by ':' (played in turn)."""
    chain = effect_chain(name)
    parts = [p.strip() for p in chain.split(" : ")]
    if len(parts) == 1:
        return [["sox", "-n", "-r", str(RATE), "-c", "1", "-b", "16", out, *parts[0].split(),
                 *fit_to(length)]]
    inputs = [f"|sox -n -r {RATE} -c 1 -p {p}" for p in parts]
    return [["sox", *inputs, "-b", "16", out, *fit_to(length)]]


def unvoiced_line_commands(length, out):
    """A line without words yet: the radio's two blips over a little static."""
    return [["sox", "-m",
             f"|sox -n -r {RATE} -c 1 -p synth 0.07 sine 1250 pad 0 0.05 repeat 1 vol 0.35",
             f"|sox -n -r {RATE} -c 1 -p synth {length} brownnoise lowpass 2500 "
             f"fade 0.05 {length} 0.3 vol 0.04",
             "-b", "16", out, *fit_to(length)]]


# ---------------------------------------------------------------------------------------------
# Music and ambience: chords over a pad, a strummed or plucked figure and a pulse.

def seeded(name):
    return zlib.crc32(name.encode())


def music_style(name):
    """What sets a song apart: its mood (day, night, menu, enemy) and, for the campaign, the
    chapter's land (grassland, mountains, caves, desert, the demons' ship)."""
    s = seeded(name)
    style = {"root": 110 * 2 ** ((s % 7) / 12), "scale": MAJOR, "bar": 3.2, "pad": "triangle",
             "pluck": True, "beats": 4, "pulse": False, "lowpass": 4000, "reverb": 40,
             "tremolo": None, "progression": [0, 4, 5, 3]}
    chapter = re.search(r"P0(\d)M0(\d)track0(\d)", name)
    n = name.lower()
    night = "night" in n or name in NIGHT_TRACKS
    if night:
        style.update(scale=MINOR, bar=5.0, pad="sine", pluck=False, lowpass=1800, reverb=70,
                     tremolo=(0.2, 40), progression=[0, 5, 3, 4])
    elif "day" in n:
        style.update(scale=MAJOR, bar=2.6, beats=6, progression=[0, 3, 4, 0] if s % 2 else
                     [0, 5, 3, 4])
    elif "zezeru" in n:
        style.update(scale=PHRYGIAN, bar=2.4, pad="sawtooth", pluck=False, pulse=True,
                     lowpass=1400, reverb=30, progression=[0, 1, 0, 6])
    elif "gameover" in n:
        style.update(scale=MINOR, bar=6.0, pad="sine", pluck=False, lowpass=1500, reverb=80,
                     progression=[0, 5, 3, 4])
    elif "theme" in n:
        style.update(scale=DORIAN, bar=3.0, beats=3, pulse=True, progression=[0, 6, 5, 4])
    if chapter and not night:
        land = int(chapter.group(1))
        style.update({
            1: dict(scale=MAJOR, pad="triangle"),
            2: dict(scale=DORIAN, pad="sine", reverb=60),
            3: dict(scale=MINOR, pad="sine", pluck=False, pulse=True, lowpass=2200),
            4: dict(scale=PHRYGIAN, pad="triangle", beats=8, pulse=True),
            5: dict(scale=MINOR, pad="square", lowpass=1600, tremolo=(6, 30), pulse=True),
        }[land])
        style["bar"] = 2.4 + (seeded(name) % 5) * 0.3
    return style


def chord(style, degree):
    """Three notes of the scale from the degree, as frequencies."""
    scale = style["scale"]
    notes = []
    for step in (0, 2, 4):
        i = degree + step
        notes.append(style["root"] * 2 ** ((scale[i % 7] + 12 * (i // 7)) / 12))
    return notes


def song_commands(name, length, out, work):
    style = music_style(name)
    bar = style["bar"]
    bars = int(length // bar) + 1
    pad_parts, pluck_parts = [], []
    for b in range(bars):
        f = chord(style, style["progression"][b % len(style["progression"])])
        t = style["pad"]
        pad_parts.append(f"|sox -n -r {MUSIC_RATE} -c 1 -p synth {bar} {t} {f[0]:.2f} "
                         f"{t} mix {f[1]:.2f} {t} mix {f[2]:.2f} sine mix {f[0] / 2:.2f} "
                         f"vol 0.18 fade 0.4 {bar} 0.4")
        if style["pluck"]:
            beat = bar / style["beats"]
            hi = [x * 2 for x in f]
            pluck_parts.append(f"|sox -n -r {MUSIC_RATE} -c 1 -p synth {beat:.4f} "
                               f"pluck {hi[b % 3]:.2f} pluck mix {hi[(b + 1) % 3]:.2f} "
                               f"fade 0 {beat:.4f} {beat * 0.8:.4f} vol 0.25 "
                               f"repeat {style['beats'] - 1}")
    pad = os.path.join(work, "pad.wav")
    cmds = [["sox", *pad_parts, pad]]
    layers = [pad]
    if pluck_parts:
        pluck = os.path.join(work, "pluck.wav")
        cmds.append(["sox", *pluck_parts, pluck])
        layers.append(pluck)
    if style["pulse"]:
        pulse = os.path.join(work, "pulse.wav")
        beat = bar / 2
        cmds.append(["sox", "-n", "-r", str(MUSIC_RATE), "-c", "1", pulse, "synth", f"{beat:.4f}",
                     "sine", f"{style['root'] / 2:.2f}:{style['root'] / 3:.2f}", "fade", "0",
                     f"{beat:.4f}", f"{beat * 0.85:.4f}", "vol", "0.5", "repeat",
                     str(int(length / beat) + 1)])
        layers.append(pulse)
    effects = ["lowpass", str(style["lowpass"]), "reverb", str(style["reverb"])]
    if style["tremolo"]:
        effects += ["tremolo", *map(str, style["tremolo"])]
    mix = ["-m", *layers] if len(layers) > 1 else layers
    cmds.append(["sox", *mix, "-b", "16", out, *effects, "channels", "1", "norm", "-4",
                 "fade", "2", f"{length}", "3", *fit_to(length)])
    return cmds


def ambience_commands(name, length, out, work):
    """The grassland bed (wind and birds), its decorations (guitar, piano, a far voice) and the
    story intro's hum."""
    n = name.lower()
    s = seeded(name)
    if "looptrack" in n:
        wind = os.path.join(work, "wind.wav")
        birds = os.path.join(work, "birds.wav")
        chirps = [f"|sox -n -r {MUSIC_RATE} -c 1 -p synth 0.12 sine {2600 + 150 * (i % 5)}:"
                  f"{3400 + 200 * (i % 3)} fade 0 0.12 0.06 vol 0.2 "
                  f"pad 0 {1.3 + (i * 7 % 9) * 0.6:.1f}"
                  for i in range(int(length / 3))]
        return [["sox", "-n", "-r", str(MUSIC_RATE), "-c", "1", wind, "synth", f"{length}",
                 "brownnoise", "lowpass", "500", "tremolo", "0.1", "50", "vol", "0.5"],
                ["sox", *chirps, birds, "reverb", "50"],
                ["sox", "-m", wind, birds, "-b", "16", out, "channels", "1", "fade", "2",
                 f"{length}", "2", *fit_to(length)]]
    if "guitar" in n:
        f = 196 * 2 ** ((s % 5) / 12)
        chain = (f"synth 1.5 pluck {f:.2f} pluck mix {f * 1.5:.2f} echo 0.8 0.7 400 0.5 "
                 f"600 0.3 800 0.2")
    elif "piano" in n:
        f = 262 * 2 ** ((s % 7) / 12)
        chain = (f"synth 2.5 pluck {f:.2f} pluck mix {f * 1.26:.2f} pluck mix {f * 1.5:.2f} "
                 "reverb 60")
    elif "storyintro" in n:
        # The narration has no words yet: the portal's slow hum under the typed story.
        chain = (f"synth {length} sine 55 sine mix 82.4 sine mix 110.3 tremolo 0.25 50 "
                 f"fade 3 {length} 4 reverb 70")
    else:
        chain = "synth 3 sine 220 sine mix 330 tremolo 5 20 fade 0.8 3 1.5 lowpass 1200 reverb 80"
    return [["sox", "-n", "-r", str(MUSIC_RATE), "-c", "1", "-b", "16", out, *chain.split(),
             "vol", "0.6", *fit_to(length)]]


# ---------------------------------------------------------------------------------------------
# Voices

def voice_commands(speaker, text, out, work):
    voice, pitch, speed, effects = VOICES[speaker]
    raw = os.path.join(work, "raw.wav")
    return [["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-w", raw, "--stdin"],
            ["sox", raw, "-r", str(RATE), "-c", "1", "-b", "16", out, *effects, "norm", "-3",
             "pad", "0.05", "0.2"]], spoken_words(speaker, text)


# ---------------------------------------------------------------------------------------------

def add_info_chunk(path, fields):
    """Appends a LIST/INFO chunk with the fields (four-letter id -> text) to a WAV file."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError(f"{path} is not a WAV file")
    body = b"INFO"
    for key, text in fields.items():
        value = text.encode("utf-8") + b"\0"
        body += key.encode("ascii") + struct.pack("<I", len(value)) + value
        if len(value) % 2:
            body += b"\0"
    riff = data[12:] + b"LIST" + struct.pack("<I", len(body)) + body
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(riff) + 4) + b"WAVE" + riff)


def plan(name, info, lines, out_dir, work):
    """(commands, stdin text, INFO fields) for one sound."""
    out = os.path.join(out_dir, name + ".wav")
    length = max(0.05, float(info.get("length", 0.5)))
    fields = {"INAM": name}
    if name in lines:
        speaker, text = lines[name]
        cmds, words = voice_commands(speaker, text, out, work)
        fields.update(IART=speaker, ICMT=text)
        return cmds, words, fields
    if info.get("kind") == 1:
        return song_commands(name, length, out, work), None, fields
    if name.startswith(("sfx_Ambient", "sfx_StoryIntro_")):
        return ambience_commands(name, length, out, work), None, fields
    if re.match(r"sfx_(P\d\dM\d\d_\d+|\w+Summon\d+|\w+Command\d+)", name):
        return unvoiced_line_commands(length, out), None, fields
    return effect_commands(name, length, out), None, fields


def make(name, cmds, words, fields, out_dir):
    out = os.path.join(out_dir, name + ".wav")
    work = os.path.join(out_dir, ".work", name)
    for cmd in cmds:
        r = subprocess.run(cmd, input=words.encode() if cmd[0] == "espeak-ng" else None,
                           capture_output=True)
        if r.returncode != 0:
            # A half-made file would be played as the real one: leave the stand-in instead.
            if os.path.exists(out):
                os.remove(out)
            return f"{name}: {' '.join(cmd[:2])} failed: {r.stderr.decode(errors='replace')[:300]}"
    add_info_chunk(out, fields)
    shutil.rmtree(work, ignore_errors=True)
    return None


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--manifest", default="data/assets.json")
    p.add_argument("--lines", default=os.path.join(HERE, "sounds_voice_lines.tsv"))
    p.add_argument("--out", required=True)
    p.add_argument("--jobs", type=int, default=8)
    args = p.parse_args()

    with open(args.manifest, encoding="utf-8") as f:
        sounds = json.load(f)["sounds"]
    lines = load_voice_lines(args.lines)
    unknown = sorted(set(lines) - set(sounds))
    if unknown:
        print(f"sounds: {args.lines}: not sounds of the manifest: {', '.join(unknown)}")

    missing = [t for t in ("sox", "espeak-ng") if not shutil.which(t)]
    again = f"scripts/setup installs it; then delete {args.out.rstrip('/')}.stamp and build again"
    if "sox" in missing:
        print(f"sounds: sox is not installed ({again}); the game plays its stand-in tones")
        return 0
    if missing:
        print(f"sounds: espeak-ng is not installed ({again}); voice lines stay stand-in tones")

    os.makedirs(args.out, exist_ok=True)
    recipes_path = os.path.join(args.out, "recipes.json")
    try:
        with open(recipes_path, encoding="utf-8") as f:
            done = json.load(f)
    except (OSError, ValueError):
        done = {}

    jobs = {}
    for name, info in sounds.items():
        if info.get("file"):
            continue  # the manifest names a recording of its own
        if name in lines and missing:
            continue
        work = os.path.join(args.out, ".work", name)
        cmds, words, fields = plan(name, info, lines, args.out, work)
        key = hashlib.sha1(json.dumps([RECIPE_VERSION, cmds, words, fields]).encode()).hexdigest()
        if done.get(name) == key and os.path.exists(os.path.join(args.out, name + ".wav")):
            continue
        done.pop(name, None)
        os.makedirs(work, exist_ok=True)
        jobs[name] = (cmds, words, fields, key)

    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = {pool.submit(make, n, c, w, f, args.out): (n, k)
                   for n, (c, w, f, k) in jobs.items()}
        for fut in concurrent.futures.as_completed(results):
            name, key = results[fut]
            error = fut.result()
            if error:
                failures.append(error)
            else:
                done[name] = key
    shutil.rmtree(os.path.join(args.out, ".work"), ignore_errors=True)
    with open(recipes_path, "w", encoding="utf-8") as f:
        json.dump(done, f, indent=0, sort_keys=True)
    print(f"sounds: {len(jobs) - len(failures)} made, {len(sounds) - len(jobs)} unchanged")
    for failure in failures:
        print("sounds: " + failure, file=sys.stderr)
    # A recipe that fails leaves that sound a stand-in; the build goes on (tests report it).
    return 0


if __name__ == "__main__":
    sys.exit(main())
