#!/usr/bin/env python3
"""Writes content/shelf/library.xml, the host's asset library, with the art kit; its texts are in
shelf/art/texts.tsv. Run from anywhere: python3 shelf/art/make_library.py [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from art import output, style  # noqa: E402
from art.library import Library, frame, instance  # noqa: E402
from art.shapes import book_icon, disc, path, play_icon, qr_icon, rect, rrect, shape  # noqa: E402
from art.text import CHINESE, ENGLISH, Texts, text  # noqa: E402

TEXTS = Texts(Path(__file__).resolve().parent / "texts.tsv")
FONT = style.LATIN_FONT
ACCENT, LINE = style.PHYSICS, style.LINE
WL, WR = -448, 1472  # parts that never move cover a 21:9 screen (m up to 384) with room to spare


def t(key, between=" "):
    """The host's texts show both editions' words, Chinese first."""
    zh, en = TEXTS.get(key, CHINESE), TEXTS.get(key, ENGLISH)
    return between.join(w for w in (zh, en) if w)


label = lambda key, x, y, w, h, size, **kw: text(t(key), x, y, w, h, FONT, size=size, **kw)

lib = Library("The shelf host's own art: the main document, the host kestrovacore and its parts, the grid button "
              "and the filter boxes. Drawn on the 1024 x 768 design area; parts the host never moves reach into "
              "the widened strips far enough for a 21:9 screen.")

# The main document.
boards = [path(rect(0, y, 1024, 6), fill=style.SHELF) for y in (452, 602, 752)]
lib.symbol("mainbacksymbol", [shape(path(rect(0, 0, 1024, 768), fill=style.BACKGROUND), path(rect(0, 0, 1024, 72), fill=style.WHITE),
                                    path(rect(0, 72, 1024, 1), fill=style.RULE), *boards)], scale9="16 80 992 600",
           comment="The shelf background: header band and three shelf boards under the grid rows. Its grid keeps "
                   "the 16-point edges and stretches the rest when the host widens it.")
lib.symbol("mainback", [instance("mainbacksymbol", name="mainbacksymbol")])
lib.symbol("welcomepage", [shape(path(rect(0, 0, 1024, 768), fill=style.WHITE, alpha=0))], scale9="16 16 992 736",
           comment="Only its grid is used: it widens the welcome background.")
lib.symbol("ShelfMain", [instance("mainback", name="mainback", visible=False),
                         instance("welcomepage", name="welcomepage", visible=False)], cls="ShelfMain")

# The host's parts.
lib.symbol("veliskname", [shape(path(rrect(0, 0, 44, 44, 8), fill=ACCENT), book_icon(style.WHITE)),
                          label("name", 54, 0, 260, 30, 24, bold=True),
                          text(t("tagline", " · "), 55, 28, 260, 20, FONT, size=style.SMALL_SIZE, color=style.SECONDARY)])
lib.symbol("mainpic_pic", [])
lib.symbol("mainpic", [shape(path(rrect(0, 0, 392, 228), fill=style.WHITE, stroke=LINE)),
                       instance("mainpic_pic", name="pic", x=4, y=6)])
lib.symbol("gamedesc", [shape(path(rrect(0, 0, 424, 228), fill=style.WHITE, stroke=LINE)),
                        text("", 14, 12, 396, 204, FONT, html=True, multiline=True, name="desctext")])
lib.symbol("btnplay", [shape(path(rrect(0, 0, 132, 56, 8), fill=ACCENT), play_icon(18, 16, 24)),
                       label("play", 42, 14, 86, 28, style.BUTTON_SIZE, color=style.WHITE, bold=True)])
lib.symbol("qrglyph", [shape(qr_icon(ACCENT))])
lib.symbol("btnqr", [shape(path(rrect(0, 0, 52, 52, 8), fill=style.WHITE, stroke=LINE)), instance("qrglyph", x=11, y=11)],
           [shape(path(rrect(1, 1, 52, 52, 8), fill=style.ACCENT_PRESSED, stroke=ACCENT)), instance("qrglyph", x=12, y=12)],
           comment="Frame 2 while pressed.")
lib.symbol("btnSnap", [shape(path(disc(40, 40, 40), fill=style.WHITE, stroke=ACCENT, width=4),
                             path(disc(40, 40, 28), fill=ACCENT))])
lib.symbol("mainmask", [shape(path(rect(WL, 0, WR - WL, 768), fill=style.DARK))])
lib.symbol("htmlbar", [shape(path(rect(WL, 0, WR - WL, 32), fill=style.WHITE), path(rect(WL, 31, WR - WL, 1), fill=LINE))])
bars = [(WL, -240, -WL, 1248), (1024, -240, WR - 1024, 1248), (WL, -240, WR - WL, 240), (WL, 768, WR - WL, 240)]
for i, box in enumerate(bars, 1):
    lib.symbol(f"blackmap{i}", [shape(path(rect(*box), fill=style.DARK))])
for name, key in (("btnbarback", "back"), ("btnbarhistory", "history")):
    def bar_button(state, fill):
        d = style.DOWN_OFFSET if state == "down" else 0
        return frame(shape(path(rrect(d, d, 92, 26), fill=fill, stroke=LINE), id=1),
                     label(key, 2 + d, 3 + d, 88, 20, style.SMALL_SIZE, align="center", name="label", id=2), label=state)
    lib.symbol(name, *(bar_button(s, f) for s, f in (("up", style.WHITE), ("over", "#EEF3F9"), ("down", style.ACCENT_PRESSED))),
               base="PushButton")
lib.symbol("scrollpane", [shape(path(rect(0, 0, 992, 450), fill=style.WHITE, alpha=0))], base="ScrollPane",
           comment="The scroll pane's art sets its viewport: three rows of 150 points.")

# The grid button and the filter boxes.
lib.symbol("gamebutton", [shape(path(rrect(0, 0, 140, 140), fill=style.WHITE), name="card"),
                          shape(path(rrect(0, 0, 140, 140), stroke=LINE), name="outline"),
                          text("", 4, 101, 132, 38, FONT, size=style.SMALL_SIZE, align="center", multiline=True, name="n")],
           cls="gamebutton",
           comment="A grid cell: the card at the bottom, the thumbnail goes at depth 1, the outline and the name on top.")
box = lambda fill, edge: [shape(path(rrect(0, 0, 140, 64), fill=fill, stroke=edge))]
lib.symbol("filterBox_dropdown", box(style.WHITE, style.MUTED), scale9="8 8 124 48")
lib.symbol("filterBox", [instance("filterBox_dropdown", name="dropdown")], cls="filterBox")
lib.symbol("filterboxItem_input", box(style.WHITE, LINE), scale9="8 8 124 48")
lib.symbol("filterboxItem_input1", box(style.ACCENT_PRESSED, ACCENT), scale9="8 8 124 48")
lib.symbol("filterboxItem", [instance("filterboxItem_input", name="input"),
                             instance("filterboxItem_input1", name="input1", visible=False),
                             text("", 12, 15, 116, 34, FONT, size=22, name="text")], cls="filterboxItem")

S = f"{109.4 / 140:.6f}"


def part(name, x=0, y=0, symbol=None, scale=None):
    return instance(symbol or name, name=name, x=x or None, y=y or None, scaleX=scale, scaleY=scale)


lib.symbol("kestrovacore", [part("veliskname", 24, 14), part("mainpic", 24, 80), part("gamedesc", 428, 80),
                            part("btnplay", 868, 252), part("scrollpane", 16, 312),
                            part("filterbox1", 716, 10, "filterBox", S), part("filterbox2", 834, 10, "filterBox", S),
                            part("btnqr", 956, 10), part("mainmask"), part("btnSnap", 904, 664), part("htmlbar"),
                            part("btnbarback", 352, 3), part("btnbarhistory", 452, 3),
                            *(part(f"blackmap{i}") for i in range(1, 5))], cls="kestrovacore",
           comment="The host: one frame holding every part, bottom to top. The filter boxes stand at the horizontal "
                   "scale 109.4 / 140, box 1 left of box 2. The snap button stands above the cover, under which an "
                   "iOS capture runs; the bar's buttons stand right of the logo, which stays above the bar after the "
                   "welcome.")
lib.write(output("content/shelf/library.xml"))
