"""The ball meeting the world: pipes, plain ground, springs, water, and spikes that kill it."""

import random

from effects.common import dur, layer
from synth.envelopes import decay
from synth.filters import bandpass, highpass, lowpass
from synth.oscillators import glide, noise, partials, sine, wobble

# A metal tube rings long on widely spread partials.
PIPE = [(1.0, 1.0, 6.0), (2.76, 0.6, 9.0), (5.4, 0.35, 14.0), (8.93, 0.2, 20.0)]


def player_static_teleport_collision(count):
    ring = decay(partials(520, count, PIPE), 0.18)
    tick = decay(highpass(noise(dur(count, 30), 31), 2000), 0.004, attack_ms=0.2)
    return layer(count, [(ring, 0, 0.7), (tick, 0, 0.5)])


def player_static_default_collision(count):
    thump = decay(glide(170, 70, dur(count, 200), shape=2.0), 0.05)
    scuff = decay(lowpass(noise(dur(count, 80), 32), 1200), 0.012, attack_ms=0.5)
    return layer(count, [(thump, 0, 1.0), (scuff, 0, 0.5)])


def spring_collision(count):
    boing = decay(wobble(240, count, depth=90, rate=11), 0.25, attack_ms=3)
    twang = decay(wobble(480, count, depth=180, rate=11), 0.12, attack_ms=3)
    return layer(count, [(boing, 0, 0.8), (twang, 0, 0.25)])


def bubble(count, rng):
    low = rng.uniform(500, 900)
    return decay(glide(low, low * 2.2, dur(count, 70)), 0.03, attack_ms=1)


def player_water_collision(count):
    rng = random.Random(33)
    sweep = [4000 - 3000 * i / count for i in range(count)]
    splash = decay(lowpass(bandpass(noise(count, 34), 1400, 0.7), sweep), 0.15, attack_ms=4)
    slap = decay(lowpass(noise(dur(count, 60), 35), 900), 0.01, attack_ms=0.5)
    parts = [(splash, 0, 1.0), (slap, 0, 0.8)]
    parts += [(bubble(count, rng), 120 + rng.uniform(0, 500), 0.25) for _ in range(9)]
    return layer(count, parts)


def player_killed(count):
    rng = random.Random(36)
    pop = decay(glide(300, 900, dur(count, 60), shape=0.5), 0.02, attack_ms=0.5)
    parts = [(pop, 0, 0.9)]
    for k in range(10):
        grain = decay(bandpass(noise(dur(count, 40), 37 + k), rng.uniform(1500, 3500), 2), 0.008)
        parts.append((grain, 40 + k * 22 + rng.uniform(0, 15), 0.8 - k * 0.06))
    low = decay(sine(80, dur(count, 250)), 0.06)
    return layer(count, parts + [(low, 40, 0.5)])
