/*
 * Drives a launched game one random move at a time, each move drawn by weight for the screen in
 * view and acted out as queued touches, keys or alert answers. play() lets chooseMove() pick and
 * then runs the move, which takes its places, lengths and counts from the same Choices source, so
 * the sequence of draws steers the whole session. Input is queued, not handled at once, so a move
 * ticks the game between its phases. A touch or key that a move puts down is let go by that same
 * move.
 */
#include "tools/soak/random_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ball/player.h"
#include "ui/button.h"

namespace zumbo {

namespace {

// How often each move comes, in a level with a ball and on the other screens: in a level a
// player mostly shoots and watches; on a menu, mostly taps.
struct Weights {
  unsigned tapButton, tapAnywhere, shoot, drag, back, otherKey, answer, wait, finger;
};
// Weights are relative shares in field order. These add up to 98, so 44 moves in 98 are shots; the
// menu row adds up to 100. Answering weighs nothing until an alert is open.
constexpr Weights kInLevel = {8, 4, 44, 6, 3, 1, 0, 30, 2};
constexpr Weights kOnMenus = {55, 8, 0, 6, 8, 1, 0, 20, 2};
// Takes the place of the answer weight while an alert is open. On a menu the total becomes 160, so
// 60 moves in 160 answer and the others still go to the screen.
constexpr unsigned kAnswerWhenAsked = 60;
constexpr const char* kExitTitle = "Exit ZUMBO";

bool isShown(const engine::DisplayObject& object) {
  // A hidden or fully transparent ancestor hides what it holds, so the chain is followed to the
  // root.
  for (const engine::DisplayObject* o = &object; o; o = o->parent())
    if (!o->isVisible || o->alpha <= 0) return false;
  return true;
}

void collectButtons(const engine::Group& group, std::vector<const Button*>& found) {
  for (const auto& child : group.children()) {
    // A button is not searched for further buttons inside it. The pointers are borrowed from the
    // display tree, so use them before the next tick can change it.
    if (const auto* button = dynamic_cast<const Button*>(child.get())) {
      if (button->isListening() && isShown(*button)) found.push_back(button);
    } else if (const auto* inner = dynamic_cast<const engine::Group*>(child.get())) {
      collectButtons(*inner, found);
    }
  }
}

engine::Point centre(const engine::Bounds& box) {
  return {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
}

}  // namespace

unsigned SeededChoices::pick(unsigned count) {
  // Both ends of the distribution are included, hence count - 1; a count of 0 would wrap around to
  // the largest unsigned.
  return static_cast<unsigned>(std::uniform_int_distribution<unsigned>(0, count - 1)(m_generator));
}

unsigned ByteChoices::pick(unsigned count) {
  unsigned value = 0;
  // One byte is enough for a count up to 256; larger counts take two, high byte first. Bytes 1 and
  // 44 with a count of 360 give 256 + 44 = 300.
  int bytes = count > 256 ? 2 : 1;
  for (int i = 0; i < bytes; ++i)
    value = value << 8 | (m_next < m_bytes.size() ? m_bytes[m_next++] : 0u);
  return value % count;
}

std::string ByteChoices::text(std::size_t count) {
  // The request is cut to what is left, so m_next can reach the end of the bytes but not pass it.
  count = std::min(count, m_bytes.size() - std::min(m_next, m_bytes.size()));
  std::string taken(reinterpret_cast<const char*>(m_bytes.data() + m_next), count);
  m_next += count;
  return taken;
}

long long RandomPlayer::play() {
  long long before = m_game.ticks();
  switch (chooseMove()) {
    case Move::TapButton:
      tapButton();
      break;
    case Move::TapAnywhere:
      tapAnywhere();
      break;
    case Move::Shoot:
      shoot();
      break;
    case Move::Drag:
      drag(anywhere(), anywhere());
      break;
    case Move::Back:
      back();
      break;
    case Move::OtherKey:
      otherKey();
      break;
    case Move::Answer:
      answer();
      break;
    case Move::Wait:
      wait();
      break;
    case Move::Finger:
      secondFinger();
      break;
  }
  return m_game.ticks() - before;
}

RandomPlayer::Move RandomPlayer::chooseMove() {
  Game& game = m_game.game();
  Weights w = game.player && game.current_scene == "game" ? kInLevel : kOnMenus;
  if (!m_game.engine().system().pendingAlerts().empty()) w.answer = kAnswerWhenAsked;
  const std::pair<Move, unsigned> table[] = {
      {Move::TapButton, w.tapButton}, {Move::TapAnywhere, w.tapAnywhere},
      {Move::Shoot, w.shoot},         {Move::Drag, w.drag},
      {Move::Back, w.back},           {Move::OtherKey, w.otherKey},
      {Move::Answer, w.answer},       {Move::Wait, w.wait},
      {Move::Finger, w.finger}};
  unsigned total = 0;
  for (const auto& [move, weight] : table) total += weight;
  // The draw walks down the table: in a level, 20 loses 8 for the button and 4 for the tap, and
  // the 8 left is below 44, so it shoots. A weight of 0 can't match, and a draw of 0 takes the
  // first entry that has weight.
  unsigned chosen = m_choices.pick(total);
  for (const auto& [move, weight] : table) {
    if (chosen < weight) return move;
    chosen -= weight;
  }
  return Move::Wait;
}

void RandomPlayer::tapButton() {
  std::vector<const Button*> buttons;
  collectButtons(m_game.engine().stage(), buttons);
  if (buttons.empty()) return tapAnywhere();
  // The point is worked out before the first tick, while the button is sure to be there.
  engine::Point at =
      centre(buttons[m_choices.pick(static_cast<unsigned>(buttons.size()))]->contentBounds());
  auto& input = m_game.engine().input();
  input.queueTouch(engine::TouchPhase::Began, 0, at.x, at.y);
  tick(1 + static_cast<int>(m_choices.pick(3)));
  input.queueTouch(engine::TouchPhase::Ended, 0, at.x, at.y);
  tick();
}

void RandomPlayer::tapAnywhere() {
  engine::Point at = anywhere();
  auto& input = m_game.engine().input();
  input.queueTouch(engine::TouchPhase::Began, 0, at.x, at.y);
  tick();
  input.queueTouch(engine::TouchPhase::Ended, 0, at.x, at.y);
  tick();
}

// Aims from the ball in any direction and strength, and lets go.
void RandomPlayer::shoot() {
  Game& game = m_game.game();
  if (!game.player || !game.player->ball()) return drag(anywhere(), anywhere());
  engine::Point from = centre(game.player->ball()->contentBounds());
  double angle = m_choices.pick(360) * std::numbers::pi / 180;
  // From 5 to 204 units, so both a slight pull and a long one occur.
  double length = 5 + m_choices.pick(200);
  drag(from, {from.x + length * std::cos(angle), from.y + length * std::sin(angle)});
}

void RandomPlayer::drag(engine::Point from, engine::Point to) {
  auto& input = m_game.engine().input();
  input.queueTouch(engine::TouchPhase::Began, 0, from.x, from.y);
  tick();
  int steps = 1 + static_cast<int>(m_choices.pick(8));
  for (int step = 1; step <= steps; ++step) {
    // With four steps f is 0.25, 0.5, 0.75 and 1, so the last move arrives at the end point before
    // the finger lifts.
    double f = static_cast<double>(step) / steps;
    input.queueTouch(engine::TouchPhase::Moved, 0, from.x + (to.x - from.x) * f,
                     from.y + (to.y - from.y) * f);
    // Now and then the back key (or the pause it brings) comes in the middle of the aim.
    if (m_choices.pick(16) == 0) input.queueKey("back", engine::KeyPhase::Down);
    tick();
  }
  bool cancelled = m_choices.pick(12) == 0;
  input.queueTouch(cancelled ? engine::TouchPhase::Cancelled : engine::TouchPhase::Ended, 0, to.x,
                   to.y);
  // Sent even when no step pressed the key, so that a press made during the aim is not left held.
  input.queueKey("back", engine::KeyPhase::Up);
  tick();
}

void RandomPlayer::back() {
  auto& input = m_game.engine().input();
  input.queueKey("back", engine::KeyPhase::Down);
  tick(1 + static_cast<int>(m_choices.pick(2)));
  input.queueKey("back", engine::KeyPhase::Up);
  tick();
}

void RandomPlayer::otherKey() {
  static constexpr const char* kKeys[] = {"escape", "space", "return", "left shift", "a"};
  const char* key = kKeys[m_choices.pick(std::size(kKeys))];
  auto& input = m_game.engine().input();
  input.queueKey(key, engine::KeyPhase::Down);
  tick();
  input.queueKey(key, engine::KeyPhase::Up);
  tick();
}

// Any button, and now and then one the alert does not have.
void RandomPlayer::answer() {
  auto& system = m_game.engine().system();
  const auto& pending = system.pendingAlerts();
  if (pending.empty()) return wait();
  const engine::PendingAlert& alert = pending.front();
  int buttons = static_cast<int>(alert.buttons.size());
  // Buttons count from 1, so with two of them the draw runs from 0 to 3, and 0 and 3 name none.
  int button = static_cast<int>(m_choices.pick(static_cast<unsigned>(buttons) + 2));
  bool exits = alert.title == kExitTitle && button == 1;
  // A drawn "Yes" stands once in m_yesToExitOneIn times on average and otherwise turns into button
  // 2. At 1 there is no second draw and each "Yes" stands.
  if (exits && m_yesToExitOneIn > 1 && m_choices.pick(m_yesToExitOneIn) != 0) button = 2;
  system.answerAlert(alert.id, button);
  tick();
}

void RandomPlayer::wait() {
  tick(1 + static_cast<int>(m_choices.pick(90)));
}

// A second finger comes and goes while the first may be down.
void RandomPlayer::secondFinger() {
  auto& input = m_game.engine().input();
  engine::Point at = anywhere();
  input.queueTouch(engine::TouchPhase::Began, 1, at.x, at.y);
  tick();
  engine::Point to = anywhere();
  input.queueTouch(engine::TouchPhase::Moved, 1, to.x, to.y);
  tick();
  input.queueTouch(engine::TouchPhase::Ended, 1, to.x, to.y);
  tick();
}

engine::Point RandomPlayer::anywhere() {
  // A little beyond the content too: a letterboxed window reports touches in its bands.
  double x = static_cast<double>(m_choices.pick(520)) - 20;
  double y = static_cast<double>(m_choices.pick(360)) - 20;
  return {x, y};
}

void RandomPlayer::tick(int count) {
  for (int i = 0; i < count; ++i) m_game.tick();
}

}  // namespace zumbo
