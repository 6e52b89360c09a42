#!/usr/bin/env python3
"""Writes the particle sprite sheet (content/Effects/Textures/ParticleSheet.png): 4 x 4 frames of
64 pixels, read left to right from the top row. White shapes in the alpha channel (the material and
the particle colour them), drawn in plain maths so a rerun writes the same bytes.

  0 soft dot     1 spark       2 blood drop   3 shard
  4 ring         5 flash star  6 hole         7 blood splat
  8-11 smoke puffs (four shapes, one picked per particle)
  12-15 flame (a tongue that rises, flickers and thins out over a particle's life)

The frame numbers are FRAMES below; make_effects.py and the engine's texture sheet read them."""
import math
import pathlib
import struct
import zlib

TILE = 64
TILES = 4
SIZE = TILE * TILES
OUT = pathlib.Path(__file__).resolve().parents[2] / 'content' / 'Effects' / 'Textures' / 'ParticleSheet.png'

FRAMES = {'dot': 0, 'spark': 1, 'drop': 2, 'shard': 3, 'ring': 4, 'flash': 5, 'hole': 6, 'splat': 7,
          'smoke': 8, 'flame': 12}


def smooth(e0, e1, x):
    if e0 == e1:
        return 1.0 if x >= e0 else 0.0
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def hash01(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def noise(x, y, seed):
    """Value noise on a unit grid, smoothly interpolated."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a, b = hash01(ix, iy, seed), hash01(ix + 1, iy, seed)
    c, d = hash01(ix, iy + 1, seed), hash01(ix + 1, iy + 1, seed)
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy


def fbm(x, y, seed):
    return 0.55 * noise(x, y, seed) + 0.3 * noise(x * 2.1, y * 2.1, seed + 7) + 0.15 * noise(x * 4.3, y * 4.3, seed + 13)


# Each shape maps a point of its tile (x, y in -1..1, y up) to (brightness, alpha), both 0..1.
def dot(x, y):
    r = math.hypot(x, y)
    return 1.0, max(0.0, 1 - r) ** 2


def spark(x, y):
    r = math.hypot(x, y)
    core = max(0.0, 1 - r / 0.35) ** 2
    rays = max(0.0, 1 - abs(x) / 0.08) * max(0.0, 1 - abs(y)) + max(0.0, 1 - abs(y) / 0.08) * max(0.0, 1 - abs(x))
    return 1.0, min(1.0, core + 0.8 * rays * max(0.0, 1 - r))


def drop(x, y):
    # A round bottom drawn out to a point at the top.
    yy = (y + 0.35) / 0.6
    w = 0.55 * math.sqrt(max(0.0, 1 - yy * yy)) if yy < 0 else 0.55 * max(0.0, 1 - yy / 1.6) ** 1.3
    edge = smooth(0.0, 0.08, w - abs(x)) if -1.6 < yy < 1.6 else 0.0
    shade = 0.75 + 0.25 * smooth(0.6, -0.4, x + y)
    return shade, edge


def shard(x, y):
    # A thin uneven triangle.
    pts = [(-0.7, -0.55), (0.75, -0.2), (-0.1, 0.8)]
    dists = []
    for i in range(3):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % 3]
        nx, ny = by - ay, ax - bx
        dists.append(((x - ax) * nx + (y - ay) * ny) / math.hypot(nx, ny))
    inside = max(min(dists), min(-d for d in dists))  # positive inside, whichever way the corners turn
    shade = 0.7 + 0.3 * smooth(-0.5, 0.6, y - x)
    return shade, smooth(0.0, 0.05, inside)


def ring(x, y):
    r = math.hypot(x, y)
    return 1.0, max(0.0, 1 - abs(r - 0.72) / 0.18) ** 2


def flash(x, y):
    r = math.hypot(x, y)
    a = math.atan2(y, x)
    rays = 0.5 + 0.5 * math.cos(a * 6) * (0.6 + 0.4 * math.cos(a * 3 + 1.3))
    reach = 0.45 + 0.5 * rays
    glow = max(0.0, 1 - r / reach) ** 1.5
    core = max(0.0, 1 - r / 0.3)
    return 1.0, min(1.0, glow + core)


def hole(x, y):
    r = math.hypot(x, y)
    a = math.atan2(y, x)
    edge = 0.55 + 0.12 * noise(a * 2.5 + 5, 0.5, 3)
    return 0.5 + 0.5 * smooth(0.0, edge, r), smooth(edge, edge - 0.12, r)


def splat(x, y):
    r = math.hypot(x, y)
    a = math.atan2(y, x)
    reach = 0.42 + 0.3 * noise(a * 1.6 + 10, 0.0, 21)
    body = smooth(reach, reach - 0.08, r)
    drops = 0.0
    for i in range(5):
        ang = i * 1.3 + 0.4
        dist = 0.7 + 0.15 * hash01(i, 2, 5)
        cx, cy = math.cos(ang) * dist, math.sin(ang) * dist
        rad = 0.06 + 0.06 * hash01(i, 3, 5)
        drops = max(drops, smooth(rad, rad - 0.04, math.hypot(x - cx, y - cy)))
    return 0.8 + 0.2 * smooth(0.5, -0.3, x + y), max(body, drops)


def smoke(seed):
    def shape(x, y):
        r = math.hypot(x, y)
        n = fbm(x * 2.2 + seed * 3.1, y * 2.2 - seed * 1.7, seed + 40)
        reach = 0.65 + 0.35 * n
        a = smooth(reach, reach * 0.25, r) * (0.55 + 0.45 * n)
        return 0.75 + 0.25 * n, a
    return shape


def flame(step):
    """Frame `step` of four: full, taller and flickering, breaking up, thin wisps."""
    def shape(x, y):
        yy = y + 0.55 - 0.12 * step
        width = 0.5 * (1 - 0.18 * step) * max(0.0, 1 - max(0.0, yy) / (1.2 - 0.15 * step)) ** 0.8
        if yy < 0:
            width = 0.5 * (1 - 0.18 * step) * math.sqrt(max(0.0, 1 - (yy / 0.45) ** 2))
        sway = 0.12 * math.sin(yy * 4 + step * 1.7) * max(0.0, yy)
        n = fbm(x * 3 + step * 2.3, y * 3 - step * 1.9, 60)
        body = smooth(0.0, 0.15, width - abs(x - sway)) * (0.7 + 0.3 * n)
        fade = 1 - 0.22 * step
        bright = 0.65 + 0.35 * smooth(width, 0.0, abs(x - sway))
        return bright, body * fade * smooth(-0.65, -0.45, yy - 0.1) if yy > -0.6 else 0.0
    return shape


SHAPES = [dot, spark, drop, shard, ring, flash, hole, splat,
          smoke(0), smoke(1), smoke(2), smoke(3), flame(0), flame(1), flame(2), flame(3)]


def pixels():
    rows = []
    for py in range(SIZE):  # top row first, as image files are
        row = bytearray([0])  # PNG filter: none
        tile_y, ly = divmod(py, TILE)
        for px in range(SIZE):
            tile_x, lx = divmod(px, TILE)
            shape = SHAPES[tile_y * TILES + tile_x]
            x = (lx + 0.5) / TILE * 2 - 1
            y = 1 - (ly + 0.5) / TILE * 2
            bright, alpha = shape(x, y)
            # Keep the tile's border pixel clear so neighbours never bleed in under bilinear filtering.
            if lx == 0 or ly == 0 or lx == TILE - 1 or ly == TILE - 1:
                alpha = 0.0
            v = int(round(255 * min(1.0, max(0.0, bright))))
            row += bytes([v, v, v, int(round(255 * min(1.0, max(0.0, alpha))))])
        rows.append(bytes(row))
    return b''.join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def main():
    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)) +
           chunk(b'IDAT', zlib.compress(pixels(), 9)) + chunk(b'IEND', b''))
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(png)
    print('wrote', OUT)


if __name__ == '__main__':
    main()
