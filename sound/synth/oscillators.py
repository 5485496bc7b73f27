"""Signal sources: each returns a list of `count` float samples."""

import math
import random

from synth import RATE

TWO_PI = 2 * math.pi


def sine(freq, count, phase=0.0):
    step = TWO_PI * freq / RATE
    return [math.sin(phase + step * i) for i in range(count)]


def partials(freq, count, ratios):
    """A sum of sines: ratios is a list of (ratio to freq, amplitude, decay per second)."""
    out = [0.0] * count
    for ratio, amp, decay in ratios:
        step = TWO_PI * freq * ratio / RATE
        fall = math.exp(-decay / RATE)
        level = amp
        for i in range(count):
            out[i] += level * math.sin(step * i)
            level *= fall
    return out


def glide(freq_from, freq_to, count, shape=1.0):
    """A sine whose pitch moves from one frequency to another; shape > 1 bends early."""
    out = []
    phase = 0.0
    for i in range(count):
        t = (i / count) ** (1 / shape)
        phase += TWO_PI * (freq_from + (freq_to - freq_from) * t) / RATE
        out.append(math.sin(phase))
    return out


def wobble(freq, count, depth, rate):
    """A sine with vibrato: `depth` is the pitch swing in Hz, decaying with the note."""
    out = []
    phase = 0.0
    for i in range(count):
        fade = 1 - i / count
        f = freq + depth * fade * math.sin(TWO_PI * rate * i / RATE)
        phase += TWO_PI * f / RATE
        out.append(math.sin(phase))
    return out


def saw(freq, count, harmonics=12):
    """A band-limited sawtooth, so high notes do not alias."""
    limit = min(harmonics, int(RATE / 2 / freq))
    return partials(freq, count, [(k, 1 / k, 0.0) for k in range(1, limit + 1)])


def noise(count, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def pluck(freq, count, seed, damping=0.996):
    """A plucked string (Karplus-Strong): a noise burst circulating in a damped delay line."""
    period = max(2, round(RATE / freq))
    line = noise(period, seed)
    out = []
    for i in range(count):
        j = i % period
        sample = line[j]
        out.append(sample)
        line[j] = damping * 0.5 * (sample + line[(j + 1) % period])
    return out
