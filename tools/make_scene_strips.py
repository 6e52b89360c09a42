#!/usr/bin/env python3
"""Writes the atlas recipe of the briefing's scene strips (tools/atlas/recipes/BattleScenes.json):
for every picture the position table names (content/Config/Map/ConfigPosition.txt, picAtPos), the
900 x 178 banner "<picAtPos>0" the briefing heads itself with: the place's sky, its skyline drawn
against it and the ground it is fought on.

Run from tools/, then the atlas maker. Rerunning gives the same files.
"""
import csv
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
W, H = 900, 178
OUTLINE = [16, 16, 18, 255]

# Per place: sky, skyline and ground colours, and the skyline: (x, width, height) blocks.
PLACES = {
    "MapHospital": ([70, 110, 90], [34, 52, 46], [28, 34, 30],
                    [(40, 160, 96), (220, 90, 60), (330, 220, 118), (580, 120, 80), (720, 140, 104)]),
    "MapBridge": ([80, 100, 140], [36, 42, 60], [30, 32, 40],
                  [(0, 900, 22), (80, 30, 120), (420, 30, 120), (760, 30, 120)]),
    "MapPrison": ([120, 90, 70], [54, 40, 34], [36, 28, 24],
                  [(30, 60, 110), (90, 600, 64), (690, 60, 110), (300, 120, 90)]),
    "MapField": ([110, 130, 80], [50, 60, 36], [44, 50, 28],
                 [(120, 90, 46), (480, 60, 34), (700, 110, 52)]),
    "MapRailRoad": ([130, 110, 90], [56, 48, 40], [40, 34, 30],
                    [(60, 200, 60), (300, 70, 100), (520, 260, 56), (820, 60, 84)]),
    "MapEndless": ([120, 60, 50], [54, 26, 24], [34, 22, 20],
                   [(20, 120, 70), (170, 80, 112), (300, 160, 84), (500, 90, 128), (640, 220, 74)]),
}
GROUND = 38  # the ground's height at the strip's foot


def rgba(rgb, a=255):
    return list(rgb) + [a]


def block(x, w, h):
    top = H - GROUND - h
    return [[x, H - GROUND], [x, top], [x + w, top], [x + w, H - GROUND]]


def strip(place):
    sky, skyline, ground, blocks = PLACES[place]
    layers = [{"kind": "polygon", "points": block(x, w, h), "color": rgba(skyline), "outline": OUTLINE,
               "thickness": 2} for x, w, h in blocks]
    layers.append({"kind": "polygon", "points": [[0, H - GROUND], [W, H - GROUND - 6], [W, H], [0, H]],
                   "color": rgba(ground), "outline": OUTLINE, "thickness": 2})
    # A low sun behind the skyline.
    layers.insert(0, {"kind": "disc", "at": [W * 0.78, H * 0.34], "radius": 26,
                      "color": [min(255, sky[0] + 90), min(255, sky[1] + 80), min(255, sky[2] + 50), 200]})
    return {"name": place + "0", "shape": "picture", "width": W, "height": H, "fill": rgba(sky), "layers": layers}


def places():
    with open(os.path.join(ROOT, "content", "Config", "Map", "ConfigPosition.txt"), encoding="utf-8", newline="") as f:
        named = {row["picAtPos"] for row in csv.DictReader(f, delimiter="\t") if row["picAtPos"]}
    missing = named - PLACES.keys()
    if missing:
        raise SystemExit("no strip drawn for " + ", ".join(sorted(missing)))
    return sorted(named)


def main():
    recipe = {"atlas": "BattleScenes", "padding": 2, "sprites": [strip(p) for p in places()]}
    path = os.path.join(ROOT, "tools", "atlas", "recipes", "BattleScenes.json")
    with open(path, "w") as f:
        json.dump(recipe, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
