#include "loader/image_resolution.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/system/print_debug.h"
#include "loader/ts_resource_paths.h"

namespace loader {

namespace {

constexpr std::array<std::string_view, 5> kOldHardware = {"iPhone1,1", "iPhone1,2", "iPhone2,1",
                                                          "iPod1,1", "iPod2,1"};

// A name split at its extension's dot; `dot` is "." unless the name has no extension.
struct SplitName {
  std::string_view base;
  std::string_view dot;
  std::string_view ext;
};

// Level files name images with a three-letter extension; splitting at the last dot gives the
// same split for those and still finds "name.jpeg" or "name".
SplitName splitName(std::string_view name) {
  std::size_t dot = name.rfind('.');
  std::size_t slash = name.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return {name, "", ""};
  return {name.substr(0, dot), ".", name.substr(dot + 1)};
}

void refuse(std::string_view what, std::string_view path) {
  engine::print_debug::print_d("refused " + std::string(what) +
                               " that leaves the resource directory: " + std::string(path));
}

}  // namespace

DeviceInfo deviceInfoOf(const engine::SystemServices& system) {
  return {system.deviceModel(), system.hardwareId()};
}

bool isOldDevice(const DeviceInfo& device) {
  if (device.model == "myTouch") return true;
  if (device.model != "iPhone" && device.model != "iPod touch") return false;
  for (auto id : kOldHardware)
    if (device.hardwareId == id) return true;
  return false;
}

bool isHighDensity(double devicePixelsPerPoint) {
  // Rounded the way a one-decimal text reads back, so 1.74 counts as 1.7 and 1.75 as 1.8.
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", devicePixelsPerPoint);
  return std::strtod(text, nullptr) >= 1.75;
}

ImageResolver::ImageResolver(engine::Directory resources,
                             std::optional<std::string> imagesSubfolder, DeviceInfo device)
    : m_resources(std::move(resources)),
      m_imagesSubfolder(std::move(imagesSubfolder)),
      m_device(std::move(device)) {}

std::optional<ResolvedImage> ImageResolver::correctedImageFileAndTextureRect(
    const TSSettings& settings, std::string_view imageName) const {
  if (m_imagesSubfolder && !ts_isSafeResourcePath(*m_imagesSubfolder)) {
    refuse("an images folder", *m_imagesSubfolder);
    return std::nullopt;
  }
  if (!ts_isSafeResourcePath(imageName)) {
    refuse("an image name", imageName);
    return std::nullopt;
  }
  std::string prefix = m_imagesSubfolder ? *m_imagesSubfolder + "/" : "";
  if (isOldDevice(m_device)) return resolveOnOldDevice(prefix, imageName);

  SplitName name = splitName(imageName);
  std::string standard = prefix;
  standard.append(name.base).append(name.dot).append(name.ext);
  double scale = settings.enableRetina ? 2 : 1;
  std::string candidate = standard;
  if (settings.enableRetina) {
    candidate = prefix;
    candidate.append(name.base).append("-hd").append(name.dot).append(name.ext);
  }
  if (ts_fileExists(m_resources, candidate)) return ResolvedImage{candidate, scale};
  if (ts_fileExists(m_resources, standard)) return ResolvedImage{standard, 1};
  // Neither exists: the image will fail to load and no sprite is built from it.
  return ResolvedImage{standard, scale};
}

std::optional<ResolvedImage> ImageResolver::resolveOnOldDevice(const std::string& prefix,
                                                               std::string_view imageName) const {
  std::string inFolder = prefix + std::string(imageName);
  if (ts_fileExists(m_resources, inFolder)) return ResolvedImage{inFolder, 1};
  return ResolvedImage{std::string(imageName), 1};
}

}  // namespace loader
