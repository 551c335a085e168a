#!/usr/bin/env python3
"""Writes the graphical inequality solver's library in both editions (assets/en, assets/zh): the
common graphing screen and the frame's dialogs, the scene symbol (side menu with the family list,
the four coefficient panels, the line check box, the relation list and the k field; the two
toggles, the crossing tip and the title), the list items, the crossing and end markers and the
refused-coefficient dialog.
python3 make_library.py [ROOT]"""
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "maths" / "qzMath" / "art"))
from art import output, style  # noqa: E402
from art.library import instance  # noqa: E402
from art.library import Library  # noqa: E402
from art.shapes import circle, disc, path, polyline, rect, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402
import frame  # noqa: E402
import frame_controls as controls  # noqa: E402
import graphing  # noqa: E402

TYPE = 3
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")
MENU_X, MENU_Y, MENU_W = graphing.LEFT_WIDTH, graphing.TOP_HEIGHT, 260
LIST_W = 228
FIELD_W = 48
SOLUTION = "#B74B91"  # the solution segments and end markers, as the scene draws them
DROP = "#0076BB"      # the drop lines and crossing markers
GREEN_Y = 342         # the left column's green band, 65 high, holds the two toggles


def field_clip(lib, n, font):
    """A coefficient's clip: its box and the input field text."""
    return lib.symbol(n("lib_field"), [shape(controls.field_box(2, 0, FIELD_W - 4)),
                                       controls.number_field("text", 2, 0, FIELD_W - 4, font, max_chars=4)])


def label(content, x, y, font, w=40, **kw):
    return text(content, x, y + 3, w, 22, font, size=style.LABEL_SIZE, **kw)


def lists(lib, n, edition):
    controls.drop_down(lib, n("lib_list"), n("lib_listFace"), n("lib_listArrow"), LIST_W)
    for k in range(1, 5):
        controls.drop_row(lib, n(f"lib_dl1{k}"), TEXTS.get(f"family{k}", edition), edition.font, LIST_W)
        controls.drop_row(lib, n(f"lib_dl2{k}"), TEXTS.get(f"relation{k}", edition), edition.font, LIST_W)


def conditions(lib, n, edition):
    """The four coefficient panels: a, b, c of the quadratic, a alone for the other families."""
    font = edition.font
    quadratic = [text(TEXTS.get("family1", edition), 0, 0, LIST_W, 22, font, color=style.SECONDARY)]
    for i, letter in enumerate("abc"):
        x = i * 80
        quadratic += [label(letter + " =", x, 30, font, 26), instance(n("lib_field"), name=f"text{i + 1}", x=x + 26,
                                                                   y=30)]
    lib.symbol(n("lib_condition1"), quadratic)
    for k in (2, 3, 4):
        lib.symbol(n(f"lib_condition{k}"), [text(TEXTS.get(f"family{k}", edition), 0, 0, LIST_W, 22, font,
                                                 color=style.SECONDARY),
                                            label("a =", 0, 30, font, 28),
                                            instance(n("lib_field"), name="text1", x=26, y=30)])


def menu(lib, n, edition):
    font = edition.font
    controls.check_box(lib, n("lib_lineCheck"), colours=("#7A7A7A",))
    items = [shape(path(rect(0, 0, MENU_W - 1, 420), fill=style.WHITE),
                   path(rect(16, 178, LIST_W, 1), fill=style.RULE)),
             text(TEXTS.get("function", edition), 16, 14, LIST_W, 24, font, bold=True)]
    items += [instance(n(f"lib_condition{k}"), name=f"condition{k}", x=16, y=86) for k in range(1, 5)]
    items += [instance(n("lib_lineCheck"), name="checkbox2", x=16, y=194),
              label(TEXTS.get("line", edition), 48, 194, font, 180),
              text(TEXTS.get("relation", edition), 16, 232, LIST_W, 24, font, bold=True),
              label("k =", 16, 312, font, 28),
              instance(n("lib_field"), name="text2", x=42, y=312),
              # The lists last: their rows open over the parts below them.
              instance(n("lib_list"), name="dl2", x=16, y=262),
              instance(n("lib_list"), name="dl1", x=16, y=44)]
    return lib.symbol(n("lib_menu"), items, comment="The side menu: family, coefficients, line, relation, k.")


def toggles(lib, n):
    def crossings(side, colour):
        return [path(polyline([(8, 32), (36, 12)]), stroke=colour, width=2),
                path(polyline([(8, 22), (36, 22)]), stroke=style.MUTED, width=2),
                path(disc(22, 22, 4.5), fill=DROP)]

    def solution(side, colour):
        return [path(polyline([(6, 30), (38, 30)]), stroke=style.MUTED, width=1.5),
                path(polyline([(16, 30), (30, 30)]), stroke=SOLUTION, width=4),
                path(circle(11, 30, 4), stroke=SOLUTION, width=2), path(disc(34, 30, 4), fill=SOLUTION),
                path(polyline([(34, 12), (34, 24)]), stroke=DROP, width=1.5)]

    # Lit as the tool bar lights its buttons: the accent would vanish on the green band.
    controls.toggle(lib, n("lib_icon1"), n("lib_icon1Select"), crossings, lit=graphing.LIT)
    controls.toggle(lib, n("lib_icon2"), n("lib_icon2Select"), solution, lit=graphing.LIT)


def markers(lib, n, edition):
    lib.symbol(n("lib_cross"), [shape(path(disc(0, 0, 10), fill=style.WHITE, alpha=0.01),
                                      path(disc(0, 0, 5), fill=DROP, stroke=style.WHITE, width=1.5))],
               comment="A crossing of curve and line; the pointer over it shows the tip.")
    lib.symbol(n("lib_x_cross"), [shape(path(circle(0, 0, 4), fill=style.WHITE, stroke=SOLUTION, width=2))],
               [shape(path(disc(0, 0, 5), fill=SOLUTION))],
               comment="An end of the solution on the x-axis: frame 1 open (not included), 2 filled.")
    lib.symbol(n("lib_tip"), [shape(path(rrect(-60, -44, 120, 30, 4), fill=style.WHITE, stroke=DROP),
                                    path(polyline([(-6, -14.5), (0, -8), (6, -14.5)]), fill=style.WHITE, stroke=DROP)),
                              text("", -60, -40, 120, 22, edition.font, size=style.LABEL_SIZE, align="center",
                                   name="text")],
               comment="The crossing tip: its point at the origin, the reading above it.")


def scene(lib, n, edition):
    font = edition.font
    lib.symbol(n("lib_title"), [text(TEXTS.get("title", edition), 0, 0, graphing.LEFT_WIDTH - 20, 90, font,
                                     size=style.BUTTON_SIZE + 2, color=style.WHITE, bold=True, multiline=True)])
    items = [instance(n("lib_title"), name="title", x=10, y=graphing.TOP_HEIGHT + 14)]
    for k, (x, key) in enumerate(((14, "crossings"), (84, "solution")), 1):
        items += [instance(n(f"lib_icon{k}Select"), name=f"icon{k}Select", x=x + 4, y=GREEN_Y + 10),
                  instance(n(f"lib_icon{k}"), name=f"icon{k}", x=x + 4, y=GREEN_Y + 10),
                  text(TEXTS.get(key, edition), x - 8, GREEN_Y + 72, 68, 20, font, size=style.SMALL_SIZE,
                       align="center")]
    items += [instance(n("lib_tip"), name="tip1", x=400, y=400),
              instance(n("lib_menu"), name="menu", x=MENU_X, y=MENU_Y)]
    lib.symbol(n("lib_scene"), items, comment="The solver's screen over the common frame.")


def a_win(lib, n, edition):
    width, height = frame.DIALOG_WIDTH, frame.DIALOG_HEIGHT
    items = [shape(path(rrect(0, 0, width, height), fill=style.WHITE, stroke=style.BORDER),
                   path(rrect(0, 0, width, 8, 4), fill=frame.ACCENT)),
             text(TEXTS.get("a_message", edition), 32, 40, width - 64, 28, edition.font, size=style.LABEL_SIZE + 2,
                  align="center"),
             text("", 32, 78, width - 64, 44, edition.font, size=style.TITLE_SIZE + 4, bold=True, align="center",
                  color=SOLUTION, name="num"),
             instance(n("lib_frameOk"), name="ok", x=(width - frame.BUTTON_WIDTH) / 2,
                      y=height - frame.BUTTON_HEIGHT - 24)]
    lib.symbol(n("lib_aWin"), items, comment="A refused a: the number typed, and ok to put the last one back.")


for edition in EDITIONS:
    lib = Library("The graphical inequality solver's art, one edition. "
                  "Written by maths/qzMathSolvIne/tools/make_library.py.")
    n = lambda base: frame.name(base, TYPE, edition)
    folder = f"maths/qzMathSolvIne/assets/{edition.folder}"
    frame.add_frame(lib, TYPE, edition)
    graphing.add_graphing(lib, TYPE, edition, "media/" + graphing.FACE_FILE.name)
    field_clip(lib, n, edition.font)
    lists(lib, n, edition)
    conditions(lib, n, edition)
    menu(lib, n, edition)
    toggles(lib, n)
    markers(lib, n, edition)
    scene(lib, n, edition)
    a_win(lib, n, edition)
    graphing.copy_face(Path(output(folder + "/media")))
    lib.write(output(folder + "/library.xml"))
