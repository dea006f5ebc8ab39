"""The four horsemen (cavallo, 9): the horse and its rider, each drawn
facing right on the 62 x 100 card and mirrored when it faces left."""

from svg_kit import *  # noqa: F401,F403
from figure_parts import *  # noqa: F401,F403

HORSE_POSES = {
    "walk": ([(42.5, 69), (47, 76.5), (46, 82.5)], [(38.5, 69), (38.5, 80), (37.8, 89.5)],
             [(19.5, 67.5), (16.5, 79), (18.2, 89.5)], [(23.5, 69), (24.5, 79), (26.5, 89)]),
    "stand": ([(42, 69), (42.8, 80), (42.2, 89.5)], [(38.5, 69), (37.4, 80), (36.4, 89.5)],
              [(19.5, 67.5), (17, 79), (18.6, 89.5)], [(23.5, 69), (22, 79), (23, 89.5)]),
    "prance": ([(42.5, 68), (48.5, 71), (47.4, 77)], [(39, 68.5), (44, 72.5), (43.2, 78.5)],
               [(19.5, 67.5), (19, 79), (21.5, 89.5)], [(23.5, 69), (26, 79), (27.5, 89.5)]),
}


def horse(doc, coat, mane, pose="walk", head_up=0.0, trim=RED, cloth=BLUE):
    """A horse facing right, its body on y 56..73 over x 12..46, neck and
    head reaching up to the right; legs by `pose`; `head_up` lifts the head.
    Returns its parts drawn under the rider's near leg."""
    dark = shade(coat, 0.72)
    body = doc.linear([(0, shade(coat, 1.12)), (1, shade(coat, 0.85))])
    hu = head_up
    near_fore, far_fore, near_hind, far_hind = HORSE_POSES[pose]
    out = []
    # far legs first, in the shade
    for leg in (far_fore, far_hind):
        out.append(limb(leg, 2.9, dark))
        out.append(hoof(*leg[-1]))
    # tail
    out.append(path("M13.5,59 Q7,62 6.5,70 Q6.2,76 8.6,80.5 Q9.4,74 11.2,69.5 Q12,65 14.5,62 Z",
                    fill=mane, stroke=INK, stroke_width=0.45))
    # body, neck and head in one outline
    out.append(path(
        f"M14,58 C20,55 30,57.2 38,56.2 C41,52 {num(44 - hu * 0.4)},{num(46 - hu)} {num(47.5)},{num(42 - hu)} "
        f"L{num(48.2)},{num(37.6 - hu)} L{num(50)},{num(40.8 - hu)} "
        f"C{num(52.6)},{num(41.4 - hu)} {num(55.4)},{num(45.4 - hu)} {num(57.4)},{num(50 - hu)} "
        f"C{num(58)},{num(52 - hu)} {num(57)},{num(53.8 - hu)} {num(55)},{num(53.2 - hu)} "
        f"C{num(52.6)},{num(52.2 - hu)} {num(50.4)},{num(50.8 - hu)} {num(48.6)},{num(51.2 - hu)} "
        f"C46.6,54 45.6,58 45.2,62 C45,66 43.6,70 41,71.6 C34,73.4 24,73.4 19,71.2 "
        f"C14,70 11.6,66 12,62 C12.3,60 13,59 14,58 Z",
        fill=body, stroke=INK, stroke_width=0.65, stroke_linejoin="round"))
    # near legs
    for leg in (near_hind, near_fore):
        out.append(limb(leg, 3.2, coat))
        out.append(hoof(*leg[-1]))
    # mane along the crest, eye, nostril, mouth
    out.append(path(f"M38.6,56.6 C41.4,52.4 {num(44.4 - hu * 0.4)},{num(46.6 - hu)} {num(47.6)},{num(42.4 - hu)} "
                    f"L{num(49.2)},{num(41.6 - hu)} C{num(47.4)},{num(46.6 - hu)} 45,51.6 41.6,57.2 Z",
                    fill=mane, stroke=INK, stroke_width=0.4))
    out.append(circle(51.8, 45.2 - hu, 0.65, fill=INK))
    out.append(circle(56.4, 50.6 - hu, 0.4, fill=INK))
    # bridle: a noseband and a cheek strap up to the poll
    out.append(path(f"M53.4,{num(49.4 - hu)} L57.6,{num(50.6 - hu)} M53.4,{num(49.4 - hu)} "
                    f"L49.4,{num(41.8 - hu)}", fill="none", stroke=trim, stroke_width=0.8,
                    stroke_linecap="round"))
    # saddle cloth and saddle: on the back only, the legs stay free
    out.append(path("M25,56.6 Q31,55.4 37.4,56 L38.4,66 Q31.5,68.2 24.6,66.4 Z", fill=cloth,
                    stroke=INK, stroke_width=0.5))
    out.append(path("M25.4,64.8 Q31.5,66.6 38.2,64.4", fill="none", stroke=trim, stroke_width=1.0))
    out.append(path("M26.4,56.4 Q31.4,57.6 36.6,55.4 L36.2,58.4 Q31.4,60 26.8,58.8 Z",
                    fill=BROWN, stroke=INK, stroke_width=0.45))
    return out


def hoof(x, y):
    return rect(x - 1.7, y - 1.1, 3.4, 2.2, rx=0.5, fill=INK)


def reins(hu, hand_at):
    """Reins from the horse's mouth to the rider's hand."""
    hx, hy = hand_at
    return path(f"M55.4,{num(52.4 - hu)} Q{num((55 + hx) / 2)},{num(max(52 - hu, hy) + 3)} "
                f"{num(hx)},{num(hy)}", fill="none", stroke=INK, stroke_width=0.5)


def rider_leg(hip, knee, foot, hose, boot=INK):
    """The rider's near leg hanging down the horse's side, with a stirrup."""
    fx, fy = foot
    return [limb([hip, knee, foot], 3.6, hose),
            path(f"M{num(fx - 1.8)},{num(fy - 1.4)} L{num(fx + 2.6)},{num(fy - 0.6)} "
                 f"Q{num(fx + 3.6)},{num(fy + 1.4)} {num(fx + 1.6)},{num(fy + 1.6)} "
                 f"L{num(fx - 1.8)},{num(fy + 1.4)} Z", fill=boot),
            path(f"M{num(fx - 1.6)},{num(fy + 2)} L{num(fx + 2.2)},{num(fy + 2)}", stroke=GOLD_DARK,
                 stroke_width=0.8)]




def rider_torso(doc, colour, trim, belt=GOLD, lean=0.0):
    """The rider's body from the saddle (y 57) up to the shoulders (y 38)."""
    l = lean
    body = shade_lr(doc, colour)
    return [path(f"M{num(25.4 + l)},38.8 Q{num(31 + l)},36.6 {num(36.6 + l)},38.8 L38,57.6 "
                 f"Q31,59.4 24.6,57.6 Z", fill=body, stroke=INK, stroke_width=0.65),
            path(f"M{num(29 + l * 0.7)},39.4 L{num(31 + l * 0.5)},47 L{num(33 + l * 0.7)},39.4",
                 fill="none", stroke=trim, stroke_width=0.9),
            rect(24.9, 51, 12.8, 2.4, fill=belt, stroke=INK, stroke_width=0.35)]


def cavallo_denari(doc):
    """A white horse walking right; the rider, in a beret, holds the coin up
    high and the reins low."""
    hu = 0
    p = [ground(doc)]
    p += horse(doc, "#f2ede4", HAIR_FAIR, "walk", hu, RED, BLUE)
    p += rider_torso(doc, RED, GOLD, BLUE)
    p += rider_leg((32, 57), (36.4, 63), (34.4, 71.4), BLUE)
    p += arm([(26, 40), (25.4, 48), (34.6, 51.8)], RED, 3.4, GOLD, hand_angle=0)
    p.append(reins(hu, (35.6, 51.6)))
    p.append(rect(29.4, 33.4, 3.2, 4.6, fill=SKIN, stroke=INK, stroke_width=0.4))
    p += face(31, 29, 1, HAIR_BROWN, "youth")
    p += beret(31.4, 20.2, GOLD, RED, WHITE)
    p += arm([(36.2, 40), (42.6, 37.6), (44.6, 30.2)], RED, 3.4, GOLD, hand_angle=-85)
    p.append(suit_sign(doc, DENARI, 45.2, 22.2, 0.72))
    p.append(hand(44.6, 29, -85))
    return p


def cavallo_coppe(doc):
    """A bay horse standing, facing left, head raised; the rider, in a
    brimmed hat, holds the cup out before him."""
    hu = 2.5
    p = [ground(doc)]
    p += horse(doc, "#a5663a", HAIR_DARK, "stand", hu, GOLD, RED)
    p += rider_torso(doc, BLUE, GOLD, RED, lean=0.6)
    p += rider_leg((32, 57), (35.6, 63.6), (33.2, 71.6), RED)
    p.append(reins(hu, (34.4, 50)))
    p += arm([(26.4, 40), (27.6, 47.6), (33.2, 50.2)], BLUE, 3.4, GOLD, hand_angle=10)
    p.append(rect(29.8, 33.4, 3.2, 4.6, fill=SKIN, stroke=INK, stroke_width=0.4))
    p += face(31.4, 29, 1, HAIR_DARK, "youth")
    p += brimmed_hat(31.8, 19.6, GOLD, RED)
    p.append(suit_sign(doc, COPPE, 45.4, 33.2, 0.74))
    p += arm([(36.6, 40), (41.2, 44), (44.2, 41.6)], BLUE, 3.4, GOLD, hand_angle=-20)
    return facing_left(p)


def cavallo_bastoni(doc):
    """A dark horse prancing right; the rider swings the club over his head."""
    hu = 3.5
    p = [ground(doc)]
    p.append(in_hand(doc, BASTONI, (40.8, 27.6), 0.84, 32, 15))
    p += horse(doc, "#6e4a34", "#2a1a10", "prance", hu, GOLD, GREEN)
    p += rider_torso(doc, GREEN, YELLOW, RED, lean=-0.6)
    p += rider_leg((32, 57), (37, 62.4), (35.6, 70.8), YELLOW)
    p.append(reins(hu, (33.6, 49.6)))
    p += arm([(25.6, 40), (26.6, 47.6), (32.4, 49.8)], GREEN, 3.4, YELLOW, hand_angle=10)
    p.append(rect(29, 33.4, 3.2, 4.6, fill=SKIN, stroke=INK, stroke_width=0.4))
    p += face(30.6, 29, 0.9, HAIR_RED, "youth")
    p += beret(30.8, 20.4, RED, YELLOW, GREEN)
    p += arm([(36, 40), (41.4, 36.2), (40.8, 30)], GREEN, 3.4, YELLOW, hand_angle=-95)
    return p


def cavallo_spade(doc):
    """A grey horse walking left, head low; the rider, helmeted, holds the
    sword up and forward."""
    hu = -1.5
    p = [ground(doc)]
    p.append(in_hand(doc, SPADE, (43.4, 40.6), 0.82, 30, 13.6))
    p += horse(doc, "#c3c7cc", "#555a63", "walk", hu, RED, YELLOW)
    p += rider_torso(doc, BLUE, YELLOW, RED)
    p += rider_leg((32, 57), (36.6, 63), (34.8, 71.6), RED)
    p.append(reins(hu, (33, 51.4)))
    p += arm([(26, 40), (26.4, 48), (32, 51.4)], BLUE, 3.4, YELLOW, hand_angle=0)
    p.append(rect(29.4, 33.4, 3.2, 4.6, fill=SKIN, stroke=INK, stroke_width=0.4))
    p += face(31, 29, 1, HAIR_BROWN, "youth")
    p += helmet(doc, 31.2, 19.8, RED)
    p += arm([(36.4, 40), (40.6, 44.6), (43, 41.4)], BLUE, 3.4, YELLOW, hand_angle=-60)
    return facing_left(p)


