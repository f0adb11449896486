#!/usr/bin/env python3
"""Draws the program's pictures into data/Icon (no libraries needed): the window icon, the
seven working-mode pictures, the transponder picture of the Expert page and the maker's logo of the
About box."""
import math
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


# A 5x7 font for the few labels of the mode pictures.
GLYPHS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "-": [".....", ".....", ".....", "#####", ".....", ".....", "....."],
    " ": ["....."] * 7,
}

BLACK = (0x00, 0x00, 0x00)
GREY = (0x80, 0x80, 0x80)
LIGHT = (0xE0, 0xE0, 0xE0)

# Picture size: the designed mode picture box, 2895 x 1935 twips, at 15 twips per pixel.
MODE_W, MODE_H = 194, 130
BAND_LOW, BAND_HIGH = 950, 2150
BAR_X0, BAR_X1, BAR_Y0, BAR_Y1 = 15, 179, 40, 62

# file, title, used part of the output band (MHz), subscriber group, subscriber numbers
MODES = [
    ("WMode-Broadband.bmp", "BROADBAND", (950, 2150), None, None),
    ("WMode-Lowband.bmp", "LOWER BAND", (950, 1500), None, None),
    ("WMode-Highband.bmp", "UPPER BAND", (1600, 2150), None, None),
    ("UC16a.bmp", "ONECABLE", (950, 1500), "USER 1-8", range(1, 9)),
    ("UC16b.bmp", "ONECABLE", (1600, 2150), "USER 9-16", range(9, 17)),
    ("UC08_SAT_A.bmp", "ONECABLE", (950, 1500), "8 USER SAT-A", range(1, 9)),
    ("UC08_SAT_B.bmp", "ONECABLE", (1600, 2150), "8 USER SAT-B", range(1, 9)),
]


def canvas(w, h, colour=WHITE):
    return [[colour for _ in range(w)] for _ in range(h)]


def fill(px, x0, y0, x1, y1, colour):
    """Fills the rectangle from (x0, y0) to (x1, y1), both included."""
    for y in range(max(0, y0), min(len(px), y1 + 1)):
        for x in range(max(0, x0), min(len(px[0]), x1 + 1)):
            px[y][x] = colour


def frame(px, x0, y0, x1, y1, colour):
    fill(px, x0, y0, x1, y0, colour)
    fill(px, x0, y1, x1, y1, colour)
    fill(px, x0, y0, x0, y1, colour)
    fill(px, x1, y0, x1, y1, colour)


def text_width(text, scale=1):
    return len(text) * 6 * scale - scale


def draw_text(px, x, y, text, colour, scale=1):
    for ch in text:
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "#":
                    fill(px, x + col * scale, y + row * scale, x + (col + 1) * scale - 1,
                         y + (row + 1) * scale - 1, colour)
        x += 6 * scale


def centred_text(px, y, text, colour, scale=1):
    draw_text(px, (len(px[0]) - text_width(text, scale)) // 2, y, text, colour, scale)


def band_x(mhz):
    return BAR_X0 + round((mhz - BAND_LOW) * (BAR_X1 - BAR_X0) / (BAND_HIGH - BAND_LOW))


def mode_picture(title, used, group, users):
    """The output band 950 to 2150 MHz as a bar with the part the mode uses filled in blue; the
    single-cable modes add their subscriber group and one box per subscriber."""
    px = canvas(MODE_W, MODE_H)
    centred_text(px, 6, title, BLUE, 2)
    centred_text(px, 28, "OUTPUT BAND MHZ", BLACK)
    fill(px, BAR_X0, BAR_Y0, BAR_X1, BAR_Y1, LIGHT)
    fill(px, band_x(used[0]), BAR_Y0, band_x(used[1]), BAR_Y1, BLUE)
    frame(px, BAR_X0, BAR_Y0, BAR_X1, BAR_Y1, GREY)
    for mhz in (950, 1500, 1600, 2150):
        x = band_x(mhz)
        fill(px, x, BAR_Y1 + 1, x, BAR_Y1 + 4, BLACK)
    label_y = BAR_Y1 + 6
    draw_text(px, band_x(950), label_y, "950", BLACK)
    draw_text(px, band_x(1500) - text_width("1500"), label_y, "1500", BLACK)
    draw_text(px, band_x(1600) + 1, label_y, "1600", BLACK)
    draw_text(px, band_x(2150) - text_width("2150") + 1, label_y, "2150", BLACK)
    if group is None:
        centred_text(px, 92, "%d-%d MHZ" % used, BLUE, 2)
        return px
    centred_text(px, 84, group, BLUE, 2)
    box_w, gap = 18, 4
    x = (MODE_W - (len(users) * (box_w + gap) - gap)) // 2
    for n in users:
        fill(px, x, 106, x + box_w - 1, 123, YELLOW)
        frame(px, x, 106, x + box_w - 1, 123, GREY)
        label = str(n)
        draw_text(px, x + (box_w - text_width(label)) // 2 + 1, 111, label, BLACK)
        x += box_w + gap
    return px


# The transponder picture: the box beside the Expert page's fields is 475 pixels high on a page of the
# designed size and takes the picture's proportions, so at that size the picture shows pixel for pixel.
TP_W, TP_H = 238, 475
TP_BLOCK_W, TP_BLOCK_H, TP_ARROW_H = 212, 52, 22
TP_CHAIN_TOP = 44

# One output channel from top to bottom: label, what the Expert page sets there, sockets in yellow.
TP_BLOCKS = [
    ("LNB INPUT", "LNB1-LNB4", True),
    ("INPUT AGC", "LEVEL 0-31", False),
    ("CONVERTER", "INPUT TO OUTPUT FREQ", False),
    ("OUTPUT AGC", "LEVEL 0-31", False),
    ("POWER AMPLIFIER", "STEP -10 TO +2 DB", False),
    ("OUTPUT", "CABLE 950-2150 MHZ", True),
]


def arrow_down(px, cx, y0, y1, colour):
    """A shaft from y0 with a head that ends at y1."""
    head = 7
    fill(px, cx - 1, y0, cx + 1, y1 - head, colour)
    for k in range(head):
        fill(px, cx - (head - 1 - k), y1 - head + 1 + k, cx + (head - 1 - k), y1 - head + 1 + k, colour)


def transponder_picture():
    """The signal path of one output channel as a block diagram, read from top to bottom."""
    px = canvas(TP_W, TP_H)
    centred_text(px, 8, "TRANSPONDER", BLUE, 2)
    centred_text(px, 27, "ONE OUTPUT CHANNEL", BLACK)
    x0 = (TP_W - TP_BLOCK_W) // 2
    x1 = x0 + TP_BLOCK_W - 1
    y = TP_CHAIN_TOP
    for k, (label, detail, socket) in enumerate(TP_BLOCKS):
        if k > 0:
            arrow_down(px, TP_W // 2, y, y + TP_ARROW_H - 2, BLACK)
            y += TP_ARROW_H
        y1 = y + TP_BLOCK_H - 1
        if socket:
            fill(px, x0, y, x1, y1, YELLOW)
            frame(px, x0, y, x1, y1, GREY)
            ink = BLACK
        else:
            fill(px, x0, y, x1, y1, BLUE)
            ink = WHITE
        centred_text(px, y + 11, label, ink, 2)
        centred_text(px, y + 34, detail, ink)
        y += TP_BLOCK_H
    return px


def bmp_bytes(px):
    """A 24-bit BMP, rows bottom-up, each padded to four bytes."""
    h, w = len(px), len(px[0])
    pad = b"\x00" * ((4 - (w * 3) % 4) % 4)
    rows = b"".join(b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in px[y]) + pad for y in reversed(range(h)))
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(rows), 3780, 3780, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(rows), 0, 0, 14 + len(info))
    return header + info + rows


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


# The logo of the About box, at the size of its picture box (1997 x 615 twips, 15 twips per pixel).
LOGO_W, LOGO_H = 133, 41


def logo_picture():
    """The maker's name in white on the window blue, with a dish sending three arcs of signal."""
    px = canvas(LOGO_W, LOGO_H, BLUE)
    draw_text(px, 6, 6, "KEST", WHITE, 4)
    cx, cy = 104, 30
    for y in range(LOGO_H):
        for x in range(LOGO_W):
            dx, dy = x - cx, cy - y
            r = math.hypot(dx, dy)
            if dx >= 0 and dy >= 0 and any(abs(r - ring) <= 1.2 for ring in (8, 15, 22)):
                px[y][x] = WHITE
    fill(px, cx - 2, cy - 2, cx + 2, cy + 2, YELLOW)
    return px


# A baseline JPEG: 4:4:4 YCbCr, fixed-length Huffman codes and integer arithmetic throughout, so
# the file is the same on every machine.
ZIGZAG = sorted(range(64), key=lambda i: (i // 8 + i % 8, i // 8 if (i // 8 + i % 8) % 2 else i % 8))
LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
          14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
          18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
          49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
CHROMA_Q = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
            24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32
DCT_ONE = 1 << 13
DCT = [[round(DCT_ONE * 0.5 * (math.sqrt(0.5) if u == 0 else 1.0) * math.cos((2 * x + 1) * u * math.pi / 16))
        for x in range(8)] for u in range(8)]
# Every DC size (0 to 11) has a 4-bit code; every AC symbol (run, size) an 8-bit code.
DC_SYMBOLS = list(range(12))
AC_SYMBOLS = [0x00, 0xF0] + [run << 4 | size for run in range(16) for size in range(1, 11)]


def scaled_quant(table, quality):
    scale = 5000 // quality if quality < 50 else 200 - 2 * quality
    return [min(255, max(1, (q * scale + 50) // 100)) for q in table]


def div_round(n, d):
    return (2 * n + d) // (2 * d)


def fdct_quant(block, quant):
    rows = [[sum(DCT[u][x] * block[y * 8 + x] for x in range(8)) for u in range(8)] for y in range(8)]
    out = [0] * 64
    for v in range(8):
        for u in range(8):
            coef = sum(DCT[v][y] * rows[y][u] for y in range(8))
            out[v * 8 + u] = div_round(coef, DCT_ONE * DCT_ONE * quant[v * 8 + u])
    return out


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.bits = 0

    def put(self, value, length):
        for i in reversed(range(length)):
            self.acc = self.acc << 1 | (value >> i) & 1
            self.bits += 1
            if self.bits == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc = self.bits = 0

    def flush(self):
        while self.bits:
            self.put(1, 1)
        return bytes(self.out)


def magnitude(value):
    size = abs(value).bit_length()
    return size, value if value >= 0 else value + (1 << size) - 1


def jpeg_bytes(px, quality=95):
    h, w = len(px), len(px[0])
    planes = [[], [], []]
    for row in px:
        for (r, g, b) in row:
            planes[0].append((299 * r + 587 * g + 114 * b) // 1000)
            planes[1].append((-168736 * r - 331264 * g + 500000 * b) // 1000000 + 128)
            planes[2].append((500000 * r - 418688 * g - 81312 * b) // 1000000 + 128)
    quants = [scaled_quant(LUMA_Q, quality), scaled_quant(CHROMA_Q, quality)]
    writer = BitWriter()
    previous_dc = [0, 0, 0]
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            for c in range(3):
                block = [planes[c][min(by + y, h - 1) * w + min(bx + x, w - 1)] - 128
                         for y in range(8) for x in range(8)]
                coefs = fdct_quant(block, quants[min(c, 1)])
                zz = [coefs[i] for i in ZIGZAG]
                size, bits = magnitude(zz[0] - previous_dc[c])
                previous_dc[c] = zz[0]
                writer.put(DC_SYMBOLS.index(size), 4)
                writer.put(bits, size)
                run = 0
                for value in zz[1:]:
                    if value == 0:
                        run += 1
                        continue
                    while run > 15:
                        writer.put(AC_SYMBOLS.index(0xF0), 8)
                        run -= 16
                    size, bits = magnitude(value)
                    writer.put(AC_SYMBOLS.index(run << 4 | size), 8)
                    writer.put(bits, size)
                    run = 0
                if run:
                    writer.put(AC_SYMBOLS.index(0x00), 8)
    scan = writer.flush()

    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    def huffman(table_class, length, symbols):
        counts = [0] * 16
        counts[length - 1] = len(symbols)
        return bytes([table_class]) + bytes(counts) + bytes(symbols)

    return (b"\xFF\xD8"
            + segment(0xE0, b"JFIF\x00" + struct.pack(">BBBHHBB", 1, 1, 0, 1, 1, 0, 0))
            + segment(0xDB, b"".join(bytes([t]) + bytes(q[i] for i in ZIGZAG) for t, q in enumerate(quants)))
            + segment(0xC0, struct.pack(">BHHB", 8, h, w, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
            + segment(0xC4, huffman(0x00, 4, DC_SYMBOLS) + huffman(0x10, 8, AC_SYMBOLS))
            + segment(0xDA, bytes([3, 1, 0x00, 2, 0x00, 3, 0x00, 0, 63, 0]))
            + scan + b"\xFF\xD9")


def main():
    os.makedirs(ICON, exist_ok=True)
    with open(os.path.join(ICON, "Hardware.ico"), "wb") as f:
        f.write(ico_bytes(hardware_icon()))
    for name, title, used, group, users in MODES:
        with open(os.path.join(ICON, name), "wb") as f:
            f.write(bmp_bytes(mode_picture(title, used, group, users)))
    with open(os.path.join(ICON, "TP_Expert02.bmp"), "wb") as f:
        f.write(bmp_bytes(transponder_picture()))
    with open(os.path.join(ICON, "Kest_Logo.jpg"), "wb") as f:
        f.write(jpeg_bytes(logo_picture()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
