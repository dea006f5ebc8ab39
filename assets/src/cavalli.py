"""The four horsemen (cavallo, 9): a horse on a slab in the suit's colour and
its rider seated astride, holding the suit sign.

Each is drawn facing right on the 62 x 100 card and mirrored when it faces
left. The horse is built from a few landmarks: the body and neck in one
outline, the head turned about the poll, and four legs each a jointed chain
(forearm or gaskin, knee or hock, cannon, fetlock, pastern) ending in a hoof.
"""

import math

from svg_kit import *  # noqa: F401,F403
from figure_parts import *  # noqa: F401,F403
from sign_shapes import SIGN_GREEN, SIGN_RED, longer

OUTLINE = 0.65          # the one dark line round every part
LEG_OUTLINE = 0.85     # a little heavier on the legs, so that they hold at 1x
HOOF = "#62524a"
HOOF_H = 2.6          # a hoof's height from the coronet to the ground
BLADE, BLADE_RIDGE = "#bccde2", "#46699c"     # bright steel, clear of a blue turban
GROUND_NEAR, GROUND_FAR = 88.6, 86.4    # where the near and far hooves stand
SEAT_DX = -3.0      # saddle and rider moved back from the withers to mid-back


# ---------------------------------------------------------------------------
# Geometry
# ---------------------------------------------------------------------------


def _add(p, v, k=1.0):
    return (p[0] + v[0] * k, p[1] + v[1] * k)


def _polar(p, angle, length):
    a = math.radians(angle)
    return (p[0] + math.cos(a) * length, p[1] + math.sin(a) * length)


def _dist(p, q):
    return math.hypot(q[0] - p[0], q[1] - p[1])


def _unit(p, q):
    d = _dist(p, q) or 1.0
    return ((q[0] - p[0]) / d, (q[1] - p[1]) / d)


def _rot(p, angle, centre):
    a = math.radians(angle)
    x, y = p[0] - centre[0], p[1] - centre[1]
    return (centre[0] + x * math.cos(a) - y * math.sin(a),
            centre[1] + x * math.sin(a) + y * math.cos(a))


def _ik(top, end, l1, l2, bend):
    """The middle joint of a two-bone chain from `top` to `end`; `bend` +1
    puts the joint to the right of the line top -> end (as seen on the card,
    y down), -1 to the left."""
    d = _dist(top, end)
    if d >= l1 + l2:
        k = d / (l1 + l2)
        l1, l2 = l1 * k, l2 * k
    a = (l1 * l1 - l2 * l2 + d * d) / (2 * d)
    h = math.sqrt(max(0.0, l1 * l1 - a * a))
    ux, uy = _unit(top, end)
    m = _add(top, (ux, uy), a)
    # right of the direction (ux, uy) on a y-down card is (-uy, ux)
    return (m[0] - uy * h * bend, m[1] + ux * h * bend)


def curve_d(points, closed=True, sharp=()):
    """A smooth path through every point (Catmull-Rom as cubic Beziers); the
    points whose index is in `sharp` keep a corner."""
    n = len(points)
    d = f"M{num(points[0][0])},{num(points[0][1])}"

    def tangent(i):
        if i in sharp:
            return (0.0, 0.0)
        if closed:
            p0, p1 = points[(i - 1) % n], points[(i + 1) % n]
        else:
            p0, p1 = points[max(i - 1, 0)], points[min(i + 1, n - 1)]
        return ((p1[0] - p0[0]) / 6, (p1[1] - p0[1]) / 6)

    for i in range(n if closed else n - 1):
        j = (i + 1) % n
        t0, t1 = tangent(i), tangent(j)
        c1 = _add(points[i], t0)
        c2 = _add(points[j], t1, -1)
        d += (f" C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} "
              f"{num(points[j][0])},{num(points[j][1])}")
    return d + (" Z" if closed else "")


def ribbon(spine):
    """The outline round a spine of (point, half-width): down the right side
    and back up the left, corners mitred at the joints."""
    left, right = [], []
    n = len(spine)
    for i, (p, w) in enumerate(spine):
        a = _unit(spine[max(i - 1, 0)][0], p) if i else _unit(p, spine[1][0])
        b = _unit(p, spine[i + 1][0]) if i < n - 1 else a
        tx, ty = a[0] + b[0], a[1] + b[1]
        t = math.hypot(tx, ty) or 1.0
        tx, ty = tx / t, ty / t
        cos_half = max(0.55, tx * b[0] + ty * b[1])
        nx, ny = -ty * w / cos_half, tx * w / cos_half
        right.append((p[0] - nx, p[1] - ny))
        left.append((p[0] + nx, p[1] + ny))
    return right, left


def shape(points, fill, sharp=(), width=OUTLINE, **kw):
    return path(curve_d(points, True, sharp), fill=fill, stroke=INK, stroke_width=width,
                stroke_linejoin="round", **kw)


def line_d(points):
    return curve_d(points, closed=False)


# ---------------------------------------------------------------------------
# The slab
# ---------------------------------------------------------------------------


def horse_slab(suit, x0=15, x1=46, skew=3.6, top=84.2, front=89.2, depth=2.2):
    """A flat slab in perspective: the lit top face a parallelogram, the
    front face a darker band."""
    fill, edge = SLAB[suit]
    lit = shade(fill, 1.16)
    return [
        path(poly_d([(x0 + skew, top), (x1 + skew, top), (x1, front), (x0, front)]),
             fill=lit, stroke=edge, stroke_width=0.6, stroke_linejoin="round"),
        path(poly_d([(x0, front), (x1, front), (x1 + skew, top), (x1 + skew, top + depth),
                     (x1, front + depth), (x0, front + depth)]),
             fill=fill, stroke=edge, stroke_width=0.6, stroke_linejoin="round"),
    ]


# ---------------------------------------------------------------------------
# The horse
# ---------------------------------------------------------------------------


BACK = 54.0     # the line of the back, from which the body is made deeper


class Horse:
    """A horse facing right. Landmarks are in card units for a level body;
    `tilt` (degrees, negative lifts the forehand) turns the body, neck and
    head about the hip while the standing legs keep to the ground."""

    HIP = (15.0, 63.0)
    XC = 30.0

    def __init__(self, coat, mane, tilt=0.0, poll=(46.9, 40.6), head_angle=58.0,
                 legs=None, tail=None, rise=0.0, length=0.9, marking=None, depth=1.0,
                 head_size=1.56, far=0.74, outline=OUTLINE, seat=SEAT_DX,
                 contours=True, taper=0.24, cloth_low=65.0):
        self.coat, self.mane = coat, mane
        self.shade = shade(coat, 0.8)
        self.far = shade(coat, far)
        self.light = shade(coat, 1.18)
        self.tilt = tilt
        self.poll = poll
        self.head_angle = head_angle
        self.legs = legs
        self.tail = tail
        self.rise = rise
        self.length = length
        self.marking = marking
        self.depth = depth
        self.head_size = head_size
        self.outline = outline
        self.seat_dx = seat
        self.contours = contours
        self.taper = taper
        self.cloth_low = cloth_low

    # --- landmarks -------------------------------------------------------
    def t(self, p):
        """A point of the body frame on the card."""
        q = (p[0], p[1] - self.rise)
        hip = (self.HIP[0], self.HIP[1] - self.rise)
        return _rot(q, self.tilt, hip) if self.tilt else q

    def b(self, p):
        """A fixed landmark of the body, the body drawn `length` long and
        `depth` times as deep below the back."""
        return (self.XC + (p[0] - self.XC) * self.length, BACK + (p[1] - BACK) * self.depth)

    def s(self, p):
        return self.t(self.b(p))

    def frame(self, parts):
        """Parts drawn in the body frame (the rider), placed on the card."""
        hx, hy = self.HIP[0], self.HIP[1] - self.rise
        return [group(parts, transform=f"rotate({num(self.tilt)} {num(hx)} {num(hy)}) "
                                       f"translate(0,{num(-self.rise)})")]

    def head_local(self, u, v):
        """A point of the head in the body frame: `u` along the face from the
        poll towards the muzzle, `v` across it towards the jaw."""
        # the face drawn longer than it was laid out and tapering to the
        # muzzle, so that the head is a long wedge rather than a box
        if u > 4.0:
            taper = 1.0 - self.taper * min(1.0, (u - 4.0) / 8.0)
            v = 1.0 + (v - 1.0) * taper
            u = 4.0 + (u - 4.0) * 1.3
        a = math.radians(self.head_angle)
        dx, dy = math.cos(a) * self.head_size, math.sin(a) * self.head_size
        return (self.poll[0] + dx * u - dy * v, self.poll[1] + dy * u + dx * v)

    def head_pt(self, u, v):
        return self.t(self.head_local(u, v))

    def body_points(self):
        """Body and neck, clockwise from the withers (body frame); the last
        three points run down the crest from the poll."""
        px, py = self.poll
        tl = self.head_local(1.8, 3.8)     # throatlatch
        pl = self.head_local(-0.4, 0.2)
        wx, wy = 38.2, 50.2
        crest_mid = ((self.b((wx, 0))[0] + px) / 2 - 2.0, (wy + py) / 2 - 2.8)
        nx = self.b((46.8, 0))[0]
        throat = ((nx + tl[0]) / 2 + 5.4, (58.4 + tl[1]) / 2 + 2.8)
        torso = [self.b(p) for p in (
            (36.4, 53.4), (31, 55.6), (24, 55.2), (18.6, 53.4), (13.6, 54.8),
            (10.6, 58.2), (9.6, 62.8), (10.6, 67.4), (13.4, 70.0), (18.4, 69.0),
            (24.4, 71.4), (31, 72.6), (37, 72.0), (41.0, 70.6), (44.8, 66.8), (46.8, 62),
            (47.2, 58.0))]
        return torso + [throat, tl, pl, crest_mid, self.b((wx, wy))]

    # --- parts ---------------------------------------------------------------
    def leg_spine(self, kind, top, joints):
        """Spine points with half-widths for a fore or hind leg."""
        if kind == "fore":
            knee, fet, cor = joints
            ws = [(top, 4.3), (_add(top, _unit(top, knee), _dist(top, knee) * 0.55), 3.0),
                  (knee, 2.85), (_add(knee, _unit(knee, fet), 1.8), 1.95),
                  (_add(fet, _unit(fet, knee), 1.3), 1.85), (fet, 2.35), (cor, 1.8)]
        else:
            hock, fet, cor = joints
            ws = [(top, 6.0), (_add(top, _unit(top, hock), _dist(top, hock) * 0.45), 4.4),
                  (hock, 3.3), (_add(hock, _unit(hock, fet), 1.7), 2.1),
                  (_add(fet, _unit(fet, hock), 1.3), 1.95), (fet, 2.4), (cor, 1.85)]
        # legs drawn longer for a horse standing high are drawn stouter too,
        # so that they never look spindly
        k = 1 + self.rise / 40
        return [(p, w * k) for p, w in ws]

    def leg(self, name):
        """Joints of a leg: top, knee/hock, fetlock, coronet, and the hoof's
        axis. A leg is ("ground", toe_x) or ("lift", angles of the three
        bones)."""
        fore = name in ("nf", "ff")
        near = name in ("nf", "nh")
        pose = self.legs[name]
        tops = {"nf": (40.6, 64.5), "ff": (38.4, 64.5), "nh": (14.8, 64.2), "fh": (17.6, 64.2)}
        top = self.s(tops[name])
        k = 1 + self.rise / 17.5
        l1, l2 = (10.4 * k, 7.2 * k) if fore else (11.2 * k, 8.8 * k)
        if pose[0] == "ground":
            gy = GROUND_NEAR if near else GROUND_FAR
            toe = self.b((pose[1], 0))[0]
            cor = (toe - 2.1, gy - HOOF_H)
            fet = (cor[0] - 1.5, cor[1] - 2.2)
            # a standing leg is never drawn quite straight: the bones are
            # made a little longer than the reach, so that the knee shows
            # forward and the hock back as clear angles
            k = max(1.0, _dist(top, fet) * (1.07 if fore else 1.13) / (l1 + l2))
            l1, l2 = l1 * k, l2 * k
            mid = _ik(top, fet, l1, l2, -1 if fore else 1)
            axis = 90.0
        else:
            a1, a2, a3 = pose[1:4]
            mid = _polar(top, a1, l1)
            fet = _polar(mid, a2, l2)
            cor = _polar(fet, a3, 2.6)
            axis = a3 + 12
        return fore, near, top, (mid, fet, cor), axis, pose[0] == "ground"

    def hoof(self, cor, axis, on_ground):
        a = math.radians(axis)
        ax, ay = math.cos(a), math.sin(a)
        fx, fy = -ay, ax            # front of the hoof: towards the horse's nose
        if ax < 0:
            fx, fy = ay, -ax
        if on_ground:
            ax, ay, fx, fy = 0.0, 1.0, 1.0, 0.0
        c = cor
        pts = [_add(c, (fx, fy), -1.6), _add(c, (fx, fy), 1.6),
               _add(_add(c, (fx, fy), 3.0), (ax, ay), HOOF_H),
               _add(_add(c, (fx, fy), -1.7), (ax, ay), HOOF_H)]
        return path(poly_d(pts), fill=HOOF, stroke=INK, stroke_width=0.45,
                    stroke_linejoin="round")

    def draw_leg(self, name, fill):
        fore, near, top, joints, axis, on_ground = self.leg(name)
        spine = self.leg_spine("fore" if fore else "hind", top, joints)
        right, left = ribbon(spine)
        pts = right + left[::-1]
        n = len(right)
        return [self.hoof(joints[2], axis, on_ground),
                shape(pts, fill, sharp=(0, n - 1, n, 2 * n - 1), width=LEG_OUTLINE)]

    def draw_tail(self):
        """The tail from its root, the first point, round its tip and back;
        a lighter lock runs down its middle."""
        pts = [self.s(p) for p in self.tail]
        n = len(pts)
        tip = max(pts, key=lambda q: _dist(q, pts[0]))
        mid = [((pts[k][0] + pts[n - k][0]) / 2, (pts[k][1] + pts[n - k][1]) / 2)
               for k in range(1, n // 2)]
        lock = [pts[0]] + mid + [_add(tip, _unit(tip, mid[-1]), 1.2)]
        return [shape(pts, self.mane, width=0.55),
                path(line_d(lock), fill="none", stroke=shade(self.mane, 1.5), stroke_width=0.45,
                     stroke_linecap="round")]

    def draw_head(self, trim):
        h = self.head_pt
        ear = [h(0.4, -1.6), h(-0.6, -3.6), h(-1.0, -4.4), h(-1.1, -2.4), h(-0.6, -0.4)]
        far_ear = [h(1.6, -1.8), h(0.9, -3.9), h(0.6, -4.6), h(0.2, -2.8), h(0.6, -1.0)]
        # a straight face, a broad round jowl and a square muzzle with a soft
        # lip and chin
        head = [h(-0.3, -0.5), h(1.2, -1.9), h(4.0, -2.2), h(7.0, -1.8), h(9.6, -1.3),
                h(11.2, -0.8), h(12.2, 0.4), h(12.3, 1.8), h(11.7, 2.6), h(11.9, 3.1),
                h(10.9, 3.8), h(9.5, 3.4), h(7.6, 3.5), h(5.6, 4.6), h(3.8, 5.9),
                h(1.8, 6.1), h(0.3, 5.0), h(-0.4, 3.0), h(-0.5, 1.2)]
        out = [shape(far_ear, self.far, width=0.5, sharp=(2,)),
               shape(ear, self.coat, width=0.5, sharp=(2,)),
               shape(head, self.coat)]
        # the dark soft muzzle
        out.append(path(curve_d([h(9.8, -1.25), h(11.2, -0.8), h(12.2, 0.4), h(12.3, 1.8),
                                 h(11.7, 2.6), h(11.9, 3.1), h(10.9, 3.8), h(9.5, 3.4),
                                 h(9.3, 1.0)]),
                        fill=shade(self.coat, 0.72)))
        if self.marking == "blaze":
            out.append(path(curve_d([h(2.0, -1.75), h(4.6, -2.05), h(7.6, -1.6), h(10.4, -0.95),
                                     h(10.2, -0.1), h(7.4, -0.5), h(4.6, -0.9), h(2.6, -0.7)]),
                            fill=WHITE))
        elif self.marking == "star":
            out.append(path(curve_d([h(2.0, -1.3), h(3.0, -1.95), h(4.0, -1.3), h(3.0, -0.7)],
                                    sharp=(0, 1, 2, 3)), fill=WHITE))
        out.append(path(curve_d(head), fill="none", stroke=INK, stroke_width=OUTLINE))
        # forelock between the ears
        out.append(shape([h(0.8, -1.9), h(-0.8, -3.6), h(1.4, -2.8), h(3.0, -1.6), h(1.8, -0.9)],
                         self.mane, width=0.4))
        # eye, nostril, mouth, the line of the cheek
        e = h(3.6, -0.5)
        out.append(ellipse(e[0], e[1], 0.9, 0.62, fill=INK,
                           transform=f"rotate({num(self.head_angle + self.tilt - 25)} "
                                     f"{num(e[0])} {num(e[1])})"))
        out.append(circle(*_add(e, (0.25, -0.25)), 0.22, fill=WHITE))
        # the nostril a dark comma opening towards the lip
        out.append(path(line_d([h(10.2, -0.3), h(11.1, 0.5), h(10.9, 1.4), h(10.3, 1.5)]),
                        fill="none", stroke=INK, stroke_width=0.75, stroke_linecap="round"))
        # the round cheek and the line of the jaw running to the chin
        out.append(path(line_d([h(1.6, 1.4), h(2.4, 4.4), h(4.6, 4.5), h(8.2, 3.1)]),
                        fill="none", stroke=shade(self.coat, 0.62), stroke_width=0.55,
                        stroke_linecap="round"))
        # bridle: headpiece behind the ear, noseband, cheek strap and bit ring
        out.append(path(line_d([h(1.0, -1.9), h(1.6, 1.4), h(2.0, 5.6)]) + " " +
                        line_d([h(7.8, -1.6), h(7.9, 1.0), h(7.8, 3.4)]) + " " +
                        line_d([h(1.6, 1.4), h(4.8, 1.5), h(7.9, 1.0)]),
                        fill="none", stroke=trim, stroke_width=0.75, stroke_linecap="round"))
        b = self.t(self.bit())
        out.append(circle(b[0], b[1], 0.55, fill="none", stroke=GOLD_DARK, stroke_width=0.4))
        return out

    def bit(self):
        """Where the reins meet the mouth, in the body frame."""
        return self.head_local(10.4, 2.9)

    def crest(self, steps):
        """Points down the crest from the poll to the withers, each with the
        unit normal pointing into the neck."""
        b = self.body_points()
        p0, m, p2 = self.t(b[-3]), self.t(b[-2]), self.t(b[-1])
        c = (2 * m[0] - (p0[0] + p2[0]) / 2, 2 * m[1] - (p0[1] + p2[1]) / 2)
        out = []
        for k in range(steps + 1):
            s = k / steps
            x = (1 - s) ** 2 * p0[0] + 2 * s * (1 - s) * c[0] + s * s * p2[0]
            y = (1 - s) ** 2 * p0[1] + 2 * s * (1 - s) * c[1] + s * s * p2[1]
            tx = 2 * (1 - s) * (c[0] - p0[0]) + 2 * s * (p2[0] - c[0])
            ty = 2 * (1 - s) * (c[1] - p0[1]) + 2 * s * (p2[1] - c[1])
            t = math.hypot(tx, ty) or 1.0
            out.append(((x, y), (ty / t, -tx / t)))
        return out

    def draw_mane(self):
        """The mane along the crest from the poll to the withers, falling in
        pointed locks that sweep back down the neck, a lighter sheen along
        the crest."""
        crest = self.crest(10)
        outer = [_add(p, n, -0.9 if 0 < k < 10 else -0.3) for k, (p, n) in enumerate(crest)]
        inner, tips = [], []
        for k in range(9, 0, -1):
            p, n = crest[k]
            grow = 0.75 + 0.25 * k / 10
            if k % 2:
                back = _unit(p, crest[k + 1][0])
                tips.append(len(outer) + len(inner))
                inner.append(_add(_add(p, n, 4.0 * grow), back, 1.1))
            else:
                inner.append(_add(p, n, 1.7 * grow))
        sheen = [_add(p, n, 0.5) for p, n in crest[2:9]]
        return [shape(outer + inner, self.mane, width=0.45,
                      sharp=tuple([0, len(outer) - 1] + tips)),
                path(line_d(sheen), fill="none", stroke=shade(self.mane, 1.6), stroke_width=0.5,
                     stroke_linecap="round")]

    def body_path(self, **kw):
        pts = [self.t(p) for p in self.body_points()]
        return path(curve_d(pts, True, sharp=()), stroke_linejoin="round", **kw)

    def draw(self, trim, cloth, cloth_trim, doc=None):
        """The horse, far legs first, with its bridle in `trim` and a saddle
        on a `cloth` edged in `cloth_trim`; with `doc`, the body is rounded
        by a light falling from above."""
        out = []
        coat = self.coat
        if doc is not None:
            coat = doc.linear([(0, shade(self.coat, 1.1)), (0.6, self.coat),
                               (1, shade(self.coat, 0.86))])
        for name in ("ff", "fh"):
            out += self.draw_leg(name, self.far)
        out += self.draw_tail()
        out.append(self.body_path(fill=self.coat, stroke=INK, stroke_width=self.outline * 2))
        for name in ("nh", "nf"):
            out += self.draw_leg(name, self.coat)
        out.append(self.body_path(fill=coat))
        # light on the croup and the back, shade under the belly, the lines of
        # the shoulder and the thigh
        out.append(path(curve_d([self.s(p) for p in ((12.0, 57.6), (15.4, 55.6), (20.0, 55.2),
                                                      (25.0, 56.6), (20.6, 57.6), (15.6, 58.4))]),
                        fill=self.light))
        # and on the point of the shoulder, where the chest turns forward
        out.append(path(curve_d([self.s(p) for p in ((41.6, 57.0), (44.6, 58.6), (45.6, 62.2),
                                                      (44.0, 64.4), (42.2, 61.6))]),
                        fill=self.light))
        out.append(path(curve_d([self.s(p) for p in ((19, 70.2), (27, 71.5), (35, 71.4),
                                                      (30, 69.2), (23, 69.2))]),
                        fill=self.shade))
        for line in ((((40.4, 56.4), (42.6, 62), (41, 68)),
                      ((13.6, 57.2), (18.6, 61.6), (18.2, 68.8))) if self.contours else ()):
            out.append(path(line_d([self.s(p) for p in line]), fill="none", stroke=self.shade,
                            stroke_width=0.6, stroke_linecap="round"))
        out += self.draw_head(trim)
        out += self.draw_mane()
        # saddle cloth with a fringe, and the saddle
        cl = [self.t((x + self.seat_dx, y))
              for x, y in ((21.8, 55.0), (36.4, 55.4), (37.4, self.cloth_low),
                           (21.4, self.cloth_low + 0.2))]
        # the lower edge cut in scallops, each tipped with a tassel
        hem = [self.t((37.4 + self.seat_dx - 16.0 * k / 8,
                       self.cloth_low + 0.2 * k / 8 + (1.3 if k % 2 else 0.0)))
               for k in range(9)]
        out.append(shape(cl[:2] + hem, cloth, sharp=(0, 1, 2, 10), width=0.5))
        out.append(path(line_d([_add(cl[3], (0.3, -1.1)), _add(cl[2], (-0.3, -1.1))]),
                        fill="none", stroke=cloth_trim, stroke_width=1.0))
        for q in hem[1::2]:
            out.append(circle(q[0], q[1] + 0.3, 0.5, fill=cloth_trim, stroke=INK,
                              stroke_width=0.3))
        seat = [self.t((x + self.seat_dx, y))
                for x, y in ((22.2, 51.8), (23.4, 50.0), (24.8, 50.8), (26.0, 55.0),
                             (33.6, 56.0), (36.4, 53.0), (37.8, 51.8), (38.0, 53.8),
                             (36.4, 57.6), (26.4, 58.8), (23.2, 57.4), (22.0, 54.6))]
        # the saddle's high cantle behind the rider and its pommel before him
        out.append(shape(seat, BROWN, sharp=(1, 6), width=0.55))
        return out


# ---------------------------------------------------------------------------
# The rider
# ---------------------------------------------------------------------------


def boot_leg(hip, knee, ankle, hose, boot, toe=3.4):
    """The rider's near leg down the horse's side: thigh in hose, a boot from
    below the knee, the foot in a stirrup."""
    out = []
    # the thigh full at the hip and slimming to a rounded knee, the calf
    # swelling a little below it
    spine = [(hip, 2.2), (_add(hip, _unit(hip, knee), _dist(hip, knee) * 0.5), 1.85), (knee, 1.45),
             (_add(knee, _unit(knee, ankle), 2.5), 1.5), (ankle, 1.0)]
    right, left = ribbon(spine)
    out.append(shape(right + left[::-1], hose, sharp=(0, len(right) * 2 - 1)))
    # boot: from just below the knee down round the foot
    u = _unit(knee, ankle)
    k2 = _add(knee, u, 1.6)
    nx, ny = -u[1], u[0]
    ax, ay = ankle
    sole = ay + 1.4
    # down the back of the shin to the heel, along the sole to the toe, back
    # up the instep and the front of the shin
    pts = [_add(k2, (nx, ny), 1.6), _add(ankle, (nx, ny), 1.1), (ax - 1.6, sole - 0.2),
           (ax - 1.3, sole), (ax + toe, sole), (ax + toe + 0.3, sole - 0.7),
           (ax + 1.4, ay - 0.5), _add(ankle, (nx, ny), -1.0), _add(k2, (nx, ny), -1.6)]
    out.append(shape(pts, boot, sharp=(0, 2, 3, 4, 8), width=0.55))
    out.append(path(poly_d([_add(k2, (nx, ny), 1.6), _add(k2, (nx, ny), -1.6)], closed=False),
                    stroke=shade(boot, 0.7), stroke_width=0.8))
    # the stirrup's tread under the ball of the foot
    sx = ax + toe * 0.45
    out.append(path(f"M{num(sx - 1.5)},{num(sole + 0.45)} L{num(sx + 1.5)},{num(sole + 0.45)}",
                    stroke=INK, stroke_width=0.9, stroke_linecap="round"))
    # and the iron rising from it in an arch over the instep
    out.append(path(f"M{num(sx - 1.4)},{num(sole + 0.3)} L{num(sx - 0.9)},{num(sole - 1.6)} "
                    f"Q{num(sx)},{num(sole - 2.7)} {num(sx + 0.9)},{num(sole - 1.6)} "
                    f"L{num(sx + 1.4)},{num(sole + 0.3)}",
                    fill="none", stroke=GOLD_DARK, stroke_width=0.55, stroke_linejoin="round"))
    return out


def stirrup_leather(top, foot):
    return path(f"M{num(top[0])},{num(top[1])} L{num(foot[0])},{num(foot[1])}",
                stroke=BROWN, stroke_width=0.7)


def doublet(doc, waist, colour, skirt, trim, sleeve_colour=None, robe=False):
    """The torso from the shoulders to a short skirt over the saddle: a
    fitted doublet with a round neck and a braid down the front, a sleeve
    head in `sleeve_colour` on the near shoulder; a `robe` falls over the
    thigh instead."""
    x, y = waist
    # rounded shoulders, the chest swelling forward, a narrow waist
    # turned three-quarters towards the horse's head: the back narrower than
    # the chest, the braid down the front off the middle
    body = [(x - 4.4, y - 11.0), (x - 3.4, y - 12.9), (x + 0.8, y - 13.4), (x + 4.8, y - 12.9),
            (x + 6.2, y - 10.8), (x + 5.8, y - 7.2), (x + 3.6, y - 3.2), (x + 4.0, y),
            (x - 3.0, y), (x - 2.6, y - 3.2), (x - 3.8, y - 7.6)]
    if robe:
        sk = [(x - 3.8, y - 0.6), (x + 3.6, y - 0.6), (x + 8.4, y + 6.4), (x + 3.4, y + 8.2),
              (x - 3.8, y + 7.6), (x - 5.8, y + 5.4)]
        hem = [(x - 5.6, y + 5.4), (x - 3.6, y + 7.2), (x + 3.4, y + 7.8), (x + 8.0, y + 6.2)]
    else:
        sk = [(x - 3.8, y - 0.6), (x + 3.6, y - 0.6), (x + 6.2, y + 5.2), (x + 1, y + 6.4),
              (x - 4.2, y + 5.6), (x - 5.4, y + 4.4)]
        hem = [(x - 5.2, y + 4.2), (x + 0.6, y + 5.6), (x + 6.0, y + 4.8)]
    out = [shape(sk, skirt, sharp=(0, 1, 2, 5)),
           path(line_d(hem), fill="none", stroke=trim, stroke_width=0.9),
           shape(body, shade_lr(doc, colour), sharp=(7, 8))]
    out.append(path(line_d([(x - 0.6, y - 13.0), (x + 1.9, y - 11.2), (x + 4.0, y - 12.9)]),
                    fill="none", stroke=trim, stroke_width=0.9, stroke_linecap="round"))
    out.append(path(line_d([(x + 1.9, y - 11), (x + 2.6, y - 6.4), (x + 1.9, y - 1.6)]),
                    fill="none", stroke=trim, stroke_width=0.8))
    if sleeve_colour:
        for sx, a in ((x + 4.4, 24),):
            out.append(ellipse(sx, y - 11.6, 1.7, 1.2, fill=sleeve_colour, stroke=INK,
                               stroke_width=0.45,
                               transform=f"rotate({a} {num(sx)} {num(y - 11.4)})"))
    out.append(rect(x - 3.8, y - 1.6, 7.4, 1.8, fill=trim, stroke=INK, stroke_width=0.4))
    return out


def rider_arm(points, sleeve_colour, cuff, width=2.8):
    """A sleeved arm through shoulder, elbow and wrist: a full sleeve over
    the upper arm narrowing to a rounded elbow, the forearm swelling a
    little below it and slimming to the wrist, a fold in the crook of the
    elbow and a cuff at the wrist."""
    if len(points) != 3:
        return sleeve(points, sleeve_colour, width, cuff)
    shoulder, elbow, wrist = points
    w = width / 2
    spine = [(shoulder, w * 1.08), (_add(shoulder, _unit(shoulder, elbow),
                                          _dist(shoulder, elbow) * 0.5), w * 1.05),
             (elbow, w * 0.95), (_add(elbow, _unit(elbow, wrist), _dist(elbow, wrist) * 0.35),
                                 w * 0.92), (wrist, w * 0.72)]
    right, left = ribbon(spine)
    n = len(right)
    out = [shape(right + left[::-1], sleeve_colour, sharp=(n - 1, n), width=0.55)]
    # the fold in the crook of the elbow, on the inside of the bend
    a, b = _unit(elbow, shoulder), _unit(elbow, wrist)
    inner = (a[0] + b[0], a[1] + b[1])
    if math.hypot(*inner) > 0.2:
        i = _unit((0, 0), inner)
        c0 = _add(elbow, i, w * 0.9)
        out.append(path(line_d([c0, _add(c0, i, -w * 0.8)]), fill="none",
                        stroke=shade(sleeve_colour, 0.6), stroke_width=0.5, stroke_linecap="round"))
    # the cuff: a band across the wrist
    u = _unit(elbow, wrist)
    c, d = _add(wrist, u, -1.3), _add(wrist, u, -0.2)
    out.append(path(poly_d([c, d], closed=False), stroke=INK, stroke_width=w * 1.5 + 1.0,
                    stroke_linecap="butt"))
    out.append(path(poly_d([c, d], closed=False), stroke=cuff, stroke_width=w * 1.5 + 0.1,
                    stroke_linecap="butt"))
    return out


def turban(cx, top, colour, band, jewel=RED, tall=1.0, knob=None):
    """A wound turban: a swelling crown of cloth wrapped in twisted folds
    over a rolled band, a jewel at the front and, with `knob`, a little
    finial on top."""
    t = top
    h = 6.4 * tall
    edge = shade(colour, 0.6)
    out = []
    if knob:
        out.append(circle(cx + 0.3, t - 0.4, 1.1, fill=knob, stroke=INK, stroke_width=0.4))
    out.append(shape([(cx - 4.5, t + h - 0.2), (cx - 5.7, t + h * 0.5), (cx - 4.0, t + 1.0),
                      (cx + 0.2, t - 0.2), (cx + 4.2, t + 0.9), (cx + 5.8, t + h * 0.5),
                      (cx + 4.6, t + h - 0.2)], colour, sharp=(0, 6)))
    # the twisted folds, slanting round the crown
    for k in range(3):
        y0 = t + h * (0.78 - 0.22 * k)
        out.append(path(line_d([(cx - 4.8 + k * 0.8, y0), (cx - 0.4, y0 - 2.2),
                                (cx + 3.6 - k * 0.6, y0 - 3.8)]), fill="none", stroke=edge,
                        stroke_width=0.5, stroke_linecap="round"))
    out.append(shape([(cx - 4.8, t + h - 1.2), (cx, t + h - 0.6), (cx + 4.9, t + h - 1.2),
                      (cx + 4.8, t + h + 0.6), (cx, t + h + 1.2), (cx - 4.7, t + h + 0.6)],
                     band, sharp=(0, 2, 3, 5), width=0.5))
    out.append(circle(cx + 1.2, t + h - 0.3, 0.85, fill=jewel, stroke=INK, stroke_width=0.35))
    return out


def soft_cap(cx, top, colour, band, feather=None):
    """A round soft cap with a rolled brim and a feather curling back."""
    out = []
    if feather:
        # a long plume rising from the crown and curling back, a darker rib
        # down its middle
        spine = [((cx - 1.4, top + 2.2), 1.0), ((cx - 2.6, top - 1.6), 1.5),
                 ((cx - 4.8, top - 4.4), 1.6), ((cx - 8.0, top - 4.8), 1.3),
                 ((cx - 10.0, top - 2.8), 0.8), ((cx - 10.4, top - 0.6), 0.2)]
        right, left = ribbon(spine)
        out.append(shape(right + left[::-1], feather, width=0.45,
                         sharp=(len(right) - 1, len(right))))
        out.append(path(line_d([q for q, _ in spine[:-1]]), fill="none",
                        stroke=shade(feather, 0.65), stroke_width=0.45,
                        stroke_linecap="round"))
    out.append(shape([(cx - 4.2, top + 4.6), (cx - 4.0, top + 1.2), (cx + 0.6, top - 0.4),
                      (cx + 4.6, top + 1.4), (cx + 4.4, top + 4.6)], colour, sharp=(0, 4)))
    out.append(shape([(cx - 4.8, top + 3.4), (cx + 4.9, top + 3.4), (cx + 5.0, top + 5.4),
                      (cx - 5.0, top + 5.6)], band, sharp=(0, 1, 2, 3), width=0.5))
    return out


def scimitar(x, y, angle, length=22.0, bend=1):
    """A curved sabre gripped at (x, y), the blade leaving the hilt at `angle`
    degrees and curving towards its left (`bend` 1) or right (-1), the edge
    on the outer side widening towards the point."""
    ux, uy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    px, py = -uy * bend, ux * bend
    k = 0.5 * length

    def at(s, off=0.0):
        tx, ty = ux * length + px * 2 * k * s, uy * length + py * 2 * k * s
        t = math.hypot(tx, ty)
        nx, ny = -ty / t * bend, tx / t * bend      # towards the inside of the curve
        return (x + ux * s * length + px * k * s * s + nx * off,
                y + uy * s * length + py * k * s * s + ny * off)
    start = 0.14
    ts = [start + (1 - start) * i / 8 for i in range(8)]
    widths = [1.0, 1.3, 1.7, 2.1, 2.6, 3.0, 3.2, 2.9]
    back = [at(t, 1.0) for t in ts]
    edge = [at(t, -w) for t, w in zip(ts, widths)]
    tip = at(1.04, 0.3)
    g = at(start)
    gx, gy = -uy, ux
    return [
        shape(back + [tip] + edge[::-1], BLADE, sharp=(0, 8, 16), width=1.0),
        path(line_d([at(t, 0.1) for t in ts[1:-1]]), fill="none", stroke=BLADE_RIDGE,
             stroke_width=0.7),
        limb([at(-0.06), g], 1.3, YELLOW, ow=0.45),
        limb([_add(g, (gx, gy), -2.8), _add(g, (gx, gy), 2.8)], 1.1, YELLOW, ow=0.45),
        circle(*at(-0.1), 1.1, fill=YELLOW, stroke=INK, stroke_width=0.45),
    ]


# ---------------------------------------------------------------------------
# The four cavalli
# ---------------------------------------------------------------------------


def bolero(colour, edge):
    """A short open jacket over the doublet: two fronts from the shoulders
    to the ribs, the shirt showing between them."""
    x, y = WAIST
    near = [(x + 1.6, y - 13.0), (x + 2.2, y - 5.2), (x + 4.9, y - 5.8), (x + 5.6, y - 9.8),
            (x + 4.6, y - 12.8)]
    far = [(x - 1.0, y - 13.0), (x - 2.0, y - 5.2), (x - 4.6, y - 6.0), (x - 5.2, y - 10.0),
           (x - 4.0, y - 12.8)]
    out = []
    for panel in (far, near):
        out.append(shape(panel, colour, sharp=(0, 1, 2), width=0.5))
        out.append(path(line_d(panel[:3]), fill="none", stroke=edge, stroke_width=0.8,
                        stroke_linecap="round"))
    return out


def moor(parts):
    """Recolour a head's skin to a Moor's."""
    return [p.replace(SKIN_SHADE, "#6a3a22").replace(SKIN, "#9a5b36") for p in parts]


def rider_head(cx, cy, hair, kind="young"):
    """The rider's head turned three-quarters towards the horse's head: the
    head turned to the left, mirrored about its middle."""
    head = court_head(cx, cy, kind, hair, -1.0, scale=0.78)
    flip = f"translate({num(cx)},0) scale(-1,1) translate({num(-cx)},0)"
    return [neck(cx - 0.2, cy + 2.6, cy + 6.2, 2.4), group(head, transform=flip)]


# Where the rider sits: the waist over the saddle, the head above it.
WAIST = (30.4, 55.4)
HEAD = (31.2, 36.0)
NEAR_SHOULDER, FAR_SHOULDER = (34.4, 43.2), (26.2, 42.8)
REIN_HAND = (35.6, 52.2)


def seated_rider(doc, dress, skin=lambda parts: parts, rein_hand=REIN_HAND,
                 knee=(8.0, 8.6), ankle=(5.8, 16.4), narrow=1.0):
    """The rider astride: near leg with boot and stirrup, the far arm
    holding the reins at `rein_hand`, the torso. `dress` names the colours:
    hose, boot, rein_sleeve, cuff, body, skirt, trim; puff (sleeve heads)
    and robe are optional. `knee` and `ankle` place the near leg from the
    waist. `narrow` below 1 draws the torso
    narrower, turned part way towards the horse's head."""
    d = dress
    wx, wy = WAIST
    hip = (wx + 1.2, wy + 3.6)
    knee, ankle = _add(WAIST, knee), _add(WAIST, ankle)
    out = [stirrup_leather((wx + 0.6, wy + 2.4), (ankle[0] + 1.4, ankle[1] + 1.2))]
    # the far arm tucked in behind a narrowed torso, only its forearm
    # showing as it reaches forward to the reins
    far = (wx + (FAR_SHOULDER[0] - wx) * narrow + 0.6, FAR_SHOULDER[1])
    out += rider_arm([far, (wx - 1.2 * narrow, 50.2), (rein_hand[0] - 1.2, rein_hand[1] - 0.2)],
                     d["rein_sleeve"], d["cuff"])
    body = doublet(doc, WAIST, d["body"], d["skirt"], d["trim"], d.get("puff"), d.get("robe"))
    if narrow != 1.0:
        body = [group(body, transform=f"translate({num(wx)},0) scale({num(narrow)},1) "
                                      f"translate({num(-wx)},0)")]
    out += body
    # the near thigh comes out from under the skirt along the horse's side,
    # the knee forward, the boot hanging in the stirrup
    out += boot_leg(hip, knee, ankle, d["hose"], d["boot"])
    out += skin([fist(*rein_hand, 1.5, 80)])
    return out


# How much the rider is scaled when seated: his torso from the saddle to the
# shoulder about as long as the horse's body is deep.
RIDER_SCALE = 1.28


def lean(parts, degrees=0.0, about=WAIST):
    """Seat the rider at his size on the horse, turned about his seat:
    positive `degrees` lean him forward."""
    x, y = about
    return [group(parts, transform=f"translate({num(x)},{num(y)}) rotate({num(degrees)}) "
                                   f"scale({num(RIDER_SCALE)}) translate({num(-x)},{num(-y)})")]


def leaning(p, degrees=0.0, about=WAIST):
    """Where the point `p` of the rider goes when he is seated by `lean`."""
    x, y = about
    q = (x + (p[0] - x) * RIDER_SCALE, y + (p[1] - y) * RIDER_SCALE)
    return _rot(q, degrees, about)


def mounted(horse, rider, degrees, rein_hand=REIN_HAND):
    """The rider seated on the horse, the reins from the bit to his hand."""
    hand = _add(leaning(rein_hand, degrees), (horse.seat_dx, 0))
    reins = path(line_d([horse.bit(), (hand[0] + 6, hand[1] + 2.4), hand]), fill="none",
                 stroke=INK, stroke_width=0.5)
    seat = f"translate({num(horse.seat_dx)},0)"
    return horse.frame([reins, group(lean(rider, degrees), transform=seat)])


def finish(suit, figure, left, dx=0.0, slab=(0.0, 0.0), size=1.0):
    """The horseman on the slab; facing left, the whole is mirrored and the
    slab kept clear of the bottom-right corner. `slab` lengthens the slab
    behind and before the horse; `size` enlarges the horseman about the
    middle of his footing."""
    cx, gy = Horse.XC, GROUND_NEAR
    fig = [group(figure, transform=f"translate({num(dx + cx)},{num(gy)}) scale({num(size)}) "
                                   f"translate({num(-cx)},{num(-gy)})")]
    x0, x1 = (16.4, 47.2) if left else (12.4, 43.2)
    x0, x1 = x0 - slab[0], x1 + slab[1]
    # the horse's shadow on the lit top of the slab, kept inside it
    sx = min(max(dx + 30.2, x0 + 12.0), x1 - 10.0) + 1.7
    rx = min(14.6 * size, sx - x0 - 3.2, x1 + 1.7 - sx - 1.5)
    shadow = [ellipse(sx, 86.9, rx, 1.25, fill=shade(SLAB[suit][0], 0.9))]
    parts = horse_slab(suit, x0, x1) + shadow + fig
    return facing_left(parts) if left else parts


# The four horses: coat and mane, gait, carriage of the head and neck, build.
# Legs are ("ground", x of the toe) or ("lift", forearm/gaskin, cannon and
# pastern directions in degrees, 0 pointing forward and 90 down).
HORSES = {
    DENARI: dict(coat="#a8774f", mane="#2c1e15", poll=(50.8, 38.6), head_angle=64, rise=3.0,
                 length=0.86, depth=1.0, seat=-1.2, outline=1.0,
                 legs={"nf": ("ground", 48.6), "ff": ("ground", 38.4),
                       "nh": ("lift", 104, 66, 100), "fh": ("ground", 21.4)},
                 tail=[(11.4, 56.2), (7.8, 57.6), (4.6, 61.6), (3.0, 67.4), (3.4, 74.6),
                       (5.6, 71.4), (7.6, 70.6), (9.0, 65.0), (12.6, 60.6)]),
    COPPE: dict(coat="#b3845c", mane="#33241b", poll=(51.2, 36.6), head_angle=66,
                length=0.86, depth=1.04, rise=3.4, marking="blaze", contours=False, head_size=1.64,
                legs={"nf": ("lift", 20, 102, 132), "ff": ("ground", 43.0),
                      "nh": ("ground", 23.4), "fh": ("ground", 15.2)},
                tail=[(11.2, 56.0), (7.4, 57.4), (5.4, 62.0), (4.8, 68.0), (5.6, 75.4),
                      (7.6, 72.0), (9.4, 70.8), (10.2, 64.6), (11.8, 60.2)]),
    BASTONI: dict(coat="#7f5b40", mane="#2e2118", poll=(48.2, 36.0), head_angle=52, rise=7.6,
                  length=0.86, depth=1.1,
                  legs={"nf": ("lift", 8, 100, 136), "ff": ("ground", 48.4),
                        "nh": ("ground", 23.2), "fh": ("ground", 14.2)},
                  tail=[(11.4, 56.2), (6.8, 57.4), (3.0, 62.4), (1.4, 69.0), (2.0, 76.4),
                        (3.4, 80.0), (5.6, 77.0), (7.6, 73.6), (9.0, 66.4), (12.4, 60.6)]),
    SPADE: dict(coat="#bbad98", mane="#3e3530", poll=(49.4, 37.4), head_angle=72, rise=6.6,
                length=0.84, depth=1.1, marking="star", head_size=1.82, far=0.66, outline=1.0, taper=0.36, cloth_low=67.6,
                legs={"nf": ("lift", 22, 92, 124), "ff": ("ground", 46.0),
                      "nh": ("ground", 15.4), "fh": ("ground", 21.4)},
                tail=[(11.4, 56.2), (9.8, 51.6), (6.6, 49.8), (3.6, 52.4), (2.4, 58.6),
                      (2.8, 65.6), (4.6, 70.8), (6.2, 66.0), (7.4, 60.4), (9.0, 58.0),
                      (12.4, 60.4)]),
}
# How each rider sits (degrees leaning forward) and where the horseman stands
# across the card.
LEANS = {DENARI: 3.0, COPPE: -3.0, BASTONI: -9.0, SPADE: 8.0}
PLACES = {DENARI: 0.2, COPPE: -1.2, BASTONI: -1.6, SPADE: 0.6}
# How much larger than drawn each horseman stands.
SIZES = {DENARI: 0.88, COPPE: 0.93, BASTONI: 0.92, SPADE: 0.93}
# How far each slab reaches beyond the standard one, behind and before.
SLABS = {DENARI: (1.0, 0.0), COPPE: (-1.5, -2.0), BASTONI: (0.0, 0.0), SPADE: (5.0, 1.0)}


DENARI_REINS = (38.4, 52.8)


def cavallo_denari(doc):
    """A sturdy horse walks to the viewer's left on both forelegs, a hind
    foot lifted, head up; the rider in a yellow turban-cap and a ruff, green
    and red, with a yellow boot, lifts the coin before his face, white
    between it and the horse's ears."""
    h = Horse(**HORSES[DENARI])
    p = h.draw(RED, BLUE, GOLD, doc)
    # the far hand forward on the reins and the knee bent, so that he sits
    # into the horse rather than on it
    r = seated_rider(doc, dict(hose=RED, boot=YELLOW, rein_sleeve=RED, cuff=GOLD,
                               body=GREEN, skirt=GREEN, trim=GOLD), rein_hand=DENARI_REINS,
                     knee=(5.6, 9.6), ankle=(5.8, 16.8), narrow=0.88)
    # a red sash across the doublet from the far shoulder to the near hip
    x, y = WAIST
    r.append(limb([(x - 3.8, y - 11.4), (x + 0.2, y - 6.4), (x + 3.0, y - 2.0)], 1.0, RED,
                  ow=0.45))
    r += rider_head(*HEAD, HAIR_BROWN)
    r += ruff(HEAD[0] - 0.4, HEAD[1] + 6.4, 4.4)
    r += turban(HEAD[0] - 0.2, HEAD[1] - 8.6, YELLOW, RED, GREEN, 0.9, RED)
    r += rider_arm([NEAR_SHOULDER, (42.2, 42.2), (43.8, 33.8)], RED, GOLD)
    r.append(suit_sign(doc, DENARI, 45.6, 27.4, 0.7))
    r.append(fist(43.9, 33.0, 1.7, -20))
    p += mounted(h, r, LEANS[DENARI], DENARI_REINS)
    return finish(DENARI, p, True, PLACES[DENARI], SLABS[DENARI], SIZES[DENARI])


COPPE_REINS = (37.8, 52.6)


def cavallo_coppe(doc):
    """The horse, seen square from the side with its back level, steps out
    to the viewer's right on three feet, the near foreleg raised and folded
    at the knee; the rider in a red cap with a green plume, yellow and
    green, sits a little back over the middle of its back and raises the cup
    high above his cap."""
    h = Horse(**HORSES[COPPE])
    p = h.draw(RED, RED, GOLD, doc)
    # the near leg hangs down the horse's side, the boot behind the raised
    # foreleg
    r = seated_rider(doc, dict(hose=GREEN, boot=RED, rein_sleeve=GREEN, cuff=RED,
                               body=YELLOW, skirt=YELLOW, trim=RED, puff=GREEN),
                     rein_hand=COPPE_REINS, knee=(5.0, 9.6), ankle=(4.6, 16.8), narrow=0.84)
    # the head and cap drawn a little smaller, about the chin
    r.append(group(rider_head(*HEAD, HAIR_DARK) +
                   soft_cap(HEAD[0] - 0.2, HEAD[1] - 7.8, RED, shade(RED, 0.7), GREEN),
                   transform=tr(HEAD[0], HEAD[1] + 4.0, 0.9) +
                   f" translate({num(-HEAD[0])},{num(-HEAD[1] - 4.0)})"))
    # the arm raised and bent at the elbow, which stands out before him
    r.append(suit_sign(doc, COPPE, 39.4, 23.6, 0.66))
    r += rider_arm([NEAR_SHOULDER, (41.0, 40.2), (38.6, 32.6)], GREEN, RED)
    r.append(fist(38.5, 31.6, 1.7))
    p += mounted(h, r, LEANS[COPPE], COPPE_REINS)
    return finish(COPPE, p, False, PLACES[COPPE], SLABS[COPPE], SIZES[COPPE])


# Where the Bastoni rider grips his club, its size, its slope, how much
# longer than the suit sign its stick is drawn and how much of the stick
# shows below his fist; where his other hand holds the reins.
CLUB = ((35.42, 47.38), 0.48, -57, 1.4, 12.4)
BASTONI_REINS = (38.8, 53.8)
# The knots on that club, in the cudgel's own units: (x, y, radius).
CLUB_KNOTS = ((-5.6, -15.0, 3.0), (5.8, -17.0, 3.0), (-5.0, -1.0, 2.6), (4.4, 9.0, 2.4))


def cavallo_bastoni(doc):
    """The horse steps out to the viewer's left, the near foreleg folded
    up, neck and head carried high; the rider in a green cap and a yellow
    doublet grips the club in his fist before his chest, its stick passing
    through the fist and resting against his far shoulder, and holds the
    reins low in his other hand."""
    h = Horse(**HORSES[BASTONI])
    p = h.draw(GOLD, RED, GREEN, doc)
    hand, size, angle, k, butt = CLUB
    a = math.radians(angle)
    reach = (longer(20, k) - butt) * size
    centre = (hand[0] + reach * math.sin(a), hand[1] - reach * math.cos(a))
    r = seated_rider(doc, dict(hose=RED, boot=GREEN, rein_sleeve=BLUE, cuff=GOLD,
                               body=YELLOW, skirt=YELLOW, trim=GREEN, puff=BLUE),
                     rein_hand=BASTONI_REINS, knee=(6.0, 9.6), ankle=(4.8, 16.8),
                     narrow=0.86)
    # the club, its leaves turned to hang below it, lies across the chest
    # and against the far shoulder, behind the head
    # knots big enough to hold at 1x swell out of its edges under the outline
    knots = [circle(x, longer(y, k), rad, fill=SIGN_RED if x < 0 else SIGN_GREEN, stroke=INK,
                    stroke_width=1.6) for x, y, rad in CLUB_KNOTS]
    r.append(group(knots + [baton(doc, k=k)], transform=tr(*centre, (-size * 0.8, size), angle)))
    r += rider_head(*HEAD, HAIR_RED)
    r += soft_cap(HEAD[0] - 0.2, HEAD[1] - 8.0, GREEN, shade(GREEN, 0.7), RED)
    # the elbow down at his side, the forearm rising to the fist
    r += rider_arm([NEAR_SHOULDER, (38.6, 50.2), _add(hand, (0.9, 0.9))], BLUE, GOLD, 2.3)
    r.append(fist(*hand, 1.9, angle))
    p += mounted(h, r, LEANS[BASTONI], BASTONI_REINS)
    return finish(BASTONI, p, True, PLACES[BASTONI], SLABS[BASTONI], SIZES[BASTONI])


# Where the Moor holds the reins: forward of his belt, the forearm showing
# in front of the jacket.
MOOR_REINS = (38.2, 51.4)


def cavallo_spade(doc):
    """The Moor in a blue turban on a long-legged horse stepping out to the
    viewer's right, foreleg up, neck arched and tail carried high; he leans
    into the charge and raises the scimitar before him, the reins gathered
    in his other fist before his belt."""
    h = Horse(**HORSES[SPADE])
    p = h.draw(RED, BLUE, GOLD, doc)
    r = seated_rider(doc, dict(hose=GREEN, boot=YELLOW, rein_sleeve=BLUE, cuff=GOLD,
                               body=RED, skirt=RED, trim=GOLD, robe=True), moor, MOOR_REINS,
                     knee=(6.0, 9.6), ankle=(6.8, 16.8))
    r += bolero(BLUE, GOLD)
    x, y = WAIST
    r += rider_arm([(x + 1.4, y - 7.6), (x + 3.2, y - 5.0), (MOOR_REINS[0] - 1.0,
                                                           MOOR_REINS[1] - 0.3)], BLUE, GOLD,
                   2.5)
    r += moor([fist(*MOOR_REINS, 1.5, 80)])
    r += moor(rider_head(*HEAD, HAIR_DARK, "beard"))
    r += turban(HEAD[0] - 0.2, HEAD[1] - 9.4, BLUE, WHITE, RED, 1.15)
    r += scimitar(40.8, 32.6, -60, 15.0, -1)
    r += rider_arm([NEAR_SHOULDER, (42.0, 39.6), (41.0, 33.8)], BLUE, GOLD)
    r += moor([fist(40.8, 32.6, 1.75, -20)])
    p += mounted(h, r, LEANS[SPADE], MOOR_REINS)
    return finish(SPADE, p, False, PLACES[SPADE], SLABS[SPADE], SIZES[SPADE])
