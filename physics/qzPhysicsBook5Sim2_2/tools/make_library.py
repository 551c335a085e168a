#!/usr/bin/env python3
"""Writes the radioactive decay's asset library in both editions (assets/en, assets/zh) with the art
kit, its screen texts from assets/texts.tsv (the list entries are in model/KindTexts.h). Run it
after changing the art and commit what it writes: python3 tools/make_library.py [ROOT]"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, style  # noqa: E402
from art.library import Library, frame, instance  # noqa: E402
from art.shapes import circle, path, polyline, rect, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsBook5Sim2_2"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")

RADIUS = 25.5  # the balls' diameter is 51 (model/Jiggle.h)
PROTON = ("#F08A6C", "#D2492A", "#9E2F17")  # light, body, edge
NEUTRON = ("#C3CCD6", "#7B8794", "#52606D")
ELECTRON = ("#8EC3E6", "#2F6FB3", "#245A93")
WARN, WARN_PALE, WARN_DARK = "#D2492A", "#FDECE7", "#9E2F17"
GAMMA = "#8E44AD"

PROTONS = {1, 4, 7, 12, 13, 15, 18, 21, 24, 27, 29, 30, 31, 33, 35, 36, 38, 40}
BETA_BALL = 28
NUCLEUS = (720, 404)  # the nucleus's centre on the screen; the clips are placed there
LEFT = (32, 88, 400, 664)  # the controls' panel
RIGHT = (448, 88, 544, 664)  # the nucleus's panel


def nucleon(cx, cy, r, colours, sign):
    """A ball in flat fills: its edge, a body lit from the upper left, a highlight and, for a proton,
    a plus sign. Solid fills keep a frame of 42 moving balls cheap to draw."""
    light, body, edge = colours
    parts = [path(circle(cx, cy, r), fill=edge),
             path(circle(cx - 0.08 * r, cy - 0.08 * r, 0.9 * r), fill=body),
             path(circle(cx - 0.2 * r, cy - 0.22 * r, 0.62 * r), fill=light, alpha=0.55),
             path(circle(cx - 0.38 * r, cy - 0.4 * r, 0.2 * r), fill=style.WHITE, alpha=0.6)]
    if sign == "+":
        a, b = 0.34 * r, 0.08 * r
        parts.append(path(f"M{cx - a:g} {cy - b:g} H{cx - b:g} V{cy - a:g} H{cx + b:g} V{cy - b:g} H{cx + a:g} "
                          f"V{cy + b:g} H{cx + b:g} V{cy + a:g} H{cx - b:g} V{cy + b:g} H{cx - a:g} Z",
                          fill=style.WHITE, alpha=0.9))
    elif sign == "-":
        a, b = 0.4 * r, 0.1 * r
        parts.append(path(rect(cx - a, cy - b, 2 * a, 2 * b), fill=style.WHITE))
    return parts


def proton(cx=0, cy=0, r=RADIUS):
    return nucleon(cx, cy, r, PROTON, "+")


def neutron(cx=0, cy=0, r=RADIUS):
    return nucleon(cx, cy, r, NEUTRON, None)


def nucleus_places():
    """The 42 fixed points: the places of a close packing nearest the centre, outermost first, so
    the inner balls lie on top as on a sphere."""
    pitch, cx, cy = 42, NUCLEUS[0] + 5, NUCLEUS[1] - 3
    points = []
    for j in range(-6, 7):
        for i in range(-7, 8):
            x = NUCLEUS[0] + pitch * (i + (j % 2) / 2)
            y = NUCLEUS[1] + pitch * j * math.sqrt(3) / 2
            points.append((round(x, 1), round(y, 1)))
    points.sort(key=lambda p: (math.hypot(p[0] - cx, p[1] - cy), p))
    chosen = points[:42]
    # Within a ring the places go round in long steps, so that protons and neutrons mix.
    turn = lambda p: (math.atan2(p[1] - cy, p[0] - cx) * 5 / (2 * math.pi)) % 1
    return sorted(chosen, key=lambda p: (-round(math.hypot(p[0] - cx, p[1] - cy)), turn(p), p))


def outward(frames, start, end, ease=2.0):
    """Positions along a line, eased out, one per frame."""
    (sx, sy), (ex, ey) = start, end
    for f in range(frames):
        t = 1 - (1 - f / (frames - 1)) ** ease
        yield sx + (ex - sx) * t, sy + (ey - sy) * t


def ring(r, alpha, colour, width=3):
    return path(circle(0, 0, r), stroke=colour, width=width, stroke_alpha=round(alpha, 3))


def alpha_clip(label, font):
    """An alpha particle (two protons, two neutrons) leaves the nucleus to the upper right."""
    cluster = [*proton(-9, -9, 13), *neutron(9, -9, 13), *neutron(-9, 9, 13), *proton(9, 9, 13)]
    frames = []
    for f, (x, y) in enumerate(outward(72, (118, -96), (236, -262))):
        items = []
        if f < 16:
            items.append(shape(ring(150 + f * 6, 0.6 * (1 - f / 16), WARN), id=1))
        trail = [path(polyline([(118, -96), (x, y)]), stroke=WARN, width=4, stroke_alpha=0.25, caps="round")]
        items.append(shape(*trail, id=2))
        items.append(shape(*cluster, id=3, x=round(x, 1), y=round(y, 1)))
        if f >= 10:
            items.append(text(label, -116, -296, 116, 24, font, size=style.LABEL_SIZE, color=WARN_DARK, bold=True,
                              align="right", id=4, alpha=round(min(1, (f - 10) / 10), 3)))
        frames.append(items)
    return frames


def beta_clip(label, font, turning):
    """The neutron that turns into a proton flashes; a fast electron leaves it to the lower right."""
    tx, ty = turning
    frames = []
    for f, (x, y) in enumerate(outward(72, (tx + 20, ty + 14), (226, 236), ease=1.6)):
        items = []
        if f < 24:
            items.append(shape(path(circle(tx, ty, RADIUS + 4 + f * 0.8), stroke=ELECTRON[1], width=4,
                                    stroke_alpha=round(0.9 * (1 - f / 24), 3)), id=1))
        items.append(shape(path(polyline([(tx + 20, ty + 14), (x, y)]), stroke=ELECTRON[1], width=3,
                                stroke_alpha=0.3, caps="round"), id=2))
        items.append(shape(*nucleon(0, 0, 10, ELECTRON, "-"), id=3, x=round(x, 1), y=round(y, 1)))
        if f >= 12:
            items.append(text(label, 12, 252, 250, 24, font, size=style.LABEL_SIZE, color=ELECTRON[2], bold=True,
                              id=4, alpha=round(min(1, (f - 12) / 10), 3)))
        frames.append(items)
    return frames


def gamma_wave(length, phase):
    """A wave packet along +x from 0 to length."""
    points = [(s, 9 * math.sin(s / 7 + phase) * math.sin(math.pi * s / length)) for s in range(0, int(length) + 1, 3)]
    return polyline(points)


def gamma_clip(label, font):
    """The nucleus glows and gives out a gamma ray, a wave packet, to the left; 60 frames."""
    frames = []
    for f, (x, y) in enumerate(outward(60, (-150, -40), (-236, -150), ease=1.2)):
        items = []
        if f < 24:
            items.append(shape(ring(130 + f * 3, 0.7 * (1 - f / 24), GAMMA, width=6), id=1))
        angle = math.degrees(math.atan2(-110, -86))
        items.append(shape(path(gamma_wave(110, f * 0.9), stroke=GAMMA, width=4, caps="round"), id=2,
                           x=round(x, 1), y=round(y, 1), rotation=round(angle, 1)))
        if f >= 8:
            items.append(text(label, -258, -126, 120, 24, font, size=style.LABEL_SIZE, color=GAMMA, bold=True, id=3,
                              alpha=round(min(1, (f - 8) / 10), 3)))
        frames.append(items)
    return frames


def nuclide(x, y, symbol, mass, number, font):
    """A nuclide in the usual notation: the mass number over the atomic number, left of the symbol."""
    small = 15
    items = [text(mass, x, y, 44, 22, font, size=small, align="right"),
             text(number, x, y + 24, 44, 22, font, size=small, align="right")]
    width = 18 * len(symbol) + 8
    items.append(text(symbol, x + 46, y + 6, width, 36, font, size=26))
    return items, x + 46 + width


def equation(tokens, font, y=44):
    """One line of nuclides and signs laid out from the left."""
    items, x = [], 0
    for token in tokens:
        if isinstance(token, tuple):
            parts, x = nuclide(x, y, *token, font)
            items += parts
        else:
            w = 36 if token == "→" else 28
            items.append(text(token, x, y + 6, w, 36, font, size=26, align="center"))
            x += w
    return items


def build(edition):
    lib = Library(f"The radioactive decay's art, {'Chinese' if edition.column == 'zh' else 'English'} edition. "
                  "Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}_{symbol}{edition.suffix}"
    ball_class = f"{MODULE}{edition.suffix}.Ball"
    places = nucleus_places()

    lx, ly, lw, lh = LEFT
    rx, ry, rw, rh = RIGHT
    legend_y = ry + rh - 44
    lib.symbol(n("bg"), [shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
                         *controls.title_bar(t("title"), font),
                         shape(controls.panel(*LEFT), controls.panel(*RIGHT),
                               path(rect(lx + 16, 332, lw - 32, 1), fill=style.RULE),
                               *proton(rx + 36, legend_y + 12, 11), *neutron(rx + 156, legend_y + 12, 11)),
                         text(t("kind"), lx + 16, ly + 16, lw - 32, 28, font, size=style.BUTTON_SIZE, bold=True),
                         text(t("hint"), lx + 16, 280, lw - 32, 44, font, size=style.SMALL_SIZE, color=style.SECONDARY,
                              multiline=True),
                         text(t("proton"), rx + 54, legend_y, 96, 26, font, color=style.SECONDARY),
                         text(t("neutron"), rx + 174, legend_y, 96, 26, font, color=style.SECONDARY)],
               comment="The background: header, the controls' panel and the nucleus's panel with its legend.")

    lib.symbol(n("proton"), frame(shape(*proton()), label="proton"), cls=ball_class,
               comment="A proton of the nucleus; a Ball.")
    lib.symbol(n("neutron"), frame(shape(*neutron()), label="neutron"), cls=ball_class,
               comment="A neutron of the nucleus; a Ball.")
    lib.symbol(n("neutron1"), frame(shape(*neutron()), label="neutron"), frame(shape(*proton()), label="proton"),
               cls=ball_class, comment="The neutron that becomes a proton in beta decay; a Ball.")

    lib.symbol(n("ani1"), *alpha_clip(t("alphaParticle"), font), comment="Alpha decay, 72 frames.")
    turning = places[BETA_BALL - 1]
    lib.symbol(n("ani2"), *beta_clip(t("betaParticle"), font, (turning[0] - NUCLEUS[0], turning[1] - NUCLEUS[1])),
               comment="Beta decay, 72 frames: ball28 flashes and gives out an electron.")
    lib.symbol(n("ani3"), *gamma_clip(t("gammaRay"), font),
               comment="Gamma emission, 60 frames; the nucleus settles on frame 21.")

    def info(name_key, info_key):
        return [text(t(name_key), 0, 0, lw - 32, 28, font, size=style.BUTTON_SIZE, bold=True, color=style.ACCENT_DARK),
                text(t(info_key), 0, 34, lw - 32, 150, font, multiline=True)]
    lib.symbol(n("textInfo"), *(frame(*info(a, b), label=a) for a, b in
                                (("alphaName", "alphaInfo"), ("betaName", "betaInfo"), ("gammaName", "gammaInfo"))),
               comment="The description of each kind, by its number.")

    equations = {
        "alphaKey": [("X", "A", "Z"), "→", ("Y", "A−4", "Z−2"), "+", ("He", "4", "2")],
        "betaKey": [("X", "A", "Z"), "→", ("Y", "A", "Z+1"), "+", ("e", "0", "−1")],
        "gammaKey": [("X*", "A", "Z"), "→", ("X", "A", "Z"), "+", "γ"],
    }

    def formula(key):
        return [shape(path(rrect(0, 0, lw - 32, 188), fill=style.ACCENT_PALE, stroke=style.BORDER)),
                text(t("equation"), 16, 12, lw - 64, 26, font, bold=True),
                *(item for item in equation(equations[key], font, y=48)),
                text(t(key), 16, 112, lw - 64, 64, font, size=style.SMALL_SIZE, color=style.SECONDARY, multiline=True)]
    lib.symbol(n("formulaInfo"), *(frame(*formula(k), label=k[:-3]) for k in equations),
               comment="The general equation of each kind, by its number.")

    lib.symbol(n("stateLabel"), [shape(path(rrect(0, 0, 208, 40, 20), fill=WARN_PALE, stroke=WARN)),
                                 shape(path(circle(24, 20, 6), fill=WARN)),
                                 text(t("unstable"), 38, 8, 160, 26, font, color=WARN_DARK, bold=True)],
               comment="Shown while the nucleus is unstable.")

    def decay_face(fill, edge, dy=0):
        return [shape(path(rrect(0, dy, lw - 32, 52), fill=fill, stroke=edge),
                      path(polyline([(24, 16 + dy), (24, 36 + dy), (40, 26 + dy)], closed=True), fill=style.WHITE)),
                text(t("decay"), 48, 13 + dy, lw - 128, 28, font, size=style.BUTTON_SIZE, color=style.WHITE, bold=True)]
    lib.button(n("decayButton"), decay_face(style.ACCENT, style.ACCENT_DARK), decay_face(style.ACCENT_LIGHT, style.ACCENT),
               decay_face(style.ACCENT_DARK, style.ACCENT_DARK, style.DOWN_OFFSET),
               [shape(path(rect(0, 0, lw - 32, 52), fill="#000000"))], comment="Starts the decay.")

    controls.drop_down(lib, n("ComboBox_Display"), n("ComboBox_ItemBg"), n("ComboBox_Item"), font, width=lw - 32)
    lib.symbol(n("screenSwitch"), frame(label="normal"), frame(label="maximised"),
               comment="Shows frame 2 after a maximise; the shelf has no window to maximise.")
    buttons = controls.window_buttons(lib, n("resetButton"), n("closeAppButton"))

    balls = []
    for i, (x, y) in enumerate(places, start=1):
        kind = "neutron1" if i == BETA_BALL else "proton" if i in PROTONS else "neutron"
        balls.append(instance(n(kind), name=f"ball{i}", x=x, y=y))
    document = f"{MODULE}{edition.suffix}.Main"
    lib.symbol(document, [instance(n("bg"), name="bg"), *balls,
                          *(instance(n(f"ani{k}"), name=f"ani{k}", x=NUCLEUS[0], y=NUCLEUS[1]) for k in (1, 2, 3)),
                          instance(n("stateLabel"), name="stateLabel", x=rx + 16, y=ry + 16),
                          instance(n("decayButton"), name="decayButton", x=lx + 16, y=212),
                          instance(n("textInfo"), name="textInfo", x=lx + 16, y=348),
                          instance(n("formulaInfo"), name="formulaInfo", x=lx + 16, y=548),
                          instance(n("ComboBox_Display"), name="typeDisplay", x=lx + 16, y=ly + 56),
                          instance(n("screenSwitch"), name="screenSwitch", x=848, y=12), *buttons],
               comment="The module's screen; the list's display lies on top so that it opens over the rest.",
               cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
