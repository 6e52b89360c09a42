#!/usr/bin/env python3
"""Writes the world-map side's screen templates (content/Prefab/UI/...): the world map (the lobby)
and the level-up popup, and the recipe of the world map's atlas (tools/atlas/recipes/WorldMap.json:
the map picture with its regions, paths and markers at the mission slots, and the lobby icons).

Rerunning gives the same files. The popup's sprites come from the shell atlas (Atlas/Shell); after
changing the recipe, run the atlas maker (tools/atlas) to draw content/Atlas/WorldMap.
"""
import json
import pathlib

from make_option_screens import button, click, frame
from make_shell_screens import ROOT, UI_LAYER, label, node, ref, sprite, write

MAP_ATLAS = "Atlas/WorldMap"
# The picture is drawn at PICTURE and shown at SCREEN (layout pixels, centred).
PICTURE = (800, 450)
SCREEN = (1280, 720)
# Where each slot of the position table sits on the screen (layout pixels from the centre); a Pos
# not listed here goes along the bottom.
SLOTS = {1: (-380, -70), 2: (-190, 60), 3: (10, -110), 9: (190, 40)}
# The regions: the open one under the slots, the locked ones beyond it (layout pixels).
REGIONS = [
    ("open", [(-590, -250), (-520, 120), (-430, 215), (-180, 235), (60, 180), (270, 205), (330, 60),
              (300, -130), (170, -255), (-120, -290), (-400, -300)]),
    ("locked", [(345, 50), (300, 215), (450, 280), (610, 230), (620, -80), (520, -270), (320, -200)]),
    ("locked", [(-610, 150), (-600, 300), (-420, 320), (-450, 225), (-540, 140)]),
]


def map_sprite(name, w, h, depth, **extra):
    c = sprite(name, w, h, depth, **extra)
    c["atlas"] = MAP_ATLAS
    return c


def to_picture(x, y):
    """Layout pixels from the screen centre to picture pixels from its top-left."""
    sx, sy = PICTURE[0] / SCREEN[0], PICTURE[1] / SCREEN[1]
    return [round(x * sx + PICTURE[0] / 2, 1), round(PICTURE[1] / 2 - y * sy, 1)]


def read_table(relative):
    lines = (ROOT / "content" / relative).read_text(encoding="utf-8").splitlines()
    head = lines[0].split("\t")
    return [dict(zip(head, line.split("\t"))) for line in lines[1:] if line.strip()]


def slots():
    """(Pos, kind, English name) of every row of the position table, in Pos order."""
    names = {row["id"]: row["English"] for row in read_table("Config/ConfigResourceString.txt") if "id" in row}
    rows = read_table("Config/Map/ConfigPosition.txt")
    out = []
    for row in sorted(rows, key=lambda r: int(r["Pos"])):
        out.append((int(row["Pos"]), row["type"], names.get(row["nameIDAtPos"], "")))
    return out


def slot_at(pos, index):
    return SLOTS.get(pos, (-450 + 130 * index, -250))


# ---- the atlas recipe ----

def picture():
    layers = []
    for kind, points in REGIONS:
        fill, edge = ([92, 116, 70, 255], [200, 190, 140, 255]) if kind == "open" else ([70, 72, 70, 255], [120, 120, 112, 255])
        layers.append({"kind": "polygon", "points": [to_picture(*p) for p in points], "color": fill,
                       "outline": edge, "thickness": 3})
    # Fields and ruins inside the open region, for texture.
    for cx, cy, r in [(-300, 150, 38), (-460, -160, 30), (120, 120, 26), (-50, -220, 34), (240, -180, 22)]:
        layers.append({"kind": "disc", "at": to_picture(cx, cy), "radius": r * PICTURE[0] / SCREEN[0],
                       "color": [80, 102, 60, 255]})
    # A river from the hills to the sea.
    layers.append({"kind": "path", "points": [to_picture(*p) for p in [(-520, 110), (-330, 20), (-80, 10), (100, 10),
                                                                          (230, -60), (310, -110)]],
                   "color": [60, 96, 130, 255], "thickness": 5})
    entries = slots()
    road = [to_picture(*slot_at(pos, i)) for i, (pos, _, _) in enumerate(entries)]
    if len(road) > 1:
        layers.append({"kind": "path", "points": road, "color": [236, 214, 150, 255], "thickness": 3, "dash": [9, 6]})
    for i, (pos, kind, _) in enumerate(entries):
        ring = [190, 40, 30, 255] if kind == "boss" else [240, 200, 80, 255]
        layers.append({"kind": "disc", "at": to_picture(*slot_at(pos, i)), "radius": 13, "color": [30, 28, 24, 255],
                       "ring": ring, "thickness": 3})
    return {"name": "worldmap", "shape": "picture", "width": PICTURE[0], "height": PICTURE[1],
            "fill": [22, 44, 62, 255], "layers": layers}


def icon(name, size, layers, fill=(0, 0, 0, 0)):
    return {"name": name, "shape": "picture", "width": size, "height": size, "fill": list(fill), "layers": layers}


def atlas_recipe():
    bolt = [[22, 2], [8, 24], [19, 24], [15, 38], [32, 14], [21, 14], [26, 2]]
    play = [[12, 8], [12, 40], [40, 24]]
    chevron = [[10, 18], [24, 10], [38, 18], [38, 26], [24, 18], [10, 26]]
    sprites = [
        picture(),
        {"name": "topbar", "shape": "gradient", "width": 32, "height": 32, "color": [24, 22, 20, 235],
         "to": [44, 40, 34, 235], "border": [4, 4, 4, 4]},
        {"name": "chip", "shape": "frame", "width": 32, "height": 32, "radius": 10, "thickness": 2,
         "color": [150, 128, 84, 255], "fill": [16, 15, 13, 230], "border": [12, 12, 12, 12]},
        {"name": "bar-back", "shape": "rounded", "width": 24, "height": 12, "radius": 5, "color": [10, 10, 10, 255],
         "border": [6, 5, 6, 5]},
        {"name": "bar-xp", "shape": "rounded", "width": 24, "height": 12, "radius": 5, "color": [90, 180, 230, 255],
         "border": [6, 5, 6, 5]},
        {"name": "bar-energy", "shape": "rounded", "width": 24, "height": 12, "radius": 5,
         "color": [240, 196, 40, 255], "border": [6, 5, 6, 5]},
        {"name": "play-button", "shape": "gradient", "width": 48, "height": 48, "color": [120, 190, 60, 255],
         "to": [50, 120, 30, 255], "border": [10, 10, 10, 10]},
        icon("icon-energy", 40, [{"kind": "polygon", "points": bolt, "color": [250, 210, 60, 255],
                                  "outline": [120, 80, 10, 255], "thickness": 2}]),
        icon("icon-worldops", 40, [{"kind": "disc", "at": [20, 20], "radius": 17, "color": [40, 90, 140, 255],
                                    "ring": [140, 200, 240, 255], "thickness": 3},
                                   {"kind": "path", "points": [[4, 20], [36, 20]], "color": [140, 200, 240, 255]},
                                   {"kind": "path", "points": [[20, 4], [20, 36]], "color": [140, 200, 240, 255]}]),
        icon("icon-pvp", 40, [{"kind": "path", "points": [[6, 6], [34, 34]], "color": [230, 80, 60, 255], "thickness": 5},
                              {"kind": "path", "points": [[34, 6], [6, 34]], "color": [230, 80, 60, 255], "thickness": 5}]),
        icon("icon-play", 48, [{"kind": "polygon", "points": play, "color": [255, 255, 255, 255]}]),
        icon("rank-badge", 48, [{"kind": "disc", "at": [24, 24], "radius": 22, "color": [60, 50, 30, 255],
                                 "ring": [230, 190, 80, 255], "thickness": 3},
                                {"kind": "polygon", "points": chevron, "color": [230, 190, 80, 255]},
                                {"kind": "polygon", "points": [[p[0], p[1] + 10] for p in chevron],
                                 "color": [230, 190, 80, 255]}]),
        icon("rank-badge-pvp", 48, [{"kind": "disc", "at": [24, 24], "radius": 22, "color": [60, 24, 24, 255],
                                     "ring": [220, 80, 60, 255], "thickness": 3},
                                    {"kind": "polygon", "points": chevron, "color": [220, 80, 60, 255]}]),
        icon("slot-glow", 64, [{"kind": "disc", "at": [32, 32], "radius": 30, "color": [255, 220, 120, 70]},
                               {"kind": "disc", "at": [32, 32], "radius": 20, "color": [255, 230, 150, 90]}]),
    ]
    return {"atlas": "WorldMap", "padding": 2, "sprites": sprites}


# ---- the world map screen ----

def anchor(side):
    return {"type": "UIAnchor", "side": side, "pixelOffset": [0, 0]}


def chip(name, x, icon_sprite, value_name, w=150, shell_icon=False):
    """An icon and a number on a dark chip of the top bar."""
    icon_component = sprite(icon_sprite, 34, 34, 13) if shell_icon else map_sprite(icon_sprite, 34, 34, 13)
    return node(name, (x, 0), [map_sprite("chip", w, 46, 11, spriteType="Sliced")], [
        node("Icon", (-w / 2 + 24, 0), [icon_component]),
        node(value_name, (14, 0), [label("0", w - 56, 34, 14, 24, alignment="Left")])])


def energy_bar(name, y, icon_sprite, caption, numbers, countdown, waiting=None):
    children = [
        node("Icon", (-96, 0), [map_sprite(icon_sprite, 36, 36, 13)]),
        node("Caption", (10, 12), [label(caption, 150, 22, 14, 16, alignment="Left", color=[0.85, 0.8, 0.65, 1])]),
        node(numbers, (10, -10), [label("", 150, 26, 14, 22, alignment="Left")]),
        node(countdown, (0, -40), [label("", 200, 24, 14, 18, color=[1, 0.85, 0.4, 1])])]
    if waiting:
        children.append(node(waiting, (90, 0), [sprite("spinner", 28, 28, 15)], active=False))
    return node(name, (150, y), [map_sprite("chip", 240, 56, 11, spriteType="Sliced")], children)


def world_map():
    """The lobby: the map picture with the mission slots, the top bar with rank, experience, cash,
    gold, medals and PvP rank, the energy bars (one shows at a time) and the play button. The
    root carries ControlMap2D."""
    entries = slots()
    slot_nodes = []
    for i, (pos, kind, name) in enumerate(entries):
        x, y = slot_at(pos, i)
        slot_nodes.append(node(str(pos), (x, y), [map_sprite("slot-glow", 64, 64, 3)], [
            node("Name", (0, -34), [label(name, 190, 26, 4, 17, color=[1, 0.95, 0.8, 1])])]))
    top = node("Top", components=[anchor("Top")], children=[
        node("Bar", (0, -36), [map_sprite("topbar", 2400, 72, 10, spriteType="Sliced")]),
        node("MainMenu", (0, -36), children=[
            node("RankIcon", (-590, 0), [map_sprite("rank-badge", 48, 48, 13)]),
            node("lblevel", (-500, 10), [label("Rank 1", 120, 28, 14, 22, alignment="Left")]),
            node("XPBack", (-500, -14), [map_sprite("bar-back", 120, 12, 12, spriteType="Sliced")]),
            node("XPFill", (-500, -14), [map_sprite("bar-xp", 120, 12, 13, spriteType="Filled",
                                                     fillDirection="Horizontal", fillAmount=0)]),
            chip("Cash", -300, "Icon_Money0", "lbgold", shell_icon=True),
            chip("Gold", -130, "Icon_Gold0", "lbcash", shell_icon=True),
            chip("Medal", 40, "icon-medal", "lbmedal", 130, shell_icon=True),
            node("RankPvPIcon", (150, 0), [map_sprite("rank-badge-pvp", 40, 40, 13)]),
            node("lbPvPlevel", (230, 0), [label("Rank 1", 110, 28, 14, 20, alignment="Left")]),
            node("lbTapjoyGold", (-300, -30), [label("", 100, 16, 14, 12)])])])
    energy = node("Energy", components=[anchor("TopLeft")], children=[
        energy_bar("offlineAP", -112, "icon-energy", "ENERGY", "lbEnergy", "AP_RefillNotify"),
        energy_bar("worldOpsAP", -112, "icon-worldops", "WORLD OPS", "lbWorldOpsEnegy", "WorldOpsAP_RefillNotify",
                   "worldOpsApWaitingIcon"),
        energy_bar("PvPAP", -112, "icon-pvp", "PVP", "lbPvPEnegy", "PvPAP_RefillNotify", "PvPApWaitingIcon")])
    play = node("Play", components=[anchor("BottomRight")], children=[
        node("btnQuickPlay", (-170, 90), [map_sprite("play-button", 260, 96, 20, spriteType="Sliced")] +
             click("", "QuickPlay", 260, 96), [
                 node("Icon", (-80, 0), [map_sprite("icon-play", 44, 44, 21)]),
                 node("Label", (24, 0), [label("PLAY", 150, 60, 21, 40)])])])
    region = node("RegionName", (-150, 262), [label("OUTSKIRTS", 300, 30, 4, 22, color=[0.95, 0.9, 0.7, 1])])
    locked = [node(f"Locked{i}", at, [label("LOCKED", 160, 26, 4, 18, color=[0.75, 0.75, 0.7, 1])])
              for i, at in enumerate([(470, 0)], start=2)]
    hidden = [node(n, active=False) for n in ("EventBanner", "goLootBox", "Enviroments_Flame", "Enviroments_Snow",
                                               "Enviroments_Cloud")]
    refs = {"obListPos": "obListPos", "mainMenu": "Top/MainMenu", "lblevel": "Top/MainMenu/lblevel",
            "lbPvPlevel": "Top/MainMenu/lbPvPlevel", "levelProgressBar_FG": "Top/MainMenu/XPFill",
            "rankIconObject": "Top/MainMenu/RankIcon", "rankIconObject_PvP": "Top/MainMenu/RankPvPIcon",
            "lbgold": "Top/MainMenu/Cash/lbgold", "lbcash": "Top/MainMenu/Gold/lbcash",
            "lbmedal": "Top/MainMenu/Medal/lbmedal", "lbTapjoyGold": "Top/MainMenu/lbTapjoyGold"}
    for bar, numbers, countdown, waiting in [("offlineAP", "lbEnergy", "AP_RefillNotify", None),
                                             ("worldOpsAP", "lbWorldOpsEnegy", "WorldOpsAP_RefillNotify", "worldOpsApWaitingIcon"),
                                             ("PvPAP", "lbPvPEnegy", "PvPAP_RefillNotify", "PvPApWaitingIcon")]:
        refs[bar] = "Energy/" + bar
        refs[numbers] = f"Energy/{bar}/{numbers}"
        refs[countdown] = f"Energy/{bar}/{countdown}"
        if waiting:
            refs[waiting] = f"Energy/{bar}/{waiting}"
    for n in ("EventBanner", "goLootBox", "Enviroments_Flame", "Enviroments_Snow", "Enviroments_Cloud"):
        refs[n] = n
    component = {"type": "ControlMap2D", **{k: ref(v) for k, v in sorted(refs.items())}}
    children = [node("Sea", components=[map_sprite("topbar", 2600, 1500, 0, color=[0.09, 0.17, 0.24, 1])]),
                node("Picture", components=[map_sprite("worldmap", SCREEN[0], SCREEN[1], 1)]),
                region] + locked + [node("obListPos", children=slot_nodes), top, energy, play] + hidden
    return {"name": "0BigMap", "layer": UI_LAYER, "components": [{"type": "UIPanel", "depth": 5}, component],
            "children": children}


# ---- the level-up popup ----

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


def write_recipe(relative, document):
    path = ROOT / relative
    path.write_text(json.dumps(document, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    write("Prefab/UI/GuiManager/_UICamera/3UnlockItemUI.json", level_up())
    write("Prefab/UI/GuiManager/_UICamera/0BigMap.json", world_map())
    write_recipe("tools/atlas/recipes/WorldMap.json", atlas_recipe())
