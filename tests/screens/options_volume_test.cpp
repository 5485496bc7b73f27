#include "ui/options_volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zumbo::options_volume;

namespace {

std::vector<double> volumesFrom(double stored, int d, int presses) {
  std::vector<double> volumes;
  Level level = levelOf(stored);
  for (int i = 0; i < presses; ++i) {
    level = step(level, d);
    volumes.push_back(level.volume);
  }
  return volumes;
}

}  // namespace

TEST(OptionsVolume, BarOfAStoredVolume) {
  EXPECT_DOUBLE_EQ(levelOf(0.8).bar, 8);
  EXPECT_DOUBLE_EQ(levelOf(0.6).bar, 6);
  EXPECT_DOUBLE_EQ(levelOf(0).bar, 0.01);
  EXPECT_DOUBLE_EQ(levelOf(1).bar, 10);
  // A damaged settings file cannot push the bar out of its frame.
  EXPECT_DOUBLE_EQ(levelOf(7).bar, 10);
  EXPECT_DOUBLE_EQ(levelOf(-1).bar, 0.01);
  EXPECT_DOUBLE_EQ(levelOf(std::nan("")).bar, 0.01);
}

TEST(OptionsVolume, StepsLandOnTheSixVolumes) {
  struct Case {
    double stored;
    int d;
    std::vector<double> volumes;
  };
  for (const auto& c : {
           Case{1, +2, {1, 1}},           // a full bar stays full
           Case{0, -2, {0, 0}},           // an empty bar stays empty
           Case{0, +2, {0.2, 0.4}},       // up from empty
           Case{0.2, -2, {0}},            // down to empty
           Case{0.5, +2, {0.7, 0.9, 1}},  // an odd stored volume rounds on its way up
           Case{0.5, -2, {0.3, 0}},       // ... and down
           Case{0.6, -2, {0.4, 0.2, 0, 0}},
           Case{0.8, +2, {1}},
       }) {
    std::vector<double> got = volumesFrom(c.stored, c.d, static_cast<int>(c.volumes.size()));
    ASSERT_EQ(got.size(), c.volumes.size());
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_DOUBLE_EQ(got[i], c.volumes[i]) << c.stored << " step " << i;
  }
}
