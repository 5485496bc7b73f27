"""Small SVG writer and the shared look of Zumbo's art: palette, outlines, shading, gloss.

Every drawing is in points on a viewBox of the image's size; rsvg-convert renders it once at
one pixel per point and once at two (the "-hd" twin), so nothing here knows about pixels.
"""

import math
import re

OUTLINE = "#2a1b3d"
WHITE = "#ffffff"

# Each colour: light (highlight), mid (body), dark (shade).
PALETTE = {
    "blue": ("#8fdcff", "#37a0f0", "#1f63b8"),
    "sky": ("#c8f0ff", "#7fd2ff", "#3a9be6"),
    "green": ("#b6f58a", "#56c93c", "#2f8a23"),
    "orange": ("#ffd98a", "#ff9d2e", "#d6611a"),
    "red": ("#ffa89c", "#f04d3f", "#a92a22"),
    "yellow": ("#fff5a8", "#ffd420", "#e09600"),
    "purple": ("#cfb2ff", "#8c5ff0", "#5b35b0"),
    "grey": ("#eef0f4", "#a9b1bd", "#6f7885"),
    "pink": ("#ffc2e6", "#ff6fb8", "#c93a86"),
    "ice": ("#f0fdff", "#a8e8ff", "#56b8e6"),
    "wood": ("#f3c27e", "#cf8746", "#8d5326"),
    "stone": ("#dde2ea", "#9aa4b3", "#646e7e"),
    "metal": ("#f4f8fc", "#b3c2d2", "#6b7d92"),
    "grass": ("#c6f27a", "#62c23b", "#347f22"),
    "dirt": ("#e3ad72", "#b77a43", "#7c4c25"),
    "water": ("#9fe6ff", "#3fb0ef", "#1a6cc0"),
    "cream": ("#fffbef", "#ffeec4", "#f0cf8a"),
}


def fmt(v):
    """A number as short SVG text."""
    if isinstance(v, str):
        return v
    r = round(float(v), 3)
    return str(int(r)) if r == int(r) else repr(r)


class Svg:
    """One SVG document of w x h points: gradient definitions plus drawing elements."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []

    def _id(self):
        return f"gr{len(self.defs)}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient in the shape's box; stops are (offset, colour[, opacity])."""
        gid = self._id()
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" '
            f'y2="{fmt(y2)}">{_stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        """A radial gradient in the shape's box."""
        gid = self._id()
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" '
            f'fx="{fmt(fx)}" fy="{fmt(fy)}">{_stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def raw_def(self, make):
        """Adds a definition made by make(id) and returns its id."""
        gid = self._id()
        self.defs.append(make(gid))
        return gid

    def add(self, element):
        self.body.append(element)

    def embed(self, other, x, y, name):
        """Draws another document's content with its top-left corner at (x, y); `name` keeps
        the other document's gradient ids apart from this one's."""
        content = "".join(other.defs) + "".join(other.body)
        content = re.sub(r'(id="|url\(#|href="#)gr', lambda m: m.group(1) + name + "-gr", content)
        self.body.append(f'<g id="{name}" transform="translate({fmt(x)},{fmt(y)})">{content}</g>')

    def text(self):
        """The document as SVG source."""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(self.w)}" '
                f'height="{fmt(self.h)}" viewBox="0 0 {fmt(self.w)} {fmt(self.h)}">\n'
                f'<defs>{"".join(self.defs)}</defs>\n' + "".join(e + "\n" for e in self.body)
                + "</svg>\n")


def _stops(stops):
    out = []
    for s in stops:
        offset, colour = s[0], s[1]
        opacity = s[2] if len(s) > 2 else 1
        out.append(f'<stop offset="{fmt(offset)}" stop-color="{colour}" stop-opacity="{fmt(opacity)}"/>')
    return "".join(out)


def attrs(fill="none", stroke=OUTLINE, sw=2, extra=""):
    s = f'fill="{fill}"'
    if stroke and sw:
        s += f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (" " + extra if extra else "")


def rrect(svg, x, y, w, h, r, fill, stroke=OUTLINE, sw=2, extra=""):
    svg.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(r)}" '
            f'{attrs(fill, stroke, sw, extra)}/>')


def circle(svg, cx, cy, r, fill, stroke=OUTLINE, sw=2, extra=""):
    svg.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs(fill, stroke, sw, extra)}/>')


def cloud(svg, puffs, fill, border, width, opacity):
    """Overlapping circles (x, y, r) with one outer border: all outlines first, fills over them."""
    svg.add(f'<g opacity="{fmt(opacity)}">')
    for x, y, r in puffs:
        circle(svg, x, y, r, border, border, width)
    for x, y, r in puffs:
        circle(svg, x, y, r, fill, None, 0)
    svg.add("</g>")


def ellipse(svg, cx, cy, rx, ry, fill, stroke=None, sw=0, extra=""):
    svg.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
            f'{attrs(fill, stroke, sw, extra)}/>')


def path(svg, d, fill, stroke=OUTLINE, sw=2, extra=""):
    svg.add(f'<path d="{d}" {attrs(fill, stroke, sw, extra)}/>')


def poly(points, close=True):
    """Path data through the points."""
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return d + (" Z" if close else "")


def star_points(cx, cy, outer, inner, n=5, rotation=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def vertical_shade(svg, colour, pressed=False):
    """Light at the top, dark at the bottom: the body fill of most shapes."""
    light, mid, dark = PALETTE[colour]
    if pressed:
        return svg.linear([(0, mid), (1, dark)])
    return svg.linear([(0, light), (0.45, mid), (1, dark)])


def ball_shade(svg, colour, pressed=False):
    """A sphere lit from the upper left."""
    light, mid, dark = PALETTE[colour]
    if pressed:
        return svg.radial([(0, mid), (1, dark)], cx=0.4, cy=0.35, r=0.7)
    return svg.radial([(0, light), (0.45, mid), (1, dark)], cx=0.38, cy=0.32, r=0.72)


def gloss(svg, x, y, w, h, r, opacity=0.55):
    """The soft white highlight over the upper part of a shape."""
    g = svg.linear([(0, WHITE, opacity), (1, WHITE, 0)])
    svg.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(r)}" fill="{g}"/>')


def shine(svg, cx, cy, rx, ry, opacity=0.7, rotate=-30):
    """The small glint on a round shape."""
    svg.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{WHITE}" '
            f'fill-opacity="{fmt(opacity)}" transform="rotate({fmt(rotate)} {fmt(cx)} {fmt(cy)})"/>')


def outlined_stroke(svg, d, width, colour=WHITE, outline=OUTLINE, border=1.5, extra=""):
    """A thick line symbol (cross, arc) with a dark border around it."""
    svg.add(f'<path d="{d}" fill="none" stroke="{outline}" stroke-width="{fmt(width + 2 * border)}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')
    svg.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def outlined_fill(svg, d, fill=WHITE, outline=OUTLINE, border=1.5, extra=""):
    """A filled symbol with its border drawn behind the fill, so the fill keeps its size."""
    svg.add(f'<path d="{d}" fill="{fill}" stroke="{outline}" stroke-width="{fmt(2 * border)}" '
            f'stroke-linejoin="round" paint-order="stroke" {extra}/>')


def label(svg, x, y, text, size, fill=WHITE, outline=OUTLINE, border=2, extra=""):
    """Text in the game's display font with a dark border, centred at x on baseline y."""
    svg.add(f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="Cherry Bomb" font-size="{fmt(size)}" '
            f'text-anchor="middle" fill="{fill}" stroke="{outline}" stroke-width="{fmt(2 * border)}" '
            f'stroke-linejoin="round" paint-order="stroke" {extra}>{text}</text>')
