"""Text fields in an edition's font, and the table of a module's screen texts (texts.tsv)."""
import csv

from .library import el
from . import style


class Edition:
    """One edition of a module: its column in the texts table, its font and its name suffix."""

    def __init__(self, column, font, suffix, folder):
        self.column = column
        self.font = font
        self.suffix = suffix
        self.folder = folder


ENGLISH = Edition("en", style.LATIN_FONT, "", "en")
CHINESE = Edition("zh", style.CHINESE_FONT, "_ce", "zh")
EDITIONS = (ENGLISH, CHINESE)


class Texts:
    """A table of texts with the columns key, en, zh; a missing key or cell fails the generator."""

    def __init__(self, path):
        with open(path, encoding="utf-8", newline="") as f:
            rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
        if not rows or rows[0][:1] != ["key"]:
            raise ValueError(f"{path}: the first row names the columns, starting with key")
        self.columns = rows[0]
        self.rows = {}
        for n, row in enumerate(rows[1:], 2):
            if len(row) != len(self.columns):
                raise ValueError(f"{path}:{n}: {len(row)} cells, the header has {len(self.columns)}")
            if row[0] in self.rows:
                raise ValueError(f"{path}:{n}: {row[0]} is there twice")
            self.rows[row[0]] = dict(zip(self.columns, row))

    def get(self, key, edition):
        return self.rows[key][edition.column]


def text(content, x, y, w, h, font, size=style.LABEL_SIZE, color=style.TEXT, bold=False, align="left",
         html=False, multiline=False, **placement):
    """A text field that takes no input and no selection; html content goes in a CDATA section."""
    if size < style.MIN_SIZE:
        raise ValueError(f"text size {size} is below the least size {style.MIN_SIZE}")
    return el("text", text=content, cdata=html, x=x, y=y, width=w, height=h, font=font, size=size, color=color,
              bold=True if bold else None, align=align if align != "left" else None, html=True if html else None,
              multiline=True if multiline else None, wordWrap=True if multiline else None, selectable=False,
              **placement)
