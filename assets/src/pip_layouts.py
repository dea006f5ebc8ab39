"""Where the signs stand on the pip cards 2 to 7, after the Neapolitan
layouts: coins and cups in rows, clubs and swords apart from one another,
with the ornaments that mark some of them."""

from svg_kit import *  # noqa: F401,F403
from sign_shapes import CUDGEL_KNOTS, SYMBOLS, cudgel, cudgel_y, pip_cup, pip_sword, sun_face, sword
import pip_ornaments as ornaments

# Coins (radius 10 at scale 1): centres and scale per rank, centres on whole
# units and radii of whole units, so that the black rings are crisp at 1x.
COIN_PIPS = {
    2: ([(31, 27), (31, 73)], 1.7),
    3: ([(37, 24), (23, 50), (37, 76)], 1.2),
    4: ([(17, 24), (45, 24), (17, 76), (45, 76)], 0.9),
    5: ([(18, 24), (44, 24), (18, 76), (44, 76)], 0.9),
    6: ([(18, 24), (44, 24), (18, 50), (44, 50), (18, 76), (44, 76)], 0.9),
    7: ([(22, 16), (40, 16), (31, 37), (22, 58), (40, 58), (22, 78), (40, 78)], 0.7),
}
# The 5's middle coin is the large one.
COIN_CENTRE_5 = ((31, 50), 1.4)

# Cups drawn straight on the pixels: (x, top) of each, their height and
# their bowl's width.
CUP_GRID = {
    2: ([(31, 16), (31, 55)], 32, 32),
    3: ([(21, 18), (41, 40), (21, 62)], 24, 16),
    4: ([(16.5, 16), (45.5, 16), (16.5, 61), (45.5, 61)], 23, 15),
    5: ([(18, 15), (44, 15), (31, 41), (18, 67), (44, 67)], 18, 14),
    6: ([(18, 15), (44, 15), (18, 41), (44, 41), (18, 67), (44, 67)], 18, 14),
    7: ([(18, 14), (44, 14), (31, 33), (18, 52), (44, 52), (18, 71), (44, 71)], 14, 12),
}

# Clubs and swords: (x, y, length, girth, angle, mirrored); the sign's head
# or point is "up" at angle 0, angles turn it clockwise. The clubs keep
# clear of the corner numerals' zones by 4 units: those in the outer
# columns start below y 19 and end above y 81.
CLUB_PIPS = {
    2: [(21, 50, 62, 0.78, 0, True), (41, 50, 62, 0.78, 0, False)],
    4: [(20, 31, 30, 0.8, 0, True), (42, 31, 30, 0.8, 0, False),
        (20, 69, 30, 0.8, 180, False), (42, 69, 30, 0.8, 180, True)],
    # the corner clubs of the 5 head inward; the lying club is one of them
    # turned on its side
    5: [(19, 28, 26, 0.7, 180, False), (43, 28, 26, 0.7, 180, True),
        (28, 50, 23, 0.7, 90, False),
        (19, 72, 26, 0.7, 0, True), (43, 72, 26, 0.7, 0, False)],
    6: [(16, 32, 26, 0.56, -3, True), (31, 32, 26, 0.56, 0, False),
        (46, 32, 26, 0.56, 3, False),
        (16, 68, 26, 0.56, 183, False), (31, 68, 26, 0.56, 180, False),
        (46, 68, 26, 0.56, 177, True)],
    7: [(16, 29, 21, 0.52, -3, True), (31, 29, 21, 0.52, 0, False),
        (46, 29, 21, 0.52, 3, False),
        (31, 50, 21, 0.52, 90, False),
        (16, 71, 21, 0.52, 183, False), (31, 71, 21, 0.52, 180, True),
        (46, 71, 21, 0.52, 177, True)],
}

# Every club of the suit is the same knotted cudgel, only its size
# changing with the count. Its lopped branches (y, side, size), varied from
# club to club so that no two neighbours are copies; the first carries the
# leaf spray. The long clubs of the 2 carry three.
CLUB_STUBS = (((-4.5, 1, 1.0), (15, -1, 0.7), (6, 1, 0.85)),
              ((-1.5, 1, 1.0), (5, -1, 0.7), (14, 1, 0.8)),
              ((-3, 1, 1.0), (5.5, -1, 0.85), (13.5, -1, 0.8)))
# The small clubs of the 4 to 7 carry a single bold branch, outward on
# the 4 and 5 with the leaves, and on the rows of three of the 6 and 7
# (the outer clubs mirrored on the left, so that side 1 is always
# outward) outward on the outer clubs, the middle club's low near its
# cut end with smaller leaves, clear of its neighbours. The lying clubs go without, keeping the white between
# them and the rows clear.
SMALL_STUBS = (((-3, 1, 1.0),), ((-1, 1, 1.0),))
ROW_STUBS = {"outer": ((-3, 1, 1.0),), "middle": ((16, 1, 0.6),)}
LYING_STUBS = ()
# leaves per spray and their size, and the lopped branches' size, by rank:
# the smaller the club, the larger its branches, so that they read at 1x
CLUB_LEAVES = {2: (3, 1.0), 4: (2, 1.5), 5: (2, 1.5), 6: (2, 1.5), 7: (2, 1.5)}
CLUB_STUB_SIZE = {2: 2.1, 4: 1.5, 5: 1.5, 6: 1.5, 7: 1.6}
# the small clubs' branches short thick stumps, wide enough for their
# pale cut ends to show at 1x
SMALL_STUB_SHAPE = (4.4, 1.8)
# the cudgel's knots kept low, so that its outline stays smooth and even,
# the head knobbly only through its clefts
CLUB_KNOT_SIZE = {2: 1.8, 4: 0.7, 5: 0.7, 6: 0.7, 7: 0.7}

# Upright and lying swords are placed so that the long edges of their blades
# fall on whole pixels at 1x (their outline drawn one pixel wide inside
# them), so that they stay crisp and dark: an even blade width about a
# half-pixel centre, an odd one about a whole-pixel centre.
SWORD_PIPS = {
    2: [(20.5, 50, 70, 1.25, 0, False), (41.5, 50, 70, 1.25, 180, False)],
    3: [(14, 50, 64, 1.04, 0, False), (31, 50, 64, 1.04, 180, False),
        (48, 50, 64, 1.04, 0, False)],
    4: [(19, 30, 31, 1.05, 147, False), (43, 30, 31, 1.05, -147, False),
        (19, 70, 31, 1.05, 33, False), (43, 70, 31, 1.05, -33, False)],
}
# The swords of the 5 to 7, drawn straight on the pixels (see pip_sword):
# (column, point's top, length, angle), the columns on pixel middles.
PIXEL_SWORDS = {
    5: [(15.5, 13, 27, 0), (46.5, 13, 27, 0), (30.5, 33, 34, 90),
        (15.5, 60, 27, 180), (46.5, 60, 27, 180)],
    6: [(x, 15, 30, 180) for x in (15.5, 30.5, 45.5)] + [(x, 55, 30, 0) for x in (15.5, 30.5, 45.5)],
    7: ([(x, 15, 26, 0) for x in (15.5, 30.5, 45.5)] + [(30.5, 37, 26, -90)]
        + [(x, 59, 26, 180) for x in (15.5, 30.5, 45.5)]),
}
# The blades' width and their ridge's, in pixels at 1x.
SWORD_BLADE = {2: (8, 1), 3: (7, 2), 4: (5.4, 1.4)}


# The guards of the 3 of Spade have shorter arms before their trefoils,
# so that they keep clear of the neighbouring blades.
SWORD_GUARD = {3: 0.62}
# The slanting swords of the 4 have longer points, so that they stay
# sharp and even on the diagonal at 1x.
SWORD_POINT = {4: 10.0}


def place(sign, x, y, length, girth, angle, mirrored):
    """A long sign (40 units at scale 1) scaled to `length` along its axis."""
    s = length / 40
    return group([sign], transform=tr(x, y, (-girth if mirrored else girth, s), angle))


def pips(doc, suit, rank):
    """The signs of the pip card `rank` (2 to 7) of `suit`, with the card's
    ornaments."""
    out = []
    if suit == DENARI:
        centres, s = COIN_PIPS[rank]
        if rank == 4:
            out += ornaments.denari_emblem(doc, 31, 50)
        rows = sorted({y for _, y in centres})
        for x, y in centres:
            # the small suns turned by half a ray on alternate coins, in a
            # checkerboard, so that neighbours are not copies
            turn = 22.5 if rank >= 4 and (rows.index(y) + (x > 31)) % 2 else None
            # the large coins of the 2 and the 3 show the sun's face, a
            # little larger on the larger coins
            out.append(group([SYMBOLS[DENARI](doc, ornate=rank <= 3, small=rank >= 4)],
                             transform=tr(x, y, s, turn)))
            if rank <= 3:
                out += sun_face(x, y, 1.5 if rank == 2 else 1.05, bold=True)
        if rank == 5:
            (x, y), s = COIN_CENTRE_5
            out.append(group([SYMBOLS[DENARI](doc, ornate=True, rays=8)], transform=tr(x, y, s)))
            out += sun_face(x, y, 1.3, bold=True)
    elif suit == COPPE:
        if rank == 4:
            out += ornaments.sprig(doc, 31, 50)
        tops, h, w = CUP_GRID[rank]
        for x, top in tops:
            out += pip_cup(x, top, h, w)
    elif suit == BASTONI:
        if rank == 3:
            return ornaments.three_of_clubs(doc)
        for n, (x, y, length, girth, angle, mirrored) in enumerate(CLUB_PIPS[rank]):
            # long clubs get a longer stick rather than a stretched head
            k = max(1.0, (length / girth - 6.5) / 33.5)
            middle = (-20 + cudgel_y(20, k)) / 2
            leaves, leaf_scale = CLUB_LEAVES[rank]
            table = CLUB_STUBS if rank == 2 else SMALL_STUBS
            stubs = table[n % len(table)]
            if rank >= 6:
                column = "middle" if x == 31 else "outer"
                stubs = ROW_STUBS[column]
                # the middle club's leaves smaller, clear of its neighbours
                leaf_scale *= 0.65 if column == "middle" else 1.0
            if angle % 180 == 90:
                leaves = 0
                stubs = LYING_STUBS
            stubs = [(sy, side, size * CLUB_STUB_SIZE[rank]) for sy, side, size in stubs]
            knots = [(ky, side, size * CLUB_KNOT_SIZE[rank]) for ky, side, size in CUDGEL_KNOTS]
            bend = (lambda p: p)
            if rank == 2:
                # the long clubs of the 2 bow gently outward, like grown wood
                end = cudgel_y(20, k)

                def bend(p, end=end):
                    u = (p[1] + 20) / (end + 20)
                    return (p[0] + 3.0 * u * (1 - u), p[1])
            # outlines 0.9 pixel wide at 1x on every club, so that the red
            # and green halves, split on a whole pixel column, stay clean
            ow = 0.9 / girth
            club = group([cudgel(doc, k=k, ow=ow, leaves=leaves, bend=bend, stubs=stubs,
                                 leaf_scale=leaf_scale, knob=2.6 if rank == 2 else 0.56,
                                 dome=9.5 if rank == 2 else 8.0,
                                 lumps=1.2 if rank == 2 else 1.0,
                                 split_wave=1.6 if rank == 2 else 0.0,
                                 knots=knots,
                                 stub_shape=(5.0, 1.4) if rank == 2 else SMALL_STUB_SHAPE,
                                 leaf_line=0.8 if rank == 2 else 0.5)],
                         transform=f"translate(0,{num(-middle)})")
            out.append(group([club], transform=tr(x, y, (-girth if mirrored else girth,
                                                         length / (6.5 + 33.5 * k)), angle)))
    else:
        if rank in (2, 3):
            # the ribbon's band behind the blades it does not wind over
            out += ornaments.sword_ribbon(doc, rank, front=False)
        for x, top, length, angle in PIXEL_SWORDS.get(rank, ()):
            out += pip_sword(x, top, length, angle)
        for where in SWORD_PIPS.get(rank, ()):
            x, y, length, girth, angle, mirrored = where
            # one-pixel outlines on the upright swords
            ow = 1 / girth if angle % 90 == 0 else 0.8
            width, ridge = SWORD_BLADE[rank]
            out.append(place(sword(doc, ornate=True, guard=SWORD_GUARD.get(rank, 1.0), ow=ow,
                                   trefoil=True, keen=True, blade=width / 2 / girth,
                                   ridge=ridge / girth, point=SWORD_POINT.get(rank, 9.0)),
                             *where))
        if rank in (2, 3):
            out += ornaments.sword_ribbon(doc, rank, front=True)
        elif rank == 4:
            out += ornaments.flowers(doc)
        elif rank == 5:
            # a digger at work between the top swords, and the same man
            # upside down between the bottom ones, white all round him
            out += (ornaments.digger(doc, 30, 21, scale=0.95)
                    + ornaments.digger(doc, 32, 79, turn=180, scale=0.95))
    return out
