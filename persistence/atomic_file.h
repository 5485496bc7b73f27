#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zumbo::atomic_file {

/// The whole content of a regular file, or its first `limit` bytes; nothing when it cannot be
/// opened.
std::optional<std::string> readAll(const std::string& path, std::size_t limit = SIZE_MAX);

/// Whether a replaced file is on the disk before `replace` returns. Only a scratch store that
/// no one keeps (a solver's tries) goes without the syncs, which cost more than its play.
enum class Durability { Synced, Unsynced };

/// Replaces the file's content so that a crash, a kill or a full disk leaves the old content
/// or the new, never a mix: a temporary file beside it is written, synced and renamed over it,
/// then the directory is synced. False, with a trace and the old file intact, on failure.
bool replace(const std::string& path, std::string_view content,
             Durability durability = Durability::Synced);

/// True when something is at `path`, also what cannot be read (or not even looked at).
bool isThere(const std::string& path);

/// True when a file can be made in `directory` (a file is made there and removed again).
bool canCreateFilesIn(const std::string& directory);

/// Removes the temporary files that an interrupted `replace` of `path` left behind.
void removeOrphans(const std::string& path);

}  // namespace zumbo::atomic_file
