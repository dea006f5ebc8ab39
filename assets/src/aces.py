"""The four aces of the Neapolitan pack: the double-headed eagle of Denari,
the lidded urn of Coppe, the great ribboned cudgel of Bastoni and the
sheathed sword of Spade with its belt."""

import math

from svg_kit import *  # noqa: F401,F403
from sign_shapes import (YELLOW, OCHRE, SIGN_RED, SIGN_GREEN, SIGN_BLUE, cudgel,
                         cudgel_girth, cudgel_y, sun_face)

OW = 0.8          # outline width of the aces
# the Bastoni ace's crimson ribbon, darker than the club's red, and its lining
RIBBON, RIBBON_DARK = "#d81e1e", "#6e0a0a"
RIBBON_SHADE = "#a3121a"     # the shaded underside of its front turns
FEATHER = "#b06d08"     # seams of the eagle's body feathers
MASK_GOLD = "#ffe38a"   # the pale gold of the Coppe ace's mask
BELT_EDGE = "#8cc46a"   # the sword belt's stitched edges
BELT_BACK = "#1f4f16"   # the belt's reverse, seen behind the scabbard


def fan(cx, cy, side, angles, radius, notch=0.8, colour=YELLOW, sx=1.0, seams=True):
    """Feathers fanned out from (cx, cy) as one filled shape: a feather's
    rounded tip in each direction of `angles` (degrees from straight up,
    turning outward to `side`), `radius(a)` long, with notches between
    them at `notch` of the length, and dark seams from the notches inward.
    `sx` squeezes the fan across."""
    def at(a, r):
        t = math.radians(a)
        return cx + side * sx * r * math.sin(t), cy - r * math.cos(t)
    step = angles[1] - angles[0]
    notches = [at(a - step / 2, radius(a - step / 2) * notch) for a in angles]
    notches.append(at(angles[-1] + step / 2, radius(angles[-1] + step / 2) * notch))
    d = f"M{num(cx)},{num(cy)} L{num(notches[0][0])},{num(notches[0][1])}"
    for k, a in enumerate(angles):
        tip = at(a, radius(a) * 1.06)
        (x0, y0), (x1, y1) = notches[k], notches[k + 1]
        c = (2 * tip[0] - (x0 + x1) / 2, 2 * tip[1] - (y0 + y1) / 2)
        d += f" Q{num(c[0])},{num(c[1])} {num(x1)},{num(y1)}"
    out = [path(d + " Z", fill=colour, stroke=INK, stroke_width=OW, stroke_linejoin="round")]
    if seams:
        seam = ""
        for k, a in enumerate(angles[:-1]):
            a2 = a + step / 2
            x0, y0 = notches[k + 1]
            x1, y1 = at(a2, radius(a2) * notch * 0.55)
            seam += f"M{num(x0)},{num(y0)} L{num(x1)},{num(y1)} "
        out.append(path(seam, fill="none", stroke=INK, stroke_width=0.55, stroke_linecap="round"))
    return out


def quad_pt(p0, c, p1, t):
    """The point at t on the quadratic Bezier p0, c, p1."""
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * c[0] + t * t * p1[0],
            u * u * p0[1] + 2 * u * t * c[1] + t * t * p1[1])


def wing_layer(arm, tips, reach, count, colour, seams=True):
    """One layer of a raised wing: feathers hanging from the wing's arm
    (a quadratic curve from the wrist to the shoulder) to rounded tips on
    the curve `tips` (wrist end first), `reach` of the way from the arm to
    those tips, drawn as one scalloped shape."""
    def root(t):
        return quad_pt(*arm, t)

    def tip(t):
        r, p = root(t), quad_pt(*tips, t)
        return (r[0] + (p[0] - r[0]) * reach, r[1] + (p[1] - r[1]) * reach)

    def notch(t):
        r, p = root(t), tip(t)
        return (r[0] + (p[0] - r[0]) * 0.8, r[1] + (p[1] - r[1]) * 0.8)
    ts = [k / count for k in range(count + 1)]
    top = [root(t) for t in (0, 0.25, 0.5, 0.75, 1)]
    d = f"M{num(top[0][0])},{num(top[0][1])} " + " ".join(
        f"L{num(x)},{num(y)}" for x, y in top[1:])
    # back along the tips, from the shoulder to the wrist
    n = [notch(t) for t in reversed(ts)]
    d += f" L{num(n[0][0])},{num(n[0][1])}"
    for k in range(count):
        t = 1 - (k + 0.5) / count
        (x0, y0), (x1, y1), (tx, ty) = n[k], n[k + 1], tip(t)
        d += f" Q{num(2 * tx - (x0 + x1) / 2)},{num(2 * ty - (y0 + y1) / 2)} {num(x1)},{num(y1)}"
    out = [path(d + " Z", fill=colour, stroke=INK, stroke_width=OW, stroke_linejoin="round")]
    if seams:
        seam = ""
        for t in ts[1:-1]:
            (x0, y0), r = notch(t), root(t)
            seam += (f"M{num(x0)},{num(y0)} L{num(x0 + (r[0] - x0) * 0.45)},"
                     f"{num(y0 + (r[1] - y0) * 0.45)} ")
        out.append(path(seam, fill="none", stroke=INK, stroke_width=0.8, stroke_linecap="round"))
    return out


def eagle_head(side):
    """An eagle's head in profile about (0, 0), facing `side`: an oval
    crown smoothed into a short tuft at the nape, a compact deep ochre bill
    whose upper mandible hooks down over the lower to a sharp point, a small
    eye under a dark brow."""
    def d(pts):
        return " ".join(f"{c}{num(side * x)},{num(y)}" if c else f"{num(side * x)},{num(y)}"
                        for c, x, y in pts)
    skull = path(d((("M", -2.6, 3.4), ("Q", -5.6, 3.0), ("", -4.6, 0.4),
                    ("C", -4.4, -3.4), ("", 0.2, -4.4), ("", 2.6, -3.0),
                    ("Q", 4.2, -1.6), ("", 3.8, 1.6), ("Q", 2.8, 4.2), ("", -0.4, 4.0),
                    ("Q", -1.6, 3.9), ("", -2.6, 3.4))) + " Z",
                 fill=YELLOW, stroke=INK, stroke_width=OW, stroke_linejoin="round")
    lower = path(d((("M", 3.0, 0.8), ("L", 5.0, 0.9), ("Q", 4.4, 2.2), ("", 3.0, 2.3))) + " Z",
                 fill=OCHRE, stroke=INK, stroke_width=0.6, stroke_linejoin="round")
    upper = path(d((("M", 2.6, -2.7), ("Q", 5.6, -2.6), ("", 6.8, -0.6), ("Q", 7.1, 0.9),
                    ("", 6.2, 1.9), ("Q", 5.9, 0.8), ("", 4.8, 0.5), ("L", 2.8, 0.5))) + " Z",
                 fill=OCHRE, stroke=INK, stroke_width=0.7, stroke_linejoin="round")
    brow = path(d((("M", -0.2, -2.0), ("Q", 1.2, -2.5), ("", 2.6, -1.5))), fill="none",
                stroke=INK, stroke_width=0.8, stroke_linecap="round")
    eye = circle(side * 1.3, -0.7, 0.65, fill=INK)
    return [skull, lower, upper, brow, eye]


def ace_denari(doc):
    """A double-headed eagle displayed, uncrowned: two heads in profile
    turned outward on short strong necks, hooked beaks open; broad wings
    spread from the shoulders, green and red feathers under yellow coverts;
    a yellow body bearing a large blank white disc, feathered trousers over
    short yellow shanks, a fanned tail, and talons gripping a round ring
    from which three red tassels hang."""
    cx = 31
    out = []
    # the ring held in the talons, and the tassels hanging from it
    # hang on cords long enough to show white between ring and tassels
    ry, rr = 78.0, 4.4
    drop = ry - 75.2     # the tassels hang lower with the ring
    for x in (cx - 4, cx, cx + 4):
        top = ry + rr * (1 if x == cx else 0.8)
        out.append(line(x, top, x, 85.4 + drop, stroke=FEATHER, stroke_width=1.0))
        # a tassel flaring like a bell from its knob, fringed at the hem
        out.append(path(f"M{num(x - 0.9)},{num(84.8 + drop)} Q{num(x - 1.4)},{num(87.6 + drop)} "
                        f"{num(x - 2.5)},{num(89.4 + drop)} Q{num(x)},{num(90.8 + drop)} "
                        f"{num(x + 2.5)},{num(89.4 + drop)} Q{num(x + 1.4)},{num(87.6 + drop)} "
                        f"{num(x + 0.9)},{num(84.8 + drop)} Z",
                        fill=SIGN_RED, stroke=INK, stroke_width=0.7, stroke_linejoin="round"))
        out.append(path(f"M{num(x - 0.9)},{num(87.4 + drop)} L{num(x - 1.2)},{num(89.6 + drop)} "
                        f"M{num(x + 0.9)},{num(87.4 + drop)} L{num(x + 1.2)},{num(89.6 + drop)}",
                        fill="none", stroke=RIBBON_DARK, stroke_width=0.5, stroke_linecap="round"))
        out.append(rect(x - 1.2, 84 + drop, 2.4, 1.4, fill=YELLOW, stroke=INK, stroke_width=0.5))
    out.append(circle(cx, ry, rr, fill="none", stroke=INK, stroke_width=3.4))
    out.append(circle(cx, ry, rr, fill="none", stroke=YELLOW, stroke_width=1.8))
    # the tail: a fan of five green feathers below the body, between the
    # legs and clear of the ring
    out += fan(cx, 57, 1, [180 + 19 * k for k in range(-2, 3)], lambda a: 12.4, notch=0.74,
               colour=SIGN_GREEN)
    # wings spread from the shoulders: the arm rises outward to the wrist,
    # and the feathers hang from it, long green ones under shorter red
    # ones, under yellow coverts
    for side in (-1, 1):
        arm = ((cx + side * 19, 24), (cx + side * 13, 27), (cx + side * 8.5, 37))
        tips = ((cx + side * 24.5, 16.5), (cx + side * 28.5, 44), (cx + side * 13, 56))
        out += wing_layer(arm, tips, 1.0, 6, SIGN_GREEN)
        out += wing_layer(arm, tips, 0.66, 5, SIGN_RED)
        out += wing_layer(arm, tips, 0.3, 4, YELLOW, seams=False)
    # legs: shaggy feathered thighs, scaly yellow shanks slanting in to
    # the feet, whose three toes end in black claws hooked over the ring
    for side in (-1, 1):
        x = cx + side * 9.2
        fx, fy = cx + side * 5.2, ry - rr - 0.2
        shank = f"M{num(x)},60 L{num(fx)},{num(fy)}"
        out.append(path(shank, fill="none", stroke=INK, stroke_width=4.4, stroke_linecap="round"))
        out.append(path(shank, fill="none", stroke=YELLOW, stroke_width=2.8, stroke_linecap="round"))
        scale = ""
        for t in (0.35, 0.6, 0.85):
            sx, sy = x + (fx - x) * t, 60 + (fy - 60) * t
            scale += f"M{num(sx - 0.9)},{num(sy - 0.3)} L{num(sx + 0.9)},{num(sy + 0.3)} "
        out.append(path(scale, fill="none", stroke=FEATHER, stroke_width=0.6))
        toes, claws = "", ""
        for a in (-60, 0, 60):
            t = math.radians(a)
            ox, oy = side * math.sin(t), math.cos(t)
            px, py = fx + ox * 2.4, fy + oy * 2.0
            toes += f"M{num(fx)},{num(fy)} L{num(px)},{num(py)} "
            claws += (f"M{num(px)},{num(py)} Q{num(px + ox * 1.4)},{num(py + oy * 1.4)} "
                      f"{num(px + ox * 0.6 - side * 0.9)},{num(py + oy * 0.6 + 1.2)} ")
        out.append(path(toes, fill="none", stroke=INK, stroke_width=2.4, stroke_linecap="round"))
        out.append(path(toes, fill="none", stroke=YELLOW, stroke_width=1.1, stroke_linecap="round"))
        out.append(path(claws, fill="none", stroke=INK, stroke_width=1.3, stroke_linecap="round"))
        # the thigh: a rounded feathered trouser ending in a fringe of points
        fringe = ""
        for k in range(4, 0, -1):
            x0 = x - side * 4.6 + side * 2.3 * k
            low = 67.4 if k in (2, 3) else 66.4
            fringe += f" L{num(x0 - side * 1.15)},{num(low)} L{num(x0 - side * 2.3)},64.4"
        out.append(path(f"M{num(x - side * 4.6)},64.4 Q{num(x - side * 5.6)},53 {num(x)},51.4 "
                        f"Q{num(x + side * 5.6)},52.4 {num(x + side * 4.6)},64.4" + fringe + " Z",
                        fill=YELLOW, stroke=INK, stroke_width=OW, stroke_linejoin="round"))
        out.append(path(f"M{num(x - side * 2.6)},55.6 L{num(x - side * 1.4)},58 M{num(x + side * 0.4)},55 "
                        f"L{num(x + side * 1.4)},57.6 M{num(x - side * 1.2)},59.8 L{num(x)},62.2 "
                        f"M{num(x + side * 1.8)},59.6 L{num(x + side * 2.6)},61.8", fill="none",
                        stroke=FEATHER, stroke_width=0.7, stroke_linecap="round"))
    # the body: broad at the shoulders, full in the breast, drawing in to
    # a hem of pointed feathers over the tail; rows of scale feathers on
    # the breast below the disc
    hem = ""
    for k in range(5):
        x0 = cx - 7 + 3.5 * k
        tip, notch = 63.6 if k == 2 else 62.2, 59.4 + (0.8 if k in (1, 2) else 0)
        hem += f" L{num(x0 + 1.75)},{num(tip)} L{num(x0 + 3.5)},{num(notch)}"
    out.append(path(f"M{num(cx - 9.4)},31 Q{num(cx - 12.6)},37 {num(cx - 11.4)},47 "
                    f"Q{num(cx - 10)},55 {num(cx - 7)},59.4" + hem +
                    f" Q{num(cx + 10)},55 {num(cx + 11.4)},47 Q{num(cx + 12.6)},37 {num(cx + 9.4)},31 Z",
                    fill=YELLOW, stroke=INK, stroke_width=OW, stroke_linejoin="round"))
    scales = ""
    for x, y in ((cx - 5, 56.4), (cx - 1.7, 56.4), (cx + 1.7, 56.4), (cx + 5, 56.4),
                 (cx - 3.4, 59.2), (cx, 59.2), (cx + 3.4, 59.2)):
        scales += f"M{num(x - 1.7)},{num(y - 1)} Q{num(x)},{num(y + 1.6)} {num(x + 1.7)},{num(y - 1)} "
    # and feathers down the flanks beside the disc
    for side in (-1, 1):
        for y in (39.5, 44.5, 49.5):
            x = cx + side * 9.2
            scales += (f"M{num(x - side * 1.4)},{num(y - 1.2)} Q{num(x + side * 0.2)},{num(y + 1)} "
                       f"{num(x + side * 1.4)},{num(y - 0.4)} ")
    out.append(path(scales, fill="none", stroke=FEATHER, stroke_width=0.8, stroke_linecap="round"))
    # the wings join the shoulders in front: a yellow covert rising from
    # the neck's base up and out along the wing's arm
    for side in (-1, 1):
        out.append(path(f"M{num(cx + side * 6.4)},37 Q{num(cx + side * 11)},29 "
                        f"{num(cx + side * 18.6)},24.6 Q{num(cx + side * 17.4)},31 "
                        f"{num(cx + side * 12.4)},38.6 L{num(cx + side * 11.4)},43 "
                        f"Q{num(cx + side * 8.6)},40 {num(cx + side * 6.4)},37 Z",
                        fill=YELLOW, stroke=INK, stroke_width=OW, stroke_linejoin="round"))
        out.append(path(f"M{num(cx + side * 15.8)},28.4 Q{num(cx + side * 14.6)},31.6 "
                        f"{num(cx + side * 13.2)},31 M{num(cx + side * 13.4)},33.4 "
                        f"Q{num(cx + side * 12.4)},36.4 {num(cx + side * 11)},35.6",
                        fill="none", stroke=FEATHER, stroke_width=0.7, stroke_linecap="round"))
    # two necks rising from the shoulders in an S: broad at the base,
    # leaning in as they rise, then tapering and turning outward into the
    # heads
    for side in (-1, 1):
        hx, hy = cx + side * 10.2, 20.6
        out.append(path(f"M{num(cx - side * 0.6)},36.4 "
                        f"C{num(cx + side * 0.4)},30 {num(cx + side * 1.6)},26.6 "
                        f"{num(cx + side * 3.0)},{num(hy + 4.2)} "
                        f"Q{num(cx + side * 4.2)},{num(hy + 1.2)} {num(hx - side * 3.4)},{num(hy + 0.6)} "
                        f"L{num(hx + side * 1.6)},{num(hy + 4.4)} "
                        f"Q{num(cx + side * 6.2)},{num(hy + 6.4)} {num(cx + side * 6.6)},29.6 "
                        f"Q{num(cx + side * 7.0)},33 {num(cx + side * 9.8)},35.4 Z",
                        fill=YELLOW, stroke=INK, stroke_width=OW, stroke_linejoin="round"))
        # the neck's feathers: small points down its length
        ticks = ""
        for x, y in ((cx + side * 4.2, 28.2), (cx + side * 3.4, 32.4),
                     (cx + side * 6.8, 33.2)):
            ticks += (f"M{num(x - 1.1)},{num(y - 0.6)} L{num(x)},{num(y + 0.8)} "
                      f"L{num(x + 1.1)},{num(y - 0.6)} ")
        out.append(path(ticks, fill="none", stroke=FEATHER, stroke_width=0.7,
                        stroke_linejoin="round", stroke_linecap="round"))
        out.append(group(eagle_head(side), transform=tr(hx, hy, 1.2)))
    # the necks run into the breast without a seam
    out.append(ellipse(cx, 37, 7.6, 2.6, fill=YELLOW))
    # the blank white disc on the breast
    out.append(circle(cx, 46, 8.4, fill=WHITE, stroke=INK, stroke_width=1.0))
    return out


def volute(x, y, r, side):
    """A scroll's curled end: a yellow disc with a spiral turning in."""
    return [circle(x, y, r, fill=YELLOW, stroke=INK, stroke_width=OW),
            path(f"M{num(x - side * r * 0.55)},{num(y)} A{num(r * 0.55)},{num(r * 0.55)} 0 1 1 "
                 f"{num(x + side * r * 0.3)},{num(y + r * 0.4)}", fill="none", stroke=INK,
                 stroke_width=0.9, stroke_linecap="round"),
            circle(x + side * r * 0.05, y + r * 0.05, r * 0.22, fill=INK)]


def ace_coppe(doc):
    """A large lidded urn: finial, domed lid, scroll handles curling at
    both ends, blue and red bands, a woman's face framed in her hair on the
    belly between two sprigs, on a red plinth."""
    cx = 31
    out = []
    # scroll handles: an S from the shoulder out and down to the belly,
    # curled at both ends
    for side in (-1, 1):
        d = (f"M{num(cx + side * 12)},37 Q{num(cx + side * 19)},34.5 {num(cx + side * 20.6)},41 "
             f"Q{num(cx + side * 21.6)},50 {num(cx + side * 15)},55.4")
        out.append(path(d, fill="none", stroke=INK, stroke_width=7, stroke_linecap="round"))
        out.append(path(d, fill="none", stroke=OCHRE, stroke_width=4.8, stroke_linecap="round"))
        out.append(path(d, fill="none", stroke=YELLOW, stroke_width=3.0, stroke_linecap="round",
                        transform=f"translate({num(-side * 0.5)},-0.5)"))
        out += volute(cx + side * 18.6, 35.2, 3.8, side)
        out += volute(cx + side * 15.2, 57, 3.2, -side)
    # plinth and foot
    out.append(rect(cx - 13, 82, 26, 6, fill=SIGN_RED, stroke=INK, stroke_width=OW))
    out.append(rect(cx - 10.5, 79, 21, 3.4, fill=YELLOW, stroke=INK, stroke_width=OW))
    out.append(path(f"M{num(cx - 8.5)},79.2 Q{num(cx - 4)},74 {num(cx - 3.2)},69 L{num(cx + 3.2)},69 "
                    f"Q{num(cx + 4)},74 {num(cx + 8.5)},79.2 Z", fill=SIGN_GREEN, stroke=INK,
                    stroke_width=OW, stroke_linejoin="round"))
    out.append(path(f"M{num(cx - 3)},78.6 L{num(cx - 1.4)},70 M{num(cx + 3)},78.6 L{num(cx + 1.4)},70 "
                    f"M{num(cx)},78.8 L{num(cx)},70", fill="none", stroke="#1c4a14", stroke_width=0.7))
    out.append(ellipse(cx, 68, 5, 2, fill=YELLOW, stroke=INK, stroke_width=OW))
    # the urn's body: a neck under the rim, broad shoulders, tapering down
    body = (f"M{num(cx - 11)},33 C{num(cx - 12)},37 {num(cx - 17.5)},38 {num(cx - 17)},47 "
            f"C{num(cx - 16.5)},57 {num(cx - 9)},63.5 {num(cx - 4)},66.5 L{num(cx + 4)},66.5 "
            f"C{num(cx + 9)},63.5 {num(cx + 16.5)},57 {num(cx + 17)},47 "
            f"C{num(cx + 17.5)},38 {num(cx + 12)},37 {num(cx + 11)},33 Z")
    out.append(path(body, fill=YELLOW, stroke=INK, stroke_width=OW))
    out.append(path(f"M{num(cx - 13.4)},36.4 Q{num(cx)},39.4 {num(cx + 13.4)},36.4 L{num(cx + 15.4)},39.6 "
                    f"Q{num(cx)},42.8 {num(cx - 15.4)},39.6 Z", fill=SIGN_BLUE, stroke=INK,
                    stroke_width=0.6))
    out.append(path(f"M{num(cx - 13.6)},58.6 Q{num(cx)},62 {num(cx + 13.6)},58.6 L{num(cx + 11)},62 "
                    f"Q{num(cx)},64.8 {num(cx - 11)},62 Z", fill=SIGN_RED, stroke=INK,
                    stroke_width=0.6))
    # two green laurel sprigs curving up round the mask from the red band,
    # three leaves along each stem
    for side in (-1, 1):
        p0, c, p1 = (cx + side * 6.5, 59.5), (cx + side * 14.5, 57.5), (cx + side * 12.2, 44.5)
        out.append(path(f"M{num(p0[0])},{num(p0[1])} Q{num(c[0])},{num(c[1])} {num(p1[0])},{num(p1[1])}",
                        fill="none", stroke="#1c4a14", stroke_width=0.9, stroke_linecap="round"))
        for t, off, rot in ((0.35, 1, 20), (0.62, -1, -35), (0.9, 1, 5)):
            x, y = quad_pt(p0, c, p1, t)
            x += side * off * 1.4
            out.append(ellipse(x, y, 1.4, 2.7, fill=SIGN_GREEN, stroke=INK, stroke_width=0.6,
                               transform=f"rotate({num(side * (rot + off * 30))} {num(x)} {num(y)})"))
    # a woman's mask moulded in the gold of the belly: a pale gold face
    # shaded in ochre, ochre locks of hair parted over the brow and falling
    # to her cheeks, her features on whole pixels
    my = 51
    k = 1.17
    for side in (-1, 1):
        def at(dx, dy):
            return f"{num(cx + side * dx * k)},{num(my + dy * k)}"
        out.append(path(f"M{at(0, -7.4)} Q{at(7.6, -7.6)} {at(7.2, 0.6)} Q{at(7.4, 4.4)} {at(5.6, 6)} "
                        f"Q{at(5.4, 2)} {at(4.6, 0)} Z", fill=OCHRE, stroke=FEATHER,
                        stroke_width=0.6, stroke_linejoin="round"))
    out.append(ellipse(cx, my + 0.6 * k, 5.2 * k, 6.2 * k, fill=MASK_GOLD, stroke=FEATHER,
                       stroke_width=0.8))
    out.append(path(f"M{num(cx + 4.4 * k)},{num(my - 2 * k)} Q{num(cx + 5 * k)},{num(my + 4 * k)} "
                    f"{num(cx + 1.2 * k)},{num(my + 6.6 * k)} Q{num(cx + 3.4 * k)},{num(my + 2.6 * k)} "
                    f"{num(cx + 4.4 * k)},{num(my - 2 * k)} Z", fill=OCHRE))
    out.append(path(f"M{num(cx - 5.2 * k)},{num(my - 1.6 * k)} Q{num(cx - 4.6 * k)},{num(my - 6.6 * k)} "
                    f"{num(cx)},{num(my - 6.2 * k)} Q{num(cx + 4.6 * k)},{num(my - 6.6 * k)} "
                    f"{num(cx + 5.2 * k)},{num(my - 1.6 * k)} Q{num(cx + 3.2 * k)},{num(my - 4.4 * k)} "
                    f"{num(cx)},{num(my - 3.6 * k)} Q{num(cx - 3.2 * k)},{num(my - 4.4 * k)} "
                    f"{num(cx - 5.2 * k)},{num(my - 1.6 * k)} Z", fill=OCHRE, stroke=FEATHER,
                    stroke_width=0.6))
    # eyes with whites and dark irises looking a little aside, under arched brows; a
    # nose line, rosy cheeks and small red lips, as on the sun's face
    face = sun_face(cx, my + 1, k, cheeks=True)
    out += [part for part in face if 'fill="' + INK + '"' not in part]
    for side in (-1, 1):
        ex, ey = cx + side * 2.5 * k, my + 1 - 0.5 * k
        out.append(path(f"M{num(ex - 1.7 * k)},{num(ey - 0.2)} Q{num(ex)},{num(ey - 1.9 * k)} "
                        f"{num(ex + 1.7 * k)},{num(ey - 0.2)} Q{num(ex)},{num(ey + 1.1 * k)} "
                        f"{num(ex - 1.7 * k)},{num(ey - 0.2)} Z", fill=WHITE, stroke=FEATHER,
                        stroke_width=0.6, stroke_linejoin="round"))
        out.append(circle(ex + side * 0.2, ey + 0.2, 0.75 * k, fill=INK))
    # rim, lid and finial
    out.append(ellipse(cx, 33, 12.6, 2.6, fill=SIGN_RED, stroke=INK, stroke_width=OW))
    out.append(path(f"M{num(cx - 11)},31.6 Q{num(cx - 10)},20 {num(cx)},19 Q{num(cx + 10)},20 "
                    f"{num(cx + 11)},31.6 Q{num(cx)},34 {num(cx - 11)},31.6 Z", fill=YELLOW,
                    stroke=INK, stroke_width=OW))
    out.append(path(f"M{num(cx - 4.4)},30.8 Q{num(cx - 4)},24 {num(cx - 1.2)},19.4 "
                    f"M{num(cx + 4.4)},30.8 Q{num(cx + 4)},24 {num(cx + 1.2)},19.4",
                    fill="none", stroke=INK, stroke_width=0.8))
    out.append(path(f"M{num(cx - 10)},26.4 Q{num(cx)},29 {num(cx + 10)},26.4 L{num(cx + 10.6)},29 "
                    f"Q{num(cx)},31.8 {num(cx - 10.6)},29 Z", fill=SIGN_RED, stroke=INK,
                    stroke_width=0.6))
    out.append(rect(cx - 1.6, 16.4, 3.2, 3.2, fill=YELLOW, stroke=INK, stroke_width=0.6))
    out.append(ellipse(cx, 16.6, 3.0, 1.1, fill=YELLOW, stroke=INK, stroke_width=0.6))
    out.append(circle(cx, 13.2, 3.0, fill=SIGN_RED, stroke=INK, stroke_width=OW))
    out.append(circle(cx - 0.9, 12.3, 0.8, fill="#ff7a6a"))
    return out


def leaf_twig(x, y, angle, count, size, ow):
    """A twig growing from (x, y) in direction `angle` (degrees clockwise
    from up), bending a little, with `count` long pointed yellow leaves
    along it on alternate sides and one at its tip, each with its midrib."""
    t = math.radians(angle)
    dx, dy = math.sin(t), -math.cos(t)
    nx, ny = -dy, dx
    length = 5.5 * size
    bend = 1.2 * size

    def along(u):
        # the twig's point a fraction u along it, bowed to one side
        b = bend * 4 * u * (1 - u)
        return x + dx * length * u + nx * b, y + dy * length * u + ny * b
    cx, cy = along(0.5)
    tx, ty = along(1.0)
    twig = f"M{num(x)},{num(y)} Q{num(2 * cx - (x + tx) / 2)},{num(2 * cy - (y + ty) / 2)} {num(tx)},{num(ty)}"
    out = [path(twig, fill="none", stroke=INK, stroke_width=1.5 * ow, stroke_linecap="round"),
           path(twig, fill="none", stroke=OCHRE, stroke_width=0.6 * ow, stroke_linecap="round")]
    leaf_len, leaf_w = 6.0 * size, 1.9 * size
    leaf = (f"M0,0 C{num(leaf_w)},{num(-0.25 * leaf_len)} {num(leaf_w)},{num(-0.62 * leaf_len)} "
            f"0,{num(-leaf_len)} C{num(-leaf_w)},{num(-0.62 * leaf_len)} {num(-leaf_w)},"
            f"{num(-0.25 * leaf_len)} 0,0 Z")
    rib = f"M0,{num(-0.12 * leaf_len)} L0,{num(-0.78 * leaf_len)}"
    places = [(0.35 + 0.5 * i / max(1, count - 2), 1 if i % 2 else -1) for i in range(count - 1)]
    for u, side in places + [(1.0, 0)]:
        px, py = along(u)
        turn = angle + side * 52
        out.append(group([path(leaf, fill=YELLOW, stroke=INK, stroke_width=ow * 0.8,
                               stroke_linejoin="round"),
                          path(rib, fill="none", stroke=INK, stroke_width=ow * 0.5,
                               stroke_linecap="round")],
                         transform=f"translate({num(px)},{num(py)}) rotate({num(turn)})"))
    return out


def ace_bastoni(doc):
    """One long cudgel laid on the diagonal and bowed in a steady curve,
    its round head gently knobbed, four lopped branches standing out of the
    stick on alternate sides, the two nearest the head growing twigs of
    long pointed leaves, and a red ribbon
    wound round it three times: each front turn an arc following the
    wood's roundness, narrowing where it turns round the edge, shaded on
    its underside; behind the club only its folds past the edges show, and
    its forked ends flutter loose."""
    k = 1.8
    knob = 4.4
    # the head's underside rounded, so that it stands on the stick as a
    # round knob (its depth on the unstretched stick)
    ball = 4.2
    # the head swelling out of the stick within its own height, a round
    # bulb rather than a paddle
    fade = 8.0
    # the cut end about two thirds as wide as the head
    butt = 2.4
    end = cudgel_y(20, k)
    top = -23.5
    mid, span = (top + end) / 2, end - top
    # the spine: a parabola turning 52 degrees from head to cut end, its
    # middle bowed out to the lower right, so that the head stands up
    # round above the stick and the cut end swings out to the left
    c = -math.tan(math.radians(26)) / span

    def along(u):
        # the height on the stick a fraction u of the way from the head's
        # foot to the cut end
        return -13.5 + u * (end + 13.5)

    def bend(p):
        x, y = p
        # the head carried on rigidly along the tangent at its centre, so
        # that it stays round
        yh = max(y, -13.5)
        slope = 2 * c * (yh - mid)
        n = math.hypot(1, slope)
        sx, sy = c * (yh - mid) ** 2 + slope * (y - yh) / n, yh + (y - yh) / n
        # carried out from the spine along its normal
        return sx + x / n, sy - x * slope / n

    def unstretched(y):
        return -13.5 + (y + 13.5) / k

    def half(y):
        return cudgel_girth(unstretched(y) if y > -13.5 else y, knob, butt, fade, ball)

    ow = 0.8
    # lopped branches (y on the long club, side, size, leaves on it)
    # four along the stick on alternate sides, the two nearest the head
    # each growing a spray of leaves
    branches = ((along(0.27), 1, 1.35, 4), (along(0.36), -1, 1.3, 3), (along(0.55), 1, 1.0, 0),
                (along(0.76), -1, 0.95, 0), (along(0.97), 1, 0.85, 0))
    stubs = tuple((unstretched(y), side, size) for y, side, size, _ in branches)
    # and knots swelling out of the stick on alternate sides between the
    # branches and the ribbon's turns, like those of every club of the suit
    knots = tuple((unstretched(along(u)), side, size) for u, side, size in
                  ((0.22, -1, 2.0), (0.58, -1, 2.4), (0.4, 1, 2.3), (0.72, 1, 2.3),
                   (0.97, -1, 1.8)))
    body = cudgel(doc, k=k, ow=ow, bend=bend, dome=9.6, stubs=stubs, knob=knob,
                  knots=knots, knot_len=2.2, lumps=0.0, clefts=((-38, 1.2), (30, 1.3)),
                  butt=butt, rings=2, cut=2.6, fade=fade, ball=ball)
    sprays = []
    for y, side, size, leaves in branches:
        if not leaves:
            continue
        # the branch's cut tip, as cudgel() places it
        x0 = side * (cudgel_girth(unstretched(y), knob, butt, fade, ball) - 0.8)
        length = 5.0 * size
        tip = bend((x0 + side * 0.74 * length, y - 0.67 * length))
        root = bend((x0 + side * 0.74 * length * 0.6, y - 0.67 * length * 0.6))
        angle = math.degrees(math.atan2(tip[0] - root[0], root[1] - tip[1]))
        # the twig grows out of the stub's end, large enough that its
        # leaves stay leaves at 1x
        # (the right one, nearer the card's edge, turned further up)
        sprays += leaf_twig(tip[0], tip[1], angle - side * (8 if side < 0 else 26), leaves,
                            1.4 if side < 0 else 1.2, ow)

    def edge(y, side, out=0.0):
        return bend((side * (half(y) + out), y))

    def pt(p):
        return f"{num(p[0])},{num(p[1])}"

    # the ribbon's front turns: (y on the left edge, y on the right edge),
    # rising to the right; each `w` wide across the front, narrower at the
    # edges where it turns away, sagging with the wood's roundness
    w, sag = 4.4, 2.4
    turns = tuple((along(u), along(u) - 7) for u in (0.45, 0.66, 0.87))
    front, back = [], []
    for n, (a, b) in enumerate(turns):
        we = w * 0.6
        l0, l1 = edge(a, -1, 0.5), edge(a + we, -1, 0.5)
        r0, r1 = edge(b, 1, 0.5), edge(b + we, 1, 0.5)
        m0 = bend((0, (a + b) / 2 + sag - 0.6))
        m1 = bend((0, (a + b) / 2 + sag + w + 0.6))
        s0 = bend((0, (a + b) / 2 + sag + w - 1.0))
        band = f"M{pt(l0)} Q{pt(m0)} {pt(r0)} L{pt(r1)} Q{pt(m1)} {pt(l1)} Z"
        # a gold band edged inside the outline, so that the red ribbon
        # stands apart from the club's red half
        g = 1.1
        i0, i1 = edge(a + g, -1, 0.5), edge(a + we - g, -1, 0.5)
        j0, j1 = edge(b + g, 1, 0.5), edge(b + we - g, 1, 0.5)
        n0 = bend((0, (a + b) / 2 + sag - 0.6 + g))
        n1 = bend((0, (a + b) / 2 + sag + w + 0.6 - g))
        front.append(path(band, fill=GOLD))
        front.append(path(f"M{pt(i0)} Q{pt(n0)} {pt(j0)} L{pt(j1)} Q{pt(n1)} {pt(i1)} Z",
                          fill=RIBBON))
        # the underside in shade: between the lower edge and a line above it
        front.append(path(f"M{pt(edge(a + we * 0.55, -1, 0.5))} Q{pt(s0)} "
                          f"{pt(edge(b + we * 0.55, 1, 0.5))} L{pt(j1)} Q{pt(n1)} {pt(i1)} Z",
                          fill=RIBBON_SHADE))
        front.append(path(band, fill="none", stroke=INK, stroke_width=ow,
                          stroke_linejoin="round"))
        # behind: from this turn's right end round the edge and down to
        # the next turn's left end; only the folds past the edges show
        if n + 1 < len(turns):
            a2 = turns[n + 1][0]
            back.append(path(f"M{pt(edge(b, 1, 0.3))} Q{pt(edge(b + we * 0.5, 1, 2.2))} "
                             f"{pt(edge(b + we + 1.2, 1, 0.3))} Z",
                             fill=RIBBON_DARK, stroke=INK, stroke_width=ow,
                             stroke_linejoin="round"))
            back.append(path(f"M{pt(edge(a2 - 1.2, -1, 0.3))} Q{pt(edge(a2 + we * 0.5, -1, 2.2))} "
                             f"{pt(edge(a2 + we, -1, 0.3))} Z",
                             fill=RIBBON_DARK, stroke=INK, stroke_width=ow,
                             stroke_linejoin="round"))

    def tail(p, side, drop):
        # a loose end: it turns over just past the club, showing its dark
        # lining, then flutters out and down, cut in a swallowtail
        x, y = p
        s = side
        tw = 2.8
        turn = path(f"M{num(x)},{num(y)} L{num(x + s * 3.4)},{num(y + 1.4)} "
                    f"L{num(x + s * 2.6)},{num(y + tw + 1.6)} L{num(x)},{num(y + tw)} Z",
                    fill=RIBBON_DARK, stroke=INK, stroke_width=ow, stroke_linejoin="round")
        x0, y0 = x + s * 3.4, y + 1.4
        x1, y1 = x + s * 2.6, y + tw + 1.6
        end = path(f"M{num(x0)},{num(y0)} C{num(x0 + s * 3)},{num(y0 + 0.6)} {num(x0 + s * 4)},{num(y0 + drop * 0.5)} "
                   f"{num(x0 + s * 5.6)},{num(y0 + drop)} L{num(x0 + s * 3.4)},{num(y0 + drop - 0.6)} "
                   f"L{num(x0 + s * 2.4)},{num(y0 + drop + 2.6)} "
                   f"C{num(x1 + s * 1.6)},{num(y1 + drop * 0.4)} {num(x1 + s * 1.2)},{num(y1 + 1)} {num(x1)},{num(y1)} Z",
                   fill=RIBBON, stroke=INK, stroke_width=ow, stroke_linejoin="round")
        # half-way down it twists, showing its dark lining in a fold
        # between its edges
        fold = path(f"M{num(x0 + s * 3.7)},{num(y0 + drop * 0.42)} "
                    f"Q{num(x0 + s * 2.6)},{num(y0 + drop * 0.6)} "
                    f"{num(x1 + s * 1.5)},{num(y1 + drop * 0.45)} "
                    f"L{num(x1 + s * 1.9)},{num(y1 + drop * 0.62)} "
                    f"Q{num(x0 + s * 3.6)},{num(y0 + drop * 0.66)} "
                    f"{num(x0 + s * 4.6)},{num(y0 + drop * 0.7)} Z",
                    fill=RIBBON_DARK, stroke=INK, stroke_width=ow * 0.8, stroke_linejoin="round")
        return [turn, end, fold]
    # the loose ends: one flying out left from the top turn's left end, one
    # out right from the bottom turn's right end
    (a0, _), (_, b2) = turns[0], turns[-1]
    tails = tail(edge(a0, -1, 0.2), -1, 9) + tail(edge(b2, 1, 0.2), 1, 10)
    club = group(back + [body] + sprays + tails + front,
                 transform=f"translate({num(-c * (span / 2) ** 2 / 2)},{num(-mid)})")
    # laid on the diagonal, head up to the right, clear of the corners
    return [group([club], transform=tr(28.5, 50, (0.9, 1.08), 22))]


def bezier_points(segments, steps=12):
    """Points along a chain of cubic Bezier pieces."""
    out = []
    for p0, p1, p2, p3 in segments:
        for i in range(steps):
            t = i / steps
            u = 1 - t
            out.append(tuple(u ** 3 * p0[j] + 3 * u * u * t * p1[j] + 3 * u * t * t * p2[j]
                             + t ** 3 * p3[j] for j in (0, 1)))
    out.append(segments[-1][3])
    return out


# The belt's course round the upright sword: S-bends crossing the scabbard,
# each piece from one bend's outer end to the next.
BELT = (((-10, -14), (-4, -19), (12, -14), (12, -6)),
        ((12, -6), (12, 2), (-13, 1), (-12, 9)),
        ((-12, 9), (-11, 17), (13, 15), (12, 23)),
        ((12, 23), (11, 30), (4, 28), (0, 30)))
BELT_W = 5.0


def belt_strip(points, front):
    """A flat leather strap along `points`: where it crosses in front of
    the scabbard its green face with pale stitched edges and square gold
    studs; where it runs behind, its dark reverse, turned over at the
    bends."""
    d = poly_d(points, closed=False)
    # the pieces behind get round ends, filling the wedge a butt end
    # would leave open on the outside of a bend where they meet the front
    cap = "butt" if front else "round"
    out = [path(d, fill="none", stroke=INK, stroke_width=BELT_W + 1.6, stroke_linejoin="round",
                stroke_linecap=cap),
           path(d, fill="none", stroke=SIGN_GREEN if front else BELT_BACK,
                stroke_width=BELT_W, stroke_linejoin="round", stroke_linecap=cap)]
    if front:
        for s in (-1, 1):
            edge = []
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                n = math.hypot(x1 - x0, y1 - y0) or 1
                edge.append((x0 - s * (y1 - y0) / n * 1.5, y0 + s * (x1 - x0) / n * 1.5))
            out.append(path(poly_d(edge[1:], closed=False), fill="none", stroke=BELT_EDGE,
                            stroke_width=0.5, stroke_dasharray="1.2,0.9"))
        for (x0, y0), (x, y) in zip(points[1:-2:3], points[2:-1:3]):
            a = math.degrees(math.atan2(y - y0, x - x0))
            out.append(rect(x - 1.0, y - 1.0, 2.0, 2.0, fill=YELLOW, stroke=INK, stroke_width=0.4,
                            transform=f"rotate({num(a)} {num(x)} {num(y)})"))
    return out


def ace_spade(doc):
    """A sword in its tapering red scabbard on the diagonal, with a gold
    locket, band and chape, a slim gold hilt, and a long green studded
    belt snaking round it, passing in front of the scabbard and behind it
    by turns."""
    # the scabbard tapers from its mouth to the chape; gold fittings: a
    # locket at the mouth, a band half-way, and a chape with hollow sides
    # ending in a ball
    scabbard = [
        path("M-3.8,-21 L3.8,-21 Q3.4,6 2.7,28 L-2.7,28 Q-3.4,6 -3.8,-21 Z", fill=SIGN_RED,
             stroke=INK, stroke_width=OW, stroke_linejoin="round"),
        # the chape: a short gold cap with a rim, pinched in above a
        # round knob
        path("M-3.2,26 L3.2,26 L3.1,28.4 Q3,31 1.2,32.4 L-1.2,32.4 Q-3,31 -3.1,28.4 Z",
             fill=YELLOW, stroke=INK, stroke_width=OW, stroke_linejoin="round"),
        path("M-3.1,28.4 L3.1,28.4", stroke=INK, stroke_width=0.7),
        circle(0, 34.4, 2.4, fill=YELLOW, stroke=INK, stroke_width=OW),
        # a band half-way down
        path("M-3.6,3 L3.6,3 L3.5,6.4 L-3.5,6.4 Z", fill=YELLOW, stroke=INK, stroke_width=OW,
             stroke_linejoin="round"),
        # the locket at the mouth, with a pointed lower edge
        path("M-4.2,-22.6 L4.2,-22.6 L4,-15.4 L0,-12.6 L-4,-15.4 Z", fill=YELLOW, stroke=INK,
             stroke_width=OW, stroke_linejoin="round"),
        circle(0, -17.4, 1.1, fill=SIGN_RED, stroke=INK, stroke_width=0.5),
    ]
    hilt = [
        # a slim grip bound in gold wire, widening to the pommel
        path("M-1.5,-24 L1.5,-24 L1.8,-33.4 L-1.8,-33.4 Z", fill=YELLOW, stroke=INK,
             stroke_width=OW, stroke_linejoin="round"),
        path("M-1.6,-30.8 L1.6,-32.4 M-1.6,-28.2 L1.6,-29.8 M-1.6,-25.6 L1.6,-27.2", stroke=OCHRE,
             stroke_width=0.9, fill="none"),
        # a pear-shaped pommel
        path("M-1.6,-33.6 Q-3.4,-36 -1.4,-38.6 Q0,-39.6 1.4,-38.6 Q3.4,-36 1.6,-33.6 Z",
             fill=YELLOW, stroke=INK, stroke_width=OW, stroke_linejoin="round"),
        # the quillons: a straight bar swelling a little at the middle
        path("M-9.2,-25.6 L-3,-25.6 Q0,-26.6 3,-25.6 L9.2,-25.6 L9.2,-22.8 L3,-22.8 "
             "Q0,-21.6 -3,-22.8 L-9.2,-22.8 Z",
             fill=YELLOW, stroke=INK, stroke_width=OW, stroke_linejoin="round"),
    ]
    # each end of the guard a trefoil: three round lobes about a knot
    for side in (-1, 1):
        kx, ky = side * 10.6, -24.2
        for a in (-60, 0, 60):
            t = math.radians(a)
            hilt.append(circle(kx + side * 2.1 * math.cos(t), ky + 2.4 * math.sin(t), 1.45,
                               fill=YELLOW, stroke=INK, stroke_width=0.6))
        hilt.append(circle(kx, ky, 1.2, fill=YELLOW))
    # the pieces crossing in front, from the buckle's bend on, by turns
    # with those running behind
    back, front = [], []
    for k, piece in enumerate(BELT):
        pts = bezier_points([piece])
        if k == len(BELT) - 1:
            pts = pts[:-3]            # the free end tucked in behind
        if k % 2 == 0:
            front += belt_strip(pts, True)
        else:
            back += belt_strip(pts, False)
    bx, by = BELT[0][0]
    turn = f"rotate(-40 {num(bx)} {num(by)})"
    buckle = [rect(bx - 2.2, by - 2.9, 4.4, 5.8, rx=0.8, fill="none", stroke=INK, stroke_width=2.2,
                   transform=turn),
              rect(bx - 2.2, by - 2.9, 4.4, 5.8, rx=0.8, fill="none", stroke=YELLOW,
                   stroke_width=0.9, transform=turn),
              line(bx - 2.2, by, bx + 1.0, by, stroke=INK, stroke_width=0.8, transform=turn)]
    parts = back + scabbard + hilt + front + buckle
    return [group(parts, transform=tr(29.1, 50.5, 1.1, 30))]


ACES = {DENARI: ace_denari, COPPE: ace_coppe, BASTONI: ace_bastoni, SPADE: ace_spade}
