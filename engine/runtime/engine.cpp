#include "engine/runtime/engine.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/system/print_debug.h"

namespace engine {

namespace {

std::uint32_t subsystemsFor(RenderMode mode) {
  return mode == RenderMode::Window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER
                                    : SDL_INIT_EVENTS;
}

// The stage's own transform is the identity; a fresh group serves.
GroupPtr makeStage() {
  return std::make_shared<Group>();
}

}  // namespace

Engine::Engine(EngineOptions options)
    : m_mode(options.mode),
      m_contentWidth(options.contentWidth),
      m_contentHeight(options.contentHeight),
      m_clock(std::make_shared<Clock>()),
      m_stage(makeStage()),
      m_timers(m_clock),
      m_transitions(m_clock),
      m_sprites(m_clock, m_stage),
      m_input(m_stage) {
  m_sdlSystems = subsystemsFor(m_mode);
  if (SDL_InitSubSystem(m_sdlSystems) != 0) {
    print_debug::print_d(std::string("SDL did not start: ") + SDL_GetError());
    m_sdlSystems = 0;
  }
  m_system = std::make_unique<SystemServices>(
      m_mode == RenderMode::Window, Directory(std::move(options.resourceDir)),
      Directory(std::move(options.documentsDir)), options.contentScale);
  m_assets = std::make_unique<AssetLookup>(*m_system);
  if (m_mode == RenderMode::Window) openWindow(options.windowTitle);
  if (m_mode == RenderMode::Offscreen) openOffscreen();
  m_audio = std::make_unique<Audio>(*m_assets, options.audio);
  m_display = std::make_unique<Display>(m_stage, *m_assets,
                                        [this] { return std::max(1.0, contentScale()); });
  m_particles = std::make_unique<ParticleFacility>(
      m_clock, *m_display, Bounds{0, 0, 1.0 * contentWidth(), 1.0 * contentHeight()});
}

Engine::~Engine() {
  // Cancel pending work first: callbacks may hold display objects.
  m_timers.cancelAll();
  m_transitions.cancelAll();
  m_stage->removeSelf();
  m_canvas.reset();
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
  if (m_window) SDL_DestroyWindow(m_window);
  if (m_sdlSystems) SDL_QuitSubSystem(m_sdlSystems);
}

void Engine::openWindow(const std::string& title) {
  int w = m_contentWidth, h = m_contentHeight;
  m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w * 2,
                              h * 2, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window) {
    print_debug::print_d(std::string("no window: ") + SDL_GetError());
    return;
  }
  m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  if (!m_renderer) return;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_RenderSetLogicalSize(m_renderer, w, h);
  followWindowSize();
  m_canvas = std::make_unique<Canvas>(m_renderer);
}

void Engine::followWindowSize() {
  if (!m_window || !m_renderer) return;
  int drawableW = 0, drawableH = 0;
  if (SDL_GetRendererOutputSize(m_renderer, &drawableW, &drawableH) != 0) return;
  // Letterboxed, the content keeps its aspect: the tighter side sets the scale.
  m_system->setContentScale(std::min(static_cast<double>(drawableW) / m_contentWidth,
                                     static_cast<double>(drawableH) / m_contentHeight));
}

void Engine::openOffscreen() {
  double s = contentScale();
  int w = static_cast<int>(m_contentWidth * s), h = static_cast<int>(m_contentHeight * s);
  m_surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!m_surface) return;
  m_renderer = SDL_CreateSoftwareRenderer(m_surface);
  if (!m_renderer) return;
  SDL_RenderSetScale(m_renderer, static_cast<float>(s), static_cast<float>(s));
  m_canvas = std::make_unique<Canvas>(m_renderer);
}

void Engine::tick() {
  update();
  draw();
}

void Engine::update() {
  m_system->presentNativeAlerts(m_window);
  for (const KeyEvent& key : m_input.dispatchQueued(m_clock->ms()))
    if (m_unhandledKey) m_unhandledKey(key);
  m_clock->advance(kTickMs);
  m_timers.fireDue();
  m_transitions.advance();
  m_sprites.step();
  m_frameListeners.dispatch({m_clock->ms()});
  m_particles->update();  // after the listeners, which may move emitters or advance them first
  m_physics.step(1.0 / kTicksPerSecond);
}

void Engine::render(Canvas& canvas) {
  canvas.clear(backgroundColor);
  m_stage->draw(canvas, Affine{}, 1.0f);
  canvas.pruneTextures();
}

void Engine::draw() {
  if (!m_canvas) return;
  render(*m_canvas);
  if (m_window) SDL_RenderPresent(m_renderer);
}

bool Engine::screenshot(const std::string& path) {
  if (m_mode != RenderMode::Offscreen) {
    // Render through a throwaway offscreen engine view of the same stage.
    double s = std::max(1.0, contentScale());
    int w = static_cast<int>(m_contentWidth * s), h = static_cast<int>(m_contentHeight * s);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    bool ok = false;
    if (renderer) {
      SDL_RenderSetScale(renderer, static_cast<float>(s), static_cast<float>(s));
      {
        Canvas canvas(renderer);
        render(canvas);
      }
      SDL_RenderPresent(renderer);
      ok = IMG_SavePNG(surface, path.c_str()) == 0;
      SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
    return ok;
  }
  if (!m_canvas) return false;
  render(*m_canvas);
  SDL_RenderPresent(m_renderer);
  return IMG_SavePNG(m_surface, path.c_str()) == 0;
}

}  // namespace engine
