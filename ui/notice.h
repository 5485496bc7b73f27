#pragma once

#include <memory>
#include <string>

#include "engine/display/group.h"
#include "engine/system/listener_list.h"
#include "engine/time/stash.h"

namespace zumbo {

class Game;

/// A small board at the top of the screen, above every screen and the level, for a few seconds:
/// what the player must know went wrong (progress not saved, a level that would not load) while
/// play goes on. It takes no touches; a new notice replaces the one shown.
class Notice : public std::enable_shared_from_this<Notice> {
  struct Token {};

 public:
  static constexpr double kShownMs = 5000;

  /// Its timer and frame listener reach it through its weak handle.
  static std::shared_ptr<Notice> create(Game& game);
  /// Use `create`.
  Notice(Token, Game& game);
  ~Notice();
  Notice(const Notice&) = delete;
  Notice& operator=(const Notice&) = delete;

  /// Shows `title` in the display font over `detail` in the system font, for kShownMs.
  void show(const std::string& title, const std::string& detail);
  bool isShown() const { return m_group != nullptr; }
  /// The title shown, "" when none is.
  const std::string& title() const { return m_title; }

 private:
  void keepOnTop();
  void remove();

  Game& m_game;
  engine::GroupPtr m_group;
  std::string m_title;
  engine::TimerStash m_timers;
  engine::ListenerId m_keepOnTop = 0;
};

}  // namespace zumbo
