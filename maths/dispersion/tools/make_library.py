#!/usr/bin/env python3
"""Writes the statistics tool's library in both editions (assets/en, assets/zh): the data view with
its row numbers and cells, the table with its headings, rows and cells, the dialog that asks for
four values, and the fonts the tool's text settings name.
python3 make_library.py [ROOT]"""
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "maths" / "qzMath" / "art"))
from art import output, style  # noqa: E402
from art.library import Library, el, instance  # noqa: E402
from art.shapes import path, rect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402
import frame  # noqa: E402

TYPE = 5
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")
ROW = 27           # DataDiagram row height
STRIP = 28         # the row-number strip; cells start at x 28
CELL = 268         # a cell fills its column up to the next (296 apart)
HEAD = 36          # column headings above the container
STAT_ROW = 25      # Stat row height
STAT_TITLE = 32    # the row title; value cells start at x 32
STAT_CELL = 70     # a value cell
STAT_HEAD = 44     # the headings above the table's rows
STAT_WIDTH = STAT_TITLE + 11 * STAT_CELL
PALE_ROW = "#F3F6F4"
HEADINGS = ("count", "mean", "min", "q1", "median", "q3", "max", "range", "iqr", "variance", "deviation")

# The font assets (base names, as Config.fontList names them) and their files per edition; the
# families are what Config.lang's font1, font2 and font3 name.
FONTS = {
    "en": [("lib_font1", "Andika", "Andika-Regular.ttf", False),
           ("lib_font2", "Andika", "Andika-Bold.ttf", True),
           ("lib_font3", "Comfortaa", "Comfortaa-Bold.ttf", True)],
    "zh": [("lib_font1", "Andika", "Andika-Regular.ttf", False),
           ("lib_font2", "Droid Sans Fallback", "DroidSansFallbackFull.ttf", False),
           ("lib_font3", "Droid Sans Fallback", "DroidSansFallbackFull.ttf", False)],
}
FONT_SOURCES = {"Andika-Regular.ttf": "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
                "Andika-Bold.ttf": "/usr/share/fonts/truetype/andika/Andika-Bold.ttf",
                "Comfortaa-Bold.ttf": "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                "DroidSansFallbackFull.ttf": "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"}


def data_view(lib, n, edition):
    """Row numbers, the two cell looks with their highlight, and the view clip with A, B, C."""
    font = edition.font
    lib.symbol(n("lib_data_title"), [shape(path(rect(0, 0, STRIP, ROW), fill=frame.ACCENT_PALE, stroke=style.BORDER)),
                                     text("", 0, 5, STRIP, ROW - 5, font, size=style.MIN_SIZE, align="center",
                                          name="text")])
    lib.symbol(n("lib_data_select"), [shape(path(rect(1, 1, CELL - 2, ROW - 2), fill=frame.ACCENT, alpha=0.25,
                                                 stroke=frame.ACCENT))])
    for base, fill in (("lib_data_item1", style.WHITE), ("lib_data_item2", PALE_ROW)):
        lib.symbol(n(base), [shape(path(rect(0, 0, CELL, ROW), fill=fill, stroke=style.BORDER)),
                             instance(n("lib_data_select"), name="select"),
                             el("text", text="", name="text", x=8, y=3, width=CELL - 16, height=ROW - 4, font=font,
                                size=style.LABEL_SIZE, color=style.TEXT, align="right", type="input",
                                restrict="0-9", maxChars=15)])
    lib.symbol(n("lib_data_container"), [])
    items = []
    for k, letter in enumerate("ABC"):
        x = 296 * k
        items.append(shape(path(rect(x, 0, 296, HEAD - 4), fill=frame.ACCENT, stroke=frame.ACCENT_DARK)))
        items.append(text(letter, x + STRIP, 4, CELL, HEAD - 8, font, size=style.LABEL_SIZE + 2, color=style.WHITE,
                          bold=True, align="center"))
    items.append(instance(n("lib_data_container"), name="container", y=HEAD))
    lib.symbol(n("lib_dataDiagram"), items, comment="The data view: headings A, B, C over the columns' container.")


def table(lib, n, edition):
    """The table's background drawn for three rows under its eleven headings, and its cells."""
    font = edition.font
    bg = [shape(path(rect(0, 0, STAT_WIDTH, STAT_HEAD + 3 * STAT_ROW), fill=style.WHITE, stroke=style.BORDER),
                path(rect(0, 0, STAT_WIDTH, STAT_HEAD), fill=frame.ACCENT_PALE, stroke=style.BORDER))]
    bg.append(text(TEXTS.get("head_set", edition), 0, 12, STAT_TITLE, 24, font, size=style.MIN_SIZE, align="center"))
    for j, key in enumerate(HEADINGS):
        bg.append(text(TEXTS.get("head_" + key, edition), STAT_TITLE + STAT_CELL * j, 4, STAT_CELL, STAT_HEAD - 4,
                       font, size=style.MIN_SIZE, align="center", multiline=True))
    lib.symbol(n("lib_stat_bg"), bg)
    lib.symbol(n("lib_stat_container"), [])
    lib.symbol(n("lib_stat"), [instance(n("lib_stat_bg"), name="bg"),
                               instance(n("lib_stat_container"), name="container", y=STAT_HEAD)],
               comment="The statistics table: the background keeps its bottom edge; rows go into the container.")
    lib.symbol(n("lib_stat_title"), [shape(path(rect(0, 0, STAT_TITLE, STAT_ROW), fill=frame.ACCENT,
                                                stroke=frame.ACCENT_DARK)),
                                     text("", 0, 3, STAT_TITLE, STAT_ROW - 3, font, align="center", name="text")])
    for base, fill in (("lib_stat_item1", style.WHITE), ("lib_stat_item2", PALE_ROW)):
        lib.symbol(n(base), [shape(path(rect(0, 0, STAT_CELL, STAT_ROW), fill=fill, stroke=style.BORDER)),
                             text("", 0, 3, STAT_CELL, STAT_ROW - 3, font, align="center", name="text")])


for edition in EDITIONS:
    lib = Library("The statistics tool's art, one edition. Written by maths/dispersion/tools/make_library.py.")
    n = lambda base: frame.name(base, TYPE, edition)
    folder = f"maths/dispersion/assets/{edition.folder}"
    for base, family, file, bold in FONTS[edition.folder]:
        target = Path(output(f"{folder}/fonts/{file}"))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(FONT_SOURCES[file], target)
        lib.media("font", n(base), f"fonts/{file}", family=family, bold=True if bold else None)
    frame.add_frame(lib, TYPE, edition)
    data_view(lib, n, edition)
    table(lib, n, edition)
    frame.dialog(lib, n("lib_requireWin"), TEXTS.get("require_message", edition), edition.font,
                 buttons=(("ok", n("lib_frameOk")),), comment="Asked for when a column in use holds 1 to 3 values.")
    lib.write(output(f"{folder}/library.xml"))
