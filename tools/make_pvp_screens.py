#!/usr/bin/env python3
"""The PvP and world-ops lobbies and their rows.

Writes under content/Prefab/UI/PvP/:
- PvPUI.json: the PvP lobby (the ranking tabs, the loadout panel with its two slots, the gun
  chooser and the matching view, the gear points, play, the waiting icon and the tier popup);
- WorldOpsUI.json: the world-ops lobby (difficulty, requirements, four tabs, the two requirement
  popups, play, the waiting icon and the tier popup);
- GRankingItem.json: a row of a global ranking list;
- MatchingPlayerInfo.json: a revealed opponent of the matching view;
- PvPRankInfo.json: the list of every PvP rank's badge the map's PvP level opens (badges from the
  atlas Atlas/PvPRank, tools/pvp_content/make_rank_atlas.py);
- PVPResultUI.json: the PvP battle's result (the final score board, the reward panel with the
  level badges, the level bar and the four count-ups, the video button that doubles the medals, the
  button back to the map and, for developer builds with cheats on, a row of rank-point, level and
  experience controls);
- PVPRespawnUI.json: the respawn screen of a dead player (the score board with the killer lit,
  the countdown, the battle time left, the 10-gold respawn and the pause button);
- PVPKillerLog.json: the battle's kill feed (a pool of lines copied from its line template);
- GlobalRewardPopup.json: the season reward popup of the region map (claim or introduction).
The flags, medals and point icons are the atlas Atlas/WorldOps (tools/pvp_content/make_lobby_atlas.py).

Run from tools/. Rerunning gives the same files.
"""
from make_map_screens import pvp_rank_badge
from make_option_screens import back_key
from make_shell_screens import anchored, label, node, ref, sprite, write

WO = "Atlas/WorldOps"
RESULT = "Atlas/Result"
GOLD = [1, 0.85, 0.3, 1]
GREY = [0.6, 0.6, 0.6, 1]
DEPTH = 330


def click(handler, w, h, target=""):
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "UIButton"},
            {"type": "ButtonMessage", "target": ref(target), "functionName": handler}]


def btn(name, pos, handler, caption, w=180, h=56, sprite_name="button-green", target="", depth=20, active=True):
    return node(name, pos, [sprite(sprite_name, w, h, depth, spriteType="Sliced")] + click(handler, w, h, target),
                [node("Label", (0, 0), [label(caption, w - 16, h - 12, depth + 1, 22)])], active=active)


def panel_bg(name, pos, w, h, depth=2, color=(0.1, 0.12, 0.15, 0.95)):
    return node(name, pos, [sprite("box-bg", w, h, depth, spriteType="Sliced", color=list(color))])


def backdrop():
    return node("Backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0.04, 0.05, 0.07, 1]),
                                        {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])


def tab_bar(names, handlers, root_name):
    tabs = []
    for i, (t, h) in enumerate(zip(names, handlers)):
        tabs.append(node("Tab%d" % i, (i * 170, 0), [sprite("tab-normal", 160, 48, 11, spriteType="Sliced")]
                         + click(h, 160, 48), [
                             node("Icon", (-58, 0), [sprite("tab-choose", 20, 20, 12)]),
                             node("Name", (12, 0), [label(t, 120, 36, 12, 20)])]))
    return node("TabBar", (-520, 262), children=tabs)


def tab_refs(count, bar="TabBar", content_of=None):
    refs = {}
    for i in range(count):
        refs["tabButton%d" % i] = ref("%s/Tab%d" % (bar, i))
        refs["tabIcon%d" % i] = ref("%s/Tab%d/Icon" % (bar, i))
        refs["tabName%d" % i] = ref("%s/Tab%d/Name" % (bar, i))
        refs["tabContent%d" % i] = ref(content_of(i))
    return refs


# ---- rows ----

def reward_pair(prefix, x, depth):
    return [node(prefix + "Icon", (x, 0), [sprite("Icon_Gold1", 40, 40, depth, atlas=RESULT)]),
            node(prefix + "Num", (x - 40, 0), [label("0", 70, 26, depth + 1, 18, pivot="Right")])]


def ranking_row():
    """A global ranking row: place (medal or text), flag, name, score and the band's two rewards,
    beside the band's gun picture (Type1) or alone (Type2)."""
    return node("GRankingItem", (0, 0), [
        {"type": "GRankingItemUI", "PlayerName": ref("PlayerName"), "ScoreNum": ref("ScoreNum"),
         "RankText": ref("RankText"), "Flag": ref("Flag"), "ScoreIcon": ref("ScoreIcon"),
         "RankIcon": ref("RankIcon"), "Highlight": ref("Highlight"), "Line": ref("Line"),
         "Type1": ref("Type1"), "Type2": ref("Type2"), "GunIcon": ref("Type1/Gun"),
         "rewardicon": ref("Type2/R0Icon"), "rewardnum": ref("Type2/R0Num"),
         "rewardicon1": ref("Type1/R0Icon"), "rewardnum1": ref("Type1/R0Num")}], [
        node("Highlight", (0, 0), [sprite("box-bg", 560, 60, 3, spriteType="Sliced", color=[0.35, 0.3, 0.1, 1])],
             active=False),
        node("RankText", (-240, 0), [label("-", 80, 30, 5, 22)]),
        node("RankIcon", (-240, 0), [sprite("medal_gold", 40, 40, 5, atlas=WO)], active=False),
        node("Flag", (-175, 10), [sprite("US", 36, 24, 5, atlas=WO)]),
        node("PlayerName", (-60, 10), [label("", 180, 28, 5, 20, pivot="Left")]),
        node("ScoreIcon", (-150, -14), [sprite("PvPPoint", 20, 20, 5, atlas=WO)]),
        node("ScoreNum", (-60, -14), [label("0", 140, 22, 5, 16, pivot="Left", color=GREY)]),
        node("Type1", (250, 0), children=[
            node("Gun", (-110, 0), [{"type": "UITexture", "texture": "", "width": 80, "height": 30, "depth": 6}])]
             + reward_pair("R0", 0, 6), active=False),
        node("Type2", (250, 0), children=reward_pair("R0", 0, 6), active=False),
        node("Line", (0, -32), [sprite("button-black", 560, 2, 4, color=[0.3, 0.3, 0.3, 1])])])


def matching_row():
    return node("MatchingPlayerInfo", (0, 0), children=[
        node("Back", (0, 0), [sprite("box-bg", 420, 32, 12, spriteType="Sliced", color=[0.15, 0.18, 0.22, 1])]),
        node("Flag", (-180, 0), [sprite("US", 36, 24, 13, atlas=WO)]),
        node("Name", (-150, 0), [label("", 220, 26, 13, 20, pivot="Left")]),
        node("Rank", (150, 0), [label("", 110, 24, 13, 18, color=GOLD), {"type": "RankIconControl"}])])


def tier_row(root):
    """The first ladder row (the template the panel copies); `root` is its path from the screen."""
    p = root + "/"
    return node("001.TierRankingItem", (0, 0), [
        {"type": "TierRankingItem", "goContent": ref(p + "Content"), "lbTier": ref(p + "Content/Tier"),
         "lbDNA": ref(p + "Content/DNA"), "spDNA": ref(p + "Content/DNAIcon"),
         "rewardicon": ref(p + "Content/Rewards/R0Icon"), "rewardnum": ref(p + "Content/Rewards/R0Num")}], [
        node("Content", (0, 0), children=[
            node("Back", (55, 0), [sprite("box-bg", 560, 48, 12, spriteType="Sliced", color=[0.15, 0.18, 0.22, 1])]),
            node("Tier", (-190, 0), [label("#1", 70, 30, 13, 22, color=GOLD)]),
            node("DNAIcon", (-140, 0), [sprite("PvPPoint", 24, 24, 13, atlas=WO)]),
            node("DNA", (-85, 0), [label("0", 90, 26, 13, 18)]),
            node("Rewards", (0, 0), children=reward_pair("R0", 304, 14))])])


def tier_popup():
    return node("TierRewardPopup", (0, 0), [{"type": "UIPanel", "depth": DEPTH + 10},
                                            {"type": "TierRankingRewardPopup", "goReward": ref("TierRewardPopup/Reward"),
                                              "lbInfo": ref("TierRewardPopup/Info"),
                                              "rewardicon": ref("TierRewardPopup/Reward/R0Icon"),
                                              "rewardnumber": ref("TierRewardPopup/Reward/R0Num")}], [
        node("Shade", (0, 0), [sprite("button-black", 2400, 1400, 60, color=[0, 0, 0, 0.6]),
                               {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
        panel_bg("Frame", (0, 0), 520, 300, 61),
        node("Info", (0, 90), [label("", 480, 40, 62, 26, color=GOLD)]),
        node("Reward", (0, 10), children=reward_pair("R0", 0, 63)),
        btn("BtnClaim", (0, -95), "OnClaimReward", "CLAIM", target="TierRewardPopup", depth=63)], active=False)


# ---- panels ----

def global_panel(name, mode):
    """A global ranking panel under the screen's Tabs node; refs are paths from the screen's root."""
    r = "Tabs/" + name + "/"
    return node(name, (0, 0), [{"type": "GlobalRankingUI", "regionMissionType": mode,
                             "UserRankItem": ref(r + "UserRank/Item"), "RankingItemList": ref(r + "Clip/List"),
                             "Connecting": ref(r + "Connecting"), "Timer": ref(r + "Timer")}], [
        node("Timer", (0, 200), [label("", 520, 28, 6, 18, color=GOLD)]),
        node("Connecting", (0, 0), [label("Connecting...", 300, 30, 6, 20)]),
        node("Clip", (0, 0), [{"type": "UIPanel", "depth": DEPTH + 1, "clipping": "SoftClip",
                               "clipRegion": [0, 0, 580, 340]},
                              {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring"}],
             [node("List", (0, 140))]),
        node("UserRank", (0, -210), [sprite("box-bg", 580, 66, 4, spriteType="Sliced", color=[0.2, 0.2, 0.1, 1])],
             [node("Item", (0, 0))])])


def tier_panel(name):
    """The ladder panel under the screen's Tabs node."""
    r = "Tabs/" + name + "/"
    grid = r + "Clip/Grid"
    return node(name, (0, 0), [{"type": "PersonalTierRankingUI", "template": ref(grid + "/001.TierRankingItem"),
                             "curTier": ref(r + "Header/Cur"), "grid": ref(grid),
                             "tierProgress": ref(r + "Header/Progress"), "curTierScore": ref(r + "Header/Score"),
                             "btnClaim": ref(r + "Header/BtnClaim"), "lbClaim": ref(r + "Header/BtnClaim/Label")}], [
        node("Header", (0, 170), children=[
            node("Cur", (-36, 30), [{"type": "TierRankingItem", "goContent": ref(r + "Header/Cur/Content"),
                                      "lbTier": ref(r + "Header/Cur/Content/Tier"),
                                      "lbDNA": ref(r + "Header/Cur/Content/DNA"),
                                      "spDNA": ref(r + "Header/Cur/Content/DNAIcon"),
                                      "rewardicon": ref(r + "Header/Cur/Content/Rewards/R0Icon"),
                                      "rewardnum": ref(r + "Header/Cur/Content/Rewards/R0Num")}],
                 [node("Content", (0, 0), children=[
                     node("Tier", (-190, 0), [label("#1", 70, 30, 13, 22, color=GOLD)]),
                     node("DNAIcon", (-140, 0), [sprite("PvPPoint", 24, 24, 13, atlas=WO)]),
                     node("DNA", (-85, 0), [label("0", 90, 26, 13, 18)]),
                     node("Rewards", (0, 0), children=reward_pair("R0", 304, 14))])]),
            node("Progress", (-40, -18), [{"type": "UIProgressBar", "foreground": r + "Header/Progress/Fill",
                                           "value": 0}], [
                node("Back", (0, 0), [sprite("slider-track", 400, 16, 12, spriteType="Sliced")]),
                node("Fill", (-198, 0), [sprite("slider-fill", 396, 12, 13, spriteType="Sliced", pivot="Left")])]),
            node("Score", (220, -18), [label("0/0", 120, 24, 13, 18)]),
            btn("BtnClaim", (220, 30), "OnClaimClick", "ONGOING", w=140, h=44, target="Tabs/" + name, depth=13,
                active=False)]),
        node("Clip", (-136, -33), [{"type": "UIPanel", "depth": DEPTH + 2, "clipping": "SoftClip",
                                    "clipRegion": [136, -12, 590, 350]},
                                   {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring"}],
             [node("Grid", (100, 138), [{"type": "UIGrid", "arrangement": "Vertical", "cellWidth": 560, "cellHeight": 52}],
                   [tier_row(grid + "/001.TierRankingItem")])])])


def gun_slot(name, pos, slot, handler, add_handler):
    return node(name, pos, children=[
        panel_bg("Frame", (0, 0), 460, 120, 20),
        node("Kind", (-150, 40), [label("SHOTGUN" if slot == 0 else "RIFLE", 140, 26, 22, 18, color=GOLD)]),
        node("Gun", (-60, -5), [{"type": "PVPGunItem", "icon": ref("PVPInfo/Content/%s/Gun/Icon" % name),
                                 "lbName": ref("PVPInfo/Content/%s/Gun/Name" % name),
                                 "downloadIcon": ref("PVPInfo/Content/%s/Gun/Download" % name)}]
             + click(handler, 260, 100, "PVPInfo"), [
            node("Icon", (0, 0), [{"type": "UITexture", "texture": "", "width": 200, "height": 70, "depth": 22}]),
            download_mark(23),
            node("Name", (0, -40), [label("", 220, 24, 23, 18)])]),
        node("AddGun", (-60, -5), [label("+", 80, 80, 23, 60, color=GREY)], active=False),
        node("Damage", (140, 15), [label("-/-", 150, 30, 22, 22)]),
        node("DamageCaption", (140, 40), [label("DAMAGE", 150, 20, 22, 14, color=GREY)]),
        btn("BtnUpgrade", (150, -30), "UpgradeGun%d_OnClick" % (slot + 1), "UPGRADE", w=130, h=40, target="", depth=23),
    ])


def chooser_list(kind):
    r = "PVPInfo/Chooser/%s" % kind
    return node(kind, (0, 10), [{"type": "UIPanel", "depth": DEPTH + 5, "clipping": "SoftClip",
                                 "clipRegion": [0, 0, 440, 300]},
                                {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring",
                                 "verticalScrollBar": ref(r + "Bar")}], [
        node("List", (-110, 110), [{"type": "UIGrid", "cellWidth": 220, "cellHeight": 110, "maxPerLine": 2}])],
        active=False)


def chooser():
    bar = lambda kind: node(kind + "Bar", (235, 10), [{"type": "UIScrollBar", "foreground": "PVPInfo/Chooser/%sBar/Fill" % kind,
                                                      "value": 0}], [
        node("Back", (0, 0), [sprite("slider-track", 10, 300, 40, spriteType="Sliced")]),
        node("Fill", (0, 0), [sprite("slider-fill", 8, 60, 41, spriteType="Sliced")])])
    return node("Chooser", (0, 0), [{"type": "UIPanel", "depth": DEPTH + 4}], [
        node("Shade", (0, 0), [sprite("button-black", 700, 560, 38, color=[0, 0, 0, 0.85]),
                               {"type": "UIBoxCollider", "size": [700, 560, 0]}]),
        node("Title", (0, 200), [label("CHOOSE A GUN", 400, 36, 40, 26, color=GOLD)]),
        chooser_list("ShotGun"), chooser_list("Rifle"), bar("ShotGun"), bar("Rifle"),
        btn("BtnShop", (-110, -200), "OnClickGunShop", "GUN SHOP", w=180, h=48, target="PVPInfo", depth=41),
        btn("BtnClose", (110, -200), "OnClickExitEquipGun", "CLOSE", w=180, h=48, target="PVPInfo",
            sprite_name="button-black", depth=41)], active=False)


def download_mark(depth):
    return node("Download", (0, 0), [sprite("spinner", 32, 32, depth),
                                     {"type": "RotationTween", "from": [0, 0, 0], "to": [0, 0, -360], "duration": 1,
                                      "style": "Loop"}], active=False)


def gun_cell():
    c = "PVPInfo/GunCell/"
    return node("GunCell", (0, 0), [{"type": "PVPGunItem", "icon": ref(c + "Icon"), "lbName": ref(c + "Name"),
                                     "downloadIcon": ref(c + "Download"), "checkedIcon": ref(c + "Checked")},
                                    sprite("box-bg", 210, 100, 42, spriteType="Sliced", color=[0.2, 0.22, 0.26, 1])]
                + click("OnClick", 210, 100, "PVPInfo/GunCell"), [
        node("Icon", (0, 8), [{"type": "UITexture", "texture": "", "width": 180, "height": 60, "depth": 43}]),
        download_mark(44),
        # The gun this cell's slot holds.
        node("Checked", (62, 36), [label("IN SLOT", 80, 20, 45, 14, color=[0.3, 1, 0.3, 1])], active=False),
        node("Name", (0, -36), [label("", 200, 22, 44, 16)])], active=False)


def matching_view():
    r = "PVPInfo/Matching/"
    return node("Matching", (0, 0), [{"type": "PVPMatchingPlayer", "botInfoRoot": ref(r + "Bots"),
                                      "iconWaiting": ref(r + "Waiting"), "lbTimeCountDown": ref(r + "CountDown"),
                                      "templateBotInfo": "MatchingPlayerInfo"}], [
        panel_bg("Frame", (0, 0), 480, 480, 10),
        node("Title", (0, 210), [label("OPPONENTS", 300, 30, 12, 24, color=GOLD)]),
        node("Bots", (0, 180)),
        node("CountDown", (0, -200), [label("", 420, 30, 12, 22)]),
        node("Waiting", (180, -200), [sprite("spinner", 32, 32, 12),
                                      {"type": "RotationTween", "from": [0, 0, 0], "to": [0, 0, -360], "duration": 1,
                                       "style": "Loop"}])], active=False)


def pvp_info():
    c = "PVPInfo/Content/"
    return node("PVPInfo", (320, -10), [{
        "type": "PVPInfo", "contentInfo": ref("PVPInfo/Content"), "matchingPlayer": ref("PVPInfo/Matching"),
        "popupChoiceGun": ref("PVPInfo/Chooser"), "gunItem": ref("PVPInfo/GunCell"),
        "gun_Rifle": ref(c + "SlotRifle/Gun"), "gun_ShotGun": ref(c + "SlotShotgun/Gun"),
        "gunList_ShotGun": ref("PVPInfo/Chooser/ShotGun/List"), "gunScroll_ShotGun": ref("PVPInfo/Chooser/ShotGun"),
        "gunScrollBar_ShotGun": ref("PVPInfo/Chooser/ShotGunBar"), "gunList_Rifle": ref("PVPInfo/Chooser/Rifle/List"),
        "gunScroll_Rifle": ref("PVPInfo/Chooser/Rifle"), "gunScrollBar_Rifle": ref("PVPInfo/Chooser/RifleBar")}], [
        node("Content", (0, 0), children=[
            node("Title", (0, 235), [label("YOUR LOADOUT", 400, 34, 22, 26, color=GOLD)]),
            gun_slot("SlotShotgun", (0, 140), 0, "OnClickEquipGunShotgun", None),
            gun_slot("SlotRifle", (0, 0), 1, "OnClickEquipGunRifle", None),
            node("GearCaption", (-120, -100), [label("GEAR POINTS", 200, 24, 22, 18, color=GREY)]),
            node("GearPoint", (-120, -128), [label("0", 200, 32, 22, 26)]),
            btn("BtnGear", (120, -115), "OnClickOpenGear", "GEAR", w=160, h=48, target="", depth=22),
            btn("BtnStartBattle", (0, -200), "OnPlay", "BATTLE", w=260, h=64, target="", depth=22)]),
        matching_view(), chooser(), gun_cell()])


def pvp_ui():
    c = "PVPInfo/Content/"
    refs = {"type": "PvPUI", "globalRanking": ref("Tabs/Global"), "personalTier": ref("Tabs/Personal"),
            "tierRewardPopup": ref("TierRewardPopup"), "contentPVPInfo": ref("PVPInfo"),
            "lbGearPoint": ref(c + "GearPoint"), "btnStartBattle": ref(c + "BtnStartBattle"),
            "btnExit": ref("BtnBack"), "btnNext": ref(c + "BtnGear"), "iconWaiting": ref("Waiting"),
            "btnBack": ref("BtnBack"), "tabBar": ref("TabBar"), "globalList": ref("Tabs/Global/Clip"),
            "rankRow": ref("Tabs/Global/UserRank"), "personalPanel": ref("Tabs/Personal/Clip"),
            "personalHeader": ref("Tabs/Personal/Header")}
    for s, slot in ((0, "SlotShotgun"), (1, "SlotRifle")):
        refs["lbDamage%d" % s] = ref(c + slot + "/Damage")
        refs["addGun%d" % s] = ref(c + slot + "/AddGun")
        refs["gunIcon%d" % s] = ref(c + slot + "/Gun")
        refs["btnUpgrade%d" % s] = ref(c + slot + "/BtnUpgrade")
    refs.update(tab_refs(2, content_of=lambda i: "Tabs/" + ("Global", "Personal")[i]))
    return node("PvPUI", (0, 0), [{"type": "UIPanel", "depth": DEPTH}, refs], [
        backdrop(),
        node("Title", (-300, 318), [label("PVP ARENA", 400, 40, 10, 30, color=GOLD)]),
        back_key(node("BtnBack", (-590, 310), [sprite("arrow-left", 60, 60, 11)] + click("Hide", 60, 60))),
        tab_bar(["GLOBAL", "TIERS"], ["GlobalRankingOnClick", "PersonalRankingOnClick"], "PvPUI"),
        node("Tabs", (-300, -20), children=[panel_bg("Frame", (0, 0), 600, 500, 1),
                                            global_panel("Global", 5), tier_panel("Personal")]),
        pvp_info(),
        node("Waiting", (0, 0), [{"type": "UIPanel", "depth": DEPTH + 9}, sprite("spinner", 64, 64, 50),
                                 {"type": "RotationTween", "from": [0, 0, 0], "to": [0, 0, -360], "duration": 1,
                                  "style": "Loop"}], active=False),
        tier_popup()], active=False)


# ---- world ops ----

def require_item(name, pos, handler, depth=22):
    return node(name, pos, [sprite("box-bg", 260, 44, depth, spriteType="Sliced", color=[0.16, 0.18, 0.22, 1])]
                + (click(handler, 260, 44) if handler else []), [
        node("Status", (-112, 0), [sprite("box-bg", 20, 20, depth + 1, color=[0, 1, 0, 1])]),
        node("Name", (-40, 0), [label("", 120, 30, depth + 1, 18, pivot="Left")]),
        node("Value", (90, 0), [label("", 100, 30, depth + 1, 18, color=GOLD)])])


def item_refs(key, path):
    return {key: ref(path), key + "Name": ref(path + "/Name"), key + "Value": ref(path + "/Value"),
            key + "Status": ref(path + "/Status")}


def gun_card():
    """A required gun: layout 1 its picture and name, layout 2 also its region and damage range."""
    c = "GunCard/"
    tex = lambda w, h: {"type": "UITexture", "texture": "", "width": w, "height": h, "depth": 47}
    refs = {"type": "RequiredGunItem", "Type1": ref(c + "Type1"), "Type2": ref(c + "Type2"),
            "gunImage1": ref(c + "Type1/Image"), "gunName1": ref(c + "Type1/Name"),
            "gunImage2": ref(c + "Type2/Image"), "gunName2": ref(c + "Type2/Name"),
            "gunRegion2": ref(c + "Type2/Region"), "minDamage2": ref(c + "Type2/MinDamage"),
            "maxDamage2": ref(c + "Type2/MaxDamage")}
    return node("GunCard", (0, 0), [refs, sprite("box-bg", 230, 180, 46, spriteType="Sliced",
                                                 color=[0.2, 0.22, 0.26, 1])], [
        node("Type1", (0, 0), children=[node("Image", (0, 15), [tex(200, 80)]),
                                        node("Name", (0, -70), [label("", 210, 26, 47, 18)])], active=False),
        node("Type2", (0, 0), children=[node("Image", (0, 45), [tex(180, 64)]),
                                        node("Name", (0, -2), [label("", 210, 24, 47, 18, color=GOLD)]),
                                        node("Region", (0, -28), [label("", 210, 20, 47, 14, color=GREY)]),
                                        node("MinDamage", (0, -52), [label("", 210, 20, 47, 14)]),
                                        node("MaxDamage", (0, -74), [label("", 210, 20, 47, 14)])], active=False)],
        active=False)


def world_ops_ui():
    d = "Diff/"
    refs = {"type": "WorldOpsUI", "lbDiffName": ref(d + "Name"), "lbDiffDes": ref(d + "Des"), "lbReward": ref(d + "Reward"),
            "lbEquip": ref("GunList/Buttons/BtnEquip/Label"), "mixedMarker": ref(d + "Mixed"),
            "gunListPopup": ref("GunList"), "gunCardList": ref("GunList/Clip/Cards"),
            "gunCardTemplate": ref("GunCard"), "btnEquip": ref("GunList/Buttons/BtnEquip"),
            "buttonGrid": ref("GunList/Buttons"), "damageWarningPopup": ref("DamageWarning"),
            "iconWaiting": ref("Waiting"), "btnBack": ref("BtnBack"), "tabBar": ref("TabBar"),
            "globalList": ref("Tabs/Global/Clip"), "rankRow": ref("Tabs/Global/UserRank"),
            "personalPanel": ref("Tabs/Personal/Clip"), "personalHeader": ref("Tabs/Personal/Header"),
            "chestSlots": ref("Tabs/Chest/Slots"), "chestInfo": ref("Tabs/Chest/Info"),
            "globalRanking": ref("Tabs/Global"), "personalTier": ref("Tabs/Personal"),
            "tierRewardPopup": ref("TierRewardPopup")}
    refs.update(item_refs("gunItem", d + "GunReq"))
    refs.update(item_refs("damageItem", d + "DamageReq"))
    refs.update(item_refs("popupGunItem", "GunList/Single"))
    refs.update(item_refs("warningDamageItem", "DamageWarning/Item"))
    refs.update(tab_refs(4, content_of=lambda i: "Tabs/" + ("Chest", "Global", "Personal", "Squad")[i]))
    diff = node("Diff", (320, 0), children=[
        panel_bg("Frame", (0, 0), 500, 540, 20),
        node("Caption", (0, 235), [label("DIFFICULTY", 300, 26, 22, 18, color=GREY)]),
        btn("Prev", (-200, 195), "DiffPre", "<", w=60, h=50, depth=22),
        node("Name", (0, 195), [label("", 300, 40, 22, 30, color=GOLD)]),
        btn("Next", (200, 195), "DiffNext", ">", w=60, h=50, depth=22),
        node("Des", (0, 140), [label("Hold out, score big, climb the ladder.", 440, 30, 22, 16, color=GREY)]),
        node("RewardCaption", (-60, 95), [label("MAX SCORE", 160, 26, 22, 16, color=GREY)]),
        node("RewardIcon", (40, 95), [sprite("EventIconWM", 28, 28, 22, atlas=WO)]),
        node("Reward", (120, 95), [label("0", 140, 30, 22, 24)]),
        node("ReqCaption", (0, 40), [label("REQUIREMENTS", 300, 26, 22, 18, color=GREY)]),
        require_item("GunReq", (0, 0), "RequiredGunOnClick"),
        node("Mixed", (0, 0), [label("LISTED GUNS ONLY", 260, 30, 23, 18, color=[1, 0.4, 0.3, 1])], active=False),
        require_item("DamageReq", (0, -55), "RequiredDamageOnClick"),
        btn("BtnMods", (-110, -200), "SetMods_OnClick", "MODS", w=160, h=52, sprite_name="button-black", depth=22),
        btn("BtnPlay", (110, -200), "OnPlay", "PLAY", w=200, h=64, depth=22)])
    gun_list = node("GunList", (0, 0), [{"type": "UIPanel", "depth": DEPTH + 6}], [
        node("Shade", (0, 0), [sprite("button-black", 2400, 1400, 40, color=[0, 0, 0, 0.75]),
                               {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
        panel_bg("Frame", (0, 0), 800, 420, 41),
        node("Title", (0, 170), [label("THIS MISSION NEEDS", 500, 34, 42, 24, color=GOLD)]),
        require_item("Single", (0, 60), None, depth=42),
        node("Clip", (0, 40), [{"type": "UIPanel", "depth": DEPTH + 7, "clipping": "SoftClip",
                                "clipRegion": [0, 0, 760, 200]},
                               {"type": "UIScrollView", "movement": "Horizontal", "dragEffect": "MomentumAndSpring"}],
             [node("Cards", (0, 0))]),
        node("Buttons", (0, -150), [{"type": "UIGrid", "cellWidth": 240, "cellHeight": 70, "pivot": "Center"}], [
            btn("BtnEquip", (0, 0), "EquipGunOnClick", "EQUIP", w=220, h=60, depth=43),
            btn("BtnShop", (0, 0), "WeaponShopOnClick", "GUN SHOP", w=220, h=60, depth=43),
            btn("BtnClose", (0, 0), "CloseGunListPopup", "CLOSE", w=220, h=60, sprite_name="button-black", depth=43)])],
        active=False)
    warning = node("DamageWarning", (0, 0), [{"type": "UIPanel", "depth": DEPTH + 6}], [
        node("Shade", (0, 0), [sprite("button-black", 2400, 1400, 40, color=[0, 0, 0, 0.75]),
                               {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
        panel_bg("Frame", (0, 0), 560, 300, 41),
        node("Title", (0, 100), [label("YOUR GUN IS TOO WEAK", 500, 34, 42, 24, color=GOLD)]),
        require_item("Item", (0, 20), None, depth=42),
        btn("BtnUpgrade", (-110, -90), "UpgradeGunOnClick", "UPGRADE", w=200, h=56, depth=43),
        btn("BtnClose", (110, -90), "CloseDamageWarningPopup", "CLOSE", w=200, h=56, sprite_name="button-black",
            depth=43)], active=False)
    card = gun_card()
    chest = node("Chest", (0, 0), children=[
        # The battle chest strip: where a player opens, unlocks and speeds the chests world-ops wins pay.
        # Its slots and chest button span 775 units: scaled and centred in the tab's 600-wide frame.
        {"template": "Prefab/UI/LootBoxShop/BattleChestUI", "name": "Slots", "position": [-17, 60, 0],
         "scale": [0.75, 0.75, 0.75]},
        node("Info", (0, -150), [label("Win world-ops battles to earn chests.", 520, 30, 6, 18, color=GREY)])])
    squad = node("Squad", (0, 0), [label("Squads are coming.", 400, 30, 6, 20, color=GREY)], active=False)
    return node("WorldOpsUI", (0, 0), [{"type": "UIPanel", "depth": DEPTH}, refs], [
        backdrop(),
        node("Title", (-300, 318), [label("WORLD OPS", 400, 40, 10, 30, color=GOLD)]),
        back_key(node("BtnBack", (-590, 310), [sprite("arrow-left", 60, 60, 11)] + click("Hide", 60, 60))),
        tab_bar(["CHESTS", "GLOBAL", "TIERS", "SQUAD"],
                ["ChestOnClick", "GlobalRankingOnClick", "PersonalRankingOnClick", "SquadRankingOnClick"], "WorldOpsUI"),
        node("Tabs", (-300, -20), children=[panel_bg("Frame", (0, 0), 600, 500, 1), chest,
                                            global_panel("Global", 4), tier_panel("Personal"), squad]),
        diff, gun_list, warning, card,
        node("Waiting", (0, 0), [{"type": "UIPanel", "depth": DEPTH + 9}, sprite("spinner", 64, 64, 50),
                                 {"type": "RotationTween", "from": [0, 0, 0], "to": [0, 0, -360], "duration": 1,
                                  "style": "Loop"}], active=False),
        tier_popup()], active=False)


# ---- the rank list ----

def rank_badge():
    """One row of the rank list: the layered badge (tools/make_map_screens.py) and the level's text."""
    control, badge = pvp_rank_badge("RankIcon/Icon", 64)
    return node("RankIcon", (0, 0), children=[
        node("Icon", (-60, 0), [control], [badge]),
        node("Level", (40, 0), [label("Rank 1", 140, 30, DEPTH + 20, 22, pivot="Left")])], active=False)


def pvp_rank_info():
    return node("PvPRankInfo", (0, 0), [{"type": "UIPanel", "depth": DEPTH + 10},
                                        {"type": "PvPRankInfo", "scrollView": ref("Frame/Clip"),
                                         "rankList": ref("Frame/Clip/List"), "rankIcon": ref("RankIcon")}], [
        backdrop(),
        node("Frame", (0, 0), children=[
            panel_bg("Back", (0, 0), 520, 560, 1),
            node("Title", (0, 245), [label("PVP RANKS", 400, 40, 10, 30, color=GOLD)]),
            node("Clip", (0, 0), [{"type": "UIPanel", "depth": DEPTH + 11, "clipping": "SoftClip",
                                   "clipRegion": [0, 0, 480, 420]},
                                  {"type": "UIScrollView", "movement": "Vertical", "dragEffect": "MomentumAndSpring"}],
                 [node("List", (0, 170), [{"type": "UIGrid", "arrangement": "Vertical", "cellWidth": 480,
                                          "cellHeight": 76}])]),
            back_key(btn("BtnClose", (0, -245), "Close_OnClick", "CLOSE", w=200, depth=20))]),
        rank_badge()], active=False)


# ---- the battle's screens ----

BOARD_W = 760
ROW_H = 34
# x of each column of the score board, from its centre.
COLUMNS = {"Position": -355, "Rank": -315, "Flag": -272, "Name": -250, "Armour": 40, "Gun": 140, "KillDead": 245,
           "Score": 330}
RESPAWN_DEPTH = 100  # over the HUD (20), under the pause screen (150)
FEED_DEPTH = 30


def score_row(root):
    """The board's row template; `root` is its path from the screen."""
    p = root + "/"
    rank_control, badge = pvp_rank_badge(p + "Rank", 28)
    c = COLUMNS
    text = lambda name, x, w, **extra: node(name, (x, 0), [label("", w, 26, 8, 18, **extra)])
    return node("Row", (0, 0), [{"type": "PVPBattleScoreItem", "lbPosition": ref(p + "Position"),
                                 "lbName": ref(p + "Name"), "lbArmour": ref(p + "Armour"),
                                 "lbKillDead": ref(p + "KillDead"), "lbScore": ref(p + "Score"),
                                 "rankIcon": ref(p + "Rank"), "flag": ref(p + "Flag"),
                                 "highlightBG": ref(p + "Highlight"), "gunPicture": ref(p + "Gun")}], [
        node("Back", (0, 0), [sprite("box-bg", BOARD_W - 20, ROW_H - 2, 4, spriteType="Sliced",
                                     color=[0.14, 0.16, 0.2, 1])]),
        # A plain light sprite, so the killer's red and the player's blue show at their own strength.
        node("Highlight", (0, 0), [sprite("bar-hat", BOARD_W - 20, ROW_H - 2, 5, atlas="Atlas/Hud",
                                          color=[0, 0, 1, 0.392])]),
        text("Position", c["Position"], 40, color=GOLD),
        node("Rank", (c["Rank"], 0), [rank_control], [badge]),
        node("Flag", (c["Flag"], 0), [sprite("US", 30, 20, 8, atlas=WO)]),
        text("Name", c["Name"] + 105, 210, alignment="Left"),
        text("Armour", c["Armour"], 90),
        # A light plate under the gun: the guns' own dark finishes vanish on the row's dark back.
        node("GunPlate", (c["Gun"], 0), [sprite("bar-hat", 60, 22, 6, atlas="Atlas/Hud",
                                                 color=[0.8, 0.82, 0.86, 1])]),
        node("Gun", (c["Gun"], 0), [{"type": "UITexture", "texture": "", "width": 80, "height": 26, "depth": 8}]),
        text("KillDead", c["KillDead"], 90),
        text("Score", c["Score"], 90, color=GOLD)], active=False)


def score_board(root, pos):
    """A score board under the screen's node `root` (its path from the screen, ending in "/")."""
    b = root + "Board/"
    c = COLUMNS
    head = lambda caption, x, w, **extra: node("H" + caption.replace("/", ""), (x, 0),
                                               [label(caption, w, 24, 7, 15, color=GREY, **extra)])
    return node("Board", pos, [{"type": "PVPBattleScore", "template": ref(b + "Row"), "grid": ref(b + "Grid")}], [
        # From the header's top to just under the eleventh row.
        panel_bg("Frame", (0, 12), BOARD_W, 11 * ROW_H + 50, 2),
        node("Header", (0, 6 * ROW_H), children=[
            head("#", c["Position"], 40), head("PLAYER", c["Name"] + 105, 210, alignment="Left"),
            head("ARMOUR", c["Armour"], 90), head("GUN", c["Gun"], 90), head("K/D", c["KillDead"], 90),
            head("SCORE", c["Score"], 90)]),
        node("Grid", (0, 5 * ROW_H), [{"type": "UIGrid", "arrangement": "Vertical", "cellWidth": BOARD_W,
                                      "cellHeight": ROW_H}]),
        score_row(b + "Row")])


def respawn_ui():
    c = "Content/"
    refs = {"type": "PVPRespawnUI", "content": ref("Content"), "battlescoreboard": ref(c + "Board"),
            "btnRespawn": ref(c + "BtnRespawn"), "lbCountdown": ref(c + "Countdown"),
            "lbRemaining": ref(c + "TimeLeft")}
    pause = anchored(node("BtnPause", (590, 315), [sprite("button-black", 64, 64, 20, spriteType="Sliced")]
                          + click("OnClickIGM", 64, 64), [node("Label", (0, 0), [label("II", 40, 40, 21, 28)])]),
                     "TopRight", (590, 315))
    return node("PVPRespawnUI", (0, 0), [{"type": "UIPanel", "depth": RESPAWN_DEPTH}, refs], [
        node("Content", (0, 0), children=[
            node("Shade", (0, 0), [sprite("button-black", 2400, 1400, 0, color=[0.05, 0, 0, 0.7]),
                                   {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
            node("Title", (0, 318), [label("YOU WERE KILLED", 500, 44, 10, 32, color=[1, 0.35, 0.3, 1])]),
            anchored(node("TimeCaption", (440, 318), [label("TIME LEFT", 160, 24, 10, 16, color=GREY)]),
                     "TopRight", (440, 318)),
            anchored(node("TimeLeft", (440, 292), [label("", 160, 30, 10, 24)]), "TopRight", (440, 292)),
            score_board(c, (0, 45)),
            node("Countdown", (-170, -275), [label("", 360, 40, 10, 28)]),
            btn("BtnRespawn", (170, -275), "OnRespawnClick", "", w=260, h=64, target="", depth=20),
            node("RespawnGold", (170, -275), children=[
                node("Caption", (-40, 0), [label("RESPAWN", 140, 30, 22, 22)]),
                node("Icon", (50, 0), [sprite("Icon_Gold0", 30, 30, 22)]),
                node("Price", (85, 0), [label("10", 40, 30, 22, 22, color=GOLD)])]),
            pause], active=False)])


def feed_line(root):
    """The kill feed's line template: names, flags and the gun over a background as wide as they
    are; it fades after five seconds and steps up as newer lines come."""
    p = root + "/"
    name = lambda n: node(n, (0, 0), [label("", 120, 26, 33, 18, overflow="ResizeFreely", pivot="Left")])
    flag = lambda n: node(n, (0, 0), [sprite("US", 30, 20, 33, atlas=WO, pivot="Left")])
    return node("Line", (0, 0), [{"type": "PVPKillerLogItem", "flag1": ref(p + "Flag1"), "name1": ref(p + "Name1"),
                                  "kill_grenade": ref(p + "Grenade"), "kill_gun": ref(p + "Gun"),
                                  "flag2": ref(p + "Flag2"), "name2": ref(p + "Name2"), "BG": ref(p + "BG"),
                                  "tweenalpha": ref(root), "tweenpos": ref(root)},
                                 {"type": "AlphaTween", "from": 1, "to": 0, "delay": 5, "duration": 1,
                                  "isEffectAll": True, "enabled": False},
                                 {"type": "PositionTween", "duration": 0.25, "enabled": False}], [
        node("BG", (-8, 0), [sprite("box-bg", 300, 34, 31, spriteType="Sliced", pivot="Left",
                                    color=[0.06, 0.07, 0.09, 1])]),
        flag("Flag1"), name("Name1"),
        node("Gun", (0, 0), [{"type": "UITexture", "texture": "", "width": 60, "height": 24, "depth": 33}]),
        node("Grenade", (0, 0), [sprite("icon_grenade", 26, 26, 33)]),
        flag("Flag2"), name("Name2")], active=False)


def killer_log():
    feed = node("PVPKillerLog", (0, 0), [{"type": "UIPanel", "depth": FEED_DEPTH},
                                         {"type": "PVPKillerLog", "template": ref("Line")}], [feed_line("Line")])
    # Mid-left: clear of the health bars above and the grenade and aid buttons below.
    return anchored(feed, "TopLeft", (-625, -20))


def pvp_result():
    r = "Panel/"
    w = r + "Reward/"
    refs = {"type": "PVPResultUI", "battlescoreboard": ref(r + "Board"), "goBtnVideo": ref(w + "BtnVideo"),
            "lbx2Cash": ref(w + "BtnVideo/Label"), "lbPlace": ref(w + "Place"), "btnNext": ref(w + "BtnClose"),
            "lbRankPoint": ref(w + "RankPoint"), "lbLevelBar": ref(w + "Level/BarText"),
            "curLevelIcon": ref(w + "Level/Cur"), "nextLevelIcon": ref(w + "Level/Next"),
            "levelBar": ref(w + "Level/Bar"), "lbScoreCount": ref(w + "Counts/Score/Value"),
            "lbLevelReward": ref(w + "Counts/LevelReward/Value"), "lbRankReward": ref(w + "Counts/RankReward/Value"),
            "lbTotalCount": ref(w + "Counts/Total/Value"), "battleReward": ref(w[:-1]),
            "cheatObj": ref(r + "Cheat"), "rankPoint": ref(r + "Cheat/RankPoint"),
            "cheatExpInput": ref(r + "Cheat/ExpInput"), "cheatExpButton": ref(r + "Cheat/BtnUpExp")}
    cur_control, cur_badge = pvp_rank_badge(w + "Level/Cur", 56)
    next_control, next_badge = pvp_rank_badge(w + "Level/Next", 56)
    pop = {"type": "ScaleTween", "from": [1.4, 1.4, 1], "to": [1, 1, 1], "duration": 0.25, "enabled": False}

    def count(name, y, caption, big=False):
        size = 30 if big else 24
        return node(name, (0, y), children=[
            node("Caption", (-40, 0), [label(caption, 170, 30, 12, 18, color=GREY, alignment="Left")]),
            node("Icon", (75, 0), [sprite("Icon_Medal0", 30, 30, 12, atlas=RESULT)]),
            node("Value", (140, 0), [label("0", 100, 34, 12, size, color=GOLD if big else [1, 1, 1, 1]), pop])])

    reward = node("Reward", (400, -10), children=[
        panel_bg("Frame", (0, 0), 390, 540, 2),
        node("Place", (0, 235), [label("#0", 200, 48, 10, 40, color=GOLD)]),
        node("RankPointCaption", (-80, 190), [label("BATTLE SCORE", 180, 24, 10, 16, color=GREY)]),
        node("RankPoint", (80, 190), [label("0", 120, 28, 10, 22)]),
        node("Level", (0, 105), children=[
            node("Cur", (-140, 0), [cur_control], [cur_badge]),
            node("Next", (140, 0), [next_control], [next_badge]),
            node("Bar", (0, 0), [{"type": "UIProgressBar", "foreground": w + "Level/Bar/Fill", "value": 0}], [
                node("Back", (0, 0), [sprite("slider-track", 200, 18, 12, spriteType="Sliced")]),
                node("Fill", (-98, 0), [sprite("slider-fill", 196, 14, 13, spriteType="Sliced", pivot="Left")])]),
            node("BarText", (0, -28), [label("0 / 0", 200, 24, 12, 16)])]),
        node("Counts", (-40, 0), children=[
            count("Score", 0, "SCORE"), count("LevelReward", -42, "LEVEL REWARD"),
            count("RankReward", -84, "PLACE REWARD"),
            node("Line", (40, -110), [sprite("button-black", 320, 2, 12, color=[0.4, 0.4, 0.4, 1])]),
            count("Total", -138, "TOTAL", big=True)]),
        btn("BtnVideo", (0, -200), "OnClickShowVideoAds", "x2", w=160, h=52, active=False),
        btn("BtnClose", (0, -235), "Close", "CONTINUE", w=220, h=56, active=False)])
    return node("PVPResultUI", (0, 0), [{"type": "UIPanel", "depth": DEPTH + 20}, refs,
                                        {"type": "ScaleTween", "from": [0.9, 0.9, 1], "to": [1, 1, 1],
                                         "duration": 0.3, "onFinished": [{"target": ref(""),
                                                                          "method": "OnFinishScale"}]}], [
        backdrop(),
        node("Panel", (0, 0), children=[
            node("Title", (-230, 318), [label("BATTLE RESULT", 400, 40, 10, 30, color=GOLD)]),
            score_board(r, (-200, 20)), reward, result_cheats(r)])], active=False)


def result_cheats(root):
    """The developer row under the board (shown with cheats on): the rank point's steps, a PvP level
    up and typed experience."""
    c = root + "Cheat"
    small = lambda name, x, handler, caption, w=56: btn(name, (x, 0), handler, caption, w=w, h=44,
                                                        sprite_name="button-black", depth=22)
    return node("Cheat", (-200, -258), children=[
        panel_bg("Frame", (0, 0), 760, 64, 20, color=(0.3, 0.1, 0.1, 0.9)),
        node("Caption", (-300, 0), [label("DEV", 80, 30, 22, 18, color=GREY)]),
        small("BtnMinus", -230, "Cheat_DesPoint_OnClick", "-"),
        node("RankPoint", (-170, 0), [label("0", 60, 30, 22, 22)]),
        small("BtnPlus", -110, "Cheat_IncPoint_OnClick", "+"),
        small("BtnUpRank", 0, "Cheat_UpRank_OnClick", "LEVEL +1", w=140),
        node("ExpInput", (150, 0), [sprite("button-black", 130, 44, 21),
                                    {"type": "UIBoxCollider", "size": [130, 44, 0]},
                                    {"type": "UIInput", "label": c + "/ExpInput/Label", "characterLimit": 7}],
             [node("Label", (0, 0), [label("", 120, 32, 22, 22, supportEncoding=False)])]),
        small("BtnUpExp", 290, "Cheat_UpExp_OnClick", "ADD XP", w=130)], active=False)


# ---- the season reward popup ----

def reward_popup():
    """The claim of an ended season's place, or the introduction of the running season's rewards."""
    m = "MainContent/"
    refs = {"type": "GlobalRewardPopup", "Title": ref(m + "Title"), "YourRank": ref(m + "YourRank"),
            "GunName": ref(m + "Gun/Name"), "Gun": ref(m + "Gun"), "GunImage": ref(m + "Gun/Image"),
            "MainContent": ref("MainContent"), "WaitingPopup": ref("Waiting"),
            "btnClaimRewards": ref(m + "BtnClaim"), "btnClose": ref(m + "BtnClose"),
            "btnGoToWOps": ref(m + "BtnGoTo")}
    items = []
    for i, x in ((1, -90), (2, 90)):
        item = m + "Items/Item%d" % i
        refs["Item%d" % i] = ref(item)
        refs["ItemIcon%d" % i] = ref(item + "/Icon")
        refs["ItemAmount%d" % i] = ref(item + "/Amount")
        items.append(node("Item%d" % i, (x, 0), children=[
            node("Icon", (0, 20), [sprite("Icon_Gold1", 48, 48, 24, atlas=RESULT)]),
            node("Amount", (0, -30), [label("0", 150, 32, 24, 24, color=GOLD)])]))
    return node("GlobalRewardPopup", (0, 0), [{"type": "UIPanel", "depth": DEPTH + 30}, refs], [
        node("Shade", (0, 0), [sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                               {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
        node("MainContent", (0, 0), children=[
            panel_bg("Frame", (0, 0), 560, 460, 20),
            node("Title", (0, 190), [label("", 500, 40, 22, 28, color=GOLD)]),
            node("YourRank", (0, 145), [label("", 500, 30, 22, 20)]),
            node("Gun", (0, 60), children=[
                node("Image", (0, 10), [{"type": "UITexture", "texture": "", "width": 240, "height": 90, "depth": 23}]),
                node("Name", (0, -50), [label("", 300, 28, 23, 20)])]),
            node("Items", (0, -40), children=items),
            btn("BtnClaim", (0, -180), "Collect_OnClick", "COLLECT", w=220, target="", depth=24),
            btn("BtnClose", (-120, -180), "OnClick_Close", "CLOSE", w=200, sprite_name="button-black", target="",
                depth=24),
            btn("BtnGoTo", (120, -180), "OnClick_GoToWOps", "GO", w=200, target="", depth=24)]),
        node("Waiting", (0, 0), [sprite("spinner", 64, 64, 30),
                                 {"type": "RotationTween", "from": [0, 0, 0], "to": [0, 0, -360], "duration": 1,
                                  "style": "Loop"}], active=False)], active=False)


if __name__ == "__main__":
    write("Prefab/UI/PvP/PvPUI.json", pvp_ui())
    write("Prefab/UI/PvP/WorldOpsUI.json", world_ops_ui())
    write("Prefab/UI/PvP/GRankingItem.json", ranking_row())
    write("Prefab/UI/PvP/MatchingPlayerInfo.json", matching_row())
    write("Prefab/UI/PvP/PvPRankInfo.json", pvp_rank_info())
    write("Prefab/UI/PvP/PVPResultUI.json", pvp_result())
    write("Prefab/UI/PvP/PVPRespawnUI.json", respawn_ui())
    write("Prefab/UI/PvP/PVPKillerLog.json", killer_log())
    write("Prefab/UI/PvP/GlobalRewardPopup.json", reward_popup())
