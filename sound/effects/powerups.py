"""Shots and power-ups: the shot, the turbo shot, sticky, bomb, the stop count and buttons."""

from effects.common import dur, layer
from synth.envelopes import decay
from synth.filters import bandpass, highpass, lowpass
from synth.oscillators import glide, noise, sine


def player_shot(count):
    # The thwip: a fast falling whistle over a puff of air.
    whistle = decay(glide(1800, 280, count, shape=2.5), 0.05, attack_ms=1)
    puff = decay(bandpass(noise(count, 51), 2500, 1), 0.02, attack_ms=1)
    return layer(count, [(whistle, 0, 0.8), (puff, 0, 0.5)])


def powerup_shot(count):
    sweep = [6000 - 5500 * (i / count) ** 0.5 for i in range(count)]
    rush = decay(lowpass(noise(count, 52), sweep), 0.18, attack_ms=5)
    boom = decay(glide(140, 45, count, shape=2), 0.12, attack_ms=2)
    zip_up = decay(glide(400, 2400, dur(count, 150)), 0.05, attack_ms=2)
    return layer(count, [(rush, 0, 0.8), (boom, 0, 0.9), (zip_up, 0, 0.3)])


def powerup_sticky(count):
    # A wet splat: a low squelch whose pitch drops under a smeared burst of noise.
    squelch = decay(glide(420, 90, count, shape=1.5), 0.07, attack_ms=2)
    sweep = [3000 - 2500 * i / count for i in range(count)]
    smear = decay(lowpass(noise(count, 53), sweep), 0.05, attack_ms=1)
    return layer(count, [(bandpass(squelch, 250, 0.8), 0, 1.2), (smear, 0, 0.8)])


def powerup_bomb(count):
    sweep = [5000 * 0.02 ** (i / count) + 80 for i in range(count)]
    blast = decay(lowpass(noise(count, 54), sweep), 0.35, attack_ms=2)
    rumble = decay(lowpass(noise(count, 55), 150), 0.6, attack_ms=10)
    kick = decay(glide(90, 30, dur(count, 600), shape=2), 0.2, attack_ms=1)
    return layer(count, [(blast, 0, 1.0), (rumble, 0, 2.5), (kick, 0, 0.8)])


def powerup_stop_count(count):
    tick = decay(sine(2000, count), 0.012, attack_ms=0.3)
    click = decay(highpass(noise(dur(count, 10), 56), 3000), 0.002, attack_ms=0.1)
    return layer(count, [(tick, 0, 0.7), (click, 0, 0.5)])


def powerup_tap_button(count):
    blip = decay(glide(1500, 1100, count), 0.015, attack_ms=0.5)
    return layer(count, [(blip, 0, 0.8)])
