#!/usr/bin/env python3
"""Writes the escape-velocity module's asset library in both editions (assets/en, assets/zh) with the
art kit, its screen texts from assets/texts.tsv; the Chinese library also carries the highlight face
cut by tools/cut_highlight_face.py. Run it after changing the art and commit what it writes:
python3 tools/make_library.py [ROOT]"""
import math
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, style  # noqa: E402
from art.library import Library, frame, instance  # noqa: E402
from art.shapes import circle, path, polyline, rect, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsSimE10302"
HERE = Path(__file__).resolve().parent
TEXTS = Texts(HERE.parent / "assets" / "texts.tsv")
FACE = "MHeiHK-Xbold"

SKY = (16, 88, 584, 664)     # the dark sky over the chosen body's ground
PANEL = (616, 88, 392, 664)  # the controls' panel
GROUND_Y = 670.65            # the rocket's reference point stands here (the code's ground)
ROCKET_X = 308
SKY_FILL, SKY_EDGE = "#0B1230", "#1D2656"
ACCENT, ACCENT_LIGHT, ACCENT_DARK = style.ASTRONOMY, "#5257A8", "#2C2F6E"
ACCENT_PALE = "#E9EAF6"

# The picker: seven clips side by side across the panel, their x read by the magnifier.
PICKER_X0, PICKER_STEP, PICKER_Y, PICKER_R = 640, 54, 176, 17
LABEL_Y = 206
BODIES = [  # symbol stem, texts key, colour, edge, bands (Jupiter, Saturn), ring (Saturn)
    ("mercury", "#B9A99A", "#8C7B6C", False, False),
    ("venus", "#F3E3B0", "#CDB77A", False, False),
    ("moon", "#D5D9E0", "#A7AFBB", False, False),
    ("earth", "#3A8FD9", "#1F5F99", False, False),
    ("mars", "#E0663E", "#A8432A", False, False),
    ("jupiter", "#E3B98A", "#B1875C", True, False),
    ("saturn", "#E9D08C", "#B89B55", True, True),
]


def planet(key, r, fill, edge, bands, ring):
    """A body as a disc centred on the origin, with bands and a ring where it has them."""
    parts = [path(circle(0, 0, r), fill=fill, stroke=edge, width=1.5)]
    if key == "earth":
        parts.append(path(f"M{-0.55 * r:g} {-0.4 * r:g} Q{-0.1 * r:g} {-0.85 * r:g} {0.3 * r:g} {-0.5 * r:g} "
                          f"Q{0.15 * r:g} {-0.05 * r:g} {-0.3 * r:g} 0 Q{-0.65 * r:g} {-0.05 * r:g} "
                          f"{-0.55 * r:g} {-0.4 * r:g} Z M{0.15 * r:g} {0.3 * r:g} Q{0.65 * r:g} {0.15 * r:g} "
                          f"{0.7 * r:g} {0.5 * r:g} Q{0.35 * r:g} {0.85 * r:g} {0.05 * r:g} {0.6 * r:g} Z",
                          fill="#5FB36B"))
    if key in ("moon", "mercury"):
        for cx, cy, cr in ((-0.35, -0.3, 0.2), (0.3, 0.2, 0.15), (-0.1, 0.45, 0.12)):
            parts.append(path(circle(cx * r, cy * r, cr * r), fill=edge, alpha=0.45))
    if bands:
        for dy, alpha in ((-0.45, 0.35), (-0.1, 0.5), (0.3, 0.35)):
            half = math.sqrt(max(0.0, 1 - (dy + 0.08) ** 2)) * r
            parts.append(path(rect(-half, dy * r, 2 * half, 0.16 * r), fill=edge, alpha=alpha))
    if ring:
        parts.append(path(f"M{-1.5 * r:g} {0.1 * r:g} Q0 {0.75 * r:g} {1.5 * r:g} {-0.1 * r:g} "
                          f"Q0 {0.35 * r:g} {-1.5 * r:g} {0.1 * r:g} Z", fill="#CDB77A", alpha=0.9))
    return parts


def picker_clips(lib, n):
    for key, fill, edge, bands, ring in BODIES:
        # A clear disc a little larger than the body keeps the pointer on the clip between its parts.
        pad = path(circle(0, 0, PICKER_R + 6), fill=style.WHITE, alpha=0)
        lib.symbol(n(key), [shape(pad, *planet(key, PICKER_R, fill, edge, bands, ring))],
                   comment=f"The picker's {key}; the magnifier scales it about its centre.")
        lib.symbol(n(f"{key}_over"), [shape(path(circle(0, 0, PICKER_R + 11), fill=ACCENT_PALE, stroke=ACCENT,
                                                 width=2))],
                   comment=f"The halo behind the picker's {key} while it is the chosen body.")


def ground(lib, n):
    """Each body's ground under the rocket: a wide arc of its surface whose top is GROUND_Y at the
    rocket, and the body's colour filling the sky's foot."""
    sx, sy, sw, sh = SKY
    bottom = sy + sh
    for key, fill, edge, bands, ring in BODIES:
        curve = 2400 if key not in ("moon", "mercury", "mars") else 1400
        cx, cy = ROCKET_X, GROUND_Y + curve
        half = sw / 2
        lift = curve - math.sqrt(curve ** 2 - half ** 2)  # how much lower the arc meets the panel's sides
        d = (f"M{sx:g} {bottom:g} L{sx:g} {GROUND_Y + lift:.3f} Q{cx:g} {GROUND_Y - lift:.3f} "
             f"{sx + sw:g} {GROUND_Y + lift:.3f} L{sx + sw:g} {bottom:g} Z")
        paths = [path(d, fill=fill, stroke=edge, width=2)]
        if bands:
            paths.append(path(rect(sx, GROUND_Y + 30, sw, 10), fill=edge, alpha=0.45))
            paths.append(path(rect(sx, GROUND_Y + 56, sw, 6), fill=edge, alpha=0.35))
        if key in ("moon", "mercury", "mars"):
            for x, w in ((90, 40), (210, 26), (420, 48), (520, 22)):
                paths.append(path(f"M{x:g} {GROUND_Y + 34:g} q{w / 2:g} -10 {w:g} 0 q{-w / 2:g} 8 {-w:g} 0 Z",
                                  fill=edge, alpha=0.6))
        if key == "earth":
            paths.append(path(rect(sx, GROUND_Y + 24, sw, 57), fill="#5FB36B", alpha=0.55))
        big = [*planet(key, 54, fill, edge, bands, ring)]
        lib.symbol(n(f"{key}_display"), [shape(*paths), shape(*big, x=sx + sw - 84, y=sy + 92)],
                   comment=f"The {key}'s ground under the rocket and the {key} in the sky's corner.")


def rocket(lib, n):
    """Origin at the foot, on the ground. Frame 1 at rest or flying, 2 the engine starting, 3 fallen
    back: tipped over on the ground with smoke."""
    body = [path("M-11 -16 L-11 -58 Q-11 -82 0 -96 Q11 -82 11 -58 L11 -16 Z", fill="#F2F4F7", stroke="#7B8794",
                 width=1.5),
            path(circle(0, -64, 5.5), fill="#4A86C8", stroke="#245A93", width=1.5),
            path("M-11 -34 L-22 -12 L-22 -4 L-11 -16 Z M11 -34 L22 -12 L22 -4 L11 -16 Z", fill="#D64545",
                 stroke="#9B2C2C"),
            path(rect(-7, -16, 14, 6), fill="#52606D")]
    flame = [path("M-7 -10 Q-9 6 0 22 Q9 6 7 -10 Z", fill="#F7B733"),
             path("M-4 -10 Q-5 2 0 12 Q5 2 4 -10 Z", fill="#FFF1C2")]
    fallen = [shape(*body, rotation=-80, x=-36, y=-10),
              shape(path(circle(-26, -14, 9), fill="#9AA5B1", alpha=0.6),
                    path(circle(-8, -20, 12), fill="#9AA5B1", alpha=0.5),
                    path(circle(12, -12, 8), fill="#9AA5B1", alpha=0.6))]
    lib.symbol(n("rocket"), [shape(*body)], [shape(*flame, *body)], fallen,
               comment="The rocket: 1 at rest or flying, 2 engine starting, 3 fallen back.")


def outcome(lib, name, label, font, colour, edge, ok):
    """A banner that grows in over six frames, then pulses its mark; the clip loops."""
    frames = []
    for i, s in enumerate((0.6, 0.75, 0.9, 1, 1.04, 1, 1.04, 1)):
        mark = (path(polyline([(-118, -2), (-108, 8), (-92, -12)]), stroke=style.WHITE, width=4, caps="round",
                     joints="round") if ok else
                path("M-116 -10 L-96 10 M-96 -10 L-116 10", stroke=style.WHITE, width=4, caps="round"))
        items = [shape(path(rrect(-140, -28, 280, 56, 28), fill=colour, stroke=edge, width=2),
                       path(circle(-105, 0, 18), fill=edge), mark, scaleX=s, scaleY=s),
                 text(label, -80 * s, -16 * s, 210, 32, font, size=style.BUTTON_SIZE + 4, color=style.WHITE,
                      bold=True, align="center", scaleX=s, scaleY=s)]
        if ok and i >= 3:
            for k in range(6):
                a = math.radians(k * 60 + i * 12)
                r = 150 + 6 * (i % 2)
                items.insert(0, shape(path(circle(r * math.cos(a), 0.4 * r * math.sin(a), 4), fill="#FFD166")))
        frames.append(items)
    lib.symbol(name, *frames, comment=f"The {'success' if ok else 'failure'} animation.")


def step_button(lib, name, plus):
    def face(fill, edge, dy=0):
        glyph = [path(rect(12, 20 + dy, 20, 4), fill=ACCENT)]
        if plus:
            glyph.append(path(rect(20, 12 + dy, 4, 20), fill=ACCENT))
        return [shape(path(rrect(0, dy, 44, 44), fill=fill, stroke=edge), *glyph)]
    lib.button(name, face(style.WHITE, style.BORDER), face(ACCENT_PALE, ACCENT), face(style.ACCENT_CHOSEN, ACCENT, 1),
               [shape(path(rect(0, 0, 44, 44), fill="#000000"))], comment="Plus." if plus else "Minus.")


def dial_button(lib, name, launch, back, font):
    """Frame 1 launches, frame 2 brings the rocket back."""
    def face(label, fill, edge, glyph):
        return [shape(path(rrect(0, 0, 360, 56), fill=fill, stroke=edge, width=1.5), *glyph),
                text(label, 64, 13, 280, 30, font, size=style.BUTTON_SIZE + 2, color=style.WHITE, bold=True)]
    up = [path("M28 40 L28 24 Q28 14 34 8 Q40 14 40 24 L40 40 Z", fill=style.WHITE)]
    down = [path("M24 28 L34 40 L44 28 M34 40 L34 16", stroke=style.WHITE, width=3.5, caps="round",
                 joints="round")]
    lib.symbol(name, face(launch, ACCENT, ACCENT_DARK, up), face(back, "#52606D", "#323F4B", down),
               comment="The launch button: 1 launch, 2 bring the rocket back.")


def stars():
    x0, y0, w, h = SKY
    seed, paths = 10302, []
    for alpha in (0.25, 0.45, 0.7):
        d = []
        for _ in range(36):
            seed = (seed * 1103515245 + 12345) % 2 ** 31
            sx = x0 + 8 + seed % (w - 16)
            seed = (seed * 1103515245 + 12345) % 2 ** 31
            sy = y0 + 8 + seed % (h - 140)
            d.append(rect(sx, sy, 1.5, 1.5))
        paths.append(path(" ".join(d), fill=style.WHITE, alpha=alpha))
    return paths


def build(edition):
    lib = Library(f"The escape-velocity module's art, {'Chinese' if edition.column == 'zh' else 'English'} "
                  "edition. Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}_{symbol}{edition.suffix}"
    cls = lambda name: f"{MODULE}{edition.suffix}.{name}"
    if edition.column == "zh":
        lib.media("font", FACE, f"media/{FACE}.otf", family=FACE)
        copy = Path(output(f"physics/{MODULE}/assets/{edition.folder}/media/{FACE}.otf"))
        copy.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(HERE / f"{FACE}.otf", copy)

    px, py, pw, ph = PANEL
    inner = pw - 32
    lib.symbol(n("bg"), [shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
                         shape(path(rrect(*SKY), fill=SKY_FILL, stroke=SKY_EDGE), *stars(), controls.panel(*PANEL),
                               path(rect(px + 16, 236, inner, 1), fill=style.RULE),
                               path(rect(px + 16, 344, inner, 1), fill=style.RULE),
                               path(rrect(px + 16, 264, inner, 64), fill="#F7F8FA", stroke=style.RULE)),
                         text(t("choose"), px + 16, py + 16, inner, 28, font, size=style.BUTTON_SIZE, bold=True),
                         text(t("mass"), px + 28, 270, 110, 24, font),
                         text("10²⁴ kg", px + 264, 270, 100, 24, font, color=style.SECONDARY),
                         text(t("radius"), px + 28, 298, 110, 24, font),
                         text("10³ km", px + 264, 298, 100, 24, font, color=style.SECONDARY),
                         text(t("speed"), px + 16, 360, 200, 28, font, size=style.BUTTON_SIZE, bold=True),
                         text("km/s", px + 300, 398, 60, 28, font, size=style.BUTTON_SIZE, color=style.SECONDARY),
                         text(t("hint"), px + 16, 600, inner, 120, font, size=style.SMALL_SIZE, color=style.SECONDARY,
                              multiline=True)],
               comment="The background: the sky, the controls' panel with its captions and units.")
    lib.symbol(n("header"), controls.title_bar(t("title"), font, accent=ACCENT),
               comment="The title band; above the rocket, which flies on out of the sky.")
    picker_clips(lib, n)
    ground(lib, n)
    rocket(lib, n)
    outcome(lib, n("success"), t("success"), font, "#2E8B57", "#1F6B41", True)
    outcome(lib, n("fail"), t("fail"), font, "#C2410C", "#8A2E08", False)
    step_button(lib, n("addButton"), True)
    step_button(lib, n("desButton"), False)
    dial_button(lib, n("dialbtn"), t("launch"), t("back"), font)
    controls.slider(lib, n("slider"), n("sliderTrack"), n("sliderKnob"), n("sliderFill"), 232, cls=cls("HScrollBar"))

    keys = [b[0] for b in BODIES]
    items = [instance(n("bg"), name="bg")]
    items += [instance(n(f"{k}_display"), name=f"{k}_display") for k in keys]
    items += [instance(n(f"{k}_over"), name=f"{k}_over", x=PICKER_X0 + PICKER_STEP * i, y=PICKER_Y)
              for i, k in enumerate(keys)]
    items += [instance(n(k), name=k, x=PICKER_X0 + PICKER_STEP * i, y=PICKER_Y) for i, k in enumerate(keys)]
    items += [text(t(k), PICKER_X0 + PICKER_STEP * i - 40, LABEL_Y, 80, 22, font, size=style.SMALL_SIZE + 1,
                   align="center", html=True, name=f"celestialtext{i + 1}") for i, k in enumerate(keys)]
    items += [text("", px + 148, 270, 110, 24, font, bold=True, align="right", name="mass"),
              text("", px + 148, 298, 110, 24, font, bold=True, align="right", name="radius"),
              text("", px + 200, 392, 96, 36, font, size=style.TITLE_SIZE, bold=True, color=ACCENT, align="right",
                   name="degree"),
              instance(n("desButton"), name="desButton", x=px + 16, y=444),
              instance(n("slider"), name="slider", x=px + 80, y=462),
              instance(n("addButton"), name="addButton", x=px + pw - 60, y=444),
              instance(n("dialbtn"), name="dialbtn", x=px + 16, y=516),
              instance(n("rocket"), name="rocket", x=ROCKET_X, y=GROUND_Y),
              instance(n("success"), name="success", x=ROCKET_X, y=260),
              instance(n("fail"), name="fail", x=ROCKET_X, y=260),
              instance(n("header"), name="header")]
    items += controls.window_buttons(lib, None, n("closeAppButton"))
    document = cls("Main")
    lib.symbol(document, items, comment="The module's screen.", cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
