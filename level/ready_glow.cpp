/*
 * Draws a pulsing ring over the ball while a shot is possible. A frame listener asks
 * ballWaitsForAShot every frame, and only on a yes moves the ring to the ball and sets its alpha
 * from the clock.
 */
#include "level/ready_glow.h"

#include <cmath>
#include <numbers>

#include "engine/system/while_alive.h"
#include "level/ball_waiting.h"

namespace zumbo {

namespace {

constexpr double kRadius = 21, kPulseMs = 1200;
constexpr double kLeastAlpha = 0.35, kMostAlpha = 0.85;

}  // namespace

std::shared_ptr<ReadyGlow> ReadyGlow::create(Game& game) {
  auto glow = std::make_shared<ReadyGlow>(Token{}, game);
  glow->m_listener = game.engine.frameListeners().add(engine::whileAlive(
      *glow, [](ReadyGlow& self, const engine::FrameEvent& e) { self.onFrame(e.time); }));
  return glow;
}

ReadyGlow::ReadyGlow(Token, Game& game)
    : m_game(game), m_ring(game.engine.display().newCircle(nullptr, 0, 0, kRadius)) {
  m_ring->fillColor = {1, 1, 1, 0};
  m_ring->strokeColor = {1, 0.95, 0.55, 1};
  m_ring->strokeWidth = 3.5;
  m_ring->isVisible = false;
}

ReadyGlow::~ReadyGlow() {
  m_game.engine.frameListeners().remove(m_listener);
  m_ring->removeSelf();
}

void ReadyGlow::onFrame(double now) {
  bool ready = ballWaitsForAShot(m_game);
  m_ring->isVisible = ready;
  // The player is read only below this return, so a ready ball must mean that there is a player.
  if (!ready) return;
  engine::Point ball = m_game.player->screenPosition();
  m_ring->x = ball.x;
  m_ring->y = ball.y;
  // Brings the sine into 0 to 1: at 300 ms alpha peaks at 0.85, at 900 ms it falls to 0.35.
  double wave = 0.5 + 0.5 * std::sin(now / kPulseMs * 2 * std::numbers::pi);
  m_ring->alpha = kLeastAlpha + (kMostAlpha - kLeastAlpha) * wave;
}

}  // namespace zumbo
