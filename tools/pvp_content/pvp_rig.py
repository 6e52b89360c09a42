"""The PvP figure's rig: the bones the box body is skinned to (each box follows one bone), the key poses
of the match's states and the animator controller that picks them by the player's state.

Shared by make_gear_content.py (the body mesh's bone weights and bind poses) and make_pvp_content.py
(the bones under the match player, its clips and controller). The figure faces +Z; feet at 0.
"""
import json

# Bone name -> (parent, rest position in the parent's space). The figure's root is the parent "".
BONES = {
    "Hips": ("", (0, 0.88, 0)),
    "Spine": ("Hips", (0, 0.12, 0)),
    "Head": ("Spine", (0, 0.5, 0)),
    "L Thigh": ("Hips", (-0.1, 0, 0)),
    "L Calf": ("L Thigh", (0, -0.58, 0)),
    "R Thigh": ("Hips", (0.1, 0, 0)),
    "R Calf": ("R Thigh", (0, -0.58, 0)),
}
ORDER = list(BONES)  # the mesh's bone indices
RIG = "Rig"  # the object the animator runs on; bone paths are below it

CLIPS = "Prefab/PvP/Anim"
CONTROLLER = CLIPS + "/BattlePlayer"


def path(name):
    """The bone's path below the rig ("Hips/Spine/Head")."""
    parent, _ = BONES[name]
    return path(parent) + "/" + name if parent else name


def rest_world(name):
    parent, pos = BONES[name]
    base = rest_world(parent) if parent else (0, 0, 0)
    return tuple(b + p for b, p in zip(base, pos))


def bone_for(centre):
    """The bone a body box at `centre` follows: legs by side and height, the head, the belt, the rest
    (torso, arms, shoulders) with the spine."""
    x, y, _ = centre
    side = "L" if x < 0 else "R"
    if y < 0.3:
        return side + " Calf"
    if y < 0.9:
        return side + " Thigh"
    if y > 1.55:
        return "Head"
    if y < 1.0:
        return "Hips"
    return "Spine"


def bindposes():
    """Mesh space to each bone's space at rest: the bones only move at rest, so a translation."""
    poses = []
    for name in ORDER:
        x, y, z = rest_world(name)
        poses.append([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, round(-x, 4), round(-y, 4), round(-z, 4), 1])
    return poses


def bone_tree(extra=None):
    """The bones as template objects under the rig; `extra` maps a bone to more children."""
    extra = extra or {}

    def node(name):
        kids = [node(c) for c, (p, _) in BONES.items() if p == name] + list(extra.get(name, []))
        n = {"name": name, "position": list(BONES[name][1])}
        if kids:
            n["children"] = kids
        return n
    return [node(n) for n, (p, _) in BONES.items() if not p]


# --- key poses: bone -> local euler degrees; "Hips@" is the hips' height ---

CROUCH = {"Hips@": 0.42, "Spine": (15, 0, 0), "L Thigh": (-80, 0, 0), "L Calf": (80, 0, 0),
          "R Thigh": (-70, 0, 0), "R Calf": (75, 0, 0), "Head": (-10, 0, 0)}
STAND = {"Hips@": 0.88, "Spine": (0, 0, 0), "L Thigh": (-6, 0, 0), "L Calf": (8, 0, 0),
         "R Thigh": (8, 0, 0), "R Calf": (4, 0, 0), "Head": (0, 0, 0)}


def pose(base, **changes):
    out = dict(base)
    out.update({k.replace("_", " "): v for k, v in changes.items()})
    return out


def clip(name, keys, wrap="Loop"):
    """A clip from (time, pose) keys; every pose names the same bones."""
    curves = []
    bones = sorted({b for _, p in keys for b in p if b != "Hips@"})
    if any("Hips@" in p for _, p in keys):
        curves.append({"path": path("Hips"), "property": "position",
                       "keys": [{"time": t, "value": [0, p["Hips@"], 0]} for t, p in keys]})
    for b in bones:
        curves.append({"path": path(b), "property": "euler",
                       "keys": [{"time": t, "value": list(p.get(b, (0, 0, 0)))} for t, p in keys]})
    return {"name": name, "length": keys[-1][0], "frameRate": 30, "wrapMode": wrap, "curves": curves}


def clips():
    crouch_breath = pose(CROUCH, Spine=(20, 0, 0), Head=(-14, 0, 0))
    run_a = pose(STAND, **{"Hips@": 0.84, "Spine": (20, 0, 0), "L_Thigh": (-40, 0, 0), "L_Calf": (20, 0, 0),
                           "R_Thigh": (30, 0, 0), "R_Calf": (60, 0, 0)})
    run_b = pose(STAND, **{"Hips@": 0.84, "Spine": (20, 0, 0), "L_Thigh": (30, 0, 0), "L_Calf": (60, 0, 0),
                           "R_Thigh": (-40, 0, 0), "R_Calf": (20, 0, 0)})
    run_up = pose(run_a, **{"Hips@": 0.9, "L_Thigh": (-5, 0, 0), "R_Thigh": (-5, 0, 0), "L_Calf": (40, 0, 0),
                            "R_Calf": (40, 0, 0)})
    lying = {"Hips@": 0.15, "Spine": (0, 0, 0), "Head": (10, 0, 0), "L Thigh": (-10, 0, 10), "L Calf": (5, 0, 0),
             "R Thigh": (-15, 0, -10), "R Calf": (10, 0, 0)}
    falling = pose(STAND, **{"Hips@": 0.5, "Spine": (-30, 0, 0), "L_Thigh": (-50, 0, 0), "R_Thigh": (-40, 0, 0),
                             "L_Calf": (60, 0, 0), "R_Calf": (50, 0, 0)})
    reload_dip = pose(CROUCH, Spine=(28, 0, 0), Head=(10, 0, 0))
    wind_up = pose(STAND, Spine=(-12, 25, 0))
    thrown = pose(STAND, Spine=(25, -15, 0))
    return {
        "Crouch": clip("Crouch", [(0, CROUCH), (1.2, crouch_breath), (2.4, CROUCH)]),
        "Aim": clip("Aim", [(0, STAND), (1.5, pose(STAND, Spine=(2, 0, 0))), (3.0, STAND)]),
        "Run": clip("Run", [(0, run_a), (0.15, run_up), (0.3, run_b), (0.45, run_up), (0.6, run_a)]),
        "Reload": clip("Reload", [(0, CROUCH), (0.4, reload_dip), (0.8, CROUCH)]),
        "Throw": clip("Throw", [(0, STAND), (0.25, wind_up), (0.45, thrown), (0.8, STAND)], "ClampForever"),
        "Dead": clip("Dead", [(0, STAND), (0.35, falling), (0.8, lying)], "ClampForever"),
        # The aim layers bend the spine toward a target above or below (full weight at 21 and 24 degrees).
        "AimUp": clip("AimUp", [(0, {"Spine": (-21, 0, 0)}), (1, {"Spine": (-21, 0, 0)})]),
        "AimDown": clip("AimDown", [(0, {"Spine": (24, 0, 0)}), (1, {"Spine": (24, 0, 0)})]),
    }


# The player's states (its state machine's numbers) and the pose each shows.
# The run's state is "Run_Pose": a bot's run sets off when it comes in.
STATE_POSES = [(1, "Crouch"), (3, "Crouch"), (4, "Aim"), (5, "Run_Pose"), (6, "Dead"), (7, "Reload"), (8, "Throw")]
STATE_CLIPS = {"Run_Pose": "Run"}


def controller():
    params = [{"name": "state", "type": "int", "default": 0}, {"name": "run_type", "type": "int"},
              {"name": "gun_type", "type": "int"}, {"name": "sit_type", "type": "int"},
              {"name": "fireRate", "type": "float", "default": 1}]
    base_states = ["Crouch", "Aim", "Run_Pose", "Reload", "Throw", "Dead"]
    any_state = [{"to": to, "duration": 0.1 if to == "Dead" else 0.15,
                  "conditions": [{"parameter": "state", "mode": "Equals", "threshold": s}]} for s, to in STATE_POSES]
    return {"parameters": params, "layers": [
        {"name": "Base", "defaultState": "Crouch",
         "states": [{"name": s, "clip": f"{CLIPS}/{STATE_CLIPS.get(s, s)}"} for s in base_states],
         "anyState": any_state},
        {"name": "AimUp", "weight": 0, "states": [{"name": "AimUp", "clip": f"{CLIPS}/AimUp"}]},
        {"name": "AimDown", "weight": 0, "states": [{"name": "AimDown", "clip": f"{CLIPS}/AimDown"}]}]}


def write(content):
    """The clips and the controller under content/Prefab/PvP/Anim."""
    out = content / CLIPS
    out.mkdir(parents=True, exist_ok=True)
    for name, doc in clips().items():
        (out / f"{name}.json").write_text(json.dumps(doc, indent=1) + "\n")
    (content / f"{CONTROLLER}.json").write_text(json.dumps(controller(), indent=1) + "\n")
