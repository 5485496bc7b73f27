#!/usr/bin/env python3
"""Writes the SVG source of every image in art/images.txt into art/ and renders each one with
rsvg-convert into assets/images/, at one pixel per point and, as its "-hd" twin, at two.

Sprite sheets are put together from the cells of art/sheets.txt; the level-art atlas packs its
pieces and writes their rectangles to assets/images/level_art.txt.

    tools/assets/generate_images.py           # regenerate art/*/*.svg and assets/images/
    tools/assets/generate_images.py --check   # exit 1 when a committed file differs from a
                                              # fresh generation
"""

import concurrent.futures
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import art_ball  # noqa: E402
import art_effects  # noqa: E402
import art_level  # noqa: E402
import art_menu  # noqa: E402
import art_props  # noqa: E402
import art_toolbar  # noqa: E402
from svgkit import Svg  # noqa: E402

ROOT = HERE.parents[1]
IMAGES = ROOT / "assets" / "images"
JOBS = 8
# The desktop icon: drawn on 48 points, rendered at each size the desktop's hicolor theme uses.
ICON_ID = "org.zumbo.Zumbo"
ICON_SOURCE = ROOT / "art" / "icon" / f"{ICON_ID}.svg"
ICONS = ROOT / "packaging" / "icons" / "hicolor"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)

CELL_DRAWERS = {
    "ball_ani-face_": art_ball.face_cell,
    "spr_ani_smoke_trail-": art_ball.smoke_cell,
    "menu_loading-ani_": art_menu.loading_cell,
    "spring_ani_": art_level.spring_cell,
}


def read_rows(path, columns):
    """The table's rows without comments and blank lines, split into fields."""
    rows = []
    for n, line in enumerate(path.read_text().splitlines(), 1):
        fields = line.split("#", 1)[0].split()
        if not fields:
            continue
        if len(fields) != columns:
            sys.exit(f"{path}:{n}: expected {columns} fields, found {len(fields)}")
        rows.append(fields)
    return rows


def read_cells():
    sheets = {}
    for sheet, cell, x, y, w, h in read_rows(ROOT / "art" / "sheets.txt", 6):
        sheets.setdefault(sheet, []).append((cell, int(x), int(y), int(w), int(h)))
    return sheets


def cell_drawer(cell):
    for prefix, drawer in CELL_DRAWERS.items():
        if cell.startswith(prefix):
            return drawer(cell)
    sys.exit(f"no drawing for sheet cell {cell}")


def sheet(w, h, cells):
    svg = Svg(w, h)
    for cell, x, y, cw, ch in cells:
        svg.embed(cell_drawer(cell)(cw, ch), x, y, cell)
    return svg


def drawing(name, w, h, draws, cells):
    """The SVG of one table row, and the text files that go with it (the atlas's manifest)."""
    stem = name.removesuffix(".png")
    if stem in draws:
        return draws[stem](w, h), {}
    if name in cells:
        return sheet(w, h, cells[name]), {}
    if stem == "level_art":
        svg, manifest = art_level.atlas(w, h)
        return svg, {IMAGES / "level_art.txt": manifest}
    sys.exit(f"no drawing for {name}")


def write_if_changed(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def render(svg_path, png_path, w, h):
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", str(png_path), str(svg_path)],
                   check=True)


def hd_name(name):
    return name.removesuffix(".png") + "-hd.png"


def generate(out):
    """Writes every source and image under `out` as they lie in the repository; returns the
    repository-relative paths written."""
    rows = [(n, int(w), int(h), s) for n, w, h, s in read_rows(ROOT / "art" / "images.txt", 4)]
    cells = read_cells()
    draws = {}
    for module in (art_ball, art_effects, art_level, art_menu, art_props, art_toolbar):
        draws.update(module.DRAW)
    images = out / IMAGES.relative_to(ROOT)
    images.mkdir(parents=True, exist_ok=True)
    written, jobs = [], []
    for name, w, h, source in rows:
        svg, extras = drawing(name, w, h, draws, cells)
        for path, text in [(ROOT / source, svg.text())] + list(extras.items()):
            write_if_changed(out / path.relative_to(ROOT), text)
            written.append(path.relative_to(ROOT))
        for file, scale in ((name, 1), (hd_name(name), 2)):
            jobs.append((out / source, images / file, scale * w, scale * h))
            written.append(IMAGES.relative_to(ROOT) / file)
    icon_jobs, icon_written = icon(out)
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        for done in [pool.submit(render, *job) for job in jobs + icon_jobs]:
            done.result()
    return written + icon_written


def icon(out):
    """Writes the icon's source; returns its render jobs and the repository paths it makes."""
    source = out / ICON_SOURCE.relative_to(ROOT)
    write_if_changed(source, art_ball.icon(48, 48).text())
    written, jobs = [ICON_SOURCE.relative_to(ROOT)], []
    for size in ICON_SIZES:
        png = ICONS / f"{size}x{size}" / "apps" / f"{ICON_ID}.png"
        (out / png.relative_to(ROOT)).parent.mkdir(parents=True, exist_ok=True)
        jobs.append((source, out / png.relative_to(ROOT), size, size))
        written.append(png.relative_to(ROOT))
    return jobs, written


def remove_stale(written):
    for stale in IMAGES.glob("*.png"):
        if stale.relative_to(ROOT) not in written:
            stale.unlink()


def drift(written, out):
    """Files whose committed copy differs from a fresh generation, and images nothing makes."""
    problems = [str(p) for p in written
                if not (ROOT / p).exists() or (ROOT / p).read_bytes() != (out / p).read_bytes()]
    problems += [f"{p.relative_to(ROOT)} (made by nothing)" for p in IMAGES.glob("*.png")
                 if p.relative_to(ROOT) not in written]
    return problems


def main():
    if sys.argv[1:] == ["--check"]:
        with tempfile.TemporaryDirectory() as out:
            problems = drift(generate(pathlib.Path(out)), pathlib.Path(out))
        for p in problems:
            print(f"differs from its source: {p}")
        sys.exit(1 if problems else 0)
    written = generate(ROOT)
    remove_stale(written)
    print(f"{len(written)} files in art/ and assets/images/")


if __name__ == "__main__":
    main()
