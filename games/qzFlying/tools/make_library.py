#!/usr/bin/env python3
"""Writes the flying game's library (assets/qz_flg_d9/: library.xml and media/) on the art kit and
the game kit's art: the panel "FlyingGamePanel" with the bird, the two sky tiles, the category
question, the hidden answer template (three categories, six right and six wrong words each), the
word item, the bubble and the kit's symbols; the voices of assets/voices.tsv (spoken by
games/qzGameKit/art/speak.py). python3 games/qzFlying/tools/make_library.py [ROOT]"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[2] / "tools"))
sys.path.insert(0, str(HERE.parents[1] / "qzGameKit" / "art"))
import gamekit  # noqa: E402
from art import output, style  # noqa: E402
from art.library import Library, frame, instance  # noqa: E402
from art.shapes import circle, linear_gradient, path, polyline, rect, rrect, shape  # noqa: E402
from art.text import ENGLISH, Texts, text  # noqa: E402

PACKAGE = "qz_flg_d9"
PREFIX = PACKAGE + "_"
FOLDER = f"games/qzFlying/assets/{PACKAGE}"
TEXTS = Texts(HERE.parent / "assets" / "texts.tsv")
CATEGORIES = 3
WORDS_PER_LIST = 6
WORDS = 2 * WORDS_PER_LIST * CATEGORIES
TILE_W, TILE_H = 1500, gamekit.HEIGHT
GROUND = 540
BIRD_HOME = (150, 269)
CARD_W, CARD_H = 150, 58
BUBBLE_R = 38
ANIMATION_FRAMES = 12
SKY_TOP, SKY_LOW = "#7CC6EE", "#E3F4FC"
GRASS, GRASS_DARK = "#7CC36B", "#5AA24C"
BIRD, BIRD_DARK, BEAK = "#F2B705", gamekit.ACCENT_DARK, gamekit.ACCENT
RIGHT_GLOW, WRONG_GREY = gamekit.GREEN, "#9AA5B1"


def n(name):
    return PREFIX + name


def t(key):
    return TEXTS.get(key, ENGLISH)


def ellipse(cx, cy, rx, ry):
    kx, ky = rx * 0.5523, ry * 0.5523
    p = lambda *v: " ".join(f"{x:g}" for x in v)  # noqa: E731
    return (f"M{p(cx + rx, cy)} C{p(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry)} "
            f"C{p(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy)} "
            f"C{p(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry)} "
            f"C{p(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy)} Z")


def cloud(x, y, size):
    """A cloud of three discs on a flat base, size wide."""
    r = size / 4
    return [path(circle(x + r, y, r), fill=style.WHITE), path(circle(x + 2 * r, y - r * 0.6, r * 1.3), fill=style.WHITE),
            path(circle(x + 3 * r, y, r), fill=style.WHITE), path(rect(x + r, y, 2 * r, r), fill=style.WHITE)]


def sky_tile(clouds):
    """One tile of the background: a sky graded from top to bottom and a grass band, both the same
    at every x, so the tiles meet without a seam at any overlap; clouds keep clear of the edges and
    of the overlaps (100 and 370 points)."""
    sky = path(rect(0, 0, TILE_W, GROUND),
               gradient=linear_gradient((TILE_W, GROUND, 90, 0, 0), [(0, SKY_TOP), (255, SKY_LOW)]))
    grass = path(rect(0, GROUND, TILE_W, TILE_H - GROUND), fill=GRASS)
    stripe = path(rect(0, GROUND, TILE_W, 6), fill=GRASS_DARK)
    puffs = [p for x, y, size in clouds for p in cloud(x, y, size)]
    return [shape(sky, grass, stripe, *puffs)]


def hit_part(name, d, fill):
    return name, [shape(path(d, fill=fill, stroke=BIRD_DARK, width=2))]


def bird_parts():
    """The flying bird's three hit parts around its centre: head, body and wing."""
    return [hit_part("head", circle(34, -14, 20), BIRD),
            hit_part("body", ellipse(0, 4, 40, 28), BIRD),
            hit_part("wing", ellipse(-6, 2, 22, 13), "#E9A300")]


def beak_and_eye(dy=0, eye=style.TEXT):
    return [path(polyline([(52, -18 + dy), (70, -11 + dy), (52, -5 + dy)], closed=True), fill=BEAK),
            path(circle(40, -19 + dy, 4), fill=eye)]


def catch_frames(right):
    """A catch, 12 frames played once: a right catch lifts the bird with a green ring of sparkles,
    a wrong one shakes it grey."""
    frames = []
    for k in range(ANIMATION_FRAMES):
        phase = k / (ANIMATION_FRAMES - 1)
        if right:
            lift = -10 * (1 - abs(2 * phase - 1))
            ring = [path(circle(0, lift, 50 + 20 * phase), stroke=RIGHT_GLOW, width=4, stroke_alpha=1 - 0.7 * phase)]
            body = [path(ellipse(0, 4 + lift, 40, 28), fill=BIRD, stroke=BIRD_DARK, width=2),
                    path(circle(34, -14 + lift, 20), fill=BIRD, stroke=BIRD_DARK, width=2),
                    path(ellipse(-6, 2 + lift - 8 * phase, 22, 13), fill="#E9A300", stroke=BIRD_DARK, width=2),
                    *beak_and_eye(lift)]
            frames.append([shape(*ring, *body)])
        else:
            shake = 8 * (1 if k % 2 == 0 else -1) * (1 - phase)
            body = [path(ellipse(shake, 4, 40, 28), fill=WRONG_GREY, stroke=style.SECONDARY, width=2),
                    path(circle(34 + shake, -14, 20), fill=WRONG_GREY, stroke=style.SECONDARY, width=2),
                    path(ellipse(-6 + shake, 8, 22, 13), fill="#7B8794", stroke=style.SECONDARY, width=2),
                    path(polyline([(52 + shake, -18), (70 + shake, -11), (52 + shake, -5)], closed=True), fill=BEAK),
                    path(f"M{36 + shake:g} -23 L{44 + shake:g} -15 M{44 + shake:g} -23 L{36 + shake:g} -15",
                         stroke=style.TEXT, width=2.5, caps="round")]
            frames.append([shape(*body)])
    return frames


def word_card(word):
    return text(word, -CARD_W / 2, -14, CARD_W, 30, gamekit.FONT, size=22, color=style.TEXT, bold=True,
                align="center")


def add_symbols(lib):
    for name, frames in bird_parts():
        lib.symbol(n(f"bird_{name}"), frames)
    lib.symbol(n("bird_fly"), [instance(n("bird_body"), name="mc1"), instance(n("bird_wing"), name="mc3"),
                               instance(n("bird_head"), name="mc"), shape(*beak_and_eye())],
               comment="The flying bird: its hit parts mc (head), mc1 (body) and mc3 (wing).")
    lib.symbol(n("bird_right"), *catch_frames(True), comment="A right catch, played once.")
    lib.symbol(n("bird_wrong"), *catch_frames(False), comment="A wrong catch, played once.")
    lib.symbol(n("birdMc"), [instance(n("bird_fly"), name="mc")], [instance(n("bird_right"), name="mc")],
               [instance(n("bird_wrong"), name="mc")], comment="Frame 1 flying, 2 a right catch, 3 a wrong catch.")

    lib.symbol(n("map_tile1"), sky_tile([(220, 150, 150), (620, 90, 110), (900, 200, 170)]))
    lib.symbol(n("map_tile2"), sky_tile([(160, 120, 130), (560, 210, 160), (1000, 110, 120)]))
    lib.symbol(n("MapMc"), [instance(n("map_tile1"), name="mapMc1"),
                            instance(n("map_tile2"), name="mapMc2", x=TILE_W)],
               comment="The background: two sky tiles, 1500 wide, side by side.")

    lib.symbol(n("questionMc"), *[[shape(path(rrect(0, 0, 260, 44, 22), fill=gamekit.ACCENT)),
                                   text(t(f"question{k}"), 0, 8, 260, 30, gamekit.FONT, size=style.TITLE_SIZE - 4,
                                        color=style.WHITE, bold=True, align="center")]
                                  for k in range(1, CATEGORIES + 1)],
               comment="The category asked, a frame per category.")

    card = [shape(path(rrect(-CARD_W / 2, -CARD_H / 2, CARD_W, CARD_H, 14), fill=style.WHITE,
                       stroke=gamekit.ACCENT, width=3))]
    lib.symbol(n("item_card"), card)
    lib.symbol(n("item_stand"), [shape(path(circle(0, 0, 3), fill=gamekit.ACCENT, alpha=0))])
    labels = []
    for c in range(CATEGORIES):
        labels += [f"right{c + 1}", f"wrong{c + 1}"]
    words = [t(f"word{k}") for k in range(1, WORDS + 1)]
    lib.symbol(n("tempAnswerMc"),
               *[frame(word_card(w), label=labels[(k // WORDS_PER_LIST)] if k % WORDS_PER_LIST == 0 else None)
                 for k, w in enumerate(words)],
               comment="The answer template: a word per frame; labels open each category's right and wrong words.")
    lib.symbol(n("AnswerItemMc1"),
               *[[instance(n("item_card"), name="clowMc"), word_card(w),
                  instance(n("item_stand"), name="birdPosMc", x=-CARD_W / 2 - 50, y=0)] for w in words],
               comment="A word item: the word as its frame; the bird touches clowMc and stands on birdPosMc.")
    looks = [("#8EC9F2", "#3F8FD0"), ("#F5B3CF", "#D0578D"), ("#B5E3A6", "#4E9E45")]
    bubbles = [[shape(path(circle(0, 0, BUBBLE_R), fill=fill, alpha=0.85, stroke=edge, width=3),
                      path(circle(-12, -14, 9), fill=style.WHITE, alpha=0.8))] for fill, edge in looks]
    for k, look in enumerate(bubbles, 1):
        lib.symbol(n(f"bubble{k}"), look)
    lib.symbol(n("tempPopMc"), *[[instance(n(f"bubble{k}"), name="clowMc"),
                                  instance(n("item_stand"), name="birdPosMc", x=-BUBBLE_R - 50, y=0)]
                                 for k in range(1, 4)],
               comment="A bubble, three looks.")

    lib.symbol(n("FlyingGamePanel"),
               [instance(n("MapMc"), name="MapMc"),
                instance(n("tempAnswerMc"), name="tempAnswerMc", x=400, y=300),
                instance(n("questionMc"), name="questionMc", x=270, y=72),
                instance(n("birdMc"), name="birdMc", x=BIRD_HOME[0], y=BIRD_HOME[1]),
                *gamekit.kit_parts(PREFIX)],
               comment="The flying game's panel.")


lib = Library("The flying game's library. Written by games/qzFlying/tools/make_library.py.")
gamekit.add_kit(lib, PREFIX, lambda relative: output(f"{FOLDER}/{relative}"))
add_symbols(lib)
gamekit.add_voices(lib, PREFIX, HERE.parent / "assets" / "voices.tsv", FOLDER)
lib.write(output(f"{FOLDER}/library.xml"))
