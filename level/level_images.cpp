#include "level/level_images.h"

#include <string>

namespace zumbo {

namespace {

// The game's images lie in this folder of the resource directory, as the level files' do.
constexpr std::string_view kImagesFolder = "images/";

}  // namespace

std::shared_ptr<engine::Image> newLevelImage(engine::Display& display, engine::Group* parent,
                                             std::string_view file, double width, double height) {
  return display.newImage(parent, std::string(kImagesFolder) + std::string(file), width, height);
}

}  // namespace zumbo
