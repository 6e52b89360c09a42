#!/usr/bin/env python3
"""Writes the battle's drop screen (content/Prefab/UI/Gift.json): the drop service with its pool, the
pickup marker and the floating text with its eleven icons; the drop effects, one burst of sparks per
dropped kind (content/Effects/Gift/); and the Gift atlas recipe (tools/atlas/recipes/Gift.json) the atlas
maker turns into content/Atlas/Gift.

Icon order: cash, gold, grenade, aid kit, event token, boss-challenge score, crossbow score, crossbow
piece, crossbow arrow, world-ops score, PvP medal.

Run from tools/. Rerunning gives the same files.
"""
import json

from make_quest_screens import star
from make_shell_screens import ROOT, label, node, ref, sprite, write

ATLAS = "Atlas/Gift"
ICONS = ["gift-cash", "gift-gold", "gift-grenade", "gift-aidkit", "gift-token", "gift-boss-score",
         "gift-crossbow-score", "gift-crossbow-piece", "gift-arrow", "gift-worldops-score", "gift-medal"]
# Effect by dropped kind (GameMoney, PayMoney, Grenades, AidKit, Event); the others drop no effect.
EFFECTS = [("Eff_GiftCash", [0.4, 1, 0.4, 1]), ("Eff_GiftGold", [1, 0.87, 0.2, 1]),
           ("Eff_GiftGrenade", [0.3, 1, 1, 1]), ("Eff_GiftAidKit", [1, 0.3, 0.3, 1]),
           ("Eff_GiftToken", [1, 0.79, 0.27, 1])]
KINDS = 13


def picture(name, layers, size=48):
    return {"name": name, "shape": "picture", "width": size, "height": size, "layers": layers}


def disc(at, radius, color, **extra):
    return {"kind": "disc", "at": at, "radius": radius, "color": color, **extra}


def poly(points, color, **extra):
    return {"kind": "polygon", "points": points, "color": color, **extra}


def path(points, color, thickness=3):
    return {"kind": "path", "points": points, "color": color, "thickness": thickness}


WHITE, DARK = [255, 255, 255, 255], [30, 30, 30, 255]


def recipe():
    sprites = [
        picture("gift-cash", [poly([[4, 14], [44, 14], [44, 34], [4, 34]], [70, 170, 80, 255], outline=[30, 90, 40, 255]),
                              disc([24, 24], 6, [180, 240, 180, 255])]),
        picture("gift-gold", [disc([24, 24], 20, [236, 190, 40, 255], ring=[150, 110, 20, 255], thickness=3),
                              poly(star(24, 24, 10, 4.5), [255, 240, 160, 255])]),
        picture("gift-grenade", [disc([24, 28], 15, [70, 110, 60, 255], ring=[30, 50, 25, 255], thickness=2),
                                 poly([[20, 8], [30, 8], [30, 15], [20, 15]], [120, 120, 120, 255]),
                                 path([[30, 10], [38, 6]], [160, 160, 160, 255])]),
        picture("gift-aidkit", [poly([[6, 10], [42, 10], [42, 40], [6, 40]], WHITE, outline=[180, 30, 30, 255]),
                                poly([[20, 15], [28, 15], [28, 35], [20, 35]], [210, 40, 40, 255]),
                                poly([[12, 21], [36, 21], [36, 29], [12, 29]], [210, 40, 40, 255])]),
        picture("gift-token", [disc([24, 24], 20, [230, 120, 30, 255], ring=[120, 50, 10, 255], thickness=3),
                               poly(star(24, 24, 11, 5, 6), [255, 220, 120, 255])]),
        picture("gift-boss-score", [disc([24, 24], 20, [90, 170, 90, 255], ring=[40, 80, 40, 255], thickness=3),
                                    poly([[26, 6], [14, 27], [23, 27], [19, 42], [34, 20], [25, 20]], [250, 250, 120, 255])]),
        picture("gift-crossbow-score", [disc([24, 24], 20, WHITE), disc([24, 24], 14, [210, 50, 50, 255]),
                                        disc([24, 24], 8, WHITE), disc([24, 24], 3.5, [210, 50, 50, 255])]),
        picture("gift-crossbow-piece", [poly([[8, 8], [30, 8], [30, 16], [40, 16], [40, 40], [8, 40]],
                                             [140, 110, 200, 255], outline=[70, 50, 110, 255])]),
        picture("gift-arrow", [path([[8, 40], [38, 10]], [180, 140, 90, 255], 4),
                               poly([[42, 6], [30, 10], [38, 18]], [200, 200, 210, 255]),
                               poly([[6, 34], [14, 42], [8, 44], [4, 38]], [220, 60, 60, 255])]),
        picture("gift-worldops-score", [disc([24, 24], 20, [40, 80, 140, 255], ring=[20, 40, 80, 255], thickness=3),
                                        path([[16, 8], [32, 40]], [120, 255, 140, 255], 3),
                                        path([[32, 8], [16, 40]], [120, 255, 140, 255], 3),
                                        path([[18, 16], [30, 16]], [200, 255, 210, 255], 2),
                                        path([[18, 32], [30, 32]], [200, 255, 210, 255], 2)]),
        picture("gift-medal", [poly([[14, 2], [24, 2], [28, 20], [20, 20]], [170, 40, 40, 255]),
                               poly([[24, 2], [34, 2], [28, 20], [20, 20]], [40, 70, 170, 255]),
                               disc([24, 31], 14, [190, 190, 200, 255], ring=[110, 110, 120, 255], thickness=2),
                               poly(star(24, 31, 8, 3.5), WHITE)]),
    ]
    return {"atlas": "Gift", "padding": 2, "sprites": sprites}


def effect(name, colour):
    """A short burst of sparks at a drop's point in the battle world."""
    burst = {"type": "ParticleSystem", "playOnAwake": True, "loop": False, "duration": 0.5, "startLifetime": 0.6,
             "startSpeed": 2.5, "startSize": 0.12, "startColor": colour, "rateOverTime": 0,
             "bursts": [{"time": 0, "count": 24}], "maxParticles": 24, "shape": "Sphere", "shapeRadius": 0.15,
             "gravityModifier": 0.4, "colorAtDeath": [colour[0], colour[1], colour[2], 0], "sizeAtDeath": 0.3}
    glow = dict(burst, startSpeed=0.3, startSize=0.6, startLifetime=0.4, bursts=[{"time": 0, "count": 2}],
                maxParticles=2, gravityModifier=0)
    part = lambda n, ps: {"name": n, "components": [ps, {"type": "ParticleSystemRenderer", "material": "Effects/Spark"}]}
    # The token's particles sit under one child, the three sparks first and the glow fourth (with its own
    # child), where the event's colours are put on them.
    sparks = [part("Spark%d" % i, burst) for i in range(3)]
    halo = dict(part("Glow", glow), children=[part("Core", dict(glow, startSize=0.3))])
    return {"name": name, "components": [], "children": [{"name": "Particles", "children": sparks + [halo]}]}


def gift_screen():
    items = ["Items/Gift", "Items/GiftText", "Items/GiftText3D"]
    paths = [""] * KINDS
    for i, (name, _) in enumerate(EFFECTS):
        paths[i] = "Effects/Gift/" + name
    comp = {"type": "Gift", "giftPool": ref("Pool"), "items": [ref(p) for p in items],
            "strEffects": paths, "strEffects_AR": paths}
    marker = node("GiftText", (0, 0), [label("+0", 160, 40, 62, 30, color=[1, 0.9, 0.4, 1]),
                                       {"type": "AutoDestroy", "etype": 2}])
    text = node("GiftText3D", (0, 0), [{"type": "Text3D", "label": ref("Items/GiftText3D/Label"),
                                        "icon": ref("Items/GiftText3D/Icon"), "icons": ICONS}], [
        node("Label", (0, 0), [label("", 160, 40, 61, 28)]),
        node("Icon", (45, 5), [sprite(ICONS[0], 36, 36, 61, atlas=ATLAS)])])
    return {"name": "Gift", "layer": 5, "components": [{"type": "UIPanel", "depth": 60}, comp], "children": [
        node("Pool", (0, 0), [{"type": "ObjectPool", "poolName": "GiftPool"}]),
        node("Items", (0, 0), children=[node("Gift", (0, 0)), marker, text], active=False)]}


if __name__ == "__main__":
    write("Prefab/UI/Gift.json", gift_screen())
    for name, colour in EFFECTS:
        write("Effects/Gift/%s.json" % name, effect(name, colour))
    (ROOT / "tools/atlas/recipes/Gift.json").write_text(json.dumps(recipe(), indent=2) + "\n")
