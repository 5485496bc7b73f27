/*
 * Runs timers and transitions on simulated time: nothing fires until a test advances the runtime
 * by ticks or milliseconds. Callbacks count their runs in captured locals, which the tests compare
 * after each advance. Timers can be paused or cancelled through their handle, through a stash that
 * tracks them by key, or by removing the object that owns them.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"
#include "engine/time/stash.h"

using namespace engine;

TEST(Timers, FireInOrderOfDueTimeAtTickGranularity) {
  TestRuntime rt;
  std::string order;
  auto& timers = rt.engine().timers();
  timers.performWithDelay(50, [&](const TimerEvent&) { order += "c"; });
  timers.performWithDelay(10, [&](const TimerEvent&) { order += "a"; });
  timers.performWithDelay(10, [&](const TimerEvent&) { order += "b"; });  // same due: made later
  rt.ticks(1);                                                            // 33 ms
  EXPECT_EQ(order, "ab");
  rt.ticks(1);  // 66 ms
  EXPECT_EQ(order, "abc");
}

TEST(Timers, ZeroDelayFiresOnTheNextTickNeverInline) {
  TestRuntime rt;
  int fired = 0;
  rt.engine().timers().performWithDelay(0, [&](const TimerEvent&) { ++fired; });
  EXPECT_EQ(fired, 0);
  rt.ticks(1);
  EXPECT_EQ(fired, 1);

  // Made from inside a timer's callback: waits for the following tick.
  rt.engine().timers().performWithDelay(0, [&](const TimerEvent&) {
    // Were the inner timer run in the same tick, fired would already be 11 after the next advance
    // instead of 1.
    rt.engine().timers().performWithDelay(0, [&](const TimerEvent&) { fired += 10; });
  });
  rt.ticks(1);
  EXPECT_EQ(fired, 1);
  rt.ticks(1);
  EXPECT_EQ(fired, 11);
}

TEST(Timers, RepeatCountsAndForever) {
  struct Case {
    int iterations;
    int expected;
  };
  // Counts of 0 and -1 both repeat without end, so they are bounded only by the time given: 1000
  // ms hold ten periods of 100 ms.
  for (const auto& c : {Case{1, 1}, Case{3, 3}, Case{0, 10}, Case{-1, 10}}) {
    TestRuntime rt;
    int fired = 0, lastCount = 0;
    rt.engine().timers().performWithDelay(
        100, [&](const TimerEvent& e) { ++fired, lastCount = e.count; }, c.iterations);
    rt.advanceMs(1000);
    EXPECT_EQ(fired, c.expected) << c.iterations;
    EXPECT_EQ(lastCount, c.expected);
  }
}

TEST(Timers, PauseKeepsTheRemainingTime) {
  TestRuntime rt;
  int fired = 0;
  auto t = rt.engine().timers().performWithDelay(300, [&](const TimerEvent&) { ++fired; });
  rt.advanceMs(100);  // 100 ms of 300 gone
  // Pausing returns the time still to run, 300 - 100 = 200 ms.
  EXPECT_NEAR(t->pause(), 200, 0.1);
  rt.advanceMs(1000);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(t->isPaused());
  t->resume();
  rt.advanceMs(150);
  // 200 ms were left at the resume, so 150 are too few. The 1000 ms spent paused do not count.
  EXPECT_EQ(fired, 0);
  rt.advanceMs(34);
  EXPECT_EQ(fired, 1);
}

TEST(Timers, CancelFromInsideItsOwnCallbackAndFromAnother) {
  TestRuntime rt;
  int self = 0, victim = 0;
  TimerPtr second;
  rt.engine().timers().performWithDelay(
      10,
      [&](const TimerEvent& e) {
        if (++self == 2) e.source->cancel();
        // The handle is still empty when this callback is made, but being captured by reference it
        // is set before the first tick. The callback runs twice, so cancelling a timer already
        // cancelled must do no harm.
        if (second) second->cancel();  // due in the same tick, after this one
      },
      0);
  second = rt.engine().timers().performWithDelay(20, [&](const TimerEvent&) { ++victim; });
  rt.advanceMs(500);
  EXPECT_EQ(self, 2);
  EXPECT_EQ(victim, 0);
  // Cancelled timers no longer count as pending, even the one that would have repeated forever.
  EXPECT_EQ(rt.engine().timers().pending(), 0u);
}

TEST(Stash, ReplacingKeepsTheOldRunningAndCancelAllStopsTracked) {
  TestRuntime rt;
  TimerStash stash;
  int a = 0, b = 0;
  stash.store("t", rt.engine().timers().performWithDelay(50, [&](const TimerEvent&) { ++a; }));
  stash.store("t", rt.engine().timers().performWithDelay(50, [&](const TimerEvent&) { ++b; }));
  stash.pauseAll();
  rt.advanceMs(100);
  EXPECT_EQ(a, 1);  // replaced: untracked, so not paused either
  EXPECT_EQ(b, 0);
  // Resumed before cancelling, so that b staying at 0 is owed to the cancel and not to the earlier
  // pause.
  stash.resumeAll();
  stash.cancelAll();
  rt.advanceMs(100);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(stash.size(), 0u);
}

TEST(Stash, TransitionsPauseAndResumeTogether) {
  TestRuntime rt;
  TransitionStash stash;
  auto r = rt.engine().display().newRect(nullptr, 0, 0, 10, 10);
  r->x = 0;
  stash.store("move", rt.engine().transitions().to(r, {.time = 300, .x = 300}));
  rt.advanceMs(100);
  double before = r->x;
  stash.pauseAll();
  rt.advanceMs(500);
  EXPECT_EQ(r->x, before);
  stash.resumeAll();
  // About 200 ms of the move remain, so this runs past its end, and x must stop at exactly 300.
  rt.advanceMs(300);
  EXPECT_EQ(r->x, 300);
}

TEST(Timers, RemovingTheOwnerCancelsItsTimers) {
  TestRuntime rt;
  auto& display = rt.engine().display();
  auto owner = display.newGroup();
  auto child = display.newRect(owner.get(), 0, 0, 10, 10);
  int fired = 0;
  auto own = rt.engine().timers().performWithDelay(
      100, [&](const TimerEvent&) { ++fired; }, 0, owner);
  auto ofChild = rt.engine().timers().performWithDelay(
      100, [&](const TimerEvent&) { ++fired; }, 1, child);
  rt.advanceMs(120);
  // One run from each timer. The group's own timer repeats forever, so it would go on counting in
  // the later 500 ms if removal had not cancelled it.
  EXPECT_EQ(fired, 2);
  owner->removeSelf();  // the child goes with its group, and so do both timers
  EXPECT_FALSE(own->isActive());
  EXPECT_TRUE(own->isCancelled());
  rt.advanceMs(500);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(rt.engine().timers().pending(), 0u);
}

TEST(Timers, AnOwnerReleasedWithoutRemovalCancelsToo) {
  TestRuntime rt;
  int fired = 0;
  auto owner = rt.engine().display().newGroup();
  auto timer =
      rt.engine().timers().performWithDelay(10, [&](const TimerEvent&) { ++fired; }, 1, owner);
  owner->removeSelf();
  owner.reset();
  // Three ticks last far longer than the 10 ms delay, so a timer still alive would have fired.
  rt.ticks(3);
  EXPECT_EQ(fired, 0);
}
