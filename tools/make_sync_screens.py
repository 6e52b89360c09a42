#!/usr/bin/env python3
"""Writes the cloud sync screen (content/Prefab/UI/SyncData/SyncData.json: this device's level, gold
and cash beside the cloud copy's, an upload and a download side each with its waiting mark, and a
cancel button), the comparison screen (SyncData/CompareData.json: five rows of this device and
of a cloud profile, a Save/Load and a cancel button) and the older save/load screen
(SyncData/SaveLoad.json: the same rows with a wait line).

Run from tools/. Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell).
"""
from make_gift_code_screens import btn
from make_option_screens import frame
from make_shell_screens import UI_LAYER, label, node, ref, sprite, write

ROWS = ["Mission", "Cash", "Gold", "Grenades", "Aid kits"]


def backdrop():
    return node("backdrop", components=[sprite("button-black", 2400, 1400, 40, color=[0, 0, 0, 0.6]),
                                        {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])


def column(name, x, title, values):
    """A side of the sync screen: its title and the level, gold and cash lines."""
    lines = [node("Title", (0, 90), [label(title, 300, 40, 44, 26)])]
    for i, (key, caption) in enumerate(values):
        lines.append(node(key, (0, 40 - 40 * i), [label(caption, 300, 34, 44, 22)]))
    return node(name, (x, 0), children=lines)


def side(prefix, x, handler, caption):
    return [node(prefix + "Action", (x, -120), children=[btn("Button", (0, 0), handler, caption, w=220)]),
            node(prefix + "Waiting", (x, -120), [label("Please wait", 220, 40, 45, 22)], active=False)]


def sync_data():
    local = column("Local", -170, "THIS DEVICE", [("Level", ""), ("Golds", ""), ("Cashes", "")])
    cloud_group = column("CloudGroup", 170, "CLOUD", [("Level", ""), ("Golds", ""), ("Cashes", "")])
    no_data = node("CloudNoData", (170, 40), [label("No cloud save yet", 300, 40, 44, 22)], active=False)
    box = node("Popup", (0, 0), children=frame(720, 420, depth=41) + [
        node("Caption", (0, 170), [label("CLOUD SAVE", 600, 44, 44, 30)]),
        local, cloud_group, no_data] + side("Local", -170, "OnUploadDataToCloud_Click", "UPLOAD")
        + side("Cloud", 170, "OnDownloadDataFromCloud_Click", "DOWNLOAD") + [
        btn("BtnCancel", (0, -180), "OnCancel_Click", "CANCEL", "button-black")])
    fields = {"localLevel": "Popup/Local/Level", "localGolds": "Popup/Local/Golds",
              "localCashes": "Popup/Local/Cashes", "cloudLevel": "Popup/CloudGroup/Level",
              "cloudGolds": "Popup/CloudGroup/Golds", "cloudCashes": "Popup/CloudGroup/Cashes",
              "cloudGroupInfo": "Popup/CloudGroup", "cloudNoDataInfo": "Popup/CloudNoData",
              "localAction": "Popup/LocalAction", "localButton": "Popup/LocalAction/Button",
              "localWaiting": "Popup/LocalWaiting", "cloudAction": "Popup/CloudAction",
              "cloudButton": "Popup/CloudAction/Button", "cloudWaiting": "Popup/CloudWaiting",
              "buttonCancel": "Popup/BtnCancel"}
    component = {"type": "SyncDataGui"}
    component.update({k: ref(v) for k, v in fields.items()})
    return {"name": "SyncData", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 330}, component],
            "children": [backdrop(), box]}


def rows_screen(name, kind, save_load_handler, cancel_handler, extra=None):
    """The five rows of this device and of a cloud profile, with a Save/Load and a cancel button."""
    rows = []
    for i, caption in enumerate(ROWS):
        y = 80 - 40 * i
        rows.append(node("Row%d" % i, (0, y), children=[
            node("Caption", (-200, 0), [label(caption, 180, 34, 44, 22, alignment="Left")]),
            node("Local", (20, 0), [label("", 160, 34, 44, 22)]),
            node("Cloud", (200, 0), [label("", 160, 34, 44, 22)])]))
    lines = node("DataLines", (0, 0), children=[
        node("LocalTitle", (20, 130), [label("THIS DEVICE", 180, 34, 44, 22)]),
        node("CloudTitle", (200, 130), [label("CLOUD", 180, 34, 44, 22)])] + rows, active=False)
    buttons = node("BtnGroup", (0, -150), children=[
        btn("BtnSaveLoad", (-110, 0), save_load_handler, "Load"),
        btn("BtnCancel", (110, 0), cancel_handler, "CANCEL", "button-black")], active=False)
    box = node("Popup", (0, 0), children=frame(640, 400, depth=41) + [lines, buttons] + (extra or []))
    component = {"type": kind, "btnGroup": ref("Popup/BtnGroup"), "dataLines": ref("Popup/DataLines"),
                 "labelSaveLoad": ref("Popup/BtnGroup/BtnSaveLoad/Label"),
                 "dataLocal": [ref("Popup/DataLines/Row%d/Local" % i) for i in range(len(ROWS))],
                 "dataCloud": [ref("Popup/DataLines/Row%d/Cloud" % i) for i in range(len(ROWS))]}
    return {"name": name, "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 330}, component],
            "children": [backdrop(), box]}


def compare_data():
    return rows_screen("CompareData", "CompareDataEvent", "BtnSaveLoadClick", "BtnCancelClick")


def save_load():
    """The older save/load screen: the same rows, and a wait line until they are filled."""
    wait = node("LabelWait", (0, 0), [label("Please wait", 300, 40, 44, 24)])
    screen = rows_screen("SaveLoad", "GuiSyncDataEvent_Obsolete", "OnBtnSaveLoadClick", "OnBtnCancelClick",
                         [wait])
    screen["components"][1]["labelWait"] = ref("Popup/LabelWait")
    return screen


if __name__ == "__main__":
    write("Prefab/UI/SyncData/SyncData.json", sync_data())
    write("Prefab/UI/SyncData/CompareData.json", compare_data())
    write("Prefab/UI/SyncData/SaveLoad.json", save_load())
