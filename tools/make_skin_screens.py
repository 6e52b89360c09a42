#!/usr/bin/env python3
"""Writes the skin screens: the shop's skin carousel and skin detail dialog (parts of 0BigShop,
which tools/make_shop_screens.py takes from here), the glove chooser
(content/Prefab/UI/GuiManager/_UICamera/GloveSkin.json) and the Skins atlas recipe: a picture of
every gun of the weapon table, of every gun skin and its effect, and of every glove.

Run from tools/; rerunning gives the same files. Then make_shop_screens.py and the atlas maker.
"""
import csv
import json

from make_shell_screens import ROOT, UI_LAYER, label, node, ref, write

ATLAS = "Atlas/Skins"
SHOP_ATLAS = "Atlas/Shop"
GOLD = [1, 0.8, 0.2, 1]
PALE = [0.85, 0.85, 0.8, 1]
PIC_W, PIC_H = 360, 144
GLOVE = 180


def table(relative):
    with open(ROOT / "content" / relative, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def sprite(name, w, h, depth, atlas=SHOP_ATLAS, **extra):
    c = {"type": "UISprite", "atlas": atlas, "spriteName": name, "width": w, "height": h, "depth": depth}
    c.update(extra)
    return c


def click(target, handler, w, h):
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "UIButton"},
            {"type": "ButtonMessage", "target": ref(target), "functionName": handler}]


def button(name, pos, target, handler, caption, w=170, h=52, sprite_name="button-green", depth=40, active=True):
    return node(name, pos, [sprite(sprite_name, w, h, depth, spriteType="Sliced")] + click(target, handler, w, h),
                [node("Label", (0, 0), [label(caption, w - 16, h - 14, depth + 1, 20)])], active=active)


def text(name, pos, caption, w, h, depth=40, size=20, **extra):
    return node(name, pos, [label(caption, w, h, depth, size, **extra)])


def dots_row(root, pos, target_depth):
    """The page dots: the row (its first child the template) and the highlight dot beside it."""
    return [node("Dots", pos, [{"type": "UIGrid", "cellWidth": 26, "cellHeight": 26, "pivot": "Center"}],
                 [node("Dot", (0, 0), [sprite("dot", 14, 14, target_depth, ATLAS)])]),
            node("Dot_HL", pos, [sprite("dot-hl", 18, 18, target_depth + 1, ATLAS)])]


# ---- the shop's skin carousel ----

def skin_cell(root):
    """One cell of the carousel's list; the list's first child, standing for the gun's own look."""
    c = root + "/List/Container/OriginalSkin"
    return node("OriginalSkin", (0, 0), [
        sprite("cell-bg", 160, 110, 41, spriteType="Sliced"),
        {"type": "UIBoxCollider", "size": [160, 110, 0]},
        {"type": "ButtonMessage", "target": ref(c), "functionName": "OnOpenSkinDetailClick"},
        {"type": "ItemSkin", "Name": ref(c + "/Name"), "Image": ref(c + "/Image"), "Blur": ref(c + "/Blur"),
         "Lock": ref(c + "/Lock"), "BtnUse": ref(c + "/BtnUse"), "BtnGet": ref(c + "/BtnGet")}], [
        # A see-through veil: over the picture of a skin not owned it dims the picture, not hides it.
        node("Blur", (0, 10), [sprite("shade", 150, 70, 42, color=[0.2, 0.22, 0.26, 0.55])]),
        node("Image", (0, 10), [sprite("_", 108, 43, 43, ATLAS)]),
        node("Lock", (58, 34), [sprite("icon-lock", 24, 24, 45)]),
        text("Name", (0, -30), "", 150, 20, 45, 14, color=PALE),
        # The cell's marks of how the skin is had; the cell's own touch opens the detail.
        node("BtnUse", (0, -46), [{"type": "UIButton"}], [text("Label", (0, 0), "USE", 120, 16, 45, 12, color=GOLD)]),
        node("BtnGet", (0, -46), [{"type": "UIButton"}],
             [text("Label", (0, 0), "GET", 120, 16, 45, 12, color=[0.6, 0.8, 1, 1])], active=False)])


def skin_panel():
    r = "goSkin"
    refs = {k: ref(r + "/" + v) for k, v in {
        "Container": "List/Container", "OriginalSkin": "List/Container/OriginalSkin", "Name": "Name",
        "Pic": "Pic", "Pic_Effect": "Pic_Effect", "Dots": "Dots", "Dot_Original": "Dots/Dot", "Dot_HL": "Dot_HL",
        "Hint": "Hint", "Detail": "Detail", "partProgress": "partProgress", "lbProgress": "partProgress/lbProgress",
        "Btn_Use": "Btn_Use", "Btn_Get": "Btn_Get", "Btn_Del_Cheat": "Btn_Del_Cheat",
        "Btn_Get_Cheat": "Btn_Get_Cheat", "DownloadingStatus": "DownloadingStatus", "ErrorObj": "ErrorObj"}.items()}
    return node(r, (0, 0), [
        {"type": "UIPanel", "depth": 116},
        # The panel's drags page it.
        {"type": "UIBoxCollider", "size": [1180, 560, 0]},
        {"type": "ControlItemSkin", **dict(sorted(refs.items()))}], [
        node("bg", (0, 20), [sprite("cell-bg", 1180, 560, 30, spriteType="Sliced", color=[0.5, 0.55, 0.62, 1])]),
        text("Name", (0, 255), "", 700, 40, 40, 32, color=GOLD),
        node("Pic_Effect", (-260, 90), [sprite("_", 380, 160, 38, ATLAS)]),
        node("Pic", (-260, 90), [sprite("_", PIC_W, PIC_H, 39, ATLAS)]),
        node("ErrorObj", (-260, 90), [label("?", 80, 80, 41, 60)], active=False),
        node("DownloadingStatus", (-260, 20), [label("...", 80, 30, 41, 24)], active=False),
        button("BtnPrev", (-530, 90), r, "BtnPrev_OnClick", "<", 60, 70, "button-black"),
        button("BtnNext", (10, 90), r, "BtnNext_OnClick", ">", 60, 70, "button-black"),
        text("Hint", (300, 150), "", 460, 60, 40, 20, color=PALE),
        text("Detail", (300, 60), "", 460, 110, 40, 20),
        node("partProgress", (300, -20), [{"type": "UIProgressBar"}], children=[text("lbProgress", (0, 0), "", 200, 22, 41, 18)],
             active=False),
        button("Btn_Use", (300, -60), r, "BtnUse_OnClick", "USE"),
        button("Btn_Get", (300, -60), r, "BtnGet_OnClick", "GET", sprite_name="button-orange", active=False),
        button("Btn_Del_Cheat", (480, -60), r, "BtnDel_Cheat_OnClick", "DEL", 100, 44, "button-black", active=False),
        button("Btn_Get_Cheat", (480, -60), r, "BtnGet_Cheat_OnClick", "ADD", 100, 44, "button-black", active=False),
        node("List", (-440, -175), children=[
            node("Container", (0, 0), [{"type": "UIGrid", "cellWidth": 175, "cellHeight": 120, "pivot": "Left"}],
                 [skin_cell(r)])])] + dots_row(r, (-260, -30), 42))


def skin_detail(r="goSkinDetail", depth=118):
    """The skin detail dialog at path `r` of its screen (the shop's, or the event rank screen's view-only one)."""
    refs = {k: ref(r + "/Panel/" + v) for k, v in {
        "Title": "Title", "Hint": "Hint", "Detail": "Detail", "GunPic": "GunPic", "GunPicEffect": "GunPicEffect",
        "BtnUse": "BtnUse", "BtnGo": "BtnGo"}.items()}
    return node(r.rsplit("/", 1)[-1], (0, 0), [
        {"type": "UIPanel", "depth": depth},
        {"type": "ItemSkinDetail", **dict(sorted(refs.items()))}], [
        node("shade", (0, 0), [sprite("shade", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                               {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
        node("Panel", (0, 0), children=[
            node("bg", (0, 0), [sprite("cell-bg", 720, 470, 1, spriteType="Sliced", color=[0.55, 0.6, 0.68, 1])]),
            text("Title", (0, 195), "", 600, 40, 10, 30, color=GOLD),
            node("GunPicEffect", (0, 90), [sprite("_", 380, 160, 4, ATLAS)]),
            node("GunPic", (0, 90), [sprite("_", PIC_W, PIC_H, 5, ATLAS)]),
            text("Hint", (0, -20), "", 620, 50, 10, 20, color=PALE),
            text("Detail", (0, -90), "", 620, 80, 10, 18),
            button("BtnUse", (-100, -190), r, "BtnUseClick", "USE", depth=12),
            button("BtnGo", (-100, -190), r, "BtnGoClick", "GO", sprite_name="button-orange", depth=12),
            button("BtnClose", (110, -190), r, "BtnCloseClick", "CLOSE", sprite_name="button-black", depth=12)])],
        active=False)


# ---- the glove chooser ----

def glove_chooser():
    refs = {k: ref(v) for k, v in {
        "Container": "Container", "OriginalSkin": "Container/OriginalSkin", "Name": "Panel/Name",
        "Pic": "Panel/Pic", "Pic_Effect": "Panel/Pic_Effect", "errorObj": "Panel/errorObj",
        "downloadingStatus": "Panel/downloadingStatus", "Dots": "Panel/Dots", "Dot_Original": "Panel/Dots/Dot",
        "Dot_HL": "Panel/Dot_HL", "Hint": "Panel/Hint", "Detail": "Panel/Detail", "Btn_Use": "Panel/Btn_Use",
        "Btn_Get": "Panel/Btn_Get", "Btn_Del_Cheat": "Panel/Btn_Del_Cheat",
        "Btn_Get_Cheat": "Panel/Btn_Get_Cheat"}.items()}
    return {"name": "GloveSkin", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 135},
                           {"type": "UIBoxCollider", "size": [900, 520, 0]},
                           {"type": "ControlGloveSkin", **dict(sorted(refs.items()))}],
            "children": [
                node("Container", (0, 0), children=[node("OriginalSkin", (0, 0), active=False)]),
                node("Panel", (0, 0), children=[
                    node("bg", (0, 0), [sprite("cell-bg", 900, 520, 1, spriteType="Sliced",
                                               color=[0.5, 0.55, 0.62, 1])]),
                    text("Name", (0, 220), "", 600, 40, 10, 30, color=GOLD),
                    node("Pic_Effect", (-200, 50), active=False),
                    node("Pic", (-200, 50), [sprite("_", GLOVE, GLOVE, 5, ATLAS)]),
                    node("errorObj", (-200, 50), [label("?", 80, 80, 8, 60)], active=False),
                    node("downloadingStatus", (-200, -40), [label("...", 80, 30, 8, 24)], active=False),
                    button("BtnPrev", (-400, 50), "", "BtnPrev_OnClick", "<", 60, 70, "button-black", 12),
                    button("BtnNext", (0, 50), "", "BtnNext_OnClick", ">", 60, 70, "button-black", 12),
                    text("Hint", (230, 120), "", 380, 60, 10, 20, color=PALE),
                    text("Detail", (230, 30), "", 380, 100, 10, 20),
                    button("Btn_Use", (230, -80), "", "BtnUse_OnClick", "USE", depth=12),
                    button("Btn_Get", (230, -80), "", "BtnGet_OnClick", "GET", sprite_name="button-orange",
                           depth=12, active=False),
                    button("Btn_Del_Cheat", (230, -150), "", "BtnDel_Cheat_OnClick", "DEL", 100, 44,
                           "button-black", 12, active=False),
                    button("Btn_Get_Cheat", (230, -150), "", "BtnGet_Cheat_OnClick", "ADD", 100, 44,
                           "button-black", 12, active=False),
                    button("BtnClose", (0, -210), "", "OnCloseClick", "CLOSE", 150, 48, "button-black", 12)]
                    + dots_row("", (-200, -110), 10))]}


# ---- the live event's glove dialog ----

def glove_info_dialog():
    d = "_BaseDialog"
    refs = {k: ref(d + "/" + v) for k, v in {
        "txtBtnOK": "BtnOk/Label", "txtTitle": "Title", "txtDes1": "Des1", "txtDes2": "Des2",
        "txtGunInfo": "GunInfo", "iconHand": "Icon"}.items()}
    refs["_BaseDialog"] = ref(d)
    return {"name": "GuiHandSkinInfo", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 380}, {"type": "GuiHandSkinInfo", **dict(sorted(refs.items()))}],
            "children": [node(d, (0, 0), children=[
                node("shade", (0, 0), [sprite("shade", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                                       {"type": "UIBoxCollider", "size": [2400, 1400, 0]}]),
                node("bg", (0, 0), [sprite("cell-bg", 620, 400, 1, spriteType="Sliced", color=[0.5, 0.55, 0.62, 1])]),
                text("Title", (0, 160), "", 500, 36, 10, 28, color=GOLD),
                node("Icon", (-170, 30), [sprite("Glove_Basic", GLOVE, GLOVE, 5, ATLAS)]),
                text("Des1", (110, 80), "", 320, 60, 10, 18, color=PALE),
                text("GunInfo", (110, 10), "", 320, 80, 10, 18),
                text("Des2", (0, -100), "", 540, 40, 10, 20),
                button("BtnOk", (0, -160), "", "OnBtnOk", "OK", depth=12)], active=False)]}


def glove_detail(path):
    """The event rank screen's glove detail panel, at `path` in that screen."""
    refs = {k: ref(path + "/" + v) for k, v in {"glovename": "Name", "pic": "Pic", "Hint": "Hint",
                                                 "Detail": "Detail"}.items()}
    return node(path.rsplit("/", 1)[-1], (0, 0), [{"type": "ItemGloveDetail", **dict(sorted(refs.items()))}], [
        node("Back", (0, 0), [sprite("cell-bg", 600, 360, 50, spriteType="Sliced", color=[0.5, 0.55, 0.62, 1]),
                              {"type": "UIBoxCollider", "size": [600, 360, 0]}]),
        text("Name", (0, 140), "", 500, 36, 51, 26, color=GOLD),
        node("Pic", (-150, 10), [sprite("Glove_Basic", GLOVE, GLOVE, 51, ATLAS)]),
        text("Hint", (120, 60), "", 300, 60, 51, 18, color=PALE),
        text("Detail", (120, -30), "", 300, 100, 51, 18),
        button("Close", (260, 150), path, "Hide", "X", 50, 50, "button-black", 52)], active=False)


# ---- the pictures ----

def gun_shape(w, h, body, trim, outline=(20, 20, 24, 255)):
    """A side view of a gun: stock, body, barrel, grip and magazine."""
    sx, sy = w / 120.0, h / 48.0

    def poly(points, color):
        return {"kind": "polygon", "points": [[round(x * sx, 2), round(y * sy, 2)] for x, y in points],
                "color": list(color), "outline": list(outline), "thickness": 2}

    return [poly([(4, 16), (30, 14), (30, 26), (8, 32), (4, 28)], trim),
            poly([(28, 12), (80, 12), (84, 16), (84, 26), (28, 26)], body),
            poly([(82, 16), (116, 16), (116, 21), (82, 21)], trim),
            poly([(40, 26), (50, 26), (46, 42), (36, 42)], trim),
            poly([(58, 26), (68, 26), (70, 40), (60, 40)], body)]


def effect_shape(w, h, glow):
    return [{"kind": "disc", "at": [w / 2 - 40, h / 2], "radius": h / 2.3, "color": list(glow[:3]) + [90]},
            {"kind": "disc", "at": [w / 2 + 40, h / 2], "radius": h / 2.6, "color": list(glow[:3]) + [70]},
            {"kind": "disc", "at": [w / 2, h / 2], "radius": h / 2.1, "color": list(glow[:3]) + [0],
             "ring": list(glow[:3]) + [200], "thickness": 4}]


def glove_shape(s, color):
    k = s / 100.0

    def poly(points, c):
        return {"kind": "polygon", "points": [[round(x * k, 2), round(y * k, 2)] for x, y in points],
                "color": list(c), "outline": [20, 20, 24, 255], "thickness": 2}

    dark = [max(0, v - 50) for v in color[:3]] + [255]
    return [poly([(28, 92), (28, 50), (72, 50), (72, 92)], dark),
            poly([(26, 56), (20, 30), (28, 28), (34, 48)], color),
            poly([(36, 50), (36, 12), (45, 12), (46, 50)], color),
            poly([(47, 50), (48, 8), (57, 8), (57, 50)], color),
            poly([(58, 50), (60, 14), (69, 14), (68, 50)], color),
            poly([(70, 56), (78, 30), (86, 34), (76, 62)], color),
            poly([(28, 50), (72, 50), (74, 74), (26, 74)], color)]


def hex_rgb(value, fallback):
    """The first "|" entry of a colour cell, "r:g:b:a" (0 to 255, as the game reads gun skins) or hex."""
    first = value.split("|")[0]
    try:
        parts = [int(v) for v in first.split(":")]
        if len(parts) == 4:
            return parts
        n = int(first, 16)
        return [(n >> 16) & 255, (n >> 8) & 255, n & 255, 255]
    except ValueError:
        return fallback


def atlas_recipe():
    def picture(name, w, h, layers):
        return {"name": name, "shape": "picture", "width": w, "height": h, "layers": layers}

    sprites = [{"name": "dot", "shape": "disc", "width": 14, "height": 14, "color": [120, 124, 132, 255]},
               {"name": "dot-hl", "shape": "disc", "width": 18, "height": 18, "color": [250, 200, 60, 255]}]
    for gun in table("Config/AllItem/ConfigWeapon_5.3.txt"):
        sprites.append(picture(gun["picName"], PIC_W, PIC_H, gun_shape(PIC_W, PIC_H, (96, 100, 108, 255),
                                                                       (60, 62, 68, 255))))
    for row in table("DataEvents/ConfigWeaponSkin.txt"):
        # Row 0 holds a gun's own pieces: it wears the gun's picture, made above.
        if row["index"] == "0":
            continue
        body = hex_rgb(row["flashEffectColor"], [180, 120, 60, 255])
        trim = hex_rgb(row["bulletTrailColor"], [90, 70, 50, 255])
        k = row["index"]
        sprites.append(picture(row["picName"] + "_" + k, PIC_W, PIC_H, gun_shape(PIC_W, PIC_H, body, trim)))
        sprites.append(picture(row["picName"] + "_effect_" + k, 380, 160, effect_shape(380, 160, body)))
    for row in table("DataEvents/ConfigHandSkin.txt"):
        color = hex_rgb(row["flashEffectColor"], None) or GLOVE_COLORS.get(row["picName"], [150, 130, 110, 255])
        sprites.append(picture(row["picName"], GLOVE, GLOVE, glove_shape(GLOVE, color)))
    return {"atlas": "Skins", "padding": 2, "sprites": sprites}


GLOVE_COLORS = {"Glove_Basic": [150, 130, 110, 255], "Glove_Ember": [220, 110, 40, 255],
                "Glove_Frost": [120, 200, 240, 255], "Glove_Swift": [220, 60, 60, 255],
                "Glove_Keen": [160, 70, 200, 255]}


def write_recipe(relative, document):
    path = ROOT / "tools" / "atlas" / "recipes" / relative
    path.write_text(json.dumps(document, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    write("Prefab/UI/GuiManager/_UICamera/GloveSkin.json", glove_chooser())
    write("Prefab/UI/GuiManager/_UICamera/GuiHandSkinInfo.json", glove_info_dialog())
    write_recipe("Skins.json", atlas_recipe())
