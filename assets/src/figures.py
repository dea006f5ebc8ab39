"""The court figures."""

import math

from svg_kit import *  # noqa: F401,F403
from suit_signs import coin, cup, baton, sword

# ---------------------------------------------------------------------------
# Figures: page girl (8), horseman (9), king (10)
# ---------------------------------------------------------------------------


def head(doc, cx, cy, hair, beard=None, long_hair=False, facing=0):
    """A face with eyes and mouth; `facing` shifts the features sideways."""
    skin = doc.radial([(0, "#fde3c5"), (1, SKIN_SHADE)], cx=0.4, cy=0.4, r=0.7)
    parts = []
    if long_hair:
        # two locks falling behind the face onto the shoulders
        for side in (-1, 1):
            parts.append(path(
                f"M{num(cx + side * 4.6)},{num(cy - 3.4)} "
                f"C{num(cx + side * 8.2)},{num(cy + 1.5)} {num(cx + side * 8.6)},{num(cy + 9)} "
                f"{num(cx + side * 6.6)},{num(cy + 12.6)} L{num(cx + side * 3.4)},{num(cy + 11.2)} "
                f"C{num(cx + side * 4.8)},{num(cy + 7)} {num(cx + side * 4.6)},{num(cy + 3)} "
                f"{num(cx + side * 3.6)},{num(cy)} Z",
                fill=hair, stroke=INK, stroke_width=0.5))
    parts.append(ellipse(cx, cy, 4.9, 5.8, fill=skin, stroke=INK, stroke_width=0.6))
    parts.append(path(
        f"M{num(cx - 5)},{num(cy - 0.5)} Q{num(cx - 5.4)},{num(cy - 6.8)} {num(cx)},{num(cy - 6.2)} "
        f"Q{num(cx + 5.4)},{num(cy - 6.8)} {num(cx + 5)},{num(cy - 0.5)} "
        f"Q{num(cx + 3)},{num(cy - 4.4)} {num(cx)},{num(cy - 4.2)} Q{num(cx - 3)},{num(cy - 4.4)} "
        f"{num(cx - 5)},{num(cy - 0.5)} Z", fill=hair, stroke=INK, stroke_width=0.4))
    ex = cx + facing
    parts.append(circle(ex - 1.9, cy - 0.6, 0.65, fill=INK))
    parts.append(circle(ex + 1.9, cy - 0.6, 0.65, fill=INK))
    parts.append(path(f"M{num(ex - 0.4)},{num(cy + 0.2)} L{num(ex - 0.9)},{num(cy + 2)} "
                      f"L{num(ex + 0.2)},{num(cy + 2.1)}", fill="none", stroke=SKIN_SHADE,
                      stroke_width=0.5))
    if beard:
        parts.append(path(
            f"M{num(cx - 4.6)},{num(cy + 1)} Q{num(cx - 4.4)},{num(cy + 8.6)} {num(cx)},{num(cy + 9.4)} "
            f"Q{num(cx + 4.4)},{num(cy + 8.6)} {num(cx + 4.6)},{num(cy + 1)} "
            f"Q{num(cx + 3)},{num(cy + 3.8)} {num(cx)},{num(cy + 3.4)} Q{num(cx - 3)},{num(cy + 3.8)} "
            f"{num(cx - 4.6)},{num(cy + 1)} Z", fill=beard, stroke=INK, stroke_width=0.4))
        parts.append(path(f"M{num(ex - 1.3)},{num(cy + 3.5)} Q{num(ex)},{num(cy + 4.3)} "
                          f"{num(ex + 1.3)},{num(cy + 3.5)}", fill="none", stroke="#a02020",
                          stroke_width=0.6))
    else:
        parts.append(path(f"M{num(ex - 1.2)},{num(cy + 3)} Q{num(ex)},{num(cy + 3.9)} "
                          f"{num(ex + 1.2)},{num(cy + 3)}", fill="none", stroke="#c02828",
                          stroke_width=0.7))
        parts.append(circle(ex - 2.9, cy + 1.8, 0.9, fill="#f2a0a0", fill_opacity=0.7))
        parts.append(circle(ex + 2.9, cy + 1.8, 0.9, fill="#f2a0a0", fill_opacity=0.7))
    return parts


def hand(cx, cy, r=1.9):
    return circle(cx, cy, r, fill=SKIN, stroke=INK, stroke_width=0.5)


def held(doc, suit, hx, hy, size=1.0, angle=0):
    """The suit symbol held in a hand at (hx, hy): coins and cups rest on
    the hand, batons and swords are gripped near their lower end."""
    if suit == DENARI:
        return [group([coin(doc)], transform=tr(hx, hy - 7.2 * size, 0.78 * size)), hand(hx, hy)]
    if suit == COPPE:
        return [group([cup(doc)], transform=tr(hx, hy - 9.5 * size, 0.82 * size)), hand(hx, hy)]
    # long symbols are gripped this far below their centre (in symbol units)
    grip = 14 if suit == BASTONI else 13.6
    sym = baton(doc) if suit == BASTONI else sword(doc)
    a = math.radians(angle)
    cx, cy = hx + math.sin(a) * grip * size, hy - math.cos(a) * grip * size
    return [group([sym], transform=tr(cx, cy, size, angle)), hand(hx, hy)]


def symbol_arm(doc, suit, shoulder, sleeve, width, round_pose, long_pose):
    """The arm that shows the suit symbol: raised high for coins and cups
    (round_pose = elbow, hand, size), lower with a baton or sword standing
    up from the fist (long_pose = elbow, hand, size, angle)."""
    if suit in (DENARI, COPPE):
        elbow, fist, size = round_pose
        angle = 0
    else:
        elbow, fist, size, angle = long_pose
    return [limb([shoulder, elbow, fist], width, sleeve)] + held(doc, suit, *fist, size, angle)


def figure_group(parts):
    """Figures are drawn on a 62 x 100 stage; shrink them a little towards
    the top so the lower corner value stays clear."""
    return [group(parts, transform="translate(31,6) scale(0.93) translate(-31,-6)")]


def ground(doc):
    grass = doc.linear([(0, "#8cc85a"), (1, "#4c8a2a")])
    return path("M7,92.5 Q31,88.5 55,92.5 L55,95 Q31,97 7,95 Z", fill=grass,
                stroke=GREEN_DARK, stroke_width=0.4)


def figure_fante(doc, suit):
    """A girl in a long dress, her suit symbol raised in her right hand."""
    main, second, trim = COSTUME[suit]
    skirt = doc.linear([(0, main), (0.55, main), (1, shade(main, 0.6))], 0, 0, 1, 0)
    parts = [ground(doc)]
    # feet
    parts.append(ellipse(26, 92.2, 3.2, 1.6, fill=INK))
    parts.append(ellipse(36, 92.2, 3.2, 1.6, fill=INK))
    # skirt with folds and hem
    parts.append(path("M23,52 L39,52 Q44,70 48,90 Q31,93.5 14,90 Q18,70 23,52 Z",
                      fill=skirt, stroke=INK, stroke_width=0.7))
    for x0, x1 in ((27, 23), (31, 31), (35, 39)):
        parts.append(path(f"M{x0},55 Q{(x0 + x1) / 2 + 0.5},72 {x1},90.5", fill="none",
                          stroke=shade(main, 0.55), stroke_width=0.6))
    parts.append(path("M14.6,87.6 Q31,91 47.4,87.6 L48,90 Q31,93.5 14,90 Z", fill=trim,
                      stroke=INK, stroke_width=0.5))
    # apron
    parts.append(path("M26.5,53 L35.5,53 L37,78 Q31,80 25,78 Z", fill="#fbf7ec",
                      stroke=INK, stroke_width=0.5))
    # left arm on the hip
    parts.append(limb([(23.5, 35), (17.5, 45), (23, 52)], 4.2, second))
    parts.append(hand(23.5, 52))
    # bodice
    parts.append(path("M23,34 Q31,31 39,34 L38.5,46 L40,53 L22,53 L23.5,46 Z",
                      fill=second, stroke=INK, stroke_width=0.7))
    parts.append(path("M27,34.5 L31,44 L35,34.5", fill="none", stroke=trim, stroke_width=0.9))
    parts.append(rect(22.5, 49.6, 17, 3.2, fill=trim, stroke=INK, stroke_width=0.4))
    # neck and head
    parts.append(rect(29.4, 27, 3.2, 5.5, fill=SKIN, stroke=INK, stroke_width=0.4))
    parts.extend(head(doc, 31, 22.5, "#b86a1e", long_hair=True))
    # cap with a feather
    parts.append(path("M25,18.5 Q26,12.2 32,12.6 Q38,12.8 37.6,18 Q31,15.8 25,18.5 Z",
                      fill=main, stroke=INK, stroke_width=0.5))
    parts.append(path("M35.5,14 Q41,6 44,9.5 Q40,10 36.4,15.2 Z", fill=WHITE,
                      stroke=INK, stroke_width=0.4))
    # right arm with the symbol
    parts += symbol_arm(doc, suit, (38.5, 35), second, 4.2,
                        ((44.5, 38), (46, 28.5), 1.0), ((45, 46), (46.5, 41), 0.82, 8))
    return figure_group(parts)


def figure_cavallo(doc, suit):
    """A rider on a horse walking to the left, the horse in a caparison of
    the suit's colours."""
    main, second, trim = COSTUME[suit]
    coat = doc.linear([(0, "#fbf8f2"), (1, "#c9c2b6")])
    drape = doc.linear([(0, main), (1, shade(main, 0.65))])
    parts = [ground(doc)]
    horse = "#f4efe6"
    # far legs (darker), then body, near legs
    for pts_ in ([(40, 72), (41.5, 82), (40.5, 91)], [(22, 71), (19, 79), (22, 84)]):
        parts.append(limb(pts_, 3.2, "#d7cfc2"))
    parts.append(limb([(48, 69), (50.5, 80), (48.5, 91)], 3.4, horse))
    parts.append(limb([(25, 71), (25.5, 81), (26, 91)], 3.4, horse))
    for hx, hy in ((26.6, 91.3), (49, 91.3), (40.8, 91.3)):
        parts.append(rect(hx - 2.2, hy - 1.3, 4.2, 2.2, fill=INK, rx=0.6))
    parts.append(rect(20.2, 83.2, 3.6, 2.2, fill=INK, rx=0.6,
                      transform="rotate(-40 22 84)"))
    # tail
    parts.append(path("M52,60 Q58.5,66 55,82 Q53.5,72 50.5,64 Z", fill="#8a6a4a",
                      stroke=INK, stroke_width=0.5))
    # body
    parts.append(path("M22,60 Q35,56 51,60 Q55,66 51,72 Q37,76 22,72 Q17,66 22,60 Z",
                      fill=coat, stroke=INK, stroke_width=0.7))
    # neck and head, reaching up to the left
    parts.append(path("M28,60 Q22,52 20,45.6 L16.2,39.8 Q14.6,40.4 13.6,42 "
                      "Q9,46.6 5.4,50.4 Q4.2,52.6 6,54.2 Q8,55.2 10.6,53.4 L14.2,51.6 "
                      "Q17,61 21.4,69.4 Z", fill=coat, stroke=INK, stroke_width=0.7))
    parts.append(path("M15.2,41 L15.8,36.4 L18,41.2 Z", fill=horse, stroke=INK,
                      stroke_width=0.5))
    # mane along the crest
    parts.append(path("M16.6,40.4 Q22,44 24.6,51 Q27,56 29.6,59.6 Q24.6,57.6 22.6,53 "
                      "Q20.4,47.4 16.4,43.2 Z", fill="#8a6a4a", stroke=INK, stroke_width=0.4))
    parts.append(circle(12.4, 45.6, 0.75, fill=INK))
    parts.append(circle(6.6, 51.8, 0.5, fill=INK))
    # bridle and reins
    parts.append(polyline([(9.2, 53), (11.4, 49.4), (14.6, 44.4), (15.6, 41.6)], fill="none",
                          stroke=second, stroke_width=0.9))
    parts.append(path("M9.4,52.6 Q20,57 30,52.5", fill="none", stroke=INK, stroke_width=0.5))
    # caparison
    hem = "M20.5,59.5 Q36,54.5 52.5,59.5 L52.5,70"
    for i in range(6):
        x = 52.5 - i * 5.3
        hem += f" Q{num(x - 2.6)},{num(74.5 if i % 2 == 0 else 74)} {num(x - 5.3)},{num(71)}"
    hem += " Z"
    parts.append(path(hem, fill=drape, stroke=INK, stroke_width=0.6))
    parts.append(path("M21,65 Q36,61 52.3,65", fill="none", stroke=trim, stroke_width=1.4))
    # the rider: leg, body, arm, head, hat
    parts.append(limb([(35.5, 58), (37.5, 66), (35, 73)], 4.0, second))
    parts.append(path("M32,73 L37.5,73 Q38.5,75.8 35.6,75.8 L32,75.8 Z", fill=INK))
    parts.append(path("M29.5,40 Q34,37.6 38.5,40 L40,58.5 Q34,61 28,58.5 Z", fill=main,
                      stroke=INK, stroke_width=0.7))
    parts.append(rect(28.3, 52, 11.4, 2.4, fill=trim, stroke=INK, stroke_width=0.3))
    parts.append(limb([(30.5, 42), (26, 49), (29.5, 52.5)], 3.4, main))
    parts.append(hand(30, 52.5, 1.6))
    parts.append(rect(32.5, 33.5, 3, 4.5, fill=SKIN, stroke=INK, stroke_width=0.4))
    parts.extend(head(doc, 34, 29, "#5a3414", facing=-0.6))
    # plumed hat
    parts.append(path("M27.5,25 Q34,21.5 40.5,25 Q40,18.5 34,18.3 Q28,18.5 27.5,25 Z",
                      fill=second, stroke=INK, stroke_width=0.5))
    parts.append(path("M28,24.6 L40,24.6", stroke=INK, stroke_width=0.6))
    parts.append(path("M36,19.5 Q37,11.5 43,12 Q39,14.5 37.6,20.5 Z", fill=trim,
                      stroke=INK, stroke_width=0.4))
    # arm with the symbol
    parts += symbol_arm(doc, suit, (38, 42), main, 3.4,
                        ((45, 44), (47.5, 35), 0.95), ((45, 50), (47, 46), 0.8, 14))
    return figure_group(parts)


def figure_re(doc, suit):
    """A crowned king in a long robe and an ermine-trimmed cloak."""
    main, second, trim = COSTUME[suit]
    robe = doc.linear([(0, shade(main, 1.0)), (0.6, main), (1, shade(main, 0.6))], 0, 0, 1, 0)
    cloak = doc.linear([(0, second), (1, shade(second, 0.55))], 0, 0, 1, 0)
    gold = doc.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 1, 0)
    parts = [ground(doc)]
    # cloak behind the figure
    parts.append(path("M22,33 Q12,58 11,90 Q31,93 51,90 Q50,58 40,33 Z", fill=cloak,
                      stroke=INK, stroke_width=0.7))
    # robe
    parts.append(path("M24,35 L38,35 Q42,62 44,90 Q31,92.5 18,90 Q20,62 24,35 Z",
                      fill=robe, stroke=INK, stroke_width=0.7))
    parts.append(path("M31,40 L31,90.5", stroke=trim, stroke_width=1.2))
    # ermine hem
    parts.append(path("M17.8,86.6 Q31,89.4 44.2,86.6 L44.4,90 Q31,92.6 17.6,90 Z",
                      fill=WHITE, stroke=INK, stroke_width=0.5))
    for x in (21, 26, 31, 36, 41):
        parts.append(path(f"M{x},87.9 l0.5,1.5 l-1,0 Z", fill=INK))
    # shoes
    parts.append(ellipse(26, 91.6, 3, 1.5, fill=INK))
    parts.append(ellipse(36, 91.6, 3, 1.5, fill=INK))
    # belt
    parts.append(rect(22.2, 52, 17.6, 2.8, fill=gold, stroke=INK, stroke_width=0.4))
    # left arm across holding a sceptre
    parts.append(line(19.5, 30, 17, 82, stroke=INK, stroke_width=1.9, stroke_linecap="round"))
    parts.append(line(19.5, 30, 17, 82, stroke=GOLD, stroke_width=1.0, stroke_linecap="round"))
    parts.append(circle(19.6, 29, 2, fill=gold, stroke=INK, stroke_width=0.4))
    parts.append(limb([(25, 37), (20, 46), (18.6, 54)], 4.4, main))
    parts.append(hand(18.6, 54.5))
    # ermine collar
    parts.append(path("M22,34.5 Q31,40 40,34.5 Q39,31.6 31,32 Q23,31.6 22,34.5 Z",
                      fill=WHITE, stroke=INK, stroke_width=0.5))
    for x in (25, 31, 37):
        parts.append(path(f"M{x},34.4 l0.5,1.4 l-1,0 Z", fill=INK))
    # head with beard
    parts.extend(head(doc, 31, 23.5, "#6a4020", beard="#7a4a22"))
    # crown
    parts.append(path("M25,19.5 L24.4,11.2 L27.4,14.6 L29.4,9.4 L31,13.6 L32.6,9.4 "
                      "L34.6,14.6 L37.6,11.2 L37,19.5 Q31,17.6 25,19.5 Z",
                      fill=gold, stroke=INK, stroke_width=0.6))
    for x, y, c in ((24.4, 11.2, RED), (29.4, 9.4, BLUE), (32.6, 9.4, BLUE), (37.6, 11.2, RED)):
        parts.append(circle(x, y, 0.9, fill=c, stroke=INK, stroke_width=0.3))
    parts.append(circle(31, 16.6, 1.1, fill=RED, stroke=INK, stroke_width=0.3))
    # right arm with the symbol
    parts += symbol_arm(doc, suit, (37.5, 37), main, 4.4,
                        ((44, 43), (46.5, 34.5), 1.05), ((45, 50), (46.5, 45), 0.85, 10))
    return figure_group(parts)


FIGURES = {8: figure_fante, 9: figure_cavallo, 10: figure_re}

