#pragma once

#include "engine/runtime/engine.h"

namespace engine {

/// Runs a windowed engine at 30 ticks a second until the window closes or exit is requested.
/// The mouse is touch 0, fingers are further touch ids, Escape and the back key are "back".
int runWindow(Engine& engine);

/// The engine's name for an SDL key: "back" for Escape and the platform back key.
std::string keyName(int sdlKeycode);

}  // namespace engine
