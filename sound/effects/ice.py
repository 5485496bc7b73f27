"""Ice: a glassy knock, a heavier break with falling shards, and a block hitting the world."""

import random

from effects.common import dur, layer
from synth.envelopes import decay
from synth.filters import bandpass, highpass
from synth.oscillators import noise, partials

# Inharmonic ratios give the glassy, not-quite-pitched ring of a block of ice.
GLASS = [(1.0, 0.6, 8.0), (2.32, 0.35, 12.0), (3.87, 0.25, 17.0), (5.61, 0.15, 24.0)]


def crack(count, seed, seconds, centre):
    n = dur(count, seconds * 4000)
    return decay(bandpass(noise(n, seed), centre, 1.5), seconds, attack_ms=0.5)


def player_ice_collision_1(count):
    ring = partials(1850, dur(count, 400), GLASS)
    return layer(count, [(decay(ring, 0.2), 0, 0.7), (crack(count, 11, 0.012, 4200), 0, 0.8)])


def shard(count, rng):
    freq = rng.uniform(2200, 5200)
    return decay(partials(freq, dur(count, 160), GLASS[:3]), 0.04, attack_ms=0.3)


def player_ice_collision_2(count):
    rng = random.Random(12)
    thump = decay(partials(95, dur(count, 300), [(1, 1, 8), (2.1, 0.4, 14)]), 0.07)
    parts = [(crack(count, 13, 0.05, 2600), 0, 1.0), (crack(count, 14, 0.02, 5200), 15, 0.7),
             (thump, 0, 0.8)]
    for k in range(14):
        parts.append((shard(count, rng), 40 + k * 42 + rng.uniform(0, 30), 0.5 - k * 0.025))
    return layer(count, parts)


def ice_other_collison(count):
    ring = partials(900, dur(count, 350), GLASS)
    body = decay(highpass(noise(dur(count, 200), 15), 600), 0.03, attack_ms=0.5)
    return layer(count, [(decay(ring, 0.08), 0, 0.6), (body, 0, 0.7)])
