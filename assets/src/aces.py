"""The four aces of the Neapolitan pack: the double-headed eagle of Denari,
the lidded urn of Coppe, the great ribboned cudgel of Bastoni and the
sheathed sword of Spade with its belt."""

import math

from svg_kit import *  # noqa: F401,F403
from sign_shapes import (YELLOW, OCHRE, SIGN_RED, SIGN_GREEN, SIGN_BLUE, CUT, CLUB_KNOBS,
                         club_half, club_outline, leaf_spray)

OW = 0.8          # outline width of the aces
RIBBON = "#f03c32"


def feather(x0, y0, x1, y1, root, tip, colour):
    """A feather from (x0, y0) to a rounded tip at (x1, y1), `root` and
    `tip` its half-widths there."""
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = -uy, ux
    return path(f"M{num(x0 - nx * root)},{num(y0 - ny * root)} "
                f"L{num(x1 - nx * tip - ux * tip)},{num(y1 - ny * tip - uy * tip)} "
                f"Q{num(x1 - nx * tip + ux * tip * 0.6)},{num(y1 - ny * tip + uy * tip * 0.6)} "
                f"{num(x1 + ux * tip * 0.6)},{num(y1 + uy * tip * 0.6)} "
                f"Q{num(x1 + nx * tip + ux * tip * 0.6)},{num(y1 + ny * tip + uy * tip * 0.6)} "
                f"{num(x1 + nx * tip - ux * tip)},{num(y1 + ny * tip - uy * tip)} "
                f"L{num(x0 + nx * root)},{num(y0 + ny * root)} Z",
                fill=colour, stroke=INK, stroke_width=OW, stroke_linejoin="round")


def ace_denari(doc):
    """A double-headed eagle, uncrowned: yellow heads turned outward, wings
    of red and green feathers, a large blank white disc on its breast and
    its talons on a yellow ring hung with tassels."""
    cx = 31
    out = []
    # wings raised: a yellow arm from the shoulder up to the wrist, and
    # feathers of red and green hanging from it, outward and down
    for side in (-1, 1):
        sx, sy = cx + side * 6.5, 41
        wx, wy = cx + side * 21.5, 21.5
        # tips on an arc from below the shoulder out to the wing's corner
        tips = ((12, 58), (16.5, 55.5), (20.5, 51.5), (23.4, 46), (25, 39.5), (25.6, 32))
        for k, (tx, ty) in enumerate(tips):
            t = 0.1 + 0.16 * k
            x0, y0 = sx + (wx - sx) * t, sy + (wy - sy) * t
            x1, y1 = cx + side * tx, ty
            colour = SIGN_RED if k % 2 else SIGN_GREEN
            out.append(feather(x0, y0, x1, y1, 2.9, 1.7, colour))
        out.append(path(f"M{num(sx - side * 1.5)},{num(sy + 2)} Q{num(cx + side * 13)},{num(31)} {num(wx)},{num(wy - 2.6)} "
                        f"Q{num(wx + side * 2.6)},{num(wy + 1)} {num(wx - side * 0.6)},{num(wy + 2.6)} "
                        f"Q{num(cx + side * 14)},{num(37)} {num(sx + side * 0.5)},{num(sy + 8)} Z",
                        fill=YELLOW, stroke=INK, stroke_width=OW, stroke_linejoin="round"))
    # tail: five feathers fanned out below the body
    for k in range(5):
        a = math.radians(-36 + 18 * k)
        x1, y1 = cx + math.sin(a) * 14, 56 + math.cos(a) * 12
        out.append(feather(cx + math.sin(a) * 3, 56, x1, y1, 2.6, 2.0,
                           SIGN_RED if k % 2 else SIGN_GREEN))
    # legs, talons on the ring, and the ring's tassels
    for side in (-1, 1):
        d = f"M{num(cx + side * 5)},58 L{num(cx + side * 10)},70"
        out.append(path(d, fill="none", stroke=INK, stroke_width=4.2, stroke_linecap="round"))
        out.append(path(d, fill="none", stroke=YELLOW, stroke_width=2.6, stroke_linecap="round"))
    for x in (cx - 6.5, cx, cx + 6.5):
        out.append(line(x, 76.4, x, 79.6, stroke=INK, stroke_width=0.8))
        out.append(path(f"M{num(x)},{num(79)} L{num(x - 2)},{num(84.6)} Q{num(x)},{num(85.6)} "
                        f"{num(x + 2)},{num(84.6)} Z", fill=SIGN_RED, stroke=INK,
                        stroke_width=0.6, stroke_linejoin="round"))
    out.append(ellipse(cx, 73.2, 10.4, 3.2, fill="none", stroke=INK, stroke_width=3.4))
    out.append(ellipse(cx, 73.2, 10.4, 3.2, fill="none", stroke=YELLOW, stroke_width=1.8))
    for side in (-1, 1):
        x = cx + side * 10
        out.append(path(f"M{num(x - 2.2)},68.8 q-0.6,1.4 0.4,3 M{num(x)},69.2 l0,3 "
                        f"M{num(x + 2.2)},68.8 q0.6,1.4 -0.4,3", fill="none", stroke=INK,
                        stroke_width=1.1, stroke_linecap="round"))
    # body, necks and the two heads turned outward
    out.append(ellipse(cx, 49, 8.6, 12, fill=YELLOW, stroke=INK, stroke_width=OW))
    for side in (-1, 1):
        hx, hy = cx + side * 9, 26.5
        out.append(path(f"M{num(cx + side * 0.6)},40 Q{num(cx + side * 1)},31 {num(hx - side * 2)},{num(hy + 2.4)} "
                        f"L{num(hx + side * 1.6)},{num(hy + 3.6)} Q{num(cx + side * 5.6)},33 "
                        f"{num(cx + side * 6.4)},40 Z", fill=YELLOW, stroke=INK, stroke_width=OW,
                        stroke_linejoin="round"))
        out.append(circle(hx, hy, 4.2, fill=YELLOW, stroke=INK, stroke_width=OW))
        # hooked beak, open on a red tongue, turned outward
        out.append(path(f"M{num(hx + side * 3.6)},{num(hy + 1.4)} L{num(hx + side * 8)},{num(hy + 3)} "
                        f"L{num(hx + side * 4.2)},{num(hy + 3.6)} Z", fill=SIGN_RED, stroke=INK,
                        stroke_width=0.5, stroke_linejoin="round"))
        out.append(path(f"M{num(hx + side * 3)},{num(hy - 1.6)} Q{num(hx + side * 8.4)},{num(hy - 2)} "
                        f"{num(hx + side * 8)},{num(hy + 2.6)} Q{num(hx + side * 6)},{num(hy + 0.8)} "
                        f"{num(hx + side * 3.4)},{num(hy + 1.4)} Z", fill=OCHRE, stroke=INK,
                        stroke_width=0.6, stroke_linejoin="round"))
        out.append(circle(hx + side * 1.4, hy - 1, 0.9, fill=INK))
    # the blank white disc on the breast
    out.append(circle(cx, 48.5, 7.4, fill=WHITE, stroke=INK, stroke_width=1.0))
    return out


def ace_coppe(doc):
    """A large lidded urn: finial, domed lid, scroll handles, blue and red
    bands, a woman's mask on the belly, on a red plinth."""
    cx = 31
    out = []
    # scroll handles
    for side in (-1, 1):
        d = (f"M{num(cx + side * 12)},36 Q{num(cx + side * 22)},33 {num(cx + side * 21)},45 "
             f"Q{num(cx + side * 20)},52 {num(cx + side * 14)},56")
        out.append(path(d, fill="none", stroke=INK, stroke_width=4.6, stroke_linecap="round"))
        out.append(path(d, fill="none", stroke=YELLOW, stroke_width=2.6, stroke_linecap="round"))
        out.append(circle(cx + side * 17.6, 36.4, 2.0, fill=YELLOW, stroke=INK, stroke_width=OW))
    # plinth and foot
    out.append(rect(cx - 13, 82, 26, 6, fill=SIGN_RED, stroke=INK, stroke_width=OW))
    out.append(rect(cx - 10.5, 79, 21, 3.4, fill=YELLOW, stroke=INK, stroke_width=OW))
    out.append(path(f"M{num(cx - 8.5)},79.2 Q{num(cx - 4)},74 {num(cx - 3.2)},69 L{num(cx + 3.2)},69 "
                    f"Q{num(cx + 4)},74 {num(cx + 8.5)},79.2 Z", fill=SIGN_GREEN, stroke=INK,
                    stroke_width=OW, stroke_linejoin="round"))
    out.append(path(f"M{num(cx - 3)},78.6 L{num(cx - 1.4)},70 M{num(cx + 3)},78.6 L{num(cx + 1.4)},70 "
                    f"M{num(cx)},78.8 L{num(cx)},70", fill="none", stroke="#1c4a14", stroke_width=0.7))
    out.append(ellipse(cx, 68, 5, 2, fill=YELLOW, stroke=INK, stroke_width=OW))
    # the urn's body
    body = (f"M{num(cx - 12)},33 C{num(cx - 19)},44 {num(cx - 16)},60 {num(cx - 4)},66.5 "
            f"L{num(cx + 4)},66.5 C{num(cx + 16)},60 {num(cx + 19)},44 {num(cx + 12)},33 Z")
    out.append(path(body, fill=YELLOW, stroke=INK, stroke_width=OW))
    out.append(path(f"M{num(cx - 14.2)},38.5 Q{num(cx)},41.5 {num(cx + 14.2)},38.5 L{num(cx + 15.2)},42 "
                    f"Q{num(cx)},45 {num(cx - 15.2)},42 Z", fill=SIGN_BLUE, stroke=INK,
                    stroke_width=0.6))
    out.append(path(f"M{num(cx - 13)},58 Q{num(cx)},61.5 {num(cx + 13)},58 L{num(cx + 10.4)},61.6 "
                    f"Q{num(cx)},64.4 {num(cx - 10.4)},61.6 Z", fill=SIGN_RED, stroke=INK,
                    stroke_width=0.6))
    # a woman's mask on the belly
    my = 50.5
    out.append(ellipse(cx, my, 4.6, 5.4, fill="#f3bc84", stroke=INK, stroke_width=0.6))
    out.append(path(f"M{num(cx - 4.6)},{num(my - 1)} Q{num(cx - 5)},{num(my - 6.6)} {num(cx)},{num(my - 6)} "
                    f"Q{num(cx + 5)},{num(my - 6.6)} {num(cx + 4.6)},{num(my - 1)} "
                    f"Q{num(cx + 2.6)},{num(my - 4.4)} {num(cx)},{num(my - 4.2)} "
                    f"Q{num(cx - 2.6)},{num(my - 4.4)} {num(cx - 4.6)},{num(my - 1)} Z",
                    fill=OCHRE, stroke=INK, stroke_width=0.5))
    for side in (-1, 1):
        out.append(path(f"M{num(cx + side * 2.6)},{num(my - 1)} l{num(side * 1.4)},0", stroke=INK,
                        stroke_width=0.6, fill="none"))
    out.append(path(f"M{num(cx)},{num(my - 1)} L{num(cx - 0.6)},{num(my + 1.4)} L{num(cx + 0.4)},{num(my + 1.4)}",
                    fill="none", stroke=INK, stroke_width=0.4))
    out.append(ellipse(cx, my + 3, 1.2, 0.6, fill=SIGN_RED))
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
    """One big curved cudgel with leaf sprays, a red ribbon wound round it."""
    pts = club_outline()

    def bend(p):
        x, y = p
        return (x + 0.016 * (y * y - 400), y)
    curved = [bend(p) for p in pts]
    d = smooth_d(curved + [curved[0]]) + " Z"
    left = [bend(p) for p in pts if p[0] <= 0]
    left_d = poly_d(left + [bend((0, y)) for y in range(20, -21, -2)])
    body = [path(d, fill=SIGN_GREEN), path(left_d, fill=SIGN_RED),
            path(d, fill="none", stroke=INK, stroke_width=0.55, stroke_linejoin="round"),
            ellipse(bend((0, 19.6))[0], 19.6, 2.2, 0.9, fill=CUT, stroke=INK, stroke_width=0.4)]
    for y, side, size in CLUB_KNOBS:
        x = bend((side * (club_half(y) + size * 0.15), y))[0]
        body.append(ellipse(x, y, size * 0.4, size * 0.55, fill=INK))
    # leaf sprays on either side
    sprays = []
    for y, side in ((0, 1), (7, -1), (13.5, 1), (-2, -1)):
        x = bend((0, -5.6 + y))[0]
        sprays.append(group(leaf_spray(), transform=f"translate({num(x)},{num(y)}) scale({side},1)"))
    # the ribbon wound round: bands across the club, with loose ends
    bands = []
    for y in (-7, 0, 7):
        x = bend((0, y))[0]
        hw = 3.6
        bands.append(path(f"M{num(x - hw - 0.6)},{num(y + 1.4)} L{num(x + hw + 0.6)},{num(y - 1.4)} "
                          f"L{num(x + hw + 0.6)},{num(y + 1)} L{num(x - hw - 0.6)},{num(y + 3.8)} Z",
                          fill=RIBBON, stroke=INK, stroke_width=0.4, stroke_linejoin="round"))
        bands.append(path(f"M{num(x - hw - 0.4)},{num(y + 2.6)} L{num(x + hw + 0.4)},{num(y - 0.2)}",
                          stroke=YELLOW, stroke_width=0.45))
    x = bend((0, 7))[0]
    bands.append(path(f"M{num(x + 3.4)},{num(6.8)} Q{num(x + 8)},{num(8)} {num(x + 8.4)},{num(13.4)} "
                      f"L{num(x + 7)},{num(12.2)} L{num(x + 5.8)},{num(14)} Q{num(x + 6)},{num(10)} "
                      f"{num(x + 3.2)},{num(8.6)} Z", fill=RIBBON, stroke=INK, stroke_width=0.4,
                      stroke_linejoin="round"))
    x = bend((0, -7))[0]
    bands.append(path(f"M{num(x - 4)},{num(-4.6)} Q{num(x - 9)},{num(-4)} {num(x - 9.4)},{num(1.6)} "
                      f"L{num(x - 8)},{num(0.6)} L{num(x - 7)},{num(2.6)} Q{num(x - 6.6)},{num(-2.6)} "
                      f"{num(x - 4)},{num(-3)} Z", fill=RIBBON, stroke=INK, stroke_width=0.4,
                      stroke_linejoin="round"))
    return [group(sprays + body + bands, transform=tr(31, 51, (1.45, 1.9), 12))]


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
BELT = (((-7, -27), (-16, -20), (10, -16), (12, -8)),
        ((12, -8), (14, 0), (-14, 0), (-12, 8)),
        ((-12, 8), (-10, 16), (13, 14), (12, 23)),
        ((12, 23), (11, 30), (-6, 28), (-8, 35)))


def belt_strip(points):
    """A green strap with an outline and yellow studs along `points`."""
    d = poly_d(points, closed=False)
    out = [path(d, fill="none", stroke=INK, stroke_width=5.0, stroke_linejoin="round"),
           path(d, fill="none", stroke=SIGN_GREEN, stroke_width=3.4, stroke_linejoin="round")]
    for x, y in points[3:-2:5]:
        out.append(circle(x, y, 0.75, fill=YELLOW, stroke=INK, stroke_width=0.3))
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
    for side in (-1, 1):
        hilt += [circle(side * 10.8, -25.4, 1.5, fill=YELLOW, stroke=INK, stroke_width=0.6),
                 circle(side * 12, -23.4, 1.5, fill=YELLOW, stroke=INK, stroke_width=0.6),
                 circle(side * 10.8, -21.6, 1.5, fill=YELLOW, stroke=INK, stroke_width=0.6)]
    pts = bezier_points(BELT)
    # the pieces of the belt crossing in front: round the first and third
    # crossings of the scabbard (x = 0)
    crossings = [i for i in range(1, len(pts)) if (pts[i - 1][0] < 0) != (pts[i][0] < 0)]
    front = []
    for k, i in enumerate(crossings):
        if k % 2 == 0:
            front += belt_strip(pts[max(0, i - 4):i + 4])
    buckle = [rect(-9.6, -29.6, 5.2, 5.2, rx=1, fill="none", stroke=INK, stroke_width=2.4,
                   transform="rotate(-30 -7 -27)"),
              rect(-9.6, -29.6, 5.2, 5.2, rx=1, fill="none", stroke=YELLOW, stroke_width=1.0,
                   transform="rotate(-30 -7 -27)")]
    parts = belt_strip(pts) + buckle + scabbard + hilt + front
    return [group(parts, transform=tr(31.5, 50, 1.1, 30))]


ACES = {DENARI: ace_denari, COPPE: ace_coppe, BASTONI: ace_bastoni, SPADE: ace_spade}
