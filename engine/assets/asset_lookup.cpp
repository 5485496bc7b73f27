/*
 * Resolves the short names used by the game to files under the resource directory. A name is
 * checked, given its kind's extension if it has none, and tried folder by folder; for images on a
 * dense screen, the "-hd" twin goes first in each folder. AssetLookup wraps this search with the
 * current resource directory and density, and keeps no results between calls.
 */
#include "engine/assets/asset_lookup.h"

#include "engine/assets/density.h"
#include "engine/assets/png_check.h"
#include "engine/system/print_debug.h"
#include "engine/system/warnings.h"
#include "engine/system/system_services.h"

namespace engine {

namespace {

struct KindInfo {
  std::vector<std::string> folders;
  std::string_view extension;
};

// The tables are built on first use and live until the program ends, so the reference that
// assetFolders() hands out stays valid.
const KindInfo& infoOf(AssetKind kind) {
  static const KindInfo image{{"images", ""}, ".png"};
  static const KindInfo sound{{"sounds", "music", ""}, ".mp3"};
  static const KindInfo level{{"levels", ""}, ".ptss"};
  switch (kind) {
    case AssetKind::Sound:
      return sound;
    case AssetKind::Level:
      return level;
    case AssetKind::Image:
      break;
  }
  return image;
}

// Where the extension's dot is, or npos for a name without one.
std::size_t extensionDot(std::string_view name) {
  // A dot before the last slash belongs to a folder: "v1.2/ball" has no extension.
  std::size_t dot = name.rfind('.');
  std::size_t slash = name.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return std::string_view::npos;
  return dot;
}

std::string withExtension(AssetKind kind, std::string_view name) {
  std::string file(name);
  if (extensionDot(name) == std::string_view::npos) file.append(infoOf(kind).extension);
  return file;
}

// "ball.png" -> "ball-hd.png"; empty for a name that is a twin already.
std::string twinOf(const std::string& file) {
  // Needs a name with an extension, which withExtension() ensures; without a dot, the last substr
  // would throw.
  std::size_t dot = extensionDot(file);
  std::string base = file.substr(0, dot);
  if (base.ends_with(kHdSuffix)) return "";
  return base + kHdSuffix + file.substr(dot);
}

bool refusedAsLeaving(std::string_view what, std::string_view path) {
  if (isSafeRelativePath(path)) return false;
  print_debug::print_d("refused " + std::string(what) +
                       " that leaves the resource directory: " + std::string(path));
  return true;
}

}  // namespace

std::string FoundAsset::suffix() const {
  return hd ? kHdSuffix : "";
}

const std::vector<std::string>& assetFolders(AssetKind kind) {
  return infoOf(kind).folders;
}

std::optional<FoundAsset> findAsset(const Directory& resources, AssetKind kind,
                                    std::string_view name, bool hd,
                                    const std::vector<std::string>& folders) {
  // An empty name must stop here, or it would become a search for ".png".
  if (refusedAsLeaving("an asset name", name) || name.empty()) return std::nullopt;
  std::string file = withExtension(kind, name);
  std::string twin = hd && kind == AssetKind::Image ? twinOf(file) : "";
  for (const std::string& folder : folders) {
    // A refused folder ends the whole search, even if a later folder holds the file.
    if (refusedAsLeaving("an asset folder", folder)) return std::nullopt;
    std::string prefix = folder.empty() ? "" : folder + "/";
    // Folder order outranks density: "ball" tries images/ball-hd.png, images/ball.png,
    // ball-hd.png, then ball.png.
    if (!twin.empty() && resources.exists(prefix + twin)) {
      std::string path = resources.path(prefix + twin);
      // The twin's contents are checked just for ".png"; with another extension, its existence is
      // enough. The scale of 0.5 makes 128 pixels count as 64.
      if (!twin.ends_with(".png") || isWholePng(path)) return FoundAsset{prefix + twin, 0.5, true};
      // A damaged twin is as good as a missing one.
      warnings::warn("the image " + path + " is damaged; the standard image is used");
    }
    if (resources.exists(prefix + file)) return FoundAsset{prefix + file, 1, false};
  }
  return std::nullopt;
}

std::optional<FoundAsset> findAsset(const Directory& resources, AssetKind kind,
                                    std::string_view name, bool hd) {
  return findAsset(resources, kind, name, hd, assetFolders(kind));
}

std::optional<FoundAsset> AssetLookup::image(std::string_view name) const {
  return findAsset(resources(), AssetKind::Image, name, isHighDensity());
}

std::optional<FoundAsset> AssetLookup::sound(std::string_view name) const {
  // Density plays no part for sounds and levels, since twins are looked up for images alone.
  return findAsset(resources(), AssetKind::Sound, name, false);
}

std::optional<FoundAsset> AssetLookup::level(std::string_view name) const {
  return findAsset(resources(), AssetKind::Level, name, false);
}

std::string AssetLookup::path(const FoundAsset& asset) const {
  return resources().path(asset.file);
}

bool AssetLookup::isHighDensity() const {
  // The engine:: prefix is needed: inside the class, the plain name finds this member, which takes
  // no argument.
  return engine::isHighDensity(m_system.contentScale());
}

const Directory& AssetLookup::resources() const {
  return m_system.resources();
}

}  // namespace engine
