#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/shell.h"
#include "engine/testing/test_runtime.h"
#include "game/event_log.h"
#include "game/game.h"
#include "tests/services/recording_bridge.h"
#include "ui/button.h"

namespace zumbo {

/// A game on a test runtime, launched through the shell, with a recording advertising bridge
/// and the device log kept.
class ShellFixture {
 public:
  explicit ShellFixture(GameOptions options = {}, engine::TestRuntimeOptions runtime = {})
      : m_rt(std::move(runtime)), m_game(m_rt.engine(), options) {
    m_game.events = std::make_shared<EventLog>([this] { return m_ticks; });
  }

  void launch() {
    m_shell = Shell::create(m_game, ShellOptions{.bridge = &m_bridge, .deviceLog = &m_deviceLog});
  }
  /// Launched and past the first menu's slide.
  void launchToMainMenu() {
    launch();
    advanceMs(1000);
  }
  void advanceMs(double ms) {
    double end = m_rt.engine().clock().ms() + ms;
    while (m_rt.engine().clock().ms() + 1e-9 < end) tick();
  }
  void tick() {
    if (beforeTick) beforeTick();
    m_rt.ticks(1);
    ++m_ticks;
  }
  /// The back key pressed and let go, then the slides settled.
  void back() {
    m_rt.key("back", engine::KeyPhase::Down);
    tick();
    m_rt.key("back", engine::KeyPhase::Up);
    advanceMs(400);
  }
  /// A tap on the button of the current screen with this caption or image name; false when
  /// there is none.
  bool tap(const std::string& name) {
    auto screen = m_shell->currentScreen();
    if (!screen) return false;
    const Button* button = find(*screen->group(), name);
    if (!button) return false;
    auto box = button->contentBounds();
    m_rt.touch(engine::TouchPhase::Began, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    tick();
    m_rt.touch(engine::TouchPhase::Ended, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    tick();
    return true;
  }
  /// Taps and lets the slides (and a level's 200 ms) settle.
  bool choose(const std::string& name) {
    bool found = tap(name);
    advanceMs(500);
    return found;
  }
  const std::string& scene() const { return m_game.current_scene; }
  const std::string& previous() const { return m_game.previous_scene; }

  static const Button* find(const engine::Group& group, const std::string& name) {
    for (const auto& child : group.children()) {
      if (auto* b = dynamic_cast<const Button*>(child.get()); b && b->sceneName() == name) return b;
      if (auto* g = dynamic_cast<const engine::Group*>(child.get()))
        if (const Button* found = find(*g, name)) return found;
    }
    return nullptr;
  }

  /// Called before each tick runs (a replay recorder's hook).
  std::function<void()> beforeTick;
  engine::TestRuntime m_rt;
  Game m_game;
  RecordingBridge m_bridge;
  std::ostringstream m_deviceLog;
  std::shared_ptr<Shell> m_shell;
  long long m_ticks = 0;
};

}  // namespace zumbo
