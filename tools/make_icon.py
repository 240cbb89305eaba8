#!/usr/bin/env python3
"""Draws the program icon (a sun with one orbit and its planet) and writes it
as a Windows .ico with 16x16, 32x32 and 48x48 images in 32-bit BGRA, or as one
PNG of a given size for the Linux desktop (the same drawing).

    tools/make_icon.py src/host/orvane.ico
    tools/make_icon.py --png 128 orvane.png
"""
import math
import struct
import sys
import zlib

SAMPLES = 4  # per axis, for antialiased edges


def shade(x, y):
    """Colour (r, g, b, a) at a point of the unit square, y down."""
    cx, cy = x - 0.5, y - 0.5
    # The planet sits on the orbit, lower right, and hides the orbit line.
    px, py = 0.44 * math.cos(0.6), 0.20 * math.sin(0.6)
    if math.hypot(cx - px, cy - py) < 0.085:
        return (60, 130, 255, 255)
    # Sun: a disc shading from white-yellow to orange at its rim.
    r = math.hypot(cx, cy)
    if r < 0.22:
        t = r / 0.22
        return (255, int(245 - 110 * t), int(170 - 170 * t), 255)
    # Orbit: a thin tilted ellipse around the sun.
    e = math.hypot(cx / 0.44, cy / 0.20)
    if abs(e - 1.0) < 0.06:
        return (150, 200, 255, 255)
    return (0, 0, 0, 0)


def render(size):
    """Rows bottom-up of BGRA pixels, as a DIB stores them."""
    rows = []
    for row in range(size - 1, -1, -1):
        line = bytearray()
        for col in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (col + (sx + 0.5) / SAMPLES) / size
                    y = (row + (sy + 0.5) / SAMPLES) / size
                    r, g, b, a = shade(x, y)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha == 0:
                line += bytes(4)
            else:
                line += bytes((int(acc[2] / acc[3]), int(acc[1] / acc[3]), int(acc[0] / acc[3]),
                               int(alpha)))
        rows.append(bytes(line))
    return rows


def icon_image(size):
    """BITMAPINFOHEADER, XOR pixels and the AND mask (all transparency is in alpha)."""
    rows = render(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for line in rows:
        bits = bytearray(mask_stride)
        for col in range(size):
            if line[col * 4 + 3] == 0:
                bits[col // 8] |= 0x80 >> (col % 8)
        mask += bits
    return header + b"".join(rows) + bytes(mask)


def png_image(size):
    """A PNG file of the icon: RGBA rows top-down, each with filter byte 0."""
    raw = bytearray()
    for line in reversed(render(size)):
        raw.append(0)
        for col in range(size):
            b, g, r, a = line[col * 4:col * 4 + 4]
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def main():
    if sys.argv[1] == "--png":
        with open(sys.argv[3], "wb") as f:
            f.write(png_image(int(sys.argv[2])))
        return
    sizes = (16, 32, 48)
    images = [icon_image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    out += b"".join(images)
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
