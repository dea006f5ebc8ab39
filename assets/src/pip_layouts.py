"""Where the signs stand on the pip cards 2 to 7, after the Neapolitan
layouts: coins and cups in rows, clubs and swords apart from one another,
with the ornaments that mark some of them."""

from svg_kit import *  # noqa: F401,F403
from sign_shapes import SYMBOLS, cudgel, cudgel_y, pip_cup, sun_face, sword
import pip_ornaments as ornaments

# Coins (radius 10 at scale 1): centres and scale per rank, centres on whole
# units and radii of whole units, so that the black rings are crisp at 1x.
COIN_PIPS = {
    2: ([(31, 27), (31, 73)], 1.7),
    3: ([(38, 24), (24, 50), (38, 76)], 1.2),
    4: ([(17, 24), (45, 24), (17, 76), (45, 76)], 0.9),
    5: ([(18, 23), (44, 23), (18, 77), (44, 77)], 0.8),
    6: ([(19, 24), (43, 24), (19, 50), (43, 50), (19, 76), (43, 76)], 1.0),
    7: ([(21, 19), (41, 19), (31, 39), (21, 59), (41, 59), (21, 79), (41, 79)], 0.8),
}
# The 5's middle coin is the large one.
COIN_CENTRE_5 = ((31, 50), 1.4)

# Cups drawn straight on the pixels: (x, top) of each, their height and
# their bowl's width.
CUP_GRID = {
    2: ([(31, 16), (31, 56)], 31, 30),
    3: ([(21, 16), (41, 40), (21, 64)], 24, 16),
    4: ([(17, 16), (45, 16), (17, 61), (45, 61)], 23, 16),
    5: ([(18, 15), (44, 15), (31, 41), (18, 67), (44, 67)], 18, 14),
    6: ([(18, 15), (44, 15), (18, 41), (44, 41), (18, 67), (44, 67)], 18, 14),
    7: ([(19, 15), (43, 15), (31, 34), (19, 53), (43, 53), (19, 72), (43, 72)], 15, 12),
}

# Clubs and swords: (x, y, length, girth, angle, mirrored); the sign's head
# or point is "up" at angle 0, angles turn it clockwise.
CLUB_PIPS = {
    2: [(20.8, 50, 70, 0.94, -3, True), (41.2, 50, 70, 0.94, 3, False)],
    4: [(20, 29, 34, 0.74, 0, True), (42, 29, 34, 0.74, 0, False),
        (20, 71, 34, 0.74, 180, False), (42, 71, 34, 0.74, 180, True)],
    # the lying club of the 5 drawn like the four upright ones
    5: [(18.5, 24, 28, 0.75, 180, False), (43.5, 24, 28, 0.75, 180, True),
        (31, 50, 32, 0.72, 90, False),
        (18.5, 76, 28, 0.75, 0, True), (43.5, 76, 28, 0.75, 0, False)],
    6: [(14.5, 31.5, 29, 0.64, -3, True), (31, 31.5, 29, 0.64, 0, False),
        (47.5, 31.5, 29, 0.64, 3, False),
        (14.5, 68.5, 29, 0.64, 183, False), (31, 68.5, 29, 0.64, 180, False),
        (47.5, 68.5, 29, 0.64, 177, True)],
    # the lying club of the 7 lies a little left of the middle, its head clear of
    # the cut ends of both rows
    7: [(15.5, 28, 23, 0.64, -3, True), (31, 28, 23, 0.64, 0, False),
        (46.5, 28, 23, 0.64, 3, False),
        (30.5, 50, 25, 0.66, 90, False),
        (15.5, 72, 23, 0.64, 183, False), (31, 72, 23, 0.64, 180, False),
        (46.5, 72, 23, 0.64, 177, True)],
}

# The heads of the smaller clubs: two wide clefts splitting each into
# three knobs, wide enough not to close up under the outline at 1x, where
# knobs standing out of the head would square it off.
ROUGH_HEAD = ((-40, 1.4), (28, 1.4))
# The small clubs of the 6 and 7 keep only what holds at 1x: the rough
# head, two knots, one lopped branch and the cut end; no leaves.
SMALL_CLUB = dict(knots=((-7, -1, 1.0), (13, -1, 1.0)), stubs=((2, 1, 1.3),), lumps=2.0,
                  clefts=ROUGH_HEAD)

# The long clubs of the 2 have room for more knots down the stick, bigger
# lopped branches and a larger spray.
CLUB_DETAIL = {
    2: dict(knots=((-8, -1, 1.0), (0.5, 1, 0.9), (12.5, -1, 0.9), (16.5, 1, 0.8)),
            stubs=((-3, 1, 1.0), (7, -1, 1.0)), leaf_scale=1.35, lumps=1.0),
    4: dict(leaf_scale=1.5, lumps=1.7, knob=1.0, clefts=ROUGH_HEAD),
    5: dict(leaf_scale=1.5, lumps=1.7, knob=1.0, clefts=ROUGH_HEAD),
    6: SMALL_CLUB,
    7: SMALL_CLUB,
}

# Upright and lying swords are placed so that the long edges of their blades
# fall on whole pixels at 1x (their outline drawn one pixel wide inside
# them), so that they stay crisp and dark: an even blade width about a
# half-pixel centre, an odd one about a whole-pixel centre.
SWORD_PIPS = {
    2: [(20.5, 50, 70, 1.25, 0, False), (41.5, 50, 70, 1.25, 180, False)],
    3: [(14, 50, 64, 1.04, 0, False), (31, 50, 64, 1.04, 180, False),
        (48, 50, 64, 1.04, 0, False)],
    4: [(18.5, 30.2, 33, 1.05, 147, False), (43.5, 30.2, 33, 1.05, -147, False),
        (18.5, 69.8, 33, 1.05, 33, False), (43.5, 69.8, 33, 1.05, -33, False)],
    5: [(17.5, 24.5, 28, 0.833, 0, False), (44.5, 24.5, 28, 0.833, 0, False),
        (30, 50.5, 38, 0.833, 90, False),
        (17.5, 75.5, 28, 0.833, 180, False), (44.5, 75.5, 28, 0.833, 180, False)],
    6: [(16, 32, 32, 0.833, 180, False), (31, 32, 32, 0.833, 180, False),
        (46, 32, 32, 0.833, 180, False),
        (16, 68, 32, 0.833, 0, False), (31, 68, 32, 0.833, 0, False),
        (46, 68, 32, 0.833, 0, False)],
    7: [(16, 25, 28, 0.833, 0, False), (31, 25, 28, 0.833, 0, False),
        (46, 25, 28, 0.833, 0, False),
        (31, 50, 34, 0.833, -90, False),
        (16, 75, 28, 0.833, 180, False), (31, 75, 28, 0.833, 180, False),
        (46, 75, 28, 0.833, 180, False)],
}
# The blades' width and their ridge's, in pixels at 1x.
SWORD_BLADE = {2: (8, 1), 3: (7, 2), 4: (6.4, 1.6), 5: (6, 1), 6: (5, 2), 7: (5, 2)}


# The guards of the 3, 6 and 7 of Spade have shorter arms before their
# trefoils, and those of the 6 and 7 smaller trefoils, so that they keep
# clear of the neighbouring blades.
SWORD_GUARD = {3: 0.75, 6: 0.8, 7: 0.8}
SWORD_KNOT = {6: 0.8, 7: 0.8}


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
            # the large coins of the 2 and the 3 show the sun's face, a
            # little larger on the larger coins
            out.append(group([SYMBOLS[DENARI](doc, ornate=rank <= 3, small=rank >= 4)],
                             transform=tr(x, y, s)))
            if rank <= 3:
                out += sun_face(x, y, 1.5 if rank == 2 else 1.05, cheeks=False, plain=rank == 3)
        if rank == 5:
            (x, y), s = COIN_CENTRE_5
            out.append(group([SYMBOLS[DENARI](doc, ornate=True)], transform=tr(x, y, s)))
            out += sun_face(x, y, 1.3, cheeks=False)
    elif suit == COPPE:
        if rank == 4:
            out += ornaments.sprig(doc, 31, 50)
        tops, h, w = CUP_GRID[rank]
        for x, top in tops:
            out += pip_cup(x, top, h, w)
    elif suit == BASTONI:
        if rank == 3:
            return ornaments.three_of_clubs(doc)
        for x, y, length, girth, angle, mirrored in CLUB_PIPS[rank]:
            # long clubs get a longer stick rather than a stretched head
            k = max(1.0, (length / girth - 6.5) / 33.5)
            middle = (-20 + cudgel_y(20, k)) / 2
            # leaves only where they are big enough to read at 1x: none on
            # the small clubs of the 6 and 7, nor on the lying club of the 5,
            # whose leaves would fall on the lower clubs
            if rank >= 6 or (rank == 5 and angle % 180 == 90):
                leaves = 0
            else:
                leaves = 1 if angle % 180 == 90 else 2
            bend = (lambda p: p)
            if rank == 2:
                # the long clubs of the 2 bow gently outward, like grown wood
                end = cudgel_y(20, k)

                def bend(p, end=end):
                    u = (p[1] + 20) / (end + 20)
                    return (p[0] + 4.0 * u * (1 - u), p[1])
            detail = dict(knob=1.8) | CLUB_DETAIL.get(rank, {})
            if rank >= 5 and angle % 180 == 90:
                # the lying clubs of the 5 and 7 have no room for a branch
                # between the rows: knots only, on both their edges
                detail |= dict(stubs=(), knots=((-7, -1, 1.0), (3, 1, 1.0), (13, -1, 1.0)))
            # outlines at least a pixel wide across the stick at 1x, a little
            # more on the smaller clubs so that their silhouettes stay dark
            ow = max(1.0, (1.3 if rank >= 4 else 1.0) / girth)
            club = group([cudgel(doc, k=k, ow=ow, leaves=leaves, bend=bend,
                                 **detail)],
                         transform=f"translate(0,{num(-middle)})")
            out.append(group([club], transform=tr(x, y, (-girth if mirrored else girth,
                                                         length / (6.5 + 33.5 * k)), angle)))
    else:
        for where in SWORD_PIPS[rank]:
            x, y, length, girth, angle, mirrored = where
            # one-pixel outlines on the upright and lying swords
            ow = 1 / girth if angle % 90 == 0 else 0.8
            width, ridge = SWORD_BLADE[rank]
            # the lying sword's guard a little shorter, clear of the
            # upright swords' pommels
            guard = SWORD_GUARD.get(rank, 1.0) * (0.75 if rank == 5 and angle == 90 else 1.0)
            out.append(place(sword(doc, ornate=True, guard=guard, ow=ow, trefoil=True,
                                   keen=True, blade=width / 2 / girth, ridge=ridge / girth,
                                   knot=SWORD_KNOT.get(rank, 1.0)),
                             *where))
        if rank in (2, 3):
            out += ornaments.sword_ribbon(doc, rank)
        elif rank == 4:
            out += ornaments.flowers(doc)
        elif rank == 5:
            # a digger at work between the top swords, and the same man
            # upside down between the bottom ones
            out += ornaments.digger(doc, 31, 17.8) + ornaments.digger(doc, 31, 82.2, turn=180)
    return out
