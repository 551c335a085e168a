#!/usr/bin/env python3
"""Writes the linear-programming tool's library in both editions (assets/en, assets/zh): the side
menu with its constraint rows, objective row, vertex table and derive panel, the relation items, the
three tips, the samples gallery with its eight examples, the apply dialog, and the tool's screen on
the common graphing frame with its target point and dialogs (scene_art.py).
python3 make_library.py [ROOT]"""
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "maths" / "qzMath" / "art"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
from art import output, style  # noqa: E402
from art.library import Library, instance  # noqa: E402
from art.shapes import path, polyline, rect, rrect, shape, disc  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402
import frame  # noqa: E402
import frame_controls as controls  # noqa: E402
import graphing  # noqa: E402
import scene_art  # noqa: E402

TYPE = 1
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")
WIDTH = 296                 # the side menu
MENU_H = 664                # from the tool bar down to the bottom bar
PITCH = 38                  # one constraint row
ROW_Y = 44                  # the first row
FIELD_W = 44
DL_W = 52
# The line colours of rows 1 to 6 and the objective's (the check box's ticked frames 2 to 8).
ROW_COLOURS = ("#2466DC", "#FF1800", "#3ACD52", "#FF9710", "#F6EB21", "#BB76E4", "#808183")
RELATIONS = ("\u2264", "<", "\u2265", ">")
TABLE_ROW = 24
CELL_W = 84
UNIT_W, UNIT_H = 144, 112


def field_clip(lib, n, font):
    """A number field's clip: its box and the input field text1."""
    return lib.symbol(n("lib_menuField"), [shape(controls.field_box(2, 1, FIELD_W - 4)),
                                           controls.number_field("text1", 2, 1, FIELD_W - 4, font)])


def check_box(lib, n):
    """Frame 1 clear; frames 2 to 8 ticked in the colours of rows 1 to 6 and of the objective."""
    return controls.check_box(lib, n("lib_menuCheck"), colours=ROW_COLOURS)


def relation_items(lib, n, font):
    controls.drop_down(lib, n("lib_menuDown"), n("lib_menuDownFace"), n("lib_menuDownArrow"), DL_W)
    for k, sign in enumerate(RELATIONS):
        lib.symbol(n(f"lib_dl{k + 1}"), [shape(path(rect(0, 0, DL_W, controls.ROW_HEIGHT), fill=style.WHITE)),
                                          text(sign, 6, 2, 24, 22, font, size=style.LABEL_SIZE)])


def label(content, x, y, font, w=28):
    return text(content, x, y + 2, w, 26, font, size=style.LABEL_SIZE, align="center")


def row_items(n, row, font):
    """One constraint row at its place: the check box, the fields and the relation list."""
    y = ROW_Y + (row - 1) * PITCH
    items = [instance(n("lib_menuCheck"), name=f"checkbox{row}", x=12, y=y + 1)]
    if row <= 2:
        items.append(label("x" if row == 1 else "y", 44, y, font, 44))
        fields = [(f"text{row}", 226)]
    else:
        items += [label("x +", 88, y, font), label("y", 160, y, font, 16)]
        fields = [(f"text{row}1", 44), (f"text{row}2", 116), (f"text{row}3", 232)]
    items.append(instance(n("lib_menuDown"), name=f"dl{row}", x=176, y=y))
    items += [instance(n("lib_menuField"), name=part, x=x, y=y) for part, x in fields]
    return items


def vertex_table(lib, n, edition):
    """The table of six vertices with x, y and P, a sort pair over each column, and derive."""
    for direction in ("Up", "Down"):
        def face(fill, colour, direction=direction):
            tip = [(10, 6), (16, 16), (4, 16)] if direction == "Up" else [(4, 6), (16, 6), (10, 16)]
            return [shape(path(rrect(0, 0, 20, 22, 4), fill=fill, stroke=style.BORDER),
                          path(polyline(tip, closed=True), fill=colour))]
        lib.button(n(f"lib_sort{direction}"), face(style.WHITE, frame.ACCENT), face(frame.ACCENT_PALE, frame.ACCENT),
                   face(frame.ACCENT_PALE, frame.ACCENT_DARK), [shape(path(rect(0, 0, 20, 22), fill="#000000"))])
    frame.push_button(lib, n("lib_deriveButton"), TEXTS.get("derive", edition), edition.font, width=WIDTH - 24,
                      height=style.TOUCH)
    items = [shape(path(rrect(0, 0, WIDTH - 8, 268), fill=style.WHITE, stroke=style.BORDER),
                   path(rect(0, 28, WIDTH - 8, TABLE_ROW), fill=frame.ACCENT_PALE)),
             text(TEXTS.get("vertices", edition), 8, 4, 200, 22, edition.font, bold=True)]
    for k, column in enumerate("xyP"):
        x = 12 + k * CELL_W
        items.append(text(column, x, 30, 30, 22, edition.font, align="center"))
        items.append(instance(n("lib_sortUp"), name=f"{column.lower()}Up", x=x + 34, y=29))
        items.append(instance(n("lib_sortDown"), name=f"{column.lower()}Down", x=x + 56, y=29))
        for i in range(1, 7):
            items.append(text("", x, 30 + TABLE_ROW * i, CELL_W - 4, 22, edition.font, align="center",
                              name=f"{column.lower()}{i}"))
    items.append(instance(n("lib_deriveButton"), name="derive", x=8, y=212))
    return lib.symbol(n("lib_vertexTable"), items)


def derive_panel(lib, n, edition):
    """Three vertices typed in, P at each, the three derived rows, and go and cancel."""
    lib.symbol(n("lib_relation"), [text("\u2264", 0, 0, 20, 22, edition.font, align="center")],
               [text("\u2265", 0, 0, 20, 22, edition.font, align="center")], [])
    frame.push_button(lib, n("lib_goButton"), TEXTS.get("go", edition), edition.font, width=128, height=style.TOUCH)
    frame.push_button(lib, n("lib_cancelButton"), TEXTS.get("cancel", edition), edition.font, primary=False,
                      width=128, height=style.TOUCH)
    items = [shape(path(rrect(0, 0, WIDTH - 8, 300), fill=style.WHITE, stroke=style.BORDER)),
             text(TEXTS.get("derive_title", edition), 8, 4, 260, 22, edition.font, bold=True)]
    for i in range(1, 4):
        y = 4 + 32 * i
        items.append(shape(controls.field_box(34, y, 40), controls.field_box(104, y, 40)))
        items += [text("ABC"[i - 1] + " (", 6, y + 3, 28, 22, edition.font),
                  text(",", 78, y + 3, 20, 22, edition.font, align="center"),
                  text(")   P =", 148, y + 3, 64, 22, edition.font),
                  controls.number_field(f"x{i}", 34, y, 40, edition.font, max_chars=4),
                  controls.number_field(f"y{i}", 104, y, 40, edition.font, max_chars=4),
                  text("", 212, y + 3, 70, 22, edition.font, name=f"p{i}")]
    for i in range(1, 4):
        y = 140 + 30 * i
        items += [text("", 12, y, 120, 22, edition.font, name=f"c{i}1"),
                  instance(n("lib_relation"), name=f"c{i}2", x=132, y=y),
                  text("", 158, y, 80, 22, edition.font, name=f"c{i}3")]
    items += [instance(n("lib_goButton"), name="go", x=8, y=248),
              instance(n("lib_cancelButton"), name="cancel", x=152, y=248)]
    return lib.symbol(n("lib_derivePanel"), items)


def tips(lib, n, edition):
    frame.close_button(lib, n("lib_tipClose"))
    for k in (1, 2, 3):
        lib.symbol(n(f"lib_tip{k}"), [shape(path(rrect(0, 0, 240, 72), fill="#FFF8E1", stroke=frame.ACCENT)),
                                      text(TEXTS.get(f"tip{k}", edition), 12, 10, 200, 56, edition.font,
                                           size=style.SMALL_SIZE + 1, multiline=True),
                                      instance(n("lib_tipClose"), name="close", x=216, y=8)])


def menu(lib, n, edition):
    items = [shape(path(rect(0, 0, WIDTH, MENU_H), fill=style.BACKGROUND, stroke=style.BORDER)),
             text(TEXTS.get("menu_title", edition), 12, 12, 240, 26, edition.font, bold=True)]
    for row in range(1, 7):
        items += row_items(n, row, edition.font)
    y = ROW_Y + 6 * PITCH + 8
    items += [text(TEXTS.get("objective", edition), 12, y, 200, 22, edition.font, bold=True),
              instance(n("lib_menuCheck"), name="checkboxp", x=12, y=y + 29),
              label("P =", 40, y + 28, edition.font, 36), instance(n("lib_menuField"), name="textp1", x=78, y=y + 28),
              label("x +", 124, y + 28, edition.font), instance(n("lib_menuField"), name="textp2", x=154, y=y + 28),
              label("y", 200, y + 28, edition.font, 16),
              text("", 12, y + 58, 272, 22, edition.font, name="p"),
              instance(n("lib_vertexTable"), name="vertex1", x=4, y=y + 84),
              instance(n("lib_derivePanel"), name="vertex2", x=4, y=y + 84)]
    lib.symbol(n("lib_menu"), items, comment="The side menu: six constraint rows, the objective, the table and the panel.")


def example(k):
    """A small chart of a worked example: axes, two or three boundaries and the region they bound."""
    lines = {1: [(0, 80, 120, 20), (20, 0, 100, 100)], 2: [(0, 30, 130, 90), (60, 0, 60, 100)],
             3: [(0, 90, 130, 10), (0, 20, 130, 60), (40, 0, 40, 100)], 4: [(10, 0, 110, 100), (0, 60, 130, 60)],
             5: [(0, 100, 100, 0), (0, 50, 130, 50), (30, 0, 30, 100)], 6: [(0, 10, 130, 100), (90, 0, 90, 100)],
             7: [(0, 70, 130, 30), (0, 20, 130, 90)], 8: [(20, 0, 20, 100), (0, 80, 130, 80), (0, 0, 130, 100)]}[k]
    region = polyline([(32, 78), (32, 42), (66, 30), (96, 58), (72, 78)], closed=True)
    paths = [path(rect(0, 0, 132, 100), fill=style.WHITE, stroke=style.BORDER),
             path(region, fill="#9DD2BC", alpha=0.6),
             path(polyline([(8, 92), (128, 92)]), stroke=style.SECONDARY),
             path(polyline([(16, 4), (16, 98)]), stroke=style.SECONDARY)]
    for i, (x1, y1, x2, y2) in enumerate(lines):
        paths.append(path(polyline([(x1, y1), (x2, y2)]), stroke=ROW_COLOURS[(k + i) % 6], width=1.5))
    paths += [path(disc(x, y, 2.5), fill="#7D7D7D") for x, y in ((48, 70), (64, 70), (80, 70), (48, 54), (64, 54))]
    return shape(*paths, x=6, y=6)


def samples(lib, n, edition):
    lib.symbol(n("lib_unitBg"), [shape(path(rrect(0, 0, UNIT_W, UNIT_H), fill=frame.ACCENT_PALE, stroke=frame.ACCENT,
                                            width=2))])
    lib.symbol(n("lib_unitMap"), [])
    lib.symbol(n("lib_unit"), [shape(path(rrect(0, 0, UNIT_W, UNIT_H), fill=style.WHITE, stroke=style.BORDER)),
                               instance(n("lib_unitBg"), name="bg"), instance(n("lib_unitMap"), name="map")])
    for k in range(1, 9):
        lib.symbol(n(f"lib_exam{k}"), [shape(path(rect(0, 0, UNIT_W, UNIT_H), fill=style.WHITE, alpha=0.01)),
                                       example(k),
                                       text(f"{TEXTS.get('example', edition)} {k}", 0, UNIT_H - 20, UNIT_W, 18,
                                            edition.font, size=style.MIN_SIZE, align="center")])
    for direction, tip in (("left", [(28, 10), (28, 34), (14, 22)]), ("right", [(16, 10), (16, 34), (30, 22)])):
        def face(fill, colour, tip=tip):
            return [shape(path(rrect(0, 0, style.TOUCH, style.TOUCH), fill=fill, stroke=style.BORDER),
                          path(polyline(tip, closed=True), fill=colour))]
        lib.button(n(f"lib_page_{direction}"), face(style.WHITE, frame.ACCENT), face(frame.ACCENT_PALE, frame.ACCENT),
                   face(frame.ACCENT_PALE, frame.ACCENT_DARK),
                   [shape(path(rect(0, 0, style.TOUCH, style.TOUCH), fill="#000000"))])
    items = [shape(path(rrect(0, 0, 3 * UNIT_W + 4 * 16, 2 * UNIT_H + 120), fill=style.WHITE, stroke=style.BORDER)),
             text(TEXTS.get("samples_title", edition), 16, 12, 300, 28, edition.font, size=style.TITLE_SIZE - 4,
                  bold=True)]
    for i in range(6):
        items.append(instance(n("lib_unit"), name=f"unit{i + 1}", x=16 + (i % 3) * (UNIT_W + 16),
                              y=52 + (i // 3) * (UNIT_H + 12)))
    bottom = 52 + 2 * UNIT_H + 20
    items += [instance(n("lib_page_left"), name="left", x=16, y=bottom),
              instance(n("lib_page_right"), name="right", x=3 * UNIT_W + 4 * 16 - 16 - style.TOUCH, y=bottom)]
    lib.symbol(n("lib_samples"), items, comment="The gallery: six cells a page and the two page buttons.")


for edition in EDITIONS:
    lib = Library("The linear-programming tool's art, one edition. Written by maths/qzMathLinear/tools/make_library.py.")
    n = lambda base: frame.name(base, TYPE, edition)
    frame.add_frame(lib, TYPE, edition)
    field_clip(lib, n, edition.font)
    check_box(lib, n)
    relation_items(lib, n, edition.font)
    vertex_table(lib, n, edition)
    derive_panel(lib, n, edition)
    tips(lib, n, edition)
    menu(lib, n, edition)
    samples(lib, n, edition)
    frame.dialog(lib, n("lib_applyWin"), TEXTS.get("apply_question", edition), edition.font,
                 buttons=(("yes", n("lib_frameYes")), ("no", n("lib_frameNo"))),
                 comment="Asked before the derived constraints replace rows 3 to 5.")
    scene_art.add_scene(lib, n, edition, TEXTS)
    lib.write(output(f"maths/qzMathLinear/assets/{edition.folder}/library.xml"))
    graphing.copy_face(Path(output(f"maths/qzMathLinear/assets/{edition.folder}/media")))
