"""Reusable parts of the court figures: the suit-coloured slab, heads (young,
moustached, goateed, bearded, turned three-quarters or in profile),
necks, sleeves, hands that grip or open, legs in hose, shoes, crowns in the
suit colour, caps and hats, and the things held: the suit sign, a
steel sword, a knobbly club, a branch, a sceptre, a purse.

Every part takes its own place and proportions, so that the figures share
one hand and one palette but not one outline. A figure drawn facing right
may be mirrored as a whole (see `facing_left`).
"""

import math

from svg_kit import *  # noqa: F401,F403
from suit_signs import coin, cup, baton, sword
from sign_shapes import CUT, SIGN_BLUE, RIDGE

HAIR_FAIR = "#d9a441"
HAIR_BROWN = "#7a4520"
HAIR_DARK = "#3b2415"
HAIR_RED = "#a8481c"
HAIR_GREY = "#d6d0c4"
ERMINE = "#fbf8f0"
LIPS = "#c02828"
CHEEK = "#f2a0a0"
YELLOW = "#e8ad17"


def facing_left(parts):
    """Mirror a figure drawn facing right about the card's upright axis."""
    return [group(parts, transform=f"translate({CARD_W},0) scale(-1,1)")]








def suit_sign(doc, suit, x, y, size=1.0, angle=0.0):
    """The suit sign centred on (x, y)."""
    sign = {DENARI: coin, COPPE: cup, BASTONI: baton, SPADE: sword}[suit](doc)
    return group([sign], transform=tr(x, y, size, angle))


def plume(x, y, colour, length=7, lean=35):
    """A curling feather rising from (x, y), leaning back by `lean` degrees."""
    a = math.radians(lean)
    tx, ty = x - math.sin(a) * length, y - math.cos(a) * length
    return path(f"M{num(x)},{num(y)} Q{num(x + 1.5)},{num((y + ty) / 2)} {num(tx)},{num(ty)} "
                f"Q{num(tx + 0.8)},{num(ty + 2.5)} {num(x - 1)},{num(y + 0.4)} Z",
                fill=colour, stroke=INK, stroke_width=0.4)


def ermine_band(d, spots):
    """White fur along the path `d`, with its black tails at `spots`."""
    out = [path(d, fill=ERMINE, stroke=INK, stroke_width=0.45)]
    for x, y in spots:
        out.append(path(f"M{num(x)},{num(y - 0.6)} l0.55,1.5 l-1.1,0 Z", fill=INK))
    return out


def shade_lr(doc, colour, dark=0.62):
    return doc.linear([(0, shade(colour, 1.12)), (0.55, colour), (1, shade(colour, dark))],
                      0, 0, 1, 0)


# ---------------------------------------------------------------------------
# The standing courts: slab, heads, limbs and what they hold
# ---------------------------------------------------------------------------

# The crown of each king is in his suit's colour.
CROWN = {DENARI: GOLD, COPPE: RED, BASTONI: GREEN, SPADE: BLUE}
SLAB_TOP, SLAB_BOTTOM = 85, 90.5


def slab(suit, x0=13, x1=46, top=SLAB_TOP, bottom=SLAB_BOTTOM):
    """The flat band in the suit's colour that a court stands on: a lit top
    face and the front face, with a dark edge."""
    fill, edge = SLAB[suit]
    # the edge a whole pixel wide on whole pixels, so that it stays crisp at 1x
    x0, x1 = round(x0) + 0.5, round(x1) - 0.5
    top, bottom = math.floor(top) + 0.5, math.floor(bottom) + 0.5
    return group([
        rect(x0, top, x1 - x0, bottom - top, fill=fill, stroke=edge, stroke_width=1.0),
        rect(x0 + 0.5, top + 0.5, x1 - x0 - 1.0, 1.0, fill=shade(fill, 1.28)),
        path(f"M{num(x0 + 0.5)},{num(top + 2.0)} L{num(x1 - 0.5)},{num(top + 2.0)}",
             stroke=shade(edge, 1.25), stroke_width=1.0),
    ])




def neck(cx, top, bottom, w=2.3):
    """A neck narrowing a little under the jaw, widening into the shoulders."""
    return path(f"M{num(cx - w / 2)},{num(top)} Q{num(cx - w / 2 + 0.2)},{num((top + bottom) / 2)} "
                f"{num(cx - w / 2 - 0.6)},{num(bottom)} L{num(cx + w / 2 + 0.6)},{num(bottom)} "
                f"Q{num(cx + w / 2 - 0.2)},{num((top + bottom) / 2)} {num(cx + w / 2)},{num(top)} Z",
                fill=SKIN, stroke=INK, stroke_width=0.4)


def sleeve(points, colour, width=2.8, cuff=None):
    """A sleeved arm from the shoulder to the wrist, with a cuff."""
    out = [limb(points, width, colour, ow=0.5)]
    if cuff:
        (x0, y0), (x1, y1) = points[-2], points[-1]
        a = math.atan2(y1 - y0, x1 - x0)
        dx, dy = math.cos(a) * 0.5, math.sin(a) * 0.5
        out.append(path(f"M{num(x1 - dx)},{num(y1 - dy)} L{num(x1 + dx)},{num(y1 + dy)}",
                        stroke=INK, stroke_width=width + 1.0, stroke_linecap="butt"))
        out.append(path(f"M{num(x1 - dx)},{num(y1 - dy)} L{num(x1 + dx)},{num(y1 + dy)}",
                        stroke=cuff, stroke_width=width + 0.1, stroke_linecap="butt"))
    return out




def tapered_d(points, widths, through=False):
    """A closed outline round a bent tube through `points`, `widths` wide at
    each of them, its sides rounded with quadratic curves (or, `through`,
    with curves passing through every side point)."""
    n = len(points)
    left, right = [], []
    for i, ((x, y), w) in enumerate(zip(points, widths)):
        (ax, ay) = points[max(0, i - 1)]
        (bx, by) = points[min(n - 1, i + 1)]
        dx, dy = bx - ax, by - ay
        d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d * w / 2, dx / d * w / 2
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    curve = through_d if through else smooth_d
    side = curve(left)
    back = curve(right[::-1])
    return side + " L" + back[1:] + " Z"


def through_d(points):
    """A smooth path passing through every point (Catmull-Rom turned into
    cubic Beziers), open at both ends."""
    d = f"M{num(points[0][0])},{num(points[0][1])}"
    for i in range(len(points) - 1):
        p0 = points[max(0, i - 1)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(len(points) - 1, i + 2)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += (f" C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} "
              f"{num(p2[0])},{num(p2[1])}")
    return d


def leg(hip, knee, ankle, hose, thigh=4.6, calf=4.0, garter=None, side=0):
    """A leg in hose from hip through knee to ankle: a full thigh, a slimmer
    knee, the calf's swell (fuller on side `side`, -1 the viewer's left,
    the outer side) and a narrow ankle, in one outline; `garter` ties a
    band of that colour under the knee."""
    (hx, hy), (kx, ky), (ax, ay) = hip, knee, ankle
    side = side or 1

    def at(t):
        return (kx + (ax - kx) * t, ky + (ay - ky) * t)

    # half-widths on the outer (side) and inner edge at each station
    stations = [((hx, hy), thigh / 2, thigh / 2), ((kx, ky - 2.4), calf * 0.38, calf * 0.36),
                ((kx, ky), calf * 0.36, calf * 0.33), (at(0.3), calf * 0.56, calf * 0.44),
                (at(0.62), calf * 0.36, calf * 0.3), (at(1), calf * 0.22, calf * 0.2)]
    outer = [(x + side * o, y) for (x, y), o, i in stations]
    inner = [(x - side * i, y) for (x, y), o, i in stations]
    d = through_d(outer) + " L" + through_d(inner[::-1])[1:] + " Z"
    cx, cy = at(0.3)
    out = [path(d, fill=hose, stroke=INK, stroke_width=0.5, stroke_linejoin="round"),
           path(f"M{num(kx - 0.9)},{num(ky - 0.4)} Q{num(kx)},{num(ky + 0.9)} {num(kx + 0.9)},{num(ky - 0.4)}",
                fill="none", stroke=shade(hose, 0.6), stroke_width=0.5),
           path(f"M{num(cx + side * calf * 0.1)},{num(cy - 2)} Q{num(cx + side * calf * 0.34)},{num(cy + 1)} "
                f"{num(cx + side * calf * 0.12)},{num(cy + 4.4)}",
                fill="none", stroke=shade(hose, 0.7), stroke_width=0.6, stroke_linecap="round")]
    if garter:
        gx, gy = at(0.12)
        w = calf * 0.4
        out.append(path(f"M{num(gx - w)},{num(gy)} Q{num(gx)},{num(gy + 0.8)} {num(gx + w)},{num(gy)}",
                        fill="none", stroke=garter, stroke_width=1.0))
    return out


def purse(x, y, colour=RED):
    """A drawstring purse hanging from (x, y)."""
    return [path(f"M{num(x - 0.8)},{num(y)} Q{num(x - 3)},{num(y + 3.4)} {num(x - 1.8)},{num(y + 5.2)} "
                 f"Q{num(x)},{num(y + 6)} {num(x + 1.8)},{num(y + 5.2)} Q{num(x + 3)},{num(y + 3.4)} "
                 f"{num(x + 0.8)},{num(y)} Z", fill=colour, stroke=INK, stroke_width=0.45),
            path(f"M{num(x - 1.1)},{num(y + 1)} L{num(x + 1.1)},{num(y + 1)}", stroke=GOLD,
                 stroke_width=0.6)]


def suit_crown(cx, base, colour, width=7.6, height=5.2, points=3):
    """A king's open crown in `colour` standing on `base`: a band set with
    stones and `points` (3 or 5) spikes tipped with pearls."""
    w, h = width / 2, height
    xs = [cx - w + 2 * w * k / (points - 1) for k in range(points)]
    d = f"M{num(cx - w)},{num(base)} "
    for k, x in enumerate(xs):
        tip = base - h * (1.0 if k in (0, points - 1) or k == points // 2 else 0.86)
        if k:
            d += f"L{num((xs[k - 1] + x) / 2)},{num(base - h * 0.45)} "
        d += f"L{num(x)},{num(tip)} "
    d += f"L{num(cx + w)},{num(base)} Z"
    edge = shade(colour, 0.55)
    out = [path(d, fill=colour, stroke=INK, stroke_width=0.5, stroke_linejoin="round")]
    for k, x in enumerate(xs):
        tip = base - h * (1.0 if k in (0, points - 1) or k == points // 2 else 0.86)
        out.append(circle(x, tip - 0.3, 0.75, fill=ERMINE if colour != GOLD else RED,
                          stroke=INK, stroke_width=0.3))
    out.append(rect(cx - w - 0.3, base - 1.8, 2 * w + 0.6, 1.8, fill=shade(colour, 0.8),
                    stroke=INK, stroke_width=0.45))
    for k in (-1, 0, 1):
        out.append(circle(cx + k * w * 0.55, base - 0.9, 0.45,
                          fill=GOLD if colour != GOLD else RED))
    out.append(path(f"M{num(cx)},{num(base - 2)} L{num(cx)},{num(base - h * 0.7)}", stroke=edge,
                    stroke_width=0.5))
    return out


def ruff(cx, y, w=4.6, h=1.5):
    """A round pleated white collar, `h` deep either side of y."""
    out = [ellipse(cx, y, w, h, fill=WHITE, stroke=INK, stroke_width=0.45)]
    for k in range(-2, 3):
        out.append(path(f"M{num(cx + k * w * 0.36)},{num(y - h * 0.73)} L{num(cx + k * w * 0.4)},{num(y + h * 0.8)}",
                        stroke="#9a9a9a", stroke_width=0.3))
    return out


def flat_cap(cx, top, colour, band, feather=None, stripes=None, side=1):
    """A soft flat cap seen from the front, worn a little to one side, with
    a band, coloured `stripes` on its crown and a feather on side `side`."""
    s = side
    out = []
    if feather:
        out.append(path(f"M{num(cx + s * 2.6)},{num(top + 3.6)} Q{num(cx + s * 6.4)},{num(top - 0.6)} "
                        f"{num(cx + s * 7.6)},{num(top - 4.4)} Q{num(cx + s * 8.2)},{num(top + 0.6)} "
                        f"{num(cx + s * 4)},{num(top + 4.4)} Z", fill=feather, stroke=INK,
                        stroke_width=0.4, stroke_linejoin="round"))
    out.append(path(f"M{num(cx - 5.2)},{num(top + 4.6)} Q{num(cx - 6)},{num(top + 0.6)} "
                    f"{num(cx - 1)},{num(top)} Q{num(cx + 5.6)},{num(top - 0.4)} "
                    f"{num(cx + 5.4)},{num(top + 4.2)} Q{num(cx)},{num(top + 3.2)} "
                    f"{num(cx - 5.2)},{num(top + 4.6)} Z", fill=colour, stroke=INK,
                    stroke_width=0.5, stroke_linejoin="round"))
    for x in (stripes and (-2.6, 0.2, 3) or ()):
        out.append(path(f"M{num(cx + x)},{num(top + 0.2)} Q{num(cx + x * 1.2 - 0.3)},{num(top + 2)} "
                        f"{num(cx + x * 1.1)},{num(top + 3.7)}", fill="none", stroke=stripes,
                        stroke_width=1.2))
    out.append(path(f"M{num(cx - 5.2)},{num(top + 4.6)} Q{num(cx)},{num(top + 3.2)} "
                    f"{num(cx + 5.4)},{num(top + 4.2)}", fill="none", stroke=INK, stroke_width=2.0,
                    stroke_linecap="round"))
    out.append(path(f"M{num(cx - 5.2)},{num(top + 4.6)} Q{num(cx)},{num(top + 3.2)} "
                    f"{num(cx + 5.4)},{num(top + 4.2)}", fill="none", stroke=band, stroke_width=1.2,
                    stroke_linecap="round"))
    return out


def wide_hat(cx, top, colour, band, feather=None):
    """A round hat with a wide brim, seen from the front, a feather curling
    up from its band."""
    out = []
    if feather:
        out.append(path(f"M{num(cx + 2)},{num(top + 3.4)} Q{num(cx + 4.4)},{num(top - 1.4)} "
                        f"{num(cx + 8.4)},{num(top - 2.6)} Q{num(cx + 7.2)},{num(top + 1.8)} "
                        f"{num(cx + 3.4)},{num(top + 4)} Z", fill=feather, stroke=INK,
                        stroke_width=0.4, stroke_linejoin="round"))
    out += [
        path(f"M{num(cx - 3.6)},{num(top + 4.6)} Q{num(cx - 3.8)},{num(top)} {num(cx)},{num(top)} "
             f"Q{num(cx + 3.8)},{num(top)} {num(cx + 3.6)},{num(top + 4.6)} Z", fill=colour,
             stroke=INK, stroke_width=0.5),
        rect(cx - 3.6, top + 3, 7.2, 1.4, fill=band, stroke=INK, stroke_width=0.3),
        ellipse(cx, top + 4.8, 7.4, 1.5, fill=colour, stroke=INK, stroke_width=0.5),
        path(f"M{num(cx - 3.4)},{num(top + 4.7)} Q{num(cx)},{num(top + 5.6)} {num(cx + 3.4)},{num(top + 4.7)}",
             fill="none", stroke=shade(colour, 0.6), stroke_width=0.5),
    ]
    return out


# ---------------------------------------------------------------------------
# The standing courts at full build: a head a sixth of the figure, tapered
# arms that bend, sturdy legs, shoes of a size, and the things they hold
# ---------------------------------------------------------------------------

BROW = "#3a2418"
NOSE = "#c8845a"


def court_head(cx, cy, kind="young", hair=HAIR_BROWN, turn=0.0, long_hair=False, beard=None, scale=1.1,
               mouth="smile", beard_edge=0.5, eyes="dot", brows="slant", nose="line", cut="round",
               tache="plain", beard_top=0.4, hair_edge=0.5):
    """A head about 8.4 units wide and 10.6 high (crown y cy-5.6, chin
    cy+5), drawn to read at 1x: dark almond eyes under dark brows, a nose
    line and a red mouth. `turn` -1 turns it three-quarters to the viewer's
    left (nose breaking the cheek line, one ear showing), small values only
    shift the features. `long_hair` True falls to the shoulders, "bob" to
    the jaw, "curls" in a row of ringlets round the face to the jaw,
    "short" cropped above the ears with a fringe parted to one side.
    kind: "young", "moustache", "goatee" or "beard"; `mouth` "set" closes
    the lips in a short straight line, "small" purses them, "full" draws
    both lips; `beard_edge` is the width of the beard's outline (wider for
    a pale beard). The features vary from head to head: `eyes` "dot",
    "almond" (long and narrow) or "open" (the white with a dark pupil);
    `brows` "slant", "arch" or "heavy" (thick, drawn down to the nose);
    `nose` "line", "long" or "button"; the beard's `cut` "round",
    "pointed" or "forked"; the moustache (`tache`) "plain", "curled" up
    at the tips or "droopy"; `beard_top` is how far below the eyes' line
    the round beard starts on the cheeks, `hair_edge` the width of the
    hair's outline on a head turned left (wider for pale hair). The head is
    drawn `scale` times that size about its centre; the eyes, brows and
    mouth are set on whole pixels of the card so that they stay crisp at 1x
    (the card must not be shifted by fractions of a unit)."""
    sc = scale
    eyes_kind = eyes

    def snap_x(x):
        """The local x whose scaled image is the centre of a card pixel."""
        return cx + (math.floor(cx + sc * (x - cx)) + 0.5 - cx) / sc

    def snap_y(dy):
        return cy + (math.floor(cy + sc * dy) + 0.5 - cy) / sc

    def q(dx, dy):
        return f"{num(cx + dx)},{num(cy + dy)}"

    def at(x, dy):
        return f"{num(x)},{num(cy + dy)}"

    beard = beard or hair
    left = turn <= -0.8
    fx = cx - 1.7 if left else cx + turn * 1.3
    out = []
    if long_hair == "curls":
        # ringlets framing the face, fuller at the back of a turned head
        rings = ([(-3.6, -3.6)] if left else [(-4.6, -1.4), (-5.0, 0.8), (-4.8, 3.0)])
        rings += [(4.6, -1.4), (5.0, 0.8), (4.8, 3.0)] + ([(3.6, 4.4), (5.6, -3.2)] if left else [])
        for dx, dy in rings:
            out.append(circle(cx + dx, cy + dy, 1.45, fill=hair, stroke=INK, stroke_width=0.45))
        for dx, dy in rings:
            out.append(path(f"M{q(dx - 0.5, dy - 0.3)} Q{q(dx + 0.4, dy - 0.7)} {q(dx + 0.5, dy + 0.3)}",
                            fill="none", stroke=shade(hair, 0.6), stroke_width=0.4))
    elif long_hair == "short":
        pass
    elif long_hair:
        low = 4.6 if long_hair == "bob" else 9.4
        if left:
            out.append(path(f"M{q(-2, -4)} Q{q(5.6, -4)} {q(5.6, low * 0.5)} "
                            f"L{q(5.4, low)} L{q(0.6, low - 0.6)} Z",
                            fill=hair, stroke=INK, stroke_width=0.5, stroke_linejoin="round"))
        else:
            out.append(path(f"M{q(-4.4, -2)} Q{q(-5.8, low * 0.5)} "
                            f"{q(-5.6, low)} L{q(-2.4, low - 0.8)} "
                            f"L{q(2.4, low - 0.8)} L{q(5.6, low)} "
                            f"Q{q(5.8, low * 0.5)} {q(4.4, -2)} Z",
                            fill=hair, stroke=INK, stroke_width=0.5, stroke_linejoin="round"))
    elif kind != "young":
        out.append(path(f"M{q(-4.4, -1.6)} L{q(-5, 3)} "
                        f"L{q(5, 3)} L{q(4.4, -1.6)} Z",
                        fill=hair, stroke=INK, stroke_width=0.5))
    if left:
        d = (f"M{q(4.2, -0.6)} C{q(4.2, -6.6)} {q(-4.1, -6.6)} "
             f"{q(-4, -1.5)} L{q(-4.8, 1.1)} L{q(-3.8, 1.7)} "
             f"Q{q(-3.5, 2.4)} {q(-3.9, 3)} Q{q(-3.4, 5)} "
             f"{q(-1.5, 5)} C{q(1.4, 5.1)} {q(4.2, 3.4)} "
             f"{q(4.2, -0.6)} Z")
    else:
        jaw = 2.5 if kind == "young" else 3.1
        d = (f"M{q(-4.2, -0.6)} C{q(-4.2, -6.6)} {q(4.2, -6.6)} "
             f"{q(4.2, -0.6)} C{q(4.2, 2.8)} {q(jaw, 5)} "
             f"{q(turn * 0.6, 5)} C{q(-jaw, 5)} {q(-4.2, 2.8)} "
             f"{q(-4.2, -0.6)} Z")
    out.append(path(d, fill=SKIN, stroke=INK, stroke_width=0.55, stroke_linejoin="round"))
    ears = (1,) if left else tuple(s for s in (-1, 1) if s * turn < 0.5)
    for s in ears:
        ex = cx + s * (2.6 if left else 4.3)
        out.append(ellipse(ex, cy + 0.4, 0.75, 1.2, fill=SKIN, stroke=INK, stroke_width=0.4))
    # hair over the crown, with a fringe over the brow
    if left:
        out.append(path(f"M{q(-4.3, -1.2)} C{q(-4.8, -7.4)} {q(5, -7.2)} "
                        f"{q(4.7, (2.6 if kind == 'young' else 0.6))} "
                        f"L{q(3.4, 1.4)} Q{q(2.2, -2.6)} {q(0.6, -2.6)} "
                        f"Q{q(-2, -3.4)} {q(-4.3, -1.2)} Z",
                        fill=hair, stroke=INK, stroke_width=hair_edge, stroke_linejoin="round"))
    elif long_hair == "short":
        # cropped above the ears, the fringe swept from a parting on the left
        side = cy - 0.4
        out.append(path(f"M{num(cx - 4.5)},{num(side)} C{q(-5, -7.8)} {q(5, -7.8)} "
                        f"{num(cx + 4.5)},{num(side)} L{q(4.0, -2.0)} "
                        f"Q{q(2.6, -2.9)} {q(0.6, -3.7)} Q{q(-1.6, -4.2)} {q(-2.4, -4.6)} "
                        f"Q{q(-3.2, -3.3)} {q(-4.0, -2.0)} Z",
                        fill=hair, stroke=INK, stroke_width=0.5, stroke_linejoin="round"))
        out.append(path(f"M{q(-1.8, -5.2)} Q{q(1.2, -4.8)} {q(3.2, -2.6)}", fill="none",
                        stroke=shade(hair, 0.6), stroke_width=0.45))
    else:
        side = cy + (1.4 if kind == "young" else -0.6)
        fr = cy - 2.3
        out.append(path(f"M{num(cx - 4.6)},{num(side)} C{q(-5, -7.6)} {q(5, -7.6)} "
                        f"{num(cx + 4.6)},{num(side)} L{q(3.7, -1)} "
                        f"Q{num(cx + 3)},{num(fr - 0.6)} {num(cx + turn + 0.4)},{num(fr)} "
                        f"Q{num(cx - 3)},{num(fr - 0.6)} {q(-3.7, -1)} Z",
                        fill=hair, stroke=INK, stroke_width=0.5, stroke_linejoin="round"))
    # eyes and brows: one dark pixel each for the eyes, a dark brow line
    # one pixel above, all on whole pixels
    ey = snap_y(-0.45)
    by = ey - 2 / sc
    if left:
        eyes = (snap_x(fx - 1.5), snap_x(fx + 1.6))
    else:
        base = round(cx + sc * (fx - cx))
        eyes = tuple(cx + (base + d - cx) / sc for d in (-1.5, 1.5))
    brow = BROW if hair != HAIR_GREY else "#6a645a"
    u = 1 / sc
    look = -1 if left else (1 if turn > 0.2 else (-1 if turn < -0.2 else 0))
    for k, ex in enumerate(eyes):
        out_dir = -1 if ex < fx else 1
        if eyes_kind == "almond":
            out.append(ellipse(ex, ey, 0.95 * u, 0.55 * u, fill=INK))
        elif eyes_kind == "open":
            out.append(ellipse(ex, ey, 1.1 * u, 0.75 * u, fill=WHITE, stroke=INK, stroke_width=0.3 * u))
            out.append(circle(ex + look * 0.3 * u, ey, 0.68 * u, fill=INK))
        else:
            w, h = 1.0 * u, 1.3 * u
            out.append(rect(ex - w / 2, ey - h / 2, w, h, rx=0.3 * u, fill=INK))
        if brows == "arch":
            out.append(path(f"M{num(ex - 1.1 * u)},{num(by + 0.5 * u)} Q{num(ex)},{num(by - 0.7 * u)} "
                            f"{num(ex + 1.1 * u)},{num(by + 0.5 * u)}",
                            fill="none", stroke=brow, stroke_width=0.7 * u, stroke_linecap="round"))
        elif brows == "heavy":
            out.append(path(f"M{num(ex + out_dir * 1.2 * u)},{num(by - 0.1 * u)} "
                            f"L{num(ex - out_dir * 1.1 * u)},{num(by + 0.5 * u)}",
                            fill="none", stroke=brow, stroke_width=1.15 * u, stroke_linecap="round"))
        else:
            out.append(path(f"M{num(ex - out_dir * 0.9 * u)},{num(by + 0.1 * u)} "
                            f"L{num(ex + out_dir * 0.9 * u)},{num(by + 0.35 * u)}",
                            fill="none", stroke=brow, stroke_width=0.85 * u, stroke_linecap="round"))
    if not left and nose == "long":
        out.append(path(f"M{at(fx + 0.2, -0.8)} L{at(fx + 0.6 + turn * 0.3, 2.0)} "
                        f"Q{at(fx + 0.2, 2.5)} {at(fx - 0.6, 2.1)}", fill="none", stroke=NOSE,
                        stroke_width=0.55, stroke_linejoin="round"))
    elif not left and nose == "button":
        out.append(path(f"M{at(fx - 0.8, 1.3)} Q{at(fx, 2.1)} {at(fx + 0.8, 1.3)}", fill="none",
                        stroke=NOSE, stroke_width=0.55, stroke_linecap="round"))
    elif not left:
        out.append(path(f"M{at(fx + 0.1, -0.2)} L{at(fx + 0.5 + turn * 0.3, 1.6)} "
                        f"L{at(fx - 0.4, 1.8)}", fill="none", stroke=NOSE, stroke_width=0.5,
                        stroke_linejoin="round"))
    mx = fx - (0.7 if left else 0)
    if kind == "young":
        for s in ((-1, 1) if not left else (1,)):
            out.append(circle(fx + s * 2.4 + (0.4 if left else 0), cy + 2, 0.85, fill=CHEEK, fill_opacity=0.8))
    if kind == "beard" and cut != "round":
        # a longer beard: to one point, or parted at the chin into two
        tip = 9.6 if cut == "pointed" else 9.0
        end = (f"Q{q(-3.6, 7.4)} {at(mx - 0.3, tip)} Q{q(3.6, 7.4)} {q(4.2, 0.4)} " if cut == "pointed" else
               f"Q{q(-4.0, 7.2)} {at(mx - 1.4, tip)} Q{at(mx - 0.6, 7.6)} {at(mx, 7.2)} "
               f"Q{at(mx + 0.6, 7.6)} {at(mx + 1.4, tip)} Q{q(4.0, 7.2)} {q(4.2, 0.4)} ")
        out.append(path(f"M{q(-4.2, 0.4)} {end}"
                        f"Q{q(3.2, 3.6)} {at(mx, 3.4)} "
                        f"Q{q(-3.2, 3.6)} {q(-4.2, 0.4)} Z",
                        fill=beard, stroke=INK, stroke_width=beard_edge, stroke_linejoin="round"))
        out.append(path(f"M{at(mx - 1.8, 5.2)} Q{at(mx - 1.6, 7)} {at(mx - 0.8, 8)} "
                        f"M{at(mx + 1.8, 5.2)} Q{at(mx + 1.6, 7)} {at(mx + 0.8, 8)}",
                        fill="none", stroke=shade(beard, 0.6), stroke_width=0.4))
        my = ey + 4 / sc
        out.append(path(f"M{num(mx - 0.85)},{num(my)} L{num(mx + 0.85)},{num(my)}",
                        stroke=LIPS, stroke_width=0.9 / sc, stroke_linecap="round"))
    elif kind == "beard":
        bt = beard_top
        out.append(path(f"M{q(-4.2, bt)} Q{q(-4.2, 6.6)} {at(mx, 8.4)} "
                        f"Q{q(4.2, 6.6)} {q(4.2, bt)} "
                        f"Q{q(3.2, 3.6)} {at(mx, 3.4)} "
                        f"Q{q(-3.2, 3.6)} {q(-4.2, bt)} Z",
                        fill=beard, stroke=INK, stroke_width=beard_edge, stroke_linejoin="round"))
        my = ey + 4 / sc
        out.append(path(f"M{num(mx - 0.85)},{num(my)} L{num(mx + 0.85)},{num(my)}",
                        stroke=LIPS, stroke_width=0.9 / sc, stroke_linecap="round"))
        out.append(path(f"M{at(mx - 1, 5.4)} Q{at(mx, 7.2)} {at(mx + 1, 5.4)}",
                        fill="none", stroke=shade(beard, 0.7), stroke_width=0.4))
    elif mouth == "small":
        my = ey + 4 / sc
        out.append(path(f"M{num(mx - 0.6)},{num(my)} Q{num(mx)},{num(my - 0.35)} {num(mx + 0.6)},{num(my)}",
                        fill="none", stroke=LIPS, stroke_width=0.85 / sc, stroke_linecap="round"))
        out.append(ellipse(mx, my + 0.55 / sc, 0.45 / sc, 0.3 / sc, fill=shade(LIPS, 0.85)))
    elif mouth == "full":
        my = ey + 4 / sc
        out.append(path(f"M{num(mx - 1.1)},{num(my)} Q{num(mx - 0.5)},{num(my - 0.6)} {num(mx)},{num(my - 0.25)} "
                        f"Q{num(mx + 0.5)},{num(my - 0.6)} {num(mx + 1.1)},{num(my)} "
                        f"Q{num(mx)},{num(my + 1.1)} {num(mx - 1.1)},{num(my)} Z", fill=LIPS))
        out.append(path(f"M{num(mx - 1.0)},{num(my)} L{num(mx + 1.0)},{num(my)}", stroke=shade(LIPS, 0.55),
                        stroke_width=0.3))
    elif mouth == "set":
        my = ey + 4.5 / sc
        out.append(path(f"M{num(mx - 0.6)},{num(my)} L{num(mx + 0.6)},{num(my)}",
                        stroke=shade(LIPS, 0.6), stroke_width=0.55 / sc, stroke_linecap="round"))
    else:
        my = ey + 4 / sc
        out.append(path(f"M{num(mx - 0.9)},{num(my - 0.15)} Q{num(mx)},{num(my + 0.3)} "
                        f"{num(mx + 0.9)},{num(my - 0.15)}",
                        fill="none", stroke=LIPS, stroke_width=0.9 / sc, stroke_linecap="round"))
    if kind == "goatee":
        out.append(path(f"M{at(mx - 1.4, 4.2)} Q{at(mx - 1, 6.6)} {at(mx, 7.8)} "
                        f"Q{at(mx + 1, 6.6)} {at(mx + 1.4, 4.2)} Q{at(mx, 4.8)} "
                        f"{at(mx - 1.4, 4.2)} Z", fill=beard, stroke=INK, stroke_width=0.4,
                        stroke_linejoin="round"))
    if kind in ("moustache", "beard", "goatee") and tache == "curled":
        out.append(path(f"M{at(mx - 3.3, 1.6)} Q{at(mx - 3.2, 3.2)} {at(mx - 1.6, 2.8)} "
                        f"Q{at(mx - 0.8, 2.5)} {at(mx, 2.9)} Q{at(mx + 0.8, 2.5)} {at(mx + 1.6, 2.8)} "
                        f"Q{at(mx + 3.2, 3.2)} {at(mx + 3.3, 1.6)} Q{at(mx + 3.6, 2.6)} {at(mx + 2.4, 3.4)} "
                        f"Q{at(mx + 1, 3.8)} {at(mx, 3.3)} Q{at(mx - 1, 3.8)} {at(mx - 2.4, 3.4)} "
                        f"Q{at(mx - 3.6, 2.6)} {at(mx - 3.3, 1.6)} Z",
                        fill=shade(beard, 0.75), stroke=INK, stroke_width=0.35, stroke_linejoin="round"))
    elif kind in ("moustache", "beard", "goatee") and tache == "droopy":
        out.append(path(f"M{at(mx, 2.2)} Q{at(mx - 1.8, 1.6)} {at(mx - 2.6, 3.0)} L{at(mx - 2.9, 5.2)} "
                        f"L{at(mx - 2.1, 5.2)} Q{at(mx - 1.9, 3.4)} {at(mx, 3.1)} "
                        f"Q{at(mx + 1.9, 3.4)} {at(mx + 2.1, 5.2)} L{at(mx + 2.9, 5.2)} L{at(mx + 2.6, 3.0)} "
                        f"Q{at(mx + 1.8, 1.6)} {at(mx, 2.2)} Z",
                        fill=shade(beard, 0.75), stroke=INK, stroke_width=0.35, stroke_linejoin="round"))
    elif kind in ("moustache", "beard", "goatee"):
        out.append(path(f"M{at(mx - 2.8, 3.2)} Q{at(mx - 1.6, 1.5)} {at(mx, 2.2)} "
                        f"Q{at(mx + 1.6, 1.5)} {at(mx + 2.8, 3.2)} "
                        f"Q{at(mx + 1.4, 2.7)} {at(mx, 2.9)} "
                        f"Q{at(mx - 1.4, 2.7)} {at(mx - 2.8, 3.2)} Z",
                        fill=shade(beard, 0.75), stroke=INK, stroke_width=0.35))
    t = f"translate({num(cx)},{num(cy)}) scale({num(sc)}) translate({num(-cx)},{num(-cy)})"
    return [group([e], transform=t) for e in out]


def profile_head(cx, cy, hair=HAIR_BROWN, open_eye=False):
    """A beardless head in clear profile facing the viewer's left: brow,
    nose, lips and chin drawn along the face's outline, one eye (a lid
    line, or with `open_eye` the white and a dark pupil looking ahead),
    the ear, and the hair covering the back of the head down to the nape."""
    def q(dx, dy):
        return f"{num(cx + dx)},{num(cy + dy)}"

    face = (f"M{q(-1.6, -6)} Q{q(-3.7, -5.4)} {q(-3.8, -2.2)} L{q(-3.5, -0.9)} "
            f"Q{q(-4.6, 0.6)} {q(-5.4, 1.9)} Q{q(-5.1, 2.4)} {q(-4.1, 2.4)} "
            f"L{q(-4.3, 3.1)} L{q(-3.8, 3.5)} L{q(-4.2, 4)} Q{q(-3.6, 4.5)} {q(-3.7, 5.1)} "
            f"Q{q(-3.8, 6.3)} {q(-2.2, 6.4)} Q{q(0.6, 6.4)} {q(1.8, 4.6)} "
            f"L{q(2.8, 1)} Q{q(4.8, -5)} {q(-1.6, -6)} Z")
    back = (f"M{q(-2.6, -4.4)} Q{q(-1, -7.4)} {q(2.6, -6.2)} Q{q(5.6, -3.6)} {q(4.8, 1.6)} "
            f"Q{q(4.6, 5.4)} {q(3.8, 8.2)} L{q(1.2, 7.6)} Q{q(2, 5)} {q(1.4, 3.6)} "
            f"Q{q(-0.4, 3.2)} {q(-0.6, 0.4)} Q{q(-0.8, -2.6)} {q(-2.6, -4.4)} Z")
    return [
        path(face, fill=SKIN, stroke=INK, stroke_width=0.55, stroke_linejoin="round"),
        path(back, fill=hair, stroke=INK, stroke_width=0.5, stroke_linejoin="round"),
        path(f"M{q(1, -3.6)} Q{q(3, -1)} {q(2.6, 4)} M{q(2.8, -4.4)} Q{q(4.4, -0.6)} {q(3.6, 6)}",
             fill="none", stroke=shade(hair, 0.6), stroke_width=0.45),
        ellipse(cx + 0.3, cy + 1.3, 0.8, 1.2, fill=SKIN, stroke=INK, stroke_width=0.4),
    ] + ([
        path(f"M{q(-3.5, -0.2)} Q{q(-2.8, -0.9)} {q(-1.9, -0.2)} Q{q(-2.7, 0.5)} {q(-3.5, -0.2)} Z",
             fill=WHITE, stroke=INK, stroke_width=0.35, stroke_linejoin="round"),
        circle(cx - 2.95, cy - 0.2, 0.5, fill=INK),
    ] if open_eye else [
        path(f"M{q(-3.4, -0.1)} Q{q(-2.8, -0.5)} {q(-2.2, 0)}", fill="none", stroke=INK,
             stroke_width=0.75, stroke_linecap="round"),
    ]) + [
        path(f"M{q(-3.7, -1.4)} Q{q(-2.9, -2.1)} {q(-1.9, -1.6)}",
             fill="none", stroke=BROW, stroke_width=0.55, stroke_linecap="round"),
        path(f"M{q(-4.25, 2.5)} L{q(-4.3, 3.1)} L{q(-3.8, 3.5)} L{q(-4.15, 3.95)}",
             fill="none", stroke=LIPS, stroke_width=0.65, stroke_linejoin="round"),
        circle(cx - 2.2, cy + 2.6, 0.9, fill=CHEEK, fill_opacity=0.7),
    ]


def court_neck(cx, top, bottom, w=3.2):
    return path(f"M{num(cx - w / 2)},{num(top)} L{num(cx - w / 2 - 0.3)},{num(bottom)} "
                f"L{num(cx + w / 2 + 0.3)},{num(bottom)} L{num(cx + w / 2)},{num(top)} Z",
                fill=SKIN, stroke=INK, stroke_width=0.45)


def court_arm(points, colour, widths=None, cuff=None, hand=None, hand_r=1.8, elbow=False):
    """A sleeved arm from the shoulder through the elbow to the wrist, full
    at the shoulder and narrowing to the wrist, with a cuff band there and
    the sleeve creased on the inside of a bent elbow.
    With `hand` (the centre of the hand, drawn apart with `grip`,
    `palm_up` or `open_palm`), the sleeve stops short of it along the
    forearm and a bare wrist joins the two. With `elbow` the bone of a
    bent elbow stands out in a point on the outside of the bend."""
    points = list(points)
    out = []
    if hand:
        (ex, ey), (hx, hy) = points[-2], hand
        d = math.hypot(hx - ex, hy - ey) or 1
        ux, uy = (hx - ex) / d, (hy - ey) / d
        end = (hx - ux * (hand_r + 1.0), hy - uy * (hand_r + 1.0))
        points[-1] = end
        out += [path(f"M{num(end[0] - ux * 0.6)},{num(end[1] - uy * 0.6)} L{num(hx)},{num(hy)}",
                     stroke=INK, stroke_width=2.6, stroke_linecap="round"),
                path(f"M{num(end[0] - ux * 0.6)},{num(end[1] - uy * 0.6)} L{num(hx)},{num(hy)}",
                     stroke=SKIN, stroke_width=1.7, stroke_linecap="round")]
    n = len(points)
    widths = widths or [4.8] + [3.9] * (n - 2) + [3.1]
    # stations along the sleeve: the full upper arm, a narrower elbow, the
    # forearm swelling below it and tapering to the wrist
    st, sw = [points[0]], [widths[0]]
    for i in range(1, n):
        (x0, y0), (x1, y1) = points[i - 1], points[i]
        w0, w1 = widths[i - 1], widths[i]
        t = 0.5 if i == 1 else 0.35
        st.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
        sw.append(w0 * 0.96 if i == 1 else w0 * 1.08)
        st.append((x1, y1))
        sw.append(w1 * (0.9 if i < n - 1 else 1.0))
    out.append(path(tapered_d(st, sw, through=True), fill=colour, stroke=INK, stroke_width=0.55,
                    stroke_linejoin="round"))
    if n >= 3:
        out += elbow_crease(points[:3], widths[1], colour)
        if elbow:
            out += elbow_point(points[:3], widths[1] * 0.9, colour)
    if cuff:
        (x0, y0), (x1, y1) = points[-2], points[-1]
        a = math.atan2(y1 - y0, x1 - x0)
        ux, uy = math.cos(a), math.sin(a)
        w = widths[-1] / 2 + 0.35
        cx, cy = x1 - ux * 0.8, y1 - uy * 0.8
        out.append(path(f"M{num(cx - uy * w)},{num(cy + ux * w)} L{num(cx + uy * w)},{num(cy - ux * w)}",
                        stroke=INK, stroke_width=1.6))
        out.append(path(f"M{num(cx - uy * (w - 0.3))},{num(cy + ux * (w - 0.3))} "
                        f"L{num(cx + uy * (w - 0.3))},{num(cy - ux * (w - 0.3))}", stroke=cuff, stroke_width=0.9))
    return out


def elbow_bend(points, straight):
    """The elbow `points[1]` and the unit directions from it along the upper
    arm and the forearm, or None where the arm is straighter than the
    cosine `straight` (-1 is wholly straight)."""
    (x0, y0), (x1, y1), (x2, y2) = points
    ax, ay = x0 - x1, y0 - y1
    bx, by = x2 - x1, y2 - y1
    la, lb = math.hypot(ax, ay) or 1, math.hypot(bx, by) or 1
    ax, ay, bx, by = ax / la, ay / la, bx / lb, by / lb
    if ax * bx + ay * by < straight:
        return None
    return x1, y1, ax, ay, bx, by


def elbow_point(points, width, colour):
    """The outside of the bend at the elbow `points[1]` drawn to a blunt
    point, the sleeve pulled taut over the bone."""
    bend = elbow_bend(points, -0.94)
    if not bend:
        return []
    x1, y1, ax, ay, bx, by = bend
    ox, oy = -(ax + bx), -(ay + by)
    lo = math.hypot(ox, oy) or 1
    ox, oy = ox / lo, oy / lo
    w = width / 2

    def at(ux, uy, along, out_):
        return f"{num(x1 + ux * along + ox * out_)},{num(y1 + uy * along + oy * out_)}"
    tip = f"{num(x1 + ox * (w + 0.75))},{num(y1 + oy * (w + 0.75))}"
    fill = f"M{at(ax, ay, 2.2, w - 0.9)} L{at(ax, ay, 2.2, w - 0.05)} L{tip} L{at(bx, by, 2.2, w - 0.05)} " \
           f"L{at(bx, by, 2.2, w - 0.9)} Z"
    edge = f"M{at(ax, ay, 2.2, w - 0.05)} L{tip} L{at(bx, by, 2.2, w - 0.05)}"
    return [path(fill, fill=colour),
            path(edge, fill="none", stroke=INK, stroke_width=0.55, stroke_linejoin="round")]


def elbow_crease(points, width, colour):
    """Two short folds of the sleeve on the inside of the bend at the
    elbow `points[1]`, when the arm bends there by more than a little."""
    bend = elbow_bend(points, -0.9)
    if not bend:
        return []
    x1, y1, ax, ay, bx, by = bend
    ix, iy = ax + bx, ay + by
    li = math.hypot(ix, iy) or 1
    ix, iy = ix / li, iy / li
    out = []
    for (ux, uy), f in (((ax, ay), 1.0), ((bx, by), 0.8)):
        # from the inner edge a little way along each limb, in towards the bend
        sx, sy = x1 + ix * width * 0.42 + ux * 0.9, y1 + iy * width * 0.42 + uy * 0.9
        ex, ey = x1 - ix * width * 0.05 + ux * 0.3, y1 - iy * width * 0.05 + uy * 0.3
        out.append(path(f"M{num(sx)},{num(sy)} L{num(ex)},{num(ey)}", stroke=shade(colour, 0.55),
                        stroke_width=0.5 * f, stroke_linecap="round"))
    return out


def grip(x, y, r=1.75, angle=0.0, side=1):
    """A closed hand round something passing through (x, y) along the
    hand's own upright, turned by `angle`: the back of the hand, the bent
    fingers wrapping round to side `side` with their creases, the thumb
    laid over the top."""
    s = side
    box = (f"M{num(-s * r)},{num(-0.55 * r)} Q{num(-s * r)},{num(-r)} {num(-s * 0.3 * r)},{num(-r)} "
           f"L{num(s * 0.55 * r)},{num(-0.95 * r)} "
           f"Q{num(s * 1.15 * r)},{num(-0.9 * r)} {num(s * 1.1 * r)},{num(-0.3 * r)} "
           f"Q{num(s * 1.2 * r)},{num(0.3 * r)} {num(s * 1.05 * r)},{num(0.55 * r)} "
           f"Q{num(s * 0.9 * r)},{num(r)} {num(s * 0.2 * r)},{num(r)} "
           f"L{num(-s * 0.4 * r)},{num(0.95 * r)} Q{num(-s * r)},{num(0.9 * r)} {num(-s * r)},{num(0.4 * r)} Z")
    creases = " ".join(f"M{num(s * 0.25 * r)},{num(k * r)} L{num(s * 1.0 * r)},{num(k * r)}"
                       for k in (-0.3, 0.3))
    thumb = (f"M{num(-s * 0.85 * r)},{num(-0.45 * r)} Q{num(-s * 0.2 * r)},{num(-0.95 * r)} "
             f"{num(s * 0.45 * r)},{num(-0.55 * r)}")
    return group([path(box, fill=SKIN, stroke=INK, stroke_width=0.45, stroke_linejoin="round"),
                  path(creases, stroke=NOSE, stroke_width=0.4),
                  path(thumb, fill="none", stroke=NOSE, stroke_width=0.45, stroke_linecap="round")],
                 transform=f"translate({num(x)},{num(y)}) rotate({num(angle)})")


KNUCKLE = "#9a5a3a"


def fist(x, y, r=1.9, angle=0.0, side=1):
    """A hand closed round a grip passing upright through (x, y) (turned by
    `angle`): the four bent fingers stacked down side `side`, each a
    rounded knuckle standing out of the hand's edge, the line of the middle
    knuckles where they bend round the grip, and the thumb laid across the
    grip above them, its tip on the first finger. Whatever it holds is
    drawn first, showing above and below the hand."""
    s = side
    k = r / 2
    # the hand's outline: the heel of the hand on the far side, then the
    # four knuckles down the near side
    d = (f"M{num(-s * 0.9 * r)},{num(-0.8 * r)} Q{num(-s * 0.7 * r)},{num(-1.05 * r)} {num(s * 0.2 * r)},{num(-r)} ")
    for i in range(4):
        y0 = -r + i * k
        d += (f"Q{num(s * 1.25 * r)},{num(y0 - 0.05 * r)} {num(s * 1.2 * r)},{num(y0 + 0.5 * k)} "
              f"Q{num(s * 1.25 * r)},{num(y0 + k)} {num(s * (0.95 if i < 3 else 0.6) * r)},{num(y0 + k)} ")
    d += f"Q{num(-s * 0.3 * r)},{num(1.1 * r)} {num(-s * 0.9 * r)},{num(0.6 * r)} Z"
    lines = f"M{num(s * 0.35 * r)},{num(-0.75 * r)} Q{num(s * 0.5 * r)},0 {num(s * 0.3 * r)},{num(0.85 * r)} "
    lines += " ".join(f"M{num(s * 0.42 * r)},{num(-r + i * k)} L{num(s * 1.05 * r)},{num(-r + i * k)}"
                      for i in (1, 2, 3))
    thumb = (f"M{num(-s * 0.95 * r)},{num(-0.1 * r)} Q{num(-s * 0.6 * r)},{num(-0.95 * r)} "
             f"{num(s * 0.1 * r)},{num(-0.85 * r)} Q{num(s * 0.7 * r)},{num(-0.7 * r)} "
             f"{num(s * 0.55 * r)},{num(-0.35 * r)} Q{num(-s * 0.1 * r)},{num(-0.35 * r)} "
             f"{num(-s * 0.75 * r)},{num(0.35 * r)} Z")
    return group([path(d, fill=SKIN, stroke=INK, stroke_width=0.45, stroke_linejoin="round"),
                  path(lines, fill="none", stroke=KNUCKLE, stroke_width=0.4, stroke_linecap="round"),
                  path(thumb, fill=SKIN, stroke=INK, stroke_width=0.4, stroke_linejoin="round")],
                 transform=f"translate({num(x)},{num(y)}) rotate({num(angle)})")


def palm_up(x, y, toward=1, size=1.0):
    """An open hand held flat, palm up, fingers towards side `toward`: a
    ledge for a cup to stand on, the thumb showing above."""
    s = toward
    d = (f"M{num(x - s * 1.6)},{num(y - 1.3)} Q{num(x)},{num(y - 1.1)} {num(x + s * 3.4)},{num(y - 0.9)} "
         f"Q{num(x + s * 4.4)},{num(y - 0.2)} {num(x + s * 3.4)},{num(y + 0.6)} "
         f"L{num(x + s * 0.4)},{num(y + 1.4)} Q{num(x - s * 1.4)},{num(y + 1.6)} "
         f"{num(x - s * 1.9)},{num(y + 0.4)} Z")
    fingers = (f"M{num(x + s * 1.6)},{num(y + 0.05)} L{num(x + s * 3.9)},{num(y - 0.15)} "
               f"M{num(x + s * 1.2)},{num(y + 0.8)} L{num(x + s * 3.2)},{num(y + 0.55)}")
    return group([path(d, fill=SKIN, stroke=INK, stroke_width=0.45, stroke_linejoin="round"),
                  path(fingers, fill="none", stroke=KNUCKLE, stroke_width=0.35, stroke_linecap="round"),
                  path(f"M{num(x - s * 0.6)},{num(y - 1)} Q{num(x - s * 0.2)},{num(y - 2.8)} "
                       f"{num(x + s * 0.8)},{num(y - 2.4)} "
                       f"Q{num(x + s * 1.2)},{num(y - 1.6)} {num(x + s * 0.8)},{num(y - 1)}",
                       fill=SKIN, stroke=INK, stroke_width=0.4)],
                 transform=f"translate({num(x)},{num(y)}) scale({num(size)}) translate({num(-x)},{num(-y)})")


def open_palm(x, y, size=1.0):
    """A hand raised open, palm to the viewer, fingers up and the thumb out
    to the viewer's left."""
    d = ("M-1.9,2.6 L-2,-1.6 Q-2.1,-3.9 -1.3,-3.9 Q-0.7,-3.9 -0.7,-2.6 Q-0.6,-4.6 0.1,-4.6 "
         "Q0.8,-4.6 0.8,-2.8 Q1,-4.2 1.6,-4.1 Q2.2,-4 2.1,-1.8 L2.1,1.4 Q1.9,3 0,3.2 Q-1.4,3.3 -1.9,2.6 Z")
    thumb = "M-1.9,0.8 Q-3.6,-0.4 -3.8,-1.4 Q-3.5,-2 -2.7,-1.4 L-1.9,-0.6"
    return group([path(d, fill=SKIN, stroke=INK, stroke_width=0.45, stroke_linejoin="round"),
                  path(thumb, fill=SKIN, stroke=INK, stroke_width=0.45, stroke_linejoin="round"),
                  path("M-0.7,-2.4 L-0.7,-0.6 M0.8,-2.6 L0.8,-0.6", stroke=NOSE, stroke_width=0.35)],
                 transform=tr(x, y, size))


def court_shoe(x, y, toe=1, length=6.0):
    """A low shoe with its sole on y, the ankle rising from it at x, the
    toe `length` units to side `toe` of the heel's back: a rounded heel,
    an instep sloping down to a blunt toe, a lit upper."""
    t = toe
    hx, tx = x - 1.6 * t, x + (length - 1.6) * t
    d = (f"M{num(hx)},{num(y - 0.2)} Q{num(hx - 0.3 * t)},{num(y - 1.6)} {num(x - 1.2 * t)},{num(y - 2.4)} "
         f"L{num(x + 0.9 * t)},{num(y - 2.5)} Q{num(x + 1.6 * t)},{num(y - 1.7)} {num(tx - 1.6 * t)},{num(y - 1.5)} "
         f"Q{num(tx + 0.3 * t)},{num(y - 1.3)} {num(tx)},{num(y - 0.2)} "
         f"L{num(x + 0.8 * t)},{num(y - 0.2)} Q{num(x)},{num(y - 0.7)} {num(x - 0.6 * t)},{num(y - 0.2)} Z")
    return group([path(d, fill="#2b211d", stroke=INK, stroke_width=0.45, stroke_linejoin="round"),
                  path(f"M{num(x + 1.1 * t)},{num(y - 2)} Q{num(x + 2.2 * t)},{num(y - 1.5)} "
                       f"{num(tx - 1.2 * t)},{num(y - 1.25)}", fill="none", stroke="#6b5a50",
                       stroke_width=0.55, stroke_linecap="round"),
                  path(f"M{num(hx + 0.1 * t)},{num(y - 0.25)} L{num(tx - 0.3 * t)},{num(y - 0.25)}",
                       stroke="#7a5a3a", stroke_width=0.45)])


STEEL_BLADE = "#c9d0d8"
STEEL_SHADE = "#939eab"
STEEL_RIDGE = "#3d4652"


def steel_sword(x0, y0, x1, y1, width=2.2, guard=6.0, grip_len=3.6, blue=False, curved=False):
    """A straight sword held in the hand: a steel-grey blade, lit on one
    side of a dark ridge and shaded on the other, from the guard to the
    point (x1, y1), a gold guard with knobbed ends, a gold grip and round
    pommel at (x0, y0). `blue` draws the blade in the blue steel of the
    suit's own swords, with their dark blue ridge and a bound grip.
    `curved` bends the guard's arms down towards the point."""
    a = math.atan2(y1 - y0, x1 - x0)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    gx, gy = x0 + ux * (grip_len + 1.2), y0 + uy * (grip_len + 1.2)
    w, g = width / 2, guard / 2
    tip = 2.4 * width / 2.2
    blade = (f"M{num(gx + px * w)},{num(gy + py * w)} "
             f"L{num(x1 - ux * tip + px * w)},{num(y1 - uy * tip + py * w)} "
             f"L{num(x1)},{num(y1)} L{num(x1 - ux * tip - px * w)},{num(y1 - uy * tip - py * w)} "
             f"L{num(gx - px * w)},{num(gy - py * w)} Z")
    half = (f"M{num(gx)},{num(gy)} L{num(gx + px * w)},{num(gy + py * w)} "
            f"L{num(x1 - ux * tip + px * w)},{num(y1 - uy * tip + py * w)} L{num(x1)},{num(y1)} Z")
    lit, dark, ridge = (SIGN_BLUE, shade(SIGN_BLUE, 0.86), RIDGE) if blue else \
        (STEEL_BLADE, STEEL_SHADE, STEEL_RIDGE)
    out = [path(blade, fill=lit),
           path(half, fill=dark),
           path(blade, fill="none", stroke=INK, stroke_width=0.8, stroke_linejoin="round"),
           path(f"M{num(gx + ux)},{num(gy + uy)} L{num(x1 - ux * tip * 0.6)},{num(y1 - uy * tip * 0.6)}",
                stroke=ridge, stroke_width=0.9 if blue else 0.5),
           limb([(x0 + ux * 0.8, y0 + uy * 0.8), (gx, gy)], 1.4, GOLD, ow=0.4)]
    drop = 1.6 if curved else 0.0
    if curved:
        arms = (f"M{num(gx - px * g + ux * drop)},{num(gy - py * g + uy * drop)} "
                f"Q{num(gx - ux * 1.2)},{num(gy - uy * 1.2)} "
                f"{num(gx + px * g + ux * drop)},{num(gy + py * g + uy * drop)}")
        out += [path(arms, fill="none", stroke=INK, stroke_width=2.0, stroke_linecap="round"),
                path(arms, fill="none", stroke=GOLD, stroke_width=1.2, stroke_linecap="round")]
    else:
        out.append(limb([(gx - px * g, gy - py * g), (gx + px * g, gy + py * g)], 1.2, GOLD, ow=0.4))
    for s in (-1, 1):
        out.append(circle(gx + s * px * (g + 0.5) + ux * drop, gy + s * py * (g + 0.5) + uy * drop, 0.8,
                          fill=GOLD, stroke=INK, stroke_width=0.35))
    out.append(circle(x0 + ux * 0.4, y0 + uy * 0.4, 1.2, fill=GOLD, stroke=INK, stroke_width=0.45))
    return out


def held_club(x, top, bottom, head=4.6, sprig=1, knobs=False):
    """A short knobbly cudgel as a court holds it upright: a round head
    `head` units wide at `top`, a knot swelling the stick below it, tapering
    to a cut end at `bottom`, red on its left half and green on its right,
    three lopped branches and a sprig of yellow leaves on the `sprig` side
    (1 right, -1 left, 0 none); `knobs` sets rounded knots standing out
    of the head's sides and top in front of its outline."""
    L = bottom - top
    r = head / 2
    prof = [(0.0, 0.0), (0.035, r * 0.8), (0.11, r), (0.2, r * 0.86), (0.3, r * 0.56), (0.5, r * 0.5),
            (0.56, r * 0.56), (0.62, r * 0.46), (0.82, r * 0.42), (1.0, r * 0.36)]
    right = [(w, top + t * L) for t, w in prof]
    pts = ([(x, top)] + [(x + w, y) for w, y in right[1:]] + [(x - w, y) for w, y in right[:0:-1]]
           + [(x, top)])
    curve = through_d(pts)
    outline = curve + " Z"
    # the left half: the outline's own curves from the cut end up to the top,
    # closed down the axis
    n = len(right)
    segs = curve.split(" C")[1:]
    left_d = f"M{num(x)},{num(bottom)} L{num(pts[n][0])},{num(pts[n][1])} C" + " C".join(segs[n:]) + " Z"
    # knots swelling out of the head, their tops standing proud of its outline
    out = []
    knots = ((0.04, -0.75), (0.07, 0.95), (0.16, -1.0), (0.13, 0.1))
    if knobs:
        knots += ((0.0, -0.45), (0.02, 0.5), (0.2, 0.95))
    for t, s in knots:
        kx, ky = x + s * r * (0.92 if knobs else 0.85), top + t * L + (0.9 if abs(s) < 0.5 else 0)
        out.append(circle(kx, ky - (1.0 if abs(s) < 0.5 else 0), r * (0.4 if knobs else 0.34),
                          fill=RED if s < 0 else GREEN, stroke=INK, stroke_width=0.6))
    # a sprig of leaves from the right of the stick below its head
    sy = top + L * 0.3
    k = sprig
    if k:
        out += sprig_leaves(x, sy, r, k)
    out = club_body(out, x, top, bottom, L, r, outline, left_d)
    return out


def sprig_leaves(x, sy, r, k):
    out = []
    out.append(path(f"M{num(x + k * r * 0.6)},{num(sy)} Q{num(x + k * (r + 1.4))},{num(sy - 0.2)} "
                    f"{num(x + k * (r + 2.2))},{num(sy - 1.8)}", fill="none", stroke=INK, stroke_width=0.8,
                    stroke_linecap="round"))
    for lx, ly, rot in ((r + 2.6, -3.2, 20), (r + 3.6, -0.8, 80), (r + 1.2, -2.6, -30)):
        out.append(ellipse(x + k * lx, sy + ly, 0.85, 1.5, fill=YELLOW, stroke=INK, stroke_width=0.4,
                           transform=f"rotate({k * rot} {num(x + k * lx)} {num(sy + ly)})"))
    return out


def club_body(out, x, top, bottom, L, r, outline, left_d):
    # lopped branches standing out of the stick, slanting up
    for t, s in ((0.4, -1), (0.7, 1), (0.9, -1)):
        ky = top + t * L
        kw = r * 0.46
        out.append(path(f"M{num(x + s * (kw - 0.6))},{num(ky + 0.2)} L{num(x + s * (kw + 1.5))},{num(ky - 1.5)} "
                        f"L{num(x + s * (kw + 2.3))},{num(ky + 0.1)} L{num(x + s * (kw - 0.4))},{num(ky + 2.3)} Z",
                        fill=RED if s < 0 else GREEN, stroke=INK, stroke_width=0.4, stroke_linejoin="round"))
        out.append(ellipse(x + s * (kw + 1.85), ky - 0.7, 0.45, 0.6, fill=CUT, stroke=INK,
                           stroke_width=0.3, transform=f"rotate({-s * 55} {num(x + s * (kw + 1.85))} {num(ky - 0.7)})"))
    out += [path(outline, fill=GREEN),
            path(left_d, fill=RED),
            path(f"M{num(x + r * 0.45)},{num(top + L * 0.12)} Q{num(x + r * 0.6)},{num(top + L * 0.5)} "
                 f"{num(x + r * 0.3)},{num(bottom - 1)}", fill="none", stroke=GREEN_DARK, stroke_width=0.5),
            path(outline, fill="none", stroke=INK, stroke_width=0.7, stroke_linejoin="round"),
            ellipse(x, bottom - 0.2, r * 0.36, 0.5, fill=CUT, stroke=INK, stroke_width=0.4)]
    return out


def leafy_branch(x0, y0, x1, y1, leaves=7, size=1.0, broad=1.0):
    """A green branch from the hand at (x0, y0) to its tip (x1, y1), with
    broad leaves, each outlined with a dark midrib, set alternately so
    that they stay apart at 1x; `broad` widens the leaves by that much."""
    out = [path(f"M{num(x0)},{num(y0)} Q{num((x0 + x1) / 2 + 1.2)},{num((y0 + y1) / 2 + 0.6)} {num(x1)},{num(y1)}",
                fill="none", stroke=INK, stroke_width=1.9, stroke_linecap="round"),
           path(f"M{num(x0)},{num(y0)} Q{num((x0 + x1) / 2 + 1.2)},{num((y0 + y1) / 2 + 0.6)} {num(x1)},{num(y1)}",
                fill="none", stroke=BROWN, stroke_width=1.0, stroke_linecap="round")]
    a = math.atan2(y1 - y0, x1 - x0)
    for k in range(leaves):
        t = 0.28 + 0.72 * k / max(1, leaves - 1)
        bx, by = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        side = -1 if k % 2 else 1
        la = a + side * 0.75 if k < leaves - 1 else a
        L = 4.4 * size
        tx, ty = bx + math.cos(la) * L, by + math.sin(la) * L
        nx, ny = -math.sin(la) * 1.7 * size * broad, math.cos(la) * 1.7 * size * broad
        mx, my = (bx + tx) / 2, (by + ty) / 2
        out.append(path(f"M{num(bx)},{num(by)} Q{num(mx + nx)},{num(my + ny)} {num(tx)},{num(ty)} "
                        f"Q{num(mx - nx)},{num(my - ny)} {num(bx)},{num(by)} Z",
                        fill=shade(GREEN, 1.18), stroke=INK, stroke_width=0.6, stroke_linejoin="round"))
        out.append(path(f"M{num(bx)},{num(by)} L{num(bx + (tx - bx) * 0.8)},{num(by + (ty - by) * 0.8)}",
                        stroke=GREEN_DARK, stroke_width=0.5))
    return out


def sceptre(x0, y0, x1, y1, width=1.2):
    """A short gold sceptre `width` thick from its butt (x0, y0) up to a
    fleur-de-lis on an orb at (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    ux, uy = math.cos(a), math.sin(a)
    ang = math.degrees(a) + 90
    bx, by = x1 - ux * 1.4, y1 - uy * 1.4
    lily = ("M0,0.4 Q-1,-1.8 0,-4 Q1,-1.8 0,0.4 Z M-0.4,-0.2 Q-3,-0.4 -2.8,-3 Q-1.7,-1.3 -0.2,-1.2 Z "
            "M0.4,-0.2 Q3,-0.4 2.8,-3 Q1.7,-1.3 0.2,-1.2 Z")
    return [limb([(x0, y0), (bx, by)], width, GOLD, ow=0.45),
            circle(x0, y0, 0.9, fill=GOLD, stroke=INK, stroke_width=0.4),
            path(f"M{num(x0 + (bx - x0) * 0.45 - 1.2)},{num(y0 + (by - y0) * 0.45)} "
                 f"L{num(x0 + (bx - x0) * 0.45 + 1.2)},{num(y0 + (by - y0) * 0.45)}",
                 stroke=INK, stroke_width=1.7, stroke_linecap="round"),
            path(f"M{num(x0 + (bx - x0) * 0.45 - 1.2)},{num(y0 + (by - y0) * 0.45)} "
                 f"L{num(x0 + (bx - x0) * 0.45 + 1.2)},{num(y0 + (by - y0) * 0.45)}",
                 stroke=GOLD, stroke_width=0.9, stroke_linecap="round"),
            path(lily, fill=GOLD, stroke=INK, stroke_width=0.4, stroke_linejoin="round",
                 transform=f"translate({num(x1)},{num(y1)}) rotate({num(ang)})"),
            circle(bx, by, 1.4, fill=GOLD, stroke=INK, stroke_width=0.45),
            circle(bx - 0.4, by - 0.4, 0.4, fill=GOLD_LIGHT)]
