/*
 * Fills the common menu board with fixed lines of credits and reports the close button's release
 * to the caller as kClose. The board goes up first, so the lines inserted after it lie above it.
 */
#include "ui/credit.h"

#include "game/display_text.h"
#include "game/game.h"

namespace zumbo {

namespace {

// A little smaller than the notice, so the three licences fit the board under it.
constexpr double kLicenceSize = 14;

}  // namespace

std::shared_ptr<Credit> Credit::create(Game& game, ScreenCallback callback) {
  return Screen::make<Credit>(game, std::move(callback));
}

Credit::Credit(Game& game, ScreenCallback callback)
    : BoardScreen(game, "credit"), m_callback(std::move(callback)) {}

void Credit::build() {
  buildBoard();
  addCloseButton(whileShown(*this, [](Credit& credit) { credit.m_callback(kClose); }));
  addTitle("CREDITS");
  // The space after the escapes matters: a hex escape takes in every hex digit that follows it, so
  // a digit placed there would change the character.
  copyright = addLine("\xC2\xA9 2012 Zumbo Games", 102, 16);
  licences = {addLine("Code: MIT licence", 128, kLicenceSize),
              addLine("Art, sound, levels: CC BY 4.0", 148, kLicenceSize),
              addLine("Fonts: Cherry Bomb (SIL OFL), DejaVu Sans", 168, kLicenceSize)};
  thanks = addLine("Thanks for playing.", 206, 16);
}

engine::GroupPtr Credit::addLine(const std::string& text, double y, double size) {
  auto line = displayText(m_game.engine.display(), text, m_game.W / 2, y, size, true, true);
  m_group->insert(line);
  return line;
}

}  // namespace zumbo
