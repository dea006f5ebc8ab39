"""The standing courts: the fante (8) and the re (10) of each suit, after
the single-ended whole figures of the Neapolitan pack, each on a slab in its
suit's colour. The fante is a beardless youth ("la donna") in doublet,
breeches and hose with both legs showing; the re is crowned, in a mantle to
the ground. Each has its own pose, headgear and way of holding the suit
sign, so that no two of a rank share an outline. The horsemen (9) are in
cavalli.py.
"""

from svg_kit import *  # noqa: F401,F403
from figure_parts import *  # noqa: F401,F403
from cavalli import cavallo_denari, cavallo_coppe, cavallo_bastoni, cavallo_spade

FOOT = SLAB_TOP + 0.3        # where the soles stand
HEAD_Y = 20.6                # the centre of every standing court's face


def bent_arm(points, colour, **kw):
    """A court's sleeved arm with the elbow's bone pointing out of the bend."""
    return court_arm(points, colour, elbow=True, **kw)


def puffs(colour, trim, cx=30, y=31.2, dx=7.6, tilt=0.0):
    """Puffed sleeve heads on both shoulders, slashed with the trim colour;
    `tilt` drops the right-hand one (on the viewer's right) by that much
    and raises the other, for shoulders that are not level."""
    out = []
    y0 = y
    for s in (-1, 1):
        x = cx + s * dx
        y = y0 + s * tilt
        out.append(ellipse(x, y, 2.7, 2.4, fill=colour, stroke=INK, stroke_width=0.55))
        out.append(path(f"M{num(x - 0.8)},{num(y - 2)} Q{num(x - 1.1)},{num(y)} {num(x - 0.7)},{num(y + 2)} "
                        f"M{num(x + 0.8)},{num(y - 2)} Q{num(x + 1.1)},{num(y)} {num(x + 0.7)},{num(y + 2)}",
                        fill="none", stroke=trim, stroke_width=0.7))
    return out


def legs(left, right, hose, toes=(-1, 1), garter=None, thigh=6.6, calf=6.8, shoe=7.4):
    """Two legs in hose from hip through knee to ankle, each calf swelling
    outwards, with shoes; `left` and `right` are (hip, knee, ankle)."""
    out = []
    for (hip, knee, ankle), toe, side in zip((left, right), toes, (-1, 1)):
        out += leg(hip, knee, ankle, hose, thigh=thigh, calf=calf, garter=garter, side=side)
        out.append(group(court_shoe(ankle[0], FOOT, toe, shoe),
                         transform=f"translate({num(ankle[0])},{num(FOOT)}) scale(1,1.25) "
                                   f"translate({num(-ankle[0])},{num(-FOOT)})"))
    return out


def breeches(colour, left, right, top=43.6, w=8.2, band=GOLD, stripes=None, t=0.82, gather=2.6, puff=4.4,
             hip=2.0):
    """Full breeches from the waist, puffing out at the hips and gathered
    in a band just above each knee (`t` of the way from hip to knee down
    the legs `left` and `right`), parted between the legs, with darker
    panes; `puff` and `hip` set how far they swell out over the band and
    over the hips."""
    def at(limb_):
        (hx, hy), (kx, ky), _ = limb_
        return hx + (kx - hx) * t, hy + (ky - hy) * t
    (lx, ly), (rx, ry) = at(left), at(right)
    cx = (left[0][0] + right[0][0]) / 2
    x0, x1 = cx - w, cx + w
    crotch = min(ly, ry) - 5.2
    g = gather
    d = (f"M{num(x0 + 0.8)},{num(top)} L{num(x1 - 0.8)},{num(top)} "
         f"C{num(x1 + hip)},{num(top + 6)} {num(rx + g + puff)},{num(ry - 5)} {num(rx + g)},{num(ry)} "
         f"Q{num(rx)},{num(ry + 1.2)} {num(rx - g)},{num(ry)} "
         f"Q{num(rx - g - 1.2)},{num(crotch + 2)} {num(cx)},{num(crotch)} "
         f"Q{num(lx + g + 1.2)},{num(crotch + 2)} {num(lx + g)},{num(ly)} "
         f"Q{num(lx)},{num(ly + 1.2)} {num(lx - g)},{num(ly)} "
         f"C{num(lx - g - puff)},{num(ly - 5)} {num(x0 - hip)},{num(top + 6)} {num(x0 + 0.8)},{num(top)} Z")
    out = [path(d, fill=colour, stroke=INK, stroke_width=0.8, stroke_linejoin="round")]
    dark = stripes or shade(colour, 0.6)
    for kx, ky, s in ((lx, ly, -1), (rx, ry, 1)):
        # panes running from the waist into the gathered band
        for f in (-0.55, 0.5):
            sx = kx + s * 1.6 + f * 3.4
            # the pane starts inside the outline even where the breeches are narrow
            x_top = min(max(sx + s * 0.6, x0 + 1.0), x1 - 1.0)
            out.append(path(f"M{num(x_top)},{num(top + 2)} Q{num(sx + s * 2.2 + f * 1.6)},{num((top + ky) / 2)} "
                            f"{num(kx + f * 2.2)},{num(ky - 0.8)}", fill="none", stroke=dark, stroke_width=0.8))
        # the gathered band round the knee
        for ext, colour, width in ((0.2, INK, 2.0), (0, band, 1.2)):
            out.append(path(f"M{num(kx - g - ext)},{num(ky - 0.2)} Q{num(kx)},{num(ky + 1.0)} "
                            f"{num(kx + g + ext)},{num(ky - 0.2)}",
                            fill="none", stroke=colour, stroke_width=width, stroke_linecap="round"))
    return out


def doublet(colour, trim, cx=30, top=28.8, waist=43.6, hem=48.4, w=8.0, buttons=True, nip=1.8, flare=0.8):
    """A fitted doublet from broad shoulders, drawn in by `nip` at the waist,
    to a short skirt flaring `flare` past the shoulders."""
    d = (f"M{num(cx - w)},{num(top + 1.2)} Q{num(cx)},{num(top - 1)} {num(cx + w)},{num(top + 1.2)} "
         f"L{num(cx + w - 0.2)},{num(top + 4.6)} Q{num(cx + w - 1.4)},{num(waist - 4)} "
         f"{num(cx + w - nip)},{num(waist)} "
         f"L{num(cx + w + flare)},{num(hem)} L{num(cx - w - flare)},{num(hem)} L{num(cx - w + nip)},{num(waist)} "
         f"Q{num(cx - w + 1.4)},{num(waist - 4)} {num(cx - w + 0.2)},{num(top + 4.6)} Z")
    out = [path(d, fill=colour, stroke=INK, stroke_width=0.8, stroke_linejoin="round"),
           # the side away from the light in shadow
           path(f"M{num(cx + w - 1.1)},{num(top + 2)} L{num(cx + w - 0.6)},{num(top + 4.6)} "
                f"Q{num(cx + w - nip)},{num(waist - 4)} {num(cx + w - nip - 0.4)},{num(waist)} "
                f"L{num(cx + w - 4.4)},{num(waist)} Q{num(cx + w - 3.8)},{num(waist - 6)} "
                f"{num(cx + w - 2.4)},{num(top + 2)} Z", fill=shade(colour, 0.84)),
           path(f"M{num(cx - w + nip)},{num(waist)} L{num(cx + w - nip)},{num(waist)}", stroke=INK,
                stroke_width=2.0),
           path(f"M{num(cx - w + nip + 0.1)},{num(waist)} L{num(cx + w - nip - 0.1)},{num(waist)}", stroke=trim,
                stroke_width=1.3)]
    if buttons:
        out.append(path(f"M{num(cx)},{num(top + 1)} L{num(cx)},{num(waist - 1)}", stroke=shade(colour, 0.55),
                        stroke_width=0.55))
        for y in (top + 4, top + 8, top + 12):
            out.append(circle(cx, y, 0.65, fill=trim, stroke=INK, stroke_width=0.25))
    for x in (cx - 3, cx + 3):
        out.append(path(f"M{num(x)},{num(waist + 0.9)} L{num(x + (x - cx) * 0.25)},{num(hem - 0.2)}",
                        stroke=shade(colour, 0.55), stroke_width=0.55))
    return out


def hand_on_pommel(x, y, size=1.0):
    """An open hand laid on a sword's pommel at (x, y), seen from the
    front: the back of the hand across its top, the fingers bending down
    over the pommel's far side, the thumb along the near side."""
    d = ("M-2.6,-2.8 Q-0.4,-3.4 1.5,-2.5 Q2.7,-1.8 2.6,0.3 Q2.5,1.5 1.5,1.4 L0.3,1.3 "
         "Q-0.3,0.3 -0.6,-0.9 Q-1.8,-0.6 -2.8,-0.9 Z")
    return group([path(d, fill=SKIN, stroke=INK, stroke_width=0.45, stroke_linejoin="round"),
                  path("M0.6,-1.5 L0.9,1.1 M1.6,-1.7 L1.8,1.1", fill="none", stroke=NOSE, stroke_width=0.35,
                       stroke_linecap="round"),
                  path("M-0.6,-0.9 Q-0.1,0.4 -0.9,1.0", fill="none", stroke=INK, stroke_width=0.4,
                       stroke_linecap="round")],
                 transform=f"translate({num(x)},{num(y)}) scale({num(size)})")


def band_collar(colour, cx=30, y=28.6):
    return path(f"M{num(cx - 3.8)},{num(y)} Q{num(cx)},{num(y + 2.8)} {num(cx + 3.8)},{num(y)} "
                f"L{num(cx + 3.3)},{num(y - 1.2)} Q{num(cx)},{num(y + 1.2)} {num(cx - 3.3)},{num(y - 1.2)} Z",
                fill=colour, stroke=INK, stroke_width=0.45)


# ---------------------------------------------------------------------------
# Fante
# ---------------------------------------------------------------------------


def fante_denari(doc):
    """Frontal, the head turned three-quarters to the viewer's left towards
    the coin he grips by its rim and raises high in his right hand, the arm
    bent at an elbow held out wide, that shoulder higher; a purse hangs
    from his left fist. His weight is on the left leg, the right foot
    stepping out. Auburn curls under a red cap striped yellow, blue
    doublet, green breeches, red hose."""
    p = []
    L, R = ((27.0, 56), (24.8, 68.6), (23.8, 81.8)), ((33.2, 56), (33.6, 68.8), (32.4, 81.6))
    p += legs(L, R, RED, thigh=6.6, calf=6.8, shoe=8.4)
    p += breeches(GREEN, L, R, top=42.6, w=8.0, band=GOLD, t=0.72)
    p += bent_arm([(37.4, 31.4), (42.8, 38.8), (42.8, 47.2)], BLUE, widths=[5.0, 4.2, 3.3], cuff=GOLD,
                   hand=(42.8, 47.6))
    p.append(group(purse(42.8, 48.8, RED), transform="translate(42.8,48.8) scale(1.35) translate(-42.8,-48.8)"))
    p.append(fist(42.8, 48.2, 1.85, 0, side=-1))
    p += doublet(BLUE, GOLD, waist=42.6, hem=47.4, w=7.8)
    p.append(court_neck(30.4, 24.0, 29.2, w=3.0))
    p.append(band_collar(GOLD))
    p += bent_arm([(23.2, 30.6), (16.6, 26.6), (17.4, 20.2)], BLUE, widths=[5.0, 4.2, 3.3], cuff=GOLD,
                   hand=(17.5, 19.0))
    p.append(suit_sign(doc, DENARI, 17.4, 12.8, 0.68))
    p.append(fist(17.5, 19.0, 2.1, -8, side=1))
    p += puffs(BLUE, GOLD, dx=7.4, tilt=0.6)
    p += court_head(31.0, HEAD_Y - 0.6, "young", HAIR_RED, turn=-1, long_hair="curls", scale=1.2,
                    mouth="small")
    p += flat_cap(30.8, 11.4, RED, GOLD, None, stripes=GOLD, side=1)
    return [slab(DENARI, 18.4, 45.4), group(p, transform="translate(4,0)")]


def fante_coppe(doc):
    """Frontal, the cup standing on his raised open left palm, the right
    hand resting on the pommel of the short sword hanging point-down at
    his hip, his weight on the
    right leg and the left stepping out. Green beret with a red plume, red
    doublet, yellow breeches, blue hose."""
    p = [slab(COPPE, 9.0, 46.6)]
    L, R = ((26.8, 56), (25.2, 68.6), (24.2, 81.8)), ((33.2, 56), (34.8, 68.6), (35.8, 81.8))
    p += legs(L, R, BLUE, thigh=6.2, calf=8.0, shoe=8.8, garter=RED)
    p += breeches(YELLOW, L, R, w=8.2, band=RED, t=0.62, puff=3.2, hip=1.6, gather=2.5)
    p += doublet(RED, GOLD, nip=2.6)
    p.append(court_neck(30, 24.6, 29.2))
    p.append(band_collar(WHITE))
    p += steel_sword(17.4, 43.6, 16.6, 58.6, 2.4, 5.2, 2.8, blue=True)
    p += bent_arm([(22.6, 31.2), (16.4, 36.4), (16.0, 40.6)], RED, widths=[5.0, 4.2, 3.2], cuff=GOLD,
                   hand=(16.2, 41.4))
    p.append(hand_on_pommel(17.4, 43.6, 1.1))
    p += bent_arm([(37.4, 31.2), (46.8, 30.6), (49.6, 19.0)], RED, widths=[5.4, 4.6, 3.6], cuff=GOLD,
                   hand=(49.8, 18.2))
    p.append(palm_up(49.4, 17.6, 1, 1.35))
    p.append(suit_sign(doc, COPPE, 50.6, 16.4 - 11.8 * 0.52, 0.52))
    p += puffs(RED, GOLD, tilt=-0.5)
    p += court_head(30, HEAD_Y, "young", HAIR_BROWN, turn=0.3, long_hair="bob", scale=1.02,
                     brows="arch", nose="long")
    p += flat_cap(29.6, 12.4, GREEN, GREEN_DARK, RED, side=-1)
    return p


def back_beret(cx, top, colour, band, feather):
    """A soft beret on a head seen from behind and to the left: its crown
    puffed over the skull, tilted back, the band hugging the head."""
    return [
        plume(cx + 4.4, top + 3.4, feather, 9, -40),
        path(f"M{num(cx - 5.4)},{num(top + 5.6)} Q{num(cx - 6.4)},{num(top + 0.8)} {num(cx - 0.6)},{num(top)} "
             f"Q{num(cx + 6.6)},{num(top - 0.4)} {num(cx + 6.4)},{num(top + 4.2)} "
             f"Q{num(cx + 5.8)},{num(top + 6.6)} {num(cx + 4.6)},{num(top + 6.8)} "
             f"Q{num(cx)},{num(top + 4.8)} {num(cx - 5.4)},{num(top + 5.6)} Z", fill=colour,
             stroke=INK, stroke_width=0.55, stroke_linejoin="round"),
        path(f"M{num(cx - 5.2)},{num(top + 5.5)} Q{num(cx)},{num(top + 4.6)} {num(cx + 4.6)},{num(top + 6.6)}",
             fill="none", stroke=INK, stroke_width=1.9, stroke_linecap="round"),
        path(f"M{num(cx - 5.2)},{num(top + 5.5)} Q{num(cx)},{num(top + 4.6)} {num(cx + 4.6)},{num(top + 6.6)}",
             fill="none", stroke=band, stroke_width=1.1, stroke_linecap="round"),
        path(f"M{num(cx - 2)},{num(top + 1)} Q{num(cx + 1)},{num(top + 2.4)} {num(cx + 4.6)},{num(top + 1.6)}",
             fill="none", stroke=shade(colour, 0.6), stroke_width=0.5),
    ]


def fante_bastoni(doc):
    """Half from behind: his back to the viewer, the head in profile to the
    left, striding that way; the club held upright in his right hand (on
    the viewer's right), its head above his shoulder, the far arm mostly
    hidden by his back. Green beret with a red plume, white ruff seen from
    behind, plain yellow doublet back with a centre seam and green sleeves,
    blue breeches, red hose."""
    p = [slab(BASTONI, 14.6, 44.6)]
    L, R = ((27.8, 56), (24.6, 68.2), (20.0, 81.8)), ((33.8, 56), (36.0, 69.4), (39.6, 81.2))
    p += legs(L, R, RED, toes=(-1, -1))
    p += breeches(BLUE, L, R, w=7.4, band=YELLOW, gather=2.3, puff=3.0, hip=1.4, t=0.72)
    # the far arm, behind his back: only the elbow and the hand show
    p += bent_arm([(26.4, 31.8), (22.4, 39.4), (22.6, 46)], GREEN, cuff=YELLOW, hand=(22.7, 47.4))
    p.append(fist(22.7, 47.4, 2.0, 4, side=1))
    back = ("M23.8,32.6 Q24.6,29 30.4,28.8 Q36.6,28.6 39,30.8 L39.4,34.4 Q38,40 36.8,43.6 L39,48.4 "
            "L24,48.4 L25.8,43.6 Q25.4,38.6 23.8,32.6 Z")
    p.append(path(back, fill=YELLOW, stroke=INK, stroke_width=0.6, stroke_linejoin="round"))
    # the far side turning away in shadow
    p.append(path("M24.4,32.2 Q25,29.6 27.4,29.2 Q26.8,36 27.4,43.6 L25.8,43.6 Q25.4,38.6 24.4,32.2 Z",
                  fill=shade(YELLOW, 0.8)))
    # the centre seam down the back and the shoulder blades
    p.append(path("M31.6,29.4 Q32.2,36.4 31.6,43.4 M31.4,44.4 L31.2,48.2", fill="none",
                  stroke=shade(YELLOW, 0.5), stroke_width=0.7))
    p.append(path("M28.2,33.4 Q29.6,35.6 29.4,37.6 M36.4,33 Q35,35.4 35.2,37.4", fill="none",
                  stroke=shade(YELLOW, 0.72), stroke_width=0.55))
    p.append(path("M25.8,43.6 L36.8,43.6", stroke=INK, stroke_width=2.0))
    p.append(path("M25.9,43.6 L36.7,43.6", stroke=GREEN, stroke_width=1.3))
    p += held_club(46.4, 16.0, 49.6, 8.8, knobs=True)
    p += bent_arm([(37.8, 31.6), (42.0, 38.0), (45.0, 42.0)], GREEN, cuff=YELLOW, hand=(46.4, 45.0))
    p.append(fist(46.4, 45.0, 2.5, 0, side=-1))
    p.append(ellipse(37.8, 31.6, 2.8, 2.4, fill=GREEN, stroke=INK, stroke_width=0.55))
    p.append(path("M37,29.6 Q36.7,31.6 37.1,33.6 M38.6,29.6 Q38.9,31.6 38.5,33.6", fill="none",
                  stroke=YELLOW, stroke_width=0.7))
    p += ruff(31.0, 29.4, 6.2, 2.2)
    p.append(group(profile_head(29.6, HEAD_Y, HAIR_BROWN, open_eye=True),
                   transform=f"translate(29.6,{HEAD_Y}) scale(1.1) translate(-29.6,{-HEAD_Y})"))
    p.append(group(back_beret(30, 11.8, GREEN, YELLOW, RED),
                   transform=f"translate(29.4,{HEAD_Y}) scale(1.1) translate(-29.4,{-HEAD_Y})"))
    return p


SPADE_FACE = dict(eyes="almond", nose="button", mouth="full")


def fante_spade(doc):
    """Frontal with long hair, his weight on the right leg and the left knee
    bent, a leafy branch raised in his right hand and the left on the pommel
    of a long sword standing point-down a little away from him. Yellow hat
    with a blue plume, red doublet, short green breeches showing long legs
    in yellow hose."""
    p = [slab(SPADE, 17, 46.4)]
    p += court_head(30.2, HEAD_Y, "young", HAIR_BROWN, turn=-0.5, long_hair=True, **SPADE_FACE)[:1]
    L, R = ((27.2, 56), (26.4, 69.0), (26.6, 81.8)), ((32.8, 56), (37.0, 67.4), (35.4, 81.6))
    p += legs(L, R, YELLOW, thigh=6.0, calf=7.6, shoe=8.8, garter=RED)
    p += breeches(GREEN, L, R, w=7.2, band=RED, t=0.6, gather=2.3, puff=2.8, hip=1.2)
    p += steel_sword(48.1, 39.4, 46.8, FOOT, 2.5, 6.8, 3.8, blue=True, curved=True)
    p += doublet(RED, GOLD, hem=49.6, nip=2.6)
    p.append(court_neck(30, 24.6, 29.2))
    p.append(band_collar(WHITE))
    p += bent_arm([(37.4, 31.2), (45.4, 36.2), (48.2, 41.6)], RED, cuff=GOLD, hand=(48.3, 42))
    p.append(fist(48.3, 42, 1.95, 2, side=-1))
    p += leafy_branch(14.6, 33.8, 8.6, 23.0, 4, 1.5, broad=1.35)
    p += bent_arm([(22.6, 31.2), (15.6, 37.2), (14.6, 34.6)], RED, cuff=GOLD, hand=(14.4, 34))
    p.append(fist(14.4, 34, 2.3, -20, side=1))
    p += puffs(RED, GOLD)
    p += court_head(30.2, HEAD_Y, "young", HAIR_BROWN, turn=-0.5, long_hair=True, **SPADE_FACE)[1:]
    p += wide_hat(30.2, 10.2, YELLOW, RED, BLUE)
    return p


# ---------------------------------------------------------------------------
# Re
# ---------------------------------------------------------------------------


def scallops(x0, x1, y, n, drop=0.8, swing=0.0):
    """A hem from x0 to x1 along y in `n` rounded lobes, as path segments
    that start where the path already is (at x0, y); with `swing` the hem
    curves up towards both ends, which stand that much higher."""
    def at(x):
        u = 2 * (x - x0) / (x1 - x0) - 1
        return y - swing * u * u
    d = ""
    for k in range(n):
        xa, xb = x0 + (x1 - x0) * k / n, x0 + (x1 - x0) * (k + 1) / n
        xm = (xa + xb) / 2
        d += f" Q{num(xm)},{num(at(xm) + drop * 2)} {num(xb)},{num(at(xb))}"
    return d


def drape(top, hem_x, width, y1=FOOT - 0.4):
    """A fold in a falling cloth: a shadow from a point at `top` widening
    to `width` at the hem at x `hem_x`."""
    (x0, y0) = top
    mx, my = (x0 + hem_x) / 2, (y0 + y1) / 2
    return (f"M{num(x0)},{num(y0)} Q{num(mx - width * 0.3)},{num(my)} {num(hem_x - width / 2)},{num(y1)} "
            f"L{num(hem_x + width / 2)},{num(y1)} Q{num(mx + width * 0.3)},{num(my)} {num(x0)},{num(y0)} Z")


def robe(colour, hem_l, hem_r, cx=30, sh=9.0, folds=(), lobes=4, waist=None, swing=0.0):
    """A king's mantle hung from his shoulders (`sh` either side of `cx`),
    rounding over them and his arms, drawn in at `waist` (the x of its two
    edges halfway down) and flaring out again to a lobed hem from `hem_l` to
    `hem_r`, its ends raised by `swing` so that the hem curves round the
    feet; shadowed by `folds` ((top, hem x, width) each), lit down its
    left edge, a gold border along the hem."""
    y = FOOT - 0.6
    ye = y - swing

    def hem_at(x):
        u = 2 * (x - hem_l) / (hem_r - hem_l) - 1
        return y - swing * u * u
    wl, wr = waist or (cx - sh + 0.4, cx + sh - 0.4)
    d = (f"M{num(cx - sh + 3)},28.2 Q{num(cx - sh - 0.8)},28.4 {num(cx - sh - 0.6)},33.4 "
         f"C{num(cx - sh - 1.4)},42 {num(wl + 0.4)},50 {num(wl)},58 "
         f"C{num(wl - 0.4)},68 {num(hem_l + 1.6)},{num(ye - 7)} {num(hem_l)},{num(ye)}"
         f"{scallops(hem_l, hem_r, y, lobes, swing=swing)} "
         f"C{num(hem_r - 1.6)},{num(ye - 7)} {num(wr + 0.4)},68 {num(wr)},58 "
         f"C{num(wr - 0.4)},50 {num(cx + sh + 1.4)},42 {num(cx + sh + 0.6)},33.4 "
         f"Q{num(cx + sh + 0.8)},28.4 {num(cx + sh - 3)},28.2 Z")
    out = [path(d, fill=colour, stroke=INK, stroke_width=0.8, stroke_linejoin="round")]
    dark = shade(colour, 0.68)
    out.append(path(f"M{num(cx - sh + 0.6)},33 C{num(cx - sh - 0.2)},42 {num(wl + 1.6)},50 {num(wl + 1.2)},58 "
                    f"C{num(wl + 0.8)},68 {num(hem_l + 2.8)},{num(ye - 7)} "
                    f"{num(hem_l + 1.6)},{num(hem_at(hem_l + 1.6) - 1.2)}",
                    fill="none", stroke=shade(colour, 1.3), stroke_width=1.0, stroke_linecap="round"))
    for top, hx, w in folds:
        out.append(path(drape(top, hx, w, hem_at(hx) + 0.2), fill=dark))
    # the outline once more over the lights and folds, so no edge fades out
    out.append(path(d, fill="none", stroke=INK, stroke_width=0.9, stroke_linejoin="round"))
    out.append(path(f"M{num(hem_l + 0.6)},{num(hem_at(hem_l + 0.6) - 0.6)}"
                    f"{scallops(hem_l + 0.6, hem_r - 0.6, y - 0.6, lobes, 0.7, swing * 0.92)}",
                    fill="none", stroke=GOLD, stroke_width=1.1))
    return out


def front_lining(colour, cx=30, top_w=3.4, hem_w=8.6):
    """The lining of the mantle seen along its front opening: it shows
    either side of the tunic, turned back wider towards the hem."""
    y = FOOT - 0.6
    return path(f"M{num(cx - top_w)},{num(29.2)} L{num(cx + top_w)},{num(29.2)} "
                f"Q{num(cx + top_w + 2.6)},{num(58)} {num(cx + hem_w)},{num(y)} "
                f"L{num(cx - hem_w)},{num(y)} Q{num(cx - top_w - 2.6)},{num(58)} {num(cx - top_w)},{num(29.2)} Z",
                fill=colour, stroke=INK, stroke_width=0.5, stroke_linejoin="round")


def fitted_tunic(colour, trim, cx=30, hem_w=5.4, belt=43.6, band=None, chest=4.6, front=0.0, hem=None,
                 border=None):
    """A tunic shaped to the body: chest, a belted waist, a skirt
    widening to the feet, gold-edged; `band` runs an embroidered strip
    down its front. `front` moves the front line (buckle, band, pleats)
    that far off the middle, for a body turned to that side. `hem` ends
    it above the feet at that height, `border` runs a broad embroidered
    band of that colour round the hem."""
    y = hem or FOOT - 1.0
    fx = cx + front
    d = (f"M{num(cx - chest)},{num(29.4)} Q{num(cx)},{num(28.2)} {num(cx + chest)},{num(29.4)} "
         f"Q{num(cx + chest + 0.8)},{num(37)} {num(cx + 3.8)},{num(belt)} "
         f"Q{num(cx + 4.4)},{num(62)} {num(cx + hem_w)},{num(y)} Q{num(cx)},{num(y + 1)} {num(cx - hem_w)},{num(y)} "
         f"Q{num(cx - 4.4)},{num(62)} {num(cx - 3.8)},{num(belt)} "
         f"Q{num(cx - chest - 0.8)},{num(37)} {num(cx - chest)},{num(29.4)} Z")
    out = [path(d, fill=colour, stroke=INK, stroke_width=0.8, stroke_linejoin="round"),
           path(f"M{num(cx - hem_w + 0.5)},{num(y - 1.1)} Q{num(cx)},{num(y - 0.1)} "
                f"{num(cx + hem_w - 0.5)},{num(y - 1.1)}",
                fill="none", stroke=trim, stroke_width=1.3)]
    if band:
        out.append(path(f"M{num(fx)},{num(belt + 1)} L{num(fx)},{num(y - 1.6)}", stroke=INK, stroke_width=2.0))
        out.append(path(f"M{num(fx)},{num(belt + 1)} L{num(fx)},{num(y - 1.6)}", stroke=band, stroke_width=1.3))
    if front:
        # the front opening of a turned body, from the collar to the belt
        out.append(path(f"M{num(fx - 0.6)},{num(29.2)} Q{num(fx + 0.4)},{num(36)} {num(fx)},{num(belt)}",
                        fill="none", stroke=shade(colour, 0.55), stroke_width=0.7))
        for yy in (32.4, 36, 39.6):
            out.append(circle(fx + 0.9, yy, 0.55, fill=trim, stroke=INK, stroke_width=0.25))
    mid = (belt + y) / 2 + 2
    out.append(path(f"M{num(fx - 1.6)},{num(belt + 2)} Q{num(fx - 2.6)},{num(mid)} {num(fx - 3.2)},{num(y - 2)} "
                    f"M{num(fx + 1.6)},{num(belt + 2)} Q{num(fx + 2.6)},{num(mid)} {num(fx + 3.2)},{num(y - 2)}",
                    fill="none", stroke=shade(colour, 0.6), stroke_width=0.6))
    if border:
        half = hem_w - 0.4
        edge = f"M{num(cx - half)},{num(y - 1.6)} Q{num(cx)},{num(y - 0.6)} {num(cx + half)},{num(y - 1.6)}"
        out += [path(edge, fill="none", stroke=INK, stroke_width=3.0),
                path(edge, fill="none", stroke=border, stroke_width=2.2)]
        # red stones set along the band, following its curve
        for k in range(-2, 3):
            t = 0.5 + k * hem_w * 0.36 / (2 * half)
            out.append(circle(cx - half + 2 * t * half, y - 1.6 + 2 * t * (1 - t), 0.5, fill=RED, stroke=INK,
                              stroke_width=0.2))
    out += [path(f"M{num(cx - 4.2)},{num(belt)} L{num(cx + 4.2)},{num(belt)}", stroke=INK, stroke_width=2.2),
            path(f"M{num(cx - 4.1)},{num(belt)} L{num(cx + 4.1)},{num(belt)}", stroke=trim, stroke_width=1.4),
            rect(fx - 1, belt - 1.1, 2, 2.2, fill=trim, stroke=INK, stroke_width=0.4)]
    return out


def lining(colour, d):
    return path(d, fill=colour, stroke=INK, stroke_width=0.5, stroke_linejoin="round")


def shoulders(colour, cx=30, y=28.6, w=8.6):
    """The mantle over the shoulders, a collar round the neck."""
    return path(f"M{num(cx - w)},{num(y + 4.4)} Q{num(cx - w + 0.4)},{num(y)} {num(cx - 2.6)},{num(y - 0.4)} "
                f"L{num(cx + 2.6)},{num(y - 0.4)} Q{num(cx + w - 0.4)},{num(y)} {num(cx + w)},{num(y + 4.4)} "
                f"Q{num(cx)},{num(y + 2.2)} {num(cx - w)},{num(y + 4.4)} Z", fill=colour, stroke=INK,
                stroke_width=0.55)


def king_feet(cx=30, spread=2.8):
    return [court_shoe(cx - spread, FOOT, -1, 4.6), court_shoe(cx + spread, FOOT, 1, 4.6)]


def collar(cx=30, fur=True):
    if fur:
        return ermine_band(f"M{num(cx - 5)},{num(28.6)} Q{num(cx)},{num(32.2)} {num(cx + 5)},{num(28.6)} "
                           f"L{num(cx + 4.3)},{num(27.2)} Q{num(cx)},{num(30.2)} {num(cx - 4.3)},{num(27.2)} Z",
                           [(cx - 2.6, 29.5), (cx + 2.6, 29.5)])
    return [band_collar(GOLD, cx, 28.8)]


def re_denari(doc):
    """Frontal, moustached and goateed under a gold crown, the coin floating
    at the top right; a thin sword held slanting down in his right fist,
    away from his side, the left fist on the hip. A belted blue tunic to
    the ground with an embroidered hem; blue mantle lined red hanging from
    the shoulders and spreading to the ground."""
    p = [slab(DENARI, 12.2, 45)]
    dark = shade(BLUE, 0.62)
    p += robe(dark, 12.4, 44.6, sh=10.6, lobes=5, waist=(16.4, 45.0), swing=2.4,
              folds=[((19.6, 42), 15.2, 2.8), ((22.8, 52), 20.4, 2.0), ((40, 46), 43.0, 2.4), ((37.4, 56), 39.2, 1.8)])
    # lit ridges between the folds, curving out as the cloth spreads
    p.append(path(f"M20.6,38 C19.6,52 17.6,68 17.2,{num(FOOT - 2.4)} M39.6,38 C40.8,52 42.2,68 42.4,{num(FOOT - 2.4)}",
                  fill="none", stroke=shade(dark, 1.45), stroke_width=0.8, stroke_linecap="round"))
    p.append(front_lining(RED, top_w=4.0, hem_w=13.6))
    p += king_feet()
    tunic = shade(BLUE, 1.36)
    p += fitted_tunic(tunic, GOLD, hem_w=6.4, chest=6, belt=43.4, border=GOLD)
    p += bent_arm([(38.6, 31.4), (46.2, 40.6), (39.4, 46.6)], tunic, widths=[5.4, 4.6, 3.6], cuff=GOLD,
                   hand=(38.8, 47.2))
    p.append(fist(38.8, 47.2, 1.9, 60, side=-1))
    p += bent_arm([(21.4, 31.4), (16.4, 37.6), (15.6, 43.2)], tunic, cuff=GOLD, hand=(15.4, 44.4))
    p += steel_sword(16.6, 41.2, 8.4, 70.4, 2.6, 5.6, 3.0, blue=True)
    p.append(fist(15.4, 44.4, 2.0, 21, side=1))
    p.append(court_neck(30, 24.6, 29))
    p.append(shoulders(dark, w=10.4))
    p += collar()
    p += court_head(30, HEAD_Y, "goatee", HAIR_BROWN, turn=0.4, scale=1.22, tache="curled", brows="heavy",
                     eyes="almond")
    p += suit_crown(30, 15.2, CROWN[DENARI], 10.4, 6, 5)
    p.append(suit_sign(doc, DENARI, 47.6, 14.6, 0.74))
    return p


def re_coppe(doc):
    """Three-quarters to the viewer's right, body and head alike: his near
    shoulder broad, the far one drawn in, the tunic's front line off the
    middle towards the far side. Full-bearded under a red crown, a short
    stout gold sceptre in his right fist, the left hand at his hip and the
    cup floating at the top left. Blue tunic, red mantle hung from both
    shoulders and swept back to his right into a train on the ground in
    long falling folds, its green lining turned back beside the tunic and
    along the train's edge, a narrow strip of it down the far side."""
    y = FOOT - 0.6
    p = []
    mantle = (f"M33,27.8 Q22.8,27.8 21.2,32.8 C19.4,40 13.2,62 5,{num(y)}"
              f"{scallops(5, 36, y, 5)} L43.6,{num(y)} "
              f"C44,70 41.6,50 39.8,33 Q39,28.2 33,27.8 Z")
    p.append(path(mantle, fill=RED, stroke=INK, stroke_width=0.65, stroke_linejoin="round"))
    # long folds fanning out from the shoulder into the train, lit ridges between
    for top, hx, w in (((21.4, 36), 7.6, 2.2), ((21.8, 37), 11.8, 3.0), ((23.0, 40), 15.6, 2.0),
                       ((23.6, 41), 18.6, 2.6), ((25.4, 45), 22.8, 2.0)):
        p.append(path(drape(top, hx, w, y - 0.2), fill=RED_DARK))
    p.append(path(f"M20.6,36 C18.4,44 17.6,54 17.4,60 C17,68 15,76 13.8,{num(y - 1.6)} "
                  f"M23.2,40.6 C21.8,52 20,64 19.2,{num(y - 1.6)}",
                  fill="none", stroke=shade(RED, 1.3), stroke_width=0.9, stroke_linecap="round"))
    p.append(path(mantle, fill="none", stroke=INK, stroke_width=0.7, stroke_linejoin="round"))
    p.append(path(f"M5.6,{num(y - 0.6)}{scallops(5.6, 35.4, y - 0.6, 5, 0.7)}", fill="none", stroke=GOLD,
                  stroke_width=1.1))
    # the green lining: turned back along the front edge beside the tunic,
    # along the train's outer edge, and down the far side
    p.append(lining(GREEN, f"M27.4,44 Q25.8,64 21.2,{num(y)} L26.6,{num(y)} Q27.2,62 27.4,44 Z"))
    p.append(lining(GREEN, f"M12.6,63 C10.6,69 8.6,75 5,{num(y)} Q7,{num(y + 1)} 8.8,{num(y)} "
                           f"C10.6,76 12.4,69 12.6,63 Z"))
    p.append(lining(GREEN, f"M41,40 C42.2,52 44,70 43.6,{num(y)} L42,{num(y)} C42.4,70 41.4,52 41,40 Z"))
    p += king_feet(33, 2.6)
    tunic = fitted_tunic(BLUE, GOLD, cx=33, hem_w=6.6, chest=6.8, front=1.8)
    # the far side of his body, turned away, in shadow
    far = (f"M39.8,29.4 Q40.6,37 36.8,43.6 Q37.4,62 38.8,{num(FOOT - 1)} L36.4,{num(FOOT - 0.8)} "
           f"Q35.4,62 35.2,43.6 Q37.8,37 37.6,29.2 Z")
    p += [tunic[0], path(far, fill=shade(BLUE, 0.64))] + tunic[1:]
    p += bent_arm([(39.4, 31.8), (44.4, 38.6), (40.6, 43.8)], BLUE, cuff=GOLD, hand=(39.6, 44.6))
    p.append(fist(39.6, 44.6, 1.9, 60, side=-1))
    p.append(court_neck(33, 24.6, 29))
    p.append(path("M22.6,33.4 Q23,28.2 30.4,28.2 L35.4,28.2 Q39.4,28.6 39.6,32.6 Q33,31 22.6,33.4 Z",
                  fill=RED, stroke=INK, stroke_width=0.55))
    p += collar(33, fur=False)
    p.append(group(court_head(33, HEAD_Y, "beard", "#c6beb2", turn=-1, beard="#e4e0d8", beard_edge=0.8, cut="forked",
                                      beard_top=2.0, hair_edge=0.8, eyes="open", scale=1.2),
                   transform="translate(66,0) scale(-1,1)"))
    p += suit_crown(33, 15.4, CROWN[COPPE], 8.8, 5.4, 3)
    p += bent_arm([(24.8, 31.8), (21.6, 40.6), (27.2, 38.6)], BLUE, widths=[5.2, 4.4, 3.4], cuff=GOLD,
                   hand=(28.8, 38))
    p += sceptre(30.6, 42.4, 24.0, 27.0, width=2.2)
    p.append(fist(28.9, 37.6, 2.1, 23, side=1))
    p.append(suit_sign(doc, COPPE, 13.2, 24.8, 0.74))
    return [slab(COPPE, 7.4, 45.6), group(p, transform="translate(3,0)")]


def re_bastoni(doc):
    """Frontal with a drooping moustache, his lips closed, under a tall
    green crown, the head turned a little to his left; the red mantle
    hanging open from his shoulders over a green tunic that shows to the
    ground, his right fist set on the hip with the elbow out, the club
    standing upright at his left side clear of the mantle, gripped at hip
    height in a fist held close, the elbow bent, its knobbly head level
    with his shoulder. The mantle, lined green, is swept back behind his
    right side."""
    p = [slab(BASTONI, 17.0, 43.0)]
    p += robe(RED, 19.6, 41.0, sh=9.2, lobes=3, waist=(21.2, 38.8), swing=1.8,
              folds=[((21.0, 40), 20.6, 2.0), ((23.2, 50), 23.8, 1.4), ((39.0, 40), 39.8, 2.0),
                     ((37.0, 50), 36.6, 1.4)])
    # lit ridges between the folds, falling to the hem
    p.append(path(f"M22.2,38 C21.8,52 21.8,68 21.8,{num(FOOT - 2.6)} M38.0,38 C38.4,52 38.8,68 38.8,{num(FOOT - 2.6)}",
                  fill="none", stroke=shade(RED, 1.3), stroke_width=0.8, stroke_linecap="round"))
    p.append(front_lining(GREEN_DARK, top_w=2.8, hem_w=4.6))
    p += king_feet(30, 2.2)
    p += fitted_tunic(GREEN, GOLD, hem_w=3.9, band=GOLD, chest=5.4)
    p += held_club(50.0, 33.0, 72.0, 9.4, sprig=0, knobs=True)
    p += bent_arm([(38.2, 31.4), (44.4, 40.4), (48.6, 49.0)], GREEN, widths=[5.4, 4.6, 3.6], cuff=GOLD,
                   hand=(50.0, 50.0))
    p.append(fist(50.0, 50.0, 2.6, 0, side=-1))
    p += bent_arm([(22.4, 31.4), (15.4, 37.2), (21.6, 43.4)], GREEN, widths=[5.0, 4.3, 3.4], cuff=GOLD,
                   hand=(23.0, 44.0))
    p.append(fist(23.0, 44.0, 1.9, 80, side=1))
    p.append(court_neck(30, 24.6, 29))
    p.append(shoulders(RED, w=9.6))
    p += collar()
    p += court_head(30, HEAD_Y, "moustache", HAIR_DARK, turn=0.4, mouth="set", tache="droopy",
                    brows="heavy", nose="long")
    p += suit_crown(30.4, 15.8, CROWN[BASTONI], 10.8, 7.0, 3)
    return p


def re_spade(doc):
    """Frontal and bearded under a blue crown, a face medallion on his
    chest, the sword held upright in his right fist and the left hand
    raised open; the green mantle lined yellow hangs from broad shoulders
    and flares to the ground in deep folds."""
    p = [slab(SPADE, 12.0, 46.2)]
    p += robe(GREEN, 12.6, 45.6, sh=11.6, lobes=5, waist=(21.6, 38.4), swing=3.0,
              folds=[((22.4, 38), 17.8, 2.4), ((23.6, 46), 20.8, 2.0), ((24.6, 54), 23.6, 1.6),
                     ((37.6, 38), 42.2, 2.4), ((36.4, 46), 39.2, 2.0), ((35.4, 54), 36.4, 1.6)])
    p.append(front_lining(YELLOW, top_w=3.4, hem_w=8.8))
    p += king_feet()
    p += fitted_tunic(RED, GOLD, hem_w=6.6, chest=6.4, belt=46.0)
    p.append(circle(30, 36.5, 4.8, fill=GOLD, stroke=INK, stroke_width=0.55))
    p.append(circle(30, 36.5, 3.5, fill=SKIN, stroke=GOLD_DARK, stroke_width=0.45))
    p.append(rect(28, 34.6, 1.1, 1.3, fill=INK))
    p.append(rect(31, 34.6, 1.1, 1.3, fill=INK))
    p.append(path("M30,35.6 L30,37.2", stroke=shade(SKIN, 0.7), stroke_width=0.6))
    p.append(path("M28.8,38.3 Q30,38.9 31.2,38.3", fill="none", stroke=LIPS, stroke_width=0.9))
    p += bent_arm([(39.8, 31.6), (48.6, 38.4), (51.8, 29.2)], RED, widths=[6.0, 5.0, 3.9], cuff=GOLD,
                   hand=(52.0, 28.0), hand_r=1.3)
    p.append(open_palm(52.1, 26.2, 1.15))
    p.append(court_neck(30, 24.6, 29))
    p.append(shoulders(GREEN, w=12.6))
    # the sword arm comes out from under the mantle at the shoulder
    p += bent_arm([(19.8, 32.4), (12.4, 36.4), (13.2, 40.2)], RED, widths=[5.6, 4.6, 3.6], cuff=GOLD,
                   hand=(13.4, 40.8))
    p += steel_sword(13.4, 45.2, 14.8, 13.0, 3.2, 7.6, 3.8, blue=True)
    p.append(fist(13.5, 42, 2.2, 3, side=1))
    p += collar()
    p += court_head(30, HEAD_Y, "beard", HAIR_DARK, cut="pointed", brows="arch", nose="long")
    p += suit_crown(30, 15.8, CROWN[SPADE], 9.8, 6, 5)
    return p


def figure_group(parts):
    """The figure as drawn: placed on the card so the corner values stay clear."""
    return [group(parts)]


FIGURES = {
    (DENARI, 8): fante_denari, (COPPE, 8): fante_coppe,
    (BASTONI, 8): fante_bastoni, (SPADE, 8): fante_spade,
    (DENARI, 9): cavallo_denari, (COPPE, 9): cavallo_coppe,
    (BASTONI, 9): cavallo_bastoni, (SPADE, 9): cavallo_spade,
    (DENARI, 10): re_denari, (COPPE, 10): re_coppe,
    (BASTONI, 10): re_bastoni, (SPADE, 10): re_spade,
}


def court_figure(doc, suit, rank):
    return figure_group(FIGURES[(suit, rank)](doc))
