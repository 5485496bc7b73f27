/*
 * Inserts into a weakly held group; with none alive, nothing is inserted.
 */
#include "loader/tessaro_settings.h"

namespace loader {

void ts_addToDirectorGroup(const TessaroSettings& config, const engine::DisplayObjectPtr& object) {
  if (auto group = config.directorGroup.lock()) group->insert(object);
}

}  // namespace loader
