#!/usr/bin/env python3
"""Draws the program's icon, ui/zifferon.png: a 3 x 3 magic square in 32 x 32 pixels, 16 colours.

Run it again after changing the drawing; the PNG is committed so the build needs no Python.
"""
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
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)  # 4-bit indexed colour
    palette = b"".join(bytes(colour) for colour in PALETTE)
    raw = b""
    for row in pixels:
        raw += b"\0" + bytes((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "ui/zifferon.png"
    with open(target, "wb") as out:
        out.write(png(draw()))
