/*
 * Checks easing curves as plain functions, then transitions by their effect on display objects.
 * Each transition test builds its own runtime, starts transitions on a rectangle and steps the
 * clock by hand, reading the properties between steps. A tick lasts about 33 ms, so the expected
 * values follow from the tick counts.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"
#include "engine/time/easing.h"

using namespace engine;

TEST(Easing, ValuesAtKnownTimes) {
  // The expo rows at 0 and 1000 ms ask for exact ends: the bare curve 2^(10(t-1)) would leave
  // 100/1024, about 0.098, at the start. Halfway it gives 2^-5, the 1/32 in the table.
  struct Case {
    const char* name;
    easing::Easing f;
    double t, expected;
  };
  // Each from 0 by 100 over 1000 ms.
  const Case cases[] = {
      {"linear", easing::linear, 250, 25},
      {"linear", easing::linear, 1000, 100},
      {"inQuad", easing::inQuad, 500, 25},
      {"outQuad", easing::outQuad, 500, 75},
      {"inOutQuad", easing::inOutQuad, 250, 12.5},
      {"inOutQuad", easing::inOutQuad, 750, 87.5},
      {"inExpo", easing::inExpo, 0, 0},
      {"inExpo", easing::inExpo, 500, 100.0 / 32},
      {"inExpo", easing::inExpo, 1000, 100},
      {"outExpo", easing::outExpo, 0, 0},
      {"outExpo", easing::outExpo, 500, 100 - 100.0 / 32},
      {"outExpo", easing::outExpo, 1000, 100},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(c.f(c.t, 1000, 0, 100), c.expected, 1e-9) << c.name << " " << c.t;
}

TEST(Transitions, MovesAfterTheDelayAndCompletesOnce) {
  TestRuntime rt;
  auto r = rt.engine().display().newRect(nullptr, 0, 0, 10, 10);
  r->x = 10;
  r->alpha = 1;
  int done = 0;
  rt.engine().transitions().to(
      r, {.time = 200, .delay = 100, .x = 110, .alpha = 0, .onComplete = [&] { ++done; }});
  rt.ticks(2);          // 67 ms
  EXPECT_EQ(r->x, 10);  // still waiting
  rt.ticks(4);          // 200 ms: halfway through the move
  EXPECT_NEAR(r->x, 60, 0.1);
  // Twelve ticks are 400 ms, past the 300 ms of delay and move, so the end values must be met
  // exactly.
  rt.ticks(6);
  EXPECT_EQ(r->x, 110);
  EXPECT_EQ(r->alpha, 0);
  rt.advanceMs(200);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(rt.engine().transitions().running(), 0u);
}

TEST(Transitions, StartValuesAreTakenWhenTheDelayEnds) {
  TestRuntime rt;
  auto r = rt.engine().display().newRect(nullptr, 0, 0, 10, 10);
  r->y = 0;
  rt.engine().transitions().to(r, {.time = 100, .delay = 50, .y = 100});
  r->y = 80;  // changed before the transition began to move
  // About 17 ms into the move. Had the start been taken at the call, y would still be near 0.
  rt.ticks(2);
  EXPECT_GE(r->y, 80);
}

TEST(Transitions, CancelledOrRemovedTargetEndsWithoutCallback) {
  TestRuntime rt;
  auto a = rt.engine().display().newRect(nullptr, 0, 0, 10, 10);
  auto b = rt.engine().display().newRect(nullptr, 0, 0, 10, 10);
  int done = 0;
  auto ta = rt.engine().transitions().to(a, {.time = 100, .x = 50, .onComplete = [&] { ++done; }});
  rt.engine().transitions().to(b, {.time = 100, .x = 50, .onComplete = [&] { ++done; }});
  rt.ticks(1);
  ta->cancel();
  b->removeSelf();
  // The local pointer keeps the removed rectangle alive, so its x can still be read after the
  // transition has lost its target.
  double frozen = b->x;
  rt.advanceMs(300);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(b->x, frozen);
  EXPECT_LT(a->x, 50);
}

TEST(Transitions, CompletionMayStartAnotherOnTheSameObject) {
  TestRuntime rt;
  auto r = rt.engine().display().newRect(nullptr, 0, 0, 10, 10);
  r->x = 0;
  // A weak pointer, so that the stored callback does not itself keep the rectangle alive.
  std::weak_ptr<RectShape> weak = r;
  rt.engine().transitions().to(r, {.time = 100, .x = 100, .onComplete = [&] {
                                     rt.engine().transitions().to(weak.lock(),
                                                                  {.time = 100, .x = 0});
                                   }});
  rt.advanceMs(400);
  EXPECT_EQ(r->x, 0);
}

TEST(Transitions, FromStartsAtTheGivenValues) {
  TestRuntime rt;
  auto r = rt.engine().display().newRect(nullptr, 0, 0, 10, 10);
  r->xScale = 1;
  rt.engine().transitions().from(r, {.time = 100, .xScale = 3});
  // Checked before any tick: the call itself sets the start value, and the value it replaced
  // becomes the end.
  EXPECT_EQ(r->xScale, 3);
  rt.advanceMs(200);
  EXPECT_EQ(r->xScale, 1);
}
