#!/usr/bin/env python3
"""The PvP rank badges' atlas recipe: tools/atlas/recipes/PvPRank.json.

Every sprite the rank icon table (content/Config/Rank/ConfigRankIcon.txt) names: metal discs for the
backgrounds, metal rings, and the chevrons, stars, skulls and crown laid over them, all 64 x 64 so
the layers of a badge line up. Run the atlas maker afterwards:
  build/<preset>/tools/atlas/atlas_maker tools/atlas/recipes content
A rerun writes the same recipe.
"""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
SIZE = 64
CLEAR = [0, 0, 0, 0]
INK = [30, 26, 22, 255]
WHITE = [245, 240, 228, 255]
METALS = {"iron": ([120, 124, 130, 255], [60, 62, 66, 255]), "bronze": ([190, 118, 60, 255], [110, 64, 30, 255]),
          "silver": ([205, 210, 220, 255], [120, 126, 136, 255]), "gold": ([236, 192, 52, 255], [150, 110, 20, 255]),
          "black": ([48, 46, 52, 255], [16, 16, 18, 255])}


def picture(name, layers):
    return {"name": name, "shape": "picture", "width": SIZE, "height": SIZE, "fill": CLEAR, "layers": layers}


def back(metal):
    face, rim = METALS[metal]
    return picture("rank_back_" + metal, [{"kind": "disc", "at": [32, 32], "radius": 29, "color": face, "ring": rim,
                                           "thickness": 3}])


def ring(metal):
    face, rim = METALS[metal]
    return picture("rank_ring_" + metal, [{"kind": "disc", "at": [32, 32], "radius": 30, "color": CLEAR, "ring": face,
                                           "thickness": 5}])


def chevrons(count):
    top = 32 - count * 6
    marks = [{"kind": "polygon", "points": [[16, y], [32, y + 9], [48, y], [48, y + 6], [32, y + 15], [16, y + 6]],
              "color": WHITE, "outline": INK, "thickness": 1} for y in (top + 11 * i for i in range(count))]
    return picture("rank_chevron_%d" % count, marks)


def star_points(cx, cy, r):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        d = r if i % 2 == 0 else r * 0.45
        pts.append([round(cx + d * math.cos(a), 2), round(cy - d * math.sin(a), 2)])
    return pts


def stars(count):
    r = {1: 12, 2: 12, 3: 9}.get(count, 7)
    gap = 2 * r + 1
    first = 32 - gap * (count - 1) / 2
    return picture("rank_star_%d" % count, [{"kind": "polygon", "points": star_points(first + gap * i, 32, r),
                                             "color": WHITE, "outline": INK, "thickness": 1} for i in range(count)])


def skulls(count):
    gap = 18
    first = 32 - gap * (count - 1) / 2
    layers = []
    for i in range(count):
        x = first + gap * i
        layers += [{"kind": "disc", "at": [x, 30], "radius": 8, "color": WHITE, "ring": INK, "thickness": 1},
                   {"kind": "disc", "at": [x - 3, 29], "radius": 2, "color": INK},
                   {"kind": "disc", "at": [x + 3, 29], "radius": 2, "color": INK},
                   {"kind": "polygon", "points": [[x - 4, 36], [x + 4, 36], [x + 3, 41], [x - 3, 41]], "color": WHITE,
                    "outline": INK, "thickness": 1}]
    return picture("rank_skull_%d" % count, layers)


def crown():
    return picture("rank_crown_1", [{"kind": "polygon", "points": [[14, 44], [14, 22], [23, 32], [32, 16], [41, 32],
                                                                   [50, 22], [50, 44]],
                                     "color": [250, 214, 70, 255], "outline": INK, "thickness": 2}])


def recipe():
    sprites = [back(m) for m in METALS] + [ring(m) for m in ("bronze", "silver", "gold", "black")]
    sprites += [chevrons(n) for n in (1, 2, 3)] + [stars(n) for n in (1, 2, 3, 4)] + [skulls(n) for n in (1, 2, 3)]
    sprites.append(crown())
    return {"atlas": "PvPRank", "padding": 2, "sprites": sprites}


def main():
    out = ROOT / "tools/atlas/recipes/PvPRank.json"
    out.write_text(json.dumps(recipe(), indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
