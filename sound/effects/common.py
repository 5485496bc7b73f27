"""Helpers shared by the effect recipes."""

from synth.envelopes import fade_out, samples
from synth.mix import Mix


def layer(count, parts):
    """Mixes (signal, start in ms, gain) parts into one mono line of `count` samples that ends
    in silence."""
    mix = Mix(count, periodic=False)
    for signal, start_ms, gain in parts:
        mix.add(signal, samples(start_ms), gain)
    return fade_out(mix.left, 20)


def dur(count, ms):
    """A part's length in samples, never longer than the sound."""
    return min(count, samples(ms))
