#!/usr/bin/env python3
"""Draws the program's pictures into data/Icon (no libraries needed): the window icon."""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ICON = os.path.join(HERE, "..", "data", "Icon")

BLUE = (0x15, 0x7D, 0xFA)   # the window blue (red, green, blue)
WHITE = (0xFF, 0xFF, 0xFF)
YELLOW = (0xFF, 0xFF, 0xC0)


def hardware_icon(size=32):
    """A converter box: blue body, white outline, four yellow input sockets on top and one output."""
    px = [[BLUE for _ in range(size)] for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if x in (3, size - 4) and 8 <= y <= size - 6 or y in (8, size - 6) and 3 <= x <= size - 4:
                px[y][x] = WHITE
    for i in range(4):
        cx = 7 + i * 6
        for y in range(3, 8):
            for x in range(cx - 1, cx + 2):
                px[y][x] = YELLOW
    for y in range(size - 6, size - 1):
        for x in range(size // 2 - 1, size // 2 + 2):
            px[y][x] = YELLOW
    return px


def ico_bytes(px):
    size = len(px)
    rows = b"".join(
        b"".join(struct.pack("BBBB", b, g, r, 255) for (r, g, b) in px[y]) for y in reversed(range(size)))
    mask = b"\x00" * (((size + 31) // 32) * 4 * size)
    bih = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(rows) + len(mask), 0, 0, 0, 0)
    image = bih + rows + mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 6 + 16)
    return header + entry + image


def main():
    os.makedirs(ICON, exist_ok=True)
    with open(os.path.join(ICON, "Hardware.ico"), "wb") as f:
        f.write(ico_bytes(hardware_icon()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
