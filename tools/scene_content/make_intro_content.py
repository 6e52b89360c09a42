#!/usr/bin/env python3
"""Writes the battle intro of the first region's first mission (content/CutScene/IntroAshford.json)
and its actor (content/CutScene/Actors/IntroWalker.json), from primitives: the camera rides a
route down the street, then two moves end on the player's post; a fan turns, a window breaks and a
walker shambles along its own path and knocks a plank over. Its sounds are effect rows (ConfigEff).
The intro is placed inactive; rerunning writes the same files."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, '..', '..', 'content')

ATTACK_SOUND = 9
WINDOW_SOUND = 224
WALK = 'Zombies/Animation/Human/Walk'
IDLE = 'Zombies/Animation/Human/Idle'


def ref(path):
    return {'ref': path}


def mat(name):
    return 'Prefab/SceneObjects/Materials/' + name


def point(name, pos, rot=(0, 0, 0)):
    return {'name': name, 'position': list(pos), 'rotation': list(rot)}


def box(name, pos, scale, material, extra=(), children=()):
    node = {'name': name, 'position': list(pos), 'scale': list(scale),
            'components': [{'type': 'MeshFilter', 'primitive': 'Cube'},
                           {'type': 'MeshRenderer', 'material': mat(material)}] + list(extra)}
    if children:
        node['children'] = list(children)
    return node


def route(name, points, extra=()):
    return {'name': name,
            'components': [{'type': 'Spline', 'interpolation': 'Hermite'}, {'type': 'HRoute'}] + list(extra),
            'children': [point('P%d' % i, p) for i, p in enumerate(points)]}


def move(name, start, end, delay, black):
    """A camera move from one pose to the next, each given as (position, Euler angles)."""
    element = {'type': 'CutSceneElemSimple', 'From': ref(name + '/From'), 'To': ref(name + '/To'),
               'MoveSpeed': 2.5, 'RotSpeed': 40, 'EndSceneDelay': delay, 'UseBlackScene': black}
    return {'name': name, 'components': [element],
            'children': [point('From', *start), point('To', *end)]}


def shards():
    return {'name': 'Shards', 'active': False, 'components': [
        {'type': 'ParticleSystem', 'playOnAwake': False, 'loop': False, 'duration': 0.3, 'startLifetime': 0.8,
         'startSpeed': 3, 'startSize': 0.06, 'startColor': [0.75, 0.9, 1, 1], 'rateOverTime': 80,
         'maxParticles': 50, 'gravityModifier': 1, 'shape': 'Cone', 'shapeAngle': 45, 'shapeRadius': 0.3},
        {'type': 'ParticleSystemRenderer', 'material': 'Effects/Spark'}]}


def intro():
    street = route('Street', [(6, 4, 24), (3, 3, 16), (0, 2.5, 9)],
                   [{'type': 'CutSceneElemRoute', 'Route': ref('Street'), 'Speed': 4, 'UseBlackScene': False}])
    look = move('LookAtWindow', ((0, 2.5, 9), (10, 180, 0)), ((-2, 2, 6), (5, 220, 0)), 0.5, False)
    post = move('ToPost', ((-2, 2, 6), (5, 220, 0)), ((0, 1.6, 0), (0, 180, 0)), 0.3, True)
    fan = {'name': 'Fan', 'position': [3, 3.2, 4],
           'components': [{'type': 'CutSceneObjActionRotate', 'Obj': ref('Fan/Blades'), 'from': [0, 0, 0],
                           'to': [0, 0, 360], 'duration': 1.2, 'style': 1}],
           'children': [box('Blades', (0, 0, 0), (1.2, 0.12, 0.05), 'Metal')]}
    window = {'name': 'Window', 'position': [-2.5, 1.6, 3],
              'components': [{'type': 'CutSceneWindowBreak', 'Obj': ref('Window/Glass'),
                              'BrokenEffect': ref('Window/Shards'), 'EffectDir': ref('Window/Dir'),
                              'StartTime': 2.5}],
              'children': [box('Glass', (0, 0, 0), (1.4, 1.2, 0.04), 'Glass'), shards(),
                           point('Dir', (0, 0, 0), (0, 90, 0))]}
    plank = box('Plank', (-1.2, 0.6, 4.5), (0.2, 1.2, 0.05), 'Wood',
                [{'type': 'BoxCollider', 'size': [1, 1, 1]}, {'type': 'Rigidbody', 'isKinematic': True, 'mass': 2}])
    action = {'name': 'Walker', 'position': [-1.5, 0, 8], 'rotation': [0, 180, 0],
              'components': [{'type': 'CutSceneAction', 'ZombieCutscene': ['CutScene/Actors/IntroWalker'],
                              'Anim': WALK, 'Idle': IDLE, 'isLoopAnim': True, 'StartTime': 0.5, 'EndTime': 7,
                              'MoveType': 1, 'Route': ref('Walker/Path'), 'Speed': 1.2,
                              'ActionType': 3, 'StartActionTime': 2.5, 'ActionObject': ref('Plank'),
                              'ForceDir': ref('Walker/Push'), 'Sounds': [ATTACK_SOUND], 'SoundTiming': [2.4]}],
              'children': [route('Path', [(-1.5, 0, 8), (-1.3, 0, 6.5), (-1.2, 0, 5.2)]),
                           point('Push', (-1.2, 1, 5), (0, 180, 0))]}
    manager = {'type': 'CutSceneManager',
               'Scenarios': [{'Elements': [ref('Street'), ref('LookAtWindow'), ref('ToPost')]}],
               'ZombieActions': [ref('Walker')], 'ObjectAction': [ref('Fan'), ref('Window')],
               'Sounds': [{'soundid': WINDOW_SOUND, 'time': 2.5}], 'Path': [ref('Walker/Path')]}
    return {'name': 'IntroAshford', 'active': False, 'components': [manager],
            'children': [street, look, post, fan, window, plank, action]}


def walker():
    """A stand-in body the intro's clips may move; it carries no battle behaviour."""
    return {'name': 'IntroWalker', 'components': [{'type': 'ZombieCutscene'}],
            'children': [box('Body', (0, 0.9, 0), (0.5, 1.1, 0.3), 'Wood'),
                         box('Head', (0, 1.65, 0), (0.3, 0.3, 0.3), 'Wood')]}


def write(relative, document):
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as out:
        out.write(json.dumps(document, indent=1) + '\n')


if __name__ == '__main__':
    write('CutScene/IntroAshford.json', intro())
    write('CutScene/Actors/IntroWalker.json', walker())
