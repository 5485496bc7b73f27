#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/replay.h"
#include "engine/system/resource_memo.h"
#include "solve_store.h"

namespace zumbo_tool::solve {

/// A shot as a player aims it: the finger goes down on the ball, out `length` points along
/// `angle` degrees (0 right, 90 down) and lets go there at once; the ball flies that way. The
/// player may first wait `wait` ticks after the ball came to rest, for a moving platform to
/// come by.
struct Drag {
  double angle = 0;
  double length = 0;
  long long wait = 0;
  /// The console slot tapped just before the drag (1 sticky, 2 stop, 3 turbo, 4 bomb), or 0.
  int powerUp = 0;
  /// With the stop power-up: the tap that stops the flying ball, this many ticks after the drag.
  long long stopAfter = 0;
};

/// What every try of one search shares.
struct Setup {
  int level = 0;
  std::uint64_t seed = 1;
  std::string resources;
  /// What the tries find among the resources, found once for all of them.
  std::shared_ptr<engine::ResourceMemo> resourceMemo = std::make_shared<engine::ResourceMemo>();
  std::string levelSha256;  ///< of the level's file, for the replay
  /// Where each try gets a fresh documents folder of its own (the store it saves to), best in
  /// memory; none: each game makes a temporary folder.
  std::shared_ptr<ScratchStores> stores;
  /// Any win ends the search, not only one with three stars (runs that use power-ups).
  bool anyWin = false;
  /// Ticks a shot may take to come to rest; after them the next shot goes in regardless.
  long long shotTicks = 450;
};

/// What the game made of one shot.
struct ShotReport {
  int power = 0;       ///< the read-out, per cent
  int angle = 0;       ///< the read-out, degrees from the horizontal
  long long wait = 0;  ///< ticks waited before the shot
  int powerUp = 0;     ///< the slot selected for it, or 0
};

/// Where a run stands after its last shot came to rest or the level was decided: the touches
/// that led there, at their ticks, and what they achieved.
struct Node {
  std::vector<zumbo::ReplayItem> items;
  /// The tick at which the next shot goes in; for a decided run, the tick after its end.
  long long nextTick = 0;
  std::vector<ShotReport> shots;
  int stars = 0;  ///< stars taken
  int starsLeft = 0;
  int score = 0;  ///< points so far: stars, and ice hit on the way to them
  int powerUpsUsed = 0;
  bool won = false;
  int storedStars = 0;  ///< the stars of a won level
  /// No three stars are left to win: a ball was lost, the time ran out, the level was lost or
  /// a drag fired nothing.
  bool dead = false;
  int secondsLeft = 0;
  double x = 0, y = 0;  ///< where the ball rests, in the world
  /// From the ball to the nearest star left, or to the exit once all are taken.
  double distance = 0;
};

/// Plays `from`'s touches on a fresh game of the level, then `drag` at `from.nextTick` plus
/// its wait (none: only the level's start), until the ball rests or the run is decided; what
/// happens while it waits counts as well (a ball carried onto spikes is lost).
Node play(const Setup& setup, const Node& from, std::optional<Drag> drag);

/// The event log of a run's touches played to `endTick` on a game made as a try's is made:
/// with the resources the search has looked up and a store from a new player's files.
std::vector<std::string> eventsOfRun(const Setup& setup,
                                     const std::vector<zumbo::ReplayItem>& items,
                                     long long endTick);

/// The run of `node` as a replay of the level.
zumbo::Replay replayOf(const Setup& setup, const Node& node);

}  // namespace zumbo_tool::solve
