#!/usr/bin/env python3
"""Writes the equal-loudness module's asset library in both editions (assets/en, assets/zh) with the
art kit: the chart, sixteen tone points with their value boxes, the bin, the instruction panel, the
buttons, and the sixteen looping tones as WAV files. Screen texts come from assets/texts.tsv. Run it
after changing the art and commit what it writes: python3 tools/make_library.py [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, sound, style  # noqa: E402
from art.library import Library, frame, instance  # noqa: E402
from art.shapes import circle, path, polyline, rect, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsBookE4Sim2_2"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")

# The chart's heights (model/Loudness.h): value 100 at TOP, value 0 at BOTTOM, the reference's
# range from 534 (30) to 613 (10).
TOP, BOTTOM = 257.5, 652.5
UNIT = (BOTTOM - TOP) / 100
POINTS, RED = 16, 7
# Half an octave apart with the reference, the eighth, at 1000 Hz: a logarithmic axis of even columns.
FREQUENCIES = [round(1000 * 2 ** ((i - RED) / 2)) for i in range(POINTS)]
COLUMN_X, COLUMN_STEP = 144, 54
COLUMNS = [COLUMN_X + COLUMN_STEP * i for i in range(POINTS)]
AXIS_X = 112
COMMON_START, RED_START = TOP + 50 * UNIT, TOP + 80 * UNIT  # values 50 and 20
RADIUS = 13.3 / 2  # the point's size
HIT = 20  # the point's pressable disc: 40 across, within the 54 between columns
BOX_W, BOX_H, BOX_Y = 44, 28, 664
RED_FILL, RED_DARK, RED_PALE = "#D2492A", "#9E2F17", "#FDECE7"
BIN = (920, 176, 80, 72)
STRIP = (16, 84, 656, 68)  # the instruction panel in the top strip
BUTTON_W, BUTTON_H, BUTTON_Y = 152, 48, 94
CHECK_X, PLOT_X = 688, 856


def chart(t, font):
    """The chart on its panel: the loudness grid 0 to 100, one faint line per column, the axes and
    their labels, a frequency under each column."""
    lines = [controls.panel(16, 168, 992, 584)]
    for k in range(11):
        y = TOP + k * 10 * UNIT
        lines.append(path(rect(AXIS_X, y - 0.5, 1000 - AXIS_X, 1), fill=style.LINE if k == 10 else style.RULE))
    for x in COLUMNS:
        lines.append(path(rect(x - 0.5, TOP, 1, BOTTOM - TOP), fill=style.RULE))
    lines.append(path(rect(AXIS_X - 1, TOP, 2, BOTTOM - TOP + 1), fill=style.SECONDARY))
    lines.append(path(rect(AXIS_X, BOTTOM - 1, 1000 - AXIS_X, 2), fill=style.SECONDARY))
    items = [shape(*lines)]
    for k in range(11):
        y = BOTTOM - k * 10 * UNIT
        items.append(text(str(10 * k), AXIS_X - 52, round(y - 11, 1), 44, 22, font, size=style.SMALL_SIZE,
                          color=style.SECONDARY, align="right"))
    items.append(text(t("loudness"), 32, 204, 240, 26, font, bold=True))
    for x, f in zip(COLUMNS, FREQUENCIES):
        items.append(text(str(f), x - COLUMN_STEP / 2, 698, COLUMN_STEP, 20, font, size=style.MIN_SIZE,
                          color=style.SECONDARY, align="center"))
    items.append(text(t("frequency"), AXIS_X, 720, 1000 - AXIS_X, 26, font, bold=True, align="center"))
    return items


def point_face(fill, edge, halo=None):
    parts = [path(circle(0, 0, HIT), fill=halo or style.WHITE, alpha=0.25 if halo else 0)]
    parts.append(path(circle(0, 0, RADIUS), fill=fill, stroke=edge, width=1.5))
    return [shape(*parts)]


def box_face(fill, edge, colour, font, bold):
    return [shape(path(rrect(0, 0, BOX_W, BOX_H), fill=fill, stroke=edge)),
            text("", 0, 3, BOX_W, 22, font, size=14, color=colour, bold=bold, align="center", name="txt")]


def able_button(lib, name, caption, font, cls):
    def face(fill, edge, colour, dy=0):
        return [shape(path(rrect(0, dy, BUTTON_W, BUTTON_H), fill=fill, stroke=edge)),
                text(caption, 0, 11 + dy, BUTTON_W, 28, font, size=style.BUTTON_SIZE, color=colour, bold=True,
                     align="center")]
    lib.symbol(name, frame(*face(style.ACCENT, style.ACCENT_DARK, style.WHITE), label="able"),
               frame(*face(style.TRACK, style.BORDER, style.MUTED), label="unable"),
               frame(*face(style.ACCENT_LIGHT, style.ACCENT, style.WHITE), label="over"), cls=cls,
               comment=f"{caption}: frames able, unable and over; an AbleButton.")


def bin_face(fill, edge, colour, label, font):
    x, y, w, h = 0, 0, BIN[2], BIN[3]
    cx = w / 2
    can = [path(rrect(x, y, w, h), fill=fill, stroke=edge),
           path(rect(cx - 14, 10, 28, 4), fill=colour),
           path(rect(cx - 5, 6, 10, 4), fill=colour),
           path(polyline([(cx - 11, 16), (cx + 11, 16), (cx + 9, 42), (cx - 9, 42)], closed=True), fill=colour)]
    return [shape(*can), text(label, 2, 46, w - 4, 22, font, size=style.MIN_SIZE, color=colour, align="center")]


def build(edition):
    lib = Library(f"The equal-loudness module's art, {'Chinese' if edition.column == 'zh' else 'English'} edition. "
                  "Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}{symbol}{edition.suffix}"
    cls = lambda c: f"{MODULE}{edition.suffix}.{c}"

    for i, f in enumerate(FREQUENCIES, start=1):
        file = f"media/sound{i}.wav"
        sound.write_wav(output(f"physics/{MODULE}/assets/{edition.folder}/{file}"), sound.loop_tone(f, 1.0))
        lib.media("sound", n(f"_Sound{i}"), file)

    lib.symbol(n("_bg"), [shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
                          *controls.title_bar(t("title"), font), *chart(t, font)],
               comment="The background: header and the chart with its axes, loudness 0 to 100 and the frequencies.")
    lib.symbol(n("拖动点1"), frame(*point_face(style.MUTED, style.SECONDARY), label="inactive"),
               frame(*point_face(style.ACCENT, style.ACCENT_DARK, style.ACCENT_LIGHT), label="active"),
               cls=cls("DragPoint"), comment="A common tone point: frame 1 inactive, frame 2 active; a DragPoint.")
    lib.symbol(n("拖动点2"), frame(*point_face(RED_FILL, RED_DARK, RED_FILL), label="reference"),
               cls=cls("DragPoint"), comment="The red reference point; a DragPoint.")
    lib.symbol(n("数值显示1"), box_face(style.WHITE, style.BORDER, style.TEXT, font, False), cls=cls("ValueBox"),
               comment="A common point's value box, its value in txt; a ValueBox.")
    lib.symbol(n("数值显示2"), box_face(RED_PALE, RED_FILL, RED_DARK, font, True), cls=cls("ValueBox"),
               comment="The reference point's value box; a ValueBox.")

    able_button(lib, n("_checkButton"), t("check"), font, cls("AbleButton"))
    able_button(lib, n("_plotButton"), t("plot"), font, cls("AbleButton"))

    def clear_face(fill, edge, colour, dy=0):
        return [shape(path(rrect(0, dy, BUTTON_W, BUTTON_H), fill=fill, stroke=edge)),
                text(t("clear"), 0, 11 + dy, BUTTON_W, 28, font, size=style.BUTTON_SIZE, color=colour, bold=True,
                     align="center")]
    lib.button(n("_clearButton"), clear_face(style.WHITE, style.ACCENT, style.ACCENT),
               clear_face(style.ACCENT_PALE, style.ACCENT, style.ACCENT),
               clear_face(style.ACCENT_CHOSEN, style.ACCENT_DARK, style.ACCENT_DARK, style.DOWN_OFFSET),
               [shape(path(rect(0, 0, BUTTON_W, BUTTON_H), fill="#000000"))], comment="Clear: takes the line away.")

    lib.symbol(n("_removeSmybol"), frame(*bin_face(style.WHITE, style.BORDER, style.SECONDARY, t("bin"), font)),
               frame(*bin_face(RED_PALE, RED_FILL, RED_FILL, t("bin"), font)),
               comment="The bin: frame 1 idle, frame 2 while a point is over it.")
    sx, sy, sw, sh = STRIP
    lib.symbol(n("_instruction"),
               *(frame(shape(path(rrect(0, 0, sw, sh), fill=style.ACCENT_PALE, stroke=style.BORDER)),
                       text(t(k), 12, 6, sw - 24, sh - 10, font, size=14, multiline=True)) for k in
                 ("step1", "step2", "step3")),
               comment="The instructions: frame 1 at the start, 2 while matching, 3 after plotting.")
    lib.symbol(n("_lineContainer"), [], comment="Holds the plotted line, drawn in the screen's coordinates.")
    lib.symbol(n("_screenSwitch"), frame(label="normal"), frame(label="maximised"),
               comment="Shows frame 2 after a maximise; the shelf has no window to maximise.")
    buttons = controls.window_buttons(lib, n("_resetButton"), n("_closeAppButton"))

    boxes, points = [], []
    for i, x in enumerate(COLUMNS):
        red = i == RED
        boxes.append(instance(n("数值显示2" if red else "数值显示1"), name=f"valueBox{i + 1}", x=x - BOX_W / 2, y=BOX_Y))
        points.append(instance(n("拖动点2" if red else "拖动点1"), name=f"dragPoint{i + 1}", x=x,
                               y=RED_START if red else COMMON_START))
    document = f"{MODULE}{edition.suffix}.Main"
    bx, by, _, _ = BIN
    lib.symbol(document, [instance(n("_bg"), name="bg"),
                          instance(n("_removeSmybol"), name="removeSmybol", x=bx, y=by),
                          instance(n("_lineContainer"), name="lineContainer"), *boxes, *points,
                          instance(n("_instruction"), name="instruction", x=sx, y=sy),
                          instance(n("_checkButton"), name="checkButton", x=CHECK_X, y=BUTTON_Y),
                          instance(n("_plotButton"), name="plotButton", x=PLOT_X, y=BUTTON_Y),
                          instance(n("_clearButton"), name="clearButton", x=PLOT_X, y=BUTTON_Y),
                          instance(n("_screenSwitch"), name="screenSwitch", x=848, y=12), *buttons],
               comment="The module's screen; the points lie above the line and the bin, so a dragged point stays "
                       "in sight.", cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
