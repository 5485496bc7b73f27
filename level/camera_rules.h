#pragma once

namespace zumbo {

/// The view moves this many times as far as the finger.
inline constexpr double kDragFactor = 3;

/// The level group's position along one axis that puts a target at world coordinate `target`
/// on the screen coordinate `offset`, unless that would show space beyond the world's edges.
/// The tests run in this order, so a world narrower than the screen ends at 0 or at its far edge.
double cameraAxis(double offset, double target, double world, double screen);

/// The level group's position along one axis during a drag that began with the group at
/// `startGroup`, the finger having moved back by `fingerBack` (start point − touch point):
/// three times the finger's way, held within the world's edges (past them lies nothing to see).
double dragAxis(double startGroup, double fingerBack, double world, double screen);

}  // namespace zumbo
