#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/event_log.h"
#include "game/fonts.h"
#include "game/game.h"
#include "game/levels.h"
#include "engine/display/text.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"
#include "ui/button.h"

namespace zumbo::screen_testing {

/// The game's images, sounds and music, with level files only for the levels asked for: the
/// screens offer a level only when its file is there.
class Resources {
 public:
  explicit Resources(const std::vector<int>& levelsWithFiles) {
    for (const char* folder : {"images", "sounds", "music"})
      std::filesystem::create_directory_symlink(
          std::filesystem::path(engine::TestRuntime::repositoryAssets()) / folder,
          std::filesystem::path(m_dir.path()) / folder);
    for (int level : levelsWithFiles)
      if (const LevelRecord* record = levels::record(level))
        m_dir.write("levels/" + std::string(record->name) + ".ptss", "");
  }
  const std::string& path() const { return m_dir.path(); }

 private:
  engine::TempDir m_dir;
};

/// Every level of the table, for resources that hold them all.
inline std::vector<int> allLevels() {
  std::vector<int> all;
  for (int n = 1; n <= levels::count(); ++n) all.push_back(n);
  return all;
}

struct ScreenFixtureOptions {
  std::vector<int> levelsWithFiles = allLevels();
  engine::RenderMode mode = engine::RenderMode::None;
  double contentScale = 1;
  zumbo::BuildFlags flags;  ///< the desktop's edition unless a test names another
};

/// A game on a headless engine with a fresh store, the game's fonts, its sound table and an
/// event log, ready for a screen.
class ScreenFixture {
 public:
  explicit ScreenFixture(ScreenFixtureOptions options = {})
      : m_resources(options.levelsWithFiles),
        rt({.mode = options.mode,
            .contentScale = options.contentScale,
            .resourceDir = m_resources.path()}),
        game(rt.engine(), {.flags = options.flags}) {
    registerGameFonts(rt.engine().display().fonts(), rt.engine().display().resources());
    game.events = std::make_shared<EventLog>([] { return 0LL; });
    game.ts_settings.levelsSubfolder = "levels";  // as the level module sets it
    EXPECT_TRUE(game.store.create());
    game.sounds.load();
  }

  /// Lets a slide of 200 ms run to its end.
  void settle() { rt.advanceMs(250); }
  /// Taps the centre of a button as it stands on screen.
  void tap(const ButtonPtr& button) {
    ASSERT_TRUE(button);
    engine::Bounds box = button->contentBounds();
    rt.tap((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    rt.ticks(2);
  }
  /// A touch from one point to another, as a swipe over the screen.
  void swipe(engine::Point from, engine::Point to) {
    rt.touch(engine::TouchPhase::Began, from.x, from.y);
    rt.ticks(1);
    rt.touch(engine::TouchPhase::Moved, (from.x + to.x) / 2, (from.y + to.y) / 2);
    rt.ticks(1);
    rt.touch(engine::TouchPhase::Ended, to.x, to.y);
    rt.ticks(2);
  }

 private:
  Resources m_resources;

 public:
  engine::TestRuntime rt;
  Game game;
};

/// Every text drawn inside `group`, each once (a caption's shadow and outline repeat it).
inline std::set<std::string> textsOf(const engine::Group& group) {
  std::set<std::string> texts;
  for (const auto& child : group.children()) {
    if (auto* text = dynamic_cast<const engine::Text*>(child.get()))
      texts.insert(text->text());
    else if (auto* inner = dynamic_cast<const engine::Group*>(child.get()))
      texts.merge(textsOf(*inner));
  }
  return texts;
}

/// The text objects showing exactly `text` inside `group`, top layers last.
inline std::vector<const engine::Text*> textObjects(const engine::Group& group,
                                                    const std::string& text) {
  std::vector<const engine::Text*> found;
  for (const auto& child : group.children()) {
    if (auto* t = dynamic_cast<const engine::Text*>(child.get())) {
      if (t->text() == text) found.push_back(t);
    } else if (auto* inner = dynamic_cast<const engine::Group*>(child.get())) {
      auto more = textObjects(*inner, text);
      found.insert(found.end(), more.begin(), more.end());
    }
  }
  return found;
}

}  // namespace zumbo::screen_testing
