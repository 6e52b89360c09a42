#!/usr/bin/env python3
"""Writes the battle HUD's screen templates (content/Prefab/UI/...): the HUD itself (MainUI), the
shot pop-up panel, the combo, the radar, the floating health bar (HPBarZB), the wave banner and the
hit splashes over the view (content/Effects/...).

Sprites come from the HUD atlas (Atlas/Hud, recipe tools/atlas/recipes/Hud.json). The crosshair
and lock-on templates written by tools/effect_content/make_effects.py are embedded in the HUD.
Rerunning gives the same files.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
UI = ROOT / "content" / "Prefab" / "UI"
ATLAS = "Atlas/Hud"
LAYER = 5


def ref(path):
    return {"ref": path}


def node(name, pos=(0, 0), components=(), children=(), active=True, scale=None):
    n = {"name": name, "layer": LAYER, "position": [pos[0], pos[1], 0]}
    if scale is not None:
        n["scale"] = [scale, scale, scale]
    if not active:
        n["active"] = False
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def sprite(name, w, h, depth=10, **extra):
    c = {"type": "UISprite", "atlas": ATLAS, "spriteName": name, "width": w, "height": h, "depth": depth}
    c.update(extra)
    return c


def label(text, w, h, depth=12, size=22, **extra):
    c = {"type": "UILabel", "text": text, "fontSize": size, "width": w, "height": h, "depth": depth,
         "overflow": "ShrinkContent"}
    c.update(extra)
    return c


def anchor(side, x=0, y=0):
    return {"type": "UIAnchor", "side": side, "pixelOffset": [x, y]}


def click_button(name, pos, sprite_name, size, icon=None, caption=None, active=True, children=()):
    """A HUD button: its click goes to the HUD's click table by the button's name."""
    comps = [sprite(sprite_name, size[0], size[1], 10),
             {"type": "UIBoxCollider", "size": [size[0], size[1], 0]},
             {"type": "UIButton"},
             {"type": "ButtonMessage", "target": ref(""), "functionName": "OnClick"}]
    kids = []
    if icon:
        kids.append(node("Icon", (0, 0), [sprite(icon, icon_size(icon)[0], icon_size(icon)[1], 11)]))
    if caption is not None:
        kids.append(node("Label", (0, 0), [label(caption, size[0] - 8, size[1] - 6, 12, 16)]))
    kids.extend(children)
    return node(name, pos, comps, kids, active=active)


def icon_size(name):
    return {"icon-reload": (26, 32), "icon-grenade": (26, 32), "icon-aid": (30, 38), "icon-pause": (30, 32),
            "icon-switch": (34, 28), "icon-run": (34, 28)}.get(name, (28, 28))


def bar(name, pos, width, height, fore_sprite, active=True, thumb=False, children=()):
    """A MyProgressBar: the fore scales along x from the bar's left end."""
    kids = [node("Back", (0, 0), [sprite("bar-back", width + 6, height + 6, 10, spriteType="Sliced")]),
            node("Fore", (-width / 2, 0), [sprite(fore_sprite, width, height, 11, pivot="Left")])]
    props = {"type": "MyProgressBar", "back": ref(f"{{base}}/Back"), "fore": ref(f"{{base}}/Fore"), "Value": 1.0}
    if thumb:
        kids.append(node("Thumb", (width / 2, 0), [sprite("thumb", 14, 14, 12)]))
    kids.extend(children)
    return node(name, pos, [props], kids, active=active)


def fix_bar_refs(tree, path=""):
    """Writes each bar's own path (from the root, which has none) into its back/fore references."""
    for c in tree.get("components", []):
        for k, v in list(c.items()):
            if isinstance(v, dict) and "ref" in v and "{base}" in v["ref"]:
                c[k] = ref(v["ref"].replace("{base}", path).lstrip("/"))
    for child in tree.get("children", []):
        fix_bar_refs(child, f"{path}/{child['name']}" if path else child["name"])
    return tree


def reroot(value, prefix):
    """References inside an embedded template, made relative to the HUD's root."""
    if isinstance(value, dict):
        if set(value) == {"ref"}:
            return ref(f"{prefix}/{value['ref']}" if value["ref"] else prefix)
        return {k: reroot(v, prefix) for k, v in value.items()}
    if isinstance(value, list):
        return [reroot(v, prefix) for v in value]
    return value


def load_template(name, prefix):
    data = json.loads((UI / f"{name}.json").read_text())
    return reroot(data, prefix)


# --- the HUD ---

def main_ui():
    W = lambda *p: "/".join(p)
    top_left = node("TopLeft", components=[anchor("TopLeft")], children=[
        node("HpGroup", (190, -36), [], [
            node("HpIcon", (-170, 0), [sprite("icon-aid", 30, 38, 12)]),
            bar("HP_Bar", (0, 0), 300, 20, "bar-hp"),
            bar("ArmorBar", (0, -22), 300, 6, "bar-armor"),
        ]),
    ])
    top = node("Top", components=[anchor("Top")], children=[
        bar("MissionProgress", (0, -34), 300, 12, "bar-progress", thumb=True, children=[
            node("SkullIcon", (-170, 0), [sprite("icon-skull", 18, 18, 12)])]),
        node("Boss", (0, -34), [], [bar("BossHP", (0, 0), 360, 14, "bar-boss"),
                                   bar("BossAP", (0, -14), 360, 5, "bar-armor")], active=False),
        # The PvP match's last ten seconds blink the line red.
        node("ChallengeObjective", (0, -78), [label("", 420, 48, 12, 20),
                                              {"type": "ColorTween", "from": [1, 1, 1, 1], "to": [1, 0.2, 0.2, 1],
                                               "duration": 0.5, "style": "PingPong", "enabled": False}],
             active=False),
        node("EndlessProcess", (0, -70), [{"type": "EndlessProcessUI", "lbWave": ref("Top/EndlessProcess/lbWave"),
                                           "lbNumOfGold": ref("Top/EndlessProcess/Rewards/Gold/lbNumber"),
                                           "lbNumOfCash": ref("Top/EndlessProcess/Rewards/Cash/lbNumber"),
                                           "grRewardFirst": ref("Top/EndlessProcess/Rewards"),
                                           "goRewardGold": ref("Top/EndlessProcess/Rewards/Gold"),
                                           "goRewardCash": ref("Top/EndlessProcess/Rewards/Cash"),
                                           "goRewardBox": ref("Top/EndlessProcess/Rewards/Box")}], [
            node("Back", (0, 0), [sprite("panel", 260, 60, 9, spriteType="Sliced")]),
            node("lbWave", (-60, 0), [label("WAVE: 1", 120, 30, 12, 22)]),
            node("Rewards", (70, 0), [], [
                node("Gold", (-30, 0), [sprite("icon-gold", 20, 20, 11)], [node("lbNumber", (0, -18), [label("0", 60, 18, 12, 14)])]),
                node("Cash", (10, 0), [sprite("icon-cash", 24, 16, 11)], [node("lbNumber", (0, -18), [label("0", 60, 18, 12, 14)])]),
                node("Box", (50, 0), [sprite("icon-box", 28, 24, 11)], active=False)]),
        ], active=False),
        node("ScoreGroup", (0, -110), [], [
            node("lbScore", (0, 0), [label("0", 200, 30, 12, 24)]),
            node("ScoreIcon", (60, 0), [sprite("icon-skull", 18, 18, 12)]),
            node("lbWorldOpsTime", (0, -30), [label("00:00", 120, 26, 12, 22)], active=False),
            # The equipped mods' icons; the first child is the template.
            node("HudModGrid", (0, -75), [{"type": "UIGrid", "cellWidth": 60, "cellHeight": 60, "pivot": "Center"}], [
                node("ModIcon", (0, 0), [{"type": "ModItemInBattle", "BG": ref("Top/ScoreGroup/HudModGrid/ModIcon"),
                                          "icon": ref("Top/ScoreGroup/HudModGrid/ModIcon/icon"),
                                          "effect": ref("Top/ScoreGroup/HudModGrid/ModIcon/effect")},
                                         sprite("Upgradeable", 52, 52, 11, atlas="Atlas/LootBox", spriteType="Sliced")], [
                    node("icon", (0, 0), [sprite("mod_instant_reload", 40, 40, 12, atlas="Atlas/LootBox")]),
                    node("effect", (0, 0), [sprite("Upgradeable", 56, 56, 13, atlas="Atlas/LootBox",
                                                   spriteType="Sliced", color=[1, 0.9, 0.4, 0])])], active=False)]),
        ], active=False),
        node("ARScore", (0, -110), [{"type": "ARScoreUI", "Multi": ref("Top/ARScore/Multi"), "Score": ref("Top/ARScore/Score")}], [
            node("Score", (0, 0), [label("0", 160, 30, 12, 26)]),
            node("Multi", (110, 0), [label("x1", 60, 26, 12, 20)])], active=False),
        node("Scanning", (0, -150), [], [
            bar("ScanningProgress", (0, 0), 260, 10, "bar-progress"),
            node("ScanningText", (0, -20), [label("", 260, 22, 12, 16)])], active=False),
        node("DetectPlaneCountdown", (0, -190), [], [
            node("Minute", (-20, 0), [label("00", 40, 26, 12, 22)]),
            node("Second", (20, 0), [label("00", 40, 26, 12, 22)]),
            node("Hint2", (0, -28), [label("", 300, 22, 12, 16)])], active=False),
    ])
    top_right = node("TopRight", components=[anchor("TopRight")], children=[
        click_button("IGMBtn", (-52, -48), "btn-round", (64, 64), icon="icon-pause"),
        node("BtnCapture", (-130, -48), [sprite("btn-round", 48, 48, 10)], active=False),
    ])
    rage_group = node("PowGroup", (100, 250), [], [
        node("PowPanel", (0, 0), [], [
            node("minuteTimePow", (-40, 70), [label("00", 40, 24, 12, 20)]),
            node("secondTimePow", (0, 70), [label("00", 40, 24, 12, 20)]),
            node("milisecondTimePow", (40, 70), [label("00", 40, 24, 12, 20)])], scale=0.0001),
        # The ring's picture drawn through the radial-fill mesh (half-size 48 = the 96-pixel ring).
        node("PowBar", (0, 0), [sprite("rage-ring", 96, 96, 10), {"type": "MeshFilter"},
                                {"type": "QuadRadianAnim", "length": 48, "height": 48}], [
            node("ThumbBar", (0, 0), [], [node("Tip", (0, 48), [sprite("thumb", 14, 14, 13)])]),
            node("ThumbEffect", (0, 48), [sprite("glow", 28, 28, 12)], active=False)], active=False),
        node("PowEffect", (0, 0), [sprite("glow", 130, 130, 9)], active=False),
        click_button("BtnPow", (0, 0), "btn-round", (80, 80), caption="RAGE", active=False),
    ])
    bottom_left = node("BottomLeft", components=[anchor("BottomLeft")], children=[
        click_button("BtnGrenades", (80, 110), "btn-round", (80, 80), icon="icon-grenade", children=[
            node("txtGrenadesCount", (26, -26), [label("0", 40, 24, 13, 18)]),
            node("GrenadeEffect", (0, 0), [sprite("ring", 92, 92, 13)], active=False),
            node("GrenadeCountEffect", (26, -26), [sprite("glow", 30, 30, 12)], active=False)]),
        click_button("BtnAidKit", (180, 110), "btn-round", (80, 80), icon="icon-aid", children=[
            node("txtAidKitCount", (26, -26), [label("0", 40, 24, 13, 18)]),
            node("AidEffect", (0, 0), [sprite("ring", 92, 92, 13)], active=False),
            node("AidCountEffect", (26, -26), [sprite("glow", 30, 30, 12)], active=False)]),
        rage_group,
    ])
    fire_children = [
        node("FireBG", (0, 0), [sprite("btn-fire", 150, 150, 9)]),
        node("FireLabel", (0, 0), [label("FIRE", 100, 30, 12, 24)]),
    ]
    bottom_right = node("BottomRight", components=[anchor("BottomRight")], children=[
        node("RightPanel", (0, 0), [], [
            node("FireBtnPanel", (-130, 170), [], [
                node("FireBtn", (0, 0), [{"type": "UIBoxCollider", "size": [150, 150, 0]},
                                         {"type": "FireBtnEvent", "target": ref("")}], fire_children),
                node("PowFireEffect", (0, 0), [sprite("rage-ring", 170, 170, 8)], active=False),
            ]),
            # The reload button and the magazine's count sit above the fire button, clear of the
            # band across the bottom right where the gun in the player's hands is drawn.
            node("BtnReloadGun", (-290, 290), [], [
                click_button("ReloadBtn", (0, 0), "btn-round", (80, 80), icon="icon-reload", children=[
                    node("ReloadEffect", (0, 0), [sprite("ring", 92, 92, 13)], active=False)])]),
            node("BtnChangGun", (-290, 210), [], [
                click_button("BtnChangeGun", (0, 0), "btn-round", (72, 72), caption="GUN", active=False)]),
            node("BulletIcon", (-196, 265), [sprite("icon-bullet", 8, 22, 11)]),
            node("BulletText", (-130, 265), [label("0/0", 110, 30, 12, 26)]),
            node("GunPic", (-130, 330), [sprite("icon-gun", 72, 22, 11)]),
            # The gun's heat under its picture, and the damage it loses to it.
            node("OverHeat", (-130, 314), [{"type": "OverHeatUIControl", "myProgress": ref("BottomRight/RightPanel/OverHeat/Bar"),
                                           "lbPercentDecr": ref("BottomRight/RightPanel/OverHeat/lbPercentDecr")}], [
                node("Bar", (0, 0), [sprite("bar-back", 72, 6, 10),
                                     {"type": "UIProgressBar", "foreground": "BottomRight/RightPanel/OverHeat/Bar/Fill",
                                      "value": 0.0}], [
                    node("Fill", (-36, 0), [sprite("bar-hp", 72, 6, 11, pivot="Left")])]),
                node("lbPercentDecr", (0, -14), [label("", 120, 18, 12, 14, color=[1.0, 0.35, 0.3, 1.0])])]),
            click_button("BtnFireAR", (-130, 420), "btn-round", (80, 80), caption="AR", active=False),
            click_button("BtnResetAR", (-290, 380), "btn-small", (90, 40), caption="RESET", active=False),
        ]),
    ])
    overlays = node("LowHP", (0, 0), [], [
        node("Left", (0, 0), [anchor("Left", 32, 0), sprite("overlay-red", 720, 64, 5, alpha=0.0)],
             scale=None),
        node("Right", (0, 0), [anchor("Right", -32, 0), sprite("overlay-red", 720, 64, 5, alpha=0.0)]),
        node("Tip", (0, 170), [label("LOW HEALTH", 300, 30, 14, 24, color=[1.0, 0.3, 0.25, 1.0])], active=False),
    ], active=False)
    # The side overlays stand on end.
    overlays["children"][0]["rotation"] = [0, 0, 90]
    overlays["children"][1]["rotation"] = [0, 0, -90]

    def bonus_cell(name, icon, size):
        return node(name, (0, 0), [sprite(icon, size[0], size[1], 31)], [node("lbNumber", (0, -22), [label("0", 80, 22, 32, 18)])])

    wave_bonus = node("WaveRewardPanel", (0, 40), [{"type": "WaveBonusDialog", "lbWave": ref("Center/WaveRewardPanel/lbWave"),
        "goRewardFirst": ref("Center/WaveRewardPanel/RewardFirst"), "goRewardRandom": ref("Center/WaveRewardPanel/RewardRandom"),
        "RewardFirstItems": [ref("Center/WaveRewardPanel/RewardFirst/Gold"), ref("Center/WaveRewardPanel/RewardFirst/Cash")],
        "RewardRandomItems": [ref(f"Center/WaveRewardPanel/RewardRandom/Slot/Cell{i}") for i in range(9)]}], [
        node("Back", (0, 0), [sprite("panel", 300, 160, 30, spriteType="Sliced")]),
        node("lbWave", (0, 56), [label("WAVE BONUS", 260, 30, 32, 22)]),
        node("RewardFirst", (0, -10), [], [bonus_cell("Gold", "icon-gold", (28, 28)), bonus_cell("Cash", "icon-cash", (34, 22))]),
        node("RewardRandom", (0, -10), [], [node("Slot", (0, 0), [], [
            bonus_cell(f"Cell{i}", ["icon-cash", "icon-gold", "icon-grenade", "icon-aid", "icon-box", "icon-bullet",
                                    "icon-reload", "icon-skull", "icon-gun"][i], (26, 26)) for i in range(9)])], active=False),
    ], scale=0.0001)
    # The cells of the first-time row stand side by side.
    wave_bonus["children"][2]["children"][0]["position"] = [-50, 0, 0]
    wave_bonus["children"][2]["children"][1]["position"] = [50, 0, 0]

    target = load_template("TargetPanel", "Center/TargetPanel")
    auto_aim = load_template("AutoTargetCrosshair", "Center/TargetAutoAim")
    auto_aim["name"] = "TargetAutoAim"
    # The AR battle's first-wave aim marks: the HUD copies the hidden template once per aimed zombie.
    marker = {**node("Marker", components=[{"type": "UISprite", "atlas": "Atlas/Crosshair", "spriteName": "AutoLock",
                                              "width": 48, "height": 48, "depth": 20}]), "rotation": [0, 0, 0]}
    crosshairs = {"name": "targetCrosshairParent", "layer": LAYER, "active": False, "children": [
        {"name": "targetCrosshairTemplate", "layer": LAYER,
         "components": [{"type": "AutoTargetCrosshair",
                         "crosshair": ref("Center/targetCrosshairParent/targetCrosshairTemplate/Marker")}],
         "children": [marker], "active": False}]}
    center = node("Center", children=[
        target, auto_aim, crosshairs,
        node("Alert", (0, 100), [label("", 600, 60, 40, 32, color=[1.0, 0.0, 0.0, 1.0])]),
        node("NoticeEmpty", (0, -110), [], [
            node("Back", (0, 0), [sprite("panel", 260, 70, 20, spriteType="Sliced")]),
            node("Text", (0, 12), [label("OUT OF AMMO", 240, 30, 22, 24, color=[1.0, 0.75, 0.3, 1.0])]),
            node("AutoBuy", (0, -16), [label("Auto buy : on", 240, 22, 22, 16)])], active=False),
        click_button("SwitchBtn", (0, -260), "btn-round", (64, 64), icon="icon-switch", active=False),
        wave_bonus,
        # The scope fills the screen's height; black bars close its sides.
        node("SniperZoom", (0, 0), [sprite("scope", 720, 720, 2)], [
            node("MaskLeft", (-1150, 0), [sprite("scope-mask", 1600, 760, 2)]),
            node("MaskRight", (1150, 0), [sprite("scope-mask", 1600, 760, 2)])], active=False),
        # The rifle's zoom: dragged up from the bottom (1X) to the top (9X).
        node("ZoomSlider", (300, 0), [sprite("bar-back", 16, 200, 3), {"type": "UIBoxCollider", "size": [70, 230, 0]},
                                      {"type": "UISlider", "fillDirection": "BottomToTop",
                                       "background": "Center/ZoomSlider", "foreground": "Center/ZoomSlider/Fill",
                                       "thumb": "Center/ZoomSlider/Thumb"}], [
            node("Fill", (0, -100), [sprite("bar-progress", 10, 200, 4, pivot="Bottom")]),
            node("Thumb", (0, -100), [sprite("thumb", 30, 30, 5)]),
            node("ZoomSide", (0, 125), [label("1X", 80, 30, 4, 22)])], active=False),
        overlays,
    ])
    damage = node("Damage", (0, 0), [{"type": "ShowDamage", "textMesh": ref("WorldLayer/Damage"), "timeHide": 1.0},
                                     label("0", 120, 30, 50, 24)], active=False)
    world_layer = node("WorldLayer", components=[{"type": "ShowDamageController", "damage": ref("WorldLayer/Damage"),
                                                  "scaleCrit": 1.5}], children=[damage])

    dev_buttons = ["BtnCheatWin", "LeftBtn", "BtnCheatPow", "BtnMovingSetting", "BtnEndlessRewardBoostCheat",
                   "BtnLight", "BtnOffBullet", "BtnCameraAnim", "BtnEndlessNextWave", "BtnAuto"]
    captions = {"BtnCheatWin": "WIN", "LeftBtn": "LOSE", "BtnCheatPow": "RAGE", "BtnMovingSetting": "NoHit OFF",
                "BtnEndlessRewardBoostCheat": "Boost OFF", "BtnLight": "L", "BtnOffBullet": "BUL",
                "BtnCameraAnim": "CAM", "BtnEndlessNextWave": "NEXT", "BtnAuto": "AUTO"}
    # The second column: the developer screens' openers and zombie removal.
    dev_screens = [("BtnPlayerSetting", "PLAYER"), ("BtnSpawnZombie", "ZQUAL"), ("BtnShowHideSetting", "MODELS"),
                   ("BtnMinus", "-ZB")]
    status = [node("Status", (0, -12), [label("OFF", 60, 14, 12, 12)])]
    cheat = node("CheatPanel", (70, 120), [], [
        click_button(n, (0, -34 * i), "btn-small", (110, 30), caption=captions[n],
                     children=status if n == "BtnAuto" else ()) for i, n in enumerate(dev_buttons)] + [
        click_button(n, (120, -34 * i), "btn-small", (110, 30), caption=c) for i, (n, c) in enumerate(dev_screens)],
        active=False)
    dev = node("Dev", components=[anchor("Left")], children=[cheat])

    root_props = {
        "type": "MainUIEvent",
        "powPanel": ref("BottomLeft/PowGroup/PowPanel"), "powBar": ref("BottomLeft/PowGroup/PowBar"),
        "goPow": ref("BottomLeft/PowGroup/BtnPow"), "powEffect": ref("BottomLeft/PowGroup/PowEffect"),
        "btnGrenadeEffect": ref("BottomLeft/BtnGrenades/GrenadeEffect"),
        "btnAidEffect": ref("BottomLeft/BtnAidKit/AidEffect"),
        "btnReloadEffect": ref("BottomRight/RightPanel/BtnReloadGun/ReloadBtn/ReloadEffect"),
        "thumbBarEffect": ref("BottomLeft/PowGroup/PowBar/ThumbBar"),
        "thumbEffect": ref("BottomLeft/PowGroup/PowBar/ThumbEffect"),
        "powFireEffect": ref("BottomRight/RightPanel/FireBtnPanel/PowFireEffect"),
        "targetPanel": ref("Center/TargetPanel"), "TargetAutoAim": ref("Center/TargetAutoAim"),
        "aidCountEffect": ref("BottomLeft/BtnAidKit/AidCountEffect"),
        "grenadeCountEffect": ref("BottomLeft/BtnGrenades/GrenadeCountEffect"),
        "listSpriteGunInGame": ["icon-gun"], "gunPicIngame": ref("BottomRight/RightPanel/GunPic"),
        "overHeat": ref("BottomRight/RightPanel/OverHeat"),
        "obSwitchDir": ref("Center/SwitchBtn"), "directionObj": ref("Center/SwitchBtn/Icon"), "runSprite": "icon-run",
        "btnChangeGun": ref("BottomRight/RightPanel/BtnChangGun/BtnChangeGun"),
        "btnFireAR": ref("BottomRight/RightPanel/BtnFireAR"),
        "UIPanelStatic_BTRightPanel": ref("BottomRight/RightPanel"),
        "UIPanelStatic_BTRightPanel_BtnChangGun": ref("BottomRight/RightPanel/BtnChangGun"),
        "UIPanelStatic_BTRightPanel_BtnReloadGun": ref("BottomRight/RightPanel/BtnReloadGun"),
        "UIPanelStatic_BTRightPanel_FireBtnPanel": ref("BottomRight/RightPanel/FireBtnPanel"),
        "_btnCapture": ref("TopRight/BtnCapture"),
        "_hideObjsWhenCaptureUI": [ref("TopRight/IGMBtn"), ref("BottomRight/RightPanel")],
        "topLeftPanel": [ref("TopLeft/HpGroup")], "topRightPanel": [ref("TopRight/IGMBtn")],
        "sniperZoom": ref("Center/SniperZoom"), "lsHideForSniperZoom": [ref("Center/TargetPanel")],
        "btnFireBG": ref("BottomRight/RightPanel/FireBtnPanel/FireBtn/FireBG"),
        "zoomSlider": ref("Center/ZoomSlider"), "zoomSide": ref("Center/ZoomSlider/ZoomSide"),
        "sendSliderBar": ref("Center/ZoomSlider"),
        "btnAidKit": ref("BottomLeft/BtnAidKit"), "btnGrenades": ref("BottomLeft/BtnGrenades"),
        "worldLayer": ref("WorldLayer"),
        "HP_Bar": ref("TopLeft/HpGroup/HP_Bar"), "armorBar": ref("TopLeft/HpGroup/ArmorBar"),
        "alert": ref("Center/Alert"), "missionProgress": ref("Top/MissionProgress"),
        "minuteTimePow": ref("BottomLeft/PowGroup/PowPanel/minuteTimePow"),
        "secondTimePow": ref("BottomLeft/PowGroup/PowPanel/secondTimePow"),
        "milisecondTimePow": ref("BottomLeft/PowGroup/PowPanel/milisecondTimePow"),
        "boss": ref("Top/Boss"), "bossHP": ref("Top/Boss/BossHP"), "bossAP": ref("Top/Boss/BossAP"),
        "bulletNum": ref("BottomRight/RightPanel/BulletText"),
        "txtAidKitCount": ref("BottomLeft/BtnAidKit/txtAidKitCount"),
        "txtGrenadesCount": ref("BottomLeft/BtnGrenades/txtGrenadesCount"),
        "tweealphLowHPOB": ref("Center/LowHP"), "tweenLowHPTip": ref("Center/LowHP/Tip"),
        "noticeEmpty": ref("Center/NoticeEmpty"), "noticeEmptyLb": ref("Center/NoticeEmpty/AutoBuy"),
        "DetectPlaneCountdown": ref("Top/DetectPlaneCountdown"),
        "DetectPlaneCountdown_Minute": ref("Top/DetectPlaneCountdown/Minute"),
        "DetectPlaneCountdown_Second": ref("Top/DetectPlaneCountdown/Second"),
        "ScanningProgress": ref("Top/Scanning/ScanningProgress"), "ScanningText": ref("Top/Scanning/ScanningText"),
        "waveBonusDialog": ref("Center/WaveRewardPanel"), "endlessProcess": ref("Top/EndlessProcess"),
        "ChallengeObjective": ref("Top/ChallengeObjective"),
        "goSpecialWeaponChallengeScore": ref("Top/ScoreGroup"), "lbWorldOpsTime": ref("Top/ScoreGroup/lbWorldOpsTime"),
        "HudModGrid": ref("Top/ScoreGroup/HudModGrid"),
        "lbSpecialWeaponChallengeScore": ref("Top/ScoreGroup/lbScore"),
        "SpecialWeaponChallengeScoreIcon": ref("Top/ScoreGroup/ScoreIcon"),
        "ARScore": ref("Top/ARScore"), "ObjsToHideInARBattle": [ref("Top/MissionProgress")],
        "bulletIcon": ref("BottomRight/RightPanel/BulletIcon"), "bulletText": ref("BottomRight/RightPanel/BulletText"),
        "btnResetAR": ref("BottomRight/RightPanel/BtnResetAR"),
        "cheatPanel": ref("Dev/CheatPanel"),
        "effectBehitVenom": SPLASHES["venom"][0], "effectBehitToad": SPLASHES["toad"][0],
        "effectBehitVenomOrgange": SPLASHES["acid"][0],
    }
    tree = node("MainUI", components=[{"type": "UIPanel", "depth": 20}, root_props],
                children=[top_left, top, top_right, bottom_left, bottom_right, center, world_layer, dev,
                          # The first story's battle step ends with the first win.
                          node("FirstStoryWin", components=[{"type": "INodeOnAction", "storyId": 0,
                                                             "controlId": "ACTION_WAIT_FOR_WIN_GAME",
                                                             "_actionType": 5}]),
                          # The first story's aiming step marks the aiming half; the box only shapes the darkening.
                          node("Left", components=[anchor("Left")], children=[
                              node("FirstStoryAim", (300, 40), [
                                  {"type": "UIBoxCollider", "enabled": False, "size": [440, 320, 0]},
                                  {"type": "INodeAimDrag", "storyId": 0, "controlId": "ACTION_DRAG_TO_AIM",
                                   "timeWait": 8}])])])
    return fix_bar_refs(tree)


# --- the smaller screens ---

def shot_popup():
    def popup(name, text, color, active=False):
        return node(name, (0, 150), [{"type": "ShotPopupBonus", "Amount": ref(f"ShotBonus/{name}/Amount"),
                                             "cashicon": ref(f"ShotBonus/{name}/Cash")}], [
            node("Text", (0, 0), [label(text, 260, 36, 40, 28, color=color)]),
            node("Amount", (0, -30), [label("", 120, 26, 40, 20)]),
            node("Cash", (50, -30), [sprite("icon-cash", 24, 16, 40)])], active=active)

    red = [1.0, 0.35, 0.25, 1.0]
    gold = [1.0, 0.85, 0.3, 1.0]
    digits = [node(f"Digit{d}", (0, 0), [label(str(d), 30, 36, 41, 30, color=[1, 1, 1, 1])], active=False) for d in range(10)]
    heads = [node(n, (0, 0), [label(t, 300, 44, 41, 34, color=gold)], active=False)
             for n, t in (("MultiKillText", "MULTI KILL"), ("MegaKillText", "MEGA KILL"),
                          ("HatText", "HAT OFF"), ("ShieldText", "SHIELD OFF"))]
    numbers = node("ParNum", (-45, 200), [{"type": "ParNumControler", "multiKill": ref("ParNum/MultiKillText"),
                                            "megaKill": ref("ParNum/MegaKillText"), "shotoffhat": ref("ParNum/HatText"),
                                            "shotoffshield": ref("ParNum/ShieldText"),
                                            "numParticles": [ref(f"ParNum/Digit{d}") for d in range(10)],
                                            "Space": 30.0, "Duration": 1.2, "Velocity": [0, 40, 0]}], heads + digits)
    kinds = [("HeadShot", "HEAD SHOT", red), ("HeadKill", "HEAD KILL", red), ("HeadKillWorldOps", "HEAD KILL", gold),
             ("MultiKillWorldOps", "MULTI KILL", gold), ("ArmShot", "ARM SHOT", red), ("LegShot", "LEG SHOT", red),
             ("BodyShot", "BODY SHOT", red), ("ShotPVP", "HIT", red), ("HeadShotPVP", "HEAD SHOT", red),
             ("KillPVP", "KILL", gold), ("HeadKillPVP", "HEAD KILL", gold)]
    bonus = node("ShotBonus", (0, 0), [], [popup(n, t, c) for n, t, c in kinds])
    fatal = node("Fatal", (0, 110), [label("CRITICAL", 240, 36, 40, 28, color=gold)], active=False)
    forced = node("ForcedDead", (0, 110), [label("INSTANT KILL", 260, 36, 40, 28, color=gold)], active=False)
    props = {"type": "ShotPopup", "parNumControler": ref("ParNum"), "ShotBonus": ref("ShotBonus"),
             "listParticleSystem": [ref("")] * 2 + [ref("Fatal")] + [ref("")] * 8 + [ref("ForcedDead")]}
    for n, _, _ in kinds:
        props[n] = ref(f"ShotBonus/{n}")
    # Only entries 2 and 11 are bursts; the others name the panel itself and are never shown.
    return node("ShotPopup", components=[{"type": "UIPanel", "depth": 40}, props], children=[bonus, numbers, fatal, forced])


def combo():
    return node("Combo", components=[{"type": "UIPanel", "depth": 41}], children=[
        node("Anchor", components=[anchor("Right", -110, 120)], children=[
            node("Kills", (0, 0), [label("", 120, 40, 41, 30, color=[1.0, 0.85, 0.3, 1.0]),
                                   {"type": "Combo", "kills": ref("Anchor/Kills"), "timeCombo": 3.0}])])])


def rada():
    marker = node("Marker", (0, 0), [{"type": "RadaObjectController", "image": ref("Marker/Arrow")}], [
        node("Arrow", (0, 120), [sprite("radar-mark", 14, 26, 45, color=[1, 1, 1, 0])])], active=False)
    return node("Rada", components=[{"type": "UIPanel", "depth": 45}, {"type": "Rada", "itemPrefab": ref("Marker")}],
                children=[marker])


def hp_bar():
    def small(name, fore, active):
        return node(name, (0, 0), [{"type": "MyProgressBar", "back": ref(f"{name}/Back"), "fore": ref(f"{name}/Fore"), "Value": 1.0}], [
            node("Back", (0, 0), [sprite("bar-back", 66, 10, 30, spriteType="Sliced")]),
            node("Fore", (-30, 0), [sprite(fore, 60, 5, 31, pivot="Left")])], active=active)

    return node("HPBarZB", components=[{"type": "HealthBar"},
                                       {"type": "HealthBarView", "zombieHP": ref("ZombieHP"), "hatHP": ref("HatHP"),
                                        "shieldHP": ref("ShieldHP")}],
                children=[small("ZombieHP", "bar-zombie", True), small("HatHP", "bar-hat", False),
                          small("ShieldHP", "bar-shield", False)])


def wave_completed():
    return node("WaveCompleted", components=[{"type": "UIPanel", "depth": 42},
                                             {"type": "GuiWaveCompletedEvent", "txtWaveCompleted": ref("Text")}],
                children=[node("Text", (0, 160), [label("", 500, 50, 42, 36, color=[1.0, 0.85, 0.3, 1.0])])])


# The hit splashes over the view (venom and acid spit, toad slime): path, tint, hold and fade seconds.
SPLASHES = {
    "venom": ("Effects/HUD/BehitVenom", [0.35, 0.85, 0.2], 1.5, 2.5),
    "acid": ("Effects/AcidOrange", [1.0, 0.55, 0.1], 1.5, 2.5),
    "toad": ("Effects/HUD/BehitToad", [0.5, 0.6, 0.15], 2.0, 2.5),
}
# Blobs of one splash: offset from the crosshair and size, in HUD pixels.
BLOBS = [((0, 0), 260), ((-170, 60), 150), ((150, -80), 180), ((90, 150), 110), ((-120, -140), 130),
         ((230, 90), 80), ((-250, -30), 90)]


def splash(name, tint, hold, fade):
    """A splash on the HUD: it pops out, holds, fades away and then goes back to the effect pool."""
    blobs = [node(f"Blob{i}", pos, [sprite("thumb", size, size, 5, color=tint + [1.0])])
             for i, (pos, size) in enumerate(BLOBS)]
    return node(name, components=[
        {"type": "ScaleTween", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.2, "ease": "OutQuad"},
        {"type": "AlphaTween", "from": 0.85, "to": 0.0, "delay": hold, "duration": fade, "isEffectAll": True},
        {"type": "AutoDespawn", "timeAlive": hold + fade}], children=blobs)


def write_splashes():
    for path, tint, hold, fade in SPLASHES.values():
        out = ROOT / "content" / f"{path}.json"
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(json.dumps(splash(path.rsplit("/", 1)[-1], tint, hold, fade), indent=1) + "\n")


def write(name, tree):
    (UI / f"{name}.json").write_text(json.dumps(tree, indent=1) + "\n")


def main():
    write("MainUI", main_ui())
    write("ShotPopup", shot_popup())
    write("Combo", combo())
    write("Rada", rada())
    write("HPBarZB", hp_bar())
    write("WaveCompleted", wave_completed())
    write_splashes()


if __name__ == "__main__":
    main()
