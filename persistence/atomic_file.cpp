/*
 * Reads whole files and replaces them through a temporary file in the same directory, since a
 * rename is atomic only within one file system. `replace` creates that file, fills and closes it,
 * renames it over the target and, when asked for durability, syncs the directory last.
 * `removeOrphans` finds leftovers by the name pattern that `replace` builds, so the two must
 * change together.
 */
#include "persistence/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <filesystem>

#include "engine/runtime/document_storage.h"
#include "engine/system/print_debug.h"
#include "engine/system/warnings.h"

namespace zumbo::atomic_file {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kTemporaryPattern = "XXXXXX";

void trace(const std::string& what, const std::string& path) {
  engine::warnings::warn(what + " " + path + ": " + std::strerror(errno));
}

// A write may take only part of the content, so the loop drops what was taken and goes on; an
// interrupted call is tried again, and a write of zero bytes counts as failure.
bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string directoryOf(const std::string& path) {
  auto parent = fs::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

// Makes the rename itself durable; the data is already safe when this fails.
void syncDirectory(const std::string& path) {
  int fd = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) trace("cannot sync the directory of", path);
  if (fd >= 0) ::close(fd);
}

// Writes and syncs the temporary file; false leaves it for the caller to remove.
bool fillTemporary(int fd, std::string_view content, const std::string& path,
                   Durability durability) {
  if (!writeAll(fd, content)) {
    trace("cannot write", path);
    return false;
  }
  if (durability == Durability::Synced && ::fsync(fd) != 0) {
    trace("cannot sync", path);
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> readAll(const std::string& path, std::size_t limit) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> content;
  // Content exists only for a regular file: a directory opens but yields nothing, whereas an empty
  // file yields an empty string.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) content.emplace();
  char buffer[4096];
  while (content && content->size() < limit) {
    // With a limit of 5000 the first read asks for 4096 bytes and, if that is filled, the next for
    // 904. A read error discards what was gathered.
    ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - content->size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) content.reset();
    if (got <= 0) break;
    content->append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return content;
}

bool replace(const std::string& path, std::string_view content, Durability durability) {
  std::string temporary = path + std::string(kTemporaryMark) + std::string(kTemporaryPattern);
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    trace("cannot create a temporary file for", path);
    return false;
  }
  // The data is synced before the rename; otherwise a crash could leave the new name on content
  // that never reached the disk.
  bool ok = fillTemporary(fd, content, temporary, durability);
  if (::close(fd) != 0 && ok) {
    trace("cannot close", temporary);
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    trace("cannot rename over", path);
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (durability == Durability::Synced) {
    syncDirectory(path);
    engine::keepDocumentsWritten();
  }
  return true;
}

bool isThere(const std::string& path) {
  std::error_code ec;
  // The link itself is looked at, not its target, so a dangling link counts as there.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

bool canCreateFilesIn(const std::string& directory) {
  std::string probe =
      (fs::path(directory) / ".write-probe-").string() + std::string(kTemporaryPattern);
  int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

void removeOrphans(const std::string& path) {
  std::string prefix = fs::path(path).filename().string() + std::string(kTemporaryMark);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(directoryOf(path), ec)) {
    std::string name = entry.path().filename().string();
    // The mark must be followed by exactly six characters, which spares longer names that merely
    // start the same. A `replace` of this path must not be running, as its live file matches too.
    if (name.size() != prefix.size() + kTemporaryPattern.size()) continue;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    fs::remove(entry.path(), ec);
    engine::print_debug::print_d("removed an orphaned temporary file " + entry.path().string());
  }
}

}  // namespace zumbo::atomic_file
