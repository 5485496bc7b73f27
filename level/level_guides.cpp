/*
 * Owns the helpers a level shows its player and runs the drag hint itself. The constructor makes
 * the arrows, trail and glow at once; showGoals adds the goals card, the hand on the first level
 * and, where it is of use, the hint. From then on a frame listener times the hint, shows it and at
 * last removes it, on the same path the destructor takes.
 */
#include "level/level_guides.h"

#include "engine/system/while_alive.h"
#include "game/game.h"
#include "level/camera.h"

namespace zumbo {

namespace {

// The hint follows the goals card, and stays a few seconds.
constexpr double kHintFromMs = 6500, kHintUntilMs = 13000;
constexpr double kHintAbove = 26;
constexpr int kFirstLevel = 1;
constexpr DeviceWords kHintWords{.touch = "Drag the sky to look around the level",
                                 .keyboard = "Hold W, A, S or D to look around the level",
                                 .gamepad = "Tilt the right stick to look around the level"};

}  // namespace

std::shared_ptr<LevelGuides> LevelGuides::create(Game& game, const Camera& camera) {
  return std::make_shared<LevelGuides>(Token{}, game, camera);
}

LevelGuides::LevelGuides(Token, Game& game, const Camera& camera)
    : m_game(game),
      m_camera(camera),
      m_arrows(OffscreenArrows::create(game)),
      m_trail(ShotTrail::create(game)),
      m_glow(ReadyGlow::create(game)) {
  // What earlier runs of the game stored, with what this one has learnt since.
  m_game.learnt = m_game.learnt | m_game.store.playMemory().learnt;
}

LevelGuides::~LevelGuides() {
  removeDragHint();
}

void LevelGuides::showGoals(const LevelRecord& row, int level, double x, double y) {
  m_card = GoalsCard::create(m_game, row, x, y);
  if (level == kFirstLevel && !m_hand) m_hand = ShotHand::create(m_game);
  bool largerThanTheScreen = m_game.world_W > m_game.W || m_game.world_H > m_game.H;
  bool learnt = m_game.learnt.view_drag || m_camera.hasDraggedView();
  // A second call while the hint is still there keeps the running one and its clock.
  if (largerThanTheScreen && !learnt && !m_dragHint) makeDragHint();
}

void LevelGuides::makeDragHint() {
  auto& display = m_game.engine.display();
  m_dragHint = display.newGroup();
  m_dragHint->x = m_game.W / 2;
  m_dragHint->y = m_game.H - kHintAbove;
  m_dragHint->isVisible = false;
  m_dragHintWords = DeviceHint::create(m_game, *m_dragHint, kHintWords);
  // Negative until the listener's first frame, so the hint's age counts from a frame's time and
  // not from this call.
  m_hintSince = -1;
  m_hintListener = m_game.engine.frameListeners().add(engine::whileAlive(
      *this, [](LevelGuides& self, const engine::FrameEvent& e) { self.showDragHint(e.time); }));
}

void LevelGuides::showDragHint(double now) {
  if (m_hintSince < 0) m_hintSince = now;
  double age = now - m_hintSince;
  // A first frame at 2000 shows the hint from 8500 and removes it at 15000. Removal resets
  // m_dragHint, so it must return before the line below.
  if (m_camera.hasDraggedView() || age >= kHintUntilMs) return removeDragHint();
  m_dragHint->isVisible = age >= kHintFromMs && !m_game.game_paused;
}

// Works in every state, since the destructor also calls it when no hint was made or it is already
// gone; 0 stands for no listener.
void LevelGuides::removeDragHint() {
  if (m_hintListener) m_game.engine.frameListeners().remove(m_hintListener);
  m_hintListener = 0;
  if (m_dragHint) m_dragHint->removeSelf();
  m_dragHint.reset();
  m_dragHintWords.reset();
}

}  // namespace zumbo
