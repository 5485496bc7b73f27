#pragma once

#include <string>

#include "engine/display/group.h"

namespace zumbo {

class Game;

/// Writes a `scene` event: the screen's `name` and every button inside `screen` with its
/// caption (or image name) and its box in content points (x, y the top-left corner), measured
/// where the screen rests (`screen` at x = 0, y = 0). Nothing when nobody listens.
void logScene(Game& game, const std::string& name, const engine::Group& screen);

}  // namespace zumbo
