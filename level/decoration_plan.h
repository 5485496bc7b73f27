#pragma once

#include <string_view>
#include <vector>

namespace zumbo::decoration {

/// A rectangle of the world in points.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
};

/// What a piece's top is made of, for the props that grow or lie on it.
enum class Material { Grass, Stone, Wood, Metal };

/// A piece of the level as decoration sees it.
struct Piece {
  enum class Kind {
    Ground,  ///< still, harmless, upright: its top may carry props
    Solid,   ///< still and in the way, but carries nothing (a wall on its side, a pipe)
    Keep,    ///< what the player must see plainly: goals, hazards, springs, ice, crates, beasts
    Moving,  ///< on a path, under a joint or falling: the space it sweeps stays clear
    Hazard,  ///< deadly: kept clear, and a warning sign may stand before it
  };
  Box box;
  Kind kind = Kind::Solid;
  Material material = Material::Stone;
};

/// The look of a level's surroundings.
enum class Theme { Meadow, Spring, Heat, Heights, Dusk, Snow };

/// One picture to paint: its image's name, its top-left corner in world points and its size,
/// and how opaque it is painted.
struct Stamp {
  std::string_view image;
  double left = 0, top = 0, width = 0, height = 0;
  double alpha = 1;
};

/// What the decoration of one level is made from.
struct Level {
  int number = 1;  ///< seeds the choices, so a level always looks the same
  Theme theme = Theme::Meadow;
  double worldWidth = 480, worldHeight = 320;
  double startX = 0, startY = 0;     ///< the ball's start
  double exitX = 0;                  ///< the teleport's centre, to which a sign points
  double viewLeft = 0, viewTop = 0;  ///< the screen's top-left corner at the first view
  std::vector<Piece> pieces;
  /// The screen's console at the level's first view, in world points: nothing stands under it.
  std::vector<Box> console;
  /// The start card's plates at the first view, in world points: the sun or moon keeps clear.
  std::vector<Box> startCard;
};

/// The scenery far off and the props on the ground, back to front; deterministic for a level.
/// Props stand only on the free tops of ground pieces, clear of every other piece, of what the
/// player must see, of the ball's start and of the console.
std::vector<Stamp> planDecoration(const Level& level);

/// The size in points of each decoration image the plan may name, as drawn.
struct ImageSize {
  std::string_view image;
  double width, height;
};
/// Every image a plan may name, with its size.
const std::vector<ImageSize>& decorationImages();

}  // namespace zumbo::decoration
