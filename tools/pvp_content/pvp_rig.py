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


def clip(name, keys, wrap="Loop", events=()):
    """A clip from (time, pose) keys; every pose names the same bones. `events`: (time, function)."""
    curves = []
    bones = sorted({b for _, p in keys for b in p if b != "Hips@"})
    if any("Hips@" in p for _, p in keys):
        curves.append({"path": path("Hips"), "property": "position",
                       "keys": [{"time": t, "value": [0, p["Hips@"], 0]} for t, p in keys]})
    for b in bones:
        curves.append({"path": path(b), "property": "euler",
                       "keys": [{"time": t, "value": list(p.get(b, (0, 0, 0)))} for t, p in keys]})
    doc = {"name": name, "length": keys[-1][0], "frameRate": 30, "wrapMode": wrap, "curves": curves}
    if events:
        doc["events"] = [{"time": t, "function": f} for t, f in events]
    return doc


# The poses by gun: "sit_type", "gun_type" and "run_type" pick one of each kind (the game's
# numbers: the rifles' stances R, the shotgun's S, the heavy gun's M).
SITS = ["Sit_SR_1", "Sit_SR_3", "Sit_SR_2", "Sit_M_1"]
SHOOTS = ["Shoot_R_4", "Shoot_R_1", "Shoot_R_3", "Shoot_S_1", "Shoot_M_1"]
RUNS = ["Run_S_1", "Run_R_1", "Run_R_2", "Run_M_1"]
RUN_POSE = "Run_Pose"  # the run's first pose; a bot sets off when it comes in
SHOT_AT = 0.2  # where in a shot loop the bullet leaves; the loop runs at the gun's rate
RELEASE_AT = 0.45  # where in the throw the grenade leaves the hand


def sit_poses():
    return {
        "Sit_SR_1": pose(CROUCH, Spine=(10, 10, 0), Head=(-6, -8, 0)),
        "Sit_SR_3": pose(CROUCH, Spine=(22, -8, 0), Head=(-16, 6, 0)),
        "Sit_SR_2": CROUCH,
        "Sit_M_1": pose(CROUCH, **{"Hips@": 0.46, "Spine": (8, 0, 0), "L_Thigh": (-70, 0, 0),
                                   "R_Thigh": (-62, 0, 0), "L_Calf": (70, 0, 0), "R_Calf": (66, 0, 0)}),
    }


def shoot_poses():
    return {
        "Shoot_R_4": pose(STAND, Spine=(4, 18, 0), Head=(-4, -14, 0)),
        "Shoot_R_1": pose(STAND, Spine=(2, 8, 0), Head=(-2, -6, 0)),
        "Shoot_R_3": pose(STAND, Spine=(6, 24, 0), Head=(-6, -20, 0)),
        "Shoot_S_1": pose(STAND, Spine=(10, 4, 0), Head=(-8, -2, 0)),
        "Shoot_M_1": pose(STAND, **{"Hips@": 0.84, "Spine": (-4, 0, 0), "L_Thigh": (-18, 0, -6),
                                    "R_Thigh": (14, 0, 6), "L_Calf": (16, 0, 0)}),
    }


def run_poses(run_a, run_b, run_up):
    lean = {"Run_S_1": 20, "Run_R_1": 14, "Run_R_2": 26, "Run_M_1": 8}
    out = {}
    for name, degrees in lean.items():
        a, b, up = (pose(p, Spine=(degrees, 0, 0)) for p in (run_a, run_b, run_up))
        out[name] = [(0, a), (0.15, up), (0.3, b), (0.45, up), (0.6, a)]
    return out


def shot_loop(name, aim):
    """One shot a pass: the kick at the bullet's leaving, back on aim by the pass's end."""
    spine = aim.get("Spine", (0, 0, 0))
    kick = pose(aim, Spine=(spine[0] - 6, spine[1], spine[2]))
    return clip(name, [(0, aim), (SHOT_AT, aim), (SHOT_AT + 0.1, kick), (1.0, aim)],
                events=[(SHOT_AT, "OnBulletOut")])


def clips():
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
    out = {}
    for name, sit in sit_poses().items():
        breath = pose(sit, Spine=(sit["Spine"][0] + 5, sit["Spine"][1], 0))
        out[name] = clip(name, [(0, sit), (1.2, breath), (2.4, sit)])
    for name, aim in shoot_poses().items():
        out[name] = shot_loop(name, aim)
    out[RUN_POSE] = clip(RUN_POSE, [(0, STAND), (0.15, run_a)], "ClampForever")
    for name, keys in run_poses(run_a, run_b, run_up).items():
        out[name] = clip(name, keys)
    out.update({
        "Reload": clip("Reload", [(0, CROUCH), (0.4, reload_dip), (0.8, CROUCH)]),
        "Throw": clip("Throw", [(0, STAND), (0.25, wind_up), (RELEASE_AT, thrown), (0.8, STAND)], "ClampForever",
                      events=[(RELEASE_AT, "OnGrenadeOut")]),
        "Dead": clip("Dead", [(0, STAND), (0.35, falling), (0.8, lying)], "ClampForever"),
        # The aim layers bend the spine toward a target above or below (full weight at 21 and 24 degrees).
        "AimUp": clip("AimUp", [(0, {"Spine": (-21, 0, 0)}), (1, {"Spine": (-21, 0, 0)})]),
        "AimDown": clip("AimDown", [(0, {"Spine": (24, 0, 0)}), (1, {"Spine": (24, 0, 0)})]),
    })
    return out


def when(**values):
    return [{"parameter": k, "mode": "Equals", "threshold": v} for k, v in values.items()]


def controller():
    """Every state of the player's machine picks its pose kind; within a kind the gun's number
    picks the pose. Appear and Hide crouch; a run comes in through its first pose from any other
    pose (so the run's loop does not restart it) and then runs by "run_type"."""
    params = [{"name": "state", "type": "int", "default": 0}, {"name": "run_type", "type": "int"},
              {"name": "gun_type", "type": "int"}, {"name": "sit_type", "type": "int"},
              {"name": "fireRate", "type": "float", "default": 1}]
    any_state = []
    for player_state in (1, 3):
        any_state += [{"to": n, "duration": 0.15, "conditions": when(state=player_state, sit_type=k)}
                      for k, n in enumerate(SITS)]
    any_state += [{"to": n, "duration": 0.15, "conditions": when(state=4, gun_type=k)} for k, n in enumerate(SHOOTS)]
    any_state += [{"to": "Dead", "duration": 0.1, "conditions": when(state=6)},
                  {"to": "Reload", "duration": 0.15, "conditions": when(state=7)},
                  {"to": "Throw", "duration": 0.15, "conditions": when(state=8)}]
    into_run = [{"to": RUN_POSE, "duration": 0.1, "conditions": when(state=5)}]
    states = [{"name": n, "clip": f"{CLIPS}/{n}", "transitions": into_run} for n in SITS]
    states += [{"name": n, "clip": f"{CLIPS}/{n}", "speedParameter": "fireRate", "transitions": into_run}
               for n in SHOOTS]
    states.append({"name": RUN_POSE, "clip": f"{CLIPS}/{RUN_POSE}",
                   "transitions": [{"to": n, "duration": 0.1, "hasExitTime": True, "exitTime": 1.0,
                                    "conditions": when(run_type=k)} for k, n in enumerate(RUNS)]})
    states += [{"name": n, "clip": f"{CLIPS}/{n}"} for n in RUNS]
    states += [{"name": n, "clip": f"{CLIPS}/{n}", "transitions": into_run} for n in ("Reload", "Throw", "Dead")]
    return {"parameters": params, "layers": [
        {"name": "Base", "defaultState": "Sit_SR_2", "states": states, "anyState": any_state},
        {"name": "AimUp", "weight": 0, "states": [{"name": "AimUp", "clip": f"{CLIPS}/AimUp"}]},
        {"name": "AimDown", "weight": 0, "states": [{"name": "AimDown", "clip": f"{CLIPS}/AimDown"}]}]}


def write(content):
    """The clips and the controller under content/Prefab/PvP/Anim."""
    out = content / CLIPS
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.json"):
        old.unlink()  # clips of poses no longer made
    for name, doc in clips().items():
        (out / f"{name}.json").write_text(json.dumps(doc, indent=1) + "\n")
    (content / f"{CONTROLLER}.json").write_text(json.dumps(controller(), indent=1) + "\n")
