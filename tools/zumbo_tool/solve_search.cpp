#include "solve_search.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <sstream>
#include <thread>

namespace zumbo_tool::solve {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kAngleStep = 5;
// Drag lengths in points. The game rounds the drag up to whole points and takes 95 or more
// only once the finger has worked up to it, so the longest stays short of 94.
constexpr double kLengths[] = {20.5, 35.5, 50.5, 65.5, 80.5, 93.5};
// Two resting places this close (points) with the same stars and points count as one.
constexpr double kSamePlace = 24;

// Ticks after the drag at which the stop power-up's tap is tried.
constexpr long long kStopTaps[] = {8, 16};
constexpr int kStopSlot = 2;

// What ends the search: three stars, or with power-ups any win.
bool isGoal(const Node& node, const Setup& setup) {
  return node.won && (node.storedStars == 3 || setup.anyWin);
}

// One try of a shot: from a place already reached, one drag.
struct Try {
  const Node* from;
  Drag drag;
};

// The results of a shot's tries, by their index; unplayed tries stay empty.
struct Batch {
  std::vector<std::optional<Node>> results;
  std::optional<std::size_t> win;  ///< the first try that won with three stars
  bool outOfTime = false;
};

// Plays every try on `threads` threads. With `toFirstWin`, tries after a win already found are
// left out: the first win in the fixed order is the one taken, whichever thread finds it first.
Batch playAll(const Setup& setup, const std::vector<Try>& tries, int threads,
              Clock::time_point deadline, bool toFirstWin) {
  Batch batch;
  batch.results.resize(tries.size());
  std::atomic<std::size_t> next{0}, firstWin{tries.size()};
  std::atomic<bool> late{false};
  auto worker = [&] {
    for (std::size_t i = next++; i < tries.size(); i = next++) {
      if (toFirstWin && i > firstWin) continue;
      if (Clock::now() > deadline) {
        late = true;
        return;
      }
      Node node = play(setup, *tries[i].from, tries[i].drag);
      if (isGoal(node, setup))
        for (std::size_t w = firstWin; i < w && !firstWin.compare_exchange_weak(w, i);) {
        }
      batch.results[i] = std::move(node);
    }
  };
  {
    std::vector<std::jthread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
  }
  std::size_t w = firstWin;
  bool before = std::all_of(batch.results.begin(), batch.results.begin() + w,
                            [](const auto& r) { return r.has_value(); });
  if (w < tries.size() && before) batch.win = w;
  batch.outOfTime = late && !batch.win;
  return batch;
}

// The three-star win of a fully played batch that reached the exit with most time left; the
// first of those.
std::size_t mostTimeLeft(const Batch& batch, const Setup& setup) {
  std::size_t best = *batch.win;
  for (std::size_t i = best + 1; i < batch.results.size(); ++i) {
    const auto& r = batch.results[i];
    if (r && isGoal(*r, setup) && r->secondsLeft > batch.results[best]->secondsLeft) best = i;
  }
  return best;
}

// The places to go on from: most stars, then most points, then nearest to what is left, then
// most time left; one per place.
std::vector<Node> bestPlaces(std::vector<Node> nodes, int beam) {
  std::stable_sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) {
    if (a.stars != b.stars) return a.stars > b.stars;
    if (a.score != b.score) return a.score > b.score;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.secondsLeft > b.secondsLeft;
  });
  std::vector<Node> kept;
  for (Node& node : nodes) {
    bool seen = std::any_of(kept.begin(), kept.end(), [&](const Node& k) {
      return k.stars == node.stars && k.score == node.score &&
             std::hypot(k.x - node.x, k.y - node.y) < kSamePlace;
    });
    if (!seen) kept.push_back(std::move(node));
    if (static_cast<int>(kept.size()) == beam) break;
  }
  return kept;
}

std::string shotLine(int shot, std::size_t tries, std::size_t goOn, const std::vector<Node>& best,
                     double seconds) {
  std::ostringstream out;
  out << "shot " << shot << ": " << tries << " tries, " << goOn << " runs go on";
  if (!best.empty())
    out << ", the best with " << best.front().stars << " of "
        << best.front().stars + best.front().starsLeft << " stars and " << best.front().secondsLeft
        << " s left";
  out << " (" << static_cast<int>(seconds) << " s)";
  return out.str();
}

}  // namespace

std::vector<Drag> dragFan(std::uint64_t seed, const SearchOptions& options) {
  std::mt19937_64 random(seed);
  double offset = std::uniform_real_distribution<double>(0, kAngleStep)(random);
  if (seed == 1) offset = 0;  // the first seed keeps the round angles
  std::vector<Drag> fan;
  for (int w = 0; w < std::max(1, options.waits); ++w)
    for (double angle = 0; angle < 360; angle += kAngleStep)
      for (double length : kLengths)
        fan.push_back({angle + offset, length, static_cast<long long>(w) * options.waitTicks});
  const std::size_t plain = fan.size();
  for (int slot = 1; slot <= 4; ++slot) {
    if (options.powerUps[slot - 1] <= 0) continue;
    for (std::size_t i = 0; i < plain; ++i) {
      Drag drag = fan[i];
      drag.powerUp = slot;
      if (slot != kStopSlot) {
        fan.push_back(drag);
        continue;
      }
      for (long long after : kStopTaps) {
        drag.stopAfter = after;
        fan.push_back(drag);
      }
    }
  }
  return fan;
}

SearchReport search(const Setup& setup, const SearchOptions& options,
                    const std::function<void(const std::string&)>& progress) {
  auto start = Clock::now();
  auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(options.seconds));
  auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  SearchReport report;
  std::vector<Node> frontier = {play(setup, {}, std::nullopt)};
  report.tries = 1;
  if (frontier.front().dead) report.stopped = "the level was decided before the first shot";
  const std::vector<Drag> fan = dragFan(setup.seed, options);
  for (int shot = 1; report.stopped.empty() && shot <= options.maxShots; ++shot) {
    std::vector<Try> tries;
    for (const Node& from : frontier)
      for (const Drag& drag : fan) tries.push_back({&from, drag});
    // Every first shot is played, for the measure of how hard the level is.
    Batch batch = playAll(setup, tries, std::max(1, options.threads), deadline, shot > 1);
    std::vector<Node> goOn;
    for (auto& result : batch.results) {
      if (!result) continue;
      ++report.tries;
      if (shot == 1) {
        ++report.firstShots;
        report.firstShotsWithProgress += result->stars > frontier.front().stars || result->won;
        report.firstShotsWon += isGoal(*result, setup);
      }
      if (!result->dead && !result->won) goOn.push_back(*result);
    }
    if (batch.win) {
      // All first shots are played: of their wins the one with most time left is taken.
      if (shot == 1) batch.win = mostTimeLeft(batch, setup);
      report.win = batch.results[*batch.win];
      report.shots = shot;
      break;
    }
    std::size_t going = goOn.size();
    frontier = bestPlaces(std::move(goOn), options.beam);
    if (progress) progress(shotLine(shot, tries.size(), going, frontier, elapsed()));
    if (batch.outOfTime)
      report.stopped = "out of time after " + std::to_string(options.seconds) + " s";
    else if (frontier.empty())
      report.stopped = "no run goes on after shot " + std::to_string(shot);
    else if (shot == options.maxShots)
      report.stopped = "no win within " + std::to_string(shot) + (shot == 1 ? " shot" : " shots");
  }
  report.seconds = elapsed();
  return report;
}

}  // namespace zumbo_tool::solve
