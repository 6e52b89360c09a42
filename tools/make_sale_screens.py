#!/usr/bin/env python3
"""Writes the sale screens' templates (content/Prefab/UI/Sales/...): the one-time gun and chest
offer (RecommendGunPopup.json) with its turning gun under its own camera, the one-hour gun sale
(SaleUI.json) and boost sale (BoostSaleUI.json), and the dated sale-off event panel
(content/Prefab/UI/GuiManager/_UICamera/221HEventDialogs.json).

Run from tools/. Rerunning gives the same files. Sprites come from the shell and shop atlases.
"""
from make_map_screens import region_click
from make_option_screens import frame
from make_shell_screens import UI_LAYER, anchored, label, node, ref, sprite, write
from make_shop_screens import MODEL_LAYER, STATS, shop_sprite, stat_row

ORANGE = [1, 0.5, 0, 1]
PALE = [0.8, 0.8, 0.8, 1]


def button(name, pos, handler, caption, w=220, h=60, sprite_name="button-green", active=True):
    return node(name, pos, [sprite(sprite_name, w, h, 13)] + region_click(handler, w, h),
                [node("Label", (0, 0), [label(caption, w - 20, h - 16, 14, 26)])], active=active)


def prices():
    """The crossed-out list price over the sale price, with the currency icons."""
    return node("Prices", (-200, -172), children=[
        node("FakePrice", (0, 30), [label("", 200, 30, 13, 22, color=PALE)],
             [node("Line", (0, 0), [sprite("box-bg", 110, 3, 14, color=[0.9, 0.1, 0.1, 1])])]),
        node("RealPrice", (10, -8), [label("", 200, 40, 13, 32, color=[1, 0.85, 0.2, 1])]),
        node("GoldIcon", (-90, -8), [shop_sprite("icon-gold", 30, 30, 14)]),
        node("CashIcon", (-90, -8), [shop_sprite("icon-cash", 30, 30, 14)], active=False)])


def gun_panel():
    stats = [stat_row(n, 40 - 40 * i, c, "Dialog/GunInfo/Stats") for i, (n, c) in enumerate(STATS)]
    return node("GunInfo", (0, 0), children=[
        node("GunName", (-200, 150), [label("", 360, 40, 13, 30)]),
        node("GunRegion", (-200, 112), [label("", 360, 30, 13, 20, color=PALE)]),
        node("GunInfos", (-200, 80), [label("", 360, 30, 13, 18)]),
        node("Gun3DRootBack", (-200, -20), [sprite("box-bg", 340, 160, 11, spriteType="Sliced",
                                                     color=[0.15, 0.15, 0.18, 1])]),
        node("Downloading", (-200, -20), [label("...", 100, 40, 13, 24)], active=False),
        node("DownloadFail", (-200, -20), [label("!", 100, 40, 13, 30, color=[1, 0.3, 0.3, 1])], active=False),
        node("Stats", (170, 20), children=stats),
        prices()])


def chest_panel():
    return node("BoxInfo", (0, 0), children=[
        node("ChestIcon", (-200, 20), [sprite("box-bg", 160, 160, 13)]),
        node("ChestEffect", (-200, 20), children=[
            node("Effect1", (0, 0), [sprite("box-border", 200, 200, 12)]),
            node("Effect2", (0, 0), [sprite("box-border", 220, 220, 12)])], active=False),
        node("ChestName", (150, 110), [label("", 360, 40, 13, 30)]),
        node("ChestInfo1", (150, 50), [label("", 360, 40, 13, 22)]),
        node("ChestInfo2", (150, 10), [label("", 360, 40, 13, 20, color=PALE)]),
        prices()], active=False)


def gun_view():
    """The turning gun: its own camera over the interface, taken out of the UI tree at set-up."""
    return {"name": "Gun3DView", "layer": MODEL_LAYER, "position": [0, -700, 0], "children": [
        {"name": "Camera", "layer": MODEL_LAYER, "position": [0.16, 0.0, -0.9],
         "components": [{"type": "Camera", "fieldOfView": 35, "nearClipPlane": 0.02, "farClipPlane": 10,
                         "depth": 7, "clearFlags": "Depth", "cullingMask": [MODEL_LAYER], "overCanvas": True}]},
        {"name": "Light", "layer": MODEL_LAYER, "rotation": [40, -30, 0],
         "components": [{"type": "Light", "color": [1, 0.96, 0.9, 1], "intensity": 1.2,
                         "cullingMask": [MODEL_LAYER]}]},
        {"name": "gun3dRoot", "layer": MODEL_LAYER, "position": [0, 0, 0], "scale": [0.0003, 0.0003, 0.0003],
         "components": [{"type": "UIRotateObject", "Target": [ref("Gun3DView/gun3dRoot")], "RotateSpeed": 20}]}]}


def recommend_gun_popup():
    price = lambda panel: panel + "/Prices/"
    refs = {"gunInfoObject": ref("Dialog/GunInfo"), "boxInfoObject": ref("Dialog/BoxInfo"),
            "title": ref("Dialog/Title"), "saleOffRate": ref("Dialog/SaleOffRate"),
            "gunName": ref("Dialog/GunInfo/GunName"), "gunRegion": ref("Dialog/GunInfo/GunRegion"),
            "gunInfos": ref("Dialog/GunInfo/GunInfos"),
            "fakePrice": ref(price("Dialog/GunInfo") + "FakePrice"),
            "realPrice": ref(price("Dialog/GunInfo") + "RealPrice"),
            "goldIcon": ref(price("Dialog/GunInfo") + "GoldIcon"),
            "cashIcon": ref(price("Dialog/GunInfo") + "CashIcon"),
            "iconDownloading": ref("Dialog/GunInfo/Downloading"),
            "iconDownloadFail": ref("Dialog/GunInfo/DownloadFail"),
            "gun3dRoot": ref("Gun3DView/gun3dRoot"), "gunView": ref("Gun3DView"),
            "buyBtn": ref("Dialog/BtnBuy"), "equipBtn": ref("Dialog/BtnEquip"),
            "chestIcon": ref("Dialog/BoxInfo/ChestIcon"), "chestName": ref("Dialog/BoxInfo/ChestName"),
            "chestEffect": ref("Dialog/BoxInfo/ChestEffect"), "chestEffect1": ref("Dialog/BoxInfo/ChestEffect/Effect1"),
            "chestEffect2": ref("Dialog/BoxInfo/ChestEffect/Effect2"), "chestInfo1": ref("Dialog/BoxInfo/ChestInfo1"),
            "chestInfo2": ref("Dialog/BoxInfo/ChestInfo2")}
    for name, _ in STATS:
        refs[name] = ref("Dialog/GunInfo/Stats/" + name)
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    dialog = node("Dialog", (0, 0), children=frame(900, 480, depth=10) + [
        node("Title", (0, 200), [label("", 700, 50, 13, 36, color=ORANGE)]),
        node("SaleOffRate", (0, 150), [label("", 500, 40, 13, 28, color=[1, 0.3, 0.3, 1])]),
        gun_panel(), chest_panel(),
        button("BtnBuy", (150, -195), "Buy_OnClick", "BUY"),
        button("BtnEquip", (150, -195), "Equip_OnClick", "EQUIP", sprite_name="button-black", active=False),
        # The back key presses the X: it asks before the offer is dropped.
        node("BtnClose", (440, 230), [sprite("button-black", 56, 56, 14), {"type": "BackHWMine"}]
             + region_click("Cancel_OnClick", 56, 56), [node("Label", (0, 0), [label("X", 40, 40, 15, 26)])])])
    return {"name": "RecommendGunPopup", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300},
                           {"type": "RecommendGunPopup", **{k: refs[k] for k in sorted(refs)}}],
            "children": [backdrop, dialog, gun_view()]}


def close_button(pos, handler):
    return node("BtnClose", pos, [sprite("button-black", 56, 56, 14)] + region_click(handler, 56, 56),
                [node("Label", (0, 0), [label("X", 40, 40, 15, 26)])])


def sale_face(children):
    """The common face of the timed sales: name, picture, time left, the old and new price, the percent."""
    return [node("Name", (0, 150), [label("", 500, 44, 13, 30, color=ORANGE)]),
            node("Icon", (0, 50), [sprite("box-bg", 200, 120, 13)]),
            node("RemainTime", (0, -30), [label("", 500, 34, 13, 22)]),
            node("Percent", (170, 120), [label("", 140, 40, 14, 26, color=[1, 0.3, 0.3, 1])]),
            node("PriceOld", (-90, -80), [label("", 160, 34, 13, 22, color=PALE)],
                 [node("Line", (0, 0), [sprite("box-bg", 90, 3, 14, color=[0.9, 0.1, 0.1, 1])])]),
            node("Price", (90, -80), [label("", 160, 40, 13, 30, color=[1, 0.85, 0.2, 1])])] + children


def sale_refs(root):
    return {"iconGun": ref(root + "/Icon"), "namegun": ref(root + "/Name"), "remainTime": ref(root + "/RemainTime"),
            "price": ref(root + "/Price"), "percent": ref(root + "/Percent"), "priceOld": ref(root + "/PriceOld")}


def backdrop():
    return node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                                        {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])


def sale_ui():
    refs = sale_refs("AllControl")
    refs.update({"iconGameMoneyOld": ref("AllControl/PriceOld/Cash"), "iconPayMoneyOld": ref("AllControl/PriceOld/Gold"),
                 "btnTry": ref("AllControl/BtnTry"), "allControl": ref("AllControl")})
    face = sale_face([button("BtnShop", (110, -170), "BtnShopClick", "SHOP"),
                      button("BtnTry", (-110, -170), "BtnTryClick", "TRY", sprite_name="button-black", active=False),
                      close_button((290, 190), "BtnCloseSlick")])
    face[4]["children"] += [node("Gold", (-70, 0), [shop_sprite("icon-gold", 24, 24, 14)]),
                            node("Cash", (-70, 0), [shop_sprite("icon-cash", 24, 24, 14)], active=False)]
    return {"name": "SaleUI", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300}, {"type": "SaleUI", **{k: refs[k] for k in sorted(refs)}}],
            "children": [backdrop(), node("AllControl", (0, 0), children=frame(620, 420, depth=10) + face)]}


def boost_sale_ui():
    refs = sale_refs("Panel")
    refs["btnShop"] = ref("Panel/BtnShop")
    face = sale_face([button("BtnShop", (0, -170), "BtnShopClick", "BANK"), close_button((290, 190), "BtnCloseClick")])
    return {"name": "BoostSaleUI", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300},
                           {"type": "BoostSaleUI", **{k: refs[k] for k in sorted(refs)}}],
            "children": [backdrop(), node("Panel", (0, 0), children=frame(620, 420, depth=10) + face)]}


def event_dialogs():
    """The sale-off event: title, text, the pack tile, the time left and a back button, each scaling in."""
    tween = {"type": "ScaleTween", "from": [0, 0, 0], "to": [1, 1, 1], "duration": 0.3, "enabled": False}
    refs = {"eventTitle": ref("Title"), "eventDesc": ref("Desc"), "eventEndDesc": ref("EndDesc"),
            "packageInfo": ref("Pack"), "btnBack": ref("BtnBack"), "twScale": ref(""),
            "twScaleLabelTimer": ref("EndDesc"), "twScalebtnBack": ref("BtnBack")}
    back = button("BtnBack", (0, -230), "OnBtnBack", "BACK", sprite_name="button-black", active=False)
    back["components"].append(dict(tween))
    return {"name": "221HEventDialogs", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300}, dict(tween),
                           {"type": "SaleoffEventController", **{k: refs[k] for k in sorted(refs)}}],
            "children": [backdrop()] + frame(700, 560, depth=10) + [
                node("Title", (0, 230), [label("", 640, 50, 13, 34, color=ORANGE)]),
                node("Desc", (0, 180), [label("", 640, 40, 13, 24)]),
                {"template": "Prefab/UI/EventPackObject", "name": "Pack", "active": False},
                node("EndDesc", (0, -160), [label("", 640, 36, 13, 22), dict(tween)], active=False),
                back]}


def gui_free_gold_fb():
    """The reward dialog: title, text, the gold and cash rewards, Yes/No or a single OK, and the
    free-gold menu's badges."""
    reward = lambda name, icon, amount: node(name, (0, 0), children=[
        node("Icon", (0, 20), [shop_sprite(icon, 56, 56, 14)]),
        node(amount, (0, -30), [label("0", 160, 34, 14, 26, color=[1, 0.85, 0.2, 1])])], active=False)
    # The free-gold menu: its badges stand on the world map, under the lobby's screens; only the
    # like-our-page one is ever shown, and it asks the like-our-page question.
    like = node("LikeFB", (0, 0), [sprite("button-green", 130, 40, 2)] + region_click("FBLikeClick", 130, 40),
                [node("Label", (0, 0), [label("LIKE US", 120, 28, 3, 16)])], active=False)
    others = [node(n, (70 + 34 * i, 0), [sprite("box-border", 24, 24, 2, color=[1, 0.3, 0.3, 1])], active=False)
              for i, n in enumerate(("InviteFB", "Achivement", "Activities", "Notifications"))]
    menu = anchored(node("Menu", (-540, 130), [{"type": "UIPanel", "depth": 6}], [like] + others),
                    "TopLeft", (-540, 130))
    dialog = node("BaseDialog", (0, 0), children=frame(560, 360, depth=10) + [
        node("Title", (0, 130), [label("", 500, 44, 13, 30, color=ORANGE)]),
        node("Desc", (0, 80), [label("", 500, 50, 13, 22)]),
        node("Rewards", (0, -10), children=[reward("Gold", "icon-gold", "NumGold"), reward("Cash", "icon-cash", "NumCash")]),
        node("YesNo", (0, -130), children=[button("BtnYes", (110, 0), "OnBtnYes", "Yes", 180, 56),
                                           button("BtnNo", (-110, 0), "OnBtnNo", "No", 180, 56, "button-black")]),
        node("OkOnly", (0, -130), children=[button("BtnOk", (0, 0), "OnBtnYesOnly", "Ok", 180, 56)])],
        active=False)
    d = "BaseDialog/"
    m = "Menu/"
    refs = {"_BaseDialog": ref("BaseDialog"), "groupButton": [ref(d + "YesNo"), ref(d + "OkOnly")],
            "LabelYes": ref(d + "YesNo/BtnYes/Label"), "LabelNo": ref(d + "YesNo/BtnNo/Label"),
            "LabelYesOnly": ref(d + "OkOnly/BtnOk/Label"), "LabelTittle": ref(d + "Title"), "LabelDesc": ref(d + "Desc"),
            "GoldReward": ref(d + "Rewards/Gold"), "CashReward": ref(d + "Rewards/Cash"),
            "LabelNumGold": ref(d + "Rewards/Gold/NumGold"), "LabelNumCash": ref(d + "Rewards/Cash/NumCash"),
            "iconLikeFB": ref(m + "LikeFB"), "iconInviteFB": ref(m + "InviteFB"), "iconAchivement": ref(m + "Achivement"),
            "iconActivities": ref(m + "Activities"), "iconNotifications": ref(m + "Notifications")}
    return {"name": "GuiFreeGoldFB", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 337}, {"type": "GuiFreeGoldFB", **{k: refs[k] for k in sorted(refs)}}],
            "children": [menu, dialog]}


if __name__ == "__main__":
    write("Prefab/UI/Sales/GuiFreeGoldFB.json", gui_free_gold_fb())
    write("Prefab/UI/Sales/RecommendGunPopup.json", recommend_gun_popup())
    write("Prefab/UI/Sales/SaleUI.json", sale_ui())
    write("Prefab/UI/Sales/BoostSaleUI.json", boost_sale_ui())
    write("Prefab/UI/GuiManager/_UICamera/221HEventDialogs.json", event_dialogs())
