#!/usr/bin/env python3
"""The game in a real X window played by the keyboard alone: Xvfb and xdotool's key presses.

    keyboard_smoke.py ZUMBO_PROGRAM

From the splash, Return takes the main menu's PLAY and the level selector's first level and
closes the story; the arrow keys aim the three-star shot of level 1 and Space shoots it; on the
result board Tab brings the focus to the main menu button and Return presses it. The event log
must show the level won and the main menu again. Exits 77 (skipped) when Xvfb
or xdotool is missing. ZUMBO_DISPLAY=:N picks the X display (else Xvfb picks a free one).
"""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

from window_smoke import SKIP, Events as WindowEvents, game_in_xvfb, shown
from window_smoke import wait_for as window_wait_for

# Level 1's stored three-star run drags straight right, 80.5 points: from the keys' start aim
# (up and to the right, 50.5 points) that is 45 degrees clockwise and 30 points longer.
LEVEL1_AIM = ["Right"] * 45 + ["Up"] * 30


def wait_for(what, test, seconds=40):
    # Polled five times as often as the window test does: the key presses are timed by it.
    return window_wait_for(what, test, seconds, poll=0.02, who="keyboard smoke")


class Events(WindowEvents):
    def settled(self, scene):
        """The scene's event once it is the last scene and its slide-in has ended (logged twice;
        the story dialog, which does not slide, once)."""
        return shown(self, scene, 1 if scene == "Intro_dialog" else 2)


class Keyboard:
    def __init__(self, env):
        self.env = env
        found = wait_for("the game's window", lambda: self.xdotool("search", "--name", "^Zumbo$"))
        self.window = found.split()[0]
        self.xdotool("windowfocus", "--sync", self.window)

    def xdotool(self, *args):
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        return done.stdout.strip() if done.returncode == 0 else ""

    def press(self, *keys, delay=40):
        self.xdotool("key", "--window", self.window, "--delay", str(delay), *keys)


def tabs_to(scene, name):
    """Tab presses from the screen's main button to the button `name`, in the order of the
    scene's buttons (those drawn disabled take no focus)."""
    buttons = [b for b in scene["buttons"] if not b["name"].endswith("_1-4.png")]
    names = [b["name"] for b in buttons]
    if name not in names:
        sys.exit(f"keyboard smoke: {scene['name']} shows no button {name}: {names}")
    main = next((i for i, b in enumerate(buttons) if b["name"] == "menu_next-level_1-1.png"), None)
    if main is None:
        main = max(range(len(buttons)), key=lambda i: buttons[i]["w"] * buttons[i]["h"])
    return (names.index(name) - main) % len(names)


def play(keys, events):
    wait_for("the main menu", lambda: events.settled("main_menu"))
    keys.press("Return")
    wait_for("the level selector", lambda: events.settled("level_selector"))
    keys.press("Return")
    wait_for("the story", lambda: events.settled("Intro_dialog"))
    keys.press("Return")
    # Level 1 gives five seconds for the third star: the aim is set while the ball drops to
    # its rest, and the shot goes as soon as it rests.
    keys.press(*LEVEL1_AIM, delay=5)
    wait_for("the ball to rest", lambda: events.last("ball_rest"), seconds=10)
    keys.press("space")
    end = wait_for("the level's end", lambda: events.last("level_end"), seconds=60)
    # Won is the test; the third star needs the shot within five seconds, which a loaded
    # machine may miss (the headless runs check the stars).
    if not end.get("won"):
        lines = "\n".join(json.dumps(e) for e in events.all()[-25:])
        sys.exit(f"keyboard smoke: the level was not won: {end}\n{lines}")
    board = wait_for("the result board", lambda: events.settled("level_menu"))
    keys.press(*["Tab"] * (tabs_to(board, "menu_ico_main-menu_1-1.png") + 1))
    keys.press("Return")
    wait_for("the main menu again", lambda: events.settled("main_menu") and
             events.all()[-1]["tick"] > board["tick"])
    print(f"keyboard smoke: level 1 won with {end['stars']} stars by keys; back on the main menu")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if not all(shutil.which(t) for t in ("Xvfb", "xdotool")):
        print("keyboard smoke: Xvfb or xdotool missing; skipped")
        return SKIP
    program = pathlib.Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        events = Events(tmp / "events.jsonl")
        command = [str(program), "--documents", str(tmp / "documents"), "--events",
                   str(events.path)]
        with game_in_xvfb(command, tmp, os.environ.get("ZUMBO_DISPLAY")) as (_, env):
            play(Keyboard(env), events)
    return 0


if __name__ == "__main__":
    sys.exit(main())
