/*
 * Runs a screen's life from construction to removal. The constructor puts the group on the stage,
 * start() fills it and ties the screen's lifetime to it, and the slides move it. A finished
 * slide-out ends in destroy(), which can also be called directly. m_leaving and m_destroyed turn
 * later slides away.
 */
#include "ui/scene.h"

#include "game/game.h"
#include "ui/scene_event.h"

namespace zumbo {

namespace {

// Hangs on a screen's group: the screen lives while the group is on the stage.
struct ScreenHold {
  std::shared_ptr<Screen> screen;
};

constexpr const char* kSlide = "slide";

}  // namespace

Screen::Screen(Game& game, std::string sceneName, bool recordScene)
    : m_game(game), m_group(std::make_shared<engine::Group>()), m_sceneName(std::move(sceneName)) {
  game.engine.stage().insert(m_group);
  if (!recordScene) return;
  // Must come before the next assignment, or the old scene name would be lost.
  game.previous_scene = game.current_scene;
  game.current_scene = m_sceneName;
}

Screen::~Screen() = default;

void Screen::start() {
  build();
  // shared_from_this() needs an existing shared owner, so this cannot move into the constructor.
  m_group->data<ScreenHold>().screen = shared_from_this();
}

void Screen::slideIn(double time, SlideDirection direction) {
  if (m_leaving || m_destroyed) return;
  m_group->x = direction == SlideDirection::Right ? -m_game.W : m_game.W;
  logScene(m_game, m_sceneName, *m_group);
  // Held weakly, so the stored transition does not keep its own screen alive.
  std::weak_ptr<Screen> weak = weak_from_this();
  m_transitions.store(
      kSlide, m_game.engine.transitions().to(m_group, {.time = time, .x = 0, .onComplete = [weak] {
                                                         auto self = weak.lock();
                                                         if (self && !self->m_leaving)
                                                           logScene(self->m_game, self->m_sceneName,
                                                                    *self->m_group);
                                                       }}));
}

void Screen::slideOut(double time, SlideDirection direction) {
  if (m_leaving || m_destroyed) return;
  // Set before the cancel, so whileShown handlers ignore taps during the slide.
  m_leaving = true;
  m_transitions.cancel(kSlide);  // a slide-in still running
  double target = direction == SlideDirection::Right ? m_game.W : -m_game.W;
  std::weak_ptr<Screen> weak = weak_from_this();
  m_transitions.store(kSlide, m_game.engine.transitions().to(
                                  m_group, {.time = time, .x = target, .onComplete = [weak] {
                                              if (auto self = weak.lock()) self->destroy();
                                            }}));
}

void Screen::destroy() {
  if (m_destroyed) return;
  auto keep = shared_from_this();  // removing the group lets go of the screen's hold
  // Set before onDestroy(), so a nested destroy() returns at once.
  m_destroyed = true;
  m_leaving = true;
  m_transitions.cancelAll();
  m_timers.cancelAll();
  onDestroy();
  m_group->removeSelf();
}

}  // namespace zumbo
