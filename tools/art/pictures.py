"""Raster pictures drawn with ImageMagick's convert: 8-bit PNGs without time stamps, so a second run
writes the same bytes."""
import os
import subprocess

PNG8 = ["-depth", "8", "-define", "png:exclude-chunks=date,time"]
CJK_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"


def convert(*args):
    """convert with its operations and, last, the output file."""
    *ops, out = args
    os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
    subprocess.run(["convert", *ops, *PNG8, out], check=True)


def draw(*primitives):
    args = []
    for p in primitives:
        args += ["-draw", p]
    return args
