"""The small knotty cudgel of the 4 to 7 of Bastoni, drawn straight on the
pixels: a lumpy round head, a stick tapering to a pale sawn end, knots
bulging out of its outline and a lopped branch standing out of it, red on
the left and green on the right.

The club is built as a union of simple shapes (head, knobs, stick, knots,
branch): each is first drawn dark with a two-pixel stroke, then filled on
top, so that one dark line runs round the whole silhouette. Its sizes are
in pixels at 1x, its axis on a pixel boundary, so that the colour split
and the bumps stay crisp."""

import math

from svg_kit import *  # noqa: F401,F403
from sign_shapes import CUT, SIGN_GREEN, SIGN_RED, YELLOW

SHINE_RED = "#f4705f"     # the light on the small clubs' round heads


def outlined(parts, ow):
    """A silhouette of (element maker, colour) parts: every part first in a
    black outline `ow` wide, then every part in its colour over them, so
    that the outline runs round the whole and not between the parts."""
    return ([make(dict(fill=INK, stroke=INK, stroke_width=2 * ow, stroke_linejoin="round"))
             for make, _ in parts] + [make(dict(fill=colour)) for make, colour in parts])


class Club:
    """One club's shape: `length` from the head's top to the sawn end,
    `head` the head's half-width, `neck` and `grip` the stick's
    half-width under the head and at the sawn end; `knots` (y, side,
    radius) bulge out of the stick's edges, `knobs` (angle from the top,
    clockwise, radius) out of the head's rim; `branches` (y, side, length,
    leaves) are the lopped branches, each carrying that many leaves
    `leaf` times the usual size."""

    def __init__(self, length, head, neck, grip, knots, knobs, branches, leaf=1.0, taper=0.0,
                 rise=1.05, steady=0.0, fan=40, sway=0.0):
        self.length, self.head, self.neck, self.grip = length, head, neck, grip
        self.knots, self.knobs, self.branches, self.leaf = knots, knobs, branches, leaf
        self.rise = head * rise         # the head's half-height
        # the head narrows into the stick over `taper` units below its
        # middle, pear-like, rather than sitting on it like a ball
        self.taper = taper
        # with `steady` set, the club narrows all the way from the head's
        # widest to the sawn end, faster under the head (the power), so
        # that it never swells again towards the grip
        self.steady = steady
        # how far the outer leaf of a steady club's spray leans out, the
        # inner one 54 degrees less
        self.fan = fan
        # how far the line between the halves sways to either side
        self.sway = sway

    def half(self, y):
        """Half-width of the stick at height y below the head's top."""
        if self.steady:
            r = self.rise
            if y < r:
                return self.head * math.sqrt(max(0.0, 1 - ((r - y) / r) ** 2))
            u = min(1.0, (y - r) / (self.length - r))
            return self.grip + (self.head - self.grip) * (1 - u) ** self.steady
        y0, y1 = self.rise * 2 + self.taper * 0.5, self.length
        if y < y0 and self.taper:
            y_top = self.rise * 1.5
            u = min(1.0, max(0.0, (y - y_top) / (y0 - y_top)))
            return self.head * 0.86 + (self.neck - self.head * 0.86) * u
        u = min(1.0, max(0.0, (y - y0) / (y1 - y0)))
        return self.neck + (self.grip - self.neck) * u

    def shapes(self):
        """The silhouette's parts as (element maker, colour): makers take
        the keyword arguments of fill and stroke."""
        h, r = self.head, self.rise
        out = []
        if self.steady:
            # one outline per half, the head's dome running into the stick
            ys = [r * (1 - math.cos(math.radians(a))) for a in range(0, 90, 10)]
            ys += [r + (self.length - r) * i / 14 for i in range(15)]
            # the halves parted along a gentle S rather than a ruler line
            split = [(self.sway * math.sin(2 * math.pi * y / self.length), y)
                     for y in reversed(ys)]
            for side, colour in ((-1, SIGN_RED), (1, SIGN_GREEN)):
                pts_ = [(side * self.half(y), y) for y in ys] + split
                out.append((lambda kw, p=pts_: polygon(p, **kw), colour))
        # the stick: from inside the head down to the sawn end
        elif self.taper:
            ys = (r * 1.5, r * 2 + self.taper * 0.5)
        else:
            ys = (r, 2 * r - 0.5)
        for side, colour in ((-1, SIGN_RED), (1, SIGN_GREEN)):
            pts_ = [(0, r), (side * self.half(r), r)]
            pts_ += [(side * self.half(y), y) for y in ys]
            pts_ += [(side * self.half(self.length), self.length), (0, self.length)]
            out.append((lambda kw, p=pts_: polygon(p, **kw), colour))
        # the head: a round bulb, its halves in the two colours
        for side, colour in ((-1, SIGN_RED), (1, SIGN_GREEN)) if not self.steady else ():
            sweep = 0 if side < 0 else 1
            d = (f"M0,0 A{num(h)},{num(r)} 0 0 {sweep} 0,{num(2 * r)} Z")
            out.append((lambda kw, d=d: path(d, **kw), colour))
        for angle, kr in self.knobs:
            t = math.radians(angle)
            dx, dy = math.sin(t), -math.cos(t)
            rim = 1 / math.hypot(dx / h, dy / r)
            # on the steadily narrowing clubs they stand further out, so
            # that the head reads lumpy at 1x
            inset = kr * (0.45 if self.steady else 0.6)
            cx, cy = dx * (rim - inset), r + dy * (rim - inset)
            colour = SIGN_RED if cx < 0 else SIGN_GREEN
            out.append((lambda kw, c=(cx, cy, kr): circle(*c, **kw), colour))
        for y, side, kr in self.knots:
            # centred on the edge's whole pixel, so that it bulges out
            # its full radius
            cx = side * round(self.half(y))
            out.append((lambda kw, c=(cx, y, kr): circle(*c, **kw),
                        SIGN_RED if side < 0 else SIGN_GREEN))
        return out

    def branch(self, y, side, length):
        """A lopped branch's outline and its cut end (centre, half-width,
        angle)."""
        x0 = side * (self.half(y) - 1.2)
        ux, uy = side * 0.8, -0.6
        tip = (x0 + ux * (length + 1.2), y + uy * (length + 1.2))
        nx, ny = -uy, ux
        w = 1.1 * max(1.0, length / 2.2) ** 0.5
        quad = [(x0 - nx * w * 1.3, y - ny * w * 1.3), (tip[0] - nx * w, tip[1] - ny * w),
                (tip[0] + nx * w, tip[1] + ny * w), (x0 + nx * w * 1.3, y + ny * w * 1.3)]
        return quad, tip, w, math.degrees(math.atan2(ny, nx))

    def draw(self, ow=1.0):
        """The club in its own frame: axis x 0, head's top at y 0."""
        parts, leaves, ends = self.shapes(), [], []
        for y, side, length, count in self.branches:
            quad, tip, w, angle = self.branch(y, side, length)
            leaves += self.sprig(tip, side, count, ow)
            parts.append((lambda kw, q=quad: polygon(q, **kw),
                          SIGN_RED if side < 0 else SIGN_GREEN))
            ends.append(ellipse(tip[0], tip[1], w * 1.05, w * 0.7, fill=CUT, stroke=INK,
                                stroke_width=ow * 0.6,
                                transform=f"rotate({num(angle)} {num(tip[0])} {num(tip[1])})"))
        g = self.half(self.length)
        return outlined(parts, ow) + ends + leaves + [ellipse(0, self.length, g + 0.2, 1.5 * max(1.0, g / 2.4),
                                     fill=CUT, stroke=INK, stroke_width=ow)]

    def sprig(self, tip, side, count, ow):
        """Small bold leaves springing from a branch's cut end: one up,
        one out, one back over the stick."""
        out = []
        # on the steadily narrowing clubs, broader leaves in a V rising
        # along the stick, bold enough to stay leaves at 1x
        leaf = "M0,3.4 Q2.6,0.2 0,-3.4 Q-2.6,0.2 0,3.4 Z"
        sprays = ((8, 1.0), (58, 0.9), (-40, 0.85))
        if self.steady:
            leaf = "M0,3.4 Q3.4,0 0,-3.4 Q-3.4,0 0,3.4 Z"
            sprays = ((self.fan - 54, 1.0), (self.fan, 0.95), (-55, 0.85))
        for rot, size in sprays[:count]:
            a = math.radians(side * rot)
            size *= self.leaf
            lx, ly = tip[0] + math.sin(a) * 3.2 * size, tip[1] - math.cos(a) * 3.2 * size
            out.append(path(leaf, fill=YELLOW, stroke=INK,
                            stroke_width=ow * 0.7, stroke_linejoin="round",
                            transform=tr(lx, ly, size, side * rot)))
        return out


def pip_club(club, x, y, angle=0, mirrored=False, ow=1.0):
    """`club` with the middle of its length at (x, y), turned by `angle`
    (0 head up) and mirrored left to right if asked."""
    inner = group(club.draw(ow), transform=tr(0, -club.length / 2, (-1, 1) if mirrored else None))
    return group([inner], transform=tr(x, y, None, angle))


class KnobClub:
    """The small club of the 4 to 7: an almost round head with two small
    bumps on its rim, a stick tapering steadily from under it to a pale
    sawn end, two round knots standing out of each edge, staggered, and a
    spray of yellow leaves on a short stalk growing from the upper knot of
    the outer (right) edge. Red on the left, green on the right; `length`
    runs from the head's top to the sawn end, `r` is the head's radius,
    `leaves` how many leaves the spray carries and `leaf` their length."""

    def __init__(self, length, r, leaves=3, leaf=5.0):
        self.length, self.r, self.leaves, self.leaf = length, r, leaves, leaf
        # the stick under the head, outline and all, 1.9 times narrower
        self.neck = (r + 1) / 1.9 - 1
        self.grip = self.neck * 0.8    # and at the sawn end
        self.top = r + math.sqrt(r * r - self.neck ** 2)   # where the stick leaves the head
        stick = length - self.top
        k = max(1.05, self.neck * 0.6)
        # (y, side, radius): the upper right knot carries the spray
        self.knots = ((self.top + stick * 0.34, -1, k), (self.top + stick * 0.7, -1, k * 0.9),
                      (self.top + stick * 0.2, 1, k), (self.top + stick * 0.84, 1, k * 0.85))

    def half(self, y):
        """Half-width of the stick at height y below the head's top."""
        u = min(1.0, max(0.0, (y - self.top) / (self.length - self.top)))
        return self.neck + (self.grip - self.neck) * u

    def parts(self):
        """The silhouette as (element maker, colour)."""
        r, L = self.r, self.length
        out = []
        for side, colour in ((-1, SIGN_RED), (1, SIGN_GREEN)):
            pts_ = [(0, r), (side * self.neck, r), (side * self.neck, self.top),
                    (side * self.grip, L), (0, L)]
            out.append((lambda kw, p=pts_: polygon(p, **kw), colour))
            sweep = 0 if side < 0 else 1
            d = f"M0,0 A{num(r)},{num(r)} 0 0 {sweep} 0,{num(2 * r)} Z"
            out.append((lambda kw, d=d: path(d, **kw), colour))
        # two bumps on the head's rim, up left and right of its crown
        for angle, br in ((-44, r * 0.22), (96, r * 0.18)):
            t = math.radians(angle)
            c = (math.sin(t) * (r - br * 0.1), r - math.cos(t) * (r - br * 0.1), br)
            out.append((lambda kw, c=c: circle(*c, **kw), SIGN_RED if angle < 0 else SIGN_GREEN))
        for y, side, kr in self.knots:
            c = (side * (self.half(y) + kr * 0.35), y, kr)
            out.append((lambda kw, c=c: circle(*c, **kw), SIGN_RED if side < 0 else SIGN_GREEN))
        return out

    def spray(self, ow):
        """The stalk and its leaves, from the upper right knot: narrow
        pointed leaves fanning out from the stalk's end."""
        y, _, kr = self.knots[2]
        x0 = self.half(y) + kr * 0.6
        a = math.radians(54)
        x1, y1 = x0 + math.sin(a) * 2.4, y - math.cos(a) * 2.4
        stalk = [line(x0 - 0.8, y + 0.4, x1, y1, stroke=INK, stroke_width=1.3 * ow,
                      stroke_linecap="round")]
        n, w = self.leaf, self.leaf * 0.24
        leaf = (f"M0,0 Q{num(w * 2)},{num(-n * 0.45)} 0,{num(-n)} "
                f"Q{num(-w * 2)},{num(-n * 0.45)} 0,0 Z")
        fans = {3: (4, 58, 112), 2: (8, 56), 1: (50,)}[self.leaves]
        out = []
        for rot in fans:
            out.append(path(leaf, fill=YELLOW, stroke=INK, stroke_width=0.7 * ow,
                            stroke_linejoin="round",
                            transform=tr(x1, y1, None, rot) + " translate(0,-0.5)"))
        return stalk + out

    def draw(self, ow=1.0):
        """The club in its own frame: axis x 0, head's top at y 0."""
        out = outlined(self.parts(), ow)
        g = self.grip
        # the sawn end a little wider than the stick under a thin ring, so
        # that its pale wood still shows at 1x
        out.append(ellipse(0, self.length, g + 0.8, max(1.5, g * 0.7), fill=CUT, stroke=INK,
                           stroke_width=ow * 0.6))
        return out + self.shine() + self.spray(ow)

    def shine(self):
        """A light crescent inside the red half of the head's dome, so
        that it reads as a ball rather than a flat disc."""
        r = self.r
        a0, a1 = math.radians(-22), math.radians(-68)
        rr = r * 0.62
        p0 = (math.sin(a0) * rr, r - math.cos(a0) * rr)
        p1 = (math.sin(a1) * rr, r - math.cos(a1) * rr)
        return [path(f"M{num(p0[0])},{num(p0[1])} A{num(rr)},{num(rr)} 0 0 0 "
                     f"{num(p1[0])},{num(p1[1])}", fill="none", stroke=SHINE_RED,
                     stroke_width=r * 0.28, stroke_linecap="round")]
