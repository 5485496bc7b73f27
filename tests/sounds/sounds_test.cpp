/*
 * Checks the table of sound lengths against the names the game uses and against the sound files
 * themselves. The table drives the parameterized suites: each entry becomes a test that decodes
 * its file, loops and music are also checked at their seam, and music is opened as a stream as
 * well. A new line in the table thus brings its own tests, while a new effect must also be added
 * to the set of names below.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "decoded_sound.h"
#include "sound_lengths.h"

namespace {

// The mixer starts the layers of a level's music 7,680 ms apart, so each loop lasts that long.
constexpr int kLoopMs = 7680;
// At 22050 frames a second, 5 ms are about 110 frames.
constexpr double kToleranceMs = 5;

std::string assetPath(const SoundLength& entry) {
  return std::string(ZUMBO_SOURCE_DIR) + "/assets/" + entry.path;
}

// Both channels hold one sample per frame, so the left one is enough: 169344 frames at 22050 a
// second are 7680 ms.
double lengthMs(const DecodedSound& sound, int rate) {
  return 1000.0 * static_cast<double>(sound.left.size()) / rate;
}

int peak(const std::vector<short>& samples) {
  int top = 0;
  // Widened to int first, since the absolute value of -32768 does not fit into a short.
  for (short s : samples) top = std::max(top, std::abs(static_cast<int>(s)));
  return top;
}

/// The largest jump between neighbouring samples that one in a thousand steps exceeds.
int usualLargeStep(const std::vector<short>& samples) {
  // Only the one element has to be in its sorted place, so nth_element does instead of a full
  // sort. With 10000 steps it is the one at index 9990, which leaves nine places above it. The
  // list of steps must not be empty, so this takes at least two samples.
  std::vector<int> steps;
  for (size_t i = 1; i < samples.size(); ++i)
    steps.push_back(std::abs(samples[i] - samples[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
  return steps[steps.size() * 999 / 1000];
}

std::vector<SoundLength> entriesOfKind(std::initializer_list<std::string> kinds) {
  std::vector<SoundLength> picked;
  for (const auto& entry : repositorySoundLengths()) {
    if (std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end()) picked.push_back(entry);
  }
  return picked;
}

// GoogleTest wants the names within a suite to be unique, so two entries must not share a file
// name in different folders.
std::string testName(const testing::TestParamInfo<SoundLength>& info) {
  return soundName(info.param.path);
}

}  // namespace

TEST(SoundLengths, ListEveryFileTheGameLoads) {
  // The sound table of the game (two names are spelled so on purpose), the menu theme and the
  // loops of the first levels' mixes.
  const std::set<std::string> effects = {"player_ice_collision_1",
                                         "player_ice_collision_2",
                                         "ice_other_collison",
                                         "player_crate_collision",
                                         "crate_other_collision",
                                         "applause",
                                         "level_failed",
                                         "player_static_teleport_collision",
                                         "player_static_default_collision",
                                         "player_star_collision",
                                         "teleport_opened",
                                         "player_win",
                                         "pleyer_lose",
                                         "powerup_stop_count",
                                         "powerup_sticky",
                                         "powerup_bomb",
                                         "powerup_shot",
                                         "powerup_tap_button",
                                         "player_shot",
                                         "player_killed",
                                         "player_water_collision",
                                         "spring_collision"};
  const std::set<std::string> music = {"music/defaultmusic.mp3", "music/snd_drum_zu_slow_half.mp3",
                                       "music/snd_tema_zu_vibes_half.mp3",
                                       "music/snd_bass_zu_slow_half.mp3",
                                       "music/snd_acoustic_guit1_half.mp3"};
  std::set<std::string> listedEffects, listedPaths;
  for (const auto& entry : repositorySoundLengths()) {
    listedPaths.insert(entry.path);
    // Only an effect that lies directly in sounds/ as an .mp3 counts; one with another folder or
    // extension would show up below as missing.
    if (entry.kind == "effect" && entry.path == "sounds/" + soundName(entry.path) + ".mp3") {
      listedEffects.insert(soundName(entry.path));
    }
  }
  // The effects must match in both directions, while the music paths need only be in the table,
  // which may list more.
  EXPECT_EQ(listedEffects, effects);
  for (const auto& path : music) EXPECT_TRUE(listedPaths.count(path)) << path;
}

TEST(SoundLengths, LoopsLastOneMixerStep) {
  for (const auto& entry : entriesOfKind({"loop"})) EXPECT_EQ(entry.ms, kLoopMs) << entry.path;
}

class DecodedSoundFile : public testing::TestWithParam<SoundLength> {
 protected:
  // Each test has its own fixture object, so the mixer is opened anew for each file and stays open
  // until the test body has ended.
  MixerSession m_mixer;
};

TEST_P(DecodedSoundFile, DecodesToItsLengthAndIsHeard) {
  const SoundLength& entry = GetParam();
  ASSERT_TRUE(m_mixer.open());
  ASSERT_TRUE(std::filesystem::exists(assetPath(entry))) << assetPath(entry);
  DecodedSound sound = decodeSound(m_mixer, assetPath(entry));
  ASSERT_TRUE(sound.loaded) << entry.path;
  EXPECT_NEAR(lengthMs(sound, m_mixer.rate()), entry.ms, kToleranceMs);
  // Quieter than -30 dBFS throughout means the file was rendered silent.
  EXPECT_GT(std::max(peak(sound.left), peak(sound.right)), 1000);
}

INSTANTIATE_TEST_SUITE_P(Assets, DecodedSoundFile, testing::ValuesIn(repositorySoundLengths()),
                         testName);

// A suite of its own, because every test of a suite runs with all the parameters that suite is
// given, and the seam matters only for sounds that repeat.
class LoopedSoundFile : public DecodedSoundFile {};

TEST_P(LoopedSoundFile, EndFlowsIntoStartWithoutAClick) {
  ASSERT_TRUE(m_mixer.open());
  DecodedSound sound = decodeSound(m_mixer, assetPath(GetParam()));
  ASSERT_TRUE(sound.loaded);
  for (const auto* channel : {&sound.left, &sound.right}) {
    // The limit comes from the sound itself: if its usual large step is 900, a seam of 400 is lost
    // among the others, while one of 2000 would stand out as a click.
    int wrap = std::abs(channel->front() - channel->back());
    EXPECT_LE(wrap, usualLargeStep(*channel)) << "the jump from the last sample to the first";
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, LoopedSoundFile,
                         testing::ValuesIn(entriesOfKind({"loop", "music"})), testName);

class StreamedSoundFile : public DecodedSoundFile {};

TEST_P(StreamedSoundFile, OpensAsAStreamOfItsLength) {
  // The menu theme is not loaded whole but played as a stream.
  ASSERT_TRUE(m_mixer.open());
  Mix_Music* stream = Mix_LoadMUS(assetPath(GetParam()).c_str());
  ASSERT_NE(stream, nullptr) << Mix_GetError();
  // Mix_MusicDuration gives seconds and the table milliseconds.
  EXPECT_NEAR(1000 * Mix_MusicDuration(stream), GetParam().ms, kToleranceMs);
  // Freed here while the fixture's mixer is still open.
  Mix_FreeMusic(stream);
}

INSTANTIATE_TEST_SUITE_P(Assets, StreamedSoundFile, testing::ValuesIn(entriesOfKind({"music"})),
                         testName);
