/*
 * Checks how a level's view follows the ball, gives way to drags by finger, mouse, keys or stick,
 * and stays within the world. The tests feed input to the headless runtime, let ticks pass and
 * read the position of game.levelGroup, which is the view: it goes negative as one looks right or
 * down. Where no edge holds it, the view that follows an object is half the 480 by 320 screen
 * minus the object's world position on each axis. The camera works frame by frame, so a tick must
 * pass between a change and the reading of its effect.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "level/camera_rules.h"
#include "level/look_keys.h"
#include "level_fixture.h"

using namespace zumbo;
using namespace level_test;

namespace {

// The springs' world has no gravity: the ball stays where it is put.
class LevelCamera : public LevelTest {
 protected:
  // The tick lets the camera replace the page view of the load with one centred on the ball, so
  // tests start from (-360, -240).
  void loadStill() {
    ASSERT_TRUE(level.load_level(kSprings));
    runtime.ticks(1);
  }
  engine::Point view() const { return {game.levelGroup->x, game.levelGroup->y}; }
  // Ticks once after the event, so the camera has had its frame by the time a test reads the view.
  void touch(engine::TouchPhase phase, double x, double y, int id) {
    runtime.touch(phase, x, y, id);
    runtime.ticks(1);
  }
  bool pauseButtonListens() const { return game.console->pauseButton->hasTouchListeners(); }
};

TEST_F(LevelCamera, TheFirstFrameCentresTheBallWithinTheWorld) {
  ASSERT_TRUE(level.load_level(kSprings));  // the ball starts at (600, 400)
  EXPECT_EQ(game.levelGroup->x, -480) << "the page view of the load";
  // The ball's place on the screen under the page view: 600 - 480 = 120 and 400 - 320 = 80.
  EXPECT_EQ(game.player->moving_x_offset, 120);
  EXPECT_EQ(game.player->moving_y_offset, 80);
  runtime.ticks(1);
  // 240 - 600 = -360 and 160 - 400 = -240; both lie within -480..0 and -320..0, so no edge changes
  // them.
  EXPECT_EQ(view().x, -360);
  EXPECT_EQ(view().y, -240);
  EXPECT_EQ(game.player->level_group_x, -360);
  EXPECT_EQ(game.player->level_group_y, -240);
  EXPECT_EQ(level.backgroundLayers().groups()[0]->x, -360) << "the layers follow";
}

TEST_F(LevelCamera, TheViewStopsAtTheWorldsEdges) {
  loadStill();
  struct Case {
    double x, y, viewX, viewY;
  };
  // The first ball would centre at 240 - 40 = 200 and 160 - 600 = -440, held to 0 and -320. The
  // second gives -700 and 140, held to -480 and 0. The third is the world's middle and needs no
  // holding.
  for (const Case c :
       {Case{40, 600, 0, -320}, Case{940, 20, -480, 0}, Case{480, 320, -240, -160}}) {
    placeBall(c.x, c.y);
    runtime.ticks(1);
    EXPECT_EQ(view().x, c.viewX) << c.x << ", " << c.y;
    EXPECT_EQ(view().y, c.viewY) << c.x << ", " << c.y;
  }
}

TEST_F(LevelCamera, ADragMovesTheViewThreeTimesTheFingerThenTheBallIsFollowedAgain) {
  loadStill();  // the view at (-360, -240), the ball in mid-screen
  touch(engine::TouchPhase::Began, 100, 100, 1);
  EXPECT_TRUE(game.player->movingAroundLevel);
  EXPECT_EQ(level.camera().dragTouchId(), 1);
  EXPECT_FALSE(pauseButtonListens()) << "the pause button rests during a drag";
  // The world follows the finger, three times as far.
  touch(engine::TouchPhase::Moved, 90, 110, 1);
  // The finger went by (-10, 10), so the view goes by (-30, 30) from (-360, -240).
  EXPECT_EQ(view().x, -390);
  EXPECT_EQ(view().y, -210);
  EXPECT_EQ(level.backgroundLayers().groups()[0]->y, -210);
  // 210 points right and 70 up: -390 + 630 = 240 is held to 0, and -210 - 210 = -420 is held to
  // -320.
  touch(engine::TouchPhase::Moved, 300, 40, 1);
  EXPECT_EQ(view().x, 0) << "held at the left edge: past it there is nothing to see";
  EXPECT_EQ(view().y, -320) << "and at the bottom edge";
  EXPECT_TRUE(level.camera().hasDraggedView());
  runtime.ticks(5);
  EXPECT_EQ(view().x, 0) << "the camera waits while the view is dragged";

  touch(engine::TouchPhase::Ended, 300, 40, 1);
  EXPECT_FALSE(game.player->movingAroundLevel);
  EXPECT_FALSE(level.camera().dragTouchId());
  EXPECT_TRUE(pauseButtonListens());
  // The frame of the release already follows the ball again.
  EXPECT_NEAR(view().x, -360, 1e-3);
  EXPECT_NEAR(view().y, -240, 1e-3);
}

TEST_F(LevelCamera, ASecondFingerNeitherMovesNorEndsTheDrag) {
  loadStill();
  touch(engine::TouchPhase::Began, 100, 100, 1);
  touch(engine::TouchPhase::Began, 400, 250, 2);
  EXPECT_EQ(level.camera().dragTouchId(), 1);
  touch(engine::TouchPhase::Moved, 300, 200, 2);
  EXPECT_EQ(view().x, -360);
  touch(engine::TouchPhase::Ended, 300, 200, 2);
  EXPECT_TRUE(game.player->movingAroundLevel);
  // The first finger is still measured from its own last place, untouched by the second: 10 points
  // right give -360 + 30 = -330.
  touch(engine::TouchPhase::Moved, 110, 100, 1);
  EXPECT_EQ(view().x, -330);
}

TEST_F(LevelCamera, ATouchOnTheBallAimsAndNoDragStartsWhileTheArrowShows) {
  loadStill();
  // The held stroke leaves finger 0 down, so the arrow is still up when finger 2 touches a spot
  // away from the ball.
  stroke(ballOnScreen(), 40, 0, 0, true);
  EXPECT_TRUE(game.player->isAiming());
  EXPECT_TRUE(game.player->arrow->isVisible);
  EXPECT_FALSE(game.player->movingAroundLevel);
  touch(engine::TouchPhase::Began, 100, 100, 2);
  touch(engine::TouchPhase::Moved, 50, 100, 2);
  EXPECT_FALSE(level.camera().dragTouchId());
  EXPECT_EQ(view().x, -360);
}

// The arrow the keys show is no finger's: the mouse drags the view from under it, and the keys'
// aim comes back as it was at their next press.
TEST_F(LevelCamera, TheMouseDragsTheViewWhileTheKeysAimArrowShows) {
  loadStill();
  auto press = [this](const std::string& key) {
    runtime.key(key, engine::KeyPhase::Down);
    runtime.key(key, engine::KeyPhase::Up);
    runtime.ticks(1);
  };
  press("right");
  ASSERT_TRUE(game.player->arrow->isVisible);
  double keyArrow = game.player->arrow->rotation;
  // The ball is at mid-screen, (240, 160), so a press at (100, 100) takes hold of the view and not
  // of the ball.
  touch(engine::TouchPhase::Began, 100, 100, 0);
  EXPECT_EQ(level.camera().dragTouchId(), 0);
  touch(engine::TouchPhase::Moved, 90, 110, 0);
  EXPECT_NEAR(view().x, -390, 1e-3);
  EXPECT_NEAR(view().y, -210, 1e-3);
  EXPECT_FALSE(game.player->arrow->isVisible) << "the keys' arrow gives way to the drag";
  press("right");
  EXPECT_FALSE(game.player->arrow->isVisible) << "nor do the keys aim while the view is dragged";
  touch(engine::TouchPhase::Ended, 90, 110, 0);
  EXPECT_FALSE(game.player->movingAroundLevel);
  // Neither the press ignored during the drag nor this one, which only brings the arrow back, may
  // turn the aim; otherwise the rotation would no longer equal keyArrow.
  press("left");
  EXPECT_TRUE(game.player->arrow->isVisible);
  EXPECT_EQ(game.player->arrow->rotation, keyArrow) << "the keys' aim is where they left it";
  EXPECT_EQ(game.run.ballsLeft, 3) << "no shot came of it";
}

// W, A, S, D and the right stick look round as a drag does: a step a tick while held, held at
// the world's edges, turning back at once; let go, the ball is followed again.
TEST_F(LevelCamera, TheLookKeysAndTheRightStickDragTheViewWhileHeld) {
  loadStill();  // the view at (-360, -240)
  constexpr double kStep = LookKeys::kPointsPerTick;
  runtime.key("d", engine::KeyPhase::Down);
  runtime.ticks(3);
  // Looking right moves the level group left, so the steps are subtracted.
  EXPECT_NEAR(view().x, -360 - 3 * kStep, 1e-3);
  EXPECT_TRUE(game.player->movingAroundLevel);
  EXPECT_FALSE(pauseButtonListens()) << "as during a finger's drag";
  touch(engine::TouchPhase::Began, 100, 100, 1);
  EXPECT_NE(level.camera().dragTouchId(), 1) << "a finger waits for the keys";
  touch(engine::TouchPhase::Ended, 100, 100, 1);
  // The right edge is 120 points from the start; these ticks are more than enough to reach it, and
  // the surplus steps must not pile up behind the edge.
  runtime.ticks(30);
  EXPECT_EQ(view().x, -480) << "held at the right edge";
  runtime.key("a", engine::KeyPhase::Down);
  runtime.ticks(1);
  EXPECT_EQ(view().x, -480) << "both ways at once go nowhere";
  // With "d" up, "a" alone is still held. The view leaves the edge by one full step at once, which
  // shows that no overshoot was stored.
  runtime.key("d", engine::KeyPhase::Up);
  runtime.ticks(1);
  EXPECT_NEAR(view().x, -480 + kStep, 1e-3) << "back at the first step";
  runtime.key("a", engine::KeyPhase::Up);
  // Queued before another tick passes, so the stick takes over from the key without a gap; one
  // tick with nothing held would centre the ball again. The value stays in force for both ticks
  // that follow.
  runtime.engine().input().queueAxis("righty", -1);
  runtime.ticks(2);
  EXPECT_NEAR(view().x, -480 + kStep, 1e-3);
  EXPECT_NEAR(view().y, -240 + 2 * kStep, 1e-3) << "the stick leant up looks up";
  EXPECT_TRUE(level.camera().hasDraggedView());
  runtime.engine().input().queueAxis("righty", 0.1);  // let go: a stick's drift stays still
  runtime.ticks(1);
  EXPECT_FALSE(game.player->movingAroundLevel);
  EXPECT_TRUE(pauseButtonListens());
  EXPECT_NEAR(view().x, -360, 1e-3) << "the ball is followed again, as after a finger's drag";
  EXPECT_NEAR(view().y, -240, 1e-3);
}

TEST_F(LevelCamera, AWorldTheSizeOfTheScreenNeverScrollsNorDrags) {
  ASSERT_TRUE(level.load_level(kScreenWorld));
  runtime.ticks(30);
  EXPECT_EQ(view().x, 0);
  EXPECT_EQ(view().y, 0);
  touch(engine::TouchPhase::Began, 300, 100, 1);
  // The finger goes up and left here and later down and right of its start: in a world of one
  // screen both edges of an axis sit at 0, so neither way may move the view.
  touch(engine::TouchPhase::Moved, 200, 50, 1);
  EXPECT_EQ(view().x, 0);
  EXPECT_EQ(view().y, 0);
  touch(engine::TouchPhase::Moved, 320, 110, 1);
  EXPECT_EQ(view().x, 0);
  EXPECT_EQ(view().y, 0);
  EXPECT_FALSE(level.camera().hasDraggedView()) << "a drag that moved nothing taught nothing";
  touch(engine::TouchPhase::Ended, 320, 110, 1);
  EXPECT_EQ(view().x, 0);
  EXPECT_EQ(view().y, 0);
}

TEST_F(LevelCamera, WhileTheBallIsLostTheViewStandsStill) {
  loadStill();
  game.player->ball()->isVisible = false;
  // Followed, this place would give the view (-480, -320), so a camera that ignored the ball's
  // visibility would show up here.
  placeBall(900, 600);
  runtime.ticks(3);
  EXPECT_EQ(view().x, -360);
  EXPECT_EQ(view().y, -240);
  game.player->ball()->isVisible = true;
  runtime.ticks(1);
  EXPECT_EQ(view().x, -480);
}

TEST_F(LevelCamera, TheViewFollowsABombAndHoldsStillAfterItsBlast) {
  ASSERT_TRUE(level.load_level(kPowerUps));
  runtime.advanceMs(2000);  // the ball has landed on the floor
  game.run.powerUp = PowerUpKind::Bomb;
  shoot(60, -60);
  ASSERT_EQ(game.player->followObject, "bomb");
  ASSERT_NE(game.player->bomb, nullptr);
  runtime.ticks(1);  // the bomb's first frame stands where the shot left it on screen
  // The bound keeps a bomb that never goes off from hanging the test; the assertion after the loop
  // then fails, as "bomb" is still followed.
  for (int i = 0; i < 60 && game.player->followObject == "bomb"; ++i) {
    // The camera runs before the physics step: it centres where the bomb was.
    engine::Point bomb{game.player->bomb->x, game.player->bomb->y};
    runtime.ticks(1);
    if (game.player->followObject != "bomb") break;
    // The arguments are half the screen, the followed position, the world's size and the screen's
    // size along the axis.
    EXPECT_EQ(view().x, cameraAxis(240, bomb.x, 960, 480));
    EXPECT_EQ(view().y, cameraAxis(160, bomb.y, 640, 320));
  }
  ASSERT_EQ(game.player->followObject, "dontfollowanything") << "the bomb went off";
  engine::Point held = view();
  runtime.advanceMs(600);
  EXPECT_EQ(view().x, held.x);
  EXPECT_EQ(view().y, held.y);
  // 900 ms after the blast in all: the view was still held at 600 ms, so the return to the ball
  // falls between the two.
  runtime.advanceMs(300);
  EXPECT_EQ(game.player->followObject, "player");
}

TEST_F(LevelCamera, APauseInTheMiddleOfADragEndsItOnResume) {
  loadStill();
  touch(engine::TouchPhase::Began, 100, 100, 1);
  touch(engine::TouchPhase::Moved, 90, 100, 1);
  level.pauseLevel();
  touch(engine::TouchPhase::Moved, 50, 100, 1);
  EXPECT_EQ(view().x, -390) << "no drag while paused";
  level.resumeLevel();
  EXPECT_FALSE(level.camera().dragTouchId());
  EXPECT_FALSE(game.player->movingAroundLevel);
  EXPECT_TRUE(pauseButtonListens()) << "the pause button works again";
  runtime.ticks(1);
  EXPECT_EQ(view().x, -360);
  // The finger lifts only after the resume has already ended its drag; this late release must not
  // upset the pause button.
  touch(engine::TouchPhase::Ended, 50, 100, 1);
  EXPECT_TRUE(pauseButtonListens());
}

}  // namespace
