#!/usr/bin/env python3
"""Writes the tutorial side's screen templates (content/Prefab/UI/...): the zombie showcase shown at
the end of a battle loading and the holder of one of its turning models.

Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_option_screens import button
from make_shell_screens import UI_LAYER, label, node, ref, sprite, write

SCREEN = (1280, 720)


def showcase():
    """The whole screen takes taps (continue) and drags (turn the model); the arrows page."""
    w, h = SCREEN
    screen = {"type": "UiZombie3D",
              "goShowZB": ref("ShowZB"), "posShow": ref("ShowZB/PosShow"), "titleBG": ref("TitleBG"),
              "bg": ref("BG"), "rotateControl": ref("ShowZB"), "info": ref("Info"), "nameZB": ref("Name"),
              "tweenTextMatrix": ref("Info"), "btnNext": ref("BtnNext"), "btnBack": ref("BtnBack"),
              "lbTouchToReady": ref("TouchToReady")}
    return {"name": "UiZombie3D", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 130}, {"type": "UIBoxCollider", "size": [w, h, 0]},
                           screen],
            "children": [
                node("BG", (0, 0), [sprite("button-black", w, h, 0, alpha=0.85)]),
                node("TitleBG", (0, 300), [sprite("box-bg", 560, 70, 2, spriteType="Sliced")]),
                node("Name", (0, 300), [label("", 520, 56, 3, 40)]),
                node("Info", (0, 230), [label("", 1000, 72, 3, 26, maxLineCount=2),
                                        {"type": "TweenTextMatrix", "speed": 10, "numTextEff": 5}]),
                node("ShowZB", (0, -40), children=[node("PosShow", (0, -180))]),
                button("BtnBack", (-520, 0), "BackZB", "<", "", w=90, h=90),
                button("BtnNext", (520, 0), "NextZB", ">", "", w=90, h=90),
                button("BtnOK", (500, -300), "OnBtnOKClick", "OK", "", w=160, h=64),
                node("TouchToReady", (0, -300), [label("", 600, 44, 3, 28)]),
            ]}


def retarget(document, target):
    """The arrows and OK send their messages to the screen's root."""
    for child in document["children"]:
        for c in child.get("components", []):
            if c.get("type") == "ButtonMessage":
                c["target"] = ref(target)
    return document


def previewer():
    return {"name": "ZombiePreviewer", "layer": UI_LAYER,
            "components": [{"type": "ZombiePreviewer", "indexAniShield": 0}]}


if __name__ == "__main__":
    write("Prefab/UI/UiZombie3D.json", retarget(showcase(), ""))
    write("Prefab/UI/GuiOptimizeMemory/ZombiePreviewer.json", previewer())
