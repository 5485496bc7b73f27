#!/usr/bin/env python3
"""The installed game in a real X window: Xvfb, real X input from xdotool, a picture of the window.

    window_smoke.py BUILD_DIR

Installs the build into a temporary prefix, starts the installed program under Xvfb, clicks PLAY,
the first level and the story's close button where the event log says they are, drags from the
ball to shoot, then checks the event log shows the shot and a picture of the window shows the
level. Exits 77 (skipped) when Xvfb, xdotool or ImageMagick's import is missing.
"""

import contextlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

CONTENT_W, CONTENT_H = 480, 320
SKIP = 77


def wait_for(what, test, seconds=40, poll=0.1, who="smoke"):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = test()
        if found:
            return found
        time.sleep(poll)
    sys.exit(f"{who}: gave up waiting for {what}")


def start_xvfb(size="1280x800x24"):
    """An Xvfb of our own on a display it picks itself, so parallel runs never share a server.

    Returns the server process and its display name (":N").
    """
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", size,
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("smoke: Xvfb did not start")
    return xvfb, f":{number}"


@contextlib.contextmanager
def game_in_xvfb(command, cwd, display=None, env=None):
    """Runs `command` (the game and its arguments) in a real X window with silent audio, on an
    Xvfb of its own (on `display`, when given, else one it picks). Yields the game's process and
    its environment; leaving ends the game, if it has not ended, and the X server.

    `env` adds to the environment the game is given.
    """
    if display:
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten",
                                 "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    else:
        xvfb, display = start_xvfb()
    game = None
    try:
        game_env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", **(env or {}))
        game_env.pop("SDL_VIDEODRIVER", None)
        wait_for("Xvfb", lambda: subprocess.run(["xdotool", "getmouselocation"], env=game_env,
                                                capture_output=True).returncode == 0)
        game = subprocess.Popen(command, env=game_env, cwd=cwd, stdout=subprocess.DEVNULL)
        yield game, game_env
    finally:
        if game and game.poll() is None:
            game.terminate()
            game.wait(10)
        xvfb.terminate()
        xvfb.wait(10)


class Events:
    def __init__(self, path):
        self.path = path

    def all(self):
        if not self.path.exists():
            return []
        lines = self.path.read_text().splitlines()
        return [json.loads(line) for line in lines if line.strip().endswith("}")]

    def last(self, event, **fields):
        for e in reversed(self.all()):
            if e["event"] == event and all(e.get(k) == v for k, v in fields.items()):
                return e
        return None


class Window:
    """The game's window and the letterboxed content in it."""

    def __init__(self, env):
        self.env = env
        self.id = wait_for("the game's window", lambda: self.xdotool("search", "--name", "^Zumbo$"))
        self.id = self.id.split()[0]

    def xdotool(self, *args):
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        return done.stdout.strip() if done.returncode == 0 else ""

    def to_screen(self, x, y):
        geometry = dict(line.strip().split(": ", 1) for line in
                        self.xdotool("getwindowgeometry", self.id).splitlines()[1:])
        wx, wy = (int(v) for v in geometry["Position"].split(" ")[0].split(","))
        w, h = (int(v) for v in geometry["Geometry"].split("x"))
        scale = min(w / CONTENT_W, h / CONTENT_H)
        ox, oy = (w - CONTENT_W * scale) / 2, (h - CONTENT_H * scale) / 2
        return str(round(wx + ox + x * scale)), str(round(wy + oy + y * scale))

    def click(self, x, y):
        self.xdotool("mousemove", *self.to_screen(x, y))
        time.sleep(0.1)
        self.xdotool("click", "1")

    def drag(self, x, y, dx, dy, steps=12):
        self.xdotool("mousemove", *self.to_screen(x, y))
        time.sleep(0.1)
        self.xdotool("mousedown", "1")
        for i in range(1, steps + 1):
            time.sleep(0.05)
            self.xdotool("mousemove", *self.to_screen(x + dx * i / steps, y + dy * i / steps))
        time.sleep(0.2)
        self.xdotool("mouseup", "1")


def shown(events, scene, times):
    """The scene's last event once it has been logged `times` times in a row as the last scene."""
    scenes = [e for e in events.all() if e["event"] == "scene"]
    run = 0
    for e in reversed(scenes):
        if e["name"] != scene:
            break
        run += 1
    return scenes[-1] if run >= times else None


def press(window, events, scene, name):
    """Clicks the button `name` of `scene` once the scene stands still: a screen is logged again
    when its slide-in has ended (the story dialog, which does not slide, only once)."""
    wait_for(f"the scene {scene}", lambda: shown(events, scene, 1))
    try:
        e = wait_for(f"the end of the slide-in of {scene}", lambda: shown(events, scene, 2), 3)
    except SystemExit:
        e = shown(events, scene, 1)
    button = next((b for b in e["buttons"] if b["name"] == name), None)
    if not button:
        sys.exit(f"smoke: {scene} shows no button {name}: {[b['name'] for b in e['buttons']]}")
    window.click(button["x"] + button["w"] / 2, button["y"] + button["h"] / 2)


def shoot(window, events):
    """Drags from where the ball rests until the event log shows a shot; a loaded machine may
    run a drag's moves together, so it tries a few times."""
    for _ in range(4):
        ball = wait_for("the ball to rest", lambda: events.last("ball_rest"))
        window.drag(ball["x"], ball["y"], 120, -10)
        try:
            return wait_for("the shot in the event log", lambda: events.last("shot"), seconds=5)
        except SystemExit:
            continue
    sys.exit("smoke: no drag from the ball made a shot")


def pixel(png, x, y):
    out = subprocess.run(["convert", str(png), "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                         capture_output=True, text=True, check=True).stdout
    rgb = out.splitlines()[1].split("(")[1].split(")")[0].split(",")
    return tuple(int(float(v)) for v in rgb[:3])


def installed_program(prefix):
    """bin/zumbo, or wherever the build was told to install it (a distribution's games/)."""
    return next(p for p in sorted(prefix.glob("*/zumbo")) if os.access(p, os.X_OK))


def xprop(window, *names):
    done = subprocess.run(["xprop", "-id", window.id, *names], env=window.env, capture_output=True,
                          text=True, check=True)
    return done.stdout


def check_desktop_identity(window, prefix):
    """The window is tied to its menu entry (WM_CLASS as StartupWMClass), shows the game's icon
    and keeps the content's size at least."""
    entry = (prefix / "share" / "applications" / "org.zumbo.Zumbo.desktop").read_text()
    wm_class = next(line.split("=", 1)[1] for line in entry.splitlines()
                    if line.startswith("StartupWMClass="))
    wm = xprop(window, "WM_CLASS")
    if f'"{wm_class}"' not in wm:
        sys.exit(f"smoke: WM_CLASS is not the menu entry's {wm_class}: {wm}")
    # Set once the window has its renderer, a moment after it appears.
    wait_for("a minimum size of 480 by 320",
             lambda: "minimum size: 480 by 320" in xprop(window, "WM_NORMAL_HINTS"), seconds=10)
    if "_NET_WM_ICON(CARDINAL) = " not in xprop(window, "-len", "8", "_NET_WM_ICON"):
        sys.exit("smoke: the window has no icon")
    print(f"smoke: WM_CLASS {wm_class}, an icon and a minimum size of 480 by 320")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if not all(shutil.which(t) for t in ("Xvfb", "xdotool", "xprop", "import", "convert")):
        print("smoke: Xvfb, xdotool, xprop or ImageMagick missing; skipped")
        return SKIP
    build = pathlib.Path(sys.argv[1])
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        subprocess.run(["cmake", "--install", str(build), "--prefix", str(tmp / "prefix")],
                       check=True, stdout=subprocess.DEVNULL)
        events = Events(tmp / "events.jsonl")
        command = [str(installed_program(tmp / "prefix")), "--documents", str(tmp / "documents"),
                   "--events", str(events.path)]
        with game_in_xvfb(command, tmp) as (_, env):
            window = Window(env)
            check_desktop_identity(window, tmp / "prefix")
            press(window, events, "main_menu", "PLAY")
            press(window, events, "level_selector", "1")
            press(window, events, "Intro_dialog", "menu_ico-top_close_1-1.png")
            # The ball drops from its start point once the story is closed; aim where it rests.
            shot = shoot(window, events)
            picture = tmp / "window.png"
            subprocess.run(["import", "-window", window.id, str(picture)], env=env, check=True)
            sky = pixel(picture, 480, 200)
            print(f"smoke: shot with power {shot['power']} at {shot['angle']} degrees; sky {sky}")
            if not (sky[2] > 150 and sky[2] > sky[0] + 40):
                sys.exit(f"smoke: the window does not show the level's sky: {sky}")
            if os.environ.get("ZUMBO_SCREENSHOTS"):
                shutil.copy(picture, pathlib.Path(os.environ["ZUMBO_SCREENSHOTS"]) / "window.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
