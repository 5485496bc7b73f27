/*
 * Checks the order in which a launch brings things up: the splash and the stored files at once,
 * the main menu with its sounds at 750 ms, the adverts after that, and the end of the splash at
 * 3000 ms. Time moves only by the fixture's ticks of 33 1/3 ms, so each moment falls on a known
 * tick. Settings stored before the launch must reach the audio channels in place of the defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/sound_table.h"
#include "app/startup.h"
#include "shell_fixture.h"
#include "ui/main_menu.h"

using namespace zumbo;

namespace {

// The phone's free edition, which starts adverts.
class StartupTest : public ::testing::Test, public ShellFixture {
 protected:
  StartupTest() : ShellFixture({.flags = phoneFreeEdition()}) {}
};

TEST_F(StartupTest, TheSplashShowsAtOnceTheMainMenuAt750AndTheSplashGoesAt3000) {
  launch();
  // Both lines are in the device log as soon as launch() returns, before any tick.
  EXPECT_EQ(m_deviceLog.str(),
            "model:" + m_rt.engine().system().deviceModel() + "\ntargetPlatform: play\n");
  ASSERT_EQ(m_shell->splash().size(), 4u);
  auto& stage = m_rt.engine().stage();
  EXPECT_EQ(stage.numChildren(), 4);
  // On the first launch both files are there before any screen.
  EXPECT_TRUE(std::filesystem::exists(m_game.store.levelsPath()));
  EXPECT_TRUE(std::filesystem::exists(m_game.store.optionsPath()));

  // Ticks of 33 1/3 ms: 750 ms fall in the 23rd, 3000 ms on the 90th.
  for (int i = 0; i < 22; ++i) tick();
  // 22 ticks make 733 ms, just short of 750; the next one reaches 767 and shows the menu.
  EXPECT_EQ(scene(), "");
  EXPECT_FALSE(m_shell->currentScreen());
  tick();
  EXPECT_EQ(scene(), "main_menu");
  // The fixture raises its tick count after a tick has run, so the 23rd tick is logged as number
  // 22.
  EXPECT_EQ(m_game.events->linesOf("scene").size(), 1u) << "logged when shown (tick 22)";
  ASSERT_TRUE(m_shell->menuBackground());
  EXPECT_TRUE(std::dynamic_pointer_cast<MainMenu>(m_shell->currentScreen()));
  // The background, made later, covers the splash that still lies behind it.
  auto splash = m_shell->splash();
  // This is a copy of the list, so the images can still be asked whether they were removed after
  // the shell has emptied its own.
  ASSERT_EQ(splash.size(), 4u);
  EXPECT_GT(stage.indexOf(m_shell->menuBackground()->group.get()),
            stage.indexOf(splash.back().get()));

  // Runs 66 more ticks, 89 in all or 2967 ms: the last moment at which the splash must still be
  // there.
  for (int i = 23; i < 89; ++i) tick();
  auto scenes = m_game.events->linesOf("scene");
  ASSERT_EQ(scenes.size(), 2u) << "and again once it has arrived";
  // Tick 28 is six ticks after 22, which is the 200 ms of the menu's slide.
  EXPECT_EQ(scenes[1].find("{\"tick\": 28, \"event\": \"scene\", \"name\": \"main_menu\""), 0u)
      << scenes[1];
  EXPECT_FALSE(splash.front()->isRemoved());
  tick();
  EXPECT_TRUE(m_shell->splash().empty());
  for (const auto& image : splash) EXPECT_TRUE(image->isRemoved());
}

TEST_F(StartupTest, SoundsStartWithTheStoredVolumesAndTheMenuTheme) {
  launch();
  auto& audio = m_rt.engine().audio();
  EXPECT_FALSE(m_game.sounds.isLoaded());
  advanceMs(760);
  EXPECT_TRUE(m_game.sounds.isLoaded());
  // Nothing was stored before, so these are the defaults written by the first launch.
  EXPECT_DOUBLE_EQ(m_game.soundVolume, 0.8);
  EXPECT_DOUBLE_EQ(m_game.musicVolume, 0.6);
  EXPECT_EQ(m_game.menuSize, 3);
  for (int channel = 2; channel <= 22; ++channel)
    EXPECT_NEAR(audio.volume(channel), 0.8, 0.01) << channel;
  // Channel 1 and those sampled from 23 up follow the music volume, while 2 to 22 follow the sound
  // volume.
  for (int channel : {1, 23, 27, 32}) EXPECT_NEAR(audio.volume(channel), 0.6, 0.01) << channel;
  // The volumes above can be read without a device; whether the theme plays cannot.
  if (!audio.isAvailable()) GTEST_SKIP() << "no audio device";
  auto theme = audio.channelInfo(1);
  EXPECT_TRUE(theme.stream);
  EXPECT_TRUE(theme.forever);
  EXPECT_EQ(theme.fadeInMs, 1000);
  EXPECT_NE(theme.name.find("defaultmusic.mp3"), std::string::npos);
  EXPECT_EQ(theme.plays, 1) << "the first main menu leaves the theme to the sound set-up";
  EXPECT_TRUE(m_game.sounds.play("player_shot"));
}

TEST_F(StartupTest, AdvertsStartOnceAfterTheFirstMenu) {
  launch();
  advanceMs(700);
  EXPECT_TRUE(m_bridge.calls.empty());
  // Runs long past the start, so that adverts started a second time would show as more than two
  // calls.
  advanceMs(5000);
  ASSERT_EQ(m_bridge.calls.size(), 2u);
  EXPECT_TRUE(m_bridge.calls[0].starts_with("loadAdmob "));
  EXPECT_TRUE(m_bridge.calls[1].starts_with("loadChartboost "));
}

class AdFreeStartupTest : public ::testing::Test, public ShellFixture {
 public:
  // The native bridge is switched on here, so showAds alone has to keep the adverts from starting.
  AdFreeStartupTest() : ShellFixture({.flags = {.nativeBridgeBuild = true, .showAds = false}}) {}
};

TEST_F(AdFreeStartupTest, WithoutAdsNoAdvertStartsAndNoScreenOffersTheAdFreeEdition) {
  launchToMainMenu();
  EXPECT_TRUE(m_bridge.calls.empty());
  auto menu = std::dynamic_pointer_cast<MainMenu>(m_shell->currentScreen());
  ASSERT_TRUE(menu);
  EXPECT_FALSE(menu->noads);
  EXPECT_FALSE(tap("menu_ico_ads-free_1-1.png"));
}

TEST_F(StartupTest, SettingsAlreadyStoredAreWhatTheChannelsGet) {
  // The store is filled before the launch with values unlike the defaults of 0.8 and 0.6. A launch
  // that wrote its files afresh would bring those back and fail here.
  ASSERT_TRUE(m_game.store.create());
  ASSERT_TRUE(m_game.store.setSound(0.2));
  ASSERT_TRUE(m_game.store.setMusic(1));
  launchToMainMenu();
  EXPECT_NEAR(m_rt.engine().audio().volume(5), 0.2, 0.01);
  EXPECT_NEAR(m_rt.engine().audio().volume(1), 1, 0.01);
  EXPECT_NEAR(m_rt.engine().audio().volume(30), 1, 0.01);
}

}  // namespace
