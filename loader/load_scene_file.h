#pragma once

#include <optional>
#include <string>

#include "engine/system/directories.h"
#include "loader/tessaro_settings.h"
#include "loader/ts_level_records.h"
#include "loader/ts_settings.h"

namespace loader {

/// Locates a level file in `directory` (the configured levels folder, then levels/, then the
/// directory itself), reads it and returns its records; the file's design screen size goes into
/// the shared settings. `config` is the configuration's loader section, null when the
/// configuration is missing. Problems give a debug trace and empty records, never an error.
/// Where loadTessaroSceneFile finds `fileName` in `directory` with `config`: the path relative
/// to `directory`, or none.
std::optional<std::string> locateTessaroSceneFile(const std::string& fileName,
                                                  const engine::Directory& directory,
                                                  const TessaroSettings& config);

TSLevelRecords loadTessaroSceneFile(const std::string& fileName, const engine::Directory& directory,
                                    const TessaroSettings* config, TSSettingsShared& settings);

}  // namespace loader
