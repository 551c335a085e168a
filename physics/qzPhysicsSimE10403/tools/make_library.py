#!/usr/bin/env python3
"""Writes the wave-front Doppler module's asset library in both editions (assets/en, assets/zh) with
the art kit and its screen texts from assets/texts.tsv. Run it after changing the art and commit what
it writes: python3 tools/make_library.py [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, style  # noqa: E402
from art.library import Library, instance  # noqa: E402
from art.shapes import circle, path, play_icon, rect, reset_icon, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsSimE10403"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")

# The scene's window on the screen; the scene is 1400 wide in its own coordinates (the code's MAX_X).
WINDOW = (16, 88, 992, 480)
SCENE_W = 1400
SCALE = WINDOW[2] / SCENE_W
SCENE_H = WINDOW[3] / SCALE
STRIP_W = 3335.95            # each street strip; the code overlaps the two by 8
ORIGIN = (560, 482)          # the emission point: the light on the source's roof
CAR = (560, 566)             # the car's wheels stand here
ROAD_TOP, ROAD_BOTTOM = 500, 640
PANEL = (16, 584, 992, 168)
ACCENT, ACCENT_LIGHT, ACCENT_DARK = style.ASTRONOMY, "#5257A8", "#2C2F6E"
SKY = "#EAF1FB"
SLIDER_X, SLIDER_Y, SLIDER_LEN = 300, 690, 400


def push_button(lib, name, label, font, width, glyph):
    def face(fill, edge, dy=0):
        return [shape(path(rrect(0, dy, width, 52), fill=fill, stroke=edge), *glyph(20, 16 + dy)),
                text(label, 52, 13 + dy, width - 64, 28, font, size=style.BUTTON_SIZE, color=style.WHITE, bold=True)]
    lib.button(name, face(ACCENT, ACCENT_DARK), face(ACCENT_LIGHT, ACCENT), face(ACCENT_DARK, ACCENT_DARK, style.DOWN_OFFSET),
               [shape(path(rect(0, 0, width, 52), fill="#000000"))], comment=f"{label}.")


def stop_glyph(x, y):
    return [path(rect(x + 2, y + 2, 16, 16), fill=style.WHITE)]


def street(lib, name):
    """One strip: a row of houses of a fixed pseudo-random sequence, the pavement and the road with its
    lane marks. The scene is light so that the fronts show on it."""
    seed, parts, x = 10403, [], 0.0
    colours = ["#F6E3C8", "#DDE7D2", "#E9D9E8", "#D8E4F0", "#F1D9CF"]
    roofs = ["#C98E6B", "#8FAE84", "#B28FB0", "#8AA6C4", "#C69386"]
    while x < STRIP_W - 40:
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        w = 110 + seed % 70
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        h = 90 + seed % 110
        k = seed % len(colours)
        w = min(w, STRIP_W - 8 - x)
        top = 480 - h
        parts.append(path(rect(x + 6, top, w - 12, h), fill=colours[k], stroke="#B7BFC9"))
        parts.append(path(rect(x + 2, top - 10, w - 4, 12), fill=roofs[k]))
        for wy in range(int(top) + 18, 460, 36):
            for wx in range(int(x) + 20, int(x + w) - 30, 34):
                parts.append(path(rect(wx, wy, 16, 18), fill="#FFFFFF", stroke="#B7BFC9"))
        x += w
    parts.append(path(rect(0, 480, STRIP_W, ROAD_TOP - 480), fill="#D5D9DF"))
    parts.append(path(rect(0, ROAD_TOP, STRIP_W, ROAD_BOTTOM - ROAD_TOP), fill="#C3C8D0"))
    dashes = " ".join(rect(dx, 568, 60, 5) for dx in range(20, int(STRIP_W) - 60, 120))
    parts.append(path(dashes, fill=style.WHITE))
    parts.append(path(rect(0, ROAD_BOTTOM, STRIP_W, SCENE_H - ROAD_BOTTOM), fill="#D5D9DF"))
    lib.symbol(name, [shape(*parts)], comment="A street strip, 3335.95 wide; two of them leapfrog under the car.")


def flash_light(lib, name):
    """The roof light: red, off, blue, off, two ticks each."""
    frames = []
    for colour in ("#E53E3E", "#E53E3E", None, None, "#3182CE", "#3182CE", None, None):
        items = [path(rrect(-12, -8, 24, 12, 3), fill=colour or "#A0AEC0", stroke="#4A5568")]
        if colour:
            items.append(path(circle(0, -2, 16), fill=colour, alpha=0.25))
        frames.append([shape(*items)])
    lib.symbol(name, *frames, comment="The flashing light on the car's roof.")


def car(lib, name, light):
    """The source: a van facing larger x, its wheels' foot at the origin, the light at (0, -84)."""
    body = [path("M-70 -16 L-70 -72 Q-70 -78 -64 -78 L30 -78 Q40 -78 46 -70 L66 -44 Q70 -40 70 -34 L70 -16 Z",
                 fill=style.WHITE, stroke="#4A5568", width=2),
            path(rect(-70, -40, 140, 8), fill="#E53E3E"),
            path("M34 -72 L58 -44 L34 -44 Z", fill="#A7C7E7", stroke="#4A5568"),
            path(rect(-58, -70, 36, 22), fill="#A7C7E7", stroke="#4A5568"),
            path(rect(-12, -70, 36, 22), fill="#A7C7E7", stroke="#4A5568"),
            path(circle(-40, -12, 13), fill="#2D3748"), path(circle(-40, -12, 5), fill="#CBD5E0"),
            path(circle(42, -12, 13), fill="#2D3748"), path(circle(42, -12, 5), fill="#CBD5E0")]
    lib.symbol(name, [shape(*body), instance(light, name="flashLight_mc", y=-84)], comment="The source vehicle.")


def build(edition):
    lib = Library(f"The wave-front Doppler module's art, {'Chinese' if edition.column == 'zh' else 'English'} "
                  "edition. Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}_{symbol}{edition.suffix}"
    cls = lambda name: f"{MODULE}{edition.suffix}.{name}"

    street(lib, n("street"))
    flash_light(lib, n("flashLight"))
    car(lib, n("car"), n("flashLight"))
    lib.symbol(n("originMark"), [shape(path(circle(0, 0, 2), fill=ACCENT, alpha=0))],
               comment="Marks the emission point; only its position is read.")
    lib.symbol(n("sky"), [shape(path(rect(0, 0, SCENE_W, SCENE_H), fill=SKY))], comment="The scene's sky.")
    scene = cls("ContentRander")
    lib.symbol(scene, [instance(n("sky"), name="sky"),
                       instance(n("street"), name="street1_mc", x=0),
                       instance(n("street"), name="street2_mc", x=STRIP_W - 8),
                       instance(n("car"), name="car", x=CAR[0], y=CAR[1]),
                       instance(n("originMark"), name="waveOriginPos_mc", x=ORIGIN[0], y=ORIGIN[1])],
               comment="The scene: sky, the two street strips, the car and the emission point.", cls=scene)

    wx, wy, ww, wh = WINDOW
    px, py, pw, ph = PANEL
    # Everything outside the scene's window is drawn over it, so fronts show only inside the window.
    surround = [path(rect(0, 0, style.DESIGN_WIDTH, wy), fill=style.BACKGROUND),
                path(rect(0, wy, wx, wh), fill=style.BACKGROUND),
                path(rect(wx + ww, wy, style.DESIGN_WIDTH - wx - ww, wh), fill=style.BACKGROUND),
                path(rect(0, wy + wh, style.DESIGN_WIDTH, style.DESIGN_HEIGHT - wy - wh), fill=style.BACKGROUND),
                path(rrect(wx, wy, ww, wh), stroke=style.BORDER, width=1.5), controls.panel(*PANEL)]
    travel = SLIDER_LEN - controls.KNOB_LENGTH
    scale = []
    marks = []
    for v in (-10, -5, 0, 5, 10):
        cx = SLIDER_X + controls.KNOB_LENGTH / 2 + (v + 10) / 20 * travel
        marks.append(path(rect(cx - 0.75, SLIDER_Y + 14, 1.5, 8), fill=style.MUTED))
        scale.append(text(str(v), cx - 24, SLIDER_Y + 22, 48, 20, font, size=style.SMALL_SIZE, color=style.SECONDARY,
                          align="center"))
    frame_items = [shape(*surround, *marks), *controls.title_bar(t("title"), font, accent=ACCENT),
                   text(t("hint"), px + 16, py + 10, pw - 32, 44, font, size=style.SMALL_SIZE + 1,
                        color=style.SECONDARY, multiline=True),
                   text(t("speed"), px + 16, SLIDER_Y - 12, 250, 28, font, size=style.BUTTON_SIZE, bold=True),
                   text(t("left"), SLIDER_X - 4, SLIDER_Y - 36, 180, 22, font, size=style.SMALL_SIZE,
                        color=style.SECONDARY),
                   text(t("right"), SLIDER_X + SLIDER_LEN - 176, SLIDER_Y - 36, 180, 22, font, size=style.SMALL_SIZE,
                        color=style.SECONDARY, align="right"), *scale]
    lib.symbol(n("frame"), frame_items, comment="The screen around the scene: title, panel, slider captions.")

    controls.slider(lib, n("speedSlider"), n("track"), n("knob"), n("fill"), SLIDER_LEN, cls=cls("HScrollBar"))
    push_button(lib, n("start_btn"), t("start"), font, 130, lambda x, y: [play_icon(x + 2, y, 20)])
    push_button(lib, n("stop_btn"), t("stop"), font, 130, stop_glyph)
    push_button(lib, n("reset_btn"), t("reset"), font, 130, lambda x, y: reset_icon(x + 10, y + 10, 9, style.WHITE))
    buttons = controls.window_buttons(lib, None, n("closeAppButton"))

    document = cls("Main")
    lib.symbol(document, [instance(scene, name="contentRander_mc", x=wx, y=wy, scaleX=SCALE, scaleY=SCALE),
                          instance(n("frame"), name="frame"),
                          instance(n("speedSlider"), name="speedSlider", x=SLIDER_X, y=SLIDER_Y),
                          instance(n("start_btn"), name="start_btn", x=px + pw - 296, y=664),
                          instance(n("stop_btn"), name="stop_btn", x=px + pw - 296, y=664),
                          instance(n("reset_btn"), name="reset_btn", x=px + pw - 150, y=664), *buttons],
               comment="The module's screen.", cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
