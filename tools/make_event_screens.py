#!/usr/bin/env python3
"""Writes the live-event and gun-trial screens and their sprites:

- content/Prefab/UI/GuiManager/_UICamera/{EventGunTrial,HalloweenEvent,StPatrickEvent,FrankensteinEvent,
  EventController}.json: the gun-trial screen (week tabs, week panel with rank lists, gacha boxes, piece
  bars), the crate screen (two trunks, the hand-out panel with its slots and fireworks), the rank screen,
  the boss-challenge screen and the item-exchange screen;
- the row templates of the rank lists and the boss tiles, the notice popup and the pack tile;
- the world map's two event buttons (event_buttons, placed by make_map_screens.py);
- content/Prefab/UI/HalloweenEvent/{Clips,Controllers}: the trunk clips with the events that drive the hand-out;
- the atlas recipes Events (built-in sprites), LiveEvent, MiniEvent and MiniEventStatics (the stand-ins of
  the downloaded bundles' atlases); run the atlas maker after this script.

Run from tools/. Rerunning gives the same files.
"""
import json

from make_lootbox_screens import gacha_clip, gacha_controller
from make_option_screens import back_key
from make_shell_screens import ROOT, UI_LAYER, label, node, ref, sprite, write
from make_skin_screens import glove_detail, skin_detail

ATLAS = "Atlas/Events"
FONT = "Fonts/DejaVuSans-Bold.ttf"
GOLD = [1, 0.85, 0.3, 1]
CAM = "Prefab/UI/GuiManager/_UICamera/"


def es(name, w, h, depth, **extra):
    return sprite(name, w, h, depth, atlas=ATLAS, **extra)


def click(handler, w, h, target=""):
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "UIButton"},
            {"type": "ButtonMessage", "target": ref(target), "functionName": handler}]


def btn(name, pos, handler, caption, w=180, h=56, sprite_name="btn_green", target="", depth=30, active=True,
        extra=()):
    return node(name, pos, [es(sprite_name, w, h, depth)] + click(handler, w, h, target),
                [node("Label", (0, 0), [label(caption, w - 16, h - 12, depth + 1, 22)])] + list(extra),
                active=active)


def backdrop(depth=0):
    return node("backdrop", components=[sprite("button-black", 2400, 1400, depth, color=[0, 0, 0, 0.75]),
                                        {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])


def bar(name, pos, w, depth, active=True):
    return node(name, pos, children=[
        node("Back", (0, 0), [es("bar_back", w, 18, depth)]),
        node("Fill", (0, 0), [es("bar_fill", w, 18, depth + 1, spriteType="Filled", fillDirection="Horizontal")]),
        node("Label", (0, 0), [label("0/0", w, 18, depth + 2, 16)]),
    ], active=active)


REWARD_SPRITES = ["Icon_Gold0", "icon_cash", "icon_grenade", "icon_aid", "icon_damage", "icon_firerate",
                  "icon_critical", "icon_unbreakable", "icon_piece"]


def reward_icon(i, name, pos=(0, 0), depth=40):
    return node(f"Reward{i}", pos, [es(name, 48, 48, depth)],
                [node("Number", (30, -18), [label("", 70, 24, depth + 1, 18)])], active=False)


# ---- the gun-trial screen ----

def gun_trial_row():
    return {"name": "EventGunTrialItem", "layer": UI_LAYER,
            "components": [{"type": "EventGunTrialItem", "lblToken": ref("Token"), "btnClaim": ref("BtnClaim"),
                            "btnClaimDisabled": ref("BtnClaimOff"), "claimedMark": ref("Claimed"),
                            **{f"reward{i + 1}": ref(f"Rewards/Reward{i}") for i in range(9)}}],
            "children": [node("Back", (0, 0), [es("row_bg", 620, 70, 32)]),
                         node("Token", (-250, 0), [label("0", 100, 30, 34, 22, color=GOLD)]),
                         node("Rewards", (-120, 0), children=[reward_icon(i, s, (i * 10, 0), 34)
                                                              for i, s in enumerate(REWARD_SPRITES)]),
                         btn("BtnClaim", (230, 0), "OnClaimClick", "CLAIM", 120, 48, depth=34, active=False),
                         btn("BtnClaimOff", (230, 0), "OnClaimClick", "CLAIM", 120, 48, "btn_black", depth=34,
                             active=False),
                         node("Claimed", (230, 0), [es("claimed", 48, 48, 35)], active=False)]}


def week_tab(i):
    x = -390 + i * 260
    return node(f"Tab{i + 1}", (x, 40), [{"type": "EventGunTrialMiniItem", "icon": ref("Icon"),
                                          "title": ref("Title"), "description": ref("Des"),
                                          "timeLabel": ref("Time"), "highlight": ref("Highlight"),
                                          "closed": ref("Closed"), "coming": ref("Coming")}]
                + click("OnClick", 240, 420),
                [node("Back", (0, 0), [es("tab_bg", 240, 420, 22)]),
                 node("Icon", (0, 80), [sprite("MiniEvent1", 150, 150, 23, atlas="Atlas/MiniEventStatics")]),
                 node("Title", (0, -30), [label("", 220, 34, 24, 24, color=GOLD)]),
                 node("Des", (0, -90), [label("", 220, 80, 24, 18)]),
                 node("Time", (0, -160), [label("", 220, 30, 24, 18)]),
                 node("Highlight", (0, 0), [es("tab_highlight", 248, 428, 21)], active=False),
                 node("Closed", (0, 0), [es("tab_closed", 240, 420, 25)], active=False),
                 node("Coming", (0, 0), [es("tab_coming", 240, 420, 25)], active=False)])


def gacha_box(i):
    x = -300 + i * 300
    return node(f"Box{i + 1}", (x, 0), [{"type": "EventGunTrialGachaBox", "banner": ref("Banner"),
                                         "priceIcon": ref("BtnOpen/PriceIcon"), "killBar": ref("Kill/Bar/Fill"),
                                         "pieceIcon": ref("Des/PieceIcon"), "priceLabel": ref("BtnOpen/Price"),
                                         "description": ref("Des/Label"), "killLabel": ref("Kill/Label"),
                                         "timerLabel": ref("Timer/Label"), "btnOpen": ref("BtnOpen"),
                                         "timerGroup": ref("Timer"), "killGroup": ref("Kill"),
                                         "orSeparator": ref("Or"), "desParent": ref("Des")}],
                [node("Back", (0, 0), [es("row_bg", 260, 420, 32)]),
                 node("Banner", (0, 90), [sprite("banner_crate", 180, 180, 33, atlas="Atlas/MiniEventStatics")]),
                 node("Des", (0, -20), children=[node("Label", (0, 0), [label("", 200, 30, 34, 18)]),
                                                 node("PieceIcon", (0, 0), [es("icon_piece", 30, 30, 34)])]),
                 node("Kill", (0, -60), children=[node("Label", (0, 14), [label("", 220, 24, 34, 16)]),
                                                  bar("Bar", (0, -10), 200, 34)], active=False),
                 node("Timer", (0, -110), [{"type": "EventGunTrialGachaBoxButton"}],
                      [node("Label", (0, 0), [label("", 220, 28, 34, 18)])], active=False),
                 node("Or", (0, -140), [label("OR", 60, 24, 34, 18)], active=False),
                 node("BtnOpen", (0, -180), [es("btn_green", 180, 56, 34)] + click("OpenBoxClick", 180, 56),
                      [node("Price", (0, 0), [label("", 120, 40, 35, 22)]),
                       node("PriceIcon", (40, 0), [sprite("Icon_Gold1", 58, 33, 35, atlas="Atlas/Events")])],
                      active=False)])


def piece_bar(n, pos):
    p = f"Piece{n}"
    return node(p, pos, children=[node("Icon", (-230, 0), [es("icon_piece", 40, 40, 34)]),
                                  bar("Bar", (0, 0), 360, 34),
                                  node("Level", (0, 28), [label("", 300, 26, 36, 18)])])


def gun_trial():
    props = {"background": ref("Background"), "scoreIcon": ref("Week/Form12/ScoreIcon"),
             "weekIcon": ref("Week/Icon"), "ticketIcon": ref("Week/Form3/TicketIcon"),
             "tabPanel": ref("Tabs"), "weekPanel": ref("Week"), "otherObjects": ref("Others"),
             "btnStart": ref("Week/Play/BtnStart"), "btnGetTicket": ref("Week/Play/BtnGetTicket"),
             "outOfTicketNote": ref("Week/Play/OutOfTicket"), "playGroup": ref("Week/Play"),
             "form12Info": ref("Week/Form12"), "form3Info": ref("Week/Form3"), "form4Info": ref("Week/Form4"),
             "devPanel": ref("Week/Dev"), "devUseMark": ref("Week/Dev/Use"),
             "lblGetTickets": ref("Week/Play/BtnGetTicket/Label"), "lblOutOfTicketDes": ref("Week/Play/OutOfTicket/Des"),
             "lblScore": ref("Week/Form12/Score"), "lblTicketForm3": ref("Week/Form3/Tickets"),
             "lblTicketValue": ref("Week/Play/TicketValue"), "lblRemainTicket12": ref("Week/Play/Remain"),
             "lblRemainTicket4": ref("Week/Form4/Remain"), "lblWeekTitle": ref("Week/Title"),
             "lblWeekDes": ref("Week/Des"), "lblForm4Title": ref("Week/Form4/Title"),
             "lblForm4Des": ref("Week/Form4/Des"), "lblDailyCountdown": ref("Week/Play/Countdown"),
             "lblForm4Countdown": ref("Week/Form4/Countdown"), "lblOutOfTicketTime": ref("Week/Play/OutOfTicket/Time"),
             "lblDevBattle": ref("Week/Dev/Battle"),
             "rankPanel1": ref("Week/Form12/Ranks/Ranks1"), "rankPanel2": ref("Week/Form12/Ranks/Ranks2"),
             "rankGrid1": ref("Week/Form12/Ranks/Ranks1/Grid"), "rankGrid2": ref("Week/Form12/Ranks/Ranks2/Grid")}
    for i in range(4):
        props[f"tab{i + 1}"] = ref(f"Tabs/Tab{i + 1}")
    for i in range(3):
        props[f"gachaBox{i + 1}"] = ref(f"Week/Form3/Box{i + 1}")
    for n, path in ((1, "Week/Form12/Piece1"), (2, "Week/Form3/Piece2"), (3, "Week/Form4/Piece3")):
        props.update({f"piece{n}Label": ref(path + "/Bar/Label"), f"piece{n}Level": ref(path + "/Level"),
                      f"piece{n}Bar": ref(path + "/Bar/Fill"), f"piece{n}Icon": ref(path + "/Icon")})
    # The screen scrolls a list by moving its panel from the origin, so the holder places the list:
    # right of the play column, between the week's description and the piece bar.
    ranks = node("Ranks", (150, -10), children=[
        node(f"Ranks{k}", (0, 0), [{"type": "UIPanel", "depth": 341, "clipping": "SoftClip",
                                    "clipRegion": [0, 0, 640, 400]}],
             [node("Grid", (0, 155))], active=False) for k in (1, 2)])
    week = node("Week", (0, 0), children=[
        node("Icon", (-450, 230), [sprite("MiniEvent1", 110, 110, 33, atlas="Atlas/MiniEventStatics")]),
        node("Title", (-200, 260), [label("", 360, 40, 33, 30, color=GOLD)]),
        node("Des", (-200, 215), [label("", 420, 50, 33, 18)]),
        node("Form12", (0, 0), children=[node("Score", (-380, 120), [label("", 300, 34, 33, 22)]),
                                         node("ScoreIcon", (-220, 120), [sprite("MonkeyToken", 38, 38, 33,
                                                                                 atlas="Atlas/MiniEvent")]),
                                         piece_bar(1, (0, -270)), ranks], active=False),
        node("Form3", (0, 0), children=[node("Tickets", (380, 250), [label("0", 100, 34, 33, 24)]),
                                        node("TicketIcon", (320, 250), [sprite("GachaTicket", 40, 57, 33,
                                                                                atlas="Atlas/MiniEvent")]),
                                        piece_bar(2, (0, -270))] + [rebase(gacha_box(i), f"Week/Form3/Box{i + 1}") for i in range(3)],
             active=False),
        node("Form4", (0, 0), children=[node("Title", (0, 120), [label("", 500, 40, 33, 28)]),
                                        node("Des", (0, 60), [label("", 600, 60, 33, 20)]),
                                        node("Remain", (0, 0), [label("", 200, 34, 33, 26)]),
                                        node("Countdown", (0, -50), [label("", 400, 30, 33, 18)]),
                                        piece_bar(3, (0, -120))], active=False),
        node("Play", (-380, -100), children=[
            node("TicketValue", (0, 80), [label("", 120, 30, 33, 20)]),
            node("Remain", (0, 40), [label("", 160, 34, 33, 24)]),
            node("Countdown", (0, -100), [label("", 260, 28, 33, 16)]),
            btn("BtnStart", (0, -20), "StartGame", "PLAY", depth=34, target="", active=False),
            btn("BtnGetTicket", (0, -20), "ByTicketOnClick", "GET TICKETS", depth=34, active=False),
            node("OutOfTicket", (0, -20), children=[node("Des", (0, 0), [label("", 260, 40, 34, 18)]),
                                                    node("Time", (0, -30), [label("", 200, 24, 34, 16)])],
                 active=False),
            btn("BtnUpgrade", (0, -160), "GoShopUpgrade", "UPGRADE", depth=34, sprite_name="btn_black"),
        ], active=False),
        node("Dev", (420, -300), children=[btn("Force", (-120, 0), "ForceMissionClick", "FORCE", 100, 40, depth=34),
                                           node("Use", (-170, 0), [es("claimed", 24, 24, 36)], active=False),
                                           btn("Prev", (0, 0), "PreMissionClick", "<", 50, 40, depth=34),
                                           btn("Next", (60, 0), "NextMissionClick", ">", 50, 40, depth=34),
                                           node("Battle", (0, 40), [label("", 240, 26, 34, 16)])], active=False),
    ], active=False)
    return {"name": "EventGunTrial", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 340}, {"type": "EventGunTrial", **props}],
            "children": [backdrop(),
                         node("Background", (0, 0), [sprite("BgCrossBow", 1234, 695, 20, atlas="Atlas/MiniEvent")]),
                         node("Others", (0, 300), [label("CROSSBOW TRIALS", 600, 50, 34, 34, color=GOLD)],
                              active=False),
                         node("Tabs", (0, 0), children=[rebase(week_tab(i), f"Tabs/Tab{i + 1}") for i in range(4)], active=False),
                         week,
                         back_key(btn("BtnBack", (-560, 300), "Hide", "<", 70, 56, "btn_black", depth=36))]}


def rebase(tree, prefix):
    """References are paths from the file's root: those of a subtree written from its own root get its path."""
    def fix(value):
        if isinstance(value, dict) and set(value) == {"ref"}:
            return ref(prefix + ("/" + value["ref"] if value["ref"] else ""))
        if isinstance(value, list):
            return [fix(v) for v in value]
        return value

    for c in tree.get("components", []):
        for k in list(c):
            c[k] = fix(c[k])
    for child in tree.get("children", []):
        rebase(child, prefix)
    return tree


# ---- the crate screen ----

CRATE_SLOTS = ["icon_cash_big", "Icon_Gold0", "icon_damage", "icon_firerate", "icon_critical", "icon_grenade",
               "icon_aid", "skin_farm", "skin_pay"]


def crate_slot(i, name):
    children = [node("number", (0, -80), [label("", 200, 40, 56, 30)])]
    if i >= 7:
        children = [node("name", (0, -90), [label("", 300, 36, 56, 24)])]
    return node(f"Slot{i}", (0, 0), [es(name, 128, 128, 55)], children, active=False)


def trunk_panel(k, x):
    names = ("Silver", "Golden")
    t = names[k]
    return node(t, (x, -20), children=[
        node("Panel", (0, 0), [sprite("SilverTrunkPanel" if k == 0 else "GoldTrunkPanel", 380, 460, 32,
                                      atlas="Atlas/LiveEvent")]),
        node("Trunk", (0, 80), [sprite("halloween_silver_trunk" if k == 0 else "halloween_gold_trunk", 200, 160,
                                       33, atlas="Atlas/LiveEvent")]),
        node("Name", (0, 190), [label("", 300, 36, 34, 26, color=GOLD)]),
        node("Des", (0, -40), [label("", 320, 60, 34, 18)]),
        bar("Bar", (0, -110), 300, 34),
        btn("Buy", (0, -180), "BuySilverBox" if k == 0 else "BuyGoldenBox", "", 200, 60, target="", depth=34,
            extra=[node("Price", (20, 0), [label("0", 100, 40, 36, 26)]),
                   node("Token", (-50, 0), [sprite("EventToken", 36, 36, 36, atlas="Atlas/LiveEvent")])]),
    ])


def crate_screen():
    props = {"content": ref("Content"), "infoPanel": ref("Content/Info"), "getRewardPanel": ref("Content/GetReward"),
             "tokenGroup": ref("Content/Tokens"), "tokenLabel": ref("Content/Tokens/Label"),
             "trunkLight": ref("Content/GetReward/Light"), "openEffect": ref("Content/GetReward/OpenEffect"),
             "btnClaim": ref("Content/GetReward/BtnClaim"), "exitButton": ref("Content/BtnExit"),
             "timeLabel": ref("Content/Time"), "infoText": ref("Content/Info/Text"),
             "eventName1": ref("Content/Title"), "eventName2": ref("Content/Info/Title"),
             "closedTrunk": ref("Content/GetReward/Closed"), "openTrunk": ref("Content/GetReward/Opened"),
             "closedAnim": ref("Content/GetReward/Closed"), "openAnim": ref("Content/GetReward/Opened"),
             "itemAnim": ref("Content/GetReward/Item"), "itemRoot": ref("Content/GetReward/Item"),
             "fireworkRoot": ref("Content/GetReward/Fireworks")}
    for k, t in enumerate(("Silver", "Golden")):
        base = f"Content/{t}/"
        props.update({f"priceLabel{k + 1}": ref(base + "Buy/Price"), f"trunkName{k + 1}": ref(base + "Name"),
                      f"trunkDes{k + 1}": ref(base + "Des"), f"barLabel{k + 1}": ref(base + "Bar/Label"),
                      f"priceIcon{k + 1}": ref(base + "Buy/Token"), f"bar{k + 1}": ref(base + "Bar/Fill"),
                      f"panel{k + 1}": ref(base + "Panel")})
    for i in range(9):
        props[f"slot{i + 1}"] = ref(f"Content/GetReward/Item/Slot{i}")
    fireworks = [node(f"Firework{i}", (0, 0), [es("firework", 96, 96, 57, color=c)], active=False)
                 for i, c in enumerate([[1, 0.4, 0.3, 1], [0.4, 0.9, 1, 1], [1, 0.9, 0.3, 1]])]
    get_reward = node("GetReward", (0, 0), children=[
        node("Shade", (0, 0), [sprite("button-black", 2400, 1400, 50, color=[0, 0, 0, 0.8]),
                               {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
        node("Light", (0, 60), [es("trunk_light", 360, 360, 51)]),
        node("Closed", (0, 40), [sprite("halloween_silver_trunk", 260, 200, 52, atlas="Atlas/LiveEvent"),
                                 {"type": "Animator", "controller": CLIPS + "Controllers/TrunkClosed"},
                                 {"type": "HalloweenBox", "halloweenEvent": ref("")}]),
        node("Opened", (0, 40), [sprite("halloween_silver_trunk_opened", 260, 200, 52, atlas="Atlas/LiveEvent"),
                                 {"type": "Animator", "controller": CLIPS + "Controllers/TrunkOpened"},
                                 {"type": "HalloweenBox", "halloweenEvent": ref("")}], active=False),
        node("OpenEffect", (0, 60), [es("firework", 300, 300, 53, color=[1, 0.9, 0.5, 0.8])], active=False),
        node("Item", (0, 140), [es("firework", 2, 2, 54, color=[1, 1, 1, 0]),
                                {"type": "Animator", "controller": CLIPS + "Controllers/TrunkItem"},
                                {"type": "HalloweenBox", "halloweenEvent": ref("")}],
             [crate_slot(i, s) for i, s in enumerate(CRATE_SLOTS)]),
        node("Fireworks", (0, 0), children=fireworks),
        btn("BtnClaim", (0, -250), "OnBtnClaim", "CLAIM", target="", depth=58),
    ], active=False)
    content = node("Content", (0, 0), [{"type": "HalloweenEventContent"}], [
        node("Back", (0, 0), [es("panel_bg", 1100, 660, 30)]),
        node("Title", (0, 290), [label("", 600, 50, 34, 34, color=GOLD)]),
        node("Time", (0, 250), [label("", 400, 30, 34, 18)]),
        node("Tokens", (0, 200), children=[node("Label", (0, 0), [label("0", 160, 36, 34, 26)]),
                                           node("Icon", (-60, 0), [sprite("EventToken", 36, 36, 34,
                                                                          atlas="Atlas/LiveEvent")])]),
        trunk_panel(0, -220), trunk_panel(1, 220),
        btn("BtnInfo", (480, 290), "ShowInfo", "?", 56, 56, "btn_black", target="", depth=36),
        btn("BtnQuest", (-440, -290), "GotoHalloweenQuest", "QUESTS", 160, 50, target="", depth=36),
        back_key(btn("BtnExit", (-520, 290), "Hide", "<", 60, 56, "btn_black", target="", depth=36)),
        node("Info", (0, 0), children=[node("Back", (0, 0), [es("panel_bg", 800, 480, 40),
                                                             {"type": "UIBoxCollider", "size": [800, 480, 0]}]),
                                       node("Title", (0, 200), [label("", 600, 40, 41, 28, color=GOLD)]),
                                       node("Text", (0, 0), [label("", 700, 320, 41, 20)]),
                                       back_key(btn("Close", (360, 200), "HideInfo", "X", 50, 50, "btn_black",
                                                    target="", depth=42))], active=False),
        get_reward,
    ], active=False)
    return {"name": "HalloweenEvent", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 350}, {"type": "HalloweenEvent", **props}],
            "children": [content]}


CLIPS = "Prefab/UI/HalloweenEvent/"


def trunk_clips():
    """The trunk's shake, burst and give and the item's rise, each calling the hand-out's next step at its end."""
    rest = [("scale", [(0, [1, 1, 1])])]
    return {
        "TrunkIdle": gacha_clip("TrunkIdle", 1.0, rest, loop=True),
        "TrunkShake": gacha_clip("TrunkShake", 0.6, [("euler", [(i * 0.075, [0, 0, a]) for i, a in
                                                                 enumerate([0, 8, -8, 10, -10, 8, -6, 3, 0])])],
                                 "ShakeDone"),
        "TrunkOpen": gacha_clip("TrunkOpen", 0.5, [("scale", [(0, [0.6, 0.6, 1]), (0.3, [1.15, 1.15, 1]),
                                                              (0.5, [1, 1, 1])])], "OpenDone"),
        "TrunkGet": gacha_clip("TrunkGet", 0.6, [("scale", [(0, [1, 1, 1]), (0.2, [1.1, 0.9, 1]), (0.6, [1, 1, 1])])],
                               "ShowReward"),
        "ItemShow": gacha_clip("ItemShow", 0.4, [("scale", [(0, [0.3, 0.3, 1]), (0.3, [1.1, 1.1, 1]),
                                                            (0.4, [1, 1, 1])])], "ClaimReward"),
    }


TRUNK_CONTROLLERS = {"TrunkClosed": [("Idle", "TrunkIdle"), ("Shake", "TrunkShake")],
                     "TrunkOpened": [("Idle", "TrunkIdle"), ("Open", "TrunkOpen"), ("Get", "TrunkGet")],
                     "TrunkItem": [("Idle", "TrunkIdle"), ("Show", "ItemShow")]}


# ---- the rank screen ----

RANK_SPRITES = ["Icon_Gold0", "icon_cash", "icon_grenade", "icon_aid", "icon_damage", "icon_firerate", "icon_critical",
                "icon_unbreakable", "skin_farm", "skin_pay", "icon_noreload", "icon_infinite", "icon_doublecash",
                "icon_glove", "icon_piece"]


def rank_row():
    rewards = []
    for i, s in enumerate(RANK_SPRITES):
        kids = [node("Number", (26, -18), [label("", 70, 24, 45, 18)]),
                node("Name", (0, 30), [label("", 160, 24, 45, 16)], active=False)]
        if i in (8, 9):
            kids.append(node("SkinInfo", (0, 0), [{"type": "EventSkinInfo"}, {"type": "UIBoxCollider", "size": [48, 48, 0]},
                                                  {"type": "ButtonMessage", "target": ref(f"Rewards/Reward{i}/SkinInfo"),
                                                   "functionName": "OnClick"}]))
        if i == 13:
            kids.append(node("GloveInfo", (0, 0), [{"type": "EventGloveInfo"}, {"type": "UIBoxCollider", "size": [48, 48, 0]},
                                                   {"type": "ButtonMessage", "target": ref("Rewards/Reward13/GloveInfo"),
                                                    "functionName": "OnClick"}]))
        rewards.append(node(f"Reward{i}", (0, 0), [es(s, 48, 48, 44)], kids, active=False))
    return {"name": "EventRankItem", "layer": UI_LAYER,
            "components": [{"type": "EventRankItem", "btnClaim": ref("BtnClaim"), "btnClaimSprite": ref("BtnClaim"),
                            "claimedMark": ref("Claimed"), "lblName": ref("Name"), "lblRequire": ref("BtnClaim/Need"),
                            **{f"reward{i + 1}": ref(f"Rewards/Reward{i}") for i in range(15)}}],
            "children": [node("Back", (0, 0), [es("row_bg", 860, 90, 42)]),
                         node("Name", (-340, 0), [label("", 160, 40, 44, 24)]),
                         node("Rewards", (-240, 0), children=rewards),
                         node("BtnClaim", (340, 0), [es("btn_green", 150, 60, 44)] + click("OnClaimClick", 150, 60),
                              [node("Need", (16, 0), [label("0", 90, 36, 45, 22)]),
                               node("icon", (-44, 0), [es("token_small", 30, 30, 45)])]),
                         node("Claimed", (340, 0), [es("claimed", 56, 56, 45)], active=False)]}


def rank_screen():
    props = {"content": ref("Content"), "infoPanel": ref("Content/Info"), "skinDetail": ref("Content/SkinDetail"),
             "gloveDetail": ref("Content/GloveDetail"), "tokenGroup": ref("Content/Tokens"),
             "background": ref("Content/Back"), "scrollPanel": ref("Content/List"), "grid": ref("Content/List/Grid"),
             "tokenLabel": ref("Content/Tokens/Label"), "tokenIcon": ref("Content/Tokens/Icon"),
             "title": ref("Content/Title"), "infoTitle": ref("Content/Info/Title"), "infoText": ref("Content/Info/Text"),
             "timeLabel": ref("Content/Time")}

    content = node("Content", (0, 0), [{"type": "StPatrickEventContent"}], [
        node("Back", (0, 0), [es("panel_bg", 1030, 620, 40)]),
        node("Title", (0, 280), [label("", 600, 48, 44, 32, color=GOLD)]),
        node("Time", (0, 240), [label("", 400, 28, 44, 18)]),
        node("Tokens", (300, 240), children=[node("Label", (0, 0), [label("0", 140, 34, 44, 24)]),
                                            node("Icon", (-60, 0), [es("token_small", 34, 34, 44)])]),
        node("List", (0, 0), [{"type": "UIPanel", "depth": 361, "clipping": "SoftClip",
                               "clipRegion": [0, -30, 900, 400]}], [node("Grid", (0, 130))]),
        btn("BtnInfo", (460, 280), "ShowInfo", "?", 56, 56, "btn_black", target="", depth=46),
        btn("BtnStore", (380, -280), "GotoStoreForToken", "GET TOKENS", 200, 50, target="", depth=46),
        btn("BtnExit", (-480, 280), "Hide", "<", 60, 56, "btn_black", target="", depth=46),
        node("Info", (0, 0), children=[node("Back", (0, 0), [es("panel_bg", 800, 480, 50),
                                                             {"type": "UIBoxCollider", "size": [800, 480, 0]}]),
                                       node("Title", (0, 200), [label("", 600, 40, 51, 28, color=GOLD)]),
                                       node("Text", (0, 0), [label("", 700, 320, 51, 20)]),
                                       btn("Close", (360, 200), "HideInfo", "X", 50, 50, "btn_black", target="",
                                           depth=52)], active=False),
        skin_detail("Content/SkinDetail", 365), glove_detail("Content/GloveDetail"),
    ], active=False)
    return {"name": "StPatrickEvent", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 360}, {"type": "StPatrickEvent", **props}],
            "children": [content]}


# ---- the boss challenge ----

def boss_tile():
    return {"name": "FrankensteinRewardItem", "layer": UI_LAYER,
            "components": [{"type": "FrankensteinRewardItem", "background": ref("Back"), "icon": ref("Icon"),
                            "extraBackground1": ref("Extra1"), "extraBackground2": ref("Extra2"),
                            "checkMark": ref("Check"), "lblScore": ref("Score"), "lblNumber": ref("Number")}]
            + click("ClaimReward", 90, 110),
            "children": [node("Back", (0, 40), [es("tile_bg", 90, 90, 72)]),
                         node("Extra1", (0, 40), [es("tile_glove", 100, 100, 71)], active=False),
                         node("Extra2", (0, 40), [es("tile_glove", 110, 110, 70)], active=False),
                         node("Icon", (0, 40), [es("Icon_Gold0", 64, 64, 73)]),
                         node("Number", (20, 14), [label("", 70, 24, 74, 18)]),
                         node("Score", (0, -20), [label("", 90, 24, 74, 18, color=GOLD)]),
                         node("Check", (0, 40), [es("claimed", 48, 48, 75)], active=False)]}


def boss_screen():
    props = {"content": ref("Content"), "devControls": ref("Content/Dev"), "tileList": ref("Content/Tiles"),
             "lblScore": ref("Content/Score"), "lblTitle": ref("Content/Title"), "lblDescription": ref("Content/Des"),
             "lblBattleId": ref("Content/Dev/BattleId"), "banner": ref("Content/Banner"),
             "scoreIcon": ref("Content/ScoreIcon"), "progressBar": ref("Content/Bar/Fill")}
    dev = node("Dev", (300, -260), children=[btn("Cheat", (-200, 0), "OnBtnCheat", "+1000", 100, 40, target="", depth=76),
                                             btn("Prev", (-90, 0), "OnPreBattleClick", "<", 50, 40, target="", depth=76),
                                             btn("Rand", (-30, 0), "OnRandomBattleClick", "?", 50, 40, target="",
                                                 depth=76),
                                             btn("Next", (30, 0), "OnNextBattleClick", ">", 50, 40, target="", depth=76),
                                             node("BattleId", (0, 40), [label("", 240, 26, 76, 16)])], active=False)
    content = node("Content", (0, 0), children=[
        node("Back", (0, 0), [es("panel_bg", 1100, 640, 70)]),
        node("Title", (0, 280), [label("", 600, 48, 74, 32, color=GOLD)]),
        node("Des", (0, 235), [label("", 800, 40, 74, 18)]),
        node("Banner", (0, 100), [es("boss_banner", 600, 180, 71)]),
        node("Score", (-480, -40), [label("0", 160, 34, 74, 26)]),
        node("ScoreIcon", (-380, -40), [es("token_small", 36, 36, 74)]),
        node("Bar", (0, -100), children=[node("Back", (0, 0), [es("bar_back", 955, 20, 72)]),
                                         node("Fill", (0, 0), [es("bar_fill", 955, 20, 73, spriteType="Filled",
                                                                  fillDirection="Horizontal")])]),
        node("Tiles", (-477, -170)),
        btn("BtnStart", (0, -270), "OnStartClick", "FIGHT", 220, 60, target="", depth=76),
        btn("BtnExit", (-520, 280), "Hide", "<", 60, 56, "btn_black", target="", depth=76),
        dev,
    ], active=False)
    return {"name": "FrankensteinEvent", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 370}, {"type": "FrankensteinEvent", **props}],
            "children": [content]}


# ---- item exchange ----

def exchange_row(i):
    return node(f"Row{i + 1}", (0, 150 - i * 110), [{"type": "EventItemController", "rewardIcon": ref("Reward"),
                                                     "progressBar": ref("Bar/Fill"), "rewardAmount": ref("Reward/Amount"),
                                                     "neededAmount": ref("Need"), "buttonLabel": ref("BtnChange/Label"),
                                                     "itemPicture": ref("Item"), "btnChange": ref("BtnChange")}],
                [node("Back", (0, 0), [es("row_bg", 760, 96, 82)]),
                 node("Item", (-320, 0), [{"type": "UITexture", "width": 64, "height": 64, "depth": 83}]),
                 node("Need", (-240, 0), [label("0", 80, 30, 84, 22)]),
                 bar("Bar", (-60, 0), 200, 83),
                 node("Reward", (140, 0), [es("Icon_Gold0", 56, 56, 84)],
                      [node("Amount", (40, -18), [label("0", 80, 24, 85, 18)])]),
                 btn("BtnChange", (290, 0), "BtnChangeClick", "EXCHANGE", 150, 56, depth=84)], active=False)


def exchange_screen():
    rows = [rebase(exchange_row(i), f"Rows/Row{i + 1}") for i in range(4)]
    dialog = node("Dialog", (0, 0), [{"type": "EventDialog", "sprite": ref("Dialog/Icon"), "number": ref("Dialog/Number")}],
                  [node("Back", (0, 0), [es("panel_bg", 400, 300, 90), {"type": "UIBoxCollider", "size": [400, 300, 0]}]),
                   node("Icon", (0, 40), [es("Icon_Gold0", 96, 96, 91)]),
                   node("Number", (0, -60), [label("0", 200, 40, 91, 30)]),
                   btn("Ok", (0, -120), "BtnExit", "OK", 120, 48, depth=92)], active=False)
    return {"name": "EventController", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 380},
                           {"type": "EventController", "listEventItems": [ref(f"Rows/Row{i + 1}") for i in range(4)],
                            "topPicture": ref("Top"), "collectedLabel": ref("Collected"), "eventDialog": ref("Dialog")}],
            "children": [backdrop(80), node("Back", (0, 0), [es("panel_bg", 900, 640, 81)]),
                         node("Top", (-300, 260), [{"type": "UITexture", "width": 80, "height": 80, "depth": 82}]),
                         node("Collected", (-200, 260), [label("0", 160, 40, 82, 28)]),
                         node("Rows", (0, -20), children=rows), dialog,
                         btn("BtnExit", (-420, 280), "HideEvent", "<", 60, 56, "btn_black", target="", depth=86)]}


# ---- the notice and the pack tile ----

def notice_popup():
    return {"name": "EventNotiPopup", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 390},
                           {"type": "EventNotiPopup", "goContent": ref("Content"), "skip": ref("Content/Skip"),
                            "Banner": ref("Content/Banner"), "TimeEnd": ref("Content/Time"),
                            "tweenScale": ref("Content")}],
            "children": [node("Content", (0, 0), [{"type": "ScaleTween", "from": [0, 0, 0], "to": [1, 1, 1],
                                                   "duration": 0.25, "enabled": False}], [
                backdrop(90),
                node("Back", (0, 0), [es("panel_bg", 700, 460, 91)]),
                node("Banner", (0, 60), [{"type": "UITexture", "width": 640, "height": 280, "depth": 92}]),
                node("Time", (0, -130), [label("", 500, 30, 93, 20)]),
                node("Skip", (-200, -190), [es("check_box", 36, 36, 93)] + click("ToggleSkip", 36, 36, ""),
                     [node("Check", (0, 0), [es("claimed", 30, 30, 94)], active=False),
                      node("Label", (120, 0), [label("Don't show today", 200, 30, 93, 18)])]),
                btn("Close", (320, 200), "Hide", "X", 50, 50, "btn_black", target="", depth=95)])]}


def pack_tile():
    return {"name": "EventPackObject", "layer": UI_LAYER,
            "components": [{"type": "EventPackObject", "lblPrice": ref("Price"), "lblResourceAmount": ref("Amount"),
                            "lblSaleoffInfo": ref("Sale")},
                           {"type": "ScaleTween", "from": [0, 0, 0], "to": [1, 1, 1], "duration": 0.3, "enabled": False},
                           {"type": "RotationTween", "from": [0, 0, -90], "to": [0, 0, 0], "duration": 0.3,
                            "enabled": False}] + click("BtnBuyPack", 220, 260),
            "children": [node("Back", (0, 0), [es("row_bg", 220, 260, 60)]),
                         node("Icon", (0, 40), [es("token_big", 96, 96, 61)]),
                         node("Amount", (0, -40), [label("0", 180, 34, 62, 26, color=GOLD)]),
                         node("Sale", (0, 100), [label("", 180, 28, 62, 18)]),
                         node("Price", (0, -100), [label("", 180, 34, 62, 22)])]}


# ---- the world map's event buttons ----

def event_button(name, x, kind, caption):
    return node(name, (x, 0), [{"type": "HalloweenEventButton", "eventType": kind, "allowActive": True,
                                "timeLabel": ref("Time"), "nameLabel": ref("Name"), "icon": ref("Icon"),
                                "downloadGroup": ref("Download"), "downloadLabel": ref("Download/Label"),
                                "percentLabel": ref("Download/Percent"), "downloadIcon": ref("Download/Icon")}]
                + click("OnClick", 110, 110),
                [node("Icon", (0, 10), [es("event_button", 96, 96, 60)]),
                 node("Name", (0, -50), [label(caption, 150, 26, 61, 18)]),
                 node("Time", (0, 60), [label("", 150, 24, 61, 16)]),
                 node("Download", (0, -80), children=[node("Label", (9, 0), [label("DOWNLOAD", 120, 24, 62, 16)]),
                                                      node("Percent", (0, -24), [label("0%", 80, 22, 62, 16)],
                                                           active=False),
                                                      node("Icon", (-60, 0), [es("download", 24, 24, 62)])])],
                active=False)


def event_buttons(path, pos=(0, 0)):
    """The two event buttons under a gate that shows each only while its event runs, and the item exchange's
    icon; `path` is where the group stands in its file."""
    return node("EventButtons", pos, [{"type": "EventButtonsGate", "liveEvent": ref(path + "/LiveEvent"),
                                       "miniEvents": ref(path + "/MiniEvents")}], [
        rebase(event_button("LiveEvent", 0, 0, "EVENT"), path + "/LiveEvent"),
        rebase(event_button("MiniEvents", 130, 1, "TRIALS"), path + "/MiniEvents"),
        node("Exchange", (260, 0), [{"type": "EventIconOnMapController", "icon": ref(path + "/Exchange/Icon"),
                                    "iconSprite": ref(path + "/Exchange/Icon")}],
             [node("Icon", (0, 0), [es("event_button", 80, 80, 60)] + click("EventIconOnClick", 80, 80, path + "/Exchange"),
                   active=False)])])


# ---- sprites ----

def atlases():
    def rounded(name, rgb, w=48, h=48, radius=10, alpha=255, border=(12, 12, 12, 12)):
        return {"name": name, "shape": "rounded", "width": w, "height": h, "radius": radius,
                "color": rgb + [alpha], "border": list(border)}

    def text(name, mark, rgb, size=30):
        return {"name": name, "shape": "text", "text": mark, "font": FONT, "size": size, "color": rgb + [255]}

    def disc(name, rgb, w=48, alpha=255):
        return {"name": name, "shape": "disc", "width": w, "height": w, "color": rgb + [alpha]}

    def frame(name, line, fill, w=48, h=48):
        return {"name": name, "shape": "frame", "width": w, "height": h, "radius": 10, "thickness": 3,
                "color": line + [255], "fill": fill, "border": [14, 14, 14, 14]}

    def grad(name, a, b, w=96, h=64):
        return {"name": name, "shape": "gradient", "width": w, "height": h, "color": a + [255], "to": b + [255]}

    events = {"atlas": "Events", "padding": 2, "sprites": [
        frame("panel_bg", [150, 120, 70], [24, 20, 30, 240]), rounded("row_bg", [44, 40, 52], alpha=235),
        rounded("tab_bg", [52, 44, 36], alpha=240), frame("tab_highlight", [240, 200, 80], [0, 0, 0, 0]),
        rounded("tab_closed", [0, 0, 0], alpha=160), rounded("tab_coming", [20, 30, 60], alpha=170),
        rounded("btn_green", [70, 150, 60]), rounded("btn_black", [40, 38, 36]),
        rounded("bar_back", [30, 28, 26], 32, 14, 6, border=(6, 6, 6, 6)),
        rounded("bar_fill", [220, 160, 40], 32, 14, 6, border=(6, 6, 6, 6)),
        text("claimed", "V", [120, 220, 90], 34), disc("Icon_Gold0", [236, 190, 40]),
        rounded("Icon_Gold1", [236, 190, 40], 40, 24, 8, border=(8, 8, 8, 8)),
        rounded("icon_cash", [80, 170, 90], 44, 30, 5, border=(8, 8, 8, 8)),
        rounded("icon_cash_big", [80, 170, 90], 64, 44, 8, border=(10, 10, 10, 10)),
        text("icon_grenade", "G", [140, 170, 80]), text("icon_aid", "+", [230, 70, 70], 36),
        text("icon_damage", "D", [240, 110, 50]), text("icon_firerate", "F", [250, 200, 60]),
        text("icon_critical", "C", [240, 80, 200]), text("icon_unbreakable", "U", [150, 200, 240]),
        text("icon_noreload", "R", [120, 220, 240]), text("icon_infinite", "I", [200, 200, 255]),
        text("icon_doublecash", "$", [120, 220, 120]), text("icon_glove", "H", [230, 160, 110]),
        text("icon_piece", "P", [250, 150, 50]), grad("skin_farm", [60, 90, 40], [150, 180, 70]),
        grad("skin_pay", [70, 40, 100], [190, 100, 230]), disc("token_small", [250, 120, 30]),
        disc("token_big", [250, 120, 30], 64), disc("firework", [255, 255, 255], 48, 200),
        disc("trunk_light", [255, 230, 140], 64, 110), grad("boss_banner", [60, 20, 30], [160, 60, 50]),
        rounded("tile_bg", [50, 46, 60]), frame("tile_glove", [230, 160, 110], [0, 0, 0, 0]),
        rounded("check_box", [60, 60, 60], 28, 28, 4, border=(6, 6, 6, 6)),
        disc("event_button", [200, 90, 40], 64), text("download", "v", [230, 230, 230], 24),
    ]}
    live = {"atlas": "LiveEvent", "padding": 2, "sprites": [
        disc("EventToken", [250, 120, 30]), frame("SilverTrunkPanel", [190, 200, 210], [40, 44, 52, 240]),
        frame("GoldTrunkPanel", [240, 200, 80], [52, 44, 30, 240]),
        grad("halloween_silver_trunk", [120, 130, 140], [210, 220, 230]),
        grad("halloween_silver_trunk_opened", [210, 220, 230], [250, 250, 250]),
        grad("halloween_gold_trunk", [150, 100, 20], [250, 210, 80]),
        grad("halloween_gold_trunk_opened", [250, 210, 80], [255, 245, 200]),
        text("Boss_Challenge_Icon", "B", [230, 60, 60], 34),
    ]}
    mini = {"atlas": "MiniEvent", "padding": 2, "sprites": [
        grad("BgCrossBow", [30, 40, 30], [70, 90, 60]), grad("cross_bow_UI_detail_blur", [25, 30, 28], [50, 60, 50]),
        disc("MonkeyToken", [240, 170, 40]), rounded("GachaTicket", [200, 80, 160], 32, 44, 6, border=(8, 8, 8, 8)),
        text("incoming", "?", [200, 200, 255]), text("pin", "*", [250, 220, 80]),
        # The boxes of the built-in gacha table (Config/CroosbowMission/ConfigForm3GachaBox).
        grad("crate_closed", [120, 70, 30], [200, 140, 60]), grad("crate_open", [200, 140, 60], [250, 220, 150]),
        grad("vault_closed", [60, 80, 140], [120, 160, 230]), grad("vault_open", [120, 160, 230], [220, 235, 255]),
    ]}
    statics = {"atlas": "MiniEventStatics", "padding": 2, "sprites": [
        text("MiniEvent1", "T", [250, 200, 80], 48), text("MiniEvent2", "Z", [120, 220, 90], 48),
        text("MiniEvent3", "O", [120, 180, 250], 48), text("MiniEvent4", "X", [250, 100, 80], 48),
        grad("banner_crate", [100, 60, 30], [220, 150, 60], 96, 96),
        grad("banner_vault", [40, 70, 130], [110, 160, 240], 96, 96),
    ]}
    return [events, live, mini, statics]


if __name__ == "__main__":
    for recipe in atlases():
        (ROOT / f"tools/atlas/recipes/{recipe['atlas']}.json").write_text(json.dumps(recipe, indent=2) + "\n")
    write(CAM + "EventGunTrial.json", gun_trial())
    write("Prefab/UI/EventGunTrial/EventGunTrialItem.json", gun_trial_row())
    write(CAM + "HalloweenEvent.json", crate_screen())
    write(CAM + "StPatrickEvent.json", rank_screen())
    write("Prefab/UI/StPatrickEvent/EventRankItem.json", rank_row())
    write(CAM + "FrankensteinEvent.json", boss_screen())
    write("Prefab/UI/FrankensteinEvent/FrankensteinRewardItem.json", boss_tile())
    write(CAM + "EventController.json", exchange_screen())
    write("Prefab/UI/EventNotiPopup.json", notice_popup())
    write("Prefab/UI/EventPackObject.json", pack_tile())
    for name, clip in trunk_clips().items():
        write(CLIPS + "Clips/" + name + ".json", clip)
    for name, states in TRUNK_CONTROLLERS.items():
        write(CLIPS + "Controllers/" + name + ".json", gacha_controller(states, CLIPS))
