#include "engine/runtime/engine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "engine/render/image_library.h"
#include "engine/render/renderer_kind.h"
#include "engine/runtime/desktop_identity.h"
#include "engine/system/print_debug.h"
#include "engine/system/warnings.h"

namespace engine {

namespace {

std::uint32_t subsystemsFor(RenderMode mode) {
  return mode == RenderMode::Window
             ? SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER
             : SDL_INIT_EVENTS;
}

// The stage's own transform is the identity; a fresh group serves.
GroupPtr makeStage() {
  return std::make_shared<Group>();
}

bool softwareRendererAsked() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && SDL_strcasecmp(driver, "software") == 0;
}

bool rendererAsked() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && *driver;
}

// SDL would show a software renderer's pixels through an OpenGL texture: a whole GL driver
// loaded (tens of megabytes; in software GL a second pass over every pixel) to copy a picture
// the window system takes as it is. The player's own setting of the hint still wins.
void drawIntoWindowSurface() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// SDL counts the starts and stops of its subsystems without a lock. Engines that draw nothing
// are made on many threads at once (a search plays one per try and thread), so theirs is
// started once for the process and left running; it holds nothing a later engine would miss.
bool startedOnceForTheProcess(std::uint32_t systems) {
  static const bool started = SDL_InitSubSystem(systems) == 0;
  return started;
}

// Starts the subsystems an engine needs; those it must stop again, or 0.
std::uint32_t startSubsystems(RenderMode mode) {
  std::uint32_t systems = subsystemsFor(mode);
  bool started = mode == RenderMode::None ? startedOnceForTheProcess(systems)
                                          : SDL_InitSubSystem(systems) == 0;
  if (!started) warnings::warn(std::string("SDL did not start: ") + SDL_GetError());
  return started && mode != RenderMode::None ? systems : 0;
}

// Without a display SDL falls back to a video driver that shows nothing; a window there would run
// unseen until killed. Asked for by name (tests ask for "dummy"), such a driver is meant.
bool showsNothingUnasked() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  bool unseen = SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
  return unseen && !(asked && *asked);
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
  if (m_mode == RenderMode::Window) nameWindowsAfter(options.desktopId);
  m_sdlSystems = startSubsystems(m_mode);
  m_system = std::make_unique<SystemServices>(
      m_mode == RenderMode::Window,
      Directory(std::move(options.resourceDir), std::move(options.resourceMemo)),
      Directory(std::move(options.documentsDir)), options.contentScale);
  m_assets = std::make_unique<AssetLookup>(*m_system);
  if (m_mode == RenderMode::Window) openWindow(options.windowTitle, options.window);
  // Once the window has measured its scale: a dense screen gets the sharper twin.
  if (m_window) setWindowIcon(m_window, *m_assets, options.windowIcon);
  if (m_mode == RenderMode::Offscreen) openOffscreen();
  m_audio = std::make_unique<Audio>(*m_assets, options.audio);
  m_display = std::make_unique<Display>(m_stage, *m_assets,
                                        [this] { return std::max(1.0, contentScale()); });
  // Without drawing, the pixels are decoded only for a screenshot.
  m_display->decodeImagesWhenDrawn(m_mode == RenderMode::None);
#ifndef __EMSCRIPTEN__
  // A window's pictures are decoded on a thread of their own while it holds its last frame
  // (engine/runtime/window_runner.cpp); the browser has no threads.
  if (m_window) m_display->decodeImagesAhead();
#endif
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
  m_desktopWindow.reset();
  if (m_sdlSystems) SDL_QuitSubSystem(m_sdlSystems);
}

void Engine::openWindow(const std::string& title, const WindowSettings& settings) {
  if (!(m_sdlSystems & SDL_INIT_VIDEO)) return;  // SDL has said why
  if (showsNothingUnasked()) {
    warnings::warn(std::string("no display: SDL found only its '") +
                   (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") +
                   "' video driver, which shows nothing");
    return;
  }
  m_desktopWindow =
      std::make_unique<DesktopWindow>(title, m_contentWidth, m_contentHeight, settings);
  m_window = m_desktopWindow->window();
  if (!m_window) return;
  if (softwareRendererAsked()) drawIntoWindowSurface();
  m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_PRESENTVSYNC);
  // An OpenGL that rasterises on the processor (llvmpipe) takes two to four times the processor
  // time of SDL's own software renderer for the same frame, over all its threads: the software
  // renderer serves, unless the player asked for a renderer by name.
  if (m_renderer && !rendererAsked() && rasterisesInSoftware(m_renderer)) {
    SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
  }
  if (!m_renderer) {
    drawIntoWindowSurface();
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!m_renderer) {
    warnings::warn(std::string("no renderer for the window: ") + SDL_GetError());
    return;
  }
  // Again: for OpenGL SDL makes the window anew, and the new one forgot its minimum size.
  SDL_SetWindowMinimumSize(m_window, m_contentWidth, m_contentHeight);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Letterboxed: the content keeps its aspect in any window, with bars on the longer side.
  SDL_RenderSetLogicalSize(m_renderer, m_contentWidth, m_contentHeight);
  followWindowSize();
  m_canvas = std::make_unique<Canvas>(m_renderer);
}

void Engine::followWindowSize() {
  if (!m_window || !m_renderer) return;
  m_redrawNeeded = true;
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
#ifndef __EMSCRIPTEN__
  // A browser has no message box to block on: there the game always draws its alerts.
  m_system->presentNativeAlerts(m_window);
#endif
  for (const KeyEvent& key : m_input.dispatchQueued(m_clock->ms()))
    if (m_unhandledKey) m_unhandledKey(key);
  if (std::exchange(m_focusLostPending, false) && m_focusLost) m_focusLost();
  m_clock->advance(kTickMs);
  m_timers.fireDue();
  m_transitions.advance();
  m_sprites.step();
  m_frameListeners.dispatch({m_clock->ms()});
  m_particles->update();  // after the listeners, which may move emitters or advance them first
  m_physics.step(1.0 / kTicksPerSecond);
}

bool Engine::render(Canvas& canvas, bool keepUnchanged) {
  canvas.clear(backgroundColor);
  m_stage->draw(canvas, Affine{}, 1.0f);
  return canvas.finishFrame(keepUnchanged);
}

bool Engine::draw() {
  if (!m_canvas) return false;
  // A window keeps showing a frame that nothing changed (a menu at rest, a paused level) until
  // it is told its picture was lost.
  bool keepUnchanged = m_window && !std::exchange(m_redrawNeeded, false);
  if (!render(*m_canvas, keepUnchanged)) return false;
  if (m_window) SDL_RenderPresent(m_renderer);
  return true;
}

void Engine::prepareDraw() {
  if (!m_canvas || !m_window) return;
  m_canvas->clear(backgroundColor);
  m_stage->draw(*m_canvas, Affine{}, 1.0f);
  m_canvas->rehearseFrame();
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
        render(canvas, false);
      }
      SDL_RenderPresent(renderer);
      ok = images().SavePNG(surface, path.c_str()) == 0;
      SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
    return ok;
  }
  if (!m_canvas) return false;
  render(*m_canvas, false);
  SDL_RenderPresent(m_renderer);
  return images().SavePNG(m_surface, path.c_str()) == 0;
}

}  // namespace engine
