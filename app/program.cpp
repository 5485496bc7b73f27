#include "app/program.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <random>

#include "app/game_run.h"
#include "app/replay.h"
#include "app/replay_recorder.h"
#include "app/replay_runner.h"
#include "engine/runtime/window_runner.h"
#include "engine/system/folder_move.h"
#include "engine/system/warnings.h"
#include "game/event_log.h"

namespace zumbo {

namespace {

namespace fs = std::filesystem;

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kRefused = 2;

int refuse(const std::string& message) {
  std::cerr << "zumbo: " << message << "\n";
  return kRefused;
}

int fail(const std::string& message) {
  std::cerr << "zumbo: " << message << "\n";
  return kFailed;
}

// Six hours of play recorded with a move at every tick is under 30 MB.
constexpr std::size_t kLargestReplay = 64 << 20;

// At most `limit` bytes and one more, so that a file past the limit shows as one.
std::optional<std::string> readAtMost(const std::string& path, std::size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // In pieces: a replay is a few kilobytes, and clearing the whole limit's worth of memory
  // first cost more than playing most of them.
  std::string text;
  std::array<char, 1 << 16> piece;
  while (text.size() <= limit) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    if (in.gcount() <= 0) break;
    text.append(piece.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  if (text.size() > limit + 1) text.resize(limit + 1);
  return text;
}

// The replay in `path`; its bad lines, each with its number, go to standard error.
std::optional<Replay> loadReplay(const std::string& path) {
  auto text = readAtMost(path, kLargestReplay);
  if (!text) {
    refuse("cannot read the replay " + path);
    return std::nullopt;
  }
  if (text->size() > kLargestReplay) {
    refuse("the replay " + path + " is larger than " + std::to_string(kLargestReplay >> 20) +
           " MB, more than six hours of play; it is not read");
    return std::nullopt;
  }
  ParsedReplay parsed = parseReplay(*text);
  for (const auto& error : parsed.errors)
    std::cerr << path << ":" << error.line << ": " << error.message << "\n";
  if (!parsed.errors.empty())
    refuse(path + " is not a replay this game can play; nothing was played");
  return parsed.replay;
}

// Where the event log's lines go: a file, or standard output for "-".
class EventOutput {
 public:
  explicit EventOutput(const std::string& target) : m_toStdout(target == "-") {
    if (!m_toStdout) m_file.open(target, std::ios::binary | std::ios::trunc);
  }
  bool good() const { return m_toStdout || m_file.good(); }
  void write(const std::string& line) {
    std::ostream& out = m_toStdout ? std::cout : m_file;
    out << line << '\n';
    out.flush();  // a run that crashes still tells what led there
  }

 private:
  bool m_toStdout;
  std::ofstream m_file;
};

// Taken before main runs, after the libraries are loaded.
const auto kProgramStart = std::chrono::steady_clock::now();

// How long the player waited for a picture: a debug line, with the steady clock's reading for
// scripts that time the launch from outside (scripts/measure-start).
void traceFirstFrame(std::ostream& out) {
  auto now = std::chrono::steady_clock::now();
  auto ms = std::chrono::duration<double, std::milli>(now - kProgramStart).count();
  auto clock = std::chrono::duration<double>(now.time_since_epoch()).count();
  out << "first frame shown " << static_cast<long>(ms) << " ms after the start (steady clock "
      << std::fixed << std::setprecision(6) << clock << " s)" << std::endl;
  out.unsetf(std::ios::floatfield);
}

// Where to write what each frame of the window cost (scripts/measure-frames), when asked.
std::unique_ptr<engine::FrameTimes> frameTimesAsked() {
  const char* path = std::getenv("ZUMBO_FRAME_TIMES");
  return path && *path ? std::make_unique<engine::FrameTimes>() : nullptr;
}

void writeFrameTimes(const engine::FrameTimes* times) {
  if (!times) return;
  const char* path = std::getenv("ZUMBO_FRAME_TIMES");
  if (!times->write(path)) std::cerr << "zumbo: cannot write the frame times to " << path << "\n";
}

std::uint64_t freshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The engine's directory choice reads flags from an argument list; it gets only those two.
engine::DirectoryChoice directories(const CommandLine& c) {
  std::vector<std::string> args = {"zumbo"};
  if (!c.resources.empty()) args.insert(args.end(), {"--resources", c.resources});
  if (!c.documents.empty()) args.insert(args.end(), {"--documents", c.documents});
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  return engine::chooseDirectories(static_cast<int>(argv.size()), argv.data(), "Zumbo", "Zumbo");
}

// The phone edition's folder was named "ZumboFree", beside this one: the progress found there
// moves here, once, before the store reads it.
void moveFormerSaves(const std::string& documents) {
  fs::path current = fs::path(documents).lexically_normal();
  if (!current.has_filename()) current = current.parent_path();
  fs::path former = current.parent_path() / "ZumboFree";
  engine::FolderMove move = engine::moveFolderContents(former.string(), current.string());
  if (!move.moved.empty())
    std::cerr << "zumbo: moved the saved progress from " << former.string() << " to "
              << current.string() << "\n";
  for (const auto& name : move.kept)
    engine::warnings::warn((former / name).string() +
                           " left where it is: " + (current / name).string() + " is there already");
  if (!move.error.empty())
    engine::warnings::warn("the saved progress in " + former.string() +
                           " was not all moved (the rest is kept there): " + move.error);
}

// Why the game's files are not where the program looks for them, naming every place it looked;
// "" when they are there. Without its images and levels the game could show only a black screen.
std::string missingResources(const engine::DirectoryChoice& dirs) {
  std::error_code ec;
  std::filesystem::path root = dirs.resources;
  if (std::filesystem::is_directory(root / "images", ec) &&
      std::filesystem::is_directory(root / "levels", ec))
    return "";
  if (!dirs.resourcesNamedBy.empty())
    return "the game's files (images/, levels/) are not in " + dirs.resources + ", which " +
           dirs.resourcesNamedBy + " names";
  std::string places;
  for (const std::string& place : dirs.resourcesLookedIn)
    places += (places.empty() ? "" : " or ") + place;
  return "the game's files (images/, levels/) are not in " + places +
         "; --resources DIR names where they are";
}

engine::RenderMode renderMode(const CommandLine& c) {
  if (c.headless) return engine::RenderMode::None;
  if (!c.screenshot.empty() && c.replay.empty()) return engine::RenderMode::Offscreen;
  return engine::RenderMode::Window;
}

// Headless runs open no audio device at all; pictures need no speakers, so their sounds play
// unheard.
engine::AudioOutput audioOutput(const CommandLine& c) {
  if (c.headless) return engine::AudioOutput::None;
  return c.screenshot.empty() ? engine::AudioOutput::Device : engine::AudioOutput::Silent;
}

// One run of the program, from the checks before it to the end of its last tick.
class Program {
 public:
  explicit Program(const CommandLine& command) : m_command(command) {}

  int run() {
    m_dirs = directories(m_command);
    if (std::string why = missingResources(m_dirs); !why.empty()) return fail(why);
    if (!m_command.replay.empty()) {
      m_replay = loadReplay(m_command.replay);
      if (!m_replay) return kRefused;
      // Before any window opens.
      if (std::string why = versionRefusal(*m_replay); !why.empty()) return refuse(why);
    }
    if (!m_command.events.empty()) {
      m_eventOutput = std::make_shared<EventOutput>(m_command.events);
      if (!m_eventOutput->good())
        return refuse("cannot write the event log to " + m_command.events);
    }
    m_run = std::make_unique<GameRun>(runOptions());
    if (renderMode(m_command) == engine::RenderMode::Window && !m_run->engine().canvas())
      return fail(
          "no display to open the game's window on; --replay FILE --headless plays "
          "without one");
    // The log goes to its file as it happens; a long session must not also pile it up.
    if (m_run->game().events) m_run->game().events->keepNoLines();
    if (std::string why = refusal(); !why.empty()) return refuse(why);
    if (!m_command.record.empty() && !startRecording()) return kFailed;
    m_run->session().start();
    return play();
  }

 private:
  std::ostream& deviceLog() const { return m_command.events == "-" ? std::cerr : std::cout; }

  std::optional<int> level() const { return m_replay ? m_replay->level : m_command.level; }

  GameRunOptions runOptions() {
    const engine::DirectoryChoice& dirs = m_dirs;
    m_seed = m_replay ? m_replay->seed : freshSeed();
    GameRunOptions options{.mode = renderMode(m_command),
                           .audio = audioOutput(m_command),
                           .resources = dirs.resources,
                           .documents = dirs.documents,
                           .contentScale = 1.0 * m_command.scale.value_or(1),
                           .seed = m_seed,
                           .level = level(),
                           .replaying = m_replay.has_value(),
                           .drawAlerts = !m_replay || m_replay->alertsDrawn};
    // A replay starts from a store of its own, never from (or over) the player's progress.
    if (m_replay && m_command.documents.empty()) options.documents.clear();
    if (dirs.documentsByDefault && !options.documents.empty()) moveFormerSaves(options.documents);
    if (m_eventOutput)
      options.eventSink = [out = m_eventOutput](const std::string& line) { out->write(line); };
    // Standard output may carry the event log; then the start-up lines go beside it.
    options.deviceLog = &deviceLog();
    return options;
  }

  std::string refusal() const {
    if (m_replay) return m_run->refusal(*m_replay);
    if (level() && !m_run->session().levelFile())
      return "level " + std::to_string(*level()) + " has no level file";
    if (level() && !m_run->session().levelFileHoldsALevel())
      return *m_run->session().levelFile() + " holds no level (cut short or damaged); level " +
             std::to_string(*level()) + " is not played";
    return "";
  }

  bool startRecording() {
    Replay header{.version = m_run->game().app_version, .seed = m_seed, .level = level(),
                  .alertsDrawn = true};
    if (auto hash = m_run->levelHash()) header.levelSha256 = *hash;
    m_recorder = ReplayRecorder::create(m_run->engine(), m_command.record, header);
    if (m_recorder->good()) return true;
    std::cerr << "zumbo: cannot write the replay " << m_command.record << "\n";
    return false;
  }

  bool stopped() { return m_run->engine().system().exitRequested(); }

  // A run without a window hears SIGINT and SIGTERM only when it asks: SDL turns them into a
  // quit event, which no window pumps here. Asked every few ticks, as it costs a look at SDL.
  bool interrupted() {
    if (m_interrupted || (m_ticksAsked++ & 31) != 0) return m_interrupted;
    return m_interrupted = engine::quitRequested();
  }

  int stoppedBySignal(long long tick) {
    return fail("stopped by a signal at tick " + std::to_string(tick) +
                (m_replay ? ", before the replay's end" : ""));
  }

  bool beginTick() {
    if (stopped()) return false;
    if (m_recorder) m_recorder->beforeTick();
    m_run->setTick(m_ticksBegun++);
    return true;
  }

  int play() {
    if (m_replay) return playReplay();
    engine::Engine& engine = m_run->engine();
    if (!m_command.screenshot.empty()) {
      for (int i = 0, n = m_command.ticks.value_or(1); i < n && !interrupted() && beginTick(); ++i)
        engine.tick();
      return m_interrupted ? stoppedBySignal(m_ticksBegun) : screenshot();
    }
    auto times = frameTimesAsked();
    return engine::runWindow(
        engine, [this] { return beginTick(); }, true, [this] { traceFirstFrame(deviceLog()); },
        times.get(),
        [this, &times] {
          writeFrameTimes(times.get());
          return finishRecording();
        });
  }

  int finishRecording() {
    if (!m_recorder) return kDone;
    m_recorder->finish();
    if (m_recorder->good()) return kDone;
    std::cerr << "zumbo: the replay " << m_command.record << " was not written whole\n";
    return kFailed;
  }

  int playReplay() {
    ReplayRunner runner(m_run->engine(), *m_replay);
    auto next = [&] {
      if (stopped() || !runner.beforeTick()) return false;
      m_run->setTick(runner.tick());
      return true;
    };
    auto outcome = [&] { return replayOutcome(runner); };
    if (m_command.headless) {
      while (!interrupted() && next()) m_run->engine().update();
      return outcome();
    }
    auto times = frameTimesAsked();
    return engine::runWindow(m_run->engine(), next, false, {}, times.get(), [&] {
      writeFrameTimes(times.get());
      return outcome();
    });
  }

  int replayOutcome(const ReplayRunner& runner) {
    for (const auto& mismatch : runner.mismatches())
      std::cerr << m_command.replay << ": " << mismatch << "\n";
    if (m_interrupted) return stoppedBySignal(runner.tick());
    int code = screenshot();
    return runner.mismatches().empty() ? code : kFailed;
  }

  int screenshot() {
    if (m_command.screenshot.empty() || m_run->engine().screenshot(m_command.screenshot))
      return kDone;
    std::cerr << "zumbo: cannot write the screenshot " << m_command.screenshot << "\n";
    return kFailed;
  }

  const CommandLine& m_command;
  std::optional<Replay> m_replay;
  std::shared_ptr<EventOutput> m_eventOutput;  // the event log's sink holds it too
  std::unique_ptr<GameRun> m_run;
  std::shared_ptr<ReplayRecorder> m_recorder;
  std::uint64_t m_seed = 0;
  long long m_ticksBegun = 0;
  engine::DirectoryChoice m_dirs;
  unsigned m_ticksAsked = 0;
  bool m_interrupted = false;
};

}  // namespace

int runProgram(const CommandLine& command) {
  if (command.help) {
    std::cout << usage();
    return kDone;
  }
  if (command.version) {
    std::cout << "Zumbo " << kAppVersion << "\n";
    return kDone;
  }
  return Program(command).run();
}

}  // namespace zumbo
