#!/usr/bin/env python3
"""Writes a Windows icon file from raw RGBA images (ImageMagick's "rgba:" output).

usage: make_ico.py OUT.ico SIZE:RGBA_FILE[:png=PNG_FILE] ... [--sixteen RGBA_FILE_32]

Each size becomes a 32-bit image with its transparency; a size given with a PNG file is
stored as that PNG (the 256-pixel image, as Windows expects). --sixteen adds the 32x32
image in 16 colours (4 bits per pixel, its palette taken from the image's own colours,
at most 15 of them plus transparency) for displays and tools that want the classic form.
"""
import struct
import sys


def bitmap_entry(size, rgba):
    """A BMP image of an icon: header, bottom-up BGRA pixels, then the transparency mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    for y in reversed(range(size)):
        row = bytearray()
        for x in range(size):
            r, g, b, a = rgba[(y * size + x) * 4:(y * size + x) * 4 + 4]
            row += bytes((b, g, r, a))
        rows.append(bytes(row))
    return header + b"".join(rows) + transparency_mask(size, rgba)


def transparency_mask(size, rgba):
    """One bit per pixel, 1 where the pixel is transparent, rows padded to 32 bits."""
    stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            if rgba[(y * size + x) * 4 + 3] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return bytes(mask)


def sixteen_colour_entry(size, rgba):
    colours = []
    indices = []
    for i in range(size * size):
        r, g, b, a = rgba[i * 4:i * 4 + 4]
        colour = (0, 0, 0) if a < 128 else (r, g, b)
        if colour not in colours:
            colours.append(colour)
        indices.append(colours.index(colour))
    if len(colours) > 16:
        sys.exit(f"the 16-colour image has {len(colours)} colours")
    colours += [(0, 0, 0)] * (16 - len(colours))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    pixels = bytearray()
    for y in reversed(range(size)):
        row = indices[y * size:(y + 1) * size]
        pixels += bytes((row[x] << 4) | row[x + 1] for x in range(0, size, 2))
    return header + palette + bytes(pixels) + transparency_mask(size, rgba), 16


def main():
    out, *images = sys.argv[1:]
    entries = []  # (size, colour count, bits per pixel, data)
    sixteen = None
    if "--sixteen" in images:
        at = images.index("--sixteen")
        sixteen = images[at + 1]
        del images[at:at + 2]
    for image in images:
        parts = image.split(":")
        size = int(parts[0])
        rgba = open(parts[1], "rb").read()
        if len(parts) > 2 and parts[2].startswith("png="):
            entries.append((size, 0, 32, open(parts[2][4:], "rb").read()))
        else:
            entries.append((size, 0, 32, bitmap_entry(size, rgba)))
    if sixteen:
        data, count = sixteen_colour_entry(32, open(sixteen, "rb").read())
        entries.append((32, count, 4, data))
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    body = b""
    for size, count, bits, data in entries:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, count % 256, 0, 1, bits, len(data), offset)
        offset += len(data)
        body += data
    open(out, "wb").write(directory + body)


main()
