/*
 * Checks the top-level game object, the sound table and the event log. A case that needs a game
 * builds a TestRuntime first and a Game on its engine second, so the game is destroyed before the
 * engine it was given. Several cases change the engine after the game exists, which shows that the
 * game asks the engine at the time of the call. The event log cases need no engine: they pass in a
 * tick source and a sink as lambdas and compare the captured lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "game/event_log.h"
#include "game/game.h"
#include "engine/testing/test_runtime.h"

using namespace zumbo;

TEST(Game, TwoGamesSideBySideShareNothing) {
  engine::TestRuntime a, b;
  Game first(a.engine(), {.seed = 7});
  Game second(b.engine(), {.seed = 7});
  first.curr_level = 4;
  first.run.ballsLeft = 2;
  first.current_scene = "game";
  EXPECT_EQ(second.curr_level, 1);
  EXPECT_EQ(second.run.ballsLeft, 0);
  EXPECT_EQ(second.current_scene, "");
  // The same seed gives the same choices; each game draws from its own source.
  EXPECT_EQ(first.random.next(), second.random.next());
  // This extra draw puts the first game one step ahead, so the next check compares its third
  // number with the second game's second.
  first.random.next();
  EXPECT_NE(first.random.next(), second.random.next());
  // Each store lives in its own documents directory.
  ASSERT_TRUE(first.store.create());
  EXPECT_TRUE(std::filesystem::exists(first.store.levelsPath()));
  EXPECT_FALSE(std::filesystem::exists(second.store.levelsPath()));
}

TEST(Game, StartsWithTheGlobalsInitialValues) {
  engine::TestRuntime rt;
  Game game(rt.engine());
  EXPECT_EQ(game.app_version, "v. 1.23");
  EXPECT_EQ(game.W, 480);
  EXPECT_EQ(game.H, 320);
  EXPECT_EQ(game.flags.targetPlatform, "play");
  EXPECT_FALSE(game.flags.showAds) << "the desktop's edition: no adverts";
  EXPECT_FALSE(game.flags.nativeBridgeBuild);
  EXPECT_FALSE(game.flags.showRateDialog) << "no store to rate it in";
  EXPECT_EQ(game.flags.gGamesPerAd, 5);
  EXPECT_FALSE(game.levelsOpen);
  EXPECT_FALSE(game.game_paused);
  EXPECT_EQ(game.levelGroup, nullptr);
  EXPECT_EQ(game.player, nullptr);
}

TEST(Game, DensityChoiceRoundsTheScaleToOneDecimal) {
  struct Case {
    double scale;
    const char* suffix;
    double sizeMultiply;
  };
  // Rounded to one decimal, 1.74 gives 1.7 and 1.75 gives 1.8, so the two middle cases pin the
  // switch to the -hd images between those values.
  for (const auto& c :
       {Case{1, "", 1}, Case{1.74, "", 1}, Case{1.75, "-hd", 0.5}, Case{2, "-hd", 0.5}}) {
    engine::TestRuntime rt({.contentScale = c.scale});
    Game game(rt.engine());
    EXPECT_EQ(game.suffix(), c.suffix) << c.scale;
    EXPECT_EQ(game.sizeMultiply(), c.sizeMultiply) << c.scale;
  }
}

TEST(Game, DensityFollowsTheEnginesContentScaleAsTheSheetImagesDo) {
  engine::TestRuntime rt;
  Game game(rt.engine());
  EXPECT_FALSE(game.isHighDensity());
  // The scale changes after the game was built, so a density worked out once in the constructor
  // would fail the checks below.
  rt.engine().system().setContentScale(2);  // the window was made larger
  EXPECT_TRUE(game.isHighDensity());
  EXPECT_EQ(game.suffix(), "-hd");
  EXPECT_EQ(game.sizeMultiply(), 0.5);
  // The asset loader picks a suffix and scale of its own; comparing them with the game's answers
  // catches the two rules drifting apart.
  auto sheet = rt.engine().assets().image("spr_ball_ani_face");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->suffix(), game.suffix());
  EXPECT_EQ(sheet->scale, game.sizeMultiply());
}

TEST(Game, TheWallClockIsTheEnginesWhichTestsSet) {
  engine::TestRuntime rt;
  Game game(rt.engine());
  rt.engine().system().setWallClock([] { return 1'700'000'000.0; });
  EXPECT_EQ(game.now(), 1'700'000'000.0);
  // The store stamps dates from the same clock.
  ASSERT_TRUE(game.store.create());
  ASSERT_TRUE(game.store.setRateDialog(2, static_cast<std::int64_t>(game.now())));
  EXPECT_EQ(game.store.getRateDialog().rate_dialog_first_show_date, 1'700'000'000);
}

TEST(SoundTable, EveryEffectHasItsChannelAndUnknownNamesNone) {
  EXPECT_EQ(SoundTable::channel("player_ice_collision_1"), 2);
  EXPECT_EQ(SoundTable::channel("applause"), 7);
  EXPECT_EQ(SoundTable::channel("level_failed"), 7);
  EXPECT_EQ(SoundTable::channel("spring_collision"), 22);
  // A name outside the table gives 0, so 0 cannot serve as the channel of a real effect.
  EXPECT_EQ(SoundTable::channel("nope"), 0);
  engine::TestRuntime rt;
  Game game(rt.engine());
  game.sounds.load();
  for (const auto& effect : kSoundEffects)
    EXPECT_TRUE(game.sounds.sound(effect.name)) << effect.name;
  EXPECT_FALSE(game.sounds.play("nope"));
  // The table names its sounds as the game does; the engine finds their files.
  ASSERT_TRUE(game.sounds.play("player_shot"));
  EXPECT_EQ(rt.engine().audio().channelInfo(19).name, "player_shot");
}

TEST(EventLog, WritesOneJsonObjectALineWithTickAndEventFirst) {
  long long tick = 12;
  std::vector<std::string> sunk;
  // The log asks for the tick on each write, so setting the variable to 13 shows in the next two
  // lines. Both lambdas capture by reference, so tick and sunk must outlive the log.
  EventLog log([&] { return tick; }, [&](const std::string& line) { sunk.push_back(line); });
  log.write("shot", {{"power", 95LL}, {"angle", -45.5}, {"mode", std::string("normal")}});
  tick = 13;
  // Raw text goes in as it stands, so [] comes out as an array, while a std::string is quoted and
  // has its own quotes and newlines escaped.
  log.write(
      "scene",
      {{"name", std::string("Main\"menu\n")}, {"buttons", EventLog::Raw{"[]"}}, {"won", true}});
  // The byte ff is not valid UTF-8 and becomes the escape for the replacement character; infinity
  // has no JSON form and becomes null. The literal is split because the hex escape would otherwise
  // take in the letter a.
  log.write("odd", {{"text", std::string("\xff"
                                         "a")},
                    {"n", std::numeric_limits<double>::infinity()}});
  ASSERT_EQ(sunk.size(), 3u);
  EXPECT_EQ(sunk[0],
            R"({"tick": 12, "event": "shot", "power": 95, "angle": -45.5, "mode": "normal"})");
  EXPECT_EQ(
      sunk[1],
      R"({"tick": 13, "event": "scene", "name": "Main\"menu\n", "buttons": [], "won": true})");
  EXPECT_EQ(sunk[2], R"({"tick": 13, "event": "odd", "text": "\ufffda", "n": null})");
  EXPECT_EQ(log.linesOf("shot").size(), 1u);
  // Events are matched by their whole name: a prefix of shot finds nothing.
  EXPECT_TRUE(log.linesOf("sho").empty());
}

// The program's log of a long session went to its file and stayed in memory as well.
TEST(EventLog, ALogThatKeepsNoLinesStillTellsItsSinkAndHoldsNothing) {
  std::vector<std::string> sunk;
  EventLog log([] { return 1LL; }, [&](const std::string& line) { sunk.push_back(line); });
  log.write("shot");
  // This also drops the line already kept, as the next check shows. The sink still gets
  // everything: 1 line before and 1000 after make 1001.
  log.keepNoLines();
  EXPECT_TRUE(log.lines().empty());
  for (int i = 0; i < 1000; ++i) log.write("shot");
  EXPECT_EQ(sunk.size(), 1001u);
  EXPECT_TRUE(log.lines().empty());
}

TEST(Game, EveryModuleFindsTheLevelsAndImagesFoldersFromTheStart) {
  engine::TestRuntime rt;
  Game game(rt.engine());
  EXPECT_EQ(game.ts_settings.levelsSubfolder, "levels");
  EXPECT_EQ(game.ts_settings.imagesSubfolder, "images");
}
