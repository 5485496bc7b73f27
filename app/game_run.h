#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "game/game.h"
#include "app/game_session.h"
#include "app/replay.h"
#include "engine/runtime/engine.h"
#include "engine/testing/temp_dir.h"

namespace zumbo {

struct GameRunOptions {
  engine::RenderMode mode = engine::RenderMode::None;  ///< None draws nothing and opens no window
  /// Silent plays every sound on SDL's dummy driver, unheard; None opens no device (headless
  /// replays, searches); the program asks for the device.
  engine::AudioOutput audio = engine::AudioOutput::Silent;
  std::string resources;
  /// Shared by the runs of a program that never changes its resources (a search's tries):
  /// what one run finds among them, the others need not look for.
  std::shared_ptr<engine::ResourceMemo> resourceMemo;
  std::string documents;  ///< empty: a store of its own in a temporary directory
  /// The store at `documents` is thrown away after the run (a solver's try): its files are
  /// written without waiting for the disk. A store in a temporary directory always is.
  bool scratchStore = false;
  /// Device pixels per content point of an offscreen picture; a window measures its own.
  double contentScale = 1;
  std::uint64_t seed = 1;
  std::optional<int> level;  ///< none: the game from its launch
  /// Alerts wait for a replay's answers and links are only recorded.
  bool replaying = false;
  /// The game draws its alerts as boards of its own; off, as replays recorded before them.
  bool drawAlerts = true;
  /// Receives each line of the event log; empty: no event log.
  std::function<void(const std::string&)> eventSink;
  /// Where the shell's two start-up lines go; null drops them.
  std::ostream* deviceLog = nullptr;
};

/// One game as the program runs it: the engine, the game on it with its event log, and the
/// session that runs in it; made together, torn down in the reverse order.
class GameRun {
 public:
  explicit GameRun(GameRunOptions options);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  engine::Engine& engine() { return *m_engine; }
  Game& game() { return *m_game; }
  GameSession& session() { return *m_session; }
  /// The tick that the event log stamps on what happens from now on.
  void setTick(long long tick) { *m_tick = tick; }
  long long tick() const { return *m_tick; }

  /// The SHA-256 of the file of the level started directly; none without a level or file.
  std::optional<std::string> levelHash() const;
  /// Why `replay` cannot be played on this run (version, level file), or "" when it can.
  std::string refusal(const Replay& replay) const;

 private:
  std::unique_ptr<engine::TempDir> m_documents;
  std::unique_ptr<engine::Engine> m_engine;
  std::unique_ptr<Game> m_game;
  std::unique_ptr<GameSession> m_session;
  // Shared with the event log's clock, which may outlive the run.
  std::shared_ptr<long long> m_tick = std::make_shared<long long>(0);
  std::ostream m_noDeviceLog{nullptr};  // writes nowhere
};

/// Why a replay of another version of the game is not played, or "" for one of this version.
std::string versionRefusal(const Replay& replay);

/// What a replay played headless in this process left behind.
struct HeadlessReplay {
  std::string refused;  ///< why it was not played; "" when it was
  std::vector<std::string> events;
  long long ticks = 0;  ///< ticks run
  std::vector<std::string> mismatches;
};

/// Plays `replay` headless on a fresh run of `resources` with a store of its own, to its end
/// or until `stop` (asked after each tick) says so. Runs of one program that share a
/// `resourceMemo` look up each resource file once.
HeadlessReplay playReplayHeadless(const Replay& replay, const std::string& resources,
                                  const std::function<bool(GameRun&)>& stop = {},
                                  std::shared_ptr<engine::ResourceMemo> resourceMemo = nullptr);

}  // namespace zumbo
