"""The symbols that every maths tool's library holds under its own type number, drawn once for all
tools in the mathematics accent. A tool's generator puts the repository's tools/ folder and this
folder on sys.path and calls

    frame.add_frame(lib, TYPE, edition)

which adds "lib_closeWin" (push buttons yes and no) and "lib_graph" (push button ok), named as
Config.getClassname names them: lib_closeWin_3, lib_closeWin_3_ce. dialog() and push_button() draw
a tool's own dialogs the same way; a part named close is what the frame enlarges on a tablet.
"""
from pathlib import Path

from art import style
from art.library import instance
from art.shapes import close_icon, path, rect, rrect, shape
from art.text import Texts, text

TEXTS = Texts(Path(__file__).resolve().with_name("texts.tsv"))

# The mathematics accent and its states: over is lighter, down darker.
ACCENT = style.MATHEMATICS
ACCENT_LIGHT = "#43A26E"
ACCENT_DARK = "#23704A"
ACCENT_PALE = "#E7F4EC"

DIALOG_WIDTH, DIALOG_HEIGHT = 480, 224
BUTTON_WIDTH, BUTTON_HEIGHT = 144, 48
CLOSE_SIDE = 16  # the close part is drawn small: the frame scales it by 3 on a tablet


def name(base, type_number, edition):
    """The asset name of a base name in a tool's library: base_type, with _ce in Chinese."""
    return f"{base}_{type_number}{edition.suffix}"


def push_button(lib, symbol_name, label, font, primary=True, width=BUTTON_WIDTH, height=BUTTON_HEIGHT):
    """A push button with its label: filled in the accent when primary, outlined otherwise."""
    def face(state):
        if primary:
            fill, edge, colour = {"up": (ACCENT, ACCENT_DARK, style.WHITE), "over": (ACCENT_LIGHT, ACCENT_DARK, style.WHITE),
                                  "down": (ACCENT_DARK, ACCENT_DARK, style.WHITE)}[state]
        else:
            fill, edge, colour = {"up": (style.WHITE, ACCENT, ACCENT), "over": (ACCENT_PALE, ACCENT, ACCENT),
                                  "down": (ACCENT_PALE, ACCENT_DARK, ACCENT_DARK)}[state]
        dy = style.DOWN_OFFSET if state == "down" else 0
        return [shape(path(rrect(0, dy, width, height), fill=fill, stroke=edge)),
                text(label, 0, 11 + dy, width, 28, font, size=style.BUTTON_SIZE, color=colour, bold=True,
                     align="center")]

    hit = [shape(path(rect(0, 0, width, height), fill="#000000"))]
    return lib.button(symbol_name, face("up"), face("over"), face("down"), hit)


def close_button(lib, symbol_name):
    """A small close glyph in a circle; the frame moves it 40 left and 10 up and scales it by 3."""
    half = CLOSE_SIDE / 2

    def face(fill, colour):
        return [shape(path(rrect(0, 0, CLOSE_SIDE, CLOSE_SIDE, 4), fill=fill, stroke=ACCENT),
                      close_icon(half, half, 3.5, colour, width=1.5))]
    return lib.button(symbol_name, face(style.WHITE, ACCENT), face(ACCENT_PALE, ACCENT), face(ACCENT, style.WHITE),
                      [shape(path(rect(0, 0, CLOSE_SIDE, CLOSE_SIDE), fill="#000000"))])


def dialog(lib, symbol_name, message, font, buttons=(), close=None, width=DIALOG_WIDTH, height=DIALOG_HEIGHT,
           comment=None):
    """A dialog: a white panel with an accent band, its message, and its push buttons centred along
    the bottom. buttons holds (part name, button symbol) pairs; close a close-button symbol, placed
    so that the frame's move and scale bring it to the panel's top right corner."""
    items = [shape(path(rrect(0, 0, width, height), fill=style.WHITE, stroke=style.BORDER),
                   path(rrect(0, 0, width, 8, 4), fill=ACCENT)),
             text(message, 32, 64, width - 64, height - 64 - BUTTON_HEIGHT - 40, font, size=style.LABEL_SIZE + 2,
                  align="center", multiline=True)]
    gap = 24
    row = len(buttons) * BUTTON_WIDTH + (len(buttons) - 1) * gap
    for i, (part, symbol) in enumerate(buttons):
        items.append(instance(symbol, name=part, x=(width - row) / 2 + i * (BUTTON_WIDTH + gap),
                              y=height - BUTTON_HEIGHT - 24))
    if close:
        # After the frame's move (-40, -10) and scale (3) the 48-point glyph sits inside the corner.
        items.append(instance(close, name="close", x=width - 3 * CLOSE_SIDE - 8 + 40, y=16 + 10))
    return lib.symbol(symbol_name, items, comment=comment)


def add_frame(lib, type_number, edition):
    """The frame's own dialogs for one tool and edition."""
    n = lambda base: name(base, type_number, edition)
    push_button(lib, n("lib_frameYes"), TEXTS.get("yes", edition), edition.font)
    push_button(lib, n("lib_frameNo"), TEXTS.get("no", edition), edition.font, primary=False)
    push_button(lib, n("lib_frameOk"), TEXTS.get("ok", edition), edition.font)
    dialog(lib, n("lib_closeWin"), TEXTS.get("close_question", edition), edition.font,
           buttons=(("yes", n("lib_frameYes")), ("no", n("lib_frameNo"))),
           comment="The close confirmation: yes goes back to the shelf, no stays.")
    dialog(lib, n("lib_graph"), TEXTS.get("graph_message", edition), edition.font,
           buttons=(("ok", n("lib_frameOk")),), comment="The copy confirmation.")
