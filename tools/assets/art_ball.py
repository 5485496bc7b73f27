"""The ball character: body, faces and face cells, aiming arrow and glow, bomb, smoke puffs."""

from svgkit import (OUTLINE, PALETTE, WHITE, Svg, ball_shade, circle, cloud, ellipse, fmt, path, poly,
                    rrect, shine, star_points)

BALL_RADIUS = 16.5  # the body is 16; the outline sits on its edge
LID = "#ffbb55"  # the ball's colour where the eyes are, for eyelids
EYE_Y, EYE_DX, EYE_RX, EYE_RY = 13.2, 4.6, 3.9, 4.7
PUPIL_R = 1.9


def ball(w, h):
    """The round hero, drawn at body size in the middle of a larger touch area."""
    svg = Svg(w, h)
    cx, cy = w / 2, h / 2
    circle(svg, cx, cy, BALL_RADIUS, ball_shade(svg, "orange"), sw=1.8)
    shine(svg, cx - 7, cy - 8.5, 4.2, 2.4, 0.75)
    circle(svg, cx + 9.5, cy - 4, 1.1, WHITE, None, 0, 'fill-opacity="0.6"')
    return svg


def face(w, h, close=0.0, look=0.0):
    """Eyes and smile on a transparent 32 x 32 cell: `close` 0..1 lowers the lids,
    `look` -1..1 turns the eyes left or right."""
    svg = Svg(w, h)
    shift = look * 2.0
    for side in (-1, 1):
        _eye(svg, 16 + side * EYE_DX, EYE_Y, close, shift)
    mx = 16 + look * 1.2
    path(svg, f"M{fmt(mx - 4.6)},20.2 Q{fmt(mx)},25.2 {fmt(mx + 4.6)},20.2", "none", sw=1.6)
    for side in (-1, 1):
        ellipse(svg, 16 + side * 9.6, 20.2, 2.3, 1.4, PALETTE["pink"][1], extra='fill-opacity="0.55"')
    return svg


def _eye(svg, x, y, close, shift):
    if close >= 0.99:
        path(svg, f"M{fmt(x - EYE_RX)},{fmt(y + 0.5)} Q{fmt(x)},{fmt(y + 3.4)} {fmt(x + EYE_RX)},"
             f"{fmt(y + 0.5)}", "none", sw=1.6)
        return
    clip = svg.raw_def(lambda i: f'<clipPath id="{i}"><ellipse cx="{fmt(x)}" cy="{fmt(y)}" '
                       f'rx="{fmt(EYE_RX)}" ry="{fmt(EYE_RY)}"/></clipPath>')
    ellipse(svg, x, y, EYE_RX, EYE_RY, WHITE)
    circle(svg, x + shift, y + 0.8, PUPIL_R, OUTLINE, None, 0, f'clip-path="url(#{clip})"')
    circle(svg, x + shift - 0.7, y + 0.1, 0.6, WHITE, None, 0, f'clip-path="url(#{clip})"')
    if close > 0:
        lid_bottom = y - EYE_RY + 2 * EYE_RY * close
        svg.add(f'<g clip-path="url(#{clip})"><rect x="{fmt(x - EYE_RX - 1)}" y="{fmt(y - EYE_RY - 1)}" '
                f'width="{fmt(2 * EYE_RX + 2)}" height="{fmt(lid_bottom - y + EYE_RY + 1)}" '
                f'fill="{LID}"/></g>')
        svg.add(f'<path d="M{fmt(x - EYE_RX)},{fmt(lid_bottom)} L{fmt(x + EYE_RX)},{fmt(lid_bottom)}" '
                f'stroke="{OUTLINE}" stroke-width="1.2" clip-path="url(#{clip})"/>')
    ellipse(svg, x, y, EYE_RX, EYE_RY, "none", OUTLINE, 1.4)


def face_cell(name):
    """The face drawing behind a cell name of the face sheet ("ball_ani-face_2-3-hd")."""
    pose = name.removeprefix("ball_ani-face_").removesuffix("-hd")
    if pose == "0":
        return lambda w, h: face(w, h)
    kind, step = (int(p) for p in pose.split("-"))
    if kind == 1:
        return lambda w, h: face(w, h, close=step / 4)
    return lambda w, h: face(w, h, look=(-1 if kind == 2 else 1) * step / 4)


def arrow(w, h):
    """Points from the middle to the top-right corner: turned by the aim angle less 45 degrees."""
    svg = Svg(w, h)
    c = w / 2
    tail, neck, tip, shaft, head = 21, 70, 90, 5.5, 14
    pts = [(tail, -shaft), (neck, -shaft), (neck, -head), (tip, 0), (neck, head), (neck, shaft),
           (tail, shaft)]
    fill = svg.linear([(0, PALETTE["yellow"][0], 0.35), (0.35, PALETTE["yellow"][1]),
                       (1, PALETTE["orange"][1])], x1=0, y1=0, x2=1, y2=0)
    pts = [(c + x, c + y) for x, y in pts]
    path(svg, poly(pts), fill, sw=2.4, extra=f'transform="rotate(-45 {fmt(c)} {fmt(c)})"')
    return svg


def glow(w, h):
    """A ring of warm light around the ball that grows with the shot's strength."""
    svg = Svg(w, h)
    g = svg.radial([(0, "#fffbe0", 0), (0.2, "#fffbe0", 0), (0.55, "#fff3a0", 0.45),
                    (0.85, "#ffd420", 0.35), (1, "#ffd420", 0)])
    circle(svg, w / 2, h / 2, w / 2, g, None, 0)
    circle(svg, w / 2, h / 2, w / 2 - 10, "none", "#fffbe0", 3, 'stroke-opacity="0.6"')
    return svg


def bomb(w, h):
    svg = Svg(w, h)
    cx, cy, r = 11, 14.5, 8.8
    path(svg, "M15.5,7 Q17.5,2.5 21,4", "none", "#8a5a2b", 1.6)
    svg.add(f'<rect x="12" y="4.2" width="5" height="4" rx="1" transform="rotate(40 14.5 6.2)" '
            f'fill="#5b6270" stroke="{OUTLINE}" stroke-width="1.1"/>')
    circle(svg, cx, cy, r, svg.radial([(0, "#7a7f8f"), (0.5, "#3b3f4c"), (1, "#15161c")],
                                      cx=0.35, cy=0.3, r=0.75), sw=1.4)
    shine(svg, cx - 3.2, cy - 3.6, 2.6, 1.4, 0.6)
    path(svg, poly(star_points(21.5, 3.5, 3.3, 1.3, 4, -45)), "#ffe14d", "#ff8a1e", 0.8)
    return svg


def pixel(w, h):
    """The spring plate's one-pixel image; it must not show."""
    return Svg(w, h)


def smoke_cell(name):
    """A puff of the smoke trail: later cells are larger and fainter."""
    step = int(name.removeprefix("spr_ani_smoke_trail-").removesuffix("-hd")) - 11
    return lambda w, h: _smoke(w, h, step)


def _smoke(w, h, step):
    svg = Svg(w, h)
    grow = 1 + step * 0.22
    alpha = 0.9 - step * 0.17
    fill = svg.radial([(0, WHITE), (0.7, "#e6e9f0"), (1, "#b9c0cc")], cx=0.4, cy=0.35)
    puffs = [(16 + dx * grow, 16 + dy * grow, min(r * grow, 15 - abs(dx * grow)))
             for dx, dy, r in ((-4, 2, 5.5), (4, 2.5, 5), (0, -2.5, 6.2))]
    cloud(svg, puffs, fill, "#8c93a3", 2.0, alpha)
    return svg


DRAW = {
    "ball": ball,
    "ball_face": face,
    "ball_face_half_open": lambda w, h: face(w, h, close=0.5),
    "arrow": arrow,
    "glow": glow,
    "bomb": bomb,
    "pixel": pixel,
}


def icon(w, h):
    """The desktop icon: the ball with its face on a rounded patch of sky, a star beside it."""
    svg = Svg(w, h)
    sky = svg.linear([(0, PALETTE["sky"][0]), (1, PALETTE["sky"][2])])
    rrect(svg, 1.5, 1.5, w - 3, h - 3, 10, sky, sw=2.2)
    path(svg, f"M2.6,{fmt(h - 14)} Q{fmt(w / 2)},{fmt(h - 22)} {fmt(w - 2.6)},{fmt(h - 13)} "
         f"L{fmt(w - 2.6)},{fmt(h - 10)} Q{fmt(w - 2.6)},{fmt(h - 2.6)} {fmt(w - 10)},{fmt(h - 2.6)} "
         f"L10,{fmt(h - 2.6)} Q2.6,{fmt(h - 2.6)} 2.6,{fmt(h - 10)} Z",
         ball_shade(svg, "grass"), sw=2)
    svg.embed(ball(34, 34), 5, 11, "body")
    svg.embed(face(32, 32), 6, 12, "face")
    path(svg, poly(star_points(w - 10.5, 11, 6.8, 3.2)), ball_shade(svg, "yellow"), sw=1.5)
    return svg


# The window's own icon is the desktop's, drawn at the size a title bar or task switcher takes.
DRAW["window_icon"] = icon
