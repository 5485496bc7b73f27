/*
 * Drives parallax nodes frame by frame through a test runtime and checks where their sprites end
 * up. A node that is not continuous passes changes of its own position on to its children, scaled
 * by each child's ratio, while a continuous one moves them by its speed on each tick and wraps
 * them around a 480 by 320 area. The sprites stand on the stage independently of the node, so they
 * can be inspected after they or the node are removed.
 */
#include <gtest/gtest.h>

#include "engine/display/shapes.h"
#include "engine/testing/test_runtime.h"
#include "loader/ts_parallax_node.h"

using namespace loader;

namespace {

class ParallaxNodeTest : public ::testing::Test {
 protected:
  TSParallaxNodePtr node(bool continuous, int direction, double speed) {
    return TSParallaxNode::create(rt.engine().frameListeners(), {480, 320}, "layer", continuous,
                                  direction, speed);
  }
  std::shared_ptr<engine::RectShape> sprite(double x, double y, double w = 40) {
    auto s = std::make_shared<engine::RectShape>(w, 20);
    s->x = x;
    s->y = y;
    rt.engine().stage().insert(s);
    return s;
  }

  engine::TestRuntime rt;
};

}  // namespace

TEST_F(ParallaxNodeTest, ANodeThatIsNotContinuousFollowsItsPositionByEachRatio) {
  auto n = node(false, 0, 7);
  EXPECT_EQ(n->speed(), 1);
  auto s = sprite(100, 50);
  n->addChild(s, {0.5, 0});
  rt.ticks(3);
  EXPECT_DOUBLE_EQ(s->x, 100);
  // The node moves by 100 and the sprite's x ratio is 0.5, so x goes from 100 to 150. The y ratio
  // is 0, which is why the node's 40 leaves y at 50.
  n->setPosition(100, 40);
  rt.ticks(1);
  EXPECT_DOUBLE_EQ(s->x, 150);
  EXPECT_DOUBLE_EQ(s->y, 50);
  n->setSpeed(5);
  EXPECT_EQ(n->speed(), 1) << "only continuous nodes take a speed";
}

TEST_F(ParallaxNodeTest, AContinuousNodeScrollsAndWrapsToTheOtherSide) {
  auto n = node(true, TSParallaxNode::Left, 2);
  n->setPosition(100, 100);
  auto s = sprite(14, 100);  // a quarter of its width is 10
  n->addChild(s, {1, 0});
  EXPECT_EQ(n->screenNumberOnTheLeft(), -1);
  EXPECT_EQ(n->screenNumberOnTheRight(), 1);
  std::vector<engine::DisplayObjectPtr> wrapped;
  n->registerSpriteHasMovedToEndListener([&](const auto& w) { wrapped.push_back(w); });
  rt.ticks(1);
  EXPECT_DOUBLE_EQ(s->x, 12);
  rt.ticks(1);
  EXPECT_DOUBLE_EQ(s->x, 10);
  EXPECT_TRUE(wrapped.empty());
  // From x = 10 at 2 per tick, the tenth tick brings the sprite to -10, where it wraps by the
  // area's width: -10 + 480 = 470. The listener must have been called just this once.
  rt.ticks(10);
  EXPECT_DOUBLE_EQ(s->x, 470) << "x + 10 reached 0 at x = -10 and re-entered at the right";
  EXPECT_EQ(wrapped.size(), 1u);
  EXPECT_DOUBLE_EQ(s->y, 100);
}

TEST_F(ParallaxNodeTest, DirectionsMoveTowardsTheirSides) {
  struct Case {
    int direction;
    double dx, dy;
  };
  for (Case c : {Case{0, 3, 0}, Case{1, -3, 0}, Case{2, 0, 3}, Case{3, 0, -3}}) {
    auto n = node(true, c.direction, 3);
    auto s = sprite(200, 150);
    // The ratio is 1 only on the axis of travel, so a node that moved along the wrong axis would
    // leave the sprite standing and fail the case.
    n->addChild(s, {c.dx == 0 ? 0.0 : 1.0, c.dy == 0 ? 0.0 : 1.0});
    rt.ticks(1);
    EXPECT_DOUBLE_EQ(s->x, 200 + c.dx) << c.direction;
    EXPECT_DOUBLE_EQ(s->y, 150 + c.dy) << c.direction;
    n->removeSelf();
  }
}

TEST_F(ParallaxNodeTest, SpeedIsNeverNegativeAndPausedNodesStandStill) {
  auto n = node(true, TSParallaxNode::Right, 4);
  n->setSpeed(-3);
  EXPECT_EQ(n->speed(), 0);
  n->setSpeed(4);
  auto s = sprite(470, 100);
  n->addChild(s, {1, 0});
  n->setPaused(true);
  rt.ticks(30);
  EXPECT_DOUBLE_EQ(s->x, 470);
  n->setPaused(false);
  rt.ticks(1);
  EXPECT_DOUBLE_EQ(s->x, 474);
}

TEST_F(ParallaxNodeTest, RemovingAChildOrTheNodeStopsMovingIt) {
  auto n = node(true, TSParallaxNode::Right, 1);
  auto a = sprite(100, 100), b = sprite(200, 100);
  n->addChild(a, {1, 0});
  n->addChild(b, {1, 0});
  // A null child is ignored: the list checked below holds only the sprite that was not removed.
  n->addChild(nullptr, {1, 0});
  n->removeChild(a.get());
  EXPECT_EQ(n->spritesInNode(), std::vector<engine::DisplayObjectPtr>{b});
  rt.ticks(1);
  EXPECT_DOUBLE_EQ(a->x, 100);
  EXPECT_DOUBLE_EQ(b->x, 201);
  n->removeSelf();
  rt.ticks(1);
  EXPECT_DOUBLE_EQ(b->x, 201);
}

TEST(ParallaxBounds, TurningARectangleWidensItsBox) {
  auto flat = TSParallaxNode::getBounds(40, 20, 0);
  EXPECT_NEAR(flat.x, 40, 1e-9);
  EXPECT_NEAR(flat.y, 20, 1e-9);
  // A quarter turn swaps the sides of the box. The angle is in radians and M_PI / 2 is rounded,
  // hence the tolerance.
  auto upright = TSParallaxNode::getBounds(40, 20, M_PI / 2);
  EXPECT_NEAR(upright.x, 20, 1e-9);
  EXPECT_NEAR(upright.y, 40, 1e-9);
}
