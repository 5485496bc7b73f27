"""The music files: each loop is a few parts over one chord cycle; the menu theme arranges the
parts over eight cycles. All are periodic, so every file loops without a seam."""

from music import parts
from music.harmony import CYCLE_BARS, bars_in
from synth.mix import Mix

# Loop file name (without ".mp3") -> its parts.
LOOPS = {
    "snd_drum_zu_slow_half": [parts.drums_slow],
    "snd_tema_zu_vibes_half": [parts.vibes_theme],
    "snd_bass_zu_slow_half": [parts.bass_slow],
    "snd_acoustic_guit1_half": [parts.guitar_strum],
    "snd_acoustic_guit2_half": [parts.guitar_picking],
    "snd_drum_zu_fast_half": [parts.drums_fast],
    "snd_bass_zu_fast_half": [parts.bass_fast],
    "snd_tema_zu_bells_half": [parts.bells_answer],
    "snd_pad_zu_strings_half": [parts.strings_pad],
    "snd_perc_zu_shaker_half": [parts.shaker],
}

# The menu theme, one row per chord cycle: it builds up, peaks and thins out again so that
# its last cycle leads back into its first.
MENU_ARRANGEMENT = [
    [parts.strings_pad, parts.guitar_picking],
    [parts.strings_pad, parts.bass_slow, parts.vibes_theme],
    [parts.drums_slow, parts.bass_slow, parts.vibes_theme, parts.shaker],
    [parts.drums_slow, parts.bass_slow, parts.guitar_strum, parts.bells_answer],
    [parts.drums_fast, parts.bass_fast, parts.vibes_theme, parts.bells_answer],
    [parts.drums_fast, parts.bass_fast, parts.guitar_strum, parts.vibes_theme],
    [parts.drums_slow, parts.bass_slow, parts.strings_pad, parts.bells_answer, parts.shaker],
    [parts.strings_pad, parts.guitar_picking, parts.vibes_theme],
]


def loop(names):
    def render(count):
        mix = Mix(count, periodic=True)
        for part in names:
            part(mix, 0, bars_in(count))
        return mix

    return render


def defaultmusic(count):
    bars = bars_in(count)
    if bars != CYCLE_BARS * len(MENU_ARRANGEMENT):
        raise ValueError(f"the menu theme is {len(MENU_ARRANGEMENT)} cycles, not {bars} bars")
    mix = Mix(count, periodic=True)
    for cycle, row in enumerate(MENU_ARRANGEMENT):
        for part in row:
            part(mix, cycle * CYCLE_BARS, CYCLE_BARS)
    return mix


def recipe(name):
    """The render function of a music file: a length in samples to a periodic stereo Mix."""
    if name == "defaultmusic":
        return defaultmusic
    return loop(LOOPS[name]) if name in LOOPS else None
