/*
 * Puts one game together from its options and takes it apart again. The constructor works upwards:
 * the store's directory, the engine, the fonts, the game, its event log, then the session, each
 * needing what came before. Nothing plays until the caller starts the session, which leaves room
 * to ask refusal first. playReplayHeadless shows the whole path: build, check, start, then tick
 * until the replay ends.
 */
#include "app/game_run.h"

#include "app/replay_runner.h"
#include "game/event_log.h"
#include "game/fonts.h"
#include "game/replay_hash.h"

namespace zumbo {

namespace {

// The window opens as the player left it, so its store is read before the game that owns it.
engine::WindowSettings storedWindow(const std::string& documents) {
  // The Database is a temporary, gone when this statement ends, so it is closed before the game
  // opens the same store.
  return Database(documents, 0, 0).getWindow();
}

}  // namespace

GameRun::GameRun(GameRunOptions options) {
  if (options.documents.empty()) {
    // `m_documents` owns the directory and is destroyed after the destructor's body has run, so
    // the directory outlasts the game and engine that use it.
    m_documents = std::make_unique<engine::TempDir>();
    options.documents = m_documents->path();
    options.scratchStore = true;
  }
  engine::EngineOptions engineOptions;
  engineOptions.mode = options.mode;
  engineOptions.audio = options.audio;
  engineOptions.resourceDir = options.resources;
  engineOptions.resourceMemo = options.resourceMemo;
  engineOptions.documentsDir = options.documents;
  engineOptions.contentScale = options.contentScale;
  engineOptions.windowTitle = "Zumbo";
  engineOptions.desktopId = "org.zumbo.Zumbo";  // as packaging/org.zumbo.Zumbo.desktop
  engineOptions.windowIcon = "window_icon.png";
  if (options.mode == engine::RenderMode::Window)
    engineOptions.window = storedWindow(options.documents);
  m_engine = std::make_unique<engine::Engine>(engineOptions);
  if (options.replaying) m_engine->system().setInteractive(false);
  registerGameFonts(m_engine->display().fonts(), m_engine->system().resources());
  m_game = std::make_unique<Game>(*m_engine, GameOptions{.seed = options.seed});
  if (options.scratchStore) m_game->store.writeWithoutSyncs();
  // Attached before the session exists, so what the session does is logged from its start. The
  // clock reads the number that setTick writes.
  if (options.eventSink)
    m_game->events =
        std::make_shared<EventLog>([tick = m_tick] { return *tick; }, options.eventSink);
  // The session keeps a reference to the stream, so a caller's `deviceLog` must outlive this run.
  m_session = std::make_unique<GameSession>(*m_game, options.level,
                                            options.deviceLog ? *options.deviceLog : m_noDeviceLog,
                                            options.drawAlerts);
}

GameRun::~GameRun() {
  // Done first, while both the window and the store still exist; a run without a window leaves the
  // stored settings alone.
  if (auto* window = m_engine->desktopWindow()) m_game->store.setWindow(window->settings());
  // What the session tears down may still reach the game and the engine.
  m_session.reset();
  m_game.reset();
  m_engine.reset();
}

std::optional<std::string> GameRun::levelHash() const {
  auto file = m_session->levelFile();
  return file ? fileSha256Hex(*file) : std::nullopt;
}

// Needs no GameRun, so the program can ask it before it builds one.
std::string versionRefusal(const Replay& replay) {
  if (replay.version == kAppVersion) return "";
  return "the replay was recorded with version '" + replay.version + "'; this is version '" +
         std::string(kAppVersion) + "'";
}

std::string GameRun::refusal(const Replay& replay) const {
  if (std::string why = versionRefusal(replay); !why.empty()) return why;
  // A replay from the launch names no level, so there is no file to compare.
  if (!replay.level) return "";
  std::string level = "level " + std::to_string(*replay.level);
  // This is the file of the session's level, not looked up from the replay: the run must have been
  // made with `replay.level`.
  auto file = m_session->levelFile();
  if (!file) return level + " has no level file";
  auto hash = fileSha256Hex(*file);
  if (!hash) return "cannot read the level file " + *file;
  if (*hash != replay.levelSha256)
    return "the replay was recorded on another " + level + " (its file's SHA-256 " +
           replay.levelSha256 + ", this game's " + *hash + "); it is not played";
  return "";
}

HeadlessReplay playReplayHeadless(const Replay& replay, const std::string& resources,
                                  const std::function<bool(GameRun&)>& stop,
                                  std::shared_ptr<engine::ResourceMemo> resourceMemo) {
  // Declared before `run`, whose event sink refers to it, so it is destroyed after the run.
  HeadlessReplay result;
  GameRun run({.audio = engine::AudioOutput::None,
               .resources = resources,
               .resourceMemo = std::move(resourceMemo),
               .seed = replay.seed,
               .level = replay.level,
               .replaying = true,
               .drawAlerts = replay.alertsDrawn,
               .eventSink = [&result](const std::string& line) { result.events.push_back(line); }});
  result.refused = run.refusal(replay);
  if (!result.refused.empty()) return result;
  run.session().start();
  ReplayRunner runner(run.engine(), replay);
  while (runner.beforeTick()) {
    // Set before the update, so that events logged during it carry this tick's number.
    run.setTick(runner.tick());
    run.engine().update();
    if (stop && stop(run)) break;
  }
  result.ticks = runner.ticksRun();
  result.mismatches = runner.mismatches();
  return result;
}

}  // namespace zumbo
