#!/usr/bin/env python3
"""The lobbies' atlas recipe: tools/atlas/recipes/WorldOps.json.

One flag per country code the PvP bots' aliases use (content/Config/PvP/pvpbots.json, "CC,Name"
entries) plus a few the ranking lists may name, the three medals of the first places, the PvP
point icon "PvPPoint" and the world-ops point icon "EventIconWM". Flags are original three-band
swatches with the code on top. Run the atlas maker afterwards:
  build/<preset>/tools/atlas/atlas_maker tools/atlas/recipes content
A rerun writes the same recipe.
"""
import hashlib
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
FONT = "Fonts/DejaVuSans-Bold.ttf"
EXTRA_CODES = ["DE", "FR", "GB", "JP", "VN", "ID", "RU", "MX"]


def alias_codes():
    bots = json.loads((ROOT / "content/Config/PvP/pvpbots.json").read_text(encoding="utf-8"))
    codes = set()
    for line in bots.get("botalias", []):
        for entry in str(line).split(";"):
            if "," in entry:
                codes.add(entry.split(",", 1)[0].strip())
    return sorted(c for c in codes if c)


def colour(code, salt):
    h = hashlib.sha256((code + salt).encode()).digest()
    return [40 + h[0] % 180, 40 + h[1] % 180, 40 + h[2] % 180, 255]


def flag(code):
    w, h = 48, 32
    bands = [{"shape": "rect", "x": 0, "y": i * 11, "width": w, "height": 11 if i < 2 else 10,
              "color": colour(code, str(i))} for i in range(3)]
    return {"name": code, "shape": "layers", "width": w, "height": h, "layers": bands + [
        {"shape": "text", "x": 8, "y": 4, "text": code, "font": FONT, "size": 18, "color": [250, 250, 245, 255]}]}


def medal(name, fill, ring):
    return {"name": name, "shape": "picture", "width": 48, "height": 48, "fill": [0, 0, 0, 0], "layers": [
        {"kind": "polygon", "points": [[14, 0], [22, 0], [26, 18], [18, 18]], "color": [200, 40, 40, 255],
         "outline": [90, 20, 20, 255], "thickness": 1},
        {"kind": "polygon", "points": [[26, 0], [34, 0], [30, 18], [22, 18]], "color": [40, 70, 180, 255],
         "outline": [20, 30, 90, 255], "thickness": 1},
        {"kind": "disc", "at": [24, 31], "radius": 15, "color": fill, "ring": ring, "thickness": 3}]}


def point_icon(name, fill, mark):
    return {"name": name, "shape": "picture", "width": 64, "height": 64, "fill": [0, 0, 0, 0], "layers": [
        {"kind": "disc", "at": [32, 32], "radius": 29, "color": fill, "ring": [30, 30, 30, 255], "thickness": 3},
        {"kind": "polygon", "points": mark, "color": [250, 250, 245, 255], "outline": [30, 30, 30, 255],
         "thickness": 2}]}


def recipe():
    codes = sorted(set(alias_codes()) | set(EXTRA_CODES))
    sprites = [flag(c) for c in codes]
    sprites += [medal("medal_gold", [235, 190, 40, 255], [150, 110, 20, 255]),
                medal("medal_silver", [200, 205, 215, 255], [120, 125, 135, 255]),
                medal("medal_bronze", [200, 120, 60, 255], [120, 70, 30, 255])]
    # Crossed blades for PvP, a globe's meridian diamond for world ops.
    sprites.append(point_icon("PvPPoint", [190, 50, 50, 255],
                              [[18, 14], [32, 28], [46, 14], [50, 18], [36, 32], [50, 46], [46, 50], [32, 36],
                               [18, 50], [14, 46], [28, 32], [14, 18]]))
    sprites.append(point_icon("EventIconWM", [40, 120, 170, 255],
                              [[32, 8], [44, 32], [32, 56], [20, 32]]))
    return {"atlas": "WorldOps", "padding": 2, "sprites": sprites}


def main():
    out = ROOT / "tools/atlas/recipes/WorldOps.json"
    out.write_text(json.dumps(recipe(), indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
