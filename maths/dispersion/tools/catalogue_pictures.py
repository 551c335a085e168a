#!/usr/bin/env python3
"""Cuts the catalogue's pictures of the statistics tool (content/images/dispersion*.png: a 384 x 216
detail picture and a 140 x 100 thumbnail per edition) out of the box chart screenshots that the
shelf script DispersionScript.shelf writes. Run it by hand after the art changes, once the script
has run, and commit the pictures:
python3 maths/dispersion/tools/catalogue_pictures.py BUILD_DIR [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import output  # noqa: E402
from art.pictures import convert  # noqa: E402

# 16:9 over the boxes and their axis for the detail picture; 7:5 about the boxes for the thumbnail.
WINDOW = "888x500+68+80"
THUMBNAIL_WINDOW = "700x500+68+80"

build = Path(sys.argv.pop(1))
for edition, name in (("en", "dispersion"), ("zh", "dispersion_ce")):
    shot = build / "tests" / "maths" / "dispersion" / "script-dispersion" / f"dispersion-{edition}-box.png"
    convert(str(shot), "-crop", WINDOW, "+repage", "-resize", "384x216", "-colors", "96",
            output(f"content/images/{name}.png"))
    convert(str(shot), "-crop", THUMBNAIL_WINDOW, "+repage", "-resize", "140x100", "-colors", "48",
            output(f"content/images/{name}_t.png"))
