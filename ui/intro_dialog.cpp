/*
 * Shows the story over the level and keeps itself alive through its own group: the group's data
 * holds the owning pointer, so removing the group lets the dialog go. Opening dims the level and
 * records the scene change before the parts are added. Closing and dismissing take the parts down
 * the same way and share one flag, so whichever comes first makes the other do nothing.
 */
#include "ui/intro_dialog.h"

#include "game/game.h"
#include "ui/board.h"
#include "game/display_text.h"
#include "ui/scene_event.h"

namespace zumbo {

namespace {

constexpr const char* kSceneName = "Intro_dialog";
constexpr double kFirstLineY = 105, kBlockY = 150, kLineStep = 22;

// Hangs on the dialog's group: the dialog lives while the group is on the stage.
struct DialogHold {
  std::shared_ptr<IntroDialog> dialog;
};

}  // namespace

std::shared_ptr<IntroDialog> IntroDialog::open(Game& game, std::function<void()> onClosed,
                                               DimLevel dimLevel) {
  auto dialog = std::make_shared<IntroDialog>(game, std::move(onClosed), std::move(dimLevel));
  // Building waits until the shared pointer exists, because build() calls weak_from_this(), which
  // is still empty inside the constructor.
  dialog->build();
  dialog->group->data<DialogHold>().dialog = dialog;
  return dialog;
}

IntroDialog::IntroDialog(Game& game, std::function<void()> onClosed, DimLevel dimLevel)
    : group(game.engine.display().newGroup()),
      m_game(game),
      m_onClosed(std::move(onClosed)),
      m_dimLevel(std::move(dimLevel)) {}

void IntroDialog::build() {
  dimLevel(true);
  m_game.previous_scene = m_game.current_scene;
  m_game.current_scene = kSceneName;
  noads = board::addAdFreeButton(m_game, *group, m_transitions);
  board = board::addBoard(m_game, *group);
  logo = board::addLogo(m_game);
  // The button is owned by the dialog, so a shared pointer in its handler would make a cycle that
  // never frees either.
  std::weak_ptr<IntroDialog> weak = weak_from_this();
  buttonClose = board::addCloseButton(m_game, *group, [weak](const engine::TouchEvent&) {
    if (auto self = weak.lock()) self->close();
    return true;
  });
  // Three spaces before the title, two after.
  title = board::addTitle(m_game, *group, " THE STORY");
  auto& display = m_game.engine.display();
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    double y = i == 0 ? kFirstLineY : kBlockY + kLineStep * static_cast<double>(i - 1);
    lines.push_back(displayText(display, kLines[i], m_game.W / 2, y, 16, true, true));
    group->insert(lines.back());
  }
  logScene(m_game, kSceneName, *group);
}

void IntroDialog::dimLevel(bool dimmed) {
  // Calling an empty std::function throws, and `open` lets the caller leave this one out.
  if (m_dimLevel) m_dimLevel(dimmed);
}

void IntroDialog::removeParts() {
  m_transitions.cancelAll();
  for (auto part :
       std::initializer_list<engine::DisplayObjectPtr>{noads, buttonClose, logo, board, title})
    if (part) part->removeSelf();
  for (auto& line : lines) line->removeSelf();
}

void IntroDialog::close() {
  if (m_closed) return;
  auto keep = shared_from_this();  // removing the group lets go of the dialog's hold
  m_closed = true;
  removeParts();
  m_game.previous_scene = kSceneName;
  m_game.current_scene = "game";
  dimLevel(false);
  // Moved to a local and called last, so the callback runs with the group gone, the level lit and
  // the scene already "game".
  auto onClosed = std::move(m_onClosed);
  group->removeSelf();
  if (onClosed) onClosed();
}

void IntroDialog::dismiss() {
  if (m_closed) return;
  auto keep = shared_from_this();
  m_closed = true;
  removeParts();
  // Frees whatever the callback captured. Unlike close(), this path leaves the scene names and the
  // dimming as they are.
  m_onClosed = nullptr;
  group->removeSelf();
}

}  // namespace zumbo
