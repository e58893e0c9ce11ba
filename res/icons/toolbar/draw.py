#!/usr/bin/env python3
"""Draws the toolbar's own icons, used where the desktop's icon theme has none.

Plain Python (no imaging library): each icon is a few filled shapes, drawn
four times oversampled and written as an RGBA PNG at 24 and 48 pixels.
Run it from this folder after changing a drawing.
"""
import math
import struct
import zlib

GRID = 24  # the shapes' coordinates are on this grid


def png(path, size, pixels):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def inside(poly, x, y):
    hit = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[i - 1]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            hit = not hit
    return hit


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def render(shapes, size, over=4):
    n = size * over
    scale = GRID / n
    out = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(over):
                for sx in range(over):
                    x = (px * over + sx + 0.5) * scale
                    y = (py * over + sy + 0.5) * scale
                    colour = None
                    for poly, c in shapes:  # later shapes lie on top
                        if inside(poly, x, y):
                            colour = c
                    if colour:
                        r, g, b = colour
                        acc[0] += r; acc[1] += g; acc[2] += b; acc[3] += 1
            k = over * over
            a = acc[3]
            row.append((int(acc[0] / a) if a else 0, int(acc[1] / a) if a else 0,
                        int(acc[2] / a) if a else 0, int(255 * a / k)))
        out.append(row)
    return out


def outlined(poly, fill, line=(60, 60, 60), width=1.0):
    """The shape in its fill colour on a slightly larger dark one."""
    cx = sum(p[0] for p in poly) / len(poly)
    cy = sum(p[1] for p in poly) / len(poly)
    def grow(p):
        dx, dy = p[0] - cx, p[1] - cy
        return (p[0] + (width if dx > 0 else -width), p[1] + (width if dy > 0 else -width))
    return [([grow(p) for p in poly], line), (poly, fill)]


WHITE = (250, 250, 250)
GREY = (120, 120, 120)
DARK = (60, 60, 60)
BLUE = (40, 100, 190)
GREEN = (40, 150, 60)
ORANGE = (220, 110, 20)
YELLOW = (235, 190, 60)


def sheet():
    return outlined([(6, 3), (14, 3), (18, 7), (18, 21), (6, 21)], WHITE) + [([(14, 3), (14, 7), (18, 7)], GREY)]


def unit():
    # The intercom unit: a dark box with a lens and a green lamp.
    return [(rect(4, 2, 16, 8), DARK), (rect(6, 4, 4, 4), (150, 170, 200)), (rect(15, 5, 2, 2), (90, 220, 90))]


def arrow(down, colour):
    if down:
        return [([(10, 11), (14, 11), (14, 16), (18, 16), (12, 22), (6, 16), (10, 16)], colour)]
    return [([(12, 11), (18, 17), (14, 17), (14, 22), (10, 22), (10, 17), (6, 17)], colour)]


def circle(cx, cy, r, steps=40):
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def lens():
    # A magnifying glass: a dark ring around pale glass, the handle down right.
    handle = [(14.2, 15.6), (15.6, 14.2), (21.5, 20.1), (20.1, 21.5)]
    return [(handle, DARK), (circle(10, 10, 7.5), DARK), (circle(10, 10, 5.6), (215, 230, 245)),
            ([(6.5, 9), (8, 6.5), (9, 7.2), (7.6, 9.6)], WHITE)]


ICONS = {
    "new": sheet() + [(rect(8, 10, 8, 1.2), (180, 180, 180)), (rect(8, 13, 8, 1.2), (180, 180, 180))],
    "open": outlined([(2, 6), (9, 6), (11, 8), (21, 8), (21, 19), (2, 19)], YELLOW)
            + [([(2, 19), (5, 11), (23, 11), (21, 19)], (245, 210, 100))],
    "save": outlined(rect(3, 3, 18, 18), BLUE) + [(rect(7, 3, 10, 6), WHITE), (rect(13, 4, 2, 4), DARK),
                                                  (rect(6, 13, 12, 8), (230, 230, 230))],
    "read-unit": unit() + arrow(True, GREEN),
    "write-unit": unit() + arrow(False, ORANGE),
    "print": [(rect(7, 2, 10, 8), WHITE), (rect(7, 2, 10, 0.8), GREY)]
             + outlined(rect(3, 9, 18, 8), (170, 170, 170))
             + [(rect(7, 14, 10, 8), WHITE), (rect(7, 21.2, 10, 0.8), GREY), (rect(17, 11, 2, 1.5), GREEN)],
    "find": lens(),
}

if __name__ == "__main__":
    for name, shapes in ICONS.items():
        for size in (24, 48):
            png(f"{name}-{size}.png", size, render(shapes, size))
