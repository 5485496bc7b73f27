#pragma once

namespace zumbo {

/// Margin in points by which a drag can pull the view past each edge of the world.
inline constexpr double kDragMargin = 48;
/// The view moves this many times as far as the finger.
inline constexpr double kDragFactor = 3;

/// The level group's position along one axis that puts a target at world coordinate `target`
/// on the screen coordinate `offset`, unless that would show space beyond the world's edges.
/// The tests run in this order, so a world narrower than the screen ends at 0 or at its far edge.
double cameraAxis(double offset, double target, double world, double screen);

/// The level group's position along one axis during a drag that began with the group at
/// `startGroup`, the finger having moved back by `fingerBack` (start point − touch point):
/// three times the finger's way, held within `kDragMargin` beyond the world's edges.
double dragAxis(double startGroup, double fingerBack, double world, double screen);

}  // namespace zumbo
