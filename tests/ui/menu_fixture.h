#pragma once

#include <memory>
#include <string>

#include "game/event_log.h"
#include "game/fonts.h"
#include "game/game.h"
#include "engine/testing/test_runtime.h"

namespace zumbo {

/// A game on a test runtime with the display font and an event log.
struct MenuFixture {
  explicit MenuFixture(engine::TestRuntimeOptions options = {}, GameOptions gameOptions = {})
      : rt(options), game(rt.engine(), gameOptions) {
    registerGameFonts(rt.engine().display().fonts(), rt.engine().display().resources());
    game.events = std::make_shared<EventLog>([this] { return ticks; });
  }
  void advanceMs(double ms) {
    double end = rt.engine().clock().ms() + ms;
    while (rt.engine().clock().ms() + 1e-9 < end) {
      rt.ticks(1);
      ++ticks;
    }
  }

  engine::TestRuntime rt;
  Game game;
  long long ticks = 0;
};

}  // namespace zumbo
