/*
 * Runs the level music against the engine's audio channels on a clock that the tests move by hand.
 * startMusic() notes the clock and creates the mixer, playTo() advances to a time counted from
 * that moment, and the channel state is then read back. Loops enter late by timer, so the tests
 * look shortly before and shortly after the expected time. The track table itself is checked
 * first, without an engine.
 */
#include "audio/music.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/game.h"
#include "game/levels.h"
#include "game/sound_table.h"
#include "engine/testing/test_runtime.h"

using namespace zumbo;
using engine::ChannelState;

namespace {

class MusicTest : public ::testing::Test {
 protected:
  // Expected volumes below are this 0.6 multiplied by the track's own factor.
  MusicTest() { game.musicVolume = 0.6; }
  void SetUp() override { ASSERT_TRUE(audio().isAvailable()); }

  engine::Audio& audio() { return rt.engine().audio(); }
  engine::ChannelInfo channel(int c) { return audio().channelInfo(c); }
  ChannelState state(int c) { return channel(c).state; }
  // Plays from the mixer's creation up to `ms` on the engine's clock.
  void playTo(double ms) { rt.advanceMs(ms - (rt.engine().clock().ms() - m_start)); }
  // The start must be noted before the mixer exists, since playTo() measures from it and the
  // mixer's schedule begins at its creation.
  void startMusic(int level) {
    m_start = rt.engine().clock().ms();
    music = Music::create(game, level);
  }
  // The mixer goes first, while the engine it plays on is still there; the channels are silenced
  // after it.
  void TearDown() override {
    music.reset();
    audio().stopAll();
  }

  // Declared before the game, which is built on this runtime's engine and must be destroyed ahead
  // of it.
  engine::TestRuntime rt;
  Game game{rt.engine()};
  std::shared_ptr<Music> music;
  double m_start = 0;
};

TEST(MusicTable, EveryLevelHasAMixOfDistinctMusicChannelsAndShippedLoops) {
  const std::string assets = engine::TestRuntime::repositoryAssets();
  for (int level = 1; level <= levels::count(); ++level) {
    const MusicMix* mix = loops::mix(level);
    ASSERT_NE(mix, nullptr) << level;
    std::set<int> channels;
    for (const MusicTrack& track : mix->traxxxs) {
      EXPECT_GE(track.channel, kFirstMusicChannel) << mix->mix_name;
      EXPECT_LE(track.channel, kLastMusicChannel) << mix->mix_name;
      // insert() reports false for a channel already in the set, which catches two tracks of one
      // mix sharing a channel.
      EXPECT_TRUE(channels.insert(track.channel).second) << mix->mix_name;
      EXPECT_TRUE(std::filesystem::exists(assets + "/music/" + std::string(track.filename)))
          << track.filename;
    }
  }
  // Levels count from 1, so both 0 and the number after the last give a null mix.
  EXPECT_EQ(loops::mix(0), nullptr);
  EXPECT_EQ(loops::mix(levels::count() + 1), nullptr);
}

TEST_F(MusicTest, LoopsEnterAtTheirTimesWithTheirVolumes) {
  startMusic(4);
  playTo(100);
  EXPECT_EQ(state(24), ChannelState::Playing);
  EXPECT_EQ(state(26), ChannelState::Playing);
  EXPECT_EQ(channel(24).name, "snd_drum_zu_slow_half.mp3");
  EXPECT_TRUE(channel(24).forever);
  EXPECT_EQ(channel(24).fadeInMs, 10);
  EXPECT_DOUBLE_EQ(channel(24).volume, 0.6);
  EXPECT_EQ(state(25), ChannelState::Stopped);
  EXPECT_EQ(state(27), ChannelState::Stopped);
  // Channel 25 is still silent at 7600 ms and plays at 7750 ms, so its entry lies between the two.
  playTo(7600);
  EXPECT_EQ(state(25), ChannelState::Stopped);
  playTo(7750);
  EXPECT_EQ(state(25), ChannelState::Playing);
  EXPECT_EQ(channel(25).name, "snd_acoustic_guit1_half.mp3");
  // The track's factor applies on top of the game's volume: 0.6 * 0.7 gives 0.42 here, and 0.6 *
  // 0.9 gives 0.54 for channel 27.
  EXPECT_DOUBLE_EQ(channel(25).volume, 0.6 * 0.7);
  EXPECT_EQ(channel(25).fadeInMs, 0);
  EXPECT_EQ(state(27), ChannelState::Playing);
  EXPECT_DOUBLE_EQ(channel(27).volume, 0.6 * 0.9);
  // Nothing of the mix reaches the menu music or the effects.
  for (int c = 1; c <= 22; ++c) EXPECT_EQ(channel(c).plays, 0) << c;
}

TEST_F(MusicTest, PauseDelaysTheLoopsStillToCome) {
  startMusic(3);
  playTo(5000);
  EXPECT_EQ(state(24), ChannelState::Playing);
  music->pause();
  EXPECT_EQ(state(24), ChannelState::Paused);
  EXPECT_EQ(state(26), ChannelState::Paused);
  // Ten seconds pass while paused, well beyond the time at which channel 25 would have entered
  // without the pause.
  playTo(15000);
  EXPECT_EQ(state(24), ChannelState::Paused);
  EXPECT_EQ(state(25), ChannelState::Stopped);
  music->resume();
  EXPECT_EQ(state(24), ChannelState::Playing);
  EXPECT_EQ(state(26), ChannelState::Playing);
  // The pause ran from 5000 to 15000, so 17600 means 7600 ms of played time: still too early. At
  // 17750 the played time is 7750 ms and the loop is in.
  playTo(17600);
  EXPECT_EQ(state(25), ChannelState::Stopped);
  playTo(17750);
  EXPECT_EQ(state(25), ChannelState::Playing);
  EXPECT_EQ(channel(25).name, "snd_tema_zu_vibes_half.mp3");
}

TEST_F(MusicTest, ALoopThatEntersAfterAVolumeChangeTakesTheNewVolume) {
  startMusic(4);
  playTo(5000);
  music->pause();
  // What the options screen does: the music channels get the plain volume.
  game.musicVolume = 0.3;
  for (int c = kFirstMusicChannel; c <= kLastMusicChannel; ++c) audio().setVolume(c, 0.3);
  music->resume();
  // Channels 25 and 27 enter only now, so their factors apply to the new 0.3, giving 0.21 and
  // 0.27. Channel 24 was already playing and stays at the plain volume set above.
  playTo(7750);
  EXPECT_DOUBLE_EQ(channel(24).volume, 0.3);
  EXPECT_DOUBLE_EQ(channel(25).volume, 0.3 * 0.7);
  EXPECT_DOUBLE_EQ(channel(27).volume, 0.3 * 0.9);
}

TEST_F(MusicTest, ATrackOfAnotherLoopValuePlaysOnce) {
  startMusic(1);
  playTo(100);
  EXPECT_TRUE(channel(24).forever);
  EXPECT_EQ(state(25), ChannelState::Playing);
  EXPECT_FALSE(channel(25).forever);
  EXPECT_EQ(channel(25).plays, 1);
  // A repeat would have raised the play count during these 20 seconds.
  playTo(20000);
  EXPECT_EQ(channel(25).plays, 1);
}

TEST_F(MusicTest, DestroyStopsTheLoopsAndTheSchedule) {
  startMusic(3);
  playTo(1000);
  music->destroy();
  EXPECT_EQ(state(24), ChannelState::Stopped);
  EXPECT_EQ(state(26), ChannelState::Stopped);
  // Long past the entry time of channel 25: with its timer cancelled it stays silent, and no timer
  // is left pending.
  playTo(9000);
  EXPECT_EQ(state(25), ChannelState::Stopped);
  EXPECT_EQ(rt.engine().timers().pending(), 0u);
  // After destroy() these calls must neither crash nor bring a loop back.
  music->pause();
  music->resume();
  music->destroy();
  EXPECT_EQ(state(24), ChannelState::Stopped);
}

TEST_F(MusicTest, ALevelWithoutAMixIsSilent) {
  // A level past the end of the table still yields a mixer, one with a null mix on which each call
  // must do nothing.
  startMusic(levels::count() + 1);
  EXPECT_EQ(music->mix(), nullptr);
  playTo(10000);
  music->pause();
  music->resume();
  music->destroy();
  for (int c = 1; c <= 32; ++c) EXPECT_EQ(channel(c).plays, 0) << c;
}

TEST_F(MusicTest, AStopTimeFadesTheTrackOutAndStopsIt) {
  // Kept for the whole run: the mixer holds on to its mix.
  static constexpr MusicTrack tracks[] = {
      {"snd_bass_zu_slow_half.mp3", -1, 1, 30, 500, 3000, 0, 1000},
      {"snd_drum_zu_slow_half.mp3", -1, 1, 31, 0, 2000, 0, 0},
  };
  static constexpr MusicMix mix{"test", tracks};
  // Set by hand because this test creates the mixer from its own mix instead of through
  // startMusic().
  m_start = rt.engine().clock().ms();
  music = Music::create(game, &mix);
  playTo(600);
  EXPECT_EQ(state(30), ChannelState::Playing);
  EXPECT_EQ(state(31), ChannelState::Playing);
  playTo(1950);
  EXPECT_EQ(channel(30).fadeOutMs, 0);
  EXPECT_EQ(state(31), ChannelState::Playing);
  // Channel 30 is to be silent at 3000 and fades for 1000 ms, so its fade begins at 2000. Channel
  // 31 has no fade and simply stops at 2000.
  playTo(2050);
  EXPECT_EQ(channel(30).fadeOutMs, 1000);
  EXPECT_EQ(state(31), ChannelState::Stopped);
  EXPECT_EQ(channel(31).fadeOutMs, 0);
  playTo(3050);
  EXPECT_EQ(state(30), ChannelState::Stopped);
}

}  // namespace
