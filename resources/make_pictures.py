#!/usr/bin/env python3
"""Draws Tallyframe's icons and the About picture from nothing but this script.

Run it from anywhere; it rewrites the files under resources/icons and
resources/pictures. Only the Python standard library is used.
"""
import math
import pathlib
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent

# The sixteen colours of the classic VGA palette; index 0 stands for transparent.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
CLEAR, MAROON, NAVY, SILVER, GREY, RED, YELLOW = 0, 1, 4, 7, 8, 9, 11
PALETTE = VGA


def png_indexed(path, pixels):
    """Writes a 4-bit palette PNG; pixels is a list of rows of palette indices."""
    height, width = len(pixels), len(pixels[0])
    raw = b""
    for row in pixels:
        packed = bytearray()
        for x in range(0, width, 2):
            packed.append((row[x] << 4) | (row[x + 1] if x + 1 < width else 0))
        raw += b"\0" + bytes(packed)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(c) for c in PALETTE)
    alpha = b"\0" + b"\xff" * 15
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    path.write_bytes(data)


def bmp24(path, pixels):
    """Writes a 24-bit BMP; pixels is a list of rows of (r, g, b), top row first."""
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) & ~3
    body = b""
    for row in reversed(pixels):
        line = b"".join(bytes((b, g, r)) for r, g, b in row)
        body += line + b"\0" * (stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    path.write_bytes(header + info + body)


def grid(size, fill=CLEAR):
    return [[fill] * size for _ in range(size)]


def rect(img, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(img), y1)):
        for x in range(max(0, x0), min(len(img[0]), x1)):
            img[y][x] = colour


def seven_segment(img, x, y, w, h, t, segments, colour):
    """Draws a digit from segments 'abcdefg' in a w x h box with strokes t wide."""
    mid = y + (h - t) // 2
    boxes = {
        "a": (x, y, x + w, y + t), "d": (x, y + h - t, x + w, y + h), "g": (x, mid, x + w, mid + t),
        "f": (x, y, x + t, mid + t), "b": (x + w - t, y, x + w, mid + t),
        "e": (x, mid, x + t, y + h), "c": (x + w - t, mid, x + w, y + h),
    }
    for s in segments:
        rect(img, *boxes[s], colour)


def calculator_icon(size):
    """A black timecode field with the yellow digits "01" over a red offset bar."""
    img = grid(size)
    u = size / 32
    r = lambda v: int(round(v * u))
    rect(img, r(2), r(3), r(30), r(29), SILVER)
    rect(img, r(3), r(4), r(29), r(28), NAVY)
    rect(img, r(4), r(5), r(28), r(27), GREY)
    rect(img, r(5), r(6), r(27), r(21), NAVY)
    stroke = max(1, r(2.5))
    seven_segment(img, r(7), r(8), r(8), r(11), stroke, "abcdef", YELLOW)
    seven_segment(img, r(17), r(8), r(8), r(11), stroke, "bc", YELLOW)
    rect(img, r(6), r(23), r(26), r(25), RED)
    return img


def about_icon(size):
    """A yellow smiling face, unlike the calculator's icon."""
    img = grid(size)
    c = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2)
            if d <= 0.95:
                img[y][x] = MAROON if d > 0.95 - 2.2 / size else YELLOW
    eye = max(1, size // 10)
    for ex in (0.34, 0.66):
        rect(img, int(ex * size) - eye // 2, int(0.33 * size), int(ex * size) - eye // 2 + eye,
             int(0.33 * size) + eye + max(1, size // 16), NAVY)
    for step in range(4 * size):
        a = math.pi * (0.15 + 0.7 * step / (4 * size))
        x = c + math.cos(a) * size * 0.30
        y = c + math.sin(a) * size * 0.26
        rect(img, int(x), int(y), int(x) + max(1, size // 16), int(y) + max(1, size // 16), MAROON)
    return img


def kid_picture(width=120, height=165, samples=3):
    """A freckled, grinning kid in a red shirt against a sky."""
    skin, blush, hair = (246, 204, 170), (236, 150, 140), (122, 72, 36)
    shirt, collar = (206, 36, 44), (250, 250, 250)

    def ellipse(px, py, cx, cy, rx, ry):
        return ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1

    def colour_at(px, py):
        sky = (110 + int(80 * py / height), 170 + int(60 * py / height), 240)
        colour = sky
        if ellipse(px, py, 60, 182, 62, 52):  # shoulders
            colour = shirt
            if abs(px - 60) < 24 - (py - 128) * 0.9 and py < 150 and py > 126:
                colour = collar
        if 49 <= px <= 71 and 105 <= py <= 135:  # neck
            colour = (226, 180, 148) if py > 126 else skin
        for ex in (19, 101):  # ears
            if ellipse(px, py, ex, 78, 9, 13):
                colour = skin
        if ellipse(px, py, 60, 76, 41, 50):  # face
            colour = skin
        if ellipse(px, py, 60, 42, 44, 27) and py < 50 - 6 * math.sin(px / 9):
            colour = hair
        if ellipse(px, py, 66, 16, 7, 11) and px > 62:  # cowlick
            colour = hair
        for ex in (44, 76):
            if ellipse(px, py, ex, 72, 8, 9):
                colour = (255, 255, 255)
            if ellipse(px, py, ex + 1, 73, 4.2, 5):
                colour = (70, 110, 60)
            if ellipse(px, py, ex + 1, 73, 2, 2.4):
                colour = (20, 20, 20)
            if ellipse(px, py, ex + 2.5, 71, 1.2, 1.2):
                colour = (255, 255, 255)
            if ellipse(px, py, ex, 58, 9, 2.2) and py < 59:  # brows
                colour = hair
        for cx in (34, 86):
            if ellipse(px, py, cx, 92, 8, 5):
                colour = blush
        for fx, fy in ((38, 84), (42, 88), (35, 89), (82, 84), (78, 88), (85, 89)):
            if ellipse(px, py, fx, fy, 1.1, 1.1):
                colour = (190, 120, 80)
        if ellipse(px, py, 60, 82, 4, 6) and px > 60:  # nose
            colour = (232, 184, 150)
        if ellipse(px, py, 60, 95, 22, 17) and py > 95:  # grin
            colour = (150, 30, 40)
            if py < 101 and abs(px - 60) < 19:
                colour = (255, 255, 250)
            if ellipse(px, py, 60, 112, 10, 5):
                colour = (230, 90, 100)
        return colour

    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                    total = [t + v for t, v in zip(total, c)]
            row.append(tuple(v // (samples * samples) for v in total))
        rows.append(row)
    return rows


def main():
    for size in (16, 32):
        png_indexed(HERE / "icons" / f"tallyframe-{size}.png", calculator_icon(size))
        png_indexed(HERE / "icons" / f"about-{size}.png", about_icon(size))
    bmp24(HERE / "pictures" / "kid.bmp", kid_picture())


if __name__ == "__main__":
    main()
