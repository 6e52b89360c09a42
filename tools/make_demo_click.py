#!/usr/bin/env python3
"""Writes the demo scene's click sound: a short decaying 880 Hz tone, 16-bit mono at 16 kHz.

usage: tools/make_demo_click.py content/Sounds/DemoClick.wav
"""
import math
import struct
import sys

RATE = 16000
SECONDS = 0.08


def main(path):
    frames = int(RATE * SECONDS)
    samples = []
    for i in range(frames):
        t = i / RATE
        envelope = math.exp(-t * 40.0)
        samples.append(int(0.6 * envelope * math.sin(2 * math.pi * 880.0 * t) * 32767))
    data = struct.pack('<%dh' % frames, *samples)
    header = b'RIFF' + struct.pack('<I', 36 + len(data)) + b'WAVE'
    fmt = b'fmt ' + struct.pack('<IHHIIHH', 16, 1, 1, RATE, RATE * 2, 2, 16)
    with open(path, 'wb') as f:
        f.write(header + fmt + b'data' + struct.pack('<I', len(data)) + data)


if __name__ == '__main__':
    main(sys.argv[1])
