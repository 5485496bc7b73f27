"""Musical cues: the star, the teleport, winning and losing, and the result board."""

import random

from effects.common import dur, layer
from synth import RATE
from synth.envelopes import adsr, decay, swell
from synth.filters import bandpass, highpass, lowpass
from synth.notes import hz
from synth.oscillators import glide, noise, partials, saw

BELL = [(1.0, 1.0, 3.0), (2.0, 0.4, 6.0), (3.0, 0.2, 9.0), (4.2, 0.12, 14.0)]


def bell(count, note, seconds):
    return decay(partials(hz(note), count, BELL), seconds)


def brass(count, note, ms, bright=2500):
    tone = lowpass(saw(hz(note), dur(count, ms)), bright)
    return adsr(tone, 25, 80, 0.7, min(120, ms / 3))


def player_star_collision(count):
    return layer(count, [(bell(count, "E6", 0.25), 0, 0.6), (bell(count, "B6", 0.3), 70, 0.6)])


def teleport_opened(count):
    sweep = [300 + 5000 * i / count for i in range(count)]
    whoosh = [s * e for s, e in zip(lowpass(noise(count, 41), sweep), swell(count, 0.6))]
    notes = ["A5", "C6", "E6", "A6", "C7"]
    parts = [(whoosh, 0, 0.6)]
    parts += [(bell(count, n, 0.35), 120 + k * 90, 0.35) for k, n in enumerate(notes)]
    return layer(count, parts)


def player_win(count):
    # A short-short-long fanfare on the tonic, then the major chord held.
    parts = [(brass(count, n, 150), t, 0.5) for n, t in (("C5", 0), ("C5", 170), ("E5", 340))]
    parts += [(brass(count, n, 1100), 520, 0.35) for n in ("C5", "E5", "G5", "C6")]
    return layer(count, parts)


def pleyer_lose(count):
    fall = decay(glide(hz("A4"), hz("A3"), count, shape=0.7), 0.5, attack_ms=10)
    under = decay(glide(hz("A3"), hz("A2"), count, shape=0.7), 0.6, attack_ms=10)
    return layer(count, [(lowpass(fall, 1800), 0, 0.7), (under, 0, 0.5)])


def level_failed(count):
    # The sad trombone: three falling steps, the last one held and wavering.
    parts = [(brass(count, n, 330, 1500), k * 380, 0.6) for k, n in enumerate(["G4", "F#4", "F4"])]
    last = dur(count, 1000)
    held = lowpass([s * (1 - 0.4 * (i / last)) for i, s in enumerate(saw(hz("E4"), last))], 1300)
    wah = adsr([s * (1 + 0.3 * w) for s, w in zip(held, glide(5, 6, last))], 25, 100, 0.8, 300)
    return layer(count, parts + [(wah, 1140, 0.6)])


def clap(count, rng, seed):
    burst = bandpass(noise(dur(count, 50), seed), rng.uniform(900, 1800), 1.2)
    return decay(highpass(burst, 400), 0.009, attack_ms=0.5)


def applause(count):
    # Many hands clapping at random over the hiss of a crowd, swelling fast and fading out.
    rng = random.Random(42)
    level = swell(count, 0.06)
    crowd = [s * e for s, e in zip(bandpass(noise(count, 43), 1500, 0.5), level)]
    parts = [(crowd, 0, 0.25)]
    for k in range(700):
        start = rng.uniform(0, count * 0.95)
        parts.append((clap(count, rng, 1000 + k), start * 1000 / RATE, 0.35 * level[int(start)]))
    return layer(count, parts)
