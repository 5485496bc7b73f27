#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace zumbo_tool::solve {

/// The stores of a search's tries: a fresh folder for each try in the search's scratch folder,
/// holding from the start the files a new player's store has. Every try starts with the same
/// progress (none), and none spends its time writing the defaults.
class ScratchStores {
 public:
  /// Folders go into `scratch`; with "" there are none (each game then makes its own).
  explicit ScratchStores(std::string scratch);
  ScratchStores(const ScratchStores&) = delete;
  ScratchStores& operator=(const ScratchStores&) = delete;

  /// A fresh folder with a new player's files; "" without a scratch folder.
  std::string make();

 private:
  std::string m_scratch;
  std::mutex m_mutex;
  long long m_made = 0;
  std::vector<std::pair<std::string, std::string>> m_newPlayer;  ///< name, content
};

}  // namespace zumbo_tool::solve
