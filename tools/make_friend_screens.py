#!/usr/bin/env python3
"""Writes the friend screen's template (content/Prefab/UI/GuiManager/_UICamera/21FriendList.json): the
reward side with its progress bar, four markers, the reward and the claim button; the tabs; the two
friend boards, each with its clipped grid, cell template, invite button and empty warning; the
loading mark and the exit button. Also the log-in reminder (RemindLoginSocial.json): its title, two
descriptions, the guide and Yes and No.

Run from tools/. Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_option_screens import frame
from make_quest_screens import GOLD, btn
from make_shell_screens import UI_LAYER, anchored, label, node, ref, sprite, write

MARKERS = [3, 10, 15, 20]  # friends needed: the game's own table decides, these only place the markers
BAR_W = 420


def marker(i, friends):
    x = -BAR_W // 2 + BAR_W * friends // MARKERS[-1]
    return node("Marker%d" % i, (x, -30), [sprite("Icon_Gold3", 30, 30, 24)], [
        node("Friends", (0, -30), [label("", 110, 26, 24, 16)])])


def reward_side():
    bar = node("Progress", (0, 60), [
        {"type": "UIProgressBar", "foreground": "LeftBoard/Progress/front",
         "background": "LeftBoard/Progress/back"}], [
        node("back", (-BAR_W // 2, 0), [sprite("bar-back", BAR_W, 16, 22, spriteType="Sliced", pivot="Left")]),
        node("front", (-BAR_W // 2, 0), [sprite("bar-fill", BAR_W, 12, 23, spriteType="Sliced", pivot="Left",
                                                color=[0.3, 0.8, 0.4, 1])])])
    counts = node("Count", (0, 110), children=[
        node("Current", (-30, 0), [label("0", 60, 36, 24, 26, color=GOLD)]),
        node("Slash", (0, 0), [label("/", 20, 36, 24, 26)]),
        node("Total", (30, 0), [label("0", 60, 36, 24, 26)])])
    reward = node("RewardInfo", (0, -110), children=[
        node("Title", (0, 30), [label("INVITE REWARD", 300, 34, 24, 22)]),
        node("Icon", (-40, -10), [sprite("Icon_Gold3", 36, 36, 24)]),
        node("Amount", (20, -10), [label("0", 100, 36, 24, 26, color=GOLD)])])
    return node("LeftBoard", (-300, 0), children=[
        node("Caption", (0, 200), [label("INVITE FRIENDS, EARN GOLD", 460, 40, 24, 24, color=GOLD)]),
        counts, bar, node("Markers", (0, 60), children=[marker(i, f) for i, f in enumerate(MARKERS)]), reward,
        btn("BtnClaim", (0, -200), "OnBtnClaimClick", "CLAIM", 200, 56)])


def cell(board):
    me = board + "/Panel/Grid/FriendTemplate"
    comp = {"type": "FriendItem", "friendName": ref(me + "/Name"), "friendAvatar": ref(me + "/Avatar"),
            "checkboxUncheck": ref(me + "/Uncheck"), "checkboxChecked": ref(me + "/Checked")}
    return node("FriendTemplate", (0, 0), [
        sprite("box-bg", 480, 72, 32, spriteType="Sliced"), comp, {"type": "UIBoxCollider", "size": [480, 72, 0]},
        {"type": "UIButton"}, {"type": "ButtonMessage", "target": ref(me), "functionName": "OnClickFriendItem"}], [
        node("Avatar", (-200, 0), [sprite("button-black", 56, 56, 33)], active=False),
        node("Name", (0, 0), [label("", 300, 40, 33, 22, alignment="Left")]),
        node("Uncheck", (200, 0), [sprite("icon-check2", 32, 32, 33)], active=False),
        node("Checked", (200, 0), [sprite("icon-check3", 32, 32, 34)], active=False)], active=False)


def board(name, empty_text, active):
    comp = {"type": "FriendItemEvent", "MyPanel": ref(name + "/Panel"), "TaskGrid": ref(name + "/Panel/Grid"),
            "templateItem": ref(name + "/Panel/Grid/FriendTemplate"), "buttonInvite": ref(name + "/BtnInvite"),
            "emptyWarning": ref(name + "/Empty")}
    panel = node("Panel", (0, 40), [{"type": "UIPanel", "depth": 331, "clipping": "SoftClip",
                                     "clipRegion": [0, -150, 500, 400]}],
                 [node("Grid", (0, 0), [{"type": "UIGrid", "arrangement": "Vertical", "cellHeight": 80}],
                       [cell(name)])])
    return node(name, (250, 0), [comp], [
        panel, node("Empty", (0, 40), [label(empty_text, 440, 80, 30, 22)], active=False),
        btn("BtnInvite", (0, -230), "OnBtnInviteClick", "INVITE", 200, 56, target=name)], active=active)


def friend_screen():
    refs = {"btnBackGO": "BtnBack", "loadingObj": "Loading", "UIProgress": "LeftBoard/Progress",
            "btnInvite": "Invitable/BtnInvite", "goTabs": "Tabs", "leftboardInfo": "LeftBoard",
            "claimButton": "LeftBoard/BtnClaim", "currentProgress": "LeftBoard/Count/Current",
            "totalRequest": "LeftBoard/Count/Total", "somethingsToHide": "LeftBoard/Caption",
            "rewardInfo": "LeftBoard/RewardInfo", "rewardTitle": "LeftBoard/RewardInfo/Title",
            "rewardAmount": "LeftBoard/RewardInfo/Amount", "myFriendBoard": "MyFriends",
            "invitableFriendBoard": "Invitable", "btnLeftFB": "Tabs/TabMyFriends", "btnRightFB": "Tabs/TabInvitable",
            "leftBackgFB": "background", "infoPanelFB": "LeftBoard", "myFriendsPanelFB": "MyFriends/Panel",
            "myFriendsContainerFB": "MyFriends/Panel/Grid", "inFriendsPanelFB": "Invitable/Panel",
            "inFriendsContainerFB": "Invitable/Panel/Grid", "btnInviteFB": "Invitable/BtnInvite",
            "btnExitFB": "BtnExit", "tagGroupFB": "Tabs"}
    comp = {"type": "GuiFriendEvent", **{k: ref(v) for k, v in sorted(refs.items())},
            "tabs": [ref("Tabs/TabMyFriends"), ref("Tabs/TabInvitable")],
            "friendMarker": [ref("LeftBoard/Markers/Marker%d" % i) for i in range(len(MARKERS))]}
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    tabs = node("Tabs", (250, 270), children=[
        btn("TabMyFriends", (-110, 0), "TabMyFriend_Click", "FRIENDS", 200, 50),
        btn("TabInvitable", (110, 0), "TabInvitableFriend_Click", "INVITE", 200, 50)])
    exit_ = anchored(btn("BtnExit", (520, 300), "OnBtnExitClick", "X", 60, 56, sprite_name="button-black",
                         extra=({"type": "BackHWMine"},)), "TopRight", (520, 300))
    back = btn("BtnBack", (-520, 300), "OnBtnExitClick", "BACK", 120, 56, sprite_name="button-black")
    back["active"] = False
    return {"name": "21FriendList", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 330}, comp],
            "children": [backdrop] + frame(1100, 700, depth=10) + [
                reward_side(), tabs,
                board("MyFriends", "No friends play yet. Invite them to earn gold.", True),
                board("Invitable", "No friends to invite.", False),
                node("Loading", (250, 0), [label("Loading friends...", 400, 40, 30, 24)], active=False),
                exit_, back]}


def remind_login():
    d = "BaseDialog/"
    refs = {"_BaseDialog": "BaseDialog", "logoFB": d + "Popup/Logo", "popup": d + "Popup", "npcGirl": d + "NpcGirl",
            "LabelTittle": d + "Popup/Title", "LabelYes": d + "Popup/BtnYes/Label", "LabelNo": d + "Popup/BtnNo/Label",
            "LabelDesc1": d + "Popup/Desc1", "LabelDesc2": d + "Popup/Desc2"}
    comp = {"type": "RemindLoginSocial", **{k: ref(v) for k, v in sorted(refs.items())}}
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    box = node("Popup", (120, 30), children=frame(620, 380, depth=20) + [
        node("Logo", (0, 140), [sprite("Icon_Gold3", 48, 48, 24)]),
        node("Title", (0, 95), [label("", 520, 50, 24, 40, color=GOLD)]),
        node("Desc1", (0, 30), [label("", 540, 60, 24, 22)]),
        node("Desc2", (0, -40), [label("", 540, 60, 24, 22)]),
        btn("BtnYes", (-120, -130), "OnBtnYes", "Yes", 180, 56),
        btn("BtnNo", (120, -130), "OnBtnNo", "No", 180, 56, sprite_name="button-black",
            extra=({"type": "BackHWMine"},))])
    guide = node("NpcGirl", (-375, -300), [sprite("button-black", 160, 300, 21)])
    return {"name": "RemindLoginSocial", "layer": UI_LAYER, "active": True,
            "components": [{"type": "UIPanel", "depth": 345}, comp],
            "children": [node("BaseDialog", children=[backdrop, box, guide], active=False)]}


if __name__ == "__main__":
    write("Prefab/UI/GuiManager/_UICamera/21FriendList.json", friend_screen())
    write("Prefab/UI/GuiManager/_UICamera/RemindLoginSocial.json", remind_login())
