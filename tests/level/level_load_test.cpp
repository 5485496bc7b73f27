/*
 * Loads small fixture levels through the level loader and checks the world it leaves behind: game
 * state, display groups, physics bodies, log lines and scrolling strips. A test picks a level by
 * its constant, calls load_level and then reads the results from the shared game object and the
 * level's background layers. Anything the load consumes or stops, such as the music, the event log
 * or the random source, has to be set up or copied before that call. Tests that load more than
 * once unload in between.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/event_log.h"
#include "game/sound_table.h"
#include "engine/display/shapes.h"
#include "level/drawing_order.h"
#include "objects/spring.h"
#include "level_fixture.h"

using namespace zumbo;
using namespace level_test;

namespace {

class LevelLoad : public LevelTest {};

// Maps two opposite corners of the object's local box through its own transform, which gives the
// box in its parent's coordinates. Two corners are enough for moves, scales and quarter turns; at
// 45 degrees the result would not enclose the object. A box from (0, 0) to (10, 10), scaled by 2
// and moved by 5, gives (5, 5) to (25, 25).
engine::Bounds boundsInGroup(const engine::DisplayObject& object) {
  engine::Bounds b;
  engine::Affine m = object.localTransform();
  engine::Bounds local = object.localBounds();
  b.add(m.apply({local.xMin, local.yMin}));
  b.add(m.apply({local.xMax, local.yMax}));
  return b;
}

TEST_F(LevelLoad, BuildsTheWorldWithItsRulesInOrder) {
  auto& audio = runtime.engine().audio();
  auto menuMusic = audio.loadStream("music/defaultmusic.mp3");
  // Played without end, so the Stopped state checked after the load cannot come from the track
  // running out.
  audio.play(kMenuMusicChannel, menuMusic, {.forever = true});
  game.current_scene = "level_selector";

  ASSERT_TRUE(level.load_level(kNoStrips));

  EXPECT_EQ(audio.channelInfo(kMenuMusicChannel).state, engine::ChannelState::Stopped);
  EXPECT_EQ(game.previous_scene, "level_selector");
  EXPECT_EQ(game.current_scene, "game");
  // Comparing the whole vector checks the order as well as the count: a stage reported twice, left
  // out or out of turn fails.
  EXPECT_EQ(loadingStages, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(game.curr_level, kNoStrips);
  EXPECT_FALSE(game.game_paused);
  EXPECT_TRUE(level.isRunning());
  EXPECT_EQ(game.run.ballsLeft, 5);
  EXPECT_EQ(game.world_W, 960);
  EXPECT_EQ(game.world_H, 640);
  EXPECT_TRUE(runtime.engine().physics().isRunning());
  EXPECT_FLOAT_EQ(runtime.engine().physics().gravity().y, 9.8);
  EXPECT_FLOAT_EQ(runtime.engine().physics().gravity().x, 0);
  ASSERT_NE(game.ts, nullptr);
  // The settings refer to the group weakly, so lock() is needed to compare it with the owning
  // pointer.
  EXPECT_EQ(game.ts_settings.directorGroup.lock(), game.levelGroup);
  EXPECT_FALSE(game.ts->settings().enableRetina) << "a plain-density screen turns retina off";
  EXPECT_EQ(game.ts->spriteWithUniqueName("floor0")->parent(), game.levelGroup.get());
  EXPECT_TRUE(game.message.isMessageShown());
  EXPECT_TRUE(game.message.isMessageExtShown()) << "an absent second line shows empty";
  EXPECT_EQ(storyDialogs, 0);

  // Background layers behind the level group, back to front.
  auto& stage = runtime.engine().stage();
  auto layers = level.backgroundLayers().groups();
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_GT(stage.indexOf(game.levelGroup.get()), stage.indexOf(layers[1].get()));
  EXPECT_LT(stage.indexOf(layers[0].get()), stage.indexOf(layers[1].get()));
  ASSERT_EQ(layers[0]->numChildren(), 1);
  // child() counts from 1, unlike the layers vector, so this is the layer's only child.
  auto sky = layers[0]->child(1);
  // The first layer is stretched to the world plus a margin of 80 by 60 points. That makes 1040 by
  // 700, so the scales are 1040 and 700 / 1920, about 0.365.
  EXPECT_DOUBLE_EQ(sky->xScale, (960 + 80) / 1.0);
  EXPECT_DOUBLE_EQ(sky->yScale, (640 + 60) / 1920.0);
  engine::Bounds skyBounds = boundsInGroup(*sky);
  // The stretched sky still begins at the group's origin, so the extra 80 and 60 points lie past
  // the right and bottom edges of the world.
  EXPECT_DOUBLE_EQ(skyBounds.xMin, 0);
  EXPECT_DOUBLE_EQ(skyBounds.yMin, 0);
  auto hills = layers[1]->child(1);
  EXPECT_EQ(hills->xScale, 1) << "only the first layer stretches";
  EXPECT_DOUBLE_EQ(hills->alpha, 0.5);
}

TEST_F(LevelLoad, TheBlackFrameLiesInFrontAroundTheWorld) {
  ASSERT_TRUE(level.load_level(kTwoStrips));
  const auto& children = game.levelGroup->children();
  // Guards the end() - 5 below, which needs four bands and the overlay to exist.
  ASSERT_GE(children.size(), 5u);
  EXPECT_EQ(children.back(), game.playerStatic) << "only the aiming overlay lies in front";
  std::vector<engine::Bounds> bands;
  for (auto it = children.end() - 5; it != children.end() - 1; ++it) {
    auto rect = std::dynamic_pointer_cast<engine::RectShape>(*it);
    ASSERT_NE(rect, nullptr) << "the frame lies in front of the world";
    EXPECT_EQ(rect->fillColor.r, 0);
    EXPECT_EQ(rect->fillColor.a, 1);
    bands.push_back(boundsInGroup(*rect));
  }
  struct Band {
    double xMin, yMin, xMax, yMax;
  };
  // The bands are 200 points thick and meet without a gap at the corners. The top one starts at x
  // 0, so the upper left corner is covered by the left band, which begins at y -200; the bottom
  // band spans both lower corners. The order here is the order of the bands in the group.
  const Band expected[] = {{0, -200, 1160, 0},      // top
                           {-200, 640, 1160, 840},  // bottom
                           {960, -200, 1160, 640},  // right
                           {-200, -200, 0, 640}};   // left
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(bands[i].xMin, expected[i].xMin) << i;
    EXPECT_DOUBLE_EQ(bands[i].yMin, expected[i].yMin) << i;
    EXPECT_DOUBLE_EQ(bands[i].xMax, expected[i].xMax) << i;
    EXPECT_DOUBLE_EQ(bands[i].yMax, expected[i].yMax) << i;
  }
}

TEST_F(LevelLoad, TheFirstViewIsThePageThatHoldsTheStart) {
  ASSERT_TRUE(level.load_level(kSprings));  // starts at (600, 400): page (1, 1)
  // Pages are as large as the 480 by 320 screen. 600 / 480 and 400 / 320 both round down to 1, so
  // the group shifts left and up by one page.
  EXPECT_EQ(game.levelGroup->x, -480);
  EXPECT_EQ(game.levelGroup->y, -320);
  auto layers = level.backgroundLayers().groups();
  EXPECT_EQ(layers[0]->x, -480);
  EXPECT_EQ(layers[0]->y, -320);
  // The shift is scaled by this layer's size against the first layer's: 480 / 1040 across and 80 /
  // 700 down. While the first layer moves by -480 and -320, this one moves by about -221.5 and
  // -36.6.
  EXPECT_DOUBLE_EQ(layers[1]->x, -480 * 480 / 1040.0) << "a smaller layer moves more slowly";
  EXPECT_DOUBLE_EQ(layers[1]->y, -320 * 80 / 700.0);
}

TEST_F(LevelLoad, TheStartIsLoggedWithWhereTheBallStandsOnTheScreen) {
  // The log must be in place before the load, which writes the line. Its clock stands at zero, so
  // the time in the line does not depend on when the test runs.
  game.events = std::make_shared<zumbo::EventLog>([] { return 0LL; });
  ASSERT_TRUE(level.load_level(kSprings));  // (600, 400) in the world, on page (1, 1)
  auto starts = game.events->linesOf("level_start");
  ASSERT_EQ(starts.size(), 1u);
  // Screen position is world position plus the group's shift: 600 - 480 = 120 and 400 - 320 = 80.
  EXPECT_NE(starts[0].find(R"("level": 7, "ball_x": 120, "ball_y": 80)"), std::string::npos)
      << starts[0];
}

TEST_F(LevelLoad, StarsShowRandomFramesFromTheGamesSourceOnEveryLoad) {
  // A copy taken before the load yields the same numbers as the game's source without advancing
  // it. Any other draw made from that source ahead of the stars would put the two out of step.
  engine::Random replay = game.random;
  ASSERT_TRUE(level.load_level(kNoStrips));
  auto stars = game.ts->spritesWithTag(loader::STAR);
  ASSERT_EQ(stars.size(), 8u);
  std::vector<int> first;
  for (const auto& star : stars) {
    int frame = loader::TSSprite::of(star)->activeFrame();
    EXPECT_EQ(frame, replay.uniformInt(1, 6)) << "in the loader's order, one draw each";
    first.push_back(frame);
  }
  // More than one distinct frame rules out a loader that gives all eight stars the same picture.
  EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 1u);

  level.unload_level();
  // The second load goes on from where the source stopped; restarting the source on a load would
  // repeat the first list.
  ASSERT_TRUE(level.load_level(kNoStrips));
  std::vector<int> second;
  for (const auto& star : game.ts->spritesWithTag(loader::STAR))
    second.push_back(loader::TSSprite::of(star)->activeFrame());
  EXPECT_NE(first, second);
}

TEST_F(LevelLoad, IceBlocksShowTheFrameOfTheirTag) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  EXPECT_EQ(sprite("ice_one")->activeFrame(), 1);
  EXPECT_EQ(sprite("ice_three")->activeFrame(), 3);
  EXPECT_EQ(sprite("ice_five")->activeFrame(), 5);
  EXPECT_EQ(sprite("ice_falling")->activeFrame(), 5);
  EXPECT_EQ(sprite("ice_five")->animationName(), "ice");
}

TEST_F(LevelLoad, SpringsAreArmedWithAPlateAppendedToTheLevelGroup) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  auto spring = sprite("spring_up");
  auto* state = spring->findData<SpringState>();
  ASSERT_NE(state, nullptr);
  EXPECT_TRUE(state->isSpringCollisionActive);
  ASSERT_NE(state->virtualSpring, nullptr);
  EXPECT_EQ(state->virtualSpring->name, "virtualSpring");
  EXPECT_EQ(state->virtualSpring->parent(), game.levelGroup.get());
  EXPECT_GT(game.levelGroup->indexOf(state->virtualSpring.get()),
            game.levelGroup->indexOf(game.ts->spriteWithUniqueName("teleport").get()))
      << "after every sprite of the file";
  // (-20, -4) is the plate's offset for a spring that is not turned; other turns have their own
  // offsets.
  EXPECT_EQ(state->virtualSpring->x, spring->x - 20);
  EXPECT_EQ(state->virtualSpring->y, spring->y - 4);
  auto* plate = body(state->virtualSpring);
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->kind(), engine::BodyKind::Static);
  EXPECT_FALSE(plate->isSensor());
}

// How many strips a level has, which of them are water and whether they scroll.
TEST_F(LevelLoad, StripsAndTheirWaterByTheRecordsList) {
  struct Case {
    int level;
    std::size_t strips;
  };
  // Two of the levels give no strips at all. The others take the first one, two or three records
  // of the shared list, which is why kStrips[i] below matches strip i.
  for (const Case c : {Case{kNoStrips, 0}, Case{kEmptyStrips, 0}, Case{4, 1}, Case{kTwoStrips, 2},
                       Case{kThreeStrips, 3}}) {
    SCOPED_TRACE(c.level);
    ASSERT_TRUE(level.load_level(c.level));
    // Must stop the test on a mismatch, because the loop below uses the strip's index to read the
    // record list.
    ASSERT_EQ(game.parallax.size(), c.strips);
    EXPECT_EQ(level.isScrollingStrips(), c.strips > 0);
    for (std::size_t i = 0; i < game.parallax.size(); ++i) {
      const auto& strip = game.parallax[i];
      const ParallaxStrip& record = kStrips[i];
      EXPECT_EQ(strip.speed, record.speed);
      EXPECT_EQ(strip.direction, record.direction);
      for (const auto& image : {strip.image1, strip.image2}) {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->parent(), game.levelGroup.get());
        engine::Bounds b = boundsInGroup(*image);
        EXPECT_DOUBLE_EQ(b.yMax, 640 + record.y_offest) << "bottom edge";
        EXPECT_DOUBLE_EQ(b.width(), record.width);
        EXPECT_DOUBLE_EQ(image->alpha, record.alpha.value_or(1));
        // Only the second record is water, so the level with a single strip has none. Water is the
        // only kind with a body, and that body is a sensor: it reports touches but does not block.
        bool water = i == 1;
        EXPECT_EQ(image->name == "water", water);
        auto* sensor = body(image);
        ASSERT_EQ(sensor != nullptr, water);
        if (water) {
          EXPECT_TRUE(sensor->isSensor());
          EXPECT_EQ(sensor->kind(), engine::BodyKind::Static);
        }
      }
      EXPECT_DOUBLE_EQ(boundsInGroup(*strip.image1).xMin, 0);
      // The second image waits one world width away on the side the strip comes from: at -960 when
      // it scrolls right, otherwise at 960. The pair can then cover the view without a gap.
      EXPECT_DOUBLE_EQ(boundsInGroup(*strip.image2).xMin, record.direction == "right" ? -960 : 960);
    }
    level.unload_level();
  }
}

TEST_F(LevelLoad, StripsScrollByTheirSpeedEachFrameAndWrapRound) {
  ASSERT_TRUE(level.load_level(kThreeStrips));
  auto& left = game.parallax[0];   // 2 points a frame to the left
  auto& right = game.parallax[1];  // 1 point a frame to the right
  auto& other = game.parallax[2];  // any other direction scrolls left
  // Ticks run at 30 a second, so this is one second. At speed 2 the left strip's images go from 0
  // to -60 and from 960 to 900; the third strip, at speed 3, reaches -90.
  runtime.ticks(30);
  EXPECT_DOUBLE_EQ(left.image1->x, -60) << "60 points a second at speed 2";
  EXPECT_DOUBLE_EQ(left.image2->x, 900);
  EXPECT_DOUBLE_EQ(right.image1->x, 30);
  EXPECT_DOUBLE_EQ(other.image1->x, -90);
  // Frame 481 takes the left strip's first image past the world's width: it wraps round
  // by 2 × world_W, so the two images stay a world apart.
  runtime.ticks(451);
  // After 481 frames at speed 2 the image would be at -962, and adding 1920 gives 958. Its partner
  // went from 960 to -2, still 960 behind. The right strip, at speed 1, has not wrapped yet.
  EXPECT_DOUBLE_EQ(left.image1->x, 958);
  EXPECT_DOUBLE_EQ(left.image2->x, -2);
  EXPECT_DOUBLE_EQ(right.image1->x, 481);
  EXPECT_DOUBLE_EQ(right.image2->x, -479);
}

}  // namespace
