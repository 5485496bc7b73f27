#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/geometry.h"
#include "engine/display/group.h"

namespace zumbo {

class Game;

/// Marks at the screen's edge that point to what the player must still reach out of view (each
/// star not yet taken, the teleport once it is open) and, in red, to the beasts just beyond the
/// view, where a shot may land. Placed every frame; they take no touch.
class OffscreenArrows : public std::enable_shared_from_this<OffscreenArrows> {
  struct Token {};

 public:
  /// Placed each frame through its weak handle.
  static std::shared_ptr<OffscreenArrows> create(Game& game);
  /// Use `create`.
  OffscreenArrows(Token, Game& game);
  ~OffscreenArrows();
  OffscreenArrows(const OffscreenArrows&) = delete;
  OffscreenArrows& operator=(const OffscreenArrows&) = delete;

  /// Places the marks for where the level group is now.
  void update();
  /// The screen points of the marks shown now towards the stars, then the exit.
  std::vector<engine::Point> shown() const;
  /// The screen points of the beasts' marks shown now.
  std::vector<engine::Point> shownBeasts() const;

  /// Where the mark of a target at screen point `target` stands on a `width` × `height` screen
  /// whose top `top` points the console covers: on the edge towards it, or nothing when the
  /// target is in view.
  static std::optional<engine::Point> edgePoint(engine::Point target, double width, double height,
                                                double top);

 private:
  enum class Kind { Star, Exit, Beast };
  engine::GroupPtr newMark(Kind kind);
  void showMarks(std::vector<engine::GroupPtr>& marks, const std::vector<engine::Point>& targets,
                 Kind kind);

  Game& m_game;
  engine::GroupPtr m_layer;
  std::vector<engine::GroupPtr> m_stars;
  std::vector<engine::GroupPtr> m_exit;
  std::vector<engine::GroupPtr> m_beasts;
  engine::ListenerId m_frameListener = 0;
};

}  // namespace zumbo
