#!/usr/bin/env python3
"""callback_captures.py SOURCE_DIR: the game's callbacks keep the lifetime rule.

A callback that outlives the call registering it reaches its object only through a weak handle
or an owner the engine knows (engine/CONVENTIONS.md), so no lambda in the game's folders may
capture `this`, and none may capture by default (`[&]`, `[=]`), which takes `this` and the
caller's locals unseen. Such a lambda is made with `engine::whileAlive(*this, ...)` instead, or
captures what it needs by name. Allowed: a default capture bound to a local (`auto f = [&]`)
that is only called or handed to a call that runs it before it returns (RUNS_WITHIN_THE_CALL),
and lambdas handed to such a call directly.

Prints each lambda that breaks the rule as FILE:LINE and exits with 1 when there is one.
"""

import os
import re
import sys

# Not the game: the platform, and what stands above every floor.
NOT_GAME = {"engine", "tests", "tools", "bench", "fuzz", "web", "build"}

# Calls that run the lambdas they are given before they return, so nothing is kept.
RUNS_WITHIN_THE_CALL_ANYWHERE = {
    "erase_if", "remove_if", "find_if", "find_if_not", "any_of", "all_of", "none_of",
    "count_if", "sort", "stable_sort", "transform", "for_each", "max_element", "min_element",
    "accumulate", "partition", "stable_partition", "lower_bound", "upper_bound", "unique",
    "adjacent_find", "visit",
}
RUNS_WITHIN_THE_CALL = {
    # The window's loop runs the program's callbacks until the window closes, then returns.
    ("app/program.cpp", "runWindow"),
    # The defaults are written at once when the file is missing.
    ("persistence/database.cpp", "prepare"),
    # The store is the game's own member: its save callback cannot outlive the game.
    ("game/game.cpp", "onSave"),
    # A value element builds itself through the given maker at once.
    ("loader/ts_scene_reader.cpp", "make"),
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def blank_comments_and_strings(text):
    """The text with comments and string and character literals made spaces, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not text[i - 1].isalnum()):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + (c if j - i >= 2 else ""))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def closing(text, start, open_char, close_char):
    depth = 0
    for j in range(start, len(text)):
        if text[j] == open_char:
            depth += 1
        elif text[j] == close_char:
            depth -= 1
            if depth == 0:
                return j
    return -1


def split_top_level(captures):
    items, depth, current = [], 0, ""
    for c in captures:
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        if c == "," and depth == 0:
            items.append(current.strip())
            current = ""
        else:
            current += c
    if current.strip():
        items.append(current.strip())
    return items


def enclosing_call(text, at):
    """The name called by the innermost `(` open at `at`, or None when a brace or bracket is."""
    depth = 0
    for j in range(at - 1, -1, -1):
        c = text[j]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth:
                depth -= 1
                continue
            if c != "(":
                return None
            m = re.search(r"(\w+)\s*(<[^()]*>)?\s*$", text[:j])
            return m.group(1) if m else None
    return None


def block_end(text, at):
    """The end of the innermost brace block around `at`."""
    depth = 0
    for j in range(at, len(text)):
        if text[j] == "{":
            depth += 1
        elif text[j] == "}":
            if depth == 0:
                return j
            depth -= 1
    return len(text)


def runs_within_the_call(callee, relative):
    return callee in RUNS_WITHIN_THE_CALL_ANYWHERE or (relative, callee) in RUNS_WITHIN_THE_CALL


def handed_on(text, at, name, relative):
    """The call that may keep the local lambda `name` made at `at`, or None."""
    end = block_end(text, at)
    for m in re.finditer(r"[(,{=]\s*(" + re.escape(name) + r")\s*[,)}]", text[at:end]):
        callee = enclosing_call(text, at + m.start(1))
        if not runs_within_the_call(callee, relative):
            return callee or "a braced list"
    return None


LAMBDA_FOLLOWS = re.compile(r"\s*(\(|\{|mutable\b|constexpr\b|->|<)")


def lambdas(text):
    """(index of `[`, capture items) of every lambda introducer."""
    for m in re.finditer(r"\[", text):
        i = m.start()
        if text.startswith("[[", i) or (i > 0 and text[i - 1] == "["):
            continue
        before = text[:i].rstrip()
        if not before or not (before[-1] in "(,={:;?!&|" or re.search(r"\breturn$", before)):
            continue
        end = closing(text, i, "[", "]")
        if end < 0 or not LAMBDA_FOLLOWS.match(text, end + 1):
            continue
        yield i, split_top_level(text[i + 1:end])


def faults_in(path, relative):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = blank_comments_and_strings(f.read())
    for at, items in lambdas(text):
        takes_this = any(re.search(r"\bthis\b", item) for item in items)
        by_default = any(item in ("&", "=") for item in items)
        if not takes_this and not by_default:
            continue
        if runs_within_the_call(enclosing_call(text, at), relative):
            continue
        line = text.count("\n", 0, at) + 1
        what = "this" if takes_this else "everything by default"
        local = re.search(r"\bauto\s+(\w+)\s*=\s*$", text[:at])
        if by_default and not takes_this and local:
            keeper = handed_on(text, at, local.group(1), relative)
            if keeper:
                yield (f"{relative}:{line}: a lambda that captures everything by default is "
                       f"handed to {keeper}: [{', '.join(items)}]")
            continue
        yield f"{relative}:{line}: a lambda captures {what}: [{', '.join(items)}]"


def game_sources(root):
    for folder in sorted(os.listdir(root)):
        top = os.path.join(root, folder)
        if folder in NOT_GAME or folder.startswith(".") or not os.path.isdir(top):
            continue
        if not os.path.exists(os.path.join(top, "CMakeLists.txt")):
            continue
        for directory, _, files in sorted(os.walk(top)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(directory, name)
                    yield path, os.path.relpath(path, root).replace(os.sep, "/")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    faults = [fault for path, relative in game_sources(root) for fault in faults_in(path, relative)]
    for fault in faults:
        print(fault)
    if faults:
        print(f"\n{len(faults)} lambda(s) break the lifetime rule (engine/CONVENTIONS.md): reach "
              "the object through engine::whileAlive(*this, ...) or a weak handle, and capture "
              "by name what the callback needs")
        return 1
    print("every callback of the game keeps the lifetime rule")
    return 0


if __name__ == "__main__":
    sys.exit(main())
