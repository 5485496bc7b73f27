#include "solve_search.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/system/warnings.h"
#include "forked_tasks.h"
#include "node_bytes.h"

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

// The results of a shot's tries, by their index; unplayed tries stay empty.
struct Batch {
  std::vector<std::optional<Node>> results;
  std::optional<std::size_t> win;  ///< the first try that won with three stars
  bool outOfTime = false;
  std::size_t crashed = 0;  ///< tries whose process died: taken as runs that go nowhere
};

// The tries of the fan from the level's start into `batch` from `offset` on, each on a game
// built fresh, on `threads` threads: a build costs less than a copy of a process. With
// `toFirstWin`, tries after a win are left out: the first win in the fan's order is the one
// taken, whichever thread finds it first.
void playFromStart(const Setup& setup, const Node& from, const std::vector<Drag>& fan,
                   std::size_t offset, Batch& batch, int threads, Clock::time_point deadline,
                   bool toFirstWin) {
  std::atomic<std::size_t> next{0}, firstWin{fan.size()};
  std::atomic<bool> late{false};
  auto worker = [&] {
    for (std::size_t i = next++; i < fan.size(); i = next++) {
      if (toFirstWin && i > firstWin) continue;
      if (Clock::now() > deadline) {
        late = true;
        return;
      }
      Node node = play(setup, from, fan[i]);
      if (toFirstWin && isGoal(node, setup))
        for (std::size_t w = firstWin; i < w && !firstWin.compare_exchange_weak(w, i);) {
        }
      batch.results[offset + i] = std::move(node);
    }
  };
  {
    std::vector<std::jthread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
  }
  batch.outOfTime = batch.outOfTime || late;
}

// The tries of the fan from a place after shots, each on a copy of one game played to that
// place (a forked process), `workers` at once: replaying the shots for each would cost more.
// Otherwise as above. The threads above have ended: a fork copies the calling thread alone.
void playFromPlace(const Setup& setup, const Node& from, const std::vector<Drag>& fan,
                   std::size_t offset, Batch& batch, int workers, Clock::time_point deadline,
                   bool toFirstWin) {
  std::unique_ptr<TrialGame> game;
  ForkedTasks tasks{.prepare =
                        [&] {
                          game = std::make_unique<TrialGame>(setup);
                          game->playTo(from.items, from.nextTick);
                        },
                    .task =
                        [&](std::size_t i) {
                          auto own = game->takeOwnStore(*setup.stores);
                          if (!own) throw std::runtime_error("a try found no store of its own");
                          Node node = playOn(*game, setup, from, fan[i]);
                          std::error_code ec;
                          std::filesystem::remove_all(*own, ec);
                          return TaskOutput{nodeBytes(node), toFirstWin && isGoal(node, setup)};
                        },
                    .release = [&] { game.reset(); }};
  ForkedResults played = runForked(tasks, fan.size(), workers, deadline);
  for (std::size_t i = 0; i < fan.size(); ++i)
    if (played.results[i]) batch.results[offset + i] = nodeFromBytes(*played.results[i]);
  // A try that crashed, or whose place could not be made again, leads nowhere.
  for (std::size_t i = 0; i < fan.size(); ++i) {
    bool died = !played.prepared ||
                std::find(played.died.begin(), played.died.end(), i) != played.died.end();
    if (!died && (!played.results[i] || batch.results[offset + i])) continue;
    Node dead = from;
    dead.dead = true;
    batch.results[offset + i] = std::move(dead);
    ++batch.crashed;
  }
  batch.outOfTime = batch.outOfTime || played.late;
}

// The first try of `batch` that won, once every try before it was played.
std::optional<std::size_t> firstWin(const Batch& batch, const Setup& setup) {
  for (std::size_t i = 0; i < batch.results.size(); ++i) {
    if (!batch.results[i]) return std::nullopt;
    if (isGoal(*batch.results[i], setup)) return i;
  }
  return std::nullopt;
}

// Plays the fan from every place, place after place. With `toFirstWin`, the places after the
// one where a try won are left out.
Batch playAll(const Setup& setup, const std::vector<Node>& frontier, const std::vector<Drag>& fan,
              int workers, Clock::time_point deadline, bool toFirstWin) {
  Batch batch;
  batch.results.resize(frontier.size() * fan.size());
  for (std::size_t p = 0; p < frontier.size(); ++p) {
    auto playFrom = frontier[p].shots.empty() ? playFromStart : playFromPlace;
    playFrom(setup, frontier[p], fan, p * fan.size(), batch, workers, deadline, toFirstWin);
    if (batch.outOfTime || (toFirstWin && firstWin(batch, setup))) break;
  }
  batch.win = firstWin(batch, setup);
  if (batch.win) batch.outOfTime = false;
  if (batch.crashed > 0)
    engine::warnings::warn(std::to_string(batch.crashed) +
                           " tries crashed and were taken as runs that go nowhere");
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
  // The tries' copies of a game each need a store of their own.
  if (!setup.stores) report.stopped = "no folder for the tries' stores";
  const std::vector<Drag> fan = dragFan(setup.seed, options);
  for (int shot = 1; report.stopped.empty() && shot <= options.maxShots; ++shot) {
    // Every first shot is played, for the measure of how hard the level is.
    Batch batch = playAll(setup, frontier, fan, std::max(1, options.threads), deadline, shot > 1);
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
    if (progress) progress(shotLine(shot, batch.results.size(), going, frontier, elapsed()));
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
