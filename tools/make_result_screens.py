#!/usr/bin/env python3
"""Writes the battle result screen (with the world-ops rank and chest block), its reward entries, the extra-reward offer and the revive, arrow,
pause and sniper-feedback screens (content/Prefab/UI/...).

Rerunning gives the same files. Reward icons come from the result atlas (Atlas/Result), frames and
buttons from the shell atlas (Atlas/Shell).
"""
from make_shell_screens import label, node, ref, sprite, write

RESULT = "Atlas/Result"
SCREEN_W, SCREEN_H = 1280, 720
GOLD = [0.98, 0.82, 0.35, 1]
PALE = [0.9, 0.87, 0.78, 1]



# The mission line and the counters' captions type themselves in when the panel shows.
TEXT_EFFECT = {"type": "TweenTextMatrix", "speed": 10, "numTextEff": 5}

def rsprite(name, w, h, depth, **extra):
    return sprite(name, w, h, depth, atlas=RESULT, **extra)


def click(target, handler, w, h):
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "UIButton"},
            {"type": "ButtonMessage", "target": ref(target), "functionName": handler}]


def button(name, pos, handler, caption, target, w=200, h=60, sprite_name="button-green", depth=30, active=True):
    return node(name, pos, [sprite(sprite_name, w, h, depth)] + click(target, handler, w, h),
                [node("Label", (0, 0), [label(caption, w - 16, h - 12, depth + 1, 24)])], active=active)


def scale_tween(duration=0.25, enabled=False, **extra):
    t = {"type": "ScaleTween", "from": [0, 0, 1], "to": [1, 1, 1], "duration": duration, "ease": "OutBack",
         "enabled": enabled}
    t.update(extra)
    return t


def panel(w, h, depth):
    return [node("background", (0, 0), [rsprite("result-panel", w, h, depth, spriteType="Sliced")])]


# ---- reward entries: the number, its icon right after it, a second icon for skin parts ----

def entry(size):
    return {"name": "EndBattle_Item", "layer": 5, "position": [0, 0, 0],
            "components": [scale_tween()],
            "children": [
                node("value", (0, 0), [label("0", 40, size + 8, 42, size, overflow="ResizeFreely", pivot="Left",
                                             color=PALE)]),
                node("icon", (0, 0), [rsprite("Icon_Money1", 40, 40, 41)]),
                node("icon_ext", (0, 0), [rsprite("icon_piece", 40, 40, 41)], active=False)]}


def reward_row(name, y, caption, active=True):
    """A row: its caption above, the entries under "List", a bar that sweeps a row too long to fit."""
    return node(name, (0, y), children=[
        node("background", (0, -6), [rsprite("result-row", 720, 70, 21, spriteType="Sliced")]),
        node("Caption", (-350, 38), [label(caption, 300, 28, 22, 20, alignment="Left", pivot="Left",
                                           color=GOLD)]),
        node("List", (0, -6)),
        node("ScrollBar", (0, -44), [rsprite("scroll-bar", 300, 6, 22, spriteType="Sliced")], active=False)],
        active=active)


def rank_block():
    """The world-ops grade's badge and the battle chest won (with its glow) or lost."""
    chest = lambda sp, w, h, depth, **extra: sprite(sp, w, h, depth, atlas="Atlas/LootBox", **extra)
    return node("battleRankInfo", (0, 10), children=[
        node("rankBadge", (-120, 0), [rsprite("rankC", 70, 70, 23)]),
        node("wonChest", (120, 0), children=[
            node("chestEffect", (0, 0), children=[
                node("chestEffect1", (0, 0), [chest("chest_glow_gold", 120, 120, 22)]),
                node("chestEffect2", (0, 0), [chest("chest_glow_gold", 90, 90, 22)])]),
            node("chestIcon", (0, 0), [chest("chest_icon_gold", 90, 70, 23)])], active=False),
        node("lostChest", (120, 0), [chest("chest_icon_wood", 90, 70, 23, color=[0.3, 0.3, 0.3, 1])],
             active=False)], active=False)


def burst(name, colour, count, speed, size, children=(), material="Effects/Spark"):
    """A one-shot burst of sparks in screen units, running while the battle behind is frozen."""
    return node(name, (0, 0), [{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.6,
                                "startLifetime": 0.7, "startSpeed": speed, "startSize": size, "startColor": colour,
                                "rateOverTime": 0, "bursts": [{"time": 0, "count": count}], "maxParticles": count,
                                "shape": "Sphere", "shapeRadius": 30, "gravityModifier": 0, "useUnscaledTime": True,
                                "simulationSpace": "Local", "colorAtDeath": [1, 1, 1, 0], "sizeAtDeath": 0.4},
                               {"type": "ParticleSystemRenderer", "material": material}], list(children))


def crossbow_block():
    """The crossbow trials' targets: for each scoring kind its icon, how many broke, the tokens."""
    item = lambda i: node("Item%d" % i, (-270 + 180 * i, 0), [scale_tween(0.25)], [
        node("Icon", (0, 20), [rsprite("icon_reward", 60, 60, 23)]),
        node("lbnumofobject", (0, -25), [label("x0", 120, 30, 23, 24, color=PALE)]),
        node("TokenIcon", (-25, -60), [rsprite("icon_piece", 28, 28, 23)]),
        node("lbnumoftoken", (15, -60), [label("0", 80, 28, 23, 22, color=GOLD)])], active=False)
    return node("CrossbowResult", (0, 80), children=[node("Items", (0, 0), children=[item(i) for i in range(4)])],
                active=False)


def result_screen():
    root = ""  # the root carries ResultView
    main = "goMain"
    m = lambda *parts: "/".join((main,) + parts)
    counter = lambda name, x, caption: node(name + "Group", (x, 95), children=[
        node("Caption", (0, 20), [label(caption, 200, 26, 22, 18, color=GOLD), TEXT_EFFECT]),
        node(name, (0, -10), [label("0", 200, 36, 22, 30, color=PALE),
                              scale_tween(0.2, **{"from": [1.4, 1.4, 1]})])])
    main_panel = node(main, (0, -20), children=panel(820, 560, 20) + [
        node("lbtitle", (0, 235), [label("MISSION COMPLETE", 600, 56, 24, 44, color=GOLD),
                                   scale_tween(0.35, onFinished=[{"target": ref(""), "method": "FinishScaleTitle"}]),
                                   ]),
        node("lbtitle_Shadow", (3, 232), [label("MISSION COMPLETE", 600, 56, 23, 44, color=[0, 0, 0, 0.6])],
             active=False),
        # The won title's glow: a bright copy over it whose alpha pulses.
        node("lbtitle_Highlight", (0, 235), [label("MISSION COMPLETE", 600, 56, 25, 44, color=[1, 1, 0.85, 0.75]),
                                             {"type": "AlphaTween", "from": 0.75, "to": 0.5, "delay": 1,
                                              "duration": 0.25, "enabled": False,
                                              "onFinished": [{"target": ref(""), "method": "FinishHighlightTitle"}]}],
             active=False),
        node("ResultEffect", (0, 235), children=[
            # Glowing embers with star-shaped sparks among them.
            burst("Burst", [1, 0.85, 0.4, 1], 40, 420, 34, [burst("Sparks", [1, 1, 1, 1], 24, 260, 26)],
                  material="Effects/Glow")]),
        node("lbMission", (0, 180), [label("Mission 1", 400, 34, 22, 26, color=PALE), TEXT_EFFECT]),
        node("Counters", (0, 0), children=[counter("lbZBKill", -240, "Zombies killed"),
                                           counter("lbHS", 0, "Head shots"),
                                           counter("lbCKB", 240, "Combo kills")]),
        crossbow_block(),
        rank_block(),
        reward_row("ItemDropRow", 0, "Item drops", active=False),
        reward_row("TotalRow", -105, "Total reward", active=False),
        reward_row("WaveBonusRow", -105, "Wave bonus", active=False),
        node("goBtnVideo", (0, -200), [sprite("button-green", 260, 56, 30)] + click(root, "DoubleRewardClick", 260, 56),
             [node("Icon", (-100, 0), [rsprite("icon-video", 30, 30, 31)]),
              node("Label", (20, 0), [label("DOUBLE REWARD", 200, 40, 31, 22)])], active=False),
        node("goBtnShareFacebook", (0, -200), [sprite("button-green", 260, 56, 30)] + click(root, "Sharefacebook", 260, 56),
             [node("Label", (0, 0), [label("SHARE", 220, 40, 31, 22)])], active=False),
        node("goBtnLeaderBoard", (0, -200), [sprite("button-green", 260, 56, 30)] + click(root, "Leaderboard", 260, 56),
             [node("Label", (0, 0), [label("LEADERBOARD", 220, 40, 31, 22)])], active=False),
        node("lbBtnQuit", (0, -245), [label("TOUCH TO CONTINUE", 500, 34, 24, 24, color=PALE),
                                      {"type": "AlphaTween", "from": 1, "to": 0.35, "duration": 0.8,
                                       "style": "PingPong"}], active=False)],
        active=False)
    # The shake when the won title lands: a few quick jolts around the panel's place.
    main_panel["components"] = [{"type": "PositionTween", "from": [0, -20, 0], "to": [7, -14, 0], "duration": 0.035,
                                 "style": "PingPong", "enabled": False}]
    banner = lambda name, sp, text, lb: node(name, (0, 60), children=[
        node("Back", (0, 0), [rsprite(sp, 900, 110, 25), {"type": "AlphaTween", "from": 0, "to": 1,
                                                           "duration": 0.4}]),
        node(lb, (0, 0), [label(text, 860, 80, 26, 60)])], active=False)
    return {"name": "UIResultControl", "layer": 5, "position": [0, 0, 0],
            "components": [{"type": "ResultView",
                            "goMain": ref(main), "goWin": ref("goWin"), "goLos": ref("goLos"),
                            "lbtitle": ref(m("lbtitle")), "lbtitle_Shadow": ref(m("lbtitle_Shadow")),
                            "lbtitle_Highlight": ref(m("lbtitle_Highlight")),
                            "resultEffectParticle": ref(m("ResultEffect", "Burst")),
                            "resultEffectTweenPositionContent": ref(main),
                            "lbMission": ref(m("lbMission")), "lbBtnQuit": ref(m("lbBtnQuit")),
                            "lbZBKill": ref(m("Counters", "lbZBKillGroup", "lbZBKill")),
                            "lbHS": ref(m("Counters", "lbHSGroup", "lbHS")),
                            "lbZBKillTitle": ref(m("Counters", "lbZBKillGroup", "Caption")),
                            "lbCKB": ref(m("Counters", "lbCKBGroup", "lbCKB")),
                            "goCounters": ref(m("Counters")), "goCrossbowResult": ref(m("CrossbowResult")),
                            "goCrossbowResultItem": ref(m("CrossbowResult", "Items")),
                            "itemDropRow": ref(m("ItemDropRow")), "totalRow": ref(m("TotalRow")),
                            "waveBonusRow": ref(m("WaveBonusRow")), "goBtnVideo": ref(m("goBtnVideo")),
                            "goBtnShareFacebook": ref(m("goBtnShareFacebook")),
                            "goBtnLeaderBoard": ref(m("goBtnLeaderBoard")),
                            "battleRankInfo": ref(m("battleRankInfo")),
                            "rankBadge": ref(m("battleRankInfo", "rankBadge")),
                            "wonChest": ref(m("battleRankInfo", "wonChest")),
                            "lostChest": ref(m("battleRankInfo", "lostChest")),
                            "chestEffect": ref(m("battleRankInfo", "wonChest", "chestEffect")),
                            "chestEffect1": ref(m("battleRankInfo", "wonChest", "chestEffect", "chestEffect1")),
                            "chestEffect2": ref(m("battleRankInfo", "wonChest", "chestEffect", "chestEffect2")),
                            "chestIcon": ref(m("battleRankInfo", "wonChest", "chestIcon")),
                            "goBtnQuit": ref("goBtnQuit")}],
            "children": [
                # The first story's step that leaves the first won battle for the gun shop. Wider than
                # the layout, so the sides of a wide phone's screen take it too.
                node("goBtnQuit", (0, 0), click(root, "OnCloseClick", 2400, 1400) +
                     [{"type": "INodeUIInteractive", "storyId": 0, "controlId": "BtnBack"}]),
                node("shade", (0, 0), [sprite("box-bg", SCREEN_W + 40, SCREEN_H + 40, 18, spriteType="Sliced",
                                              color=[0, 0, 0, 0.6])]),
                banner("goWin", "banner-win", "YOU SURVIVED", "lbWin"),
                banner("goLos", "banner-lose", "YOU DIED", "lbLose"),
                main_panel]}


# ---- the extra reward offer: the row doubled by a video ----

def extra_reward():
    return {"name": "ExtraRewardUI", "layer": 5, "position": [0, 0, 0], "active": False,
            "components": [{"type": "ExtraRewardUI", "CashReward": ref("cashObj/CashReward"),
                            "TimeLeft": ref("TimeLeft"), "NPCText": ref("NPCText"), "goldObj": ref("goldObj"),
                            "GoldReward": ref("goldObj/GoldReward")}],
            # Over the result: its rows must not show through the see-through panel, nor its
            # TOUCH TO CONTINUE take the taps around the offer.
            "children": [node("backdrop", (0, 0), [
                sprite("box-bg", 2400, 1400, 48, spriteType="Sliced", color=[0, 0, 0, 0.6]),
                {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
                node("backing", (0, 0), [sprite("box-bg", 630, 350, 49, spriteType="Sliced",
                                                color=[0.09, 0.08, 0.07, 1])])] + panel(640, 360, 50) + [
                node("lbTitle", (0, 140), [label("EXTRA REWARD", 500, 48, 52, 36, color=GOLD)]),
                node("NPCText", (0, 90), [label("", 560, 50, 52, 22, color=PALE)]),
                node("cashObj", (-110, 20), children=[
                    node("icon", (-50, 0), [rsprite("Icon_Money1", 30, 40, 52)]),
                    node("CashReward", (30, 0), [label("0", 140, 44, 52, 32, color=PALE)])]),
                node("goldObj", (110, 20), children=[
                    node("icon", (-50, 0), [rsprite("Icon_Gold1", 54, 40, 52)]),
                    node("GoldReward", (30, 0), [label("0", 140, 44, 52, 32, color=PALE)])]),
                node("TimeLeft", (0, -50), [label("", 160, 40, 52, 26, color=PALE)]),
                button("btnVideo", (-130, -130), "WatchAds_OnClick", "WATCH", "", 220, 60, depth=54),
                button("btnNo", (130, -130), "Close_OnClick", "NO THANKS", "", 220, 60, "button-black", 54)]}


# ---- battle dialogs ----

# The battle's dialogs draw over the HUD's panel (20) and the wave banner's (42).
DIALOG_PANEL_DEPTH = 50


def dialog(name, title, text, buttons, extra=(), component=True, refs=None):
    own = [dict({"type": name}, **(refs or {}))] if component else []
    return {"name": name, "layer": 5, "position": [0, 0, 0], "active": False,
            "components": [{"type": "UIPanel", "depth": DIALOG_PANEL_DEPTH}] + own,
            "children": [node("shade", (0, 0), [sprite("box-bg", SCREEN_W + 40, SCREEN_H + 40, 58,
                                                        spriteType="Sliced", color=[0, 0, 0, 0.6])])]
            + panel(600, 340, 60) + [
                node("lbTitle", (0, 120), [label(title, 500, 48, 62, 36, color=GOLD)]),
                node("lbText", (0, 50), [label(text, 520, 70, 62, 22, color=PALE)])] + list(extra) + buttons}


def revive():
    return dialog("ReviveUI", "YOU FELL", "Get back up and keep fighting?", [
        button("btnOK", (-190, -110), "OkClick", "GOLD", "", 170, 60, depth=64),
        button("btnVideo", (0, -110), "VideoClick", "VIDEO", "", 170, 60, depth=64),
        button("btnCancel", (190, -110), "CancleClick", "GIVE UP", "", 170, 60, "button-black", 64)],
        [node("icon", (-60, -20), [rsprite("icon-heart", 40, 40, 63)]),
         node("lbPrice", (20, -20), [label("10", 100, 44, 63, 34, color=PALE)]),
         node("timeBack", (-440, -185), [sprite("box-bg", 880, 12, 63, pivot="Left", color=GOLD)])],
        refs={"priceSP": ref("lbPrice"), "timeBack": ref("timeBack")})


def buy_arrow():
    return dialog("BuyArrowUI", "OUT OF ARROWS", "Buy 3 tickets for 300 gold and load one arrow?", [
        button("btnOK", (-130, -110), "BtnClick_OK", "300 GOLD", "", 220, 60, depth=64),
        button("btnCancel", (130, -110), "BtnClick_Cancel", "CANCEL", "", 220, 60, "button-black", 64)],
        # Each number with what it counts: the price in gold, the arrows in the bow, the tickets bought.
        [node("icon", (-40, -20), [rsprite("icon-arrow", 40, 40, 63)]),
         node("lbTicket", (30, -20), [label("0", 100, 40, 63, 30, color=PALE)]),
         node("arrowsCaption", (0, 12), [label("ARROWS", 160, 24, 63, 16, color=PALE)]),
         node("priceIcon", (-240, -20), [sprite("Icon_Gold0", 28, 28, 63)]),
         node("lbPrice", (-180, -20), [label("300", 80, 32, 63, 22, color=GOLD)]),
         node("priceCaption", (-200, 12), [label("PRICE", 120, 24, 63, 16, color=PALE)]),
         node("lbAmount", (200, -20), [label("3", 120, 32, 63, 22, color=GOLD)]),
         node("amountCaption", (200, 12), [label("TICKETS", 120, 24, 63, 16, color=PALE)])],
        refs={"lbl_title": ref("lbTitle"), "lbl_content": ref("lbText"), "lbl_ticketInfo": ref("lbTicket"),
              "lbl_price": ref("lbPrice"), "lbl_amount": ref("lbAmount")})


def quest_row(i, y):
    """A main quest, read-only: what it asks, its count, a bar while under way, a mark once done."""
    name = "Quest%d" % i
    return node(name, (0, y), [{"type": "GuiQuestItemSimple", "description": ref(name + "/description"),
                                "progress": ref(name + "/progress"), "finished": ref(name + "/finished"),
                                "bar": ref(name + "/bar"), "barWidth": 400}], [
        node("description", (-55, 3), [label("", 410, 22, 62, 16, alignment="Left", color=PALE)]),
        node("progress", (215, 3), [label("", 110, 22, 62, 16, alignment="Right", color=PALE)]),
        node("bar", (-260, -10), [sprite("box-bg", 400, 4, 63, pivot="Left", color=GOLD)], active=False),
        node("finished", (-275, 3), [sprite("box-bg", 12, 12, 63, color=[0.4, 0.9, 0.4, 1])], active=False)])


def pause():
    return dialog("PauseGameUI", "GAME PAUSE", "", [
        button("btnResume", (-140, -45), "OnResumeClick", "RESUME", "", 260, 56, depth=64),
        button("btnSetting", (140, -45), "OnSettingCLick", "SETTINGS", "", 260, 56, depth=64),
        button("btnExit", (0, -108), "OnExitClick", "EXIT", "", 260, 56, "button-black", 64)],
        [quest_row(i, 80 - 30 * i) for i in range(3)] +
        [node("versionNumber", (-140, -150), [label("", 260, 30, 62, 16, alignment="Left", color=PALE)]),
         node("buildNumber", (140, -150), [label("", 260, 30, 62, 16, alignment="Right", color=PALE)])],
        refs={"versionNumber": ref("versionNumber"), "buildNumber": ref("buildNumber"),
              "mainQuestItem": [ref("Quest%d" % i) for i in range(3)]})


def question(i, y):
    """A question row: its text on the left, five star buttons on the right, each lighting its star."""
    row = "Q%d" % i
    star = lambda n: node("Star%d" % n, (40 + 44 * n, 0), [sprite("star-off", 36, 36, 63)] + click(row, "OnStar%d" % n, 40, 40),
                          [node("On", (0, 0), [sprite("star-on", 36, 36, 64)])])
    return node(row, (0, y), [{"type": "QuestionSniper", "txtQuest": ref(row + "/txtQuest"),
                               "btnUncheck": [ref("%s/Star%d/On" % (row, n)) for n in range(5)]}],
                [node("txtQuest", (-130, 0), [label("", 300, 36, 62, 18, alignment="Left", color=PALE)])] +
                [star(n) for n in range(5)])


def sniper_feedback():
    refs = {"txtTitle": ref("lbTitle"), "txtDis": ref("lbText"), "_BaseDialog": ref(""),
            "question": [ref("Q%d" % i) for i in range(4)]}
    doc = dialog("GuiFeedBackSniper", "SNIPER MISSIONS", "Did you enjoy the sniper missions?", [
        button("btnYes", (-130, -250), "OnBtnSubmit", "SEND", "", 220, 60, depth=64),
        button("btnNo", (130, -250), "OnBtnNo", "NO", "", 220, 60, "button-black", 64)],
        [question(i, -10 - 55 * i) for i in range(4)], refs=refs)
    # Taller than the other dialogs, four questions under the text, and still inside a 720-high screen.
    for child in doc["children"]:
        if child["name"] == "background":
            child["components"][0]["height"] = 580
            child["position"][1] = -50
        # The back key answers NO, as it leaves the other dialogs.
        if child["name"] == "btnNo":
            child["components"].append({"type": "BackHWMine"})
    return doc


if __name__ == "__main__":
    write("Prefab/UI/UIResultControl.json", result_screen())
    write("Prefab/UI/EndBattle_Item.json", entry(26))
    write("Prefab/UI/EndBattle_ItemTotal.json", entry(32))
    write("Prefab/UI/ExtraRewardUI.json", extra_reward())
    write("Prefab/UI/ReviveUI.json", revive())
    write("Prefab/UI/BuyArrowUI.json", buy_arrow())
    write("Prefab/UI/PauseGameUI.json", pause())
    write("Prefab/UI/GuiFeedBackSniper.json", sniper_feedback())
