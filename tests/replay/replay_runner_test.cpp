/*
 * Runs recorded input through an engine without a window and checks that each item reaches the
 * tick it names. InputLog listens on the engine and writes a line per event, so a run can be
 * compared as a list of strings. The first tests feed hand-written replay text to a ReplayRunner;
 * the last records a session with ReplayRecorder, parses the file it wrote, plays it in a second
 * engine and expects the same log. Ticks count from zero throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/replay.h"
#include "app/replay_recorder.h"
#include "app/replay_runner.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"

using namespace zumbo;

namespace {

// Default stream formatting drops trailing zeros, so 10.0 is logged as "10" and 11.5 as "11.5";
// the expected strings rely on this.
std::string format(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// A stand-in player's view of the engine: logs each touch (with its number unless 0), key and alert
// answer with the tick that dispatched it; the key "a" opens an alert with two buttons.
class InputLog {
 public:
  // The listeners capture this, so the log must stay where it was built for as long as the engine
  // dispatches events.
  explicit InputLog(engine::Engine& engine) : m_engine(engine) {
    engine.onFocusLost([this] { add("focus lost"); });
    // Counts a tick when its frame event arrives, after that tick's input. An event is therefore
    // logged with the number of ticks completed before it: the touch in "3 down 10 20" comes after
    // three frame events, in the tick numbered 3.
    engine.frameListeners().add([this](const engine::FrameEvent&) { ++m_ticksRun; });
    engine.input().addTouchListener([this](const engine::TouchEvent& e) {
      // Indexed by the enum's value, so the order of these names must follow that of TouchPhase.
      const char* phase[] = {"down", "move", "up", "cancel"};
      add(std::string(phase[static_cast<int>(e.phase)]) + " " + format(e.x) + " " + format(e.y) +
          (e.id ? " #" + std::to_string(e.id) : ""));
      return true;
    });
    engine.input().addKeyListener([this](const engine::KeyEvent& e) {
      add("key " + e.keyName + (e.phase == engine::KeyPhase::Down ? " down" : " up"));
      if (e.keyName == "a" && e.phase == engine::KeyPhase::Down) openAlert();
      return true;
    });
    engine.input().addAxisListener(
        [this](const engine::AxisEvent& e) { add("axis " + e.axisName + " " + format(e.value)); });
  }

  void add(const std::string& what) { lines.push_back(std::to_string(m_ticksRun) + " " + what); }
  long long ticksRun() const { return m_ticksRun; }

  std::vector<std::string> lines;

 private:
  void openAlert() {
    m_engine.system().showAlert("Quit?", "", {"Yes", "No"}, [this](const engine::AlertEvent& e) {
      add("answered " + std::to_string(e.index));
    });
  }

  engine::Engine& m_engine;
  long long m_ticksRun = 0;
};

// Parse errors fail the test without ending it; the empty Replay then stands in, so that no
// missing value is dereferenced.
Replay parsed(const std::string& text) {
  ParsedReplay p = parseReplay(text);
  EXPECT_TRUE(p.errors.empty()) << (p.errors.empty() ? "" : p.errors[0].message);
  return p.replay.value_or(Replay{});
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(ReplayRunner, FeedsEachItemToTheTickItNamesAndStopsAtTheEnd) {
  engine::TestRuntime rt;
  InputLog log(rt.engine());
  // The key at tick 7 makes InputLog open the alert that tick 9 answers with its second button.
  // "12 end" names the first tick that does not run: ticks 0 to 11 do, which makes 12.
  ReplayRunner runner(rt.engine(), parsed("zumbo-replay 1\nversion v\nseed 1\n"
                                          "3 down 10 20\n5 move 11.5 21\n5 up 12 22\n"
                                          "7 key a down\n7 key a up\n9 alert 2\n"
                                          "10 focus lost\n12 end\n"));
  runner.runHeadless();
  std::vector<std::string> expected = {"3 down 10 20", "5 move 11.5 21", "5 up 12 22",
                                       "7 key a down", "7 key a up",     "9 answered 2",
                                       "10 focus lost"};
  EXPECT_EQ(log.lines, expected);
  EXPECT_EQ(log.ticksRun(), 12);
  EXPECT_TRUE(runner.finished());
  EXPECT_EQ(runner.ticksRun(), 12);
  EXPECT_TRUE(runner.mismatches().empty());
  // After the end beforeTick() returns false, the signal for a loop that drives the engine itself
  // to stop.
  EXPECT_FALSE(runner.beforeTick());
}

TEST(ReplayRunner, StopsWhenAskedAndTellsTheTickBeingRun) {
  engine::TestRuntime rt;
  ReplayRunner runner(rt.engine(), parsed("zumbo-replay 1\nversion v\nseed 1\n100 end\n"));
  std::vector<long long> seen;
  rt.engine().frameListeners().add(
      [&](const engine::FrameEvent&) { seen.push_back(runner.tick()); });
  // The condition holds once three ticks have completed, so the frame listener has seen ticks 0, 1
  // and 2 and the end at 100 is never reached.
  runner.runHeadless([&] { return runner.ticksRun() == 3; });
  EXPECT_EQ(seen, (std::vector<long long>{0, 1, 2}));
  EXPECT_FALSE(runner.finished());
}

TEST(ReplayRunner, AnAnswerThatFindsNoSuchAlertIsAMismatch) {
  engine::TestRuntime rt;
  InputLog log(rt.engine());
  // The answer at tick 1 comes before any alert exists. The key at tick 2 opens one with two
  // buttons, so button 3 at tick 4 fails as well, and neither failure stops the run.
  ReplayRunner runner(rt.engine(),
                      parsed("zumbo-replay 1\nversion v\nseed 1\n"
                             "1 alert 1\n2 key a down\n4 alert 3\n5 alert 1\n6 end\n"));
  runner.runHeadless();
  ASSERT_EQ(runner.mismatches().size(), 2u);
  EXPECT_EQ(runner.mismatches()[0], "tick 1: alert 1 found no alert open");
  EXPECT_EQ(runner.mismatches()[1], "tick 4: the alert 'Quit?' has no button 3");
  // The alert stayed open for the next answer.
  EXPECT_EQ(log.lines.back(), "5 answered 1");
}

TEST(ReplayRecorder, WhatAPlayerDidReplaysTheSameInAFreshEngine) {
  engine::TempDir dir;
  std::string file = dir.file("run.replay");
  std::vector<std::string> played;
  {
    engine::TestRuntime rt;
    InputLog log(rt.engine());
    Replay header{
        .version = "v. 1.23", .seed = 42, .level = 3, .levelSha256 = std::string(64, 'a')};
    auto recorder = ReplayRecorder::create(rt.engine(), file, header);
    ASSERT_TRUE(recorder->good());
    auto& input = rt.engine().input();
    // Each pass copies the order of a real tick: input is queued, the recorder is told, an open
    // alert is answered, and the engine updates. The pass number is the tick expected in the log.
    for (int tick = 0; tick < 15; ++tick) {
      if (tick == 13) input.queueKey("pad_start", engine::KeyPhase::Down);
      if (tick == 13) input.queueAxis("lefty", -0.55);
      if (tick == 14) input.queueKey("pad_start", engine::KeyPhase::Up);
      // What the window queues between two ticks belongs to the next one.
      if (tick == 2) input.queueTouch(engine::TouchPhase::Began, 1, 40, 50);
      if (tick == 3) input.queueTouch(engine::TouchPhase::Began, 2, 99, 98);  // a second finger
      if (tick == 4) input.queueTouch(engine::TouchPhase::Moved, 1, 41.25, 52);
      if (tick == 6) input.queueTouch(engine::TouchPhase::Ended, 1, 42, 53);
      if (tick == 6) input.queueTouch(engine::TouchPhase::Ended, 2, 99, 97);
      if (tick == 8) input.queueKey("a", engine::KeyPhase::Down);
      // A replay cannot name this key. The recorder leaves a remark in the file instead of an
      // input line, so the replayed run lacks this one event.
      if (tick == 11) input.queueKey("#", engine::KeyPhase::Down);
      if (tick == 12) rt.engine().focusLost();  // the window runner's report
      recorder->beforeTick();
      // The window shows an open alert at the start of a tick, before its input.
      if (tick == 10) {
        ASSERT_TRUE(rt.answerAlert(2));
      }
      rt.engine().update();
    }
    recorder->finish();
    // Copied out because the log and its engine end with this block, before the second engine is
    // made.
    played = log.lines;
  }
  std::string text = readFile(file);
  EXPECT_NE(text.find("# tick 11: a key whose name a replay cannot carry"), std::string::npos);
  Replay replay = parsed(text);
  EXPECT_EQ(replay.seed, 42u);
  EXPECT_EQ(replay.level, 3);
  // Ticks 0 to 14 were recorded, so the end is 15, the first tick not played.
  EXPECT_EQ(replay.endTick, 15);

  engine::TestRuntime rt;
  InputLog log(rt.engine());
  ReplayRunner runner(rt.engine(), replay);
  runner.runHeadless();
  // The game saw the unnamed key; the replay has not.
  std::erase_if(played, [](const std::string& l) { return l.find("key #") != std::string::npos; });
  EXPECT_EQ(log.lines, played);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"2 down 40 50 #1", "3 down 99 98 #2", "4 move 41.25 52 #1",
                                      "6 up 42 53 #1", "6 up 99 97 #2", "8 key a down",
                                      "10 answered 2", "12 focus lost", "13 key pad_start down",
                                      "13 axis lefty -0.55", "14 key pad_start up"}));
  EXPECT_TRUE(runner.mismatches().empty());
  // Each finger keeps its number; a controller's button is a line of its own.
  EXPECT_NE(text.find("3 down 99 98 finger 2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("13 pad start down\n13 axis lefty -0.55\n14 pad start up\n"),
            std::string::npos)
      << text;
}
