#!/usr/bin/env python3
"""Writes the quest screen's template (content/Prefab/UI/GuiManager/_UICamera/0GuiQuest.json): the
rank head with its skull bar and rank-up button, three main-quest rows, the daily-task tab with its
row template, the live event's task tab, the tabs with their badges and the exit button.

Also writes the Quests atlas recipe (tools/atlas/recipes/Quests.json: the skull, the tip mark and the
six achievement medals "KillZombies1" to "KillZombies6"); the atlas maker turns it into content/Atlas.

Run from tools/. Rerunning gives the same files. Other sprites come from the shell atlas (Atlas/Shell).
"""
import json
import math
from pathlib import Path

from make_option_screens import frame
from make_shell_screens import UI_LAYER, anchored, label, node, ref, sprite, write

ROOT = ""
GOLD = [1, 0.85, 0.3, 1]
QUESTS = "Atlas/Quests"
BONE, DARK = [232, 226, 206, 255], [40, 32, 28, 255]
# Bronze, silver, gold, jade, ruby, sapphire: a medal per fifth of the achievements' skulls.
MEDAL_COLOURS = [[176, 112, 62], [186, 190, 200], [236, 190, 40], [84, 196, 140], [206, 52, 72], [86, 132, 236]]


def quest_sprite(name, w, h, depth, **extra):
    return sprite(name, w, h, depth, atlas=QUESTS, **extra)


def star(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points - math.pi / 2
        corners.append([round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)])
    return corners


def skull_picture():
    return {"name": "skull", "shape": "picture", "width": 64, "height": 64, "layers": [
        {"kind": "disc", "at": [32, 27], "radius": 22, "color": BONE},
        {"kind": "polygon", "points": [[19, 36], [45, 36], [42, 56], [22, 56]], "color": BONE},
        {"kind": "disc", "at": [24, 29], "radius": 6.5, "color": DARK},
        {"kind": "disc", "at": [40, 29], "radius": 6.5, "color": DARK},
        {"kind": "polygon", "points": [[32, 35], [28, 43], [36, 43]], "color": DARK},
        {"kind": "path", "points": [[23, 50], [41, 50]], "color": DARK, "thickness": 2},
        {"kind": "path", "points": [[28, 46], [28, 56]], "color": DARK, "thickness": 2},
        {"kind": "path", "points": [[36, 46], [36, 56]], "color": DARK, "thickness": 2}]}


def tip_picture():
    white = [255, 255, 255, 255]
    return {"name": "tip", "shape": "picture", "width": 40, "height": 40, "layers": [
        {"kind": "disc", "at": [20, 20], "radius": 18, "color": [232, 113, 23, 255], "ring": [120, 52, 8, 255],
         "thickness": 2},
        {"kind": "polygon", "points": [[17, 8], [23, 8], [22, 25], [18, 25]], "color": white},
        {"kind": "disc", "at": [20, 31], "radius": 3, "color": white}]}


def medal_picture(n):
    r, g, b = MEDAL_COLOURS[n - 1]
    face, rim = [r, g, b, 255], [r * 3 // 5, g * 3 // 5, b * 3 // 5, 255]
    layers = [
        {"kind": "polygon", "points": [[22, 2], [36, 2], [44, 30], [30, 30]], "color": [170, 40, 40, 255]},
        {"kind": "polygon", "points": [[44, 2], [58, 2], [50, 30], [36, 30]], "color": [40, 70, 170, 255]},
        {"kind": "disc", "at": [40, 50], "radius": 27, "color": face, "ring": rim, "thickness": 4},
        {"kind": "polygon", "points": star(40, 50, 15, 6.5), "color": [255, 246, 214, 255], "outline": rim,
         "thickness": 1.5}]
    # One pip per medal step along the rim's foot.
    for i in range(n):
        x = 40 + (i - (n - 1) / 2) * 7
        layers.append({"kind": "disc", "at": [round(x, 2), 71], "radius": 2.5, "color": [255, 255, 255, 255]})
    return {"name": f"KillZombies{n}", "shape": "picture", "width": 80, "height": 80, "layers": layers}


def quests_recipe():
    return {"atlas": "Quests", "padding": 2,
            "sprites": [skull_picture(), tip_picture()] + [medal_picture(n) for n in range(1, 7)]}


# A claim that cannot pay yet must not read as live: it turns grey, not a darker green.
CLAIM_OFF = {"disabledSprite": "button-black", "disabledColor": [0.55, 0.55, 0.55, 1]}


def click(handler, w, h, target=ROOT, button=None):
    message = {"type": "ButtonMessage", "functionName": handler}
    if target is not None:
        message["target"] = ref(target)
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "UIButton", **(button or {})}, message]


def btn(name, pos, handler, caption, w=180, h=56, target=ROOT, sprite_name="button-green", extra=(), button=None):
    return node(name, pos, [sprite(sprite_name, w, h, 14)] + click(handler, w, h, target, button) + list(extra),
                [node("Label", (0, 0), [label(caption, w - 16, h - 12, 15, 22)])])


def quest_row(i):
    """A main-quest row; its buttons talk to the row itself."""
    me = f"panelMain/Rows/QuestItem{i}"
    rel = lambda p: me + "/" + p
    refs = {"lbDescription": "Description", "lbCash": "Cash/Value", "lbSkull": "Skull/Value",
            "lbItemAmount": "Item/Amount", "bar": "Progress/Bar", "barOld": "Progress/BarOld", "spItem": "Item/Icon",
            "itemGroup": "Item", "finishedBack": "Finished", "checkIcon": "Check", "tipMarker": "Tip",
            "skull": "FlyingSkull"}
    comp = {"type": "GuiQuestItem", "barWidth": 420, **{k: ref(rel(v)) for k, v in sorted(refs.items())}}
    return node(f"QuestItem{i}", (0, 120 - 130 * i), [sprite("box-bg", 900, 118, 12, spriteType="Sliced"), comp], [
        node("Finished", (0, 0), [sprite("box-border", 900, 118, 13, spriteType="Sliced", color=[0.4, 1, 0.4, 1])],
             active=False),
        node("Description", (-180, 25), [label("", 500, 40, 14, 22, alignment="Left")]),
        node("Progress", (-220, -25), children=[
            node("Back", (0, 0), [sprite("button-black", 420, 18, 14)]),
            node("BarOld", (0, 0), [sprite("button-black", 420, 18, 15, color=[0.6, 0.6, 0.6, 1], pivot="Left")]),
            node("Bar", (0, 0), [sprite("button-green", 420, 18, 16, pivot="Left")])]),
        node("Cash", (130, 0), children=[node("Value", (0, 0), [label("0", 110, 36, 14, 22, color=GOLD)])]),
        node("Skull", (230, 0), children=[node("Icon", (-34, 0), [quest_sprite("skull", 34, 34, 14)]),
                                          node("Value", (10, 0), [label("1", 60, 36, 14, 22)])]),
        node("Item", (290, 0), children=[node("Icon", (0, 0), [sprite("Icon_Gold3", 48, 48, 14)]),
                                         node("Amount", (0, -30), [label("", 60, 26, 15, 18)])]),
        node("Tip", (-430, 40), [quest_sprite("tip", 28, 28, 15)], active=False),
        node("Check", (340, 30), [label("OK", 50, 30, 16, 20, color=[0.4, 1, 0.4, 1])], active=False),
        node("FlyingSkull", (196, 0), [quest_sprite("skull", 40, 40, 17)], active=False),
        btn("BtnSkip", (370, -30), "OnBtnSkipClick", "SKIP", 110, 44, target=me, sprite_name="button-black"),
        btn("BtnClaim", (370, 30), "CheckMyQuest", "CLAIM", 110, 44, target=me, button=CLAIM_OFF),
    ])


def daily_row(panel="panelDaily", name="DailyTaskTemplate", kind="GuiDailyTaskItem"):
    me = f"{panel}/List/Clip/Grid/{name}"
    refs = {"lbDescription": "Description", "lbReward": "Reward/Value", "lbClaim": "BtnClaim/Label",
            "completedGroup": "Completed", "rewardGroup": "Reward", "goldIcon": "Reward/Gold",
            "moneyIcon": "Reward/Money", "progressGroup": "Progress", "btnClaim": "BtnClaim", "btnGo": "BtnGo",
            "bar": "Progress/Bar"}
    comp = {"type": kind, "barWidth": 360, **{k: ref(me + "/" + v) for k, v in sorted(refs.items())}}
    return node(name, (0, 0), [sprite("box-bg", 900, 108, 12, spriteType="Sliced"), comp], [
        node("Description", (-180, 22), [label("", 500, 40, 14, 22, alignment="Left")]),
        node("Completed", (-180, -25), [label("DONE", 200, 30, 14, 20, color=[0.4, 1, 0.4, 1])], active=False),
        node("Progress", (-250, -25), children=[
            node("Back", (0, 0), [sprite("button-black", 360, 16, 14)]),
            node("Bar", (0, 0), [sprite("button-green", 360, 16, 15, pivot="Left")])]),
        node("Reward", (160, 0), children=[node("Value", (0, 0), [label("0", 110, 36, 14, 22, color=GOLD)]),
                                           node("Gold", (-70, 0), [sprite("Icon_Gold3", 36, 36, 14)]),
                                           node("Money", (-70, 0), [sprite("Icon_Money3", 36, 36, 14)])]),
        btn("BtnClaim", (360, 0), "ClaimRewardClick", "CLAIM", 130, 50, target=me, button=CLAIM_OFF),
        btn("BtnGo", (360, 0), "GoClick", "GO", 130, 50, target=me, sprite_name="button-black"),
    ], active=False)


def daily_panel():
    me = "panelDaily"
    refs = {"grid": "List/Clip/Grid", "rowTemplate": "List/Clip/Grid/DailyTaskTemplate", "btnClaimAll": "Bonus/BtnClaimAll",
            "btnRefresh": "BtnRefresh", "completionGroup": "Bonus/Completion", "progressGroup": "Bonus/InProgress",
            "lbCondition": "Bonus/InProgress/Condition", "lbClaimAll": "Bonus/BtnClaimAll/Label",
            "lbClaimAllAmount": "Bonus/BtnClaimAll/Amount", "lbCompletion": "Bonus/Completion/Text"}
    comp = {"type": "GuiDailyTaskEvent", "rowCount": 8, **{k: ref(me + "/" + v) for k, v in sorted(refs.items())}}
    claim_all = btn("BtnClaimAll", (330, 0), "ClaimAllClick", "CLAIM", 200, 56, target=me, button=CLAIM_OFF)
    claim_all["children"].append(node("Amount", (0, -40), [label("15", 100, 26, 15, 20, color=GOLD)]))
    return node("panelDaily", (0, -40), [comp], [
        node("List", (0, 100), children=[node("Clip", (0, 0), [{"type": "UIPanel", "depth": 301}],
                                              [node("Grid", (0, 0), children=[daily_row()])])]),
        node("Bonus", (0, -250), children=[
            node("InProgress", (-100, 0), children=[node("Condition", (0, 0), [label("", 560, 40, 14, 22)])]),
            node("Completion", (-100, 0), children=[node("Text", (0, 0), [label("", 560, 40, 14, 22)])],
                 active=False),
            claim_all]),
        btn("BtnRefresh", (420, 280), "RefreshClick", "NEW", 100, 40, target=me, sprite_name="button-black"),
        node("Lock", (0, 0), children=[node("Text1", (0, 30), [label("", 700, 50, 14, 26)]),
                                       node("Text2", (0, -30), [label("", 700, 50, 14, 22)])], active=False),
    ], active=False)


def event_panel():
    """The live event's task tab: the daily list's rows, the count of tasks to finish, the two trunks
    and the button to the event's crate screen."""
    me = "panelEvent"
    refs = {"grid": "List/Clip/Grid", "rowTemplate": "List/Clip/Grid/EventTaskTemplate", "btnRefresh": "BtnRefresh",
            "completionGroup": "Bonus/Completion", "progressGroup": "Bonus/InProgress",
            "lbCondition": "Bonus/InProgress/Condition", "lbCompletion": "Bonus/Completion/Text",
            "spSilverBox": "Bonus/Silver", "spGoldBox": "Bonus/Gold"}
    comp = {"type": "GuiEventTaskEvent", "rowCount": 12, **{k: ref(me + "/" + v) for k, v in sorted(refs.items())}}
    trunk = lambda name, x, sprite_name: node(name, (x, 0), [sprite(sprite_name, 90, 72, 14, atlas="Atlas/LiveEvent")])
    clip = node("Clip", (0, 0), [{"type": "UIPanel", "depth": 301, "clipping": "SoftClip", "clipRegion": [0, -175, 920, 460]}],
                [node("Grid", (0, 0), children=[daily_row(me, "EventTaskTemplate", "GuiEventTaskItem")])])
    return node(me, (0, -40), [comp], [
        node("List", (0, 100), children=[clip]),
        node("Bonus", (0, -250), children=[
            node("InProgress", (-100, 0), children=[node("Condition", (0, 0), [label("", 560, 40, 14, 22)])]),
            node("Completion", (-100, 0), children=[node("Text", (0, 0), [label("", 560, 40, 14, 22)])],
                 active=False),
            trunk("Silver", 240, "halloween_silver_trunk"), trunk("Gold", 340, "halloween_gold_trunk"),
            btn("BtnGo", (450, 0), "GOClick", "GO", 110, 50, target=me)]),
        btn("BtnRefresh", (420, 280), "RefreshClick", "NEW", 100, 40, target=me, sprite_name="button-black"),
    ], active=False)


def tab(name, x, handler, caption, badge):
    t = btn(name, (x, 300), handler, caption, 200, 56)
    # The open tab is the one that takes no tap (disabled): it is drawn lit, the others dimmed.
    for c in t["components"]:
        if c["type"] == "UIButton":
            c.update({"defaultColor": [0.5, 0.5, 0.5, 1], "disabledColor": [1, 1, 1, 1]})
    t["children"].append(node("Badge", (90, 25), [label("", 60, 30, 16, 20, color=[1, 0.3, 0.3, 1])]))
    return t


def quest_screen():
    refs = {"lbRank": "panelMain/Head/Rank", "lbRankName": "panelMain/Head/RankName",
            "lbSkullNeed": "panelMain/Head/SkullNeed", "lbSkullHave": "panelMain/Head/SkullHave",
            "lbUnlock": "panelMain/Head/Unlock", "badgeDaily": "TabDaily/Badge", "badgeEvent": "TabEvent/Badge",
            "lbLock1": "panelDaily/Lock/Text1", "lbLock2": "panelDaily/Lock/Text2", "lbTabEvent": "TabEvent/Label",
            "skullBar": "panelMain/Head/SkullBar/Bar", "btnRankUp": "panelMain/Head/BtnRankUp", "btnBack": "BtnExit",
            "btnCheatRank": "panelMain/Head/BtnCheatRank", "panelMain": "panelMain", "panelDaily": "panelDaily",
            "panelEvent": "panelEvent", "lockDaily": "panelDaily/Lock", "dailyList": "panelDaily/List",
            "tabMain": "TabMain", "tabDaily": "TabDaily", "tabEvent": "TabEvent",
            "maxRankMark": "panelMain/Head/MaxRank", "item0": "panelMain/Rows/QuestItem0",
            "item1": "panelMain/Rows/QuestItem1", "item2": "panelMain/Rows/QuestItem2", "dailytask": "panelDaily",
            "eventtask": "panelEvent"}
    comp = {"type": "GuiQuestEvent", "skullBarWidth": 500, **{k: ref(v) for k, v in sorted(refs.items())}}
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    head = node("Head", (0, 210), children=[
        node("RankTitle", (-380, 20), [label("RANK", 120, 30, 14, 20)]),
        node("Rank", (-380, -15), [label("1", 120, 50, 14, 36, color=GOLD)]),
        node("RankName", (-120, 30), [label("", 380, 36, 14, 26)]),
        node("SkullBar", (-120, -10), children=[
            node("Back", (0, 0), [sprite("button-black", 500, 22, 13)]),
            node("Bar", (-250, 0), [sprite("button-green", 500, 22, 14, pivot="Left")])]),
        node("SkullIcon", (-270, -40), [quest_sprite("skull", 30, 30, 14)]),
        # "have/need" read as one count beside the skull.
        node("SkullHave", (-245, -40), [label("0", 100, 30, 14, 20, alignment="Right")]),
        node("SkullNeed", (-145, -40), [label("", 100, 30, 14, 20, alignment="Left")]),
        node("Unlock", (250, 30), [label("", 300, 30, 14, 18)]),
        node("MaxRank", (250, -10), [label("MAX RANK", 200, 30, 14, 20)], active=False),
        btn("BtnRankUp", (250, -30), "StartLevelUp", "RANK UP", 180, 50, extra=()),
        btn("BtnCheatRank", (420, 60), "OnBtnCheatRankClick", "FILL", 80, 36, sprite_name="button-black"),
    ])
    main = node("panelMain", (0, -40), children=[head, node("Rows", (0, -60), children=[quest_row(i) for i in range(3)])])
    exit_ = anchored(btn("BtnExit", (520, 300), "OnBtnExitClick", "X", 60, 56, sprite_name="button-black",
                         extra=({"type": "BackHWMine"},)), "TopRight", (520, 300))
    return {"name": "0GuiQuest", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300}, comp],
            "children": [backdrop] + frame(1100, 700, depth=10) + [
                tab("TabMain", -300, "QuestClick", "QUESTS", None),
                tab("TabDaily", -80, "DailyClick", "DAILY", None),
                tab("TabEvent", 140, "EventClick", "EVENT", None),
                main, daily_panel(), event_panel(), exit_]}


def achievement_row():
    me = "List/Clip/Grid/AchievementItemTemplate"
    refs = {"lbName": "Name", "lbDescription": "Description", "lbSkull": "Skull/Value",
            "lbGoldReached": "Reached/Gold", "lbGold": "Progress/Gold", "reachedGroup": "Reached",
            "progressGroup": "Progress", "goGui": "", "bar": "Progress/Bar"}
    comp = {"type": "AchievementItem", "barWidth": 300,
            **{k: ref(me + ("/" + v if v else "")) for k, v in sorted(refs.items())}}
    return node("AchievementItemTemplate", (0, 0), [sprite("box-bg", 900, 104, 12, spriteType="Sliced"), comp], [
        node("Name", (-200, 25), [label("", 460, 36, 14, 24, alignment="Left", color=GOLD)]),
        node("Description", (-200, -20), [label("", 460, 34, 14, 20, alignment="Left")]),
        node("Skull", (120, 0), children=[node("Icon", (-34, 0), [quest_sprite("skull", 34, 34, 14)]),
                                          node("Value", (10, 0), [label("1", 60, 36, 14, 22)])]),
        node("Reached", (300, 0), children=[
            node("Gold", (-60, 0), [label("0", 80, 36, 14, 22, color=GOLD)]),
            btn("BtnReward", (60, 0), "OnBtnRewardClick", "CLAIM", 120, 50, target=me)], active=False),
        node("Progress", (300, 0), children=[
            node("Gold", (-60, 25), [label("0", 80, 30, 14, 20, color=GOLD)]),
            node("Back", (0, -15), [sprite("button-black", 300, 16, 14)]),
            node("Bar", (-150, -15), [sprite("button-green", 300, 16, 15, pivot="Left")])]),
    ], active=False)


def achievement_screen():
    comp = {"type": "GuiAchievementEvent", "grid": ref("List/Clip/Grid"),
            "rowTemplate": ref("List/Clip/Grid/AchievementItemTemplate"), "lbSkull": ref("Head/Skulls"),
            "spMedal": ref("Head/Medal")}
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    head = node("Head", (0, 270), children=[
        node("Title", (-250, 0), [label("ACHIEVEMENTS", 400, 50, 14, 32, color=GOLD)]),
        node("Medal", (150, 0), [quest_sprite("KillZombies1", 72, 72, 14)]),
        node("Skulls", (250, 0), [label("0", 120, 40, 14, 26)])])
    clip = node("Clip", (0, 0), [{"type": "UIPanel", "depth": 301, "clipping": "SoftClip",
                                  "clipRegion": [0, -170, 920, 470]}],
                [node("Grid", (0, 0), children=[achievement_row()])])
    exit_ = anchored(btn("BtnExit", (520, 300), "OnBtnExitClick", "X", 60, 56, sprite_name="button-black",
                         extra=({"type": "BackHWMine"},)), "TopRight", (520, 300))
    return {"name": "0GuiAchievement", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300}, comp],
            "children": [backdrop] + frame(1100, 700, depth=10) + [head, node("List", (0, 180), children=[clip]), exit_]}


def skip_quest_dialog():
    refs = {"questDesc": "Quest/Description", "cost": "Quest/Price/Value", "achiDesc": "Achievement/Description",
            "achicost": "Achievement/Price/Value", "goQuest": "Quest", "goAchi": "Achievement"}
    comp = {"type": "GuiSkipQuestEvent", **{k: ref(v) for k, v in sorted(refs.items())}}
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])

    def layout(name, active):
        return node(name, (0, 20), children=[
            node("Description", (0, 40), [label("", 560, 80, 24, 22)]),
            node("Price", (0, -40), children=[node("Icon", (-50, 0), [sprite("Icon_Gold3", 40, 40, 24)]),
                                              node("Value", (20, 0), [label("", 100, 40, 24, 26, color=GOLD)])])],
                    active=active)

    return {"name": "0GuiSkipQuest", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 340}, comp],
            "children": [backdrop] + frame(640, 360, depth=20) + [
                node("Title", (0, 130), [label("SKIP QUEST", 400, 46, 24, 30, color=GOLD)]),
                layout("Quest", True), layout("Achievement", False),
                btn("BtnYes", (-120, -120), "OnBtnYes", "SKIP", 180, 56),
                btn("BtnNo", (120, -120), "OnBtnNo", "CANCEL", 180, 56, sprite_name="button-black",
                    extra=({"type": "BackHWMine"},))]}


if __name__ == "__main__":
    write("Prefab/UI/GuiManager/_UICamera/0GuiSkipQuest.json", skip_quest_dialog())
    write("Prefab/UI/GuiManager/_UICamera/0GuiQuest.json", quest_screen())
    write("Prefab/UI/GuiManager/_UICamera/0GuiAchievement.json", achievement_screen())
    recipe = Path(__file__).resolve().parent / "atlas/recipes/Quests.json"
    recipe.write_text(json.dumps(quests_recipe(), indent=2) + "\n")
