#pragma once

#include <cstdint>

namespace engine {

/// A seeded source of random numbers that gives the same sequence for the same seed on every
/// machine and library (splitmix64), so replays and tests repeat exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : m_state(seed) {}

  void seed(std::uint64_t value) { m_state = value; }
  /// The next 64 random bits.
  std::uint64_t next() {
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  /// A whole number from `low` to `high`, both included (`low` when high < low).
  int uniformInt(int low, int high) {
    if (high <= low) return low;
    auto span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    return low + static_cast<int>(next() % span);
  }
  /// A number in [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t m_state;
};

}  // namespace engine
