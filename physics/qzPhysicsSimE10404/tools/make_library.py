#!/usr/bin/env python3
"""Writes the Doppler-of-sound module's asset library in both editions (assets/en, assets/zh) with the
art kit: the road window with the listener, the three vehicles (the same, text-free clips in both
editions), their buttons, the speed slider, the drive and reset buttons, and the three sirens as
looping WAV files. Screen texts come from assets/texts.tsv. Run it after changing the art and commit
what it writes: python3 tools/make_library.py [ROOT]"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, sound, style  # noqa: E402
from art.library import Library, frame, instance  # noqa: E402
from art.shapes import circle, linear_gradient, path, play_icon, polyline, rect, reset_icon, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsSimE10404"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")

ACCENT, ACCENT_LIGHT, ACCENT_DARK = style.ASTRONOMY, "#5257A8", "#2C2F6E"
ACCENT_PALE, ACCENT_CHOSEN = "#E9EAF6", "#D5D7EE"
# The road window (panelmask) and the road in it; the code puts a vehicle's origin at y 240 and
# x = 9.66 p, so the listener opposite p = 50 stands at x 483.
WINDOW = (16, 88, 992, 312)
ROAD_TOP, LANE_Y, ROAD_BOTTOM = 176, 226, 300
ROAD_Y, LISTENER_X = 240, 483
PANEL = (16, 416, 992, 336)
BUTTON_W, BUTTON_H, BUTTON_Y = 200, 132, 512
BUTTON_XS = (40, 256, 472)
SLIDER_X, SLIDER_Y, SLIDER_LEN = 720, 566, 256
PUSH_X, PUSH_Y, PUSH_W, PUSH_H = 720, 660, 256, 56
FRAMES = 11  # frames 1-10 drive, 11 waits; the drive loop plays all eleven


# The vehicles, facing larger x, their origin at the middle of the wheels' foot line less 40: a vehicle
# at y 240 stands on y 280, in the near lane. Frame i turns the wheels and the lights by a share of a
# cycle that closes after eleven frames, so the loop has no seam.

def wheel(cx, cy, r, i):
    turn = math.radians(i * 3 * 90 / FRAMES)
    spokes = " ".join(f"M{cx + r * 0.7 * math.cos(turn + k * math.pi / 2):.2f} "
                      f"{cy + r * 0.7 * math.sin(turn + k * math.pi / 2):.2f} L{cx:.2f} {cy:.2f}" for k in range(4))
    return [path(circle(cx, cy, r), fill="#2D3748"), path(circle(cx, cy, r * 0.55), fill="#CBD5E0"),
            path(spokes, stroke="#4A5568", width=2.5, caps="round")]


def glow(i, second=False):
    """Two flashes per eleven frames; the second light flashes half a flash later."""
    return 0.5 + 0.5 * math.cos(2 * math.pi * (2 * i / FRAMES + (0.5 if second else 0)))


def beacon(x, y, colour, strength):
    return [path(circle(x, y, 18), fill=colour, alpha=round(0.35 * strength, 3)),
            path(rrect(x - 9, y - 6, 18, 10, 3), fill=colour if strength > 0.5 else "#A0AEC0", stroke="#4A5568")]


def ambulance(i):
    body = [path("M-100 28 L-100 -44 Q-100 -52 -92 -52 L40 -52 L40 -30 L70 -30 Q78 -30 84 -22 L100 0 L100 28 Z",
                 fill=style.WHITE, stroke="#4A5568", width=2),
            path(rect(-100, 6, 200, 8), fill="#E53E3E"),
            path("M50 -24 L70 -24 L90 -2 L50 -2 Z", fill="#A7C7E7", stroke="#4A5568"),
            path(rect(-46, -40, 14, 40), fill="#E53E3E"), path(rect(-59, -27, 40, 14), fill="#E53E3E"),
            path(rect(-2, -40, 30, 26), fill="#A7C7E7", stroke="#4A5568")]
    return body + beacon(-70, -58, "#E53E3E", glow(i)) + beacon(20, -58, "#3182CE", glow(i, True)) + \
        wheel(-60, 28, 14, i) + wheel(62, 28, 14, i)


def fire_engine(i):
    body = [path("M-120 26 L-120 -30 L46 -30 L46 -56 L86 -56 Q96 -56 102 -46 L120 -18 L120 26 Z",
                 fill="#D63B2F", stroke="#7B1E16", width=2),
            path(rect(-120, 2, 240, 6), fill=style.WHITE),
            path("M54 -48 L84 -48 L104 -22 L54 -22 Z", fill="#A7C7E7", stroke="#7B1E16"),
            path(rect(-110, -46, 140, 6), fill="#A0AEC0", stroke="#4A5568"),
            path(" ".join(rect(-104 + 16 * k, -46, 2, 12) for k in range(9)), fill="#4A5568"),
            path(rect(-110, -36, 140, 2), fill="#4A5568"),
            path(" ".join(rect(-100 + 34 * k, -22, 24, 18) for k in range(4)), fill="#B83228", stroke="#7B1E16")]
    return body + beacon(66, -62, "#E53E3E", glow(i)) + beacon(84, -62, "#F6AD55", glow(i, True)) + \
        wheel(-84, 26, 15, i) + wheel(-50, 26, 15, i) + wheel(82, 26, 15, i)


def police_car(i):
    body = [path("M-96 26 L-96 -6 Q-96 -12 -88 -14 L-52 -18 L-30 -42 Q-26 -46 -20 -46 L34 -46 Q40 -46 44 -42 "
                 "L66 -18 L90 -14 Q96 -12 96 -6 L96 26 Z", fill=style.WHITE, stroke="#1A365D", width=2),
            path(rect(-96, 0, 192, 12), fill="#2B4C7E"),
            path("M-44 -18 L-26 -40 L2 -40 L2 -18 Z M10 -18 L10 -40 L34 -40 L54 -18 Z", fill="#A7C7E7",
                 stroke="#1A365D")]
    return body + beacon(-8, -52, "#E53E3E", glow(i)) + beacon(14, -52, "#3182CE", glow(i, True)) + \
        wheel(-58, 26, 14, i) + wheel(58, 26, 14, i)


VEHICLES = (("AmbulanceCar", "ambulancebtn", "AmbulanceBtn_23", "ambulance", ambulance),
            ("FireEngine", "firebtn", "FireBtn_21", "fire", fire_engine),
            ("PoliceCar", "policebtn", "PoliceBtn_22", "police", police_car))


# The sirens: a waveform of odd harmonics on a phase that runs at the siren's frequency. The whole
# frequency course is scaled a little so that the phase closes on whole cycles: the end of the file
# meets its start without a click.

def looped_siren(frequency_at, seconds, level=0.19):
    n = int(seconds * sound.RATE)
    freqs = [frequency_at(k / sound.RATE) for k in range(n)]
    cycles = sum(freqs) / sound.RATE
    scale = round(cycles) / cycles
    out, phase = [], 0.0
    for f in freqs:
        out.append(math.sin(phase) + 0.3 * math.sin(3 * phase) + 0.12 * math.sin(5 * phase))
        phase += 2 * math.pi * f * scale / sound.RATE
    peak = max(abs(v) for v in out)
    return [level * v / peak for v in out]


def two_tone(t):  # the call: 960 Hz and 770 Hz, half a second each
    return 960 if (t % 1.0) < 0.5 else 770


def wail(t):  # a slow rise and fall over three seconds
    return 1000 - 450 * math.cos(2 * math.pi * t / 3.0)


def yelp(t):  # a fast rise and fall, about three a second
    return 1050 - 400 * math.cos(2 * math.pi * t / 0.3)


SIRENS = (("ambulance", two_tone, 2.0), ("fire", wail, 3.0), ("police", yelp, 2.4))


def scene(t, font):
    """The road window's picture: sky, houses across the road, the road, the near pavement and the
    listener opposite x 483 with the sound reaching the ear."""
    wx, wy, ww, wh = WINDOW
    parts = [path(rect(wx, wy, ww, ROAD_TOP - wy), gradient=linear_gradient((ww, ROAD_TOP - wy, 90, wx, wy),
                                                                            [(0, "#DCE6F7"), (255, "#F4F7FC")]))]
    seed, x = 10404, wx
    colours = ["#E4E1F2", "#DCE7E3", "#F0E2D6", "#DDE4EE"]
    while x < wx + ww:
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        w = min(90 + seed % 60, wx + ww - x)
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        h = 40 + seed % 40
        parts.append(path(rect(x + 4, ROAD_TOP - 12 - h, w - 8, h), fill=colours[seed % 4], stroke="#C3C8D8"))
        for wxx in range(int(x) + 16, int(x + w) - 20, 26):
            parts.append(path(rect(wxx, ROAD_TOP - 4 - h, 12, 12), fill=style.WHITE, stroke="#C3C8D8"))
        x += w
    parts += [path(rect(wx, ROAD_TOP - 12, ww, 12), fill="#D5D9DF"),
              path(rect(wx, ROAD_TOP, ww, ROAD_BOTTOM - ROAD_TOP), fill="#8A93A3"),
              path(" ".join(rect(dx, LANE_Y - 2, 48, 4) for dx in range(wx + 12, wx + ww - 40, 96)), fill=style.WHITE),
              path(rect(wx, ROAD_BOTTOM, ww, 4), fill="#CBD2D9"),
              path(rect(wx, ROAD_BOTTOM + 4, ww, wy + wh - ROAD_BOTTOM - 4), fill="#E6E9EE")]
    # The listener, facing the road.
    lx, foot = LISTENER_X, 390
    parts += [path(circle(lx, foot - 62, 11), fill="#F2C9A5", stroke="#8A5A3C"),
              path(rrect(lx - 12, foot - 50, 24, 34, 6), fill=ACCENT, stroke=ACCENT_DARK),
              path(rect(lx - 10, foot - 18, 8, 18), fill="#4A5568"), path(rect(lx + 2, foot - 18, 8, 18), fill="#4A5568")]
    arcs = " ".join(f"M{lx - 10 - 8 * k:.1f} {foot - 78 - 8 * k:.1f} Q{lx:.1f} {foot - 92 - 12 * k:.1f} "
                    f"{lx + 10 + 8 * k:.1f} {foot - 78 - 8 * k:.1f}" for k in range(3))
    parts.append(path(arcs, stroke=ACCENT, width=2, caps="round"))
    parts.append(path(f"M{lx} {ROAD_BOTTOM + 6} L{lx} {foot - 96}", stroke=ACCENT, width=1, stroke_alpha=0.4))
    return [shape(*parts), text(t("listener"), lx + 22, foot - 30, 120, 24, font, size=style.LABEL_SIZE,
                                color=ACCENT_DARK, bold=True)]


def vehicle_button(lib, name, cls, caption, draw, font):
    def face(fill, edge, colour, dy=0):
        icon = shape(*draw(FRAMES - 1), x=BUTTON_W / 2, y=72 + dy, scaleX=0.62, scaleY=0.62)
        return [shape(path(rrect(0, dy, BUTTON_W, BUTTON_H), fill=fill, stroke=edge, width=1.5)), icon,
                text(caption, 0, 94 + dy, BUTTON_W, 28, font, size=style.BUTTON_SIZE, color=colour, bold=True,
                     align="center")]
    lib.symbol(name, frame(*face(style.WHITE, style.BORDER, style.TEXT), label="normal"),
               frame(*face(ACCENT_PALE, ACCENT_LIGHT, ACCENT_DARK), label="over"),
               frame(*face(ACCENT_CHOSEN, ACCENT_DARK, ACCENT_DARK, style.DOWN_OFFSET), label="pressed"), cls=cls,
               comment=f"{caption}: frame 1 normal, 2 pointed at, 3 pressed or chosen.")


def push_button(lib, name, label, font, glyph):
    def face(fill, edge, dy=0):
        return [shape(path(rrect(0, dy, PUSH_W, PUSH_H), fill=fill, stroke=edge), *glyph(28, 18 + dy)),
                text(label, 64, 14 + dy, PUSH_W - 80, 28, font, size=style.BUTTON_SIZE, color=style.WHITE, bold=True)]
    lib.button(name, face(ACCENT, ACCENT_DARK), face(ACCENT_LIGHT, ACCENT), face(ACCENT_DARK, ACCENT_DARK, style.DOWN_OFFSET),
               [shape(path(rect(0, 0, PUSH_W, PUSH_H), fill="#000000"))], comment=f"{label}.")


def build(edition):
    lib = Library(f"The Doppler-of-sound module's art, {'Chinese' if edition.column == 'zh' else 'English'} "
                  "edition. Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}_{symbol}{edition.suffix}"
    cls = lambda name: f"{MODULE}{edition.suffix}.{name}"

    for stem, course, seconds in SIRENS:
        file = f"media/{stem}_sound.wav"
        sound.write_wav(output(f"physics/{MODULE}/assets/{edition.folder}/{file}"), looped_siren(course, seconds))
        lib.media("sound", n(f"{stem}_sound"), file)

    for symbol, _, _, _, draw in VEHICLES:
        lib.symbol(symbol, *([shape(*draw(i))] for i in range(FRAMES)),
                   comment=f"A vehicle, the same in both editions: frames 1-10 drive, 11 waits.")

    wx, wy, ww, wh = WINDOW
    px, py, pw, ph = PANEL
    lib.symbol(n("scene"), scene(t, font), comment="The road window's picture with the listener at x 483.")
    lib.symbol(n("panelmask"), [shape(path(rrect(wx, wy, ww, wh), fill="#000000"))],
               comment="The road window: masks the vehicle on the road.")
    lib.symbol(n("frame"), [shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
                            *controls.title_bar(t("title"), font, accent=ACCENT)],
               comment="The screen's background and title.")
    travel = SLIDER_LEN - controls.KNOB_LENGTH
    marks, scale = [], []
    for v in (1, 3, 5, 7, 9):
        cx = SLIDER_X + controls.KNOB_LENGTH / 2 + (v - 1) / 8 * travel
        marks.append(path(rect(cx - 0.75, SLIDER_Y + 14, 1.5, 8), fill=style.MUTED))
        scale.append(text(str(v), cx - 16, SLIDER_Y + 22, 32, 20, font, size=style.SMALL_SIZE, color=style.SECONDARY,
                          align="center"))
    lib.symbol(n("panel"), [shape(controls.panel(*PANEL), path(rrect(wx, wy, ww, wh), stroke=style.BORDER, width=1.5),
                                  *marks),
                            text(t("hint"), px + 24, py + 14, pw - 48, 72, font, size=style.LABEL_SIZE,
                                 color=style.SECONDARY, multiline=True),
                            text(t("speed"), SLIDER_X + 40, SLIDER_Y - 52, 200, 28, font, size=style.BUTTON_SIZE,
                                 bold=True),
                            text(t("slow"), SLIDER_X - 4, SLIDER_Y - 26, 100, 20, font, size=style.SMALL_SIZE,
                                 color=style.SECONDARY),
                            text(t("fast"), SLIDER_X + SLIDER_LEN - 96, SLIDER_Y - 26, 100, 20, font,
                                 size=style.SMALL_SIZE, color=style.SECONDARY, align="right"), *scale],
               comment="The control panel: the hint and the slider's captions and scale.")
    needle = [path(circle(16, 16, 15), fill=style.WHITE, stroke=ACCENT, width=2),
              path("M16 16 L25 8", stroke=ACCENT_DARK, width=2.5, caps="round"), path(circle(16, 16, 2.5), fill=ACCENT_DARK)]
    lib.symbol(n("dialbtn"), [shape(*needle)], comment="The speed dial beside the slider's caption.")

    controls.slider(lib, n("newslider"), n("track"), n("knob"), n("fill"), SLIDER_LEN, cls=cls("HScrollBar"))
    for (_, _, cls_name, key, draw) in VEHICLES:
        vehicle_button(lib, n(key + "btn"), cls(cls_name), t(key), draw, font)
    push_button(lib, n("dialButton"), t("drive"), font, lambda x, y: [play_icon(x, y, 20)])
    push_button(lib, n("resetButton"), t("reset"), font, lambda x, y: reset_icon(x + 10, y + 10, 9, style.WHITE))
    buttons = controls.window_buttons(lib, None, n("closeAppButton"))

    document = cls("Main")
    placed = [instance(n("frame"), name="frame"), instance(n("scene"), name="scene"),
              instance(n("panel"), name="panel"),
              instance(n("dialbtn"), name="dialbtn", x=SLIDER_X, y=SLIDER_Y - 54),
              instance(n("newslider"), name="newslider", x=SLIDER_X, y=SLIDER_Y)]
    placed += [instance(n(key + "btn"), name=part, x=x, y=BUTTON_Y)
               for (_, part, _, key, _), x in zip(VEHICLES, BUTTON_XS)]
    placed += [instance(n("dialButton"), name="dialButton", x=PUSH_X, y=PUSH_Y),
               instance(n("resetButton"), name="resetButton", x=PUSH_X, y=PUSH_Y),
               instance(n("panelmask"), name="panelmask"), *buttons]
    lib.symbol(document, *[placed], comment="The module's screen; the code adds the vehicle's container on top, "
                                            "masked by panelmask.", cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
