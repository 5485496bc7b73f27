#include "loader/load_scene_file.h"

#include <fstream>
#include <optional>

#include "engine/system/print_debug.h"
#include "loader/ts_resource_paths.h"
#include "loader/ts_scene_reader.h"
#include "loader/ts_text_forms.h"

namespace loader {

namespace {

using engine::print_debug::print_d;

std::optional<std::string> locate(const std::string& fileName, const engine::Directory& directory,
                                  const TessaroSettings& config) {
  if (config.levelsSubfolder) {
    std::string inFolder = *config.levelsSubfolder + "/" + fileName;
    if (ts_fileExists(directory, inFolder)) return inFolder;
  }
  if (ts_fileExists(directory, fileName)) return fileName;
  return std::nullopt;
}

std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::streamsize size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), size)) return std::nullopt;
  return text;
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

TSLevelRecords loadTessaroSceneFile(const std::string& fileName, const engine::Directory& directory,
                                    const TessaroSettings* config, TSSettingsShared& settings) {
  if (!config) {
    print_d("level file " + fileName + ": the application configuration is missing");
    return {};
  }
  if (fileName.empty()) print_d("level file: the file name is empty");
  auto found = locate(fileName, directory, *config);
  if (!found) {
    print_d("level file " + fileName + " not found in " + directory.root());
    return {};
  }
  TSSceneReader reader;
  if (auto text = readWholeFile(directory.path(*found)))
    reader.readText(*text);
  else
    print_d("level file " + *found + " cannot be opened");
  storeDesignSize(settings, reader.safeFrameText());
  return reader.takeRecords();
}

}  // namespace loader
