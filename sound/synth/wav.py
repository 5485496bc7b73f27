"""Writes 16-bit PCM WAV files with the standard library."""

import struct
import wave

from synth import RATE


def _pcm(value):
    return max(-32767, min(32767, round(value * 32767)))


def write(path, channels):
    """Writes equally long sample lists (one per channel) as interleaved 16-bit PCM."""
    frames = zip(*channels)
    data = b"".join(struct.pack("<" + "h" * len(channels), *map(_pcm, f)) for f in frames)
    with wave.open(path, "wb") as out:
        out.setnchannels(len(channels))
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)
