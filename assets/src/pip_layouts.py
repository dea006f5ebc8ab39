"""Where the signs stand on the pip cards 2 to 7, after the Neapolitan
layouts: coins and cups in rows, clubs and swords apart from one another,
with the ornaments that mark some of them."""

from svg_kit import *  # noqa: F401,F403
from sign_shapes import SYMBOLS, pip_cup, pip_sword, sun_face, sword
from pip_club import Club, KnobClub, pip_club
import pip_ornaments as ornaments

# Coins (radius 10 at scale 1): centres and scale per rank, centres on whole
# units and radii of whole units, so that the black rings are crisp at 1x.
COIN_PIPS = {
    2: ([(31, 27), (31, 73)], 1.7),
    3: ([(37, 24), (23, 50), (37, 76)], 1.2),
    4: ([(17, 24), (45, 24), (17, 76), (45, 76)], 0.9),
    5: ([(18, 24), (44, 24), (18, 76), (44, 76)], 0.9),
    6: ([(18, 24), (44, 24), (18, 50), (44, 50), (18, 76), (44, 76)], 0.9),
    7: ([(21, 19), (41, 19), (31, 38), (21, 57), (41, 57), (21, 79), (41, 79)], 0.7),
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
    7: ([(19, 14), (43, 14), (31, 33), (19, 52), (43, 52), (19, 71), (43, 71)], 16, 12),
}

# Swords: (x, y, length, girth, angle, mirrored); the sign's point is
# "up" at angle 0, angles turn it clockwise.

# The small clubs of the 4 to 7, drawn on the pixels: (x, y, angle,
# mirrored), their axes on whole pixels; the leaf spray (right side) points
# outward, the left clubs mirrored. They fill the card's height, a few
# pixels of white between any two of them.
SMALL_CLUB_PIPS = {
    4: [(17, 30.5, 0, True), (45, 30.5, 0, False), (17, 69.5, 180, False), (45, 69.5, 180, True)],
    # the corner clubs of the 5 head inward, one more lies across, its
    # leaves rising into the room between the upper heads
    5: [(17, 26, 180, False), (45, 26, 180, True), (31, 50, 90, True),
        (17, 74, 0, True), (45, 74, 0, False)],
    6: [(14, 30.5, 0, True), (31, 30.5, 0, False), (48, 30.5, 0, False),
        (14, 69.5, 180, False), (31, 69.5, 180, True), (48, 69.5, 180, True)],
    7: [(13, 26.5, 0, True), (31, 26.5, 0, False), (49, 26.5, 0, False),
        (31, 50, 90, True),
        (13, 73.5, 180, False), (31, 73.5, 180, True), (49, 73.5, 180, True)],
}


# The long clubs of the 2, mirrored about the card's middle: a big lumpy
# head narrowing steadily to the sawn end, knots and bare stumps down both
# sides, a leafy branch standing out under the head.
LONG_CLUB = Club(66, 7.5, 4.5, 2.6,
                 knots=((24, -1, 1.9), (44, -1, 1.7), (36, 1, 1.8), (50, 1, 1.6)),
                 knobs=((-72, 2.6), (-30, 1.8), (68, 2.4)),
                 branches=((25, 1, 3.0, 3), (35, -1, 2.4, 0), (58, 1, 2.2, 0),
                           (56, -1, 1.8, 0)), leaf=1.6, rise=1.25, steady=1.8, fan=24,
                 sway=1.2)
LONG_CLUB_PIPS = ((18, 50, 0, True), (44, 50, 0, False))


# The small clubs by rank: length, head's radius, leaves in the spray and
# their length, all in pixels at 1x.
KNOB_CLUB_SIZE = {4: (31, 4.4, 3, 7.0), 5: (26, 3.4, 3, 6.2), 6: (31, 3.9, 2, 6.0),
                  7: (23, 3.1, 2, 5.4)}


def knob_club(rank):
    """The one small club of the `rank`, upright or lying alike."""
    return KnobClub(*KNOB_CLUB_SIZE[rank])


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
    5: [(15.5, 26.5, 25, 0.833, 0, False), (46.5, 26.5, 25, 0.833, 0, False),
        (30, 50.5, 34, 0.833, 90, False),
        (15.5, 73.5, 25, 0.833, 180, False), (46.5, 73.5, 25, 0.833, 180, False)],
}
# The swords of the 6 and 7, drawn straight on the pixels (see pip_sword):
# (column, point's top, length, angle), the columns on pixel middles.
PIXEL_SWORDS = {
    6: [(x, 15, 30, 180) for x in (15.5, 30.5, 45.5)] + [(x, 55, 30, 0) for x in (15.5, 30.5, 45.5)],
    7: ([(x, 15, 26, 0) for x in (15.5, 30.5, 45.5)] + [(30.5, 37, 26, -90)]
        + [(x, 59, 26, 180) for x in (15.5, 30.5, 45.5)]),
}
# The blades' width and their ridge's, in pixels at 1x.
SWORD_BLADE = {2: (8, 1), 3: (7, 2), 4: (5.4, 1.4), 5: (6, 1)}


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
        for x, y in centres:
            # the large suns of the 2 show a full face in a sunburst of
            # twelve long rays, the smaller ones of the 3 a red dot in eight;
            # the small coins a plain ring of rays; every black ring one
            # pixel wide
            if rank <= 3:
                sign = SYMBOLS[DENARI](doc, ornate=True, rays=12 if rank == 2 else 8,
                                       even=rank == 3, line=1.6 / s)
            else:
                sign = SYMBOLS[DENARI](doc, small=True, line=1 / s)
            out.append(group([sign], transform=tr(x, y, s)))
            if rank == 2:
                out += sun_face(x, y, 1.5, bold=True)
        if rank == 5:
            (x, y), s = COIN_CENTRE_5
            out.append(group([SYMBOLS[DENARI](doc, ornate=True, rays=8, line=1.4 / s)],
                             transform=tr(x, y, s)))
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
        if rank == 2:
            return [pip_club(LONG_CLUB, *where) for where in LONG_CLUB_PIPS]
        club = knob_club(rank)
        return [pip_club(club, x, y, angle, mirrored)
                for x, y, angle, mirrored in SMALL_CLUB_PIPS[rank]]
    else:
        if rank == 2:
            # the ribbon's band behind the blades it does not wind over
            out += ornaments.sword_ribbon(doc, rank, front=False)
        for x, top, length, angle in PIXEL_SWORDS.get(rank, ()):
            out += pip_sword(x, top, length, angle)
        for where in SWORD_PIPS.get(rank, ()):
            x, y, length, girth, angle, mirrored = where
            # one-pixel outlines on the upright and lying swords
            ow = 1 / girth if angle % 90 == 0 else 0.8
            width, ridge = SWORD_BLADE[rank]
            # the 5's lying sword's guard a little shorter, clear of the
            # upright swords' pommels
            guard = SWORD_GUARD.get(rank, 1.0) * (0.75 if rank == 5 and angle % 180 == 90 else 1.0)
            out.append(place(sword(doc, ornate=True, guard=guard, ow=ow,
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
            out += (ornaments.digger(doc, 29, 21, scale=0.95)
                    + ornaments.digger(doc, 33, 79, turn=180, scale=0.95))
    return out
