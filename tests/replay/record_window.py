#!/usr/bin/env python3
"""A run recorded in a real window plays back headless to the same events.

    record_window.py PROGRAM

Starts `PROGRAM --level 2 --record` in a real X window under Xvfb, shoots the ball with real X
input from xdotool, closes the window once the ball rests, then plays the recording with
`--replay --headless` and compares the two event logs line by line. Exits 77 (skipped) when
Xvfb or xdotool is missing.
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "smoke"))
from window_smoke import SKIP, Events, Window, game_in_xvfb, wait_for  # noqa: E402


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if not all(shutil.which(t) for t in ("Xvfb", "xdotool")):
        print("record: Xvfb or xdotool missing; skipped")
        return SKIP
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        played = Events(tmp / "played.jsonl")
        command = [program, "--level", "2", "--record", str(tmp / "run.replay"), "--documents",
                   str(tmp / "documents"), "--events", str(played.path)]
        # A sanitized build: the X server's GL driver leaks from a library it unloads, out of
        # the game's reach; the headless replay below is still checked for leaks.
        leaks = {"ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"}
        with game_in_xvfb(command, tmp, env=leaks) as (game, env):
            window = Window(env)
            ball = wait_for("the ball to rest", lambda: played.last("ball_rest"))
            window.drag(ball["x"], ball["y"], 100, -40)
            wait_for("the shot", lambda: played.last("shot"))
            wait_for("the ball to rest again",
                     lambda: len([e for e in played.all() if e["event"] == "ball_rest"]) >= 2)
            game.terminate()  # SDL turns the signal into a quit, as closing the window does
            if game.wait(20) != 0:
                sys.exit("record: the recording game did not end well")

        replayed = tmp / "replayed.jsonl"
        done = subprocess.run([program, "--replay", str(tmp / "run.replay"), "--headless",
                               "--events", str(replayed)], cwd=tmp, capture_output=True,
                              text=True)
        if done.returncode != 0:
            sys.exit(f"record: the replay did not play ({done.returncode}): {done.stderr}")
        recorded = (tmp / "played.jsonl").read_text().splitlines()
        again = replayed.read_text().splitlines()
        # Leaving, the window alone stores its size and place; a headless run has no window.
        window_save = '"event": "save", "file": "options.data"'
        if len(recorded) == len(again) + 1 and window_save in recorded[-1]:
            recorded.pop()
        for i, (a, b) in enumerate(zip(recorded, again)):
            if a != b:
                sys.exit(f"record: event {i + 1} differs\n  played:   {a}\n  replayed: {b}")
        if len(recorded) != len(again):
            sys.exit(f"record: {len(recorded)} events played, {len(again)} replayed")
        print(f"record: {len(recorded)} events, the same when replayed headless")
    return 0


if __name__ == "__main__":
    sys.exit(main())
