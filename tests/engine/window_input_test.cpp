/*
 * Feeds hand-made SDL events through a WindowInput translator and checks the touches and keys that
 * come out of the engine's input. Small builders fill in the event fields a case needs; the
 * fixture hands each batch to the translator, runs one tick and returns the touches its listener
 * wrote down as text. The translator's state lasts from one batch to the next within a test, so
 * the order of the batches matters.
 */
#include "engine/runtime/window_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/test_runtime.h"

using namespace engine;

namespace {

// Events as SDL hands them to a window, made by hand: no window is needed to translate them.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// `held` sets the left button's bit in the motion state, so a motion can also tell that the button
// is no longer down.
SDL_Event mouseMotion(int x, int y, bool held, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.state = held ? SDL_BUTTON_LMASK : 0;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Positions are fractions from 0 to 1. Passing SDL_MOUSE_TOUCHID as the device marks a finger that
// SDL made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

const char* phaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Ended:
      return "ended";
    case TouchPhase::Cancelled:
      return "cancelled";
  }
  return "?";
}

// A window twice as wide as high around the 480 × 320 content: 40 points of border each side.
class WindowInputTest : public ::testing::Test {
 protected:
  WindowInputTest() : translator(rt.engine().input()) {
    // In content points this spans x from -40 to 520, as 40 + 480 + 40 = 560. A release at x = -30
    // is therefore still inside the window, and one at x = 600 is not.
    translator.setArea({-40, 0, 560, 320});
    translator.setContentSize(480, 320);
    rt.engine().input().addTouchListener([this](const TouchEvent& e) {
      seen.push_back(std::string(phaseName(e.phase)) + " " + std::to_string(e.id) + " " +
                     std::to_string(int(e.x)) + "," + std::to_string(int(e.y)));
      return true;
    });
  }

  std::vector<std::string> feed(std::initializer_list<SDL_Event> events) {
    // Cleared first, so the result holds this batch's touches alone, while touches still open in
    // the translator carry over.
    seen.clear();
    for (const SDL_Event& e : events) translator.translate(e);
    rt.ticks(1);
    return seen;
  }

  // Must stay declared before the translator, which is built from this runtime's input: members
  // are made in this order and destroyed in reverse.
  TestRuntime rt;
  WindowInput translator;
  std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

TEST_F(WindowInputTest, TheMouseIsTouchZeroFromPressToRelease) {
  // The last motion has no button down, so it adds nothing after "ended".
  EXPECT_EQ(feed({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(30, 40, true),
                  mouseButton(SDL_MOUSEBUTTONUP, 30, 40), mouseMotion(50, 50, false)}),
            (Seen{"began 0 10,20", "moved 0 30,40", "ended 0 30,40"}));
  EXPECT_EQ(feed({mouseButton(SDL_MOUSEBUTTONDOWN, 1, 2, SDL_TOUCH_MOUSEID),
                  mouseMotion(3, 4, true, SDL_TOUCH_MOUSEID)}),
            Seen{})
      << "mouse events made from fingers are left to the fingers";
  EXPECT_EQ(feed({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
                  finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
                  mouseButton(SDL_MOUSEBUTTONUP, 10, 20),
                  finger(SDL_FINGERUP, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)}),
            (Seen{"began 0 10,20", "ended 0 10,20"}))
      << "and touches made from the mouse to the mouse";
  // The second press first cancels the open touch at its own last place, 10,20, and then begins a
  // new one under the same id 0.
  EXPECT_EQ(
      feed({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseButton(SDL_MOUSEBUTTONDOWN, 50, 60),
            mouseButton(SDL_MOUSEBUTTONUP, 50, 60)}),
      (Seen{"began 0 10,20", "cancelled 0 10,20", "began 0 50,60", "ended 0 50,60"}))
      << "a press after a release the window never saw";
}

TEST_F(WindowInputTest, ATouchTheWindowCannotFollowIsCancelled) {
  struct Case {
    const char* what;
    SDL_Event end;
    Seen expected;
  };
  // A motion with no button held cancels the touch at the motion's place, 70,80. A focus event
  // carries no place, so that touch is cancelled where it was last seen, 10,20.
  const Case cases[] = {
      {"released outside the window",
       mouseButton(SDL_MOUSEBUTTONUP, 600, 40),
       {"began 0 10,20", "cancelled 0 600,40"}},
      {"released on the border beside the content",
       mouseButton(SDL_MOUSEBUTTONUP, -30, 40),
       {"began 0 10,20", "ended 0 -30,40"}},
      {"focus lost",
       windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
       {"began 0 10,20", "cancelled 0 10,20"}},
      {"released where the window did not see it",
       mouseMotion(70, 80, false),
       {"began 0 10,20", "cancelled 0 70,80"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(feed({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), c.end}), c.expected);
    // One translator serves all the cases, so this also shows that none leaves a touch open for
    // the next.
    EXPECT_EQ(feed({mouseMotion(90, 90, true), mouseButton(SDL_MOUSEBUTTONUP, 90, 90)}), Seen{})
        << "nothing follows the end of a touch";
  }
}

TEST_F(WindowInputTest, FingersAreFurtherTouchesAndLosingFocusCancelsEveryOne) {
  // SDL's fingers 7 and 9 become touches 1 and 2, as 0 is the mouse's. A quarter of 480 is 120,
  // hence the move to 120,160.
  EXPECT_EQ(feed({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 9, 0, 1),
                  finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f)}),
            (Seen{"began 1 240,160", "began 2 0,320", "moved 1 120,160"}))
      << "SDL's renderer gives fingers as fractions of the content, not of the window";
  // Both fingers are still down from the batch before, and finger 7 is cancelled where it last
  // moved to.
  EXPECT_EQ(feed({mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}),
            (Seen{"began 0 5,5", "cancelled 0 5,5", "cancelled 1 120,160", "cancelled 2 0,320"}));
  EXPECT_EQ(feed({finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), finger(SDL_FINGERUP, 9, 0, 1)}), Seen{})
      << "a cancelled finger is done with";
  // The same SDL finger pressed again gets the new id 3, not its old 1.
  EXPECT_EQ(feed({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERUP, 7, 0.5f, 0.5f)}),
            (Seen{"began 3 240,160", "ended 3 240,160"}));
}

TEST_F(WindowInputTest, ACapturedTouchIsLetGoWhenTheWindowLosesFocus) {
  auto button = rt.engine().display().newRect(nullptr, 0, 0, 50, 50);
  button->addTouchListener([&](const TouchEvent& e) {
    // Captures the touch for the button, so that the cancel still reaches it after the pointer has
    // moved to 300,300, far outside the 50 × 50 rectangle.
    if (e.phase == TouchPhase::Began) rt.engine().input().setFocus(button, e.id);
    if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled)
      rt.engine().input().setFocus(nullptr, e.id);
    return true;
  });
  feed({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), mouseMotion(300, 300, true)});
  ASSERT_EQ(rt.engine().input().focus(0), button);
  feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_EQ(rt.engine().input().focus(0), nullptr);
}

TEST_F(WindowInputTest, KeysGoDownOnceAndUpByTheirNames) {
  std::vector<std::string> keys;
  rt.engine().input().addKeyListener([&](const KeyEvent& e) {
    keys.push_back(e.keyName + (e.phase == KeyPhase::Down ? " down" : " up"));
    return true;
  });
  // The repeated press adds no second "back down". Escape and AC_BACK share the name "back", and a
  // release is reported even without a press before it.
  feed({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, true),
        key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_a)});
  EXPECT_EQ(keys, (std::vector<std::string>{"back down", "back up", "back down", "a up"}));
}

}  // namespace
