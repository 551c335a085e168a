#!/usr/bin/env python3
"""Writes the exponential and logarithmic graphs tool's library in both editions (assets/en,
assets/zh): the common graphing screen, the tool's screen "lib_scene" with its side menu, tip
toggle and three value tips, the list items, the three refused-entry dialogs and the font font1.
python3 make_library.py [ROOT]"""
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "maths" / "qzMath" / "art"))
from art import output, style  # noqa: E402
from art.library import Library, instance  # noqa: E402
from art.shapes import path, polyline, rect, rrect, shape, disc  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402
import frame  # noqa: E402
import frame_controls as controls  # noqa: E402
import graphing  # noqa: E402

TYPE = 2
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")
# The curves' colours, fixed by the code that draws them (check-box frames 2 to 4, the tips' text).
CURVE_COLOURS = ("#808284", "#103DA3", "#A32B10")
# font1: the tips' face, copied from the Debian package fonts-sil-andika.
TIP_FACE, TIP_FACE_FILE = "Andika", Path("/usr/share/fonts/truetype/andika/Andika-Regular.ttf")
TIP_FACE_LICENCE = Path("/usr/share/doc/fonts-sil-andika/copyright")
LEFT_WIDTH, TOP = graphing.LEFT_WIDTH, graphing.TOP_HEIGHT
MENU_WIDTH = 260
LIST_WIDTH = 140
TIP_WIDTH = 124


def items(lib, n, edition):
    """The rows of the function list and of the transformation lists."""
    for key, width in (("down11", MENU_WIDTH - 32), ("down12", MENU_WIDTH - 32), ("down21", LIST_WIDTH),
                       ("down22", LIST_WIDTH), ("down23", LIST_WIDTH), ("down24", LIST_WIDTH)):
        controls.drop_row(lib, n(f"lib_{key}"), TEXTS.get(key, edition), edition.font, width)
    controls.drop_down(lib, n("lib_downFunction"), n("lib_downFunctionFace"), n("lib_downFunctionArrow"),
                       MENU_WIDTH - 32)
    controls.drop_down(lib, n("lib_downTransform"), n("lib_downTransformFace"), n("lib_downTransformArrow"),
                       LIST_WIDTH)


def tip(lib, n, k, edition):
    """A value tip: a dot on the curve under a small card with its text in the curve's colour."""
    colour = CURVE_COLOURS[k - 1]
    half = TIP_WIDTH / 2
    return lib.symbol(n(f"lib_tip{k}"), [shape(path(rrect(-half, -38, TIP_WIDTH, 28, 4), fill=style.WHITE, stroke=colour),
                                               path(polyline([(-5, -10), (0, -5), (5, -10)], closed=True),
                                                    fill=colour),
                                               path(disc(0, 0, 4), fill=colour)),
                                         text("", -half, -35, TIP_WIDTH, 22, TIP_FACE, size=style.SMALL_SIZE + 1,
                                              color=colour, align="center", name="text")])


def curve_row(n, k, y, edition):
    """Check box k and its caption; curves 2 and 3 add their transformation list and k field."""
    row = [instance(n("lib_check"), name=f"check{k}", x=16, y=y + 1)]
    if k == 1:
        row.append(text(TEXTS.get("curve1", edition), 48, y + 2, MENU_WIDTH - 64, 22, edition.font))
        return row, []
    row += [text(TEXTS.get(f"curve{k}", edition), 48, y + 2, 120, 22, edition.font, bold=True),
            text(TEXTS.get("k", edition), 160, y + 37, 44, 22, edition.font, align="right"),
            shape(controls.field_box(208, y + 34, 36)),
            controls.number_field(f"text{k}", 208, y + 34, 36, edition.font)]
    return row, [instance(n("lib_downTransform"), name=f"down{k}", x=16, y=y + 34)]


def menu(lib, n, edition):
    """The side menu, placed over the frame's menu panel. The lists come last: an open list lies
    over the rows below it, and the function's list over the curves' lists."""
    body = [shape(path(rect(0, 0, MENU_WIDTH - 1, 420), fill=style.WHITE)),
            text(TEXTS.get("menu_title", edition), 16, 12, MENU_WIDTH - 32, 28, edition.font, size=style.LABEL_SIZE + 4,
                 bold=True, color=frame.ACCENT),
            text(TEXTS.get("function", edition), 16, 48, MENU_WIDTH - 32, 22, edition.font, color=style.SECONDARY),
            text(TEXTS.get("base", edition), 16, 114, 120, 22, edition.font),
            shape(controls.field_box(140, 112, 44)),
            controls.number_field("text1", 140, 112, 44, edition.font),
            shape(path(rect(16, 156, MENU_WIDTH - 32, 1), fill=style.RULE))]
    lists = []
    for k, y in ((1, 170), (2, 214), (3, 300)):
        row, row_lists = curve_row(n, k, y, edition)
        body += row
        lists = row_lists + lists
    lists.append(instance(n("lib_downFunction"), name="down1", x=16, y=74))
    return lib.symbol(n("lib_menu"), body + lists, comment="The side menu: function, base, and the three curves.")


def tip_toggle(lib, n):
    def icon(side, colour):
        return [path(polyline([(8, side - 10), (18, side - 20), (26, side - 16), (36, 8)]), stroke=colour, width=2.5,
                     caps="round", joints="round"),
                path(rrect(16, 8, 20, 12, 3), stroke=colour, width=2)]
    controls.toggle(lib, n("lib_icon1"), n("lib_icon1Select"), icon)


def emblem():
    """The left column's picture: y = 2^x and y = log_2 x mirrored in y = x, on a small grid."""
    size, cx, cy = 104, 52, 52
    unit = 12
    exp = [(cx + x / 4 * unit, cy - 2 ** (x / 4) * unit) for x in range(-16, 10)]
    log = [(cx + cy - y, cy + cx - x) for x, y in exp]
    return shape(path(rrect(0, 0, size, size, 6), fill=style.WHITE),
                 path(polyline([(8, cy), (size - 8, cy)]), stroke=graphing.AXIS, width=1.5),
                 path(polyline([(cx, size - 8), (cx, 8)]), stroke=graphing.AXIS, width=1.5),
                 path(polyline([(12, size - 12), (size - 12, 12)]), stroke=style.MUTED, width=1),
                 path(polyline([p for p in exp if 4 < p[1] < size - 4]), stroke=CURVE_COLOURS[1], width=2.5),
                 path(polyline([p for p in log if 4 < p[0] < size - 4 and 4 < p[1] < size - 4]), stroke=CURVE_COLOURS[2],
                      width=2.5), x=(LEFT_WIDTH - 1 - size) / 2, y=TOP + 16)


def scene(lib, n, edition):
    lib.symbol(n("lib_title"), [text(TEXTS.get("title", edition), 8, 0, LEFT_WIDTH - 17, 120, edition.font,
                                     size=style.LABEL_SIZE + 2, bold=True, color=frame.ACCENT_DARK, align="center",
                                     multiline=True)])
    body = [emblem(), instance(n("lib_title"), name="title", y=216),
            instance(n("lib_icon1Select"), name="icon1Select", x=12, y=352),
            instance(n("lib_icon1"), name="icon1", x=12, y=352),
            text(TEXTS.get("tips", edition), 62, 363, LEFT_WIDTH - 66, 22, edition.font, size=style.SMALL_SIZE + 1,
                 color=style.WHITE, bold=True),
            instance(n("lib_menu"), name="menu", x=LEFT_WIDTH, y=TOP)]
    body += [instance(n(f"lib_tip{k}"), name=f"tip{k}") for k in (1, 2, 3)]
    lib.symbol(n("lib_scene"), body, comment="The tool's screen over the common frame.")


def k_dialog(lib, n, edition):
    """The dialog of a refused k: its message and, below it, the number refused in its part num."""
    width, height = frame.DIALOG_WIDTH, frame.DIALOG_HEIGHT
    ok_x = (width - frame.BUTTON_WIDTH) / 2
    lib.symbol(n("lib_kWin"), [shape(path(rrect(0, 0, width, height), fill=style.WHITE, stroke=style.BORDER),
                                     path(rrect(0, 0, width, 8, 4), fill=frame.ACCENT)),
                               text(TEXTS.get("k_message", edition), 32, 40, width - 64, 52, edition.font,
                                    size=style.LABEL_SIZE + 2, align="center", multiline=True),
                               text("", 32, 96, width - 64, 40, edition.font, size=style.TITLE_SIZE, bold=True,
                                    color=CURVE_COLOURS[2], align="center", name="num"),
                               instance(n("lib_frameOk"), name="ok", x=ok_x, y=height - frame.BUTTON_HEIGHT - 24)],
               comment="A refused k of 0, shown in num.")


for edition in EDITIONS:
    lib = Library("The exponential and logarithmic graphs tool's art, one edition. "
                  "Written by maths/qzMathExpLog/tools/make_library.py.")
    n = lambda base: frame.name(base, TYPE, edition)
    folder = f"maths/qzMathExpLog/assets/{edition.folder}"
    fonts = Path(output(f"{folder}/fonts"))
    fonts.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(TIP_FACE_FILE, fonts / TIP_FACE_FILE.name)
    shutil.copyfile(TIP_FACE_LICENCE, fonts / "Andika-copyright.txt")
    lib.media("font", n("font1"), f"fonts/{TIP_FACE_FILE.name}", family=TIP_FACE)
    frame.add_frame(lib, TYPE, edition)
    graphing.add_graphing(lib, TYPE, edition, "media/" + graphing.FACE_FILE.name)
    graphing.copy_face(Path(output(f"{folder}/media")))
    items(lib, n, edition)
    controls.check_box(lib, n("lib_check"), colours=CURVE_COLOURS)
    tip_toggle(lib, n)
    for k in (1, 2, 3):
        tip(lib, n, k, edition)
    menu(lib, n, edition)
    scene(lib, n, edition)
    frame.dialog(lib, n("lib_aWin"), TEXTS.get("a_message", edition), edition.font,
                 buttons=(("ok", n("lib_frameOk")),), comment="A refused base of 1 under the exponential.")
    frame.dialog(lib, n("lib_logWin"), TEXTS.get("log_message", edition), edition.font,
                 buttons=(("ok", n("lib_frameOk")),), comment="A refused base of 1 under the logarithm.")
    k_dialog(lib, n, edition)
    lib.write(output(f"{folder}/library.xml"))
