"""The controls that the physics frame and its modules share, drawn once for every module.

Each function adds its symbols to a Library under the names it is given and carries the instance
names and frame labels that the code looks up (docs/physics-frame.md):
  select buttons   frames "unselected", "selected", "over"
  drop-down list   display frames "up", "over", "down", "disabled" with the text txt; a row with bg
                   (frames "up", "over", "selected"), txt and txt1
  check box        frame 1 clear, frame 2 ticked
  sliders          track, fillContainer and node
  window buttons   resetButton and closeAppButton, top right
"""
from . import style
from .library import el, frame, instance
from .shapes import chevron_icon, close_icon, path, rect, reset_icon, rrect, shape, tab, tick_icon
from .text import text

TITLE_BAR_HEIGHT = 72
WINDOW_BUTTON = 48
RESET_X, CLOSE_X, WINDOW_BUTTON_Y = 904, 960, 12


def title_bar(title, font, accent=style.ACCENT):
    """The band across the top of a module's screen with its title; items for a background frame."""
    return [shape(path(rect(0, 0, style.DESIGN_WIDTH, TITLE_BAR_HEIGHT), fill=accent)),
            text(title, 32, 18, 820, 40, font, size=style.TITLE_SIZE, color=style.WHITE, bold=True)]


def panel(x, y, w, h):
    """A white panel with its border: a path for a background shape."""
    return path(rrect(x, y, w, h), fill=style.WHITE, stroke=style.BORDER)


def window_buttons(lib, reset_name, close_name):
    """The reset and close buttons; returns their instances at their place, top right. A module
    without a reset button passes None as its name and gets the close button alone."""
    def face(fill, dy=0):
        edge = style.BORDER if fill == style.WHITE else style.ACCENT_DARK
        return path(rrect(0, dy, WINDOW_BUTTON, WINDOW_BUTTON), fill=fill, stroke=edge)

    def states(glyph):
        c = WINDOW_BUTTON / 2
        return ([shape(face(style.WHITE), *glyph(c, c, style.ACCENT))],
                [shape(face(style.ACCENT_PALE), *glyph(c, c, style.ACCENT))],
                [shape(face(style.ACCENT_CHOSEN, style.DOWN_OFFSET), *glyph(c, c + style.DOWN_OFFSET, style.ACCENT_DARK))],
                [shape(path(rect(0, 0, WINDOW_BUTTON, WINDOW_BUTTON), fill="#000000"))])

    placed = []
    if reset_name is not None:
        lib.button(reset_name, *states(lambda x, y, colour: reset_icon(x, y, 12, colour)),
                   comment="Reset: back to the starting choices.")
        placed.append(instance(reset_name, name="resetButton", x=RESET_X, y=WINDOW_BUTTON_Y))
    lib.button(close_name, *states(lambda x, y, colour: [close_icon(x, y, 9, colour)]),
               comment="Close: back to the shelf.")
    return [*placed, instance(close_name, name="closeAppButton", x=CLOSE_X, y=WINDOW_BUTTON_Y)]


def select_button(lib, name, draw, comment=None):
    """A select button; draw(state) gives the items of "unselected", "selected" or "over"."""
    return lib.symbol(name, *(frame(*draw(s), label=s) for s in ("unselected", "selected", "over")), comment=comment)


def tab_button(lib, name, label, font, width=168, height=48, comment=None):
    """A tab that is a select button: grey at rest, the accent when chosen."""
    looks = {"unselected": ("#E1E7EE", style.SECONDARY, False), "selected": (style.ACCENT, style.WHITE, True),
             "over": ("#D3DCE6", style.TEXT, False)}

    def draw(state):
        fill, colour, bold = looks[state]
        return [shape(path(tab(0, 0, width, height), fill=fill)),
                text(label, 0, 12, width, 28, font, size=style.BUTTON_SIZE, color=colour, bold=bold, align="center")]
    return select_button(lib, name, draw, comment)


def toggle_row(lib, name, label, font, width=384, height=48, comment=None):
    """A row with a check box and its label that is a select button (a device fitted or not)."""
    looks = {"unselected": (style.WHITE, style.BORDER, False), "selected": (style.ACCENT_PALE, style.ACCENT, True),
             "over": ("#F5F8FC", style.ACCENT_LIGHT, False)}

    def draw(state):
        fill, edge, ticked = looks[state]
        return [shape(path(rrect(0, 0, width, height), fill=fill, stroke=edge), *check_mark(12, 12, ticked)),
                text(label, 48, 11, width - 64, 28, font)]
    return select_button(lib, name, draw, comment)


def check_mark(x, y, ticked, side=24):
    """A check box's square at (x, y), with its tick when ticked."""
    box = path(rrect(x, y, side, side, 4), fill=style.ACCENT if ticked else style.WHITE, stroke=style.ACCENT, width=2)
    if not ticked:
        return [box]
    return [box, tick_icon([(x + 5, y + 12), (x + 10, y + 17), (x + 19, y + 6)], style.WHITE)]


def check_box(lib, name, comment=None):
    """A check box: frame 1 clear, frame 2 ticked."""
    return lib.symbol(name, [shape(*check_mark(0, 0, False))], [shape(*check_mark(0, 0, True))], comment=comment)


def drop_down(lib, display_name, row_bg_name, row_name, font, width=384, height=44, row_height=40, row_text_y=8):
    """A drop-down list: the display showing the chosen entry, a row's background and a row. A row's
    text stands row_text_y below its top and reaches no lower than the row's bottom."""
    def display(fill, edge, mark):
        return [shape(path(rrect(0.5, 0.5, width - 1, height - 1), fill=fill, stroke=edge),
                      chevron_icon(width - 24, height / 2, 8, mark), id=1),
                text("", 12, 10, width - 52, 26, font, html=True, name="txt", id=2)]
    lib.symbol(display_name, frame(*display(style.WHITE, style.BORDER, style.ACCENT), label="up"),
               frame(*display(style.WHITE, style.ACCENT, style.ACCENT), label="over"),
               frame(*display(style.ACCENT_PALE, style.ACCENT_DARK, style.ACCENT_DARK), label="down"),
               frame(*display(style.TRACK, style.BORDER, style.MUTED), label="disabled"),
               comment="The display of a drop-down list: the chosen entry in txt.")

    def row_bg(fill, mark):
        # The side borders box the open list in; the bottom line parts the rows. All are fills: the
        # list sizes the background to the row, and strokes would reach past its edges.
        parts = [path(rect(0, 0, width, row_height), fill=fill), path(rect(0, row_height - 1, width, 1), fill=style.RULE),
                 path(rect(0, 0, 1, row_height), fill=style.BORDER), path(rect(width - 1, 0, 1, row_height), fill=style.BORDER)]
        if mark:
            parts.append(path(rect(0, 0, 4, row_height), fill=style.ACCENT))
        return [shape(*parts)]
    lib.symbol(row_bg_name, frame(*row_bg(style.WHITE, False), label="up"),
               frame(*row_bg(style.ACCENT_PALE, False), label="over"),
               frame(*row_bg(style.ACCENT_CHOSEN, True), label="selected"), comment="A row's background.")
    text_height = min(26, row_height - row_text_y)
    lib.symbol(row_name, [instance(row_bg_name, name="bg", id=1),
                          text("", 12, row_text_y, width - 24, text_height, font, html=True, name="txt", id=2),
                          text("", 12, row_text_y, width - 24, text_height, font, color=style.ACCENT_DARK, html=True,
                               name="txt1", id=3)],
               comment="A row of the drop-down lists: txt as shown, txt1 while the pointer is over it.")


KNOB_LENGTH = 18.8  # the sliders' code takes every knob to be this long (SliderMath.h)


def slider(lib, name, track_name, knob_name, fill_name, length, vertical=False, cls=None):
    """A slider: its track, the fill layer over the travelled part and the knob. The code reads the
    travel from the track's size, so the track is a fill without a stroke. A horizontal knob's origin
    is its left end, a vertical one's its bottom end, placed at the track's foot."""
    thickness, reach = 8, 6
    if vertical:
        track = rrect(0, 0, thickness, length, 4)
        knob = rrect(-reach, -KNOB_LENGTH, thickness + 2 * reach, KNOB_LENGTH, 4)
        placed = dict(y=length)
    else:
        track = rrect(0, 0, length, thickness, 4)
        knob = rrect(0, -reach, KNOB_LENGTH, thickness + 2 * reach, 4)
        placed = {}
    lib.symbol(track_name, [shape(path(track, fill=style.MUTED))])
    lib.symbol(knob_name, [shape(path(knob, fill=style.ACCENT, stroke=style.ACCENT_DARK))])
    lib.symbol(fill_name, [])
    return lib.symbol(name, [instance(track_name, name="track", id=1),
                             instance(fill_name, name="fillContainer", id=2, **placed),
                             instance(knob_name, name="node", id=3, **placed)], cls=cls)
