#pragma once

#include <array>
#include <memory>
#include <string>

#include "persistence/database.h"

namespace zumbo {

/// The power-ups, numbered as their toolbar slots (1 to 4); None is the plain ball.
enum class PowerUpKind { None = 0, Sticky = 1, Stop = 2, Turbo = 3, Bomb = 4 };
inline constexpr int kPowerUpKinds = 4;

/// The name a shot's mode is logged under: "normal", "sticky", "stop", "kamikaze" (turbo, as
/// recorded replays' logs spell it) or "bomb".
std::string modeLogName(PowerUpKind kind);

class LevelRun;

/// What shows a level run (the console): told after each change the run's rules make.
class LevelRunView {
 public:
  virtual ~LevelRunView() = default;
  /// The run's numbers changed; show them.
  virtual void showRun(const LevelRun& run) = 0;
};

/// What a level starts with.
struct LevelRunStart {
  int balls = 0;
  int seconds = 0;  ///< on the clock
  int stars = 0;    ///< in the level
  std::array<int, kPowerUpKinds> powerUps{};  ///< uses of sticky, stop, turbo and bomb
};

/// The running level's numbers and rules, apart from any ball, button or body: the level's
/// objects, the ball and the teleport report what happened, the console shows it. One per
/// game; a level starts it.
class LevelRun {
 public:
  LevelRun() = default;
  explicit LevelRun(const LevelRunStart& start);

  /// Shows every change to `view` from now on, while it lives; shows the run at once.
  void watch(std::weak_ptr<LevelRunView> view);

  // The numbers.
  int score = 0;
  int secondsLeft = 0;
  int starsTaken = 0;
  int starsToTake = 0;
  int ballsLeft = 0;
  /// Stars taken since the last shot: each is worth more than the one before.
  int starsThisShot = 0;
  /// Balls lost to water, a deadly body or a stuck ball.
  int ballsLost = 0;
  /// The power-up the next shot or hit uses; None outside a level.
  PowerUpKind powerUp = PowerUpKind::None;
  /// A power-up has been used in this level.
  bool powerUpsUsed = false;
  /// The level has been won (the teleport stored the result).
  bool finished = false;
  /// The ball and the power-up buttons take touches: not once the ball is taken or the last
  /// one is lost.
  bool acceptsInput = true;
  /// The aim is on show: the pause button waits until the finger lets go.
  bool aimShown = false;

  /// Uses left of `kind` (Sticky to Bomb); 0 for None.
  int powerUpsLeft(PowerUpKind kind) const;
  /// Every star of the level is taken.
  bool allStarsTaken() const { return starsTaken == starsToTake; }

  // The rules.
  /// One second of the clock: never below 0.
  void secondPassed();
  /// A shot leaves with a ball: one ball less, and the stars of this shot start again.
  void shotSpent();
  /// A bomb is thrown: a shot for the stars, without a ball.
  void bombThrown() { starsThisShot = 0; }
  /// A star is taken; gives its points, already added: 200 times its place in this shot.
  int starTaken();
  /// A hit on an ice block showing `frame` (1 to 5); gives its points, already added: 100 on
  /// frame 1, 200 on frame 3, 400 for the hit that breaks it (once per block, `breakScored`
  /// remembers it), none otherwise.
  int iceHit(int frame, bool& breakScored);
  /// An enemy or destructible object destroyed by a bomb: 400 for one that patrols, 200 for a
  /// still one; gives the points, already added.
  int blasted(bool patrolling);
  /// Points of another source added to the score.
  void addPoints(int points);
  /// A ball is lost: it counts against the stars, one ball less, and no power-up is in use.
  void ballLost();
  /// Chooses `kind` for the next shot or hit (None for the plain ball).
  void choose(PowerUpKind kind);
  /// One use of `kind` is spent: noted against the stars; the ball goes back to plain.
  void powerUpSpent(PowerUpKind kind);
  /// Sets the uses left of `kind`.
  void setPowerUpsLeft(PowerUpKind kind, int uses);
  /// The run is over (won, lost or left): no more input.
  void stopInput();
  /// The run won now: 1000 a ball and 1000 a second left on top of the score; a star for time
  /// left, one for no power-up used, one for no ball lost.
  LevelResult result(int level) const;

 private:
  void changed();

  std::array<int, kPowerUpKinds> m_powerUpsLeft{};
  std::weak_ptr<LevelRunView> m_view;
};

}  // namespace zumbo
