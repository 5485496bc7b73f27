#pragma once

#include <memory>
#include <vector>

#include "ui/board.h"

namespace zumbo {

/// The credits (scene "credit"): the maker's copyright, the licences of the code, the art and
/// the font, and a thank-you line; the close button sends 5.
class Credit : public BoardScreen {
 public:
  /// What the credits send.
  enum Code : int { kClose = 5 };
  /// Builds the credits; the caller slides them in.
  static std::shared_ptr<Credit> create(Game& game, ScreenCallback callback);
  /// Use `create`.
  Credit(Game& game, ScreenCallback callback);

  engine::GroupPtr copyright;
  std::vector<engine::GroupPtr> licences;
  engine::GroupPtr thanks;

 private:
  void build() override;
  engine::GroupPtr addLine(const std::string& text, double y, double size);

  ScreenCallback m_callback;
};

}  // namespace zumbo
