/*
 * Forwards animation requests made on the loader to the sprite concerned. The variants that take a
 * sprite's name look it up with heldSprite and pass the result to the variant that takes a
 * pointer, which writes the trace and tests for null. A missing sprite therefore still leaves a
 * trace, but no operation runs. The frame count is the exception: it is answered from the loader's
 * own animations and writes no trace.
 */
#include "engine/system/print_debug.h"
#include "loader/tessaro_loader.h"

// The older animation operations: each says so in a trace, then does what the sprite's own
// operation does.
namespace loader {

namespace {

// Called before the null test in each operation, so the trace appears even when there is no sprite
// to act on.
void older(const char* operation) {
  engine::print_debug::print_d(std::string("TessaroLoader: ") + operation +
                               " is an older form of the sprite's own operation");
}

}  // namespace

// The search is linear and the first node with the name wins if several share it. The result 0
// stands both for an unknown name and for an animation without frames.
int TessaroLoader::numberOfFramesInAnimationNamed(const std::string& animationName) const {
  for (const auto& node : m_loadedAnimations)
    if (node->uniqueName == animationName) return node->frameCount();
  return 0;
}

void TessaroLoader::startAnimationWithUniqueNameOnSprite(const std::string& animationName,
                                                         const TSSpritePtr& sprite) {
  older("startAnimationWithUniqueNameOnSprite");
  if (sprite) sprite->startAnimationWithUniqueName(animationName);
}

void TessaroLoader::prepareAnimationWithUniqueNameOnSprite(const std::string& animationName,
                                                           const TSSpritePtr& sprite) {
  older("prepareAnimationWithUniqueNameOnSprite");
  if (sprite) sprite->prepareAnimationWithUniqueName(animationName);
}

void TessaroLoader::pauseAnimationOnSprite(const TSSpritePtr& sprite) {
  older("pauseAnimationOnSprite");
  if (sprite) sprite->pauseAnimation();
}

void TessaroLoader::playAnimationOnSprite(const TSSpritePtr& sprite) {
  older("playAnimationOnSprite");
  if (sprite) sprite->playAnimation();
}

void TessaroLoader::setFrameOnSprite(const TSSpritePtr& sprite, int n) {
  older("setFrameOnSprite");
  if (sprite) sprite->setFrame(n);
}

// The lookup result goes on unchecked because setFrameOnSprite ignores a null sprite. Tracing is
// left to that method too, so one call gives one trace from this class.
void TessaroLoader::setFrameOnSpriteWithUniqueName(const std::string& name, int n) {
  setFrameOnSprite(heldSprite(name), n);
}

// Without a sprite the answer is an empty string, so callers need no null test of their own.
std::string TessaroLoader::animationNameOnSprite(const TSSpritePtr& sprite) {
  older("animationNameOnSprite");
  return sprite ? sprite->animationName() : std::string();
}

std::string TessaroLoader::animationNameOnSpriteWithUniqueName(const std::string& name) {
  return animationNameOnSprite(heldSprite(name));
}

// Without a sprite the answer is -1, which keeps that case apart from a frame number counted from
// 0 or 1.
int TessaroLoader::currentFrameOnSprite(const TSSpritePtr& sprite) {
  older("currentFrameOnSprite");
  return sprite ? sprite->activeFrame() : -1;
}

int TessaroLoader::currentFrameOnSpriteWithUniqueName(const std::string& name) {
  return currentFrameOnSprite(heldSprite(name));
}

void TessaroLoader::setNextFrameOnSprite(const TSSpritePtr& sprite) {
  older("setNextFrameOnSprite");
  if (sprite) sprite->setNextFrame();
}

void TessaroLoader::setNextFrameOnSpriteWithUniqueName(const std::string& name) {
  setNextFrameOnSprite(heldSprite(name));
}

void TessaroLoader::setPreviousFrameOnSprite(const TSSpritePtr& sprite) {
  older("setPreviousFrameOnSprite");
  if (sprite) sprite->setPreviousFrame();
}

void TessaroLoader::setPreviousFrameOnSpriteWithUniqueName(const std::string& name) {
  setPreviousFrameOnSprite(heldSprite(name));
}

// Only the sprite is looked up here; the animation name travels on unchanged to the sprite's own
// operation, so an unknown animation is not noticed at this level.
void TessaroLoader::startAnimationWithUniqueNameOnSpriteWithUniqueName(
    const std::string& animationName, const std::string& spriteName) {
  startAnimationWithUniqueNameOnSprite(animationName, heldSprite(spriteName));
}

void TessaroLoader::prepareAnimationWithUniqueNameOnSpriteWithUniqueName(
    const std::string& animationName, const std::string& spriteName) {
  prepareAnimationWithUniqueNameOnSprite(animationName, heldSprite(spriteName));
}

void TessaroLoader::pauseAnimationOnSpriteWithUniqueName(const std::string& name) {
  pauseAnimationOnSprite(heldSprite(name));
}

void TessaroLoader::playAnimationOnSpriteWithUniqueName(const std::string& name) {
  playAnimationOnSprite(heldSprite(name));
}

}  // namespace loader
