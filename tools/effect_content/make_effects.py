#!/usr/bin/env python3
"""Writes the impact and battle effect templates (content/Effects/*.json) and their particle
materials (frames of make_particle_sheet.py's sprite sheet): each effect is a root object carrying
its effect component, with one child particle system per named system the component drives. Also the pooled navigation probes of the battle
(content/Prefab/Zombie/Explorer, SpiderExplorer, content/Prefab/Player/Explorer_Player).
Reruns write the same files."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_particle_sheet import FRAMES, TILES  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, '..', '..', 'content')

SHEET = 'Effects/Textures/ParticleSheet'


def tile(frame):
    """A particle material's texture: one frame of the sprite sheet (its scale and offset)."""
    col, row = frame % TILES, frame // TILES
    step = 1.0 / TILES
    return {'textures': {'_MainTex': SHEET},
            'vectors': {'_MainTex_ST': [step, step, col * step, 1 - (row + 1) * step]}}


def material(shader, color, frame=None):
    mat = {'shader': shader, 'colors': {'_Color': color}}
    if frame == 'sheet':
        mat['textures'] = {'_MainTex': SHEET}  # the whole sheet: the system's texture sheet picks frames
    elif frame is not None:
        mat.update(tile(FRAMES[frame]))
    return mat


ADD, BLEND = 'Particles/Additive', 'Particles/Alpha Blended'
MATERIALS = {
    'Effects/Flash': material(ADD, [1, 0.85, 0.45, 1], 'flash'),
    'Effects/Dust': material(BLEND, [0.55, 0.5, 0.45, 1], 'smoke'),
    'Effects/Spark': material(ADD, [1, 0.7, 0.3, 1], 'spark'),
    'Effects/Hole': material(BLEND, [0.08, 0.07, 0.07, 1], 'hole'),
    'Effects/Blood': material(BLEND, [0.55, 0.03, 0.03, 1], 'drop'),
    'Effects/Shield': material(ADD, [0.4, 0.75, 1, 1], 'dot'),
    'Effects/Heal': material(ADD, [0.45, 1, 0.55, 1], 'dot'),
    'Effects/Frost': material(ADD, [0.7, 0.9, 1, 1], 'dot'),
    'Effects/Fire': material(ADD, [1, 0.5, 0.15, 1], 'flame'),
    'Effects/Streak': material(ADD, [1, 0.88, 0.69, 1]),
    'Effects/Wave': material(ADD, [0.55, 0.8, 1, 1], 'ring'),
    'Effects/ArrowShaft': {'shader': 'Lit/Diffuse', 'colors': {'_Color': [0.42, 0.3, 0.18, 1]}},
    # The systems whose frames change over a particle's life, or differ between particles.
    'Effects/FireSheet': material(ADD, [1, 0.45, 0.1, 1], 'sheet'),
    'Effects/SmokeSheet': material(BLEND, [0.55, 0.5, 0.45, 1], 'sheet'),
    'Effects/Debris': material(BLEND, [0.45, 0.4, 0.36, 1], 'shard'),
    'Effects/Shard': material(ADD, [0.7, 0.9, 1, 1], 'shard'),
    'Effects/BloodSplat': material(BLEND, [0.45, 0.02, 0.02, 1], 'splat'),
    # Warm embers (the won title's burst).
    'Effects/Glow': material(ADD, [1, 0.75, 0.35, 1], 'dot'),
    # The lightning bolt's line: a ribbon, not a sprite.
    'Effects/BoltLine': material(ADD, [0.4, 0.75, 1, 1]),
}

# What each kind of system looks like: lifetime, speed, size, colour, material, cone angle.
LOOKS = {
    'hole': (4.0, 0.0, 0.12, [1, 1, 1, 1], 'Effects/Hole', 0),
    'flash': (0.08, 0.0, 0.5, [1, 1, 1, 1], 'Effects/Flash', 0),
    'smoke': (1.2, 0.5, 0.6, [1, 1, 1, 0.45], 'Effects/SmokeSheet', 20),
    'spark': (0.35, 5.0, 0.05, [1, 1, 1, 1], 'Effects/Spark', 35),
    'debris': (0.7, 2.5, 0.07, [1, 1, 1, 1], 'Effects/Debris', 40),
    'blood': (0.6, 2.0, 0.15, [1, 1, 1, 0.9], 'Effects/Blood', 45),
    'shield': (0.3, 1.5, 0.25, [1, 1, 1, 1], 'Effects/Shield', 60),
    'heal': (0.9, 1.2, 0.18, [1, 1, 1, 0.9], 'Effects/Heal', 25),
    'frost': (0.8, 4.0, 0.3, [1, 1, 1, 0.8], 'Effects/Frost', 80),
    'fire': (0.9, 3.5, 0.45, [1, 1, 1, 0.85], 'Effects/FireSheet', 70),
    'firework': (1.2, 6.0, 0.12, [1, 1, 1, 1], 'Effects/Spark', 90),
    'howl': (1.0, 3.0, 1.2, [1, 1, 1, 0.35], 'Effects/SmokeSheet', 85),
    'exhaust': (0.4, 0.3, 0.08, [1, 1, 1, 0.6], 'Effects/Dust', 10),
    'puff': (2.5, 0.2, 0.25, [1, 1, 1, 0.5], 'Effects/SmokeSheet', 15),
    'flame': (0.35, 0.8, 0.55, [1, 1, 1, 0.9], 'Effects/FireSheet', 25),
    'wave': (0.25, 0.4, 0.9, [1, 1, 1, 0.7], 'Effects/Wave', 30),
    'pool': (6.0, 0.0, 0.7, [1, 1, 1, 0.95], 'Effects/BloodSplat', 0),
}

# How a look changes over a particle's life: colour keys [time, r, g, b, a] (times the start
# colour and the material's), size at death, and the sheet frames it plays.
FIRE_KEYS = [[0, 1, 0.9, 0.6, 0.3], [0.15, 1, 0.7, 0.3, 1], [0.6, 0.9, 0.35, 0.1, 0.8], [1, 0.4, 0.08, 0.03, 0]]
SMOKE_KEYS = [[0, 1, 1, 1, 0], [0.2, 1, 1, 1, 1], [1, 1, 1, 1, 0]]
FADE_KEYS = [[0, 1, 1, 1, 1], [0.6, 1, 1, 1, 0.8], [1, 1, 1, 1, 0]]
SPARK_KEYS = [[0, 1, 1, 0.9, 1], [0.5, 1, 0.8, 0.5, 1], [1, 1, 0.4, 0.1, 0]]
FLAME_SHEET = {'tiles': [TILES, TILES], 'frame': FRAMES['flame'], 'frames': 4}
SMOKE_SHEET = {'tiles': [TILES, TILES], 'frame': FRAMES['smoke'], 'frames': 4, 'random': True}
OVER_LIFE = {
    'fire': (FIRE_KEYS, 1.6, FLAME_SHEET),
    'flame': (FIRE_KEYS, 1.3, FLAME_SHEET),
    'smoke': (SMOKE_KEYS, 2.2, SMOKE_SHEET),
    'howl': (SMOKE_KEYS, 1.8, SMOKE_SHEET),
    'puff': (SMOKE_KEYS, 2.5, SMOKE_SHEET),
    'spark': (SPARK_KEYS, 0.5, None),
    'firework': (SPARK_KEYS, 0.6, None),
    'flash': (FADE_KEYS, 1.5, None),
    'shield': (FADE_KEYS, 1.4, None),
    'frost': (FADE_KEYS, 1.8, None),
    'wave': (FADE_KEYS, 2.5, None),
    'blood': (FADE_KEYS, 0.8, None),
    'debris': (FADE_KEYS, 1.0, None),
    'exhaust': (FADE_KEYS, 2.0, None),
}


def system(name, look, played=False, rate=0):
    life, speed, size, color, material, angle = LOOKS[look]
    ps = {'type': 'ParticleSystem', 'playOnAwake': played, 'loop': False, 'duration': life,
          'startLifetime': life, 'startSpeed': speed, 'startSize': size, 'startColor': color,
          'rateOverTime': rate, 'maxParticles': 60, 'shape': 'Cone' if angle else 'None',
          'shapeAngle': angle, 'shapeRadius': 0.05}
    if look in OVER_LIFE:
        keys, size_at_death, sheet = OVER_LIFE[look]
        ps['colorKeys'] = keys
        ps['sizeAtDeath'] = size_at_death
        if sheet:
            ps['textureSheet'] = sheet
    return {'name': name, 'components': [ps, {'type': 'ParticleSystemRenderer', 'material': material}]}


def effect(component, systems, extra=None):
    comp = {'type': component}
    comp.update(extra or {})
    return {'name': component, 'components': [comp], 'children': [system(n, look, rate=r) for n, look, r in systems]}


# Impact kinds: (system name, look, rate while played).
IMPACTS = {
    'Eff_BulletHitWall': [('bulletHole', 'hole', 0), ('sflash', 'flash', 0), ('smoke', 'smoke', 8),
                          ('spawn', 'spark', 0), ('spawn_b', 'debris', 0)],
    'Eff_BulletHitWall_01': [('sflash', 'flash', 0), ('smoke', 'smoke', 0), ('spawn', 'spark', 0),
                             ('spawn_b', 'debris', 0)],
    'Eff_BulletHitWall_02': [('sflash', 'flash', 0), ('smoke', 'smoke', 0), ('spawn', 'spark', 0),
                             ('spawn_wall', 'hole', 0)],
    'Eff_BulletHitWall_Far': [('bulletHole', 'hole', 0), ('sflash', 'flash', 0), ('smoke', 'smoke', 6),
                              ('spawm', 'spark', 0), ('spawm_b', 'debris', 0), ('spawm_c', 'debris', 0)],
    'Eff_BulletHitWall_Metal_Far': [('sflash', 'flash', 0), ('smoke', 'smoke', 0), ('spawm', 'spark', 0),
                                    ('spawm_wall', 'hole', 0)],
    'Eff_BulletHitGround_01': [('bulletHole', 'hole', 0), ('sflash', 'flash', 0), ('smoke', 'smoke', 0),
                               ('smoke1', 'smoke', 0), ('smoke2', 'smoke', 0), ('smoke3', 'smoke', 0),
                               ('smoke_v', 'smoke', 0), ('spawn', 'debris', 0), ('spawn_b', 'debris', 0),
                               ('spawn_b2', 'spark', 0)],
    'Eff_BulletHitGround_02': [('bulletHole', 'hole', 0), ('smoke', 'smoke', 8), ('smoke1', 'smoke', 6),
                               ('smoke2', 'smoke', 4), ('spawn', 'debris', 10)],
    'Eff_BulletHitShield': [('sflash', 'flash', 0), ('smoke', 'smoke', 0), ('spawm', 'shield', 0),
                            ('spawm_b', 'spark', 0)],
}

BLOOD = [('bloodSplatPlacer', 'blood', 6), ('splashyBloodDrops', 'blood', 12), ('splash', 'blood', 0)]

# Effects the shared slots and the pool name by their own kind (`Eff_BulletHitShield` look-alikes and
# the boss blows): (file, component, systems).
OTHERS = [
    ('Eff_BeShot_01', 'Eff_BeShot_01', BLOOD),
    ('Eff_BeShot_02', 'Eff_BeShot_02', BLOOD),
    ('Eff_BulletHitZombieProtected', 'Eff_BulletHitShield', IMPACTS['Eff_BulletHitShield']),
    ('Eff_BossTrollAttack', 'Eff_BulletHitGround_01', IMPACTS['Eff_BulletHitGround_01']),
    ('Eff_BossTrollPowAttack', 'Eff_BulletHitWall_Far', IMPACTS['Eff_BulletHitWall_Far']),
    ('Eff_ZombieServantDead', 'Eff_BeShot_01', BLOOD),
    ('Eff_TrollHowl', 'Eff_BeShot_02', [('bloodSplatPlacer', 'howl', 10), ('splashyBloodDrops', 'howl', 6),
                                        ('splash', 'howl', 0)]),
    ('Eff_BulletHitIron', 'Eff_BulletHitWall_Metal_Far', IMPACTS['Eff_BulletHitWall_Metal_Far']),
    ('Eff_BulletHitGround_Far', 'Eff_BulletHitGround_02', IMPACTS['Eff_BulletHitGround_02']),
]

# Pooled bursts that play by themselves (fuel blast, frost burst, fireworks, the bolt's glow).
BURSTS = {
    'Eff_FuelBlast': [('fire', 'fire'), ('smoke', 'smoke'), ('sparks', 'spark')],
    'Eff_FrostBurst': [('frost', 'frost'), ('shards', 'spark')],
    'Eff_Fireworks': [('burst', 'firework'), ('trail', 'spark')],
    'Eff_Bolt': [('glow', 'shield'), ('sparks', 'spark')],
    # Where an AR battle's zombie steps through: a short swirl at the spawn point.
    'EF_ZombiePortal': [('swirl', 'shield'), ('dust', 'smoke')],
}


# The live event's skin bursts: from the muzzle along the shot (each turns to the shot's point and goes
# back to the pool after its two seconds).
SKIN_BURSTS = {
    'EF_Bullet_MGL_Skin_2': [('sparks', 'spark'), ('fire', 'fire')],
    'EF_Bullet_SoundBreaker_Skin_2': [('ring', 'wave'), ('sparks', 'spark')],
}


def skin_burst(name, systems):
    children = []
    for n, look in systems:
        child = system(n, look, played=True, rate=80)
        child['components'][0]['duration'] = 0.2
        children.append(child)
    return {'name': name, 'components': [{'type': 'Eff_BulletBurst_Skin'}], 'children': children}


def burst(name, systems):
    children = []
    for n, look in systems:
        child = system(n, look, played=True, rate=60)
        child['components'][0]['duration'] = 0.3  # a short gush: about 20 particles
        children.append(child)
    return {'name': name, 'components': [{'type': 'AutoDespawn', 'timeAlive': 2}], 'children': children}


def looping(name, look, rate, world=True):
    child = system(name, look, played=True, rate=rate)
    ps = child['components'][0]
    ps['loop'] = True
    ps['simulationSpace'] = 'World' if world else 'Local'
    return child


def kinematic_trigger(shape):
    return [shape, {'type': 'Rigidbody', 'isKinematic': True, 'useGravity': False}]


def shots():
    """The shots' pooled visuals: the missile and smoke trails, the flame, the shock wave, the
    arrow and the arrow left stuck, the sniper's blood, and the HUD's bullet streak."""
    missile = {'name': 'MyTrail', 'components': [
        {'type': 'MyTrail', 'speed': 30, 'child': {'ref': 'Missile'},
         'curve': [[0, 0], [0.5, 1], [1, 0]]}],
        'children': [{'name': 'Missile', 'scale': [0.06, 0.06, 0.06], 'components': [
            {'type': 'MeshFilter', 'primitive': 'Sphere'}, {'type': 'MeshRenderer', 'material': 'Effects/Streak'},
            {'type': 'TrailRenderer', 'time': 0.25, 'startWidth': 0.05, 'endWidth': 0, 'material': 'Effects/Streak',
             'minVertexDistance': 0.05}],
            'children': [looping('exhaust', 'exhaust', 40)]}]}
    write('Effects/MyTrail.json', missile)
    smoke = {'name': 'SmokeTrail', 'components': [{'type': 'SmokeTrail', 'speed': 20}],
             'children': [looping('puff', 'puff', 30)]}
    write('Effects/SmokeTrail.json', smoke)
    flame = {'name': 'EF_Flame', 'components': [{'type': 'Flame', 'lifeTime': 0.6, 'speed': 2}] + kinematic_trigger(
        {'type': 'SphereCollider', 'isTrigger': True, 'radius': 0.5}),
        'children': [looping('fire', 'flame', 60), looping('smoke', 'smoke', 10)]}
    write('Effects/EF_Flame.json', flame)
    wave = {'name': 'EF_ShockWave', 'components': [{'type': 'ShockWave', 'lifeTime': 0.5, 'speed': 2}] +
            kinematic_trigger({'type': 'SphereCollider', 'isTrigger': True, 'radius': 0.8}),
            'children': [looping('ring', 'wave', 50), looping('sparks', 'spark', 20)]}
    write('Effects/EF_ShockWave.json', wave)
    # The arrow's own scale is the gun row's arrowSize (a hundredth): its parts are in centimetres.
    shaft = {'name': 'Shaft', 'position': [0, 0, 30], 'scale': [2, 2, 70], 'components': [
        {'type': 'MeshFilter', 'primitive': 'Cube'}, {'type': 'MeshRenderer', 'material': 'Effects/ArrowShaft'}]}
    arrow = {'name': 'EF_Arrow', 'components': [
        {'type': 'Arrow', 'lifeTime': 3, 'trail': {'ref': ''}, 'boxCollider': {'ref': ''}},
        {'type': 'BoxCollider', 'isTrigger': True, 'center': [0, 0, 60], 'size': [50, 50, 135]},
        {'type': 'Rigidbody', 'isKinematic': True, 'useGravity': False},
        {'type': 'TrailRenderer', 'time': 0.3, 'startWidth': 0.02, 'endWidth': 0, 'material': 'Effects/Streak'}],
        'children': [shaft]}
    write('Effects/EF_Arrow.json', arrow)
    stuck = {'name': 'Arrow', 'components': [{'type': 'ArrowInEnv', 'lifeTime': 10, 'effects': {'ref': 'Dust'}}],
             'children': [dict(shaft, position=[0, 0, -25]),
                          dict(system('Dust', 'debris', played=True, rate=30), active=False)]}
    write('Effects/Arrow.json', stuck)
    blood = {'name': 'EF_Blood_Sniper', 'children': [system(n, 'blood', played=True, rate=r) for n, _, r in BLOOD]}
    write('Effects/EF_Blood_Sniper.json', blood)
    headshot = burst('EF_Blood_Sniper_Headshot', [('burst', 'blood'), ('mist', 'blood'), ('sparks', 'spark')])
    write('Effects/EF_Blood_Sniper_Headshot.json', headshot)
    pool = {'name': 'EF_Blood_Pool', 'components': [
        {'type': 'AutoDespawn', 'timeAlive': 8},
        {'type': 'ScaleTween', 'from': [0.2, 0.2, 0.2], 'to': [1, 1, 1], 'duration': 1.5}],
        'children': [dict(system('pool', 'pool', played=True, rate=0),
                          rotation=[90, 0, 0])]}
    write('Effects/EF_Blood_Pool.json', pool)
    streak = {'name': 'Eff_BulletTrail', 'components': [{'type': 'Eff_BulletTrail', 'trail': {'ref': 'trail'}}],
              'children': [{'name': 'trail', 'components': [
                  {'type': 'ParticleSystem', 'playOnAwake': False, 'loop': False, 'duration': 1, 'startLifetime': 0.2,
                   'startSpeed': 180, 'startSize': 0.02, 'startColor': [1, 0.88, 0.69, 1], 'rateOverTime': 0,
                   'maxParticles': 64, 'shape': 'None', 'simulationSpace': 'World'},
                  # The streak's length grows with its speed: about 2 m at 180 m/s.
                  {'type': 'ParticleSystemRenderer', 'material': 'Effects/Streak', 'renderMode': 'Stretch',
                   'lengthScale': 7, 'velocityScale': 0.01}]}]}
    write('Effects/Eff_BulletTrail.json', streak)
    # A match player's heal: green motes rising round the body (the match replays it per heal).
    write('Effects/Eff_Health_PvP.json', {'name': 'Eff_Health_PvP', 'children': [
        dict(system('heal', 'heal', played=False, rate=40), position=[0, 0.2, 0], rotation=[-90, 0, 0])]})
    # A match player's own streak and muzzle flash, carried at its muzzle.
    write('Effects/PVP_Effect.json', {'name': 'PVP_Effect', 'components': streak['components'],
                                      'children': streak['children'] + [system('Flash', 'flash', played=False, rate=0)]})


def write(rel, data):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(data, f, indent=1, sort_keys=False)
        f.write('\n')


PARTS = [('Center', 'Cross0', 0), ('Up', 'Arm0', 0), ('Right', 'Arm0', -90), ('Down', 'Arm0', 180),
         ('Left', 'Arm0', 90), ('UpRight', 'Corner0', -45), ('DownRight', 'Corner0', -135),
         ('UpLeft', 'Corner0', 45), ('DownLeft', 'Corner0', 135)]


def ui_sprite(name, sprite, size, rotation=0):
    return {'name': name, 'layer': 5, 'rotation': [0, 0, rotation],
            'components': [{'type': 'UISprite', 'atlas': 'Atlas/Crosshair', 'spriteName': sprite,
                            'width': size[0], 'height': size[1], 'depth': 20}]}


def crosshair():
    """The target panel (nine parts, the arms sharing one sprite and the corners another) and the
    lock-on marker of the auto-aim guns, on the Crosshair atlas."""
    sizes = {'Cross0': (8, 8), 'Arm0': (4, 16), 'Corner0': (12, 12)}
    panel = {'name': 'TargetPanel', 'layer': 5,
             'components': [dict({'type': 'TargetPanel',
                                  'listSprite': ['Cross0', 'Arm0', 'Corner0', 'Cross1', 'Arm1', 'Corner1']},
                                 **{n: {'ref': n} for n, _, _ in PARTS})],
             'children': [ui_sprite(n, sp, sizes[sp], r) for n, sp, r in PARTS]}
    write('Prefab/UI/TargetPanel.json', panel)
    marker = {'name': 'AutoTargetCrosshair', 'layer': 5,
              'components': [{'type': 'AutoTargetCrosshair', 'crosshair': {'ref': 'Marker'}}],
              'children': [ui_sprite('Marker', 'AutoLock', (48, 48))]}
    write('Prefab/UI/AutoTargetCrosshair.json', marker)


def explorers():
    """The navigation probes the walkers, the ceiling crawlers and the player steer by, pooled by
    the battle: an agent of the ground or ceiling mesh, and for the walkers the obstacle they turn
    into while they stand and strike (off until they do)."""
    def agent(kind, radius, height):
        # Speeds stay the engine's defaults: the walkers and the player set their own as they go.
        return {'type': 'NavAgent', 'agentTypeID': kind, 'radius': radius, 'height': height}
    write('Prefab/Zombie/Explorer.json', {'name': 'Explorer', 'components': [
        agent(0, 0.5, 2), {'type': 'NavObstacle', 'shape': 'cylinder', 'radius': 0.5, 'height': 2}]})
    write('Prefab/Zombie/SpiderExplorer.json', {'name': 'SpiderExplorer', 'components': [agent(1, 0.5, 1)]})
    write('Prefab/Player/Explorer_Player.json', {'name': 'Explorer_Player', 'components': [agent(0, 0.4, 1.7)]})


def main():
    crosshair()
    explorers()
    for name, mat in MATERIALS.items():
        write(name + '.mat.json', mat)
    for name, systems in IMPACTS.items():
        write('Effects/%s.json' % name, effect(name, systems))
    for file, component, systems in OTHERS:
        data = effect(component, systems)
        data['name'] = file
        write('Effects/%s.json' % file, data)
    for name, systems in BURSTS.items():
        write('Effects/%s.json' % name, burst(name, systems))
    for name, systems in SKIN_BURSTS.items():
        write('Effects/%s.json' % name, skin_burst(name, systems))
    shots()


if __name__ == '__main__':
    main()
