/*
 * Moves one sprite along point lists and checks its position after a counted number of frames. The
 * fixture builds the sprite away from the path, so the tests can tell movement by the path's
 * displacement from a jump onto its points. At 30 frames a second, a duration in seconds turns
 * into an exact number of ticks, with two more at the start before the clock runs. Reaching an end
 * calls pathNotifierId, after which the node pauses or, if cyclic, begins another pass.
 */
#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "engine/testing/test_runtime.h"
#include "loader/ts_path_node.h"

using namespace loader;
using engine::Point;

namespace {

class PathNodeTest : public ::testing::Test {
 protected:
  // A sprite standing at (10, 10), away from the path, moving along `points` in `seconds`.
  TSPathNodePtr move(std::vector<Point> points, double seconds, double startAtEnd = 0) {
    sprite = std::make_shared<engine::RectShape>(4, 4);
    sprite->x = sprite->y = 10;
    rt.engine().stage().insert(sprite);
    auto node = TSPathNode::initWithPoints(rt.engine().frameListeners(), rt.engine().clock().ms(),
                                           std::move(points), "track");
    node->setStartAtEndPoint(startAtEnd);
    node->setSprite(sprite);
    node->initialAngle = sprite->rotation;
    node->setSpeed(seconds);
    return node;
  }

  engine::TestRuntime rt;
  // Holds the sprite of the latest move() call. A test that calls move() again gets a new one at
  // (10, 10), with the default scale.
  std::shared_ptr<engine::RectShape> sprite;
};

}  // namespace

TEST_F(PathNodeTest, MovesByThePathsDisplacementAndStopsAtTheEndWithOneNotification) {
  auto node = move({{0, 0}, {90, 0}}, 1);
  std::vector<std::string> ends;
  node->pathNotifierId = [&](const engine::DisplayObjectPtr& s, const std::string& name) {
    EXPECT_EQ(s, sprite);
    ends.push_back(name);
  };
  rt.ticks(17);  // two frames to start the clock, then 15 of 30 frames of the segment
  EXPECT_NEAR(sprite->x, 10 + 45, 1e-6);
  EXPECT_DOUBLE_EQ(sprite->y, 10);
  rt.ticks(40);
  EXPECT_NEAR(sprite->x, 100, 1e-6);
  EXPECT_EQ(ends, std::vector<std::string>{"track"});
  EXPECT_TRUE(node->isPaused()) << "a path that is not cyclic pauses after notifying";
}

TEST_F(PathNodeTest, StartingAtTheEndPointTravelsBackwards) {
  auto node = move({{0, 0}, {90, 0}}, 0.1, 1);
  EXPECT_TRUE(node->startAtEndPoint());
  // Far more ticks than the three frames this path takes. Travelling from 90 to 0 is a
  // displacement of -90, so the sprite ends at -80 and is not first put on the path's end point.
  rt.ticks(20);
  EXPECT_NEAR(sprite->x, 10 - 90, 1e-6);
}

TEST_F(PathNodeTest, CyclicPathsTravelBackOrJumpBackAndFlipAtEachEnd) {
  struct Case {
    bool restartOtherEnd;
    double xAfterTwoPasses;
  };
  // Both cases reach 40 after one pass. Without restartOtherEnd the second pass runs back to 10;
  // with it the sprite returns to 10 at once and travels forward to 40 again.
  for (Case c : {Case{false, 10}, Case{true, 40}}) {
    auto node = move({{0, 0}, {30, 0}}, 0.1);
    node->isCyclic = true;
    node->restartOtherEnd = c.restartOtherEnd;
    node->flipX = true;
    std::vector<double> scales;
    node->pathNotifierId = [&](const engine::DisplayObjectPtr& s, const std::string&) {
      // Records the scale as the notifier sees it. The first entry is already -1, so the flip has
      // to happen before the notification.
      scales.push_back(s->xScale);
    };
    // Each pass: one frame per segment at least, plus the frame that handles the end.
    rt.ticks(2 + 3 + 1);
    EXPECT_NEAR(sprite->x, 40, 1e-6) << "at the far end after one pass";
    rt.ticks(3 + 1);
    EXPECT_NEAR(sprite->x, c.xAfterTwoPasses, 1e-6) << c.restartOtherEnd;
    EXPECT_EQ(scales, (std::vector<double>{-1, 1})) << "flipped at every end";
    EXPECT_FALSE(node->isPaused());
    node->removeSelf();
  }
}

TEST_F(PathNodeTest, PausedTimeDoesNotCountAndResumingContinuesWithoutAJump) {
  auto node = move({{0, 0}, {90, 0}}, 1);
  rt.ticks(17);
  double before = sprite->x;
  node->setPaused(true);
  // Three seconds is longer than the whole path, so if paused time counted, the sprite would be at
  // the end after resuming. It moves 90 / 30 = 3 per frame instead, which gives 6 for two frames.
  rt.advanceMs(3000);
  EXPECT_DOUBLE_EQ(sprite->x, before);
  node->setPaused(false);
  rt.ticks(2);
  EXPECT_NEAR(sprite->x, before + 6, 1e-6) << "two frames' worth, as if never paused";
}

TEST_F(PathNodeTest, RemovingTheNodeLeavesTheSpriteWhereItIs) {
  auto node = move({{0, 0}, {90, 0}}, 1);
  rt.ticks(17);
  double x = sprite->x;
  node->removeSelf();
  rt.ticks(10);
  EXPECT_DOUBLE_EQ(sprite->x, x);
  EXPECT_TRUE(node->pathPoints().empty());
}

TEST_F(PathNodeTest, ANotifierMayCancelTheMovementFromInsideTheStep) {
  TSPathNodePtr node = move({{0, 0}, {30, 0}}, 0.1);
  // Drops the test's pointer to the node while the node's own step is calling this function. The
  // step must survive that and leave no frame listener behind.
  node->pathNotifierId = [&](const engine::DisplayObjectPtr&, const std::string&) { node.reset(); };
  rt.ticks(10);
  EXPECT_EQ(node, nullptr);
  EXPECT_EQ(rt.engine().frameListeners().size(), 0u);
}

TEST_F(PathNodeTest, IntervalIsTheSpeedSpreadOverTheSegments) {
  // 26 points make 25 segments, and 1 second / 25 is 0.04.
  auto node = move(std::vector<Point>(26), 1);
  EXPECT_DOUBLE_EQ(node->interval(), 0.04);
}

TEST_F(PathNodeTest, OrientationTurnsTheSpriteAlongStraightSegments) {
  auto node = move({{0, 0}, {0, 30}, {30, 30}}, 0.2);
  node->axisOrientation = 2;
  // Each of the two segments lasts 0.1 s, or three frames. After two starting frames the third
  // tick is on the first segment, and four more ticks reach the second.
  rt.ticks(3);
  EXPECT_DOUBLE_EQ(sprite->rotation, -180) << "towards larger y";
  rt.ticks(4);
  EXPECT_DOUBLE_EQ(sprite->rotation, -90) << "towards larger x";
}

TEST(PathNodeRotation, DegreesFromTheDirectionOfTravel) {
  struct Case {
    Point a, b;
    double degrees;
  };
  // Travel from the second point to the first, as the step asks it.
  for (Case c : {Case{{0, -5}, {0, 0}, 0}, Case{{5, 0}, {0, 0}, -90}, Case{{-5, 0}, {0, 0}, 90},
                 Case{{0, 5}, {0, 0}, -180}, Case{{3, 3}, {3, 3}, -90}})
    EXPECT_DOUBLE_EQ(TSPathNode::rotationDegreeFromPoint(c.a, c.b), c.degrees)
        << c.a.x << "," << c.a.y;
}
