#!/usr/bin/env python3
"""Writes the black-body module's asset library in both editions (assets/en, assets/zh) with the art
kit and its screen texts from assets/texts.tsv. Run it after changing the art and commit what it
writes: python3 tools/make_library.py [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, style  # noqa: E402
from art.library import Library, instance  # noqa: E402
from art.shapes import arrow_head, linear_gradient, path, polyline, rect, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsSimE10402"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")

# The code's scales: the origin, px per nm across; the curve reaches 421.84 px up at 10000 K.
ORIGIN = (359.05, 668.25)
PX_PER_NM = 0.205
X_END_NM = 2000
Y_TOP = 196                  # the intensity axis ends here
VISIBLE_NM = (380, 750)
PANEL = (16, 88, 256, 664)   # the controls' panel
GRAPH = (288, 88, 720, 664)  # the graph's panel
ACCENT, ACCENT_LIGHT, ACCENT_DARK = style.ASTRONOMY, "#5257A8", "#2C2F6E"
ACCENT_PALE = "#E9EAF6"
SLIDER_X, SLIDER_Y, SLIDER_LEN = 140, 264, 392
ADD_Y, DES_Y = 204, 676
AXIS = "#323F4B"


def nm_x(nm):
    return ORIGIN[0] + PX_PER_NM * nm


def step_button(lib, name, plus):
    def face(fill, edge, dy=0):
        glyph = [path(rect(12, 20 + dy, 20, 4), fill=ACCENT)]
        if plus:
            glyph.append(path(rect(20, 12 + dy, 4, 20), fill=ACCENT))
        return [shape(path(rrect(0, dy, 44, 44), fill=fill, stroke=edge), *glyph)]
    lib.button(name, face(style.WHITE, style.BORDER), face(ACCENT_PALE, ACCENT), face(style.ACCENT_CHOSEN, ACCENT, 1),
               [shape(path(rect(0, 0, 44, 44), fill="#000000"))], comment="Plus." if plus else "Minus.")


def graph(t, font):
    """The graph's axes with their scales and titles, and the visible band behind the curve."""
    ox, oy = ORIGIN
    x_end = nm_x(X_END_NM) + 18
    lo, hi = nm_x(VISIBLE_NM[0]), nm_x(VISIBLE_NM[1])
    colours = [(0, "#7B2FBE"), (40, "#3B4CCA"), (90, "#1FA2D6"), (130, "#2EA84A"), (170, "#E8D21D"),
               (210, "#F08A24"), (255, "#D7263D")]

    def spectrum(alpha=None):
        return linear_gradient((hi - lo, oy - Y_TOP, 0, lo, Y_TOP), [(r, c, alpha) for r, c in colours])
    band = [path(rect(lo, Y_TOP, hi - lo, oy - Y_TOP), gradient=spectrum(0.18)),
            path(rect(lo, oy - 10, hi - lo, 10), gradient=spectrum())]
    grid = [path(rect(nm_x(nm) - 0.5, Y_TOP, 1, oy - Y_TOP), fill=style.RULE) for nm in range(500, 2001, 500)]
    grid += [path(rect(ox, y - 0.5, nm_x(X_END_NM) - ox, 1), fill=style.RULE) for y in range(568, int(Y_TOP), -100)]
    ticks = [path(rect(nm_x(nm) - 0.75, oy, 1.5, 8 if nm % 500 == 0 else 5), fill=AXIS) for nm in range(0, 2001, 250)]
    axes = [path(rect(ox - 1, oy - 1, x_end - ox, 2), fill=AXIS),
            path(arrow_head((x_end + 6, oy), 0, 12, 0.45), fill=AXIS),
            path(rect(ox - 1, Y_TOP - 12, 2, oy - Y_TOP + 13), fill=AXIS),
            path(arrow_head((ox, Y_TOP - 18), -1.5707963, 12, 0.45), fill=AXIS)]
    labels = [text(str(nm), nm_x(nm) - 30, oy + 12, 60, 20, font, size=style.SMALL_SIZE, color=style.SECONDARY,
                   align="center") for nm in range(0, 2001, 500)]
    labels += [text(t("wavelength"), nm_x(1000) - 120, oy + 38, 240, 24, font, bold=True, align="center"),
               text(t("intensity"), ox - 56, Y_TOP - 56, 160, 24, font, bold=True),
               text(t("visible"), lo - 20, Y_TOP - 22, hi - lo + 40, 20, font, size=style.SMALL_SIZE,
                    color=style.SECONDARY, align="center")]
    return [shape(*grid, *band, *ticks, *axes), *labels]


def build(edition):
    lib = Library(f"The black-body module's art, {'Chinese' if edition.column == 'zh' else 'English'} "
                  "edition. Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}_{symbol}{edition.suffix}"
    cls = lambda name: f"{MODULE}{edition.suffix}.{name}"

    px, py, pw, ph = PANEL
    gx, gy, gw, gh = GRAPH
    travel = SLIDER_LEN - controls.KNOB_LENGTH
    marks, scale = [], []
    for k in range(3000, 10001, 1000):
        cy = SLIDER_Y + SLIDER_LEN - controls.KNOB_LENGTH / 2 - (k - 3000) / 7000 * travel
        marks.append(path(rect(SLIDER_X - 16, cy - 0.75, 8, 1.5), fill=style.MUTED))
        scale.append(text(str(k), SLIDER_X - 96, cy - 10, 76, 20, font, size=style.SMALL_SIZE, color=style.SECONDARY,
                          align="right"))
    lib.symbol(n("bg"), [shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
                         shape(controls.panel(*PANEL), controls.panel(*GRAPH), *marks),
                         text(t("temperature"), px + 16, py + 16, pw - 32, 28, font, size=style.BUTTON_SIZE, bold=True),
                         text("K", px + 188, 146, 40, 36, font, size=style.TITLE_SIZE, color=style.SECONDARY),
                         *scale, *graph(t, font),
                         text(t("hint"), 800, 240, gx + gw - 816, 240, font, size=style.SMALL_SIZE + 1,
                              color=style.SECONDARY, multiline=True)],
               comment="The background: the controls' panel and the graph with its axes, scales and visible band.")
    lib.symbol(n("header"), controls.title_bar(t("title"), font, accent=ACCENT), comment="The title band.")
    step_button(lib, n("addButton"), True)
    step_button(lib, n("desButton"), False)
    controls.slider(lib, n("slider"), n("sliderTrack"), n("sliderKnob"), n("sliderFill"), SLIDER_LEN, vertical=True,
                    cls=cls("VScrollBar"))

    items = [instance(n("bg"), name="bg"), instance(n("header"), name="header"),
             text("", px + 16, 138, 168, 48, font, size=style.TITLE_SIZE + 6, color=ACCENT, align="right", html=True,
                  name="degreeTxt"),
             instance(n("addButton"), name="addButton", x=SLIDER_X - 18, y=ADD_Y),
             instance(n("slider"), name="slider", x=SLIDER_X, y=SLIDER_Y),
             instance(n("desButton"), name="desButton", x=SLIDER_X - 18, y=DES_Y)]
    items += controls.window_buttons(lib, None, n("closeAppButton"))
    document = cls("Main")
    lib.symbol(document, items, comment="The module's screen.", cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
