"""Filters over whole signals; each returns a new list."""

import math

from synth import RATE


def lowpass(signal, cutoff):
    """One-pole low-pass; `cutoff` is a frequency or a list of one per sample (a sweep)."""
    out = []
    y = 0.0
    sweep = isinstance(cutoff, list)
    coef = 1 - math.exp(-2 * math.pi * cutoff / RATE) if not sweep else 0.0
    for i, x in enumerate(signal):
        if sweep:
            coef = 1 - math.exp(-2 * math.pi * cutoff[i] / RATE)
        y += coef * (x - y)
        out.append(y)
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [x - l for x, l in zip(signal, low)]


def bandpass(signal, centre, q):
    """Biquad band-pass (constant peak gain) around `centre` Hz."""
    w = 2 * math.pi * centre / RATE
    alpha = math.sin(w) / (2 * q)
    a0 = 1 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for x in signal:
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out
