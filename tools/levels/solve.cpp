// zumbo-level-solve: searches shots that win a level with three stars, playing each try
// headless from the level's start, and writes the winning run as a replay.
//
//   zumbo-level-solve LEVEL OUT.replay [--seed N] [--resources DIR] [--shots N] [--beam N]
//
// From each place where the ball comes to rest it tries a fan of drags (angles and lengths),
// keeps the few runs that took most stars and came nearest to what is left, and goes on from
// those: a beam search over whole shots, each judged by the game itself.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "app/event_log.h"
#include "app/game_run.h"
#include "app/levels.h"
#include "app/replay.h"
#include "ball/player.h"
#include "loader/tessaro_loader.h"

namespace {

using zumbo::Replay;
using zumbo::ReplayAction;
using zumbo::ReplayItem;

constexpr int kStarTag = 5;
// A shot is a drag that moves out in steps of this many points, a tick apart.
constexpr double kDragStep = 20;
// How long one shot may take to come to rest before the try is given up.
constexpr long long kShotTicks = 300;

struct Options {
  int level = 0;
  std::string out;
  std::uint64_t seed = 1;
  std::string resources = "assets";
  int shots = 5;  // most shots in a solution
  int beam = 4;   // runs kept after each shot
};

// Where one try left the game.
struct Outcome {
  std::vector<ReplayItem> items;
  long long endTick = 0;  // the tick after the last one run
  bool ended = false;     // the level is over
  int storedStars = 0;    // stars of a won level
  bool won = false;
  bool lost = false;  // a ball was lost, or the level
  int starsTaken = 0;
  double ballX = 0, ballY = 0;  // where the ball rests, on the screen
  double distance = 0;          // from the ball to the nearest star left, or to the exit
};

bool hasEvent(const std::string& line, const std::string& event) {
  return line.find("\"event\": \"" + event + "\"") != std::string::npos;
}

long long tickOf(const std::string& line) {
  return std::stoll(line.substr(line.find(':') + 1));
}

double field(const std::string& line, const std::string& key) {
  auto at = line.find("\"" + key + "\": ");
  return at == std::string::npos ? 0 : std::stod(line.substr(at + key.size() + 4));
}

class Solver {
 public:
  explicit Solver(Options options) : m_options(std::move(options)) {
    zumbo::GameRun probe({.resources = m_options.resources, .level = m_options.level});
    m_header.version = probe.game().app_version;
    m_header.seed = m_options.seed;
    m_header.level = m_options.level;
    m_header.levelSha256 = probe.levelHash().value_or("");
  }

  bool ready() const { return !m_header.levelSha256.empty(); }

  std::optional<Outcome> solve() {
    std::vector<Outcome> beam = {play({}, 0)};
    if (beam[0].ended) return std::nullopt;
    for (int shot = 1; shot <= m_options.shots; ++shot) {
      std::vector<Outcome> next;
      for (const Outcome& from : beam)
        for (const auto& drag : drags()) {
          Outcome tried = play(withShot(from, drag.first, drag.second), from.endTick);
          if (tried.won && tried.storedStars == 3) return tried;
          if (!tried.lost && !tried.ended) next.push_back(std::move(tried));
        }
      std::fprintf(stderr, "shot %d: %zu runs go on\n", shot, next.size());
      if (next.empty()) return std::nullopt;
      beam = best(std::move(next));
    }
    return std::nullopt;
  }

  Replay replayOf(const Outcome& outcome) const {
    Replay replay = m_header;
    replay.items = outcome.items;
    replay.endTick = outcome.endTick;
    return replay;
  }

 private:
  // Angles every 15 degrees round the ball, drags of a third, two thirds and the full length.
  static std::vector<std::pair<double, double>> drags() {
    std::vector<std::pair<double, double>> out;
    for (int degrees = 0; degrees < 360; degrees += 15)
      for (double length : {45.0, 70.0, 130.0}) out.push_back({degrees, length});
    return out;
  }

  // The prefix of `from` and a drag from the ball at its rest along `degrees` (0 is right,
  // 90 down) out to `length` points, then let go.
  static std::vector<ReplayItem> withShot(const Outcome& from, double degrees, double length) {
    std::vector<ReplayItem> items = from.items;
    double radians = degrees * std::numbers::pi / 180;
    double x = from.ballX, y = from.ballY;
    long long tick = from.endTick;
    items.push_back({.tick = tick++, .action = ReplayAction::Down, .x = x, .y = y});
    for (double r = kDragStep; r < length + kDragStep; r += kDragStep) {
      double at = std::min(r, length);
      items.push_back({.tick = tick++,
                       .action = ReplayAction::Move,
                       .x = x + at * std::cos(radians),
                       .y = y + at * std::sin(radians)});
    }
    items.push_back(items.back());
    items.back().tick = tick;
    items.back().action = ReplayAction::Up;
    return items;
  }

  // Plays `items` from the start and then on until the ball rests after `after` (or the level
  // ends, or the shot has taken too long).
  Outcome play(std::vector<ReplayItem> items, long long after) {
    Replay replay = m_header;
    long long lastItem = items.empty() ? 0 : items.back().tick;
    replay.items = std::move(items);
    replay.endTick = lastItem + kShotTicks;
    Outcome outcome;
    std::size_t seen = 0;
    auto result = zumbo::playReplayHeadless(replay, m_options.resources, [&](zumbo::GameRun& run) {
      auto& game = run.game();
      const auto& lines = game.events->lines();
      for (; seen < lines.size(); ++seen) {
        const std::string& line = lines[seen];
        if (hasEvent(line, "ball_lost")) outcome.lost = true;
        if (hasEvent(line, "level_end")) {
          outcome.ended = true;
          outcome.won = line.find("\"won\": true") != std::string::npos;
          outcome.lost = outcome.lost || !outcome.won;
          outcome.storedStars = static_cast<int>(field(line, "stars"));
        }
        if (hasEvent(line, "ball_rest") && tickOf(line) > lastItem && tickOf(line) >= after) {
          outcome.ballX = field(line, "x");
          outcome.ballY = field(line, "y");
          outcome.endTick = tickOf(line) + 1;
          measure(game, outcome);
          return true;
        }
      }
      return outcome.ended || outcome.lost;
    });
    outcome.items = replay.items;
    if (outcome.endTick == 0) outcome.endTick = result.ticks;
    return outcome;
  }

  static void measure(zumbo::Game& game, Outcome& outcome) {
    if (!game.player || !game.ts) return;
    outcome.starsTaken = game.player->starsCollected();
    auto ball = game.player->ball();
    auto targets = game.ts->spritesWithTag(kStarTag);
    if (targets.empty()) targets.push_back(game.ts->spriteWithUniqueName("teleport"));
    outcome.distance = 1e9;
    for (const auto& target : targets)
      if (target)
        outcome.distance =
            std::min(outcome.distance, std::hypot(target->x - ball->x, target->y - ball->y));
  }

  // The runs with most stars, then nearest to what is left; one per resting place.
  std::vector<Outcome> best(std::vector<Outcome> runs) const {
    std::sort(runs.begin(), runs.end(), [](const Outcome& a, const Outcome& b) {
      if (a.starsTaken != b.starsTaken) return a.starsTaken > b.starsTaken;
      if (std::abs(a.distance - b.distance) > 1) return a.distance < b.distance;
      return a.endTick < b.endTick;
    });
    std::vector<Outcome> kept;
    for (auto& run : runs) {
      bool samePlace = std::any_of(kept.begin(), kept.end(), [&](const Outcome& k) {
        return k.starsTaken == run.starsTaken &&
               std::hypot(k.ballX - run.ballX, k.ballY - run.ballY) < 12;
      });
      if (!samePlace) kept.push_back(std::move(run));
      if (static_cast<int>(kept.size()) == m_options.beam) break;
    }
    return kept;
  }

  Options m_options;
  Replay m_header;
};

std::optional<Options> parse(int argc, char** argv) {
  if (argc < 3) return std::nullopt;
  Options o;
  o.level = std::atoi(argv[1]);
  o.out = argv[2];
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--seed")
      o.seed = std::stoull(value);
    else if (flag == "--resources")
      o.resources = value;
    else if (flag == "--shots")
      o.shots = std::atoi(value.c_str());
    else if (flag == "--beam")
      o.beam = std::atoi(value.c_str());
    else
      return std::nullopt;
  }
  if (argc % 2 == 0 || !zumbo::levels::record(o.level) || o.shots < 1 || o.beam < 1)
    return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parse(argc, argv);
  if (!options) {
    std::cerr << "usage: zumbo-level-solve LEVEL OUT.replay [--seed N] [--resources DIR] "
                 "[--shots N] [--beam N]\n";
    return 2;
  }
  Solver solver(*options);
  if (!solver.ready()) {
    std::cerr << "level " << options->level << " has no level file in " << options->resources
              << "\n";
    return 2;
  }
  auto found = solver.solve();
  if (!found) {
    std::cerr << "no three-star run found\n";
    return 1;
  }
  std::ofstream(options->out) << zumbo::writeReplay(solver.replayOf(*found));
  std::cerr << "three stars in " << found->endTick << " ticks: " << options->out << "\n";
  return 0;
}
