#!/usr/bin/env python3
"""Draw the About page's picture, src/host/orvane_about.bmp: a small sun with
three planets on their orbits against a black sky, as a 24-bit BMP.

    tools/make_about_bitmap.py            write the bitmap
    tools/make_about_bitmap.py --check    compare with the committed file (exit 1 on a difference)

The picture is drawn procedurally, so the script is its only source.
"""
import math
import os
import struct
import sys

WIDTH, HEIGHT = 58, 26  # the page's 39 x 16 dialog units at 8-point MS Sans Serif
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "host", "orvane_about.bmp")

SUN_CENTRE = (10.0, 13.0)
# (orbit radius, angle in degrees, planet radius, colour)
PLANETS = [
    (17.0, -20.0, 1.6, (200, 160, 120)),
    (30.0, 12.0, 2.3, (70, 130, 230)),
    (44.0, -6.0, 3.2, (220, 180, 110)),
]
STARS = [(50, 3), (33, 22), (24, 4), (55, 20), (41, 2), (5, 24)]


def blend(base, colour, alpha):
    return tuple(int(round(b + (c - b) * alpha)) for b, c in zip(base, colour))


def pixel(x, y):
    px, py = x + 0.5, y + 0.5
    colour = (0, 0, 0)
    if (x, y) in STARS:
        colour = (170, 170, 190)
    sx, sy = SUN_CENTRE
    d = math.hypot(px - sx, py - sy)
    # faint orbit rings
    for radius, _, _, _ in PLANETS:
        closeness = 1.0 - min(abs(d - radius) / 0.6, 1.0)
        if closeness > 0:
            colour = blend(colour, (60, 60, 90), closeness)
    # the sun: a bright core with a soft glow
    if d < 8.0:
        glow = max(0.0, 1.0 - d / 8.0)
        colour = blend(colour, (255, 200, 60), min(1.0, glow * 1.6))
    if d < 4.0:
        colour = blend(colour, (255, 250, 220), 1.0 - d / 4.0)
    for radius, angle, size, tint in PLANETS:
        a = math.radians(angle)
        cx, cy = sx + radius * math.cos(a), sy + radius * math.sin(a)
        pd = math.hypot(px - cx, py - cy)
        if pd < size:
            # lit from the sun's side
            lit = 0.45 + 0.55 * max(0.0, ((sx - cx) * (px - cx) + (sy - cy) * (py - cy)) / (radius * size))
            colour = blend(colour, tuple(int(c * min(1.0, lit)) for c in tint), min(1.0, size - pd))
    return colour


def bitmap():
    row_size = (WIDTH * 3 + 3) & ~3
    rows = []
    for y in range(HEIGHT - 1, -1, -1):  # BMP rows run bottom-up
        row = bytearray()
        for x in range(WIDTH):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    return header + info + data


def main():
    image = bitmap()
    if len(sys.argv) > 1 and sys.argv[1] == "--check":
        with open(OUT, "rb") as f:
            same = f.read() == image
        print("orvane_about.bmp is " + ("up to date" if same else "out of date"))
        return 0 if same else 1
    with open(OUT, "wb") as f:
        f.write(image)
    return 0


if __name__ == "__main__":
    sys.exit(main())
