#!/usr/bin/env python3
"""Writes the weapon shop's templates: the shop screen with its tabs, info panel, stat rows,
part-upgrade panel, upgrade effect, equip dialog, pocket-of-gold offer and 3D gun view
(content/Prefab/UI/GuiManager/_UICamera/0BigShop.json), its gun cell
(content/Prefab/UI/BigShop/ItemShop.json; its skin carousel and skin detail come from
make_skin_screens.py), the full-upgrade gift popup
(content/Prefab/UI/GuiManager/_UICamera/FullUpgradeGun.json) and the Shop atlas recipe.

Run from tools/; rerunning gives the same files. Then the atlas maker builds Atlas/Shop.
"""
import json

from make_option_screens import back_key, frame
from make_shell_screens import ROOT, UI_LAYER, anchored, label, node, ref, sprite, story_step, write

ATLAS = "Atlas/Shop"
MODEL_LAYER = 8  # the 3D gun view's own camera draws only this layer
CELL_W, CELL_H = 200, 130
GUN_TYPES = ("HANDGUN", "RIFLE", "SHOTGUN")
STATS = (("statDamage", "DAMAGE"), ("statFirerate", "FIRE RATE"), ("statAccuracy", "ACCURACY"),
         ("statStability", "STABILITY"), ("statClipsize", "CLIP SIZE"))
PARTS = ("MUZZLE", "AMMO", "BODY", "GRIP", "MAGAZINE", "BARREL")
PALE = [0.85, 0.85, 0.8, 1]
GOLD = [1, 0.8, 0.2, 1]


def shop_sprite(name, w, h, depth, **extra):
    return sprite(name, w, h, depth, atlas=ATLAS, **extra)


def texture(w, h, depth):
    return {"type": "UITexture", "texture": "", "width": w, "height": h, "depth": depth}


def click(target, handler, w, h):
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "UIButton"},
            {"type": "ButtonMessage", "target": ref(target), "functionName": handler}]


def button(name, pos, target, handler, caption, w=170, h=52, sprite_name="button-green", depth=30, active=True):
    return node(name, pos, [shop_sprite(sprite_name, w, h, depth, spriteType="Sliced")] + click(target, handler, w, h),
                [node("Label", (0, 0), [label(caption, w - 16, h - 14, depth + 1, 20)])], active=active)


def text(name, pos, caption, w, h, depth=30, size=20, active=True, **extra):
    return node(name, pos, [label(caption, w, h, depth, size, **extra)], active=active)


def icon(name, pos, sprite_name, size=24, depth=31, active=True):
    return node(name, pos, [shop_sprite(sprite_name, size, size, depth)], active=active)


def with_step(n, control, message="", story=2):
    """`n` with a story's step on it (the farm story's by default: its shotgun purchase runs through
    the shop)."""
    n["components"].append(story_step(story, control, message))
    return n


# ---- the gun cell ----

def item_shop():
    marks = [icon("spOnwer", (-78, 46), "icon-owned", 22), icon("spEquipped", (-52, 46), "icon-equipped", 22),
             icon("goLockIcon", (0, 0), "icon-lock", 40, 34), icon("obSale", (78, 46), "icon-sale", 26),
             icon("arrivedNotice", (80, -40), "icon-arrived", 26, 34),
             icon("recommendNotice", (80, -40), "icon-recommend", 26, 34)]
    hidden = [node(n, active=False) for n in ("waitingObj", "errorObj", "downloadIcon")]
    refs = {k: ref(k) for k in ("gunName", "pic", "sp", "waitingObj", "errorObj", "downloadIcon", "goLockIcon",
                                 "spOnwer", "spEquipped", "obSale", "arrivedNotice", "recommendNotice")}
    return {"name": "ItemShop", "layer": UI_LAYER,
            "components": [shop_sprite("cell-bg", CELL_W, CELL_H, 20, spriteType="Sliced"),
                           {"type": "UIBoxCollider", "size": [CELL_W, CELL_H, 0]}, {"type": "UIButton"},
                           {"type": "UIDragScrollView"}, {"type": "ControlItemShop", **refs}],
            "children": [node("pic", (0, 8), [texture(170, 75, 21)]), node("sp", (0, 8), [texture(1, 1, 19)]),
                         text("gunName", (0, -48), "", 180, 24, 22, 18)] + marks + hidden}


# ---- the stat rows ----

def stat_row(name, y, caption, root):
    p = root + "/" + name
    bar = lambda bar_name, depth, color: node(bar_name, (20, -14), [
        {"type": "UIProgressBar", "foreground": p + "/" + bar_name + "/Fill", "value": 0}], [
        node("Fill", (-100, 0), [shop_sprite("bar-fill", 200, 8, depth, spriteType="Sliced", pivot="Left",
                                             color=color)])])
    return node(name, (0, y), [{"type": "ControlWeaponStats", "Number": ref(p + "/Number"),
                                "Original": ref(p + "/Original"), "NextLevel": ref(p + "/NextLevel"),
                                "MaxLevel": ref(p + "/MaxLevel"), "RequiredStatus": ref(p + "/RequiredStatus"),
                                "RequiredNumber": ref(p + "/RequiredNumber")}], [
        text("Caption", (-150, 0), caption, 110, 22, 30, 16, alignment="Left", color=PALE),
        text("Number", (60, 4), "", 220, 22, 30, 16),
        node("Back", (20, -14), [shop_sprite("bar-back", 204, 12, 29, spriteType="Sliced")]),
        bar("MaxLevel", 30, [0.35, 0.35, 0.35, 1]), bar("NextLevel", 31, [0.3, 0.7, 0.25, 1]),
        bar("Original", 32, [0.7, 0.42, 0.07, 1]),
        icon("RequiredStatus", (150, 0), "recommendStatus_Ok", 20, 31, active=False),
        text("RequiredNumber", (180, 0), "", 50, 22, 31, 16, active=False)])


def stat_block(root):
    return [stat_row(n, 60 - 44 * i, c, root) for i, (n, c) in enumerate(STATS)]


def stat_refs(root):
    return {n: ref(root + "/" + n) for n, _ in STATS}


# The info panel's segmented bars sit on its stat rows, in the stat order.
PROGRESS = ("progressDmg", "progressRate", "progressAcc", "progressReload", "progressFatal")


def highlighted_stats(root, panel):
    """The info panel's stat rows: each carries its segmented bar, and its number and next-level bar
    flash once (tween group 0) when the panel's highlight effect plays."""
    rows = stat_block(root)
    for row in rows:
        row["components"].append({"type": "CtrProgressItemShop", "controlInfoItemShop": ref(panel)})
        for child in row["children"]:
            if child["name"] == "Number":
                child["components"].append({"type": "AlphaTween", "from": 0.2, "to": 1, "duration": 0.5,
                                            "tweenGroup": 0, "enabled": False})
            elif child["name"] == "NextLevel":
                fill = child["children"][0]
                fill["components"].append({"type": "ColorTween", "from": [0.8, 1, 0.6, 1],
                                           "to": fill["components"][0]["color"], "duration": 0.6,
                                           "tweenGroup": 0, "enabled": False})
    return rows


# ---- the info panel ----

def info_panel():
    r = "mainInfo/infoPanel"
    target = r
    sale = [node("goSale_Left", (-400, 150), [shop_sprite("icon-sale", 70, 40, 31)],
                 [text("saleText", (0, 0), "", 70, 30, 32, 20)], active=False),
            node("goSale_Right", (250, -165), children=[
                text("priceOld", (0, 0), "", 100, 24, 32, 18, color=[0.6, 0.6, 0.6, 1]),
                icon("iconGameMoneyOld", (-60, 0), "icon-cash", 20, 32, active=False),
                icon("iconPayMoneyOld", (-60, 0), "icon-gold", 20, 32, active=False),
                text("remainTime", (0, -24), "", 240, 22, 32, 16)], active=False)]
    buttons = node("buttonGrid", (160, -160), children=[
        # The first story equips the rifle here, the farm story the shotgun and then the rifle again;
        # each step gives the shop's cells back their taps.
        with_step(with_step(with_step(button("C_ButtonEquip", (-95, 0), target, "OnClick", "EQUIP", active=False),
                                      "ONCLICK_EQUIP_RIFLE", "UnLockItemShopOnTutorial", story=0),
                            "ONCLICK_EQUIP_SHOTGUN"),
                  "ONCLICK_EQUIP_RIFLE_FARM", "UnLockItemShopOnTutorial"),
        button("D_ButtonUpgrade", (95, 0), target, "OnClick", "UPGRADE", sprite_name="button-orange", active=False),
        node("goWithCash", (-95, 0), children=[
            with_step(button("A_ButtonBuyWithCash", (0, 0), target, "OnClick", "BUY"), "ONCLICK_BUY_SHOTGUN"),
            icon("iconGoldOB", (-60, 30), "icon-gold", 20, active=False),
            icon("iconCashOB", (-60, 30), "icon-cash", 20, active=False),
            text("priceWithCash", (0, 34), "", 160, 22, 32, 18, color=GOLD)], active=False),
        node("lockBuyGO", (95, 0), children=[
            # Its caption is the shop's: BUY for the unlock price, CRAFT for the gun's pieces.
            button("D_ButtonUpgrade", (0, 0), target, "OnClick", "BUY", sprite_name="button-orange"),
            icon("iconGameMoneyUnlock", (-60, 30), "icon-cash", 20, active=False),
            icon("iconPayMoneyUnlock", (-60, 30), "icon-gold", 20, active=False),
            icon("iconPieceGunUnlock", (-60, 30), "icon-piece", 20, active=False),
            text("priceUnlocklb", (0, 34), "", 160, 22, 32, 18, color=GOLD)], active=False),
        node("goLockWithCash", (0, 0), active=False), node("goLockByRank", (0, 0), active=False),
        # Right of UNLOCK: clear of the prices above the buttons and of the ammunition row.
        button("E_ButtonWorldOPS", (285, 0), target, "OnClick", "WORLD OPS", active=False),
        button("ButtonCheatGun", (285, 80), target, "OnClick", "CHEAT GUN", sprite_name="button-black", active=False),
        text("lbWQGunInfo", (285, 40), "", 240, 22, 32, 16)])
    # Under the gun's picture: the shown gun's skin carousel.
    skin = button("ButtonSkin", (-330, -125), target, "OnOpenSkinClick", "SKINS", 110, 40, "button-black")
    ammo = node("ammo", (160, -80), children=[
        button("ButtonAmmo", (120, 0), target, "OnClick", "AMMO", 110, 40),
        text("curAmmolb", (-110, 0), "", 90, 22, 32, 18),
        node("priceAmmo", (20, 0), [label("", 90, 22, 32, 18, color=GOLD), {"type": "TextChangeEffect", "myType": 0}]),
        icon("iconGoldOBAmmo", (-30, 0), "icon-gold", 18), icon("iconCashOBAmmo", (-30, 0), "icon-cash", 18,
                                                                active=False)])
    refs = {"controlShop": ref(""), "errorObj": ref(r + "/errorObj"), "upgradeeffect": ref("upgradeEffect"),
            "gun3droot": ref("Gun3DView/gunFly/gun3droot"), "rotateGun": ref("Gun3DView/gunFly/gun3droot"),
            "tweenPosGun": ref("Gun3DView/gunFly"),
            "btnLeft": ref(r + "/buttonGrid/C_ButtonEquip"), "btnRight": ref(r + "/buttonGrid/D_ButtonUpgrade"),
            "btnAmmo": ref(r + "/ammo/ButtonAmmo"), "btnSkin": ref(r + "/ButtonSkin"), "btnWorldOPS": ref(r + "/buttonGrid/E_ButtonWorldOPS"),
            "btnWorldOPSCheatGun": ref(r + "/buttonGrid/ButtonCheatGun"),
            "goWithCash": ref(r + "/buttonGrid/goWithCash"), "lockBuyGO": ref(r + "/buttonGrid/lockBuyGO"),
            "goLockWithCash": ref(r + "/buttonGrid/goLockWithCash"),
            "goLockByRank": ref(r + "/buttonGrid/goLockByRank"),
            "lbLeft": ref(r + "/buttonGrid/C_ButtonEquip/Label"), "lbRight": ref(r + "/buttonGrid/D_ButtonUpgrade/Label"),
            "priceWithCash": ref(r + "/buttonGrid/goWithCash/priceWithCash"),
            "iconGoldOB": ref(r + "/buttonGrid/goWithCash/iconGoldOB"),
            "iconCashOB": ref(r + "/buttonGrid/goWithCash/iconCashOB"),
            "priceUnlocklb": ref(r + "/buttonGrid/lockBuyGO/priceUnlocklb"),
            "textUnlocklb": ref(r + "/buttonGrid/lockBuyGO/D_ButtonUpgrade/Label"),
            "iconGameMoneyUnlock": ref(r + "/buttonGrid/lockBuyGO/iconGameMoneyUnlock"),
            "iconPayMoneyUnlock": ref(r + "/buttonGrid/lockBuyGO/iconPayMoneyUnlock"),
            "iconPieceGunUnlock": ref(r + "/buttonGrid/lockBuyGO/iconPieceGunUnlock"),
            "lbWQGunInfo": ref(r + "/buttonGrid/lbWQGunInfo"),
            "curAmmolb": ref(r + "/ammo/curAmmolb"), "priceAmmo": ref(r + "/ammo/priceAmmo"),
            "iconGoldOBAmmo": ref(r + "/ammo/iconGoldOBAmmo"), "iconCashOBAmmo": ref(r + "/ammo/iconCashOBAmmo"),
            "saleText": ref(r + "/goSale_Left/saleText"), "goSale_Left": ref(r + "/goSale_Left"),
            "goSale_Right": ref(r + "/goSale_Right"), "priceOld": ref(r + "/goSale_Right/priceOld"),
            "remainTime": ref(r + "/goSale_Right/remainTime"),
            "iconGameMoneyOld": ref(r + "/goSale_Right/iconGameMoneyOld"),
            "iconPayMoneyOld": ref(r + "/goSale_Right/iconPayMoneyOld"),
            "gunName": ref(r + "/gunName"), "region": ref(r + "/region"), "description": ref(r + "/description"),
            "price": ref(r + "/price"), "tipLockWithCash": ref(r + "/tipLockWithCash"),
            "lbTextMax": ref(r + "/lbTextMax"), "lbLevelLockUpgrade": ref(r + "/lbLevelLockUpgrade")}
    refs.update(stat_refs(r + "/stats"))
    refs.update({bar: ref(r + "/stats/" + n) for bar, (n, _) in zip(PROGRESS, STATS)})
    # A spark that runs along the gun picture when the stat highlight plays.
    spark = [(-560, -40), (-330, 10), (-100, -40)]
    pic_spline = node("PicSpline", (0, 0), [
        {"type": "Spline", "interpolation": "Hermite", "nodes": [ref(r + "/PicSpline/n%d" % i) for i in range(3)]},
        {"type": "TestSpline", "TestThuNe": ref(r + "/PicSpline"), "ParTest": ref(r + "/PicSpline/Spark"),
         "Duration": 0.8, "Play": False}],
        [node("n%d" % i, p) for i, p in enumerate(spark)] + [particles("Spark", spark[0], [1, 0.9, 0.5])])
    return node("infoPanel", (0, 0), [{"type": "ControlInfoItemShop", **dict(sorted(refs.items()))}], [
        # The gun's picture takes the swipes; the 3D model turns in front of it.
        node("Pic", (-330, 60), [texture(480, 210, 24), {"type": "UIBoxCollider", "size": [520, 260, 0]},
                                 {"type": "ShopSwipeArea", "shop": ref("")}]),
        node("errorObj", (-330, 60), [label("?", 60, 60, 30, 40)], active=False),
        text("gunName", (200, 250), "NULL", 360, 40, 30, 32, color=GOLD),
        text("region", (200, 215), "", 360, 24, 30, 18, color=PALE),
        text("description", (200, 180), "", 380, 40, 30, 14, color=PALE),
        text("price", (200, 0), "", 10, 10), text("tipLockWithCash", (-330, -80), "", 360, 24, 30, 18),
        text("lbTextMax", (200, -120), "", 200, 22), text("lbLevelLockUpgrade", (200, -120), "", 200, 22),
        # The stats fade in when the shop opens (tween group 1), then the highlight effect plays.
        node("stats", (200, 80), [{"type": "AlphaTween", "from": 0, "to": 1, "duration": 0.3, "isEffectAll": True,
                                   "tweenGroup": 1, "enabled": False,
                                   "onFinished": [{"target": ref(r), "method": "PlayEffAdd"}]}],
             highlighted_stats(r + "/stats", r)), ammo, buttons, skin, pic_spline] + sale)


# ---- the part-upgrade panel ----

def upgrade_panel():
    r = "upgradePanel"
    parts = []
    for i, name in enumerate(PARTS):
        p = r + "/grid/part%d" % i
        parts.append(node("part%d" % i, (-470, 190 - 76 * i), [
            shop_sprite("cell-bg", 170, 66, 40, spriteType="Sliced"), {"type": "UIBoxCollider", "size": [170, 66, 0]},
            {"type": "UIButton"}, {"type": "ShopPartButton", "part": i, "panel": ref(r)}], [
            # The part's picture at the left; its name, level and next price beside it.
            node("Icon", (-56, 0), [sprite("part-%d" % i, 44, 44, 41, atlas="Atlas/GunParts")]),
            text("Name", (24, 19), name, 112, 20, 41, 16),
            text("Level", (24, 0), "", 112, 18, 41, 12, color=PALE),
            node("Currency", (-20, -19), [shop_sprite("icon-cash", 16, 16, 42)], active=False),
            text("Price", (34, -19), "", 90, 18, 41, 14, color=GOLD, alignment="Left"),
            node("Warning", (60, 26), [shop_sprite("icon-arrived", 90, 20, 42, spriteType="Sliced")],
                 [text("Text", (0, 0), "", 90, 18, 43, 12)], active=False)]))
    # Each buy button pays in one currency: its coin stands left of the price, as on the part cells.
    def buy(name, x, handler, caption, sprite_name, coin):
        return node(name, (x, -230), [
            shop_sprite(sprite_name, 180, 56, 40, spriteType="Sliced")] + click(r, handler, 180, 56), [
            text("Text", (0, 8), caption, 170, 22, 41, 18), node("Currency", (-22, -14), [coin]),
            text("Price", (40, -14), "", 100, 20, 41, 16, color=GOLD, alignment="Left")],
            active=False)
    cash = buy("upgradeCashBtn", -100, "UpgradeByCash_OnClick", "UPGRADE", "button-green",
               shop_sprite("icon-cash", 16, 16, 42))
    cash["children"].append(text("Delay", (0, -44), "", 200, 20, 41, 14, color=PALE))
    refs = {"highLight": ref(r + "/grid/highLight"), "parts": [ref(r + "/grid/part%d" % i) for i in range(6)],
            "upgradeDoneBtn": ref(r + "/upgradeDoneBtn"), "upgradeTimerBtn": ref(r + "/upgradeTimerBtn"),
            "upgradeTimerBtn_Text": ref(r + "/upgradeTimerBtn/Text"), "upgradeCashBtn": ref(r + "/upgradeCashBtn"),
            "upgradeCashBtn_Text": ref(r + "/upgradeCashBtn/Text"),
            "upgradeCashBtn_Price": ref(r + "/upgradeCashBtn/Price"),
            "upgradeCashBtn_Delay": ref(r + "/upgradeCashBtn/Delay"), "upgradeGoldBtn": ref(r + "/upgradeGoldBtn"),
            "upgradeGoldBtn_Text": ref(r + "/upgradeGoldBtn/Text"),
            "upgradeGoldBtn_Price": ref(r + "/upgradeGoldBtn/Price"), "upgradeMedalBtn": ref(r + "/upgradeMedalBtn"),
            "upgradeMedalBtn_Text": ref(r + "/upgradeMedalBtn/Text"),
            "upgradeMedalBtn_Price": ref(r + "/upgradeMedalBtn/Price"), "statInfo": ref(r + "/statInfo"),
            "missionIcon": ref(r + "/missionIcon"),
            "controlShop": ref(""), "cu_BtnBack": ref(r + "/BackCorner/cu_BtnBack"), "cu_PartList": ref(r + "/grid"),
            "cu_PartHighlight": ref(r + "/grid/highLight")}
    refs.update(stat_refs(r + "/statInfo"))
    return node(r, (0, 0), [{"type": "ControlItemUpgrade", **dict(sorted(refs.items()))}], [
        # The part list and its highlight keep to the top left corner, so a 4:3 screen shows them.
        anchored(node("grid", children=parts + [
            node("highLight", (-470, 190), [shop_sprite("select-frame", 180, 74, 44, spriteType="Sliced"),
                                            {"type": "ScaleTween", "from": [1, 1, 1], "to": [1.025, 1.025, 1],
                                             "duration": 0.6, "style": "PingPong"}])]), "TopLeft", (0, 0)),
        node("statInfo", (55, 0), children=stat_block(r + "/statInfo")),
        # The mission icons are the region map's own pictures.
        node("missionIcon", (-190, 160), [sprite("_", 64, 64, 45, atlas="Atlas/MapAtlas")], active=False),
        node("upgradeDoneBtn", (100, -230), [shop_sprite("button-green", 180, 56, 40, spriteType="Sliced")] +
             click(r, "UpgradeDone_OnClick", 180, 56), [text("Text", (0, 0), "DONE", 170, 40, 41, 22)],
             active=False),
        node("upgradeTimerBtn", (-100, -230), [shop_sprite("button-black", 180, 56, 40, spriteType="Sliced")],
             [text("Text", (0, 0), "", 170, 40, 41, 20)], active=False),
        cash, buy("upgradeGoldBtn", 100, "UpgradeByGold_OnClick", "UPGRADE", "button-orange",
                  shop_sprite("icon-gold", 16, 16, 42)),
        # The shop's atlas has no medal; the top bar's is the shell's.
        buy("upgradeMedalBtn", 300, "UpgradeByMedal_OnClick", "UPGRADE", "button-green",
            sprite("icon-medal", 16, 16, 42, atlas="Atlas/Shell")),
        # The back button's corner: the narrow and notched layouts move it within it. The turning gun
        # stays up behind the panel, so its back key keeps the gun's tag.
        anchored(node("BackCorner", (-589, 19), children=[
            back_key(button("cu_BtnBack", (29, 281), "", "CloseUpgradePart", "BACK", 120, 50, "button-black", 45)
                     | {"tag": "BackKeyGun3D"})]),
            "TopLeft", (-589, 19))],
        active=False)


# ---- the upgrade effect ----

def particles(name, pos, rgb):
    # Particle sizes are world metres, not UI units: a few centimetres on the screen's plane.
    return node(name, pos, [{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.5,
                             "startLifetime": 0.5, "startSpeed": 0.05, "startSize": 0.012, "startColor": rgb + [1],
                             "rateOverTime": 40, "maxParticles": 60, "shape": "Sphere", "shapeRadius": 0.01},
                            {"type": "ParticleSystemRenderer", "material": "Effects/Spark"}])


def upgrade_effect():
    r = "upgradeEffect"
    # Row 0 of the effect table names the paths "Default": two curves over the gun picture.
    path = lambda name, points: node(name, children=[node("n%d" % i, p) for i, p in enumerate(points)],
                                     components=[{"type": "Spline", "interpolation": "Hermite",
                                                  "nodes": [ref("%s/Splines/Default/%s/n%d" % (r, name, i))
                                                            for i in range(len(points))]}])
    splines = node("Splines", children=[node("Default", children=[
        path("path1", [(-560, 140), (-330, 200), (-100, 140)]),
        path("path2", [(-560, -20), (-330, -80), (-100, -20)])])], active=False)
    refs = {"controlInfoItemShop": ref("mainInfo/infoPanel"), "Freeze": ref(r + "/Freeze"),
            "Black": ref(r + "/Black"), "Star": ref(r + "/Star"), "Splines": ref(r + "/Splines"),
            "Smoke": ref(r + "/Smoke"), "UpgradeFinish": ref(r + "/UpgradeFinish"),
            "UpgradeProcess1": ref(r + "/UpgradeProcess1"), "UpgradeProcess2": ref(r + "/UpgradeProcess2")}
    return node(r, (0, 0), [{"type": "ControlItemShopUpgradeEffect", **dict(sorted(refs.items()))}], [
        node("Freeze", components=[{"type": "UIBoxCollider", "size": [2400, 1400, 0]}], active=False),
        node("Black", components=[shop_sprite("shade", 2400, 1400, 60, color=[0, 0, 0, 0.5])], active=False),
        node("Star", (-330, 60), [shop_sprite("star-on", 80, 80, 62)], active=False), splines,
        particles("Smoke", (-330, 60), [0.8, 0.8, 0.8]), particles("UpgradeFinish", (-330, 60), [1, 0.85, 0.3]),
        particles("UpgradeProcess1", (0, 0), [0.4, 0.8, 1]), particles("UpgradeProcess2", (0, 0), [0.4, 0.8, 1])])


# ---- the equip dialog and the pocket of gold ----

def equip_dialog():
    d = "obDialogEquip"
    slot = lambda name, x, index, other: node(name, (x, 0), [
        shop_sprite("cell-bg", 240, 150, 72, spriteType="Sliced"), {"type": "UIBoxCollider", "size": [240, 150, 0]},
        {"type": "UIButton"}, {"type": "ControlItemEquiped", "indexEquip": index, "pic": ref(d + "/goEquipped/%s/pic" % name),
                               "name": ref(d + "/goEquipped/%s/name" % name),
                               "controlItemEquiped": ref(d + "/goEquipped/" + other)}], [
        node("pic", (0, 10), [texture(200, 88, 73)]), text("name", (0, -56), "", 220, 24, 73, 18)])
    return node(d, (0, 0), [shop_sprite("shade", 2400, 1400, 70, color=[0, 0, 0, 0.6]),
                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}], [
        text("Title", (0, 150), "TAP A SLOT TO EQUIP", 600, 40, 72, 28),
        node("goEquipped", children=[slot("slot1", -150, 0, "slot2"), slot("slot2", 150, 1, "slot1")], active=False),
        button("btnExitDialog", (0, -150), "", "OnClick", "OK", 160, 52, depth=72)], active=False)


def pocket_of_gold():
    p = "goPocketOfGoldPopup"
    return node(p, (0, 0), [shop_sprite("shade", 2400, 1400, 80, color=[0, 0, 0, 0.6]),
                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}],
                frame(520, 300, 81) + [
                    text("Title", (0, 100), "POCKET OF GOLD", 480, 40, 83, 30, color=GOLD),
                    text("Text", (0, 30), "A one-time offer: a pocket full of gold", 460, 60, 83, 20),
                    button("GetIt", (-110, -90), "", "PocKetOfGoldPopup_GetIt_OnClick", "GET IT", depth=83),
                    button("Close", (110, -90), "", "PocKetOfGoldPopup_Close_OnClick", "CLOSE",
                           sprite_name="button-black", depth=83)], active=False)


# ---- the 3D gun view ----

def gun_view():
    """The turntable under its own camera; the shop takes the view out of the UI tree at its set-up."""
    return {"name": "Gun3DView", "layer": MODEL_LAYER, "position": [0, -500, 0], "children": [
        # The gun shows over the info panel's picture, left of the centre; far enough back that a
        # long gun turning side-on stays whole on a 4:3 screen.
        {"name": "CameraGun3D", "layer": MODEL_LAYER, "position": [0.218, -0.109, -0.75],
         "components": [{"type": "Camera", "fieldOfView": 35, "nearClipPlane": 0.02, "farClipPlane": 10,
                         "depth": 6, "clearFlags": "Depth", "cullingMask": [MODEL_LAYER], "overCanvas": True},
                        {"type": "CameraGun3D"}]},
        {"name": "Light", "layer": MODEL_LAYER, "rotation": [40, -30, 0],
         "components": [{"type": "Light", "color": [1, 0.96, 0.9, 1], "intensity": 1.2, "cullingMask": [MODEL_LAYER]}]},
        # The display models are at UI size (800 units a metre): a 0.22 m gun here. A newly chosen gun
        # flies in 1000 UI units from the side of the one before it.
        {"name": "gunFly", "layer": MODEL_LAYER, "position": [0, 0, 0], "scale": [0.0003, 0.0003, 0.0003],
         "components": [{"type": "PositionTween", "from": [1000, 0, 0], "to": [0, 0, 0], "duration": 0.4,
                         "ease": "OutQuad", "tweenGroup": 2, "enabled": False}],
         "children": [{"name": "gun3droot", "layer": MODEL_LAYER, "position": [0, 0, 0],
                       "components": [{"type": "UIRotateObject", "Target": [ref("Gun3DView/gunFly/gun3droot")],
                                       "RotateSpeed": 20}]}]}]}


# ---- the screen ----

def big_shop():
    tab = lambda i, name: node("Tab%d" % i, (-220 + 220 * i, 0), [
        shop_sprite("tab", 200, 50, 12, spriteType="Sliced")] + click("", ("HandgunTab_OnClick", "RifleTab_OnClick",
                                                                             "ShotgunTab_OnClick")[i], 200, 50) +
        ([story_step(2, "ONCLICK_SHOTGUN_TAB", "TopUpForShotGun")] if i == 2 else []) +
        # The first story picks its rifle's cell after this tab; the farm story's way back to the rifle
        # takes the rifle the tab selects, so the tab lets the lists scroll again.
        ([story_step(0, "ONCLICK_RIFLE_TAB"), story_step(2, "ONCLICK_RIFLE_TAB_FARM", "TurnOnScrollBarGunList")]
         if i == 1 else []),
        [node("Icon", (0, -18), [shop_sprite("bar-fill", 120, 6, 13, spriteType="Sliced")]),
         text("Name", (0, 3), name, 190, 36, 13, 22)])
    # While the farm story buys its shotgun (the story pays its price when the tab opens), the
    # handgun and rifle tabs are away; the bought gun brings them back, as does closing the shop.
    other_tabs = [ref("goTabs/Grid/Tab0"), ref("goTabs/Grid/Tab1")]
    tab_steps = [{"type": "INodeShowHideObj", "storyId": 2, "controlId": "FARM_SHOP_HIDE_TABS", "lsObjHide": other_tabs},
                 {"type": "INodeShowHideObj", "storyId": 2, "controlId": "FARM_SHOP_SHOW_TABS", "lsObjShow": other_tabs}]
    # Under "lists" at y -330: the notched layout sets their local y to 67, 8 lower.
    lists = [node("List%d" % i, (-530, 75), [
        {"type": "UIPanel", "depth": 115, "clipping": "SoftClip", "clipRegion": [530, 0, 1240, 150]},
        {"type": "UIScrollView", "movement": "Horizontal", "dragEffect": "MomentumAndSpring"}]) for i in range(3)]
    bars = [node("ScrollBar%d" % i, (0, -5), active=False) for i in range(3)]
    refs = {"gunTabs": [ref("goTabs/Grid/Tab%d" % i) for i in range(3)],
            "gunTabNames": [ref("goTabs/Grid/Tab%d/Name" % i) for i in range(3)],
            "gunTabIcons": [ref("goTabs/Grid/Tab%d/Icon" % i) for i in range(3)],
            "tweenPosPic": ref("Gun3DView/gunFly"), "goLeftAutoMove": ref("lists/LeftAutoMove"),
            "goRightAutoMove": ref("lists/RightAutoMove"),
            "dragablePanel": [ref("lists/List%d" % i) for i in range(3)],
            "scrollBars": [ref("lists/ScrollBar%d" % i) for i in range(3)],
            "goTabs": ref("goTabs"), "spOverSelect": ref("spOverSelect"), "ctrInfoItemShop": ref("mainInfo/infoPanel"),
            "ctrItemUpgrade": ref("upgradePanel"), "mainInfo": ref("mainInfo"), "goButtons": ref("goButtons"),
            "goSkin": ref("goSkin"), "goSkinDetail": ref("goSkinDetail"), "goUpgradeInfo": ref("goUpgradeInfo"),
            "goRequirementInfo": ref("goRequirementInfo"), "CameraGun3D": ref("Gun3DView/CameraGun3D"),
            "obDialogEquip": ref("obDialogEquip"), "goEquipped": ref("obDialogEquip/goEquipped"),
            "controlItemEquiped1": ref("obDialogEquip/goEquipped/slot1"),
            "controlItemEquiped2": ref("obDialogEquip/goEquipped/slot2"),
            "goPocketOfGoldPopup": ref("goPocketOfGoldPopup"),
            # The anchors the notched and 4:3 layouts move; the rest of the layout keeps its places.
            "bs_BtnExit": ref("ExitCorner/btnExit"), "bs_Left": ref("mainInfo/infoPanel/Pic"),
            "bs_UpgradeEffect": ref("upgradeEffect"), "bs_Skin_Skin": ref("goSkin"),
            "lsPart_X": [ref("upgradePanel/%s/Price" % b) for b in ("upgradeCashBtn", "upgradeGoldBtn",
                                                                    "upgradeMedalBtn")],
            "textDelayUpgrade": ref("upgradePanel/upgradeCashBtn/Delay")}
    from make_skin_screens import skin_detail, skin_panel
    hidden = [skin_panel() | {"active": False}, skin_detail(), node("goUpgradeInfo", active=False)]
    return {"name": "0BigShop", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 110}, {"type": "ControlShop", **dict(sorted(refs.items()))}],
            "children": [
                node("backdrop", components=[shop_sprite("shade", 2400, 1400, 0, color=[0.07, 0.08, 0.1, 1]),
                                             {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
                # The tabs drop in when the shop opens (tween group 1).
                node("goTabs", (0, 310), [{"type": "PositionTween", "from": [0, 360, 0], "to": [0, 310, 0],
                                           "duration": 0.3, "ease": "OutQuad", "tweenGroup": 1, "enabled": False}] +
                     tab_steps,
                     children=[node("Grid", children=[tab(i, n) for i, n in enumerate(GUN_TYPES)])]),
                node("mainInfo", children=[info_panel()]),
                # A tapped cell beyond either marker scrolls its list one cell on.
                node("lists", (0, -330), children=lists + bars + [node("LeftAutoMove", (-420, 0)),
                                                                  node("RightAutoMove", (420, 0))]),
                node("spOverSelect", (0, 0), [shop_sprite("select-frame", CELL_W + 10, CELL_H + 10, 25,
                                                           spriteType="Sliced")]),
                node("goButtons"),
                node("goRequirementInfo", (-330, 230), [shop_sprite("cell-bg", 460, 40, 30, spriteType="Sliced")],
                     [text("Text", (0, 0), "", 440, 30, 31, 16)], active=False),
                upgrade_panel(), upgrade_effect(), equip_dialog(), pocket_of_gold(),
                # Its tag brings the turning gun back when the shop's back key is on top again.
                anchored(node("ExitCorner", (-599, 29), children=[
                    button("btnExit", (29, 281), "", "OnClick", "BACK", 120, 50, "button-black", 50) | {
                        "tag": "BackKeyGun3D",
                        "components": [shop_sprite("button-black", 120, 50, 50, spriteType="Sliced"),
                                       {"type": "BackHWMine"}] + click("", "OnClick", 120, 50) +
                                      [story_step(2, "ONCLICK_SHOP_BACK_FARM"), story_step(0, "ONCLICK_SHOP_BACK"),
                                       story_step(2, "ONCLICK_SHOP_BACK_RIFLE")]}]),
                         "TopLeft", (-599, 29)),
                # A rewarded video for gold, beside the tabs: narrow enough to stay clear of the
                # SHOTGUN tab on a 4:3 screen.
                anchored(button("btnFreeGold", (555, 310), "", "OnFreeGold", "FREE GOLD", 130, 50, depth=50),
                         "TopRight", (555, 310)),
                gun_view()] + hidden}


def full_upgrade_gun():
    return {"name": "FullUpgradeGun", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 140},
                           {"type": "FullyUpgradeGun", "goTalk": ref("Panel/goTalk"), "goGun": ref("Panel/goGun"),
                            "lbTextBtn": ref("Panel/Button/Label")}],
            "children": [node("Panel", children=frame(560, 320, 141) + [
                node("goTalk", (0, 40), [label("Your first gun, fully upgraded, on the house!", 480, 80, 143, 22)]),
                node("goGun", (0, 40), [shop_sprite("icon-equipped", 120, 120, 143)], active=False),
                gift_button()])]}


# The back key steps the gift on as its button does, and the popup queue sees the panel up.
def gift_button():
    b = button("Button", (0, -100), "", "OnDialogClick", "Get it FOR FREE", 240, 56, depth=143)
    b["components"].append({"type": "BackHWMine"})
    return b


def atlas_recipe():
    def rounded(name, rgb, w=48, h=48, radius=10, alpha=255, border=None):
        s = {"name": name, "shape": "rounded", "width": w, "height": h, "radius": radius, "color": list(rgb) + [alpha]}
        if border:
            s["border"] = border
        return s

    def mark(name, text, rgb, size=20, w=48, h=48):
        return {"name": name, "shape": "text", "text": text, "font": "Fonts/DejaVuSans-Bold.ttf", "size": size,
                "width": w, "height": h, "radius": 10, "fill": list(rgb) + [255], "color": [255, 255, 255, 255]}

    return {"atlas": "Shop", "padding": 2, "sprites": [
        rounded("button-green", (70, 150, 60), 48, 32, 8, border=[12, 10, 12, 10]),
        rounded("button-orange", (215, 120, 30), 48, 32, 8, border=[12, 10, 12, 10]),
        rounded("button-black", (30, 30, 34), 48, 32, 8, border=[12, 10, 12, 10]),
        rounded("cell-bg", (44, 48, 56), 48, 48, 10, border=[14, 14, 14, 14]),
        rounded("select-frame", (250, 200, 60), 48, 48, 10, 140, border=[14, 14, 14, 14]),
        rounded("tab", (58, 64, 74), 48, 32, 8, border=[12, 10, 12, 10]),
        rounded("bar-back", (20, 20, 24), 24, 12, 4, border=[5, 5, 5, 5]),
        rounded("bar-fill", (255, 255, 255), 24, 8, 3, border=[4, 3, 4, 3]),
        rounded("shade", (255, 255, 255), 16, 16, 0),
        mark("icon-owned", "O", (60, 150, 70)), mark("icon-equipped", "E", (50, 110, 190)),
        mark("icon-lock", "L", (90, 90, 96)), mark("icon-sale", "%", (200, 50, 40)),
        mark("icon-arrived", "!", (220, 140, 20)), mark("icon-recommend", "R", (40, 150, 150)),
        mark("icon-gold", "G", (210, 170, 30)), mark("icon-cash", "$", (60, 150, 60)),
        mark("icon-piece", "P", (130, 90, 170)),
        mark("recommendStatus_Ok", "+", (60, 160, 60)), mark("recommendStatus_Warning", "!", (220, 190, 20)),
        mark("recommendStatus_NotOk", "X", (200, 40, 40)),
        mark("star-on", "*", (240, 190, 40), 30), mark("star-off", "*", (80, 80, 86), 30)]}


def write_recipe(relative, document):
    path = ROOT / "tools" / "atlas" / "recipes" / relative
    path.write_text(json.dumps(document, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    write("Prefab/UI/GuiManager/_UICamera/0BigShop.json", big_shop())
    write("Prefab/UI/BigShop/ItemShop.json", item_shop())
    write("Prefab/UI/GuiManager/_UICamera/FullUpgradeGun.json", full_upgrade_gun())
    write_recipe("Shop.json", atlas_recipe())
