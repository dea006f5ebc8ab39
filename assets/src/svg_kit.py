"""SVG building blocks and the palette shared by every picture."""

# ---------------------------------------------------------------------------
# SVG building blocks
# ---------------------------------------------------------------------------


def num(v):
    """Compact number formatting for coordinates."""
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if k == "xlink-href":
            k = "xlink:href"
        out.append(f'{k}="{num(v)}"')
    return (" " + " ".join(out)) if out else ""


def tag(name, content=None, **kw):
    if content is None:
        return f"<{name}{attrs(kw)}/>"
    if isinstance(content, (list, tuple)):
        content = "".join(content)
    return f"<{name}{attrs(kw)}>{content}</{name}>"


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def group(children, transform=None, **kw):
    return tag("g", list(children), transform=transform, **kw)


def path(d, **kw):
    return tag("path", d=d, **kw)


def rect(x, y, w, h, **kw):
    return tag("rect", x=x, y=y, width=w, height=h, **kw)


def circle(cx, cy, r, **kw):
    return tag("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return tag("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def line(x1, y1, x2, y2, **kw):
    return tag("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def polygon(points, **kw):
    return tag("polygon", points=pts(points), **kw)


def polyline(points, **kw):
    return tag("polyline", points=pts(points), **kw)


def text(x, y, s, size, family="DejaVu Sans", weight=None, anchor=None, **kw):
    return tag("text", esc(s), x=x, y=y, font_family=family, font_size=size,
               font_weight=weight, text_anchor=anchor, **kw)


def poly_d(points, closed=True):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def tr(x=0, y=0, s=None, rot=None):
    """translate(x,y) rotate(rot) scale(s) as one transform string."""
    parts = [f"translate({num(x)},{num(y)})"]
    if rot:
        parts.append(f"rotate({num(rot)})")
    if s is not None and s != 1:
        if isinstance(s, tuple):
            parts.append(f"scale({num(s[0])},{num(s[1])})")
        else:
            parts.append(f"scale({num(s)})")
    return " ".join(parts)


def limb(points, width, colour, outline=None, ow=0.7):
    """A stroked limb or sleeve with a dark outline: a wide dark stroke
    under a narrower coloured one along the same smooth path."""
    d = smooth_d(points)
    return (path(d, fill="none", stroke=outline or INK, stroke_width=width + 2 * ow,
                 stroke_linecap="round", stroke_linejoin="round") +
            path(d, fill="none", stroke=colour, stroke_width=width,
                 stroke_linecap="round", stroke_linejoin="round"))


def smooth_d(points):
    """A path through the points, rounded with quadratic curves."""
    if len(points) == 2:
        return poly_d(points, closed=False)
    d = f"M{num(points[0][0])},{num(points[0][1])}"
    for i in range(1, len(points) - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        if i == len(points) - 2:
            mx, my = x1, y1
        d += f" Q{num(x0)},{num(y0)} {num(mx)},{num(my)}"
    return d


class Doc:
    """One SVG document: collects gradient definitions with unique ids."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.known = {}     # gradient markup -> its id, to share equal gradients

    def _define(self, kind, stops, **kw):
        key = tag(kind, self._stops(stops), **kw)
        if key not in self.known:
            gid = f"g{len(self.known) + 1}"
            self.known[key] = gid
            self.defs.append(tag(kind, self._stops(stops), id=gid, **kw))
        return f"url(#{self.known[key]})"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            off, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            out.append(tag("stop", offset=off, stop_color=colour,
                           stop_opacity=opacity))
        return out

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient, top to bottom of the shape unless told."""
        return self._define("linearGradient", stops, x1=x1, y1=y1, x2=x2, y2=y2,
                            gradientUnits="userSpaceOnUse" if user else None)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        return self._define("radialGradient", stops, cx=cx, cy=cy, r=r, fx=fx, fy=fy,
                            gradientUnits="userSpaceOnUse" if user else None)

    def render(self, body):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" '
                f'baseProfile="tiny" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n')
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        if isinstance(body, (list, tuple)):
            body = "\n".join(body)
        return head + defs + body + "\n</svg>\n"


# ---------------------------------------------------------------------------
# Palette
# ---------------------------------------------------------------------------

INK = "#1e1a18"          # outlines
SKIN = "#f6d3ad"
SKIN_SHADE = "#e2ab80"
GOLD = "#f3c623"
GOLD_LIGHT = "#fff08a"
GOLD_DARK = "#c98a0c"
RED = "#c8201e"
RED_DARK = "#8c1014"
GREEN = "#3a9a2c"
GREEN_DARK = "#1d5a16"
BROWN = "#7a4a1e"
BLUE = "#2f5fb8"
STEEL_LIGHT = "#e4eefb"
STEEL = "#7ea3d8"
STEEL_DARK = "#2c4f8f"
WHITE = "#ffffff"

DENARI, COPPE, BASTONI, SPADE = range(4)
# The flat slab each court figure stands on, in its suit's colour, and its
# darker edge.
SLAB = {DENARI: ("#f2b711", "#a87a06"), COPPE: ("#9c1410", "#5a0806"),
        BASTONI: ("#2f7a2a", "#134a12"), SPADE: ("#1f5fb4", "#0c3a78")}

# Colour of the corner value numerals, one per suit.
NUMERAL_INK = ("#b34700", "#b3121a", "#1f6a1a", "#1d3f9a")


from cpp_geometry import CARD_W, CARD_H, BACK_W, BACK_H, TABLE_W, TABLE_H  # noqa: E402,F401  game/geometry.h


def shade(colour, f):
    """Multiply an #rrggbb colour by f (f > 1 lightens towards white)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if f <= 1:
        r, g, b = (round(c * f) for c in (r, g, b))
    else:
        r, g, b = (round(c + (255 - c) * (f - 1)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"

