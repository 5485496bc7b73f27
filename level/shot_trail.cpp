/*
 * Marks the ball's flight with small half-clear white circles in the level's group. Each frame
 * compares the flight state with the last frame's: the frame a flight begins wipes the earlier
 * dots, and the following ones add new dots until the ball is no longer in flight.
 */
#include "level/shot_trail.h"

#include "ball/player.h"
#include "engine/system/while_alive.h"
#include "game/game.h"

namespace zumbo {

namespace {

constexpr int kFramesApart = 3;
constexpr std::size_t kMostDots = 200;
constexpr double kRadius = 2.5, kAlpha = 0.45;

}  // namespace

std::shared_ptr<ShotTrail> ShotTrail::create(Game& game) {
  auto trail = std::make_shared<ShotTrail>(Token{}, game);
  trail->m_listener =
      game.engine.frameListeners().add(engine::whileAlive(*trail, &ShotTrail::onFrame));
  return trail;
}

ShotTrail::ShotTrail(Token, Game& game) : m_game(game) {}

ShotTrail::~ShotTrail() {
  m_game.engine.frameListeners().remove(m_listener);
  clear();
}

void ShotTrail::onFrame() {
  const Player* player = m_game.player.get();
  bool inFlight = player && player->isInFlight();
  // A new shot takes the place of the last one's path.
  if (inFlight && !m_wasInFlight) clear();
  m_wasInFlight = inFlight;
  // The count moves only in flight with a level group present, because the earlier tests cut the
  // last one off. `clear` sets it to 0, so a shot's dots fall on its frames 3, 6, 9.
  if (!inFlight || !m_game.levelGroup || ++m_frames % kFramesApart != 0) return;
  // At one dot in 3 frames, 200 dots cover 600 frames; a longer flight leaves its end unmarked.
  if (m_dots.size() >= kMostDots) return;
  const auto& ball = *player->ball();
  auto dot = m_game.engine.display().newCircle(m_game.levelGroup.get(), ball.x, ball.y, kRadius);
  dot->fillColor = {1, 1, 1, 1};
  dot->alpha = kAlpha;
  m_dots.push_back(dot);
}

void ShotTrail::clear() {
  for (const auto& dot : m_dots) dot->removeSelf();
  m_dots.clear();
  m_frames = 0;
}

}  // namespace zumbo
