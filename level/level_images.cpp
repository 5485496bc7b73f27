#include "level/level_images.h"

#include <string>

namespace zumbo {

std::shared_ptr<engine::Image> newLevelImage(engine::Display& display, engine::Group* parent,
                                             std::string_view file, double width, double height) {
  return display.newImage(parent, std::string(file), width, height);
}

}  // namespace zumbo
