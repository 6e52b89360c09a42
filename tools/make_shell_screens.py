#!/usr/bin/env python3
"""Writes the message-box and notice screen templates (content/Prefab/UI/...).

Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
ATLAS = "Atlas/Shell"
UI_LAYER = 5


def ref(path):
    return {"ref": path}


def anchored(n, side, at):
    """Keeps `n` where the 1280 x 720 layout puts it (`at`, from the centre) but counted from the
    screen's corner `side`, so a narrower or wider screen keeps it whole and at hand."""
    corner_x = {"TopLeft": -640, "BottomLeft": -640, "TopRight": 640, "BottomRight": 640}[side]
    corner_y = 360 if side.startswith("Top") else -360
    n.setdefault("components", []).append(
        {"type": "UIAnchor", "side": side, "pixelOffset": [at[0] - corner_x, at[1] - corner_y]})
    return n


def node(name, pos=(0, 0), components=(), children=(), active=True):
    n = {"name": name, "layer": UI_LAYER, "position": [pos[0], pos[1], 0]}
    if not active:
        n["active"] = False
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def sprite(name, w, h, depth, **extra):
    c = {"type": "UISprite", "atlas": ATLAS, "spriteName": name, "width": w, "height": h, "depth": depth}
    c.update(extra)
    return c


def label(text, w, h, depth, size=24, **extra):
    c = {"type": "UILabel", "text": text, "fontSize": size, "width": w, "height": h, "depth": depth,
         "overflow": "ShrinkContent"}
    c.update(extra)
    return c


def button(name, pos, handler, caption, box, sprite_name="button-green", back_key=False, w=180, h=64):
    """A button whose click runs `handler` on the box; its caption label is "<name>/Label"."""
    comps = [sprite(sprite_name, w, h, 10),
             {"type": "UIBoxCollider", "size": [w, h, 0]},
             {"type": "UIButton"},
             {"type": "ButtonMessage", "target": ref(box), "functionName": handler}]
    if back_key:
        comps.append({"type": "BackHWMine"})
    return node(name, pos, comps, [node("Label", (0, 0), [label(caption, w - 20, h - 16, 11)])])


def story_step(story, control, message=""):
    """A story tutorial step that waits for a tap on this control, darkening the screen round it;
    `message` names the tutorial action the tap runs."""
    step = {"type": "INodeUIInteractive", "storyId": story, "controlId": control, "isActiveDarkNode": True}
    if message:
        step.update(isSendMessage=True, _message=message)
    return step


def message_box():
    box = ""  # the root carries HMessageBox
    main = "mainUI"
    g = lambda *parts: "/".join((main,) + parts)
    yes_labels, no_labels, back_labels, ok_labels = [], [], [], []

    def yes_no(group):
        yes_labels.append(ref(g(group, "btnYes", "Label")))
        no_labels.append(ref(g(group, "btnNo", "Label")))
        yes = button("btnYes", (-120, -130), "OnBtnYes", "YES", box)
        if group == "GroupYesNo":
            # The farm story's shotgun purchase is confirmed here; the shop's cells take taps again.
            yes["components"].append(story_step(2, "ONCLICK_BUY_SHOTGUN_YES", "UnLockItemShopOnTutorial"))
        return [yes, button("btnNo", (120, -130), "OnBtnNo", "NO", box, "button-black", back_key=True)]

    def ok(group):
        ok_labels.append(ref(g(group, "btnOK", "Label")))
        return [button("btnOK", (0, -130), "OnBtnOK", "OK", box, back_key=True)]

    back_labels.append(ref(g("btnBack", "Label")))
    stars = []
    for i in range(5):
        stars.append(node(f"Star{i}", (-160 + 80 * i, 10), [
            {"type": "UIBoxCollider", "size": [70, 70, 0]},
            {"type": "TongleButton", "normalMode": ref(g("GroupCustomRateApp", f"Star{i}", "Normal")),
             "hilightMode": ref(g("GroupCustomRateApp", f"Star{i}", "Hilight")), "btnTongleId": i}],
            [node("Normal", (0, 0), [sprite("star-off", 64, 64, 12)]),
             node("Hilight", (0, 0), [sprite("star-on", 64, 64, 13)])]))

    groups = [
        node("GroupYesNo", children=yes_no("GroupYesNo"), active=False),
        node("GroupOK", children=ok("GroupOK"), active=False),
        node("GroupCustomOfferWall", children=[
            node("lbNoVideo", (0, -70), [label("No video available now", 400, 36, 11, 22)]),
            node("lbVideoAvailble", (0, -70), [label("Watch a video for free gold", 400, 36, 11, 22)],
                 active=False),
            node("iconGoldAds", (-60, -130), [sprite("Icon_Gold0", 40, 40, 12)]),
            node("iconBGGoldAds", (-60, -130), [sprite("button-black", 48, 48, 11)], active=False),
            node("btnTri", (0, -130), [
                sprite("button-black", 220, 64, 10),
                {"type": "UIBoxCollider", "size": [220, 64, 0]},
                {"type": "UIButton"},
                {"type": "ButtonMessage", "target": ref(box), "functionName": "OnBtnTri"}],
                [node("iconbtnAds", (0, 0), [sprite("button-black", 220, 64, 9)])]),
            node("btnClose", (280, 170), [
                sprite("button-black", 48, 48, 10),
                {"type": "UIBoxCollider", "size": [48, 48, 0]},
                {"type": "UIButton"},
                {"type": "ButtonMessage", "target": ref(box), "functionName": "OnBtnBackOnly"},
                {"type": "BackHWMine"}]),
            node("btnCheatInterstitial", (-280, 170), [
                sprite("button-black", 40, 40, 10),
                {"type": "UIBoxCollider", "size": [40, 40, 0]},
                {"type": "ButtonMessage", "target": ref(box), "functionName": "ShowInterstitialAds"}],
                active=False)], active=False),
        node("GroupExitGame", children=yes_no("GroupExitGame"), active=False),
        node("GroupCustomRateApp", children=[
            node("txtChildCaption", (0, 80), [label("", 540, 60, 11, 24)]),
            *stars,
            node("customRateThankyou", (0, -50), [label("", 500, 36, 11, 22, color=[1, 0.75, 0.23, 1])],
                 active=False),
            *yes_no("GroupCustomRateApp")], active=False),
        node("GroupGetReward", children=[
            node("skinItem", (0, 30), [sprite("Icon_Gold0", 120, 120, 12)]),
            node("skinCaption", (0, -60), [label("", 500, 40, 11, 24)]),
            *ok("GroupGetReward")], active=False),
        node("GroupGDPRQuestion", children=yes_no("GroupGDPRQuestion"), active=False),
        node("GroupGDPROKOnly", children=ok("GroupGDPROKOnly"), active=False),
        node("goItemShow", (0, 20), children=[
            node("Icon", (-200, 0), [sprite("Icon_Gold0", 80, 80, 12)]),
            node("lbInfo", (40, 50), [label("", 420, 36, 11, 22)]),
            node("lbInfo2", (40, 50), [label("", 420, 36, 11, 22)]),
            node("lbInfo3", (40, 14), [label("", 420, 36, 11, 22)]),
            node("lbNameItem", (40, -20), [label("", 300, 32, 11, 22)]),
            node("lbAmount", (-200, -50), [label("", 80, 28, 13, 20)]),
            node("lbAmountX", (-90, -20), [label("", 60, 28, 11, 22)]),
            node("lbX", (-40, -20), [label("", 40, 28, 11, 22)]),
            node("lbPrice", (160, -60), [label("", 100, 28, 11, 22)]),
            node("iconMoney", (100, -60), [sprite("Icon_Gold0", 32, 32, 12)])], active=False),
        node("GroupPrice", (0, 0), children=[
            node("lbNameWithThe", (0, 70), [label("", 540, 36, 11, 24)]),
            node("lbOHCaption", (0, 20), [label("", 540, 50, 11, 22)]),
            node("priceLBQuestion", (20, -40), [label("", 120, 32, 11, 26)]),
            node("iconPayMoney", (-50, -40), [sprite("Icon_Gold0", 36, 36, 12)]),
            node("iconGameMoney", (-50, -40), [sprite("Icon_Money0", 36, 36, 12)])], active=False),
        node("GroupPrice_Simple", (0, 0), children=[
            node("lbOHCaption_Simple", (0, 40), [label("", 540, 60, 11, 22)]),
            node("priceLBQuestion_Simple", (20, -40), [label("", 120, 32, 11, 26)]),
            node("iconPayMoney_Simple", (-50, -40), [sprite("Icon_Gold0", 36, 36, 12)]),
            node("iconGameMoney_Simple", (-50, -40), [sprite("Icon_Money0", 36, 36, 12)]),
            node("iconPVPMedal_Simple", (-50, -40), [sprite("icon-medal", 36, 36, 12)])], active=False),
    ]
    frame = [
        node("background", (0, 0), [sprite("box-bg", 640, 400, 1, spriteType="Sliced")]),
        node("border", (0, 0), [sprite("box-border", 660, 420, 2, spriteType="Sliced")]),
        node("header", (0, 170), [sprite("button-black", 600, 56, 3)]),
        node("footer", (0, -170), [sprite("button-black", 600, 40, 3)]),
        node("txtTitle", (0, 170), [label("", 560, 44, 5, 28),
                                    {"type": "UIBoxCollider", "size": [560, 44, 0]},
                                    {"type": "ButtonMessage", "target": ref(box), "functionName": "AdsHiddenCheat"}]),
        node("txtCaption", (0, 40), [label("", 560, 160, 5, 24)]),
        node("txtGDPRPolicy", (0, 20), [label("", 580, 220, 5, 18)], active=False),
        node("lbWarningText", (0, -75), [label("", 560, 30, 5, 20, color=[1, 0.3, 0.3, 1])], active=False),
        button("btnBack", (0, -130), "OnBtnBack", "BACK", box, back_key=True),
        node("goLoading", (0, -60), [sprite("spinner", 48, 48, 6), {"type": "RotationController",
                                                                   "speedX": 0, "speedY": 0, "speedZ": -180}],
             active=False),
    ]
    refs = {
        "background": ref(g("background")), "border": ref(g("border")), "header": ref(g("header")),
        "footer": ref(g("footer")), "txtTitle": ref(g("txtTitle")), "txtCaption": ref(g("txtCaption")),
        "txtChildCaption": ref(g("GroupCustomRateApp", "txtChildCaption")),
        "txtGDPRPolicy": ref(g("txtGDPRPolicy")), "btnBack": ref(g("btnBack")),
        "mainUI": ref(main), "lbWarningText": ref(g("lbWarningText")), "goLoading": ref(g("goLoading")),
        "customRateThankyou": ref(g("GroupCustomRateApp", "customRateThankyou")),
        "skinItem": ref(g("GroupGetReward", "skinItem")), "skinCaption": ref(g("GroupGetReward", "skinCaption")),
        "lbNoVideo": ref(g("GroupCustomOfferWall", "lbNoVideo")),
        "lbVideoAvailble": ref(g("GroupCustomOfferWall", "lbVideoAvailble")),
        "iconGoldAds": ref(g("GroupCustomOfferWall", "iconGoldAds")),
        "iconBGGoldAds": ref(g("GroupCustomOfferWall", "iconBGGoldAds")),
        "iconbtnAds": ref(g("GroupCustomOfferWall", "btnTri", "iconbtnAds")),
        "btnTri": ref(g("GroupCustomOfferWall", "btnTri")),
        "btnCheatInterstitial": ref(g("GroupCustomOfferWall", "btnCheatInterstitial")),
        "iconMoney": ref(g("goItemShow", "iconMoney")),
    }
    for group in ("GroupYesNo", "GroupOK", "GroupCustomOfferWall", "GroupExitGame", "GroupCustomRateApp",
                  "GroupGetReward", "GroupGDPRQuestion", "GroupGDPROKOnly", "goItemShow", "GroupPrice",
                  "GroupPrice_Simple"):
        refs[group] = ref(g(group))
    for name in ("Icon", "lbInfo", "lbInfo2", "lbInfo3", "lbNameItem", "lbAmount", "lbAmountX", "lbX", "lbPrice"):
        refs[name] = ref(g("goItemShow", name))
    for name in ("lbNameWithThe", "lbOHCaption", "priceLBQuestion", "iconPayMoney", "iconGameMoney"):
        refs[name] = ref(g("GroupPrice", name))
    for name in ("lbOHCaption_Simple", "priceLBQuestion_Simple", "iconPayMoney_Simple", "iconGameMoney_Simple",
                 "iconPVPMedal_Simple"):
        refs[name] = ref(g("GroupPrice_Simple", name))
    box_component = {"type": "HMessageBox", **refs, "yesLabels": yes_labels, "noLabels": no_labels,
                     "backLabels": back_labels, "okLabels": ok_labels,
                     "starList": [ref(g("GroupCustomRateApp", f"Star{i}")) for i in range(5)]}
    # Over every screen that asks a question (the bank's panel is 330): the box takes the answer.
    return {"name": "220HMessageBox", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 450}, box_component],
            "children": [node(main, children=frame + groups)]}


def notice():
    return {"name": "Notice", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 300}, {"type": "NoticeControl", "infolb": ref("infolb")}],
            "children": [
                node("background", (0, 0), [sprite("box-bg", 520, 260, 1, spriteType="Sliced")]),
                node("infolb", (0, 30), [label("This feature is coming soon. Stay tuned!", 460, 120, 2, 24)]),
                node("btnClose", (0, -80), [
                    sprite("button-green", 160, 56, 3),
                    {"type": "UIBoxCollider", "size": [160, 56, 0]},
                    {"type": "UIButton"},
                    {"type": "ButtonMessage", "target": ref(""), "functionName": "OnCloseClick"},
                    {"type": "BackHWMine"}],
                    [node("Label", (0, 0), [label("OK", 140, 40, 4, 24)])]),
            ]}


def write(relative, document):
    path = ROOT / "content" / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    write("Prefab/UI/GuiManager/_UICamera/220HMessageBox.json", message_box())
    write("Prefab/UI/Notice.json", notice())
