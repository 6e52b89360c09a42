#!/usr/bin/env python3
"""PvP content: the built-in bot settings "pvpbots", the rank-reward rows of a match's places and the
primitive battle player (a body of primitives on a bone chain, its aim bone and hit colliders).

Aliases are invented; a rerun writes the same files.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
CONTENT = ROOT / "content"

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


def look(name, prim, pos, scale):
    return {"name": name, "position": list(pos), "scale": list(scale),
            "components": [{"type": "MeshFilter", "primitive": prim},
                           {"type": "MeshRenderer", "material": "Prefab/SceneObjects/Materials/Wood"}]}


def battle_player():
    """The player's body: pelvis, spine (the aim point) and head bones carrying its hit colliders."""
    head = dict(bone("Bip001 Head", (0, 0.45, 0),
                     components=hit("Head", {"type": "SphereCollider", "center": [0, 0, 0], "radius": 0.18})),
                layer=HIT_LAYER)
    spine = dict(bone("Bip001 Spine2", (0, 0.4, 0), children=[head],
                      components=hit("Body", {"type": "SphereCollider", "center": [0, 0, 0], "radius": 0.3})),
                 layer=HIT_LAYER)
    pelvis = dict(bone("Bip001 Pelvis", (0, 0.8, 0), children=[spine],
                       components=hit("Body", {"type": "BoxCollider", "center": [0, 0, 0], "size": [0.4, 0.5, 0.3]})),
                  layer=HIT_LAYER)
    return {"name": "BattlePlayer",
            "components": [{"type": "BattlePlayer"}],
            "children": [pelvis, {"name": "Display", "position": [0, 2.1, 0]},
                         look("Torso", "Capsule", (0, 1.1, 0), (0.5, 0.6, 0.35)),
                         look("HeadLook", "Sphere", (0, 1.65, 0), (0.3, 0.3, 0.3))]}


def main():
    out = CONTENT / "Config/PvP/pvpbots.json"
    out.write_text(json.dumps(settings(), indent=1) + "\n")
    table = CONTENT / "Config/PvP/ConfigPvPRankReward.txt"
    table.write_text("rank\texp\treward\n" + "".join("%d\t%d\t%d\n" % row for row in RANK_REWARDS))
    player = CONTENT / "Prefab/PvP/BattlePlayer.json"
    player.parent.mkdir(parents=True, exist_ok=True)
    player.write_text(json.dumps(battle_player(), indent=1) + "\n")
    print("wrote", out.relative_to(ROOT), table.relative_to(ROOT), "and", player.relative_to(ROOT))


if __name__ == "__main__":
    main()
