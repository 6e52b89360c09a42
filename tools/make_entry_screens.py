#!/usr/bin/env python3
"""Writes the battle-entry templates: the mission briefing, the loadout with its warning dialog, and
the region map's gun-requirement warning (content/Prefab/UI/...).

Rerunning gives the same files. Frames and buttons come from the shell atlas; boost, item,
requirement and status icons from Atlas/BattleEntry, zombie pictures from Atlas/uiAtlasZBInfoBattle
and scene strips from Atlas/BattleScenes.
"""
from make_option_screens import back_key, backdrop, button, click, frame, overheat
from make_shell_screens import UI_LAYER, label, node, ref, sprite, write

ENTRY = "Atlas/BattleEntry"
ZOMBIES = "Atlas/uiAtlasZBInfoBattle"
SCENES = "Atlas/BattleScenes"
# BoostItems order: the inventory cell i shows boost i and pairs with equipped cell i.
BOOSTS = ("NoLimitBullet", "NeverReload", "IncreaseDamage50", "IncreaseFireSpeed30", "DoubleGold", "DoubleXP",
          "DoubleFatalRate", "NeverRepair")


def cell_click(handler, w, h):
    """A tap on a boost cell goes to the cell itself, which knows its boost."""
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "UIButton"},
            {"type": "ButtonMessage", "functionName": handler}]


def icon(name, w, h, depth, atlas=ENTRY, **extra):
    return sprite(name, w, h, depth, atlas=atlas, **extra)


def text(name, pos, caption, w, h, depth, size=22, **extra):
    return node(name, pos, [label(caption, w, h, depth, size, **extra)])


# ---- briefing ----

def endless_rows():
    rows = []
    for i in range(9):
        wave = 5 * (i + 1)
        rows.append(node("Row%d" % i, (-200 + 100 * (i % 5), 40 - 80 * (i // 5)), children=[
            text("Label", (0, 28), "WAVE %d" % wave, 90, 24, 14, 16),
            node("Gold", (0, 0), [icon("icon-gold", 32, 32, 14)], [text("Number", (0, -24), "", 80, 20, 15, 16)]),
            node("Cash", (0, 0), [icon("icon-cash", 36, 24, 14)],
                 [text("Number", (0, -24), "", 80, 20, 15, 16)], active=False),
            node("Gold&Cash", (0, 0), children=[text("GNumber", (0, -10), "", 80, 20, 15, 16),
                                                text("CNumber", (0, -30), "", 80, 20, 15, 16)], active=False),
            node("Box", (0, 0), [icon("recommendStatus_Ok", 24, 24, 14)], active=False)]))
    return rows


def download_group(suffix, handler, y):
    t = ""
    return [text("downloadDescription" + suffix, (0, y + 40), "This mission needs a download", 500, 30, 12, 20, active=False),
            node("progressDownload" + suffix, (0, y), children=[
                text("progressDownloadValue" + suffix, (-80, 0), "", 140, 28, 12, 18),
                text("progressDownloadSizeDetail" + suffix, (80, 0), "", 140, 28, 12, 18)], active=False),
            button("btnDownload" + suffix, (0, y - 40), handler, "DOWNLOAD", t, 200, 50, depth=12)]


def gun_widget(name, pos, path):
    """The shop's gun widget: picture, name, three stars or one with "X" and the level."""
    stars = [node("Star%d" % (i + 1), (-20 + 20 * i, -26), [icon("star-off", 16, 16, 8, atlas="Atlas/Shell")])
             for i in range(3)]
    return node(name, pos, [{"type": "ControlWeaponStarLevel", "Image": ref(path + "/Image"),
                             "Name": ref(path + "/Name"), "NumOfStar": ref(path + "/NumOfStar"),
                             "Star1": ref(path + "/Star1"), "Star2": ref(path + "/Star2"),
                             "Star3": ref(path + "/Star3"), "starenable": "star-on", "stardisable": "star-off"}],
                [node("Image", (0, 0), [icon("icon_rifle", 100, 44, 7)]), text("Name", (0, 30), "", 130, 20, 7, 14),
                 node("NumOfStar", (12, -26), [label("", 40, 18, 8, 14, alignment="Left")], active=False)] + stars,
                active=False)


def briefing():
    t = ""  # the root carries ControlMission
    c = lambda *parts: "/".join(("Content",) + parts)
    stars = [node("star%d" % i, (-60 + 30 * i, 0), [icon("recommendStatus_Warning", 22, 22, 13)]) for i in range(5)]
    content = node("Content", children=frame(960, 600) + [
        node("GunTrialTitle", (0, 270), [label("", 600, 40, 5, 30), {"type": "ScaleTween", "from": [0.6, 0.6, 1],
                                                                       "to": [1, 1, 1], "duration": 0.25,
                                                                       "ease": "OutBack"}]),
        node("picScene", (0, 170), [icon("MapHospital0", 900, 178, 4, atlas=SCENES)]),
        text("title", (0, 170), "", 600, 48, 6, 34),
        node("descript", (0, 60), [label("", 860, 60, 5, 20), {"type": "TweenTextMatrix"}]),
        text("txtMissionDiff", (-300, 10), "", 300, 30, 5, 22),
        node("dailyBonusOB", (330, 120), [icon("bonus-badge", 130, 36, 7, spriteType="Sliced")], [text("lbBonus", (0, 0), "", 120, 30, 8, 18)],
             active=False),
        node("goReward", (-250, -60), children=[
            node("goldIcon", (-60, 0), [icon("icon-gold", 32, 32, 6)]),
            text("lbgoldReward", (10, 0), "", 100, 30, 6, 22, alignment="Left"),
            node("cashIcon", (80, 0), [icon("icon-cash", 36, 24, 6)]),
            text("lbcashReward", (150, 0), "", 100, 30, 6, 22, alignment="Left")]),
        node("goWarning", (300, -60), children=[
            node("picZB", (0, 0), [icon("Dog", 120, 120, 6, atlas=ZOMBIES)]),
            node("picZB2", (70, 0), [icon("Hat", 60, 60, 6, atlas=ZOMBIES)], active=False),
            text("lbNameZB", (0, -75), "", 200, 28, 6, 20)], active=False),
        node("goRecommend", (-250, -170), children=[
            text("lbRecommend", (0, 40), "RECOMMEND:", 260, 28, 6, 20),
            node("picGunRecommend", (0, 0), [icon("icon_rifle", 120, 60, 6)]),
            node("stars", (0, -40), children=stars),
            node("btnBuy", (170, 0), [sprite("button-green", 140, 48, 7)] + click(t, "OnBuyClick", 140, 48),
                 [text("lbGunRecom", (0, 0), "CHECK IT", 130, 40, 8, 20)]),
            node("goEquiped", (170, 0), [icon("recommendStatus_Ok", 30, 30, 7)], active=False)]),
        node("goRewardEndless", (0, -40), children=[
            node("group1", (0, 0), children=[
                node("panel", (0, 0), [{"type": "UIPanel", "depth": 121}],
                     [node("grid", (0, 0), children=endless_rows())])]),
            text("lbTimeResetReward", (0, -130), "", 500, 24, 12, 16)], active=False),
        node("goEndlessHighScore", (300, -130), children=[
            text("lbWave", (0, 50), "WAVE", 260, 26, 6, 20, alignment="Left"),
            text("lbZombieKilled", (0, 22), "ZOMBIES KILLED", 260, 26, 6, 20, alignment="Left"),
            gun_widget("gunUsed1", (-70, -36), c("goEndlessHighScore", "gunUsed1")),
            gun_widget("gunUsed2", (70, -36), c("goEndlessHighScore", "gunUsed2"))], active=False),
        node("goEndlessStatus", (0, -230), children=[text("lbRemainTimesOfPlay", (0, 0), "", 300, 24, 6, 18)],
             active=False),
        node("unlockEndLess", (0, -60), children=[text("lockEndLessTxt1", (0, 20), "", 600, 30, 12, 24),
                                                  text("lockEndLessTxt2", (0, -20), "", 600, 30, 12, 20)], active=False),
        node("_rightObj", (300, -100)),
        node("separator", (0, -110), [sprite("box-border", 4, 200, 5)]),
        node("sniperDownload", (0, -60), children=download_group("Sniper", "OnDownloadSniperClick", 0), active=False),
        node("endlessDownload", (0, -60), children=download_group("Endless", "OnDownloadEndlessClick", 0), active=False),
        button("btnStart", (300, -255), "OnStartClick", "START", t, 200, 56, depth=10),
        button("btnShop", (80, -255), "OnShopClick", "SHOP", t, 140, 48, "button-black", 10),
        button("btnFreshTimeOfPlay", (-300, -255), "RefreshTimesOfPlay", "RESET PLAYS", t, 160, 40, "button-black", 10),
        back_key(button("startBattleBtnExit", (450, 270), "OnCloseClick", "X", t, 56, 56, "button-black", 10)),
    ])
    refs = {n: c(n) for n in ("GunTrialTitle", "picScene", "title", "descript", "txtMissionDiff", "dailyBonusOB",
                              "goReward", "goWarning", "goRecommend", "goRewardEndless", "goEndlessHighScore",
                              "goEndlessStatus", "unlockEndLess", "_rightObj", "separator", "btnStart",
                              "btnFreshTimeOfPlay", "startBattleBtnExit")}
    refs.update({"lbBonus": c("dailyBonusOB", "lbBonus"), "lbgoldReward": c("goReward", "lbgoldReward"),
                 "lbcashReward": c("goReward", "lbcashReward"), "picZB": c("goWarning", "picZB"),
                 "picZB2": c("goWarning", "picZB2"), "lbNameZB": c("goWarning", "lbNameZB"),
                 "lbRecommend": c("goRecommend", "lbRecommend"), "picGunRecommend": c("goRecommend", "picGunRecommend"),
                 "btnBuy": c("goRecommend", "btnBuy"), "lbGunRecom": c("goRecommend", "btnBuy", "lbGunRecom"),
                 "goEquiped": c("goRecommend", "goEquiped"), "goRewardEndlessGrid": c("goRewardEndless", "group1", "panel", "grid"),
                 "lbTimeResetReward": c("goRewardEndless", "lbTimeResetReward"),
                 "lbWave": c("goEndlessHighScore", "lbWave"), "lbZombieKilled": c("goEndlessHighScore", "lbZombieKilled"),
                 "lbRemainTimesOfPlay": c("goEndlessStatus", "lbRemainTimesOfPlay"),
                 "lockEndLessTxt1": c("unlockEndLess", "lockEndLessTxt1"),
                 "lockEndLessTxt2": c("unlockEndLess", "lockEndLessTxt2"), "Content": "Content",
                 "gunUsed1": c("goEndlessHighScore", "gunUsed1"), "gunUsed2": c("goEndlessHighScore", "gunUsed2"),
                 "EndlessReward": c("goRewardEndless"), "EndlessRewardGroup1": c("goRewardEndless", "group1"),
                 "EndlessRewardPanel": c("goRewardEndless", "group1", "panel"),
                 "EndlessRewardGrid": c("goRewardEndless", "group1", "panel", "grid"),
                 "EndlessHighScore": c("goEndlessHighScore"), "EndlessUnlock": c("unlockEndLess")})
    for group, suffix in (("sniperDownload", "Sniper"), ("endlessDownload", "Endless")):
        for n in ("downloadDescription", "progressDownload", "btnDownload"):
            refs[n + suffix] = c(group, n + suffix)
        for n in ("progressDownloadValue", "progressDownloadSizeDetail"):
            refs[n + suffix] = c(group, "progressDownload" + suffix, n + suffix)
    refs["arrStarA"] = [ref(c("goRecommend", "stars", "star%d" % i)) for i in range(5)]
    component = {"type": "MissionBriefingView", **{k: (v if isinstance(v, list) else ref(v)) for k, v in sorted(refs.items())}}
    return {"name": "0StartBattleUI", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 120}, component], "children": [content]}


# ---- loadout ----

def boost_cells():
    inventory, equipped = [], []
    for i, name in enumerate(BOOSTS):
        x = -315 + 90 * i
        cell = "Content/PosShowItem/boostInventory/invt%d" % i
        inventory.append(node("invt%d" % i, (x, 0), [icon("Boost_" + name, 80, 80, 12),
                                                     {"type": "InventoryBoostControl", "boostItem": i, "icon": ref(cell),
                                                      "iconX": ref(cell + "/iconX"), "numlbBoost": ref(cell + "/numlbBoost"),
                                                      "iconInfinity": ref(cell + "/iconInfinity"),
                                                      "lbTimeTrial": ref(cell + "/lbTimeTrial")}] +
                              cell_click("InventoryClick", 80, 80), [
            text("iconX", (14, -28), "x", 20, 20, 13, 16, active=False),
            text("numlbBoost", (28, -28), "0", 40, 20, 13, 16),
            node("iconInfinity", (28, -28), [icon("recommendStatus_Ok", 18, 18, 13)], active=False),
            text("lbTimeTrial", (0, 30), "", 90, 18, 13, 14, active=False)]))
        equipped.append(node("equip%d" % i, (x, 0), [icon("Boost_" + name + "_disable", 70, 70, 12),
                                                     {"type": "EquippedBoostControl", "cell": i,
                                                      "icon": ref("Content/PosShowItem/boostEquipped/equip%d" % i)}] +
                             cell_click("EquippedClick", 70, 70)))
    return inventory, equipped


def enter_warning():
    t = "Content/battleWarning"
    return node("battleWarning", (0, 0), [{"type": "UIPanel", "depth": 160},
                                          {"type": "EnterBattleWarningView", "lbTitle": ref(t + "/lbTitle"),
                                           "lbCaption": ref(t + "/lbCaption"), "lbYes": ref(t + "/btnYes/Label"),
                                           "lbNo": ref(t + "/btnNo/Label")}],
                [backdrop(159)] + frame(560, 300, 160) + [
        text("lbTitle", (0, 110), "WARNING", 500, 40, 162, 28),
        text("lbCaption", (0, 20), "", 500, 120, 162, 20),
        button("btnYes", (-120, -100), "OnBtnYes", "YES", t, depth=162),
        button("btnNo", (120, -100), "OnBtnNo", "NO", t, sprite_name="button-black", depth=162),
        button("btnBack", (260, 130), "OnBtnBack", "X", t, 44, 44, "button-black", 162)], active=False)


def rebased(tree, base):
    """A copy of a template tree placed at `base`: its references gain that prefix."""
    if isinstance(tree, dict):
        if set(tree) == {"ref"}:
            return ref(base + ("/" + tree["ref"] if tree["ref"] else ""))
        return {k: rebased(v, base) for k, v in tree.items()}
    if isinstance(tree, list):
        return [rebased(v, base) for v in tree]
    return tree


def heat_widget(n, base):
    widget = rebased(overheat(), base + "/overHeat%d" % n)
    widget.update(name="overHeat%d" % n, position=[0, -92, 0], scale=[0.8, 0.8, 1])
    return widget


def loadout():
    t = ""
    c = "Content/PosShowItem"
    inventory, equipped = boost_cells()
    def gun(n, x):
        g = "%s/posShowGun%d" % (c, n)
        stars = [node("star%d" % i, (-30 + 30 * i, 0), [icon("star-on", 24, 24, 8, atlas="Atlas/Shell")]) for i in range(3)]
        return node("posShowGun%d" % n, (x, 170), children=[
            text("namelbGun%d" % n, (0, 50), "", 260, 28, 6, 20),
            node("iconGun%d" % n, (0, 0), [icon("icon_rifle", 160, 70, 6)] + click(t, "OnChangeGun%dClick" % n, 160, 70)),
            text("bulletlbNum%d" % n, (0, -44), "", 160, 26, 6, 18),
            node("goStarD%d" % n, (0, -68), children=[
                node("back%d" % i, (-30 + 30 * i, 0), [icon("star-off", 24, 24, 7, atlas="Atlas/Shell")]) for i in range(3)]),
            node("stars", (0, -68), children=stars),
            text("countStar%dAdd" % n, (34, -68), "", 40, 24, 8, 18, alignment="Left"),
            text("txtX%d" % n, (24, -68), "", 20, 24, 8, 18),
            heat_widget(n, g)])
    armor = "%s/armor" % c
    items = node("PosShowItem", (0, 0), children=[
        gun(1, -300), gun(2, 0),
        button("btnSwitchGun", (-150, 170), "OnSwitchGunClick", "SWAP", t, 90, 40, "button-black", 8),
        node("armor", (330, 170), children=[
            text("numlbArmorLevel", (0, 56), "", 160, 26, 6, 20),
            node("spIconArmor", (0, 6), [icon("icon_stability", 80, 80, 6)]),
            text("numlbArmorHP", (0, -40), "", 160, 24, 6, 18),
            node("goArmorLock", (0, 6), [sprite("box-bg", 170, 150, 9, spriteType="Sliced")],
                 [text("lbUnlockAmmor", (0, 0), "", 160, 60, 10, 20)]),
            node("btnArmorUpgrade", (-48, -76), [sprite("button-green", 92, 40, 7)] + click(t, "OnUpgradeClick", 92, 40),
                 [node("iconMoneyUpgrade", (-28, 0), [sprite("Icon_Gold0", 20, 14, 8)]),
                  text("lbUpgradeAmmorPrice", (10, 0), "0", 56, 28, 8, 18)]),
            node("btnArmorRepair", (48, -76), [sprite("button-black", 92, 40, 7)] + click(t, "OnRepairClick", 92, 40),
                 [node("repairIcon", (-28, 0), [sprite("Icon_Gold0", 20, 14, 8)]),
                  text("lbRepairAmmorPrice", (10, 0), "0", 56, 28, 8, 18)]),
            node("promoUpgrade", (0, 104), [{"type": "AlphaTween", "from": 1, "to": 0.3, "duration": 0.8,
                                              "style": "PingPong"}],
                 [text("promoText", (0, 0), "UPGRADE NOW!", 160, 24, 9, 18, color=[1, 0.85, 0.2, 1])],
                 active=False)]),
        node("items", (300, 40), children=[
            node("iconGre", (-80, 0), [icon("ItemGra", 56, 56, 6)] + click(t, "OnBuyGreClick", 56, 56)),
            text("numlbGre", (-80, -36), "0", 60, 20, 7, 16),
            node("iconAid", (0, 0), [icon("ItemAID", 56, 56, 6)] + click(t, "OnBuyAidClick", 56, 56)),
            text("numlbAid", (0, -36), "0", 60, 20, 7, 16),
            node("iconHand", (90, 0), [icon("Glove", 56, 56, 6)] + click(t, "OnHandClick", 56, 56)),
            node("waitingObj", (110, 20), [sprite("spinner", 20, 20, 7)], active=False),
            node("errorObj", (110, 20), [icon("recommendStatus_NotOk", 20, 20, 7)], active=False)]),
        node("boostEquipped", (0, 0), children=equipped),
        node("boostInventory", (0, -110), children=inventory)])
    content = node("Content", children=frame(1000, 620) + [
        node("title", (0, 280), [label("LOADOUT", 500, 44, 5, 32), {"type": "ScaleTween", "from": [0.6, 0.6, 1],
                                                                       "to": [1, 1, 1], "duration": 0.25,
                                                                       "ease": "OutBack"}]),
        items,
        text("lbNameBoost", (0, -190), "Choose your boost(s)", 700, 30, 6, 22),
        text("lbDetailBoost", (0, -220), "", 700, 26, 6, 18),
        button("btnHint", (400, -200), "OnHintClick", "?", t, 44, 44, "button-black", 10),
        node("hintDialog", (250, -130), [{"type": "UIPanel", "depth": 150}], frame(420, 120, 150) + [
            text("hintText", (0, 0), "Tap a boost to take it into the battle; tap it again above to give it back.",
                 400, 100, 152, 18)], active=False),
        button("btnChangeGun", (-380, -270), "OnChangeGunClick", "GUNS", t, 160, 50, "button-black", 10),
        button("btnPlay", (380, -270), "OnPlayClick", "PLAY", t, 200, 56, depth=10),
        back_key(button("bigInventoryBtnExit", (445, 280), "OnCloseClick", "X", t, 56, 56, "button-black", 10)),
        enter_warning(),
    ])
    refs = {"battleWarning": "Content/battleWarning", "lbNameBoost": "Content/lbNameBoost",
            "lbDetailBoost": "Content/lbDetailBoost", "hintDialog": "Content/hintDialog",
            "bigInventoryBtnExit": "Content/bigInventoryBtnExit", "posShowItem": c, "PosShowItem": c,
            "iconGre": c + "/items/iconGre", "numlbGre": c + "/items/numlbGre", "iconAid": c + "/items/iconAid",
            "numlbAid": c + "/items/numlbAid", "iconHand": c + "/items/iconHand", "waitingObj": c + "/items/waitingObj",
            "errorObj": c + "/items/errorObj"}
    for w in ("numlbArmorLevel", "spIconArmor", "numlbArmorHP", "goArmorLock", "btnArmorRepair", "promoUpgrade"):
        refs[w] = armor + "/" + w
    refs.update({"lbUnlockAmmor": armor + "/goArmorLock/lbUnlockAmmor",
                 "iconMoneyUpgrade": armor + "/btnArmorUpgrade/iconMoneyUpgrade",
                 "lbUpgradeAmmorPrice": armor + "/btnArmorUpgrade/lbUpgradeAmmorPrice",
                 "lbRepairAmmorPrice": armor + "/btnArmorRepair/lbRepairAmmorPrice"})
    for n in (1, 2):
        g = "%s/posShowGun%d" % (c, n)
        for w in ("namelbGun", "iconGun", "bulletlbNum", "goStarD", "txtX", "overHeat"):
            refs["%s%d" % (w, n)] = "%s/%s%d" % (g, w, n)
        refs["countStar%dAdd" % n] = "%s/countStar%dAdd" % (g, n)
        refs["posShowGun%d" % n] = g
    component = {"type": "LoadoutView", **{k: ref(v) for k, v in sorted(refs.items())},
                 "arrInvtBoostCtrl": [ref(c + "/boostInventory/invt%d" % i) for i in range(len(BOOSTS))],
                 "arrEBoostCtrl": [ref(c + "/boostEquipped/equip%d" % i) for i in range(len(BOOSTS))]}
    for n in (1, 2):
        component["arrStarA%d" % n] = [ref("%s/posShowGun%d/stars/star%d" % (c, n, i)) for i in range(3)]
    return {"name": "0BigInventory", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 130}, component], "children": [content]}


# ---- requirement warning ----

GROUPS = (("groupPassed", "You are ready for this mission", ("START",)),
          ("groupPassed_CanUpgrade", "Ready - an upgrade makes it easier", ("UPGRADE", "START")),
          ("groupRestrictGun", "This mission needs another gun", ("SHOP", "CANCEL")),
          ("groupRestrictGun_HaveBetterGun", "Equip a gun that fits this mission", ("EQUIP", "SHOP")),
          ("groupRestrictPower", "Upgrade your gun to enter", ("UPGRADE", "CANCEL")),
          ("groupWarningPower", "Your gun is weak for this mission", ("SHOP", "START")),
          ("groupWarningPower_HaveBetterGun", "You own a better gun for this mission", ("EQUIP", "START")),
          ("groupWarningPower_CanUpgrade", "An upgrade gets your gun ready", ("UPGRADE", "START")))
HANDLERS = {"START": "OnStartClick", "UPGRADE": "OnUpgradeClick", "SHOP": "OnShopClick", "CANCEL": "OnCancelClick",
            "EQUIP": "OnEquipClick"}


def require_warning():
    t = ""
    groups = []
    for name, caption, buttons in GROUPS:
        kids = [text("Caption", (0, 40), caption, 520, 60, 12, 22)]
        for i, b in enumerate(buttons):
            x = -130 + 260 * i if len(buttons) > 1 else 0
            kids.append(button("btn" + b.capitalize(), (x, -60), HANDLERS[b], b, t, depth=12))
        if name.endswith("HaveBetterGun"):
            kids.append(text("BetterGun", (0, 0), "", 400, 40, 12, 18))
        groups.append(node(name, (0, -60), children=kids, active=False))
    # Paths run from the template's root; a copy of the cell maps them onto its own parts.
    at = "Content/gridRequire/tempRequiredItem/"
    cell = node("tempRequiredItem", (0, 0), [{"type": "BattleRequireItem", "icon": ref(at + "icon"),
                                              "status": ref(at + "status"), "lbname": ref(at + "lbname"),
                                              "lbvalue": ref(at + "lbvalue")},
                                             {"type": "UIBoxCollider", "size": [100, 100, 0]}], [
        node("icon", (0, 10), [icon("icon_damage", 56, 56, 12)]),
        node("status", (30, 34), [icon("recommendStatus_NotOk", 24, 24, 13)]),
        text("lbname", (0, -32), "", 100, 20, 12, 14),
        text("lbvalue", (0, -50), "", 100, 20, 12, 14)], active=False)
    content = node("Content", children=frame(640, 420) + [
        text("passedText", (0, 170), "MISSION READY", 560, 40, 5, 28, active=False),
        text("requiredText", (0, 170), "MISSION REQUIREMENTS", 560, 40, 5, 28),
        node("gridRequire", (0, 80), children=[cell]),
    ] + groups)
    refs = {n: "Content/" + n for n in ("passedText", "requiredText", "gridRequire")}
    refs.update({n: "Content/" + n for n, _, _ in GROUPS})
    refs["tempRequiredItem"] = "Content/gridRequire/tempRequiredItem"
    refs["groupRestrictGun_HaveBetterGun_Label"] = "Content/groupRestrictGun_HaveBetterGun/BetterGun"
    refs["groupWarningPower_HaveBetterGun_Label"] = "Content/groupWarningPower_HaveBetterGun/BetterGun"
    component = {"type": "BattleRequireWarning", **{k: ref(v) for k, v in sorted(refs.items())}}
    return {"name": "BattleRequireWarning", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 170}, component], "children": [content]}


if __name__ == "__main__":
    write("Prefab/UI/GuiManager/_UICamera/0StartBattleUI.json", briefing())
    write("Prefab/UI/GuiManager/_UICamera/0BigInventory.json", loadout())
    write("Prefab/UI/Map/BattleRequireWarning.json", require_warning())
