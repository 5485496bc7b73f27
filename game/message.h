#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/time/stash.h"
#include "engine/time/timers.h"

namespace zumbo {

/// The short texts of play in mid-screen: a main line and a second line 30 points below it,
/// each a black shadow under white text, standing on the stage and removed after their time.
/// Messages appear and vanish at once.
class Message {
 public:
  /// The lines' size in the display font.
  static constexpr double kTextSize = 26;
  /// The widest line the screen shows whole, with a margin at each edge of the 480 points.
  static constexpr double kWidestLine = 456;
  /// The height of a line's panel, and how far the second line stands below the main one.
  static constexpr double kPanelHeight = 30, kSecondLineBelow = 30;

  /// Draws through `display` on its stage, times with `timers`, centres on the content area.
  Message(engine::Display& display, engine::Timers& timers, double contentWidth,
          double contentHeight);
  /// Cancels the pending removals and removes the lines.
  ~Message();
  Message(const Message&) = delete;
  Message& operator=(const Message&) = delete;

  /// Shows `text` as the main line for `duration` ms; cancels every pending removal and
  /// removes the second line at once.
  void displayMessage(const std::string& text, double duration = 1400);
  /// Shows `text` as the second line for `duration` ms; earlier removals still fire.
  void displayMessageExt(const std::string& text, double duration = 1400);
  /// Lines shown from now on stand with the main line's centre at (`x`, `y`) (content points),
  /// the second line below it; `placeInTheMiddle` goes back to mid-screen. Lines already shown
  /// stay.
  void placeAt(double x, double y) {
    m_centreX = x;
    m_centreY = y;
  }
  void placeInTheMiddle() {
    m_centreX = m_contentWidth / 2;
    m_centreY = m_contentHeight / 2;
  }
  /// Removes the main line now; nothing when none is shown.
  void removeMessage();
  /// Removes the second line now; nothing when none is shown.
  void removeMessageExt();

  /// True while the main line is shown.
  bool isMessageShown() const;
  /// True while the second line is shown.
  bool isMessageExtShown() const;
  /// The width of the panel a line of `text` would stand on; 0 for no text.
  double panelWidth(const std::string& text) const;
  /// The panels of the lines that show a text, in content points.
  std::vector<engine::Bounds> shownPanels() const;
  /// The top edge of the highest line that shows a text, in content points; none without one.
  std::optional<double> shownTop() const;

 private:
  struct Line;
  struct Lines;

  void show(Line& line, const std::string& text, double dy);
  /// Removes `line` after `duration` ms, tracked under `name`.
  void scheduleRemoval(const char* name, double duration, Line Lines::*line);

  engine::Display& m_display;
  engine::Timers& m_timers;
  double m_contentWidth;
  double m_contentHeight;
  double m_centreX;
  double m_centreY;
  // Shared with the removal timers, which hold it weakly: an untracked earlier timer of the
  // second line may still fire after this object is gone.
  std::shared_ptr<Lines> m_lines;
  engine::TimerStash m_removals;
};

}  // namespace zumbo
