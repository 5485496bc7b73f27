#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/display/image.h"
#include "ui/board.h"
#include "ui/level_menu_figures.h"

namespace zumbo {

/// The result board after a level: the score breakdown, the best score, the stars of the run
/// with a verdict and a hint at the next goal, the personal-best badge, and next level, retry,
/// level selector and main menu. Scene "level_menu". A lost run is stored as a zero run first.
class LevelMenu : public BoardScreen {
 public:
  /// What the result board sends.
  enum Code : int { kNextLevel = 1, kRetry = 2, kLevelSelector = 3, kMainMenu = 4 };
  /// Lost this many times in a row, a level may be skipped.
  static constexpr int kLossesBeforeSkip = 3;

  LevelMenu(Game& game, ScreenCallback callback, bool levelFinished);

  /// What the board shows, as read from the store when it was built.
  const level_menu_figures::RunFigures& figures() const { return m_figures; }
  bool isNextLevelAvailable() const { return m_nextAvailable; }
  /// The next buttons skip this level, lost three times in a row, and open the next one.
  bool isSkipOffered() const;

  std::array<std::shared_ptr<engine::Image>, 3> starPlaces;  ///< the empty places
  std::vector<std::shared_ptr<engine::Image>> wonStars;      ///< the first n places' stars
  std::shared_ptr<engine::Image> badge;                      ///< only on a personal best
  ButtonPtr quickNextButton;                                 ///< top right
  ButtonPtr nextButton;
  ButtonPtr retryButton;
  ButtonPtr levelSelectButton;
  ButtonPtr mainMenuButton;

 protected:
  void build() override;

 private:
  void storeLostRun();
  void goToNextLevel();
  void addScoreTable();
  void addScoreLine(const char* caption, int value, double y, double size);
  void addVerdict();
  void addStars();
  void addNextLevelButtons();
  void addBottomRow();
  void congratulateOnTheLastLevel();
  void addTitleAndSound();
  void markPersonalBest();
  void askToRate();
  ButtonPtr addButton(ButtonOptions options, double x, double y, int code);

  ScreenCallback m_callback;
  bool m_levelFinished;
  level_menu_figures::RunFigures m_figures;
  bool m_nextAvailable = false;
  bool m_skipOffered = false;
};

}  // namespace zumbo
