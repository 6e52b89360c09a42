#!/usr/bin/env python3
"""Writes the offer card's item template (content/Prefab/UI/Store/PromoPackItem.json): the icon and
the gun picture, two labels, the crossed-out amount with its red line, the exclusive badge, the
extra picture of skin pieces and the description bubble with its arrow and fade.

Run from tools/. Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_shell_screens import UI_LAYER, label, node, ref, sprite, write

TEXTURE = {"type": "UITexture", "texture": "", "width": 160, "height": 90, "depth": 3}


def promo_pack_item():
    return {"name": "PromoPackItem", "layer": UI_LAYER,
            "components": [{"type": "PromoPackItem",
                            "promoItemImg": ref("Images/Pic"), "promoItemTex": ref("Images/Gun"),
                            "promoItemLablel1": ref("Label1"), "promoItemLablel2": ref("Label2"),
                            "promoItemFakeAmount": ref("FakeAmount"),
                            "promoItemFakeAmount_Label": ref("FakeAmount/Label"),
                            "promoItemFakeAmount_RedLine": ref("FakeAmount/RedLine"),
                            "exclusiveImg": ref("Exclusive"), "extraPic": ref("ExtraPic"),
                            "goDes": ref("Des"), "lbDes": ref("Des/Label"), "goDesArrow": ref("Des/Arrow")}],
            "children": [
                node("Images", (0, 20), children=[
                    node("Pic", (0, 0), [sprite("box-bg", 96, 96, 3)]),
                    node("Gun", (0, 0), [dict(TEXTURE)], active=False)]),
                node("Label1", (0, -50), [label("", 220, 40, 5, 28)]),
                node("Label2", (0, -85), [label("", 220, 36, 5, 22)]),
                node("FakeAmount", (0, -20), children=[
                    node("Label", (0, 0), [label("", 120, 30, 6, 20, color=[0.8, 0.8, 0.8, 1])]),
                    node("RedLine", (0, 0), [sprite("box-bg", 100, 4, 7, color=[0.9, 0.1, 0.1, 1])])],
                     active=False),
                node("Exclusive", (70, 60), [sprite("button-green", 80, 32, 8)], active=False),
                node("ExtraPic", (40, 40), [sprite("box-bg", 32, 32, 8)], active=False),
                node("Des", (0, 80), [{"type": "AlphaTween", "from": 0, "to": 1, "duration": 0.3}],
                     children=[node("Bubble", (0, 0), [sprite("box-bg", 180, 60, 9, spriteType="Sliced")]),
                               node("Label", (0, 0), [label("", 170, 50, 10, 18)]),
                               node("Arrow", (0, -34), [sprite("box-bg", 16, 12, 9)])],
                     active=False),
            ]}


if __name__ == "__main__":
    write("Prefab/UI/Store/PromoPackItem.json", promo_pack_item())
