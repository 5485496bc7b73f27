#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/level_run.h"
#include "game/levels.h"
#include "ball/ball_state.h"
#include "ball/shot.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/physics/body.h"
#include "engine/sprite/frame_set.h"
#include "engine/sprite/sprite.h"
#include "engine/time/stash.h"
#include "objects/ball_effects.h"

namespace engine {
struct TouchEvent;
enum class TouchPhase;
}

namespace zumbo {

class AimControls;
class Game;
class Player;

/// What making the ball gives the level: the ball, its aiming overlay and its smoke-trail layer.
struct PlayerParts {
  std::shared_ptr<Player> player;
  engine::GroupPtr playerStatic;
  engine::GroupPtr smokeTrail;
};

/// The player's ball: its body and face, the aiming gesture and the shot, the movement check,
/// its collisions (each reported to the level's objects, `objects/ball_touch.h`, whose
/// reactions use the ball's `BallEffects`), its knocks' sounds, lives, the power-ups, the face
/// animations and the smoke trail. One per level; `Game::player` holds it.
class Player : public std::enable_shared_from_this<Player>, public BallEffects {
  struct Token {};

 public:
  /// Makes the ball of `record` at its start point; `on_level_ended` is called when a lost
  /// level is over. The groups go into the level group when there is one.
  static PlayerParts create(Game& game, const LevelRecord& record,
                            std::function<void()> on_level_ended);
  Player(Token, Game& game, const LevelRecord& record, std::function<void()> on_level_ended);
  /// Destroys what is left.
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  /// The ball's display group; it carries the body named "player" and turns with it.
  const engine::GroupPtr& ball() const { return m_ball; }
  /// The ball's physics body, or null once it is gone.
  engine::Body* body() const;
  /// Where the ball stands on the screen, in content points (where a finger would touch it).
  engine::Point screenPosition() const;

  const std::string name = "player";
  /// The ball's screen point at the last shot, for the camera.
  double moving_x_offset = 0;
  double moving_y_offset = 0;
  /// The level group's offset on screen, kept by the camera.
  double level_group_x = 0;
  double level_group_y = 0;
  /// Position keys (position × 10, rounded down) taken when a stop is suspected.
  long long previous_x = 0;
  long long previous_y = 0;
  bool player_is_moving = true;
  /// A stop confirmation is pending, or the ball has been judged stopped.
  bool timed_check_in_progress = false;
  bool destroying_in_progress = false;
  /// The stuck-ball test: position keys of the last collision and how often they repeated.
  long long last_collision_x = 0;
  long long last_collision_y = 0;
  int max_last_collision_counter = 5;
  int last_collision_counter = 0;
  /// What the camera follows: "player", "bomb" or "dontfollowanything".
  std::string followObject = "player";
  /// The player drags the view; aiming is refused meanwhile.
  bool movingAroundLevel = false;
  /// The teleport has taken the ball.
  bool teleported = false;
  /// The shot-strength state of the aiming gesture (`scale`, `prevVirtualScale`,
  /// `maxVirtualScale`, `direction`, `powerCapped`).
  shot::Strength strength;
  /// Force of the pending shot.
  double xForce = 0;
  double yForce = 0;
  /// No ball is left after a loss.
  bool gameOver = false;
  /// A stop-mode shot is in flight and waits for the stop tap.
  bool moveStopBall = false;
  /// The repeating movement check; the game's pause and resume pause and resume it.
  engine::TimerPtr check_player_timer;
  /// The pending stop confirmation, if any.
  engine::TimerPtr temptimer;
  /// The bomb in flight.
  engine::DisplayObjectPtr bomb;
  /// The ball image; it carries the anchor (`Anchor`).
  std::shared_ptr<engine::Image> player;
  std::shared_ptr<engine::Image> face;
  std::shared_ptr<engine::Image> face_half_open;
  /// The aiming overlay's arrow and power glow.
  std::shared_ptr<engine::Image> arrow;
  std::shared_ptr<engine::Image> glow;

  /// Removes the ball's touch handler and hides the aim (a view drag begins).
  void disablePlayerTouch();
  /// Adds the ball's touch handler again (the view drag ended).
  void enablePlayerTouch();
  /// Pauses (true) or resumes the ball's own timers and touch handling; the movement check
  /// is the caller's.
  void setPause(bool paused);
  /// The ball takes a drag now (a level on, the ball in play, not paused, no view drag).
  bool canAim() const;
  /// Shows the arrow, glow and read-out that a drag from the ball's centre to `offset` would
  /// show, without starting one; nothing while a finger aims.
  void previewDrag(engine::Point offset);
  /// Hides a preview; a finger's gesture keeps its arrow.
  void clearPreview();
  /// The drag from the ball's centre to `offset`, at once: the shot the keys and the
  /// controller make, the very one a finger makes along the same points.
  void dragFromBall(engine::Point offset);
  /// The stop power-up's tap on the flying ball; false when no stop waits for one.
  bool tapBall();
  /// Cancels everything the ball started, removes its listeners and its display objects.
  /// Again does nothing.
  void destroy();

  /// Starts a face animation unless one is playing: "blink", "look_right", "look_left",
  /// "look_left_right", "look_collision", "look_half_close", "look_half_open", "random",
  /// or "1" to "4".
  void playFaceAnimation(std::string request);
  /// One smoke puff at the ball.
  void spawnSmokePuff();
  /// Shows `points` (already on the level run's score) at the world point (x, y).
  void showScorePopup(int points, double x, double y) override;

  /// Face animation sprites playing: 0 or 1.
  int faceAnimationCount() const { return m_faceAnimationCount; }
  /// A gesture that began on the ball is in progress.
  bool isAiming() const { return m_aiming; }
  /// The shot is on its way and the ball has not been judged stopped since.
  bool isInFlight() const { return m_inFlight; }
  bool scoredThisShot() const { return m_scoredThisShot; }
  /// The read-out pair last shown.
  int lastShownPower() const { return m_lastShownPower; }
  int lastShownAngle() const { return m_lastShownAngle; }
  /// The ball's anchor; null when it was never anchored.
  const Anchor* anchor() const;

 private:
  using Action = std::function<void(Player&)>;

  void build();
  void buildGroups();
  void buildBody();
  void buildSpriteSets();
  void startListeners();

  // Timers and transitions the ball starts: each is held until it ends.
  engine::TimerPtr after(double ms, Action action);
  engine::TimerPtr countdownAfter(double ms, Action action);
  engine::TransitionPtr tween(const engine::DisplayObjectPtr& target,
                              engine::TransitionParams params, Action then = {});
  engine::TimerPtr stash(engine::TimerStash Player::*into, const std::string& key, double ms,
                         int iterations, Action action);
  std::string nextName(const char* what);
  bool isGone() const;

  // The aiming gesture and the shot.
  bool onTouch(const engine::TouchEvent& event);
  void beginAim(const engine::TouchEvent& event, double d, double a);
  void moveAim(double d, double a);
  void endAim(const engine::TouchEvent& event, double d, double a);
  void abandonAim(const engine::TouchEvent& event);
  void showAim(double d, double a);
  void fire(double d, double a);
  void applyShot();
  /// Logs `event` ("shot", or "bomb" for a throw) with the gesture's read-outs and `force`.
  void logShot(const char* event, engine::Point force);
  void hideAim();
  void deviceTouch(engine::TouchPhase phase, engine::Point at);

  // The movement check.
  /// A position as the movement and stuck-ball tests compare it: times 10, rounded down.
  static long long positionKey(double v);
  void check_player_moving();
  /// The ball may move again: the check tests its velocity anew, no older confirmation counts.
  void restartMovementCheck();
  void check_player_moving_timed();
  void turnUpright();
  void reactAtRest();

  // Collisions, scoring and lives.
  void onBallCollision(const engine::CollisionEvent& event);
  void playHitSound(const BallTouch& touch, int tag);
  double hitSpeed() const;
  void stuckBallTest();
  void loseBall(const std::string& cause);
  void gameOverTest();
  /// The group explosions, popups, the bomb and the pin go into.
  engine::Group& levelLayer() const;
  /// Starts an explosion in the level layer, beneath the points on show.
  void startExplosion(const std::string& emitterName, const std::string& type, double x, double y);

  // What the level's objects ask of the ball.
  engine::Point position() const override;
  void explode(const std::string& emitterName, const std::string& type, double x,
               double y) override;
  void later(double ms, std::function<void(BallEffects&)> then) override;
  bool takeHoldOf(const engine::DisplayObjectPtr& object) override;
  void letGoOf(const engine::DisplayObjectPtr& object) override;
  void openExit() override;

  // Power-ups.
  bool canStickTo(const engine::DisplayObjectPtr& other, int tag) const;
  void stickTo(const engine::DisplayObjectPtr& other);
  void createWeld(const engine::DisplayObjectPtr& other);
  void releaseWeld();
  void removeAnchor();
  bool isAnchoredTo(const engine::DisplayObjectPtr& object) const;
  bool onStopTap(const engine::TouchEvent& event);
  void countDown(int livesAtTap, const std::string& digit, double duration);
  void throwBomb();
  void onBombCollision(const engine::DisplayObjectPtr& exploded,
                       const engine::CollisionEvent& event);
  void explodeAt(double x, double y);
  void onBlastCollision(long long id, double x, double y, const engine::CollisionEvent& event);

  // The face.
  void idleBlink();
  void onFaceFrame(const std::weak_ptr<engine::Sprite>& sprite, const engine::SpriteEvent& event);

  /// A use of a power-up: spent on the level run (which notes it for the stars), logged.
  void usePowerUp(const char* powerUp, PowerUpKind kind);

  Game& m_game;
  const LevelRecord m_record;
  std::function<void()> m_onLevelEnded;

  engine::GroupPtr m_ball;
  engine::GroupPtr m_playerStatic;
  engine::GroupPtr m_smokeTrail;

  engine::TimerStash m_timers;
  engine::TimerStash m_stopCountdown;
  engine::TransitionStash m_transitions;
  unsigned long long m_nextName = 0;

  std::vector<engine::ImageSheetPtr> m_sheets;
  std::map<std::string, engine::FrameSetPtr> m_faceSets;
  engine::FrameSetPtr m_smokeSet;

  engine::ListenerId m_touchListener = 0;
  engine::ListenerId m_stopTapListener = 0;
  engine::ListenerId m_overlayListener = 0;
  engine::ListenerId m_particleListener = 0;
  engine::ListenerId m_collisionListener = 0;
  std::shared_ptr<AimControls> m_aimControls;

  bool m_aiming = false;
  /// The read-outs and mode of the gesture whose force is about to be applied.
  struct PendingShot {
    int power = 0;
    int angle = 0;
    std::string mode;
  } m_pendingShot;
  int m_lastShownAngle = 0;
  int m_lastShownPower = 0;
  bool m_scoredThisShot = false;
  /// The score popups on show, shadow before label, kept above the explosions that come later.
  std::vector<std::weak_ptr<engine::Text>> m_scorePopups;
  bool m_inFlight = false;
  int m_faceAnimationCount = 0;
  /// The ball's velocity as the last physics step began: its speed at a hit.
  engine::Point m_velocityBeforeStep;
  engine::TimerPtr m_stopReleaseTimer;
  long long m_nextBlastId = 0;
};

}  // namespace zumbo
