#!/usr/bin/env python3
"""Writes the player's gun content: the weapon animation table, the hand, gun, grenade and camera
clips (content/Guns/<animName>/), one model per weapon row built from boxes and cylinders, their
materials, the player template (Prefab/Player/Player) and the hit-effect screen; for the loot-box
opening view each gun's display model (<prefabName>_UI beside its model), the gear screen's
figure its held model (<prefabName>_PVP) and its side-on picture
(content/Guns/<picName>/Images/<picName>.png).

Run from anywhere; rerunning gives the same files.
"""
import csv
import json
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
CONTENT = ROOT / "content"
WEAPONS = CONTENT / "Config/AllItem/ConfigWeapon_5.3.txt"
ANIM_TABLE = CONTENT / "Config/AllItem/ConfigWeaponAnimation_5.3.txt"

# One look per animation set: clip lengths (s), whether it loops while firing (three-step),
# the muzzle flash, its sounds (effect ids: start, shot, end, reload, load; -1 none).
SETS = {
    "Hand_Pistol":     dict(shoot=0.30, reload=1.4, steps=1, flash="ef1", sounds=(-1, 34, -1, 36, -1)),
    "Hand_Rifle":      dict(shoot=0.30, reload=2.0, steps=1, flash="ef2", sounds=(-1, 49, -1, 36, -1)),
    "Hand_Shotgun":    dict(shoot=0.60, reload=2.4, steps=1, flash="ef3", sounds=(-1, 8, -1, 36, -1)),
    "Hand_MachineGun": dict(shoot=0.35, reload=3.0, steps=3, flash="ef2", sounds=(95, 49, 96, 36, -1)),
    "Hand_Sniper":     dict(shoot=0.80, reload=2.6, steps=1, flash="ef4", sounds=(-1, 8, -1, 36, 35)),
    "Hand_Flamer":     dict(shoot=0.30, reload=2.8, steps=3, flash="none", sounds=(95, 41, 96, 36, -1)),
    "Hand_Crossbow":   dict(shoot=0.60, reload=1.6, steps=1, flash="none", sounds=(-1, 38, -1, 36, 35)),
}

# Model proportions per weapon picture name: body (w, h, l), barrel (radius, length), colour, extras.
MODELS = {
    "Warden":   dict(body=(0.04, 0.06, 0.16), barrel=(0.012, 0.08), color=(0.35, 0.35, 0.38), extra=()),
    "Bramble":  dict(body=(0.05, 0.08, 0.38), barrel=(0.012, 0.22), color=(0.30, 0.33, 0.25), extra=("stock",)),
    "Thresher": dict(body=(0.06, 0.08, 0.40), barrel=(0.020, 0.30), color=(0.40, 0.28, 0.18), extra=("stock", "pump")),
    "Grinder":  dict(body=(0.10, 0.12, 0.42), barrel=(0.014, 0.26), color=(0.22, 0.22, 0.24), extra=("drum", "barrels")),
    "Longreach": dict(body=(0.05, 0.07, 0.50), barrel=(0.010, 0.40), color=(0.20, 0.24, 0.20), extra=("stock", "scope")),
    "Cinder":   dict(body=(0.08, 0.10, 0.40), barrel=(0.030, 0.20), color=(0.55, 0.20, 0.10), extra=("tank",)),
    "Quill":    dict(body=(0.04, 0.05, 0.36), barrel=(0.008, 0.10), color=(0.36, 0.26, 0.16), extra=("bow", "scope")),
    "Harrow":   dict(body=(0.05, 0.08, 0.40), barrel=(0.013, 0.24), color=(0.18, 0.20, 0.26), extra=("stock", "scope")),
    "Stillwater": dict(body=(0.05, 0.07, 0.56), barrel=(0.011, 0.46), color=(0.16, 0.18, 0.14), extra=("stock", "scope")),
    "Thornback": dict(body=(0.04, 0.05, 0.38), barrel=(0.008, 0.10), color=(0.30, 0.22, 0.30), extra=("bow", "scope")),
    # The first region's shotgun, so PvP bots of that region carry one of their own: short and stocky.
    "Scrapper": dict(body=(0.06, 0.08, 0.30), barrel=(0.022, 0.16), color=(0.46, 0.32, 0.20), extra=("stock",)),
    # The shotguns of regions 3 to 5, for the same reason: longer, heavier, darker region by region.
    "Breaker": dict(body=(0.06, 0.08, 0.42), barrel=(0.020, 0.34), color=(0.34, 0.30, 0.26), extra=("stock", "pump")),
    "Foghorn": dict(body=(0.07, 0.09, 0.44), barrel=(0.026, 0.30), color=(0.26, 0.32, 0.36), extra=("stock", "pump")),
    "Deadbolt": dict(body=(0.07, 0.10, 0.46), barrel=(0.028, 0.34), color=(0.20, 0.18, 0.20), extra=("stock", "drum")),
    # The second region's rifle, so its bots carry a rifle of their own too.
    "Ridgeline": dict(body=(0.05, 0.08, 0.42), barrel=(0.012, 0.28), color=(0.28, 0.26, 0.22), extra=("stock", "scope")),
    # The handgun crafted from pieces only: a patched-up frame with a mismatched barrel.
    "Patchwork": dict(body=(0.045, 0.065, 0.18), barrel=(0.014, 0.10), color=(0.44, 0.40, 0.30), extra=("scope",)),
    # The shock-wave gun: a wide barrel wrapped by the sound rings, an energy coil and a bolt arcing over it.
    "Sound Breaker": dict(body=(0.07, 0.09, 0.36), barrel=(0.026, 0.24), color=(0.22, 0.30, 0.42),
                          extra=("stock", "rings")),
    # The rifle the first story lends, fully fitted; it is not sold.
    "Vanguard": dict(body=(0.05, 0.08, 0.40), barrel=(0.013, 0.24), color=(0.42, 0.36, 0.16), extra=("stock", "scope")),
}

# The bolt rifle's own steps: the bolt cycle after a shot and the rise to the scope and back.
SNIPER_SETS = ("Hand_Sniper",)

GRENADE_HAND = ["Guns/_General/_Grenades/Anim_Hand/H_ThrowGrenade_%s_0001" % s for s in ("Begin", "Idle", "End")]
GRENADE_OBJ = ["Guns/_General/_Grenades/Anim_Grenades/ThrowGrenade_%s_0001" % s for s in ("Begin", "Idle", "End")]
MATERIALS = "Guns/_Materials"


def write_json(rel, doc):
    path = CONTENT / (rel + ".json")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, indent=1, sort_keys=True) + "\n")


def r(v):
    return round(v, 4)


def curve(path, prop, keys):
    return {"path": path, "property": prop,
            "keys": [{"time": r(t), "value": [r(x) for x in v]} for t, v in keys]}


def clip(name, length, wrap, curves):
    return {"name": name, "length": r(length), "frameRate": 30, "wrapMode": wrap, "curves": curves}


# --- hand clips: the arms (child "Arms" of the hand) sway, kick, drop and rise ---

def hand_clips(set_name, s):
    shoot, reload = s["shoot"], s["reload"]
    kick = 6.0 if s["steps"] == 1 else 2.0
    c = {
        "Hand_Idle": clip("Hand_Idle", 2.0, "Loop", [
            curve("Arms", "position", [(0, (0, 0, 0)), (1.0, (0, -0.006, 0)), (2.0, (0, 0, 0))])]),
        "Hand_ShootStart": clip("Hand_ShootStart", shoot, "Once", [
            curve("Arms", "euler", [(0, (0, 0, 0)), (shoot * 0.25, (-kick, 0, 0)), (shoot, (0, 0, 0))]),
            curve("Arms", "position", [(0, (0, 0, 0)), (shoot * 0.25, (0, 0, -0.03)), (shoot, (0, 0, 0))])]),
        "Hand_Reload": clip("Hand_Reload", reload, "Once", [
            curve("Arms", "euler", [(0, (0, 0, 0)), (reload * 0.3, (20, 0, -25)), (reload * 0.7, (20, 0, -25)),
                                    (reload, (0, 0, 0))]),
            curve("Arms", "position", [(0, (0, 0, 0)), (reload * 0.3, (0, -0.08, 0)), (reload * 0.7, (0, -0.08, 0)),
                                       (reload, (0, 0, 0))])]),
        "Hand_Up": clip("Hand_Up", 0.5, "Once", [
            curve("Arms", "position", [(0, (0, -0.3, 0)), (0.5, (0, 0, 0))]),
            curve("Arms", "euler", [(0, (40, 0, 0)), (0.5, (0, 0, 0))])]),
        "Hand_Down": clip("Hand_Down", 0.5, "Once", [
            curve("Arms", "position", [(0, (0, 0, 0)), (0.5, (0, -0.3, 0))]),
            curve("Arms", "euler", [(0, (0, 0, 0)), (0.5, (40, 0, 0))])]),
    }
    if set_name in SNIPER_SETS:
        c["Hand_SniperLoad"] = clip("Hand_SniperLoad", 0.9, "Once", [
            curve("Arms", "euler", [(0, (0, 0, 0)), (0.3, (8, 0, -18)), (0.6, (8, 0, -18)), (0.9, (0, 0, 0))])])
        c["Hand_SniperZoomIn"] = clip("Hand_SniperZoomIn", 0.3, "Once", [
            curve("Arms", "position", [(0, (0, 0, 0)), (0.3, (-0.05, 0.06, -0.08))])])
        c["Hand_SniperZoomOut"] = clip("Hand_SniperZoomOut", 0.3, "Once", [
            curve("Arms", "position", [(0, (-0.05, 0.06, -0.08)), (0.3, (0, 0, 0))])])
    if s["steps"] == 3:
        c["Hand_ShootIdle"] = clip("Hand_ShootIdle", 0.2, "Loop", [
            curve("Arms", "position", [(0, (0, 0, 0)), (0.1, (0.004, 0.004, -0.015)), (0.2, (0, 0, 0))])])
        c["Hand_ShootEnd"] = clip("Hand_ShootEnd", 0.4, "Once", [
            curve("Arms", "position", [(0, (0, 0, -0.01)), (0.4, (0, 0, 0))])])
    return c


def gun_clips(set_name, s):
    shoot, reload = s["shoot"], s["reload"]
    c = {
        "Gun_Idle": clip("Gun_Idle", 2.0, "Loop", [curve("Body", "position", [(0, (0, 0, 0)), (2.0, (0, 0, 0))])]),
        "Gun_ShootStart": clip("Gun_ShootStart", shoot, "Once", [
            curve("Body/Slide", "position", [(0, (0, 0, 0)), (shoot * 0.2, (0, 0, -0.03)), (shoot, (0, 0, 0))])]),
        "Gun_Reload": clip("Gun_Reload", reload, "Once", [
            curve("Body/Mag", "position", [(0, (0, 0, 0)), (reload * 0.3, (0, -0.2, 0)),
                                           (reload * 0.7, (0, -0.2, 0)), (reload, (0, 0, 0))])]),
        "Gun_Up": clip("Gun_Up", 0.5, "Once", [curve("Body", "position", [(0, (0, 0, 0)), (0.5, (0, 0, 0))])]),
        "Gun_Down": clip("Gun_Down", 0.5, "Once", [curve("Body", "position", [(0, (0, 0, 0)), (0.5, (0, 0, 0))])]),
    }
    if set_name in SNIPER_SETS:
        c["Gun_SniperLoad"] = clip("Gun_SniperLoad", 0.9, "Once", [
            curve("Body/Slide", "position", [(0, (0, 0, 0)), (0.35, (0, 0, -0.06)), (0.9, (0, 0, 0))])])
        for name in ("Gun_SniperZoomIn", "Gun_SniperZoomOut"):
            c[name] = clip(name, 0.3, "Once", [curve("Body", "position", [(0, (0, 0, 0)), (0.3, (0, 0, 0))])])
    if s["steps"] == 3:
        c["Gun_ShootIdle"] = clip("Gun_ShootIdle", 0.2, "Loop", [
            curve("Body", "euler", [(0, (0, 0, 0)), (0.2, (0, 0, 360))])])
        c["Gun_ShootEnd"] = clip("Gun_ShootEnd", 0.4, "Once", [
            curve("Body", "euler", [(0, (0, 0, 0)), (0.4, (0, 0, 180))])])
    return c


def camera_clips():
    return {
        "Cam_ShotStart": clip("Cam_ShotStart", 0.15, "Once", [
            curve("", "euler", [(0, (0, 0, 0)), (0.05, (-1.2, 0, 0)), (0.15, (0, 0, 0))])]),
        "Cam_Shot": clip("Cam_Shot", 0.2, "Loop", [
            curve("", "euler", [(0, (0, 0, 0)), (0.1, (-0.6, 0.3, 0)), (0.2, (0, 0, 0))])]),
        "Cam_ShotEnd": clip("Cam_ShotEnd", 0.2, "Once", [
            curve("", "euler", [(0, (-0.4, 0, 0)), (0.2, (0, 0, 0))])]),
    }


CAMERA_DIR = "Guns/_General/Camera"


def shake(name, length, wrap, peak):
    """A camera jolt: out to `peak` (pitch, yaw, roll) a third of the way in, back by the end."""
    return clip(name, length, wrap, [
        curve("", "euler", [(0, (0, 0, 0)), (length / 3, peak), (length, (0, 0, 0))])])


def player_camera_clips():
    """The player camera's own clips, by the names the camera player looks them up by."""
    return {
        "Z_Boss_0001_Attack_ThowStone_0001": shake("Z_Boss_0001_Attack_ThowStone_0001", 0.6, "Once", (4, 0, 0)),
        "Z_Boss_0001_Attack_LHand_0001": shake("Z_Boss_0001_Attack_LHand_0001", 0.5, "Once", (1, -5, 3)),
        "Z_Boss_0001_Attack_RHand_0001": shake("Z_Boss_0001_Attack_RHand_0001", 0.5, "Once", (1, 5, -3)),
        "Cam_Z_Boss_0001_Die_0001": shake("Cam_Z_Boss_0001_Die_0001", 1.2, "Once", (3, 0, 2)),
        "CamThrowGrenade_0001": shake("CamThrowGrenade_0001", 0.5, "Once", (-3, 1, 1)),
        "Cam_PlayerLose_0001": clip("Cam_PlayerLose_0001", 1.5, "Once", [
            curve("", "euler", [(0, (0, 0, 0)), (1.5, (30, 0, 25))]),
            curve("", "position", [(0, (0, 0, 0)), (1.5, (0, -1.2, 0))])]),
        "Cam_Guns_ManyBullet_Loop_0001": shake("Cam_Guns_ManyBullet_Loop_0001", 0.2, "Loop", (-0.8, 0.3, 0)),
        "Cam_ZBoss02_Idle_0002": shake("Cam_ZBoss02_Idle_0002", 1.0, "Once", (1, 0, 1.5)),
        "Cam_ZBoss02_Attack_0002": shake("Cam_ZBoss02_Attack_0002", 0.5, "Once", (3, 2, 0)),
        "Cam_ZBoss02_Attack_0001": shake("Cam_ZBoss02_Attack_0001", 0.7, "Once", (6, 0, 2)),
        "Cam_XM1014_Shoot_0001": shake("Cam_XM1014_Shoot_0001", 0.3, "Once", (2, 0, 0)),
        "Cam_Player_Move": clip("Cam_Player_Move", 0.8, "Loop", [
            curve("", "position", [(0, (0, 0, 0)), (0.2, (0, 0.03, 0)), (0.4, (0, 0, 0)), (0.6, (0, 0.03, 0)),
                                   (0.8, (0, 0, 0))])]),
        "Cam_Behit_Idle_0001": shake("Cam_Behit_Idle_0001", 0.3, "Once", (0, 0, 0)),
    }


def grenade_clips():
    hand = [
        clip("H_ThrowGrenade_Begin_0001", 0.4, "Once", [
            curve("Arms", "euler", [(0, (40, 0, 0)), (0.4, (-30, 0, 0))])]),
        clip("H_ThrowGrenade_Idle_0001", 0.3, "Once", [
            curve("Arms", "euler", [(0, (-30, 0, 0)), (0.3, (-35, 0, 0))])]),
        clip("H_ThrowGrenade_End_0001", 0.6, "Once", [
            curve("Arms", "euler", [(0, (-35, 0, 0)), (0.3, (30, 0, 0)), (0.6, (40, 0, 0))])]),
    ]
    obj = [
        clip("ThrowGrenade_Begin_0001", 0.4, "Once", [curve("", "position", [(0, (0, -0.1, 0.1)), (0.4, (0, 0.1, -0.1))])]),
        clip("ThrowGrenade_Idle_0001", 0.3, "Once", [curve("", "position", [(0, (0, 0.1, -0.1)), (0.3, (0, 0.1, -0.1))])]),
        clip("ThrowGrenade_End_0001", 0.6, "Once", [curve("", "position", [(0, (0, 0.1, -0.1)), (0.3, (0, 0.2, 0.5))])]),
    ]
    return hand, obj


# --- models ---

def part(name, prim, pos, scale, material, rot=(0, 0, 0), children=()):
    n = {"name": name, "position": [r(v) for v in pos], "scale": [r(v) for v in scale],
         "components": [{"type": "MeshFilter", "primitive": prim}, {"type": "MeshRenderer", "material": material}]}
    if rot != (0, 0, 0):
        n["rotation"] = list(rot)
    if children:
        n["children"] = list(children)
    return n


def pivot(name, pos=(0, 0, 0), children=()):
    n = {"name": name, "position": [r(v) for v in pos]}
    if children:
        n["children"] = list(children)
    return n


def gun_model(weapon, held=True):
    """Parts sized in metres under unscaled pivots, so the clips move the same pivots on every model.
    Only the held model carries the working decorations (their references run from its root)."""
    m = MODELS[weapon["picName"]]
    w, h, l = m["body"]
    br, bl = m["barrel"]
    mat = "%s/%s" % (MATERIALS, weapon["materialName"])
    dark = "%s/Mat_Dark" % MATERIALS
    front = l / 2

    def barrel(name, x, y):
        return part(name, "Cylinder", (x, y, front + bl / 2), (br * 2, bl / 2, br * 2), dark, rot=(90, 0, 0))

    parts = [
        part("Frame", "Cube", (0, 0, 0), (w, h, l), mat),
        barrel("Barrel", 0, h * 0.2),
        pivot("Slide", children=[part("SlideMesh", "Cube", (0, h * 0.6, -l * 0.05), (w * 0.9, h * 0.3, l * 0.85), dark)]),
        part("Grip", "Cube", (0, -h * 0.9, -l * 0.3), (w * 0.8, h * 1.3, l * 0.22), mat, rot=(-15, 0, 0)),
        pivot("Mag", children=[part("MagMesh", "Cube", (0, -h * 0.75, l * 0.05), (w * 0.7, h * 0.9, l * 0.18), dark)]),
        {"name": "PosEffOnGun", "position": [0, r(h * 0.2), r(front + bl)]},
    ]
    others = []
    extras = m["extra"]
    if "stock" in extras:
        parts.append(part("Stock", "Cube", (0, -h * 0.2, -front - l * 0.2), (w * 0.8, h * 1.1, l * 0.4), mat))
    if "scope" in extras:
        parts.append(part("Scope", "Cylinder", (0, h * 0.95, 0), (w * 0.6, l * 0.2, w * 0.6), dark, rot=(90, 0, 0)))
        others.append("Body/Scope")
    if "pump" in extras:
        parts.append(part("Pump", "Cylinder", (0, -h * 0.15, front + bl * 0.3), (br * 3, bl * 0.2, br * 3), mat,
                          rot=(90, 0, 0)))
    if "drum" in extras:
        parts.append(part("Drum", "Cylinder", (0, -h * 0.9, 0), (h * 1.1, w * 0.4, h * 1.1), dark, rot=(0, 0, 90)))
        others.append("Body/Drum")
    if "tank" in extras:
        parts.append(part("Tank", "Cylinder", (0, -h * 0.9, -l * 0.1), (h * 0.8, l * 0.3, h * 0.8), mat, rot=(90, 0, 0)))
        others.append("Body/Tank")
    if "bow" in extras:
        parts.append(part("Bow", "Cube", (0, h * 0.3, front * 0.9), (l * 0.9, h * 0.3, w * 0.5), dark))
        others.append("Body/Bow")
    barrels = []
    if "barrels" in extras:
        for i, (x, y) in enumerate(((-w * 0.25, h * 0.45), (w * 0.25, h * 0.45), (0, h * 0.05))):
            name = "Barrel%d" % (i + 1)
            parts.append(barrel(name, x, y))
            barrels.append({"ref": "Body/" + name})
    body = pivot("Body", children=parts)
    event = {"type": "GunAnimEvent", "gunMesh": {"ref": "Body/Frame"}, "ortherMeshs": [{"ref": p} for p in others],
             "isGunMultBarrel": bool(barrels), "lsGunBarrel": barrels}
    children = [body]
    if "rings" in extras:
        decorations = sound_rings(h, front, br, bl)
        children += decorations if held else [d for d in decorations if d["name"] == "Energy"]
    return {"name": weapon["prefabName"], "components": [event], "children": children}


ENERGY = "%s/Mat_Energy" % MATERIALS
RING_POINTS = 8


def sound_rings(h, front, br, bl):
    """The shock-wave gun's decorations: ring particles around the barrel's root (at the path the gun
    looks them up by), layered forward along the barrel each shot; the energy coil they light; and a
    small bolt arcing over the frame between two points, again and again."""
    axis = h * 0.2
    ring_r = br * 1.6
    points = []
    for i in range(RING_POINTS):
        a = 2 * math.pi * i / RING_POINTS
        points.append({"name": "P%d" % i, "position": [r(ring_r * math.cos(a)), r(ring_r * math.sin(a)), 0]})
    rings_path = "Point001/Point002/Dummy001/Rings"
    rings = {"name": "Rings", "children": points, "components": [
        {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 1, "rateOverTime": 0,
         "startSpeed": 0, "startSize": 1, "startColor": [1, 0, 0, 1], "shape": "None", "simulationSpace": "Local",
         "maxParticles": RING_POINTS * 24, "sizeAtBirth": 0.012, "sizeAtDeath": 0.012},
        {"type": "ParticleSystemRenderer", "material": "Effects/Glow"},
        {"type": "EF_GunSoundRing_01", "MainPar": {"ref": rings_path}, "Enagy": {"ref": "Energy"},
         "Poss": [{"ref": "%s/P%d" % (rings_path, i)} for i in range(RING_POINTS)],
         "speed": 0.1, "ParCount": 20, "ParDistance": bl / 20, "delay": 5}]}
    mount = {"name": "Point001", "position": [0, r(axis), r(front)], "children": [
        {"name": "Point002", "children": [{"name": "Dummy001", "children": [rings]}]}]}
    energy = part("Energy", "Cylinder", (0, axis, front - 0.03), (br * 2.6, 0.025, br * 2.6), ENERGY, rot=(90, 0, 0))
    top = h * 0.75
    arc = {"name": "BoltArc", "position": [0, r(top), 0], "components": [
        {"type": "EF_GunSoundBreakerLighting_01", "speed": 0.1,
         "efLigtingList": [{"mainLightingObj": {"ref": "BoltArc/Bolt"}, "StartPos": {"ref": "BoltArc/Start"},
                            "EndPos": {"ref": "BoltArc/End"}}]}],
        "children": [
            {"name": "Start", "position": [0, 0, r(-front * 0.6)]},
            {"name": "End", "position": [0, 0, r(front * 0.6)]},
            {"name": "Bolt", "components": [
                {"type": "LineRenderer", "useWorldSpace": False, "startWidth": 0.004, "endWidth": 0.002,
                 "startColor": [0.6, 0.85, 1, 1], "endColor": [0.9, 0.95, 1, 1], "material": "Effects/BoltLine"},
                {"type": "LighttingEffect", "LightingMesh": {"ref": "BoltArc/Bolt"}, "TotalDisplace": 8,
                 "RndX": [-0.002, 0.002], "RndY": [-0.001, 0.003], "RndZ": [-0.001, 0.001]}]}]}
    return [mount, energy, arc]


def materials():
    out = {"Mat_Dark": (0.08, 0.08, 0.09), "Mat_Energy": (0.10, 0.12, 0.16)}
    for pic, m in MODELS.items():
        out["Mat_" + pic.replace(" ", "")] = m["color"]
    for name, c in out.items():
        path = CONTENT / MATERIALS / (name + ".mat.json")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps({"shader": "Lit/Diffuse", "colors": {"_Color": [c[0], c[1], c[2], 1]}},
                                   sort_keys=True) + "\n")


# --- the player ---

def particle(name, color, size, pos=(0, 0, 0)):
    return {"name": name, "position": list(pos), "components": [
        {"type": "ParticleSystem", "duration": 0.05, "loop": False, "playOnAwake": False, "startLifetime": 0.05,
         "startSpeed": 0, "startSize": size, "startColor": list(color), "rateOverTime": 0, "shape": "None",
         "simulationSpace": "Local", "bursts": [{"time": 0, "count": 1}]},
        {"type": "ParticleSystemRenderer"}]}


def player_template():
    flashes = [particle("ef%d" % (i + 1), c, s) for i, (c, s) in enumerate((
        ((1, 0.85, 0.4, 1), 0.12), ((1, 0.7, 0.3, 1), 0.16), ((1, 0.6, 0.2, 1), 0.24), ((0.8, 0.9, 1, 1), 0.10)))]
    shoot = {"name": "ZB_EF_Shoot_0001", "children": [particle("Spark", (1, 0.9, 0.6, 1), 0.05),
                                                       particle("Smoke", (0.6, 0.6, 0.6, 0.5), 0.08)]}
    light = {"name": "MuzzleLight", "components": [
        {"type": "Light", "lightType": "Point", "color": [1, 0.8, 0.5, 1], "intensity": 2, "range": 4}]}
    ob_fire = {"name": "obFire", "children": [shoot] + flashes + [light]}
    skin = "%s/Mat_Skin" % MATERIALS
    arms = {"name": "Arms", "children": [
        part("ArmR", "Cube", (0.06, -0.06, -0.12), (0.07, 0.07, 0.32), skin),
        part("ArmL", "Cube", (-0.08, -0.07, -0.02), (0.07, 0.07, 0.30), skin, rot=(0, 20, 0)),
        {"name": "GunMount", "position": [0.06, 0, 0.04]},
        {"name": "GunMountL", "position": [-0.08, 0, 0.04]},
        {"name": "Grenade", "active": False, "position": [0, 0, 0.1], "scale": [0.06, 0.06, 0.06],
         "components": [{"type": "MeshFilter", "primitive": "Sphere"},
                        {"type": "MeshRenderer", "material": "%s/Mat_Dark" % MATERIALS}]}]}
    hand = {"name": "Hand", "position": [0.05, -0.13, 0.42],
            "components": [{"type": "HandAnimEvent", "handMesh": {"ref": "CamShake/Main Camera/Hand/Arms"},
                            "ortherMeshs": [{"ref": "CamShake/Main Camera/Hand/Arms/ArmL"}]}],
            "children": [arms, ob_fire]}
    cam_clips = ["%s/%s" % (CAMERA_DIR, name) for name in sorted(player_camera_clips())]
    camera = {"name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "Camera", "fieldOfView": 45, "nearClipPlane": 0.01, "farClipPlane": 300},
        {"type": "AudioListener"},
        {"type": "ClipPlayer", "clips": cam_clips, "playAutomatically": False},
        # The shock-wave gun's pulse: off until a shot on a High device asks for it.
        {"type": "FishEyeEffect", "shader": "IE/FishEye", "enabled": False},
        {"type": "TestFishEye", "Nao": {"ref": "CamShake/Main Camera"}, "timing": 0.5,
         "CurAnimation": [[0, 0], [0.3, 0.6], [1, 0]]}],
        # Where a thrown grenade leaves the hand, and the lightning ability's flash round the view.
        "children": [hand, {"name": "GrenadesPos", "position": [0.1, -0.1, 0.5], "rotation": [-15, 0, 0]},
                     particle("LightningShow", (0.7, 0.85, 1, 0.8), 0.6)]}
    cam_shake = {"name": "CamShake", "components": [
        {"type": "ClipPlayer", "playAutomatically": False},
        {"type": "CameraAnim", "player": {"ref": "CamShake/Main Camera"}}],
        "children": [camera]}
    hp = "CamShake/Main Camera/Hand"
    gun = {"type": "GunController", "handModel": {"ref": hp}, "gunModel": {"ref": hp + "/Arms/GunMount"},
           "gunModelL": {"ref": hp + "/Arms/GunMountL"}, "grenadeModel": {"ref": hp + "/Arms/Grenade"},
           "obFire": {"ref": hp + "/obFire"}, "lightEffect": {"ref": hp + "/obFire/MuzzleLight"},
           "effectFire": [{"ref": hp + "/obFire/ef%d" % i} for i in range(1, 5)],
           "CameraAnimationShake": {"ref": "CamShake"},
           # The bolt the lightning shots and the Queen's strike draw.
           "strEffectLighting": "Effects/EF_LightningBolt"}
    # The muzzle light's tints by the animation row's colour index (warm, white, orange, cold).
    tint = {"type": "FlashLightColor", "FlashLight": {"ref": hp + "/obFire/MuzzleLight"},
            "FlashColor": [[1, 0.8, 0.5, 1], [1, 1, 0.95, 1], [1, 0.6, 0.25, 1], [0.7, 0.85, 1, 1]]}
    # The crossbow's aim line: the object levels itself against the player's pitch, its line child
    # turns the curve's x (along the shot) forward; the node spheres share the line's frame.
    aim_line = {"name": "DirectionLineForCrossbow", "active": False, "position": [0.05, -0.1, 0.45],
                "components": [{"type": "DirectionLine", "lines": {"ref": "DirectionLineForCrossbow/Line"},
                                "spheres": {"ref": "DirectionLineForCrossbow/Line/Spheres"}}],
                "children": [{"name": "Line", "rotation": [0, -90, 0], "components": [
                    {"type": "LineRenderer", "useWorldSpace": False, "startWidth": 0.01, "endWidth": 0.01,
                     "startColor": [1, 0.9, 0.4, 0], "endColor": [1, 0.9, 0.4, 0],
                     "material": "%s/Mat_Skin" % MATERIALS}],
                    "children": [{"name": "Spheres"}]}]}
    gun["directionLineForCrossbow"] = {"ref": "DirectionLineForCrossbow"}
    return {"name": "Player", "tag": "Player", "components": [
        {"type": "PlayerController", "timeImmortal": 3.0, "cameraAnim": {"ref": "CamShake"},
         "hand": {"ref": hp}, "armor": {"ref": ""}, "gun": {"ref": ""},
         "grenadesPos": {"ref": "CamShake/Main Camera/GrenadesPos"},
         "lightningShow": {"ref": "CamShake/Main Camera/LightningShow"}},
        gun, tint, {"type": "ArmorController"}, {"type": "AudioSource"}],
        "children": [cam_shake, aim_line]}


def node_sphere():
    return {"name": "sphereNode", "scale": [0.03, 0.03, 0.03], "components": [
        {"type": "MeshFilter", "primitive": "Sphere"}, {"type": "MeshRenderer", "material": "%s/Mat_Skin" % MATERIALS}]}


def behit_screen():
    def anchor(name, x, y):
        return {"name": name, "position": [x, y, 0]}
    return {"name": "PlayerBehit", "children": [
        anchor("Bottom", 0, -2), anchor("Left", -3, 0), anchor("Right", 3, 0), anchor("Top", 0, 2),
        particle("Scratch", (0.6, 0, 0, 0.8), 1.2), particle("Bite", (0.5, 0, 0, 0.8), 1.2),
        particle("Splash", (0.7, 0.05, 0.05, 0.7), 1.2)],
        "components": [{"type": "PlayerBehit", "transBottom": {"ref": "Bottom"}, "transLeft": {"ref": "Left"},
                        "transRight": {"ref": "Right"}, "transTop": {"ref": "Top"}, "par1": {"ref": "Scratch"},
                        "par2": {"ref": "Bite"}, "par3": {"ref": "Splash"}, "ParSize": 1.2}]}


# --- the loot-box opening view's gun: a display model and a picture ---

DISPLAY_UI_SCALE = 800  # the view divides the display model's first child by this
DISPLAY_LENGTH = 0.9    # metres from stock to muzzle in the view
DISPLAY_DROP = 0.15     # metres below the holder, so the gun sits in the view's frame above the box


def gun_extent(m):
    """The gun's reach behind and before its frame's centre along the barrel (metres)."""
    w, h, l = m["body"]
    return l / 2 + (0.4 * l if "stock" in m["extra"] else 0), l / 2 + m["barrel"][1]


def gun_display(weapon):
    """The model turned side-on (muzzle to the right), sized and centred, its first child at UI size."""
    m = MODELS[weapon["picName"]]
    back, front = gun_extent(m)
    k = DISPLAY_LENGTH / (back + front)
    mid = (front - back) / 2
    first = {"name": "Model", "position": [r(-mid * k * DISPLAY_UI_SCALE), r(-DISPLAY_DROP * DISPLAY_UI_SCALE), 0],
             "rotation": [0, 90, 0],
             "scale": [r(k * DISPLAY_UI_SCALE)] * 3, "children": gun_model(weapon, held=False)["children"]}
    return {"name": weapon["prefabName"] + "_UI", "children": [first]}


def gun_pvp(weapon):
    """The model in metres, muzzle to the figure's side, as the gear screen's figure holds it."""
    return {"name": weapon["prefabName"] + "_PVP",
            "children": [{"name": "Model", "rotation": [0, 90, 0], "children": gun_model(weapon, held=False)["children"]}]}


def png(width, height, pixels):
    """RGBA rows top to bottom as a PNG file's bytes."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def gun_picture(pic):
    """The gun side-on in flat colours on a clear ground, as its parts are laid out in the model."""
    width, height = 256, 96
    m = MODELS[pic]
    w, h, l = m["body"]
    br, bl = m["barrel"]
    back, front = gun_extent(m)
    scale = (width - 24) / (back + front)
    body = [int(c * 255) for c in m["color"]] + [255]
    dark = [40, 40, 44, 255]
    pixels = bytearray(width * height * 4)

    def rect(z0, z1, y0, y1, colour):
        for py in range(height):
            y = (height / 2 - py - 0.5) / scale
            if not y0 <= y <= y1:
                continue
            for px in range(width):
                z = (px + 0.5 - 12) / scale - back
                if z0 <= z <= z1:
                    pixels[(py * width + px) * 4:(py * width + px) * 4 + 4] = bytes(colour)

    rect(-l / 2, l / 2, -h / 2, h / 2, body)
    if "stock" in m["extra"]:
        rect(-back, -l / 2, -h * 0.75, h * 0.35, body)
    rect(l / 2, front, h * 0.2 - br, h * 0.2 + br, dark)
    rect(-l * 0.42, -l * 0.18, -h * 1.5, -h / 2, body)
    rect(-l * 0.04, l * 0.14, -h * 1.2, -h / 2, dark)
    if "scope" in m["extra"]:
        rect(-l * 0.1, l * 0.1, h * 0.65, h * 1.25, dark)
    return png(width, height, pixels)


# --- the animation table ---

COLUMNS = ["animName", "handIdle", "handShootStart", "handShootIdle", "handShootEnd", "handReload", "handChangeGunUp",
           "handChangeGunDown", "handSniperLoad", "handSniperZoomIn", "handSniperZoomOut", "hpX", "hpY", "hpZ", "hrX",
           "hrY", "hrZ", "hsX", "hsY", "hsZ", "gunIdle", "gunShootStart", "gunShootIdle", "gunShootEnd", "gunReload",
           "gunChangeGunUp", "gunChangeGunDown", "gunSniperLoad", "gunSniperZoomIn", "gunSniperZoomOut", "gpX", "gpY",
           "gpZ", "grX", "grY", "grZ", "gsX", "gsY", "gsZ", "soundShootStart", "soundShoot", "soundShootEnd",
           "soundReload", "soundLoad", "FlashEffect", "bulletSpeed", "FlashEffectColor", "AnimCamShotStart",
           "AnimCamShot", "AnimCamShotEnd"]
BULLET_SPEED = {"Hand_Flamer": 40}


def anim_row(set_name, color_index):
    s = SETS[set_name]
    d = "Guns/%s/" % set_name
    three = s["steps"] == 3
    row = {"animName": set_name}
    row.update(handIdle=d + "Hand_Idle", handShootStart=d + "Hand_ShootStart",
               handShootIdle=d + "Hand_ShootIdle" if three else "None",
               handShootEnd=d + "Hand_ShootEnd" if three else "None", handReload=d + "Hand_Reload",
               handChangeGunUp=d + "Hand_Up", handChangeGunDown=d + "Hand_Down", handSniperLoad="None",
               handSniperZoomIn="None", handSniperZoomOut="None")
    if set_name in SNIPER_SETS:
        row.update(handSniperLoad=d + "Hand_SniperLoad", handSniperZoomIn=d + "Hand_SniperZoomIn",
                   handSniperZoomOut=d + "Hand_SniperZoomOut", gunSniperLoad=d + "Gun_SniperLoad",
                   gunSniperZoomIn=d + "Gun_SniperZoomIn", gunSniperZoomOut=d + "Gun_SniperZoomOut")
    row.update(hpX=0.05, hpY=-0.13, hpZ=0.42, hrX=0, hrY=0, hrZ=0, hsX=1, hsY=1, hsZ=1)
    row.update(gunIdle=d + "Gun_Idle", gunShootStart=d + "Gun_ShootStart",
               gunShootIdle=d + "Gun_ShootIdle" if three else "None",
               gunShootEnd=d + "Gun_ShootEnd" if three else "None", gunReload=d + "Gun_Reload",
               gunChangeGunUp=d + "Gun_Up", gunChangeGunDown=d + "Gun_Down")
    if set_name not in SNIPER_SETS:
        row.update(gunSniperLoad="None", gunSniperZoomIn="None", gunSniperZoomOut="None")
    row.update(gpX=0.05, gpY=-0.15, gpZ=0.42, grX=0, grY=0, grZ=0, gsX=1, gsY=1, gsZ=1)
    for k, v in zip(("soundShootStart", "soundShoot", "soundShootEnd", "soundReload", "soundLoad"), s["sounds"]):
        row[k] = v
    row.update(FlashEffect=s["flash"], bulletSpeed=BULLET_SPEED.get(set_name, 180), FlashEffectColor=color_index,
               AnimCamShotStart=d + "Cam_ShotStart", AnimCamShot=d + "Cam_Shot", AnimCamShotEnd=d + "Cam_ShotEnd")
    return row


def write_table():
    lines = ["\t".join(COLUMNS),
             "// one set per gun model: hand clips, hand pose, gun clips, gun pose, sounds, flash, camera"]
    for i, name in enumerate(sorted(SETS)):
        row = anim_row(name, i % 4)
        lines.append("\t".join(str(row[c]) for c in COLUMNS))
    ANIM_TABLE.write_text("\n".join(lines) + "\n")


def main():
    with WEAPONS.open(newline="") as f:
        weapons = list(csv.DictReader(f, delimiter="\t"))
    materials()
    (CONTENT / MATERIALS / "Mat_Skin.mat.json").write_text(
        json.dumps({"shader": "Lit/Diffuse", "colors": {"_Color": [0.85, 0.65, 0.5, 1]}}, sort_keys=True) + "\n")
    for set_name, s in SETS.items():
        for name, doc in {**hand_clips(set_name, s), **gun_clips(set_name, s), **camera_clips()}.items():
            write_json("Guns/%s/%s" % (set_name, name), doc)
    for weapon in weapons:
        write_json("Guns/%s/%s" % (weapon["animName"], weapon["prefabName"]), gun_model(weapon))
        write_json("Guns/%s/%s_UI" % (weapon["animName"], weapon["prefabName"]), gun_display(weapon))
        write_json("Guns/%s/%s_PVP" % (weapon["animName"], weapon["prefabName"]), gun_pvp(weapon))
        picture = CONTENT / "Guns" / weapon["picName"] / "Images" / (weapon["picName"] + ".png")
        picture.parent.mkdir(parents=True, exist_ok=True)
        picture.write_bytes(gun_picture(weapon["picName"]))
    hand, obj = grenade_clips()
    for path, doc in zip(GRENADE_HAND + GRENADE_OBJ, hand + obj):
        write_json(path, doc)
    for name, doc in player_camera_clips().items():
        write_json("%s/%s" % (CAMERA_DIR, name), doc)
    write_json("Prefab/Player/Player", player_template())
    # The AR battles' player: on a desktop the same player, by the name the AR input looks for.
    write_json("Prefab/Player/PlayerAR", dict(player_template(), name="PlayerAR"))
    write_json("Effects/Sphere", node_sphere())
    write_json("Prefab/UI/PlayerBehit", behit_screen())
    write_table()


if __name__ == "__main__":
    main()
