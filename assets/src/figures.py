"""The twelve court figures: the girl (fante, 8), the horseman (cavallo, 9)
and the king (re, 10) of each suit, each with its own pose, face, headgear,
costume and way of carrying the suit sign, after the single-ended figures of
the Neapolitan pack. Each is drawn facing right on the 62 x 100 card and
mirrored when it faces left; the corners stay clear for the values.
"""

import math

from svg_kit import *  # noqa: F401,F403
from figure_parts import *  # noqa: F401,F403
from cavalli import cavallo_denari, cavallo_coppe, cavallo_bastoni, cavallo_spade


def feet(*spots):
    return [ellipse(x, y, 2.9, 1.4, fill=INK) for x, y in spots]


# ---------------------------------------------------------------------------
# Fante: the girls
# ---------------------------------------------------------------------------


def fante_denari(doc):
    """Facing right, left hand on the hip, the coin held up beside her head."""
    skirt = shade_lr(doc, YELLOW)
    p = [ground(doc)] + feet((27, 90.4), (36.5, 90.6))
    p += face(31, 21.5, 1, HAIR_FAIR, "girl")[:1]           # hair behind
    p += arm([(25.5, 32), (19, 40.5), (24.6, 47.4)], RED, 3.8, GOLD, hand_angle=20)
    p.append(path("M24,48.5 L38.4,48.5 Q43.5,66 47,88.2 Q42,90.6 36,88.8 Q31,91.2 26,88.8 "
                  "Q20.5,90.6 15.5,88.2 Q19,66 24,48.5 Z", fill=skirt, stroke=INK, stroke_width=0.7))
    p.append(path("M16,86.4 Q21,88.6 26,86.8 Q31,89.2 36,86.8 Q42,88.6 46.6,86.4", fill="none",
                  stroke=BLUE, stroke_width=1.3))
    for x0, x1 in ((28, 24.5), (34, 38)):
        p.append(path(f"M{x0},51 Q{(x0 + x1) / 2},70 {x1},87.6", fill="none",
                      stroke=shade(YELLOW, 0.6), stroke_width=0.55))
    p.append(path("M24.4,31.4 Q31,29.4 37.6,31.4 L38,44 L39,49.4 L23.4,49.4 L24.4,44 Z", fill=RED,
                  stroke=INK, stroke_width=0.65))
    p.append(path("M27.6,32 L31,41.5 L34.4,32", fill="none", stroke=GOLD, stroke_width=0.9))
    p.append(rect(23.2, 47, 16, 2.6, fill=BLUE, stroke=INK, stroke_width=0.4))
    p.append(rect(29.4, 26.4, 3.2, 5, fill=SKIN, stroke=INK, stroke_width=0.4))
    p += face(31, 21.5, 1, HAIR_FAIR, "girl")[1:]
    p += beret(31.5, 12.6, RED, GOLD, WHITE)
    p += arm([(37, 32.5), (43, 36.5), (44.4, 30)], RED, 3.8, GOLD, hand_angle=-80)
    p.append(suit_sign(doc, DENARI, 45, 21.6, 0.74))
    p.append(hand(44.2, 28.6, -80))
    return p


def fante_coppe(doc):
    """Facing left, a veil on her hair, the cup carried before her in both
    hands."""
    skirt = shade_lr(doc, RED, 0.55)
    p = [ground(doc)] + feet((26.5, 90.6), (35, 90.4))
    p += veil(30.6, 13.2, WHITE, BLUE)[:1]
    p.append(path("M25,48 L37,48 Q40.5,68 43,88.6 Q31,91.6 19,88.6 Q21.5,68 25,48 Z",
                  fill=skirt, stroke=INK, stroke_width=0.7))
    for x in (27.5, 31, 34.5):
        p.append(path(f"M{x},50 L{x + (x - 31) * 0.5},88.6", stroke=shade(RED, 0.55),
                      stroke_width=0.55))
    p.append(path("M19.3,86 Q31,89 42.7,86", fill="none", stroke=GOLD, stroke_width=1.4))
    p.append(path("M24.6,31.6 Q31,29.8 37.4,31.6 L37.2,48.6 L24.8,48.6 Z", fill=BLUE, stroke=INK,
                  stroke_width=0.65))
    p.append(path("M24.8,45.8 L37.2,45.8", stroke=GOLD, stroke_width=1.4))
    p.append(rect(29.4, 26.4, 3.2, 5, fill=SKIN, stroke=INK, stroke_width=0.4))
    p += face(31, 21.5, 0.8, HAIR_BROWN, "youth")
    p += veil(30.6, 13.2, WHITE, BLUE)[1:]
    p.append(suit_sign(doc, COPPE, 41.4, 38.4, 0.78))
    p += arm([(25.6, 33), (27, 42), (38.6, 48.6)], BLUE, 3.6, GOLD, hand_angle=-10)
    p += arm([(36.6, 33), (39, 40.5), (41.2, 44.4)], BLUE, 3.4, GOLD, hand_angle=-20)
    return facing_left(p)


def fante_bastoni(doc):
    """Facing right in a brimmed hat, the club carried across her body, its
    head up by her shoulder, her other hand gathering her skirt."""
    skirt = shade_lr(doc, GREEN, 0.55)
    p = [ground(doc)] + feet((25.5, 90.4), (35.5, 90.6))
    p.append(path("M24.6,48 L37.6,48 Q44,62 48,86.6 Q40,91 31,89.6 Q22,91 14.6,87.6 "
                  "Q18,66 24.6,48 Z", fill=skirt, stroke=INK, stroke_width=0.7))
    p.append(path("M24.4,49 Q27,60 22,70 Q19.4,66 20.2,58 Z", fill=shade(GREEN, 0.6)))
    p.append(path("M27.4,49.6 L35.6,49.6 L37.6,74 Q31.6,76.4 25.6,74 Z", fill=YELLOW,
                  stroke=INK, stroke_width=0.5))
    p.append(path("M15.2,85 Q31,90.4 47.5,84.6", fill="none", stroke=RED, stroke_width=1.3))
    p += arm([(25.4, 32.6), (21.6, 42), (21, 51)], RED, 3.6, YELLOW, hand_angle=95)
    p.append(path("M24.6,31.8 Q31,29.6 37.2,31.8 L37.6,49 L24.2,49 Z", fill=GREEN, stroke=INK,
                  stroke_width=0.65))
    p.append(path("M28,33 L31,47 L34.4,33", fill="none", stroke=YELLOW, stroke_width=0.8))
    p.append(rect(29.4, 26.4, 3.2, 5, fill=SKIN, stroke=INK, stroke_width=0.4))
    p += face(31, 21.5, 1, HAIR_DARK, "girl")
    p += brimmed_hat(31.4, 12.4, GREEN, RED)
    p.append(in_hand(doc, BASTONI, (40.4, 50.4), 0.86, -43, 15))
    p += arm([(36.8, 33), (41.8, 41.6), (40.6, 48.6)], RED, 3.6, YELLOW, hand_angle=100)
    return p


def fante_spade(doc):
    """Facing left in a plumed helmet, both hands on the hilt of the sword
    that stands point down before her."""
    skirt = shade_lr(doc, BLUE, 0.55)
    p = [ground(doc)] + feet((25, 90.4), (33.5, 90.6))
    p += face(30, 21.5, 1, HAIR_RED, "girl")[:1]
    p.append(path("M23.6,48 L36.4,48 Q39.6,60 41.2,72 L33.6,73 L34,88.8 Q25,90.8 17.4,88.4 "
                  "Q19.6,66 23.6,48 Z", fill=skirt, stroke=INK, stroke_width=0.7))
    p.append(path("M34.2,72.8 L41.2,72 Q43.2,80 44.4,88 Q39,89.6 34,88.8 Z", fill=GOLD,
                  stroke=INK, stroke_width=0.6))
    p.append(path("M17.6,86 Q25,88.4 33.8,86.6", fill="none", stroke=RED, stroke_width=1.3))
    p.append(path("M23.8,31.6 Q30,29.6 36.4,31.6 L36.6,48.6 L23.4,48.6 Z", fill=YELLOW, stroke=INK,
                  stroke_width=0.65))
    for y in (35, 38.6, 42.2):
        p.append(path(f"M28.6,{y} L31.6,{y + 1.2}", stroke=RED, stroke_width=0.7))
    p.append(rect(23.2, 46.2, 13.6, 2.6, fill=RED, stroke=INK, stroke_width=0.4))
    p.append(suit_sign(doc, SPADE, 40.6, 66.4, 0.98, 180))
    p += arm([(24.8, 33), (28, 42.6), (38.4, 46.6)], YELLOW, 3.6, RED, hand_angle=0)
    p += arm([(35.4, 33), (40.6, 40.4), (41.4, 45.2)], YELLOW, 3.4, RED, hand_angle=80)
    p.append(rect(28.4, 26.4, 3.2, 5, fill=SKIN, stroke=INK, stroke_width=0.4))
    p += face(30, 21.5, 1, HAIR_RED, "girl")[1:]
    p += helmet(doc, 30.4, 12.2, RED)
    return facing_left(p)


# ---------------------------------------------------------------------------
# Re: the kings
# ---------------------------------------------------------------------------


def re_denari(doc):
    """Facing right in a pointed crown and a blue cloak, holding the coin at
    his chest in both hands."""
    robe = shade_lr(doc, RED, 0.55)
    cloak = shade_lr(doc, BLUE, 0.5)
    p = [ground(doc)]
    p.append(path("M23.4,31 Q15,56 14.6,88.6 Q22,91 31,89.6 L36,89.6 Q43,91 46.8,88.4 "
                  "Q46,56 38.6,31 Z", fill=cloak, stroke=INK, stroke_width=0.7))
    p += feet((26.4, 90.6), (35.8, 90.6))
    p.append(path("M24.6,33 L37.6,33 Q42.4,60 44.6,89 Q31,91.6 17.6,89 Q20,60 24.6,33 Z",
                  fill=robe, stroke=INK, stroke_width=0.7))
    p += ermine_band("M17.8,85.6 Q31,88.6 44.4,85.6 L44.6,89 Q31,91.6 17.6,89 Z",
                     [(21, 87.6), (26, 88.6), (31, 89), (36, 88.6), (41, 87.6)])
    p.append(path("M31,52 L31,86", stroke=GOLD, stroke_width=1.3))
    p.append(rect(22.6, 52, 17, 2.6, fill=GOLD, stroke=INK, stroke_width=0.4))
    p += ermine_band("M22.4,33.6 Q31,38.6 39.6,33.6 Q38.6,30.4 31,30.8 Q23.4,30.4 22.4,33.6 Z",
                     [(25.6, 33.4), (31, 35.2), (36.4, 33.4)])
    p += face(31, 22.5, 1, HAIR_BROWN, "king", beard=HAIR_BROWN)
    p += crown(doc, 31.4, 17.2, 11, 7, "points")
    p.append(suit_sign(doc, DENARI, 32.6, 43.4, 0.82))
    p += arm([(24.2, 35), (21.6, 42.6), (24.4, 45.6)], RED, 3.8, GOLD, hand_angle=-20)
    p += arm([(38.2, 35), (42.4, 42), (40.4, 45.4)], RED, 3.8, GOLD, hand_angle=200)
    return p


def re_coppe(doc):
    """Facing left, old and grey-bearded under a lily crown, raising the cup
    high in his right hand, the left on his belt."""
    robe = shade_lr(doc, GREEN, 0.55)
    cloak = shade_lr(doc, RED, 0.5)
    p = [ground(doc)]
    p.append(path("M24,30.4 Q12,50 15,70 Q11,80 13.6,88.6 Q24,90.6 30,89 Z", fill=cloak,
                  stroke=INK, stroke_width=0.7))
    p += feet((27.4, 90.6), (36, 90.6))
    p.append(path("M25,33 L37.4,33 Q39,60 43,88.8 Q31,91.2 19.4,88.8 Q23,60 25,33 Z",
                  fill=robe, stroke=INK, stroke_width=0.7))
    for x0, x1 in ((28.6, 25.4), (34, 37.6)):
        p.append(path(f"M{x0},56 L{x1},88", stroke=shade(GREEN, 0.5), stroke_width=0.55))
    p.append(path("M19.6,85.8 Q31,88.6 42.8,85.8", fill="none", stroke=GOLD, stroke_width=1.5))
    p.append(rect(23.8, 50.6, 15.6, 2.8, fill=GOLD, stroke=INK, stroke_width=0.4))
    p += arm([(25.2, 35), (21.6, 44), (26.2, 51.4)], GREEN, 4.6, GOLD, hand_angle=10)
    p.append(path("M23.4,33.8 Q31,37 39,33.6 L38.4,31.4 Q31,29.6 24,31.6 Z", fill=GOLD,
                  stroke=INK, stroke_width=0.5))
    p += face(31, 22.5, 1, HAIR_GREY, "king", beard=HAIR_GREY)
    p.append(path("M27.6,27.4 Q28.6,33.6 31.8,34.8 Q33.6,31.6 34.8,28.6 Z", fill=HAIR_GREY,
                  stroke=INK, stroke_width=0.4))
    p += crown(doc, 31.2, 17.2, 11.6, 7.4, "fleur")
    p.append(suit_sign(doc, COPPE, 44.2, 22.4, 0.74))
    p += arm([(37.4, 35), (43.4, 35.2), (44.4, 31.6)], GREEN, 4.6, GOLD, hand_angle=-90)
    return facing_left(p)


def re_bastoni(doc):
    """Facing right under a closed crown, in a short tunic and hose, leaning
    on the club set on the ground, his other fist on his hip."""
    tunic = shade_lr(doc, BLUE, 0.55)
    cloak = shade_lr(doc, YELLOW, 0.6)
    p = [ground(doc)]
    p.append(path("M24,31 Q17,46 15.4,72 Q20,75 25,72 L26,40 Z", fill=cloak, stroke=INK,
                  stroke_width=0.7))
    for x0, x1, x2 in ((28.6, 27.6, 27.6), (33.6, 35.6, 37)):
        p.append(limb([(x0, 66), (x1, 78), (x2, 88.4)], 3.6, RED))
    p += feet((27.2, 90.2), (38, 90.2))
    p.append(path("M24.4,33 L37.6,33 Q40.6,52 42.4,69.4 Q31,72.6 19.8,69.4 Q22,52 24.4,33 Z",
                  fill=tunic, stroke=INK, stroke_width=0.7))
    p += ermine_band("M20,66.6 Q31,69.6 42.2,66.6 L42.4,69.4 Q31,72.6 19.8,69.4 Z",
                     [(24, 68.6), (31, 69.8), (38, 68.6)])
    p.append(rect(22.8, 49.4, 16.8, 2.8, fill=GOLD, stroke=INK, stroke_width=0.4))
    p += arm([(24.4, 35), (19.6, 42.4), (23.4, 49.6)], BLUE, 4.2, GOLD, hand_angle=30)
    p += ermine_band("M22.8,34 Q31,37.6 39.4,34 Q38.4,31 31,31.2 Q23.6,31 22.8,34 Z",
                     [(26, 33.6), (31, 34.8), (36, 33.6)])
    p += face(31, 22.5, 1, HAIR_DARK, "king", beard=HAIR_DARK)
    p += crown(doc, 31.4, 17.4, 11, 8, "arched")
    p.append(in_hand(doc, BASTONI, (43.4, 55), 1.0, 3, -15))
    p += arm([(37.8, 35), (43.4, 44), (42.6, 53.4)], BLUE, 4.2, GOLD, hand_angle=10)
    return p


def re_spade(doc):
    """Facing left in armour under a tall crown, red-bearded, the sword
    resting on his shoulder."""
    cloak = shade_lr(doc, RED, 0.5)
    steel = doc.linear([(0, STEEL_LIGHT), (0.5, STEEL_GREY), (1, STEEL_DARK)], 0, 0, 1, 0)
    p = [ground(doc)]
    p.append(path("M25,31 Q12,56 14.6,88.4 Q21,90.4 28,88.6 L30,40 Z", fill=cloak, stroke=INK,
                  stroke_width=0.7))
    for x0, x1, x2 in ((28, 26.6, 26.8), (34, 35.6, 36.8)):
        p.append(limb([(x0, 64), (x1, 77), (x2, 88.4)], 3.8, YELLOW))
        p.append(ellipse(x1, 77, 2.2, 1.6, fill=steel, stroke=INK, stroke_width=0.4))
    p += feet((26.4, 90.2), (37.6, 90.2))
    p.append(path("M25,32.4 L37,32.4 Q39.4,44 38.4,54 L24,54 Q22.6,44 25,32.4 Z", fill=steel,
                  stroke=INK, stroke_width=0.7))
    p.append(path("M31,34 L31,52.6 M26,42 Q31,44.6 36.4,42", fill="none", stroke=STEEL_DARK,
                  stroke_width=0.5))
    for k in range(4):
        x = 22.4 + k * 4.4
        p.append(path(f"M{x},53.6 L{x + 4.4},53.6 L{x + 4.6 + (k - 1.5) * 0.6},66.4 "
                      f"L{x - 0.2 + (k - 1.5) * 0.6},66.4 Z", fill=BLUE, stroke=INK,
                      stroke_width=0.5))
    p.append(rect(23.4, 52, 15.6, 2.6, fill=GOLD, stroke=INK, stroke_width=0.4))
    p += arm([(25.4, 35), (23.4, 44), (27.6, 52)], RED, 4, GOLD, hand_angle=30)
    p.append(path("M23.6,34.4 Q25,30.4 30,31 L29.4,36 Z", fill=steel, stroke=INK,
                  stroke_width=0.45))
    p += face(31, 22.5, 1, HAIR_RED, "king", beard=HAIR_RED)
    p += crown(doc, 31.4, 17.2, 10.6, 8, "tall")
    p.append(in_hand(doc, SPADE, (37.6, 47.4), 0.96, 12, 13.6))
    p += arm([(37, 35), (41.8, 42.6), (37.8, 46.4)], RED, 4, GOLD, hand_angle=170)
    return facing_left(p)


def figure_group(parts):
    """Figures stand a little smaller than the card so the values stay clear."""
    return [group(parts, transform="translate(31,52) scale(0.96) translate(-31,-52)")]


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
