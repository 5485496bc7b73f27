#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/system/directories.h"
#include "engine/system/system_services.h"
#include "loader/ts_settings.h"

namespace loader {

/// The device facts the old-device rule looks at.
struct DeviceInfo {
  std::string model;
  std::string hardwareId;
};

/// The device facts of this platform (never one of the old phones on a desktop).
DeviceInfo deviceInfoOf(const engine::SystemServices& system);

/// True for the early phones that never get "-hd" images.
bool isOldDevice(const DeviceInfo& device);

/// The file to load for an image name and the factor its texture rectangles are scaled by.
struct ResolvedImage {
  std::string file;
  double scale = 1;
};

/// Turns image names from level files into files of the resource directory, through the
/// engine's asset lookup.
class ImageResolver {
 public:
  /// `imagesSubfolder` is the configuration's folder for images; without one the engine's
  /// image folders are searched.
  ImageResolver(engine::Directory resources, std::optional<std::string> imagesSubfolder,
                DeviceInfo device);

  /// The "-hd" file with scale 2 when `enableRetina` wants it and it is present, else the
  /// standard file with scale 1; nothing (with a debug trace) for a name or folder that would
  /// leave the resource directory.
  std::optional<ResolvedImage> correctedImageFileAndTextureRect(const TSSettings& settings,
                                                                std::string_view imageName) const;

 private:
  std::optional<ResolvedImage> resolveOnOldDevice(std::string_view imageName) const;
  std::optional<ResolvedImage> resolve(const TSSettings& settings, std::string_view imageName) const;
  std::vector<std::string> folders() const;

  // A level names one atlas for most of its sprites: it is looked up (and a damaged twin told
  // of) once per name and density.
  mutable std::map<std::pair<bool, std::string>, std::optional<ResolvedImage>> m_resolved;

  engine::Directory m_resources;
  std::optional<std::string> m_imagesSubfolder;
  DeviceInfo m_device;
};

}  // namespace loader
