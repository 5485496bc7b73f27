/*
 * Presses the buttons of the options screen and follows each volume to the three places it must
 * reach: the game's field, the store and the engine's channels. Stored settings have to be set
 * before open(), because the bars start from them. Clearing the levels goes through an alert that
 * the tests answer by button number.
 */
#include "ui/options.h"

#include "screen_fixture.h"

using namespace zumbo;
using namespace zumbo::screen_testing;

namespace {

class OptionsTest : public ::testing::Test, public ScreenFixture {
 protected:
  std::shared_ptr<Options> open() {
    auto screen = Screen::make<Options>(game, [this](int code) { codes.push_back(code); });
    screen->slideIn();
    settle();
    return screen;
  }
  // Reads the engine itself, so a volume kept only in the game's fields would not pass.
  double volume(int channel) { return rt.engine().audio().volume(channel); }

  std::vector<int> codes;
};

}  // namespace

TEST_F(OptionsTest, FreshSettingsShowEightAndSixTenths) {
  game.current_scene = "main_menu";
  auto options = open();
  EXPECT_EQ(game.current_scene, "options");
  EXPECT_EQ(game.previous_scene, "main_menu");
  // The bar is ten times the volume.
  EXPECT_DOUBLE_EQ(options->sound.bar->xScale, 8);
  EXPECT_DOUBLE_EQ(options->music.bar->xScale, 6);
  EXPECT_DOUBLE_EQ(game.soundVolume, 0.8);
  EXPECT_DOUBLE_EQ(game.musicVolume, 0.6);
  EXPECT_TRUE(textsOf(*options->group()).count(": : :  OPTIONS  : : :"));
}

TEST_F(OptionsTest, SoundStepsReachTheEffectChannelsAndTheStore) {
  auto options = open();
  double menuMusic = volume(1);
  tap(options->sound.plus);
  EXPECT_DOUBLE_EQ(game.soundVolume, 1);
  tap(options->sound.plus);  // full stays full
  EXPECT_DOUBLE_EQ(options->sound.bar->xScale, 10);
  // Each press moves the volume by 0.2: from 1 over 0.8 and 0.6 to 0.4.
  for (int i = 0; i < 3; ++i) tap(options->sound.minus);
  EXPECT_DOUBLE_EQ(game.soundVolume, 0.4);
  EXPECT_DOUBLE_EQ(game.store.getSound(), 0.4) << "saved at each press";
  // Effects use channels 2 to 22; channel 1 and channels 23 to 32 carry music.
  for (int channel = 2; channel <= 22; ++channel) EXPECT_DOUBLE_EQ(volume(channel), 0.4) << channel;
  EXPECT_DOUBLE_EQ(volume(1), menuMusic) << "the menu music is not an effect";
  tap(options->sound.minus);
  tap(options->sound.minus);
  tap(options->sound.minus);  // empty stays empty
  EXPECT_DOUBLE_EQ(game.store.getSound(), 0);
  // An empty bar keeps a sliver of 0.01 instead of a scale of zero, while the stored volume is a
  // true 0.
  EXPECT_DOUBLE_EQ(options->sound.bar->xScale, 0.01);
  EXPECT_DOUBLE_EQ(volume(7), 0);
}

TEST_F(OptionsTest, MusicStepsReachTheMenuAndLevelMusicChannels) {
  game.store.setMusic(0.5);
  auto options = open();
  tap(options->music.plus);
  EXPECT_DOUBLE_EQ(game.musicVolume, 0.7);
  EXPECT_DOUBLE_EQ(game.store.getMusic(), 0.7);
  EXPECT_DOUBLE_EQ(volume(1), 0.7);
  for (int channel = 23; channel <= 32; ++channel)
    EXPECT_DOUBLE_EQ(volume(channel), 0.7) << channel;
  EXPECT_DOUBLE_EQ(game.store.getSound(), 0.8) << "sound untouched";
}

// Close can be pressed again, so each release sends its code anew.
TEST_F(OptionsTest, CloseSendsThreeOnEveryRelease) {
  auto options = open();
  tap(options->buttonClose);
  tap(options->buttonClose);
  EXPECT_EQ(codes, (std::vector<int>{3, 3}));
}

TEST_F(OptionsTest, ClearAllLevelsOnlyAfterYes) {
  game.store.setLevelInfo({.id = 1, .level_unlocked = 1, .total_score = 500, .star1 = 1});
  game.store.setMusic(0.2);
  auto options = open();
  // Entry 1 tells whether a level is open. The win of level 1 opened level 2, so this shows
  // whether progress survives.
  auto progressOf2 = [this] { return game.store.getLevelInfo(2)[1]; };
  ASSERT_EQ(progressOf2(), 1);

  tap(options->clearButton);
  ASSERT_EQ(rt.alerts().size(), 1u);
  EXPECT_EQ(rt.alerts()[0].title, "Clear all levels");
  EXPECT_EQ(rt.alerts()[0].message, "Are you sure?");
  EXPECT_EQ(rt.alerts()[0].buttons, (std::vector<std::string>{"Yes", "No"}));
  ASSERT_TRUE(rt.answerAlert(2));
  EXPECT_EQ(progressOf2(), 1) << "No keeps the progress";

  tap(options->clearButton);  // the button works again
  ASSERT_TRUE(rt.answerAlert(1));
  EXPECT_EQ(progressOf2(), 0);
  // Entry 6 is the high score.
  EXPECT_EQ(game.store.getLevelInfo(1)[6], 0) << "high score gone";
  EXPECT_DOUBLE_EQ(game.store.getMusic(), 0.2) << "settings stay";
  EXPECT_FALSE(options->isLeaving()) << "the screen stays open";
}
