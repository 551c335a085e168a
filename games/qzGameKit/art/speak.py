#!/usr/bin/env python3
"""Speaks a game's voices from its text table with espeak-ng and writes each as Ogg Vorbis, mono,
22.05 kHz (espeak-ng's own rate), with a fixed stream serial so a second run writes the same bytes.
Run by hand (apt-get install espeak-ng vorbis-tools) and commit the files; the build never needs
espeak-ng. python3 games/qzGameKit/art/speak.py TABLE.tsv ASSETS_FOLDER

The table is tab-separated with the header "name	file	text": the sound's name after the class
prefix ("VOmp3"), its file under the assets folder ("media/VO.ogg") and the words. A game's library
generator declares the same files with gamekit.add_voices."""
import csv
import os
import subprocess
import sys
import tempfile


def voices(table):
    """The (name, file, text) rows of a voice table."""
    with open(table, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    if not rows or rows[0] != ["name", "file", "text"]:
        raise ValueError(f"{table}: the first row is name, file, text")
    for n, row in enumerate(rows[1:], 2):
        if len(row) != 3 or not all(row):
            raise ValueError(f"{table}:{n}: a row holds a name, a file and the words")
    return [tuple(row) for row in rows[1:]]


def speak(words, path, voice="en-gb", speed=140):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        wav = os.path.join(scratch, "voice.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-s", str(speed), "-w", wav, words], check=True)
        subprocess.run(["oggenc", "--quiet", "--serial", "1", "--quality", "4", "--discard-comments",
                        "--resample", "22050", "-o", path, wav], check=True)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: speak.py TABLE.tsv ASSETS_FOLDER")
    table, folder = sys.argv[1], sys.argv[2]
    for name, file, words in voices(table):
        speak(words, os.path.join(folder, file))
        print(f"{name}: {file}")


if __name__ == "__main__":
    main()
