#pragma once

#include <memory>
#include <utility>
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
  /// A sprite of a kind derived from Sprite, made from (clock, set, args...) and advanced like
  /// the others, but put nowhere: the caller places it. Null without a set.
  template <class T, class... Args>
  std::shared_ptr<T> newSpriteOf(FrameSetPtr set, Args&&... args) {
    if (!set) return nullptr;
    auto sprite = std::make_shared<T>(m_clock, std::move(set), std::forward<Args>(args)...);
    m_sprites.push_back(sprite);
    return sprite;
  }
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
