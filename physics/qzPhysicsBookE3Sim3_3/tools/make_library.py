#!/usr/bin/env python3
"""Writes the building envelope's asset library in both editions (assets/en, assets/zh).

The art is drawn here as vector paths on the 1024 x 768 design area; run it after changing the art
and commit the XML it writes:  python3 tools/make_library.py
"""
import math
import os
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))

ACCENT = "#2F6FB3"
ACCENT_LIGHT = "#4A86C8"
ACCENT_DARK = "#245A93"
ACCENT_PALE = "#E8F0F9"
BACKGROUND = "#F4F6F8"
TEXT = "#1F2933"
SECONDARY = "#52606D"
BORDER = "#C9D2DC"
WHITE = "#FFFFFF"

# Screen texts by edition (the list entries are in the code).
TEXTS = {
    "title": ("Reducing heat transfer through a building envelope", "減少經建築物外殼的熱傳遞"),
    "walls": ("Walls", "牆身"),
    "windows": ("Windows", "窗戶"),
    "wallMaterial": ("Wall material", "牆身物料"),
    "glassType": ("Glass type", "玻璃種類"),
    "glazing": ("Glazing structure", "玻璃結構"),
    "device": ("Window device fitted", "裝上窗戶裝置"),
    "wallHint": ("Choose a wall material. The longer the bar, the more heat passes through the "
                 "building envelope.",
                 "選擇牆身物料。棒愈長，經建築物外殼傳遞的熱愈多。"),
    "winHint": ("Choose the glass and the glazing, and fit the window device or take it away.",
                "選擇玻璃種類和玻璃結構，並裝上或移除窗戶裝置。"),
    "score": ("Heat transfer through the envelope", "經建築物外殼的熱傳遞"),
    "less": ("Less", "較少"),
    "more": ("More", "較多"),
    "cardWall": ("Wall", "牆身"),
    "cardGlazing": ("Glazing", "玻璃結構"),
    "cardGlass": ("Glass", "玻璃種類"),
}


def rrect(x, y, w, h, r):
    """A rounded rectangle as quadratic corners."""
    return (f"M{x + r} {y} H{x + w - r} Q{x + w} {y} {x + w} {y + r} V{y + h - r} "
            f"Q{x + w} {y + h} {x + w - r} {y + h} H{x + r} Q{x} {y + h} {x} {y + h - r} "
            f"V{y + r} Q{x} {y} {x + r} {y} Z")


def tab_shape(x, y, w, h, r):
    """A rectangle rounded at its top corners only."""
    return (f"M{x} {y + h} V{y + r} Q{x} {y} {x + r} {y} H{x + w - r} Q{x + w} {y} {x + w} {y + r} "
            f"V{y + h} Z")


def rect(x, y, w, h):
    return f"M{x} {y} H{x + w} V{y + h} H{x} Z"


def circle(cx, cy, r):
    k = r * 0.5523
    return (f"M{cx + r} {cy} C{cx + r} {cy + k} {cx + k} {cy + r} {cx} {cy + r} "
            f"C{cx - k} {cy + r} {cx - r} {cy + k} {cx - r} {cy} "
            f"C{cx - r} {cy - k} {cx - k} {cy - r} {cx} {cy - r} "
            f"C{cx + k} {cy - r} {cx + r} {cy - k} {cx + r} {cy} Z")


def path(d, fill=None, stroke=None, width=1, alpha=None, stroke_alpha=None, extra=""):
    a = f'<path d="{d}"'
    if fill:
        a += f' fill="{fill}"'
    if alpha is not None:
        a += f' fill-alpha="{alpha}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{width}"'
    if stroke_alpha is not None:
        a += f' stroke-alpha="{stroke_alpha}"'
    return a + extra + "/>"


def shape(*paths, attrs=""):
    return f"<shape{attrs}>" + "".join(paths) + "</shape>"


class Library:
    def __init__(self, zh):
        self.zh = zh
        self.suffix = "_ce" if zh else ""
        self.font = "Noto Sans CJK TC" if zh else "Noto Sans"
        self.items = []

    def name(self, symbol):
        return f"qzPhysicsBookE3Sim3_3_{symbol}{self.suffix}"

    def t(self, key):
        return TEXTS[key][1 if self.zh else 0]

    def text(self, content, x, y, w, h, size=16, color=TEXT, bold=False, align="left", name=None,
             html=False, multiline=False, attrs=""):
        n = f' name="{name}"' if name else ""
        flags = ' bold="true"' if bold else ""
        if html:
            flags += ' html="true"'
        if multiline:
            flags += ' multiline="true" wordWrap="true"'
        body = f"<![CDATA[{content}]]>" if html else escape(content)
        return (f'<text{n}{attrs} x="{x}" y="{y}" width="{w}" height="{h}" font="{self.font}" size="{size}" '
                f'color="{color}" align="{align}" selectable="false"{flags}>{body}</text>')

    def symbol(self, name, frames, comment=None, cls=None):
        out = []
        if comment:
            out.append(f"  <!-- {comment} -->")
        c = f' class="{cls}"' if cls else ""
        out.append(f'  <symbol name="{name}"{c}>')
        for label, content in frames:
            lab = f' label="{label}"' if label else ""
            out.append(f"    <frame{lab}>{content}</frame>")
        out.append("  </symbol>")
        self.items.append("\n".join(out))

    def button(self, name, up, over, down, hit, comment=None):
        out = []
        if comment:
            out.append(f"  <!-- {comment} -->")
        out.append(f'  <button name="{name}">')
        out.append(f"    <up>{up}</up>")
        out.append(f"    <over>{over}</over>")
        out.append(f"    <down>{down}</down>")
        out.append(f"    <hit>{hit}</hit>")
        out.append("  </button>")
        self.items.append("\n".join(out))

    def write(self, folder):
        os.makedirs(folder, exist_ok=True)
        edition = "Chinese" if self.zh else "English"
        with open(os.path.join(folder, "library.xml"), "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
            f.write(f"<!-- The building envelope's art, {edition} edition. Written by tools/make_library.py. -->\n")
            f.write("<library>\n")
            f.write("\n".join(self.items))
            f.write("\n</library>\n")


# ---------------------------------------------------------------------------------------------------
# The pictures

GLASS = {  # fill, alpha, highlight alpha
    1: ("#D8EEFA", 0.85, 0.9),   # clear
    2: ("#CBE7D6", 0.9, 0.7),    # low-e: a faint green cast
    3: ("#9FB3C6", 1.0, 1.0),    # reflective: a mirror
    4: ("#5E5A55", 0.95, 0.35),  # tinted: dark bronze
}


def glass_pane(x, y, w, h, glass):
    fill, alpha, shine = GLASS[glass]
    parts = [path(rect(x, y, w, h), fill=fill, alpha=alpha)]
    if glass == 3:
        parts = [f'<path d="{rect(x, y, w, h)}"><linearGradient box="{w} {h} 45 {x} {y}">'
                 f'<stop ratio="0" color="#E9F0F6"/><stop ratio="120" color="#9FB3C6"/>'
                 f'<stop ratio="255" color="#6F8497"/></linearGradient></path>']
    # Two diagonal glints.
    parts.append(path(f"M{x + w * 0.15} {y + h * 0.55} L{x + w * 0.55} {y + h * 0.15} "
                      f"L{x + w * 0.65} {y + h * 0.15} L{x + w * 0.25} {y + h * 0.55} Z",
                      fill=WHITE, alpha=0.55 * shine))
    parts.append(path(f"M{x + w * 0.35} {y + h * 0.75} L{x + w * 0.8} {y + h * 0.3} "
                      f"L{x + w * 0.85} {y + h * 0.3} L{x + w * 0.4} {y + h * 0.75} Z",
                      fill=WHITE, alpha=0.4 * shine))
    return "".join(parts)


def window(x, y, w, h, glass, device, emphasis):
    frame_colour = ACCENT if emphasis else "#F7F7F5"
    frame_width = 3 if emphasis else 2
    parts = [path(rect(x - 4, y - 4, w + 8, h + 8), fill="#FBFBF9", stroke="#8D99A6", width=1)]
    parts.append(glass_pane(x, y, w, h, glass))
    parts.append(path(f"M{x + w / 2} {y} V{y + h} M{x} {y + h / 2} H{x + w}", stroke="#F7F7F5", width=3))
    parts.append(path(rect(x, y, w, h), stroke=frame_colour, width=frame_width))
    parts.append(path(rect(x - 10, y + h + 4, w + 20, 6), fill="#D9D4CA", stroke="#8D99A6", width=1))
    if device:
        # An external shading device: a louvred hood over the window with side fins.
        parts.append(path(f"M{x - 14} {y - 8} H{x + w + 14} L{x + w + 6} {y + 26} H{x - 6} Z",
                          fill="#3E4C59", stroke="#1F2933", width=1))
        for i in range(1, 4):
            yy = y - 8 + i * 8.5
            inset = 14 - i * 2
            parts.append(path(f"M{x - inset} {yy} H{x + w + inset}", stroke="#8D99A6", width=1.5))
        parts.append(path(rect(x - 10, y + 26, 5, h - 22), fill="#3E4C59"))
        parts.append(path(rect(x + w + 5, y + 26, 5, h - 22), fill="#3E4C59"))
    return "".join(parts)


def house_frame(glass, device, walls_emphasis):
    """The house on its sunny plot: 504 x 424, walls emphasised in the walls tab, windows otherwise."""
    p = []
    # Sky and ground.
    p.append(f'<path d="{rrect(0, 0, 504, 424, 6)}"><linearGradient box="504 424 90 0 0">'
             f'<stop ratio="0" color="#CFE5F7"/><stop ratio="255" color="#F1F7FC"/></linearGradient></path>')
    p.append(path("M0 360 Q120 344 252 352 T504 348 V418 Q504 424 498 424 H6 Q0 424 0 418 Z", fill="#9CCB86"))
    p.append(path("M0 372 Q140 362 260 368 T504 364", stroke="#7FB36A", width=2))
    # Sun with rays, and heat arrows toward the house.
    p.append(path(circle(446, 58, 28), fill="#F6C343", stroke="#E0A526", width=2))
    for i in range(8):
        a = i * math.pi / 4
        x1, y1 = 446 + 36 * math.cos(a), 58 + 36 * math.sin(a)
        x2, y2 = 446 + 48 * math.cos(a), 58 + 48 * math.sin(a)
        p.append(path(f"M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}", stroke="#E0A526", width=3,
                      extra=' caps="round"'))
    for (sx, sy, ex, ey) in ((396, 104, 352, 150), (420, 124, 392, 196)):
        p.append(path(f"M{sx} {sy} Q{(sx + ex) / 2 + 10} {(sy + ey) / 2 - 6} {ex} {ey}", stroke="#E4572E",
                      width=3, extra=' caps="round"'))
        ang = math.atan2(ey - sy, ex - sx)
        hx1, hy1 = ex - 10 * math.cos(ang - 0.5), ey - 10 * math.sin(ang - 0.5)
        hx2, hy2 = ex - 10 * math.cos(ang + 0.5), ey - 10 * math.sin(ang + 0.5)
        p.append(path(f"M{ex} {ey} L{hx1:.1f} {hy1:.1f} L{hx2:.1f} {hy2:.1f} Z", fill="#E4572E"))
    # Walls.
    wall_stroke = ACCENT if walls_emphasis else "#8D7B68"
    wall_width = 3 if walls_emphasis else 1.5
    p.append(path(rect(72, 176, 304, 190), fill="#EADFCB"))
    for row in range(1, 10):
        y = 176 + row * 19
        p.append(path(f"M72 {y} H376", stroke="#D8C9AF", width=1))
    p.append(path(rect(72, 176, 304, 190), stroke=wall_stroke, width=wall_width))
    # Roof and chimney.
    p.append(path(rect(300, 92, 28, 52), fill="#9E4A36", stroke="#6E3325", width=1.5))
    p.append(path("M48 182 L224 84 L400 182 Z", fill="#B85C44", stroke="#6E3325", width=2))
    p.append(path("M80 164 L224 104 L368 164", stroke="#9E4A36", width=2))
    # Door.
    p.append(path(rect(196, 266, 56, 100), fill="#6B4A33", stroke="#4A3323", width=1.5))
    p.append(path(circle(242, 318, 3.5), fill="#F6C343"))
    p.append(path("M190 366 H258 V372 H190 Z", fill="#B9AE9C"))
    # Windows.
    emphasis = not walls_emphasis
    p.append(window(100, 214, 72, 76, glass, device, emphasis))
    p.append(window(276, 214, 72, 76, glass, device, emphasis))
    return shape(*p)


def wall_section(material):
    """A cross-section of the wall, 128 x 160: 20 cm walls 96 wide, 10 cm walls 48 wide."""
    thick = material in (1, 3)
    w = 96 if thick else 48
    x = (128 - w) / 2
    top, h = 8, 124
    p = []
    if material == 1:  # brick
        p.append(path(rect(x, top, w, h), fill="#E8D5C4"))
        rows = 8
        bh = h / rows
        for r in range(rows):
            off = 0 if r % 2 == 0 else -16
            bx = x + off
            while bx < x + w:
                x0, x1 = max(bx, x), min(bx + 30, x + w)
                if x1 - x0 > 2:
                    p.append(path(rect(x0 + 1, top + r * bh + 1.5, x1 - x0 - 2, bh - 3), fill="#B5563A"))
                bx += 32
    elif material == 2:  # insulated metal panel
        p.append(path(rect(x, top, w, h), fill="#F2C94C"))
        for i in range(7):
            y = top + 10 + i * 17
            p.append(path(f"M{x + 8} {y} Q{x + 16} {y - 6} {x + 24} {y} T{x + 40} {y}", stroke="#D9A521", width=1.5))
        p.append(path(rect(x, top, 7, h), fill="#8A96A3", stroke="#5F6B77", width=1))
        p.append(path(rect(x + w - 7, top, 7, h), fill="#8A96A3", stroke="#5F6B77", width=1))
    elif material == 3:  # lightweight concrete
        p.append(path(rect(x, top, w, h), fill="#C3C8CC"))
        pores = [(14, 14, 4), (40, 26, 3), (70, 12, 5), (24, 48, 3), (58, 54, 4), (84, 40, 3), (12, 80, 5),
                 (44, 88, 3), (76, 78, 4), (28, 108, 4), (60, 112, 3), (86, 104, 5), (50, 70, 2.5)]
        for (px, py, r) in pores:
            p.append(path(circle(x + px, top + py, r), fill="#9CA3A9"))
    else:  # wood
        p.append(path(rect(x, top, w, h), fill="#C28A52"))
        for i in range(1, 4):
            p.append(path(f"M{x + i * 12} {top} V{top + h}", stroke="#8B5A2B", width=1.5))
        for i in range(4):
            cx = x + 6 + i * 12
            p.append(path(f"M{cx} {top + 10} Q{cx + 4} {top + 40} {cx} {top + 70} T{cx} {top + 120}",
                          stroke="#9C6A3A", width=1))
    p.append(path(rect(x, top, w, h), stroke="#5F6B77", width=1))
    # Thickness, drawn as a dimension line under the section.
    y = top + h + 12
    p.append(path(f"M{x} {y - 5} V{y + 5} M{x + w} {y - 5} V{y + 5} M{x} {y} H{x + w}", stroke=SECONDARY, width=1))
    return "".join(p), ("20 cm" if thick else "10 cm")


def glazing_section(panes):
    """A window's cross-section, 128 x 160: frame rails and 1 to 3 panes with gaps between."""
    p = [path(rect(20, 8, 88, 144), fill="#F1F7FC")]
    p.append(path(rect(20, 8, 88, 14), fill="#AEB8C2", stroke="#5F6B77", width=1))
    p.append(path(rect(20, 138, 88, 14), fill="#AEB8C2", stroke="#5F6B77", width=1))
    gap = 22
    total = panes * 6 + (panes - 1) * gap
    x0 = 64 - total / 2
    for i in range(panes):
        x = x0 + i * (6 + gap)
        p.append(path(rect(x, 22, 6, 116), fill="#8EC3E6", stroke="#4F8DB8", width=1))
    if panes > 1:
        for i in range(panes - 1):
            x = x0 + 6 + i * (6 + gap)
            p.append(path(rect(x, 22, gap, 116), fill="#E1F0FA", alpha=0.8))
    return "".join(p)


def glass_swatch(glass):
    return (path(rect(12, 8, 104, 132), fill="#FBFBF9", stroke="#8D99A6", width=1) + glass_pane(18, 14, 92, 120, glass)
            + path(rect(18, 14, 92, 120), stroke="#F7F7F5", width=2))


# ---------------------------------------------------------------------------------------------------

def build(zh):
    L = Library(zh)
    n = L.name

    # Background: header, panels, house plot and sample cards. No code uses it.
    bg = [shape(path(rect(0, 0, 1024, 768), fill=BACKGROUND), path(rect(0, 0, 1024, 72), fill=ACCENT)),
          L.text(L.t("title"), 32, 18, 820, 40, size=26, color=WHITE, bold=True),
          shape(path(rrect(32, 136, 432, 424, 6), fill=WHITE, stroke=BORDER),
                path(rrect(32, 576, 432, 176, 6), fill=WHITE, stroke=BORDER),
                path(rrect(488, 88, 504, 424, 6), fill=WHITE, stroke=BORDER),
                path(rrect(488, 528, 160, 224, 6), fill=WHITE, stroke=BORDER),
                path(rrect(660, 528, 160, 224, 6), fill=WHITE, stroke=BORDER),
                path(rrect(832, 528, 160, 224, 6), fill=WHITE, stroke=BORDER)),
          L.text(L.t("cardWall"), 500, 536, 90, 24, size=14, color=SECONDARY, bold=True),
          L.text(L.t("cardGlazing"), 672, 536, 136, 24, size=14, color=SECONDARY, bold=True),
          L.text(L.t("cardGlass"), 844, 536, 136, 24, size=14, color=SECONDARY, bold=True)]
    L.symbol(n("bg"), [(None, "".join(bg))], "The background: header, panels, the house's plot and the sample cards.")

    # Tabs.
    def tab(label, fill, colour, bold):
        return (shape(path(tab_shape(0, 0, 168, 48, 6), fill=fill)) +
                L.text(label, 0, 12, 168, 28, size=18, color=colour, bold=bold, align="center"))

    for sym, key in (("wallButton", "walls"), ("winButton", "windows")):
        label = L.t(key)
        L.symbol(n(sym), [("unselected", tab(label, "#E1E7EE", SECONDARY, False)),
                          ("selected", tab(label, ACCENT, WHITE, True)),
                          ("over", tab(label, "#D3DCE6", TEXT, False))],
                 f"A tab ({key}); a select button.")
    L.symbol(n("selectButtonDisplay"),
             [(None, f'<instance name="wallButton" symbol="{n("wallButton")}"/>'
                     f'<instance name="winButton" symbol="{n("winButton")}" x="176"/>')],
             "The two tabs.")

    # The line under the tabs that joins the chosen tab to the panel.
    def tab_line(x):
        return shape(path(rect(0, 0, 432, 2), fill=ACCENT), path(rect(x, 0, 168, 4), fill=ACCENT))
    L.symbol(n("winLineMC"), [("walls", tab_line(0)), ("windows", tab_line(176))], "Follows the chosen tab.")

    # Drop-down display and row.
    def display(fill, stroke, chevron):
        arrow = path("M352 18 L360 26 L368 18", stroke=chevron, width=2.5, extra=' caps="round" joints="round"')
        return (shape(path(rrect(0.5, 0.5, 383, 43, 6), fill=fill, stroke=stroke), arrow, attrs=' id="1"')
                + L.text("", 12, 10, 332, 26, size=16, name="txt", html=True, attrs=' id="2"'))
    L.symbol(n("ComboBox_Display"),
             [("up", display(WHITE, BORDER, ACCENT)), ("over", display(WHITE, ACCENT, ACCENT)),
              ("down", display(ACCENT_PALE, ACCENT_DARK, ACCENT_DARK)), ("disabled", display("#EEF1F4", BORDER, "#9AA5B1"))],
             "The display of a drop-down list: the chosen entry in txt.")
    def row_bg(fill, mark):
        # The side borders box the open list in; the bottom line parts the rows. All are fills: the
        # list sizes the background to the row, and strokes would reach past its edges.
        parts = [path(rect(0, 0, 384, 40), fill=fill), path(rect(0, 39, 384, 1), fill="#E4E7EB"),
                 path(rect(0, 0, 1, 40), fill=BORDER), path(rect(383, 0, 1, 40), fill=BORDER)]
        if mark:
            parts.append(path(rect(0, 0, 4, 40), fill=ACCENT))
        return shape(*parts)
    L.symbol(n("ComboBox_ItemBg"), [("up", row_bg(WHITE, False)), ("over", row_bg(ACCENT_PALE, False)),
                                    ("selected", row_bg("#D4E3F4", True))], "A row's background.")
    L.symbol(n("ComboBox_Item"),
             [(None, f'<instance id="1" name="bg" symbol="{n("ComboBox_ItemBg")}"/>'
                     + L.text("", 12, 8, 360, 26, size=16, name="txt", html=True, attrs=' id="2"')
                     + L.text("", 12, 8, 360, 26, size=16, color=ACCENT_DARK, name="txt1", html=True, attrs=' id="3"'))],
             "A row of the drop-down lists: txt as shown, txt1 while the pointer is over it.")

    # Device toggle.
    def device(fill, stroke, checked):
        box = path(rrect(12, 12, 24, 24, 4), fill=ACCENT if checked else WHITE, stroke=ACCENT, width=2)
        tick = path("M17 24 L22 29 L31 18", stroke=WHITE, width=3, extra=' caps="round" joints="round"') if checked else ""
        return (shape(path(rrect(0, 0, 384, 48, 6), fill=fill, stroke=stroke), box, tick)
                + L.text(L.t("device"), 48, 11, 320, 28, size=16, color=TEXT))
    L.symbol(n("deviceButton"), [("unselected", device(WHITE, BORDER, False)),
                                 ("selected", device(ACCENT_PALE, ACCENT, True)),
                                 ("over", device("#F5F8FC", ACCENT_LIGHT, False))],
             "The window device toggle; a select button.")

    # Panels.
    L.symbol(n("wallContent"),
             [(None, L.text(L.t("wallMaterial"), 24, 20, 384, 28, size=18, bold=True)
                     + f'<instance name="materailDisplay" symbol="{n("ComboBox_Display")}" x="24" y="56"/>'
                     + L.text(L.t("wallHint"), 24, 120, 384, 96, size=16, color=SECONDARY, multiline=True))],
             "The walls tab's panel.")
    L.symbol(n("winContent"),
             [(None, L.text(L.t("glassType"), 24, 20, 384, 28, size=18, bold=True)
                     + L.text(L.t("glazing"), 24, 120, 384, 28, size=18, bold=True)
                     + f'<instance name="deviceButton" symbol="{n("deviceButton")}" x="24" y="224"/>'
                     + L.text(L.t("winHint"), 24, 296, 384, 96, size=16, color=SECONDARY, multiline=True)
                     + f'<instance name="structureDisplay" symbol="{n("ComboBox_Display")}" x="24" y="156"/>'
                     + f'<instance name="typeDisplay" symbol="{n("ComboBox_Display")}" x="24" y="56"/>')],
             "The windows tab's panel; the glass-type list opens over the glazing-structure list.")

    # The heat bar.
    L.symbol(n("bar"), [(None, '<shape><path d="M0 0 H400 V32 H0 Z"><linearGradient box="400 32 0 0 0">'
                               '<stop ratio="0" color="#F6C343"/><stop ratio="140" color="#F08A3C"/>'
                               '<stop ratio="255" color="#E4572E"/></linearGradient></path></shape>')],
             "The heat bar, 400 wide at full length; the module sets its width.")
    ticks = "".join(f"M{16 + i * 100} 100 V108 " for i in range(5))
    L.symbol(n("scoreDisplay"),
             [(None, L.text(L.t("score"), 16, 16, 400, 28, size=18, bold=True)
                     + shape(path(rect(16, 60, 400, 40), fill="#EEF1F4"), path(ticks, stroke="#9AA5B1"))
                     + f'<instance name="bar" symbol="{n("bar")}" x="16" y="64"/>'
                     + shape(path(rect(16, 60, 400, 40), stroke="#9AA5B1"))
                     + L.text(L.t("less"), 16, 114, 160, 24, size=14, color=SECONDARY)
                     + L.text(L.t("more"), 256, 114, 160, 24, size=14, color=SECONDARY, align="right"))],
             "The heat bar in its track.")

    # Pictures of the choices.
    frames = []
    for m in range(1, 5):
        art, thickness = wall_section(m)
        # line1 joins the picture to the house's wall in the walls tab; line2, dashed, in the other.
        line1 = shape(path("M96 -40 L80 -130", stroke=ACCENT, width=2.5, extra=' caps="round"'),
                      path(circle(80, -130, 5), fill=ACCENT), path(circle(96, -40, 3.5), fill=ACCENT),
                      attrs=' name="line1"')
        dashes = " ".join(f"M{96 - 16 * t0:.1f} {-40 - 90 * t0:.1f} L{96 - 16 * t1:.1f} {-40 - 90 * t1:.1f}"
                          for t0, t1 in ((i / 9, (i + 0.55) / 9) for i in range(9)))
        line2 = shape(path(dashes, stroke="#9AA5B1", width=1.5), path(circle(80, -130, 4), fill=WHITE, stroke="#9AA5B1"),
                      attrs=' name="line2"')
        frames.append((None, shape(art) + L.text(thickness, 0, 142, 128, 20, size=13, color=SECONDARY, align="center")
                       + line1 + line2))
    L.symbol(n("wallMaterialMC"), frames, "The chosen wall material in section, by the entry's data.")
    L.symbol(n("winStruMC"), [(None, shape(glazing_section(k))) for k in (1, 2, 3)],
             "The chosen glazing structure in section, by the entry's data.")
    L.symbol(n("winTypeMC"), [(None, shape(glass_swatch(g))) for g in (1, 2, 3, 4)],
             "The chosen glass, by the entry's data.")

    for sym, walls in (("house1", True), ("house2", False)):
        L.symbol(n(sym), [(None, house_frame(g, d, walls)) for d in (False, True) for g in (1, 2, 3, 4)],
                 "The house: frames 1 to 4 by the glass, 5 to 8 the same with the window device; "
                 + ("the walls stand out." if walls else "the windows stand out."))

    L.symbol(n("screenSwitch"), [("normal", ""), ("maximised", "")],
             "Shows frame 2 after a maximise; the shelf has no window to maximise.")

    # Reset and close, top right.
    def square(fill, dy=0):
        return path(rrect(0, dy, 48, 48, 6), fill=fill, stroke=ACCENT_DARK if fill != WHITE else BORDER)

    def reset_glyph(colour, dy=0):
        # A circular arrow: three quarters of a circle of radius 12 around (24, 24) and its head.
        cx, cy, r = 24, 24 + dy, 12
        pts = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-60, 230, 10)]
        d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f} " + " ".join(f"L{x:.1f} {y:.1f}" for x, y in pts[1:])
        hx, hy = cx + r * math.cos(math.radians(-60)), cy + r * math.sin(math.radians(-60))
        head = f"M{hx + 6:.1f} {hy - 6:.1f} L{hx + 1:.1f} {hy + 5:.1f} L{hx - 7:.1f} {hy - 2:.1f} Z"
        return path(d, stroke=colour, width=3, extra=' caps="round" joints="round"') + path(head, fill=colour)

    def close_glyph(colour, dy=0):
        return path(f"M15 {15 + dy} L33 {33 + dy} M33 {15 + dy} L15 {33 + dy}", stroke=colour, width=3.5,
                    extra=' caps="round"')

    hit = shape(path(rect(0, 0, 48, 48), fill="#000000"))
    L.button(n("resetButton"), shape(square(WHITE), reset_glyph(ACCENT)), shape(square(ACCENT_PALE), reset_glyph(ACCENT)),
             shape(square("#D4E3F4", 1), reset_glyph(ACCENT_DARK, 1)), hit, "Reset: back to the starting choices.")
    L.button(n("closeAppButton"), shape(square(WHITE), close_glyph(ACCENT)), shape(square(ACCENT_PALE), close_glyph(ACCENT)),
             shape(square("#D4E3F4", 1), close_glyph(ACCENT_DARK, 1)), hit, "Close: back to the shelf.")

    # The document.
    doc_name = f"qzPhysicsBookE3Sim3_3{L.suffix}.Main"
    children = [
        f'<instance name="bg" symbol="{n("bg")}"/>',
        f'<instance name="house1" symbol="{n("house1")}" x="488" y="88"/>',
        f'<instance name="house2" symbol="{n("house2")}" x="488" y="88"/>',
        f'<instance name="wallMaterialMC" symbol="{n("wallMaterialMC")}" x="504" y="568"/>',
        f'<instance name="winStruMC" symbol="{n("winStruMC")}" x="676" y="568"/>',
        f'<instance name="winTypeMC" symbol="{n("winTypeMC")}" x="848" y="568"/>',
        f'<instance name="wallContent" symbol="{n("wallContent")}" x="32" y="136"/>',
        f'<instance name="winContent" symbol="{n("winContent")}" x="32" y="136"/>',
        f'<instance name="winLineMC" symbol="{n("winLineMC")}" x="32" y="134"/>',
        f'<instance name="selectButtonDisplay" symbol="{n("selectButtonDisplay")}" x="32" y="88"/>',
        f'<instance name="scoreDisplay" symbol="{n("scoreDisplay")}" x="32" y="576"/>',
        f'<instance name="screenSwitch" symbol="{n("screenSwitch")}" x="848" y="12"/>',
        f'<instance name="resetButton" symbol="{n("resetButton")}" x="904" y="12"/>',
        f'<instance name="closeAppButton" symbol="{n("closeAppButton")}" x="960" y="12"/>',
    ]
    L.symbol(doc_name, [(None, "".join(children))], "The module's screen.", cls=doc_name)
    L.write(os.path.join(HERE, "..", "assets", "zh" if zh else "en"))


if __name__ == "__main__":
    build(False)
    build(True)
