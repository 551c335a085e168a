#!/usr/bin/env python3
"""Writes the CT scanning's asset library in both editions (assets/en, assets/zh) with the art kit,
its screen texts from assets/texts.tsv (the list entries are in model/PartTexts.h). Run it after
changing the art and commit what it writes: python3 tools/make_library.py [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, style  # noqa: E402
from art.library import Library, frame, instance  # noqa: E402
from art.shapes import circle, path, polyline, rect, rrect, shape  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsSimE40301"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")

# The only two colours a scan counts (model/ScanMath.h): flat, opaque fills of the parts.
BONE, TISSUE = "#000000", "#B2B2B2"
SIDE_A = 320                 # the picture's side; the parts reach at most SIDE_A / 2 / 1.74 = 91.9
CENTRE = (316, 324)          # the part and the ring's origin
RING_IN, RING_OUT = 164, 204
BEAM_HALF = 100              # the beam's half width, past the widest part
PICTURE = (652, 132)
LEFT = (24, 88, 584, 460)
BOTTOM = (24, 560, 584, 192)
RIGHT = (624, 88, 376, 664)
MODES_X = 300


def ellipse(cx, cy, rx, ry):
    """An ellipse of four cubic quarters."""
    kx, ky = rx * 0.5523, ry * 0.5523
    p = lambda *v: " ".join(f"{n:g}" for n in v)
    return (f"M{p(cx + rx, cy)} C{p(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry)} "
            f"C{p(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy)} "
            f"C{p(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry)} "
            f"C{p(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy)} Z")


def cage():
    """A chest's cross-section: the body wall, the ribs inside it, the breastbone in front, a
    vertebra behind and the heart between the two lungs, which are left open. Thin walls keep most
    beams below the scan's saturation, so the picture shows the inside and not only the outline."""
    import math
    wall = ellipse(0, 0, 88, 62) + " " + ellipse(0, 0, 81, 55)
    heart = ellipse(10, -8, 20, 17)
    ribs = []
    for k in range(12):
        a = math.radians(15 + k * 30)
        ribs.append(ellipse(round(74 * math.cos(a), 1), round(48 * math.sin(a), 1), 4.5, 4))
    bones = [*ribs, rect(-8, -54, 16, 7), ellipse(0, 38, 12, 10) + " " + ellipse(0, 38, 5, 4)]
    return [shape(path(wall, fill=TISSUE), path(heart, fill=TISSUE), *(path(b, fill=BONE) for b in bones))]


def skull():
    """A head's cross-section: the skull's thin ring of bone, the two ventricles and the fold
    between the halves of the brain."""
    return [shape(path(ellipse(0, 0, 72, 86) + " " + ellipse(0, 0, 66, 80), fill=BONE),
                  path(ellipse(-14, -4, 6, 20) + " " + ellipse(14, -4, 6, 20), fill=TISSUE),
                  path(rect(-1.5, -80, 3, 30) + " " + rect(-1.5, 40, 3, 40), fill=BONE))]


def vertebra():
    """A vertebra's cross-section: the spongy body in its shell of bone, the arch around the spinal
    canal with its spine behind and a transverse process on each side."""
    body = ellipse(0, -40, 46, 40) + " " + ellipse(0, -40, 40, 34)
    # Separate paths: overlapping pieces of one even-odd path would cut holes into each other.
    arch = [ellipse(0, 26, 24, 22) + " " + ellipse(0, 26, 17, 15), rect(-24, -4, 6, 24), rect(18, -4, 6, 24),
            rect(-3, 46, 6, 38), rect(-80, 14, 58, 8), rect(22, 14, 58, 8)]
    return [shape(path(body, fill=BONE), path(ellipse(0, -40, 40, 34), fill=TISSUE),
                  *(path(piece, fill=BONE) for piece in arch))]


def ring():
    """The X-ray ring about its origin: the gantry, the source above and the detector below."""
    source = [shape(path(rrect(-44, -RING_OUT - 14, 88, 48), fill=style.ACCENT, stroke=style.ACCENT_DARK),
                    path(polyline([(-10, -RING_OUT + 34), (10, -RING_OUT + 34), (0, -RING_OUT + 46)], closed=True),
                         fill=style.ACCENT_DARK))]
    detector = [shape(path(rrect(-BEAM_HALF - 8, RING_IN - 22, 2 * BEAM_HALF + 16, 30, 4), fill=style.DARK),
                      *(path(rect(-BEAM_HALF + 4 + 16 * k, RING_IN - 16, 10, 18), fill=style.SECONDARY)
                        for k in range(13)))]
    return ([shape(path(circle(0, 0, RING_OUT) + " " + circle(0, 0, RING_IN), fill="#E1E7EE", stroke=style.BORDER))]
            + source + detector)


def beam():
    """The flash of the beam: parallel rays from the source to the detector."""
    rays = [path(rect(-BEAM_HALF + 6 + 16 * k, -RING_IN + 4, 2, 2 * RING_IN - 30), fill=style.ACCENT_LIGHT, alpha=0.7)
            for k in range(13)]
    return [shape(path(rect(-BEAM_HALF, -RING_IN + 4, 2 * BEAM_HALF, 2 * RING_IN - 30), fill=style.ACCENT_LIGHT,
                       alpha=0.22), *rays)]


def check(label, font):
    """A check box with its label in one pointer target of touch height."""
    def look(ticked):
        return [shape(path(rect(0, 0, 260, 40), fill=style.WHITE, alpha=0), *controls.check_mark(0, 8, ticked)),
                text(label, 36, 7, 220, 26, font, bold=True)]
    return [look(False), look(True)]


def step_button(lib, name, pointing):
    def face(fill, edge, dy=0):
        return [shape(path(rrect(0, dy, 44, 44), fill=fill, stroke=edge),
                      path(polyline([(28, 12 + dy), (16, 22 + dy), (28, 32 + dy)] if pointing < 0 else
                                    [(16, 12 + dy), (28, 22 + dy), (16, 32 + dy)], closed=True), fill=style.ACCENT))]
    lib.button(name, face(style.WHITE, style.BORDER), face(style.ACCENT_PALE, style.ACCENT),
               face(style.ACCENT_CHOSEN, style.ACCENT_DARK, style.DOWN_OFFSET),
               [shape(path(rect(0, 0, 44, 44), fill="#000000"))])


def build(edition):
    lib = Library(f"The CT scanning's art, {'Chinese' if edition.column == 'zh' else 'English'} edition. "
                  "Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}_{symbol}{edition.suffix}"
    cls = lambda name: f"{MODULE}{edition.suffix}.{name}"
    rx, ry, rw, rh = RIGHT
    bx, by, bw, bh = BOTTOM
    px, py = PICTURE

    lib.symbol(n("bg"), [shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
                         *controls.title_bar(t("title"), font),
                         shape(controls.panel(*LEFT), controls.panel(*BOTTOM), controls.panel(*RIGHT),
                               path(rect(MODES_X - 12, by + 16, 1, bh - 32), fill=style.RULE)),
                         text(t("part"), bx + 16, by + 64, MODES_X - bx - 44, 24, font, size=style.SMALL_SIZE,
                              color=style.SECONDARY),
                         text(t("hint"), bx + 16, by + 96, MODES_X - bx - 44, 84, font, size=style.SMALL_SIZE,
                              color=style.SECONDARY, multiline=True),
                         text(t("source"), LEFT[0] + 16, LEFT[1] + 12, 160, 22, font, size=style.SMALL_SIZE,
                              color=style.SECONDARY),
                         text(t("picture"), px, ry + 10, SIDE_A, 28, font, size=style.BUTTON_SIZE, bold=True),
                         text(t("scans"), px, py + SIDE_A + 16, 240, 26, font, color=style.SECONDARY),
                         text(t("explain"), px, 580, SIDE_A, 160, font, size=style.SMALL_SIZE,
                              color=style.SECONDARY, multiline=True)],
               comment="The background: header, the ring's panel, the controls' panel and the picture's panel.")

    lib.symbol(n("part"), frame(*cage(), label="cage"), frame(*skull(), label="skull"),
               frame(*vertebra(), label="bone"),
               comment="The body part's cross-section in the two counted fills only: black bone, grey tissue.")
    lib.symbol(n("pan"), beam(), comment="The beam's flash, shown for 200 ms after a scan.")
    lib.symbol(n("xRay"), [instance(n("pan"), name="pan"), *ring()], cls=cls("XRay"),
               comment="The X-ray ring, turned about its origin on the part's position.")
    lib.symbol(n("scanResult"), [shape(path(rect(0, 0, SIDE_A, SIDE_A), fill=style.WHITE),
                                       path(rect(0, 0, SIDE_A, 1) + " " + rect(0, SIDE_A - 1, SIDE_A, 1) + " "
                                            + rect(0, 0, 1, SIDE_A) + " " + rect(SIDE_A - 1, 0, 1, SIDE_A),
                                            fill=style.BORDER))],
               cls=cls("ScanResult"), comment="The picture's square; its width is the side A of every strip.")

    checkbox = cls("sim.SCheckBox")
    lib.symbol(n("manualCb"), *check(t("manual"), font), cls=checkbox, comment="Manual mode.")
    lib.symbol(n("autoCb"), *check(t("auto"), font), cls=checkbox, comment="Automatic mode.")
    step_button(lib, n("numLeftButton"), -1)
    step_button(lib, n("numRightButton"), 1)
    lib.symbol(n("manualScanParam"), [text(t("angle"), 36, 6, 140, 26, font),
                                      text("0", 176, 6, 48, 26, font, bold=True, align="right", name="manualAngleTxt"),
                                      text("°", 226, 6, 20, 26, font, bold=True)],
               comment="The manual panel: the ring's angle.")
    lib.symbol(n("autoScanParam"), [text(t("count"), 36, 11, 100, 26, font),
                                    instance(n("numLeftButton"), name="numLeftButton", x=140),
                                    text("2", 184, 11, 40, 26, font, bold=True, align="center",
                                         name="numberOfScanTxt"),
                                    instance(n("numRightButton"), name="numRightButton", x=224),
                                    text(t("step"), 36, 46, 100, 22, font, size=style.SMALL_SIZE,
                                         color=style.SECONDARY),
                                    text("180", 140, 46, 84, 22, font, size=style.SMALL_SIZE, align="right",
                                         name="sepTxt"),
                                    text("°", 226, 46, 20, 22, font, size=style.SMALL_SIZE)],
               comment="The automatic panel: n with its step buttons, and the step of 360/n degrees.")

    def scan_face(fill, edge, dy=0):
        return [shape(path(rrect(0, dy, SIDE_A, 56), fill=fill, stroke=edge),
                      path(circle(32, 28 + dy, 11), fill=style.WHITE), path(circle(32, 28 + dy, 5), fill=fill)),
                text(t("scan"), 56, 14 + dy, SIDE_A - 112, 28, font, size=style.BUTTON_SIZE, color=style.WHITE,
                     bold=True)]
    lib.button(n("scanButton"), scan_face(style.ACCENT, style.ACCENT_DARK),
               scan_face(style.ACCENT_LIGHT, style.ACCENT),
               scan_face(style.ACCENT_DARK, style.ACCENT_DARK, style.DOWN_OFFSET),
               [shape(path(rect(0, 0, SIDE_A, 56), fill="#000000"))],
               comment="Takes a scan, or starts an automatic series.")

    controls.drop_down(lib, n("ComboBox_Display"), n("ComboBox_ItemBg"), n("ComboBox_Item"), font,
                       width=MODES_X - bx - 44)
    buttons = controls.window_buttons(lib, n("resetButton"), n("closeAppButton"))

    document = cls("Main")
    lib.symbol(document, [instance(n("bg"), name="bg"),
                          instance(n("part"), name="part", x=CENTRE[0], y=CENTRE[1]),
                          instance(n("xRay"), name="xRay", x=CENTRE[0], y=CENTRE[1]),
                          instance(n("scanResult"), name="scanResult", x=px, y=py),
                          text("0", px + 240, py + SIDE_A + 14, 80, 28, font, size=style.BUTTON_SIZE, bold=True,
                               align="right", name="scanCountTxt"),
                          instance(n("scanButton"), name="scanButton", x=px, y=py + SIDE_A + 56),
                          instance(n("manualCb"), name="manualCb", x=MODES_X, y=by + 6),
                          instance(n("manualScanParam"), name="manualScanParam", x=MODES_X, y=by + 42),
                          instance(n("autoCb"), name="autoCb", x=MODES_X, y=by + 76),
                          instance(n("autoScanParam"), name="autoScanParam", x=MODES_X, y=by + 116),
                          instance(n("ComboBox_Display"), name="partSelectUI", x=42.1, y=572.9), *buttons],
               comment="The module's screen; the code makes the part list its topmost child.", cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
