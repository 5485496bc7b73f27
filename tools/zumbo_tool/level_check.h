#pragma once

#include <string>
#include <vector>

#include "game/levels.h"
#include "engine/display/display.h"
#include "engine/system/directories.h"

namespace zumbo_tool {

/// What keeps level `n` of the level table from being played as designed, one line per fault
/// naming the sprite or record: the level file is missing; it has not exactly one sprite named
/// "teleport" or no star; a body's fixture is beyond what Box2D takes (not convex, more than 8
/// vertices, too thin); an image, its "-hd" twin or a piece of its atlas is missing; the ball's
/// start point lies outside the world, inside a body or near a deadly one; a star or the
/// teleport reaches out of the world or lies under the console in every view; a line of the
/// task text is wider than the screen. Empty when the level is sound.
std::vector<std::string> checkLevel(const engine::Directory& resources, int n);

/// The lines of `row`'s task text wider than the screen shows, measured through `display`'s
/// fonts in the display font.
std::vector<std::string> taskTextFaults(engine::Display& display, const zumbo::LevelRecord& row);

}  // namespace zumbo_tool
