#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/testing/temp_dir.h"
#include "scene_buttons.h"
#include "tests/shell/shell_fixture.h"

namespace zumbo {

/// The whole game on a test runtime, launched through the shell and driven as a player drives
/// it: buttons found where the latest `scene` event put them, the pause button, shots dragged
/// from the ball, the back key and alert answers.
class PlayedGame : public ShellFixture {
 public:
  explicit PlayedGame(engine::TestRuntimeOptions runtime = {});

  /// Launches and waits for the main menu to arrive.
  void launchToTheMainMenu();
  /// From the main menu: PLAY, level 1, the story closed, and the one shot that wins it with
  /// its three stars; returns at the result board, once its stars have grown.
  void winTheFirstLevel();

  /// Plays the stored three-star run of the level that has just started (a replay of
  /// tests/replay/levels recorded from the level's start) through to its end; false when the
  /// level has none or no level has started.
  bool playStoredRun(int level);

  /// Taps the button of that name on the screen shown, where its `scene` event says it rests,
  /// and lets the slides settle; false (with a failure) when the screen shown has no such
  /// button or logged no scene.
  bool press(const std::string& name);
  /// The screen of the latest `scene` event, with a failure when it is not the current scene.
  SceneShown shown();
  /// Taps the console's pause button.
  void pressPause();
  /// A drag from the ball's centre out to (dx, dy) from it, ten points a tick, let go there.
  void shoot(double dx, double dy);
  /// Runs until the scene is `scene`, at most `ms`; false when it never comes.
  bool runUntilScene(const std::string& scene, double ms);
  /// Runs until one more `event` is logged, at most `ms`; false when none comes.
  bool runUntilEvent(const std::string& event, double ms);
  /// Answers the oldest alert with its 1-based button, after checking its title.
  bool answerAlert(const std::string& title, int button);

  /// The lines of `event` in the event log.
  std::vector<std::string> events(const std::string& event) const;
  /// The latest line of `event`, or "".
  std::string lastEvent(const std::string& event) const;

  /// Writes the screen to "<name>@<scale>x.png" in ZUMBO_SCREENSHOTS, or in a folder of the
  /// test's own; returns the path.
  std::string picture(const std::string& name);

  /// The level selector's button of level n: open (its images) and its won stars.
  struct LevelButton {
    bool open = false;
    int stars = 0;
    bool operator==(const LevelButton&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const LevelButton& l) {
      return out << (l.open ? "open" : "locked") << " with " << l.stars << " stars";
    }
  };
  LevelButton selectorLevel(int n);

 private:
  double m_scale;
  engine::TempDir m_pictures;
};

}  // namespace zumbo
