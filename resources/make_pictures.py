#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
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
# The calculator icon's sizes beyond the two 16-colour ones, drawn from its shapes.
LARGE_ICON_SIZES = (24, 48, 64, 128, 256)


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


# The calculator icon for the larger sizes and the scalable one, drawn on a
# 256-unit square: rounded rectangles and convex polygons, painted in order.
ICON_UNITS = 256
NAVY_RGB, SILVER_RGB, GREY_RGB = "#000080", "#c0c0c0", "#808080"
UNLIT_RGB, YELLOW_RGB, RED_RGB = "#141494", "#ffff00", "#ff0000"


def segment_polygons(x, y, w, h, t, gap, slant):
    """The seven segments 'abcdefg' of a digit as pointed bars, leaning by slant."""
    left, right = x + t / 2, x + w - t / 2
    top, mid, bottom = y + t / 2, y + h / 2, y + h - t / 2
    base = y + h

    def lean(points):
        return [(px + (base - py) * slant, py) for px, py in points]

    def across(x0, x1, cy):
        x0, x1, half = x0 + gap, x1 - gap, t / 2
        return lean([(x0, cy), (x0 + half, cy - half), (x1 - half, cy - half), (x1, cy),
                     (x1 - half, cy + half), (x0 + half, cy + half)])

    def down(cx, y0, y1):
        y0, y1, half = y0 + gap, y1 - gap, t / 2
        return lean([(cx, y0), (cx + half, y0 + half), (cx + half, y1 - half), (cx, y1),
                     (cx - half, y1 - half), (cx - half, y0 + half)])

    return {
        "a": across(left, right, top), "g": across(left, right, mid),
        "d": across(left, right, bottom),
        "f": down(left, top, mid), "b": down(right, top, mid),
        "e": down(left, mid, bottom), "c": down(right, mid, bottom),
    }


def segment_bars(x, y, w, h, t):
    """The seven segments of a digit as square bars, for sizes too small for points."""
    mid = y + (h - t) / 2
    return {
        "a": (x, y, x + w, y + t), "g": (x, mid, x + w, mid + t), "d": (x, y + h - t, x + w, y + h),
        "f": (x, y, x + t, mid + t), "b": (x + w - t, y, x + w, mid + t),
        "e": (x, mid, x + t, y + h), "c": (x + w - t, mid, x + w, y + h),
    }


def calculator_shapes(size=None):
    """The large calculator icon: a grey case, a navy display reading "01" in yellow
    segments over their unlit ghosts, and the red offset bar below. Given a pixel
    size, the edges sit on whole pixels, and below 32 pixels the digits are plain
    bars without ghosts, so that the small image stays sharp."""
    pixel = ICON_UNITS / size if size else None

    def snap(v):
        return round(v / pixel) * pixel if pixel else v

    def rect(x0, y0, x1, y1, radius, colour):
        return ("rect", (snap(x0), snap(y0), snap(x1), snap(y1), radius), colour)

    shapes = [
        rect(12, 20, 244, 236, 30, NAVY_RGB),
        rect(20, 28, 236, 228, 24, SILVER_RGB),
        rect(32, 40, 224, 216, 14, GREY_RGB),
        rect(44, 52, 212, 172, 10, NAVY_RGB),
    ]
    for left, lit in ((62, "abcdef"), (134, "bc")):
        if size and size < 32:
            stroke = max(pixel, snap(15))
            for name, box in segment_bars(snap(left), snap(66), snap(58), snap(92), stroke).items():
                if name in lit:
                    shapes.append(rect(*box, 0, YELLOW_RGB))
            continue
        segments = segment_polygons(snap(left), snap(66), snap(58), snap(92), 15, 2.5, 0.08)
        for name, points in segments.items():
            shapes.append(("polygon", points, YELLOW_RGB if name in lit else UNLIT_RGB))
    shapes.append(rect(48, 188, 208, 206, 5, RED_RGB))
    return shapes


def svg_text(shapes):
    def number(v):
        return f"{v:.2f}".rstrip("0").rstrip(".")

    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_UNITS}" height="{ICON_UNITS}" '
             f'viewBox="0 0 {ICON_UNITS} {ICON_UNITS}">', "  <title>Tallyframe</title>"]
    for kind, geometry, colour in shapes:
        if kind == "rect":
            x0, y0, x1, y1, radius = geometry
            lines.append(f'  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" '
                         f'rx="{radius}" fill="{colour}"/>')
        else:
            points = " ".join(f"{number(px)},{number(py)}" for px, py in geometry)
            lines.append(f'  <polygon points="{points}" fill="{colour}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def inside(kind, geometry, x, y):
    if kind == "rect":
        x0, y0, x1, y1, radius = geometry
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return dx * dx + dy * dy <= radius * radius
    # A convex polygon listed clockwise on screen: every edge has the point on its right.
    points = geometry
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (bx - ax) * (y - ay) - (by - ay) * (x - ax) < 0:
            return False
    return True


def bounds(kind, geometry):
    if kind == "rect":
        return geometry[:4]
    xs, ys = [p[0] for p in geometry], [p[1] for p in geometry]
    return min(xs), min(ys), max(xs), max(ys)


def render(shapes, size, samples=4):
    """Paints the shapes into size x size RGBA pixels, samples x samples per pixel."""
    scale = ICON_UNITS / size
    painted = [(kind, geometry, tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5)),
                bounds(kind, geometry)) for kind, geometry, colour in reversed(shapes)]
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x0, y0 = px * scale, py * scale
            near = [s for s in painted
                    if s[3][0] <= x0 + scale and s[3][2] >= x0 and s[3][1] <= y0 + scale and s[3][3] >= y0]
            total, hits = [0, 0, 0], 0
            for sy in range(samples):
                for sx in range(samples):
                    x = x0 + (sx + 0.5) * scale / samples
                    y = y0 + (sy + 0.5) * scale / samples
                    for kind, geometry, rgb, _ in near:
                        if inside(kind, geometry, x, y):
                            total = [t + c for t, c in zip(total, rgb)]
                            hits += 1
                            break
            alpha = round(255 * hits / (samples * samples))
            colour = tuple(round(t / hits) for t in total) if hits else (0, 0, 0)
            row.append(colour + (alpha,))
        rows.append(row)
    return rows


def png_rgba(path, pixels):
    """Writes an 8-bit RGBA PNG; pixels is a list of rows of (r, g, b, a)."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                     + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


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
    (HERE / "icons" / "tallyframe.svg").write_text(svg_text(calculator_shapes()))
    for size in LARGE_ICON_SIZES:
        png_rgba(HERE / "icons" / f"tallyframe-{size}.png", render(calculator_shapes(size), size))
    bmp24(HERE / "pictures" / "kid.bmp", kid_picture())


if __name__ == "__main__":
    main()
