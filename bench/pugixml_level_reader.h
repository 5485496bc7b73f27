#pragma once

#include <string>

#include "loader/ts_level_records.h"
#include "loader/ts_settings.h"

namespace bench {

/// The peer: loads the level file into a pugixml document and walks it into the record lists.
loader::TSLevelRecords readWithPugixml(const std::string& path, loader::TSSettings& settings);

}  // namespace bench
