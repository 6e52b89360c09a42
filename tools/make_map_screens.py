#!/usr/bin/env python3
"""Writes the world-map side's screen templates (content/Prefab/UI/...): the world map (the lobby),
the level-up popup and the region map with its mission icon; and the atlas recipes of the world map
(tools/atlas/recipes/WorldMap.json: the map picture with its regions, paths and markers at the mission
slots, and the lobby icons), of the map icons (tools/atlas/recipes/MapAtlas.json) and of the region
pictures (tools/atlas/recipes/RegionBGs/, which the atlas maker turns into content/RegionBGs/).

Rerunning gives the same files. After changing a recipe, run the atlas maker (tools/atlas) to draw
its atlas.
"""
import json
import pathlib

from make_event_screens import event_buttons
from make_option_screens import back_key, button, click, frame
from make_shell_screens import ROOT, UI_LAYER, anchored, label, node, ref, sprite, story_step, write

MAP_ATLAS = "Atlas/WorldMap"
# The region map's icons.
REGION_ATLAS = "Atlas/MapAtlas"
FONT = "Fonts/DejaVuSans-Bold.ttf"
# The picture is drawn at PICTURE and shown at SCREEN (layout pixels, centred).
PICTURE = (800, 450)
SCREEN = (1280, 720)
# Where each slot of the position table sits on the screen (layout pixels from the centre); a Pos
# not listed here goes along the bottom. A map area is ten slots (Pos 0-9, 10-19, ...) and holds one
# mission at a time: the four mission areas lie side by side, the features along the edges.
SLOTS = {1: (-440, -60), 2: (-500, 60), 3: (-380, 150),
         11: (-220, -120), 12: (-260, 10), 13: (-140, 110),
         21: (20, -170), 22: (-40, -40), 23: (60, 60),
         31: (190, -90), 32: (230, 40), 33: (150, 150),
         41: (-560, -200),
         # The features on the right stay below the corner buttons, which move out on wide screens.
         51: (500, -40), 52: (420, 40), 53: (420, -130), 54: (330, -160), 55: (560, 230), 56: (-300, -230),
         57: (-140, -250), 58: (40, -260), 60: (-30, 200), 61: (300, 100), 62: (300, -20)}
# The map points' pictures (the icon table's sprite names) and their colours.
POINT_ICONS = {
    "IconEasy": ([90, 190, 80, 255], "E"), "IconMedium": ([240, 190, 50, 255], "M"),
    "IconHard": ([220, 70, 50, 255], "H"), "IconBoss": ([150, 40, 40, 255], "B"),
    "IconBattleBonus": ([80, 160, 230, 255], "$"), "IconTrial": ([200, 120, 230, 255], "T"),
    "IconShop": ([230, 150, 60, 255], "S"), "IconQuest": ([230, 220, 120, 255], "Q"),
    "IconAchievement": ([240, 200, 70, 255], "A"), "IconLuckySpin": ([220, 90, 200, 255], "L"),
    "IconUnderconstruction": ([150, 150, 140, 255], "U"), "IconEndless": ([110, 200, 210, 255], "8"),
    "IconChallenge": ([210, 60, 120, 255], "C"), "IconNoReload": ([120, 120, 220, 255], "N"),
    "IconSniper": ([170, 200, 90, 255], "Z")}
# The regions: the open one under the slots, the locked ones beyond it (layout pixels).
REGIONS = [
    ("open", [(-590, -250), (-520, 120), (-430, 215), (-180, 235), (60, 180), (270, 205), (330, 60),
              (300, -130), (170, -255), (-120, -290), (-400, -300)]),
    ("locked", [(345, 50), (300, 215), (450, 280), (610, 230), (620, -80), (520, -270), (320, -200)]),
    ("locked", [(-610, 150), (-600, 300), (-420, 320), (-450, 225), (-540, 140)]),
]



def first_story_step(control):
    """The new player's first story waits for a tap on this control."""
    return story_step(0, control)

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
    road = [to_picture(*slot_at(pos, i)) for i, (pos, kind, _) in enumerate(entries) if kind in ("battle", "boss")]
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


def point_icons():
    """A round marker per point kind: a dark disc with a coloured ring and a coloured core."""
    out = []
    for name, (colour, _) in sorted(POINT_ICONS.items()):
        core = [min(255, c + 40) for c in colour[:3]] + [255]
        out.append(icon(name, 48, [{"kind": "disc", "at": [24, 24], "radius": 21, "color": [28, 26, 22, 255],
                                    "ring": colour, "thickness": 4},
                                   {"kind": "disc", "at": [24, 24], "radius": 11, "color": core}]))
    return out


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
        *point_icons(),
        icon("slot-glow", 64, [{"kind": "disc", "at": [32, 32], "radius": 30, "color": [255, 220, 120, 70]},
                               {"kind": "disc", "at": [32, 32], "radius": 20, "color": [255, 230, 150, 90]}]),
    ]
    return {"atlas": "WorldMap", "padding": 2, "sprites": sprites}


# ---- the world map screen ----

def anchor(side, x=0, y=0):
    return {"type": "UIAnchor", "side": side, "pixelOffset": [x, y]}


def plus(handler, x):
    """The "+" at a wallet chip's or energy bar's right end: it opens where more is bought."""
    return button("Plus", (x, 0), handler, "+", "", 34, 34, "button-black", 15)


RANK_ATLAS = "Atlas/PvPRank"
RANK_LAYERS = ("Back1", "Back2", "Icon1", "Icon2", "Icon3", "Icon4", "Icon5")
# The badge's anchor layouts (the rank icon table's obIndexNeo): where icons 1 to 5 sit, from one
# icon in the middle to a crown over a row of four.
NEO_LAYOUTS = [
    [(0, 0)] * 5,
    [(0, 0), (-5, -4), (5, -4), (0, -8), (0, 4)],
    [(0, 2), (-7, -5), (7, -5), (0, -6), (0, 6)],
    [(0, 3), (-8, -6), (0, -7), (8, -6), (0, 8)],
    [(0, 7), (-10, -6), (-3, -8), (3, -8), (10, -6)]]


BADGE_ART = 128
NEO_STEP = 3.5  # the layouts above are in the units of a 36-pixel badge


def pvp_rank_badge(path, size, fly_in=0, depth=14):
    """The PvP level's layered badge: two backgrounds, then five icons that the rank icon table
    moves onto one of the anchor layouts; `fly_in`: the height a screen's fly-in starts from."""
    badge = path + "/Badge/"
    control = {"type": "RankIconControl", "goScale": ref(badge[:-1]), "goCent": ref(badge + "Cent"),
               "arrGoNeo": [ref(f"{badge}Neo{k}") for k in range(len(NEO_LAYOUTS))],
               **{"sp" + layer: ref(badge + layer) for layer in RANK_LAYERS}}
    # The badge is laid out at BADGE_ART (the icons take twice their 64-pixel art) and scaled to `size`.
    layers = [node(layer, (0, 0), [sprite("rank_back_iron", BADGE_ART, BADGE_ART, depth + i, atlas=RANK_ATLAS)])
              for i, layer in enumerate(RANK_LAYERS)]
    layouts = [node(f"Neo{k}", (0, 0), children=[node(RANK_LAYERS[2 + i], (x * NEO_STEP, y * NEO_STEP))
                                                 for i, (x, y) in enumerate(spots)])
               for k, spots in enumerate(NEO_LAYOUTS)]
    k = size / BADGE_ART
    # Each badge drawn pops in (group 3); a badge that flies in (group 4) ends on its centre marker.
    tweens = [{"type": "ScaleTween", "from": [k * 0.6, k * 0.6, 1], "to": [k, k, 1], "duration": 0.25,
               "style": "Once", "tweenGroup": 3, "enabled": False}]
    if fly_in:
        tweens.append({"type": "PositionTween", "from": [0, fly_in, 0], "to": [0, 0, 0], "duration": 0.4,
                       "style": "Once", "tweenGroup": 4, "enabled": False})
    badge = node("Badge", (0, 0), tweens, children=layers + layouts + [node("Cent", (0, 0))])
    badge["scale"] = [k, k, 1]
    return control, badge


def chip(name, x, icon_sprite, value_name, w=150, shell_icon=False, more=None, pay=None):
    """An icon and a number on a dark chip of the top bar; a tap on the icon of a bank currency
    opens the bank at that currency."""
    icon_component = sprite(icon_sprite, 34, 34, 13) if shell_icon else map_sprite(icon_sprite, 34, 34, 13)
    icon_components = [icon_component] + (click("", pay, 34, 34) if pay else [])
    children = [node("Icon", (-w / 2 + 24, 0), icon_components),
                node(value_name, (14, 0), [label("0", w - 56, 34, 14, 24, alignment="Left")])]
    if more:
        children.append(plus(more, w / 2 - 4))
    return node(name, (x, 0), [map_sprite("chip", w, 46, 11, spriteType="Sliced")], children)


def energy_bar(name, y, icon_sprite, caption, numbers, countdown, waiting=None, more=None):
    children = [
        node("Icon", (-96, 0), [map_sprite(icon_sprite, 36, 36, 13)]),
        node("Caption", (10, 12), [label(caption, 150, 22, 14, 16, alignment="Left", color=[0.85, 0.8, 0.65, 1])]),
        node(numbers, (10, -10), [label("", 150, 26, 14, 22, alignment="Left")]),
        node(countdown, (0, -40), [label("", 200, 24, 14, 18, color=[1, 0.85, 0.4, 1])])]
    if waiting:
        children.append(node(waiting, (90, 0), [sprite("spinner", 28, 28, 15)], active=False))
    if more:
        children.append(plus(more, 116))
    return node(name, (150, y), [map_sprite("chip", 240, 56, 11, spriteType="Sliced")], children)


# The world-ops event banner and the event buttons of older layouts: ControlMap2D keeps them
# hidden while live events are off.
EVENT_DOOR_REFS = {
    "EventBanner_Texture": "EventBanner/Texture", "EventBanner_Remaining": "EventBanner/Remaining",
    "EventBanner_Info": "EventBanner/Info", "EventBanner_Download": "EventBanner/Download",
    "EventBanner_Download_IconButton": "EventBanner/Download/IconButton",
    "EventBanner_Download_ProgressBar": "EventBanner/Download/ProgressBar",
    "EventBanner_Download_SpeedInfo": "EventBanner/Download/SpeedInfo",
    "eventBtn": "OldEvents/Event/Button", "bossChallengeBtn": "OldEvents/BossChallenge/Button",
    "eventCrossBowBtn": "OldEvents/CrossBow/Button", "eventCrossBowName": "OldEvents/CrossBow/Button/Name",
    "eventCrossBowIcon": "OldEvents/CrossBow/Button/Icon"}


def event_banner():
    d = "EventBanner/Download"
    return node("EventBanner", (-420, -170), click("", "EventBanner_OnClick", 260, 110), [
        node("Texture", (0, 0), [{"type": "UITexture", "texture": "", "width": 260, "height": 110, "depth": 30}]),
        node("Frame", (0, 0), [map_sprite("chip", 270, 120, 29, spriteType="Sliced")]),
        node("Info", (0, 20), [label("", 240, 44, 31, 16)]),
        node("Remaining", (0, -36), [label("", 200, 22, 31, 16, color=[1, 0.85, 0.4, 1])]),
        node("Download", (100, -36), children=[
            node("IconButton", (0, 0), [map_sprite("icon-play", 36, 36, 32)] + click("", "DownloadEvent_OnClick", 40, 40)),
            node("ProgressBar", (-100, -26), [{"type": "UIProgressBar", "foreground": d + "/ProgressBar/Fill"}], [
                node("Back", (0, 0), [map_sprite("bar-back", 200, 10, 31, spriteType="Sliced")]),
                node("Fill", (0, 0), [map_sprite("bar-xp", 200, 10, 32, spriteType="Sliced")])], active=False),
            node("SpeedInfo", (-100, -44), [label("", 200, 18, 31, 12)])])], active=False)


def old_event_buttons():
    def door(name, caption, x, extra=()):
        return node(name, (x, 0), children=[
            node("Button", (0, 0), [map_sprite("chip", 120, 44, 22, spriteType="Sliced"), {"type": "UIButton"}],
                 [node("Label", (0, 0), [label(caption, 110, 30, 23, 16)])] + list(extra))])

    crossbow_extra = [node("Name", (0, -30), [label("", 120, 20, 23, 12)]),
                      node("Icon", (-48, 0), [map_sprite("icon-pvp", 28, 28, 23)])]
    return node("OldEvents", (-420, -250), children=[
        door("Event", "EVENT", 0), door("BossChallenge", "BOSS", 130), door("CrossBow", "CROSSBOW", 260, crossbow_extra),
        node("Legacy", (0, 0))])


def loot_box_slots():
    """The older row of three chest slots and their detail pop-up; the map keeps the row hidden."""
    def slot(i):
        base = f"goLootBox/Slot{i}/"
        labels = {n: node(n, (0, y), [label("", 120, 22, 42, 14)], active=False)
                  for n, y in (("lbCrateSlot", 0), ("lbStatus", 30), ("lbTime", -34), ("lbTimeRemaining", -34),
                               ("lbOpenNow", 12), ("lbGoldOpen", -12))}
        labels["lbCrateSlot"]["components"][0]["text"] = "EMPTY SLOT"
        cell = {"type": "UILootBox", "BG": ref(base + "BG"), "BoxIcon": ref(base + "BoxIcon"),
                "GoldOpen": ref(base + "GoldOpen"), "Black": ref(base + "Black"),
                **{n: ref(base + n) for n in labels}}
        return node(f"Slot{i}", (-160 + 160 * i, 0), [cell] + click(base[:-1], "OnClick", 140, 120), [
            node("BG", (0, 0), [map_sprite("chip", 140, 120, 40, spriteType="Sliced")]),
            node("BoxIcon", (0, 0), [sprite("box-bg", 72, 58, 41)], active=False),
            node("GoldOpen", (0, -40), [sprite("Icon_Gold0", 24, 24, 41)], active=False),
            *labels.values(),
            node("Black", (0, 0), [map_sprite("chip", 140, 120, 45, spriteType="Sliced", color=[0, 0, 0, 0.6])],
                 active=False)])

    d = "goLootBox/Detail/"
    detail_labels = ("lbBoxName", "lbTime", "lbNumOfPart", "lbNUmOfGold", "lbNumOfCash", "lbGoldOpen", "lbUnlock", "lbSkip")
    detail = node("Detail", (0, 160), [{"type": "UILootBoxDetail", "BoxIcon": ref(d + "BoxIcon"),
                                        "GoldIcon": ref(d + "GoldIcon"), **{n: ref(d + n) for n in detail_labels}}], [
        node("Frame", (0, 0), [map_sprite("chip", 360, 200, 46, spriteType="Sliced")]),
        node("BoxIcon", (-120, 20), [sprite("box-bg", 72, 58, 47)]),
        node("GoldIcon", (60, -60), [sprite("Icon_Gold0", 24, 24, 47)]),
        *[node(n, (40, 70 - 20 * k), [label("", 200, 18, 47, 14)]) for k, n in enumerate(detail_labels)],
        node("Close", (160, 80), [sprite("button-black", 36, 36, 48)] + click(d[:-1], "Hide", 36, 36))], active=False)
    return node("goLootBox", (0, -200), children=[slot(i) for i in range(3)] + [detail], active=False)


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
    pvp_badge = pvp_rank_badge("MainMenu/RankPvPIcon", 36)
    # The bar across the top; the player's row from its left end, narrow enough to end before
    # QUIT on a 4:3 screen.
    top = node("Top", components=[anchor("Top")], children=[
        node("Bar", (0, -36), [map_sprite("topbar", 2400, 72, 10, spriteType="Sliced")])])
    main_menu = node("MainMenu", components=[anchor("TopLeft", 0, -36)], children=[
        # The player's level shows as text (rank icon kind None) on the rank label.
        node("RankIcon", (30, 0), [map_sprite("rank-badge", 44, 44, 13),
                                   {"type": "RankIconControl", "regionMissionType": -1,
                                    "rank": ref("MainMenu/lblevel")}]),
        node("lblevel", (104, 10), [label("Rank 1", 96, 28, 14, 22, alignment="Left")]),
        node("XPBack", (104, -14), [map_sprite("bar-back", 96, 12, 12, spriteType="Sliced")]),
        node("XPFill", (104, -14), [map_sprite("bar-xp", 96, 12, 13, spriteType="Filled",
                                               fillDirection="Horizontal", fillAmount=0)]),
        chip("Cash", 222, "Icon_Money0", "lbgold", 120, shell_icon=True, more="AddMoreClickCash", pay="PaymentCashOpen"),
        chip("Gold", 346, "Icon_Gold0", "lbcash", 120, shell_icon=True, more="AddMoreClickGold", pay="PaymentGoldOpen"),
        chip("Medal", 460, "icon-medal", "lbmedal", 100, shell_icon=True, more="AddMoreClickMedal"),
        # The PvP level opens the list of every PvP rank's badge.
        node("RankPvPIcon", (534, 0), [map_sprite("rank-badge-pvp", 36, 36, 13)] +
             click("", "PvPLevelInfoClick", 36, 36) + [pvp_badge[0]], [pvp_badge[1]]),
        node("lbPvPlevel", (606, 0), [label("Rank 1", 96, 28, 14, 20, alignment="Left")]),
        node("lbTapjoyGold", (222, -30), [label("", 100, 16, 14, 12)])])
    energy = node("Energy", components=[anchor("TopLeft")], children=[
        energy_bar("offlineAP", -112, "icon-energy", "ENERGY", "lbEnergy", "AP_RefillNotify", more="AddMoreClickAP"),
        energy_bar("worldOpsAP", -112, "icon-worldops", "WORLD OPS", "lbWorldOpsEnegy", "WorldOpsAP_RefillNotify",
                   "worldOpsApWaitingIcon", more="AddMoreWOAP"),
        energy_bar("PvPAP", -112, "icon-pvp", "PVP", "lbPvPEnegy", "PvPAP_RefillNotify", "PvPApWaitingIcon",
                   more="AddMorePVPAP")])
    play = node("Play", components=[anchor("BottomRight")], children=[
        node("btnQuickPlay", (-170, 90), [map_sprite("play-button", 260, 96, 20, spriteType="Sliced")] +
             click("", "QuickPlay", 260, 96) + [first_story_step("BtnMap")], [
                 node("Icon", (-80, 0), [map_sprite("icon-play", 44, 44, 21)]),
                 node("Label", (24, 0), [label("PLAY", 150, 60, 21, 40)])]),
        # The AR portal brings up its guide, whose tap opens the AR mission.
        # Beside the play button, clear of the map's points in the corner above it.
        button("BtnAR", (-420, 70), "OpenARPortal", "AR PORTAL", "", 200, 56, "button-black", 20),
        # Region 1's PvP mission, straight from the lobby.
        button("BtnPvP", (-420, 136), "StartPvP", "PVP", "", 200, 56, "button-black", 20)])
    # The settings button opens the options screen on the map's face.
    settings = node("TopRight", components=[anchor("TopRight")], children=[
        button("BtnSetting", (-90, -44), "OptionBtnClick", "SETTINGS", "", 150, 56, "button-black", 22),
        # Leaving the game asks first.
        button("BtnQuit", (-235, -44), "QuitBtnClick", "QUIT", "", 110, 56, "button-black", 22)])
    # The lobby's buttons with their badges (the badge's kind is its button's name).
    lobby_buttons = [("C_Store", "STORE", "OpenStore"), ("D_Weapon", "GUNS", "OpenShop"),
                     ("Quest", "QUESTS", "OpenQuest"), ("B_Achievement", "MEDALS", "OpenAchievement"),
                     ("Offers", "OFFERS", "OpenRecommendPack"), ("DailyReward", "DAILY", "CallDailyRewardViewOnlyOpenDialog"),
                     ("5btnAddFriend", "FRIENDS", "OpenFriendList")]
    # Against the top-right corner, so a narrow screen keeps the row whole.
    # The stories' doors to the gun shop, which they open with the gun lists held still: the first
    # story's for the rifle, the farm story's for the shotgun and then for the rifle again.
    steps = {"D_Weapon": [story_step(0, "ONCLICK_BTN_SHOP", "TurnOffScrollBarGunList"),
                          story_step(2, "ONCLICK_BTN_SHOP_FARM", "TurnOffScrollBarGunList"),
                          story_step(2, "ONCLICK_BTN_SHOP_RIFLE", "TurnOffScrollBarGunList")]}
    buttons = node("Buttons", components=[anchor("TopRight")], children=[
        node(name, (-600 + 90 * i, -106), [sprite("button-black", 84, 40, 22)] + click("", handler, 84, 40) +
             steps.get(name, []), [
            node("Label", (0, 0), [label(caption, 76, 30, 23, 16)]),
            node("Notice", (34, 18), [label("", 40, 20, 24, 14, color=[1, 0.85, 0.2, 1]),
                                      {"type": "ControlMap2DNotice"}])])
        for i, (name, caption, handler) in enumerate(lobby_buttons)])
    # The add-friend badge is the map's own label: the button's notice stays empty.
    buttons["children"][-1]["children"].append(
        node("Notifier", (-34, 18), [label("", 40, 20, 24, 14, color=[1, 0.4, 0.3, 1])]))
    # Low enough to stay under the top bar where a wide screen zooms the map in.
    region = node("RegionName", (-150, 225), [label("OUTSKIRTS", 300, 30, 4, 22, color=[0.95, 0.9, 0.7, 1])])
    locked = [node(f"Locked{i}", at, [label("LOCKED", 160, 26, 4, 18, color=[0.75, 0.75, 0.7, 1])])
              for i, at in enumerate([(600, -40)], start=2)]
    hidden = [loot_box_slots()] + [node(n, active=False) for n in ("Enviroments_Flame", "Enviroments_Snow",
                                                                    "Enviroments_Cloud")] + [event_banner(), old_event_buttons()]
    refs = {"obListPos": "MapView/obListPos", "mainMenu": "MainMenu", "lblevel": "MainMenu/lblevel",
            "lbPvPlevel": "MainMenu/lbPvPlevel", "levelProgressBar_FG": "MainMenu/XPFill",
            "rankIconObject": "MainMenu/RankIcon", "rankIconObject_PvP": "MainMenu/RankPvPIcon",
            "lbgold": "MainMenu/Cash/lbgold", "lbcash": "MainMenu/Gold/lbcash",
            "lbmedal": "MainMenu/Medal/lbmedal", "lbTapjoyGold": "MainMenu/lbTapjoyGold",
            "notifierAddFriend": "Buttons/5btnAddFriend/Notifier"}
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
    refs.update(EVENT_DOOR_REFS)
    component = {"type": "ControlMap2D", **{k: ref(v) for k, v in sorted(refs.items())},
                 "lootboxs": [ref(f"goLootBox/Slot{i}") for i in range(3)], "lootboxdetail": ref("goLootBox/Detail"),
                 "hiddenObjects": [ref("OldEvents/Legacy")]}
    # The free-cash video button (its width follows its label) and the sale-off event's button.
    free_cash = node("FreeCash", components=[anchor("BottomLeft")], children=[
        node("BtnFreeGold", (120, 60), [{"type": "UIBoxCollider", "size": [140, 56, 0]}, {"type": "UIButton"},
                                        {"type": "ButtonMessage", "target": ref(""), "functionName": "FreeCashOpen"}], [
            node("Bg", (40, 0), [sprite("button-green", 140, 56, 20, spriteType="Sliced")]),
            node("Glow", (40, 0), [sprite("box-border", 150, 64, 19, spriteType="Sliced", color=[1, 0.9, 0.3, 1])]),
            node("Icon", (-5, 0), [sprite("Icon_Gold0", 32, 32, 21)]),
            node("Label", (45, 0), [label("FREE", 120, 36, 21, 22, overflow="ResizeFreely")]),
            node("Loading", (40, 0), [sprite("button-black", 140, 56, 22, spriteType="Sliced", color=[0, 0, 0, 0.6])],
                 [node("Spinner", (0, 0), [sprite("Icon_Gold0", 28, 28, 23)])], active=False)]),
        node("BtnSaleOff", (120, 130), [sprite("button-black", 160, 50, 20)] + click("", "OpenSaleoffEvent", 160, 50), [
            node("Label", (0, 8), [label("SALE", 150, 24, 21, 18)]),
            node("Time", (0, -12), [label("", 150, 20, 21, 14)])], active=False)])
    fc = "FreeCash/BtnFreeGold/"
    sales = {"type": "LobbySales", "bcFreeGold": ref(fc[:-1]), "bgFreeGold": ref(fc + "Bg"),
             "lbFreeGold": ref(fc + "Label"), "goFreeGoldLoading": ref(fc + "Loading"),
             "bgFreeGoldLoading": ref(fc + "Loading"), "freeCashBtnLoading": ref(fc + "Loading"),
             "freeCashEffect": ref(fc + "Glow"), "saleofPackButton": ref("FreeCash/BtnSaleOff"),
             "saleoffPackTime": ref("FreeCash/BtnSaleOff/Time")}
    # The offer buttons, hidden edge-on: the offers reach the player through their dialogs.
    def edge_on(n):
        n["rotation"] = [90, 0, 0]
        return n

    offer_buttons = node("OfferButtons", components=[anchor("Right")], children=[
        edge_on(node("BtnPromoPack", (-90, 40), [sprite("button-green", 140, 50, 20)] + click("", "PromoPackOpenDialog", 140, 50), [
            node("Name", (0, 0), [label("", 130, 30, 21, 16)]),
            node("Move", (0, 0), [{"type": "PositionTween", "from": [0, 0, 0], "to": [0, 6, 0], "duration": 0.8,
                                   "style": "PingPong"}]),
            node("Blink", (0, 0), [{"type": "AlphaTween", "from": 1, "to": 0.3, "duration": 0.5, "style": "PingPong"}])])),
        edge_on(node("PackIcon", (-170, 40), [sprite("box-bg", 40, 40, 20)])),
        edge_on(node("BtnRecommendPack", (-90, -20), [sprite("button-black", 140, 50, 20)] + click("", "OpenSale", 140, 50),
                     [node("Time", (0, 0), [label("", 130, 30, 21, 16)])])),
        # Under the energy bar, held at the top left corner: the top bar has no room left for it
        # (the PvP rank sits where it would go at 16:9), and down the right edge a 4:3 screen's map
        # points reach it.
        anchored(edge_on(node("BtnFirstPurchase", (-540, 180), [sprite("button-green", 130, 44, 20)]
                              + click("", "FirstPurchaseOpenDialog", 130, 44),
                              [node("Label", (0, 0), [label("BONUS", 120, 28, 21, 16)])])), "TopLeft", (-540, 180))])
    ob = "OfferButtons/"
    buttons_component = {"type": "LobbyOfferButtons", "promoPackBtn": ref(ob + "BtnPromoPack"),
                         "promoPackName": ref(ob + "BtnPromoPack/Name"), "goBtnPackIcon": ref(ob + "PackIcon"),
                         "promoAnim": ref(ob + "BtnPromoPack/Move"), "promoEndTimeAnim": ref(ob + "BtnPromoPack/Blink"),
                         "recommendPackBtn": ref(ob + "BtnRecommendPack"),
                         "recommendPackTime": ref(ob + "BtnRecommendPack/Time"),
                         "firstPurchaseBtn": ref(ob + "BtnFirstPurchase")}
    # The map's content moves and scales as the view (MapView) under the fixed UI; its box takes the
    # drags that start on the sea or the picture. The sea covers what the view can show around it.
    view = node("MapView", components=[{"type": "MapView", "extent": [SCREEN[0] // 2, SCREEN[1] // 2]},
                                       {"type": "UIBoxCollider", "size": [3400, 2100, 0]}], children=[
        node("Sea", components=[map_sprite("topbar", 3400, 2100, 0, color=[0.09, 0.17, 0.24, 1])]),
        node("Picture", components=[map_sprite("worldmap", SCREEN[0], SCREEN[1], 1)]),
        region] + locked + [node("obListPos", children=slot_nodes), scanner_node()])
    # The lucky spin and the gift-code box, under the settings.
    extras = node("Extras", components=[anchor("TopRight")], children=[
        button("BtnCasino", (-110, -170), "OpenCasino", "LUCKY SPIN", "", 190, 56, "button-black", 22),
        button("BtnGiftCode", (-110, -236), "GiftCode", "GIFT CODE", "", 190, 56, "button-black", 22)])
    children = [view, top, main_menu, energy, play, settings, extras, buttons,
                                    node("Events", components=[anchor("Left")], children=[event_buttons("Events/EventButtons", (90, 60))]),
                                    free_cash, offer_buttons] + hidden
    return {"name": "0BigMap", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 5}, component, sales, buttons_component,
                           {"type": "PinchZoom", "bigmap": ref("")},
                           # The map's own large picture gives its pixels back during battles.
                           {"type": "BoTextureDu", "mapsMaterial": [MAP_ATLAS]},
                           {"type": "MapScanner", "scanner": ref("MapView/Scanner"),
                            "scanner_line": ref("MapView/Scanner/Line"), "scanner_icons": ref("MapView/Scanner/Icons")}],
            "children": children}


def scanner_node():
    """The scanner: a line that sweeps the map (its sweep's end tells the lobby), dormant until the
    effect is switched on."""
    sweep = {"type": "PositionTween", "from": [-SCREEN[0] // 2 - 20, 0, 0], "to": [SCREEN[0] // 2 + 20, 0, 0],
             "duration": 1.5, "style": "Once", "ignoreTimeScale": False, "enabled": False,
             "onFinished": [{"target": ref(""), "method": "OnFishishScan"}]}
    line = node("Line", (-SCREEN[0] // 2 - 20, 0), [map_sprite("slot-glow", 8, SCREEN[1], 7, color=[0.5, 1, 0.6, 0.8]),
                                                    {"type": "UITriggerBox", "size": [8, SCREEN[1], 0]}, sweep],
                active=False)
    return node("Scanner", children=[line, node("Icons")], active=False)


def map_point():
    """A point on the world map: its picture with the pulse and the scanner's highlight, its caption
    or timer, its badge and its waiting mark. The root carries the point and the box its taps hit."""
    # The map's pulse samples it, in step with the other points'.
    pulse = {"type": "ScaleTween", "from": [1, 1, 1], "to": [1.12, 1.12, 1], "duration": 0.6,
             "style": "PingPong", "enabled": False}
    children = [
        node("GOScale", components=[pulse], children=[
            node("pic", components=[map_sprite("IconEasy", 44, 44, 6)]),
            # The scanner's highlight: it switches itself off while the effect is off.
            node("Hightlight2", components=[
                map_sprite("slot-glow", 60, 60, 5, spriteType="Filled", fillDirection="Horizontal", fillAmount=0,
                           color=[1, 1, 1, 0]),
                {"type": "UITriggerBox", "size": [60, 60, 0]},
                {"type": "AlphaTween", "from": 1, "to": 0, "duration": 0.6, "style": "Once", "enabled": False},
                {"type": "ControlMap2DScanner"}])]),
        node("text", (0, 32), [label("", 150, 20, 8, 14, color=[1, 1, 1, 1])]),
        node("numR", (20, 20), [label("", 60, 20, 9, 14, color=[1, 0.9, 0.3, 1])]),
        node("WaitingObj", (0, 0), [sprite("spinner", 28, 28, 9)])]
    component = {"type": "ControlPointMap2D", "text": ref("text"), "numR": ref("numR"), "pic": ref("GOScale/pic"),
                 "tween1": ref("GOScale"), "WaitingObj": ref("WaitingObj")}
    return {"name": "PointOnMap", "layer": UI_LAYER, "components": [component,
                                                                       {"type": "UIBoxCollider", "size": [56, 56, 0]}],
            "children": children}


# ---- the level-up popup ----


def level_icon(path, x, size):
    """A level as a rank icon's text ("Rank N"); the text flies in onto the icon's centre."""
    fly = {"type": "PositionTween", "from": [0, 60, 0], "to": [0, 0, 0], "duration": 0.35, "style": "Once",
           "tweenGroup": 4, "enabled": False}
    control = {"type": "RankIconControl", "regionMissionType": -1, "rank": ref(path + "/Text"),
               "goCent": ref(path + "/Cent")}
    return node(path.rsplit("/", 1)[-1], (x, 0), [control], [
        node("Text", (0, 0), [label("Rank 1", 200, 44, 13, size), fly]), node("Cent", (0, 0))])


def level_up():
    """The level-up popup: the previous and new rank, the level's rewards, the newly unlocked gun or
    achievement with the shop button, and a closing button. The root carries UnlockItemUI; the
    backdrop swallows the taps behind the popup."""
    a = "allGo"
    t, r, u = a + "/ttAllOB", a + "/rewardsAllOB", a + "/unlockAllOB"
    reward_x = {"posShowRe1": -200, "posShowRe2": 0, "posShowRe3": 200, "posShowRe4": -100, "posShowRe5": 100}

    def info(name, x):
        # Put away at zero size; the popup shows the ones it fills. Refs run from the template's root.
        at = u + "/" + name
        n = node(name, (x, -125), [sprite("box-bg", 220, 120, 14, spriteType="Sliced"),
                                   {"type": "UnlockItemUIInfo", "picsp": ref(at + "/picsp"),
                                    "gunPicture": ref(at + "/gunPicture"), "namelb": ref(at + "/namelb")}],
                 [node("picsp", (0, 12), [sprite("star-on", 64, 64, 15)]),
                  node("gunPicture", (0, 12), [{"type": "UITexture", "texture": "", "width": 160, "height": 64,
                                                "depth": 15}], active=False),
                  node("namelb", (0, -40), [label("", 200, 30, 16, 20)])], active=False)
        n["scale"] = [0, 0, 1]
        return n

    def reward(i):
        at = f"{r}/Rewards_{i}"
        n = node(f"Rewards_{i}", (reward_x["posShowRe2"], 30), [
            {"type": "UnlockItemControl", **{k: ref(at + "/" + k) for k in ("iconGun", "iconItem", "lbNum", "lbInfo", "lbX")}}], [
            node("iconGun", (-50, 0), [sprite("star-on", 60, 60, 13)], active=False),
            node("iconItem", (-50, 0), [sprite("Icon_Gold3", 44, 44, 13)]),
            node("lbX", (-10, 0), [label("", 30, 40, 13, 24)]),
            node("lbNum", (40, 0), [label("0", 120, 40, 13, 28, alignment="Left")]),
            node("lbInfo", (0, -34), [label("", 200, 26, 13, 18)])])
        n["scale"] = [0, 0, 1]
        return n

    grow = {"type": "ScaleTween", "from": [0.4, 0.4, 1], "to": [1, 1, 1], "duration": 0.35, "style": "Once",
            "tweenGroup": 0, "enabled": False, "onFinished": [{"target": ref(""), "method": "ScaleIconOnFinished"}]}
    slide = {"type": "PositionTween", "from": [0, 200, 0], "to": [0, 170, 0], "duration": 0.35, "style": "Once",
             "tweenGroup": 0, "enabled": False}
    popup = node(a, children=frame(720, 600, depth=10) + [
        node("ttAllOB", children=[
            node("Title", (0, 255), [label("RANK UP!", 560, 52, 13, 34)]),
            node("_Cen_IconRank", (0, 170), [slide, grow], [
                level_icon(t + "/_Cen_IconRank/rankControl_temp", -150, 26),
                node("arrow", (0, 0), [sprite("arrow-right", 32, 40, 13)]),
                level_icon(t + "/_Cen_IconRank/rankControl", 150, 30),
                node("rankEffect", (150, 0), [sprite("star-on", 96, 96, 12)], active=False)])]),
        node("rewardsAllOB", children=[
            node("Rewards_Title", (0, 90), [label("Rewards", 400, 36, 13, 24)]),
            node("Rewards_BG", (0, 25), [sprite("box-bg", 560, 90, 12, spriteType="Sliced")]),
            reward(1), reward(2), reward(3)]),
        node("unlockAllOB", children=[
            node("Gun_Title", (0, -45), [label("NEW UNLOCK", 400, 34, 13, 22)], active=False),
            info("infoGunL", -130), info("infoGunM", 0), info("infoAchR", 130), info("infoAchM", 0)]),
        # Hidden until a gun is shown.
        button("CheckIt_Btn", (-120, -240), "OnShopClick", "CHECK IT", "", depth=14),
        back_key(button("CloseBtn", (120, -240), "OnCloseClick", "OK", "", depth=14))], active=False)
    popup["children"][-2]["active"] = False
    back = node("backAll", components=[sprite("button-black", 2400, 1400, 1, color=[0, 0, 0, 0.6]),
                                       {"type": "UIBoxCollider", "size": [2400, 1400, 0]}], active=False)
    refs = {"allGo": a, "backAll": "backAll", "goldRewardAmount": r + "/Rewards_1/lbNum",
            "rankControl_temp": t + "/_Cen_IconRank/rankControl_temp", "rankControl": t + "/_Cen_IconRank/rankControl",
            "rankEffect": t + "/_Cen_IconRank/rankEffect", "goBtnShop": a + "/CheckIt_Btn",
            "infoGunL": u + "/infoGunL", "infoGunM": u + "/infoGunM", "infoAchR": u + "/infoAchR",
            "infoAchM": u + "/infoAchM", "reward1": r + "/Rewards_1", "reward2": r + "/Rewards_2",
            "reward3": r + "/Rewards_3", "_Cen_IconRank": t + "/_Cen_IconRank", "Rewards_Title": r + "/Rewards_Title",
            "Rewards_BG": r + "/Rewards_BG", "Rewards_1": r + "/Rewards_1", "Rewards_2": r + "/Rewards_2",
            "Rewards_3": r + "/Rewards_3", "Gun_Title": u + "/Gun_Title", "CheckIt_Btn": a + "/CheckIt_Btn",
            "ttAllOB": a + "/ttAllOB", "rewardsAllOB": r, "unlockAllOB": u}
    component = {"type": "UnlockItemUI", **{k: ref(v) for k, v in sorted(refs.items())}, **reward_x}
    return {"name": "3UnlockItemUI", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 180}, component], "children": [back, popup]}


# ---- region map ----

def region_sprite(name, w, h, depth, **extra):
    return sprite(name, w, h, depth, atlas=REGION_ATLAS, **extra)


def texture(w, h, depth, **extra):
    c = {"type": "UITexture", "texture": "", "width": w, "height": h, "depth": depth}
    c.update(extra)
    return c


def region_click(handler, w, h, target=""):
    """A touch box, a button and the message it sends (to the region map at the root by default)."""
    message = {"type": "ButtonMessage", "functionName": handler}
    if target is not None:
        message["target"] = ref(target)
    return [{"type": "UIBoxCollider", "size": [w, h, 0]}, {"type": "UIButton"}, message]


def map_icon():
    """The icon template: the button (the region map swaps its sprites), its picture, name, time,
    the main chain's bar, the special chain's five marks and the PvP download note. The icon pulses
    while its kind is selected."""
    t = "tempMapIcon"
    marks = [node(f"Mark{i}", (-48 + 24 * i, 0), [region_sprite("mark-on", 18, 18, 24)]) for i in range(5)]
    slots = [node(f"Slot{i}", (-48 + 24 * i, 0), [region_sprite("mark-off", 18, 18, 23)]) for i in range(5)]
    icon = {"type": "MapIcon", "iconImage": ref(t + "/iconImage"), "iconName": ref(t + "/iconName"),
            "iconTime": ref(t + "/iconTime"), "progress1": ref(t + "/progress1"), "progress2": ref(t + "/progress2"),
            "downloadInfo": ref(t + "/downloadInfo"), "downloadtext": ref(t + "/downloadInfo/downloadtext")}
    button_ = [{"type": "UIBoxCollider", "size": [110, 110, 0]},
               {"type": "UIButton", "tweenTarget": t + "/iconImage", "disabledColor": [1, 1, 1, 1]},
               {"type": "ButtonMessage", "functionName": "OnMapIconClick"},
               {"type": "ScaleTween", "from": [1, 1, 1], "to": [1.08, 1.08, 1], "duration": 0.6, "style": "PingPong",
                "enabled": False},
               icon]
    return node(t, components=button_, children=[
        node("iconImage", (0, 0), [region_sprite("IconMainOff", 96, 96, 20)]),
        node("iconName", (0, 62), [label("", 160, 30, 22, 22)]),
        node("iconTime", (0, -86), [label("", 180, 26, 22, 18, color=[1, 0.85, 0.4, 1])], active=False),
        node("progress1", (0, -62), [
            {"type": "UIProgressBar", "foreground": t + "/progress1/Fill", "value": 0}], [
            node("Back", (0, 0), [region_sprite("progress-bg", 100, 14, 21, spriteType="Sliced")]),
            node("Fill", (-48, 0), [region_sprite("progress-fg", 96, 10, 22, spriteType="Sliced", pivot="Left")])],
            active=False),
        node("progress2", (0, -62), children=[node("BG", children=slots), node("FG", children=marks)], active=False),
        node("downloadInfo", (0, -40), [region_sprite("panel", 120, 28, 23, spriteType="Sliced")],
             [node("downloadtext", (0, 0), [label("Download", 110, 24, 24, 16)])], active=False)],
        active=False)


def region_map():
    """The region map: a backdrop of the region's picture, the picture itself with the icons on it,
    the region's name between the two arrows, the selected mission's panel (filled by the mission
    panel once it is built) or the lock panel, and the back button. The root carries RegionMap and
    starts hidden; the screen manager shows it."""
    nav, info, lock = "rm_regionNavigater", "rm_infoPanel", "rm_lockPanel"
    name_tweens = [{"type": "ColorTween", "from": [1, 0.8, 0.3, 1], "to": [1, 1, 1, 1], "duration": 0.5},
                   {"type": "ScaleTween", "from": [1.3, 1.3, 1], "to": [1, 1, 1], "duration": 0.3, "ease": "OutBack"}]
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0.05, 0.05, 0.06, 1]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    bg = node("bg", (0, 0), [texture(1280, 720, 1, color=[0.3, 0.3, 0.34, 1]),
                             {"type": "PositionTween", "from": [0, 0, 0], "to": [0, 0, 0], "duration": 0.125,
                              "enabled": False}], [
        # The region's picture and frame go with its icons, which a 4:3 screen moves and shrinks.
        node("rm_iconList", (-150, -20), children=[
            node("regionFrame", (0, 0), [sprite("box-border", 920, 470, 3, spriteType="Sliced")]),
            node("regionBG", (0, 0), [texture(900, 450, 4)]),
            node("iconList")])])
    # The layout is drawn for 1280 x 720; the navigator keeps to the top left and the panels to the
    # right, so a 4:3 screen still shows them whole.
    navigator = anchored(node(nav, (-150, 290), children=[
        node("btnLeft", (-300, 0), [sprite("arrow-left", 40, 60, 12)] + region_click("PrevRegion", 80, 80)),
        node("regionName", (0, 0), [label("", 420, 50, 12, 36)] + name_tweens),
        node("btnRight", (300, 0), [sprite("arrow-right", 40, 60, 12)] + region_click("NextRegion", 80, 80)),
        node("regionHint", (0, -40), [label("", 600, 28, 12, 18, color=[0.9, 0.85, 0.7, 1])])]), "TopLeft", (-150, 290))
    mini = node("regionBG_Mini", (-520, -305), [texture(160, 80, 6)])
    panel_bg = lambda name: node(name, components=[sprite("box-bg", 300, 470, 8, spriteType="Sliced")])
    info_panel = node(info, (480, -20), children=[
        panel_bg("rm_infoPanel_BG"),
        node("infoPanel", children=[
            node("lbMissionType", (0, 190), [label("", 260, 30, 10, 22, color=[1, 0.5, 0, 1])]),
            node("missionNumber", (0, 150), [label("", 260, 36, 10, 28)]),
            node("btnPrevMission", (-115, 150), [sprite("arrow-left", 24, 36, 10)] + region_click("PrevMission", 50, 50)),
            node("btnNextMission", (115, 150), [sprite("arrow-right", 24, 36, 10)] + region_click("NextMission", 50, 50)),
            node("missionDescription", (0, 85), [label("", 260, 70, 10, 16)]),
            node("rewardList", (0, 25), [{"type": "UIGrid", "arrangement": "Horizontal", "cellWidth": 85,
                                          "cellHeight": 40, "pivot": "Center"}]),
            node("requiredScroll", (-130, -25), children=[
                node("requiredList", (0, 0), [{"type": "UIBoxCollider", "center": [130, 0, 0], "size": [340, 50, 0]}])]),
            node("energy", (0, -70), children=[
                node("caption", (-50, 0), [label("Energy", 120, 30, 10, 20, alignment="Left")]),
                node("missionAP", (70, 0), [label("", 80, 30, 10, 24)])]),
            node("items", (0, -115), children=[
                node("grenadeIcon", (-90, 0), [sprite("Icon_Gold0", 28, 28, 10)] + region_click("BuyMoreGreItem", 40, 40)),
                node("grenadeNumber", (-50, 0), [label("0", 60, 26, 10, 20)]),
                node("aidKitIcon", (30, 0), [sprite("Icon_Money0", 28, 28, 10)] + region_click("BuyMoreAidItem", 40, 40)),
                node("aidKitNumber", (70, 0), [label("0", 60, 26, 10, 20)])]),
            node("missionCompleteObj", (0, 120), children=[
                node("missionCompleteText", (0, 0), [label("COMPLETED", 200, 28, 11, 20, color=[0, 1, 0, 1])])],
                 active=False),
            node("startBtn", (0, -180), [sprite("button-green", 220, 70, 10)] + region_click("OnClickStart", 220, 70) +
                 [first_story_step("BtnPlay")],
                 [node("Label", (0, 0), [label("PLAY", 200, 56, 11, 30)])])]),
        node("completepanel", (0, 0), [label("Today's mission is done", 260, 60, 10, 22)], active=False)])
    lock_panel = node(lock, (480, -20), children=[
        panel_bg("rm_lockPanel_BG"),
        node("lockPanel", children=[
            node("lockIcon", (0, 40), [region_sprite("lock", 96, 96, 10)],
                 [node("caption", (0, -80), [label("Win the region before to open it", 260, 60, 10, 20)])]),
            node("lockText", (0, 0), [label("COMING SOON", 260, 60, 10, 30)], active=False)])], active=True)
    # A region's download: the request (never shown by the screen itself) and the running one, in
    # the mission panel's place.
    request = node("CDNRequestDownloadGroup", (480, -20), children=[
        panel_bg("BG"),
        node("Title", (0, 190), [label("DOWNLOAD", 260, 36, 10, 26, color=[1, 0.5, 0, 1])]),
        node("desRequestDownloadScene", (0, 60), [label("", 260, 160, 10, 20)]),
        node("BtnDownload", (0, -180), [sprite("button-green", 220, 70, 10)] + region_click("DownloadCDNClick", 220, 70),
             [node("Label", (0, 0), [label("DOWNLOAD", 200, 56, 11, 26)])])], active=False)
    dl = "CDNDownloadingGroup"
    downloading = node(dl, (480, -20), children=[
        panel_bg("BG"),
        node("downloadingTitle", (0, 190), [label("", 260, 36, 10, 26, color=[1, 0.5, 0, 1])]),
        node("downloadingDes", (0, 90), [label("", 260, 120, 10, 18)]),
        node("downloadingBar", (0, -40), [{"type": "UIProgressBar", "foreground": dl + "/downloadingBar/Fill", "value": 0}], [
            node("Back", (0, 0), [region_sprite("progress-bg", 244, 16, 11, spriteType="Sliced")]),
            node("Fill", (-118, 0), [region_sprite("progress-fg", 236, 10, 12, spriteType="Sliced", pivot="Left")])]),
        node("downloadingProcessNumber", (0, -75), [label("", 200, 30, 10, 20)]),
        node("downloadingFakeDes", (0, -120), [label("", 260, 50, 10, 16, color=[0.9, 0.85, 0.7, 1])])], active=False)
    promo = node("btnPromoPack", (-570, 170), [sprite("button-green", 120, 50, 14)] + region_click("PromoPack_OnClick", 120, 50),
                 [node("btnPromoPack_Timer", (0, 0), [label("", 110, 30, 15, 16)])], active=False)
    # The farm story sends a player back to the world map's gun shop: without a shotgun for the
    # farm, and with the shotgun still in hand for the main missions after it.
    back = anchored(node("rm_BtnBack", (-570, 310), [sprite("button-black", 120, 56, 14), {"type": "BackHWMine"}] +
                         region_click("OnClickBack", 120, 56) + [story_step(2, "ONCLICK_REGION_BACK_FARM"),
                                                                 story_step(2, "ONCLICK_REGION_BACK_RIFLE")],
                         [node("Label", (0, 0), [label("BACK", 100, 40, 15, 24)])]),
                    "TopLeft", (-570, 310))
    cheat = node("btncheat_unlockallregion", (-570, 240), [sprite("button-black", 120, 44, 14)] +
                 region_click("OnClickUnlockAllRegion", 120, 44), [node("Label", (0, 0), [label("CLEAN", 100, 34, 15, 18)])],
                 active=False)
    waiting = node("regionWaitingIcon", (-150, -20), [sprite("spinner", 48, 48, 20)], active=False)
    hidden = [node(n, active=False) for n in ("popupEquipDrone", "waitingPopup")]
    # The gun warning is its own template, kept hidden in the screen until a start needs it.
    hidden.append({"template": "Prefab/UI/Map/BattleRequireWarning", "name": "battleRequireWarning", "active": False})
    drone = node("droneSlot", (330, -160), [sprite("box-bg", 70, 70, 12, spriteType="Sliced")] + region_click("MoreDroneClick", 70, 70),
                 [node("DroneIcon", (0, 0), [region_sprite("IconWorldOpsOff", 56, 56, 13)]),
                  node("specialBulletNumber", (0, -30), [label("", 70, 22, 14, 16)], active=False)], active=False)
    register = node("popupRegisterWO", (0, 0), [sprite("button-black", 2400, 1400, 30, color=[0, 0, 0, 0.6]),
                                                {"type": "UIBoxCollider", "size": [2400, 1400, 0]}], [
        node("Box", (0, 0), [sprite("box-bg", 520, 300, 31, spriteType="Sliced")]),
        node("Title", (0, 100), [label("YOUR ALIAS", 460, 44, 32, 30)]),
        node("Input", (0, 20), [sprite("box-border", 400, 56, 32, spriteType="Sliced"),
                                {"type": "UIBoxCollider", "size": [400, 56, 0]},
                                {"type": "UIInput", "label": "popupRegisterWO/Input/Label", "characterLimit": 16}],
             [node("Label", (0, 0), [label("", 380, 44, 33, 26)])]),
        node("Notice", (0, -30), [label("", 460, 30, 32, 18, color=[1, 0.4, 0.3, 1])]),
        node("BtnOk", (110, -100), [sprite("button-green", 180, 56, 32)] + region_click("DoRegisterWO", 180, 56),
             [node("Label", (0, 0), [label("OK", 160, 40, 33, 24)])]),
        node("BtnClose", (-110, -100), [sprite("button-black", 180, 56, 32)] + region_click("ClosePopupRegisterWO", 180, 56),
             [node("Label", (0, 0), [label("CLOSE", 160, 40, 33, 24)])])], active=False)
    reward_cell = node("tempRewardItem", children=[
        node("Icon", (-20, 0), [sprite("Icon_Money1", 40, 40, 12, atlas="Atlas/Result")]),
        node("Amount", (0, 0), [label("", 80, 26, 13, 18)])], active=False)
    require_cell = node("tempRequiredItem", children=[
        node("icon", (0, 0), [sprite("icon_damage", 40, 40, 12, atlas="Atlas/BattleEntry")]),
        node("status", (18, 18), [sprite("recommendStatus_Ok", 20, 20, 13, atlas="Atlas/BattleEntry")]),
        node("value", (0, -26), [label("", 80, 22, 13, 16)])], active=False)
    refs = {"iconList": "bg/rm_iconList/iconList", "tempMapIcon": "tempMapIcon", "regionBG": "bg/rm_iconList/regionBG",
            "bg": "bg", "regionBG_Mini": "regionBG_Mini", "regionWaitingIcon": "regionWaitingIcon",
            "regionName": nav + "/regionName", "regionHint": nav + "/regionHint",
            "btnLeft": nav + "/btnLeft", "btnRight": nav + "/btnRight",
            "missionNumber": info + "/infoPanel/missionNumber", "missionAP": info + "/infoPanel/energy/missionAP",
            "missionDescription": info + "/infoPanel/missionDescription",
            "lbMissionType": info + "/infoPanel/lbMissionType",
            "grenadeNumber": info + "/infoPanel/items/grenadeNumber",
            "aidKitNumber": info + "/infoPanel/items/aidKitNumber",
            "btnPrevMission": info + "/infoPanel/btnPrevMission", "btnNextMission": info + "/infoPanel/btnNextMission",
            "missionCompleteObj": info + "/infoPanel/missionCompleteObj", "infoPanel": info + "/infoPanel",
            "startBtn": info + "/infoPanel/startBtn", "completepanel": info + "/completepanel",
            "lockPanel": lock + "/lockPanel", "lockIcon": lock + "/lockPanel/lockIcon",
            "lockText": lock + "/lockPanel/lockText", "btncheat_unlockallregion": "btncheat_unlockallregion",
            "droneSlot": "droneSlot", "popupEquipDrone": "popupEquipDrone",
            "battleRequireWarning": "battleRequireWarning", "waitingPopup": "waitingPopup",
            "rm_BtnBack": "rm_BtnBack", "rm_regionNavigater": nav, "rm_infoPanel": info,
            "rm_infoPanel_BG": info + "/rm_infoPanel_BG", "rm_lockPanel": lock, "rm_lockPanel_BG": lock + "/rm_lockPanel_BG",
            "rm_iconList": "bg/rm_iconList", "rewardList": info + "/infoPanel/rewardList",
            "tempRewardItem": "tempRewardItem", "requiredList": info + "/infoPanel/requiredScroll/requiredList",
            "tempRequiredItem": "tempRequiredItem",
            "missionCompleteText": info + "/infoPanel/missionCompleteObj/missionCompleteText",
            "DroneIcon": "droneSlot/DroneIcon", "specialBulletNumber": "droneSlot/specialBulletNumber",
            "popupRegisterWO": "popupRegisterWO", "inputAliasNameWO": "popupRegisterWO/Input",
            "lblAliasNameRequestNotice": "popupRegisterWO/Notice",
            "CDNRequestDownloadGroup": "CDNRequestDownloadGroup", "PlayableGroup": info, "CDNDownloadingGroup": dl,
            "desRequestDownloadScene": "CDNRequestDownloadGroup/desRequestDownloadScene",
            "downloadingTitle": dl + "/downloadingTitle", "downloadingDes": dl + "/downloadingDes",
            "downloadingBar": dl + "/downloadingBar", "downloadingProcessNumber": dl + "/downloadingProcessNumber",
            "downloadingFakeDes": dl + "/downloadingFakeDes", "btnPromoPack": "btnPromoPack",
            "btnPromoPack_Timer": "btnPromoPack/btnPromoPack_Timer"}
    for panel in (info_panel, lock_panel, request, downloading):
        anchored(panel, "TopRight", (480, -20))
    anchored(drone, "TopRight", (330, -160))
    anchored(mini, "BottomLeft", (-520, -305))
    component = {"type": "RegionMap", **{k: ref(v) for k, v in sorted(refs.items())}}
    return {"name": "2RegionMap", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 100}, component],
            "children": [backdrop, bg, mini, navigator, info_panel, lock_panel, request, downloading, back, cheat, promo,
                         waiting, drone] + hidden +
                        [register, map_icon(), reward_cell, require_cell]}


def selling_ap_box():
    """The energy top-up box: a gold half (full refill) and a video half (one point), each with the
    energy icon, and a closing button. The root carries SellingAPBox and starts hidden."""
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0, 0, 0, 0.6]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    buy = node("buy", (-140, -10), [sprite("box-bg", 250, 260, 12, spriteType="Sliced")], [
        node("icon", (0, 60), [region_sprite("energy", 64, 64, 13)]),
        node("goldRefillNumAP", (0, 0), [label("+ 0", 200, 36, 13, 26)]),
        node("btnGold", (0, -80), [sprite("button-green", 190, 60, 13)] + region_click("OnRefillByGoldClick", 190, 60), [
            node("goldIcon", (-60, 0), [sprite("Icon_Gold0", 28, 28, 14)]),
            node("goldPrice", (15, 0), [label("0", 120, 40, 14, 26)])])])
    ads = node("ads", (140, -10), [sprite("box-bg", 250, 260, 12, spriteType="Sliced")], [
        node("icon", (0, 60), [region_sprite("energy", 64, 64, 13)]),
        node("amount", (0, 0), [label("+ 1", 200, 36, 13, 26)]),
        node("btnAds", (0, -80), [sprite("button-green", 190, 60, 13)] + region_click("OnIncreaseAPByVideoAdsClick", 190, 60),
             [node("lbDesAds", (0, 0), [label("", 180, 40, 14, 20)])])])
    close = back_key(node("btnClose", (270, 160), [sprite("button-black", 56, 56, 14)] + region_click("Hide", 56, 56),
                          [node("Label", (0, 0), [label("X", 40, 40, 15, 26)])]))
    refs = {"iconEnergyPanelBuy": "buy/icon", "iconEnergyPanelAds": "ads/icon", "goldPrice": "buy/btnGold/goldPrice",
            "goldRefillNumAP": "buy/goldRefillNumAP", "btnAds": "ads/btnAds", "adsBg": "ads/btnAds",
            "lbDesAds": "ads/btnAds/lbDesAds"}
    component = {"type": "SellingAPBox", **{k: ref(v) for k, v in sorted(refs.items())}}
    return {"name": "SellingAPPopup", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300}, component],
            "children": [backdrop] + frame(600, 380, depth=10) +
                        [node("Title", (0, 150), [label("ENERGY", 400, 44, 13, 30)]), buy, ads, close]}


# ---- special operations ----

SPEC_OPS_CARD = (280, 160)


def spec_ops_intro():
    """The special-operations panel: the region's backdrop, the strip of five mission cards (picture,
    title, check mark, placeholder) laid one card width apart so that the strip at x = 75 - 310 (m - 1)
    puts card m where the big picture shows, the big picture with its done stamp, title and
    description, the next button and the end-of-region dialog. The root carries SpecOpsIntro and
    starts hidden."""
    size = 310
    w, h = SPEC_OPS_CARD
    cards = []
    for i in range(1, 6):
        cards.append(node(f"card{i}", ((i - 1) * size, 0), [sprite("box-bg", w + 16, h + 70, 12, spriteType="Sliced")], [
            node("picture", (0, 20), [sprite(f"SpecOps{i}", w, h, 13, atlas="RegionBGs/SpecOpsRegion1")]),
            node("none", (0, 20), [sprite("box-border", w, h, 13, spriteType="Sliced", color=[0.3, 0.3, 0.3, 1])],
                 active=False),
            node("title", (0, -84), [label("", w, 32, 14, 22)]),
            node("check", (w // 2 - 24, h // 2 - 4), [sprite("icon-check3", 44, 44, 15)], active=False)]))
    strip = node("listspecops", (-2 * size, 0), [
        sprite("button-black", 10, 10, 11, color=[0, 0, 0, 0]),
        {"type": "PositionTween", "from": [0, 0, 0], "to": [0, 0, 0], "enabled": False},
        {"type": "AlphaTween", "from": 1, "to": 1, "isEffectAll": True, "enabled": False}], cards)
    detail = node("specOpsDetail", (75, 0), [sprite("SpecOps1", 420, 240, 20, atlas="RegionBGs/SpecOpsRegion1"),
                                             {"type": "ScaleTween", "enabled": False}], active=False)
    done = node("goSpecOpsDone", (75, 0), [region_sprite("stamp-done", 220, 96, 24),
                                           {"type": "ScaleTween", "enabled": False}], active=False)
    none = node("goSpecOpsNone", (75, 0), [sprite("box-border", 420, 240, 19, spriteType="Sliced")], active=False)
    detail_title = node("lbSpecOpsDetailMissionId", (75, 160), [label("", 500, 44, 21, 32)])
    info = node("lbSpecOpsInfo", (75, -175), [label("", 700, 60, 21, 22),
                                              {"type": "AlphaTween", "from": 0, "to": 1, "enabled": False}], active=False)
    nxt = node("btnnext", (430, -270), [sprite("button-green", 200, 64, 21),
                                         {"type": "AlphaTween", "from": 0, "to": 1, "enabled": False}] +
               region_click("StartSpecOps", 200, 64), [node("Label", (0, 0), [label("NEXT", 180, 50, 22, 26)])],
               active=False)
    dialog = node("Dialog", (0, 0), [], [
        node("back", (0, 0), [sprite("box-bg", 640, 220, 30, spriteType="Sliced")]),
        node("textdialog", (0, 0), [label("", 600, 180, 31, 24)])], active=False)
    backdrop = node("backdrop", components=[sprite("button-black", 2400, 1400, 0, color=[0.04, 0.04, 0.05, 1]),
                                            {"type": "UIBoxCollider", "size": [2400, 1400, 0]}])
    bg = node("regionBG", (0, 0), [texture(1280, 720, 1, color=[0.35, 0.35, 0.38, 1])])
    heading = node("Title", (0, 300), [label("SPECIAL OPERATIONS", 600, 50, 21, 34, color=[1, 0.85, 0.4, 1])])
    refs = {"listspecops": "listspecops", "btnnext": "btnnext", "specOpsDetail": "specOpsDetail",
            "goSpecOpsDone": "goSpecOpsDone", "goSpecOpsNone": "goSpecOpsNone",
            "lbSpecOpsDetailMissionId": "lbSpecOpsDetailMissionId", "lbSpecOpsInfo": "lbSpecOpsInfo",
            "regionBG": "regionBG", "Dialog": "Dialog", "textdialog": "Dialog/textdialog", "soi_Dialog": "Dialog"}
    component = {"type": "SpecOpsIntro", **{k: ref(v) for k, v in sorted(refs.items())},
                 "specOps": [ref(f"listspecops/card{i}/picture") for i in range(1, 6)],
                 "lbSpecOpsMissionIds": [ref(f"listspecops/card{i}/title") for i in range(1, 6)],
                 "goChecks": [ref(f"listspecops/card{i}/check") for i in range(1, 6)],
                 "goNones": [ref(f"listspecops/card{i}/none") for i in range(1, 6)]}
    return {"name": "SpecOpsIntro", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 150}, component],
            "children": [backdrop, bg, heading, strip, none, detail, done, detail_title, info, nxt, dialog]}


# A mission card's picture: dusk sky, a skyline and the mission's mark (a moon, fire, searchlights...).
SPEC_OPS_SKIES = [([36, 40, 70], [150, 90, 60]), ([20, 24, 40], [70, 60, 90]), ([60, 30, 30], [200, 110, 50]),
                  ([24, 44, 52], [90, 130, 120]), ([10, 10, 18], [120, 40, 40])]


def spec_ops_recipe(region):
    w, h = SPEC_OPS_CARD
    sprites = []
    for i, (top, bottom) in enumerate(SPEC_OPS_SKIES, start=1):
        layers = [{"shape": "gradient", "x": 0, "y": 0, "width": w, "height": h, "color": top + [255], "to": bottom + [255]},
                  {"shape": "disc", "x": 30 + 40 * i, "y": 14 + 4 * i, "width": 34, "height": 34,
                   "color": [240, 230, 190, 255] if i % 2 else [250, 120, 40, 255]}]
        for k in range(7):
            bw, bh = 26 + (k * 7 + i * 5) % 20, 40 + (k * 29 + i * 13) % 60
            layers.append({"shape": "rect", "x": 8 + k * 39, "y": h - bh, "width": bw, "height": bh,
                           "color": [18 + 4 * k, 18 + 3 * k, 22 + 2 * i, 255]})
        layers.append({"shape": "frame", "x": 0, "y": 0, "width": w, "height": h, "thickness": 4,
                       "color": [176, 150, 96, 255], "fill": [0, 0, 0, 0]})
        sprites.append({"name": f"SpecOps{i}", "shape": "layers", "width": w, "height": h, "layers": layers})
    return f"SpecOpsRegion{region}", {"atlas": f"SpecOpsRegion{region}", "padding": 2, "sprites": sprites}


# ---- atlas recipes ----

ICON_KINDS = [("Main", "M", [214, 92, 40]), ("Special", "S", [150, 70, 190]), ("Farm", "F", [70, 160, 70]),
              ("Trial", "T", [220, 170, 40]), ("WorldOps", "W", [60, 120, 210]), ("PvP", "P", [200, 50, 60])]


def map_atlas_recipe():
    """The map icons: a bright disc with the kind's letter when selected, a dim one otherwise; the
    bar, the marks, the lock and the small panel."""
    sprites = []
    for kind, letter, rgb in ICON_KINDS:
        dim = [c * 55 // 100 for c in rgb]
        for name, fill, ink in ((f"Icon{kind}", rgb, [255, 255, 255]), (f"Icon{kind}Off", dim, [220, 214, 200])):
            sprites.append({"name": name, "shape": "text", "text": letter, "font": FONT, "size": 52,
                            "color": ink + [255], "fill": fill + [255], "radius": 48, "width": 96, "height": 96})
    sprites += [
        {"name": "progress-bg", "shape": "rounded", "width": 32, "height": 14, "radius": 6, "color": [30, 28, 26, 230],
         "border": [7, 6, 7, 6]},
        {"name": "progress-fg", "shape": "rounded", "width": 32, "height": 10, "radius": 4, "color": [240, 160, 40, 255],
         "border": [5, 4, 5, 4]},
        {"name": "mark-on", "shape": "disc", "width": 18, "height": 18, "color": [250, 200, 40, 255]},
        {"name": "mark-off", "shape": "disc", "width": 18, "height": 18, "color": [60, 56, 50, 255]},
        {"name": "lock", "shape": "text", "text": "LOCK", "font": FONT, "size": 26, "color": [240, 230, 210, 255],
         "fill": [90, 84, 70, 255], "radius": 12, "width": 96, "height": 96},
        {"name": "panel", "shape": "rounded", "width": 32, "height": 24, "radius": 6, "color": [20, 20, 24, 220],
         "border": [8, 8, 8, 8]},
        {"name": "stamp-done", "shape": "text", "text": "DONE", "font": FONT, "size": 56, "color": [220, 40, 30, 255],
         "fill": [0, 0, 0, 0], "radius": 10, "width": 220, "height": 96},
    ]
    # The energy of each pool: main, world ops, PvP.
    for name, rgb in (("energy", [250, 200, 40]), ("energyWO", [60, 150, 230]), ("energyPVP", [220, 60, 70])):
        sprites.append({"name": name, "shape": "text", "text": "E", "font": FONT, "size": 40, "color": [30, 26, 20, 255],
                        "fill": rgb + [255], "radius": 30, "width": 64, "height": 64})
    return {"atlas": "MapAtlas", "padding": 2, "sprites": sprites}


# A region's picture: ground, water, roads, blocks and a park, drawn on a 1024 x 512 canvas.
REGION_LOOKS = {
    1: {"ground": ([92, 108, 70], [50, 64, 42]), "water": [56, 92, 126], "road": [150, 140, 118],
        "blocks": [[126, 112, 96], [142, 92, 70], [104, 102, 112]], "park": [70, 122, 60]},
    2: {"ground": ([186, 194, 204], [122, 132, 148]), "water": [46, 74, 112], "road": [96, 100, 108],
        "blocks": [[88, 96, 110], [150, 80, 70], [70, 76, 84]], "park": [210, 216, 224]},
}
BLOCKS = [(60, 40, 140, 90), (240, 60, 110, 70), (420, 30, 150, 110), (720, 50, 120, 90), (860, 210, 120, 70),
          (90, 220, 120, 60), (380, 220, 160, 60), (120, 380, 170, 90), (470, 380, 120, 100), (660, 400, 110, 80)]


def region_layers(region, scale):
    look = REGION_LOOKS[region]
    s = lambda v: max(1, int(round(v * scale)))
    top, bottom = look["ground"]
    layers = [{"shape": "gradient", "x": 0, "y": 0, "width": s(1024), "height": s(512), "color": top + [255],
               "to": bottom + [255]},
              {"shape": "rect", "x": 0, "y": s(318), "width": s(1024), "height": s(40), "color": look["water"] + [255]},
              {"shape": "rect", "x": s(612), "y": 0, "width": s(36), "height": s(330), "color": look["water"] + [255]},
              {"shape": "rect", "x": 0, "y": s(182), "width": s(1024), "height": s(14), "color": look["road"] + [255]},
              {"shape": "rect", "x": s(330), "y": 0, "width": s(14), "height": s(512), "color": look["road"] + [255]},
              {"shape": "disc", "x": s(800), "y": s(330), "width": s(170), "height": s(170), "color": look["park"] + [255]}]
    for i, (x, y, w, h) in enumerate(BLOCKS):
        colour = look["blocks"][i % len(look["blocks"])]
        layers.append({"shape": "rounded", "x": s(x), "y": s(y), "width": s(w), "height": s(h), "radius": s(8),
                       "color": colour + [255]})
    return layers


def region_picture_recipe(region, variant):
    """"RegionBG_<id>": the region; "_lock": the same darkened behind its lock; "_info": a small one."""
    scale = 0.25 if variant == "_info" else 1.0
    w, h = int(1024 * scale), int(512 * scale)
    layers = region_layers(region, scale)
    if variant == "_lock":
        layers.append({"shape": "rect", "x": 0, "y": 0, "width": w, "height": h, "color": [8, 8, 12, 170]})
    layers.append({"shape": "frame", "x": 0, "y": 0, "width": w, "height": h, "thickness": max(2, int(6 * scale)),
                   "color": [176, 150, 96, 255], "fill": [0, 0, 0, 0]})
    name = f"RegionBG_{region}{variant}"
    # One sprite filling its power-of-two sheet, so the picture is the whole image.
    return name, {"atlas": name, "padding": 0,
                  "sprites": [{"name": name, "shape": "layers", "width": w, "height": h, "layers": layers}]}


def write_region_recipe(relative, recipe):
    path = ROOT / "tools" / "atlas" / "recipes" / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(recipe, indent=1) + "\n", encoding="utf-8")


def write_recipe(relative, document):
    path = ROOT / relative
    path.write_text(json.dumps(document, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    write("Prefab/UI/GuiManager/_UICamera/3UnlockItemUI.json", level_up())
    write("Prefab/UI/GuiManager/_UICamera/2RegionMap.json", region_map())
    write("Prefab/UI/GuiManager/_UICamera/SellingAPPopup.json", selling_ap_box())
    write("Prefab/UI/GuiManager/_UICamera/SpecOpsIntro.json", spec_ops_intro())
    name, recipe = spec_ops_recipe(1)
    write_region_recipe(f"RegionBGs/{name}.json", recipe)
    write_region_recipe("MapAtlas.json", map_atlas_recipe())
    for region in sorted(REGION_LOOKS):
        for variant in ("", "_lock", "_info"):
            name, recipe = region_picture_recipe(region, variant)
            write_region_recipe(f"RegionBGs/{name}.json", recipe)
    write("Prefab/UI/GuiManager/_UICamera/0BigMap.json", world_map())
    write("Prefab/UI/BigMap/PointOnMap.json", map_point())
    write_recipe("tools/atlas/recipes/WorldMap.json", atlas_recipe())
