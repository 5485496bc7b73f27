/*
 * Loads, plays, rewinds and releases sounds through the engine's audio, and checks the channel
 * states that result. The fixture supplies the two tones and holds the mixer, so playback moves on
 * only while a test asks it to mix. That lets a state be read between steps without racing the
 * mixer's thread.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "audio_fixture.h"

using namespace engine;
using audio_testing::AudioTest;

TEST_F(AudioTest, AMissingFileGivesNoSoundAndPlayingNothingIsSafe) {
  // This file exists but holds no audio, so its two loads fail at decoding, where the missing
  // names fail at finding a file.
  std::ofstream(path("not_a_sound.mp3")) << "plain text";
  Sound missing[] = {audio().loadSound("no_such_sound.mp3"),
                     audio().loadStream("no_such.mp3"),
                     audio().loadSound(""),
                     whole("not_a_sound.mp3"),
                     stream("not_a_sound.mp3"),
                     Sound{}};
  for (Sound sound : missing) {
    EXPECT_FALSE(sound);
    EXPECT_FALSE(audio().play(3, sound));
    audio().rewind(sound);
    audio().release(sound);
  }
  EXPECT_EQ(state(3), ChannelState::Stopped);
  EXPECT_FALSE(audio().channelInfo(3).sound);
}

TEST_F(AudioTest, Mp3FilesDecodeWholeAndAsAStream) {
  std::filesystem::create_directories(path("music"));
  std::filesystem::copy_file(std::string(AUDIO_TEST_DATA) + "/tone.mp3", path("music/tone.mp3"));
  // Found in music/ by the bare name; ".mp3" is what a name without an extension gets.
  Sound effect = audio().loadSound("tone"), music = audio().loadStream("tone.mp3");
  ASSERT_TRUE(effect);
  ASSERT_TRUE(music);
  EXPECT_TRUE(audio().play(2, effect, {.forever = true}));
  EXPECT_TRUE(audio().play(1, music, {.forever = true}));
  EXPECT_EQ(state(2), ChannelState::Playing);
  EXPECT_EQ(state(1), ChannelState::Playing);
}

TEST_F(AudioTest, ReleasingAPlayingSoundStopsItsChannelsFirst) {
  struct Case {
    const char* what;
    bool stream;
    std::vector<int> channels;
  };
  const Case cases[] = {{"whole sound", false, {2, 9, 30}}, {"stream", true, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sound sound = c.stream ? stream("long.wav") : whole("long.wav");
    // A second load of the same file, to show that release works on the handle and not on the
    // file's name.
    Sound kept = whole("long.wav");
    for (int channel : c.channels) ASSERT_TRUE(audio().play(channel, sound, {.forever = true}));
    ASSERT_TRUE(audio().play(20, kept, {.forever = true}));
    // With the whole sound, release now meets channel 2 paused, 9 playing and 30 fading. The
    // stream has only channel 1, which gets both calls.
    audio().pause(c.channels.front());
    audio().fadeOut(c.channels.back(), 1000);
    audio().release(sound);
    for (int channel : c.channels) EXPECT_EQ(state(channel), ChannelState::Stopped) << channel;
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(state(20), ChannelState::Playing) << "other sounds play on";
    EXPECT_FALSE(audio().play(c.channels.front(), sound)) << "a released handle names nothing";
    audio().release(sound);  // twice is harmless
    // Frees channel 20 for the next case.
    audio().stop(20);
  }
}

TEST_F(AudioTest, RewindRestartsAWholeSoundWhereItPlays) {
  Sound sound = whole("long.wav");  // 1 s
  ASSERT_TRUE(audio().play(2, sound));
  // The tone lasts 1000 ms. Without the rewind, two steps of 600 ms would run past its end; with
  // it, only about 600 ms have played after the second step, and the rest ends well within
  // mixUntil's default limit.
  ASSERT_TRUE(mixer().mix(600));
  audio().rewind(sound);
  ASSERT_TRUE(mixer().mix(600));
  EXPECT_EQ(state(2), ChannelState::Playing) << "the restarted sound outlasts the first play";
  EXPECT_TRUE(mixer().mixUntil([&] { return state(2) == ChannelState::Stopped; })) << "still once";
}

// Effects decoded on a thread of their own are the very sounds decoded when asked, each taken
// once; one that does not decode there is decoded again when asked, and stays empty.
TEST_F(AudioTest, SoundsDecodedAheadAreThoseDecodedWhenAsked) {
  std::ofstream(path("not_a_sound.wav")) << "plain text";
  audio().decodeAhead({"short.wav", "long.wav", "not_a_sound.wav", "no_such.wav"});
  Sound ahead = whole("long.wav"), asked = whole("long.wav");
  ASSERT_TRUE(ahead);
  ASSERT_TRUE(asked);
  ASSERT_TRUE(audio().play(2, ahead));
  ASSERT_TRUE(audio().play(3, asked));
  // SDL_mixer counts channels from 0 and the engine from 1, so channels 2 and 3 are its 1 and 2.
  const Mix_Chunk* a = Mix_GetChunk(1);
  const Mix_Chunk* b = Mix_GetChunk(2);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b) << "taken once: the second load decodes anew";
  // Equal lengths are asserted first so that memcmp cannot read past the shorter buffer.
  ASSERT_EQ(a->alen, b->alen);
  EXPECT_EQ(std::memcmp(a->abuf, b->abuf, a->alen), 0);
  EXPECT_FALSE(whole("not_a_sound.wav"));
  EXPECT_FALSE(whole("no_such.wav"));
  // What the device that went never took is dropped with it; loads decode for the new one.
  audio().deviceLost();
  ASSERT_TRUE(audio().reopenDevice());
  // This tone was decoded ahead but not taken before the device was lost.
  Sound after = whole("short.wav");
  ASSERT_TRUE(after);
  EXPECT_TRUE(audio().play(4, after));
}
