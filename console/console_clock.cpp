/*
 * Draws the remaining time as two copies of one text, a black shadow and a coloured front, over a
 * plate in a single group. The constructor builds everything and fixes the warning threshold from
 * the limit; after that, show() is the one place that changes the texts, the colour and the
 * warning flag. Once remove() has dropped the handles, show() does nothing and text() is empty.
 */
#include "console/console_clock.h"

#include <algorithm>
#include <cstdio>

#include "console/hud_layout.h"
#include "engine/text/anchored_text.h"

namespace zumbo {

namespace {

constexpr double kTextSize = 15;
constexpr double kPlateHeight = 22;
constexpr double kPlateAlpha = 0.55;
constexpr int kWarningSeconds = 10;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0.25, 0.2, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

}  // namespace

ConsoleClock::ConsoleClock(engine::Display& display, double x, double y, int limit)
    : m_group(display.newGroup()), m_warningFrom(warningFrom(limit)) {
  m_group->x = x;
  m_group->y = y;
  double half = hud::kClockHalfWidth;
  // Children are placed around the group's origin, so (x, y) is the clock's centre: the plate runs
  // from -24 to 24 and from -11 to 11.
  auto plate = display.newRect(m_group.get(), -half, -kPlateHeight / 2, 2 * half, kPlateHeight);
  plate->fillColor = kBlack;
  plate->alpha = kPlateAlpha;
  engine::AnchoredTextSpec form{.text = format(limit),
                                .x = 1,
                                .y = 1,
                                .font = engine::FontLibrary::kSystemBold,
                                .size = kTextSize,
                                .color = kBlack,
                                .parent = m_group.get()};
  // The shadow is made before the white text, one point right and down, so that the front text
  // covers it.
  m_shadow = engine::newAnchoredText(display, form);
  form.x = form.y = 0;
  form.color = kWhite;
  m_text = engine::newAnchoredText(display, form);
  // A level without a time limit has nothing to count down.
  m_group->isVisible = limit > 0;
}

ConsoleClock::~ConsoleClock() {
  remove();
}

int ConsoleClock::warningFrom(int limit) {
  // Integer division rounds down: a limit of 60 gives 10, a limit of 15 gives 7.
  return std::min(kWarningSeconds, limit / 2);
}

std::string ConsoleClock::format(int seconds) {
  // Without the clamp, -5 would print as "0:-5".
  seconds = std::max(seconds, 0);
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

void ConsoleClock::show(int seconds) {
  if (!m_text) return;
  m_warning = seconds <= m_warningFrom;
  m_text->setText(format(seconds));
  m_shadow->setText(format(seconds));
  m_text->color = m_warning ? kRed : kWhite;
}

std::string ConsoleClock::text() const {
  return m_text ? m_text->text() : "";
}

void ConsoleClock::remove() {
  if (m_group) m_group->removeSelf();
  m_group.reset();
  m_text.reset();
  m_shadow.reset();
}

}  // namespace zumbo
