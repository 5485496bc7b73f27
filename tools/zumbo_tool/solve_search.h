#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "solve_trial.h"

namespace zumbo_tool::solve {

struct SearchOptions {
  int threads = 4;
  double seconds = 600;  ///< the search gives up after this long
  int maxShots = 8;      ///< the longest run tried
  int beam = 12;         ///< runs carried on after each shot
  /// Each drag is also tried after waiting 1, 2, ... `waits` - 1 times `waitTicks` ticks: for
  /// levels whose platforms move, where when a shot goes matters as much as how.
  int waits = 1;
  int waitTicks = 15;
  /// Uses of each power-up the level gives (slots 1 sticky, 2 stop, 3 turbo, 4 bomb): each drag
  /// is also tried with each of them selected, for a newcomer's route to a win. A power-up
  /// costs the second star, so such a search looks for any win (`Setup::anyWin`).
  std::array<int, 4> powerUps{};
};

/// How the search went, and how hard the level is.
struct SearchReport {
  std::optional<Node> win;  ///< the three-star run found (any win with power-ups)
  int firstShots = 0;       ///< first shots tried
  /// Of those, the ones that took a star or reached the exit, and the ones that won outright.
  int firstShotsWithProgress = 0;
  int firstShotsWon = 0;
  int shots = 0;        ///< shots of the win: the fewest that won
  long long tries = 0;  ///< games played
  double seconds = 0;   ///< time the search took
  std::string stopped;  ///< why no win was found
};

/// The drags tried from each resting place: every 5 degrees round the ball (turned by an offset
/// that `seed` picks, so another seed tries other angles) at six lengths from a weak push to
/// nearly full strength; at once, then after each wait of `options` in turn.
std::vector<Drag> dragFan(std::uint64_t seed, const SearchOptions& options = {});

/// Breadth first over shots: every drag of the fan from the level's start, then the same fan
/// from the best few places reached (most stars, then most points, then nearest to what is
/// left; one per place), shot after shot, until a run wins with three stars. Each try replays
/// its run from the start on a game of its own; the tries of one shot run on `threads`
/// threads and are judged in a fixed order, so a seed always finds the same run. `progress`
/// hears a line after each shot.
SearchReport search(const Setup& setup, const SearchOptions& options,
                    const std::function<void(const std::string&)>& progress = {});

}  // namespace zumbo_tool::solve
