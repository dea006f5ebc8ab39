"""Letters as outlines: turns a string into one SVG path, so that no picture
depends on the fonts installed where the game runs.

The outlines come from the DejaVu fonts (Debian package fonts-dejavu-core),
read at generation time with fontTools (python3-fonttools). DejaVu is under
the Bitstream Vera licence, with the DejaVu changes in the public domain: it
allows the glyph designs to be used, modified and embedded in other works;
only a font file distributed under a changed design must not be called
"Bitstream" or "Vera". No font file is shipped: the pictures carry plain
paths, and neither the build nor the game needs a font for them.
"""

import functools

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FACES = {
    "sans": "DejaVuSans.ttf",
    "sans-bold": "DejaVuSans-Bold.ttf",
    "sans-bold-oblique": "DejaVuSans-BoldOblique.ttf",
    "sans-oblique": "DejaVuSans-Oblique.ttf",
    "condensed-bold": "DejaVuSansCondensed-Bold.ttf",
    "serif-bold": "DejaVuSerif-Bold.ttf",
    "serif-bold-italic": "DejaVuSerif-BoldItalic.ttf",
}


def _num(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


@functools.lru_cache(maxsize=None)
def _font(face):
    font = TTFont(f"{FONT_DIR}/{FACES[face]}")
    kern = {}
    if "kern" in font:
        for table in font["kern"].kernTables:
            kern.update(getattr(table, "kernTable", {}))
    return font, font.getGlyphSet(), font.getBestCmap(), kern, font["head"].unitsPerEm


def advance(s, size, face="sans", tracking=0.0, stretch=1.0):
    """Width of `s` set at `size` units, widened by `stretch`, with
    `tracking` units between letters."""
    _, glyphs, cmap, kern, upem = _font(face)
    names = [cmap[ord(ch)] for ch in s]
    width = 0.0
    for i, name in enumerate(names):
        width += glyphs[name].width
        if i + 1 < len(names):
            width += kern.get((name, names[i + 1]), 0)
    return width * size / upem * stretch + tracking * max(0, len(s) - 1)


def outline_d(s, x, y, size, face="sans", anchor="start", tracking=0.0, stretch=1.0,
              slant=0.0):
    """The path data of `s` with its baseline starting at (x, y).

    anchor: "start", "middle" or "end"; stretch widens (> 1) or narrows the
    letters; slant leans them (x += slant * height above the baseline)."""
    _, glyphs, cmap, kern, upem = _font(face)
    k = size / upem
    width = advance(s, size, face, tracking, stretch)
    if anchor == "middle":
        x -= width / 2
    elif anchor == "end":
        x -= width
    pen = SVGPathPen(glyphs, ntos=_num)
    names = [cmap[ord(ch)] for ch in s]
    pos = 0.0
    for i, name in enumerate(names):
        # font units: y up; picture units: y down
        matrix = (k * stretch, 0, -slant * k, -k, x + pos * stretch, y)
        glyphs[name].draw(TransformPen(pen, matrix))
        pos += glyphs[name].width * k + tracking / stretch
        if i + 1 < len(names):
            pos += kern.get((name, names[i + 1]), 0) * k
    return pen.getCommands()
