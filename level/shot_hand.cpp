#include "level/shot_hand.h"

#include <algorithm>
#include <cmath>

#include "engine/system/while_alive.h"
#include "game/game.h"
#include "level/ball_waiting.h"

namespace zumbo {

namespace {

// One stroke: press on the ball, drag the way the shot is to go (up and to the right), lift.
constexpr double kPressMs = 300, kDragMs = 900, kRestMs = 600;
constexpr double kDragX = 80, kDragY = -30;
constexpr double kIdleMs = 5000;
constexpr double kTipRadius = 10;
// The keys' and the stick's pictures stand this far above the ball, this far in from the
// screen's sides; they reach this far up and down from their centre.
constexpr double kGlyphAbove = 56, kGlyphMargin = 64, kGlyphUp = 22, kGlyphDown = 38;
// Clear of the console's toolbar, and of a message's lines.
constexpr double kConsoleBottom = 50, kGlyphGap = 6;

}  // namespace

std::shared_ptr<ShotHand> ShotHand::create(Game& game) {
  auto hand = std::make_shared<ShotHand>(Token{}, game);
  hand->m_listener = game.engine.frameListeners().add(engine::whileAlive(
      *hand, [](ShotHand& self, const engine::FrameEvent& e) { self.onFrame(e.time); }));
  return hand;
}

ShotHand::ShotHand(Token, Game& game) : m_game(game) {
  auto& display = game.engine.display();
  m_group = display.newGroup();
  m_group->isVisible = false;
  // The path of the drag, then the fingertip that follows it.
  m_touchStroke = display.newGroup(m_group.get());
  auto path = display.newLine(m_touchStroke.get(), {0, 0}, {kDragX, kDragY});
  path->color = {1, 1, 1, 0.6};
  path->width = 2;
  m_finger = display.newGroup(m_touchStroke.get());
  auto tip = display.newCircle(m_finger.get(), 0, 0, kTipRadius);
  tip->fillColor = {1, 1, 1, 1};
  tip->strokeColor = {0.2, 0.2, 0.3, 1};
  tip->strokeWidth = 2;
  tip->alpha = 0.85;
  m_glyphs = std::make_unique<ShotGlyphs>(display, *m_group);
}

ShotHand::~ShotHand() {
  m_game.engine.frameListeners().remove(m_listener);
  m_group->removeSelf();
}

void ShotHand::onFrame(double now) {
  const Player* player = m_game.player.get();
  bool waiting = ballWaitsForAShot(m_game);
  if (player && (player->isAiming() || player->isInFlight())) m_game.learnt.shot = true;
  // The keys' aim shows its own arrow: the player is aiming already.
  bool keysAim = player && player->arrow && player->arrow->isVisible;
  if (!waiting || keysAim) {
    m_idleSince = -1;
    m_group->isVisible = false;
    return;
  }
  if (m_idleSince < 0) m_idleSince = now;
  double waited = now - m_idleSince;
  // Before the first shot at once, later only after the ball has waited a while.
  if (m_game.learnt.shot && waited < kIdleMs) return;
  engine::Point ball = player->screenPosition();
  m_group->isVisible = true;
  m_group->x = ball.x;
  m_group->y = ball.y;
  showStroke(m_game.engine.input().lastDevice(), std::fmod(waited, kPressMs + kDragMs + kRestMs),
             ball);
}

void ShotHand::showStroke(engine::InputDevice device, double t, engine::Point ball) {
  double k = t < kPressMs ? 0 : std::min(1.0, (t - kPressMs) / kDragMs);
  bool letGo = t >= kPressMs + kDragMs;
  m_shownFor = device;
  m_touchStroke->isVisible = device == engine::InputDevice::Touch;
  m_finger->x = kDragX * k;
  m_finger->y = kDragY * k;
  m_finger->alpha = letGo ? 0.3 : 1;
  double x = std::clamp(ball.x, kGlyphMargin, m_game.W - kGlyphMargin);
  m_glyphs->placeAt(x - ball.x, glyphY(ball) - ball.y);
  m_glyphs->show(device, k, letGo);
}

double ShotHand::glyphY(engine::Point ball) const {
  // Above the ball, and above the lines of a message standing over it (the start titles, with
  // the goals under them); below the ball when the console leaves no room up there.
  double above = ball.y - kGlyphAbove;
  if (auto top = m_game.message.shownTop(); top && *top < ball.y)
    above = std::min(above, *top - kGlyphGap - kGlyphDown);
  return above - kGlyphUp >= kConsoleBottom ? above : ball.y + kGlyphAbove;
}

}  // namespace zumbo
