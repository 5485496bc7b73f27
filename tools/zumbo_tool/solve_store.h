#pragma once

#include <atomic>
#include <string>

namespace zumbo_tool::solve {

/// The stores of a search's tries: a fresh, empty folder for each try in the search's scratch
/// folder, so that every try starts as a new player (and logs the same saves as one).
class ScratchStores {
 public:
  /// Folders go into `scratch`; with "" there are none (each game then makes its own).
  explicit ScratchStores(std::string scratch) : m_scratch(std::move(scratch)) {}
  ScratchStores(const ScratchStores&) = delete;
  ScratchStores& operator=(const ScratchStores&) = delete;

  /// A fresh folder; "" without a scratch folder.
  std::string make();

 private:
  std::string m_scratch;
  std::atomic<long long> m_made{0};
};

}  // namespace zumbo_tool::solve
