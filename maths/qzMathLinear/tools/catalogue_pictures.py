#!/usr/bin/env python3
"""Cuts the catalogue's pictures of the linear-programming tool (content/images/linear*.png: a
384 x 216 detail picture and a 140 x 100 thumbnail per edition) out of the screenshots of the
default rows that the module test LinearModule.ShowsTheRegionOfTheDefaultRowsAndLeavesThroughTheCloseDialog
writes. Run it by hand after the art changes, once the tests have run, and commit the pictures:
python3 maths/qzMathLinear/tools/catalogue_pictures.py BUILD_DIR [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import output  # noqa: E402
from art.pictures import convert  # noqa: E402

# 16:9 over the menu and the chart for the detail picture; 7:5 about the region for the thumbnail.
WINDOW = "874x492+150+64"
THUMBNAIL_WINDOW = "420x300+410+190"

build = Path(sys.argv.pop(1))
for package, name in (("qzMathLinear", "linear"), ("qzMathLinear_ce", "linear_ce")):
    shot = build / "screenshots" / f"{package}_region.png"
    convert(str(shot), "-crop", WINDOW, "+repage", "-resize", "384x216", "-colors", "96",
            output(f"content/images/{name}.png"))
    convert(str(shot), "-crop", THUMBNAIL_WINDOW, "+repage", "-resize", "140x100", "-colors", "48",
            output(f"content/images/{name}_t.png"))
