"""The ornaments that mark some pip cards: the maker's emblem on the 4 of
Denari, the mask behind the crossed 3 of Bastoni, the ribbons of the 2 and 3
of Spade, the flowers of the 4 and the small scene of the 5 of Spade."""

from svg_kit import *  # noqa: F401,F403
from sign_shapes import (YELLOW, OCHRE, SIGN_RED, SIGN_GREEN, SIGN_BLUE, cudgel)

RIBBON_RED, RIBBON_DARK = "#d81e1e", "#7a0a0a"


def denari_emblem(doc, cx, cy):
    """The maker's emblem, drawn large and plain to hold at 1x: a blue
    shield bearing a yellow tower, a golden crown above it, two tricolour
    flags crossed behind it and a yellow scroll with red ends below."""
    out = []
    # two tricolour flags on poles crossing behind the shield, flying
    # outward, green at the hoist, on whole pixels
    for side in (-1, 1):
        px, py = cx + side * 17.5, cy - 9.5
        out.append(line(cx + side * 5, cy + 7, px, py - 1, stroke=INK, stroke_width=1.6,
                        stroke_linecap="round"))
        out.append(line(cx + side * 5, cy + 7, px, py - 1, stroke=OCHRE, stroke_width=0.6))
        x0 = px - 0.5 if side < 0 else px + 0.5
        cols = (SIGN_GREEN, WHITE, SIGN_RED)
        for k, col in enumerate(cols):
            a = x0 + side * 3 * k
            out.append(rect(min(a, a + side * 3), py, 3, 6, fill=col))
        fx0, fx1 = sorted((x0, x0 + side * 9))
        out.append(rect(fx0, py, fx1 - fx0, 6, fill="none", stroke=INK, stroke_width=1.0))
        out.append(circle(px, py - 1.6, 1.3, fill=YELLOW, stroke=INK, stroke_width=0.7))
    # the scroll behind the shield's point, its red ends folded back
    sy = cy + 8.5
    for side in (-1, 1):
        out.append(path(f"M{num(cx + side * 11)},{num(sy - 2)} l{num(side * 4)},{num(-0.6)} "
                        f"l{num(-side * 1.4)},{num(3)} l{num(side * 1.4)},{num(3)} "
                        f"l{num(-side * 4)},{num(-0.4)} Z", fill=SIGN_RED, stroke=INK,
                        stroke_width=0.9, stroke_linejoin="round"))
    out.append(path(f"M{num(cx - 12)},{num(sy - 2.5)} Q{num(cx)},{num(sy - 0.5)} {num(cx + 12)},{num(sy - 2.5)} "
                    f"L{num(cx + 12)},{num(sy + 2.5)} Q{num(cx)},{num(sy + 4.5)} {num(cx - 12)},{num(sy + 2.5)} Z",
                    fill=YELLOW, stroke=INK, stroke_width=1.0, stroke_linejoin="round"))
    # the shield
    top, h, w = cy - 10, 18, 17
    d = (f"M{num(cx - w / 2)},{num(top)} L{num(cx + w / 2)},{num(top)} "
         f"L{num(cx + w / 2)},{num(top + h * 0.55)} Q{num(cx + w / 2)},{num(top + h * 0.9)} "
         f"{num(cx)},{num(top + h)} Q{num(cx - w / 2)},{num(top + h * 0.9)} "
         f"{num(cx - w / 2)},{num(top + h * 0.55)} Z")
    out.append(path(d, fill=SIGN_BLUE, stroke=INK, stroke_width=1.0, stroke_linejoin="round"))
    # the charge: a yellow crenellated tower with a dark arched door and a
    # window slit, on whole pixels so that it stays sharp at 1x
    c = round(cx)
    tx0, tx1, tt, tb = c - 5.5, c + 5.5, top + 2, top + 14
    merlons = ""
    for k in range(3):
        mx = tx0 + 4 * k
        merlons += (f" L{num(mx)},{num(tt)} L{num(mx + 3)},{num(tt)} L{num(mx + 3)},{num(tt + 2)}"
                    f" L{num(mx + 4)},{num(tt + 2)}")
    out.append(path(f"M{num(tx0)},{num(tb)}" + merlons[:merlons.rindex(' L', 0, merlons.rindex(' L'))] +
                    f" L{num(tx1)},{num(tb)} Z", fill=YELLOW, stroke=INK, stroke_width=1.0,
                    stroke_linejoin="miter"))
    out.append(path(f"M{num(c - 2)},{num(tb)} L{num(c - 2)},{num(tb - 3.5)} "
                    f"Q{num(c)},{num(tb - 6)} {num(c + 2)},{num(tb - 3.5)} L{num(c + 2)},{num(tb)} Z",
                    fill=INK))
    out.append(rect(c - 1, tt + 4.5, 2, 2.5, fill=INK))
    # a golden crown of three points on the shield's top
    ct = top - 0.2
    out.append(path(f"M{num(cx - 6)},{num(ct)} L{num(cx - 6.6)},{num(ct - 5)} L{num(cx - 3)},{num(ct - 2.6)} "
                    f"L{num(cx)},{num(ct - 6)} L{num(cx + 3)},{num(ct - 2.6)} L{num(cx + 6.6)},{num(ct - 5)} "
                    f"L{num(cx + 6)},{num(ct)} Z", fill=YELLOW, stroke=INK, stroke_width=0.9,
                    stroke_linejoin="round"))
    out.append(circle(cx, ct - 6.4, 1.2, fill=SIGN_RED, stroke=INK, stroke_width=0.6))
    return out


def mask(doc, cx, cy):
    """A golden grotesque face about 20 across: brows knitted in a frown
    over staring eyes, a heavy nose, a drooping moustache over a dark open
    mouth baring a row of teeth, and a ruff of eight pointed leaves round
    it. Bold enough that brows, eyes and teeth hold at 1x."""
    def at(x, y):
        return f"{num(cx + x)},{num(cy + y)}"
    out = []
    for k in range(8):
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
    # the open mouth, dark, baring a row of white teeth
    out.append(path(f"M{at(-4.4, 4.2)} Q{at(0, 3.0)} {at(4.4, 4.2)} Q{at(0, 9.4)} {at(-4.4, 4.2)} Z",
                    fill=INK))
    out.append(path(f"M{at(-3.6, 4.3)} Q{at(0, 3.4)} {at(3.6, 4.3)} L{at(3.1, 6.1)} "
                    f"Q{at(0, 5.4)} {at(-3.1, 6.1)} Z", fill=WHITE))
    out.append(path(f"M{at(-1.2, 3.8)} L{at(-1.2, 6.0)} M{at(1.2, 3.8)} L{at(1.2, 6.0)}",
                    fill="none", stroke=INK, stroke_width=0.6))
    # drooping moustache over the mouth's corners
    out.append(path(f"M{at(0, 2.2)} Q{at(-3.8, 1.4)} {at(-5.8, 4.2)} "
                    f"Q{at(-6.8, 7.4)} {at(-5.6, 8.8)} Q{at(-4.8, 4.6)} {at(0, 3.7)} "
                    f"Q{at(4.8, 4.6)} {at(5.6, 8.8)} Q{at(6.8, 7.4)} {at(5.8, 4.2)} "
                    f"Q{at(3.8, 1.4)} {at(0, 2.2)} Z",
                    fill="#6b3a10", stroke=INK, stroke_width=0.6, stroke_linejoin="round"))
    return out


# Knots on the parts of the 3's long cudgels that show round the mask:
# (y, side, size) on the unstretched club.
THREE_KNOTS = ((-9, -1, 1.0), (-4.5, 1, 0.9), (16.5, 1, 0.9))


def three_of_clubs(doc):
    """Three clubs fanned out, heads up, cut ends splayed below, crossing
    behind the mask."""
    out = []
    # long-sticked cudgels crossing behind the mask 40 units below their
    # tops, fanned wide enough that their heads stand apart, so that heads,
    # knots and leaves show above it and the cut ends splay out below it
    for x, angle, mirrored in ((30.4, -36, True), (31, 0, False), (31.6, 36, False)):
        out.append(group([group([cudgel(doc, k=1.9, knots=THREE_KNOTS, knob=1.6, dome=9, leaf_scale=1.3,
                                        lumps=1.0)],
                                transform="translate(0,-20)")],
                         transform=tr(x, 58, (-1.0 if mirrored else 1.0, 1.0), angle)))
    out += mask(doc, 31, 57)
    return out


def sword_ribbon(doc, rank):
    """A red ribbon bound across the swords at mid-height, tied in a bow."""
    y = 50
    left, right = (13, 49) if rank == 2 else (9, 53)
    out = []
    # the trailing ends of the bow
    for side in (-1, 1):
        out.append(path(f"M{num(31 + side * 1)},{num(y + 1)} Q{num(31 + side * 4.6)},{num(y + 6)} "
                        f"{num(31 + side * 3.2)},{num(y + 10)} L{num(31 + side * 6.2)},{num(y + 9)} "
                        f"Q{num(31 + side * 7)},{num(y + 4.6)} {num(31 + side * 2.4)},{num(y)} Z",
                        fill=RIBBON_RED, stroke=RIBBON_DARK, stroke_width=0.6,
                        stroke_linejoin="round"))
    # the band across
    out.append(path(f"M{num(left)},{num(y - 2)} Q{num((left + 31) / 2)},{num(y - 3.6)} 31,{num(y - 2)} "
                    f"Q{num((right + 31) / 2)},{num(y - 0.4)} {num(right)},{num(y - 2)} "
                    f"L{num(right)},{num(y + 1.6)} Q{num((right + 31) / 2)},{num(y + 3.2)} 31,{num(y + 1.6)} "
                    f"Q{num((left + 31) / 2)},{num(y)} {num(left)},{num(y + 1.6)} Z",
                    fill=RIBBON_RED, stroke=RIBBON_DARK, stroke_width=0.6))
    # the bow's loops and knot
    for side in (-1, 1):
        out.append(path(f"M31,{num(y)} Q{num(31 + side * 8)},{num(y - 10)} {num(31 + side * 10)},{num(y - 4)} "
                        f"Q{num(31 + side * 9.6)},{num(y + 2)} 31,{num(y)} Z", fill=RIBBON_RED,
                        stroke=RIBBON_DARK, stroke_width=0.8, stroke_linejoin="round"))
        out.append(path(f"M{num(31 + side * 2.4)},{num(y - 1.4)} Q{num(31 + side * 6)},{num(y - 5.6)} "
                        f"{num(31 + side * 7.6)},{num(y - 3.4)}", fill="none", stroke=RIBBON_DARK,
                        stroke_width=0.8, stroke_linecap="round"))
    out.append(ellipse(31, y - 0.4, 2.4, 2.6, fill=RIBBON_RED, stroke=RIBBON_DARK, stroke_width=0.8))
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
    """The maker's badge in the middle of the 4 of Coppe: a gold-framed
    blue oval bearing a yellow flower, between two green leaves."""
    out = []
    for side in (-1, 1):
        x = cx + side * 10
        out.append(path(f"M{num(cx + side * 5)},{num(cy)} Q{num(x)},{num(cy - 5.6)} "
                        f"{num(cx + side * 15.5)},{num(cy - 1.6)} Q{num(x)},{num(cy + 4)} "
                        f"{num(cx + side * 5)},{num(cy)} Z", fill=SIGN_GREEN,
                        stroke=INK, stroke_width=0.8, stroke_linejoin="round"))
    out.append(ellipse(cx, cy, 7.5, 6.5, fill=YELLOW, stroke=INK, stroke_width=1.0))
    out.append(ellipse(cx, cy, 5.2, 4.2, fill=SIGN_BLUE, stroke=INK, stroke_width=0.8))
    return out + flower(cx, cy, 3.6, ow=0.6)


def flowers(doc):
    """Three yellow flowers across the middle of the 4 of Spade."""
    out = []
    for x, r in ((10, 5.6), (31, 4.2), (52, 5.6)):
        out += flower(x, 50, r, ow=0.8)
    return out


def digger(doc, cx, cy, facing=1, turn=0):
    """A little peasant in colour, 12 wide and 16 high about (cx, cy), seen
    from the side hoeing: a round flesh head under a brown hat, a red jacket
    and blue breeches, legs apart on a strip of green ground, both hands on
    the handle of a hoe whose blade bites the earth before him. He faces
    right, or left with `facing` -1, and `turn` 180 stands him on his head
    like the other half of a two-ended card."""
    def limb(d, colour, width):
        return [path(d, fill="none", stroke=INK, stroke_width=width + 1.0, stroke_linecap="round",
                     stroke_linejoin="round"),
                path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                     stroke_linejoin="round")]
    line = dict(stroke=INK, stroke_width=0.6, stroke_linejoin="round")
    body = [
        # the ground under his feet, and the hoe's handle behind his hands
        path("M-6,5.6 L6.2,5.6 L6.2,7.4 L-6,7.4 Z", fill=GREEN, **line),
        path("M1.6,-4.4 L4.9,4.6", fill="none", stroke=BROWN, stroke_width=1.0,
             stroke_linecap="round"),
    ]
    # legs apart in breeches, the back one straight, the front knee bent
    body += limb("M-1.6,0.6 L-4.2,5.4", BLUE, 1.6)
    body += limb("M0.2,0.6 L1.2,3 L0.8,5.4", BLUE, 1.6)
    body += [
        # the jacket, leaning a little into the work
        path("M-2.6,1.4 L1.2,1.4 L2.2,-3.4 Q0.6,-4.8 -1,-4.4 Z", fill=RED, **line),
        # the head under a broad-brimmed hat
        circle(0.9, -5.4, 1.7, fill=SKIN, stroke=INK, stroke_width=0.5),
        path("M-1.6,-6.6 L3.6,-6.6 L3.6,-5.8 L-1.6,-5.8 Z", fill=BROWN, **line),
        path("M-0.6,-6.2 L-0.4,-8 L2.4,-8 L2.6,-6.2 Z", fill=BROWN, **line),
    ]
    # the arm reaching forward to both hands on the handle
    body += limb("M0.6,-3.2 L2.6,-1.6", RED, 1.2)
    body += [
        circle(2.5, -1.7, 0.8, fill=SKIN, stroke=INK, stroke_width=0.4),
        circle(3.5, 0.8, 0.8, fill=SKIN, stroke=INK, stroke_width=0.4),
        # the blade biting the earth
        path("M3.8,4 L6.4,3.2 L6.6,6.8 L4.4,6.8 Z", fill=STEEL, **line),
    ]
    return [group(body, transform=tr(cx, cy, (facing, 1), turn))]
