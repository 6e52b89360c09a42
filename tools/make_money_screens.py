#!/usr/bin/env python3
"""Writes the money screens' templates (content/Prefab/UI/Bank/...): the shortfall dialog with its
frames, one panel per kind (each with its "SuggestItems" holder), the boost offer's video item and
the offer card the dialog copies; and the world map's loss offer.

Run from tools/. Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_map_screens import region_click
from make_option_screens import frame
from make_shell_screens import UI_LAYER, label, node, ref, sprite, write

CARD = (300, 300)


def pack_card():
    """The offer card: name, amount, price and remaining time; a tap on it buys the pack."""
    w, h = CARD
    refs = {"lbName": "PackCard/Name", "lbAmount": "PackCard/Amount", "lbPrice": "PackCard/PriceBack/Price",
            "lbTimer": "PackCard/Timer"}
    return node("PackCard", (0, 0), [sprite("box-bg", w, h, 12, spriteType="Sliced"),
                                     {"type": "ShortfallPackCard", **{k: ref(v) for k, v in sorted(refs.items())}}]
                + region_click("Buy", w, h, target=None), [
        node("Name", (0, 110), [label("", w - 30, 40, 13, 26)]),
        node("Icon", (0, 40), [sprite("Icon_Gold0", 72, 72, 13)]),
        node("Amount", (0, -30), [label("0", w - 30, 40, 13, 30)]),
        node("Timer", (0, -70), [label("", w - 30, 30, 13, 20, color=[1, 0.85, 0.3, 1])]),
        node("PriceBack", (0, -115), [sprite("button-green", 200, 50, 13)],
             [node("Price", (0, 0), [label("", 180, 40, 14, 24)], )]),
    ], active=False)


def panel(name, title, buy_more=None):
    """A kind's panel: its title, the holder of its cards and, for gold and cash, a buy-more button."""
    children = [node("Title", (0, 230), [label(title, 600, 44, 13, 30)]), node("SuggestItems", (0, -10))]
    if buy_more:
        children.append(node("BtnBuyMore", (0, -225), [sprite("button-green", 220, 56, 13)] +
                             region_click(buy_more, 220, 56), [node("Label", (0, 0), [label("MORE", 200, 40, 14, 24)])]))
    return node(name, (0, 0), children=children, active=False)


def boost_offers():
    """The grenade or aid-kit offer: the video item (kept when the cards are rebuilt) and a card."""
    watch = node("WatchAdItem", (180, 0), [sprite("box-bg", 260, 300, 12, spriteType="Sliced")], [
        node("Title", (0, 110), [label("", 240, 40, 13, 24)]),
        node("Icon", (0, 30), [sprite("ItemGra", 70, 70, 13, atlas="Atlas/BattleEntry")]),
        node("Status", (0, -50), [label("", 240, 40, 13, 20)]),
        node("BtnWatchAds", (0, -110), [sprite("button-green", 200, 56, 13)] + region_click("WatchAds", 200, 56),
             [node("Label", (0, 0), [label("WATCH", 180, 40, 14, 24)])]),
    ])
    return node("groupBoostOffers", (0, 0), children=[
        node("Title", (0, 230), [label("FREE BOOST", 600, 44, 13, 30)]),
        node("SuggestItems", (0, -10), children=[watch])], active=False)


def free_gold():
    return node("freeGold", (0, 0), children=[
        node("Title", (0, 110), [label("FREE GOLD", 400, 44, 13, 30)]),
        node("BtnFreeGold", (0, -60), [sprite("button-green", 220, 56, 13)] + region_click("BtnPayMoneyFreeGold", 220, 56),
             [node("Label", (0, 0), [label("OK", 200, 40, 14, 24)])])], active=False)


def dialog_not_enough():
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    small = node("baseDialog", children=frame(520, 320, depth=10), active=False)
    big = node("baseDialog_Big", children=frame(900, 540, depth=10), active=False)
    close = node("btnClose", (430, 250), [sprite("button-black", 56, 56, 14)] + region_click("BtnCancel", 56, 56),
                 [node("Label", (0, 0), [label("X", 40, 40, 15, 26)])])
    refs = {"baseDialog": "baseDialog", "baseDialog_Big": "baseDialog_Big", "payMoney": "payMoney",
            "gameMoney": "gameMoney", "pvpMedal": "pvpMedal", "pumpkin": "pumpkin", "ticket": "ticket",
            "groupBoostOffers": "groupBoostOffers", "freeGold": "freeGold", "PromoPackTemplate": "PackCard",
            "offerItemTitle": "groupBoostOffers/SuggestItems/WatchAdItem/Title",
            "adsStatus": "groupBoostOffers/SuggestItems/WatchAdItem/Status",
            "btnWatchAds": "groupBoostOffers/SuggestItems/WatchAdItem/BtnWatchAds",
            "iconItem": "groupBoostOffers/SuggestItems/WatchAdItem/Icon"}
    component = {"type": "DialogNotEnough", **{k: ref(v) for k, v in sorted(refs.items())}}
    return {"name": "DialogNotEnough", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 320}, component],
            "children": [backdrop, small, big,
                         panel("payMoney", "NOT ENOUGH GOLD", "BtnPayMoneyBuyMore"),
                         panel("gameMoney", "NOT ENOUGH CASH", "BtnGameMoneyBuyMore"),
                         panel("pvpMedal", "NOT ENOUGH MEDALS"),
                         panel("pumpkin", "NOT ENOUGH TOKENS"),
                         panel("ticket", "NOT ENOUGH TICKETS"),
                         boost_offers(), free_gold(), pack_card(), close]}


def show_ad_at_lose():
    """The loss offer: an item face and a gun face (one turned edge-on), the suggestion line, the
    button that leads to the shop or the bank, and a closing button. Starts hidden."""
    refs = {"go1": "Offer/Item", "go2": "Offer/Gun", "lbTextIntro": "Offer/Intro", "spIcon": "Offer/Item/Icon",
            "spIconGun": "Offer/Gun/Icon"}
    component = {"type": "ShowAdAtLose", **{k: ref(v) for k, v in sorted(refs.items())}}
    offer = node("Offer", (0, 0), children=frame(560, 300, depth=10) + [
        node("Item", (-170, 20), children=[node("Icon", (0, 0), [sprite("ItemGra", 96, 96, 12, atlas="Atlas/BattleEntry")])]),
        node("Gun", (-170, 20), children=[node("Icon", (0, 0), [sprite("box-bg", 160, 90, 12)])]),
        node("Intro", (80, 40), [label("", 320, 120, 12, 22)]),
        node("BtnCheck", (80, -90), [sprite("button-green", 200, 56, 13)] + region_click("CheckIt", 200, 56),
             [node("Label", (0, 0), [label("CHECK IT", 180, 40, 14, 24)])]),
        node("BtnClose", (260, 130), [sprite("button-black", 56, 56, 14)] + region_click("CloseAd", 56, 56),
             [node("Label", (0, 0), [label("X", 40, 40, 15, 26)])])])
    return {"name": "ShowAdAtLose", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 290}, component], "children": [offer]}


if __name__ == "__main__":
    write("Prefab/UI/Bank/DialogNotEnough.json", dialog_not_enough())
    write("Prefab/UI/Bank/ShowAdAtLose.json", show_ad_at_lose())
