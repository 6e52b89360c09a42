#!/usr/bin/env python3
"""The gear screen and the built-in PvP bundle.

Writes content/Prefab/UI/Gear/GearUI.json (tabs by body part, the cell grid, the info and buttons,
the figure's view), the figure's body mesh content/Prefab/PvP/BattlePlayerUIBody.mesh.json (boxes in
eight material slots: 0 hips, 1 unused, 2 boots, 3 thighs, 4 forearms, 5 shoulders, 6 torso, 7 head)
and content/Bundles/PvP.zip with the figure "BattlePlayerUI" and one material per gear row. The gear
icons are the atlas recipe tools/atlas/recipes/GearAtlas.json. A rerun writes the same files.
"""
import csv
import io
import json
import pathlib
import sys
import zipfile

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
CONTENT = ROOT / "content"
sys.path.insert(0, str(ROOT / "tools"))
from make_option_screens import back_key, frame  # noqa: E402
from make_map_screens import pvp_rank_badge  # noqa: E402
from make_shell_screens import label, node, ref, sprite  # noqa: E402
import pvp_rig  # noqa: E402  (this folder's figure rig)

MODEL_LAYER = 8  # the figure's own camera draws this layer and the gun's
GUN_LAYER = 25
UNITS_PER_METRE = 300  # the figure stands 540 UI units tall
# A camera this far behind the screen with a 35 degree view maps the screen's plane 1:1 on 720 lines.
CAMERA_DISTANCE = 1142
TABS = ["HEAD", "SHOULDERS", "SHIRT", "TROUSERS", "ARMS", "LEGS"]
GEAR_COLOURS = {1: [0.45, 0.5, 0.55, 1], 2: [0.55, 0.42, 0.3, 1], 3: [0.3, 0.45, 0.3, 1], 4: [0.35, 0.35, 0.45, 1],
                5: [0.5, 0.45, 0.35, 1], 6: [0.25, 0.22, 0.2, 1]}


def r(v):
    return round(v, 4)


def write_json(relative, doc):
    path = CONTENT / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, indent=1) + "\n", encoding="utf-8")


def rows(relative):
    with (CONTENT / relative).open(newline="") as f:
        return [row for row in csv.DictReader(f, delimiter="\t") if not row[next(iter(row))].startswith("//")]


# ---- the screen ----

def click(handler, w, h, target=""):
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "UIButton"},
            {"type": "ButtonMessage", "target": ref(target), "functionName": handler}]


def button(name, pos, handler, caption, price=None, sprite_name="button-green", w=200, h=60):
    children = [node("Label", (0, 8 if price else 0), [label(caption, w - 20, 28, 62, 22)])]
    if price:
        children.append(node(price, (10, -14), [label("0", w - 60, 22, 62, 18)]))
        children.append(node("Icon", (-w / 2 + 26, -14), [sprite(price == "lbPriceGold" and "Icon_Gold0" or "icon-medal",
                                                                 22, 22, 62)]))
    return node(name, pos, [sprite(sprite_name, w, h, 61)] + click(handler, w, h), children)


def cell():
    w = 110
    c = "GearItemTemplate/"  # refs name paths from the screen's root
    return node("GearItemTemplate", (0, 0), [sprite("box-bg", w, w, 52, spriteType="Sliced"),
                                              {"type": "GearItem", "icon": ref(c + "Icon"), "level": ref(c + "Level"),
                                               "selected": ref(c + "Selected"), "locked": ref(c + "Locked"),
                                               "owned": ref(c + "Owned"), "equiped": ref(c + "Equiped")}]
                + click("OnItemClick", w, w, "GearItemTemplate"),
                [node("Icon", (0, 6), [{"type": "UISprite", "atlas": "Atlas/GearAtlas", "spriteName": "", "width": 80,
                                        "height": 80, "depth": 53}]),
                 node("Level", (0, -40), [label("Lv.1", 100, 24, 55, 18)]),
                 node("Selected", (0, 0), [sprite("box-border", w + 8, w + 8, 54, spriteType="Sliced",
                                                  color=[1, 0.85, 0.2, 1])], active=False),
                 node("Locked", (36, 36), [sprite("spinner", 28, 28, 55, color=[0.8, 0.2, 0.2, 1])], active=False),
                 node("Owned", (36, 36), [sprite("icon-check2", 28, 28, 55)], active=False),
                 node("Equiped", (36, 36), [sprite("icon-check3", 28, 28, 55)], active=False)], active=False)


def tabs():
    return node("Tabs", (-60, 290), children=[
        node("Tab%d" % i, (i * 114, 0), [sprite("tab-normal", 110, 50, 51)] + click("OnTab%d" % i, 110, 50),
             [node("Label", (0, 0), [label(t, 100, 40, 52, 16)])]) for i, t in enumerate(TABS)])


def figure_view():
    """The figure's camera and light: the camera sits behind the screen's plane so that the figure
    stands where player3DRoot is placed in the layout."""
    return node("Player3DView", (0, 0), children=[
        {"name": "Camera3D", "layer": MODEL_LAYER, "position": [0, 0, -CAMERA_DISTANCE],
         "components": [{"type": "Camera", "fieldOfView": 35, "nearClipPlane": 0.2, "farClipPlane": 10,
                         "depth": 6, "clearFlags": "Depth", "cullingMask": [MODEL_LAYER, GUN_LAYER]}]},
        {"name": "Light", "layer": MODEL_LAYER, "rotation": [30, -40, 0],
         "components": [{"type": "Light", "color": [1, 0.96, 0.9, 1], "intensity": 1.2,
                         "cullingMask": [MODEL_LAYER, GUN_LAYER]}]},
        {"name": "Backdrop3D", "layer": MODEL_LAYER, "position": [-380, 0, 600], "scale": [1400, 1400, 1],
         "components": [{"type": "MeshFilter", "primitive": "Quad"},
                        {"type": "MeshRenderer", "material": "Prefab/PvP/Mat_GearBackdrop"}]},
        {"name": "player3DRoot", "layer": MODEL_LAYER, "position": [-380, -300, 0],
         "scale": [UNITS_PER_METRE] * 3}])


def gear_ui():
    rank_control, rank_badge = pvp_rank_badge("Info/UnlockRank", 40, depth=53)
    info = node("Info", (220, 40), children=[
        node("Name", (0, 150), [label("", 440, 44, 52, 30, color=[1, 0.85, 0.3, 1])]),
        node("GearPoint", (0, 105), [label("", 440, 36, 52, 22)]),
        node("UnlockAtLevel", (0, 65), [label("", 440, 30, 52, 20, color=[1, 0.5, 0.4, 1])]),
        # The PvP level that unlocks a locked gear, as its badge.
        node("UnlockRank", (190, 65), [rank_control], [rank_badge])])
    # Four buttons at most, side by side inside the panel (260 +- 380).
    grid_buttons = node("GridButtons", (260, -280), [{"type": "UIGrid", "cellWidth": 184, "cellHeight": 70,
                                                       "pivot": "Center"}], [
        button("BtnBuyMedal", (0, 0), "OnBtnBuyMedal", "BUY", "lbPriceMedal", w=176),
        button("BtnBuyGold", (0, 0), "OnBtnBuyGold", "BUY", "lbPriceGold", w=176),
        button("BtnUpgrade", (0, 0), "OnBtnUpgrade", "UPGRADE", "lbPriceUpgrade", w=176),
        button("BtnEquip", (0, 0), "OnBtnEquip", "EQUIP", sprite_name="button-black", w=176)])
    lock = node("LockBtnMedal", (-80, 20), [sprite("spinner", 26, 26, 64, color=[0.8, 0.2, 0.2, 1])], active=False)
    grid_buttons["children"][0]["children"].append(lock)
    inventory = node("Inventory", (220, -95), children=frame(500, 260, 50) + [
        node("InventoryPanel", (0, 0), [{"type": "UIPanel", "depth": 345}], [
            node("GridItems", (-180, 60), [{"type": "UIGrid", "cellWidth": 120, "cellHeight": 120, "maxPerLine": 4}])])])
    back = back_key(node("BtnBack", (-570, 310), [sprite("arrow-left", 60, 60, 61)] + click("Hide", 60, 60)))
    screen = node("GearUI", (0, 0), [{"type": "UIPanel", "depth": 340},
                                     {"type": "GearUI", "gearItemTemplate": ref("GearItemTemplate"),
                                      "gridItems": ref("Inventory/InventoryPanel/GridItems"),
                                      "lockBtnMedal": ref("GridButtons/BtnBuyMedal/LockBtnMedal"),
                                      "gridButtons": ref("GridButtons"), "player3DRoot": ref("Player3DView/player3DRoot"),
                                      "Tabs": ref("Tabs"), "Inventory": ref("Inventory"),
                                      "InventoryPanel": ref("Inventory/InventoryPanel"), "Name": ref("Info/Name"),
                                      "gearPoint": ref("Info/GearPoint"),
                                      "lbPriceMedal": ref("GridButtons/BtnBuyMedal/lbPriceMedal"),
                                      "lbPriceGold": ref("GridButtons/BtnBuyGold/lbPriceGold"),
                                      "lbPriceUpgrade": ref("GridButtons/BtnUpgrade/lbPriceUpgrade"),
                                      "lbEquip": ref("GridButtons/BtnEquip/Label"),
                                      "lbUnlockAtLevel": ref("Info/UnlockAtLevel"),
                                      "rankIconControl": ref("Info/UnlockRank"),
                                      "btnBuyMedal": ref("GridButtons/BtnBuyMedal"),
                                      "btnBuyGold": ref("GridButtons/BtnBuyGold"),
                                      "btnUpgrade": ref("GridButtons/BtnUpgrade"),
                                      "btnEquip": ref("GridButtons/BtnEquip")}],
                  # The UI draws over the 3D views: the backdrop keeps touches off the map but leaves
                  # the figure's side clear.
                  [node("Backdrop", (0, 0), [sprite("button-black", 2400, 1400, 49, color=[0, 0, 0, 0.01]),
                                             {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
                   node("Panel", (260, 0), [sprite("button-black", 760, 760, 49, color=[0.08, 0.1, 0.12, 1])]),
                   node("Title", (-380, 300), [label("GEAR", 300, 50, 52, 34)]),
                   tabs(), info, inventory, grid_buttons, back, cell(), figure_view()], active=False)
    return screen


# ---- the figure ----

def box(centre, size):
    """A box's 24 vertices (flat normals) and 12 triangles."""
    cx, cy, cz = centre
    hx, hy, hz = (s / 2 for s in size)
    faces = [((1, 0, 0), [(1, -1, -1), (1, 1, -1), (1, 1, 1), (1, -1, 1)]),
             ((-1, 0, 0), [(-1, -1, 1), (-1, 1, 1), (-1, 1, -1), (-1, -1, -1)]),
             ((0, 1, 0), [(-1, 1, -1), (-1, 1, 1), (1, 1, 1), (1, 1, -1)]),
             ((0, -1, 0), [(-1, -1, 1), (-1, -1, -1), (1, -1, -1), (1, -1, 1)]),
             ((0, 0, 1), [(1, -1, 1), (1, 1, 1), (-1, 1, 1), (-1, -1, 1)]),
             ((0, 0, -1), [(-1, -1, -1), (-1, 1, -1), (1, 1, -1), (1, -1, -1)])]
    vertices, normals, triangles = [], [], []
    for normal, corners in faces:
        base = len(vertices)
        for x, y, z in corners:
            vertices.append([r(cx + x * hx), r(cy + y * hy), r(cz + z * hz)])
            normals.append(list(normal))
        triangles += [base, base + 1, base + 2, base, base + 2, base + 3]
    return vertices, normals, triangles


# Slot -> boxes (centre, size) in metres; feet at 0, facing the camera (-Z).
BODY = {
    0: [((0, 0.95, 0), (0.36, 0.16, 0.2))],
    2: [((-0.1, 0.14, 0), (0.15, 0.28, 0.2)), ((0.1, 0.14, 0), (0.15, 0.28, 0.2))],
    3: [((-0.1, 0.6, 0), (0.14, 0.56, 0.16)), ((0.1, 0.6, 0), (0.14, 0.56, 0.16))],
    4: [((-0.27, 1.02, 0), (0.1, 0.36, 0.1)), ((0.27, 1.02, 0), (0.1, 0.36, 0.1))],
    5: [((-0.27, 1.42, 0), (0.16, 0.12, 0.2)), ((0.27, 1.42, 0), (0.16, 0.12, 0.2))],
    6: [((0, 1.22, 0), (0.38, 0.5, 0.22)), ((-0.27, 1.3, 0), (0.1, 0.16, 0.1)), ((0.27, 1.3, 0), (0.1, 0.16, 0.1))],
    7: [((0, 1.63, 0), (0.22, 0.26, 0.24))],
}


def body_mesh():
    """The boxes by gear slot, each box skinned whole to one bone of the match figure's rig (the gear
    screen's figure has no bones, so it stands as modelled)."""
    vertices, normals, submeshes, bones = [], [], [], []
    for slot in range(8):
        tris = []
        for centre, size in BODY.get(slot, []):
            v, n, t = box(centre, size)
            tris += [len(vertices) + i for i in t]
            vertices += v
            normals += n
            bones += [pvp_rig.ORDER.index(pvp_rig.bone_for(centre))] * len(v)
        submeshes.append(tris)
    return {"vertices": [c for v in vertices for c in v], "normals": [c for v in normals for c in v],
            "boneIndices": [i for b in bones for i in (b, 0, 0, 0)],
            "boneWeights": [w for _ in bones for w in (1, 0, 0, 0)],
            "bindposes": pvp_rig.bindposes(), "submeshes": submeshes}


def figure(weapons):
    """The figure: the body, and the gun mounts by gun kind ("ShotGun", "Riffle") then animName."""
    def mounts(kind, pos):
        names = sorted({w["animName"] for w in weapons if (w["gunType"] == "2") == (kind == "ShotGun")})
        return {"name": kind, "layer": GUN_LAYER, "position": pos,
                "children": [{"name": n, "layer": GUN_LAYER} for n in names]}
    return {"name": "BattlePlayerUI", "layer": MODEL_LAYER, "rotation": [0, -20, 0],
            "components": [{"type": "Player3DUI", "GunDummy": ref("GunDummy"), "skin": ref("Body")}],
            "children": [
                {"name": "Body", "layer": MODEL_LAYER,
                 "components": [{"type": "SkinnedMesh", "mesh": "Prefab/PvP/BattlePlayerUIBody"},
                                {"type": "SkinnedMeshRenderer"}]},
                {"name": "GunDummy", "layer": GUN_LAYER, "position": [0.2, 1.05, -0.18],
                 "children": [mounts("ShotGun", [0, 0, 0]), mounts("Riffle", [0, 0, 0])]}]}


def material(colour):
    return {"shader": "Lit/Diffuse", "colors": {"_Color": colour}}


def bundle(weapons, gears):
    entries = {"BattlePlayerUI.json": json.dumps(figure(weapons), indent=1) + "\n"}
    for g in gears:
        entries[g["materialName"] + ".mat.json"] = json.dumps(material(GEAR_COLOURS[int(g["gearTypeId"])]),
                                                                sort_keys=True) + "\n"
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name in sorted(entries):
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, entries[name])
    (CONTENT / "Bundles").mkdir(exist_ok=True)
    (CONTENT / "Bundles" / "PvP.zip").write_bytes(out.getvalue())


def main():
    weapons = rows("Config/AllItem/ConfigWeapon_5.3.txt")
    gears = rows("Config/Gear/ConfigGear.txt")
    write_json("Prefab/UI/Gear/GearUI.json", gear_ui())
    write_json("Prefab/PvP/BattlePlayerUIBody.mesh.json", body_mesh())
    (CONTENT / "Prefab/PvP/Mat_GearBackdrop.mat.json").write_text(
        json.dumps({"shader": "Unlit/Color", "colors": {"_Color": [0.16, 0.2, 0.24, 1]}}, sort_keys=True) + "\n")
    bundle(weapons, gears)


if __name__ == "__main__":
    main()
