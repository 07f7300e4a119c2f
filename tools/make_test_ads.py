#!/usr/bin/env python3
"""Writes the four test advert pictures and their sprite size resources.

Each picture is a simple colour pattern with "TEST AD" and its number in block letters, so a
test advert on screen is never taken for a real one. Standard library only; the output is the
same on every run.

    tools/make_test_ads.py [ASSETS_DIR]     (default: the repository's assets/)
"""

import json
import struct
import sys
import zlib
from pathlib import Path

WIDTH, HEIGHT = 640, 360

# 5 × 7 block letters, one string of five cells per row.
GLYPHS = {
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    " ": ["....."] * 7,
}

# Background pattern and its two colours, per picture.
DESIGNS = [
    ("stripes", (230, 80, 60), (250, 170, 60)),
    ("checks", (50, 120, 220), (120, 190, 250)),
    ("rings", (60, 170, 90), (170, 230, 120)),
    ("diagonal", (150, 80, 200), (240, 130, 200)),
]


def background(kind, x, y):
    """True where the pattern takes its second colour."""
    if kind == "stripes":
        return (x // 40) % 2 == 1
    if kind == "checks":
        return (x // 60 + y // 60) % 2 == 1
    if kind == "rings":
        dx, dy = x - WIDTH // 2, y - HEIGHT // 2
        return int((dx * dx + dy * dy) ** 0.5) // 30 % 2 == 1
    return ((x + y) // 45) % 2 == 1


def text_cells(text, scale, top):
    """The set of pixels covered by `text` in block letters, centred horizontally."""
    cell = scale
    advance = 6 * cell
    left = (WIDTH - advance * len(text) + cell) // 2
    covered = set()
    for i, ch in enumerate(text):
        for row, line in enumerate(GLYPHS[ch]):
            for col, mark in enumerate(line):
                if mark != "#":
                    continue
                x0, y0 = left + i * advance + col * cell, top + row * cell
                for y in range(y0, y0 + cell):
                    for x in range(x0, x0 + cell):
                        covered.add((x, y))
    return covered


def picture(number):
    """Rows of RGB bytes for picture `number` (1 to 4)."""
    kind, first, second = DESIGNS[number - 1]
    label = text_cells("TEST AD", 12, 70) | text_cells(str(number), 16, 200)
    panel = (40, 50, WIDTH - 40, HEIGHT - 40)
    rows = []
    for y in range(HEIGHT):
        row = bytearray()
        for x in range(WIDTH):
            if (x, y) in label:
                colour = (20, 20, 20)
            elif panel[0] <= x < panel[2] and panel[1] <= y < panel[3]:
                colour = (250, 250, 245)
            else:
                colour = second if background(kind, x, y) else first
            row += bytes(colour)
        rows.append(bytes(row))
    return rows


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "assets"
    textures = assets / "textures" / "sprites"
    sprites = assets / "resources" / "Sprites"
    textures.mkdir(parents=True, exist_ok=True)
    sprites.mkdir(parents=True, exist_ok=True)
    for number in range(1, len(DESIGNS) + 1):
        (textures / f"TestAd{number}.png").write_bytes(png(picture(number)))
        size = json.dumps({"width": WIDTH, "height": HEIGHT})
        (sprites / f"TestAd{number}.json").write_text(size + "\n")


if __name__ == "__main__":
    main()
