"""The art guide's palette, type scale, spacing and sizes as named constants."""

# Neutral colours.
BACKGROUND = "#F4F6F8"
WHITE = "#FFFFFF"
TEXT = "#1F2933"
SECONDARY = "#52606D"
LINE = "#CBD2D9"       # one-point outlines of cards and buttons
BORDER = "#C9D2DC"     # panel and control borders
RULE = "#E4E7EB"       # separators
MUTED = "#9AA5B1"      # ticks, disabled marks
TRACK = "#EEF1F4"      # tracks and disabled fills
SHELF = "#D9DEE4"      # the shelf boards
DARK = "#1F2933"       # the cover and the frame bars

# One accent per subject.
PHYSICS = "#2F6FB3"
ASTRONOMY = "#3B3F8F"
MATHEMATICS = "#2E8B57"
GAMES = "#E07B1F"

# The physics accent's states: over is lighter, down darker.
ACCENT = PHYSICS
ACCENT_LIGHT = "#4A86C8"
ACCENT_DARK = "#245A93"
ACCENT_PALE = "#E8F0F9"
ACCENT_PRESSED = "#DCE8F5"
ACCENT_CHOSEN = "#D4E3F4"

# Type.
LATIN_FONT = "Noto Sans"
CHINESE_FONT = "Noto Sans CJK TC"
TITLE_SIZE = 26        # titles 22-28
LABEL_SIZE = 16        # labels and buttons 16-18
BUTTON_SIZE = 18
SMALL_SIZE = 13        # small print 13-14
MIN_SIZE = 12

# Space and sizes.
DESIGN_WIDTH = 1024
DESIGN_HEIGHT = 768
MARGIN = 16
GRID = 8
TOUCH = 44             # the least side of anything a finger presses
RADIUS = 6             # corners of buttons and panels
DOWN_OFFSET = 1        # a pressed state moves by one point
