#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/image.h"

namespace zumbo {

class Game;

/// The file of a game image by its name ("menu_board.png"): in the images folder, its "-hd"
/// twin when the screen is dense and the twin exists.
std::string imageFile(const Game& game, std::string_view name);

/// An image of the game by name, `width` × `height` points centred at (0, 0), in `parent` (the
/// stage when null); null with a trace when the file is missing.
std::shared_ptr<engine::Image> newImage(Game& game, engine::Group* parent, std::string_view name,
                                        double width, double height);

}  // namespace zumbo
