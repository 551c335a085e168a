#!/usr/bin/env python3
"""Draws the sample catalogue's pictures (welcome screen, thumbnails, detail pictures) with the art
kit's ImageMagick helpers; the pictures' titles are in shelf/art/texts.tsv (pic.* rows).
Run from anywhere: python3 shelf/art/make_pictures.py [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from art import output, style  # noqa: E402
from art.pictures import CJK_BOLD as FONT, convert, draw  # noqa: E402
from art.text import EDITIONS, Texts  # noqa: E402

TEXTS = Texts(Path(__file__).resolve().parent / "texts.tsv")
OUT = output("content/images")

convert("-size", "1024x768", "gradient:#F4F6F8-#DCE8F5",
        "-fill", "#2F6FB3", *draw("rectangle 0,640 1024,768"),
        "-fill", "#3B3F8F", *draw("rectangle 120,560 150,640", "rectangle 780,566 806,640"),
        "-fill", "#2E8B57", *draw("rectangle 156,580 180,640", "rectangle 846,560 872,640"),
        "-fill", "#E07B1F", *draw("rectangle 186,570 214,640", "rectangle 812,580 840,640"),
        "-fill", "#5B4FA8", *draw("rectangle 220,556 244,640"),
        "+dither", "-colors", "48", f"{OUT}/welcome_back.png")
convert("-size", "600x300", "xc:none", "-fill", "white", "-stroke", "#CBD2D9",
        *draw("roundrectangle 0,0 599,299 12,12"), "-stroke", "none", "-fill", "#2F6FB3",
        *draw("roundrectangle 40,90 140,190 16,16"), "-fill", "white",
        *draw("polygon 62,110 88,104 88,172 62,178", "polygon 92,104 118,110 118,178 92,172"),
        "-font", FONT, "-fill", "#1F2933", "-pointsize", "54", "-annotate", "+170+150", TEXTS.get("name", EDITIONS[0]),
        "-fill", "#52606D", "-pointsize", "26", "-annotate", "+172+196",
        TEXTS.get("tagline", EDITIONS[1]) + " · " + TEXTS.get("tagline", EDITIONS[0]),
        "-colors", "64", f"{OUT}/welcome_mid.png")

WHITE_LINE = ["-stroke", "white", "-strokewidth", "6", "-fill", "none"]
GLYPHS = {
    "atom": ["-fill", "white", *draw("circle 192,96 204,96"), *WHITE_LINE,
             *draw("ellipse 192,96 80,28 0,360", "ellipse 192,96 28,80 0,360")],
    "house": ["-fill", "white", *draw("polygon 112,100 192,40 272,100", "rectangle 132,100 252,160"),
              "-fill", "#2F6FB3", *draw("rectangle 176,120 208,160")],
    "reactor": ["-fill", "white", *draw("rectangle 120,60 180,160", "roundrectangle 210,40 270,160 28,28"),
                *WHITE_LINE, *draw("line 180,90 210,90")],
    "wave": [*WHITE_LINE, *draw("bezier 90,100 130,40 170,160 210,100", "bezier 210,100 250,40 290,160 330,100")],
    "ring": ["-stroke", "white", "-strokewidth", "10", "-fill", "none", *draw("circle 192,100 192,40"),
             "-strokewidth", "4", *draw("line 120,100 264,100")],
    "page": ["-fill", "white", *draw("roundrectangle 150,30 234,150 6,6"), "-fill", "#52606D",
             *draw("rectangle 164,54 220,60", "rectangle 164,72 220,78", "rectangle 164,90 204,96")],
    "globe": [*WHITE_LINE, *draw("circle 192,96 192,36", "ellipse 192,96 26,60 0,360", "line 132,96 252,96")],
    "letters": ["-font", FONT, "-pointsize", "72", "-fill", "white", "-annotate", "+128+130", "ABC"],
}


def picture(name, accent, glyph, title):
    """A 384x216 detail picture and its 140x100 thumbnail."""
    big = f"{OUT}/{name}.png"
    convert("-size", "384x216", f"xc:{accent}", "-fill", "rgba(255,255,255,0.18)",
            *draw("circle 320,40 380,40", "circle 40,200 110,200"), *GLYPHS[glyph], "-stroke", "none",
            "-font", FONT, "-pointsize", "26", "-fill", "white", "-annotate", "+24+200", title,
            "-colors", "24", big)
    convert(big, "-resize", "140x79", "-background", accent, "-gravity", "north", "-extent", "140x100",
            "-colors", "24", f"{OUT}/{name}_t.png")


PICTURES = [  # name, accent, glyph; the titles are the rows pic.NAME
    ("decay", style.PHYSICS, "atom"), ("envelope", "#2E6F8E", "house"), ("reactor", "#3F5F9F", "reactor"),
    ("loudness", "#5B4FA8", "wave"), ("ultrasound", style.PHYSICS, "wave"), ("ct", style.ASTRONOMY, "ring"),
    ("glossary", style.SECONDARY, "page"), ("wordcatch", style.GAMES, "letters"), ("labsafety", "#B7472A", "page"),
    ("website", style.MATHEMATICS, "globe"), ("publisher", style.MATHEMATICS, "globe"),
    ("spelling_b8", style.GAMES, "letters"), ("spelling_d2", "#C4620F", "letters"),
    ("spelling_g9", "#A8521A", "letters"), ("dialogue_b3", "#D0701A", "letters"),
    ("dialogue_d1", "#B85F14", "letters"),
]
for name, accent, glyph in PICTURES:
    for edition in EDITIONS:  # an entry has a picture in each edition that has a title for it
        if title := TEXTS.get(f"pic.{name}", edition):
            picture(name + edition.suffix, accent, glyph, title)
