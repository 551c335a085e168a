#!/usr/bin/env python3
"""Writes the geocentric model's asset library in both editions (assets/en, assets/zh) with the art
kit, its screen texts from assets/texts.tsv. Run it after changing the art and commit what it
writes: python3 tools/make_library.py [ROOT]"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, style  # noqa: E402
from art.library import Library, frame, instance  # noqa: E402
from art.shapes import circle, path, play_icon, rect, rrect, shape, tick_icon  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsSimE10203"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")

SKY = (16, 88, 720, 664)     # the dark sky panel
PANEL = (752, 88, 256, 664)  # the controls' panel
EARTH = (376, 420)           # the centre of every orbit: allStars's origin on the screen
SKY_FILL, SKY_EDGE = "#0B1230", "#1D2656"
ORBIT = "#6C7BB8"            # deferents and the orbits of the Sun and the Moon
EPICYCLE = "#A9B4E8"
LABEL = "#C9D2F0"
TRAIL = "#3E9758"            # the trails' colour, as the code draws them
ACCENT, ACCENT_LIGHT, ACCENT_DARK = style.ASTRONOMY, "#5257A8", "#2C2F6E"

# Radii of the deferents (the Sun's and the Moon's orbits) and of the epicycles, and the angles in
# degrees (counterclockwise from the right) at which the art places each moving part. The epicycle
# centres of Mercury and Venus start on the Earth-Sun line and turn with the Sun, so they stay on it.
SUN_ANGLE = 45
ORBITS = {  # body: (deferent radius, deferent angle, epicycle radius, angle on the epicycle)
    "mercury": (76, SUN_ANGLE, 20, 100),
    "venus": (124, SUN_ANGLE, 32, 210),
    "mars": (214, 160, 44, 0),
    "jupiter": (256, 250, 30, 0),
    "saturn": (298, 20, 24, 0),
}
SUN_RADIUS, MOON_RADIUS, MOON_ANGLE = 172, 46, 120
RUNNERS = {"mercury": "Mercury", "venus": "Venus", "mars": "Mars", "jupiter": "Jupiter", "saturn": "Saturn"}
TRAILS = {"mercury": ("merTrail", "merCb"), "venus": ("venTrail", "venCb"), "mars": ("marsTrail", "marsCb"),
          "jupiter": ("jupTrail", "jupCb"), "saturn": ("satTrail", "satCb")}
BODIES = {  # body: (radius, colour, edge)
    "sun": (13, "#FFC93C", "#F29E1F"), "moon": (5, "#D5D9E0", "#A7AFBB"), "mercury": (5, "#B9A99A", "#8C7B6C"),
    "venus": (7, "#F3E3B0", "#CDB77A"), "mars": (6, "#E0663E", "#A8432A"), "jupiter": (10, "#E3B98A", "#B1875C"),
    "saturn": (8, "#E9D08C", "#B89B55"),
}


def at(radius, degrees):
    """A point on a circle about the origin, the angle counterclockwise on the screen (y down)."""
    a = math.radians(degrees)
    return round(radius * math.cos(a), 3), round(-radius * math.sin(a), 3)


def orbit(radius, colour, alpha):
    """An orbit drawing centred on the origin: its bounds (stroke included) are 2r + 1 wide, so the
    runner takes r as its half."""
    return shape(path(circle(0, 0, radius), stroke=colour, width=1, stroke_alpha=alpha), name="track")


def stars():
    """Faint fixed stars over the sky panel, from a fixed sequence."""
    x0, y0, w, h = SKY
    seed, paths = 20203, []
    for alpha in (0.25, 0.45, 0.7):
        d = []
        for _ in range(40):
            seed = (seed * 1103515245 + 12345) % 2 ** 31
            sx = x0 + 8 + seed % (w - 16)
            seed = (seed * 1103515245 + 12345) % 2 ** 31
            sy = y0 + 8 + seed % (h - 16)
            d.append(rect(sx, sy, 1.5, 1.5))
        paths.append(path(" ".join(d), fill=style.WHITE, alpha=alpha))
    return paths


def body(lib, name, key, font, t):
    """A body and its name beside it, centred on its origin."""
    r, fill, edge = BODIES[key]
    parts = [path(circle(0, 0, r), fill=fill, stroke=edge)]
    if key == "saturn":
        parts.append(path(f"M{-2 * r} 1 Q0 {r * 0.9:g} {2 * r} -1 Q0 {-r * 0.6:g} {-2 * r} 1 Z", fill="#CDB77A",
                          alpha=0.8))
    lib.symbol(name, [shape(*parts), text(t(key), r + 4, -10, 96, 20, font, size=style.SMALL_SIZE, color=LABEL)],
               comment=f"The {key}, with its name.")


def check_mark(ticked, tint):
    """A check box's square on the white panel, ticked in the box's colour."""
    box = path(rrect(10, 10, 24, 24, 4), fill=tint if ticked else style.WHITE, stroke=tint, width=2)
    return [box, tick_icon([(15, 22), (20, 27), (29, 16)], style.WHITE)] if ticked else [box]


def check_box(lib, name, tint, comment):
    """Frame 1 clear, frame 2 ticked; a clear 224 x 44 pad over the label makes the row the target."""
    pad = path(rect(0, 0, 224, 44), fill=style.WHITE, alpha=0)
    lib.symbol(name, [shape(pad, *check_mark(False, tint))], [shape(pad, *check_mark(True, tint))], comment=comment)


def push_button(lib, name, label, font, glyph):
    def face(fill, edge, dy=0):
        return [shape(path(rrect(0, dy, 224, 52), fill=fill, stroke=edge), *glyph(24, 16 + dy)),
                text(label, 56, 13 + dy, 152, 28, font, size=style.BUTTON_SIZE, color=style.WHITE, bold=True)]
    lib.button(name, face(ACCENT, ACCENT_DARK), face(ACCENT_LIGHT, ACCENT), face(ACCENT_DARK, ACCENT_DARK, style.DOWN_OFFSET),
               [shape(path(rect(0, 0, 224, 52), fill="#000000"))], comment=f"{label}.")


def pause_icon(x, y):
    return [path(rect(x + 2, y, 6, 20), fill=style.WHITE), path(rect(x + 12, y, 6, 20), fill=style.WHITE)]


def build(edition):
    lib = Library(f"The geocentric model's art, {'Chinese' if edition.column == 'zh' else 'English'} edition. "
                  "Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}_{symbol}{edition.suffix}"
    cls = lambda name: f"{MODULE}{edition.suffix}.{name}"

    sx, sy, sw, sh = SKY
    px, py, pw, ph = PANEL
    rows = [("epiCb", "epicycles", 1, 148), ("defCb", "deferents", 1, 196)]
    rows += [(TRAILS[k][1], k, 2, 300 + 48 * i) for i, k in enumerate(ORBITS)]
    labels = [text(t(key), px + 60, y + 10, pw - 76, 26, font) for _, key, _, y in rows]
    swatches = [path(rect(px + pw - 40, y + 21, 20, 3), fill=TRAIL) for _, _, number, y in rows if number == 2]
    lib.symbol(n("bg"), [shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
                         *controls.title_bar(t("title"), font, accent=ACCENT),
                         shape(path(rrect(*SKY), fill=SKY_FILL, stroke=SKY_EDGE), *stars(), controls.panel(*PANEL),
                               path(rect(px + 16, 252, pw - 32, 1), fill=style.RULE), *swatches),
                         text(t("show"), px + 16, py + 16, pw - 32, 28, font, size=style.BUTTON_SIZE, bold=True),
                         text(t("trails"), px + 16, 264, pw - 32, 28, font, size=style.BUTTON_SIZE, bold=True),
                         *labels,
                         text(t("hint"), px + 16, 632, pw - 32, 100, font, size=style.SMALL_SIZE,
                              color=style.SECONDARY, multiline=True)],
               comment="The background: header, the dark sky, the controls' panel with the boxes' labels.")

    check_box(lib, f"{MODULE}SCheckBox1{edition.suffix}", ACCENT, "The epicycle and deferent boxes; an SCheckBox.")
    check_box(lib, f"{MODULE}SCheckBox2{edition.suffix}", TRAIL, "The trail boxes; an SCheckBox.")
    push_button(lib, n("startButton"), t("start"), font, lambda x, y: [play_icon(x + 2, y, 20)])
    push_button(lib, n("pauseButton"), t("pause"), font, pause_icon)

    for key in ("sun", "moon", *ORBITS):
        body(lib, n(key), key, font, t)
    lib.symbol(n("earth"), [shape(path(circle(0, 0, 14), fill="#3A8FD9", stroke="#1F5F99"),
                                  path("M-8 -6 Q-2 -12 4 -7 Q2 -1 -4 0 Q-9 -1 -8 -6 Z M2 4 Q9 2 10 7 Q5 12 1 9 Z",
                                       fill="#5FB36B"))], comment="The Earth at the centre.")
    lib.symbol(n("earthName"), [text(t("earth"), -60, 16, 120, 22, font, size=style.SMALL_SIZE, color=LABEL,
                                     align="center")], comment="The Earth's label; hidden with the deferents.")
    lib.symbol(n("surface"), [], comment="An empty drawing surface: the Earth-Sun line and the trails.")

    sun_x, sun_y = at(SUN_RADIUS, SUN_ANGLE)
    lib.symbol(n("SunRun"), [orbit(SUN_RADIUS, ORBIT, 0.55), instance(n("sun"), name="runner", x=sun_x, y=sun_y)],
               cls=cls("SunRun"), comment="The Sun's orbit and the Sun; a self runner.")
    moon_x, moon_y = at(MOON_RADIUS, MOON_ANGLE)
    lib.symbol(n("MoonRun"), [orbit(MOON_RADIUS, ORBIT, 0.55), instance(n("moon"), name="runner", x=moon_x, y=moon_y)],
               cls=cls("MoonRun"), comment="The Moon's orbit and the Moon; a self runner.")
    for key, (deferent, deferent_angle, epicycle, epicycle_angle) in ORBITS.items():
        name = RUNNERS[key]
        ex, ey = at(epicycle, epicycle_angle)
        lib.symbol(n(f"{name}SelfRun"), [orbit(epicycle, EPICYCLE, 0.7), instance(n(key), name="runner", x=ex, y=ey)],
                   cls=cls(f"{name}SelfRun"), comment=f"{name}'s epicycle and {name}; a self runner.")
        dx, dy = at(deferent, deferent_angle)
        lib.symbol(n(f"{name}Run"), [orbit(deferent, ORBIT, 0.55),
                                     instance(n(f"{name}SelfRun"), name="runner", x=dx, y=dy)],
                   cls=cls(f"{name}Run"), comment=f"{name}'s deferent carrying its epicycle; a deferent runner.")

    sky = [*(instance(n("surface"), name=TRAILS[k][0]) for k in ORBITS), instance(n("surface"), name="lineSprite"),
           instance(n("MoonRun"), name="moonRun"), instance(n("SunRun"), name="sunRun"),
           *(instance(n(f"{RUNNERS[k]}Run"), name=f"{k}Run") for k in ORBITS),
           instance(n("earth"), name="earth"), instance(n("earthName"), name="earthName")]
    lib.symbol(n("allStars"), sky, comment="The sky about the Earth: trails at the bottom, the Earth on top.")

    boxes = [instance(f"{MODULE}SCheckBox{number}{edition.suffix}", name=name, x=px + 16, y=y)
             for name, _, number, y in rows]
    buttons = controls.window_buttons(lib, n("resetButton"), n("closeAppButton"))
    document = cls("Main")
    lib.symbol(document, [instance(n("bg"), name="bg"), instance(n("allStars"), name="allStars", x=EARTH[0], y=EARTH[1]),
                          *boxes, instance(n("startButton"), name="startButton", x=px + 16, y=560),
                          instance(n("pauseButton"), name="pauseButton", x=px + 16, y=560), *buttons],
               comment="The module's screen.", cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
