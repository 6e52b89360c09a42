#!/usr/bin/env python3
"""Writes the mod exchange screen (content/Prefab/UI/Mod/ModExchange.json): the limited-time mods'
grid with its cell template, the trade points' bar and claim button, the trade pop-up with its
slider and the drone-received pop-up; and the drone picker (content/Prefab/UI/Mod/PopupEquipDrone.json). Mod pictures come from the loot-box atlas, buttons from the
shop's.

Run from tools/; rerunning gives the same files.
"""
from make_lootbox_screens import lsprite
from make_shell_screens import UI_LAYER, label, node, ref, write
from make_skin_screens import button, sprite, text

GOLD = [1, 0.8, 0.2, 1]
PALE = [0.85, 0.85, 0.8, 1]


def mod_cell():
    c = "inventoryMod/gridmods/ModItem"
    return node("ModItem", (0, 0), [
        {"type": "UIBoxCollider", "size": [96, 96, 0]},
        {"type": "ButtonMessage", "target": ref(c), "functionName": "ModItemClick"},
        {"type": "ModItem", "iconMod": ref(c + "/icon"), "bgType": ref(c + "/bg"), "lbLevel": ref(c + "/level"),
         "lbNum": ref(c + "/num"), "goStatus": ref(c + "/status"),
         "goStatusNewUpgradable": ref(c + "/status/newUpgradable"),
         "goStatusNewLimitedTime": ref(c + "/status/newLimited"), "goStatusUpgraded": ref(c + "/status/upgraded")}], [
        node("bg", (0, 0), [lsprite("LimitedTime", 96, 96, 21, spriteType="Sliced")]),
        node("icon", (0, 6), [lsprite("mod_instant_reload", 60, 60, 22)]),
        text("level", (0, -34), "Lv 1", 90, 22, 23, 16, color=PALE),
        text("num", (30, 34), "", 40, 20, 23, 16),
        node("status", (-34, 34), children=[
            text("newUpgradable", (0, 0), "NEW", 40, 18, 24, 14, color=GOLD),
            text("newLimited", (0, 0), "NEW", 40, 18, 24, 14, color=GOLD),
            text("upgraded", (0, 0), "UP", 40, 18, 24, 14, color=[0.4, 1, 0.4, 1])], active=False)],
        active=False)


def trade_popup():
    r = "exchangeconfirm"
    refs = {k: ref(r + "/" + v) for k, v in {
        "modname": "modname", "modlevel": "modlevel", "modnum": "modnum", "point": "point", "modtrade": "modtrade",
        "modicon": "modicon", "modcategory": "modcategory", "amoutselect": "amoutselect",
        "btnTrade": "btnTrade"}.items()}
    refs["screen"] = ref("")
    return node(r, (0, 0), [{"type": "UIPanel", "depth": 62}, {"type": "ModExchangePopup", **dict(sorted(refs.items()))}], [
        node("shade", (0, 0), [sprite("shade", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                               {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
        node("bg", (0, 0), [sprite("cell-bg", 560, 380, 1, spriteType="Sliced", color=[0.55, 0.6, 0.68, 1])]),
        node("modcategory", (-170, 80), [lsprite("LimitedTime", 110, 110, 3, spriteType="Sliced")]),
        node("modicon", (-170, 86), [lsprite("mod_instant_reload", 70, 70, 4)]),
        text("modname", (60, 130), "", 300, 30, 5, 24, color=GOLD),
        text("modlevel", (60, 95), "", 300, 24, 5, 20),
        text("modnum", (60, 65), "", 300, 24, 5, 20),
        node("amoutselect", (0, -20), [
            {"type": "UIBoxCollider", "size": [400, 30, 0]},
            {"type": "UISlider", "foreground": "exchangeconfirm/amoutselect/front",
             "background": "exchangeconfirm/amoutselect/back", "thumb": "exchangeconfirm/amoutselect/thumb"}], [
            node("back", (-200, 0), [sprite("bar-back", 400, 16, 5, spriteType="Sliced", pivot="Left")]),
            node("front", (-200, 0), [sprite("bar-fill", 400, 12, 6, spriteType="Sliced", pivot="Left",
                                             color=[0.3, 0.8, 0.4, 1])]),
            node("thumb", (-200, 0), [sprite("button-orange", 26, 34, 7, spriteType="Sliced")])]),
        button("btnAll", (230, -20), r, "OnClickSelectAll", "ALL", 80, 40, "button-black", 8),
        text("modtrade", (0, -70), "", 480, 24, 5, 20),
        text("point", (0, -100), "", 480, 24, 5, 20, color=GOLD),
        button("btnTrade", (-100, -150), r, "OnTradeClick", "TRADE", depth=8),
        button("btnClose", (100, -150), r, "Hide", "CLOSE", sprite_name="button-black", depth=8)], active=False)


def drone_popup():
    r = "dronereceivepopup"
    return node(r, (0, 0), [{"type": "UIPanel", "depth": 64},
                            {"type": "DroneReceivePopup", "droneIcon": ref(r + "/droneIcon"),
                             "txtContent": ref(r + "/txtContent")}], [
        node("shade", (0, 0), [sprite("shade", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                               {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
        node("bg", (0, 0), [sprite("cell-bg", 460, 320, 1, spriteType="Sliced", color=[0.55, 0.6, 0.68, 1])]),
        node("droneBg", (0, 50), [lsprite("DroneBG", 120, 120, 3, spriteType="Sliced")]),
        node("droneIcon", (0, 50), [lsprite("mod_instant_reload", 80, 80, 4)]),
        text("txtContent", (0, -50), "", 400, 50, 5, 22),
        button("btnOk", (0, -115), r, "Hide", "OK", depth=8)], active=False)


def mod_exchange():
    refs = {k: ref(v) for k, v in {
        "title": "title", "lbprogress": "droneObj/lbprogress", "droneicon": "droneObj/droneicon",
        "gridmods": "inventoryMod/gridmods", "modTemplate": "inventoryMod/gridmods/ModItem",
        "inventoryMod": "inventoryMod", "leftObj": "leftObj", "exchangeInfo": "exchangeInfo", "droneObj": "droneObj",
        "exchangeprogress": "droneObj/exchangeprogress", "btnClaim": "droneObj/btnClaim",
        "exchangeconfirm": "exchangeconfirm", "dronereceivepopup": "dronereceivepopup"}.items()}
    return {"name": "ModExchange", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 60}, {"type": "ModExchange", **dict(sorted(refs.items()))}],
            "children": [
                node("backdrop", (0, 0), [sprite("shade", 2400, 1400, 0, color=[0.07, 0.08, 0.1, 1]),
                                          {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
                text("title", (0, 310), "", 600, 40, 10, 32, color=GOLD),
                button("btnBack", (-570, 310), "", "Hide", "BACK", 120, 50, "button-black", 10),
                node("leftObj", (-420, 40), [sprite("cell-bg", 340, 460, 2, spriteType="Sliced")]),
                node("droneObj", (-420, 60), children=[
                    node("droneBg", (0, 100), [lsprite("DroneBG", 140, 140, 4, spriteType="Sliced")]),
                    node("droneicon", (0, 100), [lsprite("mod_drone_hornet", 90, 90, 5)]),
                    node("exchangeprogress", (0, -20), [{"type": "UIProgressBar",
                                                         "foreground": "droneObj/exchangeprogress/front"}], [
                        node("back", (-130, 0), [sprite("bar-back", 260, 18, 5, spriteType="Sliced", pivot="Left")]),
                        node("front", (-130, 0), [sprite("bar-fill", 260, 14, 6, spriteType="Sliced", pivot="Left",
                                                         color=[1, 0.75, 0.2, 1])])]),
                    text("lbprogress", (0, -50), "0/300", 260, 24, 6, 20),
                    button("btnClaim", (0, -110), "", "OnClaimClick", "CLAIM", depth=8)]),
                node("exchangeInfo", (-420, -170), children=[
                    text("info", (0, 0), "", 300, 40, 6, 16, color=PALE)]),
                node("inventoryMod", (180, 40), children=[
                    node("bg", (0, 0), [sprite("cell-bg", 760, 520, 2, spriteType="Sliced")]),
                    node("gridmods", (-320, 210), [{"type": "UIGrid", "maxPerLine": 6, "cellWidth": 120,
                                                    "cellHeight": 120}], [mod_cell()])]),
                trade_popup(), drone_popup()]}


def drone_cell():
    c = "goDrone/gridDrone/droneItem"
    return node("droneItem", (0, 0), [
        {"type": "UIBoxCollider", "size": [96, 96, 0]},
        {"type": "ButtonMessage", "target": ref(c), "functionName": "ModItemClick"},
        {"type": "ModItem", "iconMod": ref(c + "/icon"), "bgType": ref(c + "/bg"), "lbLevel": ref(c + "/level"),
         "lbNum": ref(c + "/num")}], [
        node("bg", (0, 0), [lsprite("DroneBG", 96, 96, 21, spriteType="Sliced")]),
        node("icon", (0, 6), [lsprite("mod_drone_hornet", 60, 60, 22)]),
        text("level", (0, -34), "Lv 1", 90, 22, 23, 16, color=PALE),
        text("num", (30, 34), "", 40, 20, 23, 16)], active=False)


def popup_equip_drone():
    return {"name": "PopupEquipDrone", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 140},
                           {"type": "PopupEquipDrone", "goDrone": ref("goDrone"), "goNoDrone": ref("goNoDrone"),
                            "droneItem": ref("goDrone/gridDrone/droneItem"), "gridDrone": ref("goDrone/gridDrone")}],
            "children": [
                node("shade", (0, 0), [sprite("shade", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                                       {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
                node("bg", (0, 0), [sprite("cell-bg", 640, 360, 1, spriteType="Sliced", color=[0.55, 0.6, 0.68, 1])]),
                text("title", (0, 140), "DRONES", 400, 36, 5, 28, color=GOLD),
                node("goDrone", (0, 10), children=[
                    node("gridDrone", (0, 0), [{"type": "UIGrid", "maxPerLine": 5, "cellWidth": 100,
                                               "cellHeight": 100, "pivot": "Center"}], [drone_cell()])]),
                node("goNoDrone", (0, 10), children=[
                    text("note", (0, 50), "No drone yet: win one in world ops or in a battle chest.", 560, 50, 5, 20),
                    button("btnWO", (-120, -40), "", "GotoWQForDrone", "WORLD OPS", depth=8),
                    button("btnChest", (120, -40), "", "GotoLootboxForDrone", "CHESTS", sprite_name="button-orange",
                           depth=8)], active=False),
                button("btnClose", (0, -140), "", "ClosePopupEquipDrone", "CLOSE", sprite_name="button-black",
                       depth=8)]}


if __name__ == "__main__":
    write("Prefab/UI/Mod/ModExchange.json", mod_exchange())
    write("Prefab/UI/Mod/PopupEquipDrone.json", popup_equip_drone())
