"""The music: one tempo and key, parts, the loops and the menu theme."""
