"""The one tempo, metre and chord cycle that every loop and the menu theme share, so that any
loops layer: 125 BPM in 4/4, A minor, four bars of Am | F | C | G = 16 beats = 7,680 ms."""

from synth import RATE

BPM = 125
BEAT = RATE * 60 // BPM  # 10,584 samples: a whole number, so bars never drift
BAR = 4 * BEAT
CYCLE_BARS = 4

# Chord tones of each bar of the cycle, lowest first.
CHORDS = [
    ("A2", ["A3", "C4", "E4"]),
    ("F2", ["F3", "A3", "C4"]),
    ("C3", ["C4", "E4", "G4"]),
    ("G2", ["G3", "B3", "D4"]),
]


def bars_in(count):
    """The number of bars in `count` samples, which must hold whole cycles of the chords."""
    if count % (BAR * CYCLE_BARS):
        raise ValueError(f"{count} samples is not a whole number of {CYCLE_BARS}-bar cycles")
    return count // BAR


def chord(bar):
    """(bass root, chord tones) of a bar counted from the start of a piece."""
    return CHORDS[bar % CYCLE_BARS]


def at(bar, beat):
    """The sample position of a beat (a float) in a bar."""
    return bar * BAR + round(beat * BEAT)
