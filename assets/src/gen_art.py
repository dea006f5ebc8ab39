#!/usr/bin/env python3
"""Draws every picture of Zelora as SVG.

    /usr/bin/python3 assets/src/gen_art.py [OUTPUT_DIR]

OUTPUT_DIR defaults to the assets/ directory next to this script. Writes
cards/card01.svg .. card40.svg (Neapolitan faces), back.svg, table.svg,
splash.svg, spot.svg, logo.svg, icon.svg (scalable), icon16/24/32.svg (drawn
for those sizes) and hand.svg.

Modules: svg_kit (building blocks, palette), suit_signs (the suit signs, aces
and pips), figure_parts and figures (the twelve court figures), lettering
(letters as outlines).

Everything is drawn with plain SVG Tiny presentation attributes (paths, basic
shapes, linear/radial gradients, transforms) so that Qt SVG renders it
faithfully; every document has width/height equal to its viewBox. Letters are
turned into outline paths here, from the DejaVu fonts (fonts-dejavu-core,
Bitstream Vera licence with DejaVu's changes in the public domain, which lets
the glyphs be used and modified in other works) read with fontTools
(python3-fonttools): no picture needs a font where it is shown. The one live
text is the spot's {{SITO}} placeholder, which the build fills in with the
maker's address. Generating needs Python 3 with fontTools and the DejaVu
fonts; building and running the game need neither.
"""


import os
import random
import sys

from svg_kit import *  # noqa: F401,F403
from suit_signs import ACES, coin, cup, baton, sword, pips
from figures import court_figure
from lettering import advance, outline_d


def letters(x, y, s, size, face="sans", anchor="start", **kw):
    """Text drawn as one outline path (no font needed where it is shown)."""
    return path(outline_d(s, x, y, size, face, anchor), **kw)

# ---------------------------------------------------------------------------
# Card faces
# ---------------------------------------------------------------------------


def card_frame():
    return rect(0.5, 0.5, CARD_W - 1, CARD_H - 1, rx=3.5, ry=3.5, fill=WHITE,
                stroke="#000000", stroke_width=1)


# The corner value, drawn for the corner on whole pixels: digits 6 units wide
# and 9 high with strokes 2 units thick, their upright stems and their bars
# on whole units, so that at 1x and 2x they are crisp and all of one weight.
# The top-left value stands in x 3..14, y 3..12; the same drawing moved by
# whole units stands in the bottom-right corner, upright (the figures are
# single-ended).
NUMERAL_X, NUMERAL_TOP = 5, 3
NUMERAL_SHIFT = (45, 85)

# Each digit as polygons in its 6 x 9 box (y down); a second polygon is a
# hole (even-odd fill).
DIGITS = {
    "0": [[(1.5, 0), (4.5, 0), (6, 1.5), (6, 7.5), (4.5, 9), (1.5, 9), (0, 7.5), (0, 1.5)],
          [(2, 2), (4, 2), (4, 7), (2, 7)]],
    "1": [[(3, 0), (5, 0), (5, 9), (3, 9), (3, 3.4), (0.8, 4.4), (0.8, 2.4)]],
    "2": [[(0, 2.6), (0, 1.5), (1.5, 0), (4.5, 0), (6, 1.5), (6, 3.6), (5.3, 4.7), (3, 7),
           (6, 7), (6, 9), (0, 9), (0, 7.2), (3.7, 3.7), (4, 3.2), (4, 2.3), (3.7, 2),
           (2.3, 2), (2, 2.6)]],
    "3": [[(0, 0), (4.5, 0), (6, 1.5), (6, 3.2), (5.3, 4), (6, 4.8), (6, 7.5), (4.5, 9),
           (0, 9), (0, 7), (4, 7), (4, 5), (1.5, 5), (1.5, 3), (4, 3), (4, 2), (0, 2)]],
    "4": [[(1, 0), (3, 0), (2, 5), (4, 5), (4, 0), (6, 0), (6, 9), (4, 9), (4, 7), (0, 7),
           (0, 5)]],
    "5": [[(0, 0), (6, 0), (6, 2), (2, 2), (2, 3), (4.5, 3), (6, 4.5), (6, 7.5), (4.5, 9),
           (0, 9), (0, 7), (4, 7), (4, 5), (0, 5)]],
    "6": [[(1.5, 0), (6, 0), (6, 2), (2, 2), (2, 3), (4.5, 3), (6, 4.5), (6, 7.5), (4.5, 9),
           (1.5, 9), (0, 7.5), (0, 1.5)],
          [(2, 5), (4, 5), (4, 7), (2, 7)]],
    "7": [[(0, 0), (6, 0), (6, 2), (3.6, 9), (1.5, 9), (3.9, 2), (0, 2)]],
    "8": [[(1.5, 0), (4.5, 0), (6, 1.5), (6, 3.2), (5.3, 4), (6, 4.8), (6, 7.5), (4.5, 9),
           (1.5, 9), (0, 7.5), (0, 4.8), (0.7, 4), (0, 3.2), (0, 1.5)],
          [(2, 2), (4, 2), (4, 3), (2, 3)], [(2, 5), (4, 5), (4, 7), (2, 7)]],
}
# The 9 is the 6 turned half round.
DIGITS["9"] = [[(6 - x, 9 - y) for x, y in poly] for poly in DIGITS["6"]]


def digits_d(text, x, y):
    """The path of `text` in corner digits, the first box's top left at
    (x, y), boxes 7 units apart."""
    out = []
    for k, ch in enumerate(text):
        for poly in DIGITS[ch]:
            out.append(poly_d([(x + 7 * k + px, y + py) for px, py in poly]))
    return " ".join(out)


def ten_numeral_d(x, y):
    """The "10": the 1 with a shorter flag, close to a full-size 0, the pair
    11 units wide from x + 0.5."""
    one = [(3, 0), (5, 0), (5, 9), (3, 9), (3, 3.2), (1.5, 3.9), (1.5, 2)]
    return (poly_d([(x - 1 + px, y + py) for px, py in one]) + " " +
            " ".join(poly_d([(x + 5 + px, y + py) for px, py in poly]) for poly in DIGITS["0"]))


def corner_numerals(suit, rank):
    """The value, upright, in the top-left and the bottom-right corners."""
    if rank == 10:
        d = ten_numeral_d(NUMERAL_X - 2, NUMERAL_TOP)
    else:
        d = digits_d(str(rank), NUMERAL_X, NUMERAL_TOP)
    label = path(d, fill=NUMERAL_INK[suit], fill_rule="evenodd")
    dx, dy = NUMERAL_SHIFT
    return [label, group([label], transform=f"translate({dx},{dy})")]


def card_svg(card_id):
    suit, rank = (card_id - 1) // 10, (card_id - 1) % 10 + 1
    doc = Doc(CARD_W, CARD_H)
    body = [card_frame()]
    if rank == 1:
        body += ACES[suit](doc)
    elif rank >= 8:
        body += court_figure(doc, suit, rank)
    else:
        body += pips(doc, suit, rank)
    body += corner_numerals(suit, rank)
    return doc.render(body)


# ---------------------------------------------------------------------------
# Card back: a black-and-white woven lattice inside a dark grey edge
# ---------------------------------------------------------------------------


def woven_lattice(x0, y0, cols, rows, period=8, band=4):
    """White bands on black, upright and across, each passing alternately
    over and under the bands it crosses. Every edge lies on a whole unit and
    the period is 8 units, so at 1x and 2x the weave is pure black and white,
    and at 1.25x, 1.5x and 1.75x it repeats on whole pixels (no moire).

    The band on top at a crossing shows by a one-unit black cut across the
    band beneath, on either side of it."""
    w, h = (cols - 1) * period + band, (rows - 1) * period + band
    out = []
    for k in range(cols):
        out.append(rect(x0 + k * period, y0, band, h, fill=WHITE))
    for j in range(rows):
        out.append(rect(x0, y0 + j * period, w, band, fill=WHITE))
    for k in range(cols):
        for j in range(rows):
            x, y = x0 + k * period, y0 + j * period
            if (k + j) % 2 == 0:    # the upright band is on top: cut the one across
                cuts = [(x - 1, y, 1, band), (x + band, y, 1, band)]
            else:
                cuts = [(x, y - 1, band, 1), (x, y + band, band, 1)]
            for cx, cy, cw, ch in cuts:
                if x0 <= cx and cx + cw <= x0 + w and y0 <= cy and cy + ch <= y0 + h:
                    out.append(rect(cx, cy, cw, ch, fill="#000000"))
    return out


def back_svg():
    w, h = BACK_W, BACK_H
    doc = Doc(w, h)
    edge = doc.linear([(0, "#5a5a5a"), (1, "#2c2c2c")], 0, 0, 1, 1)
    body = [
        rect(0.5, 0.5, w - 1, h - 1, rx=3.5, ry=3.5, fill=edge, stroke="#101010", stroke_width=1),
        rect(4.5, 4.5, w - 9, h - 9, fill="#000000", stroke="#d8d8d8", stroke_width=1),
    ]
    # 7 upright bands over x 6..58 and 11 across over y 9..93, inside the
    # black field x 5..59, y 5..97
    body += woven_lattice(6, 9, 7, 11)
    return doc.render(body)


# ---------------------------------------------------------------------------
# The table: sky, clouds and the stepped stone structure
# ---------------------------------------------------------------------------

TIER_TOP = "#f6e8bc"
TIER_BOTTOM = "#cfb077"


def cloud(rng, cx, cy, w, h, light="#f0f6c4", shadow="#cfdc96"):
    """A cloud of overlapping puffs, rounder on top and flat below, shaded
    yellow-green underneath."""
    puffs = []
    n = max(3, round(w / (h * 0.6)))
    for i in range(n):
        t = (i + 0.5) / n - 0.5                       # -0.5 .. 0.5 along the cloud
        height = 1 - (2 * t) ** 2 * 0.7               # tallest in the middle
        r = h * (0.22 + 0.36 * height) * rng.uniform(0.75, 1.2)
        x = cx + t * (w - 1.4 * r) + rng.uniform(-0.03, 0.03) * w
        y = cy + h * 0.3 - r * 0.8 - h * 0.12 * height * rng.uniform(0.5, 1.5)
        puffs.append((x, y, r))
    base = [ellipse(cx, cy + h * 0.3, w * 0.45, h * 0.14, fill=shadow),
            ellipse(cx - w * 0.01, cy + h * 0.26, w * 0.42, h * 0.11, fill=light)]
    under = [circle(x + r * 0.06, y + r * 0.1, r, fill=shadow) for x, y, r in puffs]
    over = [circle(x - r * 0.04, y - r * 0.05, r * 0.9, fill=light) for x, y, r in puffs]
    glow = [ellipse(x - r * 0.3, y - r * 0.35, r * 0.4, r * 0.28, fill="#fcffe6",
                    fill_opacity=0.55) for x, y, r in puffs[::2]]
    return group(under + base + over + glow, opacity=0.96)


def table_svg():
    w, h = TABLE_W, TABLE_H
    doc = Doc(w, h)
    sky = doc.linear([(0, "#12357e"), (0.35, "#2a5db4"), (0.75, "#5d93dc"), (1, "#86b6ea")],
                     0, 0, 0, h, user=True)
    body = [rect(0, 0, w, h, fill=sky)]
    # clouds (kept clear of the address line at the top left)
    rng = random.Random(7)
    for cx, cy, cw, ch in ((150, 10, 84, 16), (330, 30, 92, 32), (80, 104, 140, 44),
                           (456, 170, 96, 38), (38, 222, 92, 30), (20, 350, 70, 40),
                           (482, 322, 66, 38), (474, 252, 46, 20), (340, 128, 40, 14)):
        body.append(cloud(rng, cx, cy, cw, ch))
    # tiers 1-6, then the base
    for t in range(1, 8):
        if t < 7:
            x, y, tw, th = 250 - 30 * t, 50 * (t - 1), 60 * t, 50
        else:
            x, y, tw, th = 40, 300, 420, 100
        body += tier(doc, x, y, tw, th, t)
    # the slot for the card at the top right
    body.append(polygon([(379, 8), (442, 8), (442, 11), (383, 11), (383, 112), (379, 112)],
                        fill="#2b2418"))
    body.append(polygon([(442, 8), (445, 8), (445, 115), (379, 115), (379, 112), (442, 112)],
                        fill="#fff8d8"))
    body.append(rect(383, 11, 59, 101, fill="#f9f1b4"))
    return doc.render(body)


def tier(doc, x, y, w, h, t):
    """One course of sand-coloured stone, lit from above, darker below."""
    # the same gradient over each course's own box: one definition for all
    shade_ = doc.linear([(0, TIER_TOP), (1, TIER_BOTTOM)])
    parts = [rect(x, y, w, h, fill=shade_)]
    # a bright lip along the top edge and a darker line at the foot
    parts.append(rect(x, y, w, 2, fill="#fff6d8"))
    parts.append(rect(x, y + h - 1.5, w, 1.5, fill="#b39458"))
    # stone joints: two courses of staggered blocks, drawn faintly
    block = 30
    mid = y + h / 2 if t < 7 else y + 34
    parts.append(line(x, mid, x + w, mid, stroke="#c9aa6e", stroke_width=1))
    # the upright joints, none touching another, as one path: one shape to
    # parse and stroke instead of one for each joint
    joints = []
    for row, (top, bottom) in enumerate(((y + 2, mid), (mid, y + h - 1.5))):
        offset = (block / 2) * ((row + t) % 2)
        jx = x + offset + block
        while jx < x + w - 4:
            joints.append(f"M{num(jx)} {num(top)}V{num(bottom)}")
            jx += block
    parts.append(path("".join(joints), fill="none", stroke="#c9aa6e", stroke_width=1))
    # the ends of the course catch the light on the left, fall into shade
    # on the right
    parts.append(rect(x, y, 2, h, fill="#fff2cc", fill_opacity=0.8))
    parts.append(rect(x + w - 2, y, 2, h, fill="#a88a50", fill_opacity=0.8))
    return parts


# ---------------------------------------------------------------------------
# Splash: a golden octahedron with the title on a bevelled mint panel
# ---------------------------------------------------------------------------


def bevel_panel(doc, w, h, face, light, dark, edge=6):
    """A raised panel: light bevels top and left, dark bottom and right."""
    fill = doc.linear([(0, shade(face, 1.18)), (1, face)], 0, 0, 0.3, 1)
    return [
        rect(0, 0, w, h, fill=fill),
        polygon([(0, 0), (w, 0), (w - edge, edge), (edge, edge), (edge, h - edge), (0, h)],
                fill=light),
        polygon([(w, 0), (w, h), (0, h), (edge, h - edge), (w - edge, h - edge), (w - edge, edge)],
                fill=dark),
        rect(0.5, 0.5, w - 1, h - 1, fill="none", stroke="#2f5a44", stroke_width=1),
        rect(edge, edge, w - 2 * edge, h - 2 * edge, fill="none", stroke=shade(face, 0.8),
             stroke_width=0.6),
    ]


def octahedron(doc, cx, cy, rx, ry, depth):
    """A golden octahedron lit from the upper left."""
    top, bottom = (cx, cy - ry), (cx, cy + ry)
    left, right = (cx - rx, cy + 2), (cx + rx, cy - 2)
    front = (cx - rx * 0.16, cy + depth)
    faces = [
        ((top, left, front), [(0, "#fff7b0"), (1, "#f2c53a")], (0, 0, 1, 1)),
        ((top, front, right), [(0, "#e8b22a"), (1, "#a8700e")], (0, 0, 1, 1)),
        ((bottom, front, left), [(0, "#d79a1c"), (1, "#b67a10")], (1, 0, 0, 1)),
        ((bottom, right, front), [(0, "#7a4c06"), (1, "#9a650c")], (1, 0, 0, 1)),
    ]
    # its shadow stays under the solid, clear of the maker's name below right
    out = [ellipse(cx + 4, cy + ry + 3, rx * 0.7, 5, fill="#2f5a44", fill_opacity=0.25)]
    for pts_, stops, (x1, y1, x2, y2) in faces:
        out.append(polygon(pts_, fill=doc.linear(stops, x1, y1, x2, y2), stroke="#5a3a04",
                           stroke_width=1, stroke_linejoin="round"))
    # a glint along the lit edge
    out.append(polyline([top, front], fill="none", stroke="#fffbe0", stroke_width=1.4,
                        stroke_opacity=0.8))
    out.append(polyline([(top[0] - 0.5, top[1] + 3), (left[0] + 6, left[1] - 3)], fill="none",
                        stroke="#fffde8", stroke_width=1.0, stroke_opacity=0.7))
    return out


# The splash is shown squeezed from 300 x 221 to 230 x 214, so it is drawn in
# the proportions in which it is seen and stretched to its picture size here.
SPLASH_SEEN = (230, 214)


def z_swash_d(x0, base, cap, tail, slant):
    """A capital Z drawn for the title: thin top bar with a drooping serif,
    a heavy diagonal, and a bottom bar that runs on as a tapering swash under
    the rest of the word, ending in a curl at x0 + tail."""
    def p(x, h):
        return f"{num(x0 + x + slant * h)},{num(base - h)}"
    t = tail
    return (f"M{p(4, cap)} L{p(34, cap)} L{p(34, cap - 4)} L{p(11, 6)} L{p(27, 6)} "
            f"Q{p(36, 6)} {p(44, -3)} L{p(t - 16, -4)} Q{p(t - 4, -4)} {p(t, 1.5)} "
            f"Q{p(t - 3, -8)} {p(t - 18, -8.5)} L{p(44, -9)} Q{p(30, -8)} {p(24, 0)} "
            f"L{p(-1, 0)} L{p(-1, 3.5)} L{p(22, cap - 6)} L{p(8, cap - 6)} "
            f"Q{p(5, cap - 6.5)} {p(4.2, cap - 10)} Z")


def title_lettering():
    """ "La Zelora": black letters with a cream outline, the Z drawn by hand."""
    base, cap, slant = 124, 36, 0.2
    x0 = 20
    word_x = x0 + 33
    word_w = advance("elora", 48, "serif-bold-italic", tracking=0.6)
    z = z_swash_d(x0, base, cap, word_x + word_w - x0 - 6, slant)
    word = outline_d("elora", word_x, base, 48, "serif-bold-italic", tracking=0.6)
    la = outline_d("La", x0 + 16, base - cap - 9, 27, "serif-bold-italic", tracking=0.5)
    out = []
    for d in (la, z, word):
        out.append(path(d, fill="#fff6c8", stroke="#fff6c8", stroke_width=3.4,
                        stroke_linejoin="round"))
    for d in (la, z, word):
        out.append(path(d, fill="#000000"))
    return out


def splash_svg():
    w, h = 300, 221
    sw, sh = SPLASH_SEEN
    doc = Doc(w, h)
    body = bevel_panel(doc, sw, sh, "#c4ecd2", "#f2fff7", "#7fae93", edge=5)
    body += octahedron(doc, 115, 98, 56, 80, 16)
    body += title_lettering()
    body.append(letters(220, 202, "by Brivandi", 12, "sans-bold-oblique", "end", fill="#1f4a34"))
    return doc.render([group(body, transform=f"scale({num(w / sw)},{num(h / sh)})")])


# ---------------------------------------------------------------------------
# The maker's logo and advertising panel
# ---------------------------------------------------------------------------


def logo_parts(doc):
    """The Brivandi badge, 97 x 31: white "Bri" on blue, blue "vandi" on white."""
    blue = doc.linear([(0, "#3a74e0"), (1, "#123f9c")])
    return [
        rect(0.5, 0.5, 96, 30, rx=6, ry=6, fill=WHITE, stroke="#123f9c", stroke_width=1),
        path("M6.5,0.5 L40,0.5 L33,30.5 L6.5,30.5 Q0.5,30.5 0.5,24.5 L0.5,6.5 Q0.5,0.5 6.5,0.5 Z",
             fill=blue),
        # a small fan of cards behind the lettering
        rect(55, 3, 9, 13, rx=1.2, fill="#e8eefc", stroke="#9fb4e0", stroke_width=0.6,
             transform="rotate(-14 59 16)"),
        rect(59, 3, 9, 13, rx=1.2, fill="#e8eefc", stroke="#9fb4e0", stroke_width=0.6,
             transform="rotate(10 63 16)"),
        letters(5.5, 22.5, "Bri", 17, "sans-bold", fill=WHITE),
        letters(38, 22.5, "vandi", 17, "sans-bold", fill="#123f9c"),
        rect(38.5, 25.2, 52, 1.6, fill="#3a74e0"),
    ]


def logo_svg():
    doc = Doc(97, 31)
    return doc.render(logo_parts(doc))


GAMES_MANY = ["Scopa", "Scopone", "Briscola", "Tressette", "Sette e mezzo", "Cucù", "Bestia"]
GAMES_SOLO = ["Solitario napoletano", "Cavallina", "Scala quaranta a solitario", "Orologio",
              "Piramide", "Quattro re"]


def game_box(doc, x, y, w, h, title, games):
    green = doc.linear([(0, "#3f9e45"), (1, "#1f6a2a")])
    parts = [
        rect(x + 3, y + 3, w, h, rx=8, fill="#000000", fill_opacity=0.18),
        rect(x, y, w, h, rx=8, fill=green, stroke="#124a1a", stroke_width=1.5),
        rect(x + 6, y + 36, w - 12, h - 42, rx=5, fill="#eaf6e0", stroke="#124a1a",
             stroke_width=0.8),
        letters(x + w / 2, y + 24, title, 15, "sans-bold", "middle", fill=WHITE),
    ]
    step = (h - 50) / len(games)
    symbols = (coin, cup, baton, sword)
    for i, game in enumerate(games):
        ty = y + 40 + step * (i + 0.5)
        size = 0.62 if i % 4 in (0, 1) else 0.42
        parts.append(group([symbols[i % 4](doc)], transform=tr(x + 20, ty, size,
                                                               40 if i % 4 >= 2 else 0)))
        parts.append(letters(x + 34, ty + 5, game, 15, fill="#143a18"))
    return parts


def spot_svg():
    w, h = 498, 399
    doc = Doc(w, h)
    paper = doc.linear([(0, "#fff58a"), (1, "#ffd52e")])
    body = [
        rect(1.5, 1.5, w - 3, h - 3, rx=10, fill=paper, stroke="#c7940e", stroke_width=3),
        rect(6.5, 6.5, w - 13, h - 13, rx=7, fill="none", stroke="#e8b820", stroke_width=1),
        group(logo_parts(doc), transform=tr(w / 2 - 97, 12, 2)),
        text(w / 2, 101, "{{SITO}}", 20, weight="bold", anchor="middle", fill="#123f9c"),
        letters(w / 2, 130, "Visita il nostro sito: tanti altri giochi di carte italiani!", 15,
                "sans-oblique", "middle", fill="#4a2a00"),
    ]
    body += game_box(doc, 12, 146, 224, 240, "Giochi per più giocatori", GAMES_MANY)
    body += game_box(doc, 246, 146, 240, 240, "Solitari", GAMES_SOLO)
    return doc.render(body)


# ---------------------------------------------------------------------------
# Icon and mouse cursor
# ---------------------------------------------------------------------------


def icon_svg():
    doc = Doc(32, 32)
    body = [rect(0, 0, 32, 32, rx=3, fill="#000000")]
    # the sun, top left
    for i in range(8):
        body.append(line(7.5, 1.5, 7.5, 3, stroke="#ffd21a", stroke_width=1,
                         transform=f"rotate({45 * i} 7.5 7.5)"))
    body.append(circle(7.5, 7.5, 3.3, fill=doc.radial([(0, "#fff7a0"), (1, "#ffcc10")])))
    # the card slot, top right
    body.append(polygon([(21, 2), (29, 2), (29, 3), (22, 3), (22, 13), (21, 13)], fill="#6a6a6a"))
    body.append(rect(22, 3, 7, 10, fill="#f9f1b4"))
    # the stepped triangle: four olive tiers
    for k in range(4):
        tw = 8 + 6 * k
        x, y = 16 - tw / 2, 12 + 5 * k
        grad = doc.linear([(0, "#b7c24a"), (1, "#6f7a1c")])
        body.append(rect(x, y, tw, 5, fill=grad))
        body.append(rect(x, y, tw, 1, fill="#d6df7a"))
    return doc.render(body)


SUN, SUN_LIGHT = "#ffcc10", "#fff7a0"
OLIVE, OLIVE_LIGHT, OLIVE_DARK = "#a9b43c", "#d6df7a", "#6f7a1c"
SLOT, SLOT_EDGE = "#f9f1b4", "#8a8a8a"

# The small icons are drawn for their own size on whole pixels: the stepped
# triangle with fewer, taller tiers, a sun of a few square rays, and the card
# slot as a plain pale block with a grey edge.
SMALL_ICONS = {
    # size: (sun centre, sun radius, rays, slot (x, y, w, h), tiers (top, height, widths))
    16: ((4.5, 4.5), 1.7, 3, (10, 1, 5, 6), (7, 3, (4, 8, 12))),
    24: ((6.5, 6.5), 2.5, 5, (15, 2, 7, 9), (12, 3, (6, 10, 14, 18))),
    32: ((8.5, 8.5), 3.4, 6, (20, 2, 9, 12), (12, 5, (8, 14, 20, 26))),
}


def small_icon_svg(size):
    (sx, sy), r, reach, (cx, cy, cw, ch), (top, th, widths) = SMALL_ICONS[size]
    doc = Doc(size, size)
    body = [rect(0, 0, size, size, rx=size / 10, fill="#000000")]
    # rays: upright and across as whole-pixel bars, then the disc
    ray = 1
    body.append(rect(sx - ray / 2, sy - reach - 0.5, ray, 2 * reach + 1, fill=SUN))
    body.append(rect(sx - reach - 0.5, sy - ray / 2, 2 * reach + 1, ray, fill=SUN))
    if size >= 24:
        d = round(reach * 0.72)
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            body.append(rect(sx + dx * d - 0.5, sy + dy * d - 0.5, 1, 1, fill=SUN))
    body.append(circle(sx, sy, r, fill=SUN, stroke="#000000", stroke_width=0.01))
    body.append(circle(sx - r * 0.3, sy - r * 0.3, r * 0.45, fill=SUN_LIGHT))
    # the card slot
    body.append(rect(cx - 1, cy - 1, cw + 1, ch + 1, fill=SLOT_EDGE))
    body.append(rect(cx, cy, cw, ch, fill=SLOT))
    # the tiers, the lowest on the bottom edge
    for k, w in enumerate(widths):
        y = size - th * (len(widths) - k)
        x = (size - w) / 2
        body.append(rect(x, y, w, th, fill=OLIVE if size < 32 else doc.linear(
            [(0, OLIVE), (1, OLIVE_DARK)])))
        body.append(rect(x, y, w, 1, fill=OLIVE_LIGHT))
    return doc.render(body)


def hand_svg():
    doc = Doc(32, 32)
    outline = ("M10,3 A2,2 0 0 1 14,3 L14,11.2 Q14,10 15.5,10 Q17,10 17,11.6 L17,12.6 "
               "Q17,11.5 18.5,11.5 Q20,11.5 20,13 L20,14.2 Q20,13 21.5,13 Q23,13 23,14.6 "
               "L23,20 Q23,24 20,25.5 L11,25.5 Q9,23.5 8,20.5 L5,15.8 Q4,13.6 5.6,13.1 "
               "Q7,12.8 8,14.2 L10,16.6 Z")
    body = [
        path(outline, fill=WHITE, stroke="#000000", stroke_width=1, stroke_linejoin="round"),
        line(17, 12.6, 17, 16, stroke="#000000", stroke_width=0.8),
        line(20, 14.2, 20, 17, stroke="#000000", stroke_width=0.8),
        line(10, 16.6, 11.6, 18.6, stroke="#000000", stroke_width=0.8),
        rect(9.5, 25.5, 13, 5.5, rx=1, fill="#2a5cc8", stroke="#000000", stroke_width=1),
        line(10.5, 27.5, 21.5, 27.5, stroke="#8fb0ff", stroke_width=0.8),
    ]
    return doc.render(body)


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------


def write(out_dir, name, content):
    target = os.path.join(out_dir, name)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write(content)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(here)
    for card_id in range(1, 41):
        write(out_dir, f"cards/card{card_id:02d}.svg", card_svg(card_id))
    for name, fn in OTHER_PICTURES.items():
        write(out_dir, name, fn())


OTHER_PICTURES = {
    "back.svg": back_svg,
    "table.svg": table_svg,
    "splash.svg": splash_svg,
    "spot.svg": spot_svg,
    "logo.svg": logo_svg,
    "icon.svg": icon_svg,
    "icon16.svg": lambda: small_icon_svg(16),
    "icon24.svg": lambda: small_icon_svg(24),
    "icon32.svg": lambda: small_icon_svg(32),
    "hand.svg": hand_svg,
}

if __name__ == "__main__":
    main()
