#pragma once

#include <memory>

#include "ui/board.h"

namespace zumbo {

/// The credits (scene "credit"): the maker's notice of rights and a thank-you line; the close
/// button sends 5.
class Credit : public BoardScreen {
 public:
  /// What the credits send.
  enum Code : int { kClose = 5 };
  /// Builds the credits; the caller slides them in.
  static std::shared_ptr<Credit> create(Game& game, ScreenCallback callback);
  /// Use `create`.
  Credit(Game& game, ScreenCallback callback);

  engine::GroupPtr line1, line2, line3;

 private:
  void build() override;
  engine::GroupPtr addLine(const std::string& text, double y);

  ScreenCallback m_callback;
};

}  // namespace zumbo
