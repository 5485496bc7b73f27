/*
 * Turns a bare image name into a path under the images folder and loads the image from it. On a
 * dense screen the "-hd" twin is used if the resources hold it, else the plain file.
 */
#include "ui/images.h"

#include "app/game.h"

namespace zumbo {

namespace {

constexpr std::string_view kImagesFolder = "images/";

// Splits at the last dot: "menu_board.png" becomes "menu_board-hd.png". A name without a dot gets
// "-hd" at its end.
std::string hdTwin(std::string_view name) {
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::string(name) + "-hd";
  return std::string(name.substr(0, dot)) + "-hd" + std::string(name.substr(dot));
}

}  // namespace

std::string imageFile(const Game& game, std::string_view name) {
  std::string plain = std::string(kImagesFolder) + std::string(name);
  if (!game.isHighDensity()) return plain;
  std::string dense = std::string(kImagesFolder) + hdTwin(name);
  return game.engine.display().resources().exists(dense) ? dense : plain;
}

std::shared_ptr<engine::Image> newImage(Game& game, engine::Group* parent, std::string_view name,
                                        double width, double height) {
  return game.engine.display().newImage(parent, imageFile(game, name), width, height);
}

}  // namespace zumbo
