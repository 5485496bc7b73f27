/*
 * Steps a sprite's animation and hands path movement to the parent loader. The loader is held
 * weakly, so each use locks it first and copes with its absence.
 */
#include "loader/ts_sprite.h"

#include "loader/tessaro_loader.h"

namespace loader {

void TSSprite::moveOnPath(const std::string& pathName, const TSPathMovement& movement) {
  if (auto loader = tsParentLoader.lock())
    loader->startPathMovement(std::static_pointer_cast<TSSprite>(shared_from_this()), pathName,
                              movement);
}

void TSSprite::showFirstFrame() {
  setFrame(currentFrame() + 1);
  setFrame(currentFrame() - 1);
}

void TSSprite::startAnimationWithUniqueName(const std::string& name) {
  prepareAnimationWithUniqueName(name);
  play();
}

// The sequence must be selected before the frame is shown, since showFirstFrame works relative to
// the current frame.
void TSSprite::prepareAnimationWithUniqueName(const std::string& name) {
  prepare(name);
  showFirstFrame();
}

int TSSprite::numberOfFrames() const {
  auto loader = tsParentLoader.lock();
  return loader ? loader->numberOfFramesInAnimationNamed(animationName()) : 0;
}

// In an animation of 8 frames, frame 8 is followed by 1 and frame 3 by 4.
void TSSprite::setNextFrameAndLoop() {
  setFrame(currentFrame() == numberOfFrames() ? 1 : currentFrame() + 1);
}

void TSSprite::setPreviousFrameAndLoop() {
  setFrame(currentFrame() == 1 ? numberOfFrames() : currentFrame() - 1);
}

}  // namespace loader
