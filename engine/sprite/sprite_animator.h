#pragma once

#include <memory>
#include <vector>

#include "engine/display/group.h"
#include "engine/sprite/sprite.h"
#include "engine/time/clock.h"

namespace engine {

/// Makes sprites and advances them by game time once a tick. Holds them weakly: a sprite
/// that is removed or let go drops out at the next step.
class SpriteAnimator {
 public:
  SpriteAnimator(std::shared_ptr<const Clock> clock, GroupPtr stage);

  /// A sprite of `set`, put into `parent` (the stage when null); null and a trace without a set.
  SpritePtr newSprite(Group* parent, FrameSetPtr set);
  /// Advances every live sprite to the clock's time; listeners run here.
  void step();
  /// How many sprites it still advances.
  std::size_t size() const;

 private:
  std::shared_ptr<const Clock> m_clock;
  GroupPtr m_stage;
  std::vector<std::weak_ptr<Sprite>> m_sprites;
};

}  // namespace engine
