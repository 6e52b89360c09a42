#!/usr/bin/env python3
"""Writes the login calendar's template (content/Prefab/UI/DailyBonus/DailyBonusGui.json): seven day
cells in a row, the large detail cell of today's reward and the action button (CLAIM or OK); and the
daily pack's claim dialog (DialogDailyPack.json); the live event's login reward with its skin offer
panel (DialogLoginReward.json).

Run from tools/. Rerunning gives the same files. Frames come from the shell atlas (Atlas/Shell);
reward icons are set at run time from the result and battle-entry atlases.
"""
from make_map_screens import region_click
from make_option_screens import back_key, frame
from make_shell_screens import UI_LAYER, label, node, ref, sprite, write

# Seven cells and the frame around them fit a 4:3 screen's width, the whole calendar a 720-line height.
CELL = (118, 160)


def texture(w, h, depth):
    return {"type": "UITexture", "texture": "", "width": w, "height": h, "depth": depth}


def cell(path, name, pos, size, icon_size, info=None):
    """A day cell: icon or gun picture, day and amount labels, today's highlight, the taken tick."""
    w, h = size
    refs = {"icon": "Icon", "gunObj": "Gun", "gunImage": "Gun/Picture", "errorNetwork": "ErrorNetwork",
            "day": "Day", "num": "Num", "goGot": "Today", "iconGot": "Got", "iconGotBg": "GotBg"}
    component = {"type": "ItemDailyBonus", **{k: ref(path + v) for k, v in sorted(refs.items())}}
    if info:
        component["infoItem"] = ref(info)
    return node(name, pos, [sprite("box-bg", w, h, 11, spriteType="Sliced"), component], [
        node("Today", (0, 0), [sprite("box-border", w + 12, h + 12, 12, spriteType="Sliced",
                                      color=[1, 0.85, 0.3, 1])], active=False),
        node("Day", (0, h / 2 - 22), [label("", w - 10, 30, 14, 20)]),
        node("Icon", (0, 5), [sprite("Icon_Gold1", icon_size, icon_size, 13, atlas="Atlas/Result")]),
        node("Gun", (0, 5), [], [node("Picture", (0, 0), [texture(w - 20, icon_size, 13)])], active=False),
        node("ErrorNetwork", (0, 5), [label("...", w - 20, 40, 14, 20)], active=False),
        node("Num", (0, -h / 2 + 24), [label("", w - 10, 32, 14, 22)]),
        node("GotBg", (0, 0), [sprite("button-black", w, h, 15, color=[0, 0, 0, 0.5])], active=False),
        node("Got", (0, 0), [sprite("icon-check2", 64, 64, 16)], active=False),
    ])


def daily_bonus_gui():
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    w = CELL[0] + 10
    cells = [cell(f"Days/Day{i + 1}/", f"Day{i + 1}", ((i - 3) * w, 0), CELL, 64, info="Info") for i in range(7)]
    info = cell("Info/", "Info", (0, 145), (300, 190), 100)
    claim = node("BtnClaim", (0, -220), [sprite("button-green", 240, 64, 13)] +
                 region_click("GiveGiftDailyReward", 240, 64),
                 [node("Label", (0, 0), [label("CLAIM", 220, 48, 14, 28)])])
    component = {"type": "DailyBonusGui", "listItemDaily": [ref(f"Days/Day{i + 1}") for i in range(7)],
                 "lbBtnClam": ref("BtnClaim/Label")}
    return {"name": "DailyBonusGui", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300}, component],
            "children": [backdrop, node("Frame", (0, 0), children=frame(920, 640, depth=10)),
                         node("Title", (0, 284), [label("DAILY REWARDS", 600, 50, 14, 34)]),
                         node("Days", (0, -95), children=cells), info, claim]}


def dialog_daily_pack():
    """The daily pack's claim: the received line, the day, the reward's icon and amount, Accept."""
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    refs = {"lbReceived": "Received", "lbDayItem": "Day", "lbAmount": "Amount", "icon": "Icon"}
    component = {"type": "DialogDailyPack", **{k: ref(v) for k, v in sorted(refs.items())}}
    accept = node("BtnAccept", (0, -150), [sprite("button-green", 220, 60, 13)] + region_click("BtnAcceptClick", 220, 60),
                  [node("Label", (0, 0), [label("ACCEPT", 200, 44, 14, 26)])])
    return {"name": "DialogDailyPack", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 310}, component],
            "children": [backdrop, node("Frame", (0, 0), children=frame(560, 420, depth=10)),
                         node("Received", (0, 150), [label("", 500, 44, 14, 28)]),
                         node("Day", (0, 95), [label("", 400, 40, 14, 24)]),
                         node("Icon", (0, 10), [sprite("Icon_Gold0", 96, 96, 13)]),
                         node("Amount", (0, -70), [label("", 300, 44, 14, 30)]), accept]}


def skin_pack_panel():
    """The event skin offer: four title lines, the end-time line, the holder of the pack cards and
    Later (which also answers the back key). Starts hidden."""
    tween = {"type": "ScaleTween", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.25}
    titles = [node(f"Title{i}", (0, 250 - 40 * i), [label("", 700, 40, 24, 30, color=[1, 0.82, 0.29, 1])])
              for i in range(1, 5)]
    scale = node("Scale", (0, 0), children=frame(900, 560, depth=20) + [
        node("Titles", (0, 0), [dict(tween)], titles),
        node("CountDown", (0, 215), [dict(tween), label("", 570, 36, 24, 24, color=[1, 0.85, 0.3, 1])]),
        node("Packs", (0, -20)),
        {"template": "Prefab/UI/Offers/PromoPackObject", "name": "PackTemplate", "active": False},
        node("BtnLater", (0, -230), [dict(tween), sprite("button-black", 160, 56, 25), {"type": "BackHWMine"}]
             + region_click("BtnLater", 160, 56, target="SkinPack"), [node("Label", (0, 0), [label("LATER", 140, 40, 26, 24)])]),
    ])
    base = "SkinPack/Scale/"
    refs = {"goScale": "Scale", "lblTile1": "Titles/Title1", "lblTile2": "Titles/Title2",
            "lblTile3": "Titles/Title3", "lblTile4": "Titles/Title4", "countDownTimeLbl": "CountDown",
            "packsPos": "Packs", "prefabPack": "PackTemplate", "promostitletween": "Titles",
            "timeendtween": "CountDown", "btnlatertween": "BtnLater"}
    component = {"type": "DialogSkinPack",
                 **{k: ref("SkinPack/" + v if k == "goScale" else base + v) for k, v in sorted(refs.items())}}
    return node("SkinPack", (0, 0), [component], [scale], active=False)


def dialog_login_reward():
    """The live event's login reward: its title, the cash by level, the gold and boosts, OK; beside
    it the skin offer panel."""
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    # Its one button takes the rewards, so the back key does too: the dialog closes no other way.
    ok = back_key(node("BtnOK", (0, -150), [sprite("button-green", 220, 60, 13)] + region_click("BtnOKClick", 220, 60),
                       [node("Label", (0, 0), [label("OK", 200, 44, 14, 26)])]))
    reward = node("Reward", (0, 0), children=frame(600, 440, depth=10) + [
        node("Title", (0, 170), [label("", 540, 48, 14, 32, color=[1, 0.82, 0.29, 1])]),
        node("CashIcon", (-90, 80), [sprite("Icon_Money1", 72, 72, 13, atlas="Atlas/Result")]),
        node("Money", (40, 80), [label("", 220, 44, 14, 30)]),
        node("GoldIcon", (-90, 0), [sprite("Icon_Gold1", 72, 72, 13, atlas="Atlas/Result")]),
        node("Gold", (40, 0), [label("10", 220, 44, 14, 30)]),
        node("Boosts", (0, -70), [label("2 x DAMAGE, 2 x FIRE RATE, 2 x CRITICAL", 540, 36, 14, 22)]), ok])
    component = {"type": "DialogLoginReward", "title": ref("Reward/Title"), "moneyAmount": ref("Reward/Money"),
                 "Dialog_Reward": ref("Reward"), "Dialog_SkinPack": ref("SkinPack")}
    return {"name": "DialogLoginReward", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 320}, component],
            "children": [backdrop, reward, skin_pack_panel()]}


if __name__ == "__main__":
    write("Prefab/UI/DailyBonus/DailyBonusGui.json", daily_bonus_gui())
    write("Prefab/UI/DailyBonus/DialogDailyPack.json", dialog_daily_pack())
    write("Prefab/UI/DailyBonus/DialogLoginReward.json", dialog_login_reward())
