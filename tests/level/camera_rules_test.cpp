#include "level/camera_rules.h"

#include <gtest/gtest.h>

using namespace zumbo;

namespace {

TEST(CameraRules, TheTargetStaysCentredExceptWhereTheWorldEnds) {
  struct Case {
    double offset, target, world, screen, expected;
  };
  const Case cases[] = {
      {240, 100, 960, 480, 0},     // near the left edge: the world's edge stays on the left
      {240, 500, 960, 480, -260},  // inside: centred
      {240, 900, 960, 480, -480},  // near the right edge
      {100, 500, 960, 480, -400},  // a bomb placed where the shot left it
      {240, 100, 300, 480, 0},     // a world narrower than the screen: 0 when d ≥ 0 ...
      {240, 250, 300, 480, 180},   // ... else its far edge
      {160, 10, 320, 320, 0},      // a world the size of the screen never scrolls
      {160, 310, 320, 320, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(cameraAxis(c.offset, c.target, c.world, c.screen), c.expected)
        << c.offset << " " << c.target << " " << c.world;
}

TEST(CameraRules, ADragMovesThreeTimesTheFingerWithinTheWorld) {
  struct Case {
    double start, fingerBack, world, screen, expected;
  };
  const Case cases[] = {
      {0, 10, 960, 480, -30},      // finger to the left by 10: the view 30 further
      {-200, -50, 960, 480, -50},  // back towards the left edge
      {0, -10, 960, 480, 0},      {-100, -50, 960, 480, 0},     // held at the left edge
      {-480, 10, 960, 480, -480}, {-400, 100, 960, 480, -480},  // held at the right edge
      {0, 100, 480, 480, 0},  // a world the size of the screen does not move
      {0, -100, 480, 480, 0},     {0, 100, 300, 480, 0},  // nor one narrower than it
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(dragAxis(c.start, c.fingerBack, c.world, c.screen), c.expected)
        << c.start << " " << c.fingerBack << " " << c.world;
}

}  // namespace
