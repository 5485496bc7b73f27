#pragma once

#include <functional>
#include <string>

#include "engine/runtime/engine.h"

namespace engine {

/// Runs a windowed engine at 30 ticks a second until the window closes or exit is requested.
/// The mouse is touch 0, fingers are further touch ids, Escape and the back key are "back".
/// `beforeUpdate`, when given, runs before each tick's update; false from it ends the loop.
/// Without `playerInput` the window's touches and keys are dropped (a replay being shown).
int runWindow(Engine& engine, const std::function<bool()>& beforeUpdate = {},
              bool playerInput = true);

/// The engine's name for an SDL key: "back" for Escape and the platform back key.
std::string keyName(int sdlKeycode);

}  // namespace engine
