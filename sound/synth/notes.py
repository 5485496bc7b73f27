"""Note names (A4, C#5, Bb3) to frequencies, equal temperament at A4 = 440 Hz."""

import re

_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
_NAME = re.compile(r"([A-G])([#b]?)(-?\d)$")


def hz(name):
    match = _NAME.match(name)
    if not match:
        raise ValueError(f"not a note name: {name}")
    letter, accidental, octave = match.groups()
    step = _STEPS[letter] + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) - 4)
    return 440.0 * 2 ** (step / 12)
