"""Amplitude shapes; each returns a new list."""

import math

from synth import RATE


def samples(ms):
    return round(ms * RATE / 1000)


def decay(signal, seconds, attack_ms=2.0):
    """Exponential decay to 1/e after `seconds`, after a short linear attack against clicks."""
    attack = max(1, samples(attack_ms))
    fall = math.exp(-1 / (seconds * RATE))
    out = []
    level = 1.0
    for i, s in enumerate(signal):
        ramp = min(1.0, i / attack)
        out.append(s * ramp * level)
        level *= fall
    return out


def adsr(signal, attack_ms, decay_ms, sustain, release_ms):
    """Attack, decay to a sustain level, release over the last `release_ms` of the signal."""
    n = len(signal)
    a, d, r = samples(attack_ms), samples(decay_ms), samples(release_ms)
    out = []
    for i, s in enumerate(signal):
        if i < a:
            level = i / a
        elif i < a + d:
            level = 1 - (1 - sustain) * (i - a) / d
        else:
            level = sustain
        if i >= n - r:
            level *= (n - i) / r
        out.append(s * level)
    return out


def fade_out(signal, ms):
    """Ends a one-shot at silence, so it never stops on a click."""
    n = len(signal)
    length = min(n, samples(ms))
    out = list(signal)
    for i in range(n - length, n):
        out[i] *= (n - i) / length
    return out


def swell(count, peak_at):
    """A level that rises to 1 at `peak_at` (0..1 of the length) and falls to 0 at the end."""
    top = max(1, round(count * peak_at))
    rise = [i / top for i in range(top)]
    fall = [1 - i / (count - top) for i in range(count - top)]
    return rise + fall
