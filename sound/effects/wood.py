"""Wooden crates: a hollow knock when the ball hits one, a heavier thud when one lands."""

from effects.common import dur, layer
from synth.envelopes import decay
from synth.filters import lowpass
from synth.oscillators import noise, partials

# The modes of a hollow wooden box: low, inharmonic and quickly damped.
BOX = [(1.0, 1.0, 30.0), (2.43, 0.5, 45.0), (3.9, 0.3, 60.0), (6.1, 0.15, 80.0)]


def knock(count, freq, seconds, seed):
    body = decay(partials(freq, dur(count, seconds * 6000), BOX), seconds)
    click = decay(lowpass(noise(dur(count, 60), seed), 3000), 0.006, attack_ms=0.3)
    return [(body, 0, 0.9), (click, 0, 0.6)]


def player_crate_collision(count):
    return layer(count, knock(count, 210, 0.045, 21))


def crate_other_collision(count):
    second = knock(count, 150, 0.03, 23)[0][0]
    return layer(count, knock(count, 120, 0.06, 22) + [(second, 45, 0.4)])
