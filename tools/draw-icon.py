#!/usr/bin/env python3
"""Draws the program's icons from one design: a 3 x 3 magic square on a 16-colour palette.

    tools/draw-icon.py [ROOT]   (ROOT defaults to the repository)

writes ROOT/ui/zifferon.png (32 x 32, the window's own icon), ROOT/packaging/icons/zifferon-N.png
for the other sizes of the desktop's icon theme and ROOT/packaging/icons/zifferon.svg. The
small sizes are laid out by hand so that they stay legible: 22 and 24 with a 3 x 5 font, 16 with
a dot for each number. Run it again after changing the drawing; the pictures are committed so
the build needs no Python.
"""
import os
import struct
import sys
import zlib

SIZE = 32
# A 16-colour palette (index: RGB).
PALETTE = [
    (0xF4, 0xEE, 0xDC),  # 0 paper
    (0x1F, 0x3A, 0x6E),  # 1 ink blue: grid
    (0xFF, 0xFF, 0xFF),  # 2 white cell
    (0xDB, 0xE7, 0xF7),  # 3 pale blue cell
    (0xB0, 0x20, 0x30),  # 4 red digit (the centre)
    (0x20, 0x20, 0x20),  # 5 black digit
    (0xE8, 0xC5, 0x4A),  # 6 gold cell (diagonal)
] + [(0, 0, 0)] * 9

DIGITS = {  # 5 x 7 glyphs
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
}
SQUARE = ["816", "357", "492"]


def draw():
    pixels = [[0] * SIZE for _ in range(SIZE)]
    lines = [1, 11, 21, 31]
    for row in range(3):
        for column in range(3):
            left, top = lines[column] + 1, lines[row] + 1
            fill = 6 if row == column else (3 if (row + column) % 2 else 2)
            for y in range(top, top + 9):
                for x in range(left, left + 9):
                    pixels[y][x] = fill
            ink = 4 if row == column == 1 else 5
            glyph = DIGITS[SQUARE[row][column]]
            for dy, text in enumerate(glyph):
                for dx, mark in enumerate(text):
                    if mark == "#":
                        pixels[top + 1 + dy][left + 2 + dx] = ink
    for position in lines:
        for i in range(1, 32):
            pixels[position][i] = 1
            pixels[i][position] = 1
    return pixels


def png(pixels):
    size = len(pixels)
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)  # 4-bit indexed colour
    palette = b"".join(bytes(colour) for colour in PALETTE)
    raw = b""
    for row in pixels:
        raw += b"\0" + bytes((row[i] << 4) | row[i + 1] for i in range(0, size, 2))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


SMALL_DIGITS = {  # 3 x 5 glyphs
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "3": ["##.", "..#", ".#.", "..#", "##."],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "##.", "..#", "##."],
    "6": [".##", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "##."],
}
DOT = {digit: ["##", "##"] for digit in DIGITS}

# Size: (line width, cell, font, font scale). The 4 lines and 3 cells stand in the middle, with
# paper around them (the odd pixel goes to the top and left, as in the 32 x 32 layout).
LAYOUTS = {
    16: (1, 4, DOT, 1),
    22: (1, 6, SMALL_DIGITS, 1),
    24: (1, 6, SMALL_DIGITS, 1),
    32: (1, 9, DIGITS, 1),
    48: (2, 12, DIGITS, 1),
    64: (2, 18, DIGITS, 2),
    128: (4, 36, DIGITS, 4),
    256: (6, 72, DIGITS, 8),
}


def shapes(size):
    """The design at one size, as rectangles (x, y, width, height, colour) in drawing order."""
    width, cell, font, scale = LAYOUTS[size]
    span = 4 * width + 3 * cell
    border = (size - span + 1) // 2
    lines = [border + k * (cell + width) for k in range(4)]
    for row in range(3):
        for column in range(3):
            left, top = lines[column] + width, lines[row] + width
            fill = 6 if row == column else (3 if (row + column) % 2 else 2)
            yield left, top, cell, cell, fill
            ink = 4 if row == column == 1 else 5
            glyph = font[SQUARE[row][column]]
            x0 = left + (cell - len(glyph[0]) * scale) // 2
            y0 = top + (cell - len(glyph) * scale) // 2
            for dy, text in enumerate(glyph):
                for dx, mark in enumerate(text):
                    if mark == "#":
                        yield x0 + dx * scale, y0 + dy * scale, scale, scale, ink
    for position in lines:
        yield border, position, span, width, 1
        yield position, border, width, span, 1


def raster(size):
    pixels = [[0] * size for _ in range(size)]
    for x, y, w, h, colour in shapes(size):
        for row in pixels[y:y + h]:
            row[x:x + w] = [colour] * w
    return pixels


def svg(size=256):
    def hex_colour(index):
        return "#%02x%02x%02x" % PALETTE[index]

    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
        'shape-rendering="crispEdges">' % (size, size, size, size),
        '<rect width="%d" height="%d" fill="%s"/>' % (size, size, hex_colour(0)),
    ]
    for x, y, w, h, colour in shapes(size):
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' %
                     (x, y, w, h, hex_colour(colour)))
    return "\n".join(parts) + "\n</svg>\n"


if __name__ == "__main__":
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    icons = os.path.join(root, "packaging", "icons")
    os.makedirs(os.path.join(root, "ui"), exist_ok=True)
    os.makedirs(icons, exist_ok=True)
    # The 32 x 32 icon keeps the drawing it was first made with, pixel for pixel.
    assert raster(32) == draw()
    with open(os.path.join(root, "ui", "zifferon.png"), "wb") as out:
        out.write(png(draw()))
    for size in LAYOUTS:
        if size != 32:
            with open(os.path.join(icons, "zifferon-%d.png" % size), "wb") as out:
                out.write(png(raster(size)))
    with open(os.path.join(icons, "zifferon.svg"), "w") as out:
        out.write(svg())
