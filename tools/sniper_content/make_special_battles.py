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


def main():
    sniper_bullet()


if __name__ == "__main__":
    main()
