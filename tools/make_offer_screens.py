#!/usr/bin/env python3
"""Writes the offer templates: the offer card (content/Prefab/UI/Offers/PromoPackObject.json) with its
background, title, prices, extra texts, ribbons, highlights, item templates, countdown and drone
badge; the offer dialog (DialogPromoPack.json) with the offer's four titles, its countdown, the
card holder and the later button; the two special-offer dialogs (DialogSpecialOffer.json,
DialogSpecialOfferForm2.json) with every card of their offer; the offer list; and the piggy bank's view
(content/Prefab/UI/PiggyBank/PiggyBankUI.json). Screens start hidden; their buttons send their
messages to the component at the root.

Run from tools/. Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell) and
the card art from Atlas/Offers (tools/atlas/recipes/Offers.json).
"""
from make_map_screens import region_click
from make_option_screens import back_key, frame
from make_shell_screens import UI_LAYER, anchored, label, node, ref, sprite, write


def button(name, pos, handler, text, w=200, h=56, art="button-green"):
    return node(name, pos, [sprite(art, w, h, 13)] + region_click(handler, w, h),
                [node("Label", (0, 0), [label(text, w - 20, 40, 14, 24)])])


OFFERS = "Atlas/Offers"
CARD = "Prefab/UI/Offers/PromoPackObject"
ITEM = "Prefab/UI/Store/PromoPackItem"


def offer_sprite(name, w, h, depth, **extra):
    return sprite(name, w, h, depth, atlas=OFFERS, **extra)


def promo_pack_object():
    """One pack card, 300 x 400 (the wide layout is 600 x 400): the buy button sends BtnBuyPack to the
    card at the root; the countdown text and the ribbons start hidden."""
    # Above the card's own depth (18): the card's box, which takes the list's drags, must not take
    # the button's taps.
    # 40 high: the pack tables put it at -180 on the 400-high card, and it stays inside.
    price = node("BtnBuy", (0, -160), [sprite("button-green", 200, 40, 19)] + region_click("BtnBuyPack", 200, 40), [
        node("Price", (0, 0), [label("", 150, 34, 20, 26, alignment="Right")]),
        node("GoldIcon", (-80, 0), [sprite("Icon_Gold0", 32, 32, 20)], active=False)])
    children = [
        # Under the item views (depths 3 to 10).
        node("Bg", (0, 0), [offer_sprite("bg1_gold", 300, 400, 1, spriteType="Sliced")]),
        node("BgTop", (0, 170), [offer_sprite("card-top", 280, 50, 2)]),
        node("BgBot", (0, -170), [offer_sprite("card-top", 280, 50, 2, flip="Vertically")]),
        node("Title", (-134, 175), [label("", 230, 30, 15, 26, pivot="Left", alignment="Left",
                                          color=[1, 0.82, 0.29, 1])]),
        node("Items", (0, 40)),
        {"template": ITEM, "name": "ItemTemplate", "active": False},
        {"template": ITEM, "name": "ItemTemplate1", "active": False},
        node("FakePrice", (0, -110), [label("", 160, 30, 15, 22, color=[0.7, 0.7, 0.7, 1])]),
        node("Arrow", (0, -110), [offer_sprite("fake-arrow", 100, 4, 16)], active=False),
        node("ExtraText1", (0, -60), [label("", 280, 60, 15, 20)], active=False),
        node("ExtraText2", (0, -85), [label("", 280, 60, 15, 20)], active=False),
        # The timer's plate is the text's child: a pack without a countdown shows neither.
        node("LifeTime", (0, 140), children=[
            node("Text", (0, 0), [label("", 150, 28, 15, 22, color=[1, 0.35, 0.3, 1])], [
                node("Plate", (0, 0), [offer_sprite("timer-bg", 160, 32, 14, spriteType="Sliced")])], active=False)]),
        node("Bonus", (-82, 150), [offer_sprite("bonus-ribbon", 110, 36, 16, spriteType="Sliced")], [
            node("Des", (0, 0), [label("", 100, 30, 17, 18)])], active=False),
        node("BandRoll", (105, 150), [offer_sprite("bonus-ribbon", 80, 36, 16, spriteType="Sliced")], [
            node("Text", (0, 0), [label("", 70, 30, 17, 16)])], active=False),
        node("Highlight", (0, -20), [offer_sprite("highlight-strip", 300, 40, 12)], active=False),
        node("HighlightItem", (0, 0), [offer_sprite("highlight-strip", 120, 120, 12)], active=False),
        node("HighlightItem2", (0, 0), [offer_sprite("highlight-strip", 120, 120, 12)], active=False),
        node("Drone", (110, 110), [offer_sprite("drone-badge", 70, 24, 16)], [
            node("Icon", (0, -30), [sprite("box-bg", 48, 48, 17)])], active=False),
        price,
    ]
    refs = {"promoPackTitle": "Title", "btnBuy": "BtnBuy", "promoPackPrice": "BtnBuy/Price",
            "promoPackPriceIcon": "BtnBuy/GoldIcon", "promoPackFakePrice": "FakePrice",
            "arrowFakePrice": "Arrow", "itemsPos": "Items", "prefabItem": "ItemTemplate",
            "prefabItem_1": "ItemTemplate1", "borderSprite": "Border", "bgSprite": "Bg", "bgTopSprite": "BgTop",
            "bgBotSprite": "BgBot", "extraText1": "ExtraText1", "extraText2": "ExtraText2",
            "lifeTimeObj": "LifeTime", "lifeTimeText": "LifeTime/Text", "bgBonus": "Bonus",
            "bgBonusDes": "Bonus/Des", "bandRoll": "BandRoll", "bandRollText": "BandRoll/Text",
            "highlightText": "Highlight", "highlightItem": "HighlightItem", "highlightItem2": "HighlightItem2",
            "DroneObj": "Drone", "DroneIcon": "Drone/Icon"}
    component = {"type": "PromoPackObject", **{k: ref(v) for k, v in sorted(refs.items())}}
    # The border is a child, so the card's own object carries no widget: the offer list gives it
    # the widget that sets its box's depth.
    border = node("Border", (0, 0), [sprite("box-border", 300, 400, 18, spriteType="Sliced")])
    return {"name": "PromoPackObject", "layer": UI_LAYER, "components": [component],
            "children": [border] + children}


def dialog_promo_pack():
    """The offer dialog: four title lines, the offer's countdown, the holder of its one card and the
    later button. Starts hidden."""
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    tween = {"type": "ScaleTween", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.25}
    titles = [node(f"Title{i}", (0, 290 - 40 * i), [label("", 700, 40, 20, 30, color=[1, 0.82, 0.29, 1])])
              for i in range(1, 5)]
    scale = node("Scale", (0, 0), children=[
        node("Titles", (0, 0), [dict(tween)], titles),
        node("CountDown", (0, 215), [dict(tween), label("", 570, 36, 20, 24, color=[1, 0.85, 0.3, 1])]),
        # The card's top (200 above its holder) stays under the first title line, which the offer
        # tables put at y 120.
        node("Packs", (0, -100)),
        {"template": CARD, "name": "PackTemplate", "active": False},
        back_key(node("BtnLater", (330, 250), [dict(tween), sprite("button-black", 120, 50, 21)] + region_click("BtnLater", 120, 50),
                      [node("Label", (0, 0), [label("LATER", 100, 36, 22, 22)])])),
    ])
    refs = {"goScale": "Scale", "lblTile1": "Scale/Titles/Title1", "lblTile2": "Scale/Titles/Title2",
            "lblTile3": "Scale/Titles/Title3", "lblTile4": "Scale/Titles/Title4",
            "countDownTimeLbl": "Scale/CountDown", "packsPos": "Scale/Packs", "prefabPack": "Scale/PackTemplate",
            "promostitletween": "Scale/Titles", "timeendtween": "Scale/CountDown",
            "btnlatertween": "Scale/BtnLater", "btnLater": "Scale/BtnLater"}
    component = {"type": "DialogPromoPack", **{k: ref(v) for k, v in sorted(refs.items())}}
    return {"name": "DialogPromoPack", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300}, component], "children": [backdrop, scale]}


def dialog_special_offer(kind):
    """A special-offer dialog: four title lines, the countdown line, the holder of the offer's cards
    and the later button, which the back key presses too. Starts hidden."""
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    tween = {"type": "ScaleTween", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.25}
    titles = [node(f"Title{i}", (0, 300 - 36 * i), [label("", 700, 36, 20, 28, color=[1, 0.82, 0.29, 1])])
              for i in range(1, 5)]
    later = node("BtnLater", (440, 270), [dict(tween), sprite("button-black", 120, 50, 21), {"type": "BackHWMine"}]
                 + region_click("BtnLater", 120, 50), [node("Label", (0, 0), [label("LATER", 100, 36, 22, 22)])])
    scale = node("Scale", (0, 0), children=[
        node("Titles", (0, 0), [dict(tween)], titles),
        node("CountDown", (0, 140), [dict(tween), label("", 570, 30, 20, 22, color=[1, 0.85, 0.3, 1])]),
        node("Packs", (0, -40)),
        {"template": CARD, "name": "PackTemplate", "active": False},
        later,
    ])
    refs = {"goScale": "Scale", "lblTile1": "Scale/Titles/Title1", "lblTile2": "Scale/Titles/Title2",
            "lblTile3": "Scale/Titles/Title3", "lblTile4": "Scale/Titles/Title4",
            "countDownTimeLbl": "Scale/CountDown", "packsPos": "Scale/Packs", "prefabPack": "Scale/PackTemplate",
            "promostitletween": "Scale/Titles", "timeendtween": "Scale/CountDown",
            "btnlatertween": "Scale/BtnLater", "btnLater": "Scale/BtnLater"}
    component = {"type": kind, **{k: ref(v) for k, v in sorted(refs.items())}}
    return {"name": kind, "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 302}, component], "children": [backdrop, scale]}


def dialog_first_purchase():
    """The first-purchase bonus: four reward slots (icon and amount), OK, Buy Now and Cancel. Starts
    hidden; it grows in from scale 0."""
    slots = [node("Slot%d" % i, (-225 + 150 * i, 20), children=[
        node("Icon", (0, 20), [sprite("box-bg", 96, 96, 12)]),
        node("Amount", (0, -50), [label("", 140, 30, 13, 22)])]) for i in range(4)]
    dialog = node("Dialog", (0, 0), children=frame(660, 380, depth=10) + [
        node("Title", (0, 150), [label("FIRST PURCHASE BONUS", 600, 44, 13, 30, color=[1, 0.82, 0.29, 1])])]
        + slots + [
        button("BtnOK", (0, -140), "BtnOKClick", "OK"),
        button("BtnBuyNow", (120, -140), "BtnBuyNowClick", "BUY NOW"),
        back_key(button("BtnCancel", (-120, -140), "BtnCancelClick", "CANCEL", art="button-black"))])
    refs = {"btnOK": ref("Dialog/BtnOK"), "btnBuyNow": ref("Dialog/BtnBuyNow"), "btnCancel": ref("Dialog/BtnCancel"),
            "itemsSprite": [ref("Dialog/Slot%d/Icon" % i) for i in range(4)],
            "itemsAmount": [ref("Dialog/Slot%d/Amount" % i) for i in range(4)]}
    return {"name": "DialogFirstPurchase", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 305}, {"type": "DialogFirstPurchase", **refs},
                           {"type": "ScaleTween", "from": [0, 0, 0], "to": [1, 1, 1], "duration": 0.3}],
            "children": [dialog]}


def piggy_bank_ui():
    """The piggy icon with its gold, the coin that flies into it and the coins' backdrop, and the popup
    with the gold held, its line and the Open and close buttons. Starts hidden."""
    pulse = {"type": "ScaleTween", "from": [1.3, 1.3, 1], "to": [1, 1, 1], "duration": 0.25, "enabled": False}
    # The coin flies from the middle of the screen into the icon; its copies are launched by code.
    coin = node("GoldIcon", (520, -220), [
        sprite("Icon_Gold0", 40, 40, 14),
        {"type": "PositionTween", "from": [520, -220, 0], "to": [0, -22, 0], "duration": 0.75, "ease": "InQuad",
         "enabled": False},
        {"type": "AlphaTween", "from": 1, "to": 0.5, "duration": 0.75, "enabled": False}], active=False)
    icon = node("PiggyIcon", (-520, 220), [sprite("box-bg", 140, 90, 12, spriteType="Sliced")]
                + region_click("IconPiggy_OnClick", 140, 90), [
        node("Pig", (0, 12), [label("PIGGY", 120, 30, 13, 20, color=[1, 0.6, 0.75, 1])]),
        node("GoldNum", (0, -22), [label("0", 120, 30, 13, 22, color=[1, 0.85, 0.3, 1]), pulse]),
        node("PosSource", (520, -220)), node("PosTarget", (0, -22)), coin])
    trans = node("TransBG", (0, 0), [sprite("button-black", 2400, 1400, 5, color=[0, 0, 0, 0.3])], active=False)
    appear = {"type": "ScaleTween", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.25, "enabled": False}
    popup = node("PiggyPopup", (0, 0), [appear], children=frame(480, 300, depth=20) + [
        node("Text", (0, 100), [label("PIGGY BANK", 440, 44, 23, 32, color=[1, 0.6, 0.75, 1])]),
        node("GoldNum", (0, 20), [label("0", 440, 50, 23, 40, color=[1, 0.85, 0.3, 1])]),
        button("BtnOpen", (0, -90), "PopupPiggy_OpenButton_OnClick", "OPEN"),
        back_key(button("BtnClose", (210, 120), "PopupPiggy_CloseButton_OnClick", "X", w=56, art="button-black")),
    ], active=False)
    refs = {"PiggyIcon": "PiggyIcon", "PiggyIcon_TransBG": "TransBG", "PiggyPopup": "PiggyPopup",
            "PiggyIcon_GoldNum": "PiggyIcon/GoldNum", "PiggyPopup_GoldNum": "PiggyPopup/GoldNum",
            "PiggyPopup_Text": "PiggyPopup/Text", "PiggyIcon_GoldIcon": "PiggyIcon/GoldIcon",
            "PiggyIcon_PosSource": "PiggyIcon/PosSource", "PiggyIcon_PosTarget": "PiggyIcon/PosTarget",
            "PiggyIcon_GoldTweenScale": "PiggyIcon/GoldNum", "PiggyPopup_TweenScale": "PiggyPopup"}
    component = {"type": "PiggyBankUI", **{k: ref(v) for k, v in sorted(refs.items())}}
    return {"name": "PiggyBankUI", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 310}, component], "children": [trans, icon, popup]}


def offer_list():
    """The offer list: a clipped strip whose holder takes one card per pack, the card template and the
    exit button. Starts hidden."""
    strip = node("Strip", (0, -20), [{"type": "UIPanel", "depth": 301, "clipping": "SoftClip",
                                      "clipRegion": [0, 0, 1100, 540]}], [node("Container", (-400, 0))])
    refs = {"Container": "Strip/Container", "PromoPackTemplate": "PackCard", "PromoPackItemTemplate": "ItemTemplate",
            "clipPanel": "Strip"}
    component = {"type": "GuiRecommendPackEvent", **{k: ref(v) for k, v in sorted(refs.items())}}
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    return {"name": "GuiRecommendPackEvent", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300}, component],
            # Title and exit sit under the map's top bar, which stays over the list with the player's money.
            "children": [backdrop, node("Title", (0, 228), [label("OFFERS", 400, 50, 13, 36)]), strip,
                         {"template": CARD, "name": "PackCard", "active": False},
                         {"template": ITEM, "name": "ItemTemplate", "active": False},
                         # From the corner, so a 4:3 screen keeps it.
                         anchored(back_key(button("BtnExit", (560, 228), "OnBtnExitClick", "X", w=56,
                                                  art="button-black")),
                                  "TopRight", (560, 228))]}


if __name__ == "__main__":
    write("Prefab/UI/Offers/PromoPackObject.json", promo_pack_object())
    write("Prefab/UI/Offers/GuiRecommendPackEvent.json", offer_list())
    write("Prefab/UI/Offers/DialogPromoPack.json", dialog_promo_pack())
    write("Prefab/UI/PiggyBank/PiggyBankUI.json", piggy_bank_ui())
    write("Prefab/UI/Offers/DialogFirstPurchase.json", dialog_first_purchase())
    for kind in ("DialogSpecialOffer", "DialogSpecialOfferForm2"):
        write("Prefab/UI/Offers/%s.json" % kind, dialog_special_offer(kind))
