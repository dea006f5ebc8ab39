"""The four Neapolitan suit signs, each drawn around the origin in flat
colours with one dark outline: the coin, the goblet, the cudgel and the
short straight sword."""

import math

from svg_kit import *  # noqa: F401,F403

# Flat colours of the signs (golden yellow, ochre, red, green, blue).
YELLOW = "#fdc21a"
OCHRE = "#d49a0a"
SIGN_RED = "#e2231a"
SIGN_GREEN = "#3a7d2a"
SIGN_BLUE = "#2f74c8"
RIDGE = "#123f7e"
CUT = "#f7dd8a"
OCHRE_DARK = "#7a3c06"
CHEEK = "#f49a6a"


def coin(doc, ornate=False, small=False, rays=12, even=False, line=None):
    """A coin 20 units across (radius 10): a yellow sunburst of red and
    ochre rays in a black ring. The pip cards draw it as a golden sun: a
    red eight-pointed star about a yellow heart when `small` (14-18
    pixels), or when `ornate`, in a black ring `line` units wide, a
    sunburst of `rays` long fine red rays between as many short ones
    about a broad yellow heart, left for the sun's face (drawn by the
    layout, see sun_face) or with `even` holding a red dot."""
    if not (ornate or small):
        parts = [circle(0, 0, 10, fill=INK), circle(0, 0, 8.4, fill=YELLOW)]
        for i in range(12):
            a = math.radians(360 * (i + 0.5) / 12)
            reach = 8.2 if i % 2 == 0 else 7.0
            w = math.radians(13 if i % 2 == 0 else 11)
            tip = (math.sin(a) * reach, -math.cos(a) * reach)
            left = (math.sin(a - w) * 3.8, -math.cos(a - w) * 3.8)
            right = (math.sin(a + w) * 3.8, -math.cos(a + w) * 3.8)
            parts.append(polygon([left, tip, right], fill=SIGN_RED if i % 2 == 0 else OCHRE))
        parts.append(circle(0, 0, 4.1, fill=YELLOW, stroke=INK, stroke_width=0.7))
        parts.append(circle(0, 0, 1.5, fill=SIGN_RED))
        return group(parts)
    if small:
        # the small pips' sun, bolder to stay clean at 12-18 pixels: a
        # black ring round a clear yellow field and a red eight-pointed sun
        # of broad triangular rays about a yellow heart
        parts = [circle(0, 0, 10, fill=INK), circle(0, 0, 8.5, fill=YELLOW)]
        star = []
        for i in range(16):
            a = math.radians(360 * (i + 1) / 16)
            r = 8.1 if i % 2 else 4.6
            star.append((math.sin(a) * r, -math.cos(a) * r))
        parts.append(polygon(star, fill=SIGN_RED))
        parts.append(circle(0, 0, 2.9, fill=YELLOW))
        return group(parts)
    # the large pips' sunburst: a yellow disc in a black ring, `rays` long
    # fine red rays with as many short ones between them, all red, from a
    # red ring about a broad yellow heart left for the sun's face
    ring, heart, count = 8.8, 4.9, 2 * rays
    edge = 10 - (line or 1.2)
    # an ochre rim inside the black ring, turning the flat disc to gold
    parts = [circle(0, 0, 10, fill=INK), circle(0, 0, edge, fill=OCHRE),
             circle(0, 0, edge - 0.75, fill=YELLOW)]
    for i in range(count):
        a = math.radians(360 * i / count)
        short = i % 2 == 1
        reach = ring - 2.3 if short else ring - 0.9
        w = math.pi / count * (0.6 if short else 0.75)
        base = heart + 0.4
        tip = (math.sin(a) * reach, -math.cos(a) * reach)
        left = (math.sin(a - w) * base, -math.cos(a - w) * base)
        right = (math.sin(a + w) * base, -math.cos(a + w) * base)
        parts.append(polygon([left, tip, right], fill=SIGN_RED))
    parts.append(circle(0, 0, heart + 0.2, fill=SIGN_RED))
    parts.append(circle(0, 0, heart - 0.7, fill=YELLOW))
    if even:
        # a sun without a face: a red dot in the heart
        parts.append(circle(0, 0, 1.4, fill=SIGN_RED))
    return group(parts)


def sun_face(cx, cy, u=1.0, cheeks=True, plain=False, bold=False):
    """A sun's face about the point (cx, cy), 9 units wide times `u`: bold
    black almond eyes under arched brows, a nose line, full red lips and,
    with `cheeks`, rosy cheeks, few and heavy enough to stay sharp at 1x;
    `plain` keeps only the eyes and the mouth, for the smaller suns.
    `bold` draws the pips' face in whole pixels for a centre on whole
    units: round dark eyes under arched brown brows, a nose and a smiling
    mouth in brown, or with `plain` only two eye dots and a straight mouth,
    which stay clean on the smaller suns."""
    def p(dx, dy):
        return f"{num(cx + dx * u)},{num(cy + dy * u)}"
    if bold:
        ex, half = round(2 * u), max(1, round(1.4 * u))
        er = 1.1 if u >= 1.2 else 0.95
        if plain:
            return [circle(cx - ex, cy - 1, er, fill=INK), circle(cx + ex, cy - 1, er, fill=INK),
                    rect(cx - half, cy + 2, 2 * half, 1, fill=INK)]
        out = []
        line = 0.9 if u < 1.4 else 1.0
        for side in (-1, 1):
            x = cx + side * ex
            # a brown brow arched over the round dark eye
            out.append(path(f"M{num(x - 1.3 * u)},{num(cy - 1.7 * u - 0.4)} "
                            f"Q{num(x)},{num(cy - 3.0 * u - 0.4)} {num(x + 1.3 * u)},{num(cy - 1.7 * u - 0.4)}",
                            fill="none", stroke=OCHRE_DARK, stroke_width=line,
                            stroke_linecap="round"))
            out.append(circle(x, cy - 1, er, fill=INK))
        # a straight nose and a broad smiling mouth, in brown
        out.append(path(f"M{num(cx)},{num(cy - 0.8)} L{num(cx)},{num(cy + 0.9 * u)}", fill="none",
                        stroke=OCHRE_DARK, stroke_width=line, stroke_linecap="round"))
        out.append(path(f"M{num(cx - half - 0.3)},{num(cy + 1.9)} Q{num(cx)},{num(cy + 2 + 1.8 * u)} "
                        f"{num(cx + half + 0.3)},{num(cy + 1.9)}", fill="none", stroke=OCHRE_DARK,
                        stroke_width=line + 0.1, stroke_linecap="round"))
        return out
    out = []
    for side in (-1, 1):
        ex = side * 2.5
        if cheeks and not plain:
            out.append(circle(cx + side * 3.7 * u, cy + 1.9 * u, 1.2 * u, fill=CHEEK))
        # the almond eye, pointed at both corners, and its brow
        out.append(path(f"M{p(ex - 1.6, -0.9)} Q{p(ex, -3.3)} {p(ex + 1.6, -0.9)} "
                        f"Q{p(ex, 1.2)} {p(ex - 1.6, -0.9)} Z", fill=INK))
        if not plain:
            out.append(path(f"M{p(ex - side * 1.5, -3.1)} Q{p(ex + side * 0.3, -4.5)} "
                            f"{p(ex + side * 2, -3.2)}", fill="none", stroke=OCHRE_DARK,
                            stroke_width=0.8 * u, stroke_linecap="round"))
    if not plain:
        # the nose: a line down between the eyes to a small hooked tip
        out.append(path(f"M{p(0, -1.6)} L{p(0, 1.2)} L{p(1, 1.2)}", fill="none", stroke=OCHRE_DARK,
                        stroke_width=0.8 * u, stroke_linejoin="round", stroke_linecap="round"))
    # the mouth: full red lips
    out.append(path(f"M{p(-2, 3)} Q{p(0, 2.2)} {p(2, 3)} Q{p(0, 4.6)} {p(-2, 3)} Z",
                    fill=SIGN_RED, stroke=OCHRE_DARK, stroke_width=0.5 * u,
                    stroke_linejoin="round"))
    return out


def cup(doc, ornate=False, ow=0.8):
    """A two-handled goblet 24 units high (y -12..12), 20 wide at the
    handles: red mouth, yellow bowl with a red band, green fluted base on a
    red foot; `ow` is the outline's width. The pip cards draw their own
    (see pip_cup)."""
    parts = []
    # handles: thick yellow loops from the rim to the waist of the bowl
    for colour, width in ((INK, 2.8), (YELLOW, 1.5)):
        for side in (-1, 1):
            parts.append(path(f"M{num(side * 7.2)},-9.2 Q{num(side * 10.8)},-9.6 {num(side * 10)},-5.6 "
                              f"Q{num(side * 9.2)},-2.8 {num(side * 5.6)},-3.4", fill="none",
                              stroke=colour, stroke_width=width, stroke_linecap="round"))
    parts += [
        # red foot
        path("M-7.4,11.8 L-6.6,9.2 L6.6,9.2 L7.4,11.8 Z", fill=SIGN_RED, stroke=INK,
             stroke_width=ow, stroke_linejoin="round"),
        # green fluted base
        path("M-6.2,9.4 Q-2.6,6.6 -1.8,2 L1.8,2 Q2.6,6.6 6.2,9.4 Z", fill=SIGN_GREEN,
             stroke=INK, stroke_width=ow, stroke_linejoin="round"),
        path("M-1.4,8.8 L-0.7,3.2 M1.4,8.8 L0.7,3.2", fill="none", stroke="#1c4a14",
             stroke_width=0.6),
        # knop
        ellipse(0, 1.4, 2.8, 1.4, fill=YELLOW, stroke=INK, stroke_width=ow),
        # bowl
        path("M-8,-9.8 C-8,-4 -4.6,-0.6 0,-0.2 C4.6,-0.6 8,-4 8,-9.8 Z", fill=YELLOW,
             stroke=INK, stroke_width=ow, stroke_linejoin="round"),
        path("M-7.6,-6.4 Q0,-4.4 7.6,-6.4 L6.9,-4.2 Q0,-2.4 -6.9,-4.2 Z", fill=SIGN_RED,
             stroke=INK, stroke_width=0.45),
        # mouth
        ellipse(0, -9.8, 8, 2.0, fill=SIGN_RED, stroke=INK, stroke_width=ow),
        ellipse(0, -9.6, 5.8, 1.0, fill="#8c0c0c"),
    ]
    if ornate:
        parts.insert(-2, path("M-5,-2.2 Q0,-0.9 5,-2.2", fill="none", stroke=OCHRE,
                              stroke_width=0.6))
    return group(parts)


def cubic_points(p0, p1, p2, p3, steps=10):
    """Points along a cubic Bezier from p0 to p3."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append(tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                         for a, b, c, d in zip(p0, p1, p2, p3)))
    return out


FLUTE_LIGHT = "#5fa043"   # the light flutes down the big cups' green base


def pip_cup(x, top, h, w):
    """A goblet for the pip cards drawn straight on the card's pixels, `h`
    high from `top` (whole units) with a bowl `w` wide about the column x
    (x - w / 2 a whole unit): a red mouth, a yellow bowl with one red band,
    a yellow knop, a tall green fluted base flaring to a red foot, and two
    solid scroll handles (the small ones without band or flutes) on the bowl's sides. Every level falls on a whole
    pixel and only the silhouette is outlined, one pixel wide, so that it
    stays crisp at 14-25 pixels."""
    big = h >= 22
    # the small cups are the same goblet with fewer pixels to each part
    mouth, knop, foot = (4 + (w >= 24), 2, 3) if big else (3, 1, 2)
    t = top + 1                          # inside the outline
    bottom = top + h - 1
    bowl_h = round((h - 2 - mouth) * (0.42 if big else 0.4))
    yb = t + mouth + bowl_h              # the bowl's bottom
    yk = yb + knop                       # the knop's bottom, the base's top
    yf = bottom - foot                   # the foot's top
    hw = w / 2
    # the bowl starts at the middle of the oval mouth
    yt = t + mouth / 2
    side = cubic_points((x - hw, yt), (x - hw, yt + (yb - yt) * 0.65),
                        (x - hw * 0.5, yb), (x - 1.5, yb))
    bowl = side + [(2 * x - px, py) for px, py in reversed(side)]

    def half_at(y):
        for (ax, ay), (bx, by) in zip(side, side[1:]):
            if ay <= y <= by:
                return x - (ax + (bx - ax) * (y - ay) / max(by - ay, 1e-6))
        return 1.5
    # a clear yellow gap of two pixels between the red mouth and the band
    y0 = t + mouth + (3 if big else 2)
    y1 = y0 + 2
    band = [(x - half_at(y0), y0), (x + half_at(y0), y0), (x + half_at(y1), y1),
            (x - half_at(y1), y1)]
    fw = math.floor(hw * (0.7 if big else 0.6)) + (hw % 1)

    def mouth_shape(**kw):
        return ellipse(x, t + mouth / 2, hw, mouth / 2, **kw)
    # a tall base: narrow under the knop, swelling a little, then flaring
    # out to the foot
    nw = 2.5 if big else 1.5
    base = (f"M{num(x - nw)},{num(yk)} C{num(x - nw)},{num(yf - 1.5)} {num(x - fw + 1)},{num(yf - 1)} "
            f"{num(x - fw + 0.5)},{num(yf)} L{num(x + fw - 0.5)},{num(yf)} "
            f"C{num(x + fw - 1)},{num(yf - 1)} {num(x + nw)},{num(yf - 1.5)} {num(x + nw)},{num(yk)} Z")
    knop_half = 3.5 if big else 3
    # the parts, each drawn by a maker taking the fill and stroke
    shapes = [
        (lambda **kw: polygon(bowl, **kw), YELLOW),
        (mouth_shape, SIGN_RED),
        (lambda **kw: rect(x - knop_half, yb, 2 * knop_half, knop, rx=1 if big else 0, **kw), YELLOW),
        (lambda **kw: path(base, **kw), SIGN_GREEN),
        (lambda **kw: rect(x - fw, yf, 2 * fw, foot, **kw), SIGN_RED),
    ]
    eyes = []
    # handles: solid yellow scrolls, thick strokes within a dark outline,
    # springing out from under the mouth and curling down and back toward
    # the bowl without closing, so that the white inside the curl keeps
    # them apart from it at 1x
    out = []
    reach = (4 if w >= 24 else 3.5) if big else 2.8
    width = 1.9 if big else 1.3
    for s in (-1, 1):
        ya = t + mouth + 0.3
        xa, xo = x + s * (hw - 1), x + s * (hw + reach)
        drop = (bowl_h * 0.55) if big else max(2.6, bowl_h * 0.6)
        d = (f"M{num(xa)},{num(ya)} C{num(xo)},{num(ya - 1.2)} {num(xo + s * 0.3)},{num(ya + drop)} "
             f"{num(xo - s * 1.6)},{num(ya + drop)}")
        out += [path(d, fill="none", stroke=INK, stroke_width=width + 2, stroke_linecap="round"),
                path(d, fill="none", stroke=YELLOW, stroke_width=width, stroke_linecap="round")]
    # the silhouette: every part grown by one pixel in ink, then the flat
    # colours over it
    for make, _ in shapes:
        out.append(make(fill=INK, stroke=INK, stroke_width=2, stroke_linejoin="round"))
    for make, colour in shapes:
        out.append(make(fill=colour))
    if big:
        out.append(polygon(band, fill=SIGN_RED))
        # gadroons: ochre lobes round the bowl's lower half, under the band
        ya, yz = y1 + 1, yb - 0.6
        lobes = 7 if w >= 24 else 5
        for i in range(lobes):
            f = (i + 0.5) / lobes * 2 - 1
            top_x, bot_x = x + f * (half_at(ya) - 1.2), x + f * (half_at(yz) - 0.8)
            out.append(path(f"M{num(top_x)},{num(ya)} Q{num(top_x + f * 1.2)},{num((ya + yz) / 2)} "
                            f"{num(bot_x)},{num(yz)}", fill="none", stroke=OCHRE_DARK, stroke_width=0.7,
                            stroke_linecap="round"))
        # the mouth's dark inside, and the base's flutes
        out.append(ellipse(x, t + mouth / 2 - 0.3, hw - 2, mouth / 2 - 1, fill="#8c0c0c"))
        for dx in (-1.6, 1.6):
            out.append(path(f"M{num(x + dx * 0.5)},{num(yk + 1)} Q{num(x + dx * 0.6)},{num(yf - 1.5)} "
                            f"{num(x + dx * 1.6)},{num(yf - 0.5)}", fill="none", stroke=FLUTE_LIGHT,
                            stroke_width=0.8, stroke_linecap="round"))
    else:
        # the small cups' band: one red pixel row under two yellow ones
        # below the mouth
        z0 = t + mouth + 2
        out.append(polygon([(x - half_at(z0), z0), (x + half_at(z0), z0),
                            (x + half_at(z0 + 1), z0 + 1), (x - half_at(z0 + 1), z0 + 1)],
                           fill=SIGN_RED))
    return out + eyes


# Lopped branches as (y, side, size) standing out of the cudgel's stick.
CLUB_KNOBS = ((-7.5, 1, 1.15), (-1.5, -1, 1.2), (5.5, 1, 1.1), (12, -1, 1.0))
HEAD_Y = -14          # where the rounded top starts


def club_half(y):
    """Half-width of the cudgel at height y: 5.6 where its round top
    starts (y -14), tapering to 2.7 at the cut end (y 20)."""
    return 5.6 - 2.9 * (y - HEAD_Y) / 34


def longer(y, k):
    """Height y on a cudgel whose stick (below its rounded top) is k times
    the usual length."""
    return y if y <= HEAD_Y else HEAD_Y + (y - HEAD_Y) * k


def club_outline(k=1.0):
    """Points round the cudgel, clockwise from the cut end's right corner:
    a thick tapering club, its outline wavy and swelling at the knots, its
    top rounded at y -20."""
    def edge(y, side):
        knots = sum(0.8 * s * math.exp(-((y - ky) / 1.7) ** 2)
                    for ky, ks, s in CLUB_KNOBS if ks == side)
        wave = 0.3 * math.sin(y * 0.8 + (1.7 if side > 0 else 0))
        return side * (club_half(y) + knots + wave)
    ys = [20 - k * 1.0 for k in range(35)]      # 20 .. -14
    right = [(edge(y, 1), longer(y, k)) for y in ys]
    top = []
    for a in range(80, -81, -20):
        t = math.radians(a)
        lump = 0.4 * math.cos(3 * t)
        top.append(((5.6 + lump) * math.sin(t), HEAD_Y - (6 + lump) * math.cos(t)))
    left = [(edge(y, -1), longer(y, k)) for y in reversed(ys)]
    return right + top + left


def stub_quad(x0, y, ux, uy, length, half, root):
    """The outline of a lopped branch growing from (x0, y) along the unit
    direction (ux, uy): `length` long, `half` wide either side at its cut
    end and `root` times that at its base. Also gives the cut end's middle
    and the unit normal across it."""
    tx, ty = x0 + ux * length, y + uy * length
    nx, ny = -uy, ux
    quad = [(x0 - nx * half * root, y - ny * half * root), (tx - nx * half, ty - ny * half),
            (tx + nx * half, ty + ny * half), (x0 + nx * half * root, y + ny * half * root)]
    return quad, (tx, ty), (nx, ny)


def club_stubs(bend=lambda p: p, ow=1.0, k=1.0):
    """The lopped branches: short stubs pointing up and out of the stick,
    red on the left and green on the right, each with its pale cut end."""
    out = []
    for knot, side, size in CLUB_KNOBS:
        x0, y = side * (club_half(knot) - 0.6), longer(knot, k)
        ux, uy = side * 0.8, -0.6
        half = 1.3 * size
        quad, (tx, ty), _ = stub_quad(x0, y, ux, uy, 4.2 * size, half, 1.3)
        out.append(polygon([bend(p) for p in quad], fill=SIGN_RED if side < 0 else SIGN_GREEN,
                           stroke=INK, stroke_width=ow, stroke_linejoin="round"))
        cx, cy = bend((tx, ty))
        angle = math.degrees(math.atan2(uy, ux)) + 90
        out.append(ellipse(cx, cy, half * 1.05, half * 0.6, fill=CUT, stroke=INK,
                           stroke_width=ow * 0.6,
                           transform=f"rotate({num(angle)} {num(cx)} {num(cy)})"))
    return out


def baton(doc, leaves=True, k=1.0, ow=1.0):
    """A knobbly cudgel 40 units long (rounded top at y -20, cut end at
    y 20), red on its left half and green on its right, lopped branches
    standing out of it, and a yellow leaf spray from its right side. `k`
    draws the stick below the top k times longer (the cut end at
    y -14 + 34 k); `ow` is the outline's width."""
    pts = club_outline(k)
    end = longer(20, k)
    d = smooth_d(pts + [pts[0]]) + " Z"
    # the left half: the outline's points left of the axis closed along it
    left = [p for p in pts if p[0] <= 0]
    left_d = poly_d(left + [(0, end), (0, -20)])
    parts = []
    if leaves:
        parts.append(group(leaf_spray(), transform=f"translate(0,{num(longer(-4, k) + 4)})"))
    parts += club_stubs(k=k)
    parts += [
        path(d, fill=SIGN_GREEN),
        path(left_d, fill=SIGN_RED),
        path(d, fill="none", stroke=INK, stroke_width=ow, stroke_linejoin="round"),
        ellipse(0, end - 0.4, 2.6, 1.0, fill=CUT, stroke=INK, stroke_width=0.6),
    ]
    return group(parts)


def leaf_spray():
    """Three yellow leaves on a short twig springing from the stick's right
    side below the head, clear of a neighbour's head."""
    out = [path("M4,-1.6 Q6.6,-1.6 8,-3.8", fill="none", stroke=INK, stroke_width=1.0,
                stroke_linecap="round")]
    for (x, y, rot) in ((8.6, -6, 20), (10.2, -2.6, 75), (6.2, -5.4, -25)):
        out.append(ellipse(x, y, 1.45, 2.5, fill=YELLOW, stroke=INK, stroke_width=0.7,
                           transform=f"rotate({rot} {num(x)} {num(y)})"))
    return out


# The pip cudgel's profile: half-widths down its length (y from the top
# of its head at -20 to the cut end at 20): a round head twice as wide as
# the cut end, the stick tapering steadily from one to the other.
CUDGEL_PROFILE = ((-13.5, 6.8), (20, 3.2))
# knots: (y, side, size) low swellings of the stick's edges on
# alternate sides, the same on every club of the suit; lopped branches:
# (y, side, size) short stumps standing out on alternate sides, the first
# carrying the leaves
CUDGEL_KNOTS = ((-6.5, -1, 0.6), (2, 1, 0.6), (10, -1, 0.55))
CUDGEL_STUBS = ((-4.5, 1, 1.0), (3.5, -1, 0.95), (12, 1, 0.85))
CUDGEL_HEAD = -13.5


def cudgel_half(y):
    """Half-width of the pip cudgel's stick at height y."""
    (y0, h0), (y1, h1) = CUDGEL_PROFILE
    u = min(1.0, max(0.0, (y1 - y) / (y1 - y0)))
    return h1 + (h0 - h1) * u


def cudgel_girth(y, knob=0.0, butt=0.0, fade=33.5, ball=0.0):
    """Half-width of the pip cudgel's stick at height y when its head
    swells `knob` wider, the extra width fading steadily down to the cut
    end (or within `fade` units below the head), and its cut end `butt`
    wider, fading up to the head. With `ball` set, the head closes
    instead in a round underside `ball` units deep, a ball on a slimmer
    stick with a crease where the two meet."""
    u = min(1.0, max(0.0, (y - CUDGEL_HEAD) / 33.5))
    stick = cudgel_half(y) + butt * u
    if ball:
        # the stick a little slimmer under the ball than under a swelling
        stick -= 0.18 * cudgel_half(y)
        d = max(0.0, y - CUDGEL_HEAD) / ball
        return max(stick, (CUDGEL_PROFILE[0][1] + knob) * math.sqrt(max(0.0, 1 - d * d)))
    return stick + knob * max(0.0, 1 - (y - CUDGEL_HEAD) / fade)


def cudgel_y(y, k):
    """Height y on a pip cudgel whose stick is k times the usual length."""
    return y if y <= CUDGEL_HEAD else CUDGEL_HEAD + (y - CUDGEL_HEAD) * k


# Clefts cut into the head's round top: (angle from the top, clockwise, in
# degrees; depth), parting it into knobs.
CUDGEL_CLEFTS = ((-22, 0.8), (26, 0.7))


def head_rim(a, width, dome, lumps, clefts=CUDGEL_CLEFTS):
    """The point of the head's outline in direction `a` (degrees from the
    top, clockwise) from the head's centre: the round top, cut by the
    clefts `lumps` times their depth deep, each 12 degrees wide on either
    side for each unit of depth."""
    t = math.radians(a)
    dx, dy = math.sin(t), -math.cos(t)
    r = 1 / math.hypot(dx / width, dy / dome)
    for ca, depth in clefts:
        r -= lumps * depth * max(0.0, 1 - abs(a - ca) / (12 * depth)) ** 2
    return r * dx, CUDGEL_HEAD + r * dy


def cudgel_outline(k=1.0, dome=8.5, knots=CUDGEL_KNOTS, lumps=1.5, knob=0.0,
                   clefts=CUDGEL_CLEFTS, butt=0.0, fade=33.5, knot_len=None, ball=0.0):
    """Points round the pip cudgel, clockwise from the cut end's right
    corner: a stick tapering up into a round head cleft into knobs, knots
    swelling out of its edges in short bumps; `dome` is the height of the
    head's round top, `clefts` the clefts cut into it `lumps` times their
    depth deep, `knob` how much wider than the stick the head swells,
    the stick tapering steadily from it down to the usual cut end;
    `knot_len`, if given, fixes the knots' length along the stick (on the
    stretched club), so that they bulge out as short knobs."""
    def edge(y, side):
        swell = sum(1.5 * s * math.exp(-((y - ky) / (knot_len / k if knot_len else 1.7 * s)) ** 2)
                    for ky, ks, s in knots if ks == side)
        return side * (cudgel_girth(y, knob, butt, fade, ball) + swell)
    step = min(0.5, knot_len / k / 3) if knot_len else 0.5
    ys = [20 - step * i for i in range(int(round(33.5 / step)) + 1)]      # 20 .. -13.5
    right = [(edge(y, 1), cudgel_y(y, k)) for y in ys]
    width = CUDGEL_PROFILE[0][1] + knob
    top = [head_rim(a, width, dome, lumps, clefts) for a in range(88, -89, -3)]
    left = [(edge(y, -1), cudgel_y(y, k)) for y in reversed(ys)]
    return right + top + left


def cudgel(doc, k=1.0, ow=1.0, bend=lambda p: p, dome=8.5, knots=CUDGEL_KNOTS, lumps=1.5,
           stubs=CUDGEL_STUBS, knob=0.0, cut=1.9, clefts=CUDGEL_CLEFTS, stub_shape=(5.0, 1.4),
           butt=0.0, rings=0, fade=33.5, knot_len=None, ball=0.0):
    """The long cudgel of the ace, about 40 units long before it is
    stretched (its head's top near y -20, its cut end at y 20, the stick
    k times longer): a round knobbly head twice as wide as the cut end and
    a stick tapering steadily down to it, red on the left and green on the
    right, lopped branches `stubs` (y, side, size) breaking its outline,
    and a pale sawn end `cut` deep. `bend` maps every point, to curve the
    club; `dome` is the height of the head's round top, `clefts` the
    clefts cut into it `lumps` times their depth, `knots` the knots
    swelling out of the stick's edges, `knob` how much wider than the
    stick the head swells; `stub_shape` is a branch's length and
    half-width for each unit of its size; `butt` widens the cut end, which
    shows `rings` growth rings; the head's swelling fades within `fade`
    units below it; `knot_len` fixes the knots' length along the stick;
    `ball` rounds the head's underside into a ball that deep (see
    cudgel_girth). The ace grows its leaf sprays from the stubs itself."""
    pts = cudgel_outline(k, dome, knots, lumps, knob, clefts, butt, fade, knot_len, ball)
    end = cudgel_y(20, k)
    bent = [bend(p) for p in pts]
    d = smooth_d(bent + [bent[0]]) + " Z"
    top = CUDGEL_HEAD - dome
    axis = [bend((0.0, end - i * (end - top) / 16)) for i in range(17)]
    left_d = poly_d([bend(p) for p in pts if p[0] <= 0] + axis)
    parts = []
    for sy, side, size in stubs:
        y = cudgel_y(sy, k)
        x0 = side * (cudgel_girth(sy, knob, butt, fade, ball) - 0.8)
        ux, uy = side * 0.74, -0.67
        length, half = stub_shape[0] * size, stub_shape[1] * size
        quad, (tx, ty), (nx, ny) = stub_quad(x0, y, ux, uy, length, half, 1.35)
        parts.append(polygon([bend(p) for p in quad], fill=SIGN_RED if side < 0 else SIGN_GREEN,
                             stroke=INK, stroke_width=ow, stroke_linejoin="round"))
        (a0, b0), (a1, b1) = bend((tx - nx, ty - ny)), bend((tx + nx, ty + ny))
        angle = math.degrees(math.atan2(b1 - b0, a1 - a0))
        cx, cy = bend((tx, ty))
        parts.append(ellipse(cx, cy, half * 1.05, half * 0.62, fill=CUT, stroke=INK,
                             stroke_width=ow * 0.7, transform=f"rotate({num(angle)} {num(cx)} {num(cy)})"))
    # the sawn end, seen a little from its own side: a pale oval of bare
    # wood as wide as the stick
    ex, ey = bend((0, end))
    (a0, b0), (a1, b1) = bend((-1, end)), bend((1, end))
    turn = math.degrees(math.atan2(b1 - b0, a1 - a0))
    parts += [
        path(d, fill=SIGN_GREEN),
        path(left_d, fill=SIGN_RED),
        path(d, fill="none", stroke=INK, stroke_width=ow, stroke_linejoin="round"),
        ellipse(ex, ey, cudgel_half(20) + butt + 0.2, cut, fill=CUT, stroke=INK, stroke_width=ow,
                transform=f"rotate({num(turn)} {num(ex)} {num(ey)})"),
    ]
    rx = cudgel_half(20) + butt + 0.2
    for i in range(1, rings + 1):
        f = 1 - i / (rings + 1)
        parts.append(ellipse(ex, ey, rx * f, cut * f, fill="none", stroke=INK,
                             stroke_width=ow * 0.4,
                             transform=f"rotate({num(turn)} {num(ex)} {num(ey)})"))
    return group(parts)


def sword(doc, ornate=False, guard=1.0, ow=0.8, trefoil=False, keen=False, blade=2.4,
          ridge=None, knot=1.0, point=9.0):
    """A short straight sword 40 units long (point at y -20, pommel at
    y 20): a blue blade 2 x `blade` wide with a dark ridge (`ridge` wide,
    1.25 outlines by default), a golden trefoil guard (its arms `guard`
    times the usual length), a twisted grip and a round pommel; `ow` is
    the outline's width. `trefoil` draws the guard's ends as larger
    three-lobed trefoils, `knot` times the usual size, for the pip cards;
    `keen` draws a blade with straight parallel edges ending in a long
    sharp point, `point` units long."""
    g = 4.4 * guard
    b = blade
    gy = 9.4          # the guard's top edge, where the blade ends
    pb = -20 + point
    outline = (f"M0,-20 L{num(b)},{num(pb)} L{num(b)},{num(gy)} L{num(-b)},{num(gy)} L{num(-b)},{num(pb)} Z"
               if keen else
               f"M0,-20 L{num(b)},-15 L{num(b)},{num(gy)} L{num(-b)},{num(gy)} L{num(-b)},-15 Z")
    parts = [
        path(outline, fill=SIGN_BLUE, stroke=INK, stroke_width=ow, stroke_linejoin="miter"
             if keen else "round"),
        path(f"M0,-17 L0,{num(gy - 0.5)}" if keen else f"M0,-18 L0,{num(gy - 0.6)}", stroke=RIDGE,
             stroke_width=ridge or ow * 1.25),
        # twisted grip
        rect(-1.5, gy + 2, 3, 5.6, fill=YELLOW, stroke=INK, stroke_width=ow),
        path(f"M-1.5,{num(gy + 3.6)} L1.5,{num(gy + 2.4)} M-1.5,{num(gy + 5.6)} L1.5,{num(gy + 4.4)}",
             fill="none", stroke=OCHRE if not ornate else SIGN_RED, stroke_width=0.8),
        # guard: a bar ending in trefoils
        rect(-g, gy, 2 * g, 2.2, fill=YELLOW, stroke=INK, stroke_width=ow),
    ]
    cy = gy + 1.1
    for side in (-1, 1):
        if trefoil:
            kx = side * (g + 1.1 * knot)
            lobes = [(kx + side * 1.6 * knot * math.cos(math.radians(a)),
                      cy + 1.6 * knot * math.sin(math.radians(a))) for a in (-75, 0, 75)]
            r = 1.3 * knot
            parts += [circle(x, y, r, fill=YELLOW, stroke=INK, stroke_width=ow) for x, y in lobes]
            parts += [circle(x, y, r - ow / 2, fill=YELLOW) for x, y in lobes]
            parts.append(circle(kx, cy, 1.1 * knot, fill=YELLOW))
            continue
        x = side * (g + 1)
        parts += [circle(x, cy - 1.2, 1.25, fill=YELLOW, stroke=INK, stroke_width=ow * 0.75),
                  circle(x, cy + 1.2, 1.25, fill=YELLOW, stroke=INK, stroke_width=ow * 0.75),
                  circle(x + side * 1.2, cy, 1.25, fill=YELLOW, stroke=INK,
                         stroke_width=ow * 0.75)]
    parts.append(rect(-g, gy + 0.5, 2 * g, 1.2, fill=YELLOW))
    parts.append(circle(0, 18.6, 2.1, fill=YELLOW, stroke=INK, stroke_width=ow))
    if ornate:
        parts.append(circle(0, cy, 0.8, fill=SIGN_RED))
    return group(parts)


def pip_sword(cx, top, length, angle=0, knobs=3):
    """A small sword for the pip cards drawn straight on the card's
    pixels, `length` long from its point at `top` (a whole unit) about the
    column cx (the middle of a pixel), then turned `angle` degrees (a
    multiple of 90) about the middle of the pixel at its middle: a blue
    blade five pixels wide within its dark edges, a dark ridge, a short
    stepped point, a golden guard ending in knobs `knobs` pixels wide, a
    red-and-gold twisted grip and a round pommel, every edge on a whole
    pixel so that the small swords stay crisp at 1x."""
    point, guard, pommel = 4, 3, 4
    grip = 4 if length >= 28 else 3
    blade = length - point - guard - grip - pommel
    gy = top + point + blade             # the guard's top
    ry = gy + guard                      # the grip's top
    py = ry + grip                       # the pommel's top
    half = 4.5 + knobs - 1               # half the guard's width, knobs and all
    out = [
        # the blade and its point: a dark silhouette, blue within it
        polygon([(cx - 0.5, top), (cx + 0.5, top), (cx + 2.5, top + point),
                 (cx + 2.5, gy), (cx - 2.5, gy), (cx - 2.5, top + point)], fill=INK),
        polygon([(cx, top + 1.6), (cx + 1.5, top + point + 0.4), (cx + 1.5, gy),
                 (cx - 1.5, gy), (cx - 1.5, top + point + 0.4)], fill=SIGN_BLUE),
        rect(cx - 0.5, top + 2, 1, gy - top - 2, fill=RIDGE),
        # the grip, twisted in red and gold, and the pommel
        rect(cx - 2.5, ry, 5, grip, fill=INK),
        rect(cx - 1.5, ry, 3, grip, fill=YELLOW),
        rect(cx - 2.5, py, 5, pommel, rx=1.8, fill=INK),
        rect(cx - 1.5, py + 1, 3, pommel - 2, rx=0.6, fill=YELLOW),
    ]
    for k in range(ry + 1, py, 2):
        out.append(rect(cx - 1.5, k, 3, 1, fill=SIGN_RED))
    # the guard: a golden bar and a knob at each end, taller than the bar
    out += [rect(cx - half, gy, 2 * half, guard, fill=INK),
            rect(cx - half + 1, gy + 1, 2 * half - 2, 1, fill=YELLOW)]
    for side in (-1, 1):
        x0 = cx - half if side < 0 else cx + half - knobs
        out += [rect(x0, gy - 1, knobs, guard + 2, rx=1.3, fill=INK),
                rect(x0 + 1, gy, knobs - 2, guard, fill=YELLOW)]
    if angle % 360:
        mid = top + length // 2 + 0.5
        return [group(out, transform=f"rotate({num(angle)} {num(cx)} {num(mid)})")]
    return out


SYMBOLS = {DENARI: coin, COPPE: cup, BASTONI: baton, SPADE: sword}
