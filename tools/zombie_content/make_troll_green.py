#!/usr/bin/env python3
# Writes the green troll's tint texture (content/Zombies/Textures/TrollGreen.png): a small plain
# image the troll's materials multiply its colours by. Standard library only, so a rerun writes the
# same bytes. Run from the repository root.
import struct
import zlib
from pathlib import Path

SIZE = 4
COLOUR = (150, 255, 110, 255)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    rows = b"".join(b"\x00" + bytes(COLOUR) * SIZE for _ in range(SIZE))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    out = Path("content/Zombies/Textures/TrollGreen.png")
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(png)
    print("make_troll_green:", out)


if __name__ == "__main__":
    main()
