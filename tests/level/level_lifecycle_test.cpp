/*
 * Checks that a level loads, pauses, resumes and goes away without leaving anything behind. The
 * tests note objects and counts before a step, take it, and compare afterwards, often with extra
 * ticks to let leftover timers or listeners show themselves. The world, its physics bodies, timers
 * and transitions end with the level, while the level's number, the world's size and the weather's
 * frame listener stay in the shared game and engine. Level one adds a step: it waits paused until
 * the callback given to the story hook is called.
 */
#include <gtest/gtest.h>

#include "game/sound_table.h"
#include "effects/effects.h"
#include "objects/spring.h"
#include "level_fixture.h"

using namespace zumbo;
using namespace level_test;

namespace {

class LevelLifecycle : public LevelTest {};

TEST_F(LevelLifecycle, UnloadTakesDownEverythingTheLoadBuilt) {
  auto& engine = runtime.engine();
  // Taken before the first load, so the one listener more at the end can only be the weather's.
  const std::size_t listenersBefore = engine.frameListeners().size();
  ASSERT_TRUE(level.load_level(kTwoStrips));
  // Weak pointers, so that the test itself does not keep the objects alive; after the unload each
  // must be either gone or marked as removed.
  std::weak_ptr<engine::Group> group = game.levelGroup;
  std::weak_ptr<engine::DisplayObject> floor = game.ts->spriteWithUniqueName("floor0");
  std::weak_ptr<engine::DisplayObject> plate =
      sprite("spring_up")->findData<SpringState>()->virtualSpring;
  std::weak_ptr<engine::DisplayObject> water = game.parallax[1].image1;
  // A copy of the list, because the unload empties the level's own and the old layers are still to
  // be inspected.
  auto layers = level.backgroundLayers().groups();
  runtime.ticks(45);  // the crate on the spring has been launched by now
  // Something must be pending here, or the empty stashes after the unload would prove nothing.
  EXPECT_GT(game.timerStash.size() + game.transitionStash.size(), 0u);

  level.unload_level();

  EXPECT_FALSE(level.isRunning());
  EXPECT_EQ(game.levelGroup, nullptr);
  EXPECT_EQ(game.ts, nullptr);
  EXPECT_TRUE(game.ts_settings.directorGroup.expired());
  for (const auto& weak : {std::weak_ptr<engine::DisplayObject>(group), floor, plate, water}) {
    auto object = weak.lock();
    EXPECT_TRUE(!object || object->isRemoved());
  }
  for (const auto& layer : layers) {
    EXPECT_TRUE(layer->isRemoved());
    EXPECT_EQ(layer->numChildren(), 0);
  }
  EXPECT_TRUE(level.backgroundLayers().groups().empty());
  EXPECT_EQ(engine.physics().bodyCount(), 0u);
  EXPECT_FALSE(engine.physics().isRunning());
  EXPECT_EQ(game.timerStash.size(), 0u);
  EXPECT_EQ(game.transitionStash.size(), 0u);
  // The weather's advance stays for the whole run.
  EXPECT_EQ(engine.frameListeners().size(), listenersBefore + 1);
  EXPECT_TRUE(game.effects->isAdvanceRegistered());
  for (int channel = 1; channel <= engine::Audio::kChannels; ++channel)
    EXPECT_NE(engine.audio().channelInfo(channel).state, engine::ChannelState::Playing) << channel;
  // What the result board and "retry" read stays.
  EXPECT_EQ(game.curr_level, kTwoStrips);
  EXPECT_EQ(game.world_W, 960);
  EXPECT_EQ(game.parallax.size(), 2u);
  runtime.ticks(30);     // nothing left fires into the removed world
  level.unload_level();  // a second teardown does nothing
}

TEST_F(LevelLifecycle, AfterATeardownTheNextLevelLoadsAndEverySoundStillPlays) {
  ASSERT_TRUE(level.load_level(kTwoStrips));
  runtime.ticks(10);
  level.unload_level();
  ASSERT_TRUE(level.load_level(kSprings));
  runtime.ticks(10);
  EXPECT_EQ(game.ts->spritesWithTag(loader::SPRING).size(), 5u);
  // A teardown may silence the channels but must leave the sounds loaded. Each effect is checked
  // right after its own play, on the channel its table row names.
  for (const SoundEffect& effect : kSoundEffects) {
    ASSERT_TRUE(game.sounds.play(effect.name)) << effect.name;
    auto info = runtime.engine().audio().channelInfo(effect.channel);
    EXPECT_EQ(info.state, engine::ChannelState::Playing) << effect.name;
  }
}

TEST_F(LevelLifecycle, ALevelOutsideTheTableLoadsNothing) {
  EXPECT_FALSE(level.load_level(0));
  // Levels count from 1, so with ten rows 0 and 11 are the nearest numbers outside the table.
  EXPECT_FALSE(level.load_level(static_cast<int>(std::size(kTable)) + 1));
  EXPECT_FALSE(level.isRunning());
  EXPECT_EQ(game.levelGroup, nullptr);
  // The refusal comes before the first loading stage is reported.
  EXPECT_TRUE(loadingStages.empty());
}

TEST_F(LevelLifecycle, LoadingWhileALevelRunsTearsTheOldOneDownFirst) {
  ASSERT_TRUE(level.load_level(kTwoStrips));
  // Holding the old group also keeps its address in use, so the inequality at the end cannot fail
  // by the new group landing in the same place.
  auto oldGroup = game.levelGroup;
  auto oldLayers = level.backgroundLayers().groups();
  ASSERT_TRUE(level.load_level(kNoStrips));
  EXPECT_TRUE(oldGroup->isRemoved());
  EXPECT_TRUE(oldLayers[0]->isRemoved());
  // The record has two layers; four would mean that the old ones were kept.
  EXPECT_EQ(level.backgroundLayers().groups().size(), 2u);
  EXPECT_NE(game.levelGroup, oldGroup);
}

// A file that is missing (or cut short, or foreign) holds no level: nothing of it is played,
// and the game is left as it was.
TEST_F(LevelLifecycle, ALevelFileThatHoldsNoLevelIsRefusedAndTheGameStaysAsItWas) {
  // The usual tagged world with nothing but the name changed, so the missing file is the only
  // reason for a refusal.
  static constexpr LevelRecord kMissing[] = {[] {
    LevelRecord r = taggedWorld({.on_load_title = "Nowhere"});
    r.name = "no_such_level";
    return r;
  }()};
  Level missing(game, hooks(), kMissing);
  // Set beforehand so that a load which changes the scene before it finds the file missing would
  // be noticed.
  game.current_scene = "level_selector";
  EXPECT_FALSE(missing.load_level(1));
  EXPECT_FALSE(missing.isRunning());
  EXPECT_EQ(game.levelGroup, nullptr);
  EXPECT_EQ(game.ts, nullptr);
  EXPECT_EQ(game.current_scene, "level_selector");
  runtime.ticks(5);
}

TEST_F(LevelLifecycle, PauseHoldsTheWorldAndResumeLetsItGoOn) {
  ASSERT_TRUE(level.load_level(kTwoStrips));
  runtime.ticks(5);
  auto crate = sprite("crate_falling");
  auto star = sprite("star0");
  // Started by hand, so that there is surely an animation for the pause to stop and the resume to
  // take up again.
  star->startAnimationWithUniqueName("star");
  double crateY = crate->y, stripX = game.parallax[0].image1->x;

  level.pauseLevel();
  EXPECT_TRUE(game.game_paused);
  EXPECT_FALSE(runtime.engine().physics().isRunning());
  EXPECT_FALSE(level.isScrollingStrips());
  EXPECT_FALSE(star->isPlaying()) << "the loader's animations pause";
  runtime.ticks(10);
  EXPECT_EQ(crate->y, crateY);
  EXPECT_EQ(game.parallax[0].image1->x, stripX);

  level.resumeLevel();
  EXPECT_FALSE(game.game_paused);
  EXPECT_TRUE(runtime.engine().physics().isRunning());
  EXPECT_TRUE(level.isScrollingStrips());
  EXPECT_TRUE(star->isPlaying());
  runtime.ticks(3);
  EXPECT_GT(crate->y, crateY);
  // The first strip runs left at speed 2, so three ticks give 3 * 2 = 6 points; the ten paused
  // ticks are not caught up.
  EXPECT_EQ(game.parallax[0].image1->x, stripX - 6);
}

TEST_F(LevelLifecycle, AResumeWithoutStripsRegistersNoScroll) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  level.pauseLevel();
  level.resumeLevel();
  EXPECT_FALSE(level.isScrollingStrips());
}

TEST_F(LevelLifecycle, LevelOneWaitsPausedBehindTheStoryUntilItCloses) {
  ASSERT_TRUE(level.load_level(kStoryLevel));
  EXPECT_EQ(storyDialogs, 1);
  EXPECT_TRUE(game.game_paused);
  EXPECT_FALSE(runtime.engine().physics().isRunning());
  EXPECT_FALSE(level.isScrollingStrips());
  EXPECT_FALSE(game.message.isMessageShown()) << "the task is shown after the story";
  runtime.ticks(10);

  ASSERT_TRUE(closeStory);
  closeStory();
  EXPECT_FALSE(game.game_paused);
  EXPECT_TRUE(runtime.engine().physics().isRunning());
  EXPECT_TRUE(level.isScrollingStrips());
  EXPECT_TRUE(game.message.isMessageShown());
  EXPECT_TRUE(game.message.isMessageExtShown());
  // The time counts from the close of the story, as no message was up before it: still shown at
  // 6900 ms, gone at 7100.
  runtime.advanceMs(6900);
  EXPECT_TRUE(game.message.isMessageShown());
  runtime.advanceMs(200);
  EXPECT_FALSE(game.message.isMessageShown()) << "shown for 7000 ms";
}

TEST_F(LevelLifecycle, WithoutAStoryDialogLevelOneStartsAtOnce) {
  // With empty hooks nothing could ever close a story, so the level must not wait for one.
  Level plain(game, {}, kTable);
  ASSERT_TRUE(plain.load_level(kStoryLevel));
  EXPECT_FALSE(game.game_paused);
  EXPECT_TRUE(runtime.engine().physics().isRunning());
  EXPECT_TRUE(game.message.isMessageShown());
}

TEST_F(LevelLifecycle, AStoryClosedAfterItsLevelWentAwayChangesNothing) {
  ASSERT_TRUE(level.load_level(kStoryLevel));
  // Kept apart from the fixture's member, so the test calls the first level's callback whatever
  // later loads store there.
  auto staleClose = closeStory;
  level.unload_level();
  ASSERT_TRUE(level.load_level(kNoStrips));
  // The new level is paused so that a wrong resume by the old callback would be visible.
  level.pauseLevel();
  staleClose();
  EXPECT_TRUE(game.game_paused) << "the old dialog does not resume the new level";
  EXPECT_FALSE(runtime.engine().physics().isRunning());
}

}  // namespace
