#!/usr/bin/env python3
"""Writes the options, small-popup, feedback, zombie-quality, cut-scene, note, overheat and developer
panel templates (content/Prefab/UI/...).

Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_shell_screens import ATLAS, UI_LAYER, label, node, ref, sprite, write


def click(target, handler, w, h):
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "UIButton"},
            {"type": "ButtonMessage", "target": ref(target), "functionName": handler}]


def button(name, pos, handler, caption, target, w=180, h=56, sprite_name="button-green", depth=10):
    return node(name, pos, [sprite(sprite_name, w, h, depth)] + click(target, handler, w, h),
                [node("Label", (0, 0), [label(caption, w - 16, h - 12, depth + 1, 24)])])


def back_key(close):
    """The device's back key taps this close button."""
    close["components"].append({"type": "BackHWMine"})
    return close


def backdrop(depth=0):
    """A dim sheet over the whole screen that holds the taps meant for what lies under a dialog."""
    return node("backdrop", components=[sprite("button-black", 2400, 1400, depth, color=[0, 0, 0, 0.6]),
                                        {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])


def frame(w, h, depth=1):
    return [node("background", (0, 0), [sprite("box-bg", w, h, depth, spriteType="Sliced")]),
            node("border", (0, 0), [sprite("box-border", w + 20, h + 20, depth + 1, spriteType="Sliced")])]


# ---- options ----

def switch_row(name, y, caption, handler, lb, sp, target):
    """A row with its caption, ON/OFF label and a switch button whose sprite shows the state."""
    return node(name, (0, y), children=[
        node("Caption", (-170, 0), [label(caption, 260, 36, 12, 24, alignment="Left")]),
        node(lb, (60, 0), [label("ON", 80, 32, 12, 22)]),
        node(sp, (160, 0), [sprite("icon-check3", 40, 40, 12)] + click(target, handler, 48, 48))])


def options():
    t = ""  # the root carries OptionController
    grid = "Content/grid"
    g = lambda *parts: "/".join((grid,) + parts)
    rows = [
        switch_row("goSound", 215, "Sound effects", "SoundClick", "soundLb", "soundSP", t),
        switch_row("goMusic", 165, "Music", "MusicClick", "musicLb", "musicSP", t),
        switch_row("goAuto", 115, "Auto-buy ammo", "AutoBuyAmmoClick", "autoLb", "autoSP", t),
        node("goNotification", (0, 65), children=[
            node("Caption", (-170, 0), [label("Notifications", 260, 36, 12, 24, alignment="Left")]),
            node("btnOnOffNotify", (0, 0), children=[
                node("notifyLb", (60, 0), [label("ON", 80, 32, 12, 22)]),
                node("notifySP", (160, 0), [sprite("icon-check3", 40, 40, 12)] +
                     click(t, "NotificationOnOffClick", 48, 48))]),
            node("btnOpenNotify", (110, 0), [sprite("button-black", 120, 40, 12)] +
                 click(t, "OnOpenNotificationClick", 120, 40),
                 [node("Label", (0, 0), [label("Settings", 110, 30, 13, 20)])], active=False)]),
        node("goSensitive", (0, 15), children=[
            node("Caption", (-170, 0), [label("Aim sensitivity", 260, 36, 12, 24, alignment="Left")]),
            node("sendSlider", (100, 0), [
                sprite("slider-track", 220, 16, 12, spriteType="Sliced"),
                {"type": "UIBoxCollider", "size": [240, 40, 0]},
                {"type": "UISlider", "foreground": g("goSensitive", "sendSlider", "Fill"),
                 "thumb": g("goSensitive", "sendSlider", "Thumb")},
                {"type": "ButtonMessage", "target": ref(t), "functionName": "SenRelease"}],
                [node("Fill", (-110, 0), [sprite("slider-fill", 220, 16, 13, spriteType="Sliced", pivot="Left")]),
                 node("Thumb", (0, 0), [sprite("Icon_Gold0", 28, 28, 14)])])]),
        node("goShowDamage", (0, -35), children=[
            node("Caption", (-170, 0), [label("Damage numbers", 260, 36, 12, 24, alignment="Left")]),
            node("showDamageCurStt", (-20, 0), [label("", 10, 10, 12, 10)], active=False),
            node("showDamBtnLeft", (20, 0), [sprite("arrow-left", 32, 40, 12)] + click(t, "OnShowDamageClick", 40, 40)),
            node("showDamageNextStt", (100, 0), [label("CRITICAL", 130, 32, 12, 22)]),
            node("showDamBtnRight", (180, 0), [sprite("arrow-right", 32, 40, 12)] +
                 click(t, "OnShowDamageClick2", 40, 40))]),
        node("goSyn", (0, -35), children=[
            node("Caption", (-170, 0), [label("Cloud sync", 260, 36, 12, 24, alignment="Left")]),
            # These two switches stay off here (no cloud or games service to sign in to): their
            # state reads beside them as the other rows' does.
            node("syncLb", (60, 0), [label("OFF", 80, 32, 12, 22)]),
            node("syncSP", (160, 0), [sprite("icon-check2", 40, 40, 12)] + click(t, "OnSyncClick", 48, 48))]),
        node("goGameService", (0, -85), children=[
            # The games service's controller picture (lit when signed in) before its caption.
            # The picture starts where the other rows' captions do, its caption right after it.
            node("playgameserviceIcon", (-280, 0), [sprite("games_controller_grey", 40, 26, 12)]),
            node("playgameserviceLb", (-140, 0), [label("", 220, 32, 12, 22, alignment="Left")]),
            node("playgameserviceState", (60, 0), [label("OFF", 80, 32, 12, 22)]),
            node("playgameserviceSP", (160, 0), [sprite("icon-check2", 40, 40, 12)] +
                 click(t, "GameServcieClick", 48, 48))]),
        node("goCustomerSupport", (-130, -135), children=[
            button("btnSupport", (0, 0), "OnOpenCustomerSupportClick", "Support", t, 220, 44, "button-black", 12)]),
        node("goGiftcode", (130, -135), children=[
            button("btnGift", (0, 0), "OnOpenGiftCodeClick", "Gift code", t, 220, 44, "button-black", 12)]),
        node("goAlias", (0, -185), children=[
            node("Caption", (-170, 0), [label("Name", 260, 36, 12, 24, alignment="Left")]),
            node("inputAlias", (90, 0), [sprite("button-black", 240, 40, 12),
                                         {"type": "UIBoxCollider", "size": [240, 40, 0]},
                                         {"type": "UIInput", "label": g("goAlias", "inputAlias", "Label"),
                                          "characterLimit": 16, "defaultText": "Tap to choose one"}],
                 [node("Label", (0, 0), [label("", 220, 32, 13, 22, supportEncoding=False)])])]),
    ]
    content = node("Content", children=frame(700, 640) + [notification_page(),
        node("title", (0, 285), [label("SETTINGS", 600, 48, 5, 32)]),
        node("grid", (0, 0), children=rows),
        node("userId", (-170, -230), [label("", 320, 28, 5, 18, alignment="Left")]),
        node("buildVer", (170, -230), [label("", 320, 28, 5, 18, alignment="Right")]),
        # Away from the title, beside the screen's own buttons: deleting the account is no heading.
        button("btnDelete", (-285, -280), "DeleteAccountClick", "Delete", t, 100, 40, "button-black", 6),
        node("btns_WorldMap", (0, -280), children=[
            button("btnAccept", (-120, 0), "OnAcceptClick", "ACCEPT", t),
            back_key(button("btnClose", (120, 0), "OnCloseClick", "CLOSE", t, sprite_name="button-black"))]),
        node("btns_Battle", (0, -280), children=[
            button("btnResume", (-120, 0), "OnResumeClick", "RESUME", t),
            button("btnExit", (120, 0), "OnExitClick", "EXIT", t, sprite_name="button-black")], active=False),
    ])
    refs = {"title": "Content/title", "btns_WorldMap": "Content/btns_WorldMap", "btns_Battle": "Content/btns_Battle",
            "grid": grid, "userId": "Content/userId", "buildVer": "Content/buildVer", "groupItem": "Content"}
    for row, names in (("goSound", ("soundLb", "soundSP")), ("goMusic", ("musicLb", "musicSP")),
                       ("goAuto", ("autoLb", "autoSP")),
                       ("goGameService", ("playgameserviceLb", "playgameserviceSP", "playgameserviceIcon")),
                       ("goShowDamage", ("showDamageCurStt", "showDamageNextStt", "showDamBtnLeft", "showDamBtnRight")),
                       ("goSyn", ("syncSP",)), ("goSensitive", ("sendSlider",)), ("goAlias", ("inputAlias",))):
        for n in names:
            refs[n] = g(row, n)
    refs.update({"notifyLb": g("goNotification", "btnOnOffNotify", "notifyLb"),
                 "notifySP": g("goNotification", "btnOnOffNotify", "notifySP"),
                 "btnOnOffNotify": g("goNotification", "btnOnOffNotify"),
                 "btnOpenNotify": g("goNotification", "btnOpenNotify")})
    for row in ("goSyn", "goGiftcode", "goShowDamage", "goGameService", "goNotification", "goSensitive",
                "goCustomerSupport", "goAlias"):
        refs[row] = g(row)
    refs["notiGuiEvent"] = "Content/notiGuiEvent"
    component = {"type": "OptionController", "isUseNotificationFull": True,
                 **{k: ref(v) for k, v in sorted(refs.items())}}
    return {"name": "OptionController", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 150}, component], "children": [content]}


NOTIFY_SWITCHES = (("Daily", "Daily reward"), ("DailyQuest", "Daily tasks"), ("Event", "Events"),
                   ("GunRepaired", "Gun parts arrived"), ("PromoPack", "Offers"))


def notification_page():
    """The five notification switches over the options content (its own component answers them)."""
    p = "Content/notiGuiEvent"
    rows = []
    refs = {}
    for i, (key, caption) in enumerate(NOTIFY_SWITCHES):
        y = 150 - 60 * i
        rows.append(node("row" + key, (0, y), children=[
            node("Caption", (-150, 0), [label(caption, 280, 36, 32, 24, alignment="Left")]),
            node("lb" + key, (80, 0), [label("ON", 80, 32, 32, 22)]),
            node("sp" + key, (170, 0), [sprite("button-black", 64, 40, 32)] +
                 click(p, "Notify%sClick" % key, 64, 40))]))
        refs["lb" + key] = ref("%s/row%s/lb%s" % (p, key, key))
        refs["sp" + key] = ref("%s/row%s/sp%s" % (p, key, key))
    return node("notiGuiEvent", (0, 0), [{"type": "UIPanel", "depth": 155},
                                         {"type": "NotificationGuiEvent", "blue": [0.2, 0.55, 1, 1],
                                          "red": [0.9, 0.2, 0.2, 1], **refs}],
                frame(620, 520, 30) + [
                    node("title", (0, 220), [label("NOTIFICATIONS", 560, 44, 32, 30)]),
                    *rows,
                    button("btnSave", (-120, -200), "Save", "SAVE", p, depth=33),
                    button("btnBack", (120, -200), "Back", "BACK", p, sprite_name="button-black", depth=33)],
                active=False)


# ---- customer support ----

SUPPORT_TOPICS = (("DataErrorOnclick", "Data error"), ("PaymentErrorClick", "Payment error"),
                  ("BugOnclick", "Other bug"), ("GamePlayHelpClick", "Gameplay help"),
                  ("ImproveGameClick", "Idea to improve game"))


def customer_support():
    f = "form"
    buttons = [button("btn" + handler, (0, 130 - 62 * i), handler, caption, "", 420, 52, depth=6)
               for i, (handler, caption) in enumerate(SUPPORT_TOPICS)]
    return {"name": "CustomerSupport", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 175}, {"type": "CustomerSupport", "form": ref(f)}],
            "children": [node(f, children=[backdrop()] + frame(560, 520) + [
                node("title", (0, 215), [label("CUSTOMER SUPPORT", 500, 44, 5, 30)])] + buttons + [
                back_key(button("btnExit", (0, -205), "ExitClick", "CLOSE", "", sprite_name="button-black", depth=6))],
                active=False)]}


# ---- small popups ----

def new_feature():
    content = "goContent"
    return {"name": "NewFeaturePopup", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 160},
                           {"type": "NewFeaturePopup", "goContent": ref(content),
                            "Tittle": ref(content + "/Tittle"), "Des": ref(content + "/Des"),
                            "Banner": ref(content + "/Banner"), "lbGo": ref(content + "/btnGo/Label")}],
            "children": [node(content, children=frame(620, 460) + [
                node("Banner", (0, 150), [sprite("GunTrial", 560, 120, 4)]),
                node("Tittle", (0, 150), [label("", 540, 48, 5, 30)]),
                node("Des", (0, 0), [label("", 540, 170, 5, 20)]),
                button("btnGo", (-110, -180), "Go", "Later", ""),
                button("btnClose", (110, -180), "Hide", "CLOSE", "", sprite_name="button-black")])]}


def feedback():
    d = "_BaseDialog"
    return {"name": "GuiFeedBack", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 170},
                           {"type": "GuiFeedBack", "_BaseDialog": ref(d), "title": ref(d + "/title"),
                            "sEmail": ref(d + "/sEmail"), "sFeedback": ref(d + "/sFeedback"),
                            "sYes": ref(d + "/btnYes/Label"), "sNo": ref(d + "/btnNo/Label"),
                            "emailInput": ref(d + "/email/Label"), "fbInput": ref(d + "/feedback/Label")}],
            "children": [node(d, children=frame(640, 480) + [
                node("title", (0, 200), [label("Feedback", 560, 44, 5, 30)]),
                node("sFeedback", (0, 150), [label("Your message", 560, 30, 5, 22)]),
                node("feedback", (0, 60), [sprite("button-black", 560, 140, 4, spriteType="Sliced"),
                                          {"type": "UIBoxCollider", "size": [560, 140, 0]},
                                          {"type": "UIInput", "label": d + "/feedback/Label",
                                           "characterLimit": 2000}],
                     [node("Label", (0, 0), [label("Enter your feedback", 540, 120, 5, 20, supportEncoding=False)])]),
                node("sEmail", (0, -40), [label("Your e-mail (optional)", 560, 30, 5, 22)]),
                node("email", (0, -90), [sprite("button-black", 560, 44, 4, spriteType="Sliced"),
                                        {"type": "UIBoxCollider", "size": [560, 44, 0]},
                                        {"type": "UIInput", "label": d + "/email/Label", "characterLimit": 120}],
                     [node("Label", (0, 0), [label("", 540, 36, 5, 20, supportEncoding=False)])]),
                button("btnYes", (-120, -180), "OnBtnYes", "Send", ""),
                button("btnNo", (120, -180), "OnBtnNo", "Close", "", sprite_name="button-black")], active=False)]}


def zombie_quality():
    def box(name, y, caption):
        return node(name, (-60, y), [sprite("icon-check2", 40, 40, 4), {"type": "UIBoxCollider", "size": [300, 44, 0]},
                                     {"type": "UIToggle", "group": 7, "activeSprite": name + "/On"},
                                     {"type": "ButtonMessage", "target": ref(""), "functionName": "OnClick"}],
                    [node("On", (0, 0), [sprite("icon-check3", 32, 32, 5)]),
                     node("Caption", (140, 0), [label(caption, 220, 36, 5, 24, alignment="Left")])])
    return {"name": "GuiSpawnZombie", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 165},
                           {"type": "GuiSpawnZombieEvent", "cbHighPoly": ref("HighPoly"), "cbMidPoly": ref("MidPoly"),
                            "cbLowPoly": ref("LowPoly"), "txtAmount": ref("txtAmount"),
                            "txtZombieType": ref("txtZombieType")}],
            "children": frame(460, 380) + [
                node("txtZombieType", (0, 140), [label("Zombie quality", 400, 40, 5, 28)]),
                node("txtAmount", (0, 100), [label("", 400, 28, 5, 18)]),
                box("HighPoly", 50, "High"), box("MidPoly", -10, "Middle"), box("LowPoly", -70, "Low"),
                node("BtnOK", (0, -140), [sprite("button-green", 160, 56, 4),
                                          {"type": "UIBoxCollider", "size": [160, 56, 0]}, {"type": "UIButton"},
                                          {"type": "ButtonMessage", "target": ref(""), "functionName": "OnClick"}],
                     [node("Label", (0, 0), [label("OK", 140, 40, 5, 24)])])]}


def cut_scene_overlay():
    # Letterbox bars over the intro cut-scenes, the typed description and the flash layer.
    screen = {"type": "CutSceneUIEvent", "Black": ref("barTop"), "Skipbtn": ref("btnSkip"),
              "Transparent": ref("Transparent"), "Discription": ref("Discription"), "txtSkip": ref("btnSkip/Label")}
    return {"name": "CutSceneUI", "layer": UI_LAYER, "components": [{"type": "UIPanel", "depth": 120}, screen],
            "children": [node("barTop", (0, 330), [sprite("button-black", 1400, 80, 1)]),
                         node("barBottom", (0, -330), [sprite("button-black", 1400, 80, 1)]),
                         node("btnSkip", (560, -330), [sprite("button-black", 140, 48, 2)],
                              [node("Label", (0, 0), [label("SKIP", 120, 36, 3, 22)])]),
                         node("Discription", (0, -330), [label("", 1100, 40, 3, 24, alignment="Left"),
                                                         {"type": "TextTyper"}]),
                         node("Transparent", (0, 0), [sprite("button-black", 1400, 800, 5, alpha=0.0)])]}


def note():
    return {"name": "EffTextChange", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 400},
                           {"type": "TextChangeEff", "GOEff": ref(""), "textlb": ref("textlb"),
                            "iconGame": ref("iconGame"), "iconPay": ref("iconPay"), "iconMedal": ref("iconMedal"),
                            "iconBoost": ref("iconBoost"), "iconToken": ref("iconToken"),
                            "iconskinpart": ref("iconskinpart"), "tweenAlphaShow": ref(""), "lenghtMove": 60,
                            "speed": 40},
                           {"type": "AlphaTween", "from": 0, "to": 1, "duration": 0.3},
                           {"type": "DestroyThisTimed", "destroyTime": 1.6}],
            "children": [node("textlb", (20, 0), [label("", 200, 36, 2, 26, alignment="Left")]),
                         node("iconGame", (-24, 0), [sprite("Icon_Money0", 36, 24, 3)], active=False),
                         node("iconPay", (-24, 0), [sprite("Icon_Gold0", 32, 32, 3)], active=False),
                         node("iconMedal", (-24, 0), [sprite("icon-medal", 32, 32, 3)], active=False),
                         node("iconBoost", (-24, 0), [sprite("Icon_Gold0", 32, 32, 3)], active=False),
                         node("iconToken", (-24, 0), [sprite("star-on", 32, 32, 3)], active=False),
                         node("iconskinpart", (-24, 0), [sprite("tab-choose", 32, 32, 3)], active=False)]}


def overheat():
    return {"name": "OverHeat", "layer": UI_LAYER,
            "components": [{"type": "OverHeatUIControl", "progressOH": ref("bar/progressOH"),
                            "progressOHEff": ref("bar/progressOHEff"), "timeLB": ref("timeLB"), "goCD": ref("goCD"),
                            "priceCD": ref("goCD/priceCD"), "backBtnCoolDown": ref("goCD"),
                            "lbPercentDecr": ref("lbPercentDecr")}],
            "children": [
                node("bar", (0, 0), [sprite("slider-track", 200, 16, 1, spriteType="Sliced")],
                     [node("progressOH", (-100, 0), [sprite("slider-fill", 200, 16, 2, spriteType="Sliced", pivot="Left")]),
                      node("progressOHEff", (-100, 0), [sprite("slider-fill", 200, 16, 3, spriteType="Sliced",
                                                               pivot="Left", color=[1, 1, 1, 0.35])])]),
                node("timeLB", (0, 22), [label("", 200, 24, 4, 18)]),
                node("lbPercentDecr", (0, -22), [label("", 200, 24, 4, 18, color=[1, 0.3, 0.3, 1])]),
                node("goCD", (150, 0), [sprite("button-green", 90, 40, 4),
                                       {"type": "UIBoxCollider", "size": [90, 40, 0]}, {"type": "UIButton"},
                                       {"type": "ButtonMessage", "target": ref(""), "functionName": "OnCoolDownGunClick"}],
                     [node("priceCD", (10, 0), [label("", 70, 28, 5, 18)]),
                      node("icon", (-30, 0), [sprite("Icon_Money0", 20, 14, 5)])])]}


def fast_play():
    f = "goFunctions"
    names = [("ShowPaymentHistory", "Payments"), ("ChangeLanguage", "Language"), ("ResetCasinoGoldCost", "Spin cost"),
             ("RankUp", "Rank up"), ("CheatTimeFreeChest", "Chests -"), ("AutoPlayClick", "Bot"),
             ("SetUserType", "User type"), ("ClearAllData", "Clear data"), ("ShowLoadingTip", "Tips"),
             ("ResetFriendInvite", "Invites"), ("SniperMap", "Sniper 6"), ("SniperMap2", "Sniper 7"),
             ("ResetAchievement", "Achiev. reset"), ("ResetRecommendDays", "Ad new day"),
             ("RequestInterstitialAds", "Test ads"), ("ShowAllAdsNetWork", "All ads"), ("ShowUserABType", "A/B type")]
    buttons = [button("btn" + h, (-420 + 120 * (i % 8), 44 * (i // 8)), h, caption, "", 110, 36, "button-black", 22)
               for i, (h, caption) in enumerate(names)]
    return {"name": "FastPlay", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 500},
                           {"type": "FastPlay", "goFastPlay": ref(""), "goFunctions": ref(f),
                            "lbShowHide": ref("btnShowHide/Label"), "lbInput": ref(f + "/input/Label"),
                            "lbUserType": ref(f + "/lbUserType"), "lbPaymentHistory": ref(f + "/lbPaymentHistory"),
                            "starterPackType": ref(f + "/starterPackType"), "lbInfoStat": ref(f + "/lbInfoStat"),
                            "lbAutoPlayStatus": ref(f + "/lbAutoPlayStatus"), "userABType": ref(f + "/userABType")}],
            "children": [
                node("btnShowHide", (-560, 330), [sprite("button-black", 120, 36, 20)] + click("", "ShowHide", 120, 36),
                     [node("Label", (0, 0), [label("Show Cheats", 110, 30, 21, 16)])]),
                node(f, (0, 280), children=buttons + [
                    node("input", (-480, -50), [sprite("button-black", 120, 36, 22),
                                                {"type": "UIBoxCollider", "size": [120, 36, 0]},
                                                {"type": "UIInput", "label": f + "/input/Label", "characterLimit": 6}],
                         [node("Label", (0, 0), [label("0", 110, 30, 23, 18)])]),
                    node("lbUserType", (-340, -50), [label("", 100, 30, 22, 16)]),
                    node("lbAutoPlayStatus", (-220, -50), [label("OFF", 100, 30, 22, 16)]),
                    node("userABType", (60, -50), [label("", 400, 30, 22, 16)]),
                    node("lbPaymentHistory", (0, -120), [label("", 300, 80, 22, 14)], active=False),
                    node("starterPackType", (-400, -160), [label("", 300, 160, 22, 14, alignment="Left")]),
                    node("lbInfoStat", (300, -160), [label("", 300, 160, 22, 14, alignment="Left")])],
                     active=False)]}


if __name__ == "__main__":
    write("Prefab/UI/OptionController.json", options())
    write("Prefab/UI/CustomerSupport.json", customer_support())
    write("Prefab/UI/NewFeaturePopup.json", new_feature())
    write("Prefab/UI/GuiFeedBack.json", feedback())
    write("Prefab/UI/GuiSpawnZombie.json", zombie_quality())
    write("Prefab/UI/CutSceneUI.json", cut_scene_overlay())
    write("Prefab/UI/BigShop/EffTextChange.json", note())
    write("Prefab/UI/OverHeat.json", overheat())
    write("Prefab/UI/FastPlay.json", fast_play())
