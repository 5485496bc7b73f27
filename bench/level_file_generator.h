#pragma once

#include <string>

namespace bench {

/// A level file in the level tool's layout with `sprites` sprite records (each with a polygon
/// fixture), plus animations, beziers, joints, a parallax layer and the world settings.
std::string generateLevelFile(int sprites);

}  // namespace bench
