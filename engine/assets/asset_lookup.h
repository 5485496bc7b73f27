#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/directories.h"

namespace engine {

class SystemServices;

/// What an asset is, which says where it lies and what a name without an extension gets.
enum class AssetKind {
  Image,  ///< images and sprite sheets: images/, ".png"; they have "-hd" twins
  Sound,  ///< sound effects and music: sounds/, then music/, ".mp3"
  Level,  ///< level files: levels/, ".ptss"
};

/// A file found for a name.
struct FoundAsset {
  std::string file;  ///< relative to the resource directory
  /// Sizes in the file's pixels times this give the standard size: 0.5 for an "-hd" twin.
  double scale = 1;
  bool hd = false;  ///< the file is the "-hd" twin of the name

  /// "-hd" for a twin, else "": the suffix of the sheet data that goes with the file.
  std::string suffix() const;
};

/// The folders of a kind, searched in order; "" is the resource directory itself, where a name
/// that carries its own folder ("images/ball.png") is found.
const std::vector<std::string>& assetFolders(AssetKind kind);

/// Finds `name` in `folders` of `resources`: in each folder its "-hd" twin first when `hd` is
/// asked for an image, then the name itself. Nothing when no file is there; nothing, with a
/// trace, for a name or folder that would leave the resource directory.
std::optional<FoundAsset> findAsset(const Directory& resources, AssetKind kind,
                                    std::string_view name, bool hd,
                                    const std::vector<std::string>& folders);
/// The same in the kind's own folders.
std::optional<FoundAsset> findAsset(const Directory& resources, AssetKind kind,
                                    std::string_view name, bool hd);

/// The engine's lookup of assets by the names the game writes ("ball.png", "player_shot",
/// "spr_ball_ani_face", "level01.ptss"). The resource directory and the content scale are the
/// system services'; both are asked at each call, so a resized window changes the next find.
class AssetLookup {
 public:
  explicit AssetLookup(const SystemServices& system) : m_system(system) {}
  AssetLookup(const AssetLookup&) = delete;
  AssetLookup& operator=(const AssetLookup&) = delete;

  /// An image or sprite sheet: its "-hd" twin on a high-density screen when there is one.
  std::optional<FoundAsset> image(std::string_view name) const;
  /// A sound effect or music file.
  std::optional<FoundAsset> sound(std::string_view name) const;
  std::optional<FoundAsset> level(std::string_view name) const;
  /// The full path of a found file.
  std::string path(const FoundAsset& asset) const;

  /// True when the content scale calls for "-hd" images now.
  bool isHighDensity() const;
  const Directory& resources() const;

 private:
  const SystemServices& m_system;
};

}  // namespace engine
