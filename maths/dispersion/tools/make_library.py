#!/usr/bin/env python3
"""Writes the statistics tool's library in both editions (assets/en, assets/zh): the data view with
its row numbers and cells, the table with its headings, rows and cells, the box, dot and stem chart
views, the random-data, box-and-dot and stem menus, the screen with its tool bar, the dialogs (four
values asked for, an operation's value refused, the introduction, the help, a new worksheet), and
the fonts the tool's text settings name.
python3 make_library.py [ROOT]"""
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools"))
sys.path.insert(0, str(ROOT / "maths" / "qzMath" / "art"))
from art import output, style  # noqa: E402
from art.library import Library, el, instance  # noqa: E402
from art.shapes import close_icon, disc, path, polyline, rect, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402
import frame  # noqa: E402
import frame_controls as controls  # noqa: E402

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
CHART_WIDTH = 888  # the chart views and their titles
MENU_WIDTH = 280
MENU_ROW = 34      # one line of a menu
MENU_PAD = 16
CHECK = 24         # a check box's side
DL_WIDTH = 120
FIELD = 56         # a number field of a menu
OPERATIONS = (("add", "+"), ("sub", "\u2212"), ("mul", "\u00d7"), ("divide", "\u00f7"))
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
                                     text("", 0, 0, STAT_TITLE, STAT_ROW, font, align="center", name="text")])
    for base, fill in (("lib_stat_item1", style.WHITE), ("lib_stat_item2", PALE_ROW)):
        lib.symbol(n(base), [shape(path(rect(0, 0, STAT_CELL, STAT_ROW), fill=fill, stroke=style.BORDER)),
                             text("", 0, 3, STAT_CELL, STAT_ROW - 3, font, align="center", name="text")])


def chart_views(lib, n, edition):
    """The chart views: the box chart's two title fields (over the flat and over the upright
    layout), the dot chart's title, the stem chart's empty view. The charts draw in code."""
    font = edition.font

    def title(name, x, width):
        return text("", x, 8, width, 36, font, size=style.TITLE_SIZE - 4, color=style.TEXT, bold=True,
                    align="center", name=name)
    lib.symbol(n("lib_boxDiagram"), [title("title1", 0, CHART_WIDTH), title("title2", 440, CHART_WIDTH - 440)],
               comment="The box chart: title1 over the flat layout, title2 over the upright one.")
    lib.symbol(n("lib_dotDiagram"), [title("title", 0, CHART_WIDTH)], comment="The dot chart and its title.")
    lib.symbol(n("lib_stemDiagram"), [], comment="The stem chart: drawn in code around x 326.")


def menu_parts(lib, n, edition):
    """What the menus are made of: the ticked-on-frame-2 check box, the drop-down list, its rows,
    and the menus' push buttons."""
    font = edition.font
    controls.check_box(lib, n("lib_menuCheck"), colours=(frame.ACCENT,), side=CHECK)
    controls.drop_down(lib, n("lib_menuDown"), n("lib_menuDownFace"), n("lib_menuDownArrow"), DL_WIDTH)
    for base, key in (("lib_dl1", "sets1"), ("lib_dl2", "sets2"), ("lib_dl3", "sets3"),
                      ("lib_dl10", None), ("lib_dl100", None), ("lib_dl1000", None)):
        controls.drop_row(lib, n(base), TEXTS.get(key, edition) if key else base[len("lib_dl"):], font, DL_WIDTH)
    frame.push_button(lib, n("lib_menuGen"), TEXTS.get("generate", edition), font, width=MENU_WIDTH - 2 * MENU_PAD,
                      height=40)
    frame.push_button(lib, n("lib_menuShow"), TEXTS.get("show", edition), font, primary=False, width=96, height=40)


def checked(n, name, label, x, y, font, width=MENU_WIDTH):
    """A check box part and its label to its right."""
    return [instance(n("lib_menuCheck"), name=name, x=x, y=y + (MENU_ROW - CHECK) / 2),
            text(label, x + CHECK + 8, y + 6, width - x - CHECK - 8 - MENU_PAD, MENU_ROW - 8, font,
                 size=style.LABEL_SIZE - 1)]


def field(name, x, y, width, font, max_chars=None):
    """A whole-number field with its frame."""
    return [shape(controls.field_box(x, y + 4, width)),
            controls.number_field(name, x, y + 4, width, font, max_chars=max_chars)]


def panel(height, heading, font):
    """A menu's panel and its heading."""
    return [shape(path(rect(0, 0, MENU_WIDTH, height), fill=style.WHITE, stroke=style.BORDER),
                  path(rect(0, 0, MENU_WIDTH, 40), fill=frame.ACCENT)),
            text(heading, MENU_PAD, 8, MENU_WIDTH - 2 * MENU_PAD, 26, font, size=style.LABEL_SIZE + 1,
                 color=style.WHITE, bold=True)]


def operations(n, y, font):
    """The operation group: four check boxes with their sign and value field, one row each."""
    items = []
    for i, (key, sign) in enumerate(OPERATIONS):
        row = y + i * MENU_ROW
        items += checked(n, "check_" + key, sign, MENU_PAD + 16, row, font, width=MENU_PAD + 16 + CHECK + 8 + 40 + MENU_PAD)
        items += field("text_" + key, MENU_PAD + 16 + CHECK + 48, row, 110, font, max_chars=9)
    return items


def menus(lib, n, edition):
    """The random-data menu, the box-and-dot menu and the stem menu."""
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    x1 = MENU_PAD
    x2 = MENU_WIDTH - MENU_PAD - FIELD
    items = panel(48 + 4 * MENU_ROW + 56, t("menu1_title"), font)
    items += [text(t("sets"), x1, 52, 120, 24, font), instance(n("lib_menuDown"), name="dl", x=MENU_WIDTH - MENU_PAD -
                                                                                              DL_WIDTH, y=48)]
    for i, (name, key) in enumerate((("text1", "count"), ("text21", "lowest"), ("text22", "highest"))):
        y = 48 + (i + 1) * MENU_ROW
        items += [text(t(key), x1, y + 6, 160, 24, font)] + field(name, x2, y, FIELD, font, max_chars=3)
    items.append(instance(n("lib_menuGen"), name="gen", x=MENU_PAD, y=48 + 4 * MENU_ROW + 6))
    lib.symbol(n("lib_menu1"), items, comment="Random data: sets, count, lowest and highest, and gen.")

    # The box-and-dot menu: scale, title, grid; vertical (box chart only); bottom moves up into its
    # place in the dot chart.
    small = 50
    top = checked(n, "check_intervals", t("scale"), x1, 48, font)
    labels_y = 48 + MENU_ROW
    for i, (name, key) in enumerate((("text_min", "min"), ("text_max", "max"), ("text_interval", "interval"))):
        x = x1 + 8 + i * (small + 36)
        top += [text(t(key), x, labels_y + 6, 36, 24, font, size=style.SMALL_SIZE)]
        top += field(name, x + 34, labels_y, small, font, max_chars=6)
    y = 48 + 2 * MENU_ROW + 4
    top += checked(n, "check_title", t("title_box"), x1, y, font)
    top += [shape(controls.field_box(x1 + 8, y + MENU_ROW + 2, MENU_WIDTH - 2 * MENU_PAD - 8)),
            el("text", text="", name="text_title", x=x1 + 8, y=y + MENU_ROW + 2, width=MENU_WIDTH - 2 * MENU_PAD - 8,
               height=controls.FIELD_HEIGHT, font=font, size=style.LABEL_SIZE, color=style.TEXT, type="input",
               maxChars=100)]
    y += 2 * MENU_ROW + 4
    top += checked(n, "check_grid", t("grid"), x1, y, font)
    y += MENU_ROW
    lib.symbol(n("lib_menu2Vertical"), checked(n, "check_vertical", t("vertical"), x1, 0, font))
    top.append(instance(n("lib_menu2Vertical"), name="vertical", y=y))
    y += MENU_ROW
    lib.symbol(n("lib_menu2Edit"), checked(n, "check_edit", t("edit"), x1, 0, font) +
               [instance(n("lib_menuShow"), name="show", x=MENU_WIDTH - MENU_PAD - 96, y=-3)])
    bottom = checked(n, "check_stat", t("table"), x1, 0, font) + checked(n, "check_mani", t("mani"), x1, MENU_ROW, font)
    bottom += operations(n, 2 * MENU_ROW, font)
    bottom.append(instance(n("lib_menu2Edit"), name="editData", y=6 * MENU_ROW))
    lib.symbol(n("lib_menu2Bottom"), bottom)
    top.append(instance(n("lib_menu2Bottom"), name="bottom", y=y))
    lib.symbol(n("lib_menu2"), panel(y + 6 * MENU_ROW + 8, t("menu2_title"), font) + top,
               comment="Box and dot options; editData stays hidden.")

    y = 48
    items = panel(48 + 8 * MENU_ROW + 8, t("menu4_title"), font)
    items += checked(n, "check_units", t("units"), x1, y, font)
    items.append(instance(n("lib_menuDown"), name="dl", x=MENU_WIDTH - MENU_PAD - DL_WIDTH, y=y + 4))
    items += checked(n, "check_stat", t("table"), x1, y + MENU_ROW, font)
    items += checked(n, "check_mani", t("mani"), x1, y + 2 * MENU_ROW, font)
    items += operations(n, y + 3 * MENU_ROW, font)
    items += checked(n, "check_edit", t("edit"), x1, y + 7 * MENU_ROW, font)
    items.append(instance(n("lib_menuShow"), name="show", x=MENU_WIDTH - MENU_PAD - 96, y=y + 7 * MENU_ROW - 3))
    lib.symbol(n("lib_menu4"), items, comment="Stem options: units, table, operation; check_edit and show do nothing.")


TOP, BOTTOM = 64, 40
MAIN_X, MAIN_Y = 68, 72
TOOL = style.TOUCH
TOOLS = (("new1", "page"), ("copy", "copy"), ("paste", "paste"), None, ("sort", "sort"), ("genData", "dice"),
         ("showStat", "table"), None, ("box", "box"), ("dot", "dot"), ("stem", "stem"), None, ("menu", "menu"),
         ("copyPhoto", "copyPhoto"), ("savePhoto", "savePhoto"))


def strokes(*segments, width=2.5):
    """An icon of strokes in a 44-point box."""
    def draw(colour, dy):
        d = " ".join(polyline([(x, y + dy) for x, y in seg]) for seg in segments)
        return [path(d, stroke=colour, width=width, caps="round", joints="round")]
    return draw


def dots(*centres, r=3):
    def draw(colour, dy):
        return [path(" ".join(disc(x, y + dy, r) for x, y in centres), fill=colour)]
    return draw


def joined(*draws):
    return lambda colour, dy: [p for d in draws for p in d(colour, dy)]


ICONS = {
    "page": strokes([(14, 10), (26, 10), (31, 15), (31, 34), (14, 34), (14, 10)], [(18, 24), (27, 24)],
                    [(22.5, 19.5), (22.5, 28.5)]),
    "copy": strokes([(17, 11), (32, 11), (32, 28)], [(12, 16), (27, 16), (27, 34), (12, 34), (12, 16)]),
    "paste": strokes([(14, 13), (11, 13), (11, 35), (33, 35), (33, 13), (30, 13)], [(17, 10), (27, 10), (27, 16),
                                                                                      (17, 16), (17, 10)]),
    "sort": strokes([(14, 32), (14, 12)], [(9, 17), (14, 12), (19, 17)], [(24, 14), (34, 14)], [(24, 22), (31, 22)],
                    [(24, 30), (28, 30)]),
    "dice": joined(strokes([(11, 11), (33, 11), (33, 33), (11, 33), (11, 11)]), dots((17, 17), (22, 22), (27, 27))),
    "table": strokes([(10, 12), (34, 12), (34, 32), (10, 32), (10, 12)], [(10, 19), (34, 19)], [(10, 26), (34, 26)],
                     [(18, 12), (18, 32)]),
    "box": strokes([(8, 22), (15, 22)], [(15, 15), (29, 15), (29, 29), (15, 29), (15, 15)], [(22, 15), (22, 29)],
                   [(29, 22), (36, 22)]),
    "dot": joined(strokes([(8, 34), (36, 34)]), dots((13, 28), (22, 28), (22, 21), (31, 28), (22, 14), (31, 21))),
    "stem": strokes([(18, 9), (18, 35)], [(10, 16), (34, 16)], [(23, 24), (26, 24)], [(29, 24), (32, 24)],
                    [(23, 31), (26, 31)], [(11, 24), (14, 24)], [(11, 31), (14, 31)]),
    "menu": strokes([(12, 14), (32, 14)], [(12, 22), (32, 22)], [(12, 30), (32, 30)]),
    "copyPhoto": strokes([(16, 12), (33, 12), (33, 29)], [(11, 17), (28, 17), (28, 34), (11, 34), (11, 17)],
                         [(14, 30), (19, 24), (22, 27), (25, 23)]),
    "savePhoto": strokes([(10, 16), (16, 16), (19, 12), (25, 12), (28, 16), (34, 16), (34, 32), (10, 32), (10, 16)],
                         [(22, 19), (22, 28)], [(18, 24), (22, 28), (26, 24)]),
}


def tool_button(lib, symbol, icon):
    def face(fill, colour, dy=0):
        return [shape(path(rrect(0, dy, TOOL, TOOL), fill=fill, stroke=style.BORDER), *icon(colour, dy))]
    return lib.button(symbol, face(style.WHITE, frame.ACCENT), face(frame.ACCENT_PALE, frame.ACCENT),
                      face(frame.ACCENT_PALE, frame.ACCENT_DARK, style.DOWN_OFFSET),
                      [shape(path(rect(0, 0, TOOL, TOOL), fill="#000000"))])


def small_button(lib, symbol, draw):
    side = frame.CLOSE_SIDE
    face = lambda fill, colour: [shape(path(rrect(0.5, 0.5, side - 1, side - 1, 4), fill=fill, stroke=frame.ACCENT),
                                       *draw(side, colour))]
    return lib.button(symbol, face(style.WHITE, frame.ACCENT), face(frame.ACCENT_PALE, frame.ACCENT),
                      face(frame.ACCENT, style.WHITE), [shape(path(rect(0, 0, side, side), fill="#000000"))])


def scene(lib, n, edition):
    """The screen: the top bar with its title, tool buttons, help and close (min, max and restore
    hidden on a tablet), the chart area main with the four views and the table, the bottom bar,
    and the three menus at the right of the chart area."""
    font = edition.font
    width, height = style.DESIGN_WIDTH, style.DESIGN_HEIGHT
    for part, icon in (t for t in TOOLS if t):
        tool_button(lib, n(f"lib_scene_{part}"), ICONS[icon])
    small_button(lib, n("lib_scene_close"), lambda s, c: [close_icon(s / 2, s / 2, 3.5, c, width=1.5)])
    small_button(lib, n("lib_scene_min"), lambda s, c: [path(polyline([(4, 11), (12, 11)]), stroke=c, width=1.5)])
    small_button(lib, n("lib_scene_max"), lambda s, c: [path(rect(4, 4, 8, 8), stroke=c, width=1.5)])
    small_button(lib, n("lib_scene_restore"), lambda s, c: [path(rect(4, 6, 6, 6), stroke=c, width=1.5),
                                                              path(polyline([(6, 4), (12, 4), (12, 10)]), stroke=c,
                                                                   width=1.5)])
    small_button(lib, n("lib_scene_help"), lambda s, c: [
        path(polyline([(5, 6), (6, 4), (8, 3.5), (10, 4), (11, 6), (8, 8.5), (8, 10)]), stroke=c, width=1.5,
             caps="round", joints="round"),
        path(rect(7.25, 11.5, 1.5, 1.5), fill=c)])
    lib.symbol(n("lib_scene_top_bg"), [shape(path(rect(0, 0, width, TOP), fill=frame.ACCENT),
                                             path(rect(0, TOP - 3, width, 3), fill=frame.ACCENT_DARK))])
    lib.symbol(n("lib_scene_title"), [text(TEXTS.get("scene_title", edition), 0, 0, 232, 36, font,
                                           size=style.BUTTON_SIZE, color=style.WHITE, bold=True)])
    lib.symbol(n("lib_scene_bottom_bg"), [shape(path(rect(0, 0, width, BOTTOM), fill=style.DARK)),
                                          text(TEXTS.get("bottom_text", edition), 16, 10, 640, 22, font,
                                               size=style.SMALL_SIZE, color=style.WHITE)])
    chart_height = height - BOTTOM - MAIN_Y - 2
    lib.symbol(n("lib_scene_main"), [instance(n("lib_dataDiagram"), name="dataDiagram"),
                                     instance(n("lib_boxDiagram"), name="boxDiagram"),
                                     instance(n("lib_dotDiagram"), name="dotDiagram"),
                                     instance(n("lib_stemDiagram"), name="stemDiagram"),
                                     instance(n("lib_stat"), name="stat", x=(CHART_WIDTH - STAT_WIDTH) / 2,
                                              y=chart_height - STAT_HEAD - 3 * STAT_ROW - 8)],
               comment="The chart area: the data view, the three charts and the table.")
    items = [instance(n("lib_scene_top_bg"), name="top_bg"),
             instance(n("lib_scene_title"), name="title", x=16, y=14),
             instance(n("lib_scene_bottom_bg"), name="bottom_bg", y=height - BOTTOM),
             instance(n("lib_scene_main"), name="main", x=MAIN_X, y=MAIN_Y)]
    x = 256
    for tool in TOOLS:
        if tool is None:
            x += 8
            continue
        items.append(instance(n(f"lib_scene_{tool[0]}"), name=tool[0], x=x, y=(TOP - TOOL) / 2))
        x += TOOL + 6
    # The tablet moves close 40 left and 10 up and scales it by 3, and puts help 60 left of it.
    close_x, close_y = width - 3 * frame.CLOSE_SIDE - 8 + 40, 8 + 10
    items += [instance(n("lib_scene_help"), name="help", x=close_x - 140, y=close_y),
              instance(n("lib_scene_min"), name="min", x=close_x - 84, y=close_y),
              instance(n("lib_scene_restore"), name="restore", x=close_x - 62, y=close_y),
              instance(n("lib_scene_max"), name="max", x=close_x - 62, y=close_y),
              instance(n("lib_scene_close"), name="close", x=close_x, y=close_y)]
    menu_x = MAIN_X + CHART_WIDTH - MENU_WIDTH - 8
    for menu in ("menu1", "menu2", "menu4"):
        items.append(instance(n(f"lib_{menu}"), name=menu, x=menu_x, y=MAIN_Y + 8))
    lib.symbol(n("lib_scene"), items, comment="The statistics screen.")


def scene_dialogs(lib, n, edition):
    """The introduction, the charts' help and the new-worksheet question."""
    font = edition.font
    frame.close_button(lib, n("lib_winClose"))
    for base, key in (("lib_introWin", "intro_message"), ("lib_helpWin", "help_message")):
        frame.dialog(lib, n(base), TEXTS.get(key, edition), font, close=n("lib_winClose"), width=560, height=300,
                     comment="Closed by its close part.")
    frame.dialog(lib, n("lib_newWin"), TEXTS.get("new_message", edition), font,
                 buttons=(("yes", n("lib_frameYes")), ("no", n("lib_frameNo"))),
                 comment="yes: a new worksheet; no: stays.")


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
    chart_views(lib, n, edition)
    menu_parts(lib, n, edition)
    menus(lib, n, edition)
    for base, key in (("lib_cannotWin", "cannot_message"), ("lib_negativeWin", "negative_message"),
                      ("lib_decimalWin", "decimal_message")):
        frame.dialog(lib, n(base), TEXTS.get(key, edition), edition.font, buttons=(("ok", n("lib_frameOk")),),
                     comment="Refuses an operation's value; ok puts the last accepted value back.")
    scene_dialogs(lib, n, edition)
    scene(lib, n, edition)
    lib.write(output(f"{folder}/library.xml"))
