"""The four aces of the Neapolitan pack: the double-headed eagle of Denari,
the lidded urn of Coppe, the great ribboned cudgel of Bastoni and the
sheathed sword of Spade with its belt."""

import math

from svg_kit import *  # noqa: F401,F403
from sign_shapes import (YELLOW, OCHRE, SIGN_RED, SIGN_GREEN, SIGN_BLUE, cudgel,
                         cudgel_half, cudgel_leaves)

OW = 0.8          # outline width of the aces
RIBBON, RIBBON_DARK = "#f03c32", "#9c1410"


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


def ace_denari(doc):
    """A double-headed eagle displayed, uncrowned: yellow heads turned
    outward on long necks, raised wings of green and red feathers under
    yellow coverts, a yellow breast bearing a blank white disc in an ochre ring, feathered
    thighs, a fanned tail, and talons gripping a yellow ring hung with red
    tassels."""
    cx = 31
    out = []
    # the tassels hanging from the ring
    ry = 78
    for x in (cx - 6.5, cx, cx + 6.5):
        out.append(line(x, ry + 2, x, ry + 4.6, stroke=INK, stroke_width=1.2))
        out.append(circle(x, ry + 4.4, 1.3, fill=YELLOW, stroke=INK, stroke_width=0.7))
        out.append(path(f"M{num(x - 1)},{num(ry + 5.4)} L{num(x - 2.6)},{num(ry + 10.4)} "
                        f"Q{num(x)},{num(ry + 11.6)} {num(x + 2.6)},{num(ry + 10.4)} L{num(x + 1)},{num(ry + 5.4)} Z",
                        fill=SIGN_RED, stroke=INK, stroke_width=0.8, stroke_linejoin="round"))
    # the tail, fanned below the body between the legs, above the ring
    out += fan(cx, 57, 1, [180 + 14 * k for k in range(-2, 3)], lambda a: 16.5, notch=0.86,
               colour=SIGN_GREEN)
    out += fan(cx, 57, 1, [180 + 14 * k for k in (-1.5, -0.5, 0.5, 1.5)], lambda a: 12.5,
               notch=0.8, colour=SIGN_RED, seams=False)
    out.append(ellipse(cx, ry, 10, 2.6, fill="none", stroke=INK, stroke_width=3.4))
    out.append(ellipse(cx, ry, 10, 2.6, fill="none", stroke=YELLOW, stroke_width=1.8))
    # wings raised: from each shoulder an arm rises to the wrist, and the
    # feathers hang from it, long green ones under shorter red ones, under
    # yellow coverts
    for side in (-1, 1):
        arm = ((cx + side * 18, 19.5), (cx + side * 13, 28), (cx + side * 6.5, 39))
        tips = ((cx + side * 28.5, 22), (cx + side * 29, 49), (cx + side * 12, 58))
        out += wing_layer(arm, tips, 1.0, 6, SIGN_GREEN)
        out += wing_layer(arm, tips, 0.66, 5, SIGN_RED)
        out += wing_layer(arm, tips, 0.32, 4, YELLOW, seams=False)
    # legs: feathered thighs, yellow shanks, black talons hooked over the
    # ring
    for side in (-1, 1):
        x = cx + side * 7
        shank = f"M{num(x)},64 L{num(x + side * 0.6)},{num(ry - 3.4)}"
        out.append(path(shank, fill="none", stroke=INK, stroke_width=3.0, stroke_linecap="round"))
        out.append(path(shank, fill="none", stroke=YELLOW, stroke_width=1.6, stroke_linecap="round"))
        fx = x + side * 0.6
        claws = ""
        for dx in (-1.7, 0, 1.7):
            claws += (f"M{num(fx + dx * 0.4)},{num(ry - 3.6)} Q{num(fx + dx * 1.1)},{num(ry - 3)} "
                      f"{num(fx + dx)},{num(ry - 0.6)} ")
        out.append(path(claws, fill="none", stroke=INK, stroke_width=1.0, stroke_linecap="round"))
        # the thigh's feathers end in points over the shank
        t = 66
        out.append(path(f"M{num(x - side * 4.4)},{num(t - 8)} Q{num(x + side * 4.8)},{num(t - 10)} "
                        f"{num(x + side * 3.6)},{num(t - 3)} L{num(x + side * 2.4)},{num(t - 0.6)} "
                        f"L{num(x + side * 1.2)},{num(t - 2)} L{num(x)},{num(t)} "
                        f"L{num(x - side * 1.2)},{num(t - 2)} L{num(x - side * 2.4)},{num(t - 0.6)} "
                        f"Q{num(x - side * 4)},{num(t - 4)} {num(x - side * 4.4)},{num(t - 8)} Z",
                        fill=YELLOW, stroke=INK, stroke_width=OW, stroke_linejoin="round"))
    # the body, with scale feathers below the disc
    out.append(path(f"M{num(cx - 6)},33 Q{num(cx - 10.6)},40 {num(cx - 9.6)},50 "
                    f"Q{num(cx - 8.6)},59 {num(cx)},64 Q{num(cx + 8.6)},59 {num(cx + 9.6)},50 "
                    f"Q{num(cx + 10.6)},40 {num(cx + 6)},33 Z", fill=YELLOW, stroke=INK,
                    stroke_width=OW, stroke_linejoin="round"))
    scales = ""
    for x, y in ((cx - 4, 57.5), (cx, 57.5), (cx + 4, 57.5), (cx - 2, 60.6), (cx + 2, 60.6)):
        scales += f"M{num(x - 1.8)},{num(y - 1)} Q{num(x)},{num(y + 1.6)} {num(x + 1.8)},{num(y - 1)} "
    out.append(path(scales, fill="none", stroke=OCHRE, stroke_width=0.8, stroke_linecap="round"))
    # two necks parting from the shoulders, the heads turned outward
    for side in (-1, 1):
        hx, hy = cx + side * 9.4, 17.8
        out.append(path(f"M{num(cx - side * 1.4)},37 Q{num(cx + side * 1.2)},28 {num(hx - side * 2.6)},{num(hy + 1.6)} "
                        f"L{num(hx + side * 1.8)},{num(hy + 3.4)} Q{num(cx + side * 6.2)},30 "
                        f"{num(cx + side * 7.4)},37 Z", fill=YELLOW, stroke=INK, stroke_width=OW,
                        stroke_linejoin="round"))
        out.append(path(f"M{num(cx + side * 3.4)},31.6 l{num(side * 1.6)},0.8 "
                        f"M{num(cx + side * 3.2)},34.4 l{num(side * 1.8)},0.8",
                        fill="none", stroke=OCHRE, stroke_width=0.8, stroke_linecap="round"))
        # a ruff of pointed feathers where the neck meets the head
        ruff = [(hx - 4.6, hy + 1.6), (hx + 4.6, hy + 1.6)]
        for k in range(7):
            x = hx + 4.6 - 9.2 * k / 6
            ruff.append((x, hy + (7.4 if k % 2 == 0 else 5.0) - abs(x - hx) * 0.25))
        out.append(polygon(ruff, fill=SIGN_RED, stroke=INK, stroke_width=0.8, stroke_linejoin="round"))
        # the head, drawn about (0, 0) and enlarged: a crest at the back, a
        # strong hooked beak turned outward over a red tongue, a round eye
        head = [
            path(f"M{num(-side * 2.6)},-2.6 L{num(-side * 5.4)},-3.6 L{num(-side * 3.8)},-1 "
                 f"L{num(-side * 5.6)},0.6 L{num(-side * 3.2)},1.6 Z", fill=YELLOW, stroke=INK,
                 stroke_width=0.6, stroke_linejoin="round"),
            circle(0, 0, 3.9, fill=YELLOW, stroke=INK, stroke_width=OW),
            path(f"M{num(side * 3.4)},1.6 L{num(side * 6.6)},2.4 L{num(side * 3.6)},3.2 Z",
                 fill=SIGN_RED, stroke=INK, stroke_width=0.5, stroke_linejoin="round"),
            path(f"M{num(side * 2)},-2.8 Q{num(side * 6.8)},-3.6 {num(side * 8)},0.4 "
                 f"Q{num(side * 8.3)},2.8 {num(side * 6.6)},3.8 Q{num(side * 6.9)},1.8 {num(side * 5.8)},1.3 "
                 f"L{num(side * 3)},1.5 Z", fill=OCHRE, stroke=INK, stroke_width=0.7,
                 stroke_linejoin="round"),
            circle(side * 1.1, -1, 1.05, fill=INK),
        ]
        out.append(group(head, transform=tr(hx, hy, 1.15)))
    # the necks run into the breast without a seam
    out.append(ellipse(cx, 38, 7.2, 2.4, fill=YELLOW))
    # the blank white disc on the breast
    out.append(circle(cx, 47, 7.4, fill=OCHRE, stroke=INK, stroke_width=1.0))
    out.append(circle(cx, 47, 5.4, fill=WHITE, stroke=INK, stroke_width=1.0))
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
        out.append(path(d, fill="none", stroke=INK, stroke_width=4.8, stroke_linecap="round"))
        out.append(path(d, fill="none", stroke=YELLOW, stroke_width=2.8, stroke_linecap="round"))
        out += volute(cx + side * 18.6, 35.2, 3.2, side)
        out += volute(cx + side * 15.2, 57, 2.6, -side)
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
    # two green sprigs beside the face
    for side in (-1, 1):
        for dy, rot in ((-3.2, 30), (0, 60), (3.2, 95)):
            x, y = cx + side * 11.2, 51 + dy
            out.append(ellipse(x, y, 1.1, 2.3, fill=SIGN_GREEN, stroke=INK, stroke_width=0.45,
                               transform=f"rotate({side * rot} {num(x)} {num(y)})"))
    # a woman's face on the belly, framed in her dark hair, large and plain
    # enough to hold at 1x: eyes and mouth on whole pixels
    my = 51
    hair = "#6b3410"
    out.append(path(f"M{num(cx)},{num(my - 8.6)} Q{num(cx - 9)},{num(my - 8.4)} {num(cx - 8.4)},{num(my + 1)} "
                    f"Q{num(cx - 8)},{num(my + 5.6)} {num(cx - 6)},{num(my + 7.6)} L{num(cx + 6)},{num(my + 7.6)} "
                    f"Q{num(cx + 8)},{num(my + 5.6)} {num(cx + 8.4)},{num(my + 1)} "
                    f"Q{num(cx + 9)},{num(my - 8.4)} {num(cx)},{num(my - 8.6)} Z",
                    fill=hair, stroke=INK, stroke_width=0.8))
    out.append(ellipse(cx, my + 0.6, 5.4, 6.4, fill="#f3bc84", stroke=INK, stroke_width=0.7))
    out.append(path(f"M{num(cx - 5.6)},{num(my - 1.4)} Q{num(cx - 4.8)},{num(my - 6.8)} {num(cx)},{num(my - 6.4)} "
                    f"Q{num(cx + 4.8)},{num(my - 6.8)} {num(cx + 5.6)},{num(my - 1.4)} "
                    f"Q{num(cx + 3.4)},{num(my - 4.6)} {num(cx)},{num(my - 3.6)} "
                    f"Q{num(cx - 3.4)},{num(my - 4.6)} {num(cx - 5.6)},{num(my - 1.4)} Z",
                    fill=hair, stroke=INK, stroke_width=0.6))
    out += [rect(cx - 3, my - 1, 2, 2, fill=INK), rect(cx + 1, my - 1, 2, 2, fill=INK),
            rect(cx - 0.5, my + 1, 1, 2, fill="#c98a5a"),
            rect(cx - 2, my + 4, 4, 1, fill=SIGN_RED)]
    # rim, lid and finial
    out.append(ellipse(cx, 33, 12.6, 2.6, fill=SIGN_RED, stroke=INK, stroke_width=OW))
    out.append(path(f"M{num(cx - 11)},31.6 Q{num(cx - 10)},20 {num(cx)},19 Q{num(cx + 10)},20 "
                    f"{num(cx + 11)},31.6 Q{num(cx)},34 {num(cx - 11)},31.6 Z", fill=YELLOW,
                    stroke=INK, stroke_width=OW))
    out.append(path(f"M{num(cx - 9.6)},27 Q{num(cx)},29.4 {num(cx + 9.6)},27", fill="none",
                    stroke=SIGN_RED, stroke_width=1.4))
    out.append(path(f"M{num(cx - 4.4)},30.8 Q{num(cx - 4)},24 {num(cx - 1.2)},19.4 "
                    f"M{num(cx + 4.4)},30.8 Q{num(cx + 4)},24 {num(cx + 1.2)},19.4",
                    fill="none", stroke=OCHRE, stroke_width=0.7))
    out.append(rect(cx - 1.4, 15.4, 2.8, 4, fill=YELLOW, stroke=INK, stroke_width=0.6))
    out.append(circle(cx, 13.6, 2.4, fill=SIGN_RED, stroke=INK, stroke_width=OW))
    return out


def ace_bastoni(doc):
    """One big curved cudgel, its round knobbly head leaning right, with
    a leaf spray on either side and a red ribbon wound round it."""
    def bend(p):
        # the stick bowed gently to the left, the head left round and
        # unsheared
        x, y = p
        if y <= -14:
            return p
        return (x - 2.6 * math.sin(math.pi * (y + 14) / 34) ** 2, y)
    ow = 0.7
    sprays = cudgel_leaves(-cudgel_half(4), 4, -1, ow, 2, bend)
    body = [cudgel(doc, ow=ow, leaves=2, bend=bend)]
    # the ribbon wound round: three turns rising to the right across the
    # front, folding round the club's edges (darker) and back, with two
    # forked ends flying loose
    def edge(y, side):
        return bend((side * (cudgel_half(y) + 0.2), y))[0]
    bands, w = [], 2.6
    for y0 in (-4.5, 3.5, 11.5):
        a, b = y0, y0 - 4.6
        xl0, xl1, xr0, xr1 = edge(a, -1), edge(a + w, -1), edge(b, 1), edge(b + w, 1)
        mx, my = bend((0, (a + b) / 2))[0], (a + b) / 2 + 1.2
        for x0, x1, y, dx in ((xr0, xr1, b, 1.1), (xl0, xl1, a, -1.1)):
            bands.append(polygon([(x0, y), (x0 + dx, y + 1.1), (x1 + dx, y + w + 1.1), (x1, y + w)],
                                 fill=RIBBON_DARK, stroke=INK, stroke_width=0.35,
                                 stroke_linejoin="round"))
        bands.append(path(f"M{num(xl0)},{num(a)} Q{num(mx)},{num(my)} {num(xr0)},{num(b)} "
                          f"L{num(xr1)},{num(b + w)} Q{num(mx)},{num(my + w)} {num(xl1)},{num(a + w)} Z",
                          fill=RIBBON, stroke=INK, stroke_width=0.4, stroke_linejoin="round"))
        bands.append(path(f"M{num(xl0)},{num(a + w / 2)} Q{num(mx)},{num(my + w / 2)} "
                          f"{num(xr0)},{num(b + w / 2)}", fill="none", stroke=YELLOW,
                          stroke_width=0.4))

    def tail(x, y, side, length):
        return path(f"M{num(x)},{num(y)} Q{num(x + side * 6)},{num(y + 1)} {num(x + side * 7)},{num(y + length)} "
                    f"L{num(x + side * 5.4)},{num(y + length - 2.2)} L{num(x + side * 3.6)},{num(y + length + 0.2)} "
                    f"Q{num(x + side * 4)},{num(y + 4)} {num(x)},{num(y + 2.4)} Z",
                    fill=RIBBON, stroke=INK, stroke_width=0.4, stroke_linejoin="round")
    bands.append(tail(edge(-9.1, 1) + 1, -8.1, 1, 9))
    bands.append(tail(edge(11.5, -1) - 1, 12.5, -1, 7))
    return [group(sprays + body + bands, transform=tr(32.5, 50, (1.62, 1.72), 12))]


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


# The belt's course round the upright sword: S-bends crossing the scabbard.
BELT = (((-10, -14), (-4, -19), (12, -14), (12, -6)),
        ((12, -6), (12, 2), (-13, 1), (-12, 9)),
        ((-12, 9), (-11, 17), (13, 15), (12, 23)),
        ((12, 23), (11, 30), (-1, 28), (-5.5, 31)))


def belt_strip(points):
    """A green strap with an outline and yellow studs along `points`."""
    d = poly_d(points, closed=False)
    out = [path(d, fill="none", stroke=INK, stroke_width=5.0, stroke_linejoin="round"),
           path(d, fill="none", stroke=SIGN_GREEN, stroke_width=3.4, stroke_linejoin="round")]
    for x, y in points[4:-2:8]:
        out.append(circle(x, y, 1.0, fill=YELLOW, stroke=INK, stroke_width=0.4))
    return out


def ace_spade(doc):
    """A sword in its red scabbard on the diagonal, gold guard and pommel,
    with a long green studded belt snaking round it, passing in front of
    the scabbard and behind it by turns."""
    scabbard = [
        path("M-3.6,-22 L3.6,-22 L3.8,31 Q3.8,35 0,38.5 Q-3.8,35 -3.8,31 Z", fill=SIGN_RED,
             stroke=INK, stroke_width=OW, stroke_linejoin="round"),
        path("M-3.7,29 L3.7,29 L3.8,31 Q3.8,35 0,38.5 Q-3.8,35 -3.8,31 Z", fill=YELLOW,
             stroke=INK, stroke_width=OW, stroke_linejoin="round"),
        rect(-4, -23, 8, 3.6, fill=YELLOW, stroke=INK, stroke_width=OW),
        path("M0,-18 L0,27", stroke="#8c0c0c", stroke_width=0.9),
    ]
    hilt = [
        rect(-1.9, -34, 3.8, 10, fill=YELLOW, stroke=INK, stroke_width=OW),
        path("M-1.9,-31.6 L1.9,-33.4 M-1.9,-28.8 L1.9,-30.6 M-1.9,-26 L1.9,-27.8", stroke=OCHRE,
             stroke_width=1.0, fill="none"),
        circle(0, -36.4, 2.8, fill=YELLOW, stroke=INK, stroke_width=OW),
        path("M-10,-25.4 Q-6,-23 0,-23.8 Q6,-23 10,-25.4 L10.6,-22.4 Q6,-20.2 0,-21 Q-6,-20.2 -10.6,-22.4 Z",
             fill=YELLOW, stroke=INK, stroke_width=OW, stroke_linejoin="round"),
    ]
    # each end of the guard a trefoil: three round lobes about a knot
    for side in (-1, 1):
        kx, ky = side * 11.6, -23.6
        for a in (-60, 0, 60):
            t = math.radians(a)
            hilt.append(circle(kx + side * 1.7 * math.cos(t), ky + 1.9 * math.sin(t), 1.6,
                               fill=YELLOW, stroke=INK, stroke_width=0.6))
        hilt.append(circle(kx, ky, 1.3, fill=YELLOW))
    pts = bezier_points(BELT)
    # the pieces of the belt crossing in front: round the first and third
    # crossings of the scabbard (x = 0)
    crossings = [i for i in range(1, len(pts)) if (pts[i - 1][0] < 0) != (pts[i][0] < 0)]
    front = []
    for k, i in enumerate(crossings):
        if k % 2 == 0:
            front += belt_strip(pts[max(0, i - 4):i + 4])
    bx, by = BELT[0][0]
    buckle = [rect(bx - 2.8, by - 2.8, 5.6, 5.6, rx=1, fill="none", stroke=INK, stroke_width=2.4,
                   transform=f"rotate(-40 {num(bx)} {num(by)})"),
              rect(bx - 2.8, by - 2.8, 5.6, 5.6, rx=1, fill="none", stroke=YELLOW,
                   stroke_width=1.0, transform=f"rotate(-40 {num(bx)} {num(by)})"),
              line(bx - 2.6, by + 1.2, bx + 2.6, by - 1.2, stroke=INK, stroke_width=0.8)]
    # the belt's free end: a golden tip with a point
    (x0, y0), (x1, y1) = pts[-2], pts[-1]
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = -uy, ux
    tip = [polygon([(x1 + nx * 2.5, y1 + ny * 2.5), (x1 + nx * 2.5 + ux * 2.4, y1 + ny * 2.5 + uy * 2.4),
                    (x1 + ux * 4.8, y1 + uy * 4.8),
                    (x1 - nx * 2.5 + ux * 2.4, y1 - ny * 2.5 + uy * 2.4), (x1 - nx * 2.5, y1 - ny * 2.5)],
                   fill=YELLOW, stroke=INK, stroke_width=OW, stroke_linejoin="round")]
    parts = belt_strip(pts) + tip + buckle + scabbard + hilt + front
    return [group(parts, transform=tr(31.5, 50, 1.1, 30))]


ACES = {DENARI: ace_denari, COPPE: ace_coppe, BASTONI: ace_bastoni, SPADE: ace_spade}
