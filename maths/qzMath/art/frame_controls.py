"""The symbols of the graphing frame's controls, drawn once for every maths tool in the mathematics
accent, with the instance names the code looks up (docs/maths.md):
  drop-down list   the clip with its face bg (bottom child) and btn (outline and arrow); rows 26 high
  toggle           an icon button and its highlight, placed at the same point
  check box        frame 1 clear, frames 2 on: one tick per curve colour
  tip              a small label dragged along a curve
  radio item       frame 1 off, frame 2 on
  slider           the track bg and the knob button, whose origin is its tip
  number field     an input text field (digits, point and minus are the code's to allow)
"""
from art import style
from art.library import el, instance
from art.shapes import chevron_icon, circle, disc, path, polyline, rect, rrect, shape, tick_icon
from art.text import text

from frame import ACCENT, ACCENT_DARK, ACCENT_LIGHT, ACCENT_PALE

ROW_HEIGHT = 26  # DownList.ITEM_HEIGHT: the rows and the list's offset below the face
FIELD_HEIGHT = 26
# The tick colours of a box that marks several curves: the curve colours of the graphing tools.
CURVE_COLOURS = (ACCENT, "#C0392B", "#2F6FB3")


def drop_down(lib, name, face_name, arrow_name, width):
    """A drop-down clip: its face bg, one row high, and over it btn, the outline and the arrow. The
    chosen item's clip goes between the two (child 1), so the outline stays drawn around it; btn
    lets clicks through to the face."""
    lib.symbol(face_name, [shape(path(rect(0, 0, width, ROW_HEIGHT), fill=style.WHITE))])
    lib.symbol(arrow_name, [shape(path(rrect(0.5, 0.5, width - 1, ROW_HEIGHT - 1, 4), stroke=style.BORDER),
                                  chevron_icon(width - 13, ROW_HEIGHT / 2, 5, ACCENT, width=2))])
    return lib.symbol(name, [instance(face_name, name="bg"), instance(arrow_name, name="btn")],
                      comment="A drop-down list: the chosen item is shown on the face, the rows open below.")


def drop_row(lib, name, label, font, width):
    """One row of a drop-down list and the item it shows on the face: its label on white."""
    return lib.symbol(name, [shape(path(rect(0, 0, width, ROW_HEIGHT), fill=style.WHITE)),
                             text(label, 8, 3, width - 30, 20, font, size=style.SMALL_SIZE + 1)])


def toggle(lib, button_name, highlight_name, draw_icon, side=style.TOUCH, lit=ACCENT):
    """An icon button and the highlight that marks it selected (drawn under the button), lit in the
    accent unless the background is the accent's own colour."""
    def face(fill, colour):
        return [shape(path(rrect(0, 0, side, side), fill=fill, stroke=style.BORDER), *draw_icon(side, colour))]
    lib.button(button_name, face(style.WHITE, ACCENT), face(ACCENT_PALE, ACCENT), face(ACCENT_PALE, ACCENT_DARK),
               [shape(path(rect(0, 0, side, side), fill="#000000"))])
    return lib.symbol(highlight_name, [shape(path(rrect(-3, -3, side + 6, side + 6, style.RADIUS + 2), fill=lit))],
                      comment="A toggle's highlight: visible while the toggle is selected.")


def check_box(lib, name, colours=CURVE_COLOURS, side=24):
    """A check box: frame 1 clear, then one ticked frame per colour."""
    def box(fill, edge):
        return path(rrect(0, 0, side, side, 4), fill=fill, stroke=edge, width=2)
    frames = [[shape(box(style.WHITE, style.SECONDARY))]]
    for colour in colours:
        frames.append([shape(box(colour, colour), tick_icon([(5, 12), (10, 17), (19, 6)], style.WHITE))])
    return lib.symbol(name, *frames)


def tip(lib, name, font, width=96):
    """A label that is dragged sideways along a curve: a point marker under a small card."""
    return lib.symbol(name, [shape(path(rrect(-width / 2, -40, width, 28, 4), fill=style.WHITE, stroke=ACCENT),
                                   path(disc(0, 0, 5), fill=ACCENT)),
                             text("(0, 0)", -width / 2, -36, width, 20, font, size=style.SMALL_SIZE, align="center",
                                  name="txt")])


def radio_item(lib, name, label, font, width=120):
    """A radio item: frame 1 an empty ring, frame 2 a filled one; its label beside it."""
    def item(on):
        ring = [path(circle(12, 12, 10), stroke=ACCENT if on else style.SECONDARY, width=2)]
        if on:
            ring.append(path(disc(12, 12, 5), fill=ACCENT))
        return [shape(path(rect(0, 0, width, 24), fill=style.WHITE, alpha=0.01), *ring),
                text(label, 30, 1, width - 30, 22, font)]
    return lib.symbol(name, item(False), item(True))


def slider(lib, name, track_name, knob_name, length):
    """A horizontal slider: the track bg from 0 to length and the knob button, a pointer that hangs
    below the track with its tip at its origin, so a click on the track never lands on the knob."""
    lib.symbol(track_name, [shape(path(rrect(0, -4, length, 8, 4), fill=style.TRACK, stroke=style.BORDER))])
    knob = polyline([(0, 5), (9, 12), (9, 28), (-9, 28), (-9, 12)], closed=True)
    lib.symbol(knob_name, [shape(path(knob, fill=ACCENT, stroke=ACCENT_DARK))])
    return lib.symbol(name, [instance(track_name, name="bg"), instance(knob_name, name="button")])


def number_field(name, x, y, width, font, max_chars=None):
    """An input field for a number, for a symbol's items: white with a border, right-aligned text."""
    return el("text", text="", name=name, x=x, y=y, width=width, height=FIELD_HEIGHT, font=font,
              size=style.LABEL_SIZE, color=style.TEXT, align="right", type="input", maxChars=max_chars)


def field_box(x, y, width):
    """The drawn frame behind a number field, for a symbol's shapes."""
    return path(rrect(x - 2, y - 1, width + 4, FIELD_HEIGHT + 2, 4), fill=style.WHITE, stroke=style.BORDER)
