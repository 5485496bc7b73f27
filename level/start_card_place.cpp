/*
 * Finds where a card of stacked plates can stand without hiding given screen rectangles. The
 * search turns the plates into rectangles at each candidate centre, counts the rectangles to keep
 * clear that they hit, and stops at the first centre with none. The two-part layout runs that
 * search for the whole card, and only if this fails runs it again for the titles and then for the
 * goals plate.
 */
#include "level/start_card_place.h"

#include <algorithm>
#include <cmath>

namespace zumbo {

namespace {

// Room left between the card and the console above it or the screen's edge below.
constexpr double kEdgeRoom = 6;
// The heights tried beyond the three preferred ones, this far apart.
constexpr double kStep = 4;

// Strict comparisons: rectangles that only share an edge do not overlap.
bool overlaps(const hud::ScreenRect& a, const hud::ScreenRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Counts the rectangles hit, not the hits: one that lies under two plates counts once.
int coveredCount(std::span<const CardPlate> plates, CardPlace at,
                 std::span<const hud::ScreenRect> keepClear) {
  auto card = startCardRects(plates, at);
  return static_cast<int>(
      std::count_if(keepClear.begin(), keepClear.end(), [&card](const auto& keep) {
        return std::any_of(card.begin(), card.end(),
                           [&keep](const auto& plate) { return overlaps(plate, keep); });
      }));
}

}  // namespace

std::vector<hud::ScreenRect> startCardRects(std::span<const CardPlate> plates, CardPlace at) {
  std::vector<hud::ScreenRect> rects;
  for (const CardPlate& plate : plates) {
    if (plate.width <= 0) continue;
    double y = at.y + plate.below;
    rects.push_back({at.x - plate.width / 2, y - plate.height / 2, at.x + plate.width / 2,
                     y + plate.height / 2});
  }
  return rects;
}

CardPlace startCardPlace(std::span<const CardPlate> plates,
                         std::span<const hud::ScreenRect> keepClear, double screenWidth,
                         double screenHeight, double consoleBottom, bool* clear) {
  if (clear) *clear = true;
  double above = 0, below = 0, widest = 0;
  for (const CardPlate& plate : plates) {
    if (plate.width <= 0) continue;
    above = std::max(above, plate.height / 2 - plate.below);
    below = std::max(below, plate.below + plate.height / 2);
    widest = std::max(widest, plate.width);
  }
  // The reach of the plates above and below the card's centre limits its height. Plates 40 high at
  // 0 and 20 high at 40 reach 20 up and 50 down; with a console bottom of 30 and a screen 320
  // high, the centre may go from 56 to 264.
  double highest = consoleBottom + kEdgeRoom + above;
  // A card too tall for the room gets `lowest` equal to `highest`, which keeps the bounds of the
  // clamp in order; it then stays under the console and may pass the bottom edge.
  double lowest = std::max(highest, screenHeight - kEdgeRoom - below);
  double middle = std::clamp(screenHeight / 2, highest, lowest);
  std::vector<double> heights = {middle, highest, lowest};
  for (double y = highest; y <= lowest; y += kStep) heights.push_back(y);
  // Past the three preferred heights, the nearer to mid-screen the better.
  std::stable_sort(heights.begin() + 3, heights.end(), [middle](double a, double b) {
    return std::abs(a - middle) < std::abs(b - middle);
  });
  double centre = screenWidth / 2;
  // On a screen 480 wide, a widest plate of 200 can move 134 either way and still leave 6 at the
  // side. A plate too wide to move gives 0, so all three columns are the centre.
  double shift = std::max(0.0, (screenWidth - widest) / 2 - kEdgeRoom);
  CardPlace best{centre, middle};
  int fewest = -1;
  for (double x : {centre, centre + shift, centre - shift}) {
    for (double y : heights) {
      int covered = coveredCount(plates, {x, y}, keepClear);
      if (covered == 0) return {x, y};
      // A tie keeps the earlier candidate, so the order of preference also decides among places
      // that cover equally many.
      if (fewest < 0 || covered < fewest) best = {x, y}, fewest = covered;
    }
  }
  if (clear) *clear = false;
  return best;
}

StartCardLayout layOutStartCard(std::span<const CardPlate> titles, CardPlate goals,
                                double goalsBelow, std::span<const hud::ScreenRect> keepClear,
                                double screenWidth, double screenHeight, double consoleBottom) {
  std::vector<CardPlate> whole(titles.begin(), titles.end());
  whole.push_back({goals.width, goals.height, goalsBelow});
  bool clear = false;
  CardPlace at = startCardPlace(whole, keepClear, screenWidth, screenHeight, consoleBottom, &clear);
  if (clear) return {at, {at.x, at.y + goalsBelow}};
  CardPlace titlesAt = startCardPlace(titles, keepClear, screenWidth, screenHeight, consoleBottom);
  std::vector<hud::ScreenRect> keep(keepClear.begin(), keepClear.end());
  for (const auto& plate : startCardRects(titles, titlesAt)) keep.push_back(plate);
  // With `below` at 0 the place found is the plate's own centre, as the layout's `goals` expects.
  const CardPlate plate[] = {{goals.width, goals.height, 0}};
  return {titlesAt, startCardPlace(plate, keep, screenWidth, screenHeight, consoleBottom)};
}

}  // namespace zumbo
