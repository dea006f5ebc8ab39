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
F, F1 = num(FOOT), num(FOOT + 0.9)


def puffs(colour, trim, cx=30, y=31, dx=6.2):
    """Puffed sleeve heads on both shoulders, slashed with the trim colour."""
    out = []
    for s in (-1, 1):
        x = cx + s * dx
        out.append(ellipse(x, y, 2.3, 2.0, fill=colour, stroke=INK, stroke_width=0.5))
        out.append(path(f"M{num(x - 0.6)},{num(y - 1.6)} Q{num(x - 0.9)},{num(y)} {num(x - 0.5)},{num(y + 1.6)} "
                        f"M{num(x + 0.7)},{num(y - 1.6)} Q{num(x + 1)},{num(y)} {num(x + 0.6)},{num(y + 1.6)}",
                        fill="none", stroke=trim, stroke_width=0.55))
    return out


def legs(left, right, hose, toes=(-1, 1), garter=None):
    """Two legs in hose from hip through knee to ankle, with shoes."""
    out = []
    for (hip, knee, ankle), toe in zip((left, right), toes):
        out += leg(hip, knee, ankle, hose, garter=garter)
        out.append(shoe(ankle[0], FOOT, toe))
    return out


def breeches(colour, top=46, bottom=59.6, x0=23.2, x1=36.8, slit=30, stripes=None):
    """Full breeches from the waist to above the knee, parted between the
    legs, with darker panes."""
    m = slit
    d = (f"M{num(x0 + 0.4)},{num(top)} L{num(x1 - 0.4)},{num(top)} Q{num(x1 + 2.4)},{num(top + 6)} "
         f"{num(x1 + 1)},{num(bottom)} L{num(m + 1.6)},{num(bottom + 0.2)} Q{num(m + 0.4)},{num(bottom - 3)} "
         f"{num(m)},{num(bottom - 4.6)} Q{num(m - 0.4)},{num(bottom - 3)} {num(m - 1.6)},{num(bottom + 0.2)} "
         f"L{num(x0 - 1)},{num(bottom)} Q{num(x0 - 2.4)},{num(top + 6)} {num(x0 + 0.4)},{num(top)} Z")
    out = [path(d, fill=colour, stroke=INK, stroke_width=0.6, stroke_linejoin="round")]
    for x in (x0 + 1.4, m - 2.4, m + 2.4, x1 - 1.4):
        out.append(path(f"M{num(x)},{num(top + 2)} Q{num(x + (x - m) * 0.12)},{num(top + 7)} "
                        f"{num(x + (x - m) * 0.08)},{num(bottom - 1.4)}", fill="none",
                        stroke=stripes or shade(colour, 0.6), stroke_width=0.7))
    return out


def doublet(colour, trim, cx=30, top=28.6, waist=45, hem=49.4, w=6.6, buttons=True):
    """A fitted doublet from the shoulders to a short flared skirt."""
    d = (f"M{num(cx - w)},{num(top + 0.8)} Q{num(cx)},{num(top - 0.8)} {num(cx + w)},{num(top + 0.8)} "
         f"L{num(cx + w - 0.2)},{num(top + 4)} Q{num(cx + w - 1.2)},{num(waist - 4)} "
         f"{num(cx + w - 1.6)},{num(waist)} "
         f"L{num(cx + w + 0.6)},{num(hem)} L{num(cx - w - 0.6)},{num(hem)} L{num(cx - w + 1.6)},{num(waist)} "
         f"Q{num(cx - w + 1.2)},{num(waist - 4)} {num(cx - w + 0.2)},{num(top + 4)} Z")
    out = [path(d, fill=colour, stroke=INK, stroke_width=0.6, stroke_linejoin="round"),
           path(f"M{num(cx - w + 1.6)},{num(waist)} L{num(cx + w - 1.6)},{num(waist)}", stroke=INK,
                stroke_width=1.7),
           path(f"M{num(cx - w + 1.7)},{num(waist)} L{num(cx + w - 1.7)},{num(waist)}", stroke=trim,
                stroke_width=1.1)]
    if buttons:
        out.append(path(f"M{num(cx)},{num(top + 1)} L{num(cx)},{num(waist - 1)}", stroke=shade(colour, 0.55),
                        stroke_width=0.5))
        for y in (top + 3.5, top + 7.5, top + 11.5):
            out.append(circle(cx, y, 0.55, fill=trim, stroke=INK, stroke_width=0.2))
    for x in (cx - 2.4, cx + 2.4):
        out.append(path(f"M{num(x)},{num(waist + 0.8)} L{num(x + (x - cx) * 0.25)},{num(hem - 0.2)}",
                        stroke=shade(colour, 0.55), stroke_width=0.5))
    return out


# ---------------------------------------------------------------------------
# Fante
# ---------------------------------------------------------------------------


def fante_denari(doc):
    """Frontal, head turned to the viewer's left towards the coin raised
    high in the right hand; a purse in the left. Red-and-yellow cap, blue
    doublet, green breeches, red hose."""
    p = [slab(DENARI, 20.6, 40)]
    p += legs(((27.4, 57), (26.8, 70.4), (27, 83)), ((32.6, 57), (33.4, 70.4), (33.8, 83)), RED,
              garter=GOLD)
    p += breeches(GREEN)
    p += sleeve([(36.2, 31), (37.6, 38.4), (38.2, 45)], BLUE, 3.1, GOLD)
    p += purse(38.4, 47.6, RED)
    p += fist(38.4, 46.4)
    p += doublet(BLUE, GOLD)
    p.append(neck(30, 23.6, 28.6))
    p.append(path("M26.6,28.6 Q30,31 33.4,28.6 L33,27.6 Q30,29.4 27,27.6 Z", fill=GOLD, stroke=INK,
                  stroke_width=0.4))
    p += sleeve([(23.8, 31), (20.8, 24.4), (20.8, 16.8)], BLUE, 3.1, GOLD)
    p.append(suit_sign(doc, DENARI, 21, 9.4, 0.56))
    p += fist(20.9, 15.6, 1.45)
    p += puffs(BLUE, GOLD)
    p += head(30, 20.6, "young", HAIR_FAIR, turn=-0.7, long_hair="bob")
    p += flat_cap(30, 13.2, RED, GOLD, None, stripes=GOLD, side=1)
    return p


def fante_coppe(doc):
    """Frontal, the cup on the raised left palm, the right hand on the hilt
    of a short sword. Green beret with a red plume, red doublet, yellow
    breeches, blue hose."""
    p = [slab(COPPE, 13.4, 46)]
    p += long_sword(24.8, 44.8, 12.8, 54.6, 1.3, 3.8)
    p += legs(((27, 57), (23.8, 70.2), (20.8, 83)), ((33, 57), (37.2, 70.2), (40.2, 83)), BLUE,
              garter=RED)
    p += breeches(YELLOW, 46, 61, 21.2, 38.8)
    p += doublet(RED, GOLD, hem=51.6)
    p.append(neck(30, 23.6, 28.6))
    p.append(path("M26.6,28.6 Q30,31 33.4,28.6 L33,27.6 Q30,29.4 27,27.6 Z", fill=WHITE, stroke=INK,
                  stroke_width=0.4))
    p += sleeve([(23.8, 31), (22.2, 38), (23.8, 44.2)], RED, 3.1, GOLD)
    p += fist(24.4, 45.2)
    p += sleeve([(36.2, 31), (41.4, 35.6), (44.6, 31.4)], RED, 3.1, GOLD)
    p.append(suit_sign(doc, COPPE, 45.4, 23.2, 0.46))
    p.append(open_hand(45, 29.8, -90, 0.95))
    p += puffs(RED, GOLD)
    p += head(30, 20.6, "young", HAIR_BROWN, turn=0.4, long_hair="bob")
    p += flat_cap(29.6, 13.2, GREEN, GREEN_DARK, RED, side=-1)
    return p


def fante_bastoni(doc):
    """In profile facing left and half turned away, striding, the club held
    upright before him in the right hand. Green plumed beret, white ruff,
    yellow doublet with green sleeves, blue breeches, red hose."""
    p = [slab(BASTONI, 16.6, 43.4)]
    p += sleeve([(34.6, 31.4), (37, 38.4), (36.8, 44.6)], GREEN_DARK, 3.1, YELLOW)
    p += fist(36.8, 45.6)
    p += legs(((33, 56), (35.2, 69.4), (37, 82.8)), ((29.2, 56), (26.4, 69.4), (24, 83)), RED,
              toes=(-1, -1), garter=YELLOW)
    p += breeches(BLUE, 45.6, 58.2, 26.6, 35.8, 31)
    back = ("M26.4,30.2 Q31,28.4 35.2,30.4 L35.6,34 Q35,40 34.8,44.6 L36.4,48.6 L25.8,48.6 "
            "L27.2,44.6 Q26.8,40 25.8,34 Z")
    p.append(path(back, fill=YELLOW, stroke=INK, stroke_width=0.6, stroke_linejoin="round"))
    p.append(path("M32.4,30.4 Q33.2,38 32.4,44.4", fill="none", stroke=shade(YELLOW, 0.6),
                  stroke_width=0.6))
    p.append(path("M32.6,45.2 L33.6,48.4", stroke=shade(YELLOW, 0.6), stroke_width=0.5))
    p.append(path("M27.2,44.6 L34.8,44.6", stroke=INK, stroke_width=1.7))
    p.append(path("M27.3,44.6 L34.7,44.6", stroke=GREEN, stroke_width=1.1))
    p.append(neck(30.2, 24, 28.6, 2.4))
    p += ruff(30.6, 28.8, 4.6)
    p.append(in_hand(doc, BASTONI, (17.8, 49.6), 0.64, -3, 11))
    p += sleeve([(27, 31.4), (24.2, 41.4), (18.8, 49.2)], GREEN, 3.1, YELLOW)
    p += fist(17.8, 49.6, 1.45)
    p += profile_head(30, 20.6, HAIR_BROWN)
    p.append(group(beret(30.2, 12.6, GREEN, YELLOW, RED), transform="translate(60.4,0) scale(-1,1)"))
    return p


def fante_spade(doc):
    """Frontal with long hair, a branch raised in the right hand, the left
    hand on the pommel of a long sword standing point-down. Yellow hat with a
    blue plume, red doublet, green breeches, yellow hose."""
    p = [slab(SPADE, 19.4, 44.2)]
    p += head(30, 20.6, "young", HAIR_DARK, long_hair=True)[:1]
    p += legs(((27.2, 57), (26.4, 70.4), (26.2, 83)), ((32.8, 57), (33.6, 70.4), (33.8, 83)), YELLOW,
              garter=RED)
    p += breeches(GREEN, 46, 64, 24.4, 35.6)
    p += long_sword(40.2, 44.2, 41.8, 82, 2.3, 5.4)
    p += doublet(RED, GOLD)
    p.append(neck(30, 23.6, 28.6))
    p.append(path("M26.6,28.6 Q30,31 33.4,28.6 L33,27.6 Q30,29.4 27,27.6 Z", fill=WHITE, stroke=INK,
                  stroke_width=0.4))
    p += sleeve([(36.2, 31), (38.6, 37.6), (39.6, 43.6)], RED, 3.1, GOLD)
    p += fist(40.2, 44.8)
    p += branch(19.4, 35.4, 9.4, 26.6, 7)
    p += sleeve([(23.8, 31), (20.4, 39.4), (19.6, 36.4)], RED, 3.1, GOLD)
    p += fist(19.5, 35.2)
    p += puffs(RED, GOLD)
    p += head(30, 20.6, "young", HAIR_DARK, long_hair=True)[1:]
    p += wide_hat(30, 11.8, YELLOW, RED, BLUE)
    return p


# ---------------------------------------------------------------------------
# Re
# ---------------------------------------------------------------------------


def mantle(colour, outline, folds=(), fold_colour=None):
    """A mantle from the shoulders to the ground along `outline` (a path
    drawn clockwise from the left shoulder), with a few folds as strokes."""
    out = [path(outline, fill=colour, stroke=INK, stroke_width=0.65, stroke_linejoin="round")]
    for d in folds:
        out.append(path(d, fill="none", stroke=fold_colour or shade(colour, 0.55), stroke_width=0.6,
                        stroke_linecap="round"))
    return out


def tunic(colour, trim, cx=30, top=28.6, hem=FOOT - 1.2, w=5.4, spread=4.6, belt=44.6):
    d = (f"M{num(cx - w)},{num(top + 0.8)} Q{num(cx)},{num(top - 0.8)} {num(cx + w)},{num(top + 0.8)} "
         f"L{num(cx + w - 0.6)},{num(belt)} L{num(cx + w + spread)},{num(hem)} "
         f"Q{num(cx)},{num(hem + 1)} {num(cx - w - spread)},{num(hem)} L{num(cx - w + 0.6)},{num(belt)} Z")
    return [path(d, fill=colour, stroke=INK, stroke_width=0.6, stroke_linejoin="round"),
            path(f"M{num(cx - w - spread + 0.5)},{num(hem - 1.2)} Q{num(cx)},{num(hem - 0.2)} "
                 f"{num(cx + w + spread - 0.5)},{num(hem - 1.2)}", fill="none", stroke=trim,
                 stroke_width=1.1),
            path(f"M{num(cx - w + 0.6)},{num(belt)} L{num(cx + w - 0.6)},{num(belt)}", stroke=INK,
                 stroke_width=1.9),
            path(f"M{num(cx - w + 0.7)},{num(belt)} L{num(cx + w - 0.7)},{num(belt)}", stroke=trim,
                 stroke_width=1.2),
            path(f"M{num(cx - 1.6)},{num(belt + 2)} L{num(cx - 3)},{num(hem - 2)} M{num(cx + 1.6)},"
                 f"{num(belt + 2)} L{num(cx + 3)},{num(hem - 2)}", stroke=shade(colour, 0.55),
                 stroke_width=0.5)]


def lapels(lining, cx=30, top=29, hem=FOOT, x0=22.6, x1=37.4, show=(1, 1)):
    """The mantle's front edges turned back, showing the lining."""
    out = []
    for s, x in ((-1, x0), (1, x1)):
        if not show[(s + 1) // 2]:
            continue
        inner = cx + s * 5.2
        out.append(path(f"M{num(inner)},{num(top)} Q{num(inner + s * 0.8)},{num(top + 20)} "
                        f"{num(x)},{num(hem)} L{num(x + s * 2.6)},{num(hem)} "
                        f"Q{num(inner + s * 3.6)},{num(top + 18)} {num(inner + s * 2.6)},{num(top + 0.6)} Z",
                        fill=lining, stroke=INK, stroke_width=0.5, stroke_linejoin="round"))
    return out


def shoulders(colour, cx=30, y=28.4):
    """The mantle over the shoulders, a collar round the neck."""
    return path(f"M{num(cx - 6.4)},{num(y + 3.4)} Q{num(cx - 6)},{num(y)} {num(cx - 2)},{num(y - 0.4)} "
                f"L{num(cx + 2)},{num(y - 0.4)} Q{num(cx + 6)},{num(y)} {num(cx + 6.4)},{num(y + 3.4)} "
                f"Q{num(cx)},{num(y + 1.6)} {num(cx - 6.4)},{num(y + 3.4)} Z", fill=colour, stroke=INK,
                stroke_width=0.5)


def king_feet(cx=30, spread=2.6):
    return [shoe(cx - spread, FOOT, -1), shoe(cx + spread, FOOT, 1)]


def collar(fur=True):
    if fur:
        return ermine_band("M25.6,28.4 Q30,31.4 34.4,28.4 L33.8,27.2 Q30,29.6 26.2,27.2 Z",
                           [(27.6, 28.9), (32.4, 28.9)])
    return [path("M26.4,28.6 Q30,31 33.6,28.6 L33,27.4 Q30,29.4 27,27.4 Z", fill=GOLD, stroke=INK,
                 stroke_width=0.4)]


def re_denari(doc):
    """Frontal, moustached and goateed under a gold crown, the coin floating at the
    top right; a thin sword slanting down from the right hand, the left on
    the hip. Blue tunic, blue mantle lined red, flaring to the ground."""
    p = [slab(DENARI, 14.6, 46.2)]
    p += mantle(shade(BLUE, 0.78),
                f"M24.6,28.6 Q21.4,30 21.2,36 Q20.8,46 20.4,54 Q18.4,70 16.4,{F} Q23,{F1} 30,{F} "
                f"Q38,{F1} 45.6,{F} Q42.6,70 39.8,54 Q39.2,46 38.8,36 Q38.6,30 35.4,28.6 Z",
                ["M19.6,66 Q18.8,76 18.8,84.6", "M42,66 Q43.2,76 43.4,84.6"])
    p += lapels(RED, x0=22.2, x1=37.8)
    p += king_feet()
    p += tunic(BLUE, GOLD, spread=3.0)
    p += sleeve([(35.4, 31), (41.2, 38.4), (36.4, 44.4)], BLUE, 3.0, GOLD)
    p += fist(35.8, 44.8, 1.3)
    p += long_sword(24.4, 43.4, 7.4, 61.4, 1.1, 3.6)
    p += sleeve([(24.6, 31), (21.8, 38), (22.8, 44)], BLUE, 3.0, GOLD)
    p += fist(23.2, 44.6, 1.35)
    p.append(neck(30, 23.6, 28.4))
    p.append(shoulders(shade(BLUE, 0.78)))
    p += collar()
    p += head(30, 20.6, "goatee", HAIR_BROWN)
    p += suit_crown(30, 18, CROWN[DENARI], 7.8, 5.6, 5)
    p.append(suit_sign(doc, DENARI, 44.4, 14, 0.6))
    return p


def re_coppe(doc):
    """Three-quarters to the viewer's right, full-bearded under a red crown,
    a short gold sceptre in his right hand and the cup floating at the top
    left. Blue tunic, red mantle lined green, swept back behind him."""
    p = [slab(COPPE, 10.8, 42.6)]
    p += mantle(RED, f"M29.4,28.4 Q18.4,29 13.8,40 Q9.6,56 11.6,{F} Q24,{F1} 33,{F} L39.4,{F} "
                     "L38.8,40 Q38,30 35.4,28.4 Z",
                ["M21.6,40 Q16.6,58 16.8,84.6", "M25.6,42 Q22.4,62 22.4,84.6",
                 "M28.6,46 Q27.4,66 28,84.6"])
    p += king_feet(33, 2.4)
    p += tunic(BLUE, GOLD, cx=33, w=4.8, spread=1.2)
    p.append(path(f"M35.8,29.4 Q37.6,42 37.4,{F} L40,{F} Q40,56 38.2,29.4 Z", fill=GREEN,
                  stroke=INK, stroke_width=0.5, stroke_linejoin="round"))
    p += sleeve([(28.8, 31), (27.4, 38.6), (31, 43.4)], BLUE, 3.0, GOLD)
    p += fist(31.6, 43.8, 1.3)
    p.append(neck(32.8, 23.6, 28.4))
    p.append(shoulders(RED, 32.8))
    p += [group(collar(False), transform="translate(2.8,0)")]
    p += head(33, 20.6, "beard", HAIR_GREY, turn=0.75)
    p += suit_crown(33, 18, CROWN[COPPE], 7.6, 5.6, 3)
    p.append(limb([(39.8, 45.4), (41.4, 32)], 1.2, GOLD, ow=0.4))
    p.append(circle(41.5, 31, 1.5, fill=GOLD, stroke=INK, stroke_width=0.4))
    p.append(path("M40.5,29.9 L41.5,27.6 L42.5,29.9", fill=GOLD, stroke=INK, stroke_width=0.35))
    p += sleeve([(36, 31), (40.6, 36.2), (40.6, 41)], BLUE, 3.0, GOLD)
    p += fist(40.6, 41.6, 1.35)
    p.append(suit_sign(doc, COPPE, 17.6, 22.6, 0.5))
    return p


def re_bastoni(doc):
    """Frontal with a moustache under a green crown, leaning on the club
    that stands upright at his side, the other fist on his hip. Green tunic,
    red mantle falling straight."""
    p = [slab(BASTONI, 18.4, 42)]
    p += mantle(RED, f"M24.8,28.6 Q22.6,30 22.4,38 L22.6,{F} Q30,{F1} 37.4,{F} L37.6,38 "
                     "Q37.4,30 35.2,28.6 Z",
                ["M23.6,48 L23.6,84.6", "M36.4,48 L36.4,84.6"])
    p += king_feet(30, 2.2)
    p += tunic(GREEN, GOLD, w=4.4, spread=-0.2)
    p.append(in_hand(doc, BASTONI, (45.2, 51.4), 0.86, 3, 10.5))
    p += sleeve([(35.2, 31), (41.6, 40.6), (44.6, 50.4)], GREEN, 3.0, GOLD)
    p += fist(45.2, 51.4, 1.5)
    p += sleeve([(24.8, 31), (22.6, 38.4), (25.6, 44.4)], GREEN, 3.0, GOLD)
    p += fist(26.4, 44.6, 1.3)
    p.append(neck(30, 23.6, 28.4))
    p.append(shoulders(RED))
    p += collar()
    p += head(30, 20.6, "moustache", HAIR_DARK, beard=HAIR_DARK)
    p += suit_crown(30, 18, CROWN[BASTONI], 7.8, 5.2, 3)
    return p


def re_spade(doc):
    """Frontal and bearded under a blue crown, a face medallion on his
    chest, the sword held up in his right hand and the left hand open, the
    green mantle spread on his arms."""
    p = [slab(SPADE, 18.4, 41.6)]
    p += mantle(GREEN, f"M24.8,28.6 Q16,29.4 12.4,35.2 Q12.2,45 16.8,53 Q22.6,66 23.4,{F} Q30,{F1} 36.6,{F} "
                       "Q37.4,66 43.2,53 Q47.8,45 47.6,35.2 Q44,29.4 35.2,28.6 Z",
                ["M18.4,44 Q21.6,60 23.6,84.6", "M41.6,44 Q38.4,60 36.4,84.6"])
    p += lapels(YELLOW, x0=25.2, x1=34.8)
    p += king_feet()
    p += tunic(RED, GOLD, spread=1.4)
    p.append(circle(30, 36.2, 2.6, fill=GOLD, stroke=INK, stroke_width=0.45))
    p.append(circle(30, 36.2, 1.5, fill=SKIN, stroke=GOLD_DARK, stroke_width=0.3))
    p.append(path("M29.3,35.9 L29.6,35.9 M30.4,35.9 L30.7,35.9 M29.5,37 L30.5,37", stroke=INK,
                  stroke_width=0.35))
    p.append(in_hand(doc, SPADE, (17.4, 28.6), 0.62, 0, 14.4))
    p += sleeve([(24.8, 31), (17.8, 35.2), (17.4, 29.6)], RED, 3.0, GOLD)
    p += fist(17.4, 28.8, 1.45)
    p += sleeve([(35.2, 31), (43, 34.4), (45.4, 29.6)], RED, 3.0, GOLD)
    p.append(open_hand(45.8, 27.8, -80, 1.1))
    p.append(neck(30, 23.6, 28.4))
    p.append(shoulders(GREEN))
    p += collar()
    p += head(30, 20.6, "beard", HAIR_BROWN)
    p += suit_crown(30, 18, CROWN[SPADE], 8.2, 5.6, 5)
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
