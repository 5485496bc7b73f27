"""Particle images: five explosions and three kinds of weather. The particle system scales,
fades and turns them, so each is one soft shape on transparency."""

import math

from svgkit import OUTLINE, PALETTE, WHITE, Svg, circle, cloud, fmt, path, poly, star_points


def _blob(cx, cy, r, lobes, depth, turn=0.0):
    """A round cloud-like outline: a circle with `lobes` bumps."""
    pts = []
    steps = lobes * 8
    for i in range(steps):
        a = 2 * math.pi * i / steps + turn
        k = r * (1 - depth + depth * abs(math.cos(lobes * (a - turn) / 2)))
        pts.append((cx + k * math.cos(a), cy + k * math.sin(a)))
    return poly(pts)


def explosion_fire(w, h):
    """The bomb's blast: a fireball with a hot core."""
    svg = Svg(w, h)
    c = w / 2
    path(svg, _blob(c, c, c - 4, 9, 0.22), svg.radial([(0, "#fff7b0"), (0.45, "#ffc23a"),
                                                        (0.8, "#ff7a1e"), (1, "#d8431a")]), OUTLINE, 3)
    path(svg, _blob(c, c, c * 0.5, 7, 0.2, 0.4), "#fff7c8", None, 0, 'fill-opacity="0.85"')
    return svg


def explosion_burst(w, h, colour):
    """A soft puff with sparks: the ball's loss, a breaking ice block."""
    svg = Svg(w, h)
    c = w / 2
    light, mid, dark = PALETTE[colour]
    circle(svg, c, c, c - 2, svg.radial([(0, WHITE, 0.95), (0.35, light, 0.9), (0.75, mid, 0.6),
                                         (1, dark, 0)]), None, 0)
    for i in range(8):
        a = 2 * math.pi * i / 8 + 0.2
        x, y = c + c * 0.62 * math.cos(a), c + c * 0.62 * math.sin(a)
        shard = [(x + 7 * math.cos(a), y + 7 * math.sin(a)), (x + 4 * math.cos(a + 1.9), y + 4 * math.sin(a + 1.9)),
                 (x + 5 * math.cos(a + math.pi), y + 5 * math.sin(a + math.pi)), (x + 4 * math.cos(a - 1.9), y + 4 * math.sin(a - 1.9))]
        path(svg, poly(shard), light, OUTLINE, 1.5)
    return svg


def explosion_star(w, h):
    """A gold sparkle for a collected star."""
    svg = Svg(w, h)
    c = w / 2
    circle(svg, c, c, c - 1, svg.radial([(0, "#fffbe0", 0.9), (0.5, "#ffe14d", 0.45), (1, "#ffb300", 0)]),
           None, 0)
    path(svg, poly(star_points(c, c, c * 0.8, c * 0.16, 4)), "#fffbe0", "#ffb300", 1.5)
    path(svg, poly(star_points(c, c, c * 0.45, c * 0.12, 4, -45)), WHITE, None, 0, 'fill-opacity="0.9"')
    return svg


def explosion_water(w, h):
    """A drop thrown up by a ball falling into water."""
    svg = Svg(w, h)
    c = w / 2
    d = (f"M{fmt(c)},3 C{fmt(c + 4)},10 {fmt(c + 10)},15 {fmt(c + 10)},20 "
         f"A10,10 0 0 1 {fmt(c - 10)},20 C{fmt(c - 10)},15 {fmt(c - 4)},10 {fmt(c)},3 Z")
    path(svg, d, svg.radial([(0, PALETTE["water"][0]), (1, PALETTE["water"][1])], cx=0.4, cy=0.6),
         "#0f4f99", 1.6)
    circle(svg, c - 3.5, 19, 2.2, WHITE, None, 0, 'fill-opacity="0.8"')
    return svg


def snow(w, h):
    """A small soft snowflake in the middle of the image. The particles are shown at up to one and
    a quarter times the image's size and added onto the level, so the flake keeps small (about a
    tenth of the image) and its glow faint."""
    svg = Svg(w, h)
    c = w / 2
    circle(svg, c, c, 13, svg.radial([(0, WHITE, 0.55), (0.5, WHITE, 0.18), (1, WHITE, 0)]), None, 0)
    arms = []
    for i in range(6):
        a = math.pi * i / 3
        x, y = c + 7 * math.cos(a), c + 7 * math.sin(a)
        arms.append(f"M{fmt(c)},{fmt(c)} L{fmt(x)},{fmt(y)}")
        for side in (-1, 1):
            b = a + side * 0.6
            mx, my = c + 4.5 * math.cos(a), c + 4.5 * math.sin(a)
            arms.append(f"M{fmt(mx)},{fmt(my)} L{fmt(mx + 2.2 * math.cos(b))},{fmt(my + 2.2 * math.sin(b))}")
    d = " ".join(arms)
    svg.add(f'<path d="{d}" stroke="#9fd6ff" stroke-width="2.6" stroke-linecap="round" fill="none"/>')
    svg.add(f'<path d="{d}" stroke="{WHITE}" stroke-width="1.3" stroke-linecap="round" fill="none"/>')
    return svg


def smoke(w, h):
    """A pale puff of smoke. The weather fades each puff in to a tenth of its strength only, so the
    puff is dense and pale up to well inside its edge: faint, overlapping puffs then read as a
    haze over the level instead of vanishing into the sky."""
    svg = Svg(w, h)
    c = w / 2
    fill = svg.radial([(0, "#f4f5f8", 1), (0.6, "#e3e6ec", 1), (0.85, "#c9ced8", 0.7), (1, "#b4bac6", 0)])
    path(svg, _blob(c, c, c - 2, 6, 0.18), fill, None, 0)
    return svg


def clouds(w, h):
    """A white cloud drifting behind the level."""
    svg = Svg(w, h)
    fill = svg.linear([(0, WHITE), (0.7, "#eef6ff"), (1, "#c9dcf2")])
    puffs = [(80, 150, 48), (128, 120, 62), (180, 148, 46), (120, 168, 40), (52, 170, 30), (208, 172, 30)]
    cloud(svg, puffs, fill, "#a9c3e0", 5, 0.9)
    return svg


DRAW = {
    "explosion_bomb": explosion_fire,
    "explosion_player": lambda w, h: explosion_burst(w, h, "orange"),
    "explosion_breaker": lambda w, h: explosion_burst(w, h, "ice"),
    "explosion_star": explosion_star,
    "explosion_water": explosion_water,
    "effect_snow": snow,
    "effect_smoke": smoke,
    "effect_clouds": clouds,
}
