#include "ui/alert_board.h"

#include <algorithm>

#include "engine/system/while_alive.h"
#include "game/device_keys.h"
#include "game/event_log.h"
#include "game/game.h"
#include "game/display_text.h"
#include "game/fonts.h"
#include "game/images.h"
#include "ui/scene_event.h"

namespace zumbo {

namespace {

constexpr double kEdge = 10;            // kept clear around the board
constexpr double kPadding = 22;         // inside the board, around its contents
constexpr double kGap = 10;             // between title, message and buttons
constexpr double kTitleHeight = 24;
constexpr double kButtonHeight = 32;
constexpr double kButtonGap = 8;
constexpr double kCaptionPadding = 28;  // a caption's room inside its button
constexpr double kNarrowest = 260;
constexpr engine::Color kDim{0, 0, 0, 0.55f};

double widthOf(const engine::DisplayObject& object) {
  return object.contentBounds().width();
}

}  // namespace

AlertLayout layOutAlert(double contentWidth, double contentHeight, double titleWidth,
                        double messageHeight, const std::vector<double>& captionWidths) {
  AlertLayout layout;
  double widest = contentWidth - 2 * kEdge;
  double inner = std::min(widest - 2 * kPadding,
                          std::max({titleWidth, AlertBoards::kMessageWidth, kNarrowest}));
  std::size_t n = std::max<std::size_t>(captionWidths.size(), 1);
  double caption = 0;
  for (double w : captionWidths) caption = std::max(caption, w);
  double inRow = (inner - kButtonGap * static_cast<double>(n - 1)) / static_cast<double>(n);
  bool row = caption + kCaptionPadding <= inRow;
  layout.buttonWidth = row ? inRow : std::min(inner, std::max(caption + kCaptionPadding, 200.0));
  layout.buttonHeight = kButtonHeight;
  std::size_t rows = row ? 1 : n;
  double buttonsHeight =
      static_cast<double>(rows) * kButtonHeight + static_cast<double>(rows - 1) * kButtonGap;
  // The message gives way first: a board never leaves the screen.
  double fixed = 2 * kPadding + kTitleHeight + 2 * kGap + buttonsHeight;
  double message = std::min(messageHeight, contentHeight - 2 * kEdge - fixed);
  layout.boardWidth = inner + 2 * kPadding;
  layout.boardHeight = fixed + std::max(0.0, message);
  double top = (contentHeight - layout.boardHeight) / 2;
  layout.titleY = top + kPadding + kTitleHeight / 2;
  layout.messageY = top + kPadding + kTitleHeight + kGap + std::max(0.0, message) / 2;
  double buttonsTop = top + layout.boardHeight - kPadding - buttonsHeight;
  for (std::size_t i = 0; i < captionWidths.size(); ++i) {
    double step = static_cast<double>(i);
    if (row) {
      double left = contentWidth / 2 - inner / 2;
      layout.buttons.push_back({left + layout.buttonWidth / 2 + step * (layout.buttonWidth + kButtonGap),
                                buttonsTop + kButtonHeight / 2});
    } else {
      layout.buttons.push_back(
          {contentWidth / 2, buttonsTop + kButtonHeight / 2 + step * (kButtonHeight + kButtonGap)});
    }
  }
  return layout;
}

std::shared_ptr<AlertBoards> AlertBoards::create(Game& game) {
  auto boards = std::make_shared<AlertBoards>(Token{}, game);
  boards->m_frameListener =
      game.engine.frameListeners().add(engine::whileAlive(*boards, &AlertBoards::onFrame));
  return boards;
}

AlertBoards::AlertBoards(Token, Game& game) : m_game(game), m_focus(FocusRing::create(game)) {
  game.engine.system().drawAlertsInGame(true);
}

AlertBoards::~AlertBoards() {
  m_game.engine.frameListeners().remove(m_frameListener);
  close();
  m_game.engine.system().drawAlertsInGame(false);
}

void AlertBoards::onFrame() {
  const auto& pending = m_game.engine.system().pendingAlerts();
  if (pending.empty()) {
    close();
    return;
  }
  if (pending.front().id != m_shownId) show(pending.front());
  // Above whatever came after it: a screen sliding in stays beneath the question.
  auto& stage = m_game.engine.stage();
  if (m_board && stage.indexOf(m_board.get()) != stage.numChildren()) stage.insert(m_board);
}

bool AlertBoards::onKey(const engine::KeyEvent& event) {
  // A key let go passes on: whoever saw it go down hears it come up.
  if (!m_board || event.phase != engine::KeyPhase::Down) return false;
  if (isBackKey(event.keyName)) {
    answer(static_cast<int>(m_buttons.size()));
    return true;
  }
  m_focus->onKey(event, *m_board);
  return true;
}

void AlertBoards::answer(int button) {
  int id = m_shownId;
  close();
  // The board's answer is the player's touch or key, which a replay has already: no line of
  // its own, or a replay would answer twice.
  m_game.engine.system().answerAlertInGame(id, button);
}

void AlertBoards::close() {
  if (m_board) m_board->removeSelf();
  m_board.reset();
  m_buttons.clear();
  m_shownId = 0;
}

void AlertBoards::show(const engine::PendingAlert& alert) {
  close();
  auto& display = m_game.engine.display();
  m_board = display.newGroup();
  m_shownId = alert.id;
  // The dimmed screen takes every touch: the game waits for the answer.
  auto dim = display.newRect(m_board.get(), 0, 0, m_game.W, m_game.H);
  dim->fillColor = kDim;
  dim->addTouchListener([](const engine::TouchEvent&) { return true; });

  auto title = displayText(display, alert.title, 0, 0, kTitleSize, true, true);
  auto message = displayText(display, alert.message, 0, 0, kMessageSize, false, false,
                             engine::TextAlign::Center, kMessageWidth);
  std::vector<double> captions;
  for (const auto& text : alert.buttons) {
    auto caption = displayText(display, text, 0, 0, kCaptionSize);
    captions.push_back(widthOf(*caption));
  }
  double messageHeight = alert.message.empty() ? 0 : message->contentBounds().height();
  AlertLayout layout = layOutAlert(m_game.W, m_game.H, widthOf(*title), messageHeight, captions);
  auto board = newImage(m_game, m_board.get(), "menu_board.png", layout.boardWidth,
                        layout.boardHeight);
  if (board) {
    board->x = m_game.W / 2;
    board->y = m_game.H / 2;
  }
  addText(alert, layout, title, message);
  addButtons(alert, layout);
  logBoard(alert);
}

// Where the board put its buttons, for whoever plays from the log (tests tap them there). Not
// a `scene`: the screen beneath stays the one shown.
void AlertBoards::logBoard(const engine::PendingAlert& alert) {
  if (!m_game.events) return;
  m_game.events->write("alert_board", {{"title", alert.title},
                                       {"buttons", EventLog::Raw{buttonsJson(*m_board)}}});
}

void AlertBoards::addText(const engine::PendingAlert& alert, const AlertLayout& layout,
                          engine::GroupPtr title, engine::GroupPtr message) {
  m_board->insert(title);
  title->x = m_game.W / 2;
  title->y = layout.titleY;
  if (alert.message.empty()) return;
  m_board->insert(message);
  // The wrapped lines start at the box's top: the box is placed by its centre.
  engine::Bounds box = message->contentBounds();
  message->x = m_game.W / 2 - (box.xMin + box.xMax) / 2;
  message->y = layout.messageY - (box.yMin + box.yMax) / 2;
}

void AlertBoards::addButtons(const engine::PendingAlert& alert, const AlertLayout& layout) {
  for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
    auto options = imageButton("menu_button_1-1.png", "menu_button_1-2.png", layout.buttonWidth,
                               layout.buttonHeight);
    options.text = alert.buttons[i];
    options.font = kDisplayFont;
    options.size = kCaptionSize;
    options.multiClick = true;
    options.x = layout.buttons[i].x;
    options.y = layout.buttons[i].y;
    int index = static_cast<int>(i) + 1;
    options.onRelease = engine::whileAlive(*this, [index](AlertBoards& boards) {
      boards.answer(index);
      return true;
    });
    m_buttons.push_back(newButton(m_game, m_board.get(), std::move(options)));
  }
}

}  // namespace zumbo
