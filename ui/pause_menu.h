#pragma once

#include "ui/board.h"

namespace zumbo {

/// The menu over the paused level: remaining time, score, a hint at the next goal and the
/// level's task texts; resume, restart, level selector, options, main menu. Scene "pause_menu".
/// Built afresh at each pause, so it shows the values of that moment.
class PauseMenu : public BoardScreen {
 public:
  /// What the pause menu sends.
  enum Code : int { kResume = 1, kRestart = 2, kLevelSelector = 3, kOptions = 4, kMainMenu = 5 };

  PauseMenu(Game& game, ScreenCallback callback);

  ButtonPtr mainMenuButton;
  ButtonPtr optionsButton;
  ButtonPtr levelSelectButton;
  ButtonPtr restartButton;
  ButtonPtr resumeButton;  ///< the wide "RESUME PLAYING"
  engine::GroupPtr goalsPlate;  ///< what the three stars ask

 protected:
  void build() override;

 private:
  void addBottomRow();
  void addResumeButton();
  void addTexts();
  void addLine(const std::string& text, double y);
  ButtonPtr addIcon(const char* image, const char* pressed, double x, int code);
  void send(int code);

  ScreenCallback m_callback;
};

}  // namespace zumbo
