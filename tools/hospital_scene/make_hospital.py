#!/usr/bin/env python3
"""Writes the Hospital battle scene (content/Scenes/Hospital.json) from the layout below, and the
RailRoad scene (content/Scenes/RailRoad.json), the long-range yard of the sniper and endless battles,
the ARMap01 room (content/Scenes/ARMap01.json) of the AR battles with its plane markers, and the
Harbour (content/Scenes/Harbour.json), the rail yard's plan with the PvP arena's covers, the Prison
(content/Scenes/Prison.json), the ward's plan under a low ceiling the crawlers cross, and the two
views of the sniper's town (content/Scenes/EVR_ChinaTown*.json), the rail yard's plan as a street.

A ward 16 wide and 30 deep: the player stands at the origin looking down +Z, zombies come from three
spawn boxes at the far end and walk to three points in front of the player. The rail yard is the same
plan stretched to 70 deep, its spawns 45 m out, without the ward's props. Layers: ground 10,
walls 14 (the battle's wall layer). Rerunning writes the same files.
"""
import json
import pathlib
import sys

WALL_LAYER = 14
GROUND_LAYER = 10
SCENES = pathlib.Path(__file__).resolve().parents[2] / "content" / "Scenes"
OUT = SCENES / "Hospital.json"

SPAWNS = [("Left", -4, 17), ("Middle", 0, 18), ("Right", 4, 17)]
TARGETS = [("Left", -1.5), ("Middle", 0), ("Right", 1.5)]
PILLARS = [(-6.5, 6), (6.5, 6), (-6.5, 13), (6.5, 13)]
SMOKES = [(-5, 18), (0, 19), (5, 18)]
OBJ = "Prefab/SceneObjects/"

# The window low in the left wall that walkers jump in through, and the middle tube one bursts out of.
WINDOW_AT = [-7.95, 1.2, 8.5]
TUBE_AT = [-7.0, 0, 17.4]
# The other windows walkers jump in through: in the right wall, and further back in the left one.
WINDOW_RIGHT_AT = [7.95, 1.2, 11.0]
WINDOW_BACK_AT = [-7.95, 1.2, 14.5]
SCROLL_DOOR_AT = [-5.5, 0, 19.9]

# The scene's props beside the zombies' lanes (x within 4.5 of the middle stays clear, so no prop
# stands between the player and a walker): template, position, yaw.
PROPS = [("Door", [-7.9, 0, 11], 90), ("Fence", [6.0, 0, 4.0], 90), ("PrisonDoor", [7.9, 0, 9.0], -90),
         ("ScrollDoor", SCROLL_DOOR_AT, 180), ("Window", WINDOW_AT, 90),
         ("Window", WINDOW_RIGHT_AT, -90), ("Window", WINDOW_BACK_AT, 90),
         ("Tube", [-7.0, 0, 16.2], 0), ("Tube", [-7.0, 0, 17.4], 0), ("Tube", [-7.0, 0, 18.6], 0),
         ("TrainDoor", [7.95, 0, 2.5], -90), ("Rope", [2.5, 2.0, 19.8], 0),
         ("ShieldSwitch", [-6.5, 0, 7.0], 0), ("Bubble", [6.3, 0, 14.8], 0)]
ELEVATOR = [6.2, 0, 18.7]
# Lucky-gift routes high over the ward, left to right and back.
GIFT_ROUTES = [[(-7, 3.5, 12), (-2, 4.5, 14), (3, 4.0, 13), (7, 3.5, 12)],
               [(7, 3.0, 16), (2, 4.0, 17), (-3, 3.5, 16), (-7, 3.0, 15)]]


# The impact kinds of the surfaces a missed shot strikes (wall 1, ground 2, metal 3).
WALL_IMPACT, GROUND_IMPACT, IRON_IMPACT = 1, 2, 3


def cube(name, pos, scale, mat="Scenes/HospitalWall", layer=WALL_LAYER, impact=WALL_IMPACT):
    return {"name": name, "layer": layer, "position": pos, "scale": scale,
            "components": [{"type": "MeshFilter", "primitive": "Cube"},
                           {"type": "MeshRenderer", "material": mat}, {"type": "BoxCollider"},
                           {"type": "ControlEffectObject", "effectType": impact}]}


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
                            "shapeRadius": 0.8, "maxParticles": 40, "sizeAtDeath": 1.8,
                            # Puffs fade in and out, each one of the sprite sheet's four.
                            "colorKeys": [[0, 1, 1, 1, 0], [0.25, 1, 1, 1, 1], [1, 1, 1, 1, 0]],
                            "textureSheet": {"tiles": [4, 4], "frame": 8, "frames": 4, "random": True}},
                           {"type": "ParticleSystemRenderer", "material": "Scenes/HospitalSmoke"}]}


def spawn(name, x, z):
    targets = [{"ref": "Spawns/Targets/" + t} for t, _ in TARGETS]
    return {"name": name, "position": [x, 0, z], "rotation": [0, 180, 0], "scale": [2, 1, 1],
            "components": [{"type": "ZombiePlacement", "appearanceType": 0, "zombieRotate": 180,
                            "Target": targets}]}


def prop(name, pos, yaw, index):
    return {"template": OBJ + name, "name": "%s%d" % (name, index), "position": pos, "rotation": [0, yaw, 0]}


def scene_props():
    """The static props with the manager of the objects set once and of the elevator box."""
    children = [prop(n, p, y, i) for i, (n, p, y) in enumerate(PROPS)]
    children.append({"template": OBJ + "Elevator", "name": "Elevator", "position": ELEVATOR})
    return {"name": "SceneProps",
            "components": [{"type": "DynamicObjectManager", "elevator": {"ref": "Elevator"},
                            "ElevatorPos": {"ref": "Elevator/Box"}, "ElevatorSize": [2.2, 2.4, 2.2]}],
            "children": children}


def gift_routes():
    routes = [{"name": "Route%d" % r,
               "components": [{"type": "Spline", "interpolation": "Hermite"}, {"type": "HRoute", "numSegments": 32}],
               "children": [{"name": "N%d" % i, "position": list(p)} for i, p in enumerate(points)]}
              for r, points in enumerate(GIFT_ROUTES)]
    return {"name": "GiftRouteManager",
            "components": [{"type": "ObjectPool", "poolName": "LuckyGift"},
                           {"type": "GiftRouteManager", "giftPool": {"ref": ""}, "timeStop": 3,
                            "itemPrefabs": [OBJ + "GiftBox", OBJ + "GiftBoxSlowDown", OBJ + "GiftBoxPlusTime"],
                            "strEffects": ["Effects/Eff_Fireworks", "Effects/Eff_Fireworks", "", ""]}],
            "children": routes}


# --- the special kinds' and the bosses' scene marks (the ward's frame: the player at the origin) ---
def route(name, points, interpolation="Linear", nodes=True):
    spline = {"type": "Spline", "interpolation": interpolation}
    if nodes:
        spline["orientation"] = "Nodes"
    children = []
    for i, p in enumerate(points):
        child = {"name": "N%d" % i, "position": list(p[0])}
        if len(p) > 1:
            child["rotation"] = list(p[1])
        children.append(child)
    return {"name": name, "components": [spline, {"type": "HRoute"}], "children": children}


# The bats swoop from high over the spawns down to the player's side.
FLY_ROUTES = [[((-4.5, 3.5, 17.5),), ((-3, 2.6, 11),), ((-1.2, 2.2, 4.5),)],
              [((4.5, 3.5, 17.5),), ((3, 2.6, 11),), ((1.2, 2.2, 4.5),)]]
# The troll alternates between its two lanes.
TROLL_ROUTES = [[((-2, 0, 18.5), (0, 180, 0)), ((-1, 0, 5), (0, 180, 0))],
                [((2, 0, 18.5), (0, 180, 0)), ((1, 0, 5), (0, 180, 0))]]
# The sailor's jumps: from the far end over either side to the near landing.
SAILOR_POINTS = [("P0", (0, 0, 16.5), ["P1", "P2"], []), ("P1", (-2.5, 0, 13), ["P3"], ["P0"]),
                 ("P2", (2.5, 0, 13), ["P3"], ["P0"]), ("P3", (0, 0, 9.5), [], ["P1", "P2"])]


def boss_marks():
    """The routes and points the bosses and the flying kinds need, shared by every battle scene."""
    butcher = {"name": "ButcherPositions", "components": [{"type": "ButcherPositionManager"}], "children": [
        {"name": "AppearPos", "position": [0, 0, 16.5]},
        {"name": "MovingCheckPoint", "children": [
            {"name": "Back", "position": [0, 0, 14.5]}, {"name": "Left", "position": [-3, 0, 10.5]},
            {"name": "Right", "position": [3, 0, 10.5]}, {"name": "Near", "position": [2, 0, 4.5]}]},
        {"name": "Target", "position": [0, 0, 0.5]}]}
    # The root takes the shots itself (a hit's message goes to the struck object only), so its box
    # sits on the wall layer around the glowing part.
    queen = {"name": "queen_root", "layer": WALL_LAYER, "position": [0, 0, 16.5],
             "components": [{"type": "QueenRootBase", "rootArmorMul": 10},
                            {"type": "BoxCollider", "center": [0, 0.4, 0], "size": [0.6, 0.8, 0.6]}],
             "children": [
                 {"name": "flyBox", "children": [
                     {"name": "Howl", "position": [0, 0.8, 0]}, {"name": "Left", "position": [-3, 1, -4]},
                     {"name": "Right", "position": [3, 1, -4]}, {"name": "Near", "position": [0, 1, -7]}]},
                 {"name": "part", "position": [0, 0.4, 0], "scale": [0.6, 0.8, 0.6],
                  "components": [{"type": "MeshFilter", "primitive": "Cube"},
                                 {"type": "MeshRenderer", "material": "Scenes/QueenRootGlow"}]},
                 {"name": "RopeHolder", "children": [{"name": "Rope", "position": [0, 0.8, 0],
                                                     "components": [{"type": "Rope"}],
                                                     "children": [{"name": "Head", "components": [
                                                         {"type": "Rigidbody", "isKinematic": True}]}]}]}]}
    sailor = {"name": "SailorJumpPoint", "children": [
        {"name": n, "position": list(p), "components": [{"type": "JumpPos", "nextpos": nx, "prevertpos": pv}]}
        for n, p, nx, pv in SAILOR_POINTS]}
    return [
        {"name": "FlyRoutes", "components": [{"type": "FlyRouteManager"}],
         "children": [route("Swoop%d" % i, r, "Hermite", False) for i, r in enumerate(FLY_ROUTES)]},
        {"name": "TrollRoutes", "components": [{"type": "TrollRouteManager"}],
         "children": [route(n, r) for n, r in zip(("Left", "Right"), TROLL_ROUTES)]},
        butcher, queen, sailor]


BOSS_MARK_NAMES = ("FlyRoutes", "TrollRoutes", "ButcherPositions", "queen_root", "SailorJumpPoint")


# The boxes where walkers make an entrance (after the three lanes, the same numbers in the Hospital
# and the Prison): through the window and out of the tube (each breaks as the zombie comes through:
# tiny boxes keep the zombie inside the prop's trigger), and climbing up and falling down in the
# middle of the ward. Name, x, z, appearance, heading, targets.
# Then creeping out under the scroll door, the other two windows (the right one's jump comes in two
# forms), jumping out of the container by the right wall and down off the back wall's balcony.
APPEAR_BOXES = [("Window", WINDOW_AT[0], WINDOW_AT[2], 6, 120, ("Left", "Middle")),
                ("Tube", TUBE_AT[0], TUBE_AT[2], 10, 160, ("Left", "Middle")),
                ("Climb", 2.5, 14, 1, 180, ("Middle", "Right")),
                ("Fall", -2.5, 14, 2, 180, ("Left", "Middle", "Right")),
                ("Creep", SCROLL_DOOR_AT[0], 19.2, 4, 180, ("Left", "Middle")),
                ("WindowRight", WINDOW_RIGHT_AT[0], WINDOW_RIGHT_AT[2], 5, -120, ("Middle", "Right")),
                ("WindowBack", WINDOW_BACK_AT[0], WINDOW_BACK_AT[2], 7, 120, ("Left", "Middle")),
                ("Container", 5.7, 16.5, 11, -90, ("Middle", "Right")),
                ("Balcony", -1.5, 18.2, 12, 180, ("Left", "Middle", "Right"))]
# The boxes whose zombie starts where it stands rather than on a prop's spot.
SPREAD_ENTRANCES = (1, 2, 4, 11, 12)


def add_appear_boxes(gameplay):
    spawns = gameplay["children"][0]["children"]
    for name, x, z, appearance, heading, targets in APPEAR_BOXES:
        gameplay["components"][0]["zombieSpawnPoints"].append({"ref": "Spawns/" + name})
        box = spawn(name, x, z)
        box["scale"] = [1, 1, 1] if appearance in SPREAD_ENTRANCES else [0.1, 1, 0.1]
        placement = box["components"][0]
        placement.update(appearanceType=appearance, zombieRotate=heading,
                         Target=[{"ref": "Spawns/Targets/" + t} for t in targets])
        spawns.insert(len(spawns) - 1, box)


# What the container and balcony entrances come from: a container raised on blocks, open to the ward,
# whose floor the walker jumps down from, and a balcony high on the back wall it drops off.
# The container is steel and rings as metal under fire, as does the balcony's iron rail.
def entrance_props():
    def steel(name, pos, scale, mat="Scenes/EntranceContainer"):
        return cube(name, pos, scale, mat, impact=IRON_IMPACT)
    return {"name": "EntranceProps", "children": [
        steel("ContainerFloor", [6.95, 0.3, 16.5], [1.9, 0.6, 1.6]),
        steel("ContainerRoof", [6.95, 2.5, 16.5], [1.9, 0.1, 1.6]),
        steel("ContainerSideNear", [6.95, 1.5, 15.75], [1.9, 1.9, 0.1]),
        steel("ContainerSideFar", [6.95, 1.5, 17.25], [1.9, 1.9, 0.1]),
        cube("BalconyFloor", [-1.5, 1.95, 19.2], [2.4, 0.1, 1.0], "Scenes/EntranceBalcony"),
        steel("BalconyRail", [-1.5, 2.45, 18.75], [2.4, 0.06, 0.06], "Scenes/EntranceBalcony")]}


# In the Prison the player rides the elevator: its cabin stands round the player's position, its
# doors to the ward, so they open as each wave comes and close once it is beaten. The box reaches
# below the floor, since the player stands at its foot.
def ride_elevator(props):
    cabin = next(c for c in props["children"] if c["name"] == "Elevator")
    cabin["position"] = [0, 0, 0]
    cabin["rotation"] = [0, 180, 0]
    props["components"][0]["ElevatorSize"] = [2.2, 3.0, 2.2]


# A failing lamp under the Prison's ceiling over the back of the ward: steady, with a stutter every
# few seconds, from a second after the scene starts.
def flicker_lamp():
    flicker = [[0, 1.4], [2.2, 1.4], [2.25, 0.2], [2.35, 1.2], [2.4, 0.3], [2.5, 1.4], [4, 1.4]]
    return {"name": "FlickerLamp", "position": [0, CEILING - 0.3, 15],
            "components": [{"type": "Light", "lightType": "Point", "color": [1, 0.85, 0.6, 1], "intensity": 1.4,
                            "range": 9},
                           {"type": "SC_EF_LightAnim_01", "DelayLight": 1,
                            "LightAnimCurve": {"keys": flicker, "postWrapMode": "Loop"}}]}


# The ledge box: walkers sent to spawn point 12 head for the ledge, step up on it, and go on at the
# player from there.
LEDGE_BOX = ("Ledge", -3, 16)
LEDGE = {"name": "Ledge", "position": [-3, 0, 12], "rotation": [0, 180, 0],
         "components": [{"type": "ZombieWayPoint", "ActionType": 2}]}


def add_ledge_box(gameplay):
    name, x, z = LEDGE_BOX
    gameplay["components"][0]["zombieSpawnPoints"].append({"ref": "Spawns/" + name})
    spawns = gameplay["children"][0]["children"]
    box = spawn(name, x, z)
    box["scale"] = [1, 1, 1]
    box["components"][0]["Target"] = [{"ref": "Spawns/Targets/Ledge"}]
    spawns.insert(len(spawns) - 1, box)
    spawns[-1]["children"].append(LEDGE)


# Raised floors the walkers cross, each with the zone that holds them at its top: the loading dock
# across the middle and right lanes, and the ledge the left lane's walkers step up on at the ledge
# point and walk along to its near end. A kinematic body makes each zone's trigger meet the zombies'
# bodiless colliders.
def raised_floor(name, centre, size):
    return {"name": name, "position": centre, "scale": size,
            "components": [{"type": "MeshFilter", "primitive": "Cube"},
                           {"type": "MeshRenderer", "material": "Scenes/HospitalFloor"},
                           {"type": "BoxCollider", "isTrigger": True, "size": [1, 4, 1], "center": [0, 1.5, 0]},
                           {"type": "Rigidbody", "isKinematic": True},
                           {"type": "MapHieghtController", "heightPlus": size[1]}]}


def jump_marks():
    return [raised_floor("Dock", [2, 0.25, 12], [4, 0.5, 4]),
            # From just past the ledge point (a step's length) to 4 m short of it.
            raised_floor("LedgeFloor", [-3, 0.25, 9.75], [2, 0.5, 3.5])]



# --- the open scenes' girders: a frame at the ceiling crawlers' height over the whole plan, which
# they reach up the back wall as under the Prison's ceiling (no collider: shots pass between) ---
CEILING = 3.6
CRAWL_XS = (-4, 0, 4)
GIRDER_XS = (-6, -3, 0, 3, 6)
CANOPY_NAMES = ("Canopy", "NavCeiling", "CrawlRoutes")


def crawl_route(i, x, wall_z=19.7, reach=9):
    # Up the back wall facing the player, over onto the ceiling, and along it towards the player.
    return route("Crawl%d" % i, [((x, 0, wall_z), (-90, 180, 0)), ((x, CEILING - 0.2, wall_z), (-90, 180, 0)),
                                 ((x, CEILING, wall_z - 0.8), (0, 180, 180)), ((x * 0.6, CEILING, reach), (0, 200, 180))])


def crawl_marks(mid=5, depth=30, wall_z=19.7, reach=9):
    return [{"name": "NavCeiling", "components": [{"type": "NavGeometry", "agentTypes": 2,
                                                   "boxes": [{"center": [0, CEILING - 0.5, mid], "size": [16, 1, depth]}]}]},
            {"name": "CrawlRoutes", "components": [{"type": "CrawlRouteManager"}],
             "children": [crawl_route(i, x, wall_z, reach) for i, x in enumerate(CRAWL_XS)]}]


def canopy(mid=5, depth=30, wall_z=19.7, reach=9):
    girders = [{"name": "Girder%d" % i, "position": [x, CEILING + 0.1, mid], "scale": [0.25, 0.2, depth],
                "components": [{"type": "MeshFilter", "primitive": "Cube"},
                               {"type": "MeshRenderer", "material": "Scenes/PrisonCeiling"}]}
               for i, x in enumerate(GIRDER_XS)]
    return [{"name": "Canopy", "children": girders}] + crawl_marks(mid, depth, wall_z, reach)


# The shared effects' slots, the object each slot names and its effect template.
SHARED_EFFECTS = [
    ("effBulletTrail", "Eff_BulletTrail", "Eff_BulletTrail"),
    ("effBulletTrailDrone", "Eff_BulletTrailDrone", "Eff_BulletTrail"),
    ("effBeShot_01", "Eff_BeShot_01", "Eff_BeShot_01"),
    ("effBeShot_02", "Eff_BeShot_02", "Eff_BeShot_02"),
] + [("eff" + name[4:], name, name) for name in (
    "Eff_BulletHitWall", "Eff_BulletHitWall_01", "Eff_BulletHitWall_02", "Eff_BulletHitWall_Far",
    "Eff_BulletHitWall_Metal_Far", "Eff_BulletHitGround_01", "Eff_BulletHitGround_02", "Eff_BulletHitShield",
    "Eff_BulletHitZombieProtected", "Eff_BossTrollAttack", "Eff_BossTrollPowAttack", "Eff_ZombieServantDead",
    "Eff_TrollHowl")]


# The floor's glow under each shot, in the colours a gun's flash picks from by its row's index; the
# gun moves its holder to the zombies' target point.
FLASH_COLOURS = [[1, 0.85, 0.5, 0.5], [1, 0.55, 0.2, 0.5], [0.45, 0.7, 1, 0.5], [0.5, 1, 0.5, 0.5]]


def env_flash():
    flash = {"name": "Env_Particles", "position": [0, 0.05, 2], "rotation": [-90, 0, 0],
             "components": [{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.05,
                             "startLifetime": 0.12, "startSpeed": 0, "startSize": 3, "rateOverTime": 60,
                             "maxParticles": 4, "startColor": FLASH_COLOURS[0], "shape": "None"},
                            {"type": "ParticleSystemRenderer", "material": "Effects/Flash"},
                            {"type": "EnviromenSplashSetColor", "ParticlesColor": [
                                {"SplashParticle": {"ref": "Env_Particles"}, "Color1": FLASH_COLOURS}]}]}
    return {"name": "EnvFlash", "children": [flash]}


def roots(yard=False):
    spawns = [spawn(*s) for s in (YARD_SPAWNS if yard else SPAWNS)]
    spawns.append({"name": "Targets", "children": [{"name": t, "position": [x, 0, 1.5]} for t, x in TARGETS]})
    return [
        {"name": "Directional light", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "color": [1, 0.96, 0.9, 1], "intensity": 1.0}]},
        {"name": "Ground", "layer": GROUND_LAYER, "position": [0, 0, 5], "scale": [1.6, 1, 3],
         "components": [{"type": "MeshFilter", "primitive": "Plane"},
                        {"type": "MeshRenderer", "material": "Scenes/HospitalFloor"},
                        {"type": "BoxCollider", "center": [0, -0.05, 0], "size": [10, 0.1, 10]},
                        {"type": "ControlEffectObject", "effectType": GROUND_IMPACT}]},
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
                         "Smoke3": {"ref": "Smokes/Smoke3"}},
                        # The no-internet watch lives with the battle: its exit ends one.
                        {"type": "NoInternetPopup"}],
         "children": [{"name": "Spawns", "children": spawns},
                      {"name": "Smokes",
                       "children": [smoke("Smoke%d" % (i + 1), x, z) for i, (x, z) in enumerate(SMOKES)]}]},
        env_flash(),
        {"name": "TargetPositionZombie", "position": [0, 0, 0],
         "components": [{"type": "TargetPositionZombie", "radius": 1.5}]},
        {"name": "InitPosZombie", "components": [{"type": "InitPosZombie", "pos": [{"ref": "Start"}]}],
         "children": [{"name": "Start", "position": [0, 0, 17]}]},
        {"name": "InputManager", "components": [{"type": "InputManager"}]},
        {"name": "ZombiePoolManager",
         "components": [{"type": "ObjectPool", "poolName": "Zombie"}, {"type": "ZombiePoolManager"}]},
        # The destructible props: placed under Props from the environment rows, pooled here.
        {"name": "HEnvironment",
         "components": [{"type": "ObjectPool", "poolName": "Environment"},
                        {"type": "HEnvironment", "environmentPool": {"ref": ""},
                         "itemPrefabs": [OBJ + "FuelTank", OBJ + "LiquidNitrogen", OBJ + "EventObject"]}],
         "children": [{"name": "Props"}]},
        {"name": "HoleManager", "components": [{"type": "HoleManager"}],
         "children": [{"name": "HoleUp%d" % i, "position": p, "components": [{"type": "HHole", "holeType": 2}]}
                      for i, p in enumerate([[-3, 4, 14], [3, 4, 10]])] +
                     [{"name": "HoleDown0", "position": [0, 0, 12], "components": [{"type": "HHole", "holeType": 1}]}]},
        scene_props(),
        gift_routes(),
        # The shared effects every battle moves into place and plays: the bullet streaks, the near and
        # far impacts on walls, metal and ground, the blood of a zombie hit, the sparks off a protected
        # zombie, the troll's blows and howl and the recalled servants' deaths.
        {"name": "ParticleEffects",
         "components": [dict([("type", "ParticleEffects")] +
                             [(slot, {"ref": name}) for slot, name, _ in SHARED_EFFECTS]),
                        # Switches each played impact off again once its particles have died.
                        {"type": "ParticleActivatonController"}],
         "children": [{"template": "Effects/" + template, "name": name} for _, name, template in SHARED_EFFECTS]},
    ] + boss_marks() + ([] if yard else canopy())


# --- the rail yard: the ward's plan, 70 deep ---
YARD_SPAWNS = [("Left", -4, 44), ("Middle", 0, 46), ("Right", 4, 44)]
YARD_DEPTH = 70
YARD_PILLARS = [(-6.5, 12), (6.5, 12), (-6.5, 26), (6.5, 26), (-6.5, 40), (6.5, 40)]
YARD_SMOKES = [(-5, 46), (0, 47), (5, 46)]


def yard_roots():
    """The ward's roots with the long plan: walls, ground, pillars and spawns moved; no props."""
    out = []
    mid = YARD_DEPTH / 2 - 10
    for r in roots(yard=True):
        name = r["name"]
        if name in ("SceneProps", "HoleManager", "HEnvironment") or name in BOSS_MARK_NAMES:
            continue
        if name == "Ground":
            r = dict(r, position=[0, 0, mid], scale=[1.6, 1, YARD_DEPTH / 10])
        elif name == "NavGeometry":
            r = {"name": name, "components": [{"type": "NavGeometry", "agentTypes": 1,
                                               "boxes": [{"center": [0, -0.5, mid], "size": [16, 1, YARD_DEPTH]}]}]}
        elif name == "Walls":
            r = {"name": "Walls", "children": [
                cube("WallLeft", [-8.5, 2, mid], [1, 4, YARD_DEPTH]), cube("WallRight", [8.5, 2, mid], [1, 4, YARD_DEPTH]),
                cube("WallBack", [0, 2, YARD_DEPTH - 9.5], [18, 4, 1]), cube("WallFront", [0, 2, -10.5], [18, 4, 1]),
                {"name": "FastColliderWallGroup", "layer": WALL_LAYER,
                 "components": [{"type": "FastColliderWallGroup"}],
                 "children": [pillar("Pillar%d" % (i + 1), x, z) for i, (x, z) in enumerate(YARD_PILLARS)]}]}
        elif name == "Gameplay":
            smokes = r["children"][1]
            smokes["children"] = [smoke("Smoke%d" % (i + 1), x, z) for i, (x, z) in enumerate(YARD_SMOKES)]
        elif name == "InitPosZombie":
            r = dict(r, children=[{"name": "Start", "position": [0, 0, 44]}])
        out.append(r)
    return out + [rails()] + canopy(mid, YARD_DEPTH, YARD_DEPTH - 10.3, 30)


# A track along the yard's right side, clear of the zombies' lanes: its steel rails ring as metal.
RAIL_XS = (5.3, 6.3)


def rails():
    length = YARD_DEPTH - 8
    mid = length / 2 - 4
    return {"name": "Rails", "children": [
        cube("Rail%d" % i, [x, 0.06, mid], [0.08, 0.12, length], "Scenes/RailSteel", impact=IRON_IMPACT)
        for i, x in enumerate(RAIL_XS)]}


# --- the AR room: the ward's plan with a living-room look and the planes a detector would find ---
# Where a phone's detector would find floor planes: markers the desktop stand-in hands over, each
# with the portal the bonus zombie climbs out of (shown once a zombie is sent to it).
AR_PLANES = [(-3.5, 9), (3.5, 10), (0, 13), (-2, 6)]
AR_MATERIALS = {"ARFloor": ("Lit/Diffuse", [0.52, 0.4, 0.3, 1]), "ARWall": ("Lit/Diffuse", [0.78, 0.74, 0.66, 1]),
                "ARPlane": ("Particles/Alpha Blended", [0.2, 0.85, 1.0, 0.45]),
                "ARPortal": ("Particles/Alpha Blended", [0.6, 0.2, 0.95, 0.8])}


def ar_plane(i, x, z):
    portal = {"name": "GroundPortal", "active": False, "position": [0, 0.02, 0], "scale": [1.4, 0.01, 1.4],
              "components": [{"type": "MeshFilter", "primitive": "Cylinder"},
                             {"type": "MeshRenderer", "material": "Scenes/ARPortal"}]}
    return {"name": "Plane%d" % i, "position": [x, 0.01, z],
            "children": [{"name": "Marker", "scale": [2, 0.005, 2],
                          "components": [{"type": "MeshFilter", "primitive": "Cylinder"},
                                         {"type": "MeshRenderer", "material": "Scenes/ARPlane"}]}, portal]}


def ar_roots():
    """The ward without its props, walls and floor of a room, the plane markers and their detector.
    The room's own ceiling stands in for the girders: the crawlers keep their routes up the back wall."""
    out = []
    for r in roots():
        if (r["name"] in ("SceneProps", "HoleManager", "HEnvironment", "GiftRouteManager", "Canopy")
                or r["name"] in BOSS_MARK_NAMES):
            continue
        out.append(json.loads(json.dumps(r).replace("Scenes/HospitalFloor", "Scenes/ARFloor")
                              .replace("Scenes/HospitalWall", "Scenes/ARWall")))
    out.append({"name": "ARPlanes",
                "components": [{"type": "ARPlaneStandIn", "scanSeconds": 2,
                                "planes": [{"ref": "Plane%d" % i} for i in range(len(AR_PLANES))]}],
                "children": [ar_plane(i, x, z) for i, (x, z) in enumerate(AR_PLANES)]})
    return out


# --- the harbour: the rail yard as the PvP arena; its covers are a layout the battle places (the
# PvP content maker writes them), and the shared focus mark of a looked-at cover ---
def harbour_nav_boxes():
    """The yard's floor with the pillars and the arena's covers standing on it, so that runs between
    covers go round them."""
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "pvp_content"))
    from make_pvp_content import harbour_layout  # noqa: E402  (the covers the battle places)
    mid = YARD_DEPTH / 2 - 10
    boxes = [{"center": [0, -0.5, mid], "size": [16, 1, YARD_DEPTH]}]
    boxes += [{"center": [x, 1, z], "size": [0.8, 2, 0.8]} for x, z in YARD_PILLARS]
    for c in harbour_layout()["children"]:
        whole = c["children"][0]
        x, _, z = c["position"]
        w, h, d = whole["scale"]
        boxes.append({"center": [x, h / 2, z], "size": [w, h, d], "rotation": list(c["rotation"])})
    return {"name": "NavGeometry", "components": [{"type": "NavGeometry", "agentTypes": 1, "boxes": boxes}]}


def harbour_roots():
    out = []
    for r in yard_roots():
        # The arena's covers stand where the track would run.
        if r["name"] in ("InitPosZombie", "Rails") or r["name"] in CANOPY_NAMES:
            continue
        if r["name"] == "NavGeometry":
            r = harbour_nav_boxes()
        if r["name"] == "ParticleEffects":
            r = json.loads(json.dumps(r))
            r["components"][0]["effect_Focus_PvP"] = {"ref": "Eff_Focus_PvP"}
            r["components"][0]["effect_Health_PvP"] = {"ref": "Eff_Health_PvP"}
            r["children"].append({"template": "Prefab/PvP/EffFocus", "name": "Eff_Focus_PvP", "active": False})
            r["children"].append({"template": "Effects/Eff_Health_PvP", "name": "Eff_Health_PvP", "active": False})
        out.append(r)
    out.append({"name": "PVP_Obstacle", "components": [{"type": "PVPObstacleMng"}]})
    return out


# --- the prison: the ward's plan under a ceiling at 3.6 m, which the crawlers reach up the back wall ---
TOWN_MATERIALS = {"PrisonWall": ("Lit/Diffuse", [0.42, 0.44, 0.47, 1]),
                  # The entrance props: a rust-red container and a dark wooden balcony.
                  "EntranceContainer": ("Lit/Diffuse", [0.55, 0.22, 0.16, 1]),
                  "EntranceBalcony": ("Lit/Diffuse", [0.32, 0.24, 0.17, 1]),
                  "PrisonCeiling": ("Lit/Diffuse", [0.3, 0.31, 0.33, 1]),
                  "TownWall": ("Lit/Diffuse", [0.62, 0.36, 0.28, 1]),
                  "TownStreet": ("Lit/Diffuse", [0.33, 0.33, 0.35, 1]),
                  "RailSteel": ("Lit/Diffuse", [0.46, 0.47, 0.5, 1])}


def prison_roots():
    out = []
    for r in roots():
        r = json.loads(json.dumps(r).replace("Scenes/HospitalWall", "Scenes/PrisonWall"))
        if r["name"] in ("Sky", "GiftRouteManager") or r["name"] in CANOPY_NAMES:
            continue
        if r["name"] == "Gameplay":
            add_appear_boxes(r)
            add_ledge_box(r)
        if r["name"] == "SceneProps":
            ride_elevator(r)
        out.append(r)
    out += [entrance_props(), flicker_lamp()] + ward_life() + [
        # No collider and off the wall layer: the shots and the bot's sight reach the crawlers under it.
        {"name": "Ceiling", "position": [0, CEILING, 5], "rotation": [0, 0, 180], "scale": [1.6, 1, 3],
         "components": [{"type": "MeshFilter", "primitive": "Plane"},
                        {"type": "MeshRenderer", "material": "Scenes/PrisonCeiling"}]},
    ] + crawl_marks() + jump_marks()
    return out


# The wards' small life, on both battle scenes: a leaking pipe along the left wall that lets a few
# drops go every few seconds and a broken lamp that sparks once a few seconds into the battle; their
# particles draw in the "Par" layer. A supply cart stands where the player's first position is: it is
# there for other positions only. (Nothing here draws from the shared generator: seeded battles
# keep their draws.)
def ward_life():
    drops = {"name": "Drips", "position": [-7.6, CEILING - 0.45, 6], "rotation": [90, 0, 0],
             "components": [{"type": "ParticleSystem", "playOnAwake": False, "loop": False, "duration": 0.3,
                             "startLifetime": 0.9, "startSpeed": 0.2, "startSize": 0.05, "rateOverTime": 0,
                             "gravityModifier": 1, "startColor": [0.55, 0.65, 0.7, 0.8], "shape": "Cone",
                             "shapeAngle": 5, "shapeRadius": 0.05, "maxParticles": 12,
                             "bursts": [{"time": 0, "count": 3}, {"time": 0.15, "count": 2}]},
                            {"type": "ParticleSystemRenderer", "material": "Effects/Glow"},
                            {"type": "PlayParticle", "delayFrom": 2.5, "delayTo": 7.5}]}
    pipe = {"name": "Pipe", "position": [-7.6, CEILING - 0.35, 5], "rotation": [90, 0, 0], "scale": [0.18, 6, 0.18],
            "components": [{"type": "MeshFilter", "primitive": "Cylinder"},
                           {"type": "MeshRenderer", "material": "Scenes/PrisonCeiling"}]}
    lamp = {"name": "BrokenLamp", "position": [5, CEILING - 0.4, 9],
            "components": [{"type": "MeshFilter", "primitive": "Cube"},
                           {"type": "MeshRenderer", "material": "Scenes/PrisonCeiling"},
                           {"type": "playEF", "Effect": "Effects/Eff_Bolt", "RandomPlay": True, "RandomFrom": 3,
                            "RandlomTo": 8}],
            "scale": [0.5, 0.12, 0.25]}
    cart = {"name": "SupplyCart", "position": [1.2, 0.45, 0.4], "scale": [0.8, 0.9, 0.5],
            "components": [{"type": "MeshFilter", "primitive": "Cube"},
                           {"type": "MeshRenderer", "material": "Scenes/EntranceContainer"},
                           {"type": "CustomByPlayerPos", "DeactivePos": [1]}]}
    return [{"name": "WardLife", "components": [{"type": "SC_EF_DisWakeUp_01"}],
             "children": [pipe, drops, lamp]}, cart]


# --- the sniper's town: the rail yard's plan between house fronts; the second view looks down the
# same street from a balcony (its player row lifts the player) ---
HOUSES = [(-8, 10, 6), (8, 16, 8), (-8, 28, 7), (8, 36, 5), (-8, 46, 9), (8, 52, 6)]


# Iron lamp posts along the kerbs, between the house fronts and the lanes and clear of the pillars: x, z.
LAMP_POSTS = [(-6.6, 4), (6.6, 8), (-6.6, 19), (6.6, 22), (-6.6, 33), (6.6, 47)]


def lamp_post(name, x, z):
    return {"name": name, "layer": WALL_LAYER, "position": [x, 2, z], "scale": [0.14, 2, 0.14],
            "components": [{"type": "MeshFilter", "primitive": "Cylinder"},
                           {"type": "MeshRenderer", "material": "Scenes/RailSteel"},
                           {"type": "BoxCollider", "size": [1, 2, 1]},
                           {"type": "ControlEffectObject", "effectType": IRON_IMPACT}]}


def town_roots(mirror=1):
    out = [json.loads(json.dumps(r).replace("Scenes/HospitalWall", "Scenes/TownWall")
                      .replace("Scenes/HospitalFloor", "Scenes/TownStreet")) for r in yard_roots()]
    out.append({"name": "Houses", "children": [
        cube("House%d" % i, [x * mirror, h / 2, z], [2, h, 6], "Scenes/TownWall") for i, (x, z, h) in enumerate(HOUSES)]})
    out.append({"name": "LampPosts", "children": [
        lamp_post("LampPost%d" % i, x * mirror, z) for i, (x, z) in enumerate(LAMP_POSTS)]})
    return out


def write_materials():
    for name, (shader, color) in list(AR_MATERIALS.items()) + list(TOWN_MATERIALS.items()):
        (SCENES / (name + ".mat.json")).write_text(
            '{ "shader": "%s", "colors": { "_Color": %s } }\n' % (shader, json.dumps(color)))


def write(path, roots_list):
    # One root per line keeps the scene's diffs readable.
    body = ",\n".join("    " + json.dumps(r) for r in roots_list)
    path.write_text('{\n  "roots": [\n' + body + "\n  ]\n}\n")


def hospital_roots():
    out = roots()
    add_appear_boxes(next(r for r in out if r["name"] == "Gameplay"))
    return out + [entrance_props()] + ward_life()


def main():
    write(OUT, hospital_roots())
    write(SCENES / "RailRoad.json", yard_roots())
    write(SCENES / "ARMap01.json", ar_roots())
    write(SCENES / "Harbour.json", harbour_roots())
    write(SCENES / "Prison.json", prison_roots())
    write(SCENES / "EVR_ChinaTown.json", town_roots())
    write(SCENES / "EVR_ChinaTown_Cam02.json", town_roots(mirror=-1))
    write_materials()


if __name__ == "__main__":
    main()
