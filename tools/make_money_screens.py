#!/usr/bin/env python3
"""Writes the money screens' templates (content/Prefab/UI/Bank/...): the shortfall dialog with its
frames, one panel per kind (each with its "SuggestItems" holder), the boost offer's video item and
the offer card the dialog copies (the offer templates' card); the world map's loss offer; the bank (GuiPayment.json) with its six
tabs, card strips, counters and exit; and the bank cell (content/Prefab/UI/PaymentGuiItem.json).

Run from tools/. Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_map_screens import region_click
from make_option_screens import back_key, frame
from make_shell_screens import UI_LAYER, anchored, label, node, ref, sprite, write

def pack_card():
    """The offer card the dialog copies: the offer templates' own card, drawn from the pack."""
    return {"template": "Prefab/UI/Offers/PromoPackObject", "name": "PackCard", "active": False}


def panel(name, title, buy_more=None, free=None):
    """A kind's panel: its title, the holder of its cards and, for gold and cash, a buy-more button;
    for gold also the way to the free-gold panel."""
    children = [node("Title", (0, 230), [label(title, 600, 44, 13, 30)]), node("SuggestItems", (0, -10))]
    if buy_more:
        children.append(node("BtnBuyMore", (0, -225), [sprite("button-green", 220, 56, 13)] +
                             region_click(buy_more, 220, 56), [node("Label", (0, 0), [label("MORE", 200, 40, 14, 24)])]))
    if free:
        children.append(node("BtnFree", (260, -225), [sprite("button-green", 160, 56, 13)] +
                             region_click(free, 160, 56), [node("Label", (0, 0), [label("FREE", 140, 40, 14, 24)])]))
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
    """The free-gold panel: its two outside pages, the third offer and the way out."""
    page = lambda name, x, handler, caption: node(name, (x, 20), [sprite("button-green", 180, 56, 13)] +
                                                   region_click(handler, 180, 56, target="freeGold"),
                                                   [node("Label", (0, 0), [label(caption, 160, 40, 14, 22)])])
    return node("freeGold", (0, 0), [{"type": "FreeGoldController", "facebook": ref("freeGold/BtnSocial"),
                                      "tapjoy": ref("freeGold/BtnOffers"), "googlePlay": ref("freeGold/BtnStore")}], [
        node("Title", (0, 110), [label("FREE GOLD", 400, 44, 13, 30)]),
        page("BtnSocial", -200, "BtnFacebook", "OUR PAGE"), page("BtnOffers", 0, "BtnTapjoy", "OFFERS"),
        page("BtnStore", 200, "BtnGooglePlay", "RATE US"),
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
                         panel("payMoney", "NOT ENOUGH GOLD", "BtnPayMoneyBuyMore", "BtnPayMoneyGetFreeGold"),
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


TABS = ("PACKS", "GOLD", "CASH", "MEDALS", "ITEMS", "BOOSTS")
TAB_HANDLERS = ("TagPackClick", "TagGoldClick", "TagCashClick", "TagMedalClick", "TagItemClick", "TagExtraClick")
BOOSTS = ("AMMO", "RELOAD", "DAMAGE", "RATE", "CASH", "XP", "CRIT", "REPAIR")


def counter(name, pos, caption):
    return node(name, pos, children=[node("Caption", (0, 18), [label(caption, 120, 24, 13, 18)]),
                                     node("Count", (0, -10), [label("0", 120, 30, 13, 24)])])


def boost_counters():
    """The Extra tab's header: per boost its count, the owned mark and the "x" before a trial count
    (the bank shows the last two for the four permanent boosts only)."""
    children = []
    for i, name in enumerate(BOOSTS):
        extra = [node("Owned", (0, -10), [sprite("icon-check3", 24, 24, 14)], active=False),
                 node("X", (-30, -10), [label("x", 20, 24, 13, 20)], active=False)]
        children.append(node("Boost%d" % i, (-490 + 140 * i, 0), children=[
            node("Caption", (0, 18), [label(name, 120, 24, 13, 18)]),
            node("Count", (0, -10), [label("", 120, 30, 13, 24)])] + extra))
    return node("goInvenExtra", (0, 215), children=children, active=False)


def bank():
    """The bank: a tab bar, one strip of cards per tab in one clipped scroll view, the tab headers
    (the empty-tab note, the consumable and boost counters), the sale labels, the card template and
    the exit. Starts hidden."""
    # Six tabs inside 930 pixels: a 4:3 screen's 960 keeps the row whole.
    tabs = [node("Tab%d" % i, (-390 + 156 * i, 290), [sprite("tab-normal", 150, 50, 12, spriteType="Sliced")]
                 + region_click(TAB_HANDLERS[i], 150, 50, target=""),
                 [node("Name", (0, 0), [label(t, 140, 40, 13, 22)])]) for i, t in enumerate(TABS)]
    strips = [node("Tab%dItems" % i, (0, 0), active=(i == 0)) for i in range(6)]
    # The first column's cells (200 wide, centred on the strip's origin) start inside the window;
    # both rows (180 high, 200 apart) fit between the headers (y 215) and the frame's foot.
    scroll = node("Strip", (-480, 90), [
        {"type": "UIPanel", "depth": 331, "clipping": "SoftClip", "clipRegion": [480, -67.5, 1180, 465]},
        {"type": "UIScrollView", "movement": "Horizontal", "dragEffect": "MomentumAndSpring"}], strips)
    inven = [node("goInvenPack", (0, 215), active=False),
             node("goInvenGold", (0, 215), active=False),
             node("goInvenCash", (0, 215), [label("", 200, 30, 13, 22, color=[1, 0.3, 0.3, 1])], active=False),
             node("goInvenMedal", (0, 215), active=False),
             node("goInvenItem", (0, 215), children=[counter("Grenades", (-100, 0), "GRENADES"),
                                                     counter("AidKits", (100, 0), "AID KITS")], active=False),
             boost_counters()]
    over = node("goOverYellow", (0, 0), children=[node("IconOver%d" % i, (-490 + 140 * (i - 10), 180),
                                                       [sprite("star-on", 24, 24, 15)], active=False)
                                                  for i in range(10, 18)])
    refs = {"posShowItem": [ref("Strip/Tab%dItems" % i) for i in range(6)],
            "Tabs": [ref("Tabs/Tab%d" % i) for i in range(6)],
            "TabIcons": [ref("Tabs/Tab%d" % i) for i in range(6)],
            "TabNames": [ref("Tabs/Tab%d/Name" % i) for i in range(6)],
            "goInven": [ref("Headers/" + n["name"]) for n in inven],
            "textGrenadesCount": ref("Headers/goInvenItem/Grenades/Count"),
            "textAidKitCount": ref("Headers/goInvenItem/AidKits/Count"),
            "textBoost": [ref("Headers/goInvenExtra/Boost%d/Count" % i) for i in range(8)],
            "spBoostInfi": [ref("Headers/goInvenExtra/Boost%d/Owned" % i) for i in range(8)],
            "goXBoost": [ref("Headers/goInvenExtra/Boost%d/X" % i) for i in range(8)],
            "draggablePanel": ref("Strip"), "goOverYellow": ref("goOverYellow"),
            "PromoPackTemplate": ref("PackCard"), "lbSaleOffCash": ref("Tabs/Tab2/Sale"),
            "lbSaleOfBoost": ref("Tabs/Tab5/Sale"), "BigBank_TagGroup": ref("Tabs"),
            "BigBank_TagGroup_BG": ref("Tabs/TagBG"), "BigBank_Exit": ref("BtnExit")}
    for i in (2, 5):
        tabs[i]["children"].append(node("Sale", (70, 22), [label("", 60, 24, 14, 16, color=[1, 0.3, 0.3, 1])]))
    component = {"type": "GuiPayment", "wItem": 220, "hItem": -200, "row": [2, 2, 2, 2, 2, 2],
                 **{k: refs[k] for k in sorted(refs)}}
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.75]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    return {"name": "GuiPayment", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 330}, component],
            "children": [backdrop] + frame(1220, 680, depth=10) + [
                node("Tabs", children=[node("TagBG", (0, 290), [sprite("box-bg", 950, 60, 11, spriteType="Sliced",
                                                                       color=[0.1, 0.1, 0.12, 1])])] + tabs),
                node("Headers", children=inven), scroll, over,
                {"template": "Prefab/UI/Offers/PromoPackObject", "name": "PackCard", "active": False},
                anchored(back_key(node("BtnExit", (590, 320), [sprite("button-black", 56, 56, 14)] +
                                       region_click("OnCloseClick", 56, 56),
                                       [node("Label", (0, 0), [label("X", 40, 40, 15, 26)])])),
                         "TopRight", (590, 320))]}


def payment_gui_item():
    """One bank cell, 200 x 180: the currency look (amount, bonus, old amount, note, price) and the
    item look (icon and price with its currency); a tap sends OnClick to the cell."""
    refs = {"bankGrGO": "Bank", "itemExtraGrGO": "Extra", "lbPrice": "Bank/Price", "icontPos": "IconPos",
            "icon": "IconPos/Icon", "amountPos": "AmountPos", "lbAmount": "AmountPos/Amount",
            "specNotePos": "Note", "lbSpecNote": "Note/Label", "fakePricePos1": "Old1", "tooltip1": "Old1/Label",
            "linePrice1": "Old1/Line", "fakePricePos2": "Old2", "tooltip2": "Old2/Label", "linePrice2": "Old2/Line",
            "iconGoldEx": "Extra/Gold", "iconCashEx": "Extra/Cash", "lbPriceEx": "Extra/Price",
            "lbNameBonus": "Bonus/Name", "lbBonus": "Bonus/Value", "lbBonusSpec": "Bonus/Spec", "bonusGO": "Bonus",
            "spBoostInfi": "Infinite", "spYellow": "Yellow", "bgBonus": "Bonus/Bg", "TimeSaleOff": "SaleTime"}
    old = lambda name, y: node(name, (0, y), children=[
        node("Label", (0, 0), [label("", 120, 24, 14, 18, color=[0.75, 0.75, 0.75, 1])]),
        node("Line", (0, 0), [sprite("box-bg", 90, 3, 15, color=[0.9, 0.1, 0.1, 1])])])
    return {"name": "PaymentGuiItem", "layer": UI_LAYER,
            "components": [sprite("box-bg", 200, 180, 12, spriteType="Sliced"),
                           {"type": "GuiPaymentItem", **{k: ref(v) for k, v in sorted(refs.items())}},
                           {"type": "UIDragScrollView"}] + region_click("OnClick", 200, 180, target=""),
            "children": [
                node("Yellow", (0, 0), [sprite("box-border", 210, 190, 16, spriteType="Sliced",
                                               color=[1, 0.9, 0.2, 1])], active=False),
                node("IconPos", (0, 35), children=[node("Icon", (0, 0), [sprite("Icon_Gold0", 64, 64, 13)])]),
                node("Infinite", (0, -5), [sprite("icon-check3", 24, 24, 14)]),
                node("AmountPos", (0, -15), children=[node("Amount", (0, 0), [label("", 180, 30, 14, 26)])]),
                node("Note", (0, -40), children=[node("Label", (0, 0), [label("", 180, 22, 14, 16)])]),
                old("Old1", 62), old("Old2", -50),
                node("Bank", (0, -70), children=[node("Price", (0, 0), [label("", 180, 30, 14, 22)])]),
                node("Extra", (0, -70), children=[node("Gold", (-60, 0), [sprite("Icon_Gold0", 24, 24, 14)]),
                                                  node("Cash", (-60, 0), [sprite("Icon_Money0", 24, 24, 14)]),
                                                  node("Price", (10, 0), [label("", 120, 30, 14, 22)])]),
                node("Bonus", (60, 70), children=[node("Bg", (0, 0), [sprite("button-green", 80, 30, 15)]),
                                                  node("Name", (0, 10), [label("", 76, 14, 16, 12)]),
                                                  node("Value", (0, -2), [label("", 76, 18, 16, 16)]),
                                                  node("Spec", (0, 0), [label("", 76, 26, 16, 14)])]),
                node("SaleTime", (0, 88), [label("", 180, 20, 16, 16)]),
            ]}


def watch_video():
    """The region map's free-gold popup: its text, the gift and the yes and no buttons. Starts
    hidden."""
    dialog = node("BaseDialog", (0, 0), children=frame(520, 300, depth=10) + [
        node("Title", (0, 100), [label("FREE GOLD", 480, 44, 12, 30, textKey=27015)]),
        node("Text", (0, 40), [label("", 460, 60, 12, 22, textKey=27016)]),
        node("Gift", (0, -20), [sprite("Icon_Gold0", 48, 48, 12)],
             [node("Value", (50, 0), [label("10", 80, 36, 12, 28)])]),
        node("BtnYes", (110, -100), [sprite("button-green", 200, 56, 13)] + region_click("OnBtnYes", 200, 56),
             [node("Label", (0, 0), [label("WATCH", 180, 40, 14, 24, textKey=5475)])]),
        node("BtnNo", (-110, -100), [sprite("button-black", 200, 56, 13)] + region_click("OnBtnNo", 200, 56),
             [node("Label", (0, 0), [label("NO, THANKS", 180, 40, 14, 22, textKey=27014)])])], active=False)
    return {"name": "GuiWatchVideo", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 335},
                           {"type": "GuiWatchVideo", "_BaseDialog": ref("BaseDialog")}], "children": [dialog]}


def watch_video2():
    """The world map's free-gift offer: title, text, the yes and no buttons, the seven reward icons
    and the three boxes to pick from. Starts hidden."""
    icons = [node(name, (0, 0), [sprite(art, 64, 64, 14)], active=False) for name, art in (
        ("Gold", "Icon_Gold0"), ("Cash", "Icon_Money0"), ("Aid", "box-bg"), ("Grenade", "box-bg"),
        ("Fire", "box-bg"), ("Dmg", "box-bg"), ("Critical", "box-bg"))]
    boxes = [node("Box%d" % i, (-160 + 160 * i, -10), [sprite("box-bg", 120, 120, 13, spriteType="Sliced")]
                  + region_click("OnBox%d" % (i + 1), 120, 120), []) for i in range(3)]
    dialog = node("BaseDialog", (0, 0), children=frame(620, 380, depth=10) + [
        node("Title", (0, 140), [label("", 560, 44, 12, 30)]),
        node("Text", (0, 80), [label("", 540, 60, 12, 22)]),
        node("Rewards", (0, -10), children=icons),
        node("Boxes", (0, 0), children=boxes, active=False),
        node("BtnYes", (130, -140), [sprite("button-green", 220, 56, 13)] + region_click("OnBtnYes", 220, 56),
             [node("Label", (0, 0), [label("", 200, 40, 14, 24)])]),
        node("BtnNo", (-130, -140), [sprite("button-black", 220, 56, 13)] + region_click("OnBtnNo", 220, 56),
             [node("Label", (0, 0), [label("", 200, 40, 14, 22)])]),
        node("BtnClose", (290, 170), [sprite("button-black", 56, 56, 14)] + region_click("ClosePopup", 56, 56),
             [node("Label", (0, 0), [label("X", 40, 40, 15, 26)])])], active=False)
    refs = {"_BaseDialog": ref("BaseDialog"), "groupButton": [ref("BaseDialog/BtnYes"), ref("BaseDialog/BtnNo")],
            "LabelYes": ref("BaseDialog/BtnYes/Label"), "LabelNo": ref("BaseDialog/BtnNo/Label"),
            "LabelTittle": ref("BaseDialog/Title"), "labelDis": ref("BaseDialog/Text"),
            "rewards": ref("BaseDialog/Rewards"), "boxes": ref("BaseDialog/Boxes"),
            "groupBox": [ref("BaseDialog/Boxes/Box%d" % i) for i in range(3)],
            "groupIcon": [ref("BaseDialog/Rewards/" + n["name"]) for n in icons]}
    return {"name": "GuiWatchVideo2", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 336}, {"type": "GuiWatchVideo2", **refs}],
            "children": [dialog]}


if __name__ == "__main__":
    write("Prefab/UI/Bank/GuiWatchVideo.json", watch_video())
    write("Prefab/UI/Bank/GuiWatchVideo2.json", watch_video2())
    write("Prefab/UI/Bank/GuiPayment.json", bank())
    write("Prefab/UI/PaymentGuiItem.json", payment_gui_item())
    write("Prefab/UI/Bank/DialogNotEnough.json", dialog_not_enough())
    write("Prefab/UI/Bank/ShowAdAtLose.json", show_ad_at_lose())
