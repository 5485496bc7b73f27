#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/display/image.h"
#include "engine/input/input.h"
#include "ui/board.h"
#include "ui/level_selector_page.h"

namespace zumbo {

/// What the level selector sends the scene flow: a level number, "next", "prev", or
/// `LevelSelector::kClose`.
using LevelSelectorCode = std::variant<int, std::string>;
using LevelSelectorCallback = std::function<void(const LevelSelectorCode& code)>;

/// One page of ten level buttons with the stars ever won on each, page arrows and swipes, under
/// the title of the page's level group. Scene "level_selector"; turning pages keeps the scene
/// it was opened from.
class LevelSelector : public BoardScreen {
 public:
  static constexpr int kClose = 9999;
  static constexpr const char* kNext = "next";
  static constexpr const char* kPrev = "prev";

  /// The page that starts at `firstLevel`.
  LevelSelector(Game& game, LevelSelectorCallback callback, int firstLevel = 1);

  /// The buttons of the page, by level number.
  std::map<int, ButtonPtr> level_buttons;
  /// Under each button of a level won at least once, its three small stars.
  std::map<int, std::array<std::shared_ptr<engine::Image>, 3>> stars;
  /// The stars ever won over every level, of all there are to win.
  engine::GroupPtr totalStarsText;
  ButtonPtr previous_button;  ///< only when there is a page before
  ButtonPtr next_button;      ///< only when there is a page after

  const level_selector_page::Page& page() const { return m_page; }

 protected:
  void build() override;
  void onDestroy() override;

 private:
  void addPageArrows();
  void addLevel(int level, const LevelProgress& progress);
  void addStars(int level, engine::Point at, int won);
  void addTotalStars();
  void listenForSwipes();
  bool onSwipeTouch(const engine::TouchEvent& event);
  void send(LevelSelectorCode code);

  LevelSelectorCallback m_callback;
  level_selector_page::Page m_page;
  engine::ListenerId m_swipeListener = 0;
  bool m_swiping = false;
  engine::Point m_swipeStart;
};

}  // namespace zumbo
