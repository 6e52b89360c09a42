#!/usr/bin/env python3
"""Writes the battle scenes' object templates (content/Prefab/SceneObjects/*.json), their materials
and the bullet-hole decal (content/Prefab/UI/HoleBulletEff.json), all from primitives: the
destructible tanks and the event object, the lucky-gift boxes, the obstacles (doors, fence, prison
and roll-up doors), windows, tubes, the train door, the elevator, the rope, and the shield switch
with its bubble. Hit colliders sit on layer 14, the scenery the shots and sight rays test.
Rerunning writes the same files."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, '..', '..', 'content')
SCENERY = 14
PROP_PART = 8192  # the environment hit part of the shot resolution

MATERIALS = {
    'FuelTank': ('Lit/Diffuse', [0.78, 0.16, 0.1, 1]),
    'Nitrogen': ('Lit/Diffuse', [0.72, 0.86, 0.95, 1]),
    'Band': ('Lit/Diffuse', [0.95, 0.8, 0.15, 1]),
    'Lantern': ('Lit/Diffuse', [0.95, 0.3, 0.2, 1]),
    'Gold': ('Lit/Diffuse', [0.95, 0.75, 0.25, 1]),
    'GiftBlue': ('Lit/Diffuse', [0.25, 0.45, 0.9, 1]),
    'GiftGreen': ('Lit/Diffuse', [0.25, 0.75, 0.35, 1]),
    'GiftRed': ('Lit/Diffuse', [0.85, 0.2, 0.3, 1]),
    'Wood': ('Lit/Diffuse', [0.5, 0.33, 0.2, 1]),
    'Metal': ('Lit/Diffuse', [0.45, 0.47, 0.5, 1]),
    'DarkMetal': ('Lit/Diffuse', [0.25, 0.26, 0.28, 1]),
    'Glass': ('Lit/Transparent', [0.6, 0.8, 0.9, 0.35]),
    'Poison': ('Lit/Transparent', [0.35, 0.9, 0.35, 0.5]),
    'Shield': ('Lit/Transparent', [0.35, 0.7, 1.0, 0.35]),
    'Rope': ('Lit/Diffuse', [0.6, 0.5, 0.3, 1]),
}


# The impact kind of a metal surface.
IRON = 3


def mat(name):
    return 'Prefab/SceneObjects/Materials/' + name


def mesh(name, primitive, material, pos=(0, 0, 0), scale=(1, 1, 1), rot=None, extra=None, children=None):
    node = {'name': name, 'position': list(pos), 'scale': list(scale),
            'components': [{'type': 'MeshFilter', 'primitive': primitive},
                           {'type': 'MeshRenderer', 'material': mat(material)}] + (extra or [])}
    if rot:
        node['rotation'] = list(rot)
    if children:
        node['children'] = children
    return node


def hit_part(height, radius, centre_y):
    """The prop's hit part: a scenery box the shots meet and the part the auto-aim knows."""
    half = height / 2 - radius if height / 2 > radius else 0.0001
    return {'name': 'Hit', 'layer': SCENERY, 'position': [0, centre_y, 0],
            'components': [{'type': 'BoxCollider', 'size': [radius * 2, height, radius * 2]},
                           {'type': 'ZombiePartDetectOnHit', 'part': PROP_PART},
                           {'type': 'FastCollider', 'isPart': False, 'nodes': [
                               {'name': 'Node 0', 'firstPt': [0, half, 0], 'lastPt': [0, -half, 0],
                                'radius': radius}]}]}


def tank(name, kind, body, effect):
    return {'name': name,
            'components': [{'type': 'ControlDynamicObject', 'typeDynamicObject': kind, 'heath': 3,
                            'timeScale': 0.3, 'strDestroyEffect': effect}],
            'children': [mesh('Body', 'Cylinder', body, (0, 0.6, 0), (0.7, 0.6, 0.7)),
                         mesh('Band', 'Cylinder', 'Band', (0, 0.75, 0), (0.72, 0.06, 0.72)),
                         mesh('Cap', 'Cylinder', 'DarkMetal', (0, 1.25, 0), (0.25, 0.06, 0.25)),
                         hit_part(1.3, 0.38, 0.65)]}


def event_object():
    return {'name': 'EventObject',
            'components': [{'type': 'ControlDynamicObject', 'typeDynamicObject': 3, 'heath': 2,
                            'timeScale': 0.3, 'strDestroyEffect': 'Effects/Eff_Fireworks'}],
            'children': [mesh('Lantern', 'Sphere', 'Lantern', (0, 1.1, 0), (0.7, 0.8, 0.7)),
                         mesh('Top', 'Cylinder', 'Gold', (0, 1.55, 0), (0.3, 0.05, 0.3)),
                         mesh('Bottom', 'Cylinder', 'Gold', (0, 0.65, 0), (0.3, 0.05, 0.3)),
                         mesh('Stand', 'Cylinder', 'Wood', (0, 0.3, 0), (0.06, 0.3, 0.06)),
                         hit_part(0.9, 0.38, 1.1)]}


def gift_box(name, kind, colour):
    return {'name': name, 'layer': SCENERY, 'scale': [0.6, 0.6, 0.6],
            'components': [{'type': 'BoxCollider', 'size': [1, 1, 1]},
                           {'type': 'LuckyGiftController', 'luckyGift': kind, 'heath': 1,
                            'strDestroyEffect': 'Effects/Eff_Fireworks'}],
            'children': [mesh('Box', 'Cube', colour),
                         mesh('RibbonX', 'Cube', 'Gold', scale=(1.02, 1.02, 0.18)),
                         mesh('RibbonZ', 'Cube', 'Gold', scale=(0.18, 1.02, 1.02))]}


def door():
    """A double door: each wing swings open on its hinge when the zombies beat it down."""
    def wing(name, x, open_y, other):
        return {'name': name, 'position': [x, 0, 0], 'layer': SCENERY,
                'components': [{'type': 'ObstacleDoor', 'health': 120, 'downEffect': 1, 'TimeShake': 0.2,
                                'TimeOpen': 0.6, 'ShakeDir': [0, 3, 0], 'OpenRot': [0, open_y, 0],
                                'shakeeffect': {'ref': name}, 'ForcePoint': {'ref': name + '/ForcePoint'},
                                'otherDoor': {'ref': other}},
                               {'type': 'RotationTween', 'enabled': False, 'duration': 0.1, 'style': 'PingPong',
                                'ignoreTimeScale': False},
                               {'type': 'BoxCollider', 'center': [-x * 0.5, 1.1, 0], 'size': [0.95, 2.2, 0.15],
                                'isTrigger': True}],
                'children': [mesh('Leaf', 'Cube', 'Wood', (-x * 0.5, 1.1, 0), (0.95, 2.2, 0.08)),
                             {'name': 'ForcePoint', 'position': [-x * 0.5, 1.1, 0]}]}
    return {'name': 'Door', 'children': [wing('WingLeft', -1, -100, 'WingRight'),
                                         wing('WingRight', 1, 100, 'WingLeft'),
                                         mesh('Frame', 'Cube', 'DarkMetal', (0, 2.3, 0), (2.2, 0.2, 0.2))]}


def fence():
    posts = [mesh('Post%d' % i, 'Cube', 'Wood', (x, 0.6, 0), (0.1, 1.2, 0.1)) for i, x in enumerate((-1, 0, 1))]
    rails = [mesh('Rail%d' % i, 'Cube', 'Wood', (0, y, 0), (2.2, 0.1, 0.06)) for i, y in enumerate((0.4, 0.9))]
    return {'name': 'Fence', 'layer': SCENERY,
            'components': [{'type': 'ObstacleFence', 'health': 80, 'TimeShake': 0.2,
                            'shakeeffect': {'ref': ''}, 'ForcePoint': {'ref': 'ForcePoint'}},
                           {'type': 'RotationTween', 'enabled': False, 'duration': 0.1, 'style': 'PingPong',
                            'ignoreTimeScale': False},
                           {'type': 'BoxCollider', 'center': [0, 0.6, 0], 'size': [2.2, 1.2, 0.4], 'isTrigger': True}],
            'children': posts + rails + [{'name': 'ForcePoint', 'position': [0, 1.0, 0]}]}


def prison_door():
    bars = [mesh('Bar%d' % i, 'Cylinder', 'DarkMetal', (x * 0.25 - 0.75, 1.1, 0), (0.06, 1.1, 0.06))
            for i, x in enumerate(range(7))]
    return {'name': 'PrisonDoor', 'layer': SCENERY,
            'components': [{'type': 'ObstaclePrisonDoor', 'health': 150, 'TimeShake': 0.15, 'TimeOpen': 1.0,
                            'moveDir': [0.05, 0, 0], 'moveTarget': [1.7, 0, 0], 'shakeeffect': {'ref': ''}},
                           {'type': 'PositionTween', 'enabled': False, 'duration': 0.08, 'style': 'PingPong',
                            'ignoreTimeScale': False},
                           {'type': 'BoxCollider', 'center': [0, 1.1, 0], 'size': [1.8, 2.2, 0.3], 'isTrigger': True},
                           # Shots strike metal here.
                           {'type': 'ControlEffectObject', 'effectType': IRON}],
            'children': bars + [mesh('Top', 'Cube', 'DarkMetal', (0, 2.2, 0), (1.8, 0.08, 0.08)),
                                mesh('Low', 'Cube', 'DarkMetal', (0, 0.1, 0), (1.8, 0.08, 0.08))]}


def scroll_door():
    slats = [mesh('Slat%d' % i, 'Cube', 'Metal', (0, 0.15 + i * 0.3, 0), (2.4, 0.26, 0.06)) for i in range(8)]
    return {'name': 'ScrollDoor', 'layer': SCENERY,
            'components': [{'type': 'ObstacleScrollDoor', 'health': 200, 'TimeShake': 0.15,
                            'shakeeffect': {'ref': ''}, 'scrollup': {'ref': 'Roll'}},
                           {'type': 'RotationTween', 'enabled': False, 'duration': 0.08, 'style': 'PingPong',
                            'ignoreTimeScale': False},
                           {'type': 'BoxCollider', 'center': [0, 1.2, 0], 'size': [2.4, 2.4, 0.3], 'isTrigger': True},
                           # Shots strike metal here.
                           {'type': 'ControlEffectObject', 'effectType': IRON}],
            'children': [{'name': 'Roll', 'components': [
                {'type': 'PositionTween', 'enabled': False, 'from': [0, 0, 0], 'to': [0, 2.3, 0], 'duration': 1.5,
                 'ignoreTimeScale': False}], 'children': slats},
                         mesh('Box', 'Cube', 'DarkMetal', (0, 2.55, 0), (2.6, 0.3, 0.35))]}


def window():
    effects = [{'name': 'Glass%d' % i, 'active': False, 'components': [
        {'type': 'ParticleSystem', 'playOnAwake': False, 'loop': False, 'duration': 0.3, 'startLifetime': 0.8,
         'startSpeed': 3, 'startSize': 0.08, 'startColor': [0.75, 0.9, 1, 1], 'rateOverTime': 60,
         'maxParticles': 40, 'gravityModifier': 1, 'shape': 'Cone', 'shapeAngle': 40, 'shapeRadius': 0.3},
        {'type': 'ParticleSystemRenderer', 'material': 'Effects/Spark'}]} for i in range(2)]
    return {'name': 'WindowSet', 'children': [
        {'name': 'Window', 'tag': 'window', 'layer': SCENERY,
         'components': [{'type': 'ObjWindow', 'Obj': {'ref': 'Window/Pane'}, 'EffectRoot': {'ref': 'GlassEffects'},
                         'moveDirection': [0, 1, 0], 'speed': 0.02, 'distance': 0.02},
                        # Deep enough to reach a zombie that lands inside; the body lets the zombie's
                        # own (static) collider report the touch.
                        {'type': 'BoxCollider', 'size': [1.6, 1.2, 0.8], 'isTrigger': True},
                        {'type': 'Rigidbody', 'isKinematic': True}],
         'children': [mesh('Pane', 'Cube', 'Glass', scale=(1.5, 1.1, 0.04)),
                      mesh('Sill', 'Cube', 'Wood', (0, -0.6, 0), (1.7, 0.08, 0.2))]},
        {'name': 'GlassEffects', 'children': effects}]}


def tube():
    spill = [{'name': 'Spill%d' % i, 'active': False, 'components': [
        {'type': 'ParticleSystem', 'playOnAwake': False, 'loop': False, 'duration': 0.5, 'startLifetime': 1.2,
         'startSpeed': 1.5, 'startSize': 0.15, 'startColor': [0.35, 0.9, 0.35, 0.8], 'rateOverTime': 40,
         'maxParticles': 40, 'gravityModifier': 1, 'shape': 'Cone', 'shapeAngle': 60, 'shapeRadius': 0.2},
        {'type': 'ParticleSystemRenderer', 'material': 'Effects/Spark'}]} for i in range(2)]
    shards = [{'name': 'Shards%d' % i, 'active': False, 'components': [
        {'type': 'ParticleSystem', 'playOnAwake': False, 'loop': False, 'duration': 0.3, 'startLifetime': 0.7,
         'startSpeed': 2.5, 'startSize': 0.07, 'startColor': [0.75, 0.9, 1, 1], 'rateOverTime': 60,
         'maxParticles': 40, 'gravityModifier': 1, 'shape': 'Cone', 'shapeAngle': 50, 'shapeRadius': 0.2},
        {'type': 'ParticleSystemRenderer', 'material': 'Effects/Spark'}]} for i in range(2)]
    return {'name': 'TubeSet', 'children': [
        {'name': 'Tube', 'tag': 'window', 'layer': SCENERY, 'position': [0, 0.9, 0],
         'components': [{'type': 'ObjTube', 'Obj': {'ref': 'Tube/Glass'}, 'ShowObj': {'ref': 'Broken'},
                         'EffectRoot': {'ref': 'TubeEffects/Shards'}, 'PoisonWaterEffect': {'ref': 'TubeEffects/Spill'},
                         'moveDirection': [0, 1, 0], 'speed': 0.01, 'distance': 0.01},
                        {'type': 'BoxCollider', 'size': [0.7, 1.8, 0.7], 'isTrigger': True},
                        {'type': 'Rigidbody', 'isKinematic': True}],
         'children': [mesh('Glass', 'Cylinder', 'Glass', scale=(0.6, 0.8, 0.6)),
                      mesh('Liquid', 'Cylinder', 'Poison', (0, -0.15, 0), (0.5, 0.6, 0.5))]},
        mesh('Base', 'Cylinder', 'DarkMetal', (0, 0.05, 0), (0.7, 0.05, 0.7)),
        {'name': 'Broken', 'active': False, 'children': [
            mesh('Shard%d' % i, 'Cube', 'Glass', (0.2 * (i - 1), 0.2, 0.1 * (i % 2)), (0.12, 0.3, 0.02), (0, 30 * i, 15))
            for i in range(3)]},
        {'name': 'TubeEffects', 'children': [{'name': 'Shards', 'children': shards},
                                             {'name': 'Spill', 'children': spill}]}]}


def train_door():
    def leaf(name, x, to_x):
        # Steel leaves: shots strike metal on them.
        node = mesh(name, 'Cube', 'Metal', (x, 1.1, 0), (0.9, 2.2, 0.08), extra=[
            {'type': 'PositionTween', 'enabled': False, 'from': [x, 1.1, 0], 'to': [to_x, 1.1, 0], 'duration': 0.8,
             'ignoreTimeScale': False},
            {'type': 'BoxCollider'}, {'type': 'ControlEffectObject', 'effectType': IRON}],
            children=[mesh('Window', 'Cube', 'Glass', (0, 0.25, -0.6), (0.6, 0.3, 0.2))])
        node['layer'] = SCENERY
        return node
    return {'name': 'TrainDoor', 'children': [
        leaf('Leaf1', -0.45, -1.3), leaf('Leaf2', 0.45, 1.3),
        {'name': 'Sway', 'components': [{'type': 'ObjTrainDoor', 'TweenDoor1': {'ref': 'Leaf1'},
                                         'TweenDoor2': {'ref': 'Leaf2'}, 'speed': 0.01, 'distance': 0.01}]},
        mesh('Frame', 'Cube', 'DarkMetal', (0, 2.3, 0), (2.0, 0.15, 0.15))]}


def elevator():
    def door_leaf(name, x, open_x):
        return mesh(name, 'Cube', 'Metal', (x, 1.2, -1.2), (0.75, 2.4, 0.06), extra=[
            {'type': 'PositionTween', 'enabled': False, 'from': [x, 1.2, -1.2], 'to': [open_x, 1.2, -1.2],
             'duration': 1.0, 'ignoreTimeScale': False}])
    return {'name': 'Elevator', 'tag': 'fence',
            'components': [{'type': 'Elevator', 'health': 300, 'tweenDoor1': {'ref': 'Door1'},
                            'tweenDoor2': {'ref': 'Door2'}}],
            'children': [door_leaf('Door1', -0.375, -1.1), door_leaf('Door2', 0.375, 1.1),
                         mesh('Back', 'Cube', 'DarkMetal', (0, 1.3, 1.2), (2.4, 2.6, 0.1)),
                         mesh('SideL', 'Cube', 'DarkMetal', (-1.2, 1.3, 0), (0.1, 2.6, 2.4)),
                         mesh('SideR', 'Cube', 'DarkMetal', (1.2, 1.3, 0), (0.1, 2.6, 2.4)),
                         mesh('Roof', 'Cube', 'DarkMetal', (0, 2.6, 0), (2.4, 0.1, 2.4)),
                         {'name': 'Box', 'position': [0, 1.2, 0]}]}


def rope():
    links = []
    for i in range(6):
        comps = [{'type': 'Rigidbody', 'mass': 0.2, 'isKinematic': True}]
        if i < 5:
            comps.append({'type': 'CharacterJoint'})
        links.append(mesh('Head' if i == 0 else 'Link%d' % i, 'Cylinder', 'Rope', (0, 0.3 * i, 0),
                          (0.05, 0.15, 0.05), extra=comps))
    return {'name': 'Rope', 'components': [{'type': 'Rope', 'd': 0.3}], 'children': links}


def shield_switch():
    return {'name': 'ShieldSwitch', 'children': [
        {'name': 'Switch', 'layer': SCENERY, 'position': [0, 1.3, 0],
         'components': [{'type': 'ShieldSwitcher', 'shield': {'ref': 'Shield'}, 'sphere': {'ref': 'Switch/Sphere'},
                         'sphereCol': {'ref': 'Switch'}},
                        {'type': 'SphereCollider', 'radius': 0.25}],
         'children': [mesh('Sphere', 'Sphere', 'Shield', scale=(0.5, 0.5, 0.5))]},
        mesh('Pedestal', 'Cylinder', 'DarkMetal', (0, 0.5, 0), (0.3, 0.5, 0.3)),
        mesh('Shield', 'Cube', 'Shield', (0, 1.2, -1.5), (1, 1, 1), children=[
            mesh('Pane', 'Cube', 'Shield', scale=(3.0, 2.2, 0.05))])]}


def bubble():
    shell = mesh('Shell', 'Sphere', 'Shield', (0, 0.5, 0), (1.6, 1.6, 1.6), extra=[
        {'type': 'BiolabShield'}, {'type': 'SphereCollider', 'radius': 0.5}])
    shell['layer'] = SCENERY
    return {'name': 'Bubble', 'children': [mesh('Crate', 'Cube', 'Wood', (0, 0.4, 0), (0.8, 0.8, 0.8)), shell]}


def hole_decal():
    return {'name': 'HoleBulletEff', 'layer': 5,
            'components': [{'type': 'HoleBulletEff', 'hole1': {'ref': 'Hole'}, 'radius': 0.1, 'alive': 0.5}],
            'children': [{'name': 'Hole', 'layer': 5, 'components': [
                {'type': 'UISprite', 'atlas': 'Atlas/Hud', 'spriteName': 'ring', 'width': 40, 'height': 40,
                 'color': [0.08, 0.07, 0.07, 1], 'depth': 40},
                {'type': 'AlphaTween', 'from': 1, 'to': 0, 'duration': 0.3}]}]}


def write(rel, data):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(data, f, indent=1)
        f.write('\n')


def main():
    for name, (shader, colour) in MATERIALS.items():
        write('Prefab/SceneObjects/Materials/%s.mat.json' % name, {'shader': shader, 'colors': {'_Color': colour}})
    templates = {
        'FuelTank': tank('FuelTank', 1, 'FuelTank', 'Effects/Eff_FuelBlast'),
        'LiquidNitrogen': tank('LiquidNitrogen', 2, 'Nitrogen', 'Effects/Eff_FrostBurst'),
        'EventObject': event_object(),
        'GiftBox': gift_box('GiftBox', 0, 'GiftRed'),
        'GiftBoxSlowDown': gift_box('GiftBoxSlowDown', 1, 'GiftBlue'),
        'GiftBoxPlusTime': gift_box('GiftBoxPlusTime', 2, 'GiftGreen'),
        'Door': door(), 'Fence': fence(), 'PrisonDoor': prison_door(), 'ScrollDoor': scroll_door(),
        'Window': window(), 'Tube': tube(), 'TrainDoor': train_door(), 'Elevator': elevator(),
        'Rope': rope(), 'ShieldSwitch': shield_switch(), 'Bubble': bubble(),
    }
    for name, data in templates.items():
        write('Prefab/SceneObjects/%s.json' % name, data)
    write('Prefab/UI/HoleBulletEff.json', hole_decal())


if __name__ == '__main__':
    main()
