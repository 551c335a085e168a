#!/usr/bin/env python3
"""Writes the Newton's-cannon module's asset library in both editions (assets/en, assets/zh) with the
art kit and its screen texts from assets/texts.tsv. Run it after changing the art and commit what it
writes: python3 tools/make_library.py [ROOT]"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, style  # noqa: E402
from art.library import Library, instance  # noqa: E402
from art.shapes import circle, path, polyline, rect, reset_icon, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsSimE10301"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")

# The code's constants: the Earth's centre and radius, the launch radius and angle.
CENTRE = (588, 309)
R_EARTH, R_LAUNCH, ANGLE_LAUNCH = 80, 113, 0.08
PANEL = (16, 88, 312, 664)   # the controls' panel
SKY = (344, 88, 664, 664)    # space around the Earth; the widest orbit (10.5) reaches y 748
SKY_FILL, SKY_EDGE = "#0B1230", "#1D2656"
ACCENT, ACCENT_LIGHT, ACCENT_DARK = style.ASTRONOMY, "#5257A8", "#2C2F6E"
SLIDER_X, SLIDER_Y, SLIDER_LEN = 32, 216, 280
FIRE = (32, 272, 280, 56)


def polar(theta, r):
    """A point at angle theta from straight up (clockwise) and distance r from the Earth's centre."""
    return (CENTRE[0] + r * math.sin(theta), CENTRE[1] - r * math.cos(theta))


def stars():
    x0, y0, w, h = SKY
    seed, paths = 10301, []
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


def earth():
    """The Earth of radius 80 with its air and two continents."""
    cx, cy = CENTRE
    r = R_EARTH
    land = (f"M{cx - 0.55 * r:.3f} {cy - 0.4 * r:.3f} Q{cx - 0.1 * r:.3f} {cy - 0.85 * r:.3f} "
            f"{cx + 0.3 * r:.3f} {cy - 0.5 * r:.3f} Q{cx + 0.15 * r:.3f} {cy - 0.05 * r:.3f} {cx - 0.3 * r:.3f} {cy:.3f} "
            f"Q{cx - 0.65 * r:.3f} {cy - 0.05 * r:.3f} {cx - 0.55 * r:.3f} {cy - 0.4 * r:.3f} Z "
            f"M{cx + 0.15 * r:.3f} {cy + 0.3 * r:.3f} Q{cx + 0.65 * r:.3f} {cy + 0.15 * r:.3f} {cx + 0.7 * r:.3f} "
            f"{cy + 0.5 * r:.3f} Q{cx + 0.35 * r:.3f} {cy + 0.85 * r:.3f} {cx + 0.05 * r:.3f} {cy + 0.6 * r:.3f} Z")
    return [path(circle(cx, cy, r + 5), fill="#4A86C8", alpha=0.25),
            path(circle(cx, cy, r), fill="#3A8FD9", stroke="#1F5F99", width=1.5),
            path(land, fill="#5FB36B")]


def mountain():
    """A mountain rising from the surface to a flat top just below the launch point."""
    base = [polar(ANGLE_LAUNCH + a / 100, R_EARTH - 2) for a in range(-45, 56, 5)]
    top = [polar(ANGLE_LAUNCH + 0.12, 98), polar(ANGLE_LAUNCH + 0.05, R_LAUNCH - 8),
           polar(ANGLE_LAUNCH - 0.09, R_LAUNCH - 8), polar(ANGLE_LAUNCH - 0.17, 97)]
    snow = [polar(ANGLE_LAUNCH + 0.1, 100), polar(ANGLE_LAUNCH + 0.05, R_LAUNCH - 8),
            polar(ANGLE_LAUNCH - 0.09, R_LAUNCH - 8), polar(ANGLE_LAUNCH - 0.15, 99),
            polar(ANGLE_LAUNCH - 0.06, 101), polar(ANGLE_LAUNCH + 0.02, 99)]
    return [path(polyline(base + top, closed=True), fill="#8D7B68", stroke="#5E5043", width=1),
            path(polyline(snow, closed=True), fill="#F4F6F8")]


def cannon():
    """The barrel lies along the launch direction (at right angles to the radius) with its mouth on
    the launch point; the carriage stands on the mountain top."""
    lx, ly = polar(ANGLE_LAUNCH, R_LAUNCH)
    t = (math.cos(ANGLE_LAUNCH), math.sin(ANGLE_LAUNCH))   # along the flight, clockwise
    up = (math.sin(ANGLE_LAUNCH), -math.cos(ANGLE_LAUNCH))  # away from the centre

    def at(along, out):
        return (lx + along * t[0] + out * up[0], ly + along * t[1] + out * up[1])
    barrel = [at(-24, -4), at(0, -3), at(0, 3), at(-24, 4)]
    wx, wy = at(-13, -5.5)
    return [path(polyline(barrel, closed=True), fill="#2D3748", stroke="#A0AEC0", width=1),
            path(circle(wx, wy, 4), fill="#6B4F3A", stroke="#3E2D21", width=1)]


def fire_button(lib, name, fire, clear, font):
    """Frame 1 ready to fire, frame 2 fired (a press clears the shot)."""
    x, y, w, h = 0, 0, FIRE[2], FIRE[3]

    def face(label, fill, edge, glyph):
        return [shape(path(rrect(x, y, w, h), fill=fill, stroke=edge, width=1.5), *glyph),
                text(label, 64, 13, w - 80, 30, font, size=style.BUTTON_SIZE + 2, color=style.WHITE, bold=True)]
    flash = [path("M24 16 L40 28 L24 40 Z", fill=style.WHITE), path(circle(44, 28, 4), fill="#FFD166")]
    lib.symbol(name, face(fire, ACCENT, ACCENT_DARK, flash),
               face(clear, "#52606D", "#323F4B", reset_icon(34, 28, 10, style.WHITE)),
               comment="The fire button: 1 ready to fire, 2 fired (a press clears the shot).")


def build(edition):
    lib = Library(f"The Newton's-cannon module's art, {'Chinese' if edition.column == 'zh' else 'English'} "
                  "edition. Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}_{symbol}{edition.suffix}"
    cls = lambda name: f"{MODULE}{edition.suffix}.{name}"

    px, py, pw, ph = PANEL
    inner = pw - 32
    travel = SLIDER_LEN - controls.KNOB_LENGTH
    marks, scale = [], []
    for v in (2.5, 4, 6, 8, 10.5):
        cx = SLIDER_X + controls.KNOB_LENGTH / 2 + (v - 2.5) / 8 * travel
        marks.append(path(rect(cx - 0.75, SLIDER_Y + 14, 1.5, 8), fill=style.MUTED))
        scale.append(text(f"{v:g}", cx - 20, SLIDER_Y + 22, 40, 20, font, size=style.SMALL_SIZE,
                          color=style.SECONDARY, align="center"))
    lib.symbol(n("bg"), [shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
                         shape(path(rrect(*SKY), fill=SKY_FILL, stroke=SKY_EDGE), *stars(), *earth(), *mountain(),
                               *cannon(), controls.panel(*PANEL),
                               path(rect(px + 16, 352, inner, 1), fill=style.RULE), *marks),
                         text(t("speed"), px + 16, py + 16, inner, 28, font, size=style.BUTTON_SIZE, bold=True),
                         text("km/s", px + 200, 158, 80, 28, font, size=style.BUTTON_SIZE, color=style.SECONDARY),
                         *scale,
                         text(t("hint"), px + 16, 368, inner, 160, font, size=style.SMALL_SIZE + 1,
                              color=style.SECONDARY, multiline=True)],
               comment="The background: space with the Earth, the mountain and the cannon; the controls' panel.")
    lib.symbol(n("header"), controls.title_bar(t("title"), font, accent=ACCENT), comment="The title band.")
    lib.symbol(n("ball_1"), [shape(path(circle(0, 0, 4.5), fill="#2D3748", stroke="#E2E8F0", width=1.5))],
               comment="The cannon ball; its origin, the centre, follows the orbit.")
    fire_button(lib, n("fire_mc"), t("fire"), t("clear"), font)
    controls.slider(lib, n("slider"), n("sliderTrack"), n("sliderKnob"), n("sliderFill"), SLIDER_LEN,
                    cls=cls("HScrollBar"))

    bx, by = polar(ANGLE_LAUNCH, R_LAUNCH)
    items = [instance(n("bg"), name="bg"), instance(n("header"), name="header"),
             text("", px + 16, 148, 176, 44, font, size=style.TITLE_SIZE + 6, bold=True, color=ACCENT, align="right",
                  name="speed_txt"),
             instance(n("slider"), name="slider", x=SLIDER_X, y=SLIDER_Y),
             instance(n("fire_mc"), name="fire_mc", x=FIRE[0], y=FIRE[1]),
             instance(n("ball_1"), name="ball_1", x=bx, y=by, visible=False)]
    items += controls.window_buttons(lib, None, n("closeAppButton"))
    document = cls("NewtMtn")
    lib.symbol(document, items, comment="The module's screen.", cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
