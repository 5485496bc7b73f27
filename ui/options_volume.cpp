#include "ui/options_volume.h"

#include <algorithm>
#include <cmath>

#include "engine/system/print_debug.h"

namespace zumbo::options_volume {

namespace {

constexpr double kEmptyBar = 0.01;
constexpr double kFullBar = 10;
constexpr double kLowestStep = 2;
// Tenths of a stored volume such as 0.7 come back as 6.999...; they count as the whole step.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

Level levelOf(double volume) {
  if (!(volume >= 0 && volume <= 1)) {
    engine::print_debug::print_d("options: volume out of range, clamped");
    volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
  }
  if (volume == 0) return {kEmptyBar, 0};
  return {volume * 10, volume};
}

Level step(const Level& level, int d) {
  double moved = level.bar + d;
  if (moved < kLowestStep) return {kEmptyBar, 0};
  if (moved > kFullBar) return {kFullBar, 1};
  double bar = std::floor(moved + kRoundingSlack);
  return {bar, bar / 10};
}

}  // namespace zumbo::options_volume
