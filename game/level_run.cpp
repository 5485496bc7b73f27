/*
 * Keeps the score, clock, balls and power-ups of one level as plain numbers. A rule method updates
 * the numbers first and then calls changed(), which hands the whole run to the view, so the view
 * reads the new state and needs no details of what happened. result() turns the final numbers into
 * bonuses and stars without altering them.
 */
#include "game/level_run.h"

#include <algorithm>

#include "game/scores.h"

namespace zumbo {

namespace {

// Sticky is slot 0 and Bomb slot 3; None would wrap to a huge index, so callers test isPowerUp
// first.
std::size_t slotIndex(PowerUpKind kind) {
  return static_cast<std::size_t>(static_cast<int>(kind) - 1);
}

bool isPowerUp(PowerUpKind kind) {
  return kind != PowerUpKind::None;
}

}  // namespace

std::string modeLogName(PowerUpKind kind) {
  switch (kind) {
    case PowerUpKind::Sticky: return "sticky";
    case PowerUpKind::Stop: return "stop";
    case PowerUpKind::Turbo: return "kamikaze";
    case PowerUpKind::Bomb: return "bomb";
    case PowerUpKind::None: break;
  }
  return "normal";
}

LevelRun::LevelRun(const LevelRunStart& start)
    : secondsLeft(start.seconds),
      starsToTake(start.stars),
      ballsLeft(start.balls),
      m_powerUpsLeft(start.powerUps) {}

void LevelRun::watch(std::weak_ptr<LevelRunView> view) {
  m_view = std::move(view);
  changed();
}

int LevelRun::powerUpsLeft(PowerUpKind kind) const {
  return isPowerUp(kind) ? m_powerUpsLeft[slotIndex(kind)] : 0;
}

void LevelRun::secondPassed() {
  secondsLeft = std::max(0, secondsLeft - 1);
  changed();
}

void LevelRun::shotSpent() {
  starsThisShot = 0;
  --ballsLeft;
  changed();
}

int LevelRun::starTaken() {
  ++starsTaken;
  ++starsThisShot;
  // At 200 a star, three stars in one shot give 200, 400 and 600.
  int points = scores.star * starsThisShot;
  score += points;
  changed();
  return points;
}

int LevelRun::iceHit(int frame, bool& breakScored) {
  int points = 0;
  if (frame == 1) points = scores.breaker1;
  if (frame == 3) points = scores.breaker3;
  // The caller keeps the flag, so further hits on frame 5 of the same block give 0.
  if (frame == 5 && !breakScored) {
    breakScored = true;
    points = scores.breaker5;
  }
  addPoints(points);
  return points;
}

int LevelRun::blasted(bool patrolling) {
  int points = patrolling ? scores.spike_animal_live : scores.spike_animal_sleep;
  addPoints(points);
  return points;
}

void LevelRun::addPoints(int points) {
  score += points;
  changed();
}

void LevelRun::ballLost() {
  ++ballsLost;
  // The shot may have spent the last ball already, so the count stops at 0.
  if (ballsLeft != 0) --ballsLeft;
  powerUp = PowerUpKind::None;
  changed();
}

void LevelRun::choose(PowerUpKind kind) {
  powerUp = kind;
  changed();
}

void LevelRun::powerUpSpent(PowerUpKind kind) {
  powerUpsUsed = true;
  if (isPowerUp(kind)) {
    int& left = m_powerUpsLeft[slotIndex(kind)];
    left = std::max(0, left - 1);
  }
  powerUp = PowerUpKind::None;
  changed();
}

void LevelRun::setPowerUpsLeft(PowerUpKind kind, int uses) {
  if (!isPowerUp(kind)) return;
  m_powerUpsLeft[slotIndex(kind)] = uses;
  changed();
}

void LevelRun::stopInput() {
  acceptsInput = false;
  changed();
}

LevelResult LevelRun::result(int level) const {
  LevelResult r;
  r.id = level;
  r.lives_left = ballsLeft;
  r.level_unlocked = 1;
  r.seconds_left = secondsLeft;
  r.lives_bonus = ballsLeft * scores.live;
  r.time_bonus = secondsLeft > 0 ? secondsLeft * scores.one_second : 0;
  r.score_bonus = score;
  // With 3 balls, 20 seconds and a score of 1200, this is 1200 + 20000 + 3000 = 24200.
  r.total_score = score + r.time_bonus + r.lives_bonus;
  r.star1 = secondsLeft > 0 ? 1 : 0;
  r.star2 = powerUpsUsed ? 0 : 1;
  r.star3 = ballsLost > 0 ? 0 : 1;
  return r;
}

void LevelRun::changed() {
  // The view is held weakly: once it is gone, changes still count but nobody is told.
  if (auto view = m_view.lock()) view->showRun(*this);
}

}  // namespace zumbo
