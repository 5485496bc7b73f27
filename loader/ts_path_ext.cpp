/*
 * Starts, pauses, cancels and observes path movements on behalf of the loader's callers.
 * startPathMovement asks the named bezier node for a movement and hands it to the sprite; the
 * other calls find it again through the sprite's TSObject fields. They act on the current movement
 * alone, not on the earlier ones still running beside it. The variants taking a unique name look
 * the sprite up and pass it on.
 */
#include "engine/system/print_debug.h"
#include "loader/tessaro_loader.h"

namespace loader {

// Read when a movement starts, so movements already running keep the callback they have.
void TessaroLoader::registerNotifierOnAllPathEndPoints(TSPathNode::Notifier callback) {
  m_pathNotification = std::move(callback);
}

void TessaroLoader::startPathMovement(const TSSpritePtr& sprite, const std::string& pathName,
                                      const TSPathMovement& movement) {
  auto bezier = bezierNodeWithUniqueName(pathName);
  // An unknown path or a null sprite ends the call silently.
  if (!sprite || !bezier) return;
  auto node =
      bezier->addSpriteOnPath(sprite, movement, m_engine.frameListeners(), m_engine.clock().ms());
  // Copied, not moved, since later movements take the same callback.
  node->pathNotifierId = m_pathNotification;
  sprite->addPathNode(std::move(node));
}

void TessaroLoader::moveSpriteOnPath(const TSSpritePtr& sprite, const std::string& pathName,
                                     const TSPathMovement& movement) {
  engine::print_debug::print_d("TessaroLoader: moveSpriteOnPath is the older form of moveOnPath");
  startPathMovement(sprite, pathName, movement);
}

void TessaroLoader::moveSpriteWithUniqueNameOnPath(const std::string& name,
                                                   const std::string& pathName,
                                                   const TSPathMovement& movement) {
  moveSpriteOnPath(heldSprite(name), pathName, movement);
}

void TessaroLoader::pausePathMovementForSprite(bool paused,
                                               const engine::DisplayObjectPtr& sprite) {
  // A null sprite is fine here: the cast of a null pointer gives null, and the test below skips
  // it.
  TSObject* info = ts_objectOf(sprite.get());
  if (info && info->tsPathNode) info->tsPathNode->setPaused(paused);
}

void TessaroLoader::pausePathMovementForSpriteWithUniqueName(bool paused, const std::string& name) {
  pausePathMovementForSprite(paused, spriteWithUniqueName(name));
}

void TessaroLoader::cancelPathMovementForSprite(const engine::DisplayObjectPtr& sprite) {
  TSObject* info = ts_objectOf(sprite.get());
  if (!info || !info->tsPathNode) return;
  // Removing comes before the reset because someone else may still hold the node, which would
  // otherwise go on moving the sprite.
  info->tsPathNode->removeSelf();
  info->tsPathNode.reset();
}

void TessaroLoader::cancelPathMovementForSpriteWithUniqueName(const std::string& name) {
  cancelPathMovementForSprite(spriteWithUniqueName(name));
}

void TessaroLoader::registerNotifierOnPathEndForSprite(TSPathNode::Notifier callback,
                                                       const engine::DisplayObjectPtr& sprite) {
  TSObject* info = ts_objectOf(sprite.get());
  // Replaces the callback set for all paths, for this one movement; a movement started later gets
  // the general one again.
  if (info && info->tsPathNode) info->tsPathNode->pathNotifierId = std::move(callback);
}

void TessaroLoader::registerNotifierOnPathEndForSpriteWithUniqueName(TSPathNode::Notifier callback,
                                                                     const std::string& name) {
  registerNotifierOnPathEndForSprite(std::move(callback), spriteWithUniqueName(name));
}

}  // namespace loader
