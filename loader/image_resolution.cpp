/*
 * Chooses the file and texture scale for an image name. The public lookup answers from a cache and
 * otherwise calls `resolve`, which refuses paths that leave the resource directory before it
 * searches. Old devices then take a path of their own that asks for standard images only, while
 * others let the settings decide on the denser ones.
 */
#include "loader/image_resolution.h"

#include <array>

#include "engine/assets/asset_lookup.h"
#include "engine/system/print_debug.h"

namespace loader {

namespace {

constexpr std::array<std::string_view, 5> kOldHardware = {"iPhone1,1", "iPhone1,2", "iPhone2,1",
                                                          "iPod1,1", "iPod2,1"};

void refuse(std::string_view what, std::string_view path) {
  engine::print_debug::print_d("refused " + std::string(what) +
                               " that leaves the resource directory: " + std::string(path));
}

}  // namespace

DeviceInfo deviceInfoOf(const engine::SystemServices& system) {
  return {system.deviceModel(), system.hardwareId()};
}

// "myTouch" counts as old whatever its hardware id; an iPhone or iPod touch does so only when its
// id is in the list, and another model never does.
bool isOldDevice(const DeviceInfo& device) {
  if (device.model == "myTouch") return true;
  if (device.model != "iPhone" && device.model != "iPod touch") return false;
  for (auto id : kOldHardware)
    if (device.hardwareId == id) return true;
  return false;
}

ImageResolver::ImageResolver(engine::Directory resources,
                             std::optional<std::string> imagesSubfolder, DeviceInfo device)
    : m_resources(std::move(resources)),
      m_imagesSubfolder(std::move(imagesSubfolder)),
      m_device(std::move(device)) {}

std::optional<ResolvedImage> ImageResolver::correctedImageFileAndTextureRect(
    const TSSettings& settings, std::string_view imageName) const {
  // Folder and device are fixed when the resolver is made, so density and name are enough for a
  // key. Files that appear later do not change an answer already given.
  auto key = std::make_pair(settings.enableRetina, std::string(imageName));
  // A refusal is stored too, as an empty value, so the same bad name is traced once per density
  // and not for each sprite.
  if (auto known = m_resolved.find(key); known != m_resolved.end()) return known->second;
  return m_resolved[key] = resolve(settings, imageName);
}

std::optional<ResolvedImage> ImageResolver::resolve(const TSSettings& settings,
                                                    std::string_view imageName) const {
  // The folder is tested before the name: with a bad folder every name is refused.
  if (m_imagesSubfolder && !engine::isSafeRelativePath(*m_imagesSubfolder)) {
    refuse("an images folder", *m_imagesSubfolder);
    return std::nullopt;
  }
  if (!engine::isSafeRelativePath(imageName)) {
    refuse("an image name", imageName);
    return std::nullopt;
  }
  if (isOldDevice(m_device)) return resolveOnOldDevice(imageName);
  auto found = engine::findAsset(m_resources, engine::AssetKind::Image, imageName,
                                 settings.enableRetina, folders());
  // The lookup's scale is turned over, since texture rectangles grow as the image is drawn
  // smaller: a found scale of 0.5 gives 2, and 1 stays 1.
  if (found) return ResolvedImage{found->file, 1 / found->scale};
  // Neither exists: the image will fail to load and no sprite is built from it.
  std::string prefix = m_imagesSubfolder ? *m_imagesSubfolder + "/" : "";
  return ResolvedImage{prefix + std::string(imageName), settings.enableRetina ? 2.0 : 1.0};
}

// The early phones take the standard image from the images folder, else from the top.
std::optional<ResolvedImage> ImageResolver::resolveOnOldDevice(std::string_view imageName) const {
  // The empty entry stands for the top of the resource directory and comes last, so a file in an
  // images folder wins over one of the same name at the top.
  std::vector<std::string> inFolderOrTop = folders();
  inFolderOrTop.push_back("");
  auto found =
      engine::findAsset(m_resources, engine::AssetKind::Image, imageName, false, inFolderOrTop);
  // A missing image still gives a result, the bare name without a folder, so an empty result keeps
  // its one meaning: refused.
  return ResolvedImage{found ? found->file : std::string(imageName), 1};
}

// A configured folder is the only place; without one, where the engine keeps images.
std::vector<std::string> ImageResolver::folders() const {
  if (m_imagesSubfolder) return {*m_imagesSubfolder};
  return engine::assetFolders(engine::AssetKind::Image);
}

}  // namespace loader
