#!/usr/bin/env python3
"""Cuts the Chinese edition's highlight face, tools/MHeiHK-Xbold.otf: the glyphs of the seven body
names in the heaviest weight of Noto Sans CJK TC (open licence, Debian package fonts-noto-cjk-extra),
with the family renamed to the face name that the highlight markup asks for. Needs python3-fonttools.
Run it by hand after changing the body names and commit the font; make_library.py copies it into
the Chinese library. python3 physics/qzPhysicsSimE10302/tools/cut_highlight_face.py"""
import csv
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection

SOURCE = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc")
FACE = "MHeiHK-Xbold"
HERE = Path(__file__).resolve().parent
BODIES = ("mercury", "venus", "moon", "earth", "mars", "jupiter", "saturn")

with open(HERE.parent / "assets" / "texts.tsv", encoding="utf-8", newline="") as f:
    rows = {row[0]: row for row in csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE)}
characters = sorted({c for key in BODIES for c in rows[key][2]})

font = next(f for f in TTCollection(str(SOURCE)).fonts if f["name"].getDebugName(1) == "Noto Sans CJK TC Black")
options = subset.Options()
options.layout_features = ["*"]
options.name_IDs = ["*"]
subsetter = subset.Subsetter(options)
subsetter.populate(text="".join(characters))
subsetter.subset(font)
names = font["name"]
for record in list(names.names):
    if record.nameID in (1, 4, 16, 21):
        names.setName(FACE, record.nameID, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 6:
        names.setName(FACE, 6, record.platformID, record.platEncID, record.langID)
    elif record.nameID in (2, 17, 22):
        names.setName("Regular", record.nameID, record.platformID, record.platEncID, record.langID)
font.recalcTimestamp = False
font.save(str(HERE / f"{FACE}.otf"))
