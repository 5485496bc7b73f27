#include "engine/sprite/sprite_animator.h"

#include <algorithm>

#include "engine/system/print_debug.h"

namespace engine {

namespace {

bool gone(const std::weak_ptr<Sprite>& weak) {
  auto sprite = weak.lock();
  return !sprite || sprite->isRemoved();
}

}  // namespace

SpriteAnimator::SpriteAnimator(std::shared_ptr<const Clock> clock, GroupPtr stage)
    : m_clock(std::move(clock)), m_stage(std::move(stage)) {}

SpritePtr SpriteAnimator::newSprite(Group* parent, FrameSetPtr set) {
  if (!set) {
    print_debug::print_d("sprite: no frame set");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>(m_clock, std::move(set));
  (parent ? *parent : *m_stage).insert(sprite);
  m_sprites.push_back(sprite);
  return sprite;
}

void SpriteAnimator::step() {
  // Listeners may make or remove sprites; those made now start with the next step. One pass
  // drops the gone and holds the others: a level has hundreds, and this runs every tick.
  std::vector<SpritePtr> snapshot;
  snapshot.reserve(m_sprites.size());
  std::erase_if(m_sprites, [&snapshot](const std::weak_ptr<Sprite>& weak) {
    SpritePtr sprite = weak.lock();
    if (!sprite || sprite->isRemoved()) return true;
    snapshot.push_back(std::move(sprite));
    return false;
  });
  for (const SpritePtr& sprite : snapshot)
    if (!sprite->isRemoved()) sprite->advance();
}

std::size_t SpriteAnimator::size() const {
  // Counts instead of erasing, so entries that died since the last step are skipped.
  return static_cast<std::size_t>(
      std::count_if(m_sprites.begin(), m_sprites.end(), [](const auto& w) { return !gone(w); }));
}

}  // namespace engine
