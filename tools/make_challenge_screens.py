#!/usr/bin/env python3
"""Writes the gun-skin challenge screen (unlock, skin-list and difficulty pages with the piece popup
and the developer's piece popup inside), the piece popup as a screen of its own, the daily-mission
intro and the world map's quest bubble (content/Prefab/UI/...).

Run from tools/. Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_option_screens import frame
from make_quest_screens import btn
from make_shell_screens import UI_LAYER, anchored, label, node, ref, sprite, write

GOLD = [1, 0.85, 0.3, 1]
GREY = [0.6, 0.6, 0.6, 1]


def backdrop():
    return node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                                        {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])


def skin_item():
    me = "pageSkin/List/Clip/Grid/SkinItemTemplate"
    refs = {"spSkin": "Picture", "waitingMark": "Waiting", "errorMark": "Error", "checkMark": "Owned",
            "border": "Selected", "lockGroup": "Lock", "btnCheat": "BtnCheat", "lbName": "Name",
            "lbMission": "Mission", "lbPieces": "Pieces", "lbLockedHint": "Lock/Hint"}
    comp = {"type": "GuiChallengeSkinItem", **{k: ref(me + "/" + v) for k, v in sorted(refs.items())}}
    click = [{"type": "UIBoxCollider", "size": [260, 330, 0]}, {"type": "UIButton"},
             {"type": "ButtonMessage", "target": ref(me), "functionName": "OnSkinItemClick"}]
    return node("SkinItemTemplate", (0, 0), [sprite("box-bg", 260, 330, 12, spriteType="Sliced"), comp] + click, [
        node("Selected", (0, 0), [sprite("box-border", 268, 338, 13, spriteType="Sliced", color=GOLD)], active=False),
        node("Picture", (0, 50), [sprite("", 200, 120, 14)]),
        node("Waiting", (0, 50), [label("...", 100, 40, 15, 24)], active=False),
        node("Error", (0, 50), [label("?", 100, 40, 15, 30, color=GREY)], active=False),
        node("Owned", (100, 140), [label("OK", 50, 30, 16, 20, color=[0.4, 1, 0.4, 1])], active=False),
        node("Name", (0, -40), [label("", 240, 34, 14, 20, color=GOLD)]),
        node("Pieces", (0, -75), [label("0/0", 200, 30, 14, 20)]),
        node("Mission", (0, -120), [label("", 240, 56, 14, 16)]),
        node("Lock", (0, -120), children=[
            node("Icon", (0, 0), [label("LOCKED", 200, 30, 15, 20, color=GREY)]),
            node("Hint", (0, -30), [label("Reach the level of this gun first", 240, 26, 15, 14)])], active=False),
        btn("BtnCheat", (100, -150), "OnBtnCheatClick", "DEV", 60, 30, target=me, sprite_name="button-black"),
    ], active=False)


def piece_popup_children(me):
    return [
        node("Title", (0, 150), [label("", 500, 50, 34, 30, color=GOLD)]),
        node("Note", (0, 110), [label("", 500, 36, 34, 18)]),
        node("Border", (0, 30), [sprite("box-border", 240, 150, 33, spriteType="Sliced")]),
        node("Picture", (0, 30), [sprite("", 200, 120, 34)]),
        node("Flash", (0, 30), [sprite("button-green", 260, 170, 32, color=[1, 1, 0.6, 0.3])], active=False),
        node("BarGroup", (-150, -70), children=[
            node("Back", (150, 0), [sprite("button-black", 300, 20, 33)]),
            node("Bar", (0, 0), [sprite("button-green", 300, 20, 34, pivot="Left")])]),
        node("Amount", (0, -100), [label("0/0", 160, 30, 34, 22)]),
        node("PieceIcon", (95, -100), [sprite("Icon_Gold3", 30, 30, 34)]),
        node("Notice", (180, 30), [label("+0", 100, 40, 35, 30, color=GOLD)], active=False),
        btn("BtnOpenSkin", (0, -160), "OnBtnOpenSkinClick", "OPEN SKIN", 200, 52, target=me),
        btn("BtnClose", (260, 170), "OnBtnCloseClick", "X", 56, 52, target=me, sprite_name="button-black"),
    ]


def piece_popup_component(me):
    refs = {"lbTitle": "Title", "lbNote": "Note", "lbAmount": "Amount", "lbNotice": "Notice", "spSkin": "Picture",
            "bar": "BarGroup/Bar", "pieceIcon": "PieceIcon", "flash": "Flash", "btnOpenSkin": "BtnOpenSkin",
            "notice": "Notice", "barGroup": "BarGroup"}
    prefix = me + "/" if me else ""
    return {"type": "GuiChallengePopupEvent", "barWidth": 300,
            **{k: ref(prefix + v) for k, v in sorted(refs.items())}}


def piece_popup_inside():
    me = "PiecePopup"
    return node(me, (0, 0), [sprite("box-bg", 620, 420, 31, spriteType="Sliced"),
                             {"type": "UIBoxCollider", "size": [620, 420, 0]}, piece_popup_component(me)],
                piece_popup_children(me), active=False)


def cheat_popup():
    me = "CheatPopup"
    comp = {"type": "GuiChallengeCheatPiecePopup", "spSkin": ref(me + "/Picture"), "lbPieces": ref(me + "/Pieces"),
            "lbInput": ref(me + "/Input/Label")}
    return node(me, (0, 0), [sprite("box-bg", 500, 360, 41, spriteType="Sliced"),
                             {"type": "UIBoxCollider", "size": [500, 360, 0]}, comp], [
        node("Picture", (0, 80), [sprite("", 200, 120, 42)]),
        node("Pieces", (0, 0), [label("0/0", 200, 34, 42, 24)]),
        node("Input", (0, -60), [sprite("button-black", 300, 50, 42), {"type": "UIBoxCollider", "size": [300, 50, 0]},
                                 {"type": "UIInput", "label": me + "/Input/Label", "characterLimit": 6}],
             [node("Label", (0, 0), [label("Input num of pieces", 280, 40, 43, 18)])]),
        btn("BtnApply", (-90, -130), "OnBtnApplyClick", "APPLY", 150, 48, target=me),
        btn("BtnExit", (90, -130), "OnBtnExitClick", "CLOSE", 150, 48, target=me, sprite_name="button-black"),
    ], active=False)


def difficulty_page():
    stars = [node(f"Star{i}", (-60 + 40 * i, 0), [sprite("Icon_Gold3", 32, 32, 15)], active=False) for i in range(4)]
    return node("pageDifficulty", (0, -20), children=[
        node("Objective", (0, 200), [label("", 800, 60, 14, 22)]),
        node("Map", (0, 100), [sprite("", 900, 178, 13)]),
        node("RequiredGun", (-300, -60), [sprite("", 200, 80, 14)]),
        node("RequiredTitle", (-300, -120), [label("REQUIRED GUN", 220, 30, 14, 18)]),
        node("Stars", (-300, -160), children=stars + [node("Count", (20, 0), [label("", 80, 30, 15, 20)],
                                                           active=False)]),
        node("Reward", (300, -60), [sprite("", 200, 120, 14)]),
        node("Pieces", (300, -140), [label("0 x", 120, 34, 14, 24, color=GOLD)]),
        btn("BtnEasy", (-200, -230), "OnBtnEasyClick", "EASY", 150, 50),
        btn("BtnNormal", (0, -230), "OnBtnNormalClick", "NORMAL", 150, 50),
        btn("BtnHard", (200, -230), "OnBtnHardClick", "HARD", 150, 50),
        btn("BtnFight", (420, -230), "OnBtnFightClick", "FIGHT", 160, 56),
        btn("BtnDetail", (420, -60), "OnBtnOpenSkinDetailClick", "DETAIL", 140, 44, sprite_name="button-black"),
        node("SkinDetail", (0, 0), [sprite("box-bg", 600, 300, 20, spriteType="Sliced")], [
            btn("BtnClose", (260, 120), "OnBtnCloseSkinDetailClick", "X", 50, 44, sprite_name="button-black")],
             active=False),
        node("Dev", (0, 280), children=[
            btn("BtnPre", (-80, 0), "OnBtnCheatPreClick", "<", 60, 40, sprite_name="button-black"),
            btn("BtnNext", (80, 0), "OnBtnCheatNextClick", ">", 60, 40, sprite_name="button-black")]),
    ], active=False)


def challenge_screen():
    refs = {"pageUnlock": "pageUnlock", "pageSkin": "pageSkin", "pageDifficulty": "pageDifficulty",
            "skinDetail": "pageDifficulty/SkinDetail", "devGroup": "pageDifficulty/Dev", "btnMore": "pageSkin/BtnMore",
            "btnAccept": "pageSkin/BtnAccept", "grid": "pageSkin/List/Clip/Grid",
            "itemTemplate": "pageSkin/List/Clip/Grid/SkinItemTemplate", "lbFreeRefill": "pageSkin/FreeRefill",
            "lbRemainTimes": "pageSkin/RemainTimes", "lbUnlock1": "pageUnlock/Line1", "lbUnlock2": "pageUnlock/Line2",
            "lbDescription": "Description", "lbObjective": "pageDifficulty/Objective",
            "lbPiece": "pageDifficulty/Pieces", "lbStarCount": "pageDifficulty/Stars/Count",
            "spRequiredGun": "pageDifficulty/RequiredGun", "spReward": "pageDifficulty/Reward",
            "spMap": "pageDifficulty/Map", "piecePopup": "PiecePopup", "cheatPopup": "CheatPopup",
            "btnDifficulty0": "pageDifficulty/BtnEasy", "btnDifficulty1": "pageDifficulty/BtnNormal",
            "btnDifficulty2": "pageDifficulty/BtnHard"}
    refs.update({f"star{i}": f"pageDifficulty/Stars/Star{i}" for i in range(4)})
    comp = {"type": "GuiChallengeEvent", **{k: ref(v) for k, v in sorted(refs.items())}}
    unlock = node("pageUnlock", (0, 0), children=[
        node("Line1", (0, 80), [label("", 800, 50, 14, 30, color=GOLD)]),
        node("Line2", (0, 20), [label("", 800, 40, 14, 22)])])
    clip = node("Clip", (0, 0), [{"type": "UIPanel", "depth": 301, "clipping": "SoftClip",
                                  "clipRegion": [0, 0, 960, 360]}],
                [node("Grid", (-330, 0), children=[skin_item()])])
    skins = node("pageSkin", (0, 0), children=[
        node("List", (0, 40), children=[clip]),
        btn("BtnAccept", (100, -230), "OnBtnAcceptClick", "ACCEPT", 180, 56),
        btn("BtnMore", (-100, -230), "OnBtnAcceptClick", "MORE", 160, 56, sprite_name="button-black"),
        node("FreeRefill", (-400, -230), [label("", 200, 30, 14, 18)], active=False),
        node("RemainTimes", (400, -230), [label("", 200, 30, 14, 18)], active=False)], active=False)
    # Held at the top right corner: the 1100-wide frame is wider than a 4:3 screen.
    exit_ = anchored(btn("BtnExit", (520, 300), "OnBtnExitClick", "X", 60, 56, sprite_name="button-black",
                         extra=({"type": "BackHWMine"},)), "TopRight", (520, 300))
    return {"name": "0GuiChallenge", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300}, comp],
            "children": [backdrop()] + frame(1100, 700, depth=10) + [
                node("Title", (0, 300), [label("SKIN CHALLENGE", 500, 50, 14, 32, color=GOLD)]),
                node("Description", (0, -300), [label("", 900, 40, 14, 18)]),
                unlock, skins, difficulty_page(), piece_popup_inside(), cheat_popup(), exit_]}


def popup_screen():
    return {"name": "0GuiChallengePopup", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 320}, piece_popup_component("")],
            "children": [backdrop(), node("Box", (0, 0), [sprite("box-bg", 620, 420, 31, spriteType="Sliced")])] +
                        piece_popup_children("")}


def daily_mission_intro():
    refs = {"background": "Background", "lbGunName": "Content/GunName", "lbDescription": "Content/Description",
            "content": "Content", "downloadingIcon": "Content/Downloading", "failedIcon": "Content/Failed",
            "gun3DRoot": "Content/Gun3D", "btnBack": "BtnBack", "mainContent": "Content", "npc": "Content/Npc"}
    comp = {"type": "DailyMissionIntro", **{k: ref(v) for k, v in sorted(refs.items())}}
    background = node("Background", (0, 0), [{"type": "UITexture", "texture": "", "width": 1400, "height": 800,
                                              "depth": 1}, {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    content = node("Content", (0, 0), children=[
        # Inside a 4:3 screen's width (960 of the layout's 1280).
        node("Npc", (-350, -60), [sprite("box-bg", 220, 420, 10, spriteType="Sliced", color=[0.3, 0.35, 0.4, 1])]),
        node("Title", (120, 230), [label("DAILY TRIAL", 600, 50, 12, 34, color=GOLD)]),
        node("GunName", (120, 170), [label("", 600, 44, 12, 28)]),
        node("Gun3D", (120, 20), []),
        node("Downloading", (120, 20), [label("...", 100, 40, 12, 24)], active=False),
        node("Failed", (120, 20), [label("?", 100, 40, 12, 30, color=GREY)], active=False),
        node("Description", (120, -140), [label("", 700, 80, 12, 22)]),
        btn("BtnPlay", (120, -250), "OnPlayClick", "PLAY", 220, 64)])
    back = anchored(btn("BtnBack", (-560, 300), "Hide", "<", 80, 60, sprite_name="button-black",
                        extra=({"type": "BackHWMine"},)), "TopLeft", (-560, 300))
    # Until the trial's picture is downloaded the screen must not show the region map through it.
    shade = node("Shade", (0, 0), [sprite("box-bg", 2400, 1400, 0, spriteType="Sliced", color=[0.07, 0.08, 0.1, 1])])
    return {"name": "0DailyMissionIntro", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 290}, comp],
            "children": [shade, background, content, back]}


def recommend_bubble():
    comp = {"type": "HRecommend", "group": ref("Group"), "lbTitle": ref("Group/Title"), "lbDes": ref("Group/Des")}
    click = [{"type": "UIBoxCollider", "size": [360, 110, 0]}, {"type": "UIButton"},
             {"type": "ButtonMessage", "target": ref(""), "functionName": "RecomentBoxClick"}]
    return {"name": "HRecommend", "layer": UI_LAYER, "position": [-420, -180, 0], "components": [comp],
            "children": [node("Group", (0, 0), [sprite("box-bg", 360, 110, 40, spriteType="Sliced")] + click, [
                node("Title", (0, 30), [label("", 330, 30, 41, 20, color=GOLD)]),
                node("Des", (0, -15), [label("", 330, 56, 41, 16)])], active=False)]}


if __name__ == "__main__":
    write("Prefab/UI/GuiManager/_UICamera/0GuiChallenge.json", challenge_screen())
    write("Prefab/UI/GuiManager/_UICamera/0GuiChallengePopup.json", popup_screen())
    write("Prefab/UI/GuiManager/_UICamera/0DailyMissionIntro.json", daily_mission_intro())
    write("Prefab/UI/BigMap/HRecommend.json", recommend_bubble())
