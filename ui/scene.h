#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/group.h"
#include "engine/time/stash.h"
#include "ui/button.h"

namespace zumbo {

class Game;

/// "Left" moves leftwards: in from beyond the right edge, out past the left edge.
enum class SlideDirection { Left, Right };

/// What most screens send the scene flow: the small code of the player's choice.
using ScreenCallback = std::function<void(int code)>;

/// A menu screen: a display group that slides in and out and destroys itself when its
/// slide-out ends. Made through `Screen::make<T>(...)`: a screen lives while its group is on
/// the stage, whoever else holds it, and is destroyed exactly once.
class Screen : public std::enable_shared_from_this<Screen> {
 public:
  static constexpr double kSlideMs = 200;

  virtual ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  /// Builds a screen of type T and keeps it alive until it is destroyed.
  template <class T, class... Args>
  static std::shared_ptr<T> make(Args&&... args) {
    auto screen = std::make_shared<T>(std::forward<Args>(args)...);
    screen->start();
    return screen;
  }

  /// Places the screen beyond the edge it comes from and moves it to x = 0 over `time` ms;
  /// logs its `scene` event now and again when it has arrived.
  void slideIn(double time = kSlideMs, SlideDirection direction = SlideDirection::Left);
  /// Moves the screen past the edge over `time` ms, then destroys it. Once leaving, a second
  /// call does nothing.
  void slideOut(double time = kSlideMs, SlideDirection direction = SlideDirection::Left);
  /// Cancels the screen's timers and transitions and removes everything it made; only once.
  void destroy();

  bool isLeaving() const { return m_leaving; }
  bool isDestroyed() const { return m_destroyed; }
  const std::string& sceneName() const { return m_sceneName; }
  const engine::GroupPtr& group() const { return m_group; }

 protected:
  /// Records the scene names: the previous one takes the current one, the current one
  /// `sceneName`, unless `recordScene` is false.
  Screen(Game& game, std::string sceneName, bool recordScene = true);

  /// Builds the screen's parts; called once the screen is owned (buttons may hold it weakly).
  virtual void build() = 0;
  /// Removes what the screen made outside its group (a logo on the stage, listeners).
  virtual void onDestroy() {}

  /// A release handler that runs `action` on `screen` (this screen, as its own type: a member
  /// function or a callable taking it) while it is shown, through its weak handle: once it is
  /// leaving or gone, a late tap does nothing.
  template <class S, class Action>
  static TouchHandler whileShown(S& screen, Action action) {
    std::weak_ptr<S> weak = std::static_pointer_cast<S>(screen.shared_from_this());
    return [weak, action = std::move(action)](const engine::TouchEvent&) mutable {
      auto self = weak.lock();
      if (self && !self->isLeaving()) std::invoke(action, *self);
      return true;
    };
  }

  Game& m_game;
  engine::GroupPtr m_group;
  engine::TransitionStash m_transitions;
  engine::TimerStash m_timers;

 private:
  void start();

  std::string m_sceneName;
  bool m_leaving = false;
  bool m_destroyed = false;
};

using ScreenPtr = std::shared_ptr<Screen>;

}  // namespace zumbo
