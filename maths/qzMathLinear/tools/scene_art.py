"""The linear-programming tool's screen on the common graphing frame, for make_library.py: the
common frame (maths/qzMath/art/graphing.py) and the axis letters' face, the tool's screen
"lib_scene" (the side menu, the gallery, four layer toggles in the left strips and the title), the
target point and the help and reset dialogs."""
from art import style
from art.library import instance
from art.shapes import circle, disc, path, polyline, rect, shape
from art.text import text

import frame
import frame_controls as controls
import graphing

LEFT = graphing.LEFT_WIDTH
TOP = graphing.TOP_HEIGHT
ORANGE_Y, ORANGE_H = TOP, 198  # the strips as the scene fits them
GREEN_Y, GREEN_H = 405, 131.5
TOGGLE_X = 12
HATCH, DOT, LEVEL = "#9DD2BC", "#7D7D7D", "#808183"
REGION = [(8, 34), (20, 10), (36, 16), (38, 36)]


def _icon(draw):
    """A toggle's icon drawn in a 44-point box."""
    return lambda side, colour: draw(colour)


def _area(colour):
    clip = [path(polyline(REGION, closed=True), stroke=colour, width=2, joints="round")]
    clip += [path(polyline([(x, 36), (x + 20, 10)]), stroke=HATCH, width=2) for x in (6, 14, 22)]
    return clip


def _points(colour):
    return [path(disc(x, y, 3), fill=colour) for x in (12, 22, 32) for y in (14, 24, 34) if (x, y) != (32, 14)]


def _dir(colour):
    return [path(polyline([(8, 34), (36, 10)]), stroke=colour, width=2),
            path(polyline([(22, 22), (30, 31)]), stroke=colour, width=2, caps="round"),
            path(polyline([(26, 32), (31, 32), (31, 27)]), stroke=colour, width=2, caps="round", joints="round")]


def _equation(colour):
    return [path(polyline([(8, 36), (36, 8)]), stroke=colour, width=2),
            path(polyline([(8, 14), (18, 14)]), stroke=colour, width=2, caps="round"),
            path(polyline([(8, 20), (18, 20)]), stroke=colour, width=2, caps="round")]


TOGGLES = (("icon1", "area", _area), ("icon2", "points", _points), ("icon3", "dir", _dir),
           ("icon4", "equation", _equation))


def _emblem():
    """The region picture between the strips: two boundaries, the hatched region and its dots."""
    x0, y0 = 16, 282
    region = [(x0 + 8, y0 + 100), (x0 + 8, y0 + 40), (x0 + 62, y0 + 20), (x0 + 110, y0 + 70), (x0 + 86, y0 + 100)]
    paths = [path(rect(x0, y0, 118, 110), fill=style.WHITE, stroke=style.BORDER),
             path(polyline(region, closed=True), fill=HATCH, alpha=0.5),
             path(polyline([(x0 + 4, y0 + 42), (x0 + 114, y0 + 2)]), stroke="#3ACD52", width=1.5),
             path(polyline([(x0 + 40, y0 + 2), (x0 + 116, y0 + 80)]), stroke="#FF9710", width=1.5),
             path(polyline([(x0 + 4, y0 + 100), (x0 + 116, y0 + 100)]), stroke=graphing.AXIS),
             path(polyline([(x0 + 8, y0 + 4), (x0 + 8, y0 + 106)]), stroke=graphing.AXIS)]
    paths += [path(disc(x0 + x, y0 + y, 3), fill=DOT) for x in (28, 52, 76) for y in (60, 84)]
    return shape(*paths)


def add_scene(lib, n, edition, texts):
    """Everything the scene builds itself from, for one edition."""
    font = edition.font
    graphing.add_graphing(lib, 1, edition, "media/" + graphing.FACE_FILE.name)

    for part, key, draw in TOGGLES:
        controls.toggle(lib, n(f"lib_scene_{part}"), n(f"lib_scene_{part}Select"), _icon(draw))
    lib.symbol(n("lib_scene_title"), [text(texts.get("title", edition), 0, 0, 300, 36, font, size=style.TITLE_SIZE - 4,
                                           color=style.WHITE, bold=True)],
               comment="The tool's title on the tool bar.")
    items = []
    rows = ((ORANGE_Y + 22, "icon1"), (ORANGE_Y + 22 + 60, "icon2"), (GREEN_Y + 16, "icon3"), (GREEN_Y + 16 + 56, "icon4"))
    for (y, part), (_, key, _) in zip(rows, TOGGLES):
        items += [instance(n(f"lib_scene_{part}Select"), name=f"{part}Select", x=TOGGLE_X, y=y),
                  instance(n(f"lib_scene_{part}"), name=part, x=TOGGLE_X, y=y),
                  text(texts.get(key, edition), TOGGLE_X + 52, y + 11, LEFT - TOGGLE_X - 56, 22, font,
                       size=style.SMALL_SIZE + 1, color=style.WHITE, bold=True)]
    items += [_emblem(),
              instance(n("lib_scene_title"), name="title", x=572, y=(TOP - 36) / 2 + 2),
              instance(n("lib_menu"), name="menu", x=LEFT, y=TOP),
              instance(n("lib_samples"), name="samples", x=338, y=223)]
    lib.symbol(n("lib_scene"), items,
               comment="The tool's screen over the common frame: layer toggles, title, side menu and gallery.")

    lib.symbol(n("lib_targetPoint"), [shape(path(disc(0, 0, 22), fill=style.WHITE, alpha=0.01),
                                            path(disc(0, 0, 7), fill=LEVEL),
                                            path(circle(0, 0, 7), stroke=style.WHITE, width=2)),
                                      text("(0,0)", 10, -30, 140, 22, font, size=style.LABEL_SIZE, color=LEVEL,
                                           bold=True, name="text")],
              comment="The target point, dragged by its disc; its label follows it.")

    frame.close_button(lib, n("lib_helpClose"))
    help_width, help_height = 640, 440
    lib.symbol(n("lib_helpWin"), [
        shape(path(rect(0, 0, help_width, help_height), fill=style.WHITE, stroke=style.BORDER),
              path(rect(0, 0, help_width, 8), fill=frame.ACCENT)),
        text(texts.get("help_title", edition), 32, 28, help_width - 120, 34, font, size=style.TITLE_SIZE - 2, bold=True),
        text(texts.get("help_text", edition).replace("\\n", "\n"), 32, 80, help_width - 64, help_height - 110, font,
             size=style.LABEL_SIZE, multiline=True),
        instance(n("lib_helpClose"), name="close", x=help_width - 3 * frame.CLOSE_SIDE - 8 + 40, y=16 + 10)],
        comment="The help page; close closes it.")

    frame.push_button(lib, n("lib_resetYes"), texts.get("reset_yes", edition), font)
    frame.push_button(lib, n("lib_resetNo"), texts.get("reset_no", edition), font, primary=False)
    frame.push_button(lib, n("lib_resetCancel"), texts.get("reset_cancel", edition), font, primary=False)
    frame.dialog(lib, n("lib_resetWin"), texts.get("reset_question", edition), font, width=560,
                 buttons=(("yes", n("lib_resetYes")), ("no", n("lib_resetNo")), ("cancel", n("lib_resetCancel"))),
                 comment="Asked before the reset button puts every setting back.")
