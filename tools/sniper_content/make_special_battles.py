#!/usr/bin/env python3
"""Writes the content of the special battles: the sniper's kill-camera bullet
(Effects/Bullet_Sniper) and the crossbow trials' shooting targets (Prefab/Item/).

Run from anywhere; rerunning gives the same files.
"""
import json
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parent.parent.parent / "content"


def write(rel, doc):
    path = CONTENT / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, indent=1) + "\n")


def mesh(name, primitive, material, position=(0, 0, 0), scale=(1, 1, 1), rotation=None, extra=()):
    node = {"name": name, "position": list(position), "scale": list(scale),
            "components": [{"type": "MeshFilter", "primitive": primitive},
                           {"type": "MeshRenderer", "material": material}] + list(extra)}
    if rotation:
        node["rotation"] = list(rotation)
    return node


def material(rel, rgba, shader="Lit/Diffuse"):
    write(rel + ".mat.json", {"shader": shader, "colors": {"_Color": list(rgba)}})


# --- the sniper bullet: its frame is in centimetres (the camera rides 5 m behind it zoomed) ---

def sniper_bullet():
    material("Effects/SniperBullet", (0.78, 0.62, 0.26, 1))
    bullet = {"name": "Bullet", "components": [], "children": [
        mesh("Case", "Cylinder", "Effects/SniperBullet", scale=(1.2, 2.5, 1.2), rotation=(90, 0, 0)),
        mesh("Tip", "Sphere", "Effects/SniperBullet", position=(0, 0, 2.6), scale=(1.2, 1.2, 2.0))]}
    doc = {"name": "Bullet_Sniper", "scale": [0.01, 0.01, 0.01], "components": [
        {"type": "SniperBullet", "Bullet": {"ref": "Bullet"}, "lifeTime": 5, "speed": 1.5, "accelerate": 3,
         "bulletRotateSpeed": 1440, "bulletRotateAcc": 720},
        {"type": "AudioSource", "playOnAwake": False, "clip": "Sounds/Effects/Process"},
        {"type": "SphereCollider", "isTrigger": True, "radius": 20},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "TrailRenderer", "time": 0.4, "startWidth": 0.03, "endWidth": 0, "material": "Effects/Streak"}],
        "children": [bullet]}
    write("Effects/Bullet_Sniper.json", doc)


# --- the trial targets: made from their object rows' names under Prefab/Item/ ---

def hit_effect():
    return {"name": "HitEffect", "components": [
        {"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.5, "startLifetime": 0.5,
         "startSpeed": 3, "startSize": 0.08, "startColor": [1, 0.9, 0.6, 1], "rateOverTime": 0,
         "burstCount": 24, "maxParticles": 48, "shape": "Sphere", "shapeRadius": 0.1},
        {"type": "ParticleSystemRenderer", "material": "Effects/Spark"}]}


def target(name, appear, destroy, body, size, extra_children=(), rigid=False, marks=None, centred=False):
    """A target: its body with a collider for the arrows, the blinking marker, the hit effect."""
    comps = [{"type": "TargetObject", "appeartype": appear, "destroytype": destroy,
              "goObject": {"ref": "Marker"}, "hitEffect": {"ref": "HitEffect"},
              "hitEffect_Particle": {"ref": "HitEffect"}}]
    if marks:
        comps[0]["marks"] = [{"ref": "Rings/Mark%d" % i} for i in range(len(marks))]
    comps.append({"type": "BoxCollider", "center": [0, 0 if centred else size[1] / 2, 0], "size": list(size)})
    if rigid:
        comps.append({"type": "Rigidbody", "isKinematic": True, "useGravity": True, "mass": 2})
    marker = mesh("Marker", "Sphere", "Items/TargetMarker", position=(0, size[1] + 0.15, 0), scale=(0.12, 0.12, 0.12))
    doc = {"name": name, "components": comps, "children": body + [marker, hit_effect()] + list(extra_children)}
    write("Prefab/Item/%s.json" % name.replace("Target_", ""), doc)


def trial_targets():
    material("Items/TargetMarker", (1.0, 0.35, 0.1, 1), shader="Unlit/Color")
    material("Items/Bottle", (0.25, 0.55, 0.3, 1))
    material("Items/Crate", (0.55, 0.38, 0.2, 1))
    material("Items/Drone", (0.3, 0.32, 0.36, 1))
    for ring, rgba in (("Yellow", (1, 1, 0, 1)), ("Red", (1, 0, 0, 1)), ("Blue", (0, 0.71, 0.91, 1)),
                       ("Green", (0, 0.67, 0, 1)), ("White", (1, 1, 1, 1))):
        material("Items/Ring" + ring, rgba, shader="Unlit/Color")
    # A bottle vanishes at once with its burst.
    target("Bottle", 0, 0, [mesh("Body", "Cylinder", "Items/Bottle", position=(0, 0.2, 0), scale=(0.15, 0.2, 0.15)),
                            mesh("Neck", "Cylinder", "Items/Bottle", position=(0, 0.47, 0), scale=(0.06, 0.08, 0.06))],
           (0.2, 0.55, 0.2))
    # A crate falls away when it breaks.
    target("Crate", 0, 2, [mesh("Body", "Cube", "Items/Crate", position=(0, 0.3, 0), scale=(0.6, 0.6, 0.6))],
           (0.6, 0.6, 0.6), rigid=True)
    # A drone swings up from lying flat and stays 5 s once hit.
    target("Drone", 1, 1, [mesh("Body", "Cube", "Items/Drone", position=(0, 0.15, 0), scale=(0.7, 0.15, 0.7)),
                           mesh("Rotor", "Cylinder", "Items/Drone", position=(0, 0.3, 0), scale=(0.5, 0.02, 0.5))],
           (0.7, 0.35, 0.7))
    # The bullseye: rings facing the player (its -z), the marks' distances are the rings' outer radii.
    radii = (0.1, 0.3, 0.5, 0.7)
    names = ("Yellow", "Red", "Blue", "Green")
    rings = {"name": "Rings", "children":
             [mesh("Board", "Cylinder", "Items/RingWhite", position=(0, 0, 0.02), scale=(1.8, 0.01, 1.8), rotation=(90, 0, 0))] +
             [mesh("Ring" + n, "Cylinder", "Items/Ring" + n, position=(0, 0, -0.002 * (i + 1)),
                   scale=(r * 2, 0.01, r * 2), rotation=(90, 0, 0)) for i, (n, r) in reversed(list(enumerate(zip(names, radii))))] +
             [{"name": "Mark%d" % i, "position": [r, 0, 0]} for i, r in enumerate(radii)]}
    doc_marks = list(radii)
    target("Target_Bullseye", 0, 0, [], (1.8, 1.8, 0.1), extra_children=[rings], marks=doc_marks, centred=True)


def main():
    sniper_bullet()
    trial_targets()


if __name__ == "__main__":
    main()
