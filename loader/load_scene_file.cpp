#include "loader/load_scene_file.h"

#include <fstream>
#include <optional>
#include <vector>

#include "engine/assets/asset_lookup.h"
#include "engine/system/print_debug.h"
#include "engine/system/warnings.h"
#include "loader/ts_resource_paths.h"
#include "loader/ts_scene_reader.h"
#include "loader/ts_text_forms.h"

namespace loader {

namespace {

using engine::print_debug::print_d;

// Feeds the file to the reader in pieces of whole lines, so memory stays small and fixed.
bool readFile(const std::string& path, TSSceneReader& reader) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<char> chunk(1 << 16);
  std::string partial;  // a line that runs over the end of a piece
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    std::string_view piece(chunk.data(), static_cast<std::size_t>(in.gcount()));
    std::size_t lastEnd = piece.rfind('\n');
    if (lastEnd == std::string_view::npos) {
      partial.append(piece);
      continue;
    }
    std::size_t firstEnd = piece.find('\n');
    partial.append(piece.substr(0, firstEnd));
    reader.readLine(partial);
    reader.readText(piece.substr(firstEnd + 1, lastEnd - firstEnd));
    partial.assign(piece.substr(lastEnd + 1));
  }
  if (in.bad()) return false;
  if (!partial.empty()) reader.readLine(partial);
  return true;
}

// A text that is no point (no "SafeFrame" in the file) keeps the design size the settings have.
void storeDesignSize(TSSettingsShared& settings, const std::string& safeFrameText) {
  TSSettings& shared = settings.sharedInstance();
  auto size = ts_pointFromString(safeFrameText);
  if (!size) return;
  shared.levelDeviceWidth = size->x;
  shared.levelDeviceHeight = size->y;
}

}  // namespace

// The configured levels folder first, then where the engine keeps levels.
std::optional<std::string> locateTessaroSceneFile(const std::string& fileName,
                                                  const engine::Directory& directory,
                                                  const TessaroSettings& config) {
  if (config.levelsSubfolder) {
    std::string inFolder = *config.levelsSubfolder + "/" + fileName;
    if (ts_fileExists(directory, inFolder)) return inFolder;
  }
  auto found = engine::findAsset(directory, engine::AssetKind::Level, fileName, false);
  if (found) return found->file;
  return std::nullopt;
}

TSLevelRecords loadTessaroSceneFile(const std::string& fileName, const engine::Directory& directory,
                                    const TessaroSettings* config, TSSettingsShared& settings) {
  if (!config) {
    print_d("level file " + fileName + ": the application configuration is missing");
    return {};
  }
  if (fileName.empty()) print_d("level file: the file name is empty");
  auto found = locateTessaroSceneFile(fileName, directory, *config);
  if (!found) {
    engine::warnings::warn("level file " + fileName + " not found in " + directory.root());
    return {};
  }
  TSSceneReader reader;
  // Half a level is no level: what was read of a file that failed or was cut short is dropped.
  if (!readFile(directory.path(*found), reader)) {
    engine::warnings::warn("level file " + *found + " cannot be read");
    reader = TSSceneReader();
  } else if (!reader.rootClosed()) {
    engine::warnings::warn("level file " + *found + " ends before its root dictionary closes: cut short");
    reader = TSSceneReader();
  }
  storeDesignSize(settings, reader.safeFrameText());
  return reader.takeRecords();
}

}  // namespace loader
