/*
 * Drives a Console through a simulated runtime and checks what the player would see and what the
 * level's run records. The fixture puts a ball into the game, then make() replaces game.run and
 * builds a console on it, in that order. A test acts by screen taps or by calling the run
 * directly, and reads the run, the console's members and the texts on the stage. The run is the
 * shared state: labels and button images follow its changes without a further call.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "game/game.h"
#include "game/levels.h"
#include "ball/player.h"
#include "level/companions.h"
#include "engine/testing/test_runtime.h"
#include "loader/tessaro_loader.h"

using namespace zumbo;

namespace {

// Uses per power-up in slot order, so {1, 2, 3, 4} gives slot 1 one sticky and slot 4 four bombs.
// The zero defaults let a case name only what it needs, as {.bomb = 2} does.
struct Counts {
  int sticky = 0, stop = 0, turbo = 0, bomb = 0;
};

class ConsoleTest : public ::testing::Test {
 protected:
  // A ball away from the toolbar: without one the console sets no power-up.
  ConsoleTest() {
    game.run.ballsLeft = 21;  // a ball at rest with none left would end the level
    game.levelGroup = rt.engine().display().newGroup();
    PlayerParts parts = Player::create(game, *levels::record(1), [] {});
    game.player = parts.player;
    game.playerStatic = parts.playerStatic;
  }
  ~ConsoleTest() override {
    console.reset();
    game.player->destroy();
    game.player.reset();
  }
  PowerUpKind powerUp() const { return game.run.powerUp; }

  // A console as level loading makes it, on the run the level starts.
  void make(Counts c, int seconds = 60, int balls = 21) {
    // Replaces the whole contents of the run. Loops over several cases reset the console before
    // calling this again, so no earlier console is still there when that happens.
    game.run = LevelRun({.balls = balls,
                         .seconds = seconds,
                         .powerUps = {c.sticky, c.stop, c.turbo, c.bomb}});
    console = Console::create(game, [this] { ++pauses; });
  }
  // The ball spends one use of the power-up of `slot`.
  void consume(int slot) { game.run.powerUpSpent(static_cast<PowerUpKind>(slot)); }
  // Slots are cast straight to PowerUpKind, so slots 1 to 4 have to match Sticky, Stop, Turbo and
  // Bomb in the enum; reordering either side would test the wrong button.
  int left(int slot) const { return game.run.powerUpsLeft(static_cast<PowerUpKind>(slot)); }
  // Where a button's centre is on screen.
  engine::Point centre(int slot) {
    const auto& g = console->powerUps[slot].group;
    return g->localToContent({0, 0});
  }
  void tapButton(int slot) {
    auto p = centre(slot);
    rt.tap(p.x, p.y);
  }
  // Which image of a button shows: "selected", "idle", "empty", or "" / "several".
  std::string shown(int slot) {
    const PowerUp& b = console->powerUps[slot];
    std::vector<std::string> names;
    if (b.selected->isVisible) names.push_back("selected");
    if (b.idle->isVisible) names.push_back("idle");
    if (b.empty->isVisible) names.push_back("empty");
    if (names.size() > 1) return "several";
    return names.empty() ? "" : names.front();
  }
  // The main line of the mid-screen message, or "" when none is shown.
  std::string messageShown() {
    std::string found;
    // Only Text objects directly on the stage count, and a red component of exactly 1 tells the
    // main line from other texts. If several match, the last child wins.
    for (const auto& child : rt.engine().stage().children())
      if (auto text = std::dynamic_pointer_cast<engine::Text>(child))
        if (text->color.r == 1) found = text->text();
    return found;
  }

  engine::TestRuntime rt;
  Game game{rt.engine()};
  std::shared_ptr<Console> console;
  int pauses = 0;
};

// Shown buttons are packed from x 149 leftwards, 41 units apart, skipping hidden ones: with sticky
// and bomb only, the bomb stands at 108, not 26. Each shown button also moves the open position 41
// to the right of -164, so two give -164 + 82 = -82. The closed position is -173 when buttons are
// shown and -164 with none.
TEST_F(ConsoleTest, ShownButtonsFillTheToolbarFromItsRightEnd) {
  struct Case {
    Counts counts;
    std::array<bool, 4> visible;
    std::array<double, 4> x;  // of the shown buttons, in toolbar units
    double openX, closedX;
  };
  const Case cases[] = {
      {{}, {false, false, false, false}, {0, 0, 0, 0}, -164, -164},
      {{.bomb = 2}, {false, false, false, true}, {0, 0, 0, 149}, -123, -173},
      {{1, 2, 3, 4}, {true, true, true, true}, {149, 108, 67, 26}, 0, -173},
      {{.sticky = 1, .bomb = 1}, {true, false, false, true}, {149, 0, 0, 108}, -82, -173},
  };
  for (const auto& c : cases) {
    make(c.counts);
    EXPECT_EQ(console->openX(), c.openX);
    EXPECT_EQ(console->closedX(), c.closedX);
    EXPECT_EQ(console->toolbar.group->x, c.openX);
    for (int slot = 1; slot <= 4; ++slot) {
      const PowerUp& b = console->powerUps[slot];
      EXPECT_EQ(b.group->isVisible, c.visible[slot - 1]) << slot;
      if (c.visible[slot - 1]) {
        EXPECT_EQ(b.group->x, c.x[slot - 1]) << slot;
      }
    }
    console.reset();
  }
}

// The centre follows from the toolbar's place: it opens at -123 for one button, which stands at
// 149 inside it, and 149 - 123 = 26.
TEST_F(ConsoleTest, ALevelFilledWithPowerUpsShowsTheirCountsIdle) {
  make({.bomb = 2});
  EXPECT_EQ(left(4), 2);
  EXPECT_EQ(console->powerUps[4].label->text(), "2");
  EXPECT_EQ(shown(4), "idle");
  // The bomb sits at the left end of what is visible of the toolbar.
  EXPECT_EQ(centre(4).x, 26);
  EXPECT_EQ(centre(4).y, 22);
}

TEST_F(ConsoleTest, CountersShowTheRunsBallsAndStars) {
  make({}, 60, 21);
  EXPECT_EQ(console->LivesLeft->text(), "21");
  EXPECT_EQ(console->LivesTotal->text(), "/21");
  EXPECT_EQ(console->StarsCollected->text(), "0");
  EXPECT_EQ(console->StarsTotal->text(), "/0");
  game.run.shotSpent();
  for (int i = 0; i < 3; ++i) game.run.starTaken();
  EXPECT_EQ(console->LivesLeft->text(), "20");
  EXPECT_EQ(console->LivesTotal->text(), "/21");
  EXPECT_EQ(console->StarsCollected->text(), "3");
  // A console that is gone is told nothing.
  console.reset();
  game.run.shotSpent();
}

TEST_F(ConsoleTest, StarsTotalCountsTheLevelsStars) {
  game.levelGroup = rt.engine().display().newGroup();
  game.ts_settings.directorGroup = game.levelGroup;
  game.ts_settings.imagesSubfolder = "images";
  game.ts = loader::TessaroLoader::initWithContentOfFile({rt.engine(), &game.ts_settings, nullptr},
                                                         "levels/level01.ptss");
  // The sprites have to exist before runStart below, because the run's starsToTake is expected to
  // equal the number tagged STAR.
  game.ts->instantiateObjects(rt.engine().physics());
  const int stars = static_cast<int>(game.ts->spritesWithTag(loader::STAR).size());
  ASSERT_GT(stars, 0);
  game.run = LevelRun(runStart(game, *levels::record(1)));
  console = Console::create(game, [] {});
  EXPECT_EQ(game.run.starsToTake, stars);
  EXPECT_EQ(console->StarsTotal->text(), "/" + std::to_string(stars));
  EXPECT_EQ(console->StarsCollected->text(), "0");
}

TEST_F(ConsoleTest, CountdownShowsTheLevelTimeAndStopsAtZero) {
  make({}, 60);
  EXPECT_EQ(game.run.secondsLeft, 60);
  rt.advanceMs(1000);
  EXPECT_EQ(game.run.secondsLeft, 59);
  rt.advanceMs(59000);
  EXPECT_EQ(game.run.secondsLeft, 0);
  rt.advanceMs(5000);
  EXPECT_EQ(game.run.secondsLeft, 0);
  game.run.secondPassed();
  EXPECT_EQ(game.run.secondsLeft, 0);
}

// The clock beside the pause button follows the countdown and turns red in the last seconds:
// the last ten, or the last half of a short level.
TEST_F(ConsoleTest, ClockShowsTheTimeLeftAndTurnsRedNearTheEnd) {
  struct Case {
    int limit, afterSeconds;
    const char* shown;
    bool red;
  };
  // A 75-second level warns at ten left: 64 seconds in shows 11 and is not red, 65 shows 10 and
  // is. A 5-second level warns at half, 2.5, so 3 left is still plain and 2 is red. The 80-second
  // case runs past the limit and stays at 0:00.
  for (const Case& c :
       {Case{75, 0, "1:15", false}, Case{75, 64, "0:11", false}, Case{75, 65, "0:10", true},
        Case{75, 80, "0:00", true}, Case{5, 2, "0:03", false}, Case{5, 3, "0:02", true}}) {
    make({}, c.limit);
    // The extra 10 ms carry the clock past the whole second, so the tick due at that moment has
    // run.
    rt.advanceMs(1000.0 * c.afterSeconds + 10);
    ASSERT_TRUE(console->clock);
    EXPECT_EQ(console->clock->text(), c.shown) << c.limit << " after " << c.afterSeconds;
    EXPECT_EQ(console->clock->isWarning(), c.red) << c.limit << " after " << c.afterSeconds;
    console.reset();
  }
}

TEST_F(ConsoleTest, CountdownPausesWithTheGame) {
  make({}, 10);
  // 2100 ms takes two seconds off and stops between two ticks, so the pause does not fall on the
  // edge of one; the 5000 ms spent paused take nothing.
  rt.advanceMs(2100);
  console->elapsedTimer->pause();
  rt.advanceMs(5000);
  EXPECT_EQ(game.run.secondsLeft, 8);
  console->elapsedTimer->resume();
  rt.advanceMs(1000);
  EXPECT_EQ(game.run.secondsLeft, 7);
}

TEST_F(ConsoleTest, ALevelWithoutTimeHasNoneFromTheStart) {
  make({}, 0);
  EXPECT_EQ(game.run.secondsLeft, 0);
  ASSERT_NE(console->elapsedTimer, nullptr);
  rt.advanceMs(3000);
  EXPECT_EQ(game.run.secondsLeft, 0);
}

TEST_F(ConsoleTest, SelectingAnotherPowerUpSwitchesTheFirstBackToIdle) {
  make({1, 1, 1, 1});
  EXPECT_EQ(powerUp(), PowerUpKind::None);
  tapButton(1);
  EXPECT_EQ(powerUp(), PowerUpKind::Sticky);
  EXPECT_EQ(shown(1), "selected");
  EXPECT_EQ(messageShown(), "Sticky mode enabled");
  tapButton(2);
  EXPECT_EQ(powerUp(), PowerUpKind::Stop);
  EXPECT_EQ(shown(1), "idle");
  EXPECT_EQ(shown(2), "selected");
  EXPECT_EQ(messageShown(), "Stop mode enabled");
  // Tapping the selected one again turns its mode off.
  tapButton(2);
  EXPECT_EQ(powerUp(), PowerUpKind::None);
  EXPECT_EQ(shown(2), "idle");
  EXPECT_EQ(messageShown(), "Stop mode disabled");
  tapButton(3);
  EXPECT_EQ(powerUp(), PowerUpKind::Turbo);
  EXPECT_EQ(messageShown(), "Turbo mode enabled");
  tapButton(4);
  EXPECT_EQ(powerUp(), PowerUpKind::Bomb);
  EXPECT_EQ(messageShown(), "Bomb mode enabled");
  EXPECT_EQ(shown(3), "idle");
  EXPECT_EQ(shown(4), "selected");
}

TEST_F(ConsoleTest, EveryUseEndsTheModeAndTheLastEmptiesTheButton) {
  make({.sticky = 2});
  tapButton(1);
  consume(1);
  EXPECT_EQ(powerUp(), PowerUpKind::None);
  EXPECT_EQ(left(1), 1);
  EXPECT_EQ(console->powerUps[1].label->text(), "1");
  EXPECT_EQ(shown(1), "idle");
  // The player selects it again for the next use.
  tapButton(1);
  EXPECT_EQ(powerUp(), PowerUpKind::Sticky);
  EXPECT_EQ(messageShown(), "Sticky mode enabled");
  consume(1);
  EXPECT_EQ(powerUp(), PowerUpKind::None);
  EXPECT_EQ(left(1), 0);
  EXPECT_EQ(console->powerUps[1].label->text(), "0");
  EXPECT_EQ(shown(1), "empty");
  // An empty button ignores taps; a stray consume changes nothing.
  game.message.removeMessage();
  // With the earlier message removed, an empty messageShown() proves that this tap raised none;
  // the old "Sticky mode enabled" could otherwise still be found.
  tapButton(1);
  EXPECT_EQ(messageShown(), "");
  consume(1);
  EXPECT_EQ(left(1), 0);
  EXPECT_EQ(shown(1), "empty");
}

TEST_F(ConsoleTest, ABombThrowTakesOneBombAndTheButtonBackToIdle) {
  make({.bomb = 2});
  tapButton(4);
  EXPECT_EQ(powerUp(), PowerUpKind::Bomb);
  consume(4);
  EXPECT_EQ(powerUp(), PowerUpKind::None);
  EXPECT_EQ(left(4), 1);
  EXPECT_EQ(shown(4), "idle");
}

TEST_F(ConsoleTest, ALostBallTakesThePowerUpOutOfUse) {
  make({.sticky = 1, .stop = 1});
  tapButton(1);
  // Emptying another kind changes that kind's button alone and leaves the selected one in use. The
  // lost ball then clears the choice without spending a use, which is why the sticky button ends
  // idle and not empty.
  game.run.setPowerUpsLeft(PowerUpKind::Stop, 0);
  EXPECT_EQ(shown(1), "selected");
  EXPECT_EQ(shown(2), "empty");
  EXPECT_EQ(powerUp(), PowerUpKind::Sticky);
  game.run.ballLost();
  EXPECT_EQ(powerUp(), PowerUpKind::None);
  EXPECT_EQ(shown(1), "idle");
}

TEST_F(ConsoleTest, PowerUpTapsWaitForAnActiveConsole) {
  make({.sticky = 1});
  game.run.acceptsInput = false;
  tapButton(1);
  EXPECT_EQ(powerUp(), PowerUpKind::None);
  EXPECT_EQ(shown(1), "idle");
  EXPECT_EQ(messageShown(), "");
  game.run.acceptsInput = true;
  tapButton(1);
  EXPECT_EQ(shown(1), "selected");
}

TEST_F(ConsoleTest, PauseButtonPausesAPlayedLevelOnly) {
  make({});
  rt.tap(455, 25);
  EXPECT_EQ(pauses, 1);
  EXPECT_FALSE(console->canSetPause);
  game.run.finished = true;
  rt.tap(455, 25);
  EXPECT_EQ(pauses, 1);
  game.run.finished = false;
  game.run.acceptsInput = false;
  rt.tap(455, 25);
  EXPECT_EQ(pauses, 1);
  // A refused tap leaves the drag refused until a pause tap completes.
  EXPECT_TRUE(console->canSetPause);
  game.run.acceptsInput = true;
  rt.tap(455, 25);
  EXPECT_EQ(pauses, 2);
  EXPECT_FALSE(console->canSetPause);
}

TEST_F(ConsoleTest, PauseTouchEndingElsewhereKeepsCanSetPause) {
  make({});
  rt.touch(engine::TouchPhase::Began, 455, 25);
  // The press gets its own tick, so it is handled on the button before the finger lifts elsewhere.
  // canSetPause is then true because no pause tap was completed.
  rt.ticks(1);
  rt.touch(engine::TouchPhase::Ended, 240, 160);
  rt.ticks(1);
  EXPECT_TRUE(console->canSetPause);
  EXPECT_EQ(pauses, 0);
}

TEST_F(ConsoleTest, PauseTapWhileAimingDoesNothing) {
  make({});
  game.run.aimShown = true;  // the ball reports an aim on show
  rt.tap(455, 25);
  EXPECT_EQ(pauses, 0);
  EXPECT_FALSE(console->canSetPause);
  game.run.aimShown = false;
  rt.tap(455, 25);
  EXPECT_EQ(pauses, 1);
}

TEST_F(ConsoleTest, RemovedPauseListenerIgnoresTaps) {
  make({});
  console->removePauseListener();
  rt.tap(455, 25);
  EXPECT_EQ(pauses, 0);
  console->addPauseListener();
  // Adding the listener twice must leave one: a second registration would make a single tap count
  // two pauses.
  console->addPauseListener();
  rt.tap(455, 25);
  EXPECT_EQ(pauses, 1);
}

TEST_F(ConsoleTest, SliderClosesAndOpensTheToolbar) {
  make({.bomb = 1});
  auto hook = [&] { return console->toolbar.bg_hook->localToContent({30, 0}); };
  auto p = hook();
  rt.tap(p.x, p.y);
  // opened changes with the tap, but the group's x is checked only after 250 ms, when the slide
  // has ended.
  EXPECT_FALSE(console->toolbar.opened);
  rt.advanceMs(250);
  EXPECT_EQ(console->toolbar.group->x, -173);
  EXPECT_EQ(console->toolbar.icon->x, 245 + 4);
  p = hook();
  rt.tap(p.x, p.y);
  rt.advanceMs(250);
  EXPECT_TRUE(console->toolbar.opened);
  EXPECT_EQ(console->toolbar.group->x, -123);
  EXPECT_EQ(console->toolbar.icon->x, 243 + 4);
  // Paused, the slider stays.
  game.game_paused = true;
  p = hook();
  rt.tap(p.x, p.y);
  rt.advanceMs(250);
  EXPECT_TRUE(console->toolbar.opened);
}

// With no buttons openX and closedX are both -164, so the slide has no distance to cover and only
// the icon shows the change.
TEST_F(ConsoleTest, WithoutPowerUpsTheSliderOnlySwapsItsIcon) {
  make({});
  auto p = console->toolbar.bg_hook->localToContent({30, 0});
  rt.tap(p.x, p.y);
  rt.advanceMs(250);
  EXPECT_EQ(console->toolbar.group->x, -164);
  EXPECT_EQ(console->toolbar.icon->x, 245 + 4);
}

TEST_F(ConsoleTest, DestroyLeavesNothingBehind) {
  int before = rt.engine().stage().numChildren();
  make({1, 1, 1, 1});
  EXPECT_GT(rt.engine().stage().numChildren(), before);
  auto p = console->toolbar.bg_hook->localToContent({30, 0});
  rt.tap(p.x, p.y);  // a slide under way
  console->destroy();
  EXPECT_EQ(rt.engine().stage().numChildren(), before);
  EXPECT_FALSE(console->elapsedTimer->isActive());
  // Gives an unfinished slide or the countdown time to act on removed objects, had destroy() left
  // either running. The second destroy() and the reset then show that destroying twice does no
  // harm.
  rt.advanceMs(2000);
  console->destroy();
  console.reset();
}

}  // namespace
