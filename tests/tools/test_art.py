"""The art kit's writer, texts table and sounds: what would let a generator write a library the
loader refuses, or a second run write other bytes."""
import os
import sys
import tempfile
import unittest
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from art import sound  # noqa: E402
from art.library import Library, el, instance  # noqa: E402
from art.shapes import path, shape  # noqa: E402
from art.text import CHINESE, ENGLISH, Texts, text  # noqa: E402


class Writer(unittest.TestCase):
    def test_refuses_what_the_format_does_not_have(self):
        for build in (lambda: el("shape", fill="#000000"), lambda: el("polygon"),
                      lambda: el("path", d="M0 0 H1", fil="#000000"), lambda: text("a", 0, 0, 10, 10, "Noto Sans", size=11)):
            with self.assertRaises(ValueError):
                build()

    def test_refuses_a_name_defined_twice(self):
        lib = Library("test")
        lib.symbol("a", [])
        with self.assertRaises(ValueError):
            lib.symbol("a", [])

    def test_writes_attributes_in_one_order_and_numbers_short(self):
        a = instance("s", y=0.49500000000000005, x=16.0, name="n", visible=False)
        b = instance("s", name="n", visible=False, x=16, y=0.495)
        self.assertEqual(a.lines(0), b.lines(0))
        self.assertEqual(a.lines(0), ['<instance name="n" symbol="s" x="16" y="0.495" visible="false"/>'])

    def test_text_is_escaped_and_html_goes_in_cdata(self):
        lib = Library("test")
        lib.symbol("t", [text("a < b & c", 0, 0, 10, 20, "Noto Sans"), text("<b>x</b>", 0, 0, 10, 20, "Noto Sans", html=True),
                         shape(path("M0 0 H1", fill="#000000", alpha=0.5))])
        out = lib.text()
        self.assertIn(">a &lt; b &amp; c</text>", out)
        self.assertIn("<![CDATA[<b>x</b>]]>", out)
        self.assertIn('fill-alpha="0.5"', out)


class TextsTable(unittest.TestCase):
    def table(self, body):
        f = tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False, encoding="utf-8")
        f.write(body)
        f.close()
        self.addCleanup(os.remove, f.name)
        return f.name

    def test_reads_each_edition_and_refuses_bad_rows(self):
        texts = Texts(self.table("key\ten\tzh\nwalls\tWalls\t牆身\nempty\tOnly English\t\n"))
        self.assertEqual(texts.get("walls", CHINESE), "牆身")
        self.assertEqual(texts.get("empty", CHINESE), "")
        with self.assertRaises(KeyError):
            texts.get("missing", ENGLISH)
        for body, message in (("key\ten\tzh\nwalls\tWalls\n", ":2: 2 cells"), ("key\ten\tzh\na\tb\tc\na\td\te\n", "twice"),
                              ("en\tzh\n", "key")):
            with self.assertRaisesRegex(ValueError, message):
                Texts(self.table(body))


class Sounds(unittest.TestCase):
    def test_noise_repeats_with_its_seed_and_every_sound_fades(self):
        self.assertEqual(sound.noise(0.1, seed=3), sound.noise(0.1, seed=3))
        self.assertNotEqual(sound.noise(0.1, seed=3), sound.noise(0.1, seed=4))
        for samples in (sound.tone(440, 0.1), sound.chirp(200, 800, 0.1), sound.siren(500, 900, 0.05, 0.1)):
            self.assertEqual((samples[0], samples[-1]), (0, 0))
            self.assertLessEqual(max(abs(v) for v in samples), 0.5)

    def test_wav_holds_every_sample(self):
        with tempfile.TemporaryDirectory() as folder:
            target = os.path.join(folder, "media", "beep.wav")
            sound.write_wav(target, sound.tone(440, 0.25))
            with wave.open(target) as f:
                self.assertEqual((f.getnchannels(), f.getframerate(), f.getnframes()), (1, sound.RATE, sound.RATE // 4))


if __name__ == "__main__":
    unittest.main()
