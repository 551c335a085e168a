"""The symbols of the common graphing screen, drawn once for every graphing tool in the mathematics
accent. A tool's generator calls

    graphing.add_graphing(lib, TYPE, edition, "media/CNewCentury-Semibold.otf")
    graphing.copy_face(Path(library folder) / "media")

which adds "lib_common" (the frame: tool bar, left column, bottom bar, with the instance names the
screen looks up, docs/maths.md), "lib_x_arrow" and "lib_y_arrow" (the axis heads, their origin at
the tip) and the letters' face "CNewCentury Semibold" under the tool's own suffix.
"""
import shutil
from pathlib import Path

from art import style
from art.library import instance
from art.shapes import close_icon, path, polyline, rect, rrect, reset_icon, shape
from art.text import text

from frame import ACCENT, ACCENT_DARK, ACCENT_PALE, CLOSE_SIDE, TEXTS, name

FACE = "CNewCentury Semibold"
FACE_FILE = Path(__file__).resolve().with_name("CNewCentury-Semibold.otf")
AXIS = "#00A6E9"  # the chart's axis colour

TOP_HEIGHT, BOTTOM_HEIGHT, LEFT_WIDTH = 64, 40, 150
TOOL = style.TOUCH  # tool-bar buttons are one touch target wide
ORANGE, GREEN = "#F29B38", "#6BBF59"
LIT = "#FFD54A"  # a tool-bar highlight, seen against the accent bar


def copy_face(media_folder):
    """Puts the letters' face beside a library that names it."""
    media_folder = Path(media_folder)
    media_folder.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(FACE_FILE, media_folder / FACE_FILE.name)


def _icon_button(lib, symbol_name, icon, side=TOOL):
    def face(fill, colour, dy=0):
        marks = icon(side, colour, dy)  # paths go in the face's shape, texts above it
        return [shape(path(rrect(0, dy, side, side), fill=fill, stroke=style.BORDER),
                      *[m for m in marks if m.tag == "path"]), *[m for m in marks if m.tag != "path"]]
    return lib.button(symbol_name, face(style.WHITE, ACCENT), face(ACCENT_PALE, ACCENT),
                      face(ACCENT_PALE, ACCENT_DARK, style.DOWN_OFFSET), [shape(path(rect(0, 0, side, side), fill="#000000"))])


def _highlight(lib, symbol_name, side=TOOL):
    return lib.symbol(symbol_name, [shape(path(rrect(-3, -3, side + 6, side + 6, style.RADIUS + 2), fill=LIT))],
                      comment="A tool-bar highlight, under its button: visible while selected.")


def _letter(letter, font):
    return lambda side, colour, dy: [text(letter, 0, 6 + dy, side, 30, font, size=22, color=colour, bold=True,
                                          align="center")]


def _lines(*segments, width=3):
    """An icon of strokes given in a 44-point box."""
    def draw(side, colour, dy):
        d = " ".join(polyline([(x, y + dy) for x, y in seg]) for seg in segments)
        return [path(d, stroke=colour, width=width, caps="round", joints="round")]
    return draw


ICONS = {
    "zoomOut": _lines([(12, 22), (32, 22)], [(22, 12), (22, 32)]),  # enlarges: plus
    "zoomIn": _lines([(12, 22), (32, 22)]),  # shrinks: minus
    "menu": _lines([(12, 14), (32, 14)], [(12, 22), (32, 22)], [(12, 30), (32, 30)]),
    "openFile": _lines([(10, 32), (10, 14), (18, 14), (21, 17), (34, 17), (34, 32), (10, 32)]),
    "saveFile": _lines([(11, 11), (29, 11), (33, 15), (33, 33), (11, 33), (11, 11)], [(16, 11), (16, 18), (27, 18)]),
    "copyPhoto": _lines([(16, 12), (33, 12), (33, 29)], [(11, 17), (28, 17), (28, 34), (11, 34), (11, 17)]),
    "savePhoto": _lines([(10, 16), (16, 16), (19, 12), (25, 12), (28, 16), (34, 16), (34, 32), (10, 32), (10, 16)],
                        [(19, 24), (22, 27), (25, 24), (22, 21), (19, 24)]),
}


def _small_button(lib, symbol_name, draw):
    """A small button at the right of the tool bar. Its outline lies inside the box, so its bounds
    start at its origin: the layout keepers place a part by its bounds."""
    side = CLOSE_SIDE
    face = lambda fill, colour: [shape(path(rrect(0.5, 0.5, side - 1, side - 1, 4), fill=fill, stroke=ACCENT),
                                       *draw(side, colour))]
    return lib.button(symbol_name, face(style.WHITE, ACCENT), face(ACCENT_PALE, ACCENT), face(ACCENT, style.WHITE),
                      [shape(path(rect(0, 0, side, side), fill="#000000"))])


def _clip(lib, symbol_name, items, comment=None):
    return lib.symbol(symbol_name, items, comment=comment)


def add_graphing(lib, type_number, edition, face_file):
    """The common screen's frame, the axis heads and the letters' face for one tool and edition."""
    n = lambda base: name(base, type_number, edition)
    font = edition.font
    width, height = style.DESIGN_WIDTH, style.DESIGN_HEIGHT

    lib.media("font", n(FACE), face_file, family=FACE)
    _clip(lib, n("lib_x_arrow"), [shape(path(polyline([(0, 0), (-14, -6), (-10, 0), (-14, 6)], closed=True),
                                              fill=AXIS))], comment="The x axis head; its tip at the origin.")
    _clip(lib, n("lib_y_arrow"), [shape(path(polyline([(0, 0), (-6, 14), (0, 10), (6, 14)], closed=True),
                                              fill=AXIS))], comment="The y axis head; its tip at the origin.")

    for part in ("x", "y"):
        _icon_button(lib, n(f"lib_common_{part}1"), _letter(part, font))
    for part, icon in ICONS.items():
        _icon_button(lib, n(f"lib_common_{part}"), icon)
    _icon_button(lib, n("lib_common_reset"), lambda side, colour, dy: reset_icon(side / 2, side / 2 + dy, 10, colour))
    _highlight(lib, n("lib_common_select"))
    _small_button(lib, n("lib_common_close"), lambda s, c: [close_icon(s / 2, s / 2, 3.5, c, width=1.5)])
    _small_button(lib, n("lib_common_min"), lambda s, c: [path(polyline([(4, 11), (12, 11)]), stroke=c, width=1.5)])
    _small_button(lib, n("lib_common_max"), lambda s, c: [path(rect(4, 4, 8, 8), stroke=c, width=1.5)])
    _small_button(lib, n("lib_common_restore"), lambda s, c: [path(rect(4, 6, 6, 6), stroke=c, width=1.5),
                                                                path(polyline([(6, 4), (12, 4), (12, 10)]), stroke=c,
                                                                     width=1.5)])
    _small_button(lib, n("lib_common_helpSmall"), lambda s, c: [
        path(polyline([(5, 6), (6, 4), (8, 3.5), (10, 4), (11, 6), (8, 8.5), (8, 10)]), stroke=c, width=1.5,
             caps="round", joints="round"),
        path(rect(7.25, 11.5, 1.5, 1.5), fill=c)])
    _clip(lib, n("lib_common_top_bg"), [shape(path(rect(0, 0, width, TOP_HEIGHT), fill=ACCENT),
                                              path(rect(0, TOP_HEIGHT - 3, width, 3), fill=ACCENT_DARK))])
    _clip(lib, n("lib_common_bottom_bg"), [shape(path(rect(0, 0, width, BOTTOM_HEIGHT), fill=style.DARK))])
    _clip(lib, n("lib_common_bottom_text"), [text(TEXTS.get("bottom_text", edition), 0, 0, 640, 24, font,
                                                  size=style.SMALL_SIZE, color=style.WHITE)])
    _clip(lib, n("lib_common_bottom_logo"), [shape(path(rrect(0, 0, 28, 28, 6), fill=ACCENT),
                                                   path(polyline([(6, 22), (14, 8), (22, 22)]), stroke=style.WHITE,
                                                        width=2.5, caps="round", joints="round"))])
    _clip(lib, n("lib_common_left_blank"), [shape(path(rect(0, 0, LEFT_WIDTH, height - TOP_HEIGHT), fill=ACCENT_PALE),
                                                  path(rect(LEFT_WIDTH - 1, 0, 1, height - TOP_HEIGHT), fill=style.BORDER))])
    _clip(lib, n("lib_common_left_orange"), [shape(path(rect(0, 0, LEFT_WIDTH - 1, 200), fill=ORANGE, alpha=0.85))])
    _clip(lib, n("lib_common_left_green"), [shape(path(rect(0, 0, LEFT_WIDTH - 1, 200), fill=GREEN, alpha=0.85))])
    menu_width = 260
    _clip(lib, n("lib_common_menu_bg"), [shape(path(rect(0, 0, menu_width, height - TOP_HEIGHT), fill=style.WHITE),
                                               path(rect(menu_width - 1, 0, 1, height - TOP_HEIGHT), fill=style.BORDER))])
    _clip(lib, n("lib_common_menu_arrow"), [shape(path(polyline([(0, 0), (10, 10), (20, 0)], closed=True),
                                                       fill=style.WHITE))])

    row_y = (TOP_HEIGHT - TOOL) / 2
    items = [instance(n("lib_common_top_bg"), name="top_bg"),
             instance(n("lib_common_left_blank"), name="left_blank", y=TOP_HEIGHT),
             instance(n("lib_common_left_orange"), name="left_orange", y=TOP_HEIGHT),
             instance(n("lib_common_left_green"), name="left_green", y=342),
             instance(n("lib_common_menu_bg"), name="menu_bg", x=LEFT_WIDTH, y=TOP_HEIGHT),
             instance(n("lib_common_bottom_bg"), name="bottom_bg", y=height - BOTTOM_HEIGHT),
             instance(n("lib_common_bottom_text"), name="bottom_text", x=16, y=height - BOTTOM_HEIGHT + 10),
             instance(n("lib_common_bottom_logo"), name="bottom_logo", x=width - 44, y=height - BOTTOM_HEIGHT + 6)]
    x = 16
    for part, highlight in (("x1", "xSelect"), ("y1", "ySelect"), ("zoomOut", None), ("zoomIn", None),
                            ("reset", None), ("menu", "menuSelect"), ("openFile", "openFileSelect"),
                            ("saveFile", None), ("copyPhoto", None), ("savePhoto", None)):
        if highlight:
            items.append(instance(n("lib_common_select"), name=highlight, x=x, y=row_y))
        items.append(instance(n(f"lib_common_{part}"), name=part, x=x, y=row_y))
        x += TOOL + (16 if part in ("y1", "reset", "menu") else 8)
    # menu_arrow points at the menu button from the menu's top edge.
    items.insert(5, instance(n("lib_common_menu_arrow"), name="menu_arrow", x=16 + 5 * (TOOL + 8) + 32 + 12,
                             y=TOP_HEIGHT))
    # The tablet moves close 40 left and 10 up and scales it by 3, and puts help 60 left of it.
    close_x, close_y = width - 3 * CLOSE_SIDE - 8 + 40, 8 + 10
    items += [instance(n("lib_common_helpSmall"), name="help", x=close_x - 140, y=close_y),
              instance(n("lib_common_min"), name="min", x=close_x - 84, y=close_y),
              instance(n("lib_common_restore"), name="restore", x=close_x - 62, y=close_y),
              instance(n("lib_common_max"), name="max", x=close_x - 62, y=close_y),
              instance(n("lib_common_close"), name="close", x=close_x, y=close_y)]
    return lib.symbol(n("lib_common"), items,
                      comment="The common graphing screen's frame: tool bar, left column, bottom bar.")
