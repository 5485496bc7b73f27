/*
 * Checks the arithmetic of a shot with plain numbers, without a level: a drag offset becomes an
 * angle, the pull becomes a strength, and the two together become a force. Strength depends on
 * earlier events, so its test feeds one state object a fixed sequence of pulls. y grows downwards,
 * so an upward offset or force is negative.
 */
#include "ball/shot.h"

#include <gtest/gtest.h>

using namespace zumbo;

TEST(Shot, AngleIsZeroAboveTheBallAndTurnsClockwise) {
  EXPECT_DOUBLE_EQ(shot::aimAngle(0, -10), 0);
  EXPECT_DOUBLE_EQ(shot::aimAngle(10, 0), 90);
  EXPECT_DOUBLE_EQ(shot::aimAngle(0, 10), 180);
  EXPECT_DOUBLE_EQ(shot::aimAngle(-10, 0), 270);
  // Up and to the left the angle is negative, -45 and not 315, although straight left is 270.
  EXPECT_DOUBLE_EQ(shot::aimAngle(-10, -10), -45);
}

TEST(Shot, ReadoutAngleIsMeasuredFromTheHorizontal) {
  struct Case {
    double dx, dy;
    int angle;
  };
  for (auto c : {Case{0, -10, 90}, Case{10, 0, 0}, Case{-10, 0, 0}, Case{0, 10, 90},
                 Case{10, -10, 45}, Case{-10, -10, 45}, Case{10, 10, 45}, Case{-10, 10, 45}})
    EXPECT_EQ(shot::angleReadout(shot::aimAngle(c.dx, c.dy)), c.angle) << c.dx << "," << c.dy;
  EXPECT_EQ(shot::readoutText(57, 32), "57% / 32\u00B0");
}

TEST(Shot, StrengthFollowsTheFingerThenLocksAt95AndFallsBackSlowly) {
  shot::Strength s;
  for (double raw = 10; raw < 95; raw += 10) shot::nextStrength(s, raw);
  EXPECT_LT(s.scale, 95);
  // Past 95 the strength climbs by the distance beyond the turn over 95 per event.
  double before = s.scale;
  double d = shot::nextStrength(s, 100);
  EXPECT_NEAR(d, before + (100 - 10) / 95.0, 1e-9);
  EXPECT_LT(d, 95);
  // By that rule the five events could add (100 + 110 + 120 + 130 + 140) / 95, about 6.3, but the
  // climb stops at 95.
  for (double raw = 110; raw <= 150; raw += 10) shot::nextStrength(s, raw);
  EXPECT_DOUBLE_EQ(s.scale, 95);
  EXPECT_TRUE(s.powerCapped);
  // Coming back: nothing at the turn, then the distance given back over 95 per event.
  double d100 = shot::nextStrength(s, 100);
  double d90 = shot::nextStrength(s, 90);
  double d80 = shot::nextStrength(s, 80);
  EXPECT_DOUBLE_EQ(d100, 95);
  EXPECT_NEAR(d90, 95 - 10.0 / 95, 1e-9);
  EXPECT_NEAR(d80, d90 - 20.0 / 95, 1e-9);
  EXPECT_EQ(shot::powerReadout(d100), 100);
  // The tested values fit a readout that maps 15 to 95 onto 0 to 100 and cuts the fraction: 94.89
  // gives 99.87, shown as 99.
  EXPECT_EQ(shot::powerReadout(d90), 99);
  EXPECT_EQ(shot::powerReadout(d80), 99);
  EXPECT_EQ(s.direction, "down");
}

TEST(Shot, PowerReadsZeroUpToTheThreshold) {
  EXPECT_EQ(shot::powerReadout(0), 0);
  EXPECT_EQ(shot::powerReadout(15), 0);
  EXPECT_EQ(shot::powerReadout(55), 50);
}

TEST(Shot, FullStrengthForcesAreLimitedTo500PerComponentKeepingTheDirection) {
  engine::Point right = shot::normalForce(95, 90);
  EXPECT_NEAR(right.x, 500, 1e-9);
  EXPECT_NEAR(right.y, 0, 1e-9);
  // Along the diagonal neither component reaches the limit: 526.3 × cos 45°.
  engine::Point diagonal = shot::normalForce(95, 45);
  EXPECT_NEAR(diagonal.x, 372.16, 0.01);
  EXPECT_NEAR(diagonal.y, -372.16, 0.01);
  engine::Point up = shot::normalForce(95, 0);
  EXPECT_NEAR(up.y, -500, 1e-9);
  // At the same strength and angle, turbo pushes three times as hard as the normal limit allows.
  engine::Point turbo = shot::turboForce(95, 90);
  EXPECT_NEAR(turbo.x, 1500, 1e-9);
}
