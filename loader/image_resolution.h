#pragma once

#include <optional>
#include <string>
#include <string_view>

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

/// True when the content scale, rounded to one decimal, is 1.75 or more ("-hd" images wanted).
bool isHighDensity(double devicePixelsPerPoint);

/// The file to load for an image name and the factor its texture rectangles are scaled by.
struct ResolvedImage {
  std::string file;
  double scale = 1;
};

/// Turns image names from level files into files of the resource directory.
class ImageResolver {
 public:
  /// `imagesSubfolder` is the configuration's folder for images, if any.
  ImageResolver(engine::Directory resources, std::optional<std::string> imagesSubfolder,
                DeviceInfo device);

  /// The "-hd" file with scale 2 when wanted and present, else the standard file with scale 1;
  /// nothing (with a debug trace) for a name or folder that would leave the resource directory.
  std::optional<ResolvedImage> correctedImageFileAndTextureRect(const TSSettings& settings,
                                                                std::string_view imageName) const;

 private:
  std::optional<ResolvedImage> resolveOnOldDevice(const std::string& prefix,
                                                  std::string_view imageName) const;

  engine::Directory m_resources;
  std::optional<std::string> m_imagesSubfolder;
  DeviceInfo m_device;
};

}  // namespace loader
