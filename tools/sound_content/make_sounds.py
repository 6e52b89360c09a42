#!/usr/bin/env python3
"""Synthesizes a clip for every "sound" row of the effect table: 16-bit mono WAVs under content/.

The kind of sound (grunt, growl, gunshot, impact, chime, music loop, ...) follows the row's clip
name; the noise of each clip is seeded from its path, so a rerun writes the same bytes.

usage: tools/sound_content/make_sounds.py [CONTENT_DIR]   (default: the repository's content/)
"""
import math
import os
import random
import struct
import sys
import wave
import zlib

RATE = 16000
MUSIC_RATE = 22050


# ---- building blocks (lists of floats in -1..1) ----

def silence(seconds, rate=RATE):
    return [0.0] * int(seconds * rate)


def envelope(samples, attack, decay, rate=RATE):
    """A quick rise, then an exponential fall with time constant `decay` seconds."""
    a = max(1, int(attack * rate))
    out = []
    for i, s in enumerate(samples):
        rise = min(1.0, i / a)
        out.append(s * rise * math.exp(-(i / rate) / decay))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def scale(samples, gain):
    return [s * gain for s in samples]


def lowpass(samples, amount):
    """One-pole low pass; amount near 1 keeps only the rumble."""
    out, y = [], 0.0
    for s in samples:
        y = y * amount + s * (1.0 - amount)
        out.append(y)
    return out


def noise(rng, seconds, rate=RATE):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * rate))]


def sweep(f0, f1, seconds, shape='sine', vibrato=0.0, rate=RATE):
    out, phase = [], 0.0
    n = int(seconds * rate)
    for i in range(n):
        t = i / rate
        f = f0 + (f1 - f0) * (i / max(1, n - 1))
        f *= 1.0 + vibrato * math.sin(2 * math.pi * 7.0 * t)
        phase += f / rate
        p = phase % 1.0
        if shape == 'saw':
            out.append(2.0 * p - 1.0)
        elif shape == 'square':
            out.append(1.0 if p < 0.5 else -1.0)
        else:
            out.append(math.sin(2 * math.pi * p))
    return out


def notes(freqs, each, shape='sine', decay=0.15, rate=RATE):
    out = []
    for f in freqs:
        out += envelope(sweep(f, f, each, shape, rate=rate), 0.005, decay, rate)
    return out


# ---- the kinds of sound ----

def grunt(rng):
    f = rng.uniform(110, 190)
    voice = sweep(f, f * 0.7, 0.28, 'saw', 0.03)
    return envelope(mix(scale(voice, 0.5), scale(lowpass(noise(rng, 0.28), 0.7), 0.5)), 0.01, 0.09)


def growl(rng):
    f = rng.uniform(70, 120)
    voice = sweep(f, f * rng.uniform(0.8, 1.2), 0.5, 'saw', 0.12)
    return envelope(mix(scale(lowpass(voice, 0.5), 0.7), scale(lowpass(noise(rng, 0.5), 0.8), 0.4)), 0.04, 0.22)


def groan(rng):
    f = rng.uniform(120, 170)
    voice = sweep(f, f * 0.45, 0.8, 'saw', 0.06)
    return envelope(mix(scale(lowpass(voice, 0.6), 0.7), scale(lowpass(noise(rng, 0.8), 0.85), 0.3)), 0.05, 0.35)


def moan(rng):
    f = rng.uniform(90, 130)
    voice = sweep(f, f * 1.5, 0.6, 'saw', 0.08)
    return envelope(lowpass(voice, 0.6), 0.15, 0.3)


def boom(rng):
    body = lowpass(noise(rng, 0.7), 0.95)
    thump = sweep(90, 35, 0.7)
    return envelope(mix(scale(body, 3.0), scale(thump, 0.6)), 0.003, 0.2)


def impact(rng, ring=0.0):
    hit = envelope(lowpass(noise(rng, 0.12), 0.3), 0.001, 0.025)
    if ring:
        hit = mix(hit, scale(envelope(sweep(ring, ring, 0.12), 0.001, 0.05), 0.4))
    return hit


def gunshot(rng):
    crack = envelope(noise(rng, 0.22), 0.001, 0.03)
    body = envelope(lowpass(noise(rng, 0.22), 0.9), 0.001, 0.07)
    return mix(scale(crack, 0.6), scale(body, 2.5))


def clicks(rng, count=2):
    out = []
    for _ in range(count):
        out += envelope(noise(rng, 0.03), 0.0005, 0.006) + silence(rng.uniform(0.08, 0.15))
    return out


def blip(rng, f=None):
    f = f or rng.uniform(700, 1100)
    return envelope(sweep(f, f, 0.09, 'square'), 0.002, 0.03)


def fanfare(rng):
    root = rng.choice([262, 294, 330, 349])
    return scale(notes([root, root * 1.25, root * 1.5, root * 2], 0.1, 'square', 0.08), 0.5)


def chime(rng):
    root = rng.choice([523, 587, 659])
    return notes([root, root * 1.26, root * 1.5], 0.12, 'sine', 0.2)


def descend(rng):
    root = rng.choice([392, 349])
    return scale(notes([root, root * 0.84, root * 0.75, root * 0.5], 0.16, 'saw', 0.15), 0.5)


def crash(rng):
    return mix(envelope(noise(rng, 0.5), 0.001, 0.12), scale(impact(rng, 2400), 0.8))


def music(rng, seconds, root):
    """A looping bar pattern: bass, a pad chord and a ticking hat, whole bars so the loop is seamless."""
    rate = MUSIC_RATE
    bars = 4
    bar = seconds / bars
    minor = [1.0, 1.2, 1.5]
    progression = [1.0, 0.89, 0.75, 0.84]
    out = [0.0] * int(seconds * rate)
    for b, step in enumerate(progression[:bars]):
        start = int(b * bar * rate)
        chord = [root * step * m for m in minor]
        for k in range(int(bar * rate)):
            t = k / rate
            pad = sum(math.sin(2 * math.pi * f * 2 * t) for f in chord) / 3
            bass = math.sin(2 * math.pi * root * step / 2 * t) * math.exp(-(t % (bar / 4)) * 6)
            swell = 0.5 - 0.5 * math.cos(2 * math.pi * t / bar)
            out[start + k] = 0.25 * pad * swell + 0.35 * bass
        for q in range(8):
            pos = start + int(q * bar / 8 * rate)
            for k in range(int(0.02 * rate)):
                if pos + k < len(out):
                    out[pos + k] += rng.uniform(-0.08, 0.08) * (1 - k / (0.02 * rate))
    return out


def recipe(name, rng):
    n = name.lower()
    if n.startswith('s_in'):  # music loops
        seconds = 8.0 if n in ('s_inmap', 's_inbattle_train') else 4.0
        root = {'s_inmap': 220.0, 's_inbattle_train': 165.0}.get(n, 185.0)
        return music(rng, seconds, root), MUSIC_RATE
    table = [
        (('inj', 'behit', 'player_hit', 'beshoot', 'protected'), grunt),
        (('attack', 'howl', 'knife', 'venom', 'increase'), growl),
        (('death', 'dead'), groan),
        (('init', 'appear'), moan),
        (('explos', 'grenade', 'splash', 'firework', 'pow'), boom),
        (('hitiron', 'hitmetal'), lambda r: impact(r, 1800)),
        (('hitwall', 'hitground', 'hitwood', 'bulletfree', 'step', 'door'), impact),
        (('reload', 'empty', 'load'), clicks),
        (('gun', 'shoot', 'shot', 'breaker'), gunshot),
        (('kill', 'spree', 'unstoppable', 'rampape', 'dominating', 'massacre', 'godlike', 'headshot'), fanfare),
        (('gift', 'result', 'upgrade', 'winner', 'reiceve'), chime),
        (('defeat',), descend),
        (('window', 'bat'), crash),
        (('low_health',), lambda r: notes([180, 0.001, 180], 0.18, 'sine', 0.12)),
    ]
    for keys, make in table:
        if any(k in n for k in keys):
            return make(rng), RATE
    return blip(rng), RATE


def write_wav(path, samples, rate):
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = 0.8 / peak
    frames = struct.pack('<%dh' % len(samples), *(int(max(-1.0, min(1.0, s * gain)) * 32767) for s in samples))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def sound_rows(table_path):
    with open(table_path, encoding='utf-8') as f:
        lines = f.read().splitlines()
    header = lines[0].split('\t')
    col = {name: i for i, name in enumerate(header)}
    for line in lines[1:]:
        cells = line.split('\t')
        if len(cells) == len(header) and cells[col['type']] == 'sound' and cells[col['path']]:
            yield cells[col['path']]


def main(content):
    made = 0
    for path in sorted(set(sound_rows(os.path.join(content, 'Config', 'Effect', 'ConfigEff.txt')))):
        if '..' in path.split('/') or path.startswith('/'):
            print('skipped (outside the content folder): ' + path, file=sys.stderr)
            continue
        rng = random.Random(zlib.crc32(path.encode('utf-8')))
        samples, rate = recipe(path.rsplit('/', 1)[-1], rng)
        write_wav(os.path.join(content, path + '.wav'), samples, rate)
        made += 1
    print('%d clips written' % made)


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'content'))
