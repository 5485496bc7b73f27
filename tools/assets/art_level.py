"""Level art: the sky fill, the two scrolling strips, and the atlas of pieces that level files
name by image and rectangle (stars, ice, crate, spring, spikes, enemy, teleport, pipes, walls,
floors, platforms, water, and the hot pieces: glowing metal and lava)."""

import math

from svgkit import (OUTLINE, PALETTE, WHITE, Svg, ball_shade, circle, ellipse, fmt, gloss, path,
                    poly, rrect, shine, star_points, vertical_shade)

PADDING = 2  # between atlas pieces, so filtering never bleeds a neighbour in
MATERIALS = ("grass", "stone", "wood", "metal")


def sky(w, h):
    svg = Svg(w, h)
    g = svg.linear([(0, "#1f5fc4"), (0.55, "#4aa6f0"), (1, "#a8e4ff")])
    svg.add(f'<rect width="{w}" height="{h}" fill="{g}"/>')
    return svg


def warm_sky(w, h):
    """The sky of the hot levels: a dusk reddening towards the heat below."""
    svg = Svg(w, h)
    g = svg.linear([(0, "#4a1838"), (0.5, "#b8432e"), (1, "#ffb35c")])
    svg.add(f'<rect width="{w}" height="{h}" fill="{g}"/>')
    return svg


def dusk_sky(w, h):
    """The sky of the booby-trap levels: an evening going dark, against which the purple beasts
    stand out."""
    svg = Svg(w, h)
    g = svg.linear([(0, "#121a3c"), (0.5, "#2d4e78"), (1, "#7fae9e")])
    svg.add(f'<rect width="{w}" height="{h}" fill="{g}"/>')
    return svg


def _wave(w, base, parts, step=4):
    """Points along a top edge that repeats every w points (each part: amplitude, periods)."""
    pts = []
    for i in range(0, int(w) + 1, step):
        y = base + sum(a * math.sin(2 * math.pi * n * i / w + ph) for a, n, ph in parts)
        pts.append((i, y))
    return pts


def hills(w, h):
    """Rolling hills; the strip repeats seamlessly across its width."""
    svg = Svg(w, h)
    back = _wave(w, 34, [(10, 2, 0.5), (5, 5, 1.3)])
    front = _wave(w, 50, [(9, 3, 2.0), (4, 7, 0.2)])
    for pts, colour in ((back, "#3f9d3a"), (front, "#62c23b")):
        d = poly([(-2, h + 2)] + [(-2, pts[0][1])] + pts + [(w + 2, pts[-1][1]), (w + 2, h + 2)])
        path(svg, d, svg.linear([(0, colour), (1, PALETTE["grass"][2])]), OUTLINE, 2.4)
    for x in range(30, int(w), 80):
        y = 50 + 9 * math.sin(2 * math.pi * 3 * x / w + 2.0) + 4 * math.sin(2 * math.pi * 7 * x / w + 0.2)
        circle(svg, x, y + 10, 2.2, "#b6f58a", None, 0, 'fill-opacity="0.8"')
    return svg


def water_strip(w, h):
    """Deadly water along the bottom of a level; repeats across its width."""
    svg = Svg(w, h)
    top = _wave(w, 8, [(3, 8, 0.0), (1.5, 16, 1.0)], 2)
    d = poly([(-2, h + 2), (-2, top[0][1])] + top + [(w + 2, top[-1][1]), (w + 2, h + 2)])
    path(svg, d, svg.linear([(0, PALETTE["water"][0]), (0.3, PALETTE["water"][1]), (1, PALETTE["water"][2])]),
         "#0f4f99", 2, 'fill-opacity="0.92"')
    crest = _wave(w, 13, [(3, 8, 0.0), (1.5, 16, 1.0)], 2)
    path(svg, poly(crest, close=False), "none", WHITE, 1.5, 'stroke-opacity="0.55"')
    return svg


def star(w, h, frame):
    """A collectable star; the six frames differ in tilt and glint so a row of stars twinkles."""
    svg = Svg(w, h)
    cx, cy = w / 2, h / 2 + 1
    tilt = (-8, -4, 0, 4, 8, 0)[frame - 1]
    svg.add(f'<g transform="rotate({tilt} {fmt(cx)} {fmt(cy)})">')
    path(svg, poly(star_points(cx, cy, 14.5, 7)), ball_shade(svg, "yellow"), sw=2)
    shine(svg, cx - 3.5, cy - 5, 3, 1.6, 0.85)
    svg.add("</g>")
    gx, gy, size = ((25, 7, 3), (26, 6, 5), (7, 8, 4), (25, 25, 3.5), (24, 7, 6.5), (8, 24, 5))[frame - 1]
    path(svg, poly(star_points(gx, gy, size, size * 0.22, 4)), WHITE, None, 0, 'fill-opacity="0.95"')
    return svg


def ice(w, h, frame):
    """An ice block; frames 1 to 5 run from whole to about to shatter."""
    svg = Svg(w, h)
    fill = svg.linear([(0, PALETTE["ice"][0]), (0.5, PALETTE["ice"][1]), (1, PALETTE["ice"][2])], x1=0, y1=0, x2=1, y2=1)
    rrect(svg, 1.5, 1.5, w - 3, h - 3, 5, fill, "#1f5f8a", 2, 'fill-opacity="0.92"')
    gloss(svg, 4, 3.5, w - 8, 11, 3, 0.7)
    path(svg, "M7,30 L13,24", "none", WHITE, 2, 'stroke-opacity="0.8"')
    cracks = [
        "M20,2 L17,12 L22,17",
        "M22,17 L31,21 L38,19 M17,12 L9,15",
        "M22,17 L19,27 L24,38 M31,21 L33,31 M9,15 L2,22",
        "M19,27 L10,31 L6,38 M33,31 L38,34 M14,6 L8,4",
    ]
    if frame > 1:
        d = " ".join(cracks[:frame - 1])
        path(svg, d, "none", "#1f5f8a", 1.6 + 0.2 * frame)
        path(svg, d, "none", WHITE, 0.7, 'stroke-opacity="0.9" transform="translate(0.8,0.6)"')
    if frame == 5:
        for x, y in ((6, 34), (35, 6), (36, 37)):
            path(svg, poly([(x, y - 2.5), (x + 2.5, y), (x, y + 2.5), (x - 2.5, y)]), PALETTE["ice"][0], "#1f5f8a", 1)
    return svg


def crate(w, h):
    svg = Svg(w, h)
    light, mid, dark = PALETTE["wood"]
    rrect(svg, 1.5, 1.5, w - 3, h - 3, 3, vertical_shade(svg, "wood"), sw=2.2)
    for y in (13.5, 26.5):
        path(svg, f"M5,{y} L{w - 5},{y}", "none", dark, 1.2)
    rrect(svg, 5, 5, w - 10, h - 10, 1.5, "none", dark, 1.6)
    path(svg, f"M7,{h - 7} L{w - 7},7", "none", OUTLINE, 5.5)
    path(svg, f"M7,{h - 7} L{w - 7},7", "none", light, 3.2)
    for x, y in ((5.5, 5.5), (w - 5.5, 5.5), (5.5, h - 5.5), (w - 5.5, h - 5.5)):
        circle(svg, x, y, 1.5, PALETTE["metal"][1], OUTLINE, 0.8)
    return svg


def spring(w, h, frame):
    """Frame 1 at rest, 3 fully sprung; the plate is on top (a spring of rotation 0)."""
    svg = Svg(w, h)
    plate_y = (13, 8, 2)[frame - 1]
    rrect(svg, 6, h - 8, w - 12, 6.5, 2.5, vertical_shade(svg, "metal"), sw=1.8)
    coils = 4
    top, bottom = plate_y + 6, h - 8
    pts = [(w / 2, bottom)]
    for i in range(coils * 2 + 1):
        y = bottom - (bottom - top) * (i + 0.5) / (coils * 2 + 1)
        pts.append((w / 2 + (13 if i % 2 == 0 else -13), y))
    pts.append((w / 2, top))
    d = poly(pts, close=False)
    path(svg, d, "none", OUTLINE, 5)
    path(svg, d, "none", PALETTE["red"][1], 2.6)
    rrect(svg, 3, plate_y, w - 6, 7, 3, vertical_shade(svg, "red"), sw=1.8)
    gloss(svg, 5, plate_y + 1, w - 10, 3, 1.5, 0.6)
    return svg


def spring_cell(name):
    frame = int(name.removeprefix("spring_ani_1-").removesuffix("-hd"))
    return lambda w, h: spring(w, h, frame)


def spikes(w, h):
    svg = Svg(w, h)
    n = 4
    fill = svg.linear([(0, PALETTE["metal"][0]), (1, PALETTE["metal"][2])], x1=0, y1=0, x2=1, y2=0)
    for i in range(n):
        x0 = i * w / n
        path(svg, poly([(x0 + 1, h - 4), (x0 + w / n / 2, 1.5), (x0 + w / n - 1, h - 4)]), fill, sw=1.8)
        path(svg, f"M{fmt(x0 + w / n / 2)},4 L{fmt(x0 + w / n / 2 + 2)},{h - 6}", "none", WHITE, 1,
             'stroke-opacity="0.7"')
    rrect(svg, 0.9, h - 6, w - 1.8, 5, 2, vertical_shade(svg, "stone"), sw=1.6)
    return svg


def enemy(w, h, frame):
    """A spiky creature that patrols a path; frame 2 is squashed mid-step."""
    svg = Svg(w, h)
    cx, cy = w / 2, h / 2 + (1.5 if frame == 2 else 0)
    sx = 1.08 if frame == 2 else 1
    sy = 0.92 if frame == 2 else 1
    svg.add(f'<g transform="translate({fmt(cx)},{fmt(cy)}) scale({sx},{sy})">')
    path(svg, poly(star_points(0, 0, 18, 12, 12)), vertical_shade(svg, "purple"), sw=1.8)
    circle(svg, 0, 0, 12, ball_shade(svg, "purple"), sw=1.6)
    for side in (-1, 1):
        ellipse(svg, side * 4.5, -1.5, 3.2, 3.8, WHITE, OUTLINE, 1.2)
        circle(svg, side * 4.5 + 0.8, -0.8, 1.6, OUTLINE, None, 0)
        path(svg, f"M{side * 8},-6.5 L{side * 2},-4", "none", OUTLINE, 1.8)
    path(svg, "M-4,6 L-2,4.5 L0,6 L2,4.5 L4,6", "none", OUTLINE, 1.3)
    svg.add("</g>")
    return svg


def teleport(w, h):
    """The exit portal that opens when the last star is taken."""
    svg = Svg(w, h)
    cx, cy = w / 2, h / 2
    ellipse(svg, cx, cy, w / 2 - 2, h / 2 - 2, svg.radial([(0, WHITE), (0.35, "#e6d4ff"), (0.7, "#9a5cf0"),
                                                           (1, "#5b35b0")]), OUTLINE, 2.5)
    for i, r in enumerate((0.78, 0.56, 0.34)):
        svg.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt((w / 2 - 2) * r)}" '
                f'ry="{fmt((h / 2 - 2) * r)}" fill="none" stroke="{WHITE}" stroke-width="2" '
                f'stroke-dasharray="{fmt(9 - 2 * i)} {fmt(6 - i)}" stroke-opacity="0.75" '
                f'transform="rotate({i * 30} {fmt(cx)} {fmt(cy)})"/>')
    for a in range(0, 360, 72):
        x = cx + (w / 2 + 1) * 0.85 * math.cos(math.radians(a))
        y = cy + (h / 2 + 1) * 0.85 * math.sin(math.radians(a))
        path(svg, poly(star_points(x, y, 3.5, 1, 4)), "#fff5a8", None, 0)
    return svg


def pipe(w, h, vertical):
    """A teleport pipe segment; the ball bounces along it with a metal ring of its own sound."""
    svg = Svg(w, h)
    light, mid, dark = PALETTE["green"]
    if vertical:
        fill = svg.linear([(0, dark), (0.3, light), (0.6, mid), (1, dark)], x1=0, y1=0, x2=1, y2=0)
        rrect(svg, 3, 1, w - 6, h - 2, 2, fill, sw=2)
        for y in (1, h - 9):
            rrect(svg, 1, y, w - 2, 8, 2.5, svg.linear([(0, dark), (0.3, light), (1, dark)], x1=0, y1=0, x2=1, y2=0), sw=2)
    else:
        fill = svg.linear([(0, dark), (0.3, light), (0.6, mid), (1, dark)])
        rrect(svg, 1, 3, w - 2, h - 6, 2, fill, sw=2)
        for x in (1, w - 9):
            rrect(svg, x, 1, 8, h - 2, 2.5, svg.linear([(0, dark), (0.3, light), (1, dark)]), sw=2)
    return svg


def pipe_corner(w, h):
    """A quarter bend joining a pipe from below to one going right."""
    svg = Svg(w, h)
    light, mid, dark = PALETTE["green"]
    tube = svg.radial([(0, dark), (0.25, mid), (0.6, light), (1, dark)], cx=1, cy=1, r=1)
    d = f"M3,{h} A{w - 3},{h - 3} 0 0 1 {w},3 L{w},{h - 3} A3,3 0 0 0 {w - 3},{h} Z"
    path(svg, d, tube, sw=2)
    return svg


def surface(w, h, material, kind):
    """Floors, walls, platforms and blocks in one material."""
    svg = Svg(w, h)
    light, mid, dark = PALETTE["dirt" if material == "grass" else material]
    r = 4 if kind == "platform" else 3
    horizontal = w >= h
    fill = svg.linear([(0, light), (0.4, mid), (1, dark)], x2=0 if horizontal else 1, y2=1 if horizontal else 0)
    rrect(svg, 1, 1, w - 2, h - 2, r, fill, sw=2)
    DETAILS[material](svg, w, h, horizontal)
    if material == "grass":
        top = _wave(w, 7, [(1.2, max(1, int(w / 16)), 0)], 2)
        d = poly([(1, 1 + r)] + [(1, top[0][1])] + top + [(w - 1, top[-1][1]), (w - 1, 1 + r)])
        path(svg, d, vertical_shade(svg, "grass"), sw=1.8)
        rrect(svg, 1, 1, w - 2, 7, r, vertical_shade(svg, "grass"), sw=1.8)
    else:
        gloss(svg, 3, 2.5, w - 6, min(h * 0.35, 9), 2, 0.45)
    return svg


def _dirt_details(svg, w, h, horizontal):
    for i in range(int(w * h / 220)):
        x = 5 + (i * 37) % max(1, int(w - 10))
        y = 11 + (i * 23) % max(1, int(h - 15))
        ellipse(svg, x, y, 1.8, 1.2, PALETTE["dirt"][2], None, 0, 'fill-opacity="0.6"')


def _stone_details(svg, w, h, horizontal):
    dark = PALETTE["stone"][2]
    rows = max(1, int(h / 16))
    for row in range(1, rows):
        y = h * row / rows
        path(svg, f"M2,{fmt(y)} L{w - 2},{fmt(y)}", "none", dark, 1.2)
    for row in range(rows):
        y0, y1 = h * row / rows, h * (row + 1) / rows
        for x in range(16 if row % 2 else 32, int(w) - 4, 32):
            path(svg, f"M{x},{fmt(y0 + 2)} L{x},{fmt(y1 - 2)}", "none", dark, 1.2)


def _wood_details(svg, w, h, horizontal):
    dark = PALETTE["wood"][2]
    if horizontal:
        for y in (h * 0.4, h * 0.7):
            path(svg, f"M4,{fmt(y)} Q{fmt(w / 2)},{fmt(y - 1.5)} {w - 4},{fmt(y)}", "none", dark, 1)
        for x in (6, w - 6):
            circle(svg, x, h / 2, 1.4, PALETTE["metal"][1], OUTLINE, 0.7)
    else:
        for x in (w * 0.4, w * 0.7):
            path(svg, f"M{fmt(x)},4 Q{fmt(x - 1.5)},{fmt(h / 2)} {fmt(x)},{h - 4}", "none", dark, 1)


def _metal_details(svg, w, h, horizontal):
    dark = PALETTE["metal"][2]
    step = 24
    for i in range(0, int(w if horizontal else h) - 12, step):
        if horizontal:
            circle(svg, i + 6, h / 2, 1.4, dark, None, 0)
        else:
            circle(svg, w / 2, i + 6, 1.4, dark, None, 0)
    rrect(svg, 3.5, 3.5, w - 7, h - 7, 2, "none", WHITE, 0.8, 'stroke-opacity="0.5"')


DETAILS = {"grass": _dirt_details, "stone": _stone_details, "wood": _wood_details, "metal": _metal_details}


def water_tile(w, h):
    svg = Svg(w, h)
    top = _wave(w, 5, [(2, 2, 0)], 2)
    d = poly([(0, h), (0, top[0][1])] + top + [(w, top[-1][1]), (w, h)])
    path(svg, d, svg.linear([(0, PALETTE["water"][0]), (0.35, PALETTE["water"][1]), (1, PALETTE["water"][2])]),
         "#0f4f99", 1.6, 'fill-opacity="0.9"')
    return svg


HOT = ("#fff2a8", "#ff8a1e", "#c8260f")  # white-hot core, glowing orange, cooling red
LAVA = ("#ffe35a", "#ff6a10", "#9e1b08")


def hot_metal(w, h, kind):
    """Metal heated until it glows: deadly to touch. A dark, scorched rim round a red-hot core,
    jagged white-hot cracks and flames licking along its face, so it never reads as a block."""
    svg = Svg(w, h)
    light, mid, dark = HOT
    horizontal = w >= h
    across = dict(x2=0, y2=1) if horizontal else dict(x2=1, y2=0)
    fill = svg.linear([(0, "#7a1405"), (0.25, dark), (0.5, mid), (0.75, dark), (1, "#7a1405")], **across)
    r = 4 if kind == "platform" else 3
    rrect(svg, 1, 1, w - 2, h - 2, r, fill, "#2a0802", 2)
    long, short = (w, h) if horizontal else (h, w)
    # Flames along the face: tongues of fire rising from the middle line.
    step = 12
    for i in range(int(step / 2), int(long) - 3, step):
        tip = short * 0.16
        base = short * 0.62
        pts = [(i - 5, base), (i - 2, short * 0.4), (i, tip), (i + 2, short * 0.4), (i + 5, base)]
        pts = pts if horizontal else [(b, a) for a, b in pts]
        flame = svg.linear([(0, "#fffbd0"), (0.6, "#ffc531"), (1, "#ff6a10")], **across)
        path(svg, poly(pts), flame, "#e04000", 1, 'fill-opacity="0.9"')
    # Jagged white-hot cracks through the core.
    for i in range(10, int(long) - 8, 26):
        zig = [(i, short * 0.72), (i + 4, short * 0.55), (i + 8, short * 0.78), (i + 12, short * 0.6)]
        zig = zig if horizontal else [(b, a) for a, b in zig]
        path(svg, poly(zig, close=False), "none", "#ffe66b", 1.4)
    rrect(svg, 2.5, 2.5, w - 5, h - 5, 2, "none", "#ff3b00", 1.2, 'stroke-opacity="0.9"')
    return svg


def lava(w, h):
    """A pool of lava; repeats across its width like the water piece."""
    svg = Svg(w, h)
    light, mid, dark = LAVA
    top = _wave(w, 6, [(2, 2, 0.4)], 2)
    d = poly([(0, h), (0, top[0][1])] + top + [(w, top[-1][1]), (w, h)])
    path(svg, d, svg.linear([(0, light), (0.35, mid), (1, dark)]), "#5a1206", 1.6)
    for x, y, r in ((12, 16, 3), (34, 22, 2.2), (52, 14, 2.6), (24, 27, 1.6)):
        ellipse(svg, x, y, r * 1.6, r, "#7a1405", None, 0, 'fill-opacity="0.55"')
        ellipse(svg, x - r * 0.4, y - r * 0.3, r * 0.5, r * 0.3, light, None, 0, 'fill-opacity="0.8"')
    return svg


# Pieces added after the first levels were made, at fixed places in room the packed pieces
# leave free, so the rectangles that existing level files name never move.
APPENDED = [
    ("hot_wall", 480, 0, 32, 128, lambda w, h: hot_metal(w, h, "wall")),
    ("lava", 0, 262, 64, 32, lava),
    ("hot_floor", 66, 262, 128, 32, lambda w, h: hot_metal(w, h, "floor")),
    ("hot_block", 196, 262, 32, 32, lambda w, h: hot_metal(w, h, "block")),
    ("hot_platform", 230, 262, 96, 20, lambda w, h: hot_metal(w, h, "platform")),
]


def pieces():
    """Every packed atlas piece: (name, width, height, drawing)."""
    out = [(f"star_{i}", 32, 32, (lambda f: lambda w, h: star(w, h, f))(i)) for i in range(1, 7)]
    out += [(f"ice_{i}", 40, 40, (lambda f: lambda w, h: ice(w, h, f))(i)) for i in range(1, 6)]
    out += [("crate", 40, 40, crate)]
    out += [(f"spring_ani_1-{i}", 48, 39, (lambda f: lambda w, h: spring(w, h, f))(i)) for i in range(1, 4)]
    out += [("spikes", 64, 24, spikes)]
    out += [(f"enemy_{i}", 40, 40, (lambda f: lambda w, h: enemy(w, h, f))(i)) for i in (1, 2)]
    out += [("teleport", 56, 64, teleport), ("pipe_h", 64, 32, lambda w, h: pipe(w, h, False)),
            ("pipe_v", 32, 64, lambda w, h: pipe(w, h, True)), ("pipe_corner", 32, 32, pipe_corner),
            ("water", 64, 32, water_tile)]
    for m in MATERIALS:
        out += [(f"floor_{m}", 128, 32, (lambda k: lambda w, h: surface(w, h, k, "floor"))(m)),
                (f"wall_{m}", 32, 128, (lambda k: lambda w, h: surface(w, h, k, "wall"))(m)),
                (f"platform_{m}", 96, 20, (lambda k: lambda w, h: surface(w, h, k, "platform"))(m)),
                (f"block_{m}", 32, 32, (lambda k: lambda w, h: surface(w, h, k, "block"))(m))]
    return out


def pack(items, width):
    """Shelf packing, tallest first: {name: (x, y, w, h)} and the height used."""
    placed, x, y, shelf = {}, 0, 0, 0
    for name, w, h, _ in sorted(items, key=lambda p: (-p[2], -p[1], p[0])):
        if x + w > width:
            x, y, shelf = 0, y + shelf + PADDING, 0
        placed[name] = (x, y, w, h)
        x += w + PADDING
        shelf = max(shelf, h)
    return placed, y + shelf


def overlaps(a, b):
    """Whether two rectangles (x, y, w, h) come closer than the padding."""
    return (a[0] < b[0] + b[2] + PADDING and b[0] < a[0] + a[2] + PADDING and
            a[1] < b[1] + b[3] + PADDING and b[1] < a[1] + a[3] + PADDING)


def place_appended(placed, w, h):
    """Adds the appended pieces to the packed ones; refuses one that leaves the atlas or
    covers another piece."""
    for name, x, y, pw, ph, _ in APPENDED:
        box = (x, y, pw, ph)
        if x + pw > w or y + ph > h:
            raise SystemExit(f"level art piece {name} leaves the atlas")
        for other, rect in placed.items():
            if overlaps(box, rect):
                raise SystemExit(f"level art piece {name} covers {other}")
        placed[name] = box


def atlas(w, h):
    """The atlas drawing and its manifest text."""
    items = pieces()
    placed, used = pack(items, w)
    if used > h:
        raise SystemExit(f"level art needs {used} points of height, the atlas has {h}")
    place_appended(placed, w, h)
    items += [(name, pw, ph, draw) for name, _, _, pw, ph, draw in APPENDED]
    svg = Svg(w, h)
    lines = ["# Rectangles of level_art.png in standard pixels: name x y width height.",
             "# level_art-hd.png holds the same pieces with every number doubled.",
             "# Written by tools/assets/generate_images.py."]
    for name, pw, ph, draw in items:
        x, y, _, _ = placed[name]
        svg.embed(draw(pw, ph), x, y, name)
        lines.append(f"{name} {x} {y} {pw} {ph}")
    return svg, "\n".join(lines) + "\n"


DRAW = {
    "bg_fill_blue_02": sky,
    "bg_fill_warm": warm_sky,
    "bg_fill_dusk": dusk_sky,
    "parallax_hills": hills,
    "parallax_water": water_strip,
}
