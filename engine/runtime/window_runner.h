#pragma once

#include <functional>
#include <string>

#include "engine/runtime/engine.h"
#include "engine/runtime/frame_times.h"
#include "engine/runtime/window_input.h"

namespace engine {

/// Runs a windowed engine at 30 ticks a second until the window closes or exit is requested.
/// Its events reach the engine's input through WindowInput; a resized window measures the
/// content scale anew.
/// `beforeUpdate`, when given, runs before each tick's update; false from it ends the loop.
/// Without `playerInput` the window's touches, keys and focus are not the game's (a replay being
/// shown). `firstFrameShown`, when given, runs once the first frame is on the screen.
/// `times`, when given, gets what each frame cost.
/// `ended`, when given, runs when the loop is over and gives the result (else 0). In a browser
/// the page owns the loop: runWindow never returns, the stack beneath it stays, and the page
/// hears the result (`Module.zumboEnded(code)`).
int runWindow(Engine& engine, const std::function<bool()>& beforeUpdate = {},
              bool playerInput = true, const std::function<void()>& firstFrameShown = {},
              FrameTimes* times = nullptr, const std::function<int()>& ended = {});

/// True once the process was asked to quit (SIGINT, SIGTERM, which SDL turns into a quit
/// event): for runs without a window, whose events nobody else reads. Main thread only.
bool quitRequested();

}  // namespace engine
