"""The four suit signs and the pip cards (aces and 2 to 7) built from them."""

import math

from svg_kit import *  # noqa: F401,F403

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


WOOD_LIGHT, WOOD, WOOD_DARK = "#d39a5a", "#96602c", "#4e2c10"
CUT_FACE = "#efd3a0"

# Half-widths of the club from the grip (t = 0, y 20) to the head (t = 1,
# y -20), and knobs as (t, side, size) bulging out of the outline.
CLUB_KNOBS = ((0.3, 1, 0.8), (0.46, -1, 1.0), (0.6, 1, 1.1), (0.72, -1, 1.3),
              (0.84, 1, 1.3), (0.93, -1, 1.1))
# Cut branch stubs as (t, side, length).
CLUB_STUBS = ((0.38, -1, 3.2), (0.55, 1, 3.6), (0.78, -1, 3.8))


def club_outline():
    """Points around a knobbly cudgel, 40 long: thin grip below, thick head."""
    def half(t):
        return 1.7 + 3.3 * t ** 1.6

    def bump(t, side):
        return sum(size * math.exp(-((t - kt) / 0.035) ** 2)
                   for kt, ks, size in CLUB_KNOBS if ks == side)
    steps = 24
    right = [(half(t) + bump(t, 1), 20 - 40 * t) for t in (k / steps for k in range(steps + 1))]
    left = [(-half(t) - bump(t, -1), 20 - 40 * t) for t in (k / steps for k in range(steps + 1))]
    # the head ends in a lumpy dome, the grip in a rounded butt
    top = [(4.2, -21.2), (1.5, -22.4), (-2.0, -22.0), (-4.6, -20.8)]
    butt = [(-1.2, 21.2), (1.2, 21.2)]
    return [butt[1]] + right + top + left[::-1] + [butt[0]]


def baton(doc, leaves=False):
    """A wooden club, 40 units long (y -20 head .. 20 grip): a knobbly cudgel
    of brown wood, thick and knotted at the head, thinner at the grip, with
    cut branch stubs; `leaves` adds a sprig of green as an accent."""
    wood = doc.linear([(0, WOOD_LIGHT), (0.45, WOOD), (1, WOOD_DARK)], 0, 0, 1, 0)
    parts = []
    for t, side, length in CLUB_STUBS:
        y = 20 - 40 * t
        x0 = side * (1.7 + 3.3 * t ** 1.6 - 0.6)
        dx, dy = side * length * 0.8, -length * 0.62
        parts.append(path(
            f"M{num(x0)},{num(y + 1.3)} L{num(x0 + dx + side * 0.5)},{num(y + dy + 0.8)} "
            f"L{num(x0 + dx - side * 0.6)},{num(y + dy - 0.6)} L{num(x0)},{num(y - 1.6)} Z",
            fill=WOOD, stroke=INK, stroke_width=0.5, stroke_linejoin="round"))
        parts.append(ellipse(x0 + dx, y + dy, 1.05, 0.6, fill=CUT_FACE, stroke=WOOD_DARK,
                             stroke_width=0.3,
                             transform=f"rotate({num(-side * 38)} {num(x0 + dx)} {num(y + dy)})"))
    parts.append(path(smooth_d(club_outline()) + " Z", fill=wood, stroke=INK, stroke_width=0.6,
                      stroke_linejoin="round"))
    # grain and knots
    parts.append(path("M-0.8,18 Q-1.4,6 -0.6,-4 Q0.2,-12 -1.6,-19", fill="none",
                      stroke=WOOD_DARK, stroke_width=0.35, stroke_opacity=0.7))
    parts.append(path("M1.6,-20 Q2.6,-10 1.4,-2", fill="none", stroke=WOOD_LIGHT,
                      stroke_width=0.5, stroke_opacity=0.8))
    for x, y, r in ((-1.9, -9.5, 0.9), (2.0, -15.6, 1.0), (0.6, 2.5, 0.7), (-2.6, -17.4, 0.7)):
        parts.append(ellipse(x, y, r, r * 0.7, fill=WOOD_DARK, stroke=WOOD_LIGHT,
                             stroke_width=0.25))
    # the sawn end of the head
    parts.append(ellipse(-0.2, -21.3, 3.3, 1.0, fill=CUT_FACE, stroke=WOOD_DARK,
                         stroke_width=0.35))
    if leaves:
        for x, y, side, rot in ((4.6, -12.5, 1, -30), (-4.4, -3.5, -1, 25)):
            parts.append(path(
                f"M{num(x)},{num(y)} Q{num(x + side * 3.5)},{num(y - 3.5)} {num(x + side * 7)},{num(y - 2)} "
                f"Q{num(x + side * 4)},{num(y + 1.2)} {num(x)},{num(y)} Z",
                fill=GREEN, stroke=GREEN_DARK, stroke_width=0.4))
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
    4: [(21, 30, 32, 0), (41, 30, 32, 0), (21, 69, 32, 0), (41, 69, 32, 0)],
    5: [(18, 30, 32, 0), (44, 30, 32, 0), (31, 50, 72, 0), (18, 69, 32, 0), (44, 69, 32, 0)],
    6: [(17, 30, 32, 0), (31, 30, 32, 0), (45, 30, 32, 0),
        (17, 69, 32, 0), (31, 69, 32, 0), (45, 69, 32, 0)],
    7: [(17, 29, 30, 0), (31, 29, 30, 0), (45, 29, 30, 0),
        (31, 50, 44, 90),
        (17, 71, 30, 0), (31, 71, 30, 0), (45, 71, 30, 0)],
}

# Cups are taller than coins: a triangle for three, more air between rows of two
CUP_LAYOUT = dict(ROUND_LAYOUT)
CUP_LAYOUT[3] = [(20, 27), (42, 27), (31, 72)]
CUP_LAYOUT[7] = [(17, 22), (45, 22), (31, 36), (17, 51), (45, 51), (17, 76), (45, 76)]
CUP_LAYOUT[6] = [(19, 22), (43, 22), (19, 50), (43, 50), (19, 78), (43, 78)]

COIN_SIZE = {2: 1.05, 3: 0.95, 4: 0.95, 5: 0.9, 6: 0.78, 7: 0.74}
CUP_SIZE = {2: 1.15, 3: 1.0, 4: 1.0, 5: 0.92, 6: 0.76, 7: 0.76}

# Swords from the 4 up stand side by side at full length, points up and down
# by turns so that neighbouring hilts never meet: (count, spacing, girth).
SWORD_ROWS = {4: (11, 0.8), 5: (9.5, 0.72), 6: (8.2, 0.66), 7: (7.0, 0.6)}
SWORD_LENGTH = 70


def pips(doc, suit, rank):
    """Ranks 2-7: as many suit symbols as the rank."""
    out = []
    if suit in (DENARI, COPPE):
        size = (COIN_SIZE if suit == DENARI else CUP_SIZE)[rank]
        layout = (ROUND_LAYOUT if suit == DENARI else CUP_LAYOUT)[rank]
        for x, y in layout:
            out.append(group([SYMBOLS[suit](doc)], transform=tr(x, y, size)))
    elif suit == SPADE and rank in SWORD_ROWS:
        spacing, girth = SWORD_ROWS[rank]
        scale = SWORD_LENGTH / 40
        for k in range(rank):
            x = 31 + (k - (rank - 1) / 2) * spacing
            out.append(group([sword(doc)], transform=tr(x, 50, (girth * scale, scale),
                                                        0 if k % 2 == 0 else 180)))
    else:
        for x, y, length, angle in LONG_LAYOUT[rank]:
            scale = length / 40
            # short pips are drawn stockier so they keep their shape at 1x,
            # a little less so three abreast or lying across a row
            crowded = rank >= 6
            if length > 60:
                girth = scale * (0.85 if suit == BASTONI else 1)
            elif suit == BASTONI:
                girth = scale * (1.0 if angle else 1.15)
            else:
                girth = scale * (1.0 if angle else 1.12 if crowded else 1.35)
            out.append(group([SYMBOLS[suit](doc)], transform=tr(x, y, (girth, scale), angle)))
    return out


def eagle(doc):
    """A crowned eagle, wings spread and head turned left, about 24 units
    across and 26 high around the origin: the emblem struck on the large coin."""
    dark, wing = "#2a1a10", "#5a2a14"
    parts = []
    for side in (-1, 1):
        # each wing: four feathers fanning out and down from the shoulder
        for k in range(4):
            a = math.radians(side * (62 + 17 * k))
            length = 11.5 - 1.4 * k
            x1, y1 = side * 2.6 + math.sin(a) * length, -3.4 - math.cos(a) * length
            parts.append(path(
                f"M{num(side * 2.2)},{num(-5.4)} Q{num((side * 2.2 + x1) / 2 - side * 0.2)},"
                f"{num((-5.4 + y1) / 2 - 2.2)} {num(x1)},{num(y1)} "
                f"Q{num((side * 2.4 + x1) / 2 + side * 0.3)},{num((-1.6 + y1) / 2 + 1.4)} "
                f"{num(side * 2.4)},{num(-1.6)} Z", fill=wing, stroke=dark, stroke_width=0.35))
    # tail, legs and body
    parts.append(path("M-2.2,5 L-4.2,11.2 L-1.4,10 L0,12 L1.4,10 L4.2,11.2 L2.2,5 Z",
                      fill=wing, stroke=dark, stroke_width=0.35))
    for side in (-1, 1):
        parts.append(path(f"M{side * 1.4},4.4 L{side * 3.6},7.6 M{side * 3.6},7.6 "
                          f"l{side * 1.2},-0.3 M{side * 3.6},7.6 l{side * 0.4},1.1",
                          fill="none", stroke=RED_DARK, stroke_width=0.7, stroke_linecap="round"))
    parts.append(ellipse(0, 0.3, 3.1, 5.6, fill=wing, stroke=dark, stroke_width=0.4))
    parts.append(path("M-1.8,-2.5 Q0,-1 1.8,-2.5 M-1.6,0.3 Q0,1.8 1.6,0.3 M-1.2,3 Q0,4.2 1.2,3",
                      fill="none", stroke=GOLD, stroke_width=0.35))
    # neck and head turned left, with a hooked beak and an eye
    parts.append(path("M-1.6,-5 Q-2.4,-8 -1.4,-9.6 Q0.6,-10.6 1.8,-9 Q1.8,-7 1.6,-5 Z",
                      fill=wing, stroke=dark, stroke_width=0.4))
    parts.append(path("M-1.6,-9.4 L-4,-8.8 Q-4.2,-7.6 -3,-7.6 L-1.7,-8 Z", fill=GOLD,
                      stroke=dark, stroke_width=0.3))
    parts.append(circle(-0.4, -8.9, 0.45, fill=GOLD_LIGHT))
    # a small crown
    parts.append(path("M-1.9,-10.2 L-2.3,-12.8 L-1,-11.6 L0,-13.4 L1,-11.6 L2.3,-12.8 L1.9,-10.2 Z",
                      fill=GOLD, stroke=dark, stroke_width=0.3))
    return group(parts)


def ace_denari(doc):
    """A large coin struck as a medallion: a red rim with gold beads, a
    laurel wreath round the field, and a crowned eagle at its centre."""
    gold = doc.radial([(0, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DARK)], cx=0.4, cy=0.35, r=0.75)
    parts = [circle(31, 50, 27, fill=RED, stroke=INK, stroke_width=0.8),
             circle(31, 50, 23.6, fill=gold, stroke=RED_DARK, stroke_width=0.6)]
    for k in range(28):
        a = math.radians(360 * k / 28)
        parts.append(circle(31 + 25.3 * math.sin(a), 50 - 25.3 * math.cos(a), 0.85,
                            fill=GOLD_LIGHT, stroke=RED_DARK, stroke_width=0.3))
    # the wreath: two laurel branches meeting at the bottom, tied with red
    for side in (-1, 1):
        for k in range(9):
            a = math.radians(side * (165 - 16.5 * k))
            x, y = 31 + 19.8 * math.sin(a), 50 - 19.8 * math.cos(a)
            rot = math.degrees(a) + (90 if side > 0 else -90) + side * 25
            parts.append(ellipse(x, y, 1.3, 2.9, fill=GREEN, stroke=GREEN_DARK, stroke_width=0.3,
                                 transform=f"rotate({num(rot)} {num(x)} {num(y)})"))
    parts.append(circle(31, 50, 16.4, fill="none", stroke=RED_DARK, stroke_width=0.6))
    parts.append(path("M28.4,68.4 L31,70.8 L33.6,68.4 L33.2,72.4 L31,71.2 L28.8,72.4 Z",
                      fill=RED, stroke=RED_DARK, stroke_width=0.3))
    parts.append(group([eagle(doc)], transform=tr(31, 50.5, 1.22)))
    return parts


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
    return [group([baton(doc, leaves=True)] + ribbon, transform=tr(31, 51, 2.0, 14))]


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

