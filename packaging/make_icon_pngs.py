#!/usr/bin/env python3
"""Draws the program's icon as PNG files for the desktop's icon theme.

The same drawing as the window's icons (resources/make_icons.py), at the sizes
of the hicolor theme, with a see-through background. Writes icons/gaspipe-N.png
beside this script; run from any folder.
"""

import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "resources"))

from make_icons import TRANSPARENT, draw  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)


def png(img):
    size = len(img)
    raw = bytearray()
    for row in img:
        raw.append(0)  # no filter
        for colour in row:
            raw += bytes((0, 0, 0, 0)) if colour is TRANSPARENT else bytes((*colour, 255))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def main():
    for size in SIZES:
        with open(os.path.join(HERE, "icons", "gaspipe-%d.png" % size), "wb") as f:
            f.write(png(draw(size)))


if __name__ == "__main__":
    main()
