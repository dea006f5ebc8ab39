"""The ornaments that mark some pip cards: the maker's emblem on the 4 of
Denari, the mask behind the crossed 3 of Bastoni, the ribbons of the 2 and 3
of Spade, the flowers of the 4 and the small scene of the 5 of Spade."""

from svg_kit import *  # noqa: F401,F403
from sign_shapes import YELLOW, OCHRE, SIGN_RED, SIGN_GREEN, SIGN_BLUE
from pip_club import Club

RIBBON_RED, RIBBON_DARK = "#d81e1e", "#7a0a0a"


def denari_emblem(doc, cx, cy):
    """The maker's emblem, drawn large and plain to hold at 1x: the arms of
    Savoy (a red shield with a white cross) under a golden crown, two
    tricolour flags crossed behind it and a plain yellow scroll with red
    ends below; cx is a whole unit, edges fall on whole pixels."""
    out = []
    top, bottom, half = cy - 8, cy + 10, 8
    # two flat tricolour flags flying outward, green at the hoist, on
    # steep golden staffs that cross behind the shield; each flag's hoist
    # edge lies on its staff, the staff drawn over it
    for side in (-1, 1):
        px, py = cx + side * 12, cy - 10.5
        bx, by = cx - side * 1, cy + 8
        lean = (bx - px) / (by - py)
        # the hoist on the staff at the flag's middle height
        x0 = round(px + lean * 3 * side * side)
        for k, col in enumerate((SIGN_GREEN, WHITE, SIGN_RED)):
            a = x0 + side * 3 * k
            out.append(rect(min(a, a + side * 3), py, 3, 6, fill=col))
        fx0, fx1 = sorted((x0, x0 + side * 9))
        out.append(rect(fx0, py, fx1 - fx0, 6, fill="none", stroke=INK, stroke_width=1.0))
        out.append(line(bx, by, px, py - 1, stroke=INK, stroke_width=2.4, stroke_linecap="round"))
        out.append(line(bx, by, px, py - 1, stroke=OCHRE, stroke_width=1.0,
                        stroke_linecap="round"))
        out.append(circle(px, py - 1.8, 1.4, fill=YELLOW, stroke=INK, stroke_width=0.8))
    # the scroll behind the shield's point, its red ends folded back
    sy = bottom - 1
    for side in (-1, 1):
        out.append(path(f"M{num(cx + side * 11)},{num(sy - 1.5)} l{num(side * 3.5)},{num(-0.5)} "
                        f"l{num(-side * 1.2)},{num(2.5)} l{num(side * 1.2)},{num(2.5)} "
                        f"l{num(-side * 3.5)},{num(-0.5)} Z", fill=SIGN_RED, stroke=INK,
                        stroke_width=0.9, stroke_linejoin="round"))
    out.append(path(f"M{num(cx - 12)},{num(sy - 2)} Q{num(cx)},{num(sy - 0.5)} "
                    f"{num(cx + 12)},{num(sy - 2)} L{num(cx + 12)},{num(sy + 2)} "
                    f"Q{num(cx)},{num(sy + 3.5)} {num(cx - 12)},{num(sy + 2)} Z",
                    fill=YELLOW, stroke=INK, stroke_width=1.0, stroke_linejoin="round"))
    # the shield: red, a broad white cross, straight sides on whole pixels
    # and a rounded point
    d = (f"M{num(cx - half)},{num(top)} L{num(cx + half)},{num(top)} "
         f"L{num(cx + half)},{num(top + 9)} Q{num(cx + half)},{num(bottom - 2)} "
         f"{num(cx)},{num(bottom)} Q{num(cx - half)},{num(bottom - 2)} "
         f"{num(cx - half)},{num(top + 9)} Z")
    out.append(path(d, fill=SIGN_RED))
    out.append(rect(cx - 2, top, 4, bottom - top - 2, fill=WHITE))
    out.append(rect(cx - half, top + 5, 2 * half, 4, fill=WHITE))
    out.append(path(d, fill="none", stroke=INK, stroke_width=1.0, stroke_linejoin="round"))
    # a golden crown of three points on the shield's top
    ct = top - 0.5
    crown = [(-6, 0), (-7, -4.5), (-3.2, -2.5), (0, -5.5), (3.2, -2.5), (7, -4.5), (6, 0)]
    out.append(polygon([(cx + dx, ct + dy) for dx, dy in crown], fill=YELLOW, stroke=INK,
                       stroke_width=0.9, stroke_linejoin="round"))
    out.append(circle(cx, ct - 6, 1.1, fill=SIGN_RED, stroke=INK, stroke_width=0.6))
    return out


def mask(doc, cx, cy):
    """A golden grotesque face about 20 across: brows knitted in a frown
    over staring eyes, a heavy nose, a drooping moustache over a dark open
    mouth baring two rows of teeth, and a ruff of pointed leaves round
    it. Bold enough that brows, eyes and teeth hold at 1x."""
    def at(x, y):
        return f"{num(cx + x)},{num(cy + y)}"
    out = []
    # the two leaves under the chin left out: between the clubs below the
    # mask they would show only as stray scraps
    for k in (0, 1, 2, 5, 6, 7):
        a = 360 * (k + 0.5) / 8
        out.append(path(f"M{at(-3.4, -7)} Q{at(-3.2, -11.6)} {at(0, -13.2)} "
                        f"Q{at(3.2, -11.6)} {at(3.4, -7)} Z", fill=OCHRE,
                        stroke=INK, stroke_width=0.8, stroke_linejoin="round",
                        transform=f"rotate({num(a)} {num(cx)} {num(cy)})"))
    out.append(ellipse(cx, cy, 8.8, 9.6, fill=YELLOW, stroke=INK, stroke_width=0.9))
    # brows knitted in a frown: high at the temples, plunging to the nose
    out.append(path(f"M{at(-7, -5.6)} Q{at(-3.6, -6.6)} {at(-0.7, -3.2)} "
                    f"M{at(7, -5.6)} Q{at(3.6, -6.6)} {at(0.7, -3.2)}",
                    fill="none", stroke=INK, stroke_width=1.7, stroke_linecap="round"))
    for side in (-1, 1):
        out.append(ellipse(cx + side * 3.6, cy - 2.2, 1.9, 1.25, fill=WHITE, stroke=INK,
                           stroke_width=0.6))
        out.append(circle(cx + side * 3.3, cy - 2.1, 0.85, fill=INK))
    # heavy nose
    out.append(path(f"M{at(-0.8, -3)} L{at(-2.2, 1.4)} Q{at(0, 2.8)} {at(2.2, 1.4)} "
                    f"L{at(0.8, -3)}", fill=OCHRE, stroke=INK, stroke_width=0.7,
                    stroke_linejoin="round"))
    # the open mouth, dark and square-jawed, baring two rows of white
    # teeth: solid bands without outlines, their points cut into the dark
    # between them, bold enough to stay white at 1x
    out.append(path(f"M{at(-4.8, 3.6)} Q{at(0, 2.6)} {at(4.8, 3.6)} L{at(3.8, 8.7)} "
                    f"Q{at(0, 10.0)} {at(-3.8, 8.7)} Z", fill=INK, stroke=INK,
                    stroke_width=0.5, stroke_linejoin="round"))
    for base, root, tip, half in ((3.4, 5.4, 6.6, 4.2), (9.2, 8.1, 7.2, 3.4)):
        xs = [-half + i * half / 3 for i in range(7)]
        edge = " ".join(at(x, tip if i % 2 else root) for i, x in enumerate(xs))
        out.append(path(f"M{at(-half, base)} L{edge} L{at(half, base)} Z", fill=WHITE))
    # drooping moustache over the mouth's corners
    out.append(path(f"M{at(0, 2.2)} Q{at(-3.8, 1.4)} {at(-5.8, 4.2)} "
                    f"Q{at(-6.8, 7.4)} {at(-5.6, 8.8)} Q{at(-4.8, 4.6)} {at(0, 3.7)} "
                    f"Q{at(4.8, 4.6)} {at(5.6, 8.8)} Q{at(6.8, 7.4)} {at(5.8, 4.2)} "
                    f"Q{at(3.8, 1.4)} {at(0, 2.2)} Z",
                    fill="#6b3a10", stroke=INK, stroke_width=0.6, stroke_linejoin="round"))
    return out


# The 3's long clubs, 67 long, turning about a point 40 below their
# heads' tops behind the mask: knots and branches only on the parts that
# show above and below it; the side clubs' first branch (side 1 outward)
# carries the leaf spray.
THREE_CLUBS = {
    "side": Club(67, 6.6, 3.2, 1.9, knots=((24, -1, 1.7), (62, 1, 1.3)),
                 knobs=((-16, 2.3), (64, 2.5)),
                 branches=((22, 1, 3.0, 3), (58, -1, 2.2, 0)), leaf=1.2, taper=6, rise=1.35),
    "middle": Club(67, 6.6, 3.2, 1.9, knots=((22, 1, 1.7), (25, -1, 1.6), (58, 1, 1.3), (62, -1, 1.2)),
                   knobs=((-26, 2.5),),
                   branches=(), taper=6, rise=1.35),
}


def three_of_clubs(doc):
    """Three clubs fanned out, heads up, cut ends splayed below, crossing
    behind the mask."""
    out = []
    # long clubs crossing behind the mask 40 units below their tops,
    # fanned wide enough that their heads stand well apart, so that
    # heads, branches and leaves show above it and the cut ends splay out
    # below it; the middle one in front
    for x, angle, mirrored in ((30.4, -31, True), (31.6, 31, False), (31, 0, False)):
        club = THREE_CLUBS["middle" if angle == 0 else "side"]
        flip = (-1, 1) if mirrored else None
        out.append(group([group(club.draw(1.0), transform=tr(0, -40, flip))],
                         transform=tr(x, 56.5, None, angle)))
    out += mask(doc, 31, 55.5)
    return out


# Where the 2's ribbon band passes in front of a blade: the x span of
# each blade it winds over; it passes behind the others. The 3's band
# curves across in front of all three blades, binding them.
RIBBON_FRONT = {2: ((16, 25),)}


def sword_ribbon(doc, rank, front=True):
    """A red ribbon wound across the swords at mid-height and tied in a
    bow: `front` False gives the band, drawn behind the blades, True the
    pieces of it that pass in front of a blade, and the bow; the 3's a
    little lower, clear of the middle sword's hilt, its whole band in
    front and its bow a little smaller."""
    y = 50 if rank == 2 else 53
    k = 1.15 if rank == 2 else 0.8
    left, right = (13, 49) if rank == 2 else (9, 53)
    out = []

    def band(x0, x1):
        # the band between x0 and x1, sagging in the middle
        def at(x, dy):
            u = (x - left) / (right - left)
            return x, y - 4.2 + dy + 6.8 * 2 * u * (1 - u)
        xs = [x0 + (x1 - x0) * i / 12 for i in range(13)]
        pts = [at(x, 0) for x in xs] + [at(x, 2.6) for x in reversed(xs)]
        return polygon(pts, fill=RIBBON_RED, stroke=RIBBON_DARK, stroke_width=0.6,
                       stroke_linejoin="round")
    if not front:
        return [band(left, right)] if rank in RIBBON_FRONT else []
    out += [band(x0, x1) for x0, x1 in RIBBON_FRONT.get(rank, ())]

    def at(dx, dy):
        return f"{num(31 + dx * k)},{num(y + dy * k)}"
    # the trailing ends of the bow, slim
    for side in (-1, 1):
        out.append(path(f"M{at(side * 1, 1)} Q{at(side * 3.6, 6)} {at(side * 3.0, 10)} "
                        f"L{at(side * 5.4, 9.4)} Q{at(side * 5.6, 4.6)} {at(side * 2.2, 0)} Z",
                        fill=RIBBON_RED, stroke=RIBBON_DARK, stroke_width=0.6,
                        stroke_linejoin="round"))
    if rank not in RIBBON_FRONT:
        # the band across, sagging between the swords
        out.append(path(f"M{num(left)},{num(y - 4.2)} Q31,{num(y + 2.6)} {num(right)},{num(y - 4.2)} "
                        f"L{num(right)},{num(y - 1.6)} Q31,{num(y + 5.2)} {num(left)},{num(y - 1.6)} Z",
                        fill=RIBBON_RED, stroke=RIBBON_DARK, stroke_width=0.6))
    # the bow's loops: two solid wings of ribbon, a bow-tie that stays a
    # clear shape at 1x, and the knot
    for side in (-1, 1):
        loop = (f"M{at(side * 1.2, -0.6)} L{at(side * 7.6, -5.6)} Q{at(side * 9.4, -2.2)} "
                f"{at(side * 7.6, 1.6)} Z")
        out.append(path(loop, fill=RIBBON_RED, stroke=RIBBON_DARK, stroke_width=1.0,
                        stroke_linejoin="round"))
    out.append(ellipse(31, y - 0.4 * k, 2.0 * k, 2.2 * k, fill=RIBBON_RED, stroke=RIBBON_DARK,
                       stroke_width=1.0))
    return out


def flower(x, y, r=3.6, ow=0.5):
    """A small yellow flower of five petals with a red heart."""
    out = []
    for k in range(5):
        out.append(ellipse(x, y - r * 0.55, r * 0.38, r * 0.55, fill=YELLOW, stroke=INK,
                           stroke_width=ow, transform=f"rotate({72 * k} {num(x)} {num(y)})"))
    out.append(circle(x, y, r * 0.3, fill=SIGN_RED, stroke=INK, stroke_width=ow * 0.8))
    return out


def sprig(doc, cx, cy):
    """The maker's badge in the middle of the 4 of Coppe: a small blue
    shield 10 wide and 12 high with a golden rim and a golden fess across
    it under a three-pointed golden crown, its sides on whole pixels, too
    flat and too plainly a shield to be taken for a fifth cup."""
    top, bottom, half = cy - 5.5, cy + 7, 5.5
    d = (f"M{num(cx - half)},{num(top)} L{num(cx + half)},{num(top)} L{num(cx + half)},{num(top + 6)} "
         f"Q{num(cx + half)},{num(bottom - 1.5)} {num(cx)},{num(bottom)} "
         f"Q{num(cx - half)},{num(bottom - 1.5)} {num(cx - half)},{num(top + 6)} Z")
    crown = [(-4, 0), (-4.5, -3.5), (-2, -1.8), (0, -4), (2, -1.8), (4.5, -3.5), (4, 0)]
    return [polygon([(cx + dx, top + dy) for dx, dy in crown], fill=YELLOW, stroke=INK,
                    stroke_width=0.8, stroke_linejoin="round"),
            path(d, fill=YELLOW, stroke=INK, stroke_width=1.0, stroke_linejoin="round"),
            path(d, fill=SIGN_BLUE, transform=f"translate({num(cx)},{num(cy + 0.6)}) scale(0.72) "
                                              f"translate({num(-cx)},{num(-cy - 0.6)})"),
            rect(cx - 4, cy, 8, 2, fill=YELLOW)]


def flowers(doc):
    """Three yellow flowers across the middle of the 4 of Spade."""
    out = []
    for x, r in ((11, 5.6), (31, 4.8), (51, 5.6)):
        out += flower(x, 50, r, ow=0.9)
    return out


HOE_IRON = "#9aa3ab"     # the hoe's grey iron


def digger(doc, cx, cy, facing=1, turn=0, scale=1.0):
    """A little peasant with his hoe raised, about 18 wide and 20 high
    about (cx, cy), in colour with one dark outline: leaning into the
    stroke in profile with his legs apart in blue breeches, a red jacket,
    a round face under a wide-brimmed low hat, both arms up along the
    dark handle of a hoe lifted before him, its grey iron blade turned
    down to strike, a thin line of green ground under his feet. He faces
    right, or left with `facing` -1, and `turn` 180 stands him on his head
    like the other half of a two-ended card; `scale` shrinks him."""
    def limb(d, width, colour):
        return [path(d, fill="none", stroke=INK, stroke_width=width + 1.2, stroke_linecap="round",
                     stroke_linejoin="round"),
                path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                     stroke_linejoin="round")]
    # the ground under his feet, a thin green line
    body = [rect(-7.5, 6.5, 15, 1.1, fill=GREEN)]
    # legs apart in breeches, the back one straight, the front one bent,
    # dark shoes on the ground
    body += limb("M-2.2,-0.2 L-5,5.6", 2.1, BLUE)
    body += limb("M-0.6,-0.2 L2.2,2.6 L1.8,5.6", 2.1, BLUE)
    body += [path("M-6.6,5.3 L-3.8,5.3 L-3.8,6.5 L-6.8,6.5 Z", fill=INK),
             path("M0.8,5.3 L3.6,5.3 L3.8,6.5 L0.8,6.5 Z", fill=INK)]
    # the back leaning forward, in a red jacket
    body += limb("M-1.4,-0.6 L1.2,-5", 4.0, RED)
    # the hoe: the dark handle held up before him, the grey iron at its
    # top end turned down to strike
    body += limb("M3.4,-0.2 L9.8,-10.8", 1.1, BROWN)
    body.append(path("M8.6,-11.6 L11.8,-10 L12.4,-5.6 L10,-6.4 Z", fill=HOE_IRON, stroke=INK,
                     stroke_width=0.7, stroke_linejoin="round"))
    # the head, and the hat: a wide brim tipped forward, a low round crown
    body.append(circle(2.6, -7.6, 2.0, fill=SKIN, stroke=INK, stroke_width=0.7))
    body.append(path("M1.2,-9.4 Q1.4,-11.5 3.2,-11.4 Q4.8,-11.2 4.6,-9.1 Z", fill=BROWN, stroke=INK,
                     stroke_width=0.6, stroke_linejoin="round"))
    body.append(path("M-0.6,-9.7 L6.4,-8.8 L6.3,-8.0 L-0.7,-8.9 Z", fill=BROWN, stroke=INK,
                     stroke_width=0.6, stroke_linejoin="round"))
    # both arms, sleeves rolled up, reaching up the handle, the hands on it
    body += limb("M1,-4.2 L4.6,-1.8", 1.4, SKIN)
    body += limb("M1.4,-4.6 L6.4,-4.4", 1.4, SKIN)
    body.append(circle(4.9, -1.5, 0.95, fill=SKIN, stroke=INK, stroke_width=0.5))
    body.append(circle(6.9, -4.5, 0.95, fill=SKIN, stroke=INK, stroke_width=0.5))
    return [group(body, transform=tr(cx, cy, (facing * scale, scale), turn))]
