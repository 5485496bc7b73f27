#pragma once

#include <string_view>
#include <vector>

#include "engine/sprite/image_sheet.h"

namespace zumbo {

/// What a sprite-sheet data module gives: the frames of its sheet in playing order.
struct SpriteSheetData {
  std::vector<engine::FrameDescription> frames;
};

/// The data module named `spr_ani_` + the animation's name, plain or with "-hd" appended (the
/// same frames with every rectangle doubled); no frames, with a trace, for an unknown name.
SpriteSheetData getSpriteSheetData(std::string_view module);

}  // namespace zumbo
