"""A compact way to write melodies: "E5 1, A5 1.5, r .5" is a note name (or r for a rest) and
its length in beats, one after another."""


def phrase(text):
    """[(beat offset, note name, beats)] of a phrase, rests left out."""
    notes = []
    beat = 0.0
    for item in text.split(","):
        name, beats = item.split()
        if name != "r":
            notes.append((beat, name, float(beats)))
        beat += float(beats)
    return notes
