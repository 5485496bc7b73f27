#pragma once

#include <string>
#include <vector>

namespace engine {

/// What moving one folder's contents into another did.
struct FolderMove {
  std::vector<std::string> moved;  ///< names now in the new folder
  std::vector<std::string> kept;   ///< names left where they were: the new folder has its own
  std::string error;               ///< why the rest did not move; empty when nothing failed
};

/// Moves every file and folder in `from` that `to` does not hold yet into `to`, then removes
/// `from` once it is empty. Nothing is overwritten and nothing is removed before its copy is
/// whole, so a move cut short loses nothing and the next call finishes it. Nothing happens
/// when `from` does not exist.
FolderMove moveFolderContents(const std::string& from, const std::string& to);

}  // namespace engine
