#!/usr/bin/env python3
"""Cuts the catalogue's pictures of the inequality solver (content/images/solvine*.png: a 384 x 216
detail picture and a 140 x 100 thumbnail per edition) out of the screenshots of the quadratic's
solution that the module test SolvIneModule writes. Run it by hand after the art changes, once the
tests have run, and commit the pictures:
python3 maths/qzMathSolvIne/tools/catalogue_pictures.py BUILD_DIR [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import output  # noqa: E402
from art.pictures import convert  # noqa: E402

# 16:9 over the chart with the curve, the line and the solution; 7:5 about the crossings.
WINDOW = "614x345+410+180"
THUMBNAIL_WINDOW = "350x250+420+200"

build = Path(sys.argv.pop(1))
for package, name in (("qzMathSolvIne", "solvine"), ("qzMathSolvIne_ce", "solvine_ce")):
    shot = build / "screenshots" / f"{package}_solution.png"
    convert(str(shot), "-crop", WINDOW, "+repage", "-resize", "384x216", "-colors", "96",
            output(f"content/images/{name}.png"))
    convert(str(shot), "-crop", THUMBNAIL_WINDOW, "+repage", "-resize", "140x100", "-colors", "48",
            output(f"content/images/{name}_t.png"))
