#!/usr/bin/env python3
"""Cuts the catalogue's pictures of Kepler's laws (content/images/kepler*.png: a 384 x 216 detail
picture and a 140 x 100 thumbnail per edition) out of the screenshots of the second law mid-lap that
the module test KeplerModule.RunsBothLawsAndClosesBackToTheShelf writes. Run it by hand after the art
changes, once the tests have run, and commit the pictures:
python3 physics/qzPhysicsSimE10205/tools/catalogue_pictures.py BUILD_DIR [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import output  # noqa: E402
from art.pictures import convert  # noqa: E402

# Windows of the drawing area (680 x 480 from (16, 88); the orbit about (376, 328)): 16:9 for the
# detail picture, 7:5 and closer for the thumbnail.
WINDOW = "680x383+16+137"
THUMBNAIL_WINDOW = "518x370+117+143"

build = Path(sys.argv.pop(1))
for package, name in (("qzPhysicsSimE10205", "kepler"), ("qzPhysicsSimE10205_ce", "kepler_ce")):
    shot = build / "screenshots" / f"{package}_law2.png"
    big = output(f"content/images/{name}.png")
    convert(str(shot), "-crop", WINDOW, "+repage", "-resize", "384x216", "-colors", "96", big)
    convert(str(shot), "-crop", THUMBNAIL_WINDOW, "+repage", "-resize", "140x100", "-colors", "48",
            output(f"content/images/{name}_t.png"))
