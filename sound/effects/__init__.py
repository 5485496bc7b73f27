"""The sound effects: each is a function, named as its file, from a length in samples to a mono
signal of that length."""

from effects import ice, impacts, jingles, powerups, wood

_FAMILIES = (ice, impacts, jingles, powerups, wood)


def recipe(name):
    """The effect function called `name`, or None."""
    for family in _FAMILIES:
        if callable(getattr(family, name, None)):
            return getattr(family, name)
    return None
