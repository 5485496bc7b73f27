"""Menu art: the turning background, band, loading sign, board, logo, buttons, stars, panels."""

import math

import symbols
from svgkit import (OUTLINE, PALETTE, WHITE, Svg, ball_shade, circle, ellipse, fmt, gloss, label,
                    path, poly, rrect, shine, star_points, vertical_shade)


def menu_background(w, h):
    """A sunburst that turns slowly behind every menu."""
    svg = Svg(w, h)
    c, rays = w / 2, 18
    svg.add(f'<rect width="{w}" height="{h}" fill="{PALETTE["blue"][1]}"/>')
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = a0 + math.pi / rays
        far = w
        pts = [(c, c), (c + far * math.cos(a0), c + far * math.sin(a0)),
               (c + far * math.cos(a1), c + far * math.sin(a1))]
        path(svg, poly(pts), "#52b8ff", None, 0)
    svg.add(f'<circle cx="{c}" cy="{c}" r="{c}" fill="{svg.radial([(0, "#d6f3ff", 0.9), (0.35, "#8fdcff", 0.25), (1, "#0c3f8a", 0.55)])}"/>')
    for i in range(36):
        a = 2 * math.pi * i / 36 + 0.3
        r = 120 + (i * 97) % 260
        size = 3 + (i * 7) % 6
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        path(svg, poly(star_points(x, y, size, size * 0.45, 4, i * 13)), WHITE, None, 0,
             f'fill-opacity="{fmt(0.25 + (i % 3) * 0.12)}"')
    return svg


def band(w, h):
    """The translucent band across the menus, also the dimming overlay of a paused level."""
    svg = Svg(w, h)
    g = svg.linear([(0, "#0b1838", 0), (0.06, "#0b1838", 0.55), (0.94, "#0b1838", 0.55),
                    (1, "#0b1838", 0)])
    svg.add(f'<rect width="{w}" height="{h}" fill="{g}"/>')
    return svg


def loading_sign(w, h):
    svg = Svg(w, h)
    rrect(svg, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2, vertical_shade(svg, "orange"), sw=2.2)
    gloss(svg, 6, 3.5, w - 12, h * 0.38, h * 0.19)
    label(svg, w / 2, h * 0.72, "LOADING", 21, border=1.6)
    return svg


def loading_caption(w, h, state):
    """Four dots with the state's dot lit; played 1 to 4 and back it runs to and fro."""
    svg = Svg(w, h)
    for i in range(1, 5):
        x = w / 2 + (i - 2.5) * 19
        lit = i == state
        r = 6.2 if lit else 4.2
        fill = ball_shade(svg, "yellow" if lit else "sky")
        circle(svg, x, h / 2, r, fill, sw=1.5)
        shine(svg, x - r * 0.35, h / 2 - r * 0.4, r * 0.35, r * 0.2, 0.8)
    return svg


def loading_cell(name):
    state = int(name.removeprefix("menu_loading-ani_1-").removesuffix("-hd"))
    return lambda w, h: loading_caption(w, h, state)


def board(w, h):
    """The panel of every menu screen: title strip at the top, the logo sits on its bottom edge."""
    svg = Svg(w, h)
    rrect(svg, 2, 2, w - 4, h - 4, 24, vertical_shade(svg, "orange"), sw=3)
    gloss(svg, 8, 5, w - 16, 20, 10, 0.45)
    inner = svg.linear([(0, "#7a58e0"), (1, "#4b2f9e")])
    rrect(svg, 12, 12, w - 24, h - 24, 16, inner, OUTLINE, 2)
    rrect(svg, 24, 16, w - 48, 26, 13, PALETTE["purple"][2], None, 0, 'fill-opacity="0.8"')
    for x in (20, w - 20):
        for y in (20, h - 20):
            circle(svg, x, y, 2.6, PALETTE["yellow"][1], OUTLINE, 1.2)
    rrect(svg, 16, 46, w - 32, h - 62, 12, "none", WHITE, 1.2, 'stroke-opacity="0.18"')
    return svg


def logo(w, h):
    """ZUMBO in the display font; the O is the ball. Its right sixth stays clear: the ad-free
    button of the menus drops out from under the board there, below the logo."""
    svg = Svg(w, h)
    fill = svg.linear([(0, "#fff5a8"), (0.5, "#ffd420"), (1, "#ff8a1e")])
    svg.add(f'<text x="82" y="{fmt(h * 0.74)}" font-family="Cherry Bomb" '
            f'font-size="50" text-anchor="middle" fill="{fill}" stroke="{OUTLINE}" stroke-width="7" '
            f'stroke-linejoin="round" paint-order="stroke">ZUMB</text>')
    bx, by, r = 178, h * 0.53, 24
    k = r / 28  # the face was drawn for a ball of radius 28
    circle(svg, bx, by, r, ball_shade(svg, "orange"), sw=3.5)
    shine(svg, bx - 11 * k, by - 13 * k, 7 * k, 4 * k, 0.75)
    for side in (-1, 1):
        ellipse(svg, bx + side * 7.5 * k, by - 4 * k, 5.5 * k, 7 * k, WHITE, OUTLINE, 2)
        circle(svg, bx + (side * 7.5 + 1.5) * k, by - 3 * k, 2.8 * k, OUTLINE, None, 0)
    path(svg, f"M{fmt(bx - 8 * k)},{fmt(by + 8 * k)} Q{fmt(bx)},{fmt(by + 16 * k)} "
         f"{fmt(bx + 8 * k)},{fmt(by + 8 * k)}", "none", sw=2.6)
    return svg


def wide_button(w, h, pressed):
    svg = Svg(w, h)
    dy = 1.5 if pressed else 0
    if not pressed:
        rrect(svg, 2, 3.5, w - 4, h - 4.5, (h - 5) / 2, PALETTE["green"][2], None, 0)
    rrect(svg, 2, 1.5 + dy, w - 4, h - 5, (h - 5) / 2, vertical_shade(svg, "green", pressed), sw=2)
    if not pressed:
        gloss(svg, 10, 3.5, w - 20, h * 0.35, h * 0.17)
    return svg


def round_button(w, h, colour, symbol, state=1):
    """A round button: state 1 normal, 2 pressed, 4 disabled."""
    svg = Svg(w, h)
    pressed, disabled = state == 2, state == 4
    colour = "grey" if disabled else colour
    r = min(w, h) / 2 - 1.5
    cx, cy = w / 2, h / 2
    circle(svg, cx, cy, r, ball_shade(svg, colour, pressed), sw=max(1.6, r * 0.1))
    if not pressed:
        shine(svg, cx - r * 0.42, cy - r * 0.5, r * 0.32, r * 0.17, 0.7)
    fill = PALETTE["grey"][0] if disabled else WHITE
    symbol(svg, cx, cy + (1 if pressed else 0), r * 2, fill)
    return svg


def retry_button(w, h, state):
    svg = Svg(w, h)
    pressed = state == 2
    rrect(svg, 2, 2, w - 4, h - 4, 18, vertical_shade(svg, "orange", pressed), sw=2.5)
    if not pressed:
        gloss(svg, 7, 4, w - 14, h * 0.35, 12)
    symbols.circular_arrow(svg, w / 2, h / 2 + (1 if pressed else 0), h * 0.95)
    return svg


def level_button(w, h, state):
    """3-3 open, 3-4 open and pressed, 3-2 locked. The game writes the level number a little
    above the middle and its three small stars on the darker strip below."""
    svg = Svg(w, h)
    locked, pressed = state == 2, state == 4
    colour = "grey" if locked else "orange"
    dy = 1.5 if pressed else 0
    if not pressed:
        rrect(svg, 2, 4, w - 4, h - 5, 12, PALETTE[colour][2], None, 0)
    rrect(svg, 2, 2 + dy, w - 4, h - 5, 12, vertical_shade(svg, colour, pressed), sw=2.2)
    if not pressed:
        gloss(svg, 6, 4, w - 12, h * 0.3, 8)
    rrect(svg, 7, h / 2 + 6 + dy, w - 14, 14, 7, OUTLINE, None, 0, 'fill-opacity="0.28"')
    if locked:
        symbols.padlock(svg, w - 9, 10, 24)
    return svg


def star(w, h, won, small):
    svg = Svg(w, h)
    cx, cy = w / 2, h / 2 + h * 0.04
    outer = min(w, h) / 2 - (0.9 if small else 1.8)
    pts = star_points(cx, cy, outer, outer * 0.5)
    sw = 1.1 if small else 2.2
    if won:
        path(svg, poly(pts), ball_shade(svg, "yellow"), sw=sw)
        if not small:
            shine(svg, cx - outer * 0.25, cy - outer * 0.3, outer * 0.22, outer * 0.12, 0.8)
    else:
        path(svg, poly(pts), "#2c1d57", OUTLINE, sw, 'fill-opacity="0.75"')
    return svg


def page_arrow(w, h, direction, pressed):
    svg = Svg(w, h)
    rrect(svg, 1.5, 1.5, w - 3, h - 3, 10, vertical_shade(svg, "yellow", pressed), sw=2)
    if not pressed:
        gloss(svg, 4, 3, w - 8, h * 0.3, 6)
    symbols.arrow_head(svg, w / 2 + direction * 0.5, h / 2 + (1 if pressed else 0), w * 1.15, direction)
    return svg


def ads_free(w, h, pressed):
    """A tab that drops from under the board: a little screen crossed out."""
    svg = Svg(w, h)
    dy = 1 if pressed else 0
    rrect(svg, 1.5, 1.5, w - 3, h - 3, 9, vertical_shade(svg, "pink", pressed), sw=2)
    if not pressed:
        gloss(svg, 5, 3, w - 10, h * 0.35, 6)
    x, y = w / 2, h / 2 + dy
    rrect(svg, x - 13, y - 8, 26, 16, 3, WHITE, OUTLINE, 1.6)
    rrect(svg, x - 10, y - 5, 20, 10, 1.5, PALETTE["sky"][1], None, 0)
    circle(svg, x, y, 9.5, "none", PALETTE["red"][1], 3.2)
    path(svg, f"M{fmt(x - 6.7)},{fmt(y - 6.7)} L{fmt(x + 6.7)},{fmt(y + 6.7)}", "none",
         PALETTE["red"][1], 3.2)
    return svg


def score_panel(w, h):
    svg = Svg(w, h)
    rrect(svg, 1.5, 1.5, w - 3, h - 3, 12, "#1b0f45", WHITE, 1.5,
          'fill-opacity="0.5" stroke-opacity="0.35"')
    return svg


def score_bar(w, h):
    svg = Svg(w, h)
    g = svg.linear([(0, "#fff8d0", 0.0), (0.15, "#fff8d0", 0.4), (0.85, "#fff8d0", 0.4),
                    (1, "#fff8d0", 0.0)], x1=0, y1=0, x2=1, y2=0)
    rrect(svg, 0, 1, w, h - 2, (h - 2) / 2, g, None, 0)
    return svg


def achievement(w, h):
    """A rosette with a gold star and two ribbon tails: the personal-best badge."""
    svg = Svg(w, h)
    cx, cy = w / 2, 44
    for side in (-1, 1):
        pts = [(cx + side * 8, cy + 20), (cx + side * 30, cy + 58), (cx + side * 19, cy + 55),
               (cx + side * 14, cy + 62), (cx + side * 0, cy + 26)]
        path(svg, poly(pts), vertical_shade(svg, "red"), sw=2.2)
    scallops = star_points(cx, cy, 42, 36, 16, 0)
    path(svg, poly(scallops), vertical_shade(svg, "blue"), sw=2.5)
    circle(svg, cx, cy, 30, svg.linear([(0, "#fff5a8"), (1, "#ffb300")]), sw=2.2)
    path(svg, poly(star_points(cx, cy + 1.5, 22, 10.5)), ball_shade(svg, "orange"), sw=2)
    shine(svg, cx - 12, cy - 15, 8, 4, 0.6)
    return svg


def volume_track(w, h):
    svg = Svg(w, h)
    rrect(svg, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2, svg.linear([(0, "#2a1a6b"), (1, "#4b2f9e")]),
          sw=2)
    rrect(svg, 33, 5, w - 66, h - 10, 5, "#150b38", None, 0, 'fill-opacity="0.7"')
    return svg


def volume_bar(w, h):
    svg = Svg(w, h)
    svg.add(f'<rect width="{w}" height="{h}" fill="{svg.linear([(0, "#d4ff9c"), (0.5, "#62d240"), (1, "#2f8a23")])}"/>')
    return svg


def volume_frame(w, h):
    """The glass frame over the volume bar; the bar shows through its middle."""
    svg = Svg(w, h)
    rrect(svg, 1.5, 1.5, w - 3, h - 3, 5, "none", OUTLINE, 2.5)
    rrect(svg, 3, 3, w - 6, h - 6, 4, "none", WHITE, 1.2, 'stroke-opacity="0.6"')
    gloss(svg, 4, 3.5, w - 8, h * 0.35, 3, 0.45)
    for i in range(1, 5):
        x = 3 + (w - 6) * i / 5
        path(svg, f"M{fmt(x)},{fmt(h - 7)} L{fmt(x)},{fmt(h - 3.5)}", "none", WHITE, 1,
             'stroke-opacity="0.5"')
    return svg


def social(w, h, network):
    svg = Svg(w, h)
    colour = {"facebook": "#3b6fd8", "twitter": "#35b6f2"}[network]
    g = svg.linear([(0, WHITE, 0.35), (1, WHITE, 0)])
    rrect(svg, 1.5, 1.5, w - 3, h - 3, 8, colour, sw=2)
    rrect(svg, 4, 3.5, w - 8, h * 0.4, 5, g, None, 0)
    if network == "facebook":
        label(svg, w / 2 + 1, h * 0.8, "f", 27, border=1.2)
    else:
        _bird(svg, w / 2, h / 2)
    return svg


def _bird(svg, x, y):
    body = (f"M{fmt(x - 9)},{fmt(y + 1)} Q{fmt(x - 6)},{fmt(y + 9)} {fmt(x + 3)},{fmt(y + 8)} "
            f"Q{fmt(x + 10)},{fmt(y + 5)} {fmt(x + 10)},{fmt(y - 4)} L{fmt(x + 13)},{fmt(y - 7)} "
            f"L{fmt(x + 9)},{fmt(y - 6.5)} Q{fmt(x + 5)},{fmt(y - 10)} {fmt(x + 1)},{fmt(y - 5)} "
            f"Q{fmt(x - 5)},{fmt(y - 6)} {fmt(x - 9)},{fmt(y - 9)} Q{fmt(x - 10)},{fmt(y - 3)} "
            f"{fmt(x - 5)},{fmt(y)} Z")
    path(svg, body, WHITE, OUTLINE, 1.2, 'paint-order="stroke"')
    circle(svg, x + 5, y - 4, 1, OUTLINE, None, 0)


def _icon(colour, symbol, state):
    return lambda w, h: round_button(w, h, colour, symbol, state)


DRAW = {
    "menu_ani-bg": menu_background,
    "menu_transparent-bg_1": band,
    "menu_loading": loading_sign,
    "menu_board": board,
    "menu_logo_zumbo": logo,
    "menu_button_1-1": lambda w, h: wide_button(w, h, False),
    "menu_button_1-2": lambda w, h: wide_button(w, h, True),
    "facebook-icon": lambda w, h: social(w, h, "facebook"),
    "twitter-icon": lambda w, h: social(w, h, "twitter"),
    "menu_bg-score_1-1": score_panel,
    "menu_bg-score_2-1": score_bar,
    "menu_achivement_1-1": achievement,
    "menu_button_volume_1-1": volume_track,
    "menu_button_bar_1-1": volume_bar,
    "menu_button_scaler_1-3": volume_frame,
    "menu_ico_star_2-1": lambda w, h: star(w, h, False, True),
    "menu_ico_star_2-2": lambda w, h: star(w, h, True, True),
    "menu_ico_star_1-1": lambda w, h: star(w, h, False, False),
    "menu_ico_star_1-2": lambda w, h: star(w, h, True, False),
}

for _state in (1, 2, 3, 4):
    DRAW[f"menu_loading-ani_1-{_state}"] = loading_cell(f"menu_loading-ani_1-{_state}")
for _state in (2, 3, 4):
    DRAW[f"menu_button_3-{_state}"] = (lambda s: lambda w, h: level_button(w, h, s))(_state)
for _state in (1, 2):
    _pressed = _state == 2
    DRAW[f"menu_ico-prev_1-{_state}"] = (lambda p: lambda w, h: page_arrow(w, h, -1, p))(_pressed)
    DRAW[f"menu_ico-next_1-{_state}"] = (lambda p: lambda w, h: page_arrow(w, h, 1, p))(_pressed)
    DRAW[f"menu_ico_ads-free_1-{_state}"] = (lambda p: lambda w, h: ads_free(w, h, p))(_pressed)
    DRAW[f"menu_retry-level_1-{_state}"] = (lambda s: lambda w, h: retry_button(w, h, s))(_state)
    DRAW[f"menu_ico-top_close_1-{_state}"] = _icon("red", symbols.cross, _state)
    DRAW[f"menu_ico_level-select_1-{_state}"] = _icon("blue", symbols.grid, _state)
    DRAW[f"menu_ico_main-menu_1-{_state}"] = _icon("blue", symbols.house, _state)
    DRAW[f"menu_ico_options_1-{_state}"] = _icon("blue", symbols.gear, _state)
    DRAW[f"menu_ico_restart_1-{_state}"] = _icon("orange", symbols.circular_arrow, _state)
    DRAW[f"menu_ico_plus_1-{_state}"] = _icon("green", symbols.plus, _state)
    DRAW[f"menu_ico_minus_1-{_state}"] = _icon("red", symbols.minus, _state)
for _state in (1, 2, 4):
    DRAW[f"menu_ico-top_quickplay_1-{_state}"] = _icon("green", symbols.fast_forward, _state)
    DRAW[f"menu_next-level_1-{_state}"] = _icon("green", symbols.play, _state)
