"""The band: each function returns one note (a mono signal). Notes are cached because the loops
repeat them: the same note is rendered once."""

import functools

from music.harmony import BPM
from synth.envelopes import adsr, decay, samples
from synth.filters import bandpass, highpass, lowpass
from synth.mix import overlay
from synth.notes import hz
from synth.oscillators import glide, noise, partials, pluck, saw, sine

BEAT_MS = 60000 / BPM


@functools.lru_cache(maxsize=None)
def kick():
    body = decay(glide(120, 42, samples(300), shape=3.0), 0.12, attack_ms=0.5)
    click = decay(lowpass(noise(samples(15), 61), 4000), 0.002, attack_ms=0.1)
    return tuple(overlay((body, 1.0), (click, 0.3)))


@functools.lru_cache(maxsize=None)
def snare():
    rattle = decay(highpass(bandpass(noise(samples(200), 62), 3500, 0.6), 900), 0.05, attack_ms=0.5)
    skin = decay(glide(220, 170, samples(120)), 0.04, attack_ms=0.5)
    return tuple(overlay((rattle, 1.0), (skin, 0.6)))


@functools.lru_cache(maxsize=None)
def hat(open_hat=False):
    length, seconds = (220, 0.07) if open_hat else (60, 0.012)
    return tuple(decay(highpass(noise(samples(length), 63 + open_hat), 7000), seconds, 0.3))


@functools.lru_cache(maxsize=None)
def shaker():
    grain = highpass(bandpass(noise(samples(120), 65), 6000, 1.0), 3000)
    return tuple(adsr(grain, 40, 40, 0.4, 40))


@functools.lru_cache(maxsize=None)
def bass(note, beats):
    """A round plucked bass: a filtered saw whose brightness falls fast."""
    n = samples(beats * BEAT_MS)
    tone = saw(hz(note), n, harmonics=8)
    sweep = [300 + 1200 * 0.01 ** (i / n) for i in range(n)]
    return tuple(adsr(lowpass(tone, sweep), 5, 200, 0.6, min(60, beats * BEAT_MS / 3)))


@functools.lru_cache(maxsize=None)
def vibes(note, beats):
    """Vibraphone: a bar's partials at 1, 4 and 10 times, a soft mallet and a slow tremolo."""
    n = samples(max(beats, 2) * BEAT_MS)
    bar = partials(hz(note), n, [(1, 1.0, 1.5), (4, 0.25, 8.0), (10, 0.05, 20.0)])
    tremolo = sine(5.5, n)
    return tuple(s * (1 - 0.18 * (1 + t)) for s, t in zip(decay(bar, 0.9, 3), tremolo))


@functools.lru_cache(maxsize=None)
def guitar(note, beats):
    """An acoustic string, plucked, left to ring for its beats and then damped."""
    n = samples(beats * BEAT_MS + 120)
    string = lowpass(pluck(hz(note), n, seed=round(hz(note))), 3500)
    return tuple(adsr(string, 1, 0, 1.0, 120))


@functools.lru_cache(maxsize=None)
def bell(note, beats):
    """Glockenspiel: bright, inharmonic, long ringing."""
    n = samples(max(beats, 3) * BEAT_MS)
    bar = partials(hz(note), n, [(1, 1.0, 2.5), (2.76, 0.3, 7.0), (5.4, 0.1, 14.0)])
    return tuple(decay(bar, 0.7, 1))


@functools.lru_cache(maxsize=None)
def pad(note, beats, detune):
    """One voice of a string pad: a soft saw, slightly detuned, with slow attack and release."""
    n = samples(beats * BEAT_MS + 600)
    tone = lowpass(saw(hz(note) * (1 + detune), n, harmonics=10), 1400)
    return tuple(adsr(tone, 500, 300, 0.8, 700))
