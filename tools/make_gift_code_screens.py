#!/usr/bin/env python3
"""Writes the gift-code box (content/Prefab/UI/GiftCode/GiftCode.json): the input (bounded to 32
characters), the warning line under it, and the OK and cancel buttons.

Run from tools/. Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_option_screens import back_key, frame
from make_shell_screens import UI_LAYER, label, node, ref, sprite, write


def btn(name, pos, handler, caption, sprite_name="button-green", w=180, h=56):
    return node(name, pos, [sprite(sprite_name, w, h, 44), {"type": "UIBoxCollider", "size": [w, h, 0]},
                            {"type": "UIButton"}, {"type": "ButtonMessage", "target": ref(""), "functionName": handler}],
                [node("Label", (0, 0), [label(caption, w - 16, h - 12, 45, 22)])])


def gift_code():
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 40, color=[0, 0, 0, 0.6]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    box = node("Popup", (0, 0), children=frame(560, 320, depth=41) + [
        node("Title", (0, 120), [label("GIFT CODE", 500, 44, 44, 30)]),
        node("Input", (0, 30), [sprite("button-black", 420, 56, 43),
                                {"type": "UIBoxCollider", "size": [420, 56, 0]},
                                {"type": "UIInput", "label": "Popup/Input/Label", "characterLimit": 32}],
             [node("Label", (0, 0), [label("", 400, 44, 44, 26, supportEncoding=False)])]),
        node("Warning", (0, -20), [label("", 500, 30, 44, 20, color=[1, 0.4, 0.3, 1])], active=False),
        btn("BtnOK", (-110, -100), "BtnOKClick", "OK"),
        back_key(btn("BtnCancel", (110, -100), "BtnCancelClick", "CANCEL", "button-black")),
    ])
    return {"name": "GiftCode", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 330},
                           {"type": "GiftCodeEvent", "inCode": ref("Popup/Input"), "noticeWarning": ref("Popup/Warning")}],
            "children": [backdrop, box]}


if __name__ == "__main__":
    write("Prefab/UI/GiftCode/GiftCode.json", gift_code())
