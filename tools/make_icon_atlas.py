#!/usr/bin/env python3
"""Writes the atlas recipe of the item icons (tools/atlas/recipes/Icon.json): gold and cash in
growing heaps, the boosts, aid kits, grenades, armour, medals and the piggy bank the store, the
offers, the quests and the level-up rows name, and a small side view of every gun of the weapon
table under its picture name (the briefing's recommended gun, rewards of a gun). The screens find them through the icon atlases
(HUtil::CheckAtlatHaveSprite), whose first is this one.

Run from tools/, then the atlas maker. Rerunning gives the same files.
"""
import json
import os

from make_skin_screens import gun_shape, table

FONT = "Fonts/DejaVuSans-Bold.ttf"
GOLD = ([200, 150, 30, 255], [226, 176, 36, 255], [246, 204, 64, 255])
CASH = ([40, 110, 60, 255], [70, 150, 84, 255], [120, 200, 120, 255])


def coin(x, y, size, shade):
    return {"shape": "disc", "x": x, "y": y, "width": size, "height": size, "color": shade}


def note(x, y, shade):
    return {"shape": "rounded", "x": x, "y": y, "width": 40, "height": 24, "radius": 4, "color": shade}


def heap(name, count, piece):
    """`count` coins or notes stacked up the 64 x 64 cell, the front one brightest."""
    layers = []
    for i in range(count):
        shade = (GOLD if piece == "coin" else CASH)[min(2, i * 3 // max(1, count))]
        x, y = 8 + (i % 3) * 8, 36 - i * 6
        layers.append(coin(x, y, 26, shade) if piece == "coin" else note(x, y, shade))
    return {"name": name, "shape": "layers", "width": 64, "height": 64, "layers": layers}


def badge(name, letter, rgb):
    return {"name": name, "shape": "layers", "width": 64, "height": 64, "layers": [
        {"shape": "rounded", "x": 4, "y": 4, "width": 56, "height": 56, "radius": 12, "color": rgb + [255]},
        {"shape": "text", "x": 16, "y": 12, "text": letter, "font": FONT, "size": 34, "color": [250, 250, 240, 255]}]}


def cross(name, rgb):
    return {"name": name, "shape": "layers", "width": 64, "height": 64, "layers": [
        {"shape": "rounded", "x": 6, "y": 10, "width": 52, "height": 44, "radius": 8, "color": [236, 236, 230, 255]},
        {"shape": "rect", "x": 28, "y": 16, "width": 8, "height": 32, "color": rgb + [255]},
        {"shape": "rect", "x": 16, "y": 28, "width": 32, "height": 8, "color": rgb + [255]}]}


# The gun icons: the Skins atlas's side view at icon size, so an icon look-up finds every gun.
GUN_W, GUN_H = 150, 60


def gun_icons():
    return [{"name": gun["picName"], "shape": "picture", "width": GUN_W, "height": GUN_H,
             "layers": gun_shape(GUN_W, GUN_H, (96, 100, 108, 255), (60, 62, 68, 255))}
            for gun in table("Config/AllItem/ConfigWeapon_5.3.txt")]


def sprites():
    out = [heap("icon_gold_small", 1, "coin"), heap("icon_gold_1", 2, "coin"), heap("icon_gold_2", 3, "coin"),
           heap("icon_gold_3", 5, "coin"), heap("icon_gold_big", 6, "coin"),
           heap("icon_cash_small", 1, "note"), heap("icon_cash_1", 2, "note"), heap("icon_cash_2", 3, "note"),
           heap("icon_cash_big", 5, "note")]
    daily = heap("icon_gold_daily", 3, "coin")
    daily["layers"].append({"shape": "text", "x": 36, "y": 2, "text": "7", "font": FONT, "size": 22,
                            "color": [255, 255, 255, 255]})
    out.append(daily)
    # The four permanent boosts go by the names the bank and the packs recognise them by.
    boosts = [("InfiBullet", "A", [150, 110, 50]), ("NoReload", "R", [60, 120, 180]),
              ("icon_boost_damage", "D", [180, 60, 50]), ("icon_boost_rate", "F", [200, 130, 40]),
              ("DoubleCash", "$", [60, 140, 80]), ("icon_boost_xp", "X", [120, 80, 170]),
              ("icon_boost_crit", "C", [190, 50, 110]), ("NeverRepair", "W", [110, 110, 120])]
    out += [badge(n, letter, rgb) for n, letter, rgb in boosts]
    out += [cross("icon_aidkit", [200, 40, 40]), cross("icon_medkit", [40, 150, 70]),
            badge("icon_armor", "S", [90, 100, 120]), badge("icon_medal", "M", [170, 140, 60]),
            badge("icon_piggy", "P", [220, 130, 150])]
    out.append({"name": "icon_grenade", "shape": "layers", "width": 64, "height": 64, "layers": [
        {"shape": "rounded", "x": 26, "y": 4, "width": 12, "height": 10, "radius": 2, "color": [150, 150, 140, 255]},
        {"shape": "disc", "x": 14, "y": 12, "width": 36, "height": 46, "color": [74, 100, 56, 255]},
        {"shape": "rect", "x": 18, "y": 32, "width": 28, "height": 4, "color": [46, 64, 36, 255]}]})
    return out + gun_icons()


def main():
    recipe = {"atlas": "Icon", "padding": 2, "sprites": sprites()}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atlas", "recipes", "Icon.json")
    with open(path, "w") as f:
        json.dump(recipe, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
