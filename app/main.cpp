// The game's program. Until the game modules arrive it opens the window on an engine preview.
#include "app/fonts.h"
#include "app/preview/engine_preview.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/window_runner.h"
#include "engine/system/directories.h"

#include <cstdlib>
#include <string>

namespace {

std::string flag(int argc, char** argv, const std::string& name) {
  for (int i = 1; i + 1 < argc; ++i)
    if (argv[i] == name) return argv[i + 1];
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  auto dirs = engine::chooseDirectories(argc, argv, "Zumbo", "ZumboFree");
  // --screenshot OUT.png [--ticks N]: run N ticks offscreen, write the picture, quit.
  std::string screenshot = flag(argc, argv, "--screenshot");
  if (!screenshot.empty()) setenv("SDL_AUDIODRIVER", "dummy", 0);  // a picture needs no speakers
  engine::EngineOptions options;
  options.mode = screenshot.empty() ? engine::RenderMode::Window : engine::RenderMode::Offscreen;
  options.resourceDir = dirs.resources;
  options.documentsDir = dirs.documents;
  options.windowTitle = "Zumbo";
  engine::Engine engine(options);
  engine.onUnhandledKey([&engine](const engine::KeyEvent& key) {
    if (key.keyName == "back" && key.phase == engine::KeyPhase::Up) engine.system().requestExit();
  });

  zumbo::registerGameFonts(engine.display().fonts(), engine.display().resources());
  zumbo::EnginePreview preview(engine);
  if (!screenshot.empty()) {
    // A count that does not read as one (or is out of range) runs the single tick.
    long n = std::strtol(flag(argc, argv, "--ticks").c_str(), nullptr, 10);
    for (long i = 0, count = n > 0 && n <= 100000 ? n : 1; i < count; ++i) engine.tick();
    return engine.screenshot(screenshot) ? 0 : 1;
  }
  return engine::runWindow(engine);
}
