#!/usr/bin/env python3
"""Writes the gun-part pictures' atlas recipe (tools/atlas/recipes/GunParts.json): one 48 x 48
silhouette per part of a gun, muzzle to barrel, named "part-0" to "part-5" by the part's slot. The
atlas maker turns it into content/Atlas/GunParts. Run from tools/; rerunning gives the same file."""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INK = [215, 215, 205, 255]
DARK = [120, 120, 115, 255]
BRASS = [225, 180, 70, 255]


def poly(points, color=INK):
    return {"kind": "polygon", "points": [list(p) for p in points], "color": color}


def rect(x0, y0, x1, y1, color=INK):
    return poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], color)


# Each part drawn as the player knows it, in slot order (muzzle, ammo, body, grip, magazine, barrel).
PARTS = (
    [rect(6, 18, 30, 30), rect(30, 15, 42, 33), rect(33, 19, 35, 29, DARK), rect(37, 19, 39, 29, DARK)],
    [poly([(19, 12), (24, 4), (29, 12)], BRASS), rect(19, 12, 29, 40, BRASS), rect(17, 40, 31, 44, DARK)],
    [rect(4, 14, 44, 30), rect(8, 18, 26, 24, DARK), poly([(30, 30), (38, 30), (38, 36), (30, 36)], DARK)],
    [poly([(14, 8), (34, 8), (30, 42), (16, 42), (18, 16)]), rect(18, 14, 28, 18, DARK)],
    [poly([(16, 6), (30, 6), (34, 42), (22, 44)]), rect(19, 10, 29, 13, DARK)],
    [rect(2, 20, 46, 28), rect(2, 18, 8, 30), rect(40, 22, 44, 26, DARK)],
)


def recipe():
    return {"atlas": "GunParts", "padding": 2, "sprites": [
        {"name": "part-%d" % i, "shape": "picture", "width": 48, "height": 48, "fill": [0, 0, 0, 0],
         "layers": layers} for i, layers in enumerate(PARTS)]}


if __name__ == "__main__":
    path = ROOT / "tools" / "atlas" / "recipes" / "GunParts.json"
    path.write_text(json.dumps(recipe(), indent=1) + "\n", encoding="utf-8")
