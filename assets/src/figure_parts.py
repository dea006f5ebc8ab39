"""Reusable parts of the court figures: faces, hands, arms, crowns, hats and the
suit sign held in a hand.

Figures are drawn facing right on the 62 x 100 card; a figure that faces left
is mirrored as a whole (see `facing_left`). Every part takes its own place and
proportions, so that the twelve figures share one hand and one palette but
not one outline.
"""

import math

from svg_kit import *  # noqa: F401,F403
from suit_signs import coin, cup, baton, sword

HAIR_FAIR = "#d9a441"
HAIR_BROWN = "#7a4520"
HAIR_DARK = "#3b2415"
HAIR_RED = "#a8481c"
HAIR_GREY = "#d6d0c4"
ERMINE = "#fbf8f0"
LIPS = "#c02828"
CHEEK = "#f2a0a0"
STEEL_GREY = "#aab4c0"

GOLD_FILL = [(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]


def facing_left(parts):
    """Mirror a figure drawn facing right about the card's upright axis."""
    return [group(parts, transform=f"translate({CARD_W},0) scale(-1,1)")]


def ground(doc, x0=15, x1=47, y=91):
    grass = doc.linear([(0, "#8cc85a"), (1, "#4c8a2a")])
    mid = (x0 + x1) / 2
    return path(f"M{x0},{y + 0.5} Q{mid},{y - 3.5} {x1},{y + 0.5} L{x1},{y + 2.5} "
                f"Q{mid},{y + 4.5} {x0},{y + 2.5} Z", fill=grass, stroke=GREEN_DARK,
                stroke_width=0.4)


def face(cx, cy, turn=1.0, hair=HAIR_BROWN, kind="youth", beard=None, rx=4.3, ry=5.2):
    """A head seen three-quarters towards the right (`turn` 0 looks straight
    out). kind: "girl" (long hair behind, rosy cheeks), "youth" (a bob),
    "king" (hair to the neck; with `beard`, a beard and moustache)."""
    out = []
    back = cx - turn * 1.2
    if kind == "girl":
        out.append(path(f"M{num(back - 3.6)},{num(cy - 3)} C{num(back - 7.4)},{num(cy + 3)} "
                        f"{num(back - 6.6)},{num(cy + 10)} {num(back - 3.2)},{num(cy + 13)} "
                        f"L{num(back + 0.6)},{num(cy + 8)} L{num(back - 1)},{num(cy)} Z",
                        fill=hair, stroke=INK, stroke_width=0.45))
    elif kind == "king":
        out.append(path(f"M{num(back - 3.9)},{num(cy - 2)} Q{num(back - 6)},{num(cy + 4)} "
                        f"{num(back - 3.6)},{num(cy + 7.6)} L{num(back)},{num(cy + 6)} Z",
                        fill=hair, stroke=INK, stroke_width=0.45))
    # the head, with the chin and nose towards where it looks
    n = cx + turn * rx
    out.append(path(
        f"M{num(cx - rx)},{num(cy - 0.6)} C{num(cx - rx)},{num(cy - ry - 1.2)} "
        f"{num(cx + rx)},{num(cy - ry - 1.2)} {num(cx + rx * (1 - 0.1 * turn))},{num(cy - 1.6)} "
        f"L{num(n + turn * 1.1)},{num(cy + 1.2)} L{num(n - turn * 0.2)},{num(cy + 1.9)} "
        f"C{num(cx + rx * 0.9)},{num(cy + ry)} {num(cx - rx * 0.6)},{num(cy + ry + 0.6)} "
        f"{num(cx - rx)},{num(cy - 0.6)} Z", fill=SKIN, stroke=INK, stroke_width=0.55,
        stroke_linejoin="round"))
    ex = cx + turn * 1.1
    for dx, r in ((-1.8 + turn * 0.2, 0.55), (1.6, 0.6)):
        out.append(ellipse(ex + dx, cy - 0.7, r, 0.72, fill=INK))
        out.append(path(f"M{num(ex + dx - 0.9)},{num(cy - 2)} Q{num(ex + dx)},{num(cy - 2.6)} "
                        f"{num(ex + dx + 0.9)},{num(cy - 2)}", fill="none", stroke=INK,
                        stroke_width=0.35))
    out.append(path(f"M{num(ex + 0.4)},{num(cy - 0.2)} L{num(ex + 0.9)},{num(cy + 1.6)} "
                    f"L{num(ex - 0.1)},{num(cy + 1.8)}", fill="none", stroke=SKIN_SHADE,
                    stroke_width=0.45))
    if kind == "girl":
        out.append(circle(ex - 2.4, cy + 1.7, 0.95, fill=CHEEK, fill_opacity=0.75))
    # hair over the top of the head
    if kind == "girl":
        out.append(path(f"M{num(cx - rx - 0.3)},{num(cy + 0.5)} Q{num(cx - rx)},{num(cy - ry - 1.8)} "
                        f"{num(cx + 1)},{num(cy - ry - 0.9)} Q{num(cx + rx + 0.6)},{num(cy - ry)} "
                        f"{num(cx + rx * 0.95)},{num(cy - 2.4)} Q{num(cx + 0.8)},{num(cy - 4.6)} "
                        f"{num(cx - 1.8)},{num(cy - 2.8)} Q{num(cx - 2.6)},{num(cy - 0.8)} "
                        f"{num(cx - rx - 0.3)},{num(cy + 0.5)} Z",
                        fill=hair, stroke=INK, stroke_width=0.4))
    else:
        low = cy + (3.4 if kind == "youth" else 2)
        out.append(path(f"M{num(cx - rx - 0.4)},{num(low)} Q{num(cx - rx - 0.6)},{num(cy - ry - 1.6)} "
                        f"{num(cx + 1)},{num(cy - ry - 0.8)} Q{num(cx + rx + 0.4)},{num(cy - ry + 0.2)} "
                        f"{num(cx + rx * 0.9)},{num(cy - 2.6)} Q{num(cx + 0.6)},{num(cy - 3.8)} "
                        f"{num(cx - 1.4)},{num(cy - 1.6)} L{num(cx - 1.8)},{num(low - 0.6)} Z",
                        fill=hair, stroke=INK, stroke_width=0.4))
    if beard:
        out.append(path(f"M{num(cx - 1.8)},{num(cy + 1.4)} Q{num(cx - 2.2)},{num(cy + ry + 3.6)} "
                        f"{num(ex + 1)},{num(cy + ry + 3.2)} Q{num(n + 0.4)},{num(cy + ry + 0.6)} "
                        f"{num(n - turn * 0.3)},{num(cy + 2.4)} Q{num(ex + 1)},{num(cy + 4.2)} "
                        f"{num(cx - 1.8)},{num(cy + 1.4)} Z", fill=beard, stroke=INK,
                        stroke_width=0.4))
        out.append(path(f"M{num(ex - 1)},{num(cy + 2.9)} Q{num(ex + 0.6)},{num(cy + 2)} "
                        f"{num(ex + 2.4)},{num(cy + 3)}", fill="none", stroke=beard,
                        stroke_width=1.1, stroke_linecap="round"))
        out.append(path(f"M{num(ex)},{num(cy + 4.1)} L{num(ex + 1.5)},{num(cy + 4.1)}",
                        stroke=LIPS, stroke_width=0.55))
    else:
        out.append(path(f"M{num(ex - 0.4)},{num(cy + 3.1)} Q{num(ex + 0.5)},{num(cy + 3.8)} "
                        f"{num(ex + 1.5)},{num(cy + 3)}", fill="none", stroke=LIPS,
                        stroke_width=0.65))
    return out


def hand(x, y, angle=0.0, size=1.0):
    """A hand seen from its back, knuckles towards `angle` (degrees, 0 = right)
    with the thumb on top: an oval palm and a thumb."""
    a = math.radians(angle)
    tx, ty = x + math.cos(a - 1.2) * 1.5 * size, y + math.sin(a - 1.2) * 1.5 * size
    return group([
        ellipse(tx, ty, 0.75 * size, 1.25 * size, fill=SKIN, stroke=INK, stroke_width=0.4,
                transform=f"rotate({num(angle + 20)} {num(tx)} {num(ty)})"),
        ellipse(x, y, 1.9 * size, 1.45 * size, fill=SKIN, stroke=INK, stroke_width=0.45,
                transform=f"rotate({num(angle)} {num(x)} {num(y)})"),
    ])


def arm(points, sleeve, width=3.6, cuff=None, hand_angle=None, hand_size=1.0):
    """A sleeved arm along shoulder, elbow(s) .. wrist, ending in a hand that
    points on from the forearm unless `hand_angle` says otherwise."""
    (x0, y0), (x1, y1) = points[-2], points[-1]
    if hand_angle is None:
        hand_angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
    a = math.radians(hand_angle)
    hx, hy = x1 + math.cos(a) * 1.6 * hand_size, y1 + math.sin(a) * 1.6 * hand_size
    out = [limb(points, width, sleeve)]
    if cuff:
        out.append(circle(x1, y1, width / 2 + 0.3, fill=cuff, stroke=INK, stroke_width=0.4))
    out.append(hand(hx, hy, hand_angle, hand_size))
    return out


def suit_sign(doc, suit, x, y, size=1.0, angle=0.0):
    """The suit sign centred on (x, y)."""
    sign = {DENARI: coin, COPPE: cup, BASTONI: baton, SPADE: sword}[suit](doc)
    return group([sign], transform=tr(x, y, size, angle))


def crown(doc, cx, base, width=13, height=8, style="points"):
    """A golden crown standing on `base`: "points" (spikes tipped with
    pearls), "fleur" (three lilies), "arched" (closed, with an orb) or "tall"
    (a high spiked diadem)."""
    gold = doc.linear(GOLD_FILL, 0, 0, 1, 0)
    h, w = height, width / 2
    if style == "points":
        d = (f"M{num(cx - w)},{num(base)} L{num(cx - w - 1)},{num(base - h)} L{num(cx - w / 2)},{num(base - h * 0.55)} "
             f"L{num(cx)},{num(base - h * 1.1)} L{num(cx + w / 2)},{num(base - h * 0.55)} "
             f"L{num(cx + w + 1)},{num(base - h)} L{num(cx + w)},{num(base)} Z")
        tips = [(cx - w - 1, base - h), (cx, base - h * 1.1), (cx + w + 1, base - h)]
    elif style == "tall":
        d = (f"M{num(cx - w)},{num(base)} L{num(cx - w)},{num(base - h * 0.7)} "
             + " ".join(f"L{num(cx - w + k * w / 3)},{num(base - (h * 1.2 if k % 2 else h * 0.7))}"
                        for k in range(1, 7))
             + f" L{num(cx + w)},{num(base)} Z")
        tips = [(cx - w + k * w / 3, base - h * 1.2) for k in (1, 3, 5)]
    elif style == "fleur":
        d = f"M{num(cx - w)},{num(base)} L{num(cx - w)},{num(base - h * 0.45)} "
        for k, lx in enumerate((cx - w * 0.66, cx, cx + w * 0.66)):
            top = base - h * (1.15 if k == 1 else 0.95)
            d += (f"L{num(lx - 1.4)},{num(base - h * 0.45)} Q{num(lx - 2.4)},{num(top + 1.6)} "
                  f"{num(lx)},{num(top)} Q{num(lx + 2.4)},{num(top + 1.6)} "
                  f"{num(lx + 1.4)},{num(base - h * 0.45)} ")
        d += f"L{num(cx + w)},{num(base - h * 0.45)} L{num(cx + w)},{num(base)} Z"
        tips = []
    else:   # arched
        d = (f"M{num(cx - w)},{num(base)} L{num(cx - w)},{num(base - h * 0.4)} "
             f"Q{num(cx - w)},{num(base - h * 1.05)} {num(cx)},{num(base - h)} "
             f"Q{num(cx + w)},{num(base - h * 1.05)} {num(cx + w)},{num(base - h * 0.4)} "
             f"L{num(cx + w)},{num(base)} Z")
        tips = []
    out = [path(d, fill=gold, stroke=INK, stroke_width=0.55, stroke_linejoin="round")]
    if style == "arched":
        out.append(ellipse(cx, base - h * 0.55, w * 0.55, h * 0.42, fill=RED, stroke=INK,
                           stroke_width=0.35))
        out.append(path(f"M{num(cx)},{num(base - h)} L{num(cx)},{num(base)}", stroke=GOLD_DARK,
                        stroke_width=0.8))
        out.append(circle(cx, base - h - 1.3, 1.3, fill=gold, stroke=INK, stroke_width=0.4))
        out.append(path(f"M{num(cx)},{num(base - h - 2.6)} l0,-1.8 M{num(cx - 0.9)},{num(base - h - 3.6)} l1.8,0",
                        stroke=INK, stroke_width=0.5))
    for x, y in tips:
        out.append(circle(x, y, 0.85, fill=ERMINE, stroke=INK, stroke_width=0.3))
    # the band with its stones
    out.append(rect(cx - w, base - 2, 2 * w, 2, fill=gold, stroke=INK, stroke_width=0.45))
    for k, c in enumerate((RED, BLUE, RED)):
        out.append(circle(cx + (k - 1) * w * 0.6, base - 1, 0.6, fill=c))
    return out


def plume(x, y, colour, length=7, lean=35):
    """A curling feather rising from (x, y), leaning back by `lean` degrees."""
    a = math.radians(lean)
    tx, ty = x - math.sin(a) * length, y - math.cos(a) * length
    return path(f"M{num(x)},{num(y)} Q{num(x + 1.5)},{num((y + ty) / 2)} {num(tx)},{num(ty)} "
                f"Q{num(tx + 0.8)},{num(ty + 2.5)} {num(x - 1)},{num(y + 0.4)} Z",
                fill=colour, stroke=INK, stroke_width=0.4)


def beret(cx, top, colour, band, feather):
    """A soft flat cap worn tilted back, with a feather."""
    return [
        plume(cx - 3, top + 2.5, feather, 8, 50),
        path(f"M{num(cx - 6)},{num(top + 4.8)} Q{num(cx - 5.4)},{num(top - 0.4)} {num(cx + 1)},{num(top)} "
             f"Q{num(cx + 6.4)},{num(top + 0.6)} {num(cx + 5.4)},{num(top + 4.4)} "
             f"Q{num(cx)},{num(top + 3)} {num(cx - 6)},{num(top + 4.8)} Z", fill=colour,
             stroke=INK, stroke_width=0.5),
        path(f"M{num(cx - 5.6)},{num(top + 4.6)} Q{num(cx)},{num(top + 3)} {num(cx + 5.2)},{num(top + 4.2)}",
             fill="none", stroke=band, stroke_width=1.1),
    ]


def brimmed_hat(cx, top, colour, band):
    """A round hat with a wide brim turned up at the back."""
    return [
        path(f"M{num(cx - 4)},{num(top + 5)} Q{num(cx - 4.4)},{num(top)} {num(cx + 0.6)},{num(top)} "
             f"Q{num(cx + 4.6)},{num(top + 0.2)} {num(cx + 4)},{num(top + 5)} Z", fill=colour,
             stroke=INK, stroke_width=0.5),
        rect(cx - 4, top + 3.6, 8, 1.4, fill=band),
        path(f"M{num(cx - 8)},{num(top + 3.6)} Q{num(cx - 6)},{num(top + 6.4)} {num(cx + 1)},{num(top + 5.8)} "
             f"Q{num(cx + 7.6)},{num(top + 5.6)} {num(cx + 8.4)},{num(top + 6.4)} "
             f"Q{num(cx + 6)},{num(top + 4.4)} {num(cx + 1)},{num(top + 4.6)} "
             f"Q{num(cx - 5)},{num(top + 4.8)} {num(cx - 8)},{num(top + 3.6)} Z", fill=colour,
             stroke=INK, stroke_width=0.5),
    ]


def helmet(doc, cx, top, crest):
    """A round steel helmet with a peak and a crest of plumes."""
    steel = doc.linear([(0, STEEL_LIGHT), (0.5, STEEL), (1, STEEL_DARK)], 0, 0, 1, 0)
    return [
        plume(cx - 1.5, top + 1, crest, 8, 60),
        plume(cx, top + 0.6, WHITE, 7, 40),
        path(f"M{num(cx - 5)},{num(top + 6.4)} Q{num(cx - 5.4)},{num(top)} {num(cx + 0.4)},{num(top)} "
             f"Q{num(cx + 5.4)},{num(top + 0.4)} {num(cx + 5)},{num(top + 5.6)} "
             f"L{num(cx + 7.2)},{num(top + 6.4)} L{num(cx + 4.6)},{num(top + 7)} "
             f"L{num(cx - 5)},{num(top + 7)} Z", fill=steel, stroke=INK, stroke_width=0.5),
        path(f"M{num(cx - 5)},{num(top + 5.2)} L{num(cx + 5)},{num(top + 5.2)}", stroke=GOLD,
             stroke_width=0.9),
    ]


def veil(cx, top, colour, band):
    """A kerchief over the hair, falling behind the shoulders."""
    return [
        path(f"M{num(cx - 5.2)},{num(top + 6)} Q{num(cx - 5)},{num(top)} {num(cx + 0.6)},{num(top - 0.2)} "
             f"Q{num(cx + 5.4)},{num(top + 0.4)} {num(cx + 4.8)},{num(top + 4.4)} "
             f"Q{num(cx + 0.6)},{num(top + 2.8)} {num(cx - 2.4)},{num(top + 5)} "
             f"Q{num(cx - 4)},{num(top + 11)} {num(cx - 2.6)},{num(top + 17)} "
             f"L{num(cx - 7.4)},{num(top + 16)} Q{num(cx - 7.6)},{num(top + 10)} "
             f"{num(cx - 5.2)},{num(top + 6)} Z", fill=colour, stroke=INK, stroke_width=0.5),
        path(f"M{num(cx - 5)},{num(top + 2.8)} Q{num(cx)},{num(top + 0.8)} {num(cx + 5)},{num(top + 3)}",
             fill="none", stroke=band, stroke_width=0.9),
    ]


def ermine_band(d, spots):
    """White fur along the path `d`, with its black tails at `spots`."""
    out = [path(d, fill=ERMINE, stroke=INK, stroke_width=0.45)]
    for x, y in spots:
        out.append(path(f"M{num(x)},{num(y - 0.6)} l0.55,1.5 l-1.1,0 Z", fill=INK))
    return out


# ---------------------------------------------------------------------------
# The horse
# ---------------------------------------------------------------------------

# Leg poses, as (near fore, far fore, near hind, far hind) polylines from the
# body down to the hoof; the horse faces right.


YELLOW = "#e8ad17"


def in_hand(doc, suit, hand_at, size, angle, grip):
    """The suit sign gripped at `grip` units below its centre (along its own
    length), the grip on `hand_at`, turned by `angle` degrees."""
    a = math.radians(angle)
    hx, hy = hand_at
    return suit_sign(doc, suit, hx + grip * size * math.sin(a), hy - grip * size * math.cos(a),
                     size, angle)


def shade_lr(doc, colour, dark=0.62):
    return doc.linear([(0, shade(colour, 1.12)), (0.55, colour), (1, shade(colour, dark))],
                      0, 0, 1, 0)
