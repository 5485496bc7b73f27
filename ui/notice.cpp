/*
 * Puts a small framed message at the top of the stage and takes it down after kShownMs. show
 * builds the group, then starts a frame listener that keeps it in front and a timer that ends in
 * remove. The same remove serves the timer, the next show and the destructor, and a set m_group
 * marks a notice as shown.
 */
#include "ui/notice.h"

#include "engine/display/shapes.h"
#include "engine/system/while_alive.h"
#include "engine/text/anchored_text.h"
#include "game/display_text.h"
#include "game/game.h"

namespace zumbo {

namespace {

// Above the boards' titles (y 55), over the rim of the board only.
constexpr double kWidth = 330, kHeight = 36, kTop = 3;

}  // namespace

std::shared_ptr<Notice> Notice::create(Game& game) {
  return std::make_shared<Notice>(Token{}, game);
}

Notice::Notice(Token, Game& game) : m_game(game) {}

Notice::~Notice() {
  remove();
}

void Notice::show(const std::string& title, const std::string& detail) {
  // The old timer must go before a new notice starts: one shown 3 seconds after another would
  // otherwise vanish after 2.
  remove();
  auto& display = m_game.engine.display();
  m_group = display.newGroup();
  m_title = title;
  double left = (m_game.W - kWidth) / 2;
  auto board = display.newRect(m_group.get(), left, kTop, kWidth, kHeight);
  board->fillColor = {0.12, 0.07, 0.02, 0.85};
  board->strokeColor = {1, 0.78, 0.25, 1};
  board->strokeWidth = 2;
  m_group->insert(displayText(display, title, m_game.W / 2, kTop + 12, 13, true));
  engine::newAnchoredText(display, {.text = detail,
                                    .x = m_game.W / 2,
                                    .y = kTop + 27,
                                    .size = 9,
                                    .color = {1, 0.93, 0.8, 1},
                                    .parent = m_group.get()});
  // Screens that come later are put on top of the stage; the notice stays above them.
  m_keepOnTop = m_game.engine.frameListeners().add(engine::whileAlive(*this, &Notice::keepOnTop));
  m_timers.store("remove", m_game.engine.timers().performWithDelay(
                               kShownMs, engine::whileAlive(*this, &Notice::remove)));
}

void Notice::keepOnTop() {
  auto& stage = m_game.engine.stage();
  // The last child is the front one. The test leaves the stage's order alone on frames where the
  // notice is already there.
  if (m_group && !stage.children().empty() && stage.children().back() != m_group)
    m_group->toFront();
}

void Notice::remove() {
  // Each step copes with having nothing to undo, so remove may run when no notice is shown. A
  // listener id of 0 means none is registered.
  m_timers.cancelAll();
  if (m_keepOnTop) m_game.engine.frameListeners().remove(m_keepOnTop);
  m_keepOnTop = 0;
  if (m_group) m_group->removeSelf();
  m_group.reset();
  m_title.clear();
}

}  // namespace zumbo
