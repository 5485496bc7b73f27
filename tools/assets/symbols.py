"""White symbols with a dark border for buttons: each draws into a box of size s centred at (x, y).
Button images carry no words; the game writes captions over them."""

import math

from svgkit import (OUTLINE, PALETTE, WHITE, circle, fmt, outlined_fill, outlined_stroke, poly,
                    rrect)


def cross(svg, x, y, s, fill=WHITE):
    k = s * 0.3
    d = f"M{fmt(x - k)},{fmt(y - k)} L{fmt(x + k)},{fmt(y + k)} M{fmt(x + k)},{fmt(y - k)} L{fmt(x - k)},{fmt(y + k)}"
    outlined_stroke(svg, d, s * 0.17, fill, border=s * 0.05)


def play(svg, x, y, s, fill=WHITE):
    k = s * 0.34
    pts = [(x - k * 0.75, y - k), (x + k, y), (x - k * 0.75, y + k)]
    outlined_fill(svg, poly(pts), fill, border=s * 0.05, extra='stroke-linecap="round"')


def fast_forward(svg, x, y, s, fill=WHITE):
    play(svg, x - s * 0.17, y, s * 0.8, fill)
    play(svg, x + s * 0.17, y, s * 0.8, fill)


def arrow_head(svg, x, y, s, direction, fill=WHITE):
    """A fat triangle pointing left (-1) or right (1)."""
    k = s * 0.32
    pts = [(x - direction * k * 0.6, y - k), (x + direction * k * 0.8, y), (x - direction * k * 0.6, y + k)]
    outlined_fill(svg, poly(pts), fill, border=s * 0.06)


def grid(svg, x, y, s, fill=WHITE):
    k, g = s * 0.2, s * 0.05
    for dx in (-1, 1):
        for dy in (-1, 1):
            cx, cy = x + dx * (k / 2 + g), y + dy * (k / 2 + g)
            rrect(svg, cx - k / 2, cy - k / 2, k, k, k * 0.25, fill, OUTLINE, s * 0.06,
                  'paint-order="stroke"')


def house(svg, x, y, s, fill=WHITE):
    k = s * 0.3
    pts = [(x, y - k * 1.15), (x + k * 1.1, y - k * 0.05), (x + k * 0.72, y - k * 0.05),
           (x + k * 0.72, y + k * 0.95), (x + k * 0.22, y + k * 0.95), (x + k * 0.22, y + k * 0.35),
           (x - k * 0.22, y + k * 0.35), (x - k * 0.22, y + k * 0.95), (x - k * 0.72, y + k * 0.95),
           (x - k * 0.72, y - k * 0.05), (x - k * 1.1, y - k * 0.05)]
    outlined_fill(svg, poly(pts), fill, border=s * 0.05)


def gear(svg, x, y, s, fill=WHITE):
    outer, inner, teeth = s * 0.34, s * 0.25, 8
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = outer if i % 4 in (1, 2) else inner
        pts.append((x + r * math.cos(a), y + r * math.sin(a)))
    hole = s * 0.1
    d = poly(pts) + (f" M{fmt(x + hole)},{fmt(y)} A{fmt(hole)},{fmt(hole)} 0 1 0 {fmt(x - hole)},{fmt(y)}"
                     f" A{fmt(hole)},{fmt(hole)} 0 1 0 {fmt(x + hole)},{fmt(y)} Z")
    outlined_fill(svg, d, fill, border=s * 0.05, extra='fill-rule="evenodd"')


def circular_arrow(svg, x, y, s, fill=WHITE):
    """Most of a circle turning clockwise, its head at the top pointing right: retry, restart."""
    r = s * 0.23
    a0, a1 = math.radians(15), math.radians(272)
    p0 = (x + r * math.cos(a0), y + r * math.sin(a0))
    p1 = (x + r * math.cos(a1), y + r * math.sin(a1))
    d = f"M{fmt(p0[0])},{fmt(p0[1])} A{fmt(r)},{fmt(r)} 0 1 1 {fmt(p1[0])},{fmt(p1[1])}"
    outlined_stroke(svg, d, s * 0.12, fill, border=s * 0.045)
    k = s * 0.14
    tangent = (-math.sin(a1), math.cos(a1))
    radial = (math.cos(a1), math.sin(a1))
    tip = (p1[0] + k * 1.5 * tangent[0], p1[1] + k * 1.5 * tangent[1])
    base = [(p1[0] + side * k * radial[0] - 0.2 * k * tangent[0],
             p1[1] + side * k * radial[1] - 0.2 * k * tangent[1]) for side in (-1, 1)]
    outlined_fill(svg, poly([base[0], tip, base[1]]), fill, border=s * 0.045)


def plus(svg, x, y, s, fill=WHITE):
    k = s * 0.26
    d = f"M{fmt(x - k)},{fmt(y)} L{fmt(x + k)},{fmt(y)} M{fmt(x)},{fmt(y - k)} L{fmt(x)},{fmt(y + k)}"
    outlined_stroke(svg, d, s * 0.17, fill, border=s * 0.05)


def minus(svg, x, y, s, fill=WHITE):
    k = s * 0.26
    outlined_stroke(svg, f"M{fmt(x - k)},{fmt(y)} L{fmt(x + k)},{fmt(y)}", s * 0.17, fill, border=s * 0.05)


def pause(svg, x, y, s, fill=WHITE):
    k, t = s * 0.22, s * 0.13
    for dx in (-1, 1):
        rrect(svg, x + dx * k * 0.6 - t / 2, y - k, t, 2 * k, t * 0.35, fill, OUTLINE, s * 0.05,
              'paint-order="stroke"')


def padlock(svg, x, y, s):
    k = s * 0.18
    outlined_stroke(svg, f"M{fmt(x - k * 0.95)},{fmt(y)} L{fmt(x - k * 0.95)},{fmt(y - k * 0.7)} "
                         f"A{fmt(k * 0.95)},{fmt(k * 0.95)} 0 0 1 {fmt(x + k * 0.95)},{fmt(y - k * 0.7)} "
                         f"L{fmt(x + k * 0.95)},{fmt(y)}", s * 0.07, PALETTE["grey"][0], border=s * 0.03)
    rrect(svg, x - k * 1.45, y - k * 0.2, k * 2.9, k * 2.2, k * 0.35, PALETTE["yellow"][1], OUTLINE,
          s * 0.045)
    circle(svg, x, y + k * 0.8, k * 0.3, OUTLINE, None, 0)
