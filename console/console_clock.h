#pragma once

#include <memory>

#include "engine/display/display.h"
#include "engine/display/group.h"

namespace zumbo {

/// The time left on the console, beside the pause button: minutes and seconds in white on a
/// dark plate, red once little time is left, since every star of the level needs some.
class ConsoleClock {
 public:
  /// Builds the clock at (x, y) on the stage for a level of `limit` seconds.
  ConsoleClock(engine::Display& display, double x, double y, int limit);
  ~ConsoleClock();
  ConsoleClock(const ConsoleClock&) = delete;
  ConsoleClock& operator=(const ConsoleClock&) = delete;

  /// Shows `seconds` left.
  void show(int seconds);
  /// The clock is red: at most this many seconds are left.
  bool isWarning() const { return m_warning; }
  /// The text shown, "0:45".
  std::string text() const;
  /// Removes it from the screen; again does nothing.
  void remove();

  /// The seconds from which the clock is red for a level of `limit` seconds: the last ten, or
  /// the last half of a shorter level.
  static int warningFrom(int limit);
  /// "M:SS" of `seconds`.
  static std::string format(int seconds);

 private:
  engine::GroupPtr m_group;
  std::shared_ptr<engine::Text> m_shadow;
  std::shared_ptr<engine::Text> m_text;
  int m_warningFrom;
  bool m_warning = false;
};

}  // namespace zumbo
