#pragma once

#include <memory>
#include <string>

#include "engine/sprite/sprite.h"
#include "loader/ts_object.h"
#include "loader/ts_path_node.h"

namespace loader {

class TessaroLoader;

/// A sprite the loader built from a record: a display sprite with the loader's fields and the
/// operations the game uses to move it on paths and step its animations.
class TSSprite : public engine::Sprite, public TSObject {
 public:
  using engine::Sprite::Sprite;

  /// The loader's sprite behind a display object, or null.
  static std::shared_ptr<TSSprite> of(const engine::DisplayObjectPtr& object) {
    return std::dynamic_pointer_cast<TSSprite>(object);
  }

  /// Starts moving on the parent loader's path of that name, if it has one. A movement already
  /// running is not stopped.
  void moveOnPath(const std::string& pathName, const TSPathMovement& movement);
  /// Shows the first frame of the named sequence and plays it.
  void startAnimationWithUniqueName(const std::string& name);
  /// Shows the first frame of the named sequence without playing.
  void prepareAnimationWithUniqueName(const std::string& name);
  void pauseAnimation() { pause(); }
  void playAnimation() { play(); }
  /// The name of the current sequence.
  const std::string& animationName() const { return sequenceName(); }
  /// The current frame, 1-based within the sequence.
  int activeFrame() const { return currentFrame(); }
  /// Frames of the parent loader's animation named as the current sequence; 0 when none.
  int numberOfFrames() const;
  /// Current frame + 1, not clamped.
  void setNextFrame() { setFrame(currentFrame() + 1); }
  /// Frame 1 after the last frame of the animation, else the next one.
  void setNextFrameAndLoop();
  /// Current frame − 1, not clamped.
  void setPreviousFrame() { setFrame(currentFrame() - 1); }
  /// The last frame of the animation before frame 1, else the previous one.
  void setPreviousFrameAndLoop();

  std::weak_ptr<TessaroLoader> tsParentLoader;
  double tsScaleWidth = 1;
  double tsScaleHeight = 1;
  bool tsUnpauseAnimation = false;

 private:
  /// Moving the current frame forward and back again displays the sequence's first frame.
  void showFirstFrame();
};

using TSSpritePtr = std::shared_ptr<TSSprite>;

}  // namespace loader
