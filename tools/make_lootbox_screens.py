#!/usr/bin/env python3
"""Writes the loot-box screens: the opening overlay, its reward cell, the 3D opening view with the box
and mod models (built from primitives), and the LootBox atlas recipe (tools/atlas/recipes/LootBox.json;
run the atlas maker afterwards).

Run from tools/. Rerunning gives the same files.
"""
import json

from make_shell_screens import ROOT, label, node, ref, sprite, write

ATLAS = "Atlas/LootBox"
SCREEN_W, SCREEN_H = 1280, 720
GOLD = [0.98, 0.82, 0.35, 1]
PALE = [0.9, 0.87, 0.78, 1]
MODEL_LAYER = 8  # the 3D view's own camera draws only this layer

# Box name -> (body colour, trim colour), the four regular boxes of the box table.
BOXES = {
    "WOODEN": ([0.45, 0.30, 0.16, 1], [0.30, 0.20, 0.10, 1]),
    "SILVER": ([0.70, 0.72, 0.78, 1], [0.40, 0.42, 0.48, 1]),
    "GOLDEN": ([0.92, 0.72, 0.20, 1], [0.55, 0.40, 0.10, 1]),
    "LEGEND": ([0.55, 0.25, 0.75, 1], [0.95, 0.80, 0.30, 1]),
}
# Mod icon name -> (short mark, colour); a model and a sprite for each mod of the mod table.
MODS = {
    "mod_instant_reload": ("IR", [90, 200, 255]), "mod_more_bullet": ("MB", [120, 230, 120]),
    "mod_freeze": ("FZ", [150, 220, 255]), "mod_explode": ("EX", [255, 140, 60]),
    "mod_reload_speed": ("RS", [200, 200, 90]), "mod_fire_rate": ("FR", [255, 90, 90]),
    "mod_piercing": ("PI", [220, 160, 255]), "mod_dna_kill": ("DK", [110, 255, 200]),
    "mod_dna_total": ("DT", [80, 240, 160]), "mod_dna_head": ("DH", [60, 210, 130]),
    "mod_drone_hornet": ("DR", [255, 220, 90]),
}
CHESTS = {"wood": [150, 100, 55], "silver": [185, 190, 205], "gold": [235, 185, 55], "legend": [165, 80, 220]}
FONT = "Fonts/DejaVuSans-Bold.ttf"


def lsprite(name, w, h, depth, **extra):
    return sprite(name, w, h, depth, atlas=ATLAS, **extra)


def click(target, handler, w, h):
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "UIButton"},
            {"type": "ButtonMessage", "target": ref(target), "functionName": handler}]


def recipe():
    def rounded(name, rgb, w=48, h=48, radius=10, alpha=255):
        return {"name": name, "shape": "rounded", "width": w, "height": h, "radius": radius,
                "color": rgb + [alpha], "border": [12, 12, 12, 12]}

    def text(name, mark, rgb, size=30):
        return {"name": name, "shape": "text", "text": mark, "font": FONT, "size": size, "color": rgb + [255]}

    sprites = [
        {"name": "lb-panel", "shape": "frame", "width": 48, "height": 48, "radius": 12, "thickness": 3,
         "color": [150, 128, 84, 255], "fill": [22, 20, 18, 235], "border": [16, 16, 16, 16]},
        rounded("lb-cell", [44, 40, 36], alpha=230),
        rounded("lb-button", [70, 150, 60]), rounded("lb-button-gold", [200, 150, 40]),
        rounded("lb-button-off", [80, 80, 80]), rounded("lb-dark", [0, 0, 0], alpha=200),
        rounded("Upgradeable", [40, 90, 150]), rounded("LimitedTime", [150, 70, 40]), rounded("DroneBG", [120, 100, 30]),
        text("icon-gold", "G", [250, 210, 60], 26), text("icon-video", "\u25b6", [240, 240, 240], 24),
        text("icon-lock", "\u25a0", [200, 200, 200], 24), text("icon-plus", "+", [230, 230, 230], 36),
    ]
    for kind, rgb in CHESTS.items():
        sprites.append(rounded("chest_bg_" + kind, [c // 3 for c in rgb], 64, 96, 12))
        sprites.append({"name": "chest_glow_" + kind, "shape": "disc", "width": 64, "height": 64,
                        "color": rgb + [90]})
        sprites.append({"name": "chest_icon_" + kind, "shape": "frame", "width": 56, "height": 44, "radius": 6,
                        "thickness": 5, "color": [60, 40, 20, 255], "fill": rgb + [255], "border": [8, 8, 8, 8]})
    for name, (mark, rgb) in MODS.items():
        sprites.append(text(name, mark, rgb))
    return {"atlas": "LootBox", "padding": 2, "sprites": sprites}


# ---- the opening overlay and its reward cell ----

def mod_cell():
    return {"name": "ModItem", "layer": 5, "position": [0, 0, 0], "children": [
        node("bg", (0, 0), [lsprite("Upgradeable", 96, 96, 71, spriteType="Sliced")]),
        node("icon", (0, 6), [lsprite("mod_instant_reload", 60, 60, 72)]),
        node("level", (0, -34), [label("Lv 1", 90, 24, 73, 18, color=PALE)])]}


def opening_overlay():
    return {"name": "LootBoxOpeningUI", "layer": 5, "position": [0, 0, 0], "active": False,
            "components": [{"type": "LootBoxOpeningUI", "modList": ref("ListPanel/modList"),
                            "textContinue": ref("textContinue"), "textContinue_Bg": ref("textContinue_Bg"),
                            "black": ref("black"), "goModInfo": ref("goModInfo"),
                            "modName": ref("goModInfo/modName"), "modLevel": ref("goModInfo/modLevel"),
                            "modDes": ref("goModInfo/modDes"), "widgetTweenAlpha": ref("ListPanel/Title")}],
            "children": [
                node("tap", (0, 0), click("", "Screen_OnClick", SCREEN_W, SCREEN_H)),
                node("black", (0, 0), [lsprite("lb-dark", SCREEN_W + 40, SCREEN_H + 40, 60, spriteType="Sliced")],
                     active=False),
                node("goModInfo", (100, 142), [lsprite("lb-panel", 320, 130, 61, spriteType="Sliced")], [
                    node("modName", (0, 36), [label("", 290, 34, 62, 26, color=GOLD)]),
                    node("modLevel", (0, 4), [label("", 290, 26, 62, 20, color=PALE)]),
                    node("modDes", (0, -34), [label("", 290, 40, 62, 16, color=PALE)])], active=False),
                node("ListPanel", (0, 0), [], [
                    node("Title", (0, 200), [label("YOU GOT", 500, 50, 62, 38, color=GOLD)]),
                    node("modList", (0, 40), [{"type": "UIGrid", "arrangement": "Horizontal", "maxPerLine": 6,
                                               "cellWidth": 130, "cellHeight": 130, "pivot": "Center"}])],
                     active=False),
                node("textContinue_Bg", (0, -300), [lsprite("lb-dark", 420, 44, 63, spriteType="Sliced")],
                     active=False),
                node("textContinue", (0, -300), [label("TAP TO CONTINUE", 400, 34, 64, 24, color=PALE)],
                     active=False)]}


# ---- the 3D view: its camera, light, holders and the models ----

def model_node(name, pos, scale, primitive, material):
    return {"name": name, "layer": MODEL_LAYER, "position": list(pos), "scale": list(scale),
            "components": [{"type": "MeshFilter", "primitive": primitive},
                           {"type": "MeshRenderer", "material": material}]}


def opening_view():
    holder = lambda name, y: {"name": name, "layer": MODEL_LAYER, "position": [0, y, 0]}
    return {"name": "LootboxOpen3D", "layer": MODEL_LAYER, "position": [0, -500, 0], "active": False,
            "components": [{"type": "LootBoxOpeningUI3D", "boxRoot": ref("boxRoot"), "gunRoot": ref("gunRoot"),
                            "modRoot": ref("modRoot")}],
            "children": [
                {"name": "Camera", "layer": MODEL_LAYER, "position": [0, 0.45, -2.2], "rotation": [10, 0, 0],
                 "components": [{"type": "Camera", "fieldOfView": 40, "nearClipPlane": 0.05, "farClipPlane": 20,
                                 "depth": 5, "clearFlags": "Depth", "cullingMask": [MODEL_LAYER]}]},
                {"name": "Light", "layer": MODEL_LAYER, "rotation": [40, -30, 0],
                 "components": [{"type": "Light", "color": [1, 0.96, 0.9, 1], "intensity": 1.1,
                                 "cullingMask": [MODEL_LAYER]}]},
                holder("boxRoot", 0), holder("modRoot", 0.2), holder("gunRoot", 0.3)]}


def material_path(kind, part):
    return "Prefab/UI/LootBoxShop/Lootbox3D/Materials/" + kind + "_" + part


def box_model(name):
    return {"name": name, "layer": MODEL_LAYER, "children": [
        model_node("Body", (0, 0, 0), (0.8, 0.45, 0.55), "Cube", material_path(name, "Body")),
        model_node("Lid", (0, 0.3, 0), (0.84, 0.16, 0.59), "Cube", material_path(name, "Trim")),
        model_node("Lock", (0, 0.12, -0.29), (0.12, 0.16, 0.04), "Cube", material_path(name, "Trim"))]}


def material(rgb):
    return {"colors": {"_Color": rgb}, "shader": "Lit/Diffuse"}


def mod_model(name, rgb):
    colour = [c / 255 for c in rgb] + [1]
    return ({"name": name, "layer": MODEL_LAYER, "children": [
        model_node("Core", (0, 0, 0), (0.22, 0.22, 0.22), "Sphere", "Prefab/UI/LootBoxShop/Lootbox3D/Mod/Materials/" + name),
        model_node("Ring", (0, 0, 0), (0.36, 0.02, 0.36), "Cylinder", "Guns/_Materials/Mat_Dark")]}, material(colour))


if __name__ == "__main__":
    (ROOT / "tools/atlas/recipes/LootBox.json").write_text(json.dumps(recipe(), indent=2) + "\n")
    base = "Prefab/UI/LootBoxShop/"
    write(base + "ModItem.json", mod_cell())
    write(base + "LootBoxOpeningUI.json", opening_overlay())
    write(base + "LootboxOpen3D.json", opening_view())
    for name, (body, trim) in BOXES.items():
        write(base + "Lootbox3D/" + name + ".json", box_model(name))
        write(base + "Lootbox3D/Materials/" + name + "_Body.mat.json", material(body))
        write(base + "Lootbox3D/Materials/" + name + "_Trim.mat.json", material(trim))
    for name, (_, rgb) in MODS.items():
        model, mat = mod_model(name, rgb)
        write(base + "Lootbox3D/Mod/" + name + ".json", model)
        write(base + "Lootbox3D/Mod/Materials/" + name + ".mat.json", mat)
