#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumbo {

/// What a replay line does at its tick.
enum class ReplayAction {
  Down,       ///< touch `finger` lands at (x, y)
  Move,       ///< touch `finger` moves to (x, y)
  Up,         ///< touch `finger` lifts at (x, y)
  KeyDown,    ///< key `key` goes down
  KeyUp,      ///< key `key` comes up
  Alert,      ///< the oldest pending native alert is answered with `button` (1-based)
  FocusLost,  ///< the window lost the focus (the game pauses a level then)
  PadDown,    ///< game controller button `key` (SDL's name: "a", "start", "dpup") goes down
  PadUp,      ///< game controller button `key` comes up
  Axis,       ///< game controller axis `key` ("leftx", "lefty", ...) moves to `value`
};

/// One line of a replay: an action at a tick, counted from the run's first tick (0).
struct ReplayItem {
  long long tick = 0;
  ReplayAction action = ReplayAction::Down;
  double x = 0;  ///< content points (touches)
  double y = 0;
  int finger = 0;    ///< the game's number of the touch: the mouse 0, fingers 1 and up
  std::string key;   ///< the engine's key name (keys), the button or axis name (controllers)
  int button = 0;    ///< alerts
  double value = 0;  ///< axes, -1 to 1

  bool operator==(const ReplayItem&) const = default;
};

/// The lines, after the tick: `down|move|up X Y` (touch 0) or `down|move|up X Y finger N` (touch
/// N, several at once), `key NAME down|up`, `pad NAME down|up` (a game
/// controller's button), `axis NAME VALUE` (a stick or trigger, -1 to 1), `alert BUTTON`,
/// `focus lost`, and last `end`.
/// A recorded run: the game's version and seed, optionally a level started directly (with the
/// SHA-256 of its file) and whether the game drew its alerts, the items in tick order and the tick
/// at which the run ends.
struct Replay {
  static constexpr int kFormat = 1;

  std::string version;
  std::uint64_t seed = 0;
  std::optional<int> level;
  std::string levelSha256;  ///< lower-case hex; set exactly when `level` is
  /// Recorded with the game's own alert boards (`alerts drawn`), answered by the player's keys
  /// and touches; an older replay answers its alerts by its `alert` lines alone, and plays so.
  bool alertsDrawn = false;
  std::vector<ReplayItem> items;
  long long endTick = 0;  ///< ticks 0 .. endTick - 1 run; every item lies before it

  bool operator==(const Replay&) const = default;
};

/// A line that is not a replay line, with its 1-based number.
struct ReplayError {
  int line = 0;
  std::string message;
};

/// A parsed replay, or the lines that kept it from being one (then `replay` is empty).
struct ParsedReplay {
  std::optional<Replay> replay;
  std::vector<ReplayError> errors;
};

/// Reads a replay's text; every bad line is reported and then no replay results.
ParsedReplay parseReplay(std::string_view text);
/// The header lines of a replay (format, version, seed, level and its hash when set).
std::string writeReplayHeader(const Replay& replay);
/// One item as its replay line, with the line end.
std::string writeReplayItem(const ReplayItem& item);
/// The whole replay as text; parseReplay reads it back equal.
std::string writeReplay(const Replay& replay);
/// A key name that a replay line can carry: not empty, no '#' and no line end in it.
bool isReplayKeyName(std::string_view name);

}  // namespace zumbo
