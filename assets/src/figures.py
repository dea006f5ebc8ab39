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
F, F1 = num(FOOT), num(FOOT + 1.0)
HEAD_Y = 20.6                # the centre of every standing court's face


def puffs(colour, trim, cx=30, y=31.2, dx=7.6):
    """Puffed sleeve heads on both shoulders, slashed with the trim colour."""
    out = []
    for s in (-1, 1):
        x = cx + s * dx
        out.append(ellipse(x, y, 2.7, 2.4, fill=colour, stroke=INK, stroke_width=0.55))
        out.append(path(f"M{num(x - 0.8)},{num(y - 2)} Q{num(x - 1.1)},{num(y)} {num(x - 0.7)},{num(y + 2)} "
                        f"M{num(x + 0.8)},{num(y - 2)} Q{num(x + 1.1)},{num(y)} {num(x + 0.7)},{num(y + 2)}",
                        fill="none", stroke=trim, stroke_width=0.7))
    return out


def legs(left, right, hose, toes=(-1, 1), garter=None, thigh=6.2, calf=5.6):
    """Two sturdy legs in hose from hip through knee to ankle, each calf
    swelling outwards, with shoes."""
    out = []
    for (hip, knee, ankle), toe, side in zip((left, right), toes, (-1, 1)):
        out += leg(hip, knee, ankle, hose, thigh=thigh, calf=calf, garter=garter, side=side)
        out.append(court_shoe(ankle[0], FOOT, toe))
    return out


def breeches(colour, cx=30, top=43.6, bottom=62.4, w=8.2, stripes=None):
    """Full breeches from the waist to above the knee, puffed out at the
    sides and parted between the legs, with darker panes."""
    x0, x1, m = cx - w, cx + w, cx
    d = (f"M{num(x0 + 0.8)},{num(top)} L{num(x1 - 0.8)},{num(top)} Q{num(x1 + 2.6)},{num(top + 7)} "
         f"{num(x1 + 0.6)},{num(bottom)} L{num(m + 1.4)},{num(bottom + 0.2)} Q{num(m + 0.4)},{num(bottom - 3)} "
         f"{num(m)},{num(bottom - 4.6)} Q{num(m - 0.4)},{num(bottom - 3)} {num(m - 1.4)},{num(bottom + 0.2)} "
         f"L{num(x0 - 0.6)},{num(bottom)} Q{num(x0 - 2.6)},{num(top + 7)} {num(x0 + 0.8)},{num(top)} Z")
    out = [path(d, fill=colour, stroke=INK, stroke_width=0.6, stroke_linejoin="round")]
    for x in (x0 + 1.8, m - 2.8, m + 2.8, x1 - 1.8):
        out.append(path(f"M{num(x)},{num(top + 2)} Q{num(x + (x - m) * 0.14)},{num(top + 8)} "
                        f"{num(x + (x - m) * 0.08)},{num(bottom - 1.4)}", fill="none",
                        stroke=stripes or shade(colour, 0.6), stroke_width=0.8))
    return out


def doublet(colour, trim, cx=30, top=28.8, waist=43.6, hem=48.4, w=8.0, buttons=True):
    """A fitted doublet from broad shoulders to a short flared skirt."""
    d = (f"M{num(cx - w)},{num(top + 1.2)} Q{num(cx)},{num(top - 1)} {num(cx + w)},{num(top + 1.2)} "
         f"L{num(cx + w - 0.2)},{num(top + 4.6)} Q{num(cx + w - 1.4)},{num(waist - 4)} "
         f"{num(cx + w - 1.8)},{num(waist)} "
         f"L{num(cx + w + 0.8)},{num(hem)} L{num(cx - w - 0.8)},{num(hem)} L{num(cx - w + 1.8)},{num(waist)} "
         f"Q{num(cx - w + 1.4)},{num(waist - 4)} {num(cx - w + 0.2)},{num(top + 4.6)} Z")
    out = [path(d, fill=colour, stroke=INK, stroke_width=0.6, stroke_linejoin="round"),
           path(f"M{num(cx - w + 1.8)},{num(waist)} L{num(cx + w - 1.8)},{num(waist)}", stroke=INK,
                stroke_width=2.0),
           path(f"M{num(cx - w + 1.9)},{num(waist)} L{num(cx + w - 1.9)},{num(waist)}", stroke=trim,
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


def band_collar(colour, cx=30, y=28.6):
    return path(f"M{num(cx - 3.8)},{num(y)} Q{num(cx)},{num(y + 2.8)} {num(cx + 3.8)},{num(y)} "
                f"L{num(cx + 3.3)},{num(y - 1.2)} Q{num(cx)},{num(y + 1.2)} {num(cx - 3.3)},{num(y - 1.2)} Z",
                fill=colour, stroke=INK, stroke_width=0.45)


# ---------------------------------------------------------------------------
# Fante
# ---------------------------------------------------------------------------


def fante_denari(doc):
    """Frontal, the head turned to the viewer's left towards the coin he
    raises high in his right hand; a purse hangs from his left. His weight
    on the right leg, the left knee bent and the foot turned out. Red cap
    striped yellow, blue doublet, green breeches, red hose."""
    p = [slab(DENARI, 19.4, 42.6)]
    p += legs(((27, 56), (26.8, 69.0), (26.6, 81.8)), ((33, 56), (32.8, 69.4), (35.2, 81.8)), RED,
              garter=GOLD)
    p += breeches(GREEN)
    p += court_arm([(37.4, 31.2), (40.4, 39.4), (40.8, 47.6)], BLUE, cuff=GOLD, hand=(40.8, 47.6))
    p.append(group(purse(40.8, 48.8, RED), transform="translate(40.8,48.8) scale(1.35) translate(-40.8,-48.8)"))
    p.append(grip(40.8, 48, 1.8, 90, side=-1))
    p += doublet(BLUE, GOLD)
    p.append(court_neck(30, 24.6, 29.2))
    p.append(band_collar(GOLD))
    p += court_arm([(23.4, 30.4), (16.4, 25.6), (19, 16.6)], BLUE, cuff=GOLD, hand=(19, 16.6))
    p.append(suit_sign(doc, DENARI, 21.2, 9.4, 0.56))
    p.append(grip(19.2, 15.8, 1.85, -20))
    p += puffs(BLUE, GOLD)
    p += court_head(30.4, HEAD_Y, "young", HAIR_FAIR, turn=-1, long_hair="bob")
    p += flat_cap(30.6, 11.8, RED, GOLD, None, stripes=GOLD, side=1)
    return p


def fante_coppe(doc):
    """Frontal, the cup standing on his raised open left palm, the right
    hand on the hilt of the short sword at his belt, his weight on the
    right leg and the left stepping out. Green beret with a red plume, red
    doublet, yellow breeches, blue hose."""
    p = [slab(COPPE, 13.6, 46)]
    p += legs(((26.6, 56), (25.8, 69.0), (25, 81.8)), ((33.4, 56), (35.8, 68.6), (39.2, 81.6)), BLUE,
              garter=RED)
    p += breeches(YELLOW, w=9.2)
    p += doublet(RED, GOLD)
    p += steel_sword(22.4, 41.8, 11.8, 60.4, 1.9, 4.8, 2.8)
    p.append(court_neck(30, 24.6, 29.2))
    p.append(band_collar(WHITE))
    p += court_arm([(22.6, 31.2), (16.6, 36.8), (20.6, 43.4)], RED, cuff=GOLD, hand=(21.6, 43.6))
    p.append(grip(21.6, 43.6, 1.8, 30, side=-1))
    p += court_arm([(37.4, 31.2), (45.4, 33.2), (47.6, 25.6)], RED, cuff=GOLD, hand=(47.8, 25.4))
    p.append(suit_sign(doc, COPPE, 48.8, 15.8, 0.6))
    p.append(palm_up(48.4, 24.2, 1, 1.25))
    p += puffs(RED, GOLD)
    p += court_head(30, HEAD_Y, "young", HAIR_BROWN, turn=0.3, long_hair="bob")
    p += flat_cap(29.6, 11.8, GREEN, GREEN_DARK, RED, side=-1)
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
    left, striding that way; the club held upright at his side in his right
    hand (on the viewer's right), the left fist on his hip. Green beret with
    a red plume, white ruff, yellow doublet with green sleeves, blue
    breeches, red hose."""
    p = [slab(BASTONI, 13.4, 46.4)]
    p += court_arm([(24.2, 31.8), (18, 38.4), (22.8, 43.8)], GREEN, cuff=YELLOW, hand=(23.4, 44.2))
    p.append(grip(23.4, 44.2, 1.8, -40, side=1))
    p += legs(((28.6, 56), (26.6, 69.0), (24.8, 81.8)), ((33.4, 56), (35, 69.4), (36.6, 81.6)), RED,
              toes=(-1, -1), garter=YELLOW)
    p += breeches(BLUE, 31, w=7.6)
    back = ("M23.6,31 Q29,28.2 38.8,30.6 L39.2,34.4 Q37.8,40 36.8,43.6 L39,48.4 L23.8,48.4 "
            "L25.6,43.6 Q25.2,38.6 23.6,34.6 Z")
    p.append(path(back, fill=YELLOW, stroke=INK, stroke_width=0.6, stroke_linejoin="round"))
    p.append(path("M30.6,30 Q31.2,37 30.8,43", fill="none", stroke=shade(YELLOW, 0.55), stroke_width=0.7))
    p.append(path("M26.8,31.4 Q27.8,36 27.2,42.6 M35.8,31.4 Q35,37 34.6,42.6", fill="none",
                  stroke=shade(YELLOW, 0.75), stroke_width=0.6))
    p.append(path("M30.8,44.4 L31,48.2", stroke=shade(YELLOW, 0.55), stroke_width=0.6))
    p.append(path("M25.6,43.6 L36.8,43.6", stroke=INK, stroke_width=2.0))
    p.append(path("M25.7,43.6 L36.7,43.6", stroke=GREEN, stroke_width=1.3))
    p += court_arm([(37.8, 31.6), (43.6, 37.4), (46.4, 44)], GREEN, cuff=YELLOW, hand=(46.8, 44.8))
    p.append(in_hand(doc, BASTONI, (46.8, 44.8), 0.6, 2, 9))
    p.append(grip(46.8, 44.8, 1.85, 2, side=-1))
    p.append(ellipse(37.6, 31.6, 2.8, 2.4, fill=GREEN, stroke=INK, stroke_width=0.55))
    p.append(path("M36.8,29.6 Q36.5,31.6 36.9,33.6 M38.4,29.6 Q38.7,31.6 38.3,33.6", fill="none",
                  stroke=YELLOW, stroke_width=0.7))
    p.append(ellipse(24.4, 31.8, 2.6, 2.3, fill=GREEN, stroke=INK, stroke_width=0.55))
    p.append(court_neck(30.4, 25, 29.4))
    p += ruff(30.4, 28.8, 5.2)
    p.append(group(back_head(29.4, HEAD_Y, HAIR_BROWN),
                   transform=f"translate(29.4,{HEAD_Y}) scale(1.1) translate(-29.4,{-HEAD_Y})"))
    p.append(group(back_beret(30, 11.8, GREEN, YELLOW, RED),
                   transform=f"translate(29.4,{HEAD_Y}) scale(1.1) translate(-29.4,{-HEAD_Y})"))
    return p


def fante_spade(doc):
    """Frontal with long hair, his weight on the right leg and the left knee
    bent, a leafy branch raised in his right hand and the left on the pommel
    of a long sword standing point-down. Yellow hat with a blue plume, red
    doublet, green breeches, yellow hose."""
    p = [slab(SPADE, 17, 46.4)]
    p += court_head(30.2, HEAD_Y, "young", HAIR_DARK, turn=0.3, long_hair=True)[:1]
    p += legs(((27, 56), (27.4, 69.0), (27.4, 81.8)), ((33, 56), (32.6, 69.4), (34.8, 81.6)), YELLOW,
              garter=RED)
    p += breeches(GREEN, bottom=63.2)
    p += steel_sword(42.4, 39.2, 44.6, 84.4, 2.5, 6.8, 3.8)
    p += doublet(RED, GOLD)
    p.append(court_neck(30, 24.6, 29.2))
    p.append(band_collar(WHITE))
    p += court_arm([(37.4, 31.2), (41.8, 36.4), (42.6, 41.6)], RED, cuff=GOLD, hand=(42.7, 41.8))
    p.append(grip(42.7, 41.8, 1.85, 3, side=-1))
    p += leafy_branch(14.6, 35.8, 9.6, 22.4, 5, 1.35)
    p += court_arm([(22.6, 31.2), (17.4, 38.8), (14.8, 36.6)], RED, cuff=GOLD, hand=(14.4, 36))
    p.append(grip(14.4, 36, 1.85, -20, side=1))
    p += puffs(RED, GOLD)
    p += court_head(30.2, HEAD_Y, "young", HAIR_DARK, turn=0.3, long_hair=True)[1:]
    p += wide_hat(30.2, 10.2, YELLOW, RED, BLUE)
    return p


# ---------------------------------------------------------------------------
# Re
# ---------------------------------------------------------------------------


def mantle(colour, outline, folds=(), fold_colour=None, hem=None):
    """A mantle from the shoulders to the ground along `outline` (a path
    drawn clockwise from the left shoulder), with a few folds as strokes and
    a gold border along the hem from x `hem[0]` to `hem[1]`."""
    out = [path(outline, fill=colour, stroke=INK, stroke_width=0.65, stroke_linejoin="round")]
    for d in folds:
        out.append(path(d, fill="none", stroke=fold_colour or shade(colour, 0.55), stroke_width=0.7,
                        stroke_linecap="round"))
    if hem:
        x0, x1 = hem
        out.append(path(f"M{num(x0 + 0.7)},{num(FOOT - 1.1)} Q{num((x0 + x1) / 2)},{num(FOOT - 0.1)} "
                        f"{num(x1 - 0.7)},{num(FOOT - 1.1)}", fill="none", stroke=GOLD, stroke_width=1.1))
    return out


def tunic(colour, trim, cx=30, top=28.8, hem=FOOT - 1.2, w=6.6, spread=3.0, belt=43.6):
    d = (f"M{num(cx - w)},{num(top + 1)} Q{num(cx)},{num(top - 1)} {num(cx + w)},{num(top + 1)} "
         f"L{num(cx + w - 0.8)},{num(belt)} L{num(cx + w + spread)},{num(hem)} "
         f"Q{num(cx)},{num(hem + 1)} {num(cx - w - spread)},{num(hem)} L{num(cx - w + 0.8)},{num(belt)} Z")
    return [path(d, fill=colour, stroke=INK, stroke_width=0.6, stroke_linejoin="round"),
            path(f"M{num(cx - w - spread + 0.6)},{num(hem - 1.3)} Q{num(cx)},{num(hem - 0.3)} "
                 f"{num(cx + w + spread - 0.6)},{num(hem - 1.3)}", fill="none", stroke=trim,
                 stroke_width=1.4),
            path(f"M{num(cx - w + 0.8)},{num(belt)} L{num(cx + w - 0.8)},{num(belt)}", stroke=INK,
                 stroke_width=2.1),
            path(f"M{num(cx - w + 0.9)},{num(belt)} L{num(cx + w - 0.9)},{num(belt)}", stroke=trim,
                 stroke_width=1.4),
            path(f"M{num(cx - 2)},{num(belt + 2)} L{num(cx - 3.4)},{num(hem - 2.4)} M{num(cx + 2)},"
                 f"{num(belt + 2)} L{num(cx + 3.4)},{num(hem - 2.4)}", stroke=shade(colour, 0.55),
                 stroke_width=0.6)]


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
    at the top right; a thin sword slanting down from the right fist, the
    left fist on the hip. Blue tunic; blue mantle lined red hanging from the
    shoulders and spreading to the ground."""
    p = [slab(DENARI, 12.8, 46.6)]
    dark = shade(BLUE, 0.72)
    p += mantle(dark, f"M25,28.4 Q20.4,28.8 20.2,33.4 Q20,62 17.8,{F} Q30,{F1} 42.2,{F} "
                      f"Q40,62 39.8,33.4 Q39.6,28.8 35,28.4 Z",
                ["M21.6,56 Q21.2,72 21.2,84.4", "M38.4,56 Q38.8,72 38.8,84.4"], hem=(17.8, 42.2))
    p.append(lining(RED, f"M23.2,30.6 Q22.2,58 21.2,{F} L25.4,{F} Q25.6,58 25.8,31 Z"))
    p.append(lining(RED, f"M36.8,30.6 Q37.8,58 38.8,{F} L34.6,{F} Q34.4,58 34.2,31 Z"))
    p += king_feet()
    p += tunic(shade(BLUE, 1.12), GOLD, w=5.2, spread=0.6)
    p += court_arm([(37.6, 31.4), (44.2, 41.6), (39, 47.4)], BLUE, cuff=GOLD)
    p.append(grip(38.4, 48, 1.8, 40))
    p += steel_sword(25.4, 41.8, 8.6, 63.4, 1.5, 4.6, 2.8)
    p += court_arm([(22.4, 31.4), (18.6, 37.8), (21.6, 43)], BLUE, cuff=GOLD)
    p.append(grip(23, 43.8, 1.85, 40))
    p.append(court_neck(30, 24.6, 29))
    p.append(shoulders(dark))
    p += collar()
    p += court_head(30, HEAD_Y, "goatee", HAIR_BROWN)
    p += suit_crown(30, 16.8, CROWN[DENARI], 9.2, 5.8, 5)
    p.append(suit_sign(doc, DENARI, 46.4, 12.8, 0.78))
    return p


def re_coppe(doc):
    """Three-quarters to the viewer's right, full-bearded under a red crown,
    a short gold sceptre in his right fist, the left hand at his hip and the
    cup floating at the top left. Blue tunic, red mantle lined green hung
    from both shoulders and swept back behind him to the ground."""
    p = [slab(COPPE, 7.4, 42.6)]
    p += mantle(RED, f"M33,28.2 Q23.4,28.4 21.4,33 Q16.4,50 13.4,70 Q11,80 8,{F} Q24,{F1} 34,{F} L40.6,{F} "
                     f"Q40.6,52 39.8,33 Q39.4,28.6 33,28.2 Z",
                ["M19.6,44 Q14.6,66 12.4,84.4", "M23.6,44 Q19,66 18.2,84.4",
                 "M26.4,50 Q24.4,68 24,84.4"], hem=(8, 34))
    p += king_feet(33, 2.6)
    p += tunic(BLUE, GOLD, cx=33, w=5.8, spread=1.6)
    p.append(lining(GREEN, f"M38.2,30.8 Q39,56 38.2,{F} L40.8,{F} Q40.8,52 39.8,32 Z"))
    p += court_arm([(38.8, 31.6), (43, 38), (39.8, 43.8)], BLUE, cuff=GOLD)
    p.append(grip(39.4, 44.4, 1.8, 40))
    p.append(court_neck(33, 24.6, 29))
    p.append(shoulders(RED, 32.4, w=8.2))
    p += collar(33, fur=False)
    p.append(group(court_head(33, HEAD_Y, "beard", HAIR_GREY, turn=-1),
                   transform="translate(66,0) scale(-1,1)"))
    p += suit_crown(33, 16.8, CROWN[COPPE], 9, 6, 3)
    p += court_arm([(26.4, 31.8), (23.4, 38.6), (27.4, 42.4)], BLUE, cuff=GOLD)
    p += sceptre(30.4, 51, 24.8, 29.4)
    p.append(grip(28.4, 43.2, 1.85, 20))
    p.append(suit_sign(doc, COPPE, 17.4, 23.6, 0.56))
    return [group(p, transform="translate(-2,0)")]


def re_bastoni(doc):
    """Frontal with a moustache under a green crown, his right fist on the
    belt, the club held upright at his left side, its head above his
    shoulder. Green tunic edged with gold, a wide red mantle from the
    shoulders to the ground."""
    p = [slab(BASTONI, 14.6, 46.4)]
    p += mantle(RED, f"M25,28.4 Q20,28.8 19.6,33.4 Q18.6,56 15.6,{F} Q30,{F1} 44.4,{F} "
                     f"Q41.4,56 40.4,33.4 Q40,28.8 35,28.4 Z",
                ["M19.6,52 Q18.4,70 18.2,84.4", "M40.4,52 Q41.6,70 41.8,84.4",
                 "M22.4,60 Q21.8,74 21.6,84.4"], hem=(15.6, 44.4))
    p += king_feet(30, 2.2)
    p += tunic(GREEN, GOLD, w=4.6, spread=0.2)
    p.append(path(f"M30,31 L30,{num(FOOT - 2.4)}", stroke=INK, stroke_width=1.9))
    p.append(path(f"M30,31 L30,{num(FOOT - 2.4)}", stroke=GOLD, stroke_width=1.2))
    p += court_arm([(37.8, 31.4), (43.8, 40.2), (44.8, 46.4)], GREEN, cuff=GOLD)
    p.append(in_hand(doc, BASTONI, (45.6, 47.6), 0.9, 13, 11.6))
    p.append(grip(45.6, 47.6, 1.95, 0))
    p += court_arm([(22.4, 31.4), (20.4, 39.6), (23.6, 46.2)], GREEN, cuff=GOLD)
    p.append(grip(24.4, 47.2, 1.8, 60))
    p.append(court_neck(30, 24.6, 29))
    p.append(shoulders(RED, w=8.2))
    p += collar()
    p += court_head(30, HEAD_Y, "moustache", HAIR_DARK)
    p += suit_crown(30, 16.8, CROWN[BASTONI], 9, 5.6, 3)
    return p


def re_spade(doc):
    """Frontal and bearded under a blue crown, a face medallion on his
    chest, the sword held upright in his right fist and the left hand open;
    the green mantle lined yellow hangs straight from his shoulders."""
    p = [slab(SPADE, 20, 40)]
    p += mantle(GREEN, f"M25,28.4 Q20.6,28.8 20.6,33.4 Q20.8,64 19.8,{F} Q30,{F1} 40.2,{F} "
                       f"Q39.2,64 39.4,33.4 Q39.4,28.8 35,28.4 Z",
                ["M22.6,50 Q22.4,70 22.6,84.4", "M37.4,50 Q37.6,70 37.4,84.4"], hem=(19.8, 40.2))
    p.append(lining(YELLOW, f"M23.6,30.6 Q23.4,60 23.2,{F} L25.4,{F} Q25.4,58 25.6,31 Z"))
    p.append(lining(YELLOW, f"M36.4,30.6 Q36.6,60 36.8,{F} L34.6,{F} Q34.6,58 34.4,31 Z"))
    p += king_feet()
    p += tunic(RED, GOLD, w=4.8, spread=0.2)
    p.append(circle(30, 36.4, 3.7, fill=GOLD, stroke=INK, stroke_width=0.5))
    p.append(circle(30, 36.4, 2.5, fill=SKIN, stroke=GOLD_DARK, stroke_width=0.4))
    p.append(path("M29,35.9 L29.5,35.9 M30.5,35.9 L31,35.9", stroke=INK, stroke_width=0.55,
                  stroke_linecap="round"))
    p.append(path("M29.3,37.4 Q30,37.9 30.7,37.4", fill="none", stroke=LIPS, stroke_width=0.45))
    p.append(in_hand(doc, SPADE, (16.6, 44), 0.76, 0, 12.6))
    p += court_arm([(22.4, 31.4), (16.4, 37.4), (16, 43.2)], RED, widths=[4.4, 3.6, 3.0], cuff=GOLD)
    p.append(grip(16.6, 44, 1.95, 0))
    p += court_arm([(37.6, 31.4), (44.6, 33.4), (46, 26.6)], RED, cuff=GOLD)
    p.append(open_palm(46.2, 23.4, 1.1))
    p.append(court_neck(30, 24.6, 29))
    p.append(shoulders(GREEN))
    p += collar()
    p += court_head(30, HEAD_Y, "beard", HAIR_BROWN)
    p += suit_crown(30, 16.8, CROWN[SPADE], 9.4, 6, 5)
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
