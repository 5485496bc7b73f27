"""Decoration of the levels: props that stand on the level's ground (grass, flowers, bushes,
mushrooms, rocks, cacti, pines, signs, flags) and the far-off scenery painted into the sky
(clouds, sun, moon, hill, mesa, mountain and forest lines). None of it is a piece of the level:
the game paints it into the backdrop when a level starts, behind everything the ball meets."""

import math

from art_level import _wave
from svgkit import (OUTLINE, PALETTE, WHITE, Svg, ball_shade, circle, cloud, ellipse, path, poly,
                    rrect, shine, vertical_shade)

# A blade of grass: from its root at (x, bottom) to its tip leaning by `lean`.
def _blade(x, bottom, height, lean, width=2.6):
    tip = (x + lean, bottom - height)
    return poly([(x - width, bottom), (x + lean * 0.45 - width * 0.3, bottom - height * 0.55), tip,
                 (x + lean * 0.45 + width * 0.3, bottom - height * 0.55), (x + width, bottom)])


def _tuft(svg, cx, bottom, blades, colour="grass", sw=1.3):
    """Blades fanned out round cx; each (offset, height, lean)."""
    fill = vertical_shade(svg, colour)
    for dx, height, lean in blades:
        path(svg, _blade(cx + dx, bottom, height, lean), fill, OUTLINE, sw)


def grass_small(w, h):
    svg = Svg(w, h)
    _tuft(svg, w / 2, h - 0.5, [(-5, 7, -4), (5, 7, 4), (-2, 10, -1.5), (2, 9.5, 2), (0, 11, 0.3)])
    return svg


def grass_wide(w, h):
    svg = Svg(w, h)
    _tuft(svg, w / 2, h - 0.5, [(-10, 7, -5), (10, 7, 5), (-6, 10, -3), (6, 10.5, 3),
                                (-2, 12.5, -1), (2, 12, 1.5), (0, 9, 0)])
    return svg


def grass_dry(w, h):
    """A tuft burnt yellow by the heat."""
    svg = Svg(w, h)
    _tuft(svg, w / 2, h - 0.5, [(-6, 8, -5), (6, 8, 5), (-2, 12, -2), (2, 11, 2.5), (0, 9, 0)],
          "yellow")
    return svg


def _daisy(svg, x, y, r, petal="#ffffff", centre="yellow"):
    for i in range(6):
        a = math.radians(i * 60)
        ellipse(svg, x + r * math.cos(a), y + r * math.sin(a), r * 0.75, r * 0.5, petal, OUTLINE,
                0.9, f'transform="rotate({i * 60} {x + r * math.cos(a):.2f} {y + r * math.sin(a):.2f})"')
    circle(svg, x, y, r * 0.6, ball_shade(svg, centre), OUTLINE, 0.9)


def flowers(w, h):
    svg = Svg(w, h)
    for x, y in ((9, 8), (20, 11)):
        path(svg, f"M{x},{h - 2} Q{x - 1},{(y + h) / 2} {x},{y}", "none", PALETTE["grass"][2], 1.6)
    _tuft(svg, w / 2, h - 0.5, [(-8, 6, -4), (8, 6, 4), (-3, 8, -1), (3, 7.5, 1.5)])
    _daisy(svg, 9, 7, 3.2)
    _daisy(svg, 20, 10, 2.8, "#ffe6f4", "orange")
    return svg


def _tulip(svg, x, top, colour):
    light, mid, dark = PALETTE[colour]
    d = (f"M{x - 4},{top + 2} L{x - 2},{top + 4} L{x},{top} L{x + 2},{top + 4} L{x + 4},{top + 2} "
         f"Q{x + 4.5},{top + 8} {x},{top + 9} Q{x - 4.5},{top + 8} {x - 4},{top + 2} Z")
    path(svg, d, vertical_shade(svg, colour), OUTLINE, 1.1)
    shine(svg, x - 1.6, top + 5, 0.9, 1.8, 0.6, 10)


def tulips(w, h):
    svg = Svg(w, h)
    heads = ((6, 7, "red"), (12, 2, "pink"), (18, 8, "yellow"))
    for x, top, _ in heads:
        path(svg, f"M{x},{h - 1} L{x},{top + 8}", "none", PALETTE["grass"][2], 1.8)
    for side, x in ((-1, 9), (1, 15)):
        d = f"M{x},{h - 1} Q{x + side * 7},{h - 8} {x + side * 6},{h - 14} Q{x + side * 2},{h - 7} {x},{h - 1} Z"
        path(svg, d, vertical_shade(svg, "grass"), OUTLINE, 1.1)
    for x, top, colour in heads:
        _tulip(svg, x, top, colour)
    return svg


def bush(w, h):
    svg = Svg(w, h)
    puffs = [(10, h - 9, 8.5), (21, h - 13, 11), (33, h - 10, 9), (16, h - 6, 7), (28, h - 6, 7.5)]
    cloud(svg, puffs, vertical_shade(svg, "grass"), OUTLINE, 2.6, 1)
    for x, y in ((17, h - 16), (27, h - 18), (11, h - 12)):
        ellipse(svg, x, y, 3.2, 1.8, PALETTE["grass"][0], None, 0, 'fill-opacity="0.7"')
    for x, y in ((22, h - 9), (31, h - 12), (13, h - 6)):
        circle(svg, x, y, 1.7, PALETTE["red"][1], OUTLINE, 0.8)
    path(svg, f"M3,{h - 1} L{w - 3},{h - 1}", "none", PALETTE["grass"][2], 1.4)
    return svg


def _mushroom(svg, x, bottom, r, stalk):
    rrect(svg, x - r * 0.32, bottom - stalk, r * 0.64, stalk, r * 0.2, vertical_shade(svg, "cream"),
          OUTLINE, 1.1)
    top = bottom - stalk - r * 0.7
    d = f"M{x - r},{bottom - stalk + 1} Q{x - r},{top} {x},{top} Q{x + r},{top} {x + r},{bottom - stalk + 1} Z"
    path(svg, d, vertical_shade(svg, "red"), OUTLINE, 1.3)
    for dx, dy, s in ((-0.45, 0.45, 0.2), (0.2, 0.25, 0.22), (0.55, 0.55, 0.14)):
        circle(svg, x + dx * r, top + dy * r * 1.2, s * r, WHITE, None, 0, 'fill-opacity="0.95"')


def mushrooms(w, h):
    svg = Svg(w, h)
    _mushroom(svg, 14, h - 0.5, 6.5, 7)
    _mushroom(svg, 6, h - 0.5, 4.5, 4.5)
    return svg


def _rock(svg, x, bottom, w, h):
    d = (f"M{x},{bottom} L{x + w * 0.06},{bottom - h * 0.55} L{x + w * 0.3},{bottom - h} "
         f"L{x + w * 0.72},{bottom - h * 0.92} L{x + w * 0.96},{bottom - h * 0.45} L{x + w},{bottom} Z")
    path(svg, d, vertical_shade(svg, "stone"), OUTLINE, 1.6)
    path(svg, f"M{x + w * 0.3},{bottom - h * 0.82} L{x + w * 0.62},{bottom - h * 0.78}", "none",
         PALETTE["stone"][0], 1.4, 'stroke-opacity="0.9"')


def rock(w, h):
    svg = Svg(w, h)
    _rock(svg, 1.5, h - 0.5, w - 3, h - 2)
    path(svg, f"M{w * 0.55},{h * 0.45} L{w * 0.5},{h * 0.7} L{w * 0.58},{h - 2}", "none",
         PALETTE["stone"][2], 1.2)
    return svg


def pebbles(w, h):
    svg = Svg(w, h)
    _rock(svg, 1, h - 0.5, 10, h - 2)
    _rock(svg, 9, h - 0.5, 8, h - 4.5)
    return svg


def cactus(w, h):
    svg = Svg(w, h)
    fill = svg.linear([(0, PALETTE["green"][0]), (0.5, PALETTE["green"][1]), (1, PALETTE["green"][2])],
                      x2=1, y2=0)
    cx = w / 2
    arms = (f"M{cx - 3},{h * 0.62} L{cx - 7},{h * 0.62} Q{cx - 9},{h * 0.62} {cx - 9},{h * 0.5} "
            f"L{cx - 9},{h * 0.36}",
            f"M{cx + 3},{h * 0.5} L{cx + 7},{h * 0.5} Q{cx + 9},{h * 0.5} {cx + 9},{h * 0.4} "
            f"L{cx + 9},{h * 0.26}")
    for d in arms:
        path(svg, d, "none", OUTLINE, 6.4)
        path(svg, d, "none", PALETTE["green"][1], 3.8)
    rrect(svg, cx - 4.2, 2, 8.4, h - 2.5, 4.2, fill, OUTLINE, 1.6)
    for y in range(6, int(h) - 4, 5):
        for side in (-1, 1):
            path(svg, f"M{cx + side * 4},{y} L{cx + side * 5.6},{y - 0.8}", "none", "#fff5c8", 0.8)
    circle(svg, cx, 3, 2, PALETTE["pink"][1], OUTLINE, 0.9)
    return svg


def pine(w, h, snow=False):
    """A small fir tree; on the snowy level its branches carry snow."""
    svg = Svg(w, h)
    cx = w / 2
    rrect(svg, cx - 2.5, h - 8, 5, 7.5, 1, vertical_shade(svg, "wood"), OUTLINE, 1.3)
    tiers = ((h - 7, 14, h * 0.42), (h * 0.62, 11, h * 0.3), (h * 0.4, 8, h * 0.05))
    for bottom, half, top in tiers:
        d = poly([(cx - half, bottom), (cx, top), (cx + half, bottom)])
        path(svg, d, vertical_shade(svg, "green"), OUTLINE, 1.5)
        if snow:
            cap = poly([(cx - half * 0.45, top + (bottom - top) * 0.45), (cx, top + 0.8),
                        (cx + half * 0.45, top + (bottom - top) * 0.45),
                        (cx, top + (bottom - top) * 0.36)])
            path(svg, cap, WHITE, None, 0, 'fill-opacity="0.95"')
    return svg


def _post(svg, x, top, bottom):
    rrect(svg, x - 2, top, 4, bottom - top, 1, vertical_shade(svg, "wood"), OUTLINE, 1.3)


def sign(w, h, direction):
    """A wooden signpost whose board points the way to go."""
    svg = Svg(w, h)
    _post(svg, w / 2, 6, h - 0.5)
    s = 1 if direction > 0 else -1
    tip, back = (w / 2 + s * 13, w / 2 - s * 11)
    d = poly([(back, 3), (tip - s * 5, 3), (tip, 9.5), (tip - s * 5, 16), (back, 16)])
    path(svg, d, vertical_shade(svg, "wood"), OUTLINE, 1.5)
    path(svg, f"M{back + s * 3},7.5 L{tip - s * 7},7.5 M{back + s * 3},11.5 L{tip - s * 8},11.5",
         "none", PALETTE["wood"][2], 1)
    ellipse(svg, w / 2, h - 1, 5, 1.4, PALETTE["dirt"][2], None, 0, 'fill-opacity="0.6"')
    return svg


def warning(w, h):
    """A yellow warning triangle on a post: danger lies ahead."""
    svg = Svg(w, h)
    _post(svg, w / 2, 12, h - 0.5)
    d = poly([(w / 2, 1.5), (w - 1.5, 19), (1.5, 19)])
    path(svg, d, vertical_shade(svg, "yellow"), OUTLINE, 1.8)
    rrect(svg, w / 2 - 1.3, 6.5, 2.6, 7, 1.2, OUTLINE, None, 0)
    circle(svg, w / 2, 16, 1.5, OUTLINE, None, 0)
    return svg


def flag(w, h):
    svg = Svg(w, h)
    rrect(svg, 2.5, 2, 2.6, h - 2.5, 1.2, vertical_shade(svg, "metal"), OUTLINE, 1)
    d = f"M5,4 Q{w * 0.55},1 {w - 1},7 Q{w * 0.55},12 5,14 Z"
    path(svg, d, vertical_shade(svg, "red"), OUTLINE, 1.3)
    circle(svg, 3.8, 2.3, 2, ball_shade(svg, "yellow"), OUTLINE, 0.9)
    return svg


# Far-off scenery: soft, without the pieces' dark outline, so it stays behind the play.

def sky_cloud(w, h):
    svg = Svg(w, h)
    puffs = [(w * 0.22, h * 0.62, h * 0.3), (w * 0.42, h * 0.42, h * 0.38),
             (w * 0.64, h * 0.5, h * 0.34), (w * 0.8, h * 0.66, h * 0.26), (w * 0.5, h * 0.7, h * 0.26)]
    cloud(svg, puffs, svg.linear([(0, WHITE), (1, "#e4f3ff")]), "#bfe0f7", 2, 1)
    return svg


def sun(w, h):
    svg = Svg(w, h)
    c = w / 2
    circle(svg, c, c, c - 1, svg.radial([(0, "#fff2b0", 0.9), (0.55, "#ffd36a", 0.5),
                                         (1, "#ff9a3c", 0)]), None, 0)
    circle(svg, c, c, c * 0.42, svg.radial([(0, "#fffbe0"), (0.7, "#ffe08a"), (1, "#ffbf4a")]),
           "#ffb347", 1.5)
    return svg


def moon(w, h):
    """A crescent: a disc with a disc's worth of sky taken out of it by a mask."""
    svg = Svg(w, h)
    c = w / 2
    circle(svg, c, c, c - 1, svg.radial([(0, "#f4f1dc", 0.35), (1, "#f4f1dc", 0)]), None, 0)
    mask = svg.raw_def(lambda gid: f'<mask id="{gid}"><rect width="{w}" height="{h}" fill="white"/>'
                                   f'<circle cx="{c + 7}" cy="{c - 4}" r="11" fill="black"/></mask>')
    circle(svg, c, c, 13, svg.linear([(0, "#fffbe8"), (1, "#e8e2c0")]), "#c9c29a", 1.2,
           f'mask="url(#{mask})"')
    return svg


def _skyline(svg, w, h, pts, top_colour, bottom_colour, edge):
    d = poly([(-2, h + 2), (-2, pts[0][1])] + pts + [(w + 2, pts[-1][1]), (w + 2, h + 2)])
    path(svg, d, svg.linear([(0, top_colour), (1, bottom_colour)]), edge, 1.5)


def mesas(w, h):
    """Flat-topped buttes of red rock far across the heat."""
    svg = Svg(w, h)
    back = [(0, 50), (40, 50), (52, 22), (120, 22), (134, 52), (210, 54), (226, 30), (262, 30),
            (276, 55), (350, 52), (362, 16), (430, 16), (446, 50), (480, 50)]
    front = _wave(w, 62, [(4, 3, 0.7), (2, 8, 1.9)])
    _skyline(svg, w, h, back, "#9c3a2c", "#c8603c", "#7a2a22")
    _skyline(svg, w, h, front, "#7a2a22", "#a4452e", "#5e1e18")
    return svg


def mountains(w, h):
    """Blue peaks with snow, far below the heights the levels climb."""
    svg = Svg(w, h)
    peaks = [(0, 70), (60, 24), (110, 58), (170, 12), (240, 62), (300, 30), (350, 56), (420, 18),
             (480, 70)]
    _skyline(svg, w, h, peaks, "#8fb6de", "#5f8cc4", "#4b76ad")
    for i in range(1, len(peaks) - 1):
        (x0, y0), (x, y), (x1, y1) = peaks[i - 1], peaks[i], peaks[i + 1]
        if y > 40:
            continue
        k = 0.28
        cap = [(x + (x0 - x) * k, y + (y0 - y) * k), (x, y), (x + (x1 - x) * k, y + (y1 - y) * k),
               (x + (x1 - x) * k * 0.4, y + (y1 - y) * k * 0.75),
               (x + (x0 - x) * k * 0.5, y + (y0 - y) * k * 0.8)]
        path(svg, poly(cap), "#f4f9ff", None, 0, 'fill-opacity="0.95"')
    front = _wave(w, 74, [(5, 2, 0.3), (3, 5, 1.1)])
    _skyline(svg, w, h, front, "#6f9bc9", "#4f7fb5", "#3f6aa0")
    return svg


def forest(w, h):
    """A line of dark pines against the evening."""
    svg = Svg(w, h)
    for row, (base, size, colour, edge) in enumerate(((46, 26, "#1f3550", "#15263a"),
                                                       (60, 20, "#182a40", "#101c2c"))):
        pts = [(-2, base + 8)]
        x = -6 + row * 9
        i = 0
        while x < w + 10:
            tall = size * (0.75 + 0.25 * math.sin(i * 2.3 + row))
            pts += [(x, base + 6), (x + 8, base + 6 - tall), (x + 16, base + 6)]
            x += 14
            i += 1
        pts.append((w + 2, base + 8))
        d = poly(pts + [(w + 2, h + 2), (-2, h + 2)])
        path(svg, d, colour, edge, 1.2)
    return svg


DRAW = {
    "prop_grass_small": grass_small,
    "prop_grass_wide": grass_wide,
    "prop_grass_dry": grass_dry,
    "prop_flowers": flowers,
    "prop_tulips": tulips,
    "prop_bush": bush,
    "prop_mushrooms": mushrooms,
    "prop_rock": rock,
    "prop_pebbles": pebbles,
    "prop_cactus": cactus,
    "prop_pine": pine,
    "prop_pine_snow": lambda w, h: pine(w, h, snow=True),
    "prop_sign_right": lambda w, h: sign(w, h, 1),
    "prop_sign_left": lambda w, h: sign(w, h, -1),
    "prop_warning": warning,
    "prop_flag": flag,
    "backdrop_cloud": sky_cloud,
    "backdrop_sun": sun,
    "backdrop_moon": moon,
    "backdrop_mesas": mesas,
    "backdrop_mountains": mountains,
    "backdrop_forest": forest,
}
