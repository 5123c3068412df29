#!/usr/bin/env python3
"""Draws the program's two icons, a steel pipe with a gas flame at its open end.

icon0.ico: one 32 x 32 image, 24-bit colour (main window, taskbar, child windows).
icon1.ico: a 32 x 32 and a 16 x 16 image, 16 colours each (splash window).

Run from any folder; the files are written beside this script.
"""

import os
import struct

TRANSPARENT = None

# The standard 16-colour palette, so that the 4-bit images need no colour search
# beyond the nearest entry.
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def draw(size):
    """Returns size rows of size pixels, top row first; None is see-through."""
    img = [[TRANSPARENT] * size for _ in range(size)]
    s = size / 32.0

    def rect(x0, y0, x1, y1, colour):
        for y in range(int(y0 * s), max(int(y1 * s), int(y0 * s) + 1)):
            for x in range(int(x0 * s), max(int(x1 * s), int(x0 * s) + 1)):
                if 0 <= x < size and 0 <= y < size:
                    img[y][x] = colour

    def blob(cx, cy, rx, ry, colour):
        for y in range(size):
            for x in range(size):
                dx = (x + 0.5 - cx * s) / (rx * s)
                dy = (y + 0.5 - cy * s) / (ry * s)
                # A drop shape: narrower towards the top.
                if dy < 0:
                    dx *= 1.0 + (-dy) * 0.9
                if dx * dx + dy * dy <= 1.0:
                    img[y][x] = colour

    # Pipe: a horizontal body with light top and dark bottom, and a flange.
    rect(1, 19, 22, 29, (128, 128, 128))
    rect(1, 20, 22, 23, (192, 192, 192))
    rect(1, 27, 22, 29, (64, 64, 64))
    rect(16, 17, 20, 31, (0, 0, 128))
    rect(17, 18, 19, 30, (0, 0, 255))
    # Open end of the pipe.
    rect(22, 20, 24, 28, (64, 64, 64))
    # Flame rising from the pipe's end: blue core in an orange and yellow tongue.
    blob(25.5, 15, 6.5, 12, (255, 0, 0))
    blob(25.5, 16.5, 4.5, 9, (255, 160, 0))
    blob(25.5, 18, 2.8, 6, (255, 255, 0))
    blob(25.5, 20.5, 1.6, 3.2, (0, 0, 255))
    return img


def nearest16(colour):
    return min(range(16), key=lambda i: sum((a - b) ** 2 for a, b in zip(PALETTE16[i], colour)))


def row_bytes(bits_per_row):
    return ((bits_per_row + 31) // 32) * 4


def and_mask(img):
    size = len(img)
    out = bytearray()
    for row in reversed(img):
        bits = bytearray(row_bytes(size))
        for x, colour in enumerate(row):
            if colour is TRANSPARENT:
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bits
    return bytes(out)


def dib24(img):
    size = len(img)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 24, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(img):
        line = bytearray()
        for colour in row:
            r, g, b = colour if colour is not TRANSPARENT else (0, 0, 0)
            line += bytes((b, g, r))
        line += bytes(row_bytes(size * 24) - len(line))
        pixels += line
    return header + bytes(pixels) + and_mask(img)


def dib4(img):
    size = len(img)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE16)
    pixels = bytearray()
    for row in reversed(img):
        line = bytearray(row_bytes(size * 4))
        for x, colour in enumerate(row):
            index = 0 if colour is TRANSPARENT else nearest16(colour)
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        pixels += line
    return header + palette + bytes(pixels) + and_mask(img)


def ico(images):
    """images: list of (size, colour count, bits per pixel, dib bytes)."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, colours, bpp, dib in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bpp, len(dib), offset)
        offset += len(dib)
    for *_, dib in images:
        out += dib
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "icon0.ico"), "wb") as f:
        f.write(ico([(32, 0, 24, dib24(draw(32)))]))
    with open(os.path.join(here, "icon1.ico"), "wb") as f:
        f.write(ico([(32, 16, 4, dib4(draw(32))), (16, 16, 4, dib4(draw(16)))]))


if __name__ == "__main__":
    main()
