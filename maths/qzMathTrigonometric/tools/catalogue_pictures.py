#!/usr/bin/env python3
"""Cuts the catalogue's pictures of the trigonometric graphs tool (content/images/trigonometric*.png:
a 384 x 216 detail picture and a 140 x 100 thumbnail per edition) out of the screenshots of three
tangent curves with their tips that the shelf script TrigonometricScript.shelf writes. Run it by
hand after the art changes, once the tests have run, and commit the pictures:
python3 maths/qzMathTrigonometric/tools/catalogue_pictures.py BUILD_DIR [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import output  # noqa: E402
from art.pictures import convert  # noqa: E402

# 16:9 over the menu and the chart for the detail picture; 7:5 about the tips for the thumbnail.
WINDOW = "864x486+150+64"
THUMBNAIL_WINDOW = "420x300+410+130"

work = Path(sys.argv.pop(1)) / "tests" / "maths" / "qzMathTrigonometric" / "script-trigonometric"
for shot, name in (("trigonometric-en.png", "trigonometric"), ("trigonometric-zh.png", "trigonometric_ce")):
    convert(str(work / shot), "-crop", WINDOW, "+repage", "-resize", "384x216", "-colors", "96",
            output(f"content/images/{name}.png"))
    convert(str(work / shot), "-crop", THUMBNAIL_WINDOW, "+repage", "-resize", "140x100", "-colors", "48",
            output(f"content/images/{name}_t.png"))
