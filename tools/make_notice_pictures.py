#!/usr/bin/env python3
"""Writes the pictures of the SDK's notice panels and their close buttons.

Panels are rounded cards with a thin border, light or dark to suit the text colour their
channel's configuration asks for; close buttons are round with a cross. Sizes come from the
sprite size resources (resources/Sprites/NAME.json). Standard library only; the output is the
same on every run.

    tools/make_notice_pictures.py [ASSETS_DIR]     (default: the repository's assets/)
"""

import json
import math
import struct
import sys
import zlib
from pathlib import Path

# name: (fill, border) as RGBA
PANELS = {
    "NoticePanelLight": ((246, 245, 240, 255), (200, 198, 190, 255)),
    "NoticePanelCompact": ((255, 255, 255, 255), (215, 215, 215, 255)),
    "NoticePanelDark": ((40, 44, 54, 250), (90, 96, 110, 255)),
    "AgePanelLight": ((246, 245, 240, 255), (200, 198, 190, 255)),
    "AgePanelCompact": ((255, 255, 255, 255), (215, 215, 215, 255)),
    "AgePanelDark": ((40, 44, 54, 250), (90, 96, 110, 255)),
}
# name: (disc, cross)
CLOSES = {
    "NoticeClose": ((70, 74, 82, 255), (255, 255, 255, 255)),
    "NoticeCloseLight": ((235, 235, 235, 255), (50, 52, 58, 255)),
}


def png(width, height, rows):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def coverage(distance):
    """How much of a pixel lies inside an edge at that signed distance (negative: inside)."""
    return max(0.0, min(1.0, 0.5 - distance))


def panel(width, height, fill, border):
    radius, line = 36.0, 4.0
    transparent = bytes(4)
    rows = []
    for y in range(height):
        dy = max(radius - y - 0.5, y + 0.5 - (height - radius), 0.0)
        row = bytearray()
        for x in range(width):
            dx = max(radius - x - 0.5, x + 0.5 - (width - radius), 0.0)
            d = math.hypot(dx, dy) - radius  # distance to the card's edge
            outside = coverage(d)
            if outside <= 0.0:
                row += transparent
                continue
            colour = border if d > -line else fill
            row += bytes(colour[:3]) + bytes([int(colour[3] * outside)])
        rows.append(bytes(row))
    return rows


def close_button(size, disc, cross):
    c = size / 2.0
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            px, py = x + 0.5 - c, y + 0.5 - c
            inside = coverage(math.hypot(px, py) - (c - 2))
            # The cross: two bars along the diagonals, a sixth of the size thick.
            bar = min(abs(px - py), abs(px + py)) / math.sqrt(2) - size / 14.0
            on_cross = coverage(bar) * coverage(max(abs(px), abs(py)) - size * 0.26)
            colour = [round(d + (k - d) * on_cross) for d, k in zip(disc[:3], cross[:3])]
            row += bytes(colour) + bytes([int(disc[3] * inside)])
        rows.append(bytes(row))
    return rows


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "assets"
    sizes = assets / "resources" / "Sprites"
    pictures = assets / "textures" / "sprites"
    pictures.mkdir(parents=True, exist_ok=True)
    for name, (fill, border) in PANELS.items():
        size = json.loads((sizes / f"{name}.json").read_text())
        w, h = size["width"], size["height"]
        (pictures / f"{name}.png").write_bytes(png(w, h, panel(w, h, fill, border)))
    for name, (disc, cross) in CLOSES.items():
        size = json.loads((sizes / f"{name}.json").read_text())["width"]
        (pictures / f"{name}.png").write_bytes(png(size, size, close_button(size, disc, cross)))


if __name__ == "__main__":
    main()
