#include "ui/credit.h"

#include "game/game.h"
#include "game/display_text.h"

namespace zumbo {

std::shared_ptr<Credit> Credit::create(Game& game, ScreenCallback callback) {
  return Screen::make<Credit>(game, std::move(callback));
}

Credit::Credit(Game& game, ScreenCallback callback)
    : BoardScreen(game, "credit"), m_callback(std::move(callback)) {}

void Credit::build() {
  buildBoard();
  addCloseButton([this] { m_callback(5); });
  addTitle("CREDITS");
  line1 = addLine("\xC2\xA9 2012 Zumbo Games", 120);
  line2 = addLine("All rights reserved.", 142);
  line3 = addLine("Thanks for playing.", 190);
}

engine::GroupPtr Credit::addLine(const std::string& text, double y) {
  auto line = displayText(m_game.engine.display(), text, m_game.W / 2, y, 16, true, true);
  m_group->insert(line);
  return line;
}

}  // namespace zumbo
