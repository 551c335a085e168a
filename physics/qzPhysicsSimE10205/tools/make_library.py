#!/usr/bin/env python3
"""Writes the Kepler's-laws module's asset library in both editions (assets/en, assets/zh) with the art
kit, its screen texts from assets/texts.tsv and its generated chime. Run it after changing the art and
commit what it writes: python3 tools/make_library.py [ROOT]"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, sound, style  # noqa: E402
from art.library import frame, instance  # noqa: E402
from art.library import Library  # noqa: E402
from art.shapes import circle, path, play_icon, rect, reset_icon, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsSimE10205"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")

# The drawing area: the view's origin, and twice the Sun's height. The orbit reaches 652.5 right of
# the origin (e = 0.7) and is 450 high (e = 0).
DRAW = (16, 88, 680, 480)
PANEL = (712, 88, 296, 664)
SPACE, SPACE_EDGE = "#0B1230", "#1D2656"
ACCENT, ACCENT_LIGHT, ACCENT_DARK = style.ASTRONOMY, "#5257A8", "#2C2F6E"
LABEL = "#C9D2F0"


def push_button(lib, name, label, font, width, glyph=None):
    def face(fill, edge, dy=0):
        icon = glyph(20, 16 + dy) if glyph else []
        left = 52 if glyph else 0
        return [shape(path(rrect(0, dy, width, 52), fill=fill, stroke=edge), *icon),
                text(label, left, 13 + dy, width - left - (12 if glyph else 0), 28, font, size=style.BUTTON_SIZE,
                     color=style.WHITE, bold=True, align="left" if glyph else "center")]
    lib.button(name, face(ACCENT, ACCENT_DARK), face(ACCENT_LIGHT, ACCENT), face(ACCENT_DARK, ACCENT_DARK, style.DOWN_OFFSET),
               [shape(path(rect(0, 0, width, 52), fill="#000000"))], comment=f"{label}.")


def pause_icon(x, y):
    return [path(rect(x + 2, y, 6, 20), fill=style.WHITE), path(rect(x + 12, y, 6, 20), fill=style.WHITE)]


def reset_glyph(x, y):
    return reset_icon(x + 10, y + 10, 9, style.WHITE)


def stars():
    """Faint fixed stars over the drawing area (in its own coordinates), from a fixed sequence."""
    x0, y0, w, h = 0, 0, DRAW[2], DRAW[3]
    seed, d = 20205, []
    for _ in range(60):
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        sx = x0 + 6 + seed % (w - 12)
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        sy = y0 + 6 + seed % (h - 12)
        d.append(rect(sx, sy, 1.5, 1.5))
    return path(" ".join(d), fill=style.WHITE, alpha=0.35)


def orbit_symbols(lib):
    """The view's symbols and sound: bare names, the same in both editions, no words."""
    glow = path(circle(0, 0, 20), fill="#FFC93C", alpha=0.25)
    lib.symbol("Sun", [shape(glow, path(circle(0, 0, 14), fill="#FFC93C", stroke="#F29E1F", width=2))],
               comment="The Sun, centred on its origin.")
    lib.symbol("Planet", [shape(path(circle(0, 0, 9), fill="#3A8FD9", stroke="#BFE0FF", width=2))],
               comment="The planet, centred on its origin.")
    lib.symbol("EmptyFocus", [shape(path(circle(0, 0, 5), stroke="#FFC93C", width=2),
                                    path("M-8 0 H8 M0 -8 V8", stroke="#FFC93C", width=1))],
               comment="The empty focus: a ring with a cross.")
    lib.symbol("CenterMC", [shape(path("M-6 -6 L6 6 M-6 6 L6 -6", stroke="#FFFFFF", width=2))],
               comment="The centre of the ellipse: a cross.")
    for name, label in (("R1Text", "r1"), ("R2Text", "r2")):
        lib.symbol(name, [text(label, 4, -26, 40, 26, style.LATIN_FONT, size=18, color=style.WHITE, bold=True)],
                   comment=f"The label {label}, just above and right of its origin.")
    chime = sound.mix(sound.tone(1318.5, 0.15, 0.35, fade=0.004), sound.tone(1975.5, 0.15, 0.15, fade=0.004))
    n = len(chime)
    chime = [v * math.exp(-4.0 * i / n) for i, v in enumerate(chime)]
    for folder in ("en", "zh"):
        sound.write_wav(output(f"physics/{MODULE}/assets/{folder}/media/FillSound.wav"), chime)
    lib.media("sound", "FillSound", "media/FillSound.wav")


def build(edition):
    lib = Library(f"The Kepler's-laws module's art, {'Chinese' if edition.column == 'zh' else 'English'} edition. "
                  "Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}_{symbol}{edition.suffix}"
    cls = lambda name: f"{MODULE}{edition.suffix}.{name}"

    orbit_symbols(lib)
    dx, dy, dw, dh = DRAW
    px, py, pw, ph = PANEL
    lib.symbol(n("bg"), [shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
                         *controls.title_bar(t("title"), font, accent=ACCENT),
                         shape(controls.panel(16, 584, 680, 168), controls.panel(*PANEL),
                               path(rect(px + 16, 232, pw - 32, 1), fill=style.RULE)),
                         text(t("eccentricity"), 40, 600, 300, 28, font, size=style.BUTTON_SIZE, bold=True),
                         text(t("choose"), px + 16, 680, pw - 32, 60, font, size=style.SMALL_SIZE,
                              color=style.SECONDARY, multiline=True)],
               comment="The background: header, the panel under the orbit and the law panel.")
    lib.symbol(n("drawArea"), [shape(path(rect(0, 0, dw, dh), fill=SPACE), stars())],
               comment="The drawing area: dark space under the white law lines; the view's origin is its corner.")

    for key, name in (("semiA", "semiA_cb"), ("semiB", "semiB_cb"), ("centre", "centre_cb"), ("sound", "sound_cb")):
        controls.toggle_row(lib, n(name), t(key), font, width=pw - 32, comment=f"{t(key)}: a SelectButton.")
    hint = lambda key: text(t(key), 0, 176, pw - 32, 120, font, size=style.SMALL_SIZE, color=style.SECONDARY,
                            multiline=True)
    lib.symbol(n("law1ControlPanel"), [instance(n("semiA_cb"), name="semiA_cb", y=0),
                                       instance(n("semiB_cb"), name="semiB_cb", y=56),
                                       instance(n("centre_cb"), name="centre_cb", y=112), hint("law1")],
               cls=cls("law1ControlPanel_23"), comment="The first law's toggles and its statement.")
    lib.symbol(n("law2ControlPanel"), [instance(n("sound_cb"), name="sound_cb", y=0),
                                       text(t("law2"), 0, 64, pw - 32, 120, font, size=style.SMALL_SIZE,
                                            color=style.SECONDARY, multiline=True)],
               cls=cls("law2ControlPanel_34"), comment="The second law's sound toggle and its statement.")

    controls.slider(lib, n("eccentricitySlider"), n("track"), n("knob"), n("fill"), 400)
    half = (pw - 40) // 2
    push_button(lib, n("first_btn"), t("first"), font, half)
    push_button(lib, n("second_btn"), t("second"), font, half)
    push_button(lib, n("start_btn"), t("start"), font, 160, lambda x, y: [play_icon(x + 2, y, 20)])
    push_button(lib, n("pause_btn"), t("pause"), font, 160, pause_icon)
    push_button(lib, n("reset_btn"), t("reset"), font, 160, reset_glyph)
    push_button(lib, n("quit_btn"), t("quit"), font, pw - 32)
    buttons = controls.window_buttons(lib, None, n("closeAppButton"))

    document = cls("Main")
    lib.symbol(document, [instance(n("bg"), name="bg"), instance(n("drawArea"), name="drawArea_mc", x=dx, y=dy),
                          instance(n("eccentricitySlider"), name="eccentricitySlider", x=40, y=660),
                          text("", 456, 646, 96, 36, font, size=24, color=ACCENT, bold=True, name="eccentricity_txt"),
                          instance(n("start_btn"), name="start_btn", x=520, y=600),
                          instance(n("pause_btn"), name="pause_btn", x=520, y=600),
                          instance(n("reset_btn"), name="reset_btn", x=520, y=672),
                          instance(n("first_btn"), name="first_btn", x=px + 16, y=104),
                          instance(n("second_btn"), name="second_btn", x=px + 24 + half, y=104),
                          instance(n("law1ControlPanel"), name="law1ControlPanel", x=px + 16, y=248),
                          instance(n("law2ControlPanel"), name="law2ControlPanel", x=px + 16, y=248),
                          instance(n("quit_btn"), name="quit_btn", x=px + 16, y=168), *buttons],
               comment="The module's screen.", cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
