#!/usr/bin/env python3
"""Writes the lucky spin's templates: the screen (content/Prefab/UI/TimingGift/TimingGift.json) with
three reels, each a clipped window over its strip, its free, gold and video buttons, free-spin count,
light and progress bar, the next-free timer, the exit button and the three phase curves; and the prize
widget (content/Prefab/UI/TimingGiftItem.json).

Run from tools/. Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_option_screens import back_key, frame
from make_shell_screens import UI_LAYER, anchored, label, node, ref, sprite, write

CELL = 110
REEL_X = (-300, 0, 300)
GOLD = [1, 0.85, 0.3, 1]


def click(handler, w, h):
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "UIButton"},
            {"type": "ButtonMessage", "target": ref(""), "functionName": handler}]


def btn(name, pos, handler, caption, w=200, h=56, sprite_name="button-green", extra_children=()):
    return node(name, pos, [sprite(sprite_name, w, h, 24)] + click(handler, w, h),
                [node("Label", (0, 0), [label(caption, w - 16, h - 12, 25, 22)])] + list(extra_children))


def prize_item():
    return {"name": "TimingGiftItem", "layer": UI_LAYER,
            "components": [{"type": "ControlTimingGiftItem", "amount": ref("Amount"), "icon": ref("Icon"),
                            "border": ref("Border")}],
            "children": [node("Border", (0, 0), [sprite("box-border", 200, CELL - 8, 21, spriteType="Sliced")]),
                         node("Icon", (-50, 0), [sprite("Icon_Gold3", 64, 64, 22)]),
                         node("Amount", (40, 0), [label("0", 110, 40, 22, 26)])]}


def reel(i):
    n = i + 1
    return node(f"Reel{n}", (REEL_X[i], 60), children=[
        node("Back", (0, 0), [sprite("box-bg", 230, 3 * CELL + 20, 19, spriteType="Sliced")]),
        node("Window", (0, 0), [{"type": "UIPanel", "depth": 311, "clipping": "SoftClip",
                                 "clipRegion": [0, 0, 220, 3 * CELL]}],
             [node("Grid", (0, 0))]),
        node("Light", (0, 0), [sprite("box-border", 236, CELL + 10, 26, spriteType="Sliced", color=GOLD)],
             active=False),
        node("Progress", (0, -210), children=[node("Back", (0, 0), [sprite("button-black", 200, 14, 22)]),
                                              node("Bar", (-100, 0), [sprite("button-green", 200, 14, 23,
                                                                             pivot="Left")])]),
        node("FreeCount", (0, -240), [label("(1/1)", 160, 30, 24, 20)]),
        btn(f"btnFreeSpin{n}", (0, -290), f"btnFreeSpin{n}", "FREE"),
        btn(f"btnGoldSpin{n}", (0, -290), f"btnGoldSpin{n}", "SPIN",
            extra_children=[node("cost", (60, 0), [label("3", 40, 30, 26, 20, color=GOLD)])]),
        btn(f"btnVideoSpin{n}", (0, -350), f"btnVideoSpin{n}", "", sprite_name="button-black"),
    ])


def screen():
    props = {"cellHeight": CELL, "processBarWidth": 200,
             "curveStart": [[0, 0.1], [0.4, 1]], "curveDown": [[0, 0], [1, 1]], "curveEnd": [[0, 1], [0.3, 0]],
             "NextFree_Timer": ref("NextFree_Timer"), "NextFree_Time": ref("NextFree_Timer/Time")}
    for i in range(3):
        n, r = i + 1, f"Reel{i + 1}"
        props.update({f"itemsPos{n}": ref(f"{r}/Window/Grid"), f"btnFreeSpin{n}": ref(f"{r}/btnFreeSpin{n}"),
                      f"btnGoldSpin{n}": ref(f"{r}/btnGoldSpin{n}"), f"btnVideoSpin{n}": ref(f"{r}/btnVideoSpin{n}"),
                      f"sprLight{n}": ref(f"{r}/Light"), f"labelFreeSpin{n}": ref(f"{r}/FreeCount"),
                      f"labelGoldCost{n}": ref(f"{r}/btnGoldSpin{n}/cost"),
                      f"labelVideoSpin{n}": ref(f"{r}/btnVideoSpin{n}/Label"),
                      f"processBar{n}": ref(f"{r}/Progress/Bar")})
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.7]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    return {"name": "TimingGift", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 310}, {"type": "ControlTimingGift", **props}],
            "children": [backdrop] + frame(1000, 720, depth=18) + [
                node("Title", (0, 310), [label("LUCKY SPIN", 500, 50, 24, 34, color=GOLD)]),
                node("NextFree_Timer", (0, 260), children=[
                    node("Caption", (-90, 0), [label("NEXT FREE", 160, 30, 24, 20)]),
                    node("Time", (60, 0), [label("", 140, 30, 24, 20)])], active=False),
                reel(0), reel(1), reel(2),
                anchored(back_key(btn("btnExit", (470, 320), "btnExit", "X", 60, 56, "button-black")), "TopRight",
                         (470, 320))]}


if __name__ == "__main__":
    write("Prefab/UI/TimingGiftItem.json", prize_item())
    write("Prefab/UI/TimingGift/TimingGift.json", screen())
