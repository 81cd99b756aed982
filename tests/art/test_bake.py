"""Bakes small projects from end to end, and listens to the game's own sounds."""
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


def statistics(sound):
    report = subprocess.run(["sox", sound, "-n", "stats"], capture_output=True, text=True, check=True)
    return {name: float(value) for name, value in re.findall(r"(Pk lev dB|Length s) +(\S+)", report.stderr)}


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
        self.assertAlmostEqual(heard["Length s"], 1.25, places=2)
        self.assertAlmostEqual(heard["Pk lev dB"], -6, delta=1)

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
    def test_every_sound_is_audible_and_none_clips(self):
        baked = Path(os.environ["VORLA_RESOURCE_DIR"])
        sounds = {path.read_bytes(): path for path in baked.rglob("*") if path.suffix in (".mp3", ".ogg", ".wav")}
        self.assertTrue(sounds)
        for sound in sounds.values():
            with self.subTest(sound.name):
                self.assertTrue(-30 < statistics(sound)["Pk lev dB"] < -1)
