#!/usr/bin/env python3
"""Cuts the axis letters' face, CNewCentury-Semibold.otf: the printable ASCII glyphs and the degree
sign of Noto Serif CJK SC SemiBold (SIL Open Font License 1.1, Debian package fonts-noto-cjk-extra;
the licence beside it), with the family renamed to the face name the chart asks for. Needs
python3-fonttools. Run it by hand and commit the font; a tool's generator copies it into its library.
/usr/bin/python3 maths/qzMath/art/cut_letter_face.py"""
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection

SOURCE = Path("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc")
FACE = "CNewCentury Semibold"
HERE = Path(__file__).resolve().parent

font = next(f for f in TTCollection(str(SOURCE)).fonts if f["name"].getDebugName(1) == "Noto Serif CJK SC SemiBold")
options = subset.Options()
options.layout_features = ["*"]
options.name_IDs = ["*"]
subsetter = subset.Subsetter(options)
subsetter.populate(text="".join(chr(c) for c in range(0x20, 0x7F)) + "°")
subsetter.subset(font)
names = font["name"]
for record in list(names.names):
    if record.nameID in (1, 4, 16, 21):
        names.setName(FACE, record.nameID, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 6:
        names.setName(FACE.replace(" ", "-"), 6, record.platformID, record.platEncID, record.langID)
    elif record.nameID in (2, 17, 22):
        names.setName("Regular", record.nameID, record.platformID, record.platEncID, record.langID)
font.recalcTimestamp = False
font.save(str(HERE / "CNewCentury-Semibold.otf"))
