#!/usr/bin/env python3
"""The Windows icon holds an image for each size Windows shows (16 to 256),
each a PNG of just that size, so that Windows shrinks none of them.

    ico_test.py ICON
"""
import struct
import sys

SIZES = [16, 24, 32, 48, 64, 128, 256]


def entries(data):
    reserved, kind, count = struct.unpack_from("<HHH", data)
    if reserved != 0 or kind != 1:
        raise SystemExit("ico test: not an icon file")
    for i in range(count):
        width, height, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        # 256 is written as 0 in the one-byte fields.
        yield width or 256, height or 256, data[offset:offset + size]


def main(path):
    found = []
    for width, height, png in entries(open(path, "rb").read()):
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            raise SystemExit(f"ico test: the {width} px image is no PNG")
        if struct.unpack(">II", png[16:24]) != (width, height):
            raise SystemExit(f"ico test: the {width} px entry holds a {struct.unpack('>II', png[16:24])} picture")
        found.append(width)
    if sorted(found) != SIZES:
        raise SystemExit(f"ico test: sizes {sorted(found)}, not {SIZES}")
    print("ico test: ok")


if __name__ == "__main__":
    main(sys.argv[1])
