#include "engine/assets/density.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

bool isHighDensity(double devicePixelsPerPoint) {
  // Rounded the way a one-decimal text reads back, so 1.74 counts as 1.7 and 1.75 as 1.8.
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", devicePixelsPerPoint);
  return std::strtod(text, nullptr) >= 1.75;
}

}  // namespace engine
