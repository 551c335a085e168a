#!/usr/bin/env python3
"""Cuts the catalogue's pictures of the black-body curve (content/images/blackbody*.png: a 384 x 216
detail picture and a 140 x 100 thumbnail per edition) out of the screenshots at 10000 K that the module
test BlackBodyModule.PhotographsTwoTemperatures writes. Run it by hand after the art changes, once the
tests have run, and commit the pictures:
python3 physics/qzPhysicsSimE10402/tools/catalogue_pictures.py BUILD_DIR [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import output  # noqa: E402
from art.pictures import convert  # noqa: E402

# 16:9 over both panels for the detail picture; 7:5 about the curve for the thumbnail.
WINDOW = "1008x567+16+176"
THUMBNAIL_WINDOW = "616x440+290+238"

build = Path(sys.argv.pop(1))
for package, name in (("qzPhysicsSimE10402", "blackbody"), ("qzPhysicsSimE10402_ce", "blackbody_ce")):
    shot = build / "screenshots" / f"{package}_10000.png"
    convert(str(shot), "-crop", WINDOW, "+repage", "-resize", "384x216", "-colors", "96",
            output(f"content/images/{name}.png"))
    convert(str(shot), "-crop", THUMBNAIL_WINDOW, "+repage", "-resize", "140x100", "-colors", "48",
            output(f"content/images/{name}_t.png"))
