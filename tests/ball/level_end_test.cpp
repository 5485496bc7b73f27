#include <gtest/gtest.h>

#include "game/event_log.h"
#include "ball/teleport.h"
#include "ball_level.h"
#include "console/console.h"

using namespace zumbo;
using zumbo::testing::BallLevel;

namespace {

// Level 1's stored result: lives_left, level_unlocked, time_bonus, lives_bonus, score_bonus,
// total_score, high_score, star1..3, the next level's level_unlocked, old_star1..3.
enum Info {
  kLivesLeft,
  kUnlocked,
  kTimeBonus,
  kLivesBonus,
  kScoreBonus,
  kTotal,
  kHighScore,
  kStar1,
  kStar2,
  kStar3,
  kNextUnlocked
};

}  // namespace

TEST(GameOver, TheLastBallAtRestEndsTheLevelAndZeroesTheLastRunKeepingItsBest) {
  BallLevel level({.lives = 1});
  LevelResult best{.id = 1,
                   .lives_left = 3,
                   .level_unlocked = 1,
                   .time_bonus = 9000,
                   .lives_bonus = 3000,
                   .score_bonus = 800,
                   .total_score = 12800,
                   .star1 = 1,
                   .star2 = 1,
                   .star3 = 1};
  ASSERT_TRUE(level.game().store.setLevelInfo(best));
  level.drag(30, -20);
  EXPECT_EQ(level.game().run.ballsLeft, 0);
  EXPECT_TRUE(level.shows("This is your last ball!") == false);
  ASSERT_TRUE(level.runUntilRest());
  level.rt().ticks(3);
  EXPECT_TRUE(level.shows("Game over"));
  EXPECT_FALSE(level.game().run.acceptsInput);
  EXPECT_FALSE(level.ball().check_player_timer->isActive());
  auto info = level.game().store.getLevelInfo(1);
  EXPECT_EQ(info[kLivesLeft], 0);
  EXPECT_EQ(info[kTotal], 0);
  EXPECT_EQ(info[kTimeBonus], 0);
  EXPECT_EQ(info[kHighScore], 12800);
  EXPECT_EQ(info[kStar1] + info[kStar2] + info[kStar3], 3);
  auto ends = level.events("level_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NE(ends[0].find("\"won\": false"), std::string::npos);
  EXPECT_EQ(level.levelsEnded(), 0);
  level.run(1800);
  EXPECT_EQ(level.levelsEnded(), 1);
  EXPECT_FALSE(level.game().run.finished);
  // Aiming is over.
  level.drag(60, 0);
  EXPECT_EQ(level.events("shot").size(), 1u);
}

TEST(GameOver, ADeadlyTouchOnTheLastBallEndsTheLevelWithinASecondAndAZeroCountStays) {
  for (int lives : {1, 0}) {
    BallLevel level({.file = "hazards", .lives = lives});
    level.placeBall(300, 230);
    level.run(1000 + 1800 + 300);
    EXPECT_EQ(level.game().run.ballsLeft, 0) << lives;
    EXPECT_EQ(level.levelsEnded(), 1) << lives;
    EXPECT_EQ(level.events("level_end").size(), 1u) << lives;
  }
}

TEST(Teleport, AWonLevelIsDrawnInScoredAndStoredThenEnds) {
  BallLevel level({.file = "stars"});
  Player& ball = level.ball();
  auto exit = level.sprite("teleport");
  level.drag(150, 0);
  int elapsedAtEntry = -1;
  for (int i = 0; i < 120 && !ball.teleported; ++i) {
    level.rt().ticks(1);
    elapsedAtEntry = level.game().run.secondsLeft;
  }
  ASSERT_TRUE(ball.teleported);
  EXPECT_FALSE(level.game().run.acceptsInput);
  EXPECT_EQ(ball.body()->kind(), engine::BodyKind::Kinematic);
  EXPECT_FALSE(level.game().teleport->isOpen());
  level.run(1100);
  EXPECT_NEAR(ball.ball()->x, exit->x, 0.5);
  EXPECT_NEAR(ball.ball()->y, exit->y, 0.5);
  EXPECT_NEAR(ball.ball()->xScale, 0.1, 1e-6) << "shrunk into the portal";
  // The ball's own handler saw the exit take it: the level counts as finished at once.
  EXPECT_TRUE(level.game().run.finished);
  EXPECT_TRUE(level.shows("Congratulations, level finished!"));
  EXPECT_EQ(level.levelsEnded(), 0);
  level.run(450);
  EXPECT_EQ(level.levelsEnded(), 1);

  auto info = level.game().store.getLevelInfo(1);
  EXPECT_EQ(info[kLivesLeft], 4);
  EXPECT_EQ(info[kUnlocked], 1);
  EXPECT_EQ(info[kLivesBonus], 4000);
  EXPECT_EQ(info[kTimeBonus], elapsedAtEntry * 1000);
  EXPECT_EQ(info[kScoreBonus], 1200);
  EXPECT_EQ(info[kTotal], 1200 + 4000 + elapsedAtEntry * 1000);
  EXPECT_EQ(info[kHighScore], info[kTotal]);
  EXPECT_EQ(info[kStar1] + info[kStar2] + info[kStar3], 3);
  EXPECT_EQ(info[kNextUnlocked], 1);
  auto ends = level.events("level_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NE(ends[0].find("\"won\": true"), std::string::npos);
  EXPECT_EQ(BallLevel::field(ends[0], "stars"), 3);
  EXPECT_EQ(BallLevel::field(ends[0], "balls_left"), 4);
}

TEST(Teleport, TheClosedExitIgnoresTheBall) {
  BallLevel level({.file = "stars"});
  level.game().ts->removeSpriteWithUniqueName("star_a");
  level.game().ts->removeSpriteWithUniqueName("star_b");
  level.game().ts->removeSpriteWithUniqueName("star_c");
  level.placeBall(420, 200);
  level.run(1000);
  EXPECT_FALSE(level.ball().teleported);
  EXPECT_FALSE(level.sprite("teleport")->isVisible);
}

// With no ball left, a ball that keeps hitting at the same height (wedged, or bouncing on and
// on) is taken as stuck: the sixth further hit that shares a place key with the stored one ends the
// level, though the ball still moves and the movement check never sees it rest. With balls left the
// same bounces go on.
TEST(GameOver, ABallBouncingInPlaceWithNoBallLeftIsTakenAsStuck) {
  for (int lives : {0, 1}) {
    BallLevel level;
    Player& ball = level.ball();
    level.game().run.ballsLeft = lives;  // the last ball is already in play
    ball.player_is_moving = true;
    ball.body()->setLinearVelocity({60, -250});
    int throws = 1;
    bool falling = false;
    for (int tick = 0; tick < 600 && level.events("level_end").empty(); ++tick) {
      level.rt().ticks(1);
      engine::Point v = ball.body()->linearVelocity();
      if (v.y > 1) falling = true;
      // Thrown up again the moment it lands, to and fro, so it never comes to rest.
      if (falling && v.y <= 1 && ball.ball()->y > 250) {
        ball.body()->setLinearVelocity({throws % 2 ? -60.0 : 60.0, -250});
        falling = false;
        ++throws;
      }
    }
    if (lives == 0) {
      ASSERT_EQ(level.events("level_end").size(), 1u) << "the stuck ball was never noticed";
      EXPECT_GE(throws, 6) << "ended before six hits shared its place";
      EXPECT_EQ(ball.last_collision_counter, ball.max_last_collision_counter);
    } else {
      EXPECT_TRUE(level.events("level_end").empty()) << "a ball was left to play";
      EXPECT_GT(throws, 10);
      EXPECT_EQ(ball.last_collision_counter, 0);
    }
  }
}
