#!/usr/bin/env python3
"""Cuts the catalogue's pictures of the geocentric model (content/images/geocentric*.png: a 384 x 216
detail picture and a 140 x 100 thumbnail per edition) out of the screenshots with every trail drawn
that the module test GeocentricModule.Photographs writes. Run it by hand after the art changes, once
the tests have run, and commit the pictures:
python3 physics/qzPhysicsSimE10203/tools/catalogue_pictures.py BUILD_DIR [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import output  # noqa: E402
from art.pictures import convert  # noqa: E402

# Windows of the sky about the Earth (the sky panel is 720 wide from x 16; the Earth at (376, 420)):
# 16:9 for the detail picture, 7:5 and closer for the thumbnail.
WINDOW = "720x405+16+218"
THUMBNAIL_WINDOW = "560x400+96+220"

build = Path(sys.argv.pop(1))
for package, name in (("qzPhysicsSimE10203", "geocentric"), ("qzPhysicsSimE10203_ce", "geocentric_ce")):
    shot = build / "screenshots" / f"{package}_trails.png"
    big = output(f"content/images/{name}.png")
    convert(str(shot), "-crop", WINDOW, "+repage", "-resize", "384x216", "-colors", "96", big)
    convert(str(shot), "-crop", THUMBNAIL_WINDOW, "+repage", "-resize", "140x100", "-colors", "48",
            output(f"content/images/{name}_t.png"))
