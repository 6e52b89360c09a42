#!/usr/bin/env python3
"""Writes the Hospital battle scene (content/Scenes/Hospital.json) from the layout below.

A ward 16 wide and 30 deep: the player stands at the origin looking down +Z, zombies come from three
spawn boxes at the far end and walk to three points in front of the player. Layers: ground 10,
walls 14 (the battle's wall layer). Rerunning writes the same file.
"""
import json
import pathlib

WALL_LAYER = 14
GROUND_LAYER = 10
OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "Scenes" / "Hospital.json"

SPAWNS = [("Left", -4, 17), ("Middle", 0, 18), ("Right", 4, 17)]
TARGETS = [("Left", -1.5), ("Middle", 0), ("Right", 1.5)]
PILLARS = [(-6.5, 6), (6.5, 6), (-6.5, 13), (6.5, 13)]
SMOKES = [(-5, 18), (0, 19), (5, 18)]


def cube(name, pos, scale, mat="Scenes/HospitalWall", layer=WALL_LAYER):
    return {"name": name, "layer": layer, "position": pos, "scale": scale,
            "components": [{"type": "MeshFilter", "primitive": "Cube"},
                           {"type": "MeshRenderer", "material": mat}, {"type": "BoxCollider"}]}


def pillar(name, x, z):
    return {"name": name, "layer": WALL_LAYER, "position": [x, 2, z], "scale": [0.8, 2, 0.8],
            "components": [{"type": "MeshFilter", "primitive": "Cylinder"},
                           {"type": "MeshRenderer", "material": "Scenes/HospitalWall"},
                           {"type": "CapsuleCollider", "center": [0, 0, 0], "radius": 0.5, "height": 2,
                            "direction": 1},
                           # The shot's wall capsule along the pillar's axis (radius by the x scale).
                           {"type": "FastCollider", "nodes": [
                               {"name": "Node 0", "firstPt": [0, 0.75, 0], "lastPt": [0, -0.75, 0], "radius": 0.5}]}]}


def smoke(name, x, z):
    return {"name": name, "position": [x, 0, z], "rotation": [-90, 0, 0],
            "components": [{"type": "ParticleSystem", "loop": True, "startLifetime": 3, "startSpeed": 0.6,
                            "startSize": 1.2, "rateOverTime": 6, "gravityModifier": -0.02,
                            "startColor": [0.45, 0.45, 0.47, 0.35], "shape": "Cone", "shapeAngle": 25,
                            "shapeRadius": 0.8, "maxParticles": 40},
                           {"type": "ParticleSystemRenderer", "material": "Scenes/HospitalSmoke"}]}


def spawn(name, x, z):
    targets = [{"ref": "Spawns/Targets/" + t} for t, _ in TARGETS]
    return {"name": name, "position": [x, 0, z], "rotation": [0, 180, 0], "scale": [2, 1, 1],
            "components": [{"type": "ZombiePlacement", "appearanceType": 0, "zombieRotate": 180,
                            "Target": targets}]}


def roots():
    spawns = [spawn(*s) for s in SPAWNS]
    spawns.append({"name": "Targets", "children": [{"name": t, "position": [x, 0, 1.5]} for t, x in TARGETS]})
    return [
        {"name": "Directional light", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "color": [1, 0.96, 0.9, 1], "intensity": 1.0}]},
        {"name": "Ground", "layer": GROUND_LAYER, "position": [0, 0, 5], "scale": [1.6, 1, 3],
         "components": [{"type": "MeshFilter", "primitive": "Plane"},
                        {"type": "MeshRenderer", "material": "Scenes/HospitalFloor"},
                        {"type": "BoxCollider", "center": [0, -0.05, 0], "size": [10, 0.1, 10]}]},
        {"name": "NavGeometry", "components": [{"type": "NavGeometry", "agentTypes": 1,
                                                "boxes": [{"center": [0, -0.5, 5], "size": [16, 1, 30]}]}]},
        {"name": "Walls", "children": [
            cube("WallLeft", [-8.5, 2, 5], [1, 4, 30]), cube("WallRight", [8.5, 2, 5], [1, 4, 30]),
            cube("WallBack", [0, 2, 20.5], [18, 4, 1]), cube("WallFront", [0, 2, -10.5], [18, 4, 1]),
            {"name": "FastColliderWallGroup", "layer": WALL_LAYER,
             "components": [{"type": "FastColliderWallGroup"}],
             "children": [pillar("Pillar%d" % (i + 1), x, z) for i, (x, z) in enumerate(PILLARS)]}]},
        # The open sky above the ward; the battle tints it from the mission's fog row.
        {"name": "Sky", "tag": "Sky", "position": [0, 14, 5], "scale": [120, 0.2, 120],
         "components": [{"type": "MeshFilter", "primitive": "Cube"},
                        {"type": "MeshRenderer", "material": "Scenes/HospitalSky"}]},
        {"name": "Gameplay",
         "components": [{"type": "Gameplay",
                         "zombieSpawnPoints": [{"ref": "Spawns/" + s[0]} for s in SPAWNS],
                         "Smoke1": {"ref": "Smokes/Smoke1"}, "Smoke2": {"ref": "Smokes/Smoke2"},
                         "Smoke3": {"ref": "Smokes/Smoke3"}}],
         "children": [{"name": "Spawns", "children": spawns},
                      {"name": "Smokes",
                       "children": [smoke("Smoke%d" % (i + 1), x, z) for i, (x, z) in enumerate(SMOKES)]}]},
        {"name": "TargetPositionZombie", "position": [0, 0, 0],
         "components": [{"type": "TargetPositionZombie", "radius": 1.5}]},
        {"name": "InitPosZombie", "components": [{"type": "InitPosZombie", "pos": [{"ref": "Start"}]}],
         "children": [{"name": "Start", "position": [0, 0, 17]}]},
        {"name": "InputManager", "components": [{"type": "InputManager"}]},
        {"name": "ZombiePoolManager",
         "components": [{"type": "ObjectPool", "poolName": "Zombie"}, {"type": "ZombiePoolManager"}]},
        # The shared shot effects: the player's and the drone's bullet streaks.
        {"name": "ParticleEffects",
         "components": [{"type": "ParticleEffects", "effBulletTrail": {"ref": "Eff_BulletTrail"},
                         "effBulletTrailDrone": {"ref": "Eff_BulletTrailDrone"}}],
         "children": [{"template": "Effects/Eff_BulletTrail", "name": "Eff_BulletTrail"},
                      {"template": "Effects/Eff_BulletTrail", "name": "Eff_BulletTrailDrone"}]},
    ]


def main():
    # One root per line keeps the scene's diffs readable.
    body = ",\n".join("    " + json.dumps(r) for r in roots())
    OUT.write_text('{\n  "roots": [\n' + body + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
