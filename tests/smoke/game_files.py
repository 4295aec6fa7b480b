#!/usr/bin/env python3
"""Writes the game's save files for the smoke test, and reads the settings back.

  game_files.py settings PATH progress=1 screenMode=1 ...
  game_files.py setting PATH screenMode      (prints the field the file holds)
  game_files.py keys PATH decide=28 ...      (scan codes; default bindings otherwise)
  game_files.py default-keys                 (prints the 108 default bytes as hex)
"""
import struct
import sys

FIELDS = {"progress": 0, "screenMode": 40, "showFrameRate": 44, "musicVolume": 48, "effectVolume": 52}
ACTIONS = ["down", "left", "right", "up", "shotForward", "shotBackward", "release", "switchAttribute",
           "slow", "pause", "decide", "back", "spare"]
DEFAULT_BUTTONS = [0, 1, 2, 3, 4, 5, 7, 9, 11, 12, 4, 5, 13]
DEFAULT_KEYS = [208, 203, 205, 200, 44, 30, 45, 46, 42, 1, 44, 45, 16]


class Mt19937:
    """The 1998 generator the game scrambles its settings with."""

    def __init__(self, seed):
        self.mt = [seed & 0xFFFFFFFF]
        for i in range(1, 624):
            self.mt.append((69069 * self.mt[i - 1]) & 0xFFFFFFFF)
        self.index = 624

    def next(self):
        if self.index >= 624:
            for i in range(624):
                y = (self.mt[i] & 0x80000000) | (self.mt[(i + 1) % 624] & 0x7FFFFFFF)
                self.mt[i] = self.mt[(i + 397) % 624] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            self.index = 0
        y = self.mt[self.index]
        self.index += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        return y ^ (y >> 18)


def default_record():
    record = bytearray(6616)
    name = "ふぇに".encode("cp932")
    struct.pack_into("<i", record, 0, 0)
    record[4:4 + len(name)] = name
    record[25] = len(name)
    struct.pack_into("<7i", record, 28, 1, 2, 1, 2, 1, 250, 200)
    return record


def write_settings(path, values):
    record = default_record()
    for key, value in values.items():
        struct.pack_into("<i", record, FIELDS[key], value)
    seed = 7
    generator = Mt19937(seed)
    scrambled = bytes(b ^ ((generator.next() * 128) >> 32) for b in record)
    with open(path, "wb") as f:
        f.write(bytes([seed]) + scrambled)


def read_setting(path, field):
    data = open(path, "rb").read()
    # The seed byte counts as signed.
    generator = Mt19937(data[0] - 256 if data[0] > 127 else data[0])
    record = bytes(b ^ ((generator.next() * 128) >> 32) for b in data[1:])
    return struct.unpack_from("<i", record, FIELDS[field])[0]


def key_bytes(values):
    keys = list(DEFAULT_KEYS)
    for name, code in values.items():
        keys[ACTIONS.index(name)] = code
    return struct.pack("<27i", *DEFAULT_BUTTONS, *keys, 0)


def main():
    kind = sys.argv[1]
    if kind == "setting":
        print(read_setting(sys.argv[2], sys.argv[3]))
        return
    pairs = dict(arg.split("=") for arg in sys.argv[3 if kind != "default-keys" else 2:])
    values = {k: int(v) for k, v in pairs.items()}
    if kind == "settings":
        write_settings(sys.argv[2], values)
    elif kind == "keys":
        with open(sys.argv[2], "wb") as f:
            f.write(key_bytes(values))
    else:
        print(key_bytes({}).hex())


if __name__ == "__main__":
    main()
