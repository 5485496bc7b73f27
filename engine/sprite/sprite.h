#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/sprite/frame_set.h"
#include "engine/sprite/sprite_event.h"
#include "engine/time/clock.h"

namespace engine {

/// A display object showing one frame of a frame set, stepping through a named sequence by
/// elapsed game time. A frame shows at its texture rectangle's size in points (one sheet pixel
/// per point), centred on the local origin; a "-hd" sheet is brought back to size by the
/// sprite's scale.
///
/// The current frame is 1-based within the sequence and never clamped: it reads back as set.
/// Out of range, the sprite shows the nearest end of the sequence (its first frame for 0 or
/// less, its last frame past the end); playing on from there goes to frame 1 next.
class Sprite : public DisplayObject {
 public:
  using Listener = std::function<void(const SpriteEvent&)>;

  /// Starts prepared to the set's first sequence, or to an endless 1000 ms sequence named ""
  /// over the whole set when it has none. Only sprites made by SpriteAnimator::newSprite
  /// advance by themselves.
  Sprite(std::shared_ptr<const Clock> clock, FrameSetPtr set);

  /// Selects the named sequence at frame 1, not playing; an unknown name changes nothing and
  /// traces (false).
  bool prepare(const std::string& name);
  /// Plays from the current frame; after the sequence has ended, from frame 1 again.
  void play();
  void pause() { m_playing = false; }
  bool isPlaying() const { return m_playing; }

  /// The current frame, 1-based within the sequence, as last set or reached.
  int currentFrame() const { return m_frame; }
  /// Goes to frame `n` of the sequence (not clamped); its time starts now. Sends no event.
  void setFrame(int n);
  /// The name of the current sequence.
  const std::string& sequenceName() const { return m_sequence.name; }
  const SpriteSequence& sequence() const { return m_sequence; }
  const FrameSetPtr& frameSet() const { return m_set; }

  /// Adds a listener for frame changes made by playing and for the end.
  ListenerId addEventListener(Listener listener);
  void removeEventListener(ListenerId id);

  /// Moves on by the game time since the last call; the animator calls it every tick.
  void advance();

  Bounds localBounds() const override;
  void draw(Canvas& canvas, const Affine& parent, float parentAlpha) const override;

 protected:
  void onRemoved() override;

 private:
  const SetFrame* shownFrame() const;
  bool stepFrame();
  bool finishPass();
  bool send(SpritePhase phase);

  std::shared_ptr<const Clock> m_clock;
  FrameSetPtr m_set;
  SpriteSequence m_sequence;
  int m_frame = 1;
  int m_passes = 0;
  double m_elapsed = 0;  // ms spent on the current frame
  double m_lastTime = 0;
  bool m_playing = false;
  bool m_ended = false;
  // Changes whenever the caller moves the sprite, so that a listener's change stops the
  // advance that sent the event.
  std::uint64_t m_generation = 0;
  ListenerList<SpriteEvent> m_listeners;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
