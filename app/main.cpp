// The game's program. Until the game modules arrive it opens the window on an engine preview.
#include "app/fonts.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/window_runner.h"
#include "engine/system/directories.h"

#include <cmath>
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

  auto& display = engine.display();
  zumbo::registerGameFonts(display.fonts(), display.resources());
  engine.backgroundColor = {0.35f, 0.7f, 0.95f, 1};
  auto title = display.newText(nullptr, "Zumbo - engine preview", 240, 60, zumbo::kDisplayFont, 32);
  auto note = display.newText(nullptr, "The game itself is still being built. Escape quits.", 240,
                              280, engine::FontLibrary::kSystem, 14);
  auto ball = display.newCircle(nullptr, 240, 170, 40);
  ball->fillColor = {1, 0.8f, 0.2f, 1};
  ball->strokeColor = {0.3f, 0.15f, 0, 1};
  ball->strokeWidth = 4;
  engine.frameListeners().add(
      [ball](const engine::FrameEvent& e) { ball->y = 170 + 40 * std::sin(e.time / 300.0); });
  if (!screenshot.empty()) {
    std::string ticks = flag(argc, argv, "--ticks");
    for (int i = 0, n = ticks.empty() ? 1 : std::stoi(ticks); i < n; ++i) engine.tick();
    return engine.screenshot(screenshot) ? 0 : 1;
  }
  return engine::runWindow(engine);
}
