/*
 * Turns key, stick and frame events into changes of one stored aim, and that aim into a previewed
 * or real drag of the ball. A key press steps the aim at once; the frame listener adds the repeats
 * of held keys and the movement of the stick. Both end in the same step, which refreshes the
 * preview when the ball can be aimed.
 */
#include "ball/aim_controls.h"

#include <cmath>

#include "ball/player.h"
#include "engine/system/while_alive.h"
#include "game/game.h"

namespace zumbo {

namespace {

// A stick leaning less than this is at rest: sticks seldom centre exactly.
constexpr double kStickDeadZone = 0.25;
// Steps a tick of a stick leaning all the way.
constexpr double kStickStepsPerTick = 3;

bool isAimingKey(PlayKey key) {
  return key == PlayKey::TurnLeft || key == PlayKey::TurnRight || key == PlayKey::Stronger ||
         key == PlayKey::Weaker;
}

}  // namespace

std::shared_ptr<AimControls> AimControls::create(Game& game, std::weak_ptr<Player> player) {
  auto controls = std::make_shared<AimControls>(Token{}, game, std::move(player));
  auto& input = game.engine.input();
  controls->m_keyListener =
      input.addKeyListener(engine::whileAlive(*controls, &AimControls::onKey));
  controls->m_axisListener =
      input.addAxisListener(engine::whileAlive(*controls, &AimControls::onAxis));
  controls->m_frameListener =
      game.engine.frameListeners().add(engine::whileAlive(*controls, &AimControls::onFrame));
  return controls;
}

AimControls::AimControls(Token, Game& game, std::weak_ptr<Player> player)
    : m_game(game), m_player(std::move(player)) {}

// The listeners are registered with the engine, which outlasts one ball, so each is removed by its
// id.
AimControls::~AimControls() {
  auto& input = m_game.engine.input();
  input.removeKeyListener(m_keyListener);
  input.removeAxisListener(m_axisListener);
  m_game.engine.frameListeners().remove(m_frameListener);
}

bool AimControls::isPlaying() const {
  // An alert standing over the level takes the keys: nothing held goes on aiming under it.
  return m_game.current_scene == "game" && !m_game.game_paused && !m_player.expired() &&
         m_game.engine.system().pendingAlerts().empty();
}

bool AimControls::onKey(const engine::KeyEvent& event) {
  PlayKey key = playKey(event.keyName);
  if (isAimingKey(key)) {
    if (event.phase == engine::KeyPhase::Up) {
      // The key is forgotten whether or not the level is playing; only the result depends on that.
      m_held.erase(key);
      return isPlaying();
    }
    if (!isPlaying()) return false;
    m_held[key] = 0;
    step(key, 1);
    return true;
  }
  if (key != PlayKey::Shoot || !isPlaying()) return false;
  if (event.phase != engine::KeyPhase::Down) return true;
  // isPlaying has just ruled out an expired player, so the handle can be used without a null test.
  auto player = m_player.lock();
  // The press is offered to the ball as a tap first; only when that is refused does the stored aim
  // become a shot.
  if (player->tapBall()) return true;
  player->dragFromBall(m_aim.offset());
  m_showing = false;
  return true;
}

void AimControls::onAxis(const engine::AxisEvent& event) {
  double value = std::abs(event.value) < kStickDeadZone ? 0 : event.value;
  if (event.axisName == "leftx") m_stickX = value;
  if (event.axisName == "lefty") m_stickY = value;
  // A stick at rest drops its fraction, so the next lean starts from nothing.
  if (m_stickX == 0) m_carriedX = 0;
  if (m_stickY == 0) m_carriedY = 0;
}

// A half lean adds 1.5 a tick, so the steps run 1, 2, 1, 2, with 0.5 carried after every first
// one. Truncating towards zero keeps the sign of the remainder, so leaning the other way mirrors
// this.
int AimControls::stickSteps(double value, double& carried) {
  carried += value * kStickStepsPerTick;
  double whole = std::trunc(carried);
  carried -= whole;
  return static_cast<int>(whole);
}

void AimControls::onFrame() {
  if (!isPlaying()) {
    // A key held into a pause has to be pressed again afterwards, while a stick still leaning goes
    // on from its last value.
    m_held.clear();
    return;
  }
  for (auto& [key, ticks] : m_held) step(key, heldKeySteps(++ticks));
  // Leaning right turns clockwise; leaning up (negative) makes the shot stronger.
  if (int turn = stickSteps(m_stickX, m_carriedX)) step(PlayKey::TurnRight, turn);
  if (int stretch = stickSteps(-m_stickY, m_carriedY)) step(PlayKey::Stronger, stretch);
  auto player = m_player.lock();
  // m_showing limits this to a preview put up from here.
  if (m_showing && !player->canAim()) {
    player->clearPreview();
    m_showing = false;
  }
}

void AimControls::step(PlayKey key, int steps) {
  if (steps == 0) return;
  if (key == PlayKey::TurnLeft) m_aim.turn(-steps);
  if (key == PlayKey::TurnRight) m_aim.turn(steps);
  if (key == PlayKey::Stronger) m_aim.stretch(steps);
  if (key == PlayKey::Weaker) m_aim.stretch(-steps);
  show();
}

void AimControls::show() {
  auto player = m_player.lock();
  if (!player || !player->canAim()) return;
  player->previewDrag(m_aim.offset());
  m_showing = true;
}

}  // namespace zumbo
