#pragma once

#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Where the player left the window: its size out of full screen (in window coordinates) and
/// whether it filled the screen. A size of 0 asks for the opening size, twice the content.
struct WindowSettings {
  int width = 0;
  int height = 0;
  bool fullscreen = false;

  bool operator==(const WindowSettings&) const = default;
};

/// The desktop side of the game's window: opened at the size the player left it, resizable,
/// never smaller than the content; F11 and Alt+Enter switch it in and out of full screen (the
/// desktop's own resolution, so nothing else on the screen is disturbed). It remembers the
/// last size it had out of full screen, so that the settings it reports are worth keeping.
class DesktopWindow {
 public:
  /// Opens the window, shown; `window()` is null (traced) when SDL gives none.
  DesktopWindow(const std::string& title, int contentWidth, int contentHeight,
                const WindowSettings& settings);
  /// Closes the window; whatever renders into it must be gone first.
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  SDL_Window* window() const { return m_window; }

  /// Takes the window's own events (its keys, its size and state); true when the event was
  /// the window's alone and must not reach the game.
  bool handle(const SDL_Event& event);
  void toggleFullscreen();
  bool isFullscreen() const;
  /// Minimised or hidden: nothing of it is seen.
  bool isOutOfSight() const;
  WindowSettings settings() const;

 private:
  void rememberWindowedSize(int width, int height);

  SDL_Window* m_window = nullptr;
  int m_width = 0;
  int m_height = 0;
};

}  // namespace engine
