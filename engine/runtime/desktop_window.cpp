#include "engine/runtime/desktop_window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/system/print_debug.h"
#include "engine/system/warnings.h"

namespace engine {

namespace {

constexpr int kOpeningScale = 2;

// A size that fits the screen the window opens on; the content's size at least.
SDL_Point fittedSize(const WindowSettings& settings, int contentWidth, int contentHeight) {
  int w = settings.width > 0 ? settings.width : contentWidth * kOpeningScale;
  int h = settings.height > 0 ? settings.height : contentHeight * kOpeningScale;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    w = std::min(w, usable.w);
    h = std::min(h, usable.h);
  }
  return {std::max(w, contentWidth), std::max(h, contentHeight)};
}

bool isFullscreenKey(const SDL_KeyboardEvent& key) {
  SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_F11) return true;
  bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_RETURN2;
  return enter && (key.keysym.mod & KMOD_ALT);
}

}  // namespace

DesktopWindow::DesktopWindow(const std::string& title, int contentWidth, int contentHeight,
                             const WindowSettings& settings) {
  SDL_Point size = fittedSize(settings, contentWidth, contentHeight);
  // Opened in full screen, this is the size it leaves full screen for.
  m_width = size.x;
  m_height = size.y;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, flags);
  if (!m_window) {
    warnings::warn(std::string("no window: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(m_window, contentWidth, contentHeight);
  // The mouse is the player's finger, over the menus and in play alike.
  SDL_ShowCursor(SDL_ENABLE);
}

DesktopWindow::~DesktopWindow() {
  if (m_window) SDL_DestroyWindow(m_window);
}

bool DesktopWindow::handle(const SDL_Event& e) {
  if (!m_window) return false;
  if (e.type == SDL_KEYDOWN && isFullscreenKey(e.key)) {
    if (!e.key.repeat) toggleFullscreen();
    return true;
  }
  if (e.type == SDL_KEYUP && e.key.keysym.sym == SDLK_F11) return true;
  if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    rememberWindowedSize(e.window.data1, e.window.data2);
  return false;
}

void DesktopWindow::toggleFullscreen() {
  if (!m_window) return;
  bool leaving = isFullscreen();
  if (SDL_SetWindowFullscreen(m_window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    print_debug::print_d(std::string("window: full screen not switched: ") + SDL_GetError());
    return;
  }
  // Back to the player's own size, whatever the screen's sizes that are still on their way.
  if (leaving) SDL_SetWindowSize(m_window, m_width, m_height);
}

bool DesktopWindow::isFullscreen() const {
  return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool DesktopWindow::isOutOfSight() const {
  return m_window &&
         (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

WindowSettings DesktopWindow::settings() const {
  return {m_width, m_height, isFullscreen()};
}

void DesktopWindow::rememberWindowedSize(int width, int height) {
  // Full screen and maximised sizes are the screen's; the player's own size is the one before.
  // A size reported late, after full screen was left, shows as the whole screen's.
  Uint32 flags = SDL_GetWindowFlags(m_window);
  if (flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  SDL_Rect screen{};
  int display = SDL_GetWindowDisplayIndex(m_window);
  if (display >= 0 && SDL_GetDisplayBounds(display, &screen) == 0 && width >= screen.w &&
      height >= screen.h)
    return;
  m_width = width;
  m_height = height;
}

}  // namespace engine
