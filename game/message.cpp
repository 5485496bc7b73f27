/*
 * Keeps up to two timed lines of text on the display and takes them down when their timers fire. A
 * display call goes through show, which creates a line or rewrites the one already there, and then
 * through scheduleRemoval. The display objects live in one shared Lines record, which the timer
 * callbacks reach only through a weak pointer. The query methods read the same record, so they
 * follow each change at once.
 */
#include "game/message.h"

#include "engine/text/anchored_text.h"
#include "game/display_text.h"

namespace zumbo {

namespace {

constexpr double kExtOffset = Message::kSecondLineBelow;
constexpr double kPanelUnit = 100, kPanelPadding = 10, kPanelAlpha = 0.35;
constexpr const char* kRemoveMessage = "remove_message1400";
constexpr const char* kRemoveMessageExt = "remove_message1400_ext";

}  // namespace

struct Message::Line {
  std::shared_ptr<engine::RectShape> panel;
  std::shared_ptr<engine::Text> shadow;
  std::shared_ptr<engine::Text> front;

  // A line with empty text still counts as shown, because its objects exist; only its panel is
  // hidden.
  bool shown() const { return front != nullptr; }
  // Resetting the pointers marks the line as not shown, so a second call, such as a timer firing
  // after an early removal, does nothing.
  void remove() {
    if (panel) panel->removeSelf();
    if (shadow) shadow->removeSelf();
    if (front) front->removeSelf();
    panel.reset();
    shadow.reset();
    front.reset();
  }
  // The panel as wide as the text, so that the line reads over any sky or piece.
  void fitPanel() {
    if (!panel || !front) return;
    // The panel is drawn 100 wide and scaled: text 180 points wide gives 180 + 20 = 200, so xScale
    // is 2.
    double width = front->text().empty() ? 0 : front->width() + 2 * kPanelPadding;
    panel->isVisible = width > 0;
    panel->xScale = width / kPanelUnit;
  }
};

struct Message::Lines {
  Line main;
  Line ext;
};

Message::Message(engine::Display& display, engine::Timers& timers, double contentWidth,
                 double contentHeight)
    : m_display(display),
      m_timers(timers),
      m_contentWidth(contentWidth),
      m_contentHeight(contentHeight),
      m_centreX(contentWidth / 2),
      m_centreY(contentHeight / 2),
      m_lines(std::make_shared<Lines>()) {}

Message::~Message() {
  // Only tracked timers are cancelled here; this object holds the one lasting strong reference to
  // the lines, so any other timer finds its weak pointer expired.
  m_removals.cancelAll();
  m_lines->main.remove();
  m_lines->ext.remove();
}

void Message::show(Line& line, const std::string& text, double dy) {
  // A line already up is rewritten where it stands, so a placeAt made since then doesn't move it.
  if (line.shown()) {
    line.shadow->setText(text);
    line.front->setText(text);
    line.fitPanel();
    return;
  }
  double y = m_centreY + dy;
  line.panel = m_display.newRect(nullptr, 0, 0, kPanelUnit, kPanelHeight);
  line.panel->fillColor = {0, 0, 0, 1};
  line.panel->alpha = kPanelAlpha;
  line.panel->x = m_centreX;
  line.panel->y = y;
  engine::AnchoredTextSpec form{.text = text,
                                .x = m_centreX + 1,
                                .y = m_centreY + dy + 1,
                                .font = kDisplayFont,
                                .size = kTextSize,
                                .color = {0, 0, 0, 1}};
  line.shadow = engine::newAnchoredText(m_display, form);
  // The form was set one point right and down for the shadow; stepping back centres the white text
  // on the panel.
  form.x -= 1;
  form.y -= 1;
  form.color = {1, 1, 1, 1};
  line.front = engine::newAnchoredText(m_display, form);
  line.fitPanel();
}

void Message::scheduleRemoval(const char* name, double duration, Line Lines::*line) {
  // The callback captures no `this`, only the weak record and which of its two lines to remove.
  std::weak_ptr<Lines> lines = m_lines;
  m_removals.store(name,
                   m_timers.performWithDelay(duration, [lines, line](const engine::TimerEvent&) {
                     if (auto shown = lines.lock()) ((*shown).*line).remove();
                   }));
}

void Message::displayMessage(const std::string& text, double duration) {
  m_removals.cancelAll();
  show(m_lines->main, text, 0);
  // The second line's removal was just cancelled; left alone it would stay for good.
  removeMessageExt();
  scheduleRemoval(kRemoveMessage, duration, &Lines::main);
}

void Message::displayMessageExt(const std::string& text, double duration) {
  show(m_lines->ext, text, kExtOffset);
  // Earlier timers run on: shown at 0 ms and again at 1000 ms, both for 1400, the line goes at
  // 1400, not 2400.
  scheduleRemoval(kRemoveMessageExt, duration, &Lines::ext);
}

void Message::removeMessage() {
  m_lines->main.remove();
}

void Message::removeMessageExt() {
  m_lines->ext.remove();
}

// Measures with a temporary text in the same font and size as show, so the result matches the real
// panel.
double Message::panelWidth(const std::string& text) const {
  if (text.empty()) return 0;
  auto measured =
      engine::newAnchoredText(m_display, {.text = text, .font = kDisplayFont, .size = kTextSize});
  double width = measured->width();
  measured->removeSelf();
  return width + 2 * kPanelPadding;
}

std::vector<engine::Bounds> Message::shownPanels() const {
  std::vector<engine::Bounds> panels;
  for (const Line* line : {&m_lines->main, &m_lines->ext})
    if (line->shown() && line->panel->isVisible) panels.push_back(line->panel->contentBounds());
  return panels;
}

std::optional<double> Message::shownTop() const {
  std::optional<double> top;
  for (const Line* line : {&m_lines->main, &m_lines->ext}) {
    if (!line->shown() || !line->panel->isVisible) continue;
    // A panel's y is its centre, so a main line at 160 has its top at 160 - 15 = 145.
    double edge = line->panel->y - kPanelHeight / 2;
    if (!top || edge < *top) top = edge;
  }
  return top;
}

bool Message::isMessageShown() const {
  return m_lines->main.shown();
}

bool Message::isMessageExtShown() const {
  return m_lines->ext.shown();
}

}  // namespace zumbo
