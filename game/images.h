#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/image.h"

namespace zumbo {

class Game;

/// An image of the game by name ("menu_board.png"; the engine finds its file and, on a dense
/// screen, its "-hd" twin), `width` × `height` points centred at (0, 0), in `parent` (the stage
/// when null); null with a trace when the file is missing.
std::shared_ptr<engine::Image> newImage(Game& game, engine::Group* parent, std::string_view name,
                                        double width, double height);

}  // namespace zumbo
