/*
 * Sends the ball into stars, ice, spikes, water and the floor, and checks the points, lost balls,
 * effects and sounds that follow. Most tests place or shoot the ball, run until the event log or
 * the ball shows the hit, and then compare the logged values with the state of the game. The log
 * keeps growing during a test, so expected lists hold the earlier hits too. Where two hits must
 * fall closer together than the ball could manage, hitIceBlock() is called directly.
 */
#include <gtest/gtest.h>

#include "game/event_log.h"
#include "ball/teleport.h"
#include "ball_level.h"
#include "console/console.h"
#include "engine/display/text.h"
#include "engine/physics/physics_world.h"
#include "objects/ice_block.h"

using namespace zumbo;
using zumbo::testing::BallLevel;

namespace {

// Reads one number from each line, in log order. A line without the key gives NaN, so a comparison
// of the whole list fails instead of skipping it.
std::vector<double> pointsOf(const std::vector<std::string>& lines, const char* key = "points") {
  std::vector<double> points;
  for (const auto& line : lines) points.push_back(BallLevel::field(line, key));
  return points;
}

// Runs until `done` holds, at most `ms`.
template <class Done>
bool runUntil(BallLevel& level, Done done, double ms = 4000) {
  // The condition is tested before each tick, so one that already holds runs no time. It is tested
  // once more at the end, so one met on the last tick still counts.
  for (double t = 0; t < ms && !done(); t += engine::Engine::kTickMs) level.rt().ticks(1);
  return done();
}

}  // namespace

TEST(Stars, ThreeInOneShotScore200_400_600AndTheLastOpensTheTeleport) {
  BallLevel level({.file = "stars"});
  EXPECT_EQ(level.game().run.starsToTake, 3);
  auto exit = level.sprite("teleport");
  ASSERT_TRUE(exit);
  EXPECT_FALSE(exit->isVisible);
  level.drag(70, 0);
  ASSERT_TRUE(runUntil(level, [&] { return level.events("star").size() == 3; }));
  // Each further star of the same shot is worth 200 more than the one before, and the three add up
  // to the 1200 checked next.
  EXPECT_EQ(pointsOf(level.events("star")), (std::vector<double>{200, 400, 600}));
  EXPECT_EQ(level.game().run.score, 1200);
  EXPECT_EQ(level.console().StarsCollected->text(), "3");
  EXPECT_EQ(level.game().run.starsTaken, 3);
  EXPECT_FALSE(level.sprite("star_c"));
  EXPECT_EQ(level.events("teleport_open").size(), 1u);
  EXPECT_TRUE(exit->isVisible);
  EXPECT_TRUE(level.game().teleport->isOpen());
  EXPECT_TRUE(level.shows("Get in teleport for next level"));
  level.rt().ticks(1);
  EXPECT_TRUE(level.engine().particles().emitter("star_emitterstar_c"));
  // The exit is visible as soon as it opens but fades in, so its full alpha is checked a second
  // later.
  level.run(1000);
  EXPECT_NEAR(exit->alpha, 1, 0.01);
}

TEST(Stars, TheCountPerShotStartsAgainWithTheNextShotAndAScoringShotBlinksAtRest) {
  BallLevel level({.file = "stars"});
  // Weak shots roll some 25 points: far enough for one star, short of the next.
  level.placeBall(105, 272);
  // Lets the placed ball settle before the finger goes down on it.
  level.run(300);
  level.drag(16, 0);
  ASSERT_TRUE(level.runUntilRest());
  ASSERT_EQ(level.events("star").size(), 1u);
  std::vector<std::string> faces;
  for (int i = 0; i < 30; ++i) {
    level.rt().ticks(1);
    std::string face = level.faceSequence();
    if (!face.empty() && (faces.empty() || faces.back() != face)) faces.push_back(face);
  }
  ASSERT_EQ(faces.size(), 1u);
  // The part after "blink" is left open, so any blink sequence will do.
  EXPECT_EQ(faces[0].substr(0, 5), "blink");
  level.placeBall(145, 272);
  level.run(300);
  level.drag(16, 0);
  ASSERT_TRUE(level.runUntilRest());
  // The second star came with a new shot and gives 200 again; a count carried over would have made
  // it 400. Two of the three stars are taken, so the exit stays shut.
  EXPECT_EQ(pointsOf(level.events("star")), (std::vector<double>{200, 200}));
  EXPECT_FALSE(level.game().teleport->isOpen());
}

TEST(Ice, ABreaker1BlockTakesThreeHitsFor700PointsAndBreaks) {
  BallLevel level({.file = "hazards"});
  // The pointer held here keeps the sprite alive after the level drops it, so isRemoved() can
  // still be asked at the end.
  auto ice = loader::TSSprite::of(level.sprite("ice_a"));
  ASSERT_TRUE(ice);
  EXPECT_EQ(ice->activeFrame(), 1);
  std::vector<int> frames;
  for (int hit = 0; hit < 3; ++hit) {
    // Each hit leaves the ball somewhere else, so it is put back to give the three shots the same
    // run-up.
    level.placeBall(140, 272);
    level.run(200);
    level.drag(40, 0);
    ASSERT_TRUE(runUntil(level, [&] { return level.events("ice").size() == hit + 1u; }));
    // The log line carries the frame at the moment of the hit, while this wait lets the block
    // reach its next one. The first hit is thus logged with frame 1 and leaves the block on 3.
    level.run(300);
    frames.push_back(ice->activeFrame());
  }
  EXPECT_EQ(pointsOf(level.events("ice")), (std::vector<double>{100, 200, 400}));
  EXPECT_EQ(pointsOf(level.events("ice"), "frame"), (std::vector<double>{1, 3, 5}));
  EXPECT_EQ(frames[0], 3);
  EXPECT_EQ(frames[1], 5);
  EXPECT_FALSE(level.sprite("ice_a"));
  EXPECT_TRUE(ice->isRemoved());
  EXPECT_EQ(level.game().run.score, 700);
  EXPECT_NE(level.engine().audio().channelInfo(3).name.find("player_ice_collision_2"),
            std::string::npos);
}

TEST(Ice, ASecondHitWithin200MsOnlyCompletesTheStep) {
  BallLevel level({.file = "hazards"});
  auto ice = level.sprite("ice_a");
  hitIceBlock(level.game(), ice, level.ball());
  // No tick runs between the two calls, so the second falls inside the 200 ms. It is logged with 0
  // points and the block ends on 3, not 5.
  hitIceBlock(level.game(), ice, level.ball());
  level.run(400);
  EXPECT_EQ(loader::TSSprite::of(ice)->activeFrame(), 3);
  EXPECT_EQ(pointsOf(level.events("ice")), (std::vector<double>{100, 0}));
  EXPECT_EQ(level.game().run.score, 100);
  // The breaking points are given once, though two hits land before the block goes.
  loader::TSSprite::of(ice)->setFrame(5);
  hitIceBlock(level.game(), ice, level.ball());
  hitIceBlock(level.game(), ice, level.ball());
  // Both calls find the block still there, and its removal is checked a tick later.
  level.rt().ticks(1);
  EXPECT_EQ(pointsOf(level.events("ice")), (std::vector<double>{100, 0, 400, 0}));
  EXPECT_TRUE(ice->isRemoved());
}

// The sticky ball holds a block instead of knocking it: the hold is the hit, and a block that
// breaks under the ball lets it go.
TEST(Ice, AStickyBallsHoldIsItsHitAndTheBlockThatBreaksLetsTheBallGo) {
  BallLevel level({.file = "hazards", .sticky_cnt = 1});
  auto ice = level.sprite("ice_a");
  // On frame 5 the block is one hit from breaking, so the hold alone is enough to break it for 400
  // points.
  loader::TSSprite::of(ice)->setFrame(5);
  level.placeBall(140, 272);
  level.run(200);
  // The power-up is chosen before the shot that uses it.
  level.game().run.choose(PowerUpKind::Sticky);
  level.drag(40, 0);
  ASSERT_TRUE(runUntil(level, [&] { return !level.events("ice").empty(); }));
  EXPECT_EQ(level.events("powerup").size(), 1u) << "the ball took hold";
  EXPECT_EQ(pointsOf(level.events("ice")), (std::vector<double>{400}));
  // Leaves time for the block to go and for the ball to let go of it.
  level.rt().ticks(2);
  EXPECT_TRUE(ice->isRemoved());
  const Anchor* anchor = level.ball().anchor();
  // The anchor object outlives the hold: it is still there, but without a weld or a second body.
  ASSERT_TRUE(anchor);
  EXPECT_FALSE(anchor->weld);
  EXPECT_FALSE(anchor->hasOther());
}

TEST(Deadly, SpikesCostABallWithAnExplosionAndTheBallComesBackAfterASecond) {
  BallLevel level({.file = "hazards"});
  Player& ball = level.ball();
  level.placeBall(300, 230);
  ASSERT_TRUE(runUntil(
      level, [&] { return !ball.ball()->isVisible; }, 1000));
  level.rt().ticks(2);
  EXPECT_EQ(level.game().run.ballsLeft, 4);
  EXPECT_EQ(level.console().LivesLeft->text(), "4");
  EXPECT_TRUE((level.game().run.ballsLost > 0));
  EXPECT_NE(level.events("ball_lost")[0].find("\"cause\": \"deadly\""), std::string::npos);
  EXPECT_TRUE(level.engine().particles().emitter("player_emitter"));
  // The ball is back at its start while still hidden, so it does not reappear on the spikes.
  EXPECT_NEAR(ball.ball()->x, 60, 1);
  // The two waits bracket the second: still hidden after some 800 ms, visible again after some
  // 1050.
  level.run(800);
  EXPECT_FALSE(ball.ball()->isVisible);
  level.run(250);
  EXPECT_TRUE(ball.ball()->isVisible);
  EXPECT_NEAR(ball.ball()->x, 60, 1);
  EXPECT_EQ(level.levelsEnded(), 0);
}

TEST(Deadly, WaterTaggedBodiesTakeTheBallSilentlyWhileWaterStripsOnlySplash) {
  BallLevel level({.file = "hazards"});
  Player& ball = level.ball();
  // A strip of the level's water: a sensor named "water"; the sticky mode finds no hold on it.
  auto& display = level.engine().display();
  auto strip = display.newRect(level.game().levelGroup.get(), 100, 150, 120, 40);
  strip->name = "water";
  engine::FixtureDef box{engine::PolygonShape::box(120, 40)};
  // A sensor reports contacts without pushing back, so the ball falls through the strip.
  box.isSensor = true;
  level.engine().physics().addBody(strip, engine::BodyKind::Static, {box});
  // Set directly, since this level was given no sticky balls to choose from. It must still be set
  // after the strip, as the strip gave the ball nothing to hold.
  level.game().run.powerUp = PowerUpKind::Sticky;
  level.placeBall(160, 100);
  level.run(700);
  EXPECT_TRUE(level.engine().particles().emitter("player_water_emitter"));
  EXPECT_TRUE(ball.ball()->isVisible);
  EXPECT_EQ(level.game().run.powerUp, PowerUpKind::Sticky);
  EXPECT_TRUE(level.events("ball_lost").empty());

  level.placeBall(380, 220);
  ASSERT_TRUE(runUntil(
      level, [&] { return !level.events("ball_lost").empty(); }, 1000));
  EXPECT_NE(level.events("ball_lost")[0].find("\"cause\": \"water\""), std::string::npos);
  EXPECT_FALSE(level.engine().particles().emitter("player_emitter"));
  EXPECT_EQ(level.game().run.ballsLeft, 4);
  // Losing the ball also ends the power-up that the strip had left alone.
  EXPECT_EQ(level.game().run.powerUp, PowerUpKind::None);
}

TEST(HitSounds, LoudnessFollowsTheSpeedOfTheHit) {
  BallLevel level;
  auto& audio = level.engine().audio();
  if (!audio.isAvailable()) GTEST_SKIP() << "no audio device";
  struct Case {
    double speed;
    double volume;
  };
  // The level sets the effects to 0.8, so the hit at 250 plays at full loudness and the one at 50
  // at half of it.
  for (auto c : {Case{50, 0.4}, Case{250, 0.8}}) {
    // One point above the floor, so the ball lands almost at once, with nearly the speed it is
    // given.
    level.placeBall(200, 271);
    level.ball().body()->setLinearVelocity({0, c.speed});
    int plays = audio.channelInfo(9).plays;
    level.rt().ticks(2);
    EXPECT_EQ(audio.channelInfo(9).plays, plays + 1) << c.speed;
    EXPECT_NEAR(audio.volume(9), c.volume, 0.01) << c.speed;
    // Lets the first landing die down, so that the next case counts a sound of its own.
    level.run(500);
  }
}

// The star's glow comes a tick after its points: they must still be read through it.
TEST(Stars, ThePointsShowAboveTheExplosionOfTheStarTheyCameFrom) {
  BallLevel level({.file = "stars"});
  level.drag(70, 0);
  ASSERT_TRUE(runUntil(level, [&] { return !level.events("star").empty(); }));
  level.rt().ticks(1);
  auto emitter = level.engine().particles().emitter("star_emitterstar_a");
  ASSERT_TRUE(emitter);
  const engine::Group& layer = *level.game().levelGroup;
  // The -1 means not found. The check on the glow comes first; after it, points that were not
  // found are also less than the glow and fail the comparison.
  int glow = -1, points = -1;
  // A child with a higher index is drawn later and so lies on top.
  for (int i = 0; i < layer.numChildren(); ++i) {
    auto child = layer.child(i);
    if (child == emitter) glow = i;
    if (auto text = std::dynamic_pointer_cast<engine::Text>(child); text && text->text() == "+200")
      points = i;
  }
  ASSERT_GE(glow, 0);
  EXPECT_GT(points, glow) << "the glow hides the points";
}
