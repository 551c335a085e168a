#!/usr/bin/env python3
"""Writes the ultrasound module's asset library in both editions (assets/en, assets/zh) with the art
kit, its screen texts from assets/texts.tsv (the media and the arrows' names are in model/). Run it
after changing the art and commit what it writes: python3 tools/make_library.py [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, style  # noqa: E402
from art.library import Library, instance  # noqa: E402
from art.shapes import path, play_icon, rect, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsSimE40203"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")

LEFT = (24, 88, 396, 664)  # the controls' panel
RIGHT = (440, 88, 560, 664)  # the panel of the boundary; the content view stands at its corner
LIST_WIDTH = 368  # the lists stand at x 37.65 (view/Main.cpp)
BAND = (16, 16, 528, 300)  # the colour block's art in the content view: the size of one band
MIDDLE = (280, 316)  # where the incident arrow meets the boundary, on the bands' common edge
START = (280, 116)  # straight above it: the incident arrow is 200 long, the other two 160
BUTTON = (170, 52)


def button_face(label, font, fill, edge, colour, glyph=None, dy=0):
    w, h = BUTTON
    items = [path(rrect(0, dy, w, h), fill=fill, stroke=edge)]
    if glyph:
        items.append(glyph(dy))
    return [shape(*items), text(label, 0, 13 + dy, w, 28, font, size=style.BUTTON_SIZE, color=colour, bold=True,
                                align="center")]


def text_button(lib, name, label, font, primary):
    """Start (filled in the accent) or clear (white with the accent's edge)."""
    w, h = BUTTON
    glyph = (lambda dy: play_icon(26, 16 + dy, 20)) if primary else None
    if primary:
        looks = [(style.ACCENT, style.ACCENT_DARK, style.WHITE), (style.ACCENT_LIGHT, style.ACCENT, style.WHITE),
                 (style.ACCENT_DARK, style.ACCENT_DARK, style.WHITE)]
    else:
        looks = [(style.WHITE, style.ACCENT, style.ACCENT), (style.ACCENT_PALE, style.ACCENT, style.ACCENT_DARK),
                 (style.ACCENT_PRESSED, style.ACCENT_DARK, style.ACCENT_DARK)]
    faces = [button_face(label, font, *look, glyph=glyph, dy=style.DOWN_OFFSET if i == 2 else 0)
             for i, look in enumerate(looks)]
    lib.button(name, *faces, [shape(path(rect(0, 0, w, h), fill="#000000"))], comment=f"The {name} button.")


def build(edition):
    lib = Library(f"The ultrasound module's art, {'Chinese' if edition.column == 'zh' else 'English'} edition. "
                  "Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}_{symbol}{edition.suffix}"
    cls = lambda name: f"{MODULE}{edition.suffix}.{name}"

    lx, ly, lw, lh = LEFT
    inner = lw - 32
    lib.symbol(n("bg"), [shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
                         *controls.title_bar(t("title"), font),
                         shape(controls.panel(*LEFT), controls.panel(*RIGHT),
                               path(rect(lx + 16, 352, inner, 1), fill=style.RULE),
                               path(rect(lx + 16, 540, inner, 1), fill=style.RULE)),
                         text(t("hint"), lx + 16, ly + 12, inner, 72, font, size=style.SMALL_SIZE,
                              color=style.SECONDARY, multiline=True),
                         text(t("medium1"), lx + 16, 190, inner, 28, font, bold=True),
                         text(t("impedance"), lx + 16, 276, inner, 26, font, size=style.SMALL_SIZE,
                              color=style.SECONDARY),
                         text(t("medium2"), lx + 16, 368, inner, 28, font, bold=True),
                         text(t("impedance"), lx + 16, 454, inner, 26, font, size=style.SMALL_SIZE,
                              color=style.SECONDARY),
                         text(t("note"), lx + 16, 636, inner, 60, font, size=style.SMALL_SIZE, color=style.SECONDARY,
                              multiline=True)],
               comment="The background: header, the controls' panel and the boundary's panel.")

    controls.drop_down(lib, n("ComboBox_Display"), n("ComboBox_ItemBg"), n("ComboBox_Item"), font,
                       width=LIST_WIDTH, row_height=25, row_text_y=0)
    lib.symbol(n("unit"), [text(t("unit"), 0, 0, 180, 28, font, size=style.BUTTON_SIZE)],
               comment="The unit after an impedance; the code moves it to follow the number.")
    text_button(lib, n("start_btn"), t("start"), font, primary=True)
    text_button(lib, n("clear_btn"), t("clear"), font, primary=False)
    buttons = controls.window_buttons(lib, None, n("closeAppButton"))

    # The drawing pieces: the arrow with its two labels, the colour block, the boundary and the markers.
    lib.symbol(n("SmartLine"), [text("", 0, 0, 60, 24, font, bold=True, name="label_txt"),
                                text("", 0, 24, 60, 24, font, name="percent_txt")],
               cls=cls("myAS.SmartLine"), comment="A wave arrow: its name and its percentage, coloured by the code.")
    bx, by, bw, bh = BAND
    lib.symbol(n("MediumColorShowBlock"), [shape(path(rect(0, 0, bw, bh), fill=style.TRACK))],
               cls=cls("myAS.ui.MediumColorShowBlock"),
               comment="The two media's colours; the art gives only the size of one band.")
    lib.symbol(n("middleLine"), [shape(path(rect(0, -1, bw, 2), fill=style.TEXT))],
               comment="The boundary between the media.")
    lib.symbol(n("posMarker"), [], comment="A point of the arrows' geometry; draws nothing.")
    chip = lambda y: path(rrect(396, y, 144, 34), fill=style.WHITE, stroke=style.BORDER, alpha=0.9)
    mx, my = MIDDLE
    lib.symbol(n("contentRander"), [instance(n("MediumColorShowBlock"), name="mediumColorShowBlock_mc", x=bx, y=by),
                                    shape(path(rect(bx, by, bw, 2 * bh), stroke=style.BORDER), chip(my - 46),
                                          chip(my + 12)),
                                    text("", 400, my - 42, 136, 26, font, html=True, name="medium1Name_txt"),
                                    text("", 400, my + 16, 136, 26, font, html=True, name="medium2Name_txt"),
                                    text(t("boundary"), bx + 8, my - 26, 160, 22, font, size=style.SMALL_SIZE,
                                         color=style.SECONDARY),
                                    instance(n("middleLine"), name="middleLine_mc", x=bx, y=my),
                                    instance(n("posMarker"), name="startPos_mc", x=START[0], y=START[1]),
                                    instance(n("posMarker"), name="middlePos_mc", x=mx, y=my)],
               cls=cls("ContentRander"), comment="The scene of the boundary; the arrows are added by the code.")

    document = cls("Main")
    lib.symbol(document, [instance(n("bg"), name="bg"),
                          instance(n("contentRander"), name="contentRander_mc", x=RIGHT[0], y=RIGHT[1]),
                          text("", lx + 16, 300, 120, 30, font, size=style.BUTTON_SIZE, bold=True,
                               name="medium1Data_txt"),
                          instance(n("unit"), name="medium1DataAft_txt", x=lx + 136, y=300),
                          text("", lx + 16, 478, 120, 30, font, size=style.BUTTON_SIZE, bold=True,
                               name="medium2Data_txt"),
                          instance(n("unit"), name="medium2DataAft_txt", x=lx + 136, y=478),
                          instance(n("start_btn"), name="start_btn", x=lx + 16, y=560),
                          instance(n("clear_btn"), name="clear_btn", x=lx + 16 + BUTTON[0] + 24, y=560),
                          instance(n("ComboBox_Display"), name="medium2_cmb_ui", x=37.65, y=400),
                          instance(n("ComboBox_Display"), name="medium1_cmb_ui", x=37.65, y=221.9), *buttons],
               comment="The module's screen; the code places the lists and lays list 1 over list 2.", cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
