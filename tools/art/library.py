"""The one writer of asset-library XML (docs/asset-format.md).

Elements are built with the functions below and written by Library.write. Attributes are written in
one fixed order and only the documented ones are accepted, so a generator run twice writes the same
bytes and a misspelt attribute fails the generator instead of being ignored by the loader.
"""
import os
from xml.sax.saxutils import escape

PLACEMENT = ["id", "name", "symbol", "bitmap", "x", "y", "scaleX", "scaleY", "rotation", "matrix", "alpha",
             "visible", "mouseEnabled", "mouseChildren"]
TEXT_FIELD = ["width", "height", "font", "size", "color", "bold", "italic", "align", "type", "html", "multiline",
              "wordWrap", "selectable", "restrict", "maxChars"]
ATTRIBUTES = {
    "library": [],
    "symbol": ["name", "class", "base", "scale9"],
    "button": ["name", "scale9"],
    "frame": ["label", "duration"],
    "up": [], "over": [], "down": [], "hit": [],
    "instance": PLACEMENT,
    "image": PLACEMENT,
    "shape": PLACEMENT,
    "text": PLACEMENT + TEXT_FIELD,
    "path": ["d", "fill", "fill-alpha", "stroke", "stroke-width", "stroke-alpha", "caps", "joints", "miter-limit"],
    "linearGradient": ["box", "matrix", "spread", "focal"],
    "radialGradient": ["box", "matrix", "spread", "focal"],
    "stop": ["ratio", "color", "alpha"],
    "bitmap": ["name", "file"],
    "sound": ["name", "file"],
    "font": ["name", "family", "file", "bold", "italic"],
    "colorTransform": ["redMultiplier", "greenMultiplier", "blueMultiplier", "alphaMultiplier", "redOffset",
                       "greenOffset", "blueOffset", "alphaOffset"],
    "glow": ["color", "alpha", "blurX", "blurY", "strength", "quality", "inner", "knockout"],
    "blur": ["blurX", "blurY", "quality"],
    "colorMatrix": ["values"],
}


def num(v):
    """A number as the library writes it: whole numbers bare, others to a thousandth."""
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        if v.is_integer():
            return str(int(v))
        return ("%.3f" % v).rstrip("0").rstrip(".")
    return str(v)


class Element:
    def __init__(self, tag, attrs, children=(), text=None, cdata=False):
        order = ATTRIBUTES.get(tag)
        if order is None:
            raise ValueError(f"<{tag}> is not an element of the asset format")
        for key in attrs:
            if key not in order:
                raise ValueError(f"<{tag}> has no attribute {key}")
        self.tag = tag
        self.attrs = [(k, num(attrs[k])) for k in order if attrs.get(k) is not None]
        self.children = [c for c in children if c is not None]
        self.text = text
        self.cdata = cdata

    def lines(self, indent):
        pad = "  " * indent
        head = pad + "<" + self.tag + "".join(f' {k}="{escape(v, {chr(34): "&quot;"})}"' for k, v in self.attrs)
        if self.text is not None:
            body = f"<![CDATA[{self.text}]]>" if self.cdata and self.text else escape(self.text)
            return [f"{head}>{body}</{self.tag}>"]
        if not self.children:
            return [head + "/>"]
        out = [head + ">"]
        for child in self.children:
            out += child.lines(indent + 1)
        return out + [f"{pad}</{self.tag}>"]


class Comment:
    def __init__(self, text):
        if "--" in text:
            raise ValueError("a comment may not hold --")
        self.text = text

    def lines(self, indent):
        return ["  " * indent + f"<!-- {self.text} -->"]


def el(tag, *children, text=None, cdata=False, **attrs):
    """An element; attribute names that are not Python names (fill-alpha) go in as fill_alpha."""
    return Element(tag, {k.replace("_", "-") if tag == "path" else k: v for k, v in attrs.items()},
                   children, text, cdata)


def frame(*items, label=None, duration=None):
    return el("frame", *items, label=label, duration=duration)


def instance(symbol, name=None, **placement):
    return el("instance", name=name, symbol=symbol, **placement)


def image(bitmap, name=None, **placement):
    return el("image", name=name, bitmap=bitmap, **placement)


class Library:
    """The items of one library in the order added; names must be unique, as the loader wants."""

    def __init__(self, comment):
        self.comment = comment
        self.items = []
        self.names = set()

    def add(self, element, comment=None):
        name = dict(element.attrs).get("name")
        if name in self.names:
            raise ValueError(f"{name} is defined twice")
        self.names.add(name)
        if comment:
            self.items.append(Comment(comment))
        self.items.append(element)
        return name

    def symbol(self, name, *frames, comment=None, cls=None, base=None, scale9=None):
        """A clip; each frame is a frame() or a list of items for an unlabelled frame."""
        frames = [f if isinstance(f, Element) else frame(*f) for f in frames]
        return self.add(el("symbol", *frames, name=name, base=base, scale9=scale9, **{"class": cls}), comment)

    def button(self, name, up, over=None, down=None, hit=None, comment=None):
        states = [el(tag, *items) for tag, items in (("up", up), ("over", over), ("down", down), ("hit", hit))
                  if items is not None]
        return self.add(el("button", *states, name=name), comment)

    def media(self, kind, name, file, **attrs):
        return self.add(el(kind, name=name, file=file, **attrs))

    def text(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>', f"<!-- {self.comment} -->", "<library>"]
        for item in self.items:
            out += item.lines(1)
        return "\n".join(out + ["</library>"]) + "\n"

    def write(self, path):
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(self.text())
