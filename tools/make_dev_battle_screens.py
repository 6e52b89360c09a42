#!/usr/bin/python3
"""Writes the battle's developer screen templates (content/Prefab/UI/...): player settings, model
visibility, movement smoothing and replay.

Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_option_screens import click, frame
from make_shell_screens import UI_LAYER, label, node, ref, sprite, write


def ok_button(name, pos, caption="OK"):
    return node(name, pos, [sprite("button-green", 160, 56, 4)] + click("", "OnClick", 160, 56),
                [node("Label", (0, 0), [label(caption, 140, 40, 5, 24)])])


def check_box(name, pos, caption, on=False):
    # No radio group: the screen's own click handler decides which boxes go off.
    return node(name, pos, [sprite("icon-check2", 40, 40, 4), {"type": "UIBoxCollider", "size": [220, 44, 0]},
                            {"type": "UIToggle", "activeSprite": name + "/On", "startsActive": on}]
                + click("", "OnClick", 220, 44)[2:],
                [node("On", (0, 0), [sprite("icon-check3", 32, 32, 5)]),
                 node("Caption", (100, 0), [label(caption, 160, 36, 5, 22, alignment="Left")])])


def number_field(name, y, caption, value):
    return node(name, (0, y), children=[
        node("Caption", (-150, 0), [label(caption, 220, 36, 5, 22, alignment="Left")]),
        node("Input", (110, 0), [sprite("button-black", 200, 40, 4),
                                 {"type": "UIBoxCollider", "size": [200, 40, 0]},
                                 {"type": "UIInput", "label": name + "/Input/Label", "characterLimit": 10,
                                  "value": value}],
             [node("Label", (0, 0), [label(value, 180, 32, 5, 22, supportEncoding=False)])])])


def player_settings():
    fields = [("MaxHP", "Max health", "1000"), ("MaxMP", "Max mana", "100"), ("RegMP", "Mana regen", "1"),
              ("Gold", "Gold", "0"), ("Cash", "Cash", "0")]
    props = {"type": "GuiPlayerSettingEvent", "maxHPLbl": ref("MaxHP/Input/Label"),
             "maxMPLbl": ref("MaxMP/Input/Label"), "regMPLbl": ref("RegMP/Input/Label"),
             "payMoney": ref("Gold/Input/Label"), "gameMoney": ref("Cash/Input/Label"),
             "cbGunType1": ref("Gun1"), "cbGunType2": ref("Gun2"), "cbGunType3": ref("Gun3")}
    return {"name": "GuiPlayerSetting", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 165}, props],
            "children": frame(560, 500) + [
                node("Title", (0, 215), [label("Player settings", 500, 40, 5, 28)])] +
                [number_field(n, 160 - 50 * i, c, v) for i, (n, c, v) in enumerate(fields)] +
                [check_box("Gun1", (-200, -110), "Gun 1", on=True), check_box("Gun2", (-40, -110), "Gun 2"),
                 check_box("Gun3", (120, -110), "Gun 3"),
                 ok_button("BtnOK", (0, -190))]}


def model_visibility():
    rows = [("ZombieOKBtn", "Zombies"), ("FenceOKBtn", "Props"), ("GunOKBtn", "Gun"), ("WallOKBtn", "Walls"),
            ("SoundEffOKBtn", "Sound effects"), ("SoundBkgOKBtn", "Music")]
    fields = ["btnzombie", "btnfence", "btngun", "btnwall", "btnsoundeff", "btnsoundbkg"]
    props = {"type": "UIShowHideModel"}
    props.update({f: ref(n) for f, (n, _) in zip(fields, rows)})
    buttons = [node(n, (-110 + 220 * (i % 2), 120 - 70 * (i // 2)),
                    [sprite("button-black", 200, 56, 4)] + click("", "OnClick", 200, 56),
                    [node("Label", (0, 0), [label(c, 180, 40, 5, 22)])]) for i, (n, c) in enumerate(rows)]
    return {"name": "UIShowHideModel", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 165}, props],
            "children": frame(520, 420) + [node("Title", (0, 180), [label("Show / hide", 460, 40, 5, 28)])] +
                buttons + [ok_button("OptionOKBtn", (0, -150))]}


def moving_settings():
    props = {"type": "GuiMovingSettingEvent", "cbType1": ref("Type1"), "cbType2": ref("Type2"),
             "cbType3": ref("Type3")}
    return {"name": "GuiMovingSetting", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 165}, props],
            "children": frame(460, 320) + [
                node("Title", (0, 120), [label("Look smoothing", 400, 40, 5, 28)]),
                check_box("Type1", (-60, 60), "Smooth 1", on=True), check_box("Type2", (-60, 10), "Smooth 2"),
                check_box("Type3", (-60, -40), "Smooth 3"), ok_button("BtnOK", (0, -110))]}


def replay():
    return {"name": "UIReplay", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 165}, {"type": "UIReplay"}],
            "children": frame(420, 220) + [
                node("Title", (0, 60), [label("Replay the battle", 380, 40, 5, 28)]),
                ok_button("OKBtn", (0, -50), "REPLAY")]}


if __name__ == "__main__":
    write("Prefab/UI/GuiPlayerSetting.json", player_settings())
    write("Prefab/UI/UIShowHideModel.json", model_visibility())
    write("Prefab/UI/GuiMovingSetting.json", moving_settings())
    write("Prefab/UI/UIReplay.json", replay())
