// The hints that name an input follow the device the player pressed last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "level_fixture.h"

using namespace zumbo;
using namespace level_test;

namespace {

class DevicePrompts : public LevelTest {
 protected:
  DevicePrompts() : LevelTest(engine::RenderMode::Offscreen) {}

  /// Where the pictures go: ZUMBO_LEVEL_PICTURES to look at them, else a temporary folder.
  std::string picture(const std::string& name) const {
    const char* keep = std::getenv("ZUMBO_LEVEL_PICTURES");
    return (keep ? std::string(keep) : pictures.path()) + "/" + name;
  }
  void press(const std::string& key) {
    runtime.key(key, engine::KeyPhase::Down);
    runtime.key(key, engine::KeyPhase::Up);
  }
  engine::TempDir pictures;
};

// On the first level, once the drag hint is up beside the hand: a key, then a controller's
// button, then the mouse, each turning both to its own words and picture, and none of the
// presses a shot or a look round that would take them away.
TEST_F(DevicePrompts, TheHandAndTheDragHintNameTheDevicePressedLast) {
  ASSERT_TRUE(level.load_level(kStoryLevel));
  ASSERT_TRUE(closeStory);
  closeStory();
  runtime.advanceMs(7000);
  const ShotHand* hand = level.guides()->shotHand();
  const DeviceHint* hint = level.guides()->dragHintWords();
  ASSERT_TRUE(hand && hint);
  ASSERT_TRUE(level.guides()->dragHint()->isVisible);
  struct Step {
    const char* name;
    std::function<void()> press;
    engine::InputDevice device;
    const char* hint;
  };
  const Step steps[] = {
      {"keyboard", [&] { press("tab"); }, engine::InputDevice::Keyboard,
       "Hold W, A, S or D to look around the level"},
      {"gamepad", [&] { press("pad_rightstick"); }, engine::InputDevice::Gamepad,
       "Tilt the right stick to look around the level"},
      {"mouse", [&] { runtime.tap(300, 150); }, engine::InputDevice::Touch,
       "Drag the sky to look around the level"},
      {"keyboard-again", [&] { press("f1"); }, engine::InputDevice::Keyboard,
       "Hold W, A, S or D to look around the level"},
  };
  for (const Step& step : steps) {
    step.press();
    runtime.ticks(3);
    SCOPED_TRACE(step.name);
    ASSERT_TRUE(level.guides()->dragHint()) << "no press took the hint away";
    EXPECT_TRUE(hand->isShown());
    EXPECT_EQ(hand->shownFor(), step.device);
    EXPECT_EQ(hint->text(), step.hint);
    EXPECT_LE(hint->plateWidth(), game.W - 40) << "the widest words still fit the screen";
    std::string path = picture(std::string("prompts-") + step.name + ".png");
    ASSERT_TRUE(runtime.screenshot(path));
  }
  EXPECT_EQ(game.run.ballsLeft, kTable[kStoryLevel - 1].lives) << "no shot came of them";
}

// The keys' and the stick's pictures stand clear of the start titles and the goals under them,
// which stand beside the ball at the start, and on the screen.
TEST_F(DevicePrompts, TheKeysAndTheStickStandClearOfTheStartCard) {
  ASSERT_TRUE(level.load_level(kStoryLevel));
  closeStory();
  const ShotHand* hand = level.guides()->shotHand();
  for (int i = 0; i < 150 && !hand->isShown(); ++i) runtime.ticks(1);  // the ball lands
  ASSERT_TRUE(game.message.isMessageShown()) << "the start titles";
  engine::Bounds card = level.guides()->goalsCard()->group()->contentBounds();
  double titlesTop = game.message.shownTop().value_or(0);
  for (const char* key : {"tab", "pad_rightstick"}) {
    press(key);
    runtime.ticks(2);
    SCOPED_TRACE(key);
    ASSERT_TRUE(hand->isShown());
    engine::Bounds glyph = hand->glyphs().picture(hand->shownFor()).contentBounds();
    EXPECT_GE(glyph.xMin, 0);
    EXPECT_LE(glyph.xMax, game.W);
    EXPECT_GE(glyph.yMin, 45) << "under the console";
    bool clearOfTheCard = glyph.yMax <= std::min(titlesTop, card.yMin) || glyph.yMin >= card.yMax ||
                          glyph.xMax <= card.xMin;
    EXPECT_TRUE(clearOfTheCard) << glyph.yMin << ".." << glyph.yMax << " beside the titles at "
                                << titlesTop << " and the card " << card.yMin << ".." << card.yMax;
  }
  ASSERT_TRUE(runtime.screenshot(picture("prompts-start-card.png")));
}

}  // namespace
