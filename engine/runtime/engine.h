#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset_lookup.h"
#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/particles/particle_facility.h"
#include "engine/physics/physics_world.h"
#include "engine/render/canvas.h"
#include "engine/runtime/desktop_window.h"
#include "engine/sprite/sprite_animator.h"
#include "engine/system/system_services.h"
#include "engine/time/clock.h"
#include "engine/time/frame_listeners.h"
#include "engine/time/timers.h"
#include "engine/time/transitions.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

enum class RenderMode {
  None,       ///< no drawing at all (tests, bots)
  Offscreen,  ///< SDL's software renderer into a surface, for screenshots
  Window,     ///< a real window
};

/// How an engine starts. The engine's system services hold the resource directory and the
/// content scale from then on.
struct EngineOptions {
  RenderMode mode = RenderMode::None;
  AudioOutput audio = AudioOutput::Device;
  int contentWidth = 480;
  int contentHeight = 320;
  /// Device pixels per content point at the start; a window measures its own.
  double contentScale = 1;
  std::string resourceDir = ".";
  /// Shared by engines of one program whose resources do not change while it runs: what each
  /// finds there is remembered for the others. None: every lookup asks the file system.
  std::shared_ptr<ResourceMemo> resourceMemo;
  std::string documentsDir = ".";
  std::string windowTitle = "Engine";
  /// The desktop entry's id, which names the window's class so docks tie it to its launcher.
  std::string desktopId;
  /// The image the window shows as its icon (by name, as any image).
  std::string windowIcon;
  /// The window's size and full screen, as the player last left them.
  WindowSettings window;
};

/// One running game platform: stage, clock, timers, transitions, input, services, renderer.
/// Each tick runs in a fixed order: input, timers, transitions and sprites, frame listeners,
/// particles, physics, drawing. Whatever moves by time moves inside the tick, unasked. No state is
/// shared between two engines in one process, except the audio device (see Audio).
class Engine {
 public:
  static constexpr double kTicksPerSecond = 30;
  static constexpr double kTickMs = 1000.0 / kTicksPerSecond;

  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// How the engine draws, as it was started.
  RenderMode renderMode() const { return m_mode; }
  /// Runs one frame: input, timers, transitions and sprites, frame listeners, particles,
  /// physics, drawing.
  void tick();
  /// The same without drawing (catch-up ticks, tests).
  void update();
  /// Draws the stage now (no-op without a renderer); a window is left showing a frame that
  /// would draw just what it shows. True when it drew.
  bool draw();
  /// Draws the next frame without showing it (a window holding its last frame): the textures,
  /// scaled copies and text its first drawing makes are made then, not in the frame shown.
  void prepareDraw();
  /// The window's picture was lost (uncovered, resized, the renderer reset): the next draw
  /// draws in full.
  void redrawWindow() { m_redrawNeeded = true; }
  /// Draws the stage offscreen and writes it as PNG; works in every mode.
  bool screenshot(const std::string& path);

  Group& stage() { return *m_stage; }
  const GroupPtr& stagePtr() const { return m_stage; }
  Display& display() { return *m_display; }
  const Clock& clock() const { return *m_clock; }
  Timers& timers() { return m_timers; }
  Transitions& transitions() { return m_transitions; }
  SpriteAnimator& sprites() { return m_sprites; }
  /// Advanced by the tick after the frame listeners; a listener's own advance comes first.
  ParticleFacility& particles() { return *m_particles; }
  FrameListeners& frameListeners() { return m_frameListeners; }
  Input& input() { return m_input; }
  PhysicsWorld& physics() { return m_physics; }
  SystemServices& system() { return *m_system; }
  /// Finds images, sheets, sounds and levels by name, at the content scale of now.
  const AssetLookup& assets() const { return *m_assets; }
  Audio& audio() { return *m_audio; }
  /// Device pixels per content point (the system services' value).
  double contentScale() const { return m_system->contentScale(); }
  int contentWidth() const { return m_contentWidth; }
  int contentHeight() const { return m_contentHeight; }
  /// Measures the window's device pixels per content point into the content scale; the window
  /// runner calls it when the window's size changes. Nothing without a window.
  void followWindowSize();

  /// Called when the window stops receiving the player's input (another window took it).
  void onFocusLost(std::function<void()> handler) { m_focusLost = std::move(handler); }
  /// The window runner's report that the window lost the input focus; the handler runs in the
  /// next tick, after that tick's input (the touches the window let go, cancelled).
  void focusLost() { m_focusLostPending = true; }
  /// A focus loss waits for the coming tick (a recorder of the player's input asks).
  bool isFocusLostPending() const { return m_focusLostPending; }

  /// Called with each key event that no listener handled.
  void onUnhandledKey(std::function<void(const KeyEvent&)> handler) {
    m_unhandledKey = std::move(handler);
  }

  SDL_Window* window() const { return m_window; }
  /// The window's desktop side (size, full screen); null without a window.
  DesktopWindow* desktopWindow() const { return m_desktopWindow.get(); }
  Canvas* canvas() const { return m_canvas.get(); }
  Color backgroundColor{0, 0, 0, 1};

 private:
  void openWindow(const std::string& title, const WindowSettings& settings);
  void openOffscreen();
  bool render(Canvas& canvas, bool keepUnchanged);

  RenderMode m_mode;
  int m_contentWidth;
  int m_contentHeight;
  std::uint32_t m_sdlSystems = 0;  ///< the SDL subsystems to stop again
  std::shared_ptr<Clock> m_clock;
  GroupPtr m_stage;
  std::unique_ptr<SystemServices> m_system;
  std::unique_ptr<AssetLookup> m_assets;
  std::unique_ptr<Audio> m_audio;
  std::unique_ptr<Display> m_display;
  std::unique_ptr<ParticleFacility> m_particles;
  Timers m_timers;
  Transitions m_transitions;
  SpriteAnimator m_sprites;
  FrameListeners m_frameListeners;
  Input m_input;
  PhysicsWorld m_physics;
  std::function<void(const KeyEvent&)> m_unhandledKey;
  std::function<void()> m_focusLost;
  bool m_focusLostPending = false;
  bool m_redrawNeeded = true;

  std::unique_ptr<DesktopWindow> m_desktopWindow;
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  SDL_Surface* m_surface = nullptr;
  std::unique_ptr<Canvas> m_canvas;
};

}  // namespace engine
