"""Bakes small projects from end to end, and listens to the game's own sounds."""
import array
import ctypes
import ctypes.util
import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from baker import emoji
from baker.errors import BakeError, Origin
from baker.output import update
from PIL import Image

SQUARE = """<svg params="color size=8" width="$size" height="${size * 2}">
  <linearGradient id="own"><stop stop-color="$color"/></linearGradient>
  <rect width="100%" height="100%" fill="url(#own)"/>
</svg>"""
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)
SOURCES = Path(__file__).resolve().parents[2] / "src"
SOUND_SUFFIXES = (".mp3", ".ogg", ".wav")
# What the code names itself; the files of the table's keys are tried by its own tests.
TABLE_FOLDER = "ddz_sound"
NEW_FORMAT, DONE = -11, -12
# A phone's loudspeaker plays little below 300 Hz.
SMALL_LOUDSPEAKER = ["highpass", "300", "highpass", "300"]
RATE = 44100


def statistics(sound, *effects):
    report = subprocess.run(["sox", sound, "-n", *effects, "stats"], capture_output=True, text=True, check=True)
    found = re.findall(r"(DC offset|Pk lev dB|RMS Pk dB|Length s) +(\S+)", report.stderr)
    return {name: float(value) for name, value in found}


def heard(sound):
    """The samples of a mono MP3 file, from the decoder behind the game's mixer."""
    decoder = ctypes.CDLL(ctypes.util.find_library("mpg123"))
    decoder.mpg123_new.restype = ctypes.c_void_p
    decoder.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
    decoder.mpg123_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    decoder.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t, ctypes.c_void_p]
    decoder.mpg123_delete.argtypes = [ctypes.c_void_p]
    handle = decoder.mpg123_new(None, None)
    try:
        if decoder.mpg123_open(handle, str(sound).encode()) != 0:
            raise AssertionError(f"{sound} does not open")
        block, count, samples, result = ctypes.create_string_buffer(1 << 16), ctypes.c_size_t(), array.array("h"), 0
        while result in (0, NEW_FORMAT):
            result = decoder.mpg123_read(handle, block, len(block), ctypes.byref(count))
            samples.frombytes(block.raw[: count.value])
        if result != DONE:
            raise AssertionError(f"{sound} stops decoding with error {result}")
        return [sample / 32768 for sample in samples]
    finally:
        decoder.mpg123_delete(handle)


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.project / "out"
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.project / "cache")))
        self.write("art/library/square.template.svg", SQUARE)

    def write(self, name, text):
        path = self.project / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def bake(self):
        return sorted(name for name in update(self.project, self.output) if "fonts/" not in name)

    def picture(self, name):
        with Image.open(self.output / name) as image:
            return image.convert("RGBA")

    def test_only_changes_are_baked_and_stale_files_go(self):
        self.write("art/hall/_mail/mail.pictures", "a_{red,blue}.png square color=$1\nb.png square color=red")
        self.write("res/hall/mail.xml", "<layout/>")
        self.assertEqual(self.bake(), ["hall/a_blue.png", "hall/a_red.png", "hall/b.png", "hall/mail.xml"])
        self.assertEqual(self.bake(), [])

        self.write("art/hall/_mail/mail.pictures", "a_red.png square color=red\nb.png square color=blue")
        self.assertEqual(self.bake(), ["hall/b.png"])
        self.assertEqual(self.picture("hall/b.png").getpixel((4, 12)), BLUE)
        self.assertFalse((self.output / "hall/a_blue.png").exists())

        shutil.rmtree(self.output / "hall")
        with mock.patch("subprocess.run", side_effect=AssertionError("the cache was not used")):
            self.assertEqual(self.bake(), ["hall/a_red.png", "hall/b.png", "hall/mail.xml"])

    def test_copies_of_a_template_keep_their_own_definitions(self):
        self.write(
            "art/share/pair.svg",
            '<svg width="16" height="16"><square color="red" x="4" y="8"/><square color="blue" x="12" y="8"/></svg>',
        )
        self.bake()
        pair = self.picture("share/pair.png")
        self.assertEqual([pair.getpixel((2, 2)), pair.getpixel((14, 14))], [RED, BLUE])

    def test_a_sheet_gathers_frames_from_several_sources(self):
        self.write("art/ddz/one.pictures", "[ui.plist]\nred_{1..9}.png square color=red size=$1")
        self.write("art/ddz/two.pictures", "ui.plist/blue.png square color=blue density=2")
        self.bake()
        index = json.loads((self.output / "ddz/ui.plist").read_text())
        texture = self.picture("ddz/" + index["texture"])
        self.assertEqual(len(index["frames"]), 10)
        self.assertEqual(index["frames"]["blue.png"][2:], [16, 32])
        self.assertEqual(index["densities"], {"blue.png": 2})
        for name, (x, y, width, height) in index["frames"].items():
            with_gutter = texture.crop((x - 1, y - 1, x + width + 1, y + height + 1))
            colors = {color: count for count, color in with_gutter.getcolors() if color[3]}
            self.assertEqual(colors, {BLUE if name == "blue.png" else RED: width * height}, name)

    def test_an_alias_plays_the_recipe_in_its_own_format(self):
        self.write("art/share/a.sounds", "cue.wav bell step=0.5 ring=0.25 peak=-6\n  C5 - E5")
        self.write("art/ddz/b.sounds", "voice.ogg = cue.wav")
        self.bake()
        self.assertEqual((self.output / "ddz/voice.ogg").read_bytes()[:4], b"OggS")
        heard = statistics(self.output / "ddz/voice.ogg")
        self.assertAlmostEqual(heard["Length s"], 1.25, delta=0.05)
        self.assertAlmostEqual(heard["Pk lev dB"], -6, delta=1)

    def test_a_cue_sounds_at_once_and_a_loop_joins_where_it_wraps_round(self):
        # The last note of the loop rings on past its end.
        self.write(
            "art/share/a.sounds",
            "cue.mp3 pluck ring=0.3 reverb=40 C5\nloop.mp3 pluck step=0.25 ring=0.6 loop=1 C5 E5 G5 A5",
        )
        self.bake()
        cue, loop = heard(self.output / "share/cue.mp3"), heard(self.output / "share/loop.mp3")
        self.assertGreater(max(map(abs, cue[: RATE // 500])), 0.1)
        self.assertLess(len(cue), 0.5 * RATE, "the silence after the reverb is cut")
        self.assertLess(abs(cue[-1]), 1e-4)

        self.assertEqual(len(loop), RATE)
        self.assertGreater(max(map(abs, loop[: RATE // 100])), 0.01, "the last note goes on at the start")
        round_the_end = loop[-50:] + loop[:50]
        steps = [abs(after - before) for before, after in zip(round_the_end, round_the_end[1:])]
        self.assertLessEqual(steps[49], 2 * sorted(steps)[len(steps) // 2] + 1e-3)

    def test_a_mistake_names_its_file_and_line(self):
        self.write("art/share/taken.pictures", "taken.png square color=red")
        opening = '<svg width="8" height="8">\n'
        for name, text, problem in [
            ("x.svg", opening + "<g></svg>", "mismatched tag"),
            ("x.svg", opening + '<rect fill="url(#glod)"/></svg>', "glod"),
            ("x.svg", opening + "<sqare/></svg>", "sqare"),
            ("x.svg", opening + "<feDropShadow/></svg>", "draws nothing"),
            ("x.pictures", "\na.png square", "'color' is missing"),
            ("x.pictures", "\na.png square color=red colour=red", "colour"),
            ("x.pictures", "\n../a.png square color=red", "leaves its folder"),
            ("x.pictures", "\ntaken.png square color=red", "also made by .*taken.pictures:1"),
            ("x.sounds", "\na.mp3 pluck H5", "not a note"),
            ("x.sounds", "\na.mp3 pluck loop=-1 C5", "positive"),
            ("x.sounds", "\na.mp3 = b.mp3", "b.mp3"),
        ]:
            with self.subTest(problem):
                source = self.write("art/hall/" + name, text)
                self.assertRaisesRegex(BakeError, f"{name}:2: .*{problem}", self.bake)
                source.unlink()

    def test_a_failed_download_of_the_emoji_is_reported_to_every_picture_but_tried_once(self):
        emoji._found.cache_clear()
        self.addCleanup(emoji._found.cache_clear)
        failure = BakeError(Origin(emoji.LOCK_FILE), "npm: no network")
        with mock.patch.object(emoji, "run_tool", side_effect=failure) as npm:
            for name in ["cat", "dog"]:
                self.assertRaisesRegex(BakeError, "no network", emoji.body, name, Origin(Path(name)))
        self.assertEqual(npm.call_count, 1)


class GameSoundsTest(unittest.TestCase):
    def setUp(self):
        baked = Path(os.environ["VORLA_RESOURCE_DIR"])
        # As the game finds them: "share/kit/coins.mp3" is "kit/coins.mp3".
        self.sounds = {
            str(path.relative_to(baked / path.relative_to(baked).parts[0])): path
            for path in baked.rglob("*")
            if path.suffix in SOUND_SUFFIXES
        }
        self.assertTrue(self.sounds)

    def test_every_sound_is_audible_steady_and_unclipped(self):
        for sound in {path.read_bytes(): path for path in self.sounds.values()}.values():
            with self.subTest(sound.name):
                heard, on_a_phone = statistics(sound), statistics(sound, *SMALL_LOUDSPEAKER)
                self.assertTrue(-30 < heard["Pk lev dB"] < -1)
                self.assertLess(abs(heard["DC offset"]), 0.001)
                self.assertLess(heard["RMS Pk dB"] - on_a_phone["RMS Pk dB"], 7, "lost on a small loudspeaker")

    def test_the_code_asks_for_every_sound_by_a_name_that_is_baked(self):
        literal = re.compile(r'"([\w/]+(?:{}))"'.format("|".join(re.escape(suffix) for suffix in SOUND_SUFFIXES)))
        named = {name for path in SOURCES.rglob("*.cpp") for name in literal.findall(path.read_text())}
        self.assertLessEqual(named, self.sounds.keys())
        unasked = {name for name in self.sounds if name.split("/")[0] != TABLE_FOLDER} - named
        self.assertEqual(unasked, set())
