#!/usr/bin/env python3
"""Writes the dialogue game's asset libraries on the art kit and the game kit's shared art, one per
bundle from this one source: assets/qz_wdts_b3 (the plain game) and assets/qz_wdts_d1 (the variant
D1), each library.xml and media/. The code looks up these names on "WhatDoTheySayMainMc":

  tempalteMc      one frame per template (12; D1 21), frame t the line clip mc of template t (5 lines,
                  labels at 1, 2, 3)
  dialogMc        the scenes (12 frames, scenes at 1, 7, 8, 10, 11 and 12; D1 11 scenes); each scene's
                  speaking clip mc has the labels say1, end1, say2, end2 (frame 1: nobody speaks)
  questionMc1/2   the drawn bubbles (answer frame 1 empty, frame 2 a template clip mc and soundBtn);
                  the plain game replaces them by "QuestionMc" in their places, D1 uses them as drawn
  answerPanelMc   frame 1 answerMc1-3, frame 2 answerMc1-4 (answer: template clip, soundBtn), frame 3 empty
  TanswerMc       hidden; its glow is the right cards' glow
  "recodePanelMc" hintMc, questionMc1/2 (mc, clowMc, playBtn, recodeBtn, stoprecodeBtn), dialogMc, backBtn

The voices are spoken by hand from tools/voices_<package>.tsv (games/qzGameKit/art/speak.py).
Run: python3 games/qzWhatDoTheySay/tools/make_library.py [ROOT]"""
import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[2] / "tools"))
sys.path.insert(0, str(HERE.parents[1] / "qzGameKit" / "art"))
import gamekit  # noqa: E402
import speak  # noqa: E402
from art import output, style  # noqa: E402
from art.library import Library, el, frame, instance  # noqa: E402
from art.shapes import circle, path, play_icon, rect, rrect, shape  # noqa: E402
from art.text import ENGLISH, Texts, text  # noqa: E402

TEXTS = Texts(HERE / "texts.tsv")
FONT = gamekit.FONT
ACCENT, DARK, LIGHT, PALE = gamekit.ACCENT, gamekit.ACCENT_DARK, gamekit.ACCENT_LIGHT, gamekit.ACCENT_PALE
W, H = gamekit.WIDTH, gamekit.HEIGHT


class Variant:
    """One bundle's library: its package, the voice table's names template by template (line 1 to
    5), each template's scene frame, the scenes' looks by frame (sky, floor, place, weather) and
    whether the game makes its bubbles from "QuestionMc"."""

    def __init__(self, package, table, scene_of, scenes, scene_frames, new_bubbles):
        self.package, self.prefix = package, package + "_"
        self.folder = f"games/qzWhatDoTheySay/assets/{package}"
        self.table, self.scene_of, self.scenes = table, scene_of, scenes
        self.scene_frames, self.new_bubbles = scene_frames, new_bubbles

    def n(self, name):
        return self.prefix + name


PLAIN = Variant(
    "qz_wdts_b3",
    [
        ("sound1_1", "sound1_2", "sound1_3", "sound1_4", "sound1_5"),
        ("sound1_2", "sound1_1", "sound2_3", "sound2_4", "sound2_5"),
        ("sound3_1", "sound3_2", "sound3_3", "sound3_4", "sound1_3"),
        ("sound3_2", "sound3_1", "sound2_4", "sound4_4", "sound4_5"),
        ("sound5_1", "sound1_5", "sound3_3", "sound5_4", "sound5_5"),
        ("sound1_5", "sound5_1", "sound6_3", "sound6_4", "sound6_5"),
        ("sound7_1", "sound1_4", "sound3_2", "sound5_4", "sound5_5"),
        ("sound1_4", "sound7_1", "sound8_1", "sound4_4", "sound2_4"),
        ("sound9_1", "sound9_2", "sound3_2", "sound3_3", "sound5_4"),
        ("sound9_2", "sound9_1", "sound2_3", "sound4_4", "sound1_1"),
        ("sound10_1", "sound3_4", "sound3_2", "sound1_3", "sound5_5"),
        ("sound3_4", "sound10_1", "sound2_3", "sound7_1", "sound9_1"),
    ],
    [7, 7, 8, 8, 1, 1, 10, 10, 12, 12, 11, 11],
    {1: ("#CDE8F6", "#9BC58C", "park", None), 7: ("#FFF3D6", "#E5C79B", "classroom", None),
     8: ("#FBE3E8", "#D9B3A0", "party", None), 10: ("#E3F2DB", "#C9A46A", "kitchen", None),
     11: ("#E6E1F5", "#B7C6D9", "street", None), 12: ("#FDF0DA", "#B98B5E", "living room", None)},
    12, True)


def d1_table():
    """Templates 1 to 3 are exchanges of their own; 4 to 21 run through six opening lines with the
    three replies sunny, raining and snowing, and the scene's weather says which is right."""
    rows = [tuple(f"sound{t}_{line}" for line in range(1, 6)) for t in (1, 2, 3)]
    scenes = [1, 2, 3]
    for opening in range(1, 7):
        for reply in (7, 8, 9):
            third = "sound4_8" if (opening, reply) == (1, 7) else "sound4_10"
            rows.append((f"sound4_{opening}", f"sound4_{reply}", third, "sound4_11", "sound4_12"))
            scenes.append({7: 3 + opening, 8: 10, 9: 11}[reply])
    return rows, scenes


D1_ROWS, D1_SCENE_OF = d1_table()
D1 = Variant(
    "qz_wdts_d1", D1_ROWS, D1_SCENE_OF,
    {1: ("#FFF3D6", "#E5C79B", "classroom", None), 2: ("#E3F2DB", "#C9A46A", "kitchen", None),
     3: ("#FBE3E8", "#D9B3A0", "party", None), 4: ("#CDE8F6", "#9BC58C", "park", "sun"),
     5: ("#CFEAF8", "#EBD9A7", "beach", "sun"), 6: ("#D4ECF5", "#A9CF8E", "garden", "sun"),
     7: ("#D6E9F7", "#B7C6D9", "street", "sun"), 8: ("#D2E6F4", "#C7B58F", "school yard", "sun"),
     9: ("#D0E9F6", "#B5C979", "farm", "sun"), 10: ("#AEB8C4", "#7F9A84", "park in the rain", "rain"),
     11: ("#DCE3EC", "#F4F7FB", "park in the snow", "snow")},
    11, False)

SPEAKERS = ((210, "#3C78B4", "#F1C8A4"), (590, "#C0504D", "#D9A27A"))  # first and second position

BUBBLE_W, BUBBLE_H = 300, 96
BUBBLE_PLACES = ((50, 96), (450, 96))
LINE_W = 190
CARD_H = 64
CARD_Y = 470
GLOW = dict(color="#F2B705", alpha=1, blurX=14, blurY=14, strength=3, quality=2)


def voice_table(v):
    return HERE / f"voices_{v.package}.tsv"


def line_clips(lib, v):
    n = v.n
    words = dict((name.removesuffix("mp3"), said) for name, _, said in speak.voices(voice_table(v)))
    for t, row in enumerate(v.table, start=1):
        frames = [frame(text(words[v], 0, 0, LINE_W, 44, FONT, size=15, color=style.TEXT, bold=True,
                             multiline=True, align="center"), label=label)
                  for v, label in zip(row, ("first", "right", "wrong", None, None))]
        lib.symbol(n(f"line{t}"), *frames, comment=f"Template {t}'s lines: 1 first line, 2 right reply, 3 to 5 wrong.")
    lib.symbol(n("templates"), *[[instance(n(f"line{t}"), name="mc", id=1)] for t in range(1, len(v.table) + 1)],
               comment="One frame per template, each holding its line clip mc.")


def speaker_button(lib, name, size=36):
    def face(fill, dy):
        return [shape(path(circle(size / 2, size / 2 + dy, size / 2), fill=fill, stroke=DARK),
                      path(f"M10 {14 + dy} H15 L22 {8 + dy} V{28 + dy} L15 {22 + dy} H10 Z", fill=style.WHITE),
                      path(f"M25 {12 + dy} Q30 {18 + dy} 25 {24 + dy}", stroke=style.WHITE, width=2.5, caps="round"))]
    lib.button(name, face(ACCENT, 0), face(LIGHT, 0), face(DARK, style.DOWN_OFFSET),
               [shape(path(circle(size / 2, size / 2, size / 2), fill="#000000"))], comment="Plays a line.")


def bubble_shape(w, h, tail_x, fill=style.WHITE, dashed=False):
    return shape(path(rrect(0, 0, w, h, 18) + f" M{tail_x - 14} {h - 1} L{tail_x} {h + 22} L{tail_x + 14} {h - 1} Z",
                      fill=fill, stroke=ACCENT if not dashed else style.MUTED, width=2))


def bubbles(lib, v):
    n = v.n
    speaker_button(lib, n("voiceBtn"))
    empty = [bubble_shape(BUBBLE_W, BUBBLE_H, BUBBLE_W / 2, fill=PALE),
             text("?", 0, 22, BUBBLE_W, 44, FONT, size=style.TITLE_SIZE, color=style.MUTED, bold=True, align="center")]
    full = [bubble_shape(BUBBLE_W, BUBBLE_H, BUBBLE_W / 2), instance(n("templates"), name="mc", id=1, x=60, y=26),
            instance(n("voiceBtn"), name="soundBtn", id=2, x=14, y=30)]
    lib.symbol(n("bubbleAnswer"), empty, full, comment="A bubble's answer: 1 empty, 2 showing a line.")
    if v.new_bubbles:
        lib.symbol(n("QuestionMc"), [instance(n("bubbleAnswer"), name="answer", id=1)],
                   comment="A speech bubble; the game puts two in the drawn bubbles' places.")
    else:
        lib.symbol(n("bubble"), [instance(n("bubbleAnswer"), name="answer", id=1)],
                   comment="A speech bubble; the game works on the two drawn ones as they are.")


def cards(lib, v):
    n = v.n

    def card(width):
        return [shape(path(rrect(0, 0, width, CARD_H, 10), fill=style.WHITE, stroke=ACCENT, width=2)),
                instance(n("templates"), name="answer", id=1, x=width - LINE_W - 4, y=10),
                instance(n("voiceBtn"), name="soundBtn", id=2, x=6, y=14)]
    lib.symbol(n("card3"), card(240), comment="An answer card of level 1.")
    lib.symbol(n("card4"), card(LINE_W + 44), comment="An answer card of level 2.")
    three = [instance(n("card3"), name=f"answerMc{k}", x=22 + (k - 1) * 262, y=0) for k in range(1, 4)]
    four = [instance(n("card4"), name=f"answerMc{k}", x=6 + (k - 1) * 198, y=0) for k in range(1, 5)]
    lib.symbol(n("answerPanel"), three, four, [], comment="The cards: 1 three, 2 four, 3 none (to renew them).")


def character(x, body, face, y=400):
    return [path(rrect(x - 34, y - 70, 68, 110, 26), fill=body),
            path(circle(x, y - 104, 36), fill=face),
            path(circle(x - 12, y - 110, 4), fill=style.DARK), path(circle(x + 12, y - 110, 4), fill=style.DARK)]


def mouth(x, open_, y=400):
    if open_:
        return path(f"M{x - 10} {y - 92} Q{x} {y - 74} {x + 10} {y - 92} Z", fill="#8B2E2E")
    return path(f"M{x - 10} {y - 90} Q{x} {y - 84} {x + 10} {y - 90}", stroke=style.DARK, width=2.5, caps="round")


def speaking(lib, n):
    def pose(who, open_):
        return [shape(*[mouth(x, open_ and k == who) for k, (x, _, _) in enumerate(SPEAKERS)])]
    frames = [frame(*pose(-1, False))]
    for who in (0, 1):
        frames += [frame(*pose(who, True), label=f"say{who + 1}"), frame(*pose(who, False)), frame(*pose(who, True)),
                   frame(*pose(who, False)), frame(*pose(who, False), label=f"end{who + 1}")]
    lib.symbol(n("speaking"), *frames, comment="The two mouths: say1 and say2 loop to their end labels.")


def weather(kind):
    """The sky's sun, rain or snow, drawn over the scene above the characters' heads."""
    if kind == "sun":
        rays = " ".join(f"M{400 + 46 * math.cos(a):.1f} {130 + 46 * math.sin(a):.1f} "
                        f"L{400 + 62 * math.cos(a):.1f} {130 + 62 * math.sin(a):.1f}"
                        for a in (k * math.pi / 4 for k in range(8)))
        return [path(circle(400, 130, 34), fill="#F6C12B"), path(rays, stroke="#F6C12B", width=5, caps="round")]
    if kind == "rain":
        drops = " ".join(f"M{x} {y} l-6 16" for x in range(40, W, 56) for y in range(86, 300, 62))
        return [path(rrect(300, 74, 200, 56, 28), fill="#8C96A3"), path(drops, stroke="#3C78B4", width=3, caps="round")]
    if kind == "snow":
        return [path(" ".join(circle(x + (y % 2) * 24, y, 5) for x in range(30, W, 64) for y in range(90, 330, 48)),
                     fill=style.WHITE, stroke="#B7C6D9", width=1)]
    return []


def scenes(lib, v):
    n = v.n
    speaking(lib, n)
    frames = []
    for f in range(1, v.scene_frames + 1):
        if f not in v.scenes:
            frames.append([])
            continue
        sky, floor, _, kind = v.scenes[f]
        people = [p for x, body, face in SPEAKERS for p in character(x, body, face)]
        frames.append([shape(path(rect(0, 60, W, 380), fill=sky), path(rect(0, 360, W, 80), fill=floor),
                             *weather(kind), *people),
                       instance(n("speaking"), name="mc", id=1)])
    shown = ", ".join(str(f) for f in sorted(v.scenes))
    lib.symbol(n("dialog"), *frames, comment=f"The scenes: frames {shown}, two characters each.")


def listen_again(lib, v):
    n = v.n
    lib.button(n("playBtn"), *gamekit.button_states(40, 40, lambda dy, c: [play_icon(13, 10 + dy, 20, c)]),
               comment="Plays the bubble's line again.")
    lib.button(n("recodeBtn"), *gamekit.button_states(40, 40, lambda dy, c: [path(circle(20, 20 + dy, 9), fill="#C0392B")]),
               comment="Record (never shown).")
    lib.button(n("stopBtn"), *gamekit.button_states(40, 40, lambda dy, c: [path(rect(12, 12 + dy, 16, 16), fill=c)]),
               comment="Stop recording (never shown).")
    lib.symbol(n("clow"), [shape(path(rrect(0, 0, BUBBLE_W, BUBBLE_H, 18), fill="#FFFFFF", alpha=0.01))],
               comment="A bubble's press area.")
    lib.symbol(n("panelBubble"), [bubble_shape(BUBBLE_W, BUBBLE_H, BUBBLE_W / 2),
                                  instance(n("templates"), name="mc", x=56, y=26),
                                  instance(n("clow"), name="clowMc"),
                                  instance(n("playBtn"), name="playBtn", x=8, y=28),
                                  instance(n("recodeBtn"), name="recodeBtn", x=BUBBLE_W - 48, y=8),
                                  instance(n("stopBtn"), name="stoprecodeBtn", x=BUBBLE_W - 48, y=50)],
               comment="A listen-again bubble: its line, clowMc and playBtn.")
    lib.symbol(n("hint"), [text(TEXTS.get("hint", ENGLISH), 0, 0, 400, 24, FONT, size=style.LABEL_SIZE,
                                color=style.SECONDARY, align="center")], comment="The record hint (never shown).")
    gamekit.label_button(lib, n("backBtn"), TEXTS.get("back", ENGLISH), width=160)
    backdrop = shape(path(rect(0, 0, W, H), fill=style.DARK, alpha=0.45),
                     path(rrect(24, 64, W - 48, 520, 14), fill=style.WHITE, stroke=ACCENT, width=2))
    lib.symbol(n("recodePanelMc"), [backdrop, instance(n("dialog"), name="dialogMc", y=20),
                                    text(TEXTS.get("listen", ENGLISH), 24, 472, W - 48, 34, FONT,
                                         size=style.TITLE_SIZE - 4, color=DARK, bold=True, align="center"),
                                    instance(n("hint"), name="hintMc", x=200, y=444),
                                    *[instance(n("panelBubble"), name=f"questionMc{k + 1}", x=x, y=y + 20)
                                      for k, (x, y) in enumerate(BUBBLE_PLACES)],
                                    instance(n("backBtn"), name="backBtn", x=(W - 160) / 2, y=520)],
               comment="Listen again: each bubble's line once more, then back.")


def panel(lib, v):
    n = v.n
    lib.symbol(n("glow"), [shape(path(rect(0, 0, 20, 20), fill=gamekit.GOLD))], comment="TanswerMc's look.")
    title = text(TEXTS.get("title", ENGLISH), 332, 22, 232, 34, FONT, size=22, color=DARK, bold=True,
                 align="center")
    hint = text(TEXTS.get("drag", ENGLISH), 0, 440, W, 24, FONT, size=style.LABEL_SIZE, color=style.SECONDARY,
                align="center")
    bubble = n("QuestionMc") if v.new_bubbles else n("bubble")
    drawn = [instance(bubble, name=f"questionMc{k + 1}", x=x, y=y) for k, (x, y) in enumerate(BUBBLE_PLACES)]
    lib.symbol(n("WhatDoTheySayMainMc"), [shape(path(rect(0, 0, W, H), fill="#FFF7EE")), title,
                                          instance(n("templates"), name="tempalteMc", x=300, y=540),
                                          instance(n("dialog"), name="dialogMc"), hint, *drawn,
                                          instance(n("answerPanel"), name="answerPanelMc", y=CARD_Y),
                                          el("instance", el("glow", **GLOW), name="TanswerMc", symbol=n("glow"),
                                             x=10, y=560),
                                          *gamekit.kit_parts(v.prefix)],
               comment="The dialogue game's panel.")


for v in (PLAIN, D1):
    lib = Library(f"The dialogue game, package {v.package}. Written by games/qzWhatDoTheySay/tools/make_library.py.")
    gamekit.add_kit(lib, v.prefix, lambda relative: output(f"{v.folder}/{relative}"))
    line_clips(lib, v)
    bubbles(lib, v)
    cards(lib, v)
    scenes(lib, v)
    listen_again(lib, v)
    panel(lib, v)
    gamekit.add_voices(lib, v.prefix, voice_table(v), v.folder)
    lib.write(output(f"{v.folder}/library.xml"))
