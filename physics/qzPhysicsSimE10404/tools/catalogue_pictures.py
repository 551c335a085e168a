#!/usr/bin/env python3
"""Cuts the catalogue's pictures of the Doppler effect of sound (content/images/dopplersound*.png: a
384 x 216 detail picture and a 140 x 100 thumbnail per edition) out of the screenshots of a drive-by
that the module test DopplerSoundModule.DrivesAVehiclePastPhotographsItAndCloses writes. Run it by
hand after the art changes, once the tests have run, and commit the pictures:
python3 physics/qzPhysicsSimE10404/tools/catalogue_pictures.py BUILD_DIR [ROOT]"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))
from art import output  # noqa: E402
from art.pictures import convert  # noqa: E402

# 16:9 over the road with the vehicle and the listener for the detail picture; 7:5 about both for
# the thumbnail.
WINDOW = "640x360+160+72"
THUMBNAIL_WINDOW = "392x280+228+130"

build = Path(sys.argv.pop(1))
for package, name in (("qzPhysicsSimE10404", "dopplersound"), ("qzPhysicsSimE10404_ce", "dopplersound_ce")):
    shot = build / "screenshots" / f"{package}_driveby.png"
    convert(str(shot), "-crop", WINDOW, "+repage", "-resize", "384x216", "-colors", "96",
            output(f"content/images/{name}.png"))
    convert(str(shot), "-crop", THUMBNAIL_WINDOW, "+repage", "-resize", "140x100", "-colors", "48",
            output(f"content/images/{name}_t.png"))
