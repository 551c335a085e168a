#!/usr/bin/env python3
"""Cuts the catalogue's pictures of the method of parallax (content/images/parallax*.png: a 384 x 216
detail picture and a 140 x 100 thumbnail per edition) out of the screenshots at distance 0 that the
module test ParallaxModule writes. Run it by hand after the art changes, once the tests have run, and
commit the pictures:
python3 physics/qzPhysicsSimE10401/tools/catalogue_pictures.py BUILD_DIR [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import output  # noqa: E402
from art.pictures import convert  # noqa: E402

# 16:9 over the viewing area for the detail picture; 7:5 about the near object for the thumbnail.
WINDOW = "672x378+16+100"
THUMBNAIL_WINDOW = "420x300+142+120"

build = Path(sys.argv.pop(1))
for package, name in (("qzPhysicsSimE10401", "parallax"), ("qzPhysicsSimE10401_ce", "parallax_ce")):
    shot = build / "screenshots" / f"{package}_distance0.png"
    convert(str(shot), "-crop", WINDOW, "+repage", "-resize", "384x216", "-colors", "96",
            output(f"content/images/{name}.png"))
    convert(str(shot), "-crop", THUMBNAIL_WINDOW, "+repage", "-resize", "140x100", "-colors", "48",
            output(f"content/images/{name}_t.png"))
