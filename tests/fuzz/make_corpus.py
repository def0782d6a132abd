#!/usr/bin/env python3
"""Writes the seed corpus: the cases the unit tests try, laid out as the fuzz targets read
their input (placement_fuzz.cpp, frame_fuzz.cpp)."""
import math
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent


def xrect(x, y, w, h):
    return struct.pack('<hhHH', x, y, w, h)


def margins(*sides):
    return struct.pack('<iiii', *sides)


def placement(screen, free, frame, dpi, ratio, words, flags=0, placed=None, client=(0, 0, 868, 572)):
    data = xrect(*screen) + xrect(*free) + margins(*frame) + struct.pack('<dd', dpi, ratio)
    data += bytes([flags | (4 if placed else 0)])
    if placed:
        data += struct.pack('<iiii', *placed)
    data += xrect(*client)
    return data + b'\0'.join(words)


def frame(root, monitor, windows, toolkit, system, ratio):
    data = struct.pack('<HH', *root) + xrect(*monitor) + bytes([len(windows)])
    for count_byte, values in windows:
        data += bytes([count_byte]) + b''.join(struct.pack('<q', v) for v in values)
    return data + margins(*toolkit) + margins(*system) + struct.pack('<d', ratio)


HD = ((0, 0, 1920, 1080), (0, 40, 1920, 1040), (1, 20, 1, 1), 96.0, 1.0)
BIG = 2147483647
placements = {
    'sized': placement(*HD, [b'-geometry', b'800x600+10+60']),
    'corner': placement(*HD, [b'-geometry', b'-0-0']),
    'smallest_int_from_right': placement(*HD, [b'-geometry', b'--2147483648-0']),
    'largest_int_from_left': placement(*HD, [b'-geometry', b'+2147483647+0']),
    'largest_int_from_top': placement(*HD, [b'-geometry', b'+0+2147483647']),
    'huge_size': placement(*HD, [b'-geometry', b'100000x100000']),
    'trailing_space': placement(*HD, [b'--geometry', b'800x600 ']),
    'refused_then_taken': placement(*HD, [b'-geometry', b'0x0+10+10', b'-qwindowgeometry', b'800x']),
    'huge_frame': placement(HD[0], HD[1], (BIG, BIG, BIG, BIG), 96.0, 1.0, []),
    'fractional_ratio': placement((0, 0, 1366, 768), (0, 40, 1366, 728), (1, 20, 1, 1), 120.0,
                                  1.25, [b'-qwindowgeometry', b'-0-0']),
    'placed_at_int_ends': placement(*HD, [], flags=1, placed=(-BIG - 1, -BIG - 1, BIG, BIG)),
    'window_manager_sizes': placement(*HD, [b'-geometry', b'800x600'], flags=2),
    'no_ratio': placement(HD[0], HD[1], HD[2], 3000.0, 0.0, [b'-display', b':1']),
    'nan_ratio': placement(HD[0], HD[1], HD[2], math.nan, math.nan, []),
}
LAPTOP_ROOT = (3286, 1080)
LAPTOP = (0, 0, 1366, 768)
frames = {
    'top_panel': frame(LAPTOP_ROOT, LAPTOP, [(0, [0, 0, 40, 0, 0, 0, 0, 0, 0, 1365, 0, 0])],
                       (1, 20, 1, 1), (1, 20, 1, 1), 1.0),
    'old_strut': frame(LAPTOP_ROOT, (1366, 0, 1920, 1080), [(1, [0, 0, 24, 0])],
                       (0, 5, 0, 0), (1, 20, 1, 1), 4.0),
    'hostile_strut': frame(LAPTOP_ROOT, LAPTOP,
                           [(0, [-1, 4294967295, -2**63, 2**63 - 1, 0, 1079, -5, 0, 0, 1365, 0, 0])],
                           (0, 23, 0, 0), (BIG, BIG, BIG, BIG), 1.0 / 64),
    'backwards_strip': frame(LAPTOP_ROOT, LAPTOP, [(0, [0, 0, 40, 0, 0, 0, 0, 0, 1365, 0, 0, 0]),
                                                   (2, [1, 2])],
                             (-BIG - 1, -1, -5, -BIG), (8, 31, 8, 8), math.inf),
    'nan_ratio': frame((65535, 65535), (-32768, -32768, 65535, 65535), [], (1, 20, 1, 1),
                       (5, 5, 5, 5), math.nan),
}
for folder, inputs in (('placement', placements), ('frame', frames)):
    for name, data in inputs.items():
        (HERE / 'corpus' / folder / name).write_bytes(data)
