"""Path data of the asset format (M L H V Q C Z, no arcs) and the shapes and icons made of it."""
import math

from .library import el, num
from . import style


def rect(x, y, w, h):
    return f"M{num(x)} {num(y)} H{num(x + w)} V{num(y + h)} H{num(x)} Z"


def rrect(x, y, w, h, r=style.RADIUS):
    """A rectangle with quadratic corners of radius r."""
    X, Y, R, B, W = num(x), num(y), num(x + w), num(y + h), num
    return (f"M{W(x + r)} {Y} H{W(x + w - r)} Q{R} {Y} {R} {W(y + r)} V{W(y + h - r)} "
            f"Q{R} {B} {W(x + w - r)} {B} H{W(x + r)} Q{X} {B} {X} {W(y + h - r)} "
            f"V{W(y + r)} Q{X} {Y} {W(x + r)} {Y} Z")


def tab(x, y, w, h, r=style.RADIUS):
    """A rectangle rounded at its top corners only."""
    X, Y, R, B, W = num(x), num(y), num(x + w), num(y + h), num
    return f"M{X} {B} V{W(y + r)} Q{X} {Y} {W(x + r)} {Y} H{W(x + w - r)} Q{R} {Y} {R} {W(y + r)} V{B} Z"


def circle(cx, cy, r):
    """A circle of four cubic quarters."""
    k = r * 0.5523
    p = lambda *v: " ".join(num(n) for n in v)
    return (f"M{p(cx + r, cy)} C{p(cx + r, cy + k, cx + k, cy + r, cx, cy + r)} "
            f"C{p(cx - k, cy + r, cx - r, cy + k, cx - r, cy)} "
            f"C{p(cx - r, cy - k, cx - k, cy - r, cx, cy - r)} "
            f"C{p(cx + k, cy - r, cx + r, cy - k, cx + r, cy)} Z")


def disc(cx, cy, r):
    """A circle of four quadratic quarters (coarser and shorter than circle)."""
    p = lambda *v: " ".join(num(n) for n in v)
    return (f"M{p(cx, cy - r)} Q{p(cx + r, cy - r, cx + r, cy)} Q{p(cx + r, cy + r, cx, cy + r)} "
            f"Q{p(cx - r, cy + r, cx - r, cy)} Q{p(cx - r, cy - r, cx, cy - r)} Z")


def polyline(points, closed=False):
    d = " ".join(("M" if i == 0 else "L") + f"{num(x)} {num(y)}" for i, (x, y) in enumerate(points))
    return d + (" Z" if closed else "")


def arrow_head(tip, angle, length=10, spread=0.5):
    """A filled triangle whose tip is at `tip`, pointing along `angle` (radians)."""
    ex, ey = tip
    a = (ex - length * math.cos(angle - spread), ey - length * math.sin(angle - spread))
    b = (ex - length * math.cos(angle + spread), ey - length * math.sin(angle + spread))
    return polyline([tip, a, b], closed=True)


def arrow(start, end, bend=(0, 0)):
    """A quadratic arrow from start to end (its control point the middle moved by `bend`), and its
    head: (line path, head path)."""
    (sx, sy), (ex, ey) = start, end
    cx, cy = (sx + ex) / 2 + bend[0], (sy + ey) / 2 + bend[1]
    line = f"M{num(sx)} {num(sy)} Q{num(cx)} {num(cy)} {num(ex)} {num(ey)}"
    return line, arrow_head(end, math.atan2(ey - sy, ex - sx))


def path(d, fill=None, stroke=None, width=1, alpha=None, stroke_alpha=None, caps=None, joints=None,
         gradient=None):
    """One figure: a solid or gradient fill and an optional stroke."""
    return el("path", gradient, d=d, fill=fill, fill_alpha=alpha, stroke=stroke,
              stroke_width=width if stroke else None, stroke_alpha=stroke_alpha, caps=caps, joints=joints)


def shape(*paths, **placement):
    return el("shape", *paths, **placement)


def linear_gradient(box, stops):
    """box: (width, height, degrees, tx, ty); stops: (ratio 0..255, colour[, alpha])."""
    return el("linearGradient", *(_stop(*s) for s in stops), box=" ".join(num(v) for v in box))


def radial_gradient(box, stops, focal=None):
    return el("radialGradient", *(_stop(*s) for s in stops), box=" ".join(num(v) for v in box), focal=focal)


def _stop(ratio, color, alpha=None):
    return el("stop", ratio=ratio, color=color, alpha=alpha)


# Icons: simple glyphs in one colour on a box of `size` points, origin top left.

def play_icon(x, y, size, colour=style.WHITE):
    return path(polyline([(x, y), (x + size * 5 / 6, y + size / 2), (x, y + size)], closed=True), fill=colour)


def close_icon(cx, cy, half, colour, width=3.5):
    d = f"M{num(cx - half)} {num(cy - half)} L{num(cx + half)} {num(cy + half)} " \
        f"M{num(cx + half)} {num(cy - half)} L{num(cx - half)} {num(cy + half)}"
    return path(d, stroke=colour, width=width, caps="round")


def reset_icon(cx, cy, r, colour, width=3):
    """Three quarters of a circle and its arrow head."""
    pts = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-60, 230, 10)]
    hx, hy = pts[0]
    head = polyline([(hx + 6, hy - 6), (hx + 1, hy + 5), (hx - 7, hy - 2)], closed=True)
    return [path(polyline(pts), stroke=colour, width=width, caps="round", joints="round"), path(head, fill=colour)]


def chevron_icon(x, y, half, colour, width=2.5):
    """A downward chevron: a drop-down's mark."""
    return path(polyline([(x - half, y - half / 2), (x, y + half / 2), (x + half, y - half / 2)]), stroke=colour,
                width=width, caps="round", joints="round")


def tick_icon(points, colour, width=3):
    return path(polyline(points), stroke=colour, width=width, caps="round", joints="round")


def qr_icon(colour):
    """A 30 x 30 QR glyph: three finder squares and four modules."""
    finders = "".join(f"M{x} {y} H{x + 12} V{y + 12} H{x} Z M{x + 3} {y + 3} V{y + 9} H{x + 9} V{y + 3} Z "
                      for x, y in ((0, 0), (18, 0), (0, 18)))
    modules = " ".join(rect(x, y, 4, 4) for x, y in ((16, 16), (22, 22), (26, 16), (16, 26)))
    return path(finders + modules, fill=colour)


def book_icon(colour):
    """Two open pages, 24 x 24 at (10, 9)."""
    return path("M10 12 Q16 9 21 12 V33 Q16 30 10 33 Z M23 12 Q28 9 34 12 V33 Q28 30 23 33 Z", fill=colour)
