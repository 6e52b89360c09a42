#!/usr/bin/env python3
"""Writes the mod exchange screen (content/Prefab/UI/Mod/ModExchange.json): the limited-time mods'
grid with its cell template, the trade points' bar and claim button, the trade pop-up with its
slider and the drone-received pop-up; the drone picker (content/Prefab/UI/Mod/PopupEquipDrone.json);
and the mod inventory (content/Prefab/UI/GuiManager/_UICamera/ModInventory.json) with its slot row,
filler grid, chest shortcut and popup. Mod pictures come from the loot-box atlas, buttons from the
shop's.

Run from tools/; rerunning gives the same files.
"""
from make_lootbox_screens import lsprite
from make_option_screens import back_key
from make_shell_screens import UI_LAYER, label, node, ref, write
from make_skin_screens import button, sprite, text

GOLD = [1, 0.8, 0.2, 1]
PALE = [0.85, 0.85, 0.8, 1]


def mod_cell(c="inventoryMod/gridmods/ModItem"):
    return node(c.rsplit("/", 1)[-1], (0, 0), [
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
            "components": [{"type": "UIPanel", "depth": 360}, {"type": "ModExchange", **dict(sorted(refs.items()))}],
            "children": [
                node("backdrop", (0, 0), [sprite("shade", 2400, 1400, 0, color=[0.07, 0.08, 0.1, 1]),
                                          {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
                text("title", (0, 310), "", 600, 40, 10, 32, color=GOLD),
                back_key(button("btnBack", (-570, 310), "", "Hide", "BACK", 120, 50, "button-black", 10)),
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


# ---- the mod inventory ----

INV_CELL = 88


def slot_cell():
    c = "equippedMods/equippedModList/ModItemSlot"
    refs = {k: ref(c + "/" + v) for k, v in {
        "info": "info", "goLock": "goLock", "goStatus": "info/goStatus", "iconMod": "info/icon",
        "bgMod": "info/bg", "bgModEff": "info/bgEff", "lbLevel": "info/level", "lbStatus": "info/goStatus/lbStatus",
        "lbName": "info/name", "remainingTime": "info/remainingTime"}.items()}
    return node("ModItemSlot", (0, 0), [
        {"type": "UIBoxCollider", "size": [104, 104, 0]},
        {"type": "ButtonMessage", "target": ref(c), "functionName": "ModItemSlotClick"},
        {"type": "ModItemSlot", **dict(sorted(refs.items()))}], [
        node("frame", (0, 0), [sprite("cell-bg", 104, 104, 20, spriteType="Sliced", color=[0.3, 0.33, 0.38, 1])]),
        node("goLock", (0, 0), [lsprite("icon-lock", 34, 40, 24)]),
        node("info", (0, 0), children=[
            node("bgEff", (0, 0), [lsprite("Upgradeable_Effect", 110, 110, 21)]),
            node("bg", (0, 0), [lsprite("Upgradeable", 96, 96, 22, spriteType="Sliced")]),
            node("icon", (0, 8), [lsprite("mod_instant_reload", 58, 58, 23)]),
            text("level", (0, -30), "Lv 1", 90, 20, 24, 16, color=PALE),
            text("name", (0, -64), "", 130, 20, 24, 14, color=GOLD),
            text("remainingTime", (0, 40), "", 96, 18, 24, 13),
            node("goStatus", (0, 62), children=[text("lbStatus", (0, 0), "", 110, 18, 25, 14,
                                                     color=[0.4, 1, 0.4, 1])], active=False)],
             active=False)], active=False)


def filler_cell():
    return node("FreeSlot", (0, 0), [sprite("cell-bg", INV_CELL - 6, INV_CELL - 6, 3, spriteType="Sliced",
                                            color=[0.2, 0.22, 0.26, 1])], active=False)


def equip_view(r):
    v = r + "/equip"
    return node("equip", (0, 0), children=[
        node("modBGEff", (-190, 70), [lsprite("Upgradeable_Effect", 150, 150, 3)]),
        node("modBG", (-190, 70), [lsprite("Upgradeable", 130, 130, 4, spriteType="Sliced")]),
        node("modIcon", (-190, 76), [lsprite("mod_instant_reload", 84, 84, 5)]),
        text("modName", (70, 150), "", 340, 32, 6, 26, color=GOLD),
        text("modLevel", (70, 112), "", 340, 26, 6, 20),
        text("modCategoryDes", (70, 78), "", 340, 40, 6, 16),
        node("modProgress", (70, 40), [{"type": "UIProgressBar", "foreground": v + "/modProgress/front"}], [
            node("back", (-150, 0), [sprite("bar-back", 300, 16, 6, spriteType="Sliced", pivot="Left")]),
            node("front", (-150, 0), [sprite("bar-fill", 300, 12, 7, spriteType="Sliced", pivot="Left",
                                             color=[0.3, 0.75, 1, 1])])]),
        text("modUpgradeProgress", (70, 16), "", 300, 22, 6, 16),
        node("goRemainingTime", (70, 30), children=[text("remainingTime", (0, 0), "", 300, 24, 6, 18)], active=False),
        text("limitedTimeDes", (70, 30), "", 340, 40, 6, 16, color=PALE),
        text("modInfo", (0, -50), "", 560, 90, 6, 18),
        node("infoEquipOkObj", (0, -110)),
        node("infoEquipFailObj", (0, -110), children=[text("infoEquipFail", (0, 0), "", 500, 30, 6, 18,
                                                             color=[1, 0.4, 0.4, 1])], active=False),
        node("goCheat", (230, 150), children=[
            button("btnUp", (0, 0), r, "CheatUpLevel", "+", 44, 40, "button-black", 9),
            button("btnDown", (-50, 0), r, "CheatDownLevel", "-", 44, 40, "button-black", 9)], active=False),
        button("btnEquip", (-100, -160), r, "OnClickEquip", "EQUIP", depth=9),
        button("btnUnEquip", (-100, -160), r, "OnClickUnEquip", "UNEQUIP", sprite_name="button-orange", depth=9,
               active=False),
        button("btnClose", (100, -160), r, "OnClickClose", "CLOSE", sprite_name="button-black", depth=9),
        button("btnCloseEquipFail", (100, -160), r, "OnClickClose", "CLOSE", sprite_name="button-black", depth=9,
               active=False)], active=False)


def unlock_view(r):
    return node("unlock", (0, 0), children=[
        node("lock", (0, 90), [lsprite("icon-lock", 60, 70, 4)]),
        text("unlockTitle", (0, 160), "", 500, 32, 6, 26, color=GOLD),
        text("unlockInfo", (0, 20), "", 520, 60, 6, 18),
        node("unlockGoldPrice", (0, -30), children=[
            lsprite_node("gold", (-40, 0), "icon-gold", 30, 30),
            text("lbPriceGold", (20, 0), "", 120, 28, 6, 22, color=GOLD)], active=False),
        button("btnUnlockGold", (-170, -100), r, "OnClickUnlockGold", "GOLD", sprite_name="button-orange", depth=9),
        button("btnUnlockPay", (0, -100), r, "OnClickUnlockMoney", "BUY", depth=9, active=False),
        node("payPrice", (0, -60), children=[text("lbPricePaying", (0, 0), "", 160, 24, 6, 18)]),
        button("btnPVP", (170, -100), r, "OnClickPVP", "PVP", sprite_name="button-black", depth=9, active=False),
        button("btnConfirm", (-100, -100), r, "OnClickConfirmUnlock", "CONFIRM", depth=9, active=False),
        button("btnCancelConfirm", (100, -100), r, "OnClickCancelConfirm", "CANCEL", sprite_name="button-black",
               depth=9, active=False),
        button("btnCloseUL", (0, -165), r, "OnClickCloseUL", "CLOSE", sprite_name="button-black", depth=9),
        button("btnCancel", (0, -165), r, "OnClickCancelUL", "CANCEL", sprite_name="button-black", depth=9,
               active=False)], active=False)


def lsprite_node(name, pos, sprite_name, w, h):
    return node(name, pos, [lsprite(sprite_name, w, h, 6)])


def inventory_popup():
    r = "popup"
    paths = {"equip": "equip", "unlock": "unlock"}
    for k in ("btnEquip", "btnUnEquip", "btnClose", "btnCloseEquipFail", "infoEquipOkObj", "infoEquipFailObj",
              "modName", "modBG", "modBGEff", "modCategoryDes", "modIcon", "modInfo", "modLevel",
              "modUpgradeProgress", "modProgress", "goRemainingTime", "limitedTimeDes", "goCheat"):
        paths[k] = "equip/" + k
    paths["infoEquipFail"] = "equip/infoEquipFailObj/infoEquipFail"
    paths["remainingTime"] = "equip/goRemainingTime/remainingTime"
    for k in ("unlockTitle", "unlockInfo", "unlockGoldPrice", "btnUnlockGold", "btnUnlockPay", "btnCloseUL",
              "btnCancel", "btnPVP", "btnCancelConfirm", "btnConfirm"):
        paths[k] = "unlock/" + k
    paths["lbPriceGold"] = "unlock/unlockGoldPrice/lbPriceGold"
    paths["lbPricePaying"] = "unlock/payPrice/lbPricePaying"
    refs = {k: ref(r + "/" + v) for k, v in paths.items()}
    refs["modInventoryControl"] = ref("")
    return node(r, (0, 0), [{"type": "UIPanel", "depth": 345}, {"type": "ModInventoryPopup", **dict(sorted(refs.items()))}], [
        node("shade", (0, 0), [sprite("shade", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                               {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
        node("bg", (0, 0), [sprite("cell-bg", 640, 400, 1, spriteType="Sliced", color=[0.55, 0.6, 0.68, 1])]),
        equip_view(r), unlock_view(r)], active=False)


def chest_shortcut():
    g = "leftObj/getMoreChest"
    return node("getMoreChest", (0, -60), children=[
        node("effect1", (0, 60), [lsprite("chest_glow_legend", 150, 150, 4)]),
        node("effect2", (0, 60), [lsprite("chest_glow_legend", 120, 120, 5)]),
        node("battleChestIcon", (0, 60), [lsprite("chest_icon_legend", 100, 80, 6)] + click_on("", "LootBox_OnClick", 140, 120)),
        text("battleChestFreeTimer", (0, -20), "", 300, 26, 7, 18, color=GOLD),
        button("btnMore", (0, -75), "", "MoreLootboxOnClick", "GET MORE", sprite_name="button-orange", depth=8)])


def click_on(target, handler, w, h):
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "ButtonMessage", "target": ref(target),
                                                           "functionName": handler}]


def mod_inventory():
    refs = {k: ref(v) for k, v in {
        "inventoryMods": "inventoryMods", "equippedMods": "equippedMods", "getMoreChest": "leftObj/getMoreChest",
        "leftObj": "leftObj", "dialogInfo": "leftObj/dialogInfo",
        "modItem": "inventoryMods/inventoryModList/ModItem",
        "modItemSlot": "equippedMods/equippedModList/ModItemSlot", "freeSlot": "inventoryMods/freeSlotGrid/FreeSlot",
        "inventoryModList": "inventoryMods/inventoryModList", "freeSlotGrid": "inventoryMods/freeSlotGrid",
        "equippedModList": "equippedMods/equippedModList", "popup": "popup", "btnCheatMod": "leftObj/btnCheatMod",
        "battleChestFreeTimer": "leftObj/getMoreChest/battleChestFreeTimer",
        "battleChestIcon": "leftObj/getMoreChest/battleChestIcon",
        "battleChestEffect1": "leftObj/getMoreChest/effect1",
        "battleChestEffect2": "leftObj/getMoreChest/effect2"}.items()}
    grid = {"maxPerLine": 7, "cellWidth": INV_CELL, "cellHeight": INV_CELL}
    left_x = -3 * INV_CELL
    return {"name": "ModInventory", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 340},
                           {"type": "ModInventoryControl", **dict(sorted(refs.items()))}],
            "children": [
                node("backdrop", (0, 0), [sprite("shade", 2400, 1400, 0, color=[0.07, 0.08, 0.1, 1]),
                                          {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
                text("title", (0, 320), "MODS", 600, 40, 10, 32, color=GOLD),
                back_key(button("btnBack", (-570, 315), "", "Hide", "BACK", 120, 50, "button-black", 10)),
                node("leftObj", (-440, 0), children=[
                    node("bg", (0, 0), [sprite("cell-bg", 320, 560, 2, spriteType="Sliced")]),
                    text("dialogInfo", (0, 220), "Equip mods into slots; world ops battles use them.", 280, 70, 6,
                         16, color=PALE),
                    chest_shortcut(),
                    button("btnDrone", (0, -220), "", "GetDrone", "EXCHANGE", depth=8),
                    button("btnCheatMod", (0, 130), "", "OnCheatModClick", "ALL MODS", 150, 44, "button-black", 8,
                           active=False)]),
                node("equippedMods", (150, 250), children=[
                    node("bg", (0, 0), [sprite("cell-bg", 740, 150, 2, spriteType="Sliced")]),
                    node("equippedModList", (-240, 0), [{"type": "UIGrid", "cellWidth": 120, "cellHeight": 120}],
                         [slot_cell()])]),
                node("inventoryMods", (150, -80), children=[
                    node("bg", (0, 0), [sprite("cell-bg", 740, 470, 2, spriteType="Sliced")]),
                    node("freeSlotGrid", (left_x, 2 * INV_CELL), [{"type": "UIGrid", **grid}], [filler_cell()]),
                    node("inventoryModList", (left_x, 2 * INV_CELL), [{"type": "UIGrid", "sorting": "Alphabetic",
                                                                        **grid}],
                         [mod_cell("inventoryMods/inventoryModList/ModItem")])]),
                inventory_popup()]}


if __name__ == "__main__":
    write("Prefab/UI/Mod/ModExchange.json", mod_exchange())
    write("Prefab/UI/Mod/PopupEquipDrone.json", popup_equip_drone())
    write("Prefab/UI/GuiManager/_UICamera/ModInventory.json", mod_inventory())
