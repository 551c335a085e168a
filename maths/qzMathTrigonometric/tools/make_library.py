#!/usr/bin/env python3
"""Writes the trigonometric graphs tool's library in both editions (assets/en, assets/zh): the
common graphing frame, the scene "lib_scene" with its side menu (a check box, a list and, for
curves 2 and 3, a k field per curve), the value-tip toggle, the three tips and the title, the list
items of the functions and the transformations, and the dialog "lib_kWin".
python3 make_library.py [ROOT]"""
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "maths" / "qzMath" / "art"))
from art import output, style  # noqa: E402
from art.library import Library, instance  # noqa: E402
from art.shapes import disc, path, polyline, rect, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402
import frame  # noqa: E402
import frame_controls as controls  # noqa: E402
import graphing  # noqa: E402

TYPE = 4
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")
# The curve colours that the code gives the lines and the tips' texts; the check box's ticked
# frames 2 to 4 are drawn in them.
CURVE_COLOURS = ("#808284", "#103DA3", "#A32B10")
MENU_X, MENU_Y = graphing.LEFT_WIDTH, graphing.TOP_HEIGHT
MENU_WIDTH = 260
FUNCTION_W = 120
TRANSFORMATION_W = 200
FIELD_W = 52
TIP_W = 124
FUNCTIONS = ("sin", "cos", "tan")
TRANSFORMATIONS = ("add_outside", "add_inside", "multiply_outside", "multiply_inside")
GREEN_Y = 342  # where the frame puts the left column's green strip (65 high for this tool)


def list_items(lib, n, edition):
    for i, key in enumerate(FUNCTIONS):
        controls.drop_row(lib, n(f"lib_down1{i + 1}"), TEXTS.get(key, edition), edition.font, FUNCTION_W)
    for i, key in enumerate(TRANSFORMATIONS):
        controls.drop_row(lib, n(f"lib_down2{i + 1}"), TEXTS.get(key, edition), edition.font, TRANSFORMATION_W)
    controls.drop_down(lib, n("lib_functionList"), n("lib_functionFace"), n("lib_functionArrow"), FUNCTION_W)
    controls.drop_down(lib, n("lib_transformationList"), n("lib_transformationFace"), n("lib_transformationArrow"),
                       TRANSFORMATION_W)


def k_pictures(lib, n, edition):
    """Beside a k field: its range (frame 2 while the curve is y = f(x + k)) and the degree sign."""
    def hint(key):
        return [text(TEXTS.get(key, edition), 0, 4, 112, 20, edition.font, size=style.SMALL_SIZE,
                     color=style.SECONDARY)]
    lib.symbol(n("lib_kRange"), hint("k_range"), hint("k_range_degrees"),
               comment="The k field's range: frame 1 for the steps of 1, frame 2 for the degrees.")
    lib.symbol(n("lib_kDegrees"), [text("\u00b0", 0, 2, 14, 24, edition.font, size=style.LABEL_SIZE)],
               comment="The degree sign after k, shown while the curve is y = f(x + k).")


def tip(lib, n, edition):
    """A value tip: a ring on the curve's point (the origin) under a card with the reading."""
    marker = [path(disc(0, 0, 5), fill=style.WHITE), path(disc(0, 0, 5), stroke=style.DARK, width=1.5),
              path(disc(0, 0, 2), fill=style.DARK)]
    return lib.symbol(n("lib_tip"), [
        shape(path(rrect(-TIP_W / 2, -42, TIP_W, 28, 4), fill=style.WHITE, stroke=style.BORDER),
              path(polyline([(-5, -14.5), (0, -8), (5, -14.5)], closed=True), fill=style.WHITE), *marker),
        text("(0\u00b0,0)", -TIP_W / 2, -38, TIP_W, 20, edition.font, size=style.SMALL_SIZE + 1, align="center",
             name="text")], comment="A value tip; the code writes its reading and colours it as its curve.")


def tips_icon(side, colour):
    return [path(rrect(9, 9, 26, 14, 3), stroke=colour, width=2),
            path(polyline([(18, 23), (22, 28), (26, 23)]), stroke=colour, width=2),
            path(disc(22, 33, 3), fill=colour)]


def curve_rows(n, edition, number, y):
    """Curve 2 or 3: the check box and the list of transformations, below them k and its pictures."""
    font = edition.font
    return ([instance(n("lib_curveCheck"), name=f"checkbox{number}", x=12, y=y + 1),
             shape(controls.field_box(76, y + 36, FIELD_W)),
             text(TEXTS.get("k_label", edition), 40, y + 39, 34, 22, font),
             controls.number_field(f"text{number}", 76, y + 36, FIELD_W, font, max_chars=3),
             instance(n("lib_kDegrees"), name=f"k{number}t", x=132, y=y + 36),
             instance(n("lib_kRange"), name=f"k{number}", x=148, y=y + 36)],
            instance(n("lib_transformationList"), name=f"dl{number}", x=44, y=y))


def menu(lib, n, edition):
    font = edition.font
    controls.check_box(lib, n("lib_curveCheck"), colours=CURVE_COLOURS)
    rows2, list2 = curve_rows(n, edition, 2, 104)
    rows3, list3 = curve_rows(n, edition, 3, 192)
    items = [text(TEXTS.get("menu_title", edition), 12, 14, 236, 26, font, bold=True),
             instance(n("lib_curveCheck"), name="checkbox1", x=12, y=57),
             text(TEXTS.get("function_label", edition), 44, 59, 40, 22, font),
             *rows2, *rows3,
             text(TEXTS.get("menu_note", edition), 12, 286, 236, 44, font, size=style.SMALL_SIZE,
                  color=style.SECONDARY, multiline=True),
             # The lists last, the upper above the lower, so an open list covers the rows below it.
             list3, list2, instance(n("lib_functionList"), name="dl1", x=84, y=56)]
    lib.symbol(n("lib_menu"), items, comment="The side menu: the function, and curves 2 and 3 with their k.")


def scene(lib, n, edition):
    font = edition.font
    lib.symbol(n("lib_title"), [shape(path(rect(0, 0, 134, 64), fill="#000000", alpha=0.01)),
                                text(TEXTS.get("title", edition), 0, 0, 134, 64, font, size=style.LABEL_SIZE + 2,
                                     color=style.WHITE, bold=True, multiline=True)],
               comment="The tool's name on the left column.")
    controls.toggle(lib, n("lib_tipsButton"), n("lib_tipsSelect"), tips_icon)
    items = [instance(n("lib_title"), name="title", x=8, y=MENU_Y + 16),
             instance(n("lib_tipsSelect"), name="icon1Select", x=12, y=GREEN_Y + 10),
             instance(n("lib_tipsButton"), name="icon1", x=12, y=GREEN_Y + 10),
             text(TEXTS.get("tips", edition), 62, GREEN_Y + 21, 84, 22, font, size=style.SMALL_SIZE + 1,
                  color=style.WHITE, bold=True),
             instance(n("lib_menu"), name="menu", x=MENU_X, y=MENU_Y)]
    items += [instance(n("lib_tip"), name=f"tip{k}", x=MENU_X + 400, y=400) for k in (1, 2, 3)]
    lib.symbol(n("lib_scene"), items, comment="The tool's screen over the common frame.")


for edition in EDITIONS:
    lib = Library("The trigonometric graphs tool's art, one edition. "
                  "Written by maths/qzMathTrigonometric/tools/make_library.py.")
    n = lambda base: frame.name(base, TYPE, edition)
    frame.add_frame(lib, TYPE, edition)
    graphing.add_graphing(lib, TYPE, edition, "media/CNewCentury-Semibold.otf")
    list_items(lib, n, edition)
    k_pictures(lib, n, edition)
    tip(lib, n, edition)
    menu(lib, n, edition)
    scene(lib, n, edition)
    frame.dialog(lib, n("lib_kWin"), TEXTS.get("k_zero", edition), edition.font,
                 buttons=(("ok", n("lib_frameOk")),), comment="Opened when k = 0 is typed for a multiplier.")
    folder = f"maths/qzMathTrigonometric/assets/{edition.folder}"
    lib.write(output(f"{folder}/library.xml"))
    graphing.copy_face(output(f"{folder}/media"))
