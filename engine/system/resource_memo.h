#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

/// A picture's width and height in pixels.
using PixelSize = std::pair<int, int>;

/// What a program whose resource files do not change while it runs learns of them, kept for
/// every engine it hands the memo to (a search makes a game per try, each looking up the same
/// files): whether a file is there, and a picture's size. Safe on several threads at once.
class ResourceMemo {
 public:
  /// Whether `path` is a regular file; `look` asks the file system the first time.
  bool isFile(const std::string& path, const std::function<bool()>& look);
  /// The size of the picture at `path`; `read` reads it the first time.
  std::optional<PixelSize> pictureSize(const std::string& path,
                                       const std::function<std::optional<PixelSize>()>& read);
  /// Keeps what one engine made from a resource (an open font) for the engines after it, as
  /// long as the memo lives.
  void keep(const std::string& key, std::shared_ptr<const void> made);

 private:
  std::mutex m_mutex;
  std::unordered_map<std::string, bool> m_files;
  std::unordered_map<std::string, std::optional<PixelSize>> m_sizes;
  std::unordered_map<std::string, std::shared_ptr<const void>> m_kept;
};

}  // namespace engine
