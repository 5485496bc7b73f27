// The whole game, launched through its shell headless on the virtual clock with no audio
// device, played by its input: a mutated replay file is played as recorded; any other input is
// read as the player's save files and a player's choices (taps on the buttons on display and
// anywhere, shots, drags, back keys at any moment, alert answers, waits) across the menus and
// the levels. No crash, hang,
// leak or sanitizer report, whatever the player does.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/levels.h"
#include "app/replay.h"
#include "app/replay_runner.h"
#include "engine/testing/temp_dir.h"
#include "engine/testing/test_runtime.h"
#include "persistence/database.h"
#include "tools/soak/launched_game.h"
#include "tools/soak/random_player.h"

namespace {

// Forty seconds of game time at most, so that one input runs in well under a second.
constexpr long long kMaxTicks = 1200;

const std::string& resources() {
  static const std::string path = engine::TestRuntime::repositoryAssets();
  return path;
}

bool looksLikeReplay(std::string_view text) {
  return text.starts_with("zumbo-replay") || text.starts_with("#");
}

zumbo::LaunchOptions launchOptions(const engine::TempDir& documents, std::uint64_t seed,
                                   std::optional<int> level) {
  return {.resources = resources(),
          .documents = documents.path(),
          .seed = seed,
          .level = level,
          .audio = engine::AudioOutput::None};
}

// Plays the replay as the program plays one, whether or not it was recorded on these level
// files (the hash is still checked, as the program would).
void playReplay(const zumbo::Replay& replay) {
  engine::TempDir documents;
  zumbo::LaunchedGame game(launchOptions(documents, replay.seed, replay.level));
  (void)game.run().refusal(replay);
  zumbo::ReplayRunner runner(game.engine(), replay);
  while (game.ticks() < kMaxTicks && !game.exitRequested() && runner.beforeTick()) game.tick();
}

// The player's files may be anything: each of the two is left out or written from the input.
void writeSaveFiles(zumbo::ByteChoices& choices, const engine::TempDir& documents) {
  for (const char* file : {zumbo::Database::kLevelsFile, zumbo::Database::kOptionsFile})
    if (choices.pick(4) == 0) documents.write(file, choices.text(choices.pick(4096)));
}

// The first choices are the player's files and where the game starts: its launch, a level of
// the table directly, or a level beyond it; then the player plays until its choices or its
// ticks run out.
void playChoices(std::span<const std::uint8_t> bytes) {
  zumbo::ByteChoices choices(bytes);
  engine::TempDir documents;
  writeSaveFiles(choices, documents);
  int start = static_cast<int>(choices.pick(static_cast<unsigned>(zumbo::levels::count()) + 2));
  std::optional<int> level;
  if (start > 0) level = start;
  zumbo::LaunchedGame game(launchOptions(documents, choices.pick(256), level));
  zumbo::RandomPlayer player(game, choices);
  while (!choices.exhausted() && game.ticks() < kMaxTicks && !game.exitRequested()) player.play();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (looksLikeReplay(text)) {
    if (auto parsed = zumbo::parseReplay(text); parsed.replay) playReplay(*parsed.replay);
    return 0;
  }
  playChoices({data, size});
  return 0;
}
