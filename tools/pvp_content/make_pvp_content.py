#!/usr/bin/env python3
"""PvP content: the built-in bot settings "pvpbots", the rank-reward rows of a match's places, the
primitive battle player (a body of primitives skinned to a rig posed by its animator, and the bone
chain of its aim bone and hit colliders), the
two cover layouts of the arena (a ring for the Harbour, a street for ChinaTown), and the local
player's move icon ("run_icon" and its pool) and unfocus marks (their pool).

Aliases are invented; a rerun writes the same files.
"""
import csv
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
CONTENT = ROOT / "content"
sys.path.insert(0, str(ROOT / "tools" / "gun_content"))
from make_gun_content import png  # noqa: E402  (the guns' picture writer)
import pvp_rig  # noqa: E402  (this folder's figure rig)

COUNTRIES = ["US", "GB", "DE", "FR", "BR", "JP", "KR", "VN", "IN", "CA", "AU", "MX"]
FIRST = ["Grim", "Ash", "Rust", "Dusk", "Iron", "Moss", "Cold", "Ember", "Salt", "Storm", "Bone", "Crow"]
LAST = ["walker", "fang", "hook", "warden", "shade", "runner", "tooth", "lantern", "pike", "marrow"]


def aliases():
    """Four lines of alias entries "country,alias" joined by ";", as the settings hold them."""
    entries = []
    for i, first in enumerate(FIRST):
        for j, last in enumerate(LAST):
            if (i * 7 + j * 3) % 4 == 0:
                entries.append("%s,%s%s%d" % (COUNTRIES[(i + j) % len(COUNTRIES)], first, last, (i * 13 + j * 29) % 97))
    return [";".join(entries[k::4]) for k in range(4)]


def strength(upgraded, gear_drops, aid, grenade):
    return {
        "gun_rules": [
            {"percent": 60, "min_region": -1, "upgraded": upgraded[0]},
            {"percent": 40, "min_region": 1, "upgraded": upgraded[1]},
        ],
        "gear_rules": [{"percent": p, "deltaMinuslevel": d} for p, d in gear_drops],
        "aidkit": [{"percent": p, "number": n} for p, n in aid],
        "grenade": [{"percent": p, "number": n} for p, n in grenade],
    }


def settings():
    return {
        "botalias": aliases(),
        "painpoint": [0, -20, -10, -5, 0, 0, 0, 5, 5, 10, 15, 20],
        "num_bot_per_battle": 10,
        "fakebot_percent": 90,
        "max_real_bot": 2,
        "gear_map": [1, 0, 11, 1, 21, 2],
        "bot_stronger_counter": [
            {"rMin": -100, "rMax": 40, "numbot": 1},
            {"rMin": 40, "rMax": 120, "numbot": 3},
            {"rMin": 120, "rMax": 201, "numbot": 5},
        ],
        "bot_stronger": strength(("2-4", "3-5"), [(50, 0), (50, 1)], [(60, 1), (40, 2)], [(50, 1), (50, 2)]),
        "bot_weaker": strength(("1-2", "1-3"), [(40, 1), (40, 2), (20, 3)], [(70, 0), (30, 1)], [(60, 0), (40, 1)]),
        "accuracy": "1.5-3",
        "target_time": "0.8-1.6",
        "delay_time": "0.5-1.2",
        "percent_avoid_continuous_run": 50,
    }


# Places 1 to 4 keep their rows; the places down to the eleventh of a full match pay less.
RANK_REWARDS = [(1, 300, 1000), (2, 200, 600), (3, 150, 400), (4, 100, 200), (5, 80, 150), (6, 60, 120),
                (7, 50, 100), (8, 40, 80), (9, 30, 60), (10, 20, 40), (11, 10, 20)]


HIT_LAYER = 15  # the shot layers' "Bip"


def bone(name, pos, children=(), components=()):
    node = {"name": name, "position": list(pos), "components": list(components)}
    if children:
        node["children"] = list(children)
    return node


def hit(part, collider):
    return [collider, {"type": "PlayerPart", "part": {"Head": 0, "Body": 1}[part]}]


def gun_mounts():
    """The gun mounts at the right hand: by gun kind ("ShotGun" for kind 2, else "Riffle"), then by the
    gun's animation name; the match puts each gun's "_PVP" model in its mount."""
    with (CONTENT / "Config/AllItem/ConfigWeapon_5.3.txt").open(newline="") as f:
        weapons = [w for w in csv.DictReader(f, delimiter="\t") if not w[next(iter(w))].startswith("//")]

    def kind(name, shotgun):
        anims = sorted({w["animName"] for w in weapons if (w["gunType"] == "2") == shotgun})
        return {"name": name, "children": [{"name": a} for a in anims]}
    return {"name": "Guns", "position": [0.2, 1.05, 0.18], "children": [kind("ShotGun", True), kind("Riffle", False)]}


def battle_player():
    """The player's body: pelvis, spine (the aim point) and head bones carrying its hit colliders, the
    box figure the gear colours (the gear screen's), the gun mounts and the muzzle."""
    head = dict(bone("Bip001 Head", (0, 0.45, 0),
                     components=hit("Head", {"type": "SphereCollider", "center": [0, 0, 0], "radius": 0.18})),
                layer=HIT_LAYER)
    spine = dict(bone("Bip001 Spine2", (0, 0.4, 0), children=[head],
                      components=hit("Body", {"type": "SphereCollider", "center": [0, 0, 0], "radius": 0.3})),
                 layer=HIT_LAYER)
    pelvis = dict(bone("Bip001 Pelvis", (0, 0.8, 0), children=[spine],
                       components=hit("Body", {"type": "BoxCollider", "center": [0, 0, 0], "size": [0.4, 0.5, 0.3]})),
                  layer=HIT_LAYER)
    # The figure's bones (the hit colliders above stay put: hiding and aiming keep their reach); the
    # gun rides the spine.
    guns = gun_mounts()
    spine = pvp_rig.rest_world("Spine")
    guns["position"] = [round(g - b, 4) for g, b in zip(guns["position"], spine)]
    rig = {"name": pvp_rig.RIG, "children": pvp_rig.bone_tree({"Spine": [guns]}),
           "components": [{"type": "Animator", "controller": pvp_rig.CONTROLLER}, {"type": "BattlePlayerEvent"}]}
    bones = [{"ref": pvp_rig.RIG + "/" + pvp_rig.path(b)} for b in pvp_rig.ORDER]
    body = {"name": "Body", "components": [{"type": "SkinnedMesh", "mesh": "Prefab/PvP/BattlePlayerUIBody",
                                            "bones": bones},
                                           {"type": "SkinnedMeshRenderer"}]}
    return {"name": "BattlePlayer",
            "components": [{"type": "BattlePlayer", "gunDirection": {"ref": "GunDirection"},
                            "allGunContainer": {"ref": pvp_rig.RIG + "/" + pvp_rig.path("Spine") + "/Guns"},
                            "skin": {"ref": "Body"}, "anim": {"ref": pvp_rig.RIG}}],
            "children": [pelvis, {"name": "Display", "position": [0, 2.1, 0]}, body, rig,
                         {"name": "GunDirection", "position": [0.2, 1.1, 0.5]}, shield()]}


def shield():
    """The bubble round a player just back in the match, shown while it is protected."""
    return {"name": "Shield", "active": False, "position": [0, 1.0, 0], "scale": [1.3, 2.2, 1.3],
            "components": [{"type": "MeshFilter", "primitive": "Sphere"},
                           {"type": "MeshRenderer", "material": "Prefab/PvP/Mat_Shield"}]}


# --- the cover layouts: every cover links to its neighbours (some links one way only, made two-way
# when the match starts); child 0 is the whole cover, a breakable one has its broken form as child 1 ---
COVER_LAYER = 14  # the shot layers' wall, which bots' sight lines test against


def solid(name, pos, scale, material):
    return {"name": name, "layer": COVER_LAYER, "position": list(pos), "scale": list(scale),
            "components": [{"type": "MeshFilter", "primitive": "Cube"},
                           {"type": "MeshRenderer", "material": material}, {"type": "BoxCollider"}]}


def cover(i, x, z, yaw, links, size, material, breakable):
    w, h, d = size
    parts = [solid("Whole", (0, h / 2, 0), (w, h, d), material)]
    if breakable:
        parts.append(dict(solid("Broken", (0, h / 4, 0), (w, h / 2, d), material), active=False))
    parts.append({"name": "BattleBox", "position": [0, h / 2 + 0.6, 0], "scale": [0.35, 0.35, 0.35],
                  "components": [{"type": "MeshFilter", "primitive": "Cube"},
                                 {"type": "MeshRenderer", "material": "Prefab/SceneObjects/Materials/Gold"}]})
    return {"name": "Cover%d" % i, "position": [round(x, 3), 0, round(z, 3)], "rotation": [0, round(yaw, 3), 0],
            "components": [{"type": "BattleObstacle", "groupId": 0,
                            "links": [{"ref": "Cover%d" % j} for j in links]}],
            "children": parts}


def facing(x, z, cx, cz):
    """The yaw that turns a cover toward (cx, cz): its player stands a metre behind, looking over it."""
    return math.degrees(math.atan2(cx - x, cz - z))


HARBOUR_CENTRE = (0.0, 20.0)
HARBOUR_RADII = (6.0, 14.0)
HARBOUR_COVERS = 12
HARBOUR_BREAKABLE = (1, 4, 7, 10)


def harbour_layout():
    """A ring of walls round the yard's middle, each linked to the next and every third across."""
    covers = []
    for i in range(HARBOUR_COVERS):
        a = 2 * math.pi * i / HARBOUR_COVERS
        x = HARBOUR_CENTRE[0] + HARBOUR_RADII[0] * math.sin(a)
        z = HARBOUR_CENTRE[1] + HARBOUR_RADII[1] * math.cos(a)
        links = [(i + 1) % HARBOUR_COVERS]
        if i % 3 == 0:
            links.append((i + HARBOUR_COVERS // 2) % HARBOUR_COVERS)
        covers.append(cover(i, x, z, facing(x, z, *HARBOUR_CENTRE), links, (1.6, 1.0, 0.4), "Scenes/HospitalWall",
                            i in HARBOUR_BREAKABLE))
    return {"name": "PvP_Positions_Harbour", "children": covers}


STREET_X = 4.5
STREET_Z = (9.0, 13.5, 18.0, 22.5, 27.0, 31.5)
STREET_CRATES = (1, 4, 8, 11)  # wooden crates break; the cars do not


def chinatown_layout():
    """A street: six covers down each side facing across, linked along their side, straight across
    at every other place and corner to corner at the ends."""
    n = len(STREET_Z)
    covers = []
    for side, x in enumerate((-STREET_X, STREET_X)):
        for k, z in enumerate(STREET_Z):
            i = side * n + k
            links = [i + 1] if k + 1 < n else []
            if side == 0 and k % 2 == 0:
                links.append(n + k)
            if side == 0 and k in (0, n - 1):
                links.append(n + (n - 1 - k))
            crate = i in STREET_CRATES
            size = (1.1, 1.1, 1.1) if crate else (2.2, 1.0, 1.0)
            material = "Prefab/SceneObjects/Materials/Wood" if crate else "Prefab/SceneObjects/Materials/DarkMetal"
            covers.append(cover(i, x, z, facing(x, z, 0.0, z), links, size, material, crate))
    return {"name": "PvP_Positions_ChinaTown", "children": covers}


# --- the local player's marks over the covers it can run to ---
RUN_ICON = 64


def run_icon():
    """A green disc with a white double chevron pointing up: "run there"."""
    n = RUN_ICON
    pixels = []
    c = (n - 1) / 2
    for y in range(n):
        for x in range(n):
            r = math.hypot(x - c, y - c)
            dx = abs(x - c)
            chevron = any(0 <= (y - top) - dx * 0.8 < 7 and dx < 20 for top in (10, 26))
            if r > c:
                pixels += [0, 0, 0, 0]
            elif r > c - 3:
                pixels += [20, 40, 24, 255]
            elif chevron:
                pixels += [250, 250, 240, 255]
            else:
                pixels += [40, 170, 80, 220]
    return png(n, n, pixels)


def move_icon():
    """The move icon: its sprite is made from "run_icon" when the local player starts."""
    return {"name": "PVPMoveIcon", "components": [{"type": "PVPMoveIcon", "moveicon": {"ref": "Icon"}}],
            "children": [{"name": "Icon", "components": [{"type": "MeshFilter", "primitive": "Quad"},
                                                         {"type": "MeshRenderer"}]}]}


def unfocus_mark():
    """A pale ring lying on a free cover: a place to look at to run there."""
    return {"name": "EffUnFocus",
            "children": [{"name": "Ring", "position": [0, 0.02, 0], "scale": [2.6, 0.01, 2.6],
                          "components": [{"type": "MeshFilter", "primitive": "Cylinder"},
                                         {"type": "MeshRenderer", "material": "Prefab/PvP/Mat_UnFocus"}]}]}


def focus_mark():
    """The looked-at cover's ring, brighter than the unfocus marks."""
    return {"name": "EffFocus",
            "children": [{"name": "Ring", "position": [0, 0.03, 0], "scale": [3.0, 0.01, 3.0],
                          "components": [{"type": "MeshFilter", "primitive": "Cylinder"},
                                         {"type": "MeshRenderer", "material": "Prefab/PvP/Mat_Focus"}]}]}


def pool(name, template, count):
    return {"name": name, "components": [{"type": "ObjectPool", "poolName": name,
                                          "preload": [{"template": template, "count": count}]}]}


def write_json(rel, doc):
    path = CONTENT / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, indent=1) + "\n")
    return path


def write_arena():
    write_json("Prefab/PvP/PvP_Positions_Harbour.json", harbour_layout())
    write_json("Prefab/PvP/PvP_Positions_ChinaTown.json", chinatown_layout())
    (CONTENT / "Prefab/PvP/run_icon.png").write_bytes(run_icon())
    write_json("Prefab/PvP/PVPMoveIcon.json", move_icon())
    write_json("Prefab/PvP/EffUnFocus.json", unfocus_mark())
    write_json("Prefab/PvP/EffFocus.json", focus_mark())
    write_json("Prefab/PvP/RunSpritePool.json", pool("RunSpritePool", "Prefab/PvP/PVPMoveIcon", 4))
    write_json("Prefab/PvP/EffUnFocusPool.json", pool("EffUnFocusPool", "Prefab/PvP/EffUnFocus", 4))
    for name, color in (("Mat_UnFocus", [0.85, 0.9, 0.95, 0.35]), ("Mat_Focus", [1.0, 0.8, 0.2, 0.7]),
                        ("Mat_Shield", [0.35, 0.7, 1.0, 0.3])):
        write_json("Prefab/PvP/%s.mat.json" % name, {"shader": "Particles/Alpha Blended", "colors": {"_Color": color}})


def main():
    out = CONTENT / "Config/PvP/pvpbots.json"
    out.write_text(json.dumps(settings(), indent=1) + "\n")
    table = CONTENT / "Config/PvP/ConfigPvPRankReward.txt"
    table.write_text("rank\texp\treward\n" + "".join("%d\t%d\t%d\n" % row for row in RANK_REWARDS))
    player = CONTENT / "Prefab/PvP/BattlePlayer.json"
    player.parent.mkdir(parents=True, exist_ok=True)
    player.write_text(json.dumps(battle_player(), indent=1) + "\n")
    pvp_rig.write(CONTENT)
    write_arena()
    print("wrote", out.relative_to(ROOT), table.relative_to(ROOT), player.relative_to(ROOT), "and the arena's pieces")


if __name__ == "__main__":
    main()
