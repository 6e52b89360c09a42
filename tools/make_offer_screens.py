#!/usr/bin/env python3
"""Writes the offer templates: the offer dialog (content/Prefab/UI/Offers/DialogPromoPack.json) with
the offer's title, the shown pack's name, contents and price, the offer's countdown, and the buy,
next and later buttons; and the piggy bank's view (content/Prefab/UI/PiggyBank/PiggyBankUI.json).
Both start hidden; their buttons send their messages to the component at the root.

Run from tools/. Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_map_screens import region_click
from make_option_screens import frame
from make_shell_screens import UI_LAYER, label, node, ref, sprite, write


def button(name, pos, handler, text, w=200, h=56, art="button-green"):
    return node(name, pos, [sprite(art, w, h, 13)] + region_click(handler, w, h),
                [node("Label", (0, 0), [label(text, w - 20, 40, 14, 24)])])


def dialog_promo_pack():
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    card = node("Card", (0, 0), children=frame(600, 400, depth=10) + [
        node("Title", (0, 160), [label("", 560, 48, 13, 34, color=[1, 0.82, 0.29, 1])]),
        node("PackName", (0, 105), [label("", 540, 40, 13, 26)]),
        node("Contents", (-100, 5), [label("", 300, 150, 13, 22, alignment="Left")]),
        node("Timer", (160, 40), [label("", 220, 36, 13, 22, color=[1, 0.85, 0.3, 1])]),
        node("Price", (160, -20), [label("", 220, 40, 13, 28)]),
        button("BtnBuy", (160, -130), "BtnBuyPack", "BUY"),
        button("BtnNext", (-120, -130), "BtnNextPack", "NEXT", w=160, art="button-black"),
        button("BtnLater", (270, 170), "BtnLater", "X", w=56, art="button-black"),
    ])
    refs = {"lbTitle": "Card/Title", "lbPackName": "Card/PackName", "lbContents": "Card/Contents",
            "lbPrice": "Card/Price", "lbTimer": "Card/Timer"}
    component = {"type": "DialogPromoPack", **{k: ref(v) for k, v in sorted(refs.items())}}
    return {"name": "DialogPromoPack", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300}, component], "children": [backdrop, card]}


def piggy_bank_ui():
    """The piggy icon with its gold and the coins' backdrop, and the popup with the gold held, its
    line and the Open and close buttons. Starts hidden."""
    icon = node("PiggyIcon", (-520, 220), [sprite("box-bg", 140, 90, 12, spriteType="Sliced")]
                + region_click("IconPiggy_OnClick", 140, 90), [
        node("Pig", (0, 12), [label("PIGGY", 120, 30, 13, 20, color=[1, 0.6, 0.75, 1])]),
        node("GoldNum", (0, -22), [label("0", 120, 30, 13, 22, color=[1, 0.85, 0.3, 1])])])
    trans = node("TransBG", (0, 0), [sprite("button-black", 2400, 1400, 5, color=[0, 0, 0, 0.3])], active=False)
    popup = node("PiggyPopup", (0, 0), children=frame(480, 300, depth=20) + [
        node("Text", (0, 100), [label("PIGGY BANK", 440, 44, 23, 32, color=[1, 0.6, 0.75, 1])]),
        node("GoldNum", (0, 20), [label("0", 440, 50, 23, 40, color=[1, 0.85, 0.3, 1])]),
        button("BtnOpen", (0, -90), "PopupPiggy_OpenButton_OnClick", "OPEN"),
        button("BtnClose", (210, 120), "PopupPiggy_CloseButton_OnClick", "X", w=56, art="button-black"),
    ], active=False)
    refs = {"PiggyIcon": "PiggyIcon", "PiggyIcon_TransBG": "TransBG", "PiggyPopup": "PiggyPopup",
            "PiggyIcon_GoldNum": "PiggyIcon/GoldNum", "PiggyPopup_GoldNum": "PiggyPopup/GoldNum",
            "PiggyPopup_Text": "PiggyPopup/Text"}
    component = {"type": "PiggyBankUI", **{k: ref(v) for k, v in sorted(refs.items())}}
    return {"name": "PiggyBankUI", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 310}, component], "children": [trans, icon, popup]}


def offer_list():
    """The offer list: a clipped strip whose holder takes one card per pack, the card template (name,
    countdown, price; a tap buys) and the exit button. Starts hidden."""
    card = node("PackCard", (0, 0), [sprite("box-bg", 280, 500, 12, spriteType="Sliced"),
                                     {"type": "OfferPackCard", "lbName": ref("PackCard/Name"),
                                      "lbPrice": ref("PackCard/Price/Label"), "lbTimer": ref("PackCard/Timer")}]
                + region_click("Buy", 280, 500, target=None), [
        node("Name", (0, 200), [label("", 250, 40, 13, 26, color=[1, 0.82, 0.29, 1])]),
        node("Timer", (0, 150), [label("", 250, 30, 13, 20, color=[1, 0.85, 0.3, 1])]),
        node("Price", (0, -200), [sprite("button-green", 200, 56, 13)],
             [node("Label", (0, 0), [label("", 180, 40, 14, 24)])])], active=False)
    strip = node("Strip", (0, -20), [{"type": "UIPanel", "depth": 301, "clipping": "SoftClip",
                                      "clipRegion": [0, 0, 1100, 540]}], [node("Container", (-450, 0))])
    refs = {"Container": "Strip/Container", "PromoPackTemplate": "PackCard", "clipPanel": "Strip"}
    component = {"type": "GuiRecommendPackEvent", **{k: ref(v) for k, v in sorted(refs.items())}}
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    return {"name": "GuiRecommendPackEvent", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300}, component],
            "children": [backdrop, node("Title", (0, 300), [label("OFFERS", 400, 50, 13, 36)]), strip, card,
                         button("BtnExit", (560, 300), "OnBtnExitClick", "X", w=56, art="button-black")]}


if __name__ == "__main__":
    write("Prefab/UI/Offers/GuiRecommendPackEvent.json", offer_list())
    write("Prefab/UI/Offers/DialogPromoPack.json", dialog_promo_pack())
    write("Prefab/UI/PiggyBank/PiggyBankUI.json", piggy_bank_ui())
