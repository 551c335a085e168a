"""The art kit: what every generator of an asset library draws with (docs/art.md).

A generator imports it after putting the repository's tools/ folder on sys.path:

    sys.path.insert(0, str(Path(__file__).resolve().parents[N] / "tools"))
    from art import style, shapes, controls
"""
import sys
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]


def output(relative):
    """Where a generator writes one of its committed files: under the folder given as its one
    argument (scripts/check-art.sh passes a scratch folder), else in the repository."""
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else REPOSITORY
    return str(root / relative)
