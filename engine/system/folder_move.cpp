#include "engine/system/folder_move.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// A rename, or across file systems a whole copy beside the target, renamed into place, and
// only then the original removed.
bool moveEntry(const fs::path& source, const fs::path& target, std::error_code& ec) {
  fs::rename(source, target, ec);
  if (ec != std::errc::cross_device_link) return !ec;
  ec.clear();
  fs::path partial = target;
  partial += ".moving";
  fs::remove_all(partial, ec);
  fs::copy(source, partial, fs::copy_options::recursive, ec);
  if (!ec) fs::rename(partial, target, ec);
  if (!ec) fs::remove_all(source, ec);
  return !ec;
}

}  // namespace

FolderMove moveFolderContents(const std::string& from, const std::string& to) {
  FolderMove result;
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return result;
  fs::create_directories(to, ec);
  if (ec) {
    result.error = to + ": " + ec.message();
    return result;
  }
  // Listed first: the folder is not changed while it is read.
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(from, ec)) entries.push_back(entry.path());
  if (ec) {
    result.error = from + ": " + ec.message();
    return result;
  }
  for (const auto& source : entries) {
    std::string name = source.filename().string();
    fs::path target = fs::path(to) / name;
    if (fs::exists(fs::symlink_status(target, ec))) {
      result.kept.push_back(name);
      continue;
    }
    if (!moveEntry(source, target, ec)) {
      result.error = source.string() + ": " + ec.message();
      return result;
    }
    result.moved.push_back(name);
  }
  if (result.kept.empty()) fs::remove(from, ec);
  return result;
}

}  // namespace engine
