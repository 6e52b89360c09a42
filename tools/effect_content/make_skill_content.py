#!/usr/bin/env python3
"""Writes the ability, grenade and drone templates: the skill effects named by the ability-effect
table (content/Effects/Skill/<kind>/), the grenade explosions, the lightning bolt, the hand grenade
(content/Prefab/Consumable/Grenade.json) and the drone's battle and display models
(content/Prefab/Drone/). Built from the effect maker's particle systems and engine primitives.
Reruns write the same files."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_effects as fx  # noqa: E402

# Effects of each ability kind's steps: (file, systems, lingers). A lingering effect loops while
# it shows (the body-part looks and the travelling projectile); the others are short bursts.
SKILLS = {
    'Fire': [('FireCast', [('flash', 'flash'), ('fire', 'fire')], False),
             ('FireBall', [('core', 'fire'), ('sparks', 'spark')], True),
             ('FireImpact', [('fire', 'fire'), ('smoke', 'smoke'), ('sparks', 'spark')], False),
             ('FireBurn', [('fire', 'fire')], True),
             ('FireFade', [('smoke', 'smoke')], False)],
    'Ice': [('IceCast', [('frost', 'frost')], False),
            ('IceShard', [('core', 'frost'), ('shards', 'spark')], True),
            ('IceImpact', [('frost', 'frost'), ('shards', 'spark')], False),
            ('IceFrost', [('frost', 'frost')], True)],
    'Lightning': [('BoltCast', [('glow', 'shield')], False),
                  ('Bolt', [('glow', 'shield'), ('sparks', 'spark')], True),
                  ('BoltImpact', [('glow', 'shield'), ('sparks', 'spark')], False),
                  ('BoltChain', [('sparks', 'spark')], True),
                  ('BoltLink', [('glow', 'shield'), ('sparks', 'spark')], True)],
}

EXPLOSIONS = {
    'FX Explosion MiniGrenades': [('fire', 'fire'), ('smoke', 'smoke'), ('sparks', 'spark')],
    'FX Explosion Fireball Upward Small Ver 2': [('fire', 'fire'), ('smoke', 'smoke'), ('debris', 'debris')],
}


def lingering(name, systems):
    children = []
    for n, look in systems:
        child = fx.system(n, look, played=True, rate=30)
        child['components'][0]['loop'] = True
        children.append(child)
    return {'name': name, 'children': children}


def bolt():
    """The lightning gun's bolt: a jagged line and a glow at its end, faded by its component."""
    line = {'name': 'Line', 'components': [
        {'type': 'LineRenderer', 'useWorldSpace': True, 'startWidth': 0.06, 'endWidth': 0.03,
         'startColor': [0.7, 0.85, 1, 1], 'endColor': [0.9, 0.95, 1, 1], 'material': 'Effects/BoltLine'}]}
    glow = fx.system('Glow', 'shield', played=False, rate=0)
    return {'name': 'EF_LightningBolt',
            'components': [{'type': 'LighttingEffect', 'LightingMesh': {'ref': 'Line'}, 'Glow': {'ref': 'Glow'},
                            'TotalDisplace': 16}],
            'children': [line, glow]}


def prim(name, shape, pos, scale, material, extra=(), children=()):
    node = {'name': name, 'position': list(pos), 'scale': list(scale),
            'components': [{'type': 'MeshFilter', 'primitive': shape},
                           {'type': 'MeshRenderer', 'material': material}] + list(extra)}
    if children:
        node['children'] = list(children)
    return node


def grenade():
    body = prim('Grenade', 'Sphere', (0, 0, 0), (0.12, 0.12, 0.12), 'Guns/_Materials/Mat_Dark',
                [{'type': 'SphereCollider', 'radius': 0.5},
                 {'type': 'Rigidbody', 'mass': 0.4},
                 {'type': 'GrenadesController'}])
    body['children'] = [prim('Lever', 'Cube', (0.3, 0.45, 0), (0.2, 0.6, 0.2), 'Guns/_Materials/Mat_Cinder')]
    return body


def drone(name, battle):
    """A hovering body with four rotors and a turning gun whose tip is the muzzle."""
    dark, metal = 'Guns/_Materials/Mat_Dark', 'Guns/_Materials/Mat_Warden'
    rotors = [prim('Rotor%d' % i, 'Cylinder', (x, 0.05, z), (0.18, 0.01, 0.18), metal)
              for i, (x, z) in enumerate([(0.18, 0.18), (-0.18, 0.18), (0.18, -0.18), (-0.18, -0.18)])]
    muzzle = {'name': 'gunOb', 'position': [0, 0, 0.22]}
    flash = fx.system('flash', 'flash', played=False, rate=0)
    flash['position'] = [0, 0, 0.25]
    gun = prim('gun', 'Cube', (0, -0.08, 0.05), (1, 1, 1), dark, children=[
        prim('Barrel', 'Cylinder', (0, 0, 0.12), (0.04, 0.1, 0.04), metal),
        muzzle, flash])
    gun['rotation'] = [0, 0, 0]
    gun['components'] = []  # a pivot: the barrel is its child
    smoke = fx.system('smoke', 'smoke', played=True, rate=12)
    smoke['components'][0]['loop'] = True
    smoke['position'] = [0, 0.05, -0.1]
    smoke['active'] = False
    body = prim('Body', 'Cube', (0, 0, 0), (0.3, 0.08, 0.3), dark)
    root = {'name': name, 'children': [body] + rotors + [gun, smoke]}
    if battle:
        root['components'] = [
            {'type': 'Drone', 'gunOb': {'ref': 'gun/gunOb'}, 'gun': {'ref': 'gun'}, 'smoke': {'ref': 'smoke'},
             'flash': {'ref': 'gun/flash'}, 'FireSpeed': 0.3, 'Accleration': 3, 'DRONE_HEIGHT': 0.6},
            {'type': 'SphereCollider', 'radius': 0.3, 'isTrigger': True},
            {'type': 'Rigidbody', 'isKinematic': True, 'useGravity': False}]
    return root


def main():
    for kind, effects in SKILLS.items():
        for name, systems, lingers in effects:
            data = lingering(name, systems) if lingers else fx.burst(name, systems)
            fx.write('Effects/Skill/%s/%s.json' % (kind, name), data)
    for name, systems in EXPLOSIONS.items():
        fx.write('Effects/%s.json' % name, fx.burst(name, systems))
    fx.write('Effects/EF_LightningBolt.json', bolt())
    fx.write('Prefab/Consumable/Grenade.json', grenade())
    fx.write('Prefab/Drone/Hornet.json', drone('Hornet', True))
    fx.write('Prefab/Drone/Hornet_UI.json', drone('Hornet_UI', False))


if __name__ == '__main__':
    main()
