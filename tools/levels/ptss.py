"""Writes level files in the level tool's layout from short descriptions of the levels.

A level is built of the pieces of the level art (assets/images/level_art.txt names them with
their rectangles); each piece becomes a sprite record with a body, and the few pieces that
animate (stars, ice, springs) show an animation of their frames.
"""

import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ATLAS = "level_art.png"

# Tessaro_TAG values the game gives a role.
DEFAULT, CANT_TOUCH, STAR, BREAKER1, BREAKER3, BREAKER5 = 0, 1, 5, 6, 7, 8
CAN_KILL_ENEMY, CAN_NOT_KILL_ENEMY, CAN_DESTROY_OBJECT = 2, 3, 4
WATER, SPRING, CRATE, TELEPORT_PIPE = 9, 10, 11, 12
# Body kinds of a sprite record (and "PhysicType" of a shape).
STATIC, KINEMATIC, DYNAMIC, NO_BODY = 0, 1, 2, 3
# Joint kinds of a joint record.
DISTANCE, PIVOT, PISTON, PULLEY, WHEEL, WELD, FRICTION = 0, 1, 2, 3, 5, 6, 8


def read_atlas():
    """Name -> (x, y, width, height) of every piece of the level art, in standard pixels."""
    pieces = {}
    with open(os.path.join(ROOT, "assets", "images", "level_art.txt")) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, x, y, w, h = line.split()
            pieces[name] = tuple(int(v) for v in (x, y, w, h))
    return pieces


PIECES = read_atlas()


def num(v):
    """A number as the level tool writes it in texts: whole numbers without a fraction."""
    return str(int(v)) if float(v).is_integer() else repr(float(v))


def real(v):
    return "%r" % float(v)


def point(x, y):
    return "{%s, %s}" % (num(x), num(y))


def rect(x, y, w, h):
    return "{{%s, %s}, {%s, %s}}" % (num(x), num(y), num(w), num(h))


class Level:
    """The records of one level file, in the order they are added."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.sprites = []
        self.animations = {}
        self.names = set()
        self.beziers = []
        self.joints = []

    def piece(self, name, art, x, y, tag=DEFAULT, kind=STATIC, angle=0, sensor=False,
              circle=False, friction=0.5, restitution=0.2, density=1.0, anim=None,
              fixtures=None, fixed_rotation=False):
        """Adds a sprite of the art piece `art` centred at (x, y) and returns its name."""
        if name in self.names:
            raise ValueError("two sprites named " + name)
        self.names.add(name)
        self.sprites.append(dict(
            name=name, tag=tag, art=art, x=x, y=y, kind=kind, angle=angle, sensor=sensor,
            circle=circle, friction=friction, restitution=restitution, density=density,
            anim=anim, fixtures=fixtures, fixed_rotation=fixed_rotation, path=None))
        return name

    def animation(self, name, frames, speed=0.1, loop=False, repetitions=1, start=False):
        """An animation over the art pieces `frames`, shown by sprites whose anim is `name`."""
        self.animations[name] = dict(frames=frames, speed=speed, loop=loop,
                                     repetitions=repetitions, start=start)
        return name

    def row(self, prefix, art, x, y, count, **options):
        """`count` pieces side by side from the left edge x, centred on y."""
        w = PIECES[art][2]
        return [self.piece("%s%d" % (prefix, i), art, x + w / 2 + i * w, y, **options)
                for i in range(count)]

    def column(self, prefix, art, x, y, count, **options):
        """`count` pieces stacked upward from the bottom edge y, centred on x."""
        h = PIECES[art][3]
        return [self.piece("%s%d" % (prefix, i), art, x, y - h / 2 - i * h, **options)
                for i in range(count)]

    # Paths, shapes and joints.

    def path(self, name, points, curves=None):
        """A path through `points` in straight segments, or along `curves` (each a tuple of
        start, start control, end control and end point) as cubic curves; drawn nowhere.

        A sprite set moving on it (`move_on_path`) follows the path's shape from where the
        sprite stands: the path gives displacements, so a path that starts at (0, 0) reads as
        the way the sprite goes."""
        return self.bezier(name, points, curves, is_path=True, kind=NO_BODY)

    def bezier(self, name, points=None, curves=None, is_path=False, kind=STATIC, tag=DEFAULT,
               visible=False, line_color=(1, 1, 1, 1), line_width=2, tiles=None,
               color=(1, 1, 1, 1), friction=0.5, restitution=0.2, density=1.0, sensor=False):
        """A shape of straight segments through `points` or of cubic `curves`: an outline
        (drawn when `visible`), filled convex `tiles` (which are also its fixtures), and a body
        of the kind `kind` unless it is a path or NO_BODY."""
        if name in self.names:
            raise ValueError("two records named " + name)
        if (points is None) == (curves is None):
            raise ValueError(name + ": give either points or curves")
        self.names.add(name)
        if points is not None:
            if len(points) < 2:
                raise ValueError(name + ": a path needs two points")
            curves = [(a, a, b, b) for a, b in zip(points, points[1:])]
        self.beziers.append(dict(
            name=name, tag=tag, curves=curves, line=points is not None, is_path=is_path,
            visible=visible, line_color=line_color, line_width=line_width, tiles=tiles,
            color=color, kind=kind, friction=friction, restitution=restitution,
            density=density, sensor=sensor))
        return name

    def move_on_path(self, sprite, path, seconds, cyclic=True, other_end=False,
                     start_at_end=False, orientation=0, flip_x=False, flip_y=False):
        """Sets the sprite named `sprite` moving on `path`, one pass in `seconds`. A cyclic
        movement travels back at each end, or with `other_end` jumps back to the start;
        `orientation` 1 or 2 turns the sprite along the way."""
        found = [s for s in self.sprites if s["name"] == sprite]
        if not found:
            raise ValueError("no sprite named " + sprite)
        if not any(b["name"] == path and b["is_path"] for b in self.beziers):
            raise ValueError("no path named " + path)
        found[0]["path"] = dict(name=path, seconds=seconds, cyclic=cyclic, other_end=other_end,
                                start_at_end=start_at_end, orientation=orientation,
                                flip_x=flip_x, flip_y=flip_y)
        return sprite

    def joint(self, name, kind, a, b, anchor_a=(0, 0), anchor_b=(0, 0), centre=False,
              **fields):
        """A joint of the kind `kind` between the sprites named `a` and `b`, anchored at offsets
        from their positions. `fields` are the kind's own keys as the file names them
        (MotorSpeed, MaxTorque, EnableLimit, LowerAngle, Axis, Frequency, ...)."""
        if name in self.names:
            raise ValueError("two records named " + name)
        sprites = {s["name"] for s in self.sprites}
        for end in (a, b):
            if end not in sprites:
                raise ValueError(name + ": no sprite named " + end)
        if a == b:
            raise ValueError(name + ": both ends are " + a)
        self.names.add(name)
        self.joints.append(dict(name=name, kind=kind, a=a, b=b, anchor_a=anchor_a,
                                anchor_b=anchor_b, centre=centre, fields=fields))
        return name

    # Pieces with a role in the game.

    def star(self, name, x, y):
        self.animation("starAnimation", ["star_%d" % i for i in range(1, 7)])
        return self.piece(name, "star_1", x, y, tag=STAR, sensor=True, anim="starAnimation")

    def teleport(self, x, y):
        """The exit; the game makes it a sensor and keeps it hidden until the last star."""
        return self.piece("teleport", "teleport", x, y, sensor=True)

    def ice(self, name, x, y, frame=1, kind=STATIC):
        self.animation("iceAnimation", ["ice_%d" % i for i in range(1, 6)])
        tag = {1: BREAKER1, 3: BREAKER3, 5: BREAKER5}[frame]
        return self.piece(name, "ice_%d" % frame, x, y, tag=tag, kind=kind, anim="iceAnimation",
                          friction=0.2, restitution=0.1)

    def spikes(self, name, x, y, angle=0):
        # The body stops short of the tips and the strip's ends, so only a ball that falls
        # onto the teeth or rolls into them is lost, not one that grazes a tip.
        return self.piece(name, "spikes", x, y, tag=CANT_TOUCH, angle=angle,
                          fixtures=[[(-30, -6), (30, -6), (30, 12), (-30, 12)]])

    def hot(self, name, art, x, y, angle=0):
        """Glowing metal ("hot_floor", "hot_wall", "hot_platform", "hot_block"): touching it
        costs the ball, like spikes."""
        return self.piece(name, art, x, y, tag=CANT_TOUCH, angle=angle)

    def lava(self, name, x, y):
        # The body starts below the crests of the surface, so the ball is lost where it
        # is seen to dip in.
        return self.piece(name, "lava", x, y, tag=CANT_TOUCH,
                          fixtures=[[(-32, -9), (32, -9), (32, 16), (-32, 16)]])

    def water(self, name, x, y):
        """A pool of water that the ball sinks into and is lost: a sensor, so it does not
        bounce on the surface."""
        return self.piece(name, "water", x, y, tag=WATER, sensor=True)

    def water_bed(self):
        """Pools of water along the whole bottom of the world, behind what is added after
        them. The level's water strip (its row's second strip) only splashes; these are what
        sink the ball under it."""
        w, h = PIECES["water"][2:]
        count = -(-self.width // w)
        return [self.water("water_bed%d" % (i + 1), w / 2 + i * w, self.height - h / 2)
                for i in range(count)]

    def crate(self, name, x, y):
        return self.piece(name, "crate", x, y, tag=CRATE, kind=DYNAMIC, friction=0.6,
                          restitution=0.1, density=0.6)

    def spring(self, name, x, y, angle=0):
        self.animation("springAnimation", ["spring_ani_1-1", "spring_ani_1-2", "spring_ani_1-3",
                                           "spring_ani_1-2", "spring_ani_1-1"], speed=0.05)
        return self.piece(name, "spring_ani_1-1", x, y, tag=SPRING, angle=angle,
                          anim="springAnimation")

    def enemy(self, name, x, y, art="enemy_1", bomb_proof=False, kind=STATIC):
        """A spiked enemy centred at (x, y): touching it costs the ball, and a bomb destroys it
        unless it is `bomb_proof`. `enemy_2` is the same beast, wider and flatter."""
        # The body is an octagon between the roots and the tips of the spikes, so a ball that
        # passes close over the beast is not lost to a tip it never seemed to touch.
        rx, ry, dy = (16, 13, 1.5) if art == "enemy_2" else (15, 15, 0)
        return self.piece(name, art, x, y, kind=kind,
                          tag=CAN_NOT_KILL_ENEMY if bomb_proof else CAN_KILL_ENEMY,
                          fixtures=[octagon(rx, ry, dy)])

    def destructible(self, name, art, x, y, **options):
        """A piece of `art` that a bomb blows away; to the ball it is an ordinary body."""
        return self.piece(name, art, x, y, tag=CAN_DESTROY_OBJECT, **options)

    # The file.

    def text(self):
        out = Writer()
        out.line(0, '<?xml version="1.0" encoding="UTF-8"?>')
        out.line(0, '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
                    '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">')
        out.line(0, '<plist version="1.0">')
        out.line(0, "<dict>")
        if self.animations:
            out.key(1, "ANIMS_INFO")
            out.line(1, "<array>")
            for name in sorted(self.animations):
                self.write_animation(out, name, self.animations[name])
            out.line(1, "</array>")
        if self.beziers:
            out.key(1, "BEZIER_INFO")
            out.line(1, "<array>")
            for bezier in self.beziers:
                self.write_bezier(out, bezier)
            out.line(1, "</array>")
        out.key(1, "SPRITES_INFO")
        out.line(1, "<array>")
        for sprite in self.sprites:
            self.write_sprite(out, sprite)
        out.line(1, "</array>")
        if self.joints:
            out.key(1, "JOINTS_INFO")
            out.line(1, "<array>")
            for joint in self.joints:
                self.write_joint(out, joint)
            out.line(1, "</array>")
        out.key(1, "Gravity")
        out.string(1, point(0, -10))
        out.key(1, "GameWorld")
        out.string(1, rect(0, 0, self.width, self.height))
        out.key(1, "SafeFrame")
        out.string(1, point(480, 320))
        out.key(1, "WBInfo")
        out.line(1, "<dict>")
        out.pairs(2, [("WBRect", "string", rect(0, 0, self.width, self.height)),
                      ("Friction", "real", 0.5), ("Density", "real", 1.0),
                      ("Restitution", "real", 0.2), ("Category", "integer", 1),
                      ("Mask", "integer", 65535), ("Group", "integer", 0),
                      ("TagTop", "integer", 0), ("TagLeft", "integer", 0),
                      ("TagRight", "integer", 0), ("TagBottom", "integer", 0)])
        out.line(1, "</dict>")
        out.line(0, "</dict>")
        out.line(0, "</plist>")
        return out.text()

    def write_animation(self, out, name, a):
        out.line(2, "<dict>")
        out.pairs(3, [("UniqueName", "string", name), ("Image", "string", ATLAS)])
        out.key(3, "Frames")
        out.line(3, "<array>")
        for frame in a["frames"]:
            out.line(4, "<dict>")
            out.pairs(5, [("SpriteName", "string", frame),
                          ("FrameRect", "string", rect(*PIECES[frame]))])
            out.line(4, "</dict>")
        out.line(3, "</array>")
        out.pairs(3, [("Speed", "real", a["speed"]), ("LoopForever", "bool", a["loop"]),
                      ("Repetitions", "integer", a["repetitions"]),
                      ("StartAtLaunch", "bool", a["start"])])
        out.line(2, "</dict>")

    def write_sprite(self, out, s):
        x, y, w, h = PIECES[s["art"]]
        out.line(2, "<dict>")
        out.pairs(3, [
            ("UniqueName", "string", s["name"]), ("Tag", "integer", s["tag"]),
            ("Image", "string", ATLAS), ("UV", "string", rect(x, y, w, h)),
            ("Size", "string", point(w, h)),
            ("AnimName", "string", s["anim"] or "No Animation"),
            ("Position", "string", point(s["x"], s["y"])), ("Scale", "string", point(1, 1)),
            ("Angle", "real", s["angle"]), ("Opacity", "real", 1.0),
            ("IsDrawable", "bool", True)] + self.path_pairs(s["path"]) + [
            ("Type", "integer", s["kind"]), ("ShapeBorder", "string", point(0, 0))])
        if s["fixtures"]:
            out.polygons(3, "ShapeFixtures", s["fixtures"])
        out.pairs(3, [
            ("Density", "real", s["density"]), ("Friction", "real", s["friction"]),
            ("Restitution", "real", s["restitution"]), ("Category", "integer", 1),
            ("Mask", "integer", 65535), ("Group", "integer", 0),
            ("FixedRot", "bool", s["fixed_rotation"]), ("IsSensor", "bool", s["sensor"]),
            ("IsBullet", "bool", False), ("CanSleep", "bool", True),
            ("LinearDamping", "real", 0.0), ("AngularDamping", "real", 0.0),
            ("LinearVelocity", "string", point(0, 0)), ("AngularVelocity", "real", 0.0),
            ("IsCircle", "bool", s["circle"])])
        out.line(2, "</dict>")

    @staticmethod
    def path_pairs(path):
        if not path:
            return [("PathName", "string", "None")]
        return [("PathName", "string", path["name"]), ("PathSpeed", "real", path["seconds"]),
                ("PathStartPoint", "integer", 1 if path["start_at_end"] else 0),
                ("PathIsCyclic", "bool", path["cyclic"]),
                ("PathOtherEnd", "bool", path["other_end"]),
                ("PathOrientation", "integer", path["orientation"]),
                ("PathFlipX", "bool", path["flip_x"]), ("PathFlipY", "bool", path["flip_y"])]

    def write_bezier(self, out, b):
        out.line(2, "<dict>")
        out.pairs(3, [("UniqueName", "string", b["name"]), ("Tag", "integer", b["tag"])])
        out.key(3, "Curves")
        out.line(3, "<array>")
        for curve in b["curves"]:
            out.line(4, "<dict>")
            out.pairs(5, [(key, "string", point(*p)) for key, p in zip(
                ("StartPoint", "StartControlPoint", "EndControlPoint", "EndPoint"), curve)])
            out.line(4, "</dict>")
        out.line(3, "</array>")
        out.pairs(3, [
            ("IsSimpleLine", "bool", b["line"]), ("IsPath", "bool", b["is_path"]),
            ("IsDrawable", "bool", b["visible"]),
            ("LineColor", "string", rect(*b["line_color"])),
            ("LineWidth", "real", b["line_width"])])
        if b["tiles"]:
            out.polygons(3, "TileVertices", b["tiles"])
        out.pairs(3, [
            ("Color", "string", rect(*b["color"])), ("PhysicType", "integer", b["kind"]),
            ("Density", "real", b["density"]), ("Friction", "real", b["friction"]),
            ("Restitution", "real", b["restitution"]), ("Category", "integer", 1),
            ("Mask", "integer", 65535), ("Group", "integer", 0),
            ("IsSenzor", "bool", b["sensor"]), ("IsClosed", "bool", False),
            ("IsTile", "bool", bool(b["tiles"]))])
        out.line(2, "</dict>")

    def write_joint(self, out, j):
        out.line(2, "<dict>")
        out.pairs(3, [
            ("UniqueName", "string", j["name"]), ("Tag", "integer", 0),
            ("Type", "integer", j["kind"]), ("ObjectA", "string", j["a"]),
            ("ObjectB", "string", j["b"]), ("AnchorA", "string", point(*j["anchor_a"])),
            ("AnchorB", "string", point(*j["anchor_b"])),
            ("CenterOfMass", "bool", j["centre"])])
        out.pairs(3, [(key, joint_field_kind(value), point(*value) if isinstance(value, tuple)
                       else value) for key, value in sorted(j["fields"].items())])
        out.line(2, "</dict>")


def octagon(rx, ry, dy=0):
    """Eight corners on an ellipse of half-axes rx, ry around (0, dy), as a body's fixture."""
    corners = []
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        corners.append((round(rx * math.cos(a), 1), round(dy + ry * math.sin(a), 1)))
    return corners


def joint_field_kind(value):
    """How a joint's own key is written: truth values, points, whole numbers and reals."""
    if isinstance(value, bool):
        return "bool"
    if isinstance(value, tuple):
        return "string"
    return "integer" if isinstance(value, int) else "real"


class Writer:
    """Lines of the property list, indented with tabs as the tool writes them."""

    def __init__(self):
        self.lines = []

    def line(self, depth, text):
        self.lines.append("\t" * depth + text)

    def key(self, depth, name):
        self.line(depth, "<key>%s</key>" % name)

    def string(self, depth, value):
        self.line(depth, "<string>%s</string>" % value)

    def pairs(self, depth, items):
        for name, kind, value in items:
            self.key(depth, name)
            if kind == "string":
                self.string(depth, value)
            elif kind == "integer":
                self.line(depth, "<integer>%d</integer>" % value)
            elif kind == "real":
                self.line(depth, "<real>%s</real>" % real(value))
            else:
                self.line(depth, "<true/>" if value else "<false/>")

    def polygons(self, depth, name, polygons):
        """An array of polygons, each an array of its corner points."""
        self.key(depth, name)
        self.line(depth, "<array>")
        for polygon in polygons:
            self.line(depth + 1, "<array>")
            for px, py in polygon:
                self.string(depth + 2, point(px, py))
            self.line(depth + 1, "</array>")
        self.line(depth, "</array>")

    def text(self):
        return "\n".join(self.lines) + "\n"
