#!/usr/bin/env python3
"""Draws every picture of Zelora as SVG.

    python3 assets/src/gen_art.py [OUTPUT_DIR]

OUTPUT_DIR defaults to the assets/ directory next to this script. Writes
cards/card01.svg .. card40.svg (Neapolitan faces), back.svg, table.svg,
splash.svg, spot.svg, logo.svg, icon.svg and hand.svg.

Everything is drawn with plain SVG presentation attributes (paths, basic
shapes, linear/radial gradients, transforms, text) so that Qt SVG renders it
faithfully. Every document has width/height equal to its viewBox.
"""

import math
import os
import random
import sys

# ---------------------------------------------------------------------------
# SVG building blocks
# ---------------------------------------------------------------------------


def num(v):
    """Compact number formatting for coordinates."""
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if k == "xlink-href":
            k = "xlink:href"
        out.append(f'{k}="{num(v)}"')
    return (" " + " ".join(out)) if out else ""


def tag(name, content=None, **kw):
    if content is None:
        return f"<{name}{attrs(kw)}/>"
    if isinstance(content, (list, tuple)):
        content = "".join(content)
    return f"<{name}{attrs(kw)}>{content}</{name}>"


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def group(children, transform=None, **kw):
    return tag("g", list(children), transform=transform, **kw)


def path(d, **kw):
    return tag("path", d=d, **kw)


def rect(x, y, w, h, **kw):
    return tag("rect", x=x, y=y, width=w, height=h, **kw)


def circle(cx, cy, r, **kw):
    return tag("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return tag("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def line(x1, y1, x2, y2, **kw):
    return tag("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def polygon(points, **kw):
    return tag("polygon", points=pts(points), **kw)


def polyline(points, **kw):
    return tag("polyline", points=pts(points), **kw)


def text(x, y, s, size, family="DejaVu Sans", weight=None, anchor=None, **kw):
    return tag("text", esc(s), x=x, y=y, font_family=family, font_size=size,
               font_weight=weight, text_anchor=anchor, **kw)


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def tr(x=0, y=0, s=None, rot=None):
    """translate(x,y) rotate(rot) scale(s) as one transform string."""
    parts = [f"translate({num(x)},{num(y)})"]
    if rot:
        parts.append(f"rotate({num(rot)})")
    if s is not None and s != 1:
        if isinstance(s, tuple):
            parts.append(f"scale({num(s[0])},{num(s[1])})")
        else:
            parts.append(f"scale({num(s)})")
    return " ".join(parts)


def limb(points, width, colour, outline=None, ow=0.7):
    """A stroked limb or sleeve with a dark outline: a wide dark stroke
    under a narrower coloured one along the same smooth path."""
    d = smooth_d(points)
    return (path(d, fill="none", stroke=outline or INK, stroke_width=width + 2 * ow,
                 stroke_linecap="round", stroke_linejoin="round") +
            path(d, fill="none", stroke=colour, stroke_width=width,
                 stroke_linecap="round", stroke_linejoin="round"))


def smooth_d(points):
    """A path through the points, rounded with quadratic curves."""
    if len(points) == 2:
        return poly_d(points, closed=False)
    d = f"M{num(points[0][0])},{num(points[0][1])}"
    for i in range(1, len(points) - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        if i == len(points) - 2:
            mx, my = x1, y1
        d += f" Q{num(x0)},{num(y0)} {num(mx)},{num(my)}"
    return d


class Doc:
    """One SVG document: collects gradient definitions with unique ids."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.known = {}     # gradient markup -> its id, to share equal gradients

    def _define(self, kind, stops, **kw):
        key = tag(kind, self._stops(stops), **kw)
        if key not in self.known:
            gid = f"g{len(self.known) + 1}"
            self.known[key] = gid
            self.defs.append(tag(kind, self._stops(stops), id=gid, **kw))
        return f"url(#{self.known[key]})"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            off, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            out.append(tag("stop", offset=off, stop_color=colour,
                           stop_opacity=opacity))
        return out

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient, top to bottom of the shape unless told."""
        return self._define("linearGradient", stops, x1=x1, y1=y1, x2=x2, y2=y2,
                            gradientUnits="userSpaceOnUse" if user else None)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        return self._define("radialGradient", stops, cx=cx, cy=cy, r=r, fx=fx, fy=fy,
                            gradientUnits="userSpaceOnUse" if user else None)

    def render(self, body):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" '
                f'baseProfile="tiny" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n')
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        if isinstance(body, (list, tuple)):
            body = "\n".join(body)
        return head + defs + body + "\n</svg>\n"


# ---------------------------------------------------------------------------
# Palette
# ---------------------------------------------------------------------------

INK = "#1e1a18"          # outlines
SKIN = "#f6d3ad"
SKIN_SHADE = "#e2ab80"
GOLD = "#f3c623"
GOLD_LIGHT = "#fff08a"
GOLD_DARK = "#c98a0c"
RED = "#c8201e"
RED_DARK = "#8c1014"
GREEN = "#3a9a2c"
GREEN_DARK = "#1d5a16"
BROWN = "#7a4a1e"
BLUE = "#2f5fb8"
STEEL_LIGHT = "#e4eefb"
STEEL = "#7ea3d8"
STEEL_DARK = "#2c4f8f"
WHITE = "#ffffff"

DENARI, COPPE, BASTONI, SPADE = range(4)

# Colour of the corner value numerals, one per suit.
NUMERAL_INK = ("#b34700", "#b3121a", "#1f6a1a", "#1d3f9a")

# Costume colours of the figures: (main, second, trim)
COSTUME = {
    DENARI: ("#e8ad17", "#c8281e", "#2f5fb8"),
    COPPE: ("#c92a2a", "#2f5fb8", "#f3c623"),
    BASTONI: ("#2e8b3a", "#c8281e", "#f3c623"),
    SPADE: ("#2f5fb8", "#e8ad17", "#c8281e"),
}

CARD_W, CARD_H = 62, 100


def shade(colour, f):
    """Multiply an #rrggbb colour by f (f > 1 lightens towards white)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if f <= 1:
        r, g, b = (round(c * f) for c in (r, g, b))
    else:
        r, g, b = (round(c + (255 - c) * (f - 1)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


# ---------------------------------------------------------------------------
# Suit symbols, each drawn around the origin in its own unit box
# ---------------------------------------------------------------------------


def coin(doc, ornate=False):
    """A golden coin with a red rim, about 20 units across (radius 10)."""
    gold = doc.radial([(0, GOLD_LIGHT), (0.55, GOLD), (1, GOLD_DARK)],
                      cx=0.4, cy=0.35, r=0.7)
    parts = [
        circle(0, 0, 10, fill=RED, stroke=INK, stroke_width=0.6),
        circle(0, 0, 8.3, fill=gold, stroke=RED_DARK, stroke_width=0.4),
        circle(0, 0, 5.9, fill="none", stroke=RED, stroke_width=0.9),
    ]
    petals = 8
    for i in range(petals):
        a = 360 * i / petals
        parts.append(ellipse(0, -3.4, 1.1, 2.2, fill="#e0541a",
                             transform=f"rotate({num(a)})"))
    parts.append(circle(0, 0, 1.8, fill=RED, stroke=RED_DARK, stroke_width=0.3))
    parts.append(circle(0, 0, 0.8, fill=GREEN))
    if ornate:
        for i in range(16):
            a = 360 * i / 16 + 11.25
            parts.append(circle(0, -7.1, 0.45, fill=RED_DARK,
                                transform=f"rotate({num(a)})"))
    return group(parts)


def cup(doc, ornate=False):
    """A red and gold goblet, 24 units high (y -12..12), 18 wide."""
    bowl = doc.linear([(0, "#f0564a"), (0.45, "#d3221e"), (1, "#7e0c10")], 0, 0, 1, 0)
    gold = doc.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 1, 0)
    parts = [
        # foot
        path("M-7,11.6 C-6.6,9.2 -2.6,8.4 -1.6,6.6 L1.6,6.6 C2.6,8.4 6.6,9.2 7,11.6 "
             "Q0,12.8 -7,11.6 Z", fill=gold, stroke=INK, stroke_width=0.6),
        # stem and knob
        rect(-1.3, 0, 2.6, 7, fill=gold, stroke=INK, stroke_width=0.5),
        ellipse(0, 3.4, 2.9, 1.7, fill=gold, stroke=INK, stroke_width=0.5),
        # bowl
        path("M-9,-10.6 C-9,-4 -5.4,-0.6 -2,0.4 L2,0.4 C5.4,-0.6 9,-4 9,-10.6 Z",
             fill=bowl, stroke=INK, stroke_width=0.6),
        # gold band around the bowl
        path("M-8.5,-6.4 Q0,-4.2 8.5,-6.4 L8.1,-4.6 Q0,-2.3 -8.1,-4.6 Z",
             fill=gold, stroke=RED_DARK, stroke_width=0.3),
        # rim and mouth
        ellipse(0, -10.6, 9, 1.9, fill=gold, stroke=INK, stroke_width=0.6),
        ellipse(0, -10.6, 7.2, 1.1, fill="#5a0a0a"),
    ]
    if ornate:
        # jewels set in the band: red, with a blue one in the middle
        for x in (-5.6, -2.8, 0, 2.8, 5.6):
            parts.append(circle(x, -5.3 - abs(x) * 0.08, 0.7, fill=RED if x else BLUE))
        parts.append(path("M-1.3,-1 Q-5,1 -4.2,4.2 Q-3.2,2.4 -1.3,2.2 Z", fill=gold,
                          stroke=INK, stroke_width=0.3))
        parts.append(path("M1.3,-1 Q5,1 4.2,4.2 Q3.2,2.4 1.3,2.2 Z", fill=gold,
                          stroke=INK, stroke_width=0.3))
    return group(parts)


def baton(doc, leaves=False):
    """A knotty green club, 40 units long (y -20 top .. 20 bottom), the thick
    end up."""
    wood = doc.linear([(0, "#8ed66a"), (0.4, "#3f9a2e"), (1, "#184d12")], 0, 0, 1, 0)
    parts = []
    knots = [(-13, -1), (-5, 1), (3, -1), (11, 1)]
    # stubs of cut branches, drawn under the rod
    for y, side in knots:
        x0 = 2.6 * side
        parts.append(path(
            f"M{num(x0 - side * 0.8)},{num(y + 1.6)} L{num(x0 + side * 3.2)},{num(y - 1.4)} "
            f"L{num(x0 + side * 2.2)},{num(y - 3.0)} L{num(x0 - side * 0.8)},{num(y - 1.4)} Z",
            fill=BROWN, stroke=INK, stroke_width=0.5))
        parts.append(ellipse(x0 + side * 2.75, y - 2.25, 0.9, 0.5, fill="#d9a45a",
                             transform=f"rotate({num(-35 * side)} {num(x0 + side * 2.75)} {num(y - 2.25)})"))
    parts.append(path(
        "M-3.3,-18.6 Q0,-21.2 3.3,-18.6 L3.0,-9 Q2.4,-8 2.7,-7 L2.3,6 Q1.8,7 2.1,8 L1.9,19 "
        "Q0,20.6 -1.9,19 L-2.1,8 Q-1.8,7 -2.3,6 L-2.7,-7 Q-2.4,-8 -3.0,-9 Z",
        fill=wood, stroke=INK, stroke_width=0.6))
    # the cut face at the top, and brown bands
    parts.append(ellipse(0, -18.9, 2.6, 1.0, fill="#c7e69a", stroke=GREEN_DARK, stroke_width=0.3))
    for y, w in ((-8.2, 3.0), (7.2, 2.3)):
        parts.append(path(f"M{num(-w)},{num(y - 0.8)} Q0,{num(y + 0.2)} {num(w)},{num(y - 0.8)} "
                          f"L{num(w)},{num(y + 0.6)} Q0,{num(y + 1.6)} {num(-w)},{num(y + 0.6)} Z",
                          fill="#9a5e26", stroke=INK, stroke_width=0.3))
    if leaves:
        for y, side in ((-15, 1), (-2, -1), (9, 1)):
            x = 3 * side
            parts.append(path(
                f"M{num(x)},{num(y)} Q{num(x + side * 4)},{num(y - 4)} {num(x + side * 8)},{num(y - 3)} "
                f"Q{num(x + side * 5)},{num(y + 1)} {num(x)},{num(y)} Z",
                fill="#4cb33a", stroke=GREEN_DARK, stroke_width=0.4))
    return group(parts)


def sword(doc, ornate=False):
    """A straight blue steel sword with a golden hilt, 40 units long
    (point at y -20, pommel at y 20)."""
    blade = doc.linear([(0, STEEL_LIGHT), (0.45, STEEL), (1, STEEL_DARK)], 0, 0, 1, 0)
    gold = doc.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 0, 1)
    parts = [
        path("M0,-20.5 L2.3,-16 L2.3,9 L-2.3,9 L-2.3,-16 Z", fill=blade,
             stroke=INK, stroke_width=0.6),
        line(0, -17.5, 0, 8, stroke=WHITE, stroke_width=0.7, stroke_opacity=0.9),
        # grip
        rect(-1.3, 10.5, 2.6, 6.4, fill="#8a2a12", stroke=INK, stroke_width=0.5),
        line(-1.3, 12.5, 1.3, 13.5, stroke=GOLD, stroke_width=0.5),
        line(-1.3, 14.5, 1.3, 15.5, stroke=GOLD, stroke_width=0.5),
        # crossguard with curled ends
        path("M-7,8.2 Q-7.8,10.6 -5.8,11.3 Q-5,9.8 -3.5,11 L3.5,11 Q5,9.8 5.8,11.3 "
             "Q7.8,10.6 7,8.2 Q3,9.6 0,8.6 Q-3,9.6 -7,8.2 Z",
             fill=gold, stroke=INK, stroke_width=0.5),
        # pommel
        circle(0, 18.6, 2.1, fill=gold, stroke=INK, stroke_width=0.5),
    ]
    if ornate:
        parts.append(circle(0, 9.9, 1.0, fill=RED, stroke=INK, stroke_width=0.3))
        parts.append(circle(0, 18.6, 0.8, fill=RED))
    return group(parts)


SYMBOLS = {DENARI: coin, COPPE: cup, BASTONI: baton, SPADE: sword}

# ---------------------------------------------------------------------------
# Card faces
# ---------------------------------------------------------------------------


def card_frame():
    return rect(0.5, 0.5, CARD_W - 1, CARD_H - 1, rx=3.5, ry=3.5, fill=WHITE,
                stroke="#000000", stroke_width=1)


def corner_numerals(suit, rank):
    """The value in the top-left corner and, upside down, the bottom-right."""
    s = str(rank)
    squeeze = 0.78 if len(s) > 1 else 1.0
    label = group([text(0, 0, s, 10.5, weight="bold", anchor="middle",
                        fill=NUMERAL_INK[suit])],
                  transform=f"translate(8.3,11) scale({num(squeeze)},1)")
    return [label, group([label], transform=f"rotate(180 {CARD_W / 2} {CARD_H / 2})")]


# Pip centres for round symbols (coins, cups)
ROUND_LAYOUT = {
    2: [(31, 28), (31, 72)],
    3: [(19, 23), (31, 50), (43, 77)],
    4: [(20, 29), (42, 29), (20, 71), (42, 71)],
    5: [(19, 26), (43, 26), (31, 50), (19, 74), (43, 74)],
    6: [(20, 22), (42, 22), (20, 50), (42, 50), (20, 78), (42, 78)],
    7: [(17, 21), (45, 21), (31, 35.5), (17, 50), (45, 50), (17, 79), (45, 79)],
}

# Pip positions for long symbols (batons, swords): (x, y, length, angle)
LONG_LAYOUT = {
    2: [(31, 50, 74, -27), (31, 50, 74, 27)],
    3: [(31, 50, 74, -27), (31, 50, 74, 27), (31, 50, 80, 0)],
    4: [(21, 29, 35, 0), (41, 29, 35, 0), (21, 71, 35, 0), (41, 71, 35, 0)],
    5: [(18, 29, 35, 0), (44, 29, 35, 0), (31, 50, 80, 0), (18, 71, 35, 0), (44, 71, 35, 0)],
    6: [(16, 29, 34, 0), (31, 29, 34, 0), (46, 29, 34, 0),
        (16, 71, 34, 0), (31, 71, 34, 0), (46, 71, 34, 0)],
    7: [(16, 28, 32, 0), (31, 28, 32, 0), (46, 28, 32, 0),
        (31, 50, 44, 90),
        (16, 72, 32, 0), (31, 72, 32, 0), (46, 72, 32, 0)],
}

# Cups are taller than coins: a triangle for three, more air between rows of two
CUP_LAYOUT = dict(ROUND_LAYOUT)
CUP_LAYOUT[3] = [(20, 27), (42, 27), (31, 72)]
CUP_LAYOUT[6] = [(20, 24), (42, 24), (20, 50), (42, 50), (20, 76), (42, 76)]

COIN_SIZE = {2: 1.05, 3: 0.95, 4: 0.95, 5: 0.9, 6: 0.78, 7: 0.74}
CUP_SIZE = {2: 1.15, 3: 1.0, 4: 1.0, 5: 0.92, 6: 0.88, 7: 0.76}


def pips(doc, suit, rank):
    """Ranks 2-7: as many suit symbols as the rank."""
    out = []
    if suit in (DENARI, COPPE):
        size = (COIN_SIZE if suit == DENARI else CUP_SIZE)[rank]
        layout = (ROUND_LAYOUT if suit == DENARI else CUP_LAYOUT)[rank]
        for x, y in layout:
            out.append(group([SYMBOLS[suit](doc)], transform=tr(x, y, size)))
    else:
        for x, y, length, angle in LONG_LAYOUT[rank]:
            scale = length / 40
            # short pips are drawn stockier so they keep their shape at 1x,
            # a little less so three abreast or lying across a row
            crowded = rank >= 6
            if length > 60:
                girth = scale
            elif suit == BASTONI:
                girth = scale * (1.2 if angle else 1.45)
            else:
                girth = scale * (1.0 if angle else 1.12 if crowded else 1.35)
            out.append(group([SYMBOLS[suit](doc)], transform=tr(x, y, (girth, scale), angle)))
    return out


def ace_denari(doc):
    """A large coin in a sunburst of red and gold rays, with four leaves."""
    rays = []
    for i in range(24):
        a = math.radians(360 * i / 24)
        r0, r1 = 22.5, 27.5 if i % 2 == 0 else 25.2
        w = math.radians(5.5)
        rays.append(polygon([(31 + r0 * math.sin(a - w), 50 - r0 * math.cos(a - w)),
                             (31 + r1 * math.sin(a), 50 - r1 * math.cos(a)),
                             (31 + r0 * math.sin(a + w), 50 - r0 * math.cos(a + w))],
                            fill=RED if i % 2 == 0 else GOLD, stroke=INK, stroke_width=0.4))
    leaves = [path("M0,-24 Q5,-30 0,-35 Q-5,-30 0,-24 Z", fill=GREEN, stroke=GREEN_DARK,
                   stroke_width=0.5, transform=f"translate(31,50) rotate({a})")
              for a in (45, 135, 225, 315)]
    return leaves + rays + [group([coin(doc, ornate=True)], transform=tr(31, 50, 2.3))]


def ace_coppe(doc):
    """A tall covered chalice: the goblet with a domed, ribbed lid."""
    gold = doc.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 1, 0)
    lid = [
        path("M-8.8,-10.8 Q-8.4,-18.6 0,-19.4 Q8.4,-18.6 8.8,-10.8 Q0,-8.4 -8.8,-10.8 Z",
             fill=gold, stroke=INK, stroke_width=0.5),
        path("M-4.2,-10 Q-4,-16 -1,-19.2 M4.2,-10 Q4,-16 1,-19.2 M0,-9.6 L0,-19.4",
             fill="none", stroke=GOLD_DARK, stroke_width=0.45),
        path("M-8.4,-12.4 Q0,-10.2 8.4,-12.4", fill="none", stroke=RED, stroke_width=0.9),
        rect(-1, -21.2, 2, 2.2, fill=gold, stroke=INK, stroke_width=0.35),
        circle(0, -22.4, 1.4, fill=RED, stroke=INK, stroke_width=0.35),
    ]
    # gold scrolls either side of the stem
    scrolls = [path(f"M{side * 1.3},-0.6 Q{side * 6.5},0 {side * 5.6},4.6 "
                    f"Q{side * 3.8},6.4 {side * 3.2},4.4", fill="none", stroke=GOLD_DARK,
                    stroke_width=1.0, stroke_linecap="round") for side in (-1, 1)]
    # two small leafy sprays at the foot
    sprays = []
    for side in (-1, 1):
        for dx, dy, rot in ((6.8, 9.6, 35), (8.6, 6.8, 55), (9.6, 3.6, 75)):
            sprays.append(ellipse(side * dx, dy, 1.1, 2.5, fill=GREEN, stroke=GREEN_DARK,
                                  stroke_width=0.3, transform=f"rotate({side * rot} {side * dx} {dy})"))
        sprays.append(path(f"M{side * 5.2},11.4 Q{side * 9},9.4 {side * 10},1.8", fill="none",
                           stroke=GREEN_DARK, stroke_width=0.5))
    # the chalice spans local y -23.8 .. 12.8; scale 2.2 puts it at y 10 .. 90
    return [group(sprays + scrolls + [cup(doc, ornate=True)] + lid, transform=tr(31, 62.2, 2.2))]


def ace_bastoni(doc):
    """A big leafy club with a red ribbon tied round it."""
    ribbon = [
        path("M-3.4,2 Q0,3.4 3.4,2 L3.3,4.6 Q0,6 -3.3,4.6 Z", fill=RED, stroke=RED_DARK,
             stroke_width=0.35),
        path("M-3,4 Q-8,6 -9.5,11 Q-7,9.6 -5.6,10.8 Q-5,7.4 -2.6,5 Z", fill=RED,
             stroke=RED_DARK, stroke_width=0.35),
        path("M3,4 Q7.4,7.4 7.4,12.4 Q5.6,10.6 4.2,11.6 Q4.2,8 2.4,5.2 Z", fill=RED,
             stroke=RED_DARK, stroke_width=0.35),
    ]
    return [group([baton(doc, leaves=True)] + ribbon, transform=tr(31, 50, 2.1, -12))]


def ace_spade(doc):
    """A big sword standing in a laurel wreath."""
    laurels = []
    for side in (-1, 1):
        for i in range(6):
            y = 26 - i * 7
            x = side * (12 - i * 0.8)
            laurels.append(ellipse(x, y, 2.0, 4.2, fill=GREEN, stroke=GREEN_DARK,
                                   stroke_width=0.4,
                                   transform=f"translate(31,50) rotate({side * 25} {num(x)} {num(y)})"))
        laurels.append(path(f"M{side * 4},33 Q{side * 15},20 {side * 9},-12", fill="none",
                            stroke=GREEN_DARK, stroke_width=0.8, transform="translate(31,50)"))
    return laurels + [group([sword(doc, ornate=True)], transform=tr(31, 50, 2.2))]


ACES = {DENARI: ace_denari, COPPE: ace_coppe, BASTONI: ace_bastoni, SPADE: ace_spade}


# ---------------------------------------------------------------------------
# Figures: page girl (8), horseman (9), king (10)
# ---------------------------------------------------------------------------


def head(doc, cx, cy, hair, beard=None, long_hair=False, facing=0):
    """A face with eyes and mouth; `facing` shifts the features sideways."""
    skin = doc.radial([(0, "#fde3c5"), (1, SKIN_SHADE)], cx=0.4, cy=0.4, r=0.7)
    parts = []
    if long_hair:
        # two locks falling behind the face onto the shoulders
        for side in (-1, 1):
            parts.append(path(
                f"M{num(cx + side * 4.6)},{num(cy - 3.4)} "
                f"C{num(cx + side * 8.2)},{num(cy + 1.5)} {num(cx + side * 8.6)},{num(cy + 9)} "
                f"{num(cx + side * 6.6)},{num(cy + 12.6)} L{num(cx + side * 3.4)},{num(cy + 11.2)} "
                f"C{num(cx + side * 4.8)},{num(cy + 7)} {num(cx + side * 4.6)},{num(cy + 3)} "
                f"{num(cx + side * 3.6)},{num(cy)} Z",
                fill=hair, stroke=INK, stroke_width=0.5))
    parts.append(ellipse(cx, cy, 4.9, 5.8, fill=skin, stroke=INK, stroke_width=0.6))
    parts.append(path(
        f"M{num(cx - 5)},{num(cy - 0.5)} Q{num(cx - 5.4)},{num(cy - 6.8)} {num(cx)},{num(cy - 6.2)} "
        f"Q{num(cx + 5.4)},{num(cy - 6.8)} {num(cx + 5)},{num(cy - 0.5)} "
        f"Q{num(cx + 3)},{num(cy - 4.4)} {num(cx)},{num(cy - 4.2)} Q{num(cx - 3)},{num(cy - 4.4)} "
        f"{num(cx - 5)},{num(cy - 0.5)} Z", fill=hair, stroke=INK, stroke_width=0.4))
    ex = cx + facing
    parts.append(circle(ex - 1.9, cy - 0.6, 0.65, fill=INK))
    parts.append(circle(ex + 1.9, cy - 0.6, 0.65, fill=INK))
    parts.append(path(f"M{num(ex - 0.4)},{num(cy + 0.2)} L{num(ex - 0.9)},{num(cy + 2)} "
                      f"L{num(ex + 0.2)},{num(cy + 2.1)}", fill="none", stroke=SKIN_SHADE,
                      stroke_width=0.5))
    if beard:
        parts.append(path(
            f"M{num(cx - 4.6)},{num(cy + 1)} Q{num(cx - 4.4)},{num(cy + 8.6)} {num(cx)},{num(cy + 9.4)} "
            f"Q{num(cx + 4.4)},{num(cy + 8.6)} {num(cx + 4.6)},{num(cy + 1)} "
            f"Q{num(cx + 3)},{num(cy + 3.8)} {num(cx)},{num(cy + 3.4)} Q{num(cx - 3)},{num(cy + 3.8)} "
            f"{num(cx - 4.6)},{num(cy + 1)} Z", fill=beard, stroke=INK, stroke_width=0.4))
        parts.append(path(f"M{num(ex - 1.3)},{num(cy + 3.5)} Q{num(ex)},{num(cy + 4.3)} "
                          f"{num(ex + 1.3)},{num(cy + 3.5)}", fill="none", stroke="#a02020",
                          stroke_width=0.6))
    else:
        parts.append(path(f"M{num(ex - 1.2)},{num(cy + 3)} Q{num(ex)},{num(cy + 3.9)} "
                          f"{num(ex + 1.2)},{num(cy + 3)}", fill="none", stroke="#c02828",
                          stroke_width=0.7))
        parts.append(circle(ex - 2.9, cy + 1.8, 0.9, fill="#f2a0a0", fill_opacity=0.7))
        parts.append(circle(ex + 2.9, cy + 1.8, 0.9, fill="#f2a0a0", fill_opacity=0.7))
    return parts


def hand(cx, cy, r=1.9):
    return circle(cx, cy, r, fill=SKIN, stroke=INK, stroke_width=0.5)


def held(doc, suit, hx, hy, size=1.0, angle=0):
    """The suit symbol held in a hand at (hx, hy): coins and cups rest on
    the hand, batons and swords are gripped near their lower end."""
    if suit == DENARI:
        return [group([coin(doc)], transform=tr(hx, hy - 7.2 * size, 0.78 * size)), hand(hx, hy)]
    if suit == COPPE:
        return [group([cup(doc)], transform=tr(hx, hy - 9.5 * size, 0.82 * size)), hand(hx, hy)]
    # long symbols are gripped this far below their centre (in symbol units)
    grip = 14 if suit == BASTONI else 13.6
    sym = baton(doc) if suit == BASTONI else sword(doc)
    a = math.radians(angle)
    cx, cy = hx + math.sin(a) * grip * size, hy - math.cos(a) * grip * size
    return [group([sym], transform=tr(cx, cy, size, angle)), hand(hx, hy)]


def symbol_arm(doc, suit, shoulder, sleeve, width, round_pose, long_pose):
    """The arm that shows the suit symbol: raised high for coins and cups
    (round_pose = elbow, hand, size), lower with a baton or sword standing
    up from the fist (long_pose = elbow, hand, size, angle)."""
    if suit in (DENARI, COPPE):
        elbow, fist, size = round_pose
        angle = 0
    else:
        elbow, fist, size, angle = long_pose
    return [limb([shoulder, elbow, fist], width, sleeve)] + held(doc, suit, *fist, size, angle)


def figure_group(parts):
    """Figures are drawn on a 62 x 100 stage; shrink them a little towards
    the top so the lower corner value stays clear."""
    return [group(parts, transform="translate(31,6) scale(0.93) translate(-31,-6)")]


def ground(doc):
    grass = doc.linear([(0, "#8cc85a"), (1, "#4c8a2a")])
    return path("M7,92.5 Q31,88.5 55,92.5 L55,95 Q31,97 7,95 Z", fill=grass,
                stroke=GREEN_DARK, stroke_width=0.4)


def figure_fante(doc, suit):
    """A girl in a long dress, her suit symbol raised in her right hand."""
    main, second, trim = COSTUME[suit]
    skirt = doc.linear([(0, main), (0.55, main), (1, shade(main, 0.6))], 0, 0, 1, 0)
    parts = [ground(doc)]
    # feet
    parts.append(ellipse(26, 92.2, 3.2, 1.6, fill=INK))
    parts.append(ellipse(36, 92.2, 3.2, 1.6, fill=INK))
    # skirt with folds and hem
    parts.append(path("M23,52 L39,52 Q44,70 48,90 Q31,93.5 14,90 Q18,70 23,52 Z",
                      fill=skirt, stroke=INK, stroke_width=0.7))
    for x0, x1 in ((27, 23), (31, 31), (35, 39)):
        parts.append(path(f"M{x0},55 Q{(x0 + x1) / 2 + 0.5},72 {x1},90.5", fill="none",
                          stroke=shade(main, 0.55), stroke_width=0.6))
    parts.append(path("M14.6,87.6 Q31,91 47.4,87.6 L48,90 Q31,93.5 14,90 Z", fill=trim,
                      stroke=INK, stroke_width=0.5))
    # apron
    parts.append(path("M26.5,53 L35.5,53 L37,78 Q31,80 25,78 Z", fill="#fbf7ec",
                      stroke=INK, stroke_width=0.5))
    # left arm on the hip
    parts.append(limb([(23.5, 35), (17.5, 45), (23, 52)], 4.2, second))
    parts.append(hand(23.5, 52))
    # bodice
    parts.append(path("M23,34 Q31,31 39,34 L38.5,46 L40,53 L22,53 L23.5,46 Z",
                      fill=second, stroke=INK, stroke_width=0.7))
    parts.append(path("M27,34.5 L31,44 L35,34.5", fill="none", stroke=trim, stroke_width=0.9))
    parts.append(rect(22.5, 49.6, 17, 3.2, fill=trim, stroke=INK, stroke_width=0.4))
    # neck and head
    parts.append(rect(29.4, 27, 3.2, 5.5, fill=SKIN, stroke=INK, stroke_width=0.4))
    parts.extend(head(doc, 31, 22.5, "#b86a1e", long_hair=True))
    # cap with a feather
    parts.append(path("M25,18.5 Q26,12.2 32,12.6 Q38,12.8 37.6,18 Q31,15.8 25,18.5 Z",
                      fill=main, stroke=INK, stroke_width=0.5))
    parts.append(path("M35.5,14 Q41,6 44,9.5 Q40,10 36.4,15.2 Z", fill=WHITE,
                      stroke=INK, stroke_width=0.4))
    # right arm with the symbol
    parts += symbol_arm(doc, suit, (38.5, 35), second, 4.2,
                        ((44.5, 38), (46, 28.5), 1.0), ((45, 46), (46.5, 41), 0.82, 8))
    return figure_group(parts)


def figure_cavallo(doc, suit):
    """A rider on a horse walking to the left, the horse in a caparison of
    the suit's colours."""
    main, second, trim = COSTUME[suit]
    coat = doc.linear([(0, "#fbf8f2"), (1, "#c9c2b6")])
    drape = doc.linear([(0, main), (1, shade(main, 0.65))])
    parts = [ground(doc)]
    horse = "#f4efe6"
    # far legs (darker), then body, near legs
    for pts_ in ([(40, 72), (41.5, 82), (40.5, 91)], [(22, 71), (19, 79), (22, 84)]):
        parts.append(limb(pts_, 3.2, "#d7cfc2"))
    parts.append(limb([(48, 69), (50.5, 80), (48.5, 91)], 3.4, horse))
    parts.append(limb([(25, 71), (25.5, 81), (26, 91)], 3.4, horse))
    for hx, hy in ((26.6, 91.3), (49, 91.3), (40.8, 91.3)):
        parts.append(rect(hx - 2.2, hy - 1.3, 4.2, 2.2, fill=INK, rx=0.6))
    parts.append(rect(20.2, 83.2, 3.6, 2.2, fill=INK, rx=0.6,
                      transform="rotate(-40 22 84)"))
    # tail
    parts.append(path("M52,60 Q58.5,66 55,82 Q53.5,72 50.5,64 Z", fill="#8a6a4a",
                      stroke=INK, stroke_width=0.5))
    # body
    parts.append(path("M22,60 Q35,56 51,60 Q55,66 51,72 Q37,76 22,72 Q17,66 22,60 Z",
                      fill=coat, stroke=INK, stroke_width=0.7))
    # neck and head, reaching up to the left
    parts.append(path("M28,60 Q22,52 20,45.6 L16.2,39.8 Q14.6,40.4 13.6,42 "
                      "Q9,46.6 5.4,50.4 Q4.2,52.6 6,54.2 Q8,55.2 10.6,53.4 L14.2,51.6 "
                      "Q17,61 21.4,69.4 Z", fill=coat, stroke=INK, stroke_width=0.7))
    parts.append(path("M15.2,41 L15.8,36.4 L18,41.2 Z", fill=horse, stroke=INK,
                      stroke_width=0.5))
    # mane along the crest
    parts.append(path("M16.6,40.4 Q22,44 24.6,51 Q27,56 29.6,59.6 Q24.6,57.6 22.6,53 "
                      "Q20.4,47.4 16.4,43.2 Z", fill="#8a6a4a", stroke=INK, stroke_width=0.4))
    parts.append(circle(12.4, 45.6, 0.75, fill=INK))
    parts.append(circle(6.6, 51.8, 0.5, fill=INK))
    # bridle and reins
    parts.append(polyline([(9.2, 53), (11.4, 49.4), (14.6, 44.4), (15.6, 41.6)], fill="none",
                          stroke=second, stroke_width=0.9))
    parts.append(path("M9.4,52.6 Q20,57 30,52.5", fill="none", stroke=INK, stroke_width=0.5))
    # caparison
    hem = "M20.5,59.5 Q36,54.5 52.5,59.5 L52.5,70"
    for i in range(6):
        x = 52.5 - i * 5.3
        hem += f" Q{num(x - 2.6)},{num(74.5 if i % 2 == 0 else 74)} {num(x - 5.3)},{num(71)}"
    hem += " Z"
    parts.append(path(hem, fill=drape, stroke=INK, stroke_width=0.6))
    parts.append(path("M21,65 Q36,61 52.3,65", fill="none", stroke=trim, stroke_width=1.4))
    # the rider: leg, body, arm, head, hat
    parts.append(limb([(35.5, 58), (37.5, 66), (35, 73)], 4.0, second))
    parts.append(path("M32,73 L37.5,73 Q38.5,75.8 35.6,75.8 L32,75.8 Z", fill=INK))
    parts.append(path("M29.5,40 Q34,37.6 38.5,40 L40,58.5 Q34,61 28,58.5 Z", fill=main,
                      stroke=INK, stroke_width=0.7))
    parts.append(rect(28.3, 52, 11.4, 2.4, fill=trim, stroke=INK, stroke_width=0.3))
    parts.append(limb([(30.5, 42), (26, 49), (29.5, 52.5)], 3.4, main))
    parts.append(hand(30, 52.5, 1.6))
    parts.append(rect(32.5, 33.5, 3, 4.5, fill=SKIN, stroke=INK, stroke_width=0.4))
    parts.extend(head(doc, 34, 29, "#5a3414", facing=-0.6))
    # plumed hat
    parts.append(path("M27.5,25 Q34,21.5 40.5,25 Q40,18.5 34,18.3 Q28,18.5 27.5,25 Z",
                      fill=second, stroke=INK, stroke_width=0.5))
    parts.append(path("M28,24.6 L40,24.6", stroke=INK, stroke_width=0.6))
    parts.append(path("M36,19.5 Q37,11.5 43,12 Q39,14.5 37.6,20.5 Z", fill=trim,
                      stroke=INK, stroke_width=0.4))
    # arm with the symbol
    parts += symbol_arm(doc, suit, (38, 42), main, 3.4,
                        ((45, 44), (47.5, 35), 0.95), ((45, 50), (47, 46), 0.8, 14))
    return figure_group(parts)


def figure_re(doc, suit):
    """A crowned king in a long robe and an ermine-trimmed cloak."""
    main, second, trim = COSTUME[suit]
    robe = doc.linear([(0, shade(main, 1.0)), (0.6, main), (1, shade(main, 0.6))], 0, 0, 1, 0)
    cloak = doc.linear([(0, second), (1, shade(second, 0.55))], 0, 0, 1, 0)
    gold = doc.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 1, 0)
    parts = [ground(doc)]
    # cloak behind the figure
    parts.append(path("M22,33 Q12,58 11,90 Q31,93 51,90 Q50,58 40,33 Z", fill=cloak,
                      stroke=INK, stroke_width=0.7))
    # robe
    parts.append(path("M24,35 L38,35 Q42,62 44,90 Q31,92.5 18,90 Q20,62 24,35 Z",
                      fill=robe, stroke=INK, stroke_width=0.7))
    parts.append(path("M31,40 L31,90.5", stroke=trim, stroke_width=1.2))
    # ermine hem
    parts.append(path("M17.8,86.6 Q31,89.4 44.2,86.6 L44.4,90 Q31,92.6 17.6,90 Z",
                      fill=WHITE, stroke=INK, stroke_width=0.5))
    for x in (21, 26, 31, 36, 41):
        parts.append(path(f"M{x},87.9 l0.5,1.5 l-1,0 Z", fill=INK))
    # shoes
    parts.append(ellipse(26, 91.6, 3, 1.5, fill=INK))
    parts.append(ellipse(36, 91.6, 3, 1.5, fill=INK))
    # belt
    parts.append(rect(22.2, 52, 17.6, 2.8, fill=gold, stroke=INK, stroke_width=0.4))
    # left arm across holding a sceptre
    parts.append(line(19.5, 30, 17, 82, stroke=INK, stroke_width=1.9, stroke_linecap="round"))
    parts.append(line(19.5, 30, 17, 82, stroke=GOLD, stroke_width=1.0, stroke_linecap="round"))
    parts.append(circle(19.6, 29, 2, fill=gold, stroke=INK, stroke_width=0.4))
    parts.append(limb([(25, 37), (20, 46), (18.6, 54)], 4.4, main))
    parts.append(hand(18.6, 54.5))
    # ermine collar
    parts.append(path("M22,34.5 Q31,40 40,34.5 Q39,31.6 31,32 Q23,31.6 22,34.5 Z",
                      fill=WHITE, stroke=INK, stroke_width=0.5))
    for x in (25, 31, 37):
        parts.append(path(f"M{x},34.4 l0.5,1.4 l-1,0 Z", fill=INK))
    # head with beard
    parts.extend(head(doc, 31, 23.5, "#6a4020", beard="#7a4a22"))
    # crown
    parts.append(path("M25,19.5 L24.4,11.2 L27.4,14.6 L29.4,9.4 L31,13.6 L32.6,9.4 "
                      "L34.6,14.6 L37.6,11.2 L37,19.5 Q31,17.6 25,19.5 Z",
                      fill=gold, stroke=INK, stroke_width=0.6))
    for x, y, c in ((24.4, 11.2, RED), (29.4, 9.4, BLUE), (32.6, 9.4, BLUE), (37.6, 11.2, RED)):
        parts.append(circle(x, y, 0.9, fill=c, stroke=INK, stroke_width=0.3))
    parts.append(circle(31, 16.6, 1.1, fill=RED, stroke=INK, stroke_width=0.3))
    # right arm with the symbol
    parts += symbol_arm(doc, suit, (37.5, 37), main, 4.4,
                        ((44, 43), (46.5, 34.5), 1.05), ((45, 50), (46.5, 45), 0.85, 10))
    return figure_group(parts)


FIGURES = {8: figure_fante, 9: figure_cavallo, 10: figure_re}


def card_svg(card_id):
    suit, rank = (card_id - 1) // 10, (card_id - 1) % 10 + 1
    doc = Doc(CARD_W, CARD_H)
    body = [card_frame()]
    if rank == 1:
        body += ACES[suit](doc)
    elif rank in FIGURES:
        body += FIGURES[rank](doc, suit)
    else:
        body += pips(doc, suit, rank)
    body += corner_numerals(suit, rank)
    return doc.render(body)


# ---------------------------------------------------------------------------
# Card back: a black-and-white woven lattice inside a dark grey edge
# ---------------------------------------------------------------------------


def clip_polygon(points, x0, y0, x1, y1):
    """Sutherland-Hodgman clipping of a polygon to an axis-aligned box."""
    def clip(poly, inside, cross):
        out = []
        for i, cur in enumerate(poly):
            prev = poly[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def at_x(x):
        return lambda p, q: (x, p[1] + (q[1] - p[1]) * (x - p[0]) / (q[0] - p[0]))

    def at_y(y):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1]), y)

    poly = list(points)
    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not poly:
            break
        poly = clip(poly, inside, cross)
    return poly


def woven_lattice(x0, y0, x1, y1, period=6.0, band=3.6):
    """Two families of white diagonal bands on black, each band passing
    alternately over and under the bands it crosses. Works in the rotated
    frame u = x + y, v = x - y (scaled), and clips everything to the box."""
    k = 1 / math.sqrt(2)

    def to_xy(u, v):
        return ((u + v) * k, (u - v) * k)

    def quad(u0, u1, v0, v1):
        return [to_xy(u0, v0), to_xy(u1, v0), to_xy(u1, v1), to_xy(u0, v1)]

    umin, umax = (x0 + y0) * k, (x1 + y1) * k
    vmin, vmax = (x0 - y1) * k, (x1 - y0) * k
    h = band / 2
    i0, i1 = math.floor(umin / period) - 1, math.ceil(umax / period) + 1
    j0, j1 = math.floor(vmin / period) - 1, math.ceil(vmax / period) + 1
    out = [rect(x0, y0, x1 - x0, y1 - y0, fill="#000000")]

    def shape(points, **kw):
        clipped = clip_polygon(points, x0, y0, x1, y1)
        if len(clipped) >= 3:
            out.append(path(poly_d(clipped), **kw))

    # the bands themselves
    for i in range(i0, i1 + 1):
        shape(quad(i * period - h, i * period + h, vmin - period, vmax + period), fill=WHITE)
    for j in range(j0, j1 + 1):
        shape(quad(umin - period, umax + period, j * period - h, j * period + h), fill=WHITE)
    # at every crossing the band underneath dips into shadow on both sides
    # of the band on top
    for i in range(i0, i1 + 1):
        for j in range(j0, j1 + 1):
            u, v = i * period, j * period
            if (i + j) % 2 == 0:      # the u-band is on top: shade the v-band
                for side in (-1, 1):
                    a, b = sorted((u + side * h, u + side * (h + 0.3 * band)))
                    shape(quad(a, b, v - h, v + h), fill="#7a7a7a")
            else:
                for side in (-1, 1):
                    a, b = sorted((v + side * h, v + side * (h + 0.3 * band)))
                    shape(quad(u - h, u + h, a, b), fill="#7a7a7a")
    return out


def back_svg():
    w, h = 64, 102
    doc = Doc(w, h)
    edge = doc.linear([(0, "#5a5a5a"), (1, "#2c2c2c")], 0, 0, 1, 1)
    body = [
        rect(0.5, 0.5, w - 1, h - 1, rx=3.5, ry=3.5, fill=edge, stroke="#101010", stroke_width=1),
    ]
    body += woven_lattice(5, 5, w - 5, h - 5, period=7.0, band=4.2)
    body.append(rect(4.5, 4.5, w - 9, h - 9, fill="none", stroke="#d8d8d8", stroke_width=1))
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
    w, h = 500, 400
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
    shade_ = doc.linear([(0, TIER_TOP), (1, TIER_BOTTOM)], 0, y, 0, y + h, user=True)
    parts = [rect(x, y, w, h, fill=shade_)]
    # a bright lip along the top edge and a darker line at the foot
    parts.append(rect(x, y, w, 2, fill="#fff6d8"))
    parts.append(rect(x, y + h - 1.5, w, 1.5, fill="#b39458"))
    # stone joints: two courses of staggered blocks, drawn faintly
    block = 30
    mid = y + h / 2 if t < 7 else y + 34
    parts.append(line(x, mid, x + w, mid, stroke="#c9aa6e", stroke_width=1))
    for row, (top, bottom) in enumerate(((y + 2, mid), (mid, y + h - 1.5))):
        offset = (block / 2) * ((row + t) % 2)
        jx = x + offset + block
        while jx < x + w - 4:
            parts.append(line(jx, top, jx, bottom, stroke="#c9aa6e", stroke_width=1))
            jx += block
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


def outlined_text(x, y, s, size, fill, outline, width=1.2, family="DejaVu Serif", weight="bold",
                  anchor="start", **kw):
    """Text with an outline, made of copies nudged round the main one
    (stroked text is not reliable across renderers)."""
    out = []
    steps = 12
    for i in range(steps):
        a = 2 * math.pi * i / steps
        out.append(text(x + width * math.cos(a), y + width * math.sin(a), s, size, family,
                        weight, anchor, fill=outline, **kw))
    out.append(text(x, y, s, size, family, weight, anchor, fill=fill, **kw))
    return out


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
    out = [ellipse(cx + 8, cy + ry + 4, rx * 0.9, 7, fill="#2f5a44", fill_opacity=0.25)]
    for pts_, stops, (x1, y1, x2, y2) in faces:
        out.append(polygon(pts_, fill=doc.linear(stops, x1, y1, x2, y2), stroke="#5a3a04",
                           stroke_width=1, stroke_linejoin="round"))
    # a glint along the lit edge
    out.append(polyline([top, front], fill="none", stroke="#fffbe0", stroke_width=1.4,
                        stroke_opacity=0.8))
    out.append(polyline([(top[0] - 0.5, top[1] + 3), (left[0] + 6, left[1] - 3)], fill="none",
                        stroke="#fffde8", stroke_width=1.0, stroke_opacity=0.7))
    return out


def splash_svg():
    w, h = 300, 221
    doc = Doc(w, h)
    body = bevel_panel(doc, w, h, "#c4ecd2", "#f2fff7", "#7fae93")
    body += octahedron(doc, 150, 104, 72, 86, 20)
    body += outlined_text(150, 86, "La", 30, "#000000", "#fff6c8", 1.3, anchor="middle",
                          font_style="italic")
    body += outlined_text(150, 138, "Zelora", 54, "#000000", "#fff6c8", 1.6, anchor="middle",
                          font_style="italic")
    body.append(text(284, 206, "by Brivandi", 13, "DejaVu Sans", "bold", "end",
                     fill="#1f4a34", font_style="italic"))
    return doc.render(body)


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
        text(5.5, 22.5, "Bri", 17, weight="bold", fill=WHITE),
        text(38, 22.5, "vandi", 17, weight="bold", fill="#123f9c"),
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
        text(x + w / 2, y + 24, title, 15, weight="bold", anchor="middle", fill=WHITE),
    ]
    step = (h - 50) / len(games)
    symbols = (coin, cup, baton, sword)
    for i, game in enumerate(games):
        ty = y + 40 + step * (i + 0.5)
        size = 0.62 if i % 4 in (0, 1) else 0.42
        parts.append(group([symbols[i % 4](doc)], transform=tr(x + 20, ty, size,
                                                               40 if i % 4 >= 2 else 0)))
        parts.append(text(x + 34, ty + 5, game, 15, fill="#143a18"))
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
        text(w / 2, 130, "Visita il nostro sito: tanti altri giochi di carte italiani!", 15,
             anchor="middle", fill="#4a2a00", font_style="italic"),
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
    "hand.svg": hand_svg,
}

if __name__ == "__main__":
    main()
