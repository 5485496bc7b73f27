/*
 * Runs the engine's input through a test runtime, with touches, keys and stick movements fed in
 * and ticks run where the effects need them. Listeners write what they hear to a log, a list or a
 * counter, and the tests compare that with the expected order. What a listener returns matters
 * throughout: true claims the event and ends its dispatch, false lets it pass on to the next one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/test_runtime.h"

using namespace engine;

namespace {

struct Fixture {
  TestRuntime rt;
  std::string log;

  // Adds a 100 by 100 box at the top of its parent that appends its name to the log when a touch
  // begins on it. The name is logged before the answer is given, so a box that declines the touch
  // still shows in the order. `handles` is that answer for each phase.
  std::shared_ptr<RectShape> box(Group* parent, const std::string& name, double left,
                                 bool handles) {
    auto r = rt.engine().display().newRect(parent, left, 0, 100, 100);
    r->name = name;
    r->addTouchListener([this, name, handles](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) log += name;
      return handles;
    });
    return r;
  }
};

}  // namespace

TEST(Input, HitsFrontToBackUntilHandledThenScreenWide) {
  Fixture f;
  auto group = f.rt.engine().display().newGroup();
  group->addTouchListener([&f](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) f.log += "G";
    return false;
  });
  f.box(group.get(), "a", 0, false);
  f.box(group.get(), "b", 50, false);
  f.box(nullptr, "c", 60, false);
  f.rt.engine().input().addTouchListener([&f](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) f.log += "S";
    return true;
  });
  // At x = 70 all three boxes are hit: a spans 0 to 100, b 50 to 150 and c 60 to 160. The newest
  // is in front, so c comes first, then b and a inside the group, then the group itself, and the
  // screen-wide listener last.
  f.rt.tap(70, 10);
  EXPECT_EQ(f.log, "cbaGS");

  f.log.clear();
  f.box(nullptr, "d", 60, true);  // a handler that claims the touch ends the dispatch
  f.rt.tap(70, 10);
  EXPECT_EQ(f.log, "d");
}

TEST(Input, InvisibleAndTransparentObjectsAreNeverHit) {
  Fixture f;
  auto under = f.box(nullptr, "u", 0, true);
  auto hidden = f.box(nullptr, "h", 0, true);
  auto clear = f.box(nullptr, "t", 0, true);
  hidden->isVisible = false;
  clear->alpha = 0;
  f.rt.tap(10, 10);
  EXPECT_EQ(f.log, "u");
  clear->isHitTestable = true;  // unless asked for
  f.rt.tap(10, 10);
  // The log was not cleared, so the second tap added just "t": the clear box is in front and
  // claims the touch before u. The hidden box is still passed over.
  EXPECT_EQ(f.log, "ut");
}

TEST(Input, CapturedTouchGoesToItsObjectUntilReleased) {
  Fixture f;
  std::vector<TouchPhase> phases;
  auto ball = f.rt.engine().display().newCircle(nullptr, 50, 50, 10);
  // The ball holds its listener, so a shared pointer captured there would keep the ball alive
  // through itself.
  std::weak_ptr<Circle> weak = ball;
  ball->addTouchListener([&](const TouchEvent& e) {
    phases.push_back(e.phase);
    EXPECT_EQ(e.target.get(), weak.lock().get());
    // Capture is tied to this touch's id, which leaves other fingers to the usual hit test.
    if (e.phase == TouchPhase::Began) f.rt.engine().input().setFocus(weak.lock(), e.id);
    if (e.phase == TouchPhase::Ended) f.rt.engine().input().setFocus(nullptr, e.id);
    return true;
  });
  int screenWide = 0;
  // Counts each touch that reaches the screen and claims it, as the raised count is above zero.
  f.rt.engine().input().addTouchListener([&](const TouchEvent&) { return ++screenWide > 0; });

  f.rt.touch(TouchPhase::Began, 50, 50, 3);
  f.rt.touch(TouchPhase::Moved, 300, 300, 3);  // far off the ball, still its own
  f.rt.touch(TouchPhase::Moved, 300, 300, 4);  // another finger is not captured
  f.rt.touch(TouchPhase::Ended, 400, 10, 3);
  f.rt.touch(TouchPhase::Moved, 300, 300, 3);  // released: falls through again
  f.rt.ticks(1);
  EXPECT_EQ(phases,
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
  // Two touches fall through to the screen: the move of finger 4, and the move of finger 3 after
  // its release. The captured move at 300, 300 is not among them.
  EXPECT_EQ(screenWide, 2);
}

TEST(Input, TouchCarriesStartPointAndTime) {
  Fixture f;
  TouchEvent last{};
  f.rt.engine().input().addTouchListener([&](const TouchEvent& e) {
    last = e;
    return true;
  });
  f.rt.touch(TouchPhase::Began, 10, 20);
  f.rt.ticks(2);
  f.rt.touch(TouchPhase::Moved, 30, 40);
  f.rt.ticks(1);
  EXPECT_EQ(last.xStart, 10);
  EXPECT_EQ(last.yStart, 20);
  EXPECT_EQ(last.x, 30);
  // Two ticks pass between the start and the move. The third comes after the move and must not
  // count towards its time.
  EXPECT_NEAR(last.time, 2 * Engine::kTickMs, 1e-9);
}

TEST(Input, KeysStopAtTheFirstHandlerAndReportUnhandled) {
  Fixture f;
  std::string seen;
  std::vector<std::string> unhandled;
  f.rt.engine().input().addKeyListener([&](const KeyEvent& e) {
    seen += "1" + e.keyName;
    return e.keyName == "back";
  });
  f.rt.engine().input().addKeyListener([&](const KeyEvent& e) {
    seen += "2" + e.keyName;
    return false;
  });
  f.rt.engine().onUnhandledKey([&](const KeyEvent& e) { unhandled.push_back(e.keyName); });
  f.rt.key("back", KeyPhase::Down);
  f.rt.key("a", KeyPhase::Down);
  f.rt.ticks(1);
  // The first listener claims "back", so the second does not hear it. Both decline "a", which
  // makes it the one key reported as unhandled.
  EXPECT_EQ(seen, "1back1a2a");
  EXPECT_EQ(unhandled, std::vector<std::string>{"a"});
}

TEST(Input, HandlerMayRemoveObjectsDuringDispatch) {
  Fixture f;
  auto front = f.rt.engine().display().newRect(nullptr, 0, 0, 50, 50);
  auto back = f.rt.engine().display().newRect(nullptr, 0, 0, 50, 50);
  // Made second, this box would lie in front. It has to be behind, so that the other's listener
  // runs first and removes it while the touch is still on its way.
  back->toBack();
  int backCalls = 0;
  back->addTouchListener([&](const TouchEvent&) { return ++backCalls > 0; });
  std::weak_ptr<RectShape> weakBack = back;
  front->addTouchListener([weakBack](const TouchEvent&) {
    if (auto b = weakBack.lock()) b->removeSelf();
    return false;
  });
  // Drops the test's own reference, so that the object is not kept alive from here when the
  // listener removes it.
  back.reset();
  f.rt.tap(10, 10);
  EXPECT_EQ(backCalls, 0);
}

// What each press makes the device the prompts name, from a fresh engine's touch.
TEST(Input, TheLastDeviceIsTheOneOfTheLatestPress) {
  TestRuntime rt;
  auto& input = rt.engine().input();
  EXPECT_EQ(input.lastDevice(), InputDevice::Touch);
  struct Step {
    std::function<void()> press;
    InputDevice after;
    const char* what;
  };
  // The order matters, as each step starts from the device the one before it left. A lean of 0.3
  // leaves the keyboard in place while -0.8 changes it, so the threshold lies between and ignores
  // the sign. Letting a key go, Alt alone and lifting a touch must change nothing.
  const Step steps[] = {
      {[&] { input.queueKey("space", KeyPhase::Down); }, InputDevice::Keyboard, "a key"},
      {[&] { input.queueAxis("leftx", 0.3); }, InputDevice::Keyboard, "a stick barely leant"},
      {[&] { input.queueAxis("lefty", -0.8); }, InputDevice::Gamepad, "a stick leant well over"},
      {[&] { input.queueKey("space", KeyPhase::Up); }, InputDevice::Gamepad, "a key let go"},
      {[&] { input.queueKey("left alt", KeyPhase::Down); }, InputDevice::Gamepad, "Alt alone"},
      {[&] { input.queueTouch(TouchPhase::Began, 0, 5, 5); }, InputDevice::Touch, "the mouse"},
      {[&] { input.queueKey("pad_a", KeyPhase::Down); }, InputDevice::Gamepad, "a button"},
      {[&] { input.queueTouch(TouchPhase::Ended, 0, 5, 5); }, InputDevice::Gamepad, "a lift"},
      {[&] { input.queueKey("tab", KeyPhase::Down); }, InputDevice::Keyboard, "Tab"},
      {[&] { input.queueTouch(TouchPhase::Began, 3, 5, 5); }, InputDevice::Touch, "a finger"},
  };
  for (const Step& step : steps) {
    step.press();
    rt.ticks(1);
    EXPECT_EQ(input.lastDevice(), step.after) << "after " << step.what;
  }
}
