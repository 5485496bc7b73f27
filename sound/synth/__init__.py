"""A small synthesiser: every sound of the game is rendered from code with it."""

RATE = 22050  # the rate the game mixes at, so nothing is resampled at run time
