#pragma once

namespace zumbo::options_volume {

/// A volume bar: `bar` is its length in tenths of the frame (0.01 when empty), `volume` 0..1.
struct Level {
  double bar = 0.01;
  double volume = 0;
};

/// The bar of a stored volume: ten times the volume (clamped to 0..1), 0.01 for silence.
Level levelOf(double volume);

/// One press of minus (d = -2) or plus (d = +2): the bar moves by d and lands on a whole step
/// of 0, 2, ... 10 for the stored steps; below 2 it empties, above 10 it is full.
Level step(const Level& level, int d);

}  // namespace zumbo::options_volume
