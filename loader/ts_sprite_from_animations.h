#pragma once

#include <vector>

#include "engine/display/display.h"
#include "engine/sprite/image_sheet.h"
#include "engine/sprite/sprite_animator.h"
#include "loader/image_resolution.h"
#include "loader/ts_animation_node.h"
#include "loader/ts_animations_mgr.h"
#include "loader/ts_settings.h"
#include "loader/ts_sprite.h"
#include "loader/ts_value.h"

namespace loader {

/// Where sprites get their images, sheets and animations from.
struct TSSpriteSources {
  engine::Display& display;
  engine::SpriteAnimator& animator;
  const ImageResolver& resolver;
  const TSSettings& settings;
  const TSAnimationsMgr* registry;  ///< null: no extra animations
};

/// The display sprite of a sprite record: its own image rectangle as one sequence, replaced by
/// the animation that "AnimName" names, plus the registry's extra animations as further
/// sequences. Every sheet it creates is appended to `sheets`. Null, with a trace, when the
/// sprite's own image cannot be loaded. The sprite is put nowhere.
TSSpritePtr spriteFromAnimationsNodesAndSpriteInfo(const std::vector<TSAnimationNodePtr>& nodes,
                                                   const Record& record,
                                                   std::vector<engine::ImageSheetPtr>& sheets,
                                                   const TSSpriteSources& sources);

}  // namespace loader
