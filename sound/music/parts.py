"""The parts of the band. Each adds its notes for bars [first, first + bars) to a mix; one part
alone over one cycle is a loop file, several over many cycles make the menu theme."""

from music import instruments as play
from music.harmony import CYCLE_BARS, at, chord
from music.score import phrase
from synth.envelopes import samples

# The vibes theme and the bells' answer to it, one cycle long (16 beats).
THEME = phrase("E5 1, A5 1.5, G5 .5, E5 1, F5 1, E5 .5, C5 .5, A4 2, "
               "G4 .5, C5 .5, E5 1, G5 1, E5 1, D5 1.5, B4 .5, D5 1, G4 1")
ANSWER = phrase("E6 2, C6 2, A5 2, C6 2, G6 2, E6 2, D6 2, B5 2")


def _melody(mix, first, bars, notes, voice, gain, pan, echo):
    """Plays a one-cycle melody once per cycle; melodic parts start on a cycle."""
    for cycle in range(first, first + bars, CYCLE_BARS):
        for beat, note, beats in notes:
            start = at(cycle, beat)
            mix.add(voice(note, beats), start, gain, pan)
            # A quiet dotted-eighth echo on the other side widens the theme.
            mix.add(voice(note, beats), start + at(0, 0.75), gain * echo, -pan)


def vibes_theme(mix, first, bars):
    _melody(mix, first, bars, THEME, play.vibes, 0.45, -0.3, 0.3)


def bells_answer(mix, first, bars):
    _melody(mix, first, bars, ANSWER, play.bell, 0.5, 0.45, 0.35)


def drums_slow(mix, first, bars):
    """Half time: kick on one and the and of three, snare on three, eighth-note hats."""
    for bar in range(first, first + bars):
        mix.add(play.kick(), at(bar, 0), 0.9)
        mix.add(play.kick(), at(bar, 2.5), 0.5)
        mix.add(play.snare(), at(bar, 2), 0.6)
        for eighth in range(8):
            mix.add(play.hat(eighth == 7), at(bar, eighth / 2), 0.22 if eighth % 2 else 0.3, 0.2)


def drums_fast(mix, first, bars):
    """A busier groove: snare on two and four, syncopated kicks, sixteenth hats."""
    for bar in range(first, first + bars):
        for beat in (0, 1.5, 2.5):
            mix.add(play.kick(), at(bar, beat), 0.85)
        for beat in (1, 3):
            mix.add(play.snare(), at(bar, beat), 0.6)
        for sixteenth in range(16):
            mix.add(play.hat(), at(bar, sixteenth / 4), 0.28 if sixteenth % 4 == 2 else 0.16, 0.2)


def shaker(mix, first, bars):
    for bar in range(first, first + bars):
        for eighth in range(8):
            mix.add(play.shaker(), at(bar, eighth / 2), 0.5 if eighth % 2 else 0.3, -0.4)


def bass_slow(mix, first, bars):
    """Roots on one and three, the octave pushing into the next bar."""
    for bar in range(first, first + bars):
        root = chord(bar)[0]
        mix.add(play.bass(root, 2), at(bar, 0), 0.4)
        mix.add(play.bass(root, 1.5), at(bar, 2), 0.35)
        mix.add(play.bass(_octave(root), 0.5), at(bar, 3.5), 0.3)


def bass_fast(mix, first, bars):
    """Driving eighths on the root, the octave on the and of two and of four."""
    for bar in range(first, first + bars):
        root = chord(bar)[0]
        for eighth in range(8):
            note = _octave(root) if eighth % 4 == 3 else root
            mix.add(play.bass(note, 0.5), at(bar, eighth / 2), 0.35 if eighth % 2 else 0.4)


# (beat, beats to ring, down-stroke) of the strumming hand in one bar.
STROKES = ((0, 1.5, True), (1.5, 0.5, False), (2, 1.5, True), (3.5, 0.5, False))


def guitar_strum(mix, first, bars):
    """Down-strums on one and three, an up-strum on the and of two and four."""
    for bar in range(first, first + bars):
        root, tones = chord(bar)
        strings = [root] + tones + [_octave(tones[0])]
        for beat, beats, down in STROKES:
            order = strings if down else strings[::-1][:3]
            for k, note in enumerate(order):
                # A hand sweeping the strings strikes them one after another.
                start = at(bar, beat) + k * samples(12)
                mix.add(play.guitar(note, beats), start, 0.7 if down else 0.45, 0.35)


def guitar_picking(mix, first, bars):
    """Eighth-note arpeggios up and down the chord."""
    for bar in range(first, first + bars):
        root, tones = chord(bar)
        up = [root] + tones + [_octave(tones[1])]
        pattern = up + up[-2:0:-1]
        for eighth, note in enumerate(pattern[:8]):
            mix.add(play.guitar(note, 1), at(bar, eighth / 2), 0.8, 0.4 - 0.1 * (eighth % 2))


def strings_pad(mix, first, bars):
    for bar in range(first, first + bars):
        for note in chord(bar)[1]:
            mix.add(play.pad(note, 4, -0.003), at(bar, 0), 0.1, -0.6)
            mix.add(play.pad(note, 4, 0.003), at(bar, 0), 0.1, 0.6)


def _octave(note):
    """The same note an octave higher: "A2" -> "A3"."""
    return note[:-1] + str(int(note[-1]) + 1)
