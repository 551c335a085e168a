#!/usr/bin/env python3
"""Writes the spelling game's three asset libraries (assets/<package>/library.xml and media/), one
per class prefix, on the art kit and the game kit's shared art. The code looks up these names on
"MagicGameMc" (docs/games-spelling.md):

  questionMc   w1 to w20 (frame 1 not in the word, 2 in it), each with wordMc (a to z on frames 1
               to 26, the blank on 27), and lineMc
  btn_a..btn_z the letter buttons; soundBtn replays the word, soundBtnMc lends it its grey filter
  monkeyMc     the monkey on its tree: frames 2k-1 (slipping) and 2k (cheering) at height k, k = 1
               at the top, frame 9 at the foot; its part monkey a 36-frame animation

The voices are spoken by hand from tools/voices_<package>.tsv (games/qzGameKit/art/speak.py).
Run: python3 games/qzMagicBox/tools/make_library.py [ROOT]"""
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[2] / "tools"))
sys.path.insert(0, str(HERE.parents[1] / "qzGameKit" / "art"))
import gamekit  # noqa: E402
from art import output, style  # noqa: E402
from art.library import Library, el, frame, instance  # noqa: E402
from art.shapes import circle, linear_gradient, path, rect, rrect, shape  # noqa: E402
from art.text import ENGLISH, Texts, text  # noqa: E402

PACKAGES = ("qz_mg_b8", "qz_mg_d2", "qz_mg_g9")
TEXTS = Texts(HERE / "texts.tsv")
FONT = gamekit.FONT
ACCENT, DARK, LIGHT, PALE = gamekit.ACCENT, gamekit.ACCENT_DARK, gamekit.ACCENT_LIGHT, gamekit.ACCENT_PALE
FUR, FACE, BARK, LEAF = "#8A5A2B", "#E9C9A0", "#7A5230", "#4E9A4B"
LETTERS = "abcdefghijklmnopqrstuvwxyz"
KEY_ROWS = ("qwertyuiop", "asdfghjkl", "zxcvbnm")

TILE, TILE_GAP = 30, 2
TILES_X, TILES_Y = 140, 250
KEY, KEY_GAP = 46, 6
KEYS_Y = 388
TREE_X = 36
MONKEY_TOP, MONKEY_STEP = 120, 100
GREY = "0.3 0.59 0.11 0 0 0.3 0.59 0.11 0 0 0.3 0.59 0.11 0 0 0 0 0 0.6 0"


def tile_symbols(lib, n):
    letters = [[text(c, 0, 0, TILE, 36, FONT, size=24, color=style.TEXT, bold=True, align="center")] for c in LETTERS]
    lib.symbol(n("wordMc"), *letters, [], comment="A tile's letter: a to z on frames 1 to 26, the blank on 27.")
    out_of_word = [shape(path(rrect(0, 0, TILE, 40, 4), fill=style.TRACK, stroke=style.RULE)),
                   instance(n("wordMc"), name="wordMc", id=1, y=1)]
    in_word = [shape(path(rrect(0, 0, TILE, 40, 4), fill=style.WHITE, stroke=ACCENT, width=2),
                     path(f"M6 37 H{TILE - 6}", stroke=LIGHT, width=2, caps="round")),
               instance(n("wordMc"), name="wordMc", id=1, y=1)]
    lib.symbol(n("tile"), out_of_word, in_word, comment="A letter tile: frame 1 not in the word, 2 in it.")
    lib.symbol(n("line"), [shape(path(f"M0 0 H{10 * (TILE + TILE_GAP) - TILE_GAP}", stroke=DARK, width=3,
                                      caps="round"))], comment="The line under the word's tiles.")
    tiles = [instance(n("tile"), name=f"w{k}", x=(k - 1) * (TILE + TILE_GAP)) for k in range(1, 21)]
    lib.symbol(n("questionMc"), [*tiles, instance(n("line"), name="lineMc", y=50)],
               comment="The twenty tiles w1 to w20 and lineMc.")


def key_button(lib, name, face):
    def state(fill, edge, colour, dy):
        return [shape(path(rrect(0, dy, KEY, KEY), fill=fill, stroke=edge)),
                text(face, 0, 7 + dy, KEY, 32, FONT, size=22, color=colour, bold=True, align="center")]
    lib.button(name, state(style.WHITE, style.BORDER, DARK, 0), state(PALE, ACCENT, DARK, 0),
               state("#F6D3B4", DARK, DARK, style.DOWN_OFFSET), [shape(path(rrect(0, 0, KEY, KEY), fill="#000000"))])


def speaker(dy, colour):
    return [shape(path(f"M16 {22 + dy} H24 L34 {13 + dy} V{43 + dy} L24 {34 + dy} H16 Z", fill=colour),
                  path(f"M39 {20 + dy} Q45 {28 + dy} 39 {36 + dy}", stroke=colour, width=3, caps="round"),
                  path(f"M43 {15 + dy} Q53 {28 + dy} 43 {41 + dy}", stroke=colour, width=3, caps="round"))]


def sound_button(lib, n):
    size = 56
    face = lambda fill, edge, dy: [shape(path(disc_path(size, dy), fill=fill, stroke=edge)), *speaker(dy, style.WHITE)]  # noqa: E731
    lib.button(n("soundBtn"), face(ACCENT, DARK, 0), face(LIGHT, DARK, 0), face(DARK, DARK, style.DOWN_OFFSET),
               [shape(path(disc_path(size, 0), fill="#000000"))], comment="Says the word again.")
    lib.symbol(n("soundBtnLook"), face(ACCENT, DARK, 0), comment="The sound button's face, for its grey look.")


def disc_path(size, dy):
    return circle(size / 2, size / 2 + dy, size / 2)


def monkey_pose(k):
    """One frame of the monkey's animation: arms swing and the tail curls on a 12-frame cycle."""
    a = math.sin(2 * math.pi * k / 12)
    arm = 14 * a
    tail = 6 * math.cos(2 * math.pi * k / 12)
    return [shape(path(f"M46 58 Q66 {60 + tail:g} 62 {40 + tail:g}", stroke=FUR, width=5, caps="round"),
                  path(f"M18 34 L{4:g} {18 - arm:g}", stroke=FUR, width=7, caps="round"),
                  path(f"M46 34 L{60:g} {18 + arm:g}", stroke=FUR, width=7, caps="round"),
                  path(rrect(18, 30, 28, 32, 12), fill=FUR),
                  path(circle(12, 16, 7), fill=FUR), path(circle(52, 16, 7), fill=FUR),
                  path(circle(32, 18, 16), fill=FUR),
                  path(circle(32, 22, 11), fill=FACE),
                  path(circle(27, 17, 2.5), fill=style.DARK), path(circle(37, 17, 2.5), fill=style.DARK),
                  path(f"M26 {26 + a:g} Q32 {31 + a:g} 38 {26 + a:g}", stroke=style.DARK, width=2, caps="round"))]


def monkey_symbols(lib, n):
    lib.symbol(n("monkey"), *[monkey_pose(k) for k in range(36)],
               comment="The monkey, 36 frames of swinging arms; a word starts it at frame 25.")
    drops = [shape(path(f"M70 8 Q74 16 70 20 Q66 16 70 8 Z", fill="#5AA9E6"),
                   path(f"M78 26 Q82 34 78 38 Q74 34 78 26 Z", fill="#5AA9E6"))]
    stars = [shape(path(gamekit.star(74, 10, 8, 3.5), fill=gamekit.GOLD, stroke=DARK),
                   path(gamekit.star(-6, 20, 6, 2.5), fill=gamekit.GOLD, stroke=DARK))]
    frames = []
    for f in range(1, 10):
        k = (f + 1) // 2
        y = (k - 1) * MONKEY_STEP
        cheering = f % 2 == 0
        look = stars if cheering else drops
        rotation = 0 if cheering else -8
        frames.append(frame(instance(n("monkey"), name="monkey", id=1, y=y, rotation=rotation),
                            el("shape", *look[0].children, y=y),
                            label="cheer" if cheering else "slip"))
    lib.symbol(n("monkeyMc"), *frames, comment="The monkey on its tree: 2k-1 slipping and 2k cheering at height k.")


def tree():
    trunk_x, top, foot = TREE_X + 26, 96, 580
    leaves = [path(circle(TREE_X + 40 + dx, 86 + dy, r), fill=LEAF) for dx, dy, r in
              ((-26, 6, 34), (26, 0, 36), (0, -22, 38))]
    notches = [path(f"M{trunk_x + 6} {y} h12", stroke="#5E3E22", width=2, caps="round") for y in range(150, 560, 100)]
    return shape(path(rect(trunk_x, top, 28, foot - top), fill=BARK), *notches, *leaves,
                 path(f"M0 {foot} H{gamekit.WIDTH} V{gamekit.HEIGHT} H0 Z", fill="#9BC58C"))


def panel(lib, n, prefix):
    keys = []
    for row, letters in enumerate(KEY_ROWS):
        width = len(letters) * (KEY + KEY_GAP) - KEY_GAP
        x0 = TILES_X + (20 * (TILE + TILE_GAP) - TILE_GAP - width) / 2
        keys += [instance(n(f"key_{c}"), name=f"btn_{c}", x=x0 + i * (KEY + KEY_GAP), y=KEYS_Y + row * (KEY + KEY_GAP))
                 for i, c in enumerate(letters)]
    sky = shape(path(rect(0, 0, gamekit.WIDTH, gamekit.HEIGHT),
                     gradient=linear_gradient((gamekit.WIDTH, gamekit.HEIGHT, 90, 0, 0),
                                              [(0, "#FFF7EE"), (255, "#FCE3C8")])))
    board = shape(path(rrect(124, 150, 660, 180, 12), fill=style.WHITE, stroke=style.BORDER))
    title = text(TEXTS.get("title", ENGLISH), 124, 84, 660, 34, FONT, size=style.TITLE_SIZE, color=DARK, bold=True,
                 align="center")
    hint = text(TEXTS.get("level", ENGLISH), 124, 118, 660, 24, FONT, size=style.LABEL_SIZE, color=style.SECONDARY,
                align="center")
    sound_x = TILES_X + 5 * (TILE + TILE_GAP) - 28
    grey = el("instance", el("colorMatrix", values=GREY), name="soundBtnMc", symbol=n("soundBtnLook"),
              x=sound_x, y=166)
    lib.symbol(n("MagicGameMc"), [sky, tree(), board, title, hint,
                                  instance(n("questionMc"), name="questionMc", x=TILES_X, y=TILES_Y),
                                  instance(n("soundBtn"), name="soundBtn", x=sound_x, y=166), grey,
                                  instance(n("monkeyMc"), name="monkeyMc", x=TREE_X, y=MONKEY_TOP),
                                  *keys, *gamekit.kit_parts(prefix)],
               comment="The spelling game's panel.")


for package in PACKAGES:
    prefix = package + "_"
    folder = f"games/qzMagicBox/assets/{package}"
    n = lambda name: prefix + name  # noqa: E731
    lib = Library(f"The spelling game, package {package}. Written by games/qzMagicBox/tools/make_library.py.")
    gamekit.add_kit(lib, prefix, lambda relative: output(f"{folder}/{relative}"))
    tile_symbols(lib, n)
    for c in LETTERS:
        key_button(lib, n(f"key_{c}"), c)
    sound_button(lib, n)
    monkey_symbols(lib, n)
    panel(lib, n, prefix)
    gamekit.add_voices(lib, prefix, HERE / f"voices_{package}.tsv", folder)
    lib.write(output(f"{folder}/library.xml"))
