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


# The gun icons: a side view at icon size under every gun's picture name, drawn by the gun's hand
# (pistol, shotgun, sniper, ...) so a handgun does not look like a rifle; the rifle is the Skins
# atlas's side view. Guns of one hand differ by their body's tint.
GUN_W, GUN_H = 150, 60
BODY, TRIM, OUTLINE = (96, 100, 108, 255), (60, 62, 68, 255), (20, 20, 24, 255)
TINTS = ((0, 0, 0), (30, 12, -10), (-12, 10, 24), (20, 20, -16), (-14, 18, -6), (26, -6, 14))


def _poly(points, color):
    sx, sy = GUN_W / 120.0, GUN_H / 48.0
    return {"kind": "polygon", "points": [[round(x * sx, 2), round(y * sy, 2)] for x, y in points],
            "color": list(color), "outline": list(OUTLINE), "thickness": 2}


def _disc(x, y, r, color):
    sx, sy = GUN_W / 120.0, GUN_H / 48.0
    return {"kind": "disc", "at": [round(x * sx, 2), round(y * sy, 2)], "radius": round(r * sy, 2),
            "color": list(color)}


def hand_shape(hand, body, trim):
    """Side views in a 120 x 48 frame, muzzle to the right."""
    if hand == "Hand_Pistol":
        return [_poly([(34, 12), (86, 12), (86, 22), (34, 22)], body),
                _poly([(38, 22), (52, 22), (46, 42), (32, 42)], trim),
                _poly([(54, 22), (62, 22), (60, 30), (52, 30)], trim)]
    if hand == "Hand_Shotgun":
        return [_poly([(4, 18), (30, 15), (30, 26), (8, 32), (4, 28)], trim),
                _poly([(28, 13), (66, 13), (66, 26), (28, 26)], body),
                _poly([(64, 14), (116, 14), (116, 20), (64, 20)], trim),
                _poly([(72, 21), (100, 21), (100, 27), (72, 27)], body),
                _poly([(40, 26), (50, 26), (46, 40), (36, 40)], trim)]
    if hand == "Hand_Sniper":
        return [_poly([(2, 18), (32, 15), (32, 26), (6, 34), (2, 30)], trim),
                _poly([(30, 16), (76, 16), (76, 26), (30, 26)], body),
                _poly([(74, 19), (118, 19), (118, 22), (74, 22)], trim),
                _poly([(38, 7), (70, 7), (70, 13), (38, 13)], trim),
                _poly([(50, 13), (56, 13), (56, 16), (50, 16)], trim),
                _poly([(40, 26), (50, 26), (46, 40), (36, 40)], trim)]
    if hand == "Hand_MachineGun":
        return [_poly([(4, 16), (28, 14), (28, 28), (8, 32), (4, 28)], trim),
                _poly([(26, 11), (84, 11), (88, 16), (88, 28), (26, 28)], body),
                _poly([(86, 16), (116, 16), (116, 22), (86, 22)], trim),
                _disc(60, 36, 9, trim),
                _poly([(34, 28), (44, 28), (40, 42), (30, 42)], trim),
                _poly([(100, 22), (104, 22), (110, 40), (106, 40)], trim)]
    if hand == "Hand_Flamer":
        return [_poly([(6, 16), (30, 14), (30, 28), (6, 30)], trim),
                _poly([(28, 12), (84, 12), (84, 26), (28, 26)], body),
                _poly([(82, 14), (106, 14), (112, 10), (112, 28), (106, 24), (82, 24)], trim),
                _disc(56, 34, 8, (170, 70, 40, 255)),
                _poly([(36, 26), (46, 26), (42, 40), (32, 40)], trim)]
    if hand == "Hand_Crossbow":
        return [_poly([(4, 20), (34, 18), (34, 26), (8, 32), (4, 28)], trim),
                _poly([(32, 19), (100, 19), (100, 25), (32, 25)], body),
                _poly([(88, 4), (96, 4), (100, 22), (96, 44), (88, 44), (94, 22)], trim),
                _poly([(44, 21), (90, 6), (91, 8), (46, 23)], OUTLINE),
                _poly([(46, 21), (91, 40), (90, 42), (44, 23)], OUTLINE),
                _poly([(48, 25), (56, 25), (52, 38), (44, 38)], trim)]
    return gun_shape(GUN_W, GUN_H, body, trim)


def tinted(color, tint):
    return tuple(max(0, min(255, c + t)) for c, t in zip(color[:3], tint)) + (255,)


def gun_icons():
    guns = table("Config/AllItem/ConfigWeapon_5.3.txt")
    seen = {}
    out = []
    for gun in guns:
        hand = gun["animName"]
        tint = TINTS[seen.get(hand, 0) % len(TINTS)]
        seen[hand] = seen.get(hand, 0) + 1
        layers = hand_shape(hand, tinted(BODY, tint), tinted(TRIM, tint))
        out.append({"name": gun["picName"], "shape": "picture", "width": GUN_W, "height": GUN_H, "layers": layers})
    return out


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
