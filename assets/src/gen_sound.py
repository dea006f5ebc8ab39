#!/usr/bin/env python3
"""Synthesises the card snap, assets/carta.wav.

    python3 assets/src/gen_sound.py [OUTPUT.wav]

A card slapped on the table: a burst of band-limited noise with a sharp
attack and a fast decay, a short bright click at the very start and a soft low
thump underneath. 16-bit PCM, mono, 44.1 kHz, about 110 ms, peaking at -3 dBFS.
The noise comes from a fixed seed, so the file is the same on every run.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 44100
LENGTH_S = 0.11
PEAK_DBFS = -3.0
SEED = 1997


def one_pole_lowpass(samples, cutoff_hz):
    a = math.exp(-2 * math.pi * cutoff_hz / RATE)
    out, y = [], 0.0
    for x in samples:
        y = (1 - a) * x + a * y
        out.append(y)
    return out


def highpass(samples, cutoff_hz):
    low = one_pole_lowpass(samples, cutoff_hz)
    return [x - l for x, l in zip(samples, low)]


def snap():
    rng = random.Random(SEED)
    n = int(RATE * LENGTH_S)
    noise = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    # papery body: noise between roughly 600 Hz and 5 kHz
    body = one_pole_lowpass(highpass(noise, 600), 5000)
    # bright click: the raw noise high-passed hard
    click = highpass(noise, 3000)

    out = []
    for i in range(n):
        t = i / RATE
        attack = min(1.0, t / 0.0008)            # under a millisecond to full
        decay = math.exp(-t / 0.018)             # the snap itself
        tail = 0.18 * math.exp(-t / 0.045)       # a little table resonance
        s = 2.2 * body[i] * attack * (decay + tail)
        s += 1.4 * click[i] * math.exp(-t / 0.0025)
        # low thump: a sine gliding from 155 Hz down to 95 Hz (the phase is
        # the integral of that frequency curve)
        phase = 2 * math.pi * (95 * t + 60 * 0.01 * (1 - math.exp(-t / 0.01)))
        s += 0.35 * math.sin(phase) * attack * math.exp(-t / 0.022)
        out.append(s)

    # fade the last 10 ms to silence so the sound ends without a click
    fade = int(RATE * 0.01)
    for i in range(fade):
        out[n - fade + i] *= 1 - (i + 1) / fade

    peak = max(abs(s) for s in out)
    gain = (10 ** (PEAK_DBFS / 20)) / peak
    return [s * gain for s in out]


def write_wav(target, samples):
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    with wave.open(target, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(here), "carta.wav")
    write_wav(target, snap())


if __name__ == "__main__":
    main()
