#!/usr/bin/env python3
"""Writes the pressurised-water reactor's asset library in both editions (assets/en, assets/zh) with
the art kit, its screen texts from assets/texts.tsv (the titles and explanations of the info panel
are in model/PartTexts.h) and the heading font, an open-licence bold face from the Debian package
fonts-noto-core. Run it after changing the art and commit what it writes:
python3 tools/make_library.py [ROOT]"""
import math
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import output, style  # noqa: E402
from art.library import Library, frame, instance  # noqa: E402
from art.shapes import circle, close_icon, path, polyline, rect, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsSimP0401"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")
HEAD_FONT_FILE = Path("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf")

# Colours of the plant. The water is warm; lowering the rods tints it blue in code.
STEEL, STEEL_DARK, STEEL_PALE = "#8795A1", "#52606D", "#DDE3E9"
HOT, HOT_DARK = "#E8743B", "#B4501F"
FEED, FEED_DARK = "#4FA36B", "#2E7D4A"
STEAM, STEAM_DARK = "#C9D6E3", "#8EA3B8"
COOL, COOL_DARK = "#5AA9E6", "#2F6FB3"
FUEL, FUEL_LIGHT = "#B8A04A", "#FFE680"
ROD = "#3E4C59"
SPARK = "#F5B700"
PIPE = 16  # the pipes' width

# The schematic. Coordinates are the screen's; the rods are placed at RODS_UP_Y (model/RodsSequence.h)
# and drawn relative to it.
RODS_UP_Y = 394
VESSEL = (72, 140, 196, 392)  # x, y, w, h of the outer wall
WALL = 8
INNER = (VESSEL[0] + WALL, VESSEL[1] + WALL, VESSEL[2] - 2 * WALL, VESSEL[3] - 2 * WALL)
CORE_Y, CORE_H = 400, 110
BARS = [104 + 24 * i for i in range(6)]  # the fuel elements' left edges, 12 wide
RODS_X = [b + 15 for b in BARS[:-1]]  # the rods between them, 6 wide
ROD_TOP = -202  # the rods' crossbar, from their tips at 0 (6 below the placement)
HOT_LEG, COLD_LEG = 230, 420  # pipe centres
PRESSURIZER = (300, 96, 44, 104)
PUMP2 = (324, COLD_LEG, 24)
SG = (392, 110, 88, 360)
TURBINE = (560, 130, 160, 120)
GENERATOR = (770, 150, 130, 80)
CONDENSER = (560, 320, 200, 120)
PUMP1 = (880, 356, 24)
COOL_IN, COOL_OUT = 356, 420
RIVER = (960, 320, 40, 132)
STEAM_LINE = 100
FEED_LINE = 500
LAMP = (960, 160)


def pipe(points, colour=STEEL_DARK, width=PIPE + 4):
    return path(polyline(points), stroke=colour, width=width, joints="round")


def flow(points, colour, width=PIPE - 4):
    return path(polyline(points), stroke=colour, width=width, joints="round")


def along(points, s):
    """The point at distance s along a polyline (wrapping round its length)."""
    lengths = [math.dist(a, b) for a, b in zip(points, points[1:])]
    s %= sum(lengths)
    for (a, b), length in zip(zip(points, points[1:]), lengths):
        if s <= length:
            t = s / length if length else 0
            return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        s -= length
    return points[-1]


def balls_clip(points, colour, edge, count, frames=24, r=5, closed=True):
    """Balls spaced evenly along a path, each frame a step on, so the last frame leads into the
    first."""
    total = sum(math.dist(a, b) for a, b in zip(points, points[1:]))
    gap = total / count
    out = []
    for f in range(frames):
        dots = []
        for k in range(count):
            s = k * gap + gap * f / frames
            if not closed and s > total:
                continue
            x, y = along(points, s)
            dots.append(path(circle(round(x, 1), round(y, 1), r), fill=colour, stroke=edge))
        out.append([shape(*dots)])
    return out


PRIMARY_LOOP = [(264, HOT_LEG), (SG[0] + 20, HOT_LEG), (SG[0] + 20, 440), (SG[0] + 44, 450), (SG[0] + 44, COLD_LEG),
                (SG[0], COLD_LEG), (250, COLD_LEG), (250, 516), (170, 516), (170, HOT_LEG), (264, HOT_LEG)]
FEED_PATH = [(600, CONDENSER[1] + CONDENSER[3]), (600, FEED_LINE), (500, FEED_LINE), (500, 380), (SG[0] + SG[2], 380)]
STEAM_PATH = [(436, SG[1]), (436, STEAM_LINE), (600, STEAM_LINE), (600, TURBINE[1] + 8)]


def vessel_wall():
    """The steel wall as a wide stroke along its middle, so the water inside shows through."""
    x, y, w, h = VESSEL
    half = WALL / 2
    return [shape(path(rrect(x + half, y + half, w - WALL, h - WALL, 36), stroke=STEEL, width=WALL),
                  path(rrect(x, y, w, h, 40), stroke=STEEL_DARK),
                  path(rect(x + 24, y - 8, w - 48, 12), fill=STEEL_DARK))]  # the head's flange


def background(t, font):
    px, py, pw, ph = 16, 84, 992, 476
    sx, sy, sw, sh = SG
    cx, cy, cw, ch = CONDENSER
    items = [shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
             shape(path(rect(0, 0, style.DESIGN_WIDTH, 72), fill=style.ACCENT)),
             text(t("title"), 32, 18, 820, 40, font, size=style.TITLE_SIZE, color=style.WHITE, bold=True),
             shape(path(rrect(px, py, pw, ph), fill=style.WHITE, stroke=style.BORDER),
                   path(rrect(16, 572, 684, 180), fill=style.WHITE, stroke=style.BORDER),
                   path(rrect(712, 572, 296, 180), fill=style.ACCENT_PALE, stroke=style.BORDER)),
             text(t("hint"), 728, 584, 264, 88, font, size=style.SMALL_SIZE, color=style.SECONDARY, multiline=True)]
    # Pipe walls of the primary circuit, then of the secondary and the cooling water.
    items.append(shape(
        pipe([(256, HOT_LEG), (sx + 8, HOT_LEG)]), pipe([(256, COLD_LEG), (sx + 8, COLD_LEG)]),
        pipe([(PRESSURIZER[0] + 22, PRESSURIZER[1] + PRESSURIZER[3]), (PRESSURIZER[0] + 22, HOT_LEG)]),
        pipe(STEAM_PATH), pipe([(640, TURBINE[1] + TURBINE[3]), (640, cy + 8)]),
        pipe(FEED_PATH),
        pipe([(RIVER[0], COOL_IN), (cx + cw - 8, COOL_IN)]), pipe([(cx + cw - 8, COOL_OUT), (RIVER[0], COOL_OUT)]),
        path(rect(GENERATOR[0] - 50, GENERATOR[1] + 36, 50, 8), fill=STEEL_DARK),
        path(polyline([(GENERATOR[0] + GENERATOR[2], 190), (LAMP[0], 190), (LAMP[0], LAMP[1] + 26)]),
             stroke=STEEL_DARK, width=3)))
    items.append(shape(
        flow(STEAM_PATH, STEAM), flow([(640, TURBINE[1] + TURBINE[3]), (640, cy + 8)], STEAM),
        flow(FEED_PATH, FEED),
        flow([(RIVER[0], COOL_IN), (cx + cw - 8, COOL_IN)], COOL), flow([(cx + cw - 8, COOL_OUT), (RIVER[0], COOL_OUT)], COOL),
        path(rrect(*RIVER, 8), fill=COOL, stroke=COOL_DARK)))
    # The steam generator's shell and secondary water, the condenser's shell, the generator's box.
    items.append(shape(
        path(rrect(sx, sy, sw, sh, 30), fill=STEEL_PALE, stroke=STEEL_DARK, width=2),
        path(rrect(sx + 6, 300, sw - 12, sh - 196, 24), fill=FEED, alpha=0.35),
        path(rrect(cx, cy, cw, ch, 12), fill=STEEL_PALE, stroke=STEEL_DARK, width=2),
        path(rect(cx + 8, cy + ch - 24, cw - 16, 16), fill=FEED, alpha=0.5)))
    x, y, w, h = PRESSURIZER
    items.append(shape(path(rrect(x, y, w, h, 20), fill=STEEL_PALE)))
    items.append(text(t("cooling"), 900, 456, 104, 40, font, size=style.SMALL_SIZE, color=COOL_DARK, align="right",
                      multiline=True))
    items.append(text(t("grid"), 880, 96, 120, 22, font, size=style.SMALL_SIZE, color=style.SECONDARY,
                      align="right"))
    return items


def core():
    return [shape(*(path(rect(b, CORE_Y + 2, 12, CORE_H - 4), fill=FUEL, stroke=STEEL_DARK) for b in BARS))]


def water1():
    ix, iy, iw, ih = INNER
    return [shape(path(rrect(ix, iy, iw, ih, 32), fill=HOT))]


def water2():
    return [shape(flow([(256, HOT_LEG), (SG[0] + 8, HOT_LEG)], HOT), flow([(256, COLD_LEG), (SG[0] + 8, COLD_LEG)], HOT),
                  flow([(PRESSURIZER[0] + 22, PRESSURIZER[1] + PRESSURIZER[3]), (PRESSURIZER[0] + 22, HOT_LEG)], HOT))]


def water3():
    """The hot water in the steam generator's tubes and in the pressurizer."""
    x, y, w, h = PRESSURIZER
    tube = [(SG[0] + 8, HOT_LEG), (SG[0] + 20, HOT_LEG), (SG[0] + 20, 440), (SG[0] + 44, 450), (SG[0] + 68, 440),
            (SG[0] + 68, 170), (SG[0] + 44, 160), (SG[0] + 44, COLD_LEG), (SG[0] + 8, COLD_LEG)]
    return [shape(path(polyline(tube), stroke=HOT_DARK, width=10, joints="round"),
                  path(polyline(tube), stroke=HOT, width=6, joints="round"),
                  path(rrect(x + 4, y + 44, w - 8, h - 48, 14), fill=HOT))]


def pressurizer():
    x, y, w, h = PRESSURIZER
    return [shape(path(rrect(x, y, w, h, 20), stroke=STEEL_DARK, width=2),
                  path(rect(x + 12, y + 30, w - 24, 4), fill=STEEL_DARK))]


def steam_generator():
    sx, sy, sw, sh = SG
    return [shape(path(rrect(sx, sy, sw, sh, 30), stroke=STEEL_DARK, width=3))]


def turbine_casing():
    x, y, w, h = TURBINE
    body = polyline([(x, y + 30), (x + w, y), (x + w, y + h), (x, y + h - 30)], closed=True)
    return [shape(path(body, fill=STEEL_PALE, stroke=STEEL_DARK, width=2))]


def turbine_blades(frames=12):
    """Blade wheels seen edge-on: bands that run across as the shaft turns."""
    x, y, w, h = TURBINE
    out = []
    for f in range(frames):
        bands = []
        for wheel in range(5):
            wx = x + 18 + wheel * 30
            half = (h - 60) / 2 + wheel * 6 + 4
            top, bottom = y + h / 2 - half, y + h / 2 + half
            for k in range(4):
                by = top + ((k + f / frames) % 4) * (bottom - top) / 4
                bands.append(path(rect(wx, round(by, 1), 12, round((bottom - top) / 8, 1)), fill=STEEL_DARK))
        bands.append(path(rect(x + 4, y + h / 2 - 3, w - 8, 6), fill=ROD))
        out.append([shape(*bands)])
    return out


def generator():
    x, y, w, h = GENERATOR
    return [shape(path(rrect(x, y, w, h, 10), fill=STEEL_PALE, stroke=STEEL_DARK, width=2),
                  *(path(rect(x + 16 + 20 * k, y + 12, 10, h - 24), fill="#C27C3A") for k in range(5)))]


def condenser_tube():
    cx, cy, cw, ch = CONDENSER
    right = cx + cw - 8
    snake = [(right, COOL_IN), (cx + 24, COOL_IN), (cx + 24, 388), (right - 16, 388), (right - 16, COOL_OUT - 8),
             (cx + 40, COOL_OUT - 8), (cx + 40, COOL_OUT), (right, COOL_OUT)]
    return [shape(path(polyline(snake), stroke=COOL_DARK, width=8, joints="round"),
                  path(polyline(snake), stroke=COOL, width=4, joints="round"))]


def pump(cx, cy, r, colour, frames=12):
    """A pump: a casing with an impeller of four vanes that turns a quarter round per cycle."""
    out = []
    for f in range(frames):
        a0 = math.pi / 2 * f / frames
        vanes = []
        for k in range(4):
            a = a0 + k * math.pi / 2
            vanes.append(polyline([(cx, cy), (round(cx + (r - 6) * math.cos(a), 1), round(cy + (r - 6) * math.sin(a), 1)),
                                   (round(cx + (r - 8) * math.cos(a + 0.5), 1), round(cy + (r - 8) * math.sin(a + 0.5), 1))],
                                  closed=True))
        out.append([shape(path(circle(cx, cy, r), fill=STEEL_PALE, stroke=STEEL_DARK, width=3),
                          path(" ".join(vanes), fill=colour),
                          path(circle(cx, cy, 4), fill=STEEL_DARK))])
    return out


def steam_puffs(box, frames=12, count=6, rising=True):
    """Steam drifting through a box: puffs that rise (or run right) and fade, in a loop."""
    x, y, w, h = box
    out = []
    for f in range(frames):
        puffs = []
        for k in range(count):
            phase = (k / count + f / (frames * count / 2)) % 1
            px = x + (w * (k + 0.5) / count if rising else w * phase)
            py = y + h - h * phase if rising else y + h * (0.3 + 0.4 * ((k * 37) % 10) / 10)
            puffs.append(path(circle(round(px, 1), round(py, 1), 5 + 4 * phase), fill=STEAM_DARK,
                              alpha=round(0.8 * (1 - phase) + 0.1, 3)))
        out.append([shape(*puffs)])
    return out


def held(box, colour, frames=3):
    """A clip held on its frame: a still patch of steam or bubbles, a little different per frame."""
    x, y, w, h = box
    return [[shape(path(rrect(x, y, w, h, 8), fill=colour, alpha=round(0.5 + 0.1 * f, 3)))] for f in range(frames)]


def flashlight(frames=12):
    """The lamp that the generator lights: rays that pulse."""
    x, y = LAMP
    out = []
    for f in range(frames):
        glow = 0.5 + 0.5 * math.sin(2 * math.pi * f / frames)
        rays = " ".join(polyline([(round(x + 18 * math.cos(a), 1), round(y + 18 * math.sin(a), 1)),
                                  (round(x + (26 + 6 * glow) * math.cos(a), 1), round(y + (26 + 6 * glow) * math.sin(a), 1))])
                        for a in (math.pi * k / 4 for k in range(8)))
        out.append([shape(path(circle(x, y, 14), fill=SPARK, stroke="#B48600"),
                          path(rays, stroke=SPARK, width=3, caps="round", stroke_alpha=round(0.4 + 0.6 * glow, 3)))])
    return out


def rods():
    bar = path(rect(RODS_X[0] - 4, ROD_TOP, RODS_X[-1] - RODS_X[0] + 14, 10), fill=ROD)
    drive = path(rect(166, ROD_TOP - 56, 8, 56), fill=ROD)
    return [shape(bar, drive, *(path(rect(x, ROD_TOP + 10, 6, 6 - ROD_TOP - 10 + 6), fill=ROD) for x in RODS_X))]


def hit(*rects):
    """A part button's area: filled at alpha 0, so it takes the pointer and shows nothing."""
    return [shape(path(" ".join(rect(*r) for r in rects), fill="#000000", alpha=0))]


def overlay_moderator():
    gaps = [rect(b + 12, CORE_Y + 2, 12, CORE_H - 4) for b in BARS[:-1]]
    sides = [rect(INNER[0], CORE_Y, BARS[0] - INNER[0], CORE_H), rect(BARS[-1] + 12, CORE_Y, INNER[0] + INNER[2] - BARS[-1] - 12, CORE_H)]
    return [shape(path(" ".join(gaps + sides), fill=COOL))]


def overlay_coolant():
    ix, iy, iw, ih = INNER
    arrows = " ".join(polyline([(x - 7, y + 10), (x, y), (x + 7, y + 10)]) for x in (ix + 20, ix + iw - 20)
                      for y in (220, 280, 340))
    return [shape(path(rect(ix, 176, iw, CORE_Y - 176), fill="#FFB380"),
                  path(arrows, stroke=HOT_DARK, width=3, caps="round", joints="round"))]


def overlay_fuel():
    return [shape(*(path(rect(b, CORE_Y + 2, 12, CORE_H - 4), fill=FUEL_LIGHT) for b in BARS))]


def label(lib, name, content, font, edition):
    """A part's name on a small card; the fields take no input, so a hidden label lets the pointer
    through to the parts below."""
    size = style.LABEL_SIZE
    width = (17 if edition.column == "zh" else 8.6) * len(content) + 20
    width = int(math.ceil(width / 4) * 4)
    lib.symbol(name, [shape(path(rrect(-width / 2, 0, width, 28), fill=style.DARK, alpha=0.85)),
                      text(content, -width / 2, 3, width, 24, font, size=size, color=style.WHITE, bold=True,
                           align="center", mouseEnabled=False)],
               comment=f"The label {content}.")


def panel(lib, name, close_name, content, font):
    lib.symbol(name, [shape(path(rrect(0, 0, 296, 104), fill=style.WHITE, stroke=style.ACCENT)),
                      text(content, 16, 12, 216, 84, font, size=style.SMALL_SIZE + 1, multiline=True),
                      instance(close_name, name="btn_close", x=240, y=12)],
               comment="A note that fades in once the rods have moved; its close button hides it.")


def build(edition):
    lib = Library(f"The pressurised-water reactor's art, {'Chinese' if edition.column == 'zh' else 'English'} "
                  "edition. Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}_{symbol}{edition.suffix}"
    cls = lambda c: f"{MODULE}{edition.suffix}.lib.{c}"
    head_font = f"{MODULE}{edition.suffix}_HeadFont"
    lib.media("font", head_font, "media/NotoSans-Bold.ttf", family="Noto Sans", bold=True)
    font_copy = Path(output(f"physics/{MODULE}/assets/{edition.folder}/media/NotoSans-Bold.ttf"))
    font_copy.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(HEAD_FONT_FILE, font_copy)

    lib.symbol(n("bg"), background(t, font), comment="The background: header, schematic, info and control panels.")
    lib.symbol(n("water1"), water1(), comment="The water in the vessel.")
    lib.symbol(n("water2"), water2(), comment="The water in the primary circuit's pipes.")
    lib.symbol(n("water3"), water3(), comment="The hot water in the steam generator's tubes and the pressurizer.")
    lib.symbol(n("core"), core(), comment="The core's fuel elements.")
    lib.symbol(n("w1a"), overlay_moderator(), comment="Glow target of the moderator: the water between the fuel.")
    lib.symbol(n("w1b"), overlay_coolant(), comment="Glow target of the coolant: the water leaving the core.")
    lib.symbol(n("p1c"), overlay_fuel(), comment="Glow target of the fuel elements.")
    lib.symbol(n("rods"), rods(), comment="The control rods; their tips 6 below the placement.")
    lib.symbol(n("p2"), pressurizer(), comment="The pressurizer.")
    lib.symbol(n("p3"), steam_generator(), comment="The steam generator's outline, which glows.")
    lib.symbol(n("p4"), turbine_casing(), comment="The turbine's casing.")
    lib.symbol(n("p5"), generator(), comment="The generator.")
    lib.symbol(n("p6"), [shape(path(rrect(*CONDENSER, 12), stroke=STEEL_DARK, width=3))],
               comment="The condenser's outline, which glows.")
    lib.symbol(n("wptube"), condenser_tube(), comment="The cooling water's tube through the condenser.")
    lib.symbol(n("redball"), *balls_clip(PRIMARY_LOOP, "#D63B2F", "#8E1E16", 14),
               comment="The primary circuit's water, 24 frames round the loop.")
    lib.symbol(n("greenball"), *balls_clip(FEED_PATH, FEED, FEED_DARK, 6, closed=False),
               comment="The feed water from the condenser to the steam generator, 24 frames.")
    lib.symbol(n("blueball"), *balls_clip(STEAM_PATH, STEAM, STEAM_DARK, 5, r=6, closed=False),
               comment="The steam from the steam generator to the turbine, 24 frames.")
    lib.symbol(n("s1ani"), *steam_puffs((SG[0] + 8, SG[1] + 20, SG[2] - 16, 150)),
               comment="Steam rising in the steam generator, 12 frames.")
    lib.symbol(n("s2ani"), *steam_puffs((TURBINE[0] + 8, TURBINE[1] + 34, TURBINE[2] - 16, 52), rising=False),
               comment="Steam running through the turbine, 12 frames.")
    lib.symbol(n("s3ani"), *steam_puffs((CONDENSER[0] + 60, CONDENSER[1] - 68, 40, 76)),
               comment="Exhaust steam sinking to the condenser, 12 frames (drawn rising, turned over).")
    lib.symbol(n("s1stay"), *held((SG[0] + 8, SG[1] + 24, SG[2] - 16, 60), STEAM), comment="Still steam in the dome.")
    lib.symbol(n("s2stay"), *held((TURBINE[0] + 6, TURBINE[1] + 52, TURBINE[2] - 12, 16), STEAM),
               comment="Still steam along the shaft.")
    lib.symbol(n("s3stay"), *held((CONDENSER[0] + 8, CONDENSER[1] + 8, CONDENSER[2] - 16, 24), STEAM),
               comment="Still steam under the condenser's top.")
    lib.symbol(n("s1anire"), *held((SG[0] + 12, 306, SG[2] - 24, 20), "#FFFFFF"),
               comment="Bubbles on the secondary water.")
    lib.symbol(n("turbine"), *turbine_blades(), comment="The turbine's blades turning, 12 frames.")
    lib.symbol(n("flashlight"), *flashlight(), comment="The lamp lit by the generator, 12 frames.")
    lib.symbol(n("part1"), vessel_wall(), cls=cls("highlight"),
               comment="The reactor pressure vessel; a part button that glows itself.")
    lib.symbol(n("wp1"), *pump(*PUMP1, COOL_DARK), cls=cls("highlight"),
               comment="The cooling-water pump; a part button whose frames turn its impeller.")
    lib.symbol(n("wp2"), *pump(*PUMP2, HOT_DARK), cls=cls("highlight"),
               comment="The primary circuit's water pump; a part button whose frames turn its impeller.")
    ix, iy, iw, ih = INNER
    rod_left, rod_right = RODS_X[0] - 4, RODS_X[-1] + 10
    hits = {
        "rods2": [(rod_left, ROD_TOP, rod_right - rod_left, 6 - ROD_TOP + 6)],
        "part1a": [(ix, CORE_Y, iw, 70)],
        "part1b": [(ix, 176, rod_left - ix, CORE_Y - 176), (rod_right, 176, ix + iw - rod_right, CORE_Y - 176)],
        "part1c": [(ix, CORE_Y + 70, iw, CORE_H - 70 + 8)],
        "part2": [PRESSURIZER],
        "part3": [(SG[0], SG[1], SG[2], SG[3])],
        "part4": [TURBINE],
        "part5": [GENERATOR],
        "part6": [CONDENSER],
    }
    for name, rects in hits.items():
        lib.symbol(n(name), hit(*rects), cls=cls("highlight"), comment=f"The part button {name}: its area.")

    labels = {"text_1st": (330, 500), "text_2nd": (800, 520), "text_p1": (170, 534), "text_rod": (170, 100),
              "text_mod": (170, 372), "text_p1c": (170, 476), "text_coolant": (170, 300), "text_p2": (322, 262),
              "text_p3": (436, 480), "text_p4": (640, 100), "text_p5": (835, 240), "text_p6": (660, 448),
              "text_wp1": (880, 392), "text_wp2": (324, 452)}
    for name in labels:
        label(lib, n(name), t(name), font, edition)

    def control_face(fill, edge, dy=0):
        return [shape(path(rrect(0, dy, 264, 52), fill=fill, stroke=edge), id=1),
                text("", 8, 13 + dy, 248, 28, font, size=style.BUTTON_SIZE, color=style.WHITE,
                     bold=True, align="center", name="control_text", id=2)]
    lib.symbol(n("btn_control"), frame(*control_face(style.ACCENT, style.ACCENT_DARK), label="out"),
               frame(*control_face(style.ACCENT_LIGHT, style.ACCENT), label="over"),
               frame(*control_face(style.ACCENT_DARK, style.ACCENT_DARK, style.DOWN_OFFSET), label="down"),
               cls=cls("custombutton"), comment="The control button; its caption is set by the code.")

    def close_face(fill, edge, dy=0):
        return [shape(path(rrect(0, dy, 48, 48), fill=fill, stroke=edge), close_icon(24, 24 + dy, 9, style.ACCENT))]
    for name, comment in (("btn_quit", "Close: back to the shelf."), ("btn_close", "Closes a panel.")):
        lib.button(n(name), close_face(style.WHITE, style.BORDER), close_face(style.ACCENT_PALE, style.BORDER),
                   close_face(style.ACCENT_CHOSEN, style.ACCENT_DARK, style.DOWN_OFFSET),
                   [shape(path(rect(0, 0, 48, 48), fill="#000000"))], comment=comment)
    panel(lib, n("stopText"), n("btn_close"), t("stop"), font)
    panel(lib, n("startText"), n("btn_close"), t("start"), font)

    still = dict(mouseEnabled=False, mouseChildren=False)
    placed = [instance(n("bg"), name="bg", **still)]
    for name in ("water1", "water2", "water3", "core", "w1a", "w1b", "p1c"):
        alpha = 0 if name in ("w1a", "w1b", "p1c") else None if name == "core" else 0.9
        placed.append(instance(n(name), name=name, alpha=alpha, **still))
    placed.append(instance(n("rods"), name="rods", y=RODS_UP_Y, **still))
    for name in ("s1stay", "s1anire", "s1ani", "p2", "p3", "redball", "greenball", "blueball", "p4", "s2stay",
                 "s2ani", "turbine", "p5", "flashlight", "p6", "s3stay", "wptube"):
        placed.append(instance(n(name), name=name, **still))
    # s3ani is drawn rising; turned over it sinks into the condenser.
    placed[-1:-1] = [instance(n("s3ani"), name="s3ani", matrix=f"1 0 0 -1 0 {2 * (CONDENSER[1] - 68) + 76}", **still)]
    for name, (x, y) in labels.items():
        placed.append(instance(n(name), name=name, x=x, y=y, alpha=0, **still))
    for name in ("part1", "wp1", "wp2", "part1a", "part1b", "part1c", "part2", "part3", "part4", "part5", "part6"):
        placed.append(instance(n(name), name=name))
    placed.append(instance(n("rods2"), name="rods2", y=RODS_UP_Y))
    if edition.column == "zh":
        # Placed in the editor under the control button; nothing reads or changes it.
        placed.append(text("control rods down", 791.3, 706, 137.4, 16, "Frutiger LT Std 45 Light", size=16,
                           color="#FFFFFF", bold=True, align="center", name="staticText", mouseEnabled=False))
    placed += [instance(n("btn_control"), name="btn_control", x=728, y=688),
               instance(n("stopText"), name="stopText", x=712, y=572, alpha=0),
               instance(n("startText"), name="startText", x=712, y=572, alpha=0),
               text("", 32, 584, 652, 30, head_font, size=17 if edition.column == "en" else 18, color=style.ACCENT_DARK,
                    bold=True, name="titlebox"),
               text("", 32, 620, 652, 120, font, size=style.LABEL_SIZE, multiline=True, name="infobox"),
               instance(n("btn_quit"), name="btn_quit", x=960, y=12)]
    document = f"{MODULE}{edition.suffix}.{'reactorC' if edition.column == 'zh' else 'reactor'}"
    lib.symbol(document, placed, cls=document,
               comment="The module's screen: the plant's pictures, the labels, the part buttons above them, "
                       "then the controls; the hidden panels lie clear of every part button.")
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
