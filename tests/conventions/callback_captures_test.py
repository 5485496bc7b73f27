#!/usr/bin/env python3
"""The lifetime check on one line of code per case: what it must flag and what it must let be."""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import callback_captures  # noqa: E402

FLAGGED = [
    "timers.performWithDelay(10, [this](const auto&) { step(); });",
    "Hooks hooks{.on_end = [this] { end(); }};",
    "auto callback = [this](int code) { on(code); };",  # a local handed on later
    "frames.add([&](const FrameEvent&) { ++count; });",
    "timers.performWithDelay(0, [self = this](auto&) { self->step(); });",
    "input.addKeyListener([&, id](const KeyEvent& e) { return e.id == id; });",
    "engine.onFocusLost([=] { pause(); });",
    "return [this] { step(); };",
    "button.onRelease = [this,\n    index](const TouchEvent&) { return answer(index); };",
    "engine::runWindow(engine, [this] { return tick(); });",  # allowed in app/program.cpp only
    "auto step = [&](const auto&) { ++count; };\ntimers.performWithDelay(10, step);",
    "auto step = [&] { ++count; };\nHooks hooks{.on_end = step};",
]
ACCEPTED = [
    "std::erase_if(items, [&](int x) { return x == y; });",
    "auto near = [&](Point p) { return distance(p) < r; };\nif (near(p)) go();",
    "auto closer = [&](Point a, Point b) { return d(a) < d(b); };\nstd::sort(b, e, closer);",
    "timers.performWithDelay(10, [weak](auto&) { if (auto s = weak.lock()) s->step(); });",
    "timers.performWithDelay(10, engine::whileAlive(*this, &Menu::step));",
    "frames.add([&game = m_game](const FrameEvent&) { game.step(); });",
    "// timers.performWithDelay(10, [this](auto&) {});",
    "/* [this] */ int x;",
    'const char* text = "[this] { }";',
    'auto raw = R"([this] { })";',
    "int value = values[this->index];",
    "[[nodiscard]] bool done() const;",
    "auto& [name, value] = *it;",
]


def faults(code, relative="ui/case.cpp"):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as f:
        f.write("void Case::run() {\n" + code + "\n}\n")
    try:
        return list(callback_captures.faults_in(f.name, relative))
    finally:
        os.unlink(f.name)


def main():
    wrong = []
    for code in FLAGGED:
        if not faults(code):
            wrong.append(f"not flagged: {code}")
    for code in ACCEPTED:
        if faults(code):
            wrong.append(f"flagged: {code}: {faults(code)}")
    if faults("engine::runWindow(engine, [this] { return tick(); });", "app/program.cpp"):
        wrong.append("flagged: the program's window loop, which runs its callbacks within the call")
    found = faults("x = 1;\ntimers.performWithDelay(10, [this](auto&) {});")
    if found != ["ui/case.cpp:3: a lambda captures this: [this]"]:
        wrong.append(f"not named by file and line: {found}")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
