#!/usr/bin/env python3
"""Writes the parallax module's asset library in both editions (assets/en, assets/zh) with the art kit
and its screen texts from assets/texts.tsv. Run it after changing the art and commit what it writes:
python3 tools/make_library.py [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, style  # noqa: E402
from art.library import Library, instance  # noqa: E402
from art.shapes import circle, path, rect, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsSimE10401"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")

# The viewing area, the eye's track under it and the panel of choices on the right.
AREA = (16, 88, 672, 400)
LINE = (104, 600, 496)
PANEL = (704, 88, 304, 664)
BG_WIDTH = 1344
GROUND = 250
SKY, ACCENT, ACCENT_DARK = "#DCEBF7", style.ASTRONOMY, "#2C2F6E"


def seq(seed, n, span):
    """A fixed sequence of n values below span (the pictures must not change between runs)."""
    out = []
    for _ in range(n):
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        out.append(seed % span)
    return out


def sky(h):
    return path(rect(0, 0, BG_WIDTH, h), fill=SKY)


def city():
    """Buildings of varied heights with windows along the whole width."""
    h = AREA[3]
    items, x, heights = [sky(h)], 0, seq(401, 40, 150)
    windows = []
    for i, extra in enumerate(heights):
        w = 44 + (extra % 3) * 12
        top = 140 - extra // 2 + (i % 2) * 30
        shade = ("#6B7A8F", "#56657A", "#7D8CA1")[i % 3]
        items.append(path(rect(x, top, w - 4, h - top), fill=shade))
        for wy in range(int(top) + 12, h - 20, 22):
            for wx in range(x + 8, x + w - 12, 14):
                windows.append(rect(wx, wy, 6, 10))
        x += w
        if x >= BG_WIDTH:
            break
    items.append(path(" ".join(windows), fill="#F2E6A6"))
    items.append(path(rect(0, h - 24, BG_WIDTH, 24), fill="#4B5563"))
    return [shape(*items)]


def forest():
    """Rows of fir trees on a meadow."""
    h = AREA[3]
    items = [sky(h), path(rect(0, 230, BG_WIDTH, h - 230), fill="#8CC084")]
    for row, (base, size, colour) in enumerate(((230, 70, "#2F6B3A"), (300, 95, "#3E8A4B"), (380, 120, "#2E7D32"))):
        offsets = seq(77 + row, 30, 40)
        x, trees = -20, []
        while x < BG_WIDTH + 40:
            cx = x + offsets[len(trees) % 30]
            trees.append(f"M{cx} {base - size} L{cx + size * 0.35} {base} L{cx - size * 0.35} {base} Z")
            x += size * 0.6
        items.append(path(" ".join(trees), fill=colour))
    return [shape(*items)]


def grid():
    """A numbered grid: a line every 48 points, heavier every fourth, numbers along the top."""
    h = AREA[3]
    light = " ".join(rect(x, 0, 1, h) for x in range(0, BG_WIDTH, 48)) + " " + \
        " ".join(rect(0, y, BG_WIDTH, 1) for y in range(0, h, 48))
    heavy = " ".join(rect(x - 1, 0, 3, h) for x in range(0, BG_WIDTH, 192))
    labels = [text(str(i), i * 192 + 6, 6, 60, 24, style.LATIN_FONT, size=16, color=ACCENT, bold=True)
              for i in range(BG_WIDTH // 192 + 1)]
    return [shape(path(rect(0, 0, BG_WIDTH, h), fill=style.WHITE), path(light, fill="#B8C4D6"),
                  path(heavy, fill=ACCENT)), *labels]


def finger():
    """An upright index finger standing on its origin (the knuckle), nail towards the viewer."""
    return [shape(path(rrect(-22, -210, 44, 230, 22), fill="#E9B48F", stroke="#B9825E", width=2),
                  path(rrect(-14, -200, 28, 36, 12), fill="#F6D8C6", stroke="#C99A7C", width=1.5),
                  path("M-16 -120 Q0 -112 16 -120 M-16 -60 Q0 -52 16 -60", stroke="#B9825E", width=2))]


def pencil():
    """An upright pencil standing on its origin, point up."""
    return [shape(path(rect(-12, -170, 24, 170), fill="#F2B632", stroke="#B7861C", width=2),
                  path("M-12 -170 L0 -210 L12 -170 Z", fill="#F3D9B1", stroke="#B7861C", width=2),
                  path("M-4 -198 L0 -210 L4 -198 Z", fill="#333333"),
                  path(rect(-12, -4, 24, 14), fill="#C8CDD3", stroke="#8A929B", width=1.5),
                  path(rect(-12, 10, 24, 16), fill="#E8838E", stroke="#B85C67", width=1.5))]


def eye():
    """An eye seen from the side, looking up, turning about its centre."""
    return [shape(path("M-40 0 Q0 -34 40 0 Q0 34 -40 0 Z", fill=style.WHITE, stroke=style.TEXT, width=3),
                  path(circle(0, 0, 14), fill="#3A6EA5"), path(circle(0, 0, 6), fill="#111111"),
                  path(circle(-4, -4, 2.5), fill=style.WHITE),
                  path("M0 -24 V-48", stroke=style.TEXT, width=2, stroke_alpha=0.35))]


def choice(lib, name, label, font, width):
    controls.tab_button(lib, name, label, font, width=width, height=48, comment=f"{label}: a SelectButton.")


def scale_marks(x, y, length):
    """The distance scale 0 to 8 under the slider's track."""
    ticks = " ".join(rect(x + length * i / 8, y, 1.5, 8 if i % 2 else 12) for i in range(9))
    return [shape(path(ticks, fill=style.SECONDARY)),
            *(text(str(i), x + length * i / 8 - 10, y + 14, 20, 20, style.LATIN_FONT, size=style.SMALL_SIZE,
                   color=style.SECONDARY, align="center") for i in range(9))]


def build(edition):
    lib = Library(f"The parallax module's art, {'Chinese' if edition.column == 'zh' else 'English'} edition. "
                  "Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}{edition.suffix}_{symbol}"
    ax, ay, aw, ah = AREA
    lx, ly, lw = LINE
    px, py, pw, ph = PANEL

    lib.symbol(n("lib_city"), city(), comment="The city, wider than the viewing area.")
    lib.symbol(n("lib_forest"), forest(), comment="The forest, wider than the viewing area.")
    lib.symbol(n("lib_grid"), grid(), comment="A numbered grid, wider than the viewing area.")
    lib.symbol(n("lib_finger"), finger(), comment="The finger; its origin is where it stands.")
    lib.symbol(n("lib_pencil"), pencil(), comment="The pencil; its origin is where it stands.")
    lib.symbol(n("lib_area"), [shape(path(rect(0, 0, aw, ah), fill="#000000"))], comment="The viewing area's mask.")
    lib.symbol(n("area"), [shape(path(rect(0, 0, aw, ah), fill=SKY))],
               comment="The viewing area as placed: its content gives its width.")
    lib.symbol(n("line"), [shape(path(rrect(0, -3, lw, 6, 3), fill=style.MUTED),
                                 path(rect(0, -12, 2, 24) + " " + rect(lw - 2, -12, 2, 24), fill=style.SECONDARY))],
               comment="The eye's track.")
    lib.symbol(n("eye"), eye(), comment="The eye; it turns about its origin.")
    half = (pw - 40) // 3
    for key in ("city", "forest", "grid"):
        choice(lib, n(key), t(key), font, half)
    for key in ("finger", "pencil"):
        choice(lib, n(key), t(key), font, (pw - 40) // 2)
    slider_length = pw - 64
    controls.slider(lib, n("position1"), n("track"), n("knob"), n("fill"), slider_length)

    lib.symbol(n("lib_layout"), [
        shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
        *controls.title_bar(t("title"), font, accent=ACCENT),
        shape(controls.panel(ax - 8, ay - 8, aw + 16, ah + 16), controls.panel(ax - 8, 512, aw + 16, 240),
              controls.panel(*PANEL)),
        instance(n("area"), name="area", x=ax, y=ay),
        instance(n("line"), name="line", x=lx, y=ly),
        instance(n("eye"), name="eye", x=lx + lw / 2, y=ly),
        text(t("hint"), ax + 8, 660, aw - 16, 80, font, size=style.SMALL_SIZE, color=style.SECONDARY, multiline=True),
        text(t("background"), px + 16, py + 16, pw - 32, 28, font, size=style.BUTTON_SIZE, bold=True),
        instance(n("city"), name="city", x=px + 16, y=py + 52),
        instance(n("forest"), name="forest", x=px + 20 + half, y=py + 52),
        instance(n("grid"), name="grid", x=px + 24 + 2 * half, y=py + 52),
        text(t("object"), px + 16, py + 128, pw - 32, 28, font, size=style.BUTTON_SIZE, bold=True),
        instance(n("finger"), name="finger", x=px + 16, y=py + 164),
        instance(n("pencil"), name="pencil", x=px + 24 + (pw - 40) // 2, y=py + 164),
        text(t("distance"), px + 16, py + 240, pw - 32, 28, font, size=style.BUTTON_SIZE, bold=True),
        instance(n("position1"), name="position1", x=px + 32, y=py + 296),
        *scale_marks(px + 32 + controls.KNOB_LENGTH / 2, py + 316, slider_length - controls.KNOB_LENGTH),
    ], comment="The whole screen with its named parts.")

    buttons = controls.window_buttons(lib, None, n("closeAppButton"))
    document = f"{MODULE}{edition.suffix}.Main"
    lib.symbol(document, [*buttons], comment="The document: the close button; the screen goes below it.",
               cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
