#pragma once

#include <string>
#include <vector>

#include "engine/system/directories.h"

namespace zumbo_tool {

/// What keeps level `n` of the level table from being played as designed, one line per fault
/// naming the sprite or record: the level file is missing; it has not exactly one sprite named
/// "teleport" or no star; a body's fixture is beyond what Box2D takes (not convex, more than 8
/// vertices, too thin); an image, its "-hd" twin or a piece of its atlas is missing; the ball's
/// start point lies outside the world or inside a body. Empty when the level is sound.
std::vector<std::string> checkLevel(const engine::Directory& resources, int n);

}  // namespace zumbo_tool
