#!/usr/bin/env python3
"""Writes the UI's textures into assets/Resources/UI/ as PNG (white shapes, tinted by each image).

"DialBand": a half ring whose centre is the middle of the picture's bottom edge, for the results
popup's dial. Its images are filled from that point (Radial180 from the bottom), so every band
shows as a crisp arc with a soft shade towards the inside. Run it again after changing a shape and
commit the PNGs.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Resources", "UI")


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255, y counted from the top."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) \
        + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(data)


def smoothstep(edge0, edge1, x):
    t = min(max((x - edge0) / (edge1 - edge0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def dial_band(size=512, inner=0.42, rim=0.03):
    half = size / 2
    outer_px, inner_px, rim_px = half - 1.5, half * inner, half * rim

    def pixel(x, y):
        # Distance from the middle of the bottom edge, in pixels.
        r = math.hypot(x + 0.5 - half, size - (y + 0.5))
        alpha = smoothstep(inner_px - 1.0, inner_px + 1.0, r) * (1.0 - smoothstep(outer_px - 1.0, outer_px + 1.0, r))
        # Lighter towards the outside, a thin light rim on both edges.
        t = (r - inner_px) / (outer_px - inner_px)
        shade = 0.82 + 0.18 * min(max(t, 0.0), 1.0)
        if r - inner_px < rim_px or outer_px - r < rim_px:
            shade = 1.0
        v = int(round(255 * shade))
        return (v, v, v, int(round(255 * alpha)))

    return size, size, pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    width, height, pixel = dial_band()
    write_png(os.path.join(OUT, "DialBand.png"), width, height, pixel)


if __name__ == "__main__":
    main()
