#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/time/stash.h"
#include "ui/button.h"

namespace zumbo {

class Game;

/// The story told over the paused first level (scene "Intro_dialog"): the board with the
/// premise of the game and a close button. It appears at once, without a slide, dims the level
/// with the console's overlay, and on closing removes itself, sets the scene back to "game" and
/// calls its callback, which lets the level go on.
class IntroDialog : public std::enable_shared_from_this<IntroDialog> {
 public:
  /// The story, a first line alone and then a block of four.
  static constexpr const char* kLines[] = {
      "Villains stole the stars from the sky!",
      "They locked them away in maze boxes.",
      "Roll, bounce and fly through every maze,",
      "win back all the stars, save the universe",
      "and become a hero!",
  };

  /// Dims (true) or lights (false) the level behind the dialog.
  using DimLevel = std::function<void(bool dimmed)>;

  /// Shows the dialog over the level, dimmed by `dimLevel` until it is closed; it lives until
  /// it is closed or dismissed. Returns it (never null).
  static std::shared_ptr<IntroDialog> open(Game& game, std::function<void()> onClosed,
                                           DimLevel dimLevel = {});
  /// Use `open`.
  IntroDialog(Game& game, std::function<void()> onClosed, DimLevel dimLevel);
  IntroDialog(const IntroDialog&) = delete;
  IntroDialog& operator=(const IntroDialog&) = delete;

  /// Removes the dialog as its close button does, then calls the callback; only once.
  void close();
  /// Removes the dialog without calling the callback (the game is going away); only once.
  void dismiss();
  bool isClosed() const { return m_closed; }

  engine::GroupPtr group;
  ButtonPtr noads;
  std::shared_ptr<engine::Image> board;
  std::shared_ptr<engine::Image> logo;
  ButtonPtr buttonClose;
  engine::GroupPtr title;
  std::vector<engine::GroupPtr> lines;

 private:
  void build();
  void dimLevel(bool dimmed);
  void removeParts();

  Game& m_game;
  std::function<void()> m_onClosed;
  DimLevel m_dimLevel;
  engine::TransitionStash m_transitions;
  bool m_closed = false;
};

}  // namespace zumbo
