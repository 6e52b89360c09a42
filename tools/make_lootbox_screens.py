#!/usr/bin/env python3
"""Writes the loot-box screens: the opening overlay, its reward cell, the 3D opening view with the box
and mod models (built from primitives), the shop with its card, the chest strip with its cell and unlock
popup, the live event's gacha box screen, and the LootBox atlas recipe (tools/atlas/recipes/LootBox.json;
run the atlas maker afterwards).

Run from tools/. Rerunning gives the same files.
"""
import json

from make_option_screens import back_key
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
        {"name": "Upgradeable_Effect", "shape": "disc", "width": 64, "height": 64, "color": [90, 170, 255, 90]},
        {"name": "LimitedTimeEffect", "shape": "disc", "width": 64, "height": 64, "color": [255, 150, 70, 90]},
        text("icon-gold", "G", [250, 210, 60], 26), text("icon-video", ">", [240, 240, 240], 24),
        rounded("icon-lock", [200, 200, 200], 20, 24, 4), text("icon-plus", "+", [230, 230, 230], 36),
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
    return {"name": "ModItem", "layer": 5, "position": [0, 0, 0],
            "components": [{"type": "ModItem", "iconMod": ref("icon"), "bgType": ref("bg"), "lbLevel": ref("level")}],
            "children": [
        node("bg", (0, 0), [lsprite("Upgradeable", 96, 96, 71, spriteType="Sliced")]),
        node("icon", (0, 6), [lsprite("mod_instant_reload", 60, 60, 72)]),
        node("level", (0, -34), [label("Lv 1", 90, 24, 73, 18, color=PALE)])]}


def opening_overlay():
    return {"name": "LootBoxOpeningUI", "layer": 5, "position": [0, 0, 0], "active": False,
            "components": [{"type": "LootBoxOpeningUI", "modList": ref("ListPanel/modList"),
                            "textContinue": ref("textContinue"), "textContinue_Bg": ref("textContinue_Bg"),
                            "black": ref("black"), "goModInfo": ref("InfoAnchor/goModInfo"),
                            "modName": ref("InfoAnchor/goModInfo/modName"),
                            "modLevel": ref("InfoAnchor/goModInfo/modLevel"),
                            "modDes": ref("InfoAnchor/goModInfo/modDes"), "widgetTweenAlpha": ref("ListPanel/Title")}],
            "children": [
                node("tap", (0, 0), click("", "Screen_OnClick", SCREEN_W, SCREEN_H)),
                node("black", (0, 0), [lsprite("lb-dark", SCREEN_W + 40, SCREEN_H + 40, 60, spriteType="Sliced")],
                     active=False),
                # The name panel's place is set beside the reward: the anchor keeps it clear of the model.
                node("InfoAnchor", (170, 0), children=[
                    node("goModInfo", (100, 142), [lsprite("lb-panel", 320, 130, 61, spriteType="Sliced")], [
                        node("modName", (0, 36), [label("", 290, 34, 62, 26, color=GOLD)]),
                        node("modLevel", (0, 4), [label("", 290, 26, 62, 20, color=PALE)]),
                        node("modDes", (0, -34), [label("", 290, 40, 62, 16, color=PALE)])], active=False)]),
                node("ListPanel", (0, 0), [], [
                    node("Title", (0, 200), [label("YOU GOT", 500, 50, 62, 38, color=GOLD)]),
                    node("modList", (0, 40), [{"type": "UIGrid", "arrangement": "Horizontal", "maxPerLine": 6,
                                               "cellWidth": 130, "cellHeight": 130, "pivot": "Center"}])],
                     active=False),
                node("textContinue_Bg", (0, -300), [lsprite("lb-dark", 420, 44, 63, spriteType="Sliced")],
                     active=False),
                node("textContinue", (0, -300), [label("TAP TO CONTINUE", 400, 34, 64, 24, color=PALE)],
                     active=False)]}


# ---- the shop and its card ----

def button(name, pos, handler, caption, target, w, h, sprite_name="lb-button", depth=40, icon=None, active=True):
    kids = [node("Label", (14 if icon else 0, 0), [label(caption, w - 30, h - 12, depth + 2, 20)])]
    if icon:
        kids.append(node("Icon", (-w // 2 + 20, 0), [lsprite(icon, 24, 24, depth + 2)]))
    return node(name, pos, [lsprite(sprite_name, w, h, depth, spriteType="Sliced")] + click(target, handler, w, h),
                kids, active=active)


def card():
    d = 130  # above the chest strip the shop opens from
    return {"name": "LootBoxItem", "layer": 5, "position": [0, 0, 0],
            "components": [{"type": "LootBoxItem", **{k: ref(v) for k, v in {
                "ChestBG": "ChestBG", "ChestEffect": "ChestEffect", "ChestEffect1": "ChestEffect/ChestEffect1",
                "ChestEffect2": "ChestEffect/ChestEffect2", "ChestName": "ChestName", "ChestIcon": "ChestIcon",
                "ModAmount": "ModAmount", "ModRate": "ModRate", "ModInfo2": "ModInfo2", "PriceList": "PriceList",
                "Price_Ads": "PriceList/Price_Ads", "Price_Gold": "PriceList/Price_Gold",
                "Price_Cash": "PriceList/Price_Cash", "NumOfreePerDay": "PriceList/Price_Ads/NumOfreePerDay",
                "AdsText": "PriceList/Price_Ads/Label", "GoldPrice": "PriceList/Price_Gold/Label",
                "CashPrice": "PriceList/Price_Cash/Label", "FakePrice": "FakePrice",
                "DroneObj": "DroneObj", "DroneIcon": "DroneObj/DroneIcon", "GunObj": "GunObj",
                "GetGunInfo": "GunObj/GetGunInfo", "GetGunCounter": "GunObj/GetGunCounter"}.items()}}],
            "children": [
                node("ChestBG", (0, 0), [lsprite("chest_bg_wood", 270, 460, d, spriteType="Sliced")]
                     + click("", "Chest_Onclick", 270, 460)),
                node("ChestEffect", (0, 120), children=[
                    node("ChestEffect1", (0, 0), [lsprite("chest_glow_wood", 200, 200, d + 1)]),
                    node("ChestEffect2", (0, 0), [lsprite("chest_glow_wood", 150, 150, d + 1)])]),
                node("ChestIcon", (0, 120), [lsprite("chest_icon_wood", 150, 118, d + 2)]),
                node("ChestName", (0, 200), [label("WOODEN", 250, 36, d + 3, 28)]),
                node("ModAmount", (0, 35), [label("2-3 MODS", 250, 30, d + 3, 24)]),
                node("ModRate", (0, 5), [label("", 250, 26, d + 3, 18)]),
                node("ModInfo2", (0, -35), [label("Mods for your guns", 250, 26, d + 3, 16, color=PALE)]),
                node("DroneObj", (-70, -75), children=[
                    node("DroneIcon", (0, 0), [lsprite("mod_drone_hornet", 40, 40, d + 3)]),
                    node("Caption", (60, 0), [label("SURE DRONE", 120, 24, d + 3, 14, color=GOLD)])], active=False),
                node("GunObj", (0, -110), children=[
                    node("GetGunInfo", (0, 10), [label("", 250, 22, d + 3, 15, color=GOLD)]),
                    node("GetGunCounter", (0, -12), [label("", 250, 22, d + 3, 15, color=PALE)])], active=False),
                node("PriceList", (0, -170), [{"type": "UIGrid", "arrangement": "Vertical", "cellWidth": 230,
                                               "cellHeight": 52, "pivot": "Center"}], [
                    node("Price_Ads", (0, 0), [lsprite("lb-button", 230, 46, d + 4, spriteType="Sliced")]
                         + click("", "WatchAds_OnClick", 230, 46), [
                        node("Label", (14, 6), [label("WATCH ADS", 190, 24, d + 5, 18)]),
                        node("NumOfreePerDay", (14, -13), [label("", 190, 18, d + 5, 12)]),
                        node("Icon", (-95, 0), [lsprite("icon-video", 22, 22, d + 5)])], active=False),
                    node("Price_Gold", (0, 0), [lsprite("lb-button-gold", 230, 46, d + 4, spriteType="Sliced")]
                         + click("", "BuyByGold_OnClick", 230, 46), [
                        node("Label", (12, 0), [label("0", 180, 30, d + 5, 22)]),
                        node("Icon", (-90, 0), [lsprite("icon-gold", 24, 24, d + 5)])], active=False),
                    node("Price_Cash", (0, 0), [lsprite("lb-button", 230, 46, d + 4, spriteType="Sliced")]
                         + click("", "BuyByCash_OnClick", 230, 46), [
                        node("Label", (0, 0), [label("", 200, 30, d + 5, 22)])], active=False)]),
                node("FakePrice", (0, -220), [label("", 200, 24, d + 5, 16)], active=False)]}


def shop():
    return {"name": "LootBoxShopUI", "layer": 5, "position": [0, 0, 0], "active": False,
            # Its own panel, over the world map and the mod inventory it opens from.
            "components": [{"type": "UIPanel", "depth": 350},
                           {"type": "LootBoxShopUI", "lootBoxList": ref("Panel/lootBoxList"),
                            "infoText1": ref("Panel/infoText1"), "infoText2": ref("Panel/infoText2"),
                            "lbs_BtnBack": ref("Panel/BackCorner/lbs_BtnBack")}],
            "children": [
                node("shade", (0, 0), [lsprite("lb-dark", SCREEN_W + 40, SCREEN_H + 40, 120, spriteType="Sliced")]
                     + [{"type": "UIBoxCollider", "size": [SCREEN_W, SCREEN_H, 0]}]),
                node("Panel", (0, 0), [lsprite("lb-panel", 1220, 660, 121, spriteType="Sliced")], [
                    node("Title", (0, 290), [label("CHESTS", 500, 50, 122, 40, color=GOLD)]),
                    node("lootBoxList", (0, -10), [{"type": "UIGrid", "cellWidth": 290, "cellHeight": 480,
                                                    "pivot": "Center", "maxPerLine": 4}]),
                    node("infoText1", (0, -290), [label("Some chests hold a sure drone!", 700, 30, 122, 20, color=PALE)]),
                    node("infoText2", (0, -290), [label("Open chests for gun mods", 700, 30, 122, 20, color=PALE)],
                         active=False),
                    # The back button's corner: the narrow and notched layouts move it within it.
                    node("BackCorner", (-569, 9), children=[
                        back_key(button("lbs_BtnBack", (29, 281), "Back_OnClick", "BACK", "", 120, 50, "lb-button-off",
                                        123))])])]}


# ---- the chest strip, its cell and the unlock popup ----

def chest_slot():
    d = 30
    state = lambda name, children: node(name, (0, 0), children=children, active=False)
    return {"name": "BattleChestSlot", "layer": 5, "position": [0, 0, 0],
            "components": [{"type": "BattleChestSlot", **{k: ref(v) for k, v in {
                "ChestName": "ChestName", "ChestIcon": "ChestIcon", "Slot_Empty": "Slot_Empty",
                "Slot_Unlock": "Slot_Unlock", "Slot_Locked": "Slot_Locked", "Slot_Waiting": "Slot_Waiting",
                "Slot_Ready": "Slot_Ready", "Slot_Unlock_Time": "Slot_Unlock/Time",
                "Slot_Locked_Time": "Slot_Locked/Time", "Slot_Waiting_Count": "Slot_Waiting/Count"}.items()}}],
            "children": [
                node("BG", (0, 0), [lsprite("lb-cell", 180, 150, d, spriteType="Sliced")]
                     + click("", "ChestIcon_OnClick", 180, 150)),
                node("ChestIcon", (0, 10), [lsprite("chest_icon_wood", 90, 70, d + 1)]),
                node("ChestName", (0, 58), [label("", 170, 24, d + 2, 16)]),
                state("Slot_Empty", [node("Plus", (0, 5), [lsprite("icon-plus", 40, 40, d + 2)]),
                                     node("Caption", (0, -50), [label("EMPTY SLOT", 170, 24, d + 2, 16, color=PALE)])]),
                state("Slot_Unlock", [node("Caption", (0, -40), [label("TAP TO UNLOCK", 170, 20, d + 2, 14, color=GOLD)]),
                                      node("Time", (0, -60), [label("", 170, 20, d + 2, 14, color=PALE)])]),
                state("Slot_Locked", [node("Lock", (50, 30), [lsprite("icon-lock", 24, 24, d + 2)]),
                                      node("Time", (0, -55), [label("", 170, 20, d + 2, 14, color=PALE)])]),
                state("Slot_Waiting", [node("Count", (0, -55), [label("", 170, 24, d + 2, 18, color=GOLD)])]),
                state("Slot_Ready", [node("Caption", (0, -55), [label("OPEN", 170, 24, d + 2, 20, color=GOLD)])])]}


def chest_unlock():
    d = 80
    return {"name": "BattleChestUnlock", "layer": 5, "position": [0, 0, 0], "active": False,
            "components": [{"type": "BattleChestUnlock", **{k: ref("BattleChestUnlock/" + v) for k, v in {
                "ChestIcon": "ChestIcon", "Title": "Title", "Status1": "Status1", "Status2_Text": "Status2_Text",
                "Status2_Time": "Status2_Time", "GeneralInfo1": "GeneralInfo1", "GeneralInfo2": "GeneralInfo2",
                "ButtonList": "ButtonList", "Button_OpenNow": "ButtonList/Button_OpenNow",
                "Button_UnlockFree": "ButtonList/Button_UnlockFree", "Button_ReduceTime": "ButtonList/Button_ReduceTime",
                "Button_OpenNow_GoldPrice": "ButtonList/Button_OpenNow/Label",
                "Button_UnlockFree_UnlockTime": "ButtonList/Button_UnlockFree/Label",
                "Button_ReduceTime_ReducePercent": "ButtonList/Button_ReduceTime/Label"}.items()}}],
            "children": [
                node("shade", (0, 0), [lsprite("lb-dark", SCREEN_W + 40, SCREEN_H + 40, d - 2, spriteType="Sliced")]
                     + click("BattleChestUnlock", "Close_OnClick", SCREEN_W, SCREEN_H)),
                node("Panel", (0, 0), [lsprite("lb-panel", 620, 420, d - 1, spriteType="Sliced")]),
                node("Title", (0, 170), [label("", 560, 40, d, 30, color=GOLD)]),
                node("ChestIcon", (-200, 50), [lsprite("chest_icon_wood", 140, 110, d)]),
                node("GeneralInfo1", (80, 80), [label("", 380, 30, d, 20, color=PALE)]),
                node("GeneralInfo2", (80, 40), [label("", 380, 30, d, 18, color=PALE)]),
                node("Status1", (80, 0), [label("Another chest is unlocking", 380, 28, d, 18, color=PALE)], active=False),
                node("Status2_Text", (20, 0), [label("", 240, 28, d, 18, color=PALE)], active=False),
                node("Status2_Time", (200, 0), [label("", 160, 28, d, 20, color=GOLD)], active=False),
                node("ButtonList", (0, -120), [{"type": "UIGrid", "cellWidth": 190, "cellHeight": 70, "pivot": "Center"}],
                     [button("Button_OpenNow", (0, 0), "OpenNow_OnClick", "0", "BattleChestUnlock", 180, 60, "lb-button-gold",
                             d + 1, "icon-gold", active=False),
                      button("Button_UnlockFree", (0, 0), "UnlockFree_OnClick", "", "BattleChestUnlock", 180, 60, "lb-button",
                             d + 1, active=False),
                      button("Button_ReduceTime", (0, 0), "ReduceTime_OnClick", "", "BattleChestUnlock", 180, 60, "lb-button",
                             d + 1, "icon-video", active=False)])]}


def chest_strip():
    return {"name": "BattleChestUI", "layer": 5, "position": [0, -250, 0],
            "components": [{"type": "BattleChestUI", "battleChestSlots": ref("battleChestSlots"),
                            "battleChestFreeTimer": ref("ChestButton/battleChestFreeTimer"),
                            "battleChestIcon": ref("ChestButton/battleChestIcon"),
                            "battleChestEffect1": ref("ChestButton/battleChestEffect1"),
                            "battleChestEffect2": ref("ChestButton/battleChestEffect2"),
                            "battleChestUnlock": ref("BattleChestUnlock")}],
            "children": [
                node("battleChestSlots", (-100, 0), [{"type": "UIGrid", "cellWidth": 190, "cellHeight": 160,
                                                      "pivot": "Center"}]),
                node("ChestButton", (330, 0), [lsprite("lb-cell", 160, 150, 30, spriteType="Sliced")]
                     + click("", "LootBox_OnClick", 160, 150), [
                    node("battleChestEffect1", (0, 10), [lsprite("chest_glow_legend", 120, 120, 31)]),
                    node("battleChestEffect2", (0, 10), [lsprite("chest_glow_legend", 90, 90, 31)]),
                    node("battleChestIcon", (0, 10), [lsprite("chest_icon_legend", 90, 70, 32)]),
                    node("battleChestFreeTimer", (0, -55), [label("", 150, 22, 33, 13, color=GOLD)])]),
                chest_unlock()]}


# ---- the live event's gacha box ----

GACHA = "Prefab/UI/LootBoxShop/OpenBox/"


def gacha_clip(name, length, curves, event=None, loop=False):
    """A clip of key poses; a curve is (property, keys) on the animated object itself or (path, property, keys)
    on a child; `event` is called at its end."""
    clip = {"name": name, "length": length, "frameRate": 30, "wrapMode": "Loop" if loop else "ClampForever",
            "curves": [{"path": c[0] if len(c) == 3 else "", "property": c[-2],
                        "keys": [{"time": t, "value": v} for t, v in c[-1]]} for c in curves]}
    if event:
        clip["events"] = [{"time": length, "function": event}]
    return clip


def gacha_clips():
    """Clip name -> clip: the closed box's rest and shake, the open box's burst and give, the reward's rise."""
    rest = lambda pos: [("position", [(0, pos)]), ("scale", [(0, [1, 1, 1])]), ("euler", [(0, [0, 0, 0])])]
    wiggle = [(i * 0.075, [0, 0, a]) for i, a in enumerate([0, 8, -8, 10, -10, 8, -6, 3, 0])]
    return {
        "BoxIdle": gacha_clip("BoxIdle", 1.0, rest([0, -60, 0]), loop=True),
        "BoxShake": gacha_clip("BoxShake", 0.6, [("euler", wiggle),
                                                 ("scale", [(0, [1, 1, 1]), (0.45, [1.08, 0.92, 1]), (0.6, [1, 1, 1])])],
                               "ShakeDone"),
        "BoxOpen": gacha_clip("BoxOpen", 0.5, [("scale", [(0, [0.6, 0.6, 1]), (0.3, [1.15, 1.15, 1]), (0.5, [1, 1, 1])])],
                              "OpenDone"),
        "BoxGet": gacha_clip("BoxGet", 0.6, [("scale", [(0, [1, 1, 1]), (0.2, [1.1, 0.9, 1]), (0.6, [1, 1, 1])]),
                                             ("position", [(0, [0, -60, 0]), (0.2, [0, -70, 0]), (0.6, [0, -60, 0])])],
                             "ShowReward"),
        "ItemIdle": gacha_clip("ItemIdle", 1.0, rest([0, 140, 0]), loop=True),
        "ItemShow": gacha_clip("ItemShow", 0.4, [("position", [(0, [0, -20, 0]), (0.4, [0, 140, 0])]),
                                                 ("scale", [(0, [0.3, 0.3, 1]), (0.3, [1.1, 1.1, 1]), (0.4, [1, 1, 1])])],
                               "ClaimReward"),
    }


def gacha_controller(states, folder=None):
    """Idle first; each trigger jumps to its state from anywhere, restarting it."""
    names = [s for s, _ in states]
    clips = (folder or GACHA) + "Clips/"
    return {"layers": [{"name": "Base", "defaultState": names[0],
                        "states": [{"name": s, "clip": clips + clip} for s, clip in states],
                        "anyState": [{"to": s, "duration": 0, "canTransitionToSelf": True,
                                      "conditions": [{"parameter": s}]} for s in names]}],
            "parameters": [{"name": s, "type": "trigger"} for s in names]}


GACHA_CONTROLLERS = {"BoxClosed": [("Idle", "BoxIdle"), ("Shake", "BoxShake")],
                     "BoxOpened": [("Idle", "BoxIdle"), ("Open", "BoxOpen"), ("Get", "BoxGet")],
                     "ItemShow": [("Idle", "ItemIdle"), ("Show", "ItemShow")]}


def animated(controller):
    return [{"type": "Animator", "controller": GACHA + "Controllers/" + controller},
            {"type": "OpenBoxAnimEvent", "openboxscreen": ref("")}]

def open_box_screen():
    d = 150
    firework = lambda i: node("Firework%d" % i, (0, 222), [lsprite("chest_glow_gold", 90, 90, d + 1)], active=False)
    return {"name": "OpenBoxScreen", "layer": 5, "position": [0, 0, 0],
            "components": [{"type": "OpenBoxScreen", "goContent": ref("goContent"),
                            "btnClaim": ref("goContent/btnClaim"), "BoxLightEffect": ref("goContent/BoxLightEffect"),
                            "OpenEffect": ref("goContent/OpenEffect"), "ItemRoot": ref("goContent/ItemRoot"),
                            "boxClosed": ref("goContent/boxClosed"), "boxOpened": ref("goContent/boxOpened"),
                            "rewardIcon": ref("goContent/ItemRoot/rewardIcon"),
                            "rewardSubIcon": ref("goContent/ItemRoot/rewardSubIcon"),
                            "rewardNumber": ref("goContent/ItemRoot/rewardNumber"),
                            "fireworkEffectRoot": ref("goContent/fireworkEffectRoot"),
                            "boxClosedAnim": ref("goContent/boxClosed"), "boxOpenedAnim": ref("goContent/boxOpened"),
                            "itemShowAnim": ref("goContent/ItemRoot")}],
            "children": [node("goContent", (0, 0), [lsprite("lb-dark", SCREEN_W + 40, SCREEN_H + 40, d - 2,
                                                            spriteType="Sliced")], [
                node("BoxLightEffect", (0, -40), [lsprite("chest_glow_gold", 360, 360, d - 1)]),
                node("OpenEffect", (0, -40), [lsprite("chest_glow_legend", 300, 300, d)], active=False),
                node("boxClosed", (0, -60), [lsprite("chest_icon_gold", 220, 170, d + 2)] + animated("BoxClosed")),
                node("boxOpened", (0, -60), [lsprite("chest_icon_legend", 220, 170, d + 2)] + animated("BoxOpened"),
                     active=False),
                node("ItemRoot", (0, 140), [lsprite("lb-cell", 200, 150, d + 3, spriteType="Sliced")] + animated("ItemShow"), [
                    node("rewardIcon", (0, 15), [lsprite("icon-gold", 80, 80, d + 4)]),
                    node("rewardSubIcon", (40, 40), [lsprite("icon-plus", 30, 30, d + 5)], active=False),
                    node("rewardNumber", (0, -50), [label("x0", 180, 34, d + 5, 28, color=GOLD)])]),
                node("fireworkEffectRoot", (0, 0), children=[firework(i) for i in range(3)]),
                button("btnClaim", (0, -280), "OnBtnClaim", "CLAIM", "", 220, 60, "lb-button", d + 6)],
                active=False)]}


# ---- the 3D view: its camera, light, holders and the models ----

def model_node(name, pos, scale, primitive, material):
    return {"name": name, "layer": MODEL_LAYER, "position": list(pos), "scale": list(scale),
            "components": [{"type": "MeshFilter", "primitive": primitive},
                           {"type": "MeshRenderer", "material": material}]}


VIEW3D = "Prefab/UI/LootBoxShop/Lootbox3D/"
# The reward presentation: a mod pops up spinning once, a gun swings round to face the player; the end
# of either clip is the presentation's OpenDone event.
PRESENT_SECONDS = 0.8


def present_clips():
    """Clip name -> clip; curves on the mod and gun holders, so the box's placing of them stands."""
    idle = [("scale", [(0, [1, 1, 1])]), ("euler", [(0, [0, 0, 0])])]
    pop = ("scale", [(0, [0.2, 0.2, 0.2]), (0.35, [1.15, 1.15, 1.15]), (0.5, [1, 1, 1])])
    spin = lambda start: ("euler", [(0, start), (PRESENT_SECONDS, [0, 0, 0])])
    return {"ItemIdle": gacha_clip("ItemIdle", 1.0, [("modRoot",) + c for c in idle] + [("gunRoot",) + c for c in idle],
                                   loop=True),
            "ShowMod": gacha_clip("ShowMod", PRESENT_SECONDS, [("modRoot",) + pop, ("modRoot",) + spin([35, -360, 0])],
                                  "OpenDone"),
            "ShowGun": gacha_clip("ShowGun", PRESENT_SECONDS, [("gunRoot",) + pop, ("gunRoot",) + spin([0, -60, 0])],
                                  "OpenDone")}


def opening_view():
    holder = lambda name, y: {"name": name, "layer": MODEL_LAYER, "position": [0, y, 0]}
    presentation = {"name": "Presentation", "layer": MODEL_LAYER,
                    "components": [{"type": "Animator", "controller": VIEW3D + "Controllers/ItemShow"},
                                   {"type": "LootBoxOpenEvent"}],
                    "children": [holder("modRoot", 0.2), holder("gunRoot", 0.3)]}
    return {"name": "LootboxOpen3D", "layer": MODEL_LAYER, "position": [0, -500, 0], "active": False,
            "components": [{"type": "LootBoxOpeningUI3D", "boxRoot": ref("boxRoot"),
                            "gunRoot": ref("Presentation/gunRoot"), "modRoot": ref("Presentation/modRoot"),
                            "animatorItem": ref("Presentation")}],
            "children": [
                {"name": "Camera", "layer": MODEL_LAYER, "position": [0, 0.55, -2.8], "rotation": [10, 0, 0],
                 "components": [{"type": "Camera", "fieldOfView": 40, "nearClipPlane": 0.05, "farClipPlane": 20,
                                 "depth": 5, "clearFlags": "Depth", "cullingMask": [MODEL_LAYER]}]},
                {"name": "Light", "layer": MODEL_LAYER, "rotation": [40, -30, 0],
                 "components": [{"type": "Light", "color": [1, 0.96, 0.9, 1], "intensity": 1.1,
                                 "cullingMask": [MODEL_LAYER]}]},
                holder("boxRoot", 0), presentation]}


def material_path(kind, part):
    return "Prefab/UI/LootBoxShop/Lootbox3D/Materials/" + kind + "_" + part


OPEN_CLIP = "Prefab/UI/LootBoxShop/Lootbox3D/Clips/LootboxOpen"


def open_clip():
    """The lid swings up and back; its end is the box's BoxOpenDone event."""
    return {"name": "LootboxOpen", "length": 1.2, "frameRate": 30, "wrapMode": "ClampForever",
            "curves": [
                {"path": "Lid", "property": "euler", "keys": [
                    {"time": 0, "value": [0, 0, 0]}, {"time": 0.3, "value": [6, 0, 0]},
                    {"time": 0.45, "value": [-4, 0, 0]}, {"time": 1.0, "value": [-100, 0, 0]},
                    {"time": 1.2, "value": [-95, 0, 0]}]},
                {"path": "Lid", "property": "position", "keys": [
                    {"time": 0, "value": [0, 0.3, 0]}, {"time": 1.0, "value": [0, 0.55, 0.3]},
                    {"time": 1.2, "value": [0, 0.55, 0.3]}]}],
            "events": [{"time": 1.2, "function": "BoxOpenDone"}]}


def box_model(name):
    return {"name": name, "layer": MODEL_LAYER,
            "components": [{"type": "ClipPlayer", "clip": OPEN_CLIP, "playAutomatically": False},
                           {"type": "LootBoxOpenEvent"}],
            "children": [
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
    write(base + "LootBoxItem.json", card())
    write(base + "LootBoxShopUI.json", shop())
    write(base + "BattleChestSlot.json", chest_slot())
    write(base + "BattleChestUI.json", chest_strip())
    write(base + "OpenBoxScreen.json", open_box_screen())
    write(OPEN_CLIP + ".json", open_clip())
    for name, clip in gacha_clips().items():
        write(GACHA + "Clips/" + name + ".json", clip)
    for name, states in GACHA_CONTROLLERS.items():
        write(GACHA + "Controllers/" + name + ".json", gacha_controller(states))
    for name, clip in present_clips().items():
        write(VIEW3D + "Clips/" + name + ".json", clip)
    write(VIEW3D + "Controllers/ItemShow.json",
          gacha_controller([("Idle", "ItemIdle"), ("ShowMod", "ShowMod"), ("ShowGun", "ShowGun")], VIEW3D))
    for name, (body, trim) in BOXES.items():
        write(base + "Lootbox3D/" + name + ".json", box_model(name))
        write(base + "Lootbox3D/Materials/" + name + "_Body.mat.json", material(body))
        write(base + "Lootbox3D/Materials/" + name + "_Trim.mat.json", material(trim))
    for name, (_, rgb) in MODS.items():
        model, mat = mod_model(name, rgb)
        write(base + "Lootbox3D/Mod/" + name + ".json", model)
        write(base + "Lootbox3D/Mod/Materials/" + name + ".mat.json", mat)
