#pragma once

#include <functional>
#include <string>

#include "engine/display/display_object.h"
#include "engine/display/geometry.h"

namespace zumbo {

/// What a level object's reaction asks of the ball that met it. The ball sits above the
/// objects and implements this; an object never reaches the ball any other way.
class BallEffects {
 public:
  virtual ~BallEffects() = default;

  /// Where the ball stands, in the level's points.
  virtual engine::Point position() const = 0;
  /// Shows `points` (already on the level run's score) at the world point (x, y).
  virtual void showScorePopup(int points, double x, double y) = 0;
  /// Sets off the explosion `type` by the emitter `emitterName` at (x, y) in the next tick,
  /// beneath the points on show.
  virtual void explode(const std::string& emitterName, const std::string& type, double x,
                       double y) = 0;
  /// Runs `then` after `ms` on the ball's timers: never once the ball is gone.
  virtual void later(double ms, std::function<void(BallEffects&)> then) = 0;
  /// The sticky ball takes hold of `object` when it can; true when it does (the object's
  /// own reaction then waits for the hold, `heldByBall`).
  virtual bool takeHoldOf(const engine::DisplayObjectPtr& object) = 0;
  /// The ball lets go of `object` if it holds it: the object is going.
  virtual void letGoOf(const engine::DisplayObjectPtr& object) = 0;
  /// Every star is taken: the exit opens.
  virtual void openExit() = 0;
};

/// What the ball's touch did to an object, for the ball to finish: its own knock and its loss.
struct BallTouch {
  /// The object sounded the touch itself (a star taken, a splash, a deadly body): no knock.
  bool sounded = false;
  /// The object's own sound for the ball's knock, at the knock's speed; null: the ball's.
  const char* knockSound = nullptr;
  /// The ball's plain knock stays quiet on it (an ice block sounds its own hits).
  bool quietKnock = false;
  /// The ball is lost to it: "water" or "deadly"; empty when it is not.
  std::string lostTo;
};

}  // namespace zumbo
