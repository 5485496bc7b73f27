"""The in-level toolbar: tray, hook, slider icons, the four power-ups in three states, pause."""

import math

import art_ball
import art_menu
import symbols
from svgkit import (OUTLINE, PALETTE, WHITE, Svg, ball_shade, circle, fmt, gloss, outlined_fill,
                    outlined_stroke, path, poly, shine, star_points)

TRAY = ("#5a3cc0", "#3a2386")


def tray(w, h):
    """The left part, under the power-up buttons; it runs on into the hook at its right."""
    svg = Svg(w, h)
    fill = svg.linear([(0, TRAY[0]), (1, TRAY[1])])
    svg.add(f'<rect x="-2" y="-2" width="{w + 4}" height="{h - 1}" fill="{fill}"/>')
    svg.add(f'<path d="M-2,{h - 3} L{w + 2},{h - 3}" stroke="{OUTLINE}" stroke-width="2.4"/>')
    gloss(svg, -2, 0, w + 4, 14, 0, 0.25)
    for x in (149, 108, 67, 26):
        circle(svg, x, 22, 17.5, "#1d0f52", None, 0, 'fill-opacity="0.45"')
    return svg


def hook(w, h):
    """The handle that slides the tray; it carries the ball and star counters."""
    svg = Svg(w, h)
    fill = svg.linear([(0, TRAY[0]), (1, TRAY[1])])
    r = 18
    d = (f"M-2,-2 L{w - 1.5},-2 L{w - 1.5},{h - 3 - r} Q{w - 1.5},{h - 3} {w - 1.5 - r},{h - 3} "
         f"L-2,{h - 3} Z")
    path(svg, d, fill, None, 0)
    path(svg, f"M-2,{h - 3} L{w - 1.5 - r},{h - 3} Q{w - 1.5},{h - 3} {w - 1.5},{h - 3 - r} L{w - 1.5},-2",
         "none", OUTLINE, 2.4)
    gloss(svg, -2, 0, w - 1, 14, 0, 0.25)
    circle(svg, 14, 13, 6, ball_shade(svg, "orange"), sw=1.3)
    shine(svg, 12, 10.5, 2, 1.1, 0.8)
    path(svg, poly(star_points(14, 31.5, 7, 3.4)), ball_shade(svg, "yellow"), sw=1.2)
    return svg


def slider_icon(w, h, direction):
    """A chevron on the hook: points left (-1) to close the tray, right (1) to open it."""
    svg = Svg(w, h)
    k = 2.6
    x, y = w / 2, h / 2
    d = f"M{fmt(x - direction * k)},{fmt(y - 2 * k)} L{fmt(x + direction * k)},{fmt(y)} L{fmt(x - direction * k)},{fmt(y + 2 * k)}"
    outlined_stroke(svg, d, 2.4, WHITE, border=1.0)
    return svg


POWER_UPS = {1: ("green", "sticky"), 2: ("red", "turbo"), 3: ("blue", "stop"), 4: ("purple", "bomb")}


def power_up(w, h, slot, state):
    """State 1 idle, 2 selected (a glowing ring), 3 used up (grey)."""
    svg = Svg(w, h)
    colour, kind = POWER_UPS[slot]
    empty, selected = state == 3, state == 2
    cx, cy, r = w / 2, h / 2, 14.5
    if selected:
        circle(svg, cx, cy, 17, svg.radial([(0.6, "#fff5a8", 1), (1, "#ffd420", 0)]), None, 0)
    circle(svg, cx, cy, r, ball_shade(svg, "grey" if empty else colour), sw=1.8)
    if selected:
        circle(svg, cx, cy, r, "none", "#ffe14d", 2.4)
    shine(svg, cx - 5.5, cy - 7, 4, 2.1, 0.7)
    svg.add(f'<g opacity="{0.55 if empty else 1}">')
    SYMBOLS[kind](svg, cx, cy, empty)
    svg.add("</g>")
    return svg


def _sticky(svg, x, y, empty):
    """A drop of glue with a drip."""
    fill = PALETTE["grey"][0] if empty else "#fff8c0"
    d = (f"M{fmt(x)},{fmt(y - 9)} C{fmt(x + 3)},{fmt(y - 4)} {fmt(x + 7)},{fmt(y - 1)} {fmt(x + 7)},{fmt(y + 3)} "
         f"A7,7 0 0 1 {fmt(x - 7)},{fmt(y + 3)} C{fmt(x - 7)},{fmt(y - 1)} {fmt(x - 3)},{fmt(y - 4)} "
         f"{fmt(x)},{fmt(y - 9)} Z")
    outlined_fill(svg, d, fill, border=1.2)
    circle(svg, x - 2.5, y + 1.5, 1.6, WHITE, None, 0)


def _turbo(svg, x, y, empty):
    """A lightning bolt: a much stronger shot."""
    fill = PALETTE["grey"][0] if empty else PALETTE["yellow"][1]
    pts = [(x + 2, y - 10), (x - 6, y + 1.5), (x - 0.5, y + 1.5), (x - 2.5, y + 10), (x + 6, y - 2),
           (x + 0.5, y - 2)]
    outlined_fill(svg, poly(pts), fill, border=1.3)


def _stop(svg, x, y, empty):
    """A stop sign."""
    fill = PALETTE["grey"][1] if empty else PALETTE["red"][1]
    pts = [(x + 9 * math.cos(math.radians(22.5 + 45 * i)), y + 9 * math.sin(math.radians(22.5 + 45 * i)))
           for i in range(8)]
    outlined_fill(svg, poly(pts), fill, WHITE, border=1.4)
    path(svg, poly(pts), "none", OUTLINE, 1.0)
    svg.add(f'<rect x="{fmt(x - 5)}" y="{fmt(y - 1.6)}" width="10" height="3.2" rx="1" fill="{WHITE}"/>')


def _bomb(svg, x, y, empty):
    small = art_ball.bomb(25, 25)
    svg.add(f'<g transform="translate({fmt(x - 10.5)},{fmt(y - 11)}) scale(0.86)">')
    svg.embed(small, 0, 0, f"bomb{int(empty)}-{len(svg.defs)}")
    svg.add("</g>")


SYMBOLS = {"sticky": _sticky, "turbo": _turbo, "stop": _stop, "bomb": _bomb}

DRAW = {
    "toolbar_bg_slider_1-1": tray,
    "toolbar_bg_slider_1-2": hook,
    "toolbar_console-ico-slider-1": lambda w, h: slider_icon(w, h, -1),
    "toolbar_console-ico-slider-2": lambda w, h: slider_icon(w, h, 1),
    "button-pause": lambda w, h: art_menu.round_button(w, h, "blue", symbols.pause),
}
for _slot in POWER_UPS:
    for _state in (1, 2, 3):
        DRAW[f"toolbar_console-icons_{_slot}-{_state}"] = (
            lambda s, t: lambda w, h: power_up(w, h, s, t))(_slot, _state)
