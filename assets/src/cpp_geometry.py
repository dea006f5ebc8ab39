"""Sizes read from game/geometry.h, the one home of the table's geometry, so
that the pictures are drawn at the sizes the C++ code places them at."""

import os
import re

_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "game", "geometry.h")


def _constants(path=_HEADER):
    """Every `inline constexpr int kName = N;` of the header, by name."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return {name: int(value) for name, value in
            re.findall(r"inline\s+constexpr\s+int\s+(k\w+)\s*=\s*(\d+)\s*;", text)}


_SIZES = _constants()
CARD_W, CARD_H = _SIZES["kCardW"], _SIZES["kCardH"]
BACK_W, BACK_H = _SIZES["kBackW"], _SIZES["kBackH"]
TABLE_W, TABLE_H = _SIZES["kTableW"], _SIZES["kTableH"]
