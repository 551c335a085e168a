#!/usr/bin/env python3
"""Writes the building envelope's asset library in both editions (assets/en, assets/zh) with the art
kit, its screen texts from assets/texts.tsv (the list entries are in model/EntryTexts.cpp). Run it
after changing the art and commit what it writes: python3 tools/make_library.py [ROOT]"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import controls, output, style  # noqa: E402
from art.library import Library, frame, instance  # noqa: E402
from art.shapes import (arrow, circle, linear_gradient, path, polyline, rect, rrect, shape)  # noqa: E402
from art.text import EDITIONS, Texts, text  # noqa: E402

MODULE = "qzPhysicsBookE3Sim3_3"
TEXTS = Texts(Path(__file__).resolve().parents[1] / "assets" / "texts.tsv")
FRAME_WHITE, FRAME_GREY = "#F7F7F5", "#8D99A6"

GLASS = {  # fill, alpha, highlight alpha
    1: ("#D8EEFA", 0.85, 0.9),   # clear
    2: ("#CBE7D6", 0.9, 0.7),    # low-e: a faint green cast
    3: ("#9FB3C6", 1.0, 1.0),    # reflective: a mirror
    4: ("#5E5A55", 0.95, 0.35),  # tinted: dark bronze
}


def glass_pane(x, y, w, h, glass):
    fill, alpha, shine = GLASS[glass]
    if glass == 3:
        parts = [path(rect(x, y, w, h), gradient=linear_gradient(
            (w, h, 45, x, y), [(0, "#E9F0F6"), (120, "#9FB3C6"), (255, "#6F8497")]))]
    else:
        parts = [path(rect(x, y, w, h), fill=fill, alpha=alpha)]
    # Two diagonal glints.
    for (a, b, c, d), width, strength in (((0.15, 0.55, 0.55, 0.15), 0.1, 0.55), ((0.35, 0.75, 0.8, 0.3), 0.05, 0.4)):
        pts = [(x + w * a, y + h * b), (x + w * c, y + h * d), (x + w * (c + width), y + h * d),
               (x + w * (a + width), y + h * b)]
        parts.append(path(polyline(pts, closed=True), fill=style.WHITE, alpha=strength * shine))
    return parts


def window(x, y, w, h, glass, device, emphasis):
    parts = [path(rect(x - 4, y - 4, w + 8, h + 8), fill="#FBFBF9", stroke=FRAME_GREY), *glass_pane(x, y, w, h, glass),
             path(f"M{x + w / 2:g} {y} V{y + h} M{x} {y + h / 2:g} H{x + w}", stroke=FRAME_WHITE, width=3),
             path(rect(x, y, w, h), stroke=style.ACCENT if emphasis else FRAME_WHITE, width=3 if emphasis else 2),
             path(rect(x - 10, y + h + 4, w + 20, 6), fill="#D9D4CA", stroke=FRAME_GREY)]
    if device:
        # An external shading device: a louvred hood over the window with side fins.
        parts.append(path(polyline([(x - 14, y - 8), (x + w + 14, y - 8), (x + w + 6, y + 26), (x - 6, y + 26)],
                                   closed=True), fill="#3E4C59", stroke=style.TEXT))
        for i in range(1, 4):
            yy, inset = y - 8 + i * 8.5, 14 - i * 2
            parts.append(path(polyline([(x - inset, yy), (x + w + inset, yy)]), stroke=FRAME_GREY, width=1.5))
        parts += [path(rect(x - 10, y + 26, 5, h - 22), fill="#3E4C59"), path(rect(x + w + 5, y + 26, 5, h - 22), fill="#3E4C59")]
    return parts


def house(glass, device, walls_emphasis):
    """The house on its sunny plot: 504 x 424, walls emphasised in the walls tab, windows otherwise."""
    p = [path(rrect(0, 0, 504, 424), gradient=linear_gradient((504, 424, 90, 0, 0), [(0, "#CFE5F7"), (255, "#F1F7FC")])),
         path("M0 360 Q120 344 252 352 T504 348 V418 Q504 424 498 424 H6 Q0 424 0 418 Z", fill="#9CCB86"),
         path("M0 372 Q140 362 260 368 T504 364", stroke="#7FB36A", width=2),
         path(circle(446, 58, 28), fill="#F6C343", stroke="#E0A526", width=2)]
    for i in range(8):  # the sun's rays
        a = i * math.pi / 4
        ray = [(446 + r * math.cos(a), 58 + r * math.sin(a)) for r in (36, 48)]
        p.append(path(polyline(ray), stroke="#E0A526", width=3, caps="round"))
    for start, end in (((396, 104), (352, 150)), ((420, 124), (392, 196))):  # heat toward the house
        line, head = arrow(start, end, bend=(10, -6))
        p += [path(line, stroke="#E4572E", width=3, caps="round"), path(head, fill="#E4572E")]
    p.append(path(rect(72, 176, 304, 190), fill="#EADFCB"))
    p += [path(f"M72 {176 + row * 19} H376", stroke="#D8C9AF") for row in range(1, 10)]
    p.append(path(rect(72, 176, 304, 190), stroke=style.ACCENT if walls_emphasis else "#8D7B68",
                  width=3 if walls_emphasis else 1.5))
    p += [path(rect(300, 92, 28, 52), fill="#9E4A36", stroke="#6E3325", width=1.5),  # chimney and roof
          path("M48 182 L224 84 L400 182 Z", fill="#B85C44", stroke="#6E3325", width=2),
          path("M80 164 L224 104 L368 164", stroke="#9E4A36", width=2),
          path(rect(196, 266, 56, 100), fill="#6B4A33", stroke="#4A3323", width=1.5),  # door
          path(circle(242, 318, 3.5), fill="#F6C343"), path("M190 366 H258 V372 H190 Z", fill="#B9AE9C")]
    p += window(100, 214, 72, 76, glass, device, not walls_emphasis)
    p += window(276, 214, 72, 76, glass, device, not walls_emphasis)
    return [shape(*p)]


def wall_section(material):
    """A cross-section of the wall, 128 x 160: 20 cm walls 96 wide, 10 cm walls 48 wide."""
    thick = material in (1, 3)
    w = 96 if thick else 48
    x, top, h = (128 - w) / 2, 8, 124
    p = []
    if material == 1:  # brick
        p.append(path(rect(x, top, w, h), fill="#E8D5C4"))
        bh = h / 8
        for r in range(8):
            bx = x - (16 if r % 2 else 0)
            while bx < x + w:
                x0, x1 = max(bx, x), min(bx + 30, x + w)
                if x1 - x0 > 2:
                    p.append(path(rect(x0 + 1, top + r * bh + 1.5, x1 - x0 - 2, bh - 3), fill="#B5563A"))
                bx += 32
    elif material == 2:  # insulated metal panel
        p.append(path(rect(x, top, w, h), fill="#F2C94C"))
        for i in range(7):
            y = top + 10 + i * 17
            p.append(path(f"M{x + 8:g} {y} Q{x + 16:g} {y - 6} {x + 24:g} {y} T{x + 40:g} {y}", stroke="#D9A521", width=1.5))
        p += [path(rect(x, top, 7, h), fill="#8A96A3", stroke="#5F6B77"), path(rect(x + w - 7, top, 7, h), fill="#8A96A3", stroke="#5F6B77")]
    elif material == 3:  # lightweight concrete
        p.append(path(rect(x, top, w, h), fill="#C3C8CC"))
        pores = [(14, 14, 4), (40, 26, 3), (70, 12, 5), (24, 48, 3), (58, 54, 4), (84, 40, 3), (12, 80, 5),
                 (44, 88, 3), (76, 78, 4), (28, 108, 4), (60, 112, 3), (86, 104, 5), (50, 70, 2.5)]
        p += [path(circle(x + px, top + py, r), fill="#9CA3A9") for px, py, r in pores]
    else:  # wood
        p.append(path(rect(x, top, w, h), fill="#C28A52"))
        p += [path(f"M{x + i * 12:g} {top} V{top + h}", stroke="#8B5A2B", width=1.5) for i in range(1, 4)]
        p += [path(f"M{x + 6 + i * 12:g} {top + 10} Q{x + 10 + i * 12:g} {top + 40} {x + 6 + i * 12:g} {top + 70} "
                   f"T{x + 6 + i * 12:g} {top + 120}", stroke="#9C6A3A") for i in range(4)]
    p.append(path(rect(x, top, w, h), stroke="#5F6B77"))
    # Thickness, drawn as a dimension line under the section.
    y = top + h + 12
    p.append(path(f"M{x:g} {y - 5} V{y + 5} M{x + w:g} {y - 5} V{y + 5} M{x:g} {y} H{x + w:g}", stroke=style.SECONDARY))
    return p, "thick" if thick else "thin"


def glazing_section(panes):
    """A window's cross-section, 128 x 160: frame rails and 1 to 3 panes with gaps between."""
    p = [path(rect(20, 8, 88, 144), fill="#F1F7FC"), path(rect(20, 8, 88, 14), fill="#AEB8C2", stroke="#5F6B77"),
         path(rect(20, 138, 88, 14), fill="#AEB8C2", stroke="#5F6B77")]
    gap = 22
    x0 = 64 - (panes * 6 + (panes - 1) * gap) / 2
    p += [path(rect(x0 + i * (6 + gap), 22, 6, 116), fill="#8EC3E6", stroke="#4F8DB8") for i in range(panes)]
    p += [path(rect(x0 + 6 + i * (6 + gap), 22, gap, 116), fill="#E1F0FA", alpha=0.8) for i in range(panes - 1)]
    return [shape(*p)]


def glass_swatch(glass):
    return [shape(path(rect(12, 8, 104, 132), fill="#FBFBF9", stroke=FRAME_GREY), *glass_pane(18, 14, 92, 120, glass),
                  path(rect(18, 14, 92, 120), stroke=FRAME_WHITE, width=2))]


def build(edition):
    lib = Library(f"The building envelope's art, {'Chinese' if edition.column == 'zh' else 'English'} edition. "
                  "Written by tools/make_library.py.")
    font = edition.font
    t = lambda key: TEXTS.get(key, edition)
    n = lambda symbol: f"{MODULE}_{symbol}{edition.suffix}"

    caption = lambda key, x, w: text(t(key), x, 536, w, 24, font, size=14, color=style.SECONDARY, bold=True)
    lib.symbol(n("bg"), [shape(path(rect(0, 0, style.DESIGN_WIDTH, style.DESIGN_HEIGHT), fill=style.BACKGROUND)),
                         *controls.title_bar(t("title"), font),
                         shape(*(controls.panel(*box) for box in ((32, 136, 432, 424), (32, 576, 432, 176), (488, 88, 504, 424),
                                                                  (488, 528, 160, 224), (660, 528, 160, 224), (832, 528, 160, 224)))),
                         caption("cardWall", 500, 90), caption("cardGlazing", 672, 136), caption("cardGlass", 844, 136)],
               comment="The background: header, panels, the house's plot and the sample cards.")

    controls.tab_button(lib, n("wallButton"), t("walls"), font, comment="A tab (walls); a select button.")
    controls.tab_button(lib, n("winButton"), t("windows"), font, comment="A tab (windows); a select button.")
    lib.symbol(n("selectButtonDisplay"), [instance(n("wallButton"), name="wallButton"),
                                          instance(n("winButton"), name="winButton", x=176)], comment="The two tabs.")
    # The line under the tabs that joins the chosen tab to the panel.
    tab_line = lambda x: [shape(path(rect(0, 0, 432, 2), fill=style.ACCENT), path(rect(x, 0, 168, 4), fill=style.ACCENT))]
    lib.symbol(n("winLineMC"), frame(*tab_line(0), label="walls"), frame(*tab_line(176), label="windows"),
               comment="Follows the chosen tab.")

    controls.drop_down(lib, n("ComboBox_Display"), n("ComboBox_ItemBg"), n("ComboBox_Item"), font)
    controls.toggle_row(lib, n("deviceButton"), t("device"), font, comment="The window device toggle; a select button.")

    heading = lambda key, y: text(t(key), 24, y, 384, 28, font, size=style.BUTTON_SIZE, bold=True)
    hint = lambda key, y: text(t(key), 24, y, 384, 96, font, color=style.SECONDARY, multiline=True)
    lib.symbol(n("wallContent"), [heading("wallMaterial", 20), instance(n("ComboBox_Display"), name="materailDisplay", x=24, y=56),
                                  hint("wallHint", 120)], comment="The walls tab's panel.")
    lib.symbol(n("winContent"), [heading("glassType", 20), heading("glazing", 120),
                                 instance(n("deviceButton"), name="deviceButton", x=24, y=224), hint("winHint", 296),
                                 instance(n("ComboBox_Display"), name="structureDisplay", x=24, y=156),
                                 instance(n("ComboBox_Display"), name="typeDisplay", x=24, y=56)],
               comment="The windows tab's panel; the glass-type list opens over the glazing-structure list.")

    heat = linear_gradient((400, 32, 0, 0, 0), [(0, "#F6C343"), (140, "#F08A3C"), (255, "#E4572E")])
    lib.symbol(n("bar"), [shape(path(rect(0, 0, 400, 32), gradient=heat))],
               comment="The heat bar, 400 wide at full length; the module sets its width.")
    ticks = " ".join(f"M{16 + i * 100} 100 V108" for i in range(5))
    small = lambda key, x, align: text(t(key), x, 114, 160, 24, font, size=14, color=style.SECONDARY, align=align)
    lib.symbol(n("scoreDisplay"), [text(t("score"), 16, 16, 400, 28, font, size=style.BUTTON_SIZE, bold=True),
                                   shape(path(rect(16, 60, 400, 40), fill=style.TRACK), path(ticks, stroke=style.MUTED)),
                                   instance(n("bar"), name="bar", x=16, y=64), shape(path(rect(16, 60, 400, 40), stroke=style.MUTED)),
                                   small("less", 16, "left"), small("more", 256, "right")],
               comment="The heat bar in its track.")

    def wall_frame(material):
        art, thickness = wall_section(material)
        # line1 joins the picture to the house's wall in the walls tab; line2, dashed, in the other.
        line1 = shape(path("M96 -40 L80 -130", stroke=style.ACCENT, width=2.5, caps="round"),
                      path(circle(80, -130, 5), fill=style.ACCENT), path(circle(96, -40, 3.5), fill=style.ACCENT), name="line1")
        dashes = " ".join(polyline([(96 - 16 * a, -40 - 90 * a), (96 - 16 * b, -40 - 90 * b)])
                          for a, b in ((i / 9, (i + 0.55) / 9) for i in range(9)))
        line2 = shape(path(dashes, stroke=style.MUTED, width=1.5), path(circle(80, -130, 4), fill=style.WHITE, stroke=style.MUTED),
                      name="line2")
        return [shape(*art), text(t(thickness), 0, 142, 128, 20, font, size=13, color=style.SECONDARY, align="center"),
                line1, line2]
    lib.symbol(n("wallMaterialMC"), *(wall_frame(m) for m in range(1, 5)),
               comment="The chosen wall material in section, by the entry's data.")
    lib.symbol(n("winStruMC"), *(glazing_section(k) for k in (1, 2, 3)),
               comment="The chosen glazing structure in section, by the entry's data.")
    lib.symbol(n("winTypeMC"), *(glass_swatch(g) for g in (1, 2, 3, 4)), comment="The chosen glass, by the entry's data.")
    for sym, walls in (("house1", True), ("house2", False)):
        lib.symbol(n(sym), *(house(g, d, walls) for d in (False, True) for g in (1, 2, 3, 4)),
                   comment="The house: frames 1 to 4 by the glass, 5 to 8 the same with the window device; "
                   + ("the walls stand out." if walls else "the windows stand out."))
    lib.symbol(n("screenSwitch"), frame(label="normal"), frame(label="maximised"),
               comment="Shows frame 2 after a maximise; the shelf has no window to maximise.")
    buttons = controls.window_buttons(lib, n("resetButton"), n("closeAppButton"))

    document = f"{MODULE}{edition.suffix}.Main"
    places = [("bg", 0, 0), ("house1", 488, 88), ("house2", 488, 88), ("wallMaterialMC", 504, 568), ("winStruMC", 676, 568),
              ("winTypeMC", 848, 568), ("wallContent", 32, 136), ("winContent", 32, 136), ("winLineMC", 32, 134),
              ("selectButtonDisplay", 32, 88), ("scoreDisplay", 32, 576), ("screenSwitch", 848, 12)]
    lib.symbol(document, [*(instance(n(s), name=s, x=x or None, y=y or None) for s, x, y in places), *buttons],
               comment="The module's screen.", cls=document)
    lib.write(output(f"physics/{MODULE}/assets/{edition.folder}/library.xml"))


if __name__ == "__main__":
    for e in EDITIONS:
        build(e)
