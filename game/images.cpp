/*
 * Requests images from the display of the given game's engine, so callers need not reach for it
 * themselves.
 */
#include "game/images.h"

#include "game/game.h"

namespace zumbo {

std::shared_ptr<engine::Image> newImage(Game& game, engine::Group* parent, std::string_view name,
                                        double width, double height) {
  return game.engine.display().newImage(parent, std::string(name), width, height);
}

}  // namespace zumbo
