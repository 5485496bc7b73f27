#pragma once

#include <string>

#include "engine/display/group.h"

namespace zumbo {

class Game;

/// Every button inside `screen` as a JSON list: each one's caption (or image name) and its box
/// in content points (x, y the top-left corner), measured where the screen rests (`screen` at
/// x = 0, y = 0).
std::string buttonsJson(const engine::Group& screen);

/// Writes a `scene` event: the screen's `name` and its buttons (buttonsJson). Nothing when
/// nobody listens.
void logScene(Game& game, const std::string& name, const engine::Group& screen);

}  // namespace zumbo
