#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/display_object.h"
#include "engine/display/group.h"

namespace loader {

/// The loader's section of the application configuration.
struct TessaroSettings {
  /// Where every object the loader creates is inserted; none leaves them uninserted.
  std::weak_ptr<engine::Group> directorGroup;
  /// Folder inside the resource directory searched first for level files.
  std::optional<std::string> levelsSubfolder;
  /// Folder inside the resource directory where images are looked for.
  std::optional<std::string> imagesSubfolder;
};

/// Inserts `object` on top of the director group when one is set.
void ts_addToDirectorGroup(const TessaroSettings& config, const engine::DisplayObjectPtr& object);

}  // namespace loader
