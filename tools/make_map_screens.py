#!/usr/bin/env python3
"""Writes the world-map side's screen templates (content/Prefab/UI/...): the level-up popup.

Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_option_screens import button, frame
from make_shell_screens import UI_LAYER, label, node, ref, sprite, write


def level_up():
    """The level-up popup: the previous and new rank, the level's gold and a closing button. The
    root carries UnlockItemUI; the backdrop swallows the taps behind the popup."""
    a = "allGo"
    info = lambda name, x, y: node(name, (x, y), [sprite("box-bg", 200, 120, 14, spriteType="Sliced")],
                                  [node("namelb", (0, -40), [label("", 190, 30, 15, 18)])], active=False)
    popup = node(a, children=frame(640, 460, depth=10) + [
        node("Title", (0, 185), [label("RANK UP!", 560, 52, 13, 34)]),
        node("_Cen_IconRank", (0, 90), children=[
            node("rankControl_temp", (-150, 0), [label("Rank 1", 200, 44, 13, 26)]),
            node("arrow", (0, 0), [sprite("arrow-right", 32, 40, 13)]),
            node("rankControl", (150, 0), [label("Rank 2", 200, 44, 13, 30)]),
            node("rankEffect", (150, 0), [sprite("star-on", 96, 96, 12)], active=False)]),
        node("Rewards_Title", (0, 10), [label("Rewards", 400, 36, 13, 24)]),
        node("Rewards_1", (0, -45), children=[
            node("icon", (-50, 0), [sprite("Icon_Gold0", 40, 40, 13)]),
            node("goldRewardAmount", (30, 0), [label("0", 120, 40, 13, 28, alignment="Left")])]),
        info("infoGunL", -160, -60), info("infoGunM", 0, -60), info("infoAchR", 160, -60), info("infoAchM", 0, -60),
        button("CheckIt_Btn", (-120, -170), "OnShopClick", "CHECK IT", "", depth=14),
        button("CloseBtn", (120, -170), "OnCloseClick", "OK", "", depth=14)], active=False)
    # The shop button is hidden until a gun is shown.
    popup["children"][-2]["active"] = False
    back = node("backAll", components=[sprite("button-black", 2400, 1400, 1, color=[0, 0, 0, 0.6]),
                                       {"type": "UIBoxCollider", "size": [2400, 1400, 0]}], active=False)
    refs = {"allGo": a, "backAll": "backAll", "goldRewardAmount": a + "/Rewards_1/goldRewardAmount",
            "rankControl_temp": a + "/_Cen_IconRank/rankControl_temp", "rankControl": a + "/_Cen_IconRank/rankControl",
            "rankEffect": a + "/_Cen_IconRank/rankEffect", "goBtnShop": a + "/CheckIt_Btn",
            "infoGunL": a + "/infoGunL", "infoGunM": a + "/infoGunM", "infoAchR": a + "/infoAchR",
            "infoAchM": a + "/infoAchM"}
    component = {"type": "UnlockItemUI", **{k: ref(v) for k, v in sorted(refs.items())}}
    return {"name": "3UnlockItemUI", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 180}, component], "children": [back, popup]}


if __name__ == "__main__":
    write("Prefab/UI/GuiManager/_UICamera/3UnlockItemUI.json", level_up())
