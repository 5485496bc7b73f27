#include "app/window_replay.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace zumbo {

namespace {

constexpr int kDecodeWaitMs = 60000;

}  // namespace

WindowReplay::WindowReplay(const Replay& replay, const WindowReplayOptions& options) {
  // The window opens at the size its store remembers, as the game's does.
  std::ofstream(m_documents.path() + "/options.data")
      << "window_width=" << options.width << "~window_height=" << options.height << "~";
  if (!options.renderer.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderer.c_str());
  m_run = std::make_unique<GameRun>(GameRunOptions{.mode = engine::RenderMode::Window,
                                                   .audio = engine::AudioOutput::None,
                                                   .resources = options.resources,
                                                   .documents = m_documents.path(),
                                                   .seed = replay.seed,
                                                   .level = replay.level,
                                                   .replaying = true});
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  m_run->session().start();
  m_runner = std::make_unique<ReplayRunner>(m_run->engine(), replay);
}

WindowReplay::~WindowReplay() = default;

bool WindowReplay::open() const {
  return m_run->engine().window() && SDL_GetRenderer(m_run->engine().window());
}

std::string WindowReplay::rendererName() const {
  SDL_RendererInfo info{};
  if (!open() || SDL_GetRendererInfo(SDL_GetRenderer(m_run->engine().window()), &info) != 0)
    return "";
  return info.name;
}

bool WindowReplay::runTo(long long tick) {
  while (m_runner->ticksRun() < tick) {
    if (!m_runner->beforeTick()) return false;
    m_run->setTick(m_runner->tick());
    m_run->engine().update();
  }
  return true;
}

std::optional<engine::FrameTimes::Frame> WindowReplay::frame() {
  m_times.begin();
  if (!m_runner->beforeTick()) return std::nullopt;
  m_run->setTick(m_runner->tick());
  engine::Engine& engine = m_run->engine();
  engine.update();
  if (engine.display().picturesPending()) {
    // As the window's runner: the frame shown stays while new pictures decode, and the one
    // that shows them is a frame of its own.
    m_times.end(false);
    engine.display().waitForPictures(kDecodeWaitMs);
    engine.prepareDraw();
    m_times.begin();
  }
  engine.redrawWindow();  // every frame measured is drawn, never left as the last one was
  bool drawn = engine.draw();
  m_times.end(drawn);
  return m_times.frames().back();
}

std::optional<Replay> storedLevelRun(const std::string& folder, int level) {
  char name[32];
  std::snprintf(name, sizeof name, "level%02d.replay", level);
  std::ifstream in(folder + "/" + name);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return parseReplay(text.str()).replay;
}

}  // namespace zumbo
