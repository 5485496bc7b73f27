/*
 * Points from the screen's edge to targets out of view. Each frame update gathers the screen
 * points of stars, the open exit and nearby beasts into three lists, and showMarks gives each
 * target out of view a mark from that kind's own pool. Marks are made when a pool runs short, then
 * moved, turned and hidden again, not rebuilt. The lists are made anew every frame, so a star that
 * is gone simply leaves its mark unused.
 */
#include "level/offscreen_arrows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ball/teleport.h"
#include "console/hud_layout.h"
#include "engine/system/while_alive.h"
#include "game/game.h"
#include "game/images.h"
#include "engine/text/anchored_text.h"
#include "loader/tessaro_loader.h"
#include "objects/enemy.h"

namespace zumbo {

namespace {

constexpr double kInset = 16;      // from the screen's edge to a mark's centre
constexpr double kOutOfView = 10;  // a target this far out of view gets a mark
constexpr double kRadius = 11, kPlateAlpha = 0.6;
// The chevron's tip lies 14 points from the mark's centre: outside the plate's radius of 11, yet
// within the inset of 16, so it stays on the screen even when the mark stands at the edge.
constexpr double kChevronAt = 14, kChevronSize = 5, kChevronWidth = 3;
constexpr double kStarWidth = 14, kStarHeight = 13;
constexpr engine::Color kStarColor{1, 0.85, 0.2, 1};
constexpr engine::Color kExitColor{0.45, 0.9, 1, 1};
constexpr engine::Color kBeastColor{0.85, 0.12, 0.1, 1};
constexpr double kWarningSize = 15;

// A beast at most half a screen beyond the view: where the next shot may come down.
bool isNear(engine::Point p, double width, double height) {
  // On a screen 480 wide, x must lie between -240 and 720, both excluded. Beasts in view pass as
  // well; edgePoint drops those later.
  return p.x > -width / 2 && p.x < width * 1.5 && p.y > -height / 2 && p.y < height * 1.5;
}

}  // namespace

std::shared_ptr<OffscreenArrows> OffscreenArrows::create(Game& game) {
  auto arrows = std::make_shared<OffscreenArrows>(Token{}, game);
  // Added here and not in the constructor, because a weak handle to the object exists only once a
  // shared_ptr owns it.
  arrows->m_frameListener =
      game.engine.frameListeners().add(engine::whileAlive(*arrows, &OffscreenArrows::update));
  return arrows;
}

OffscreenArrows::OffscreenArrows(Token, Game& game)
    : m_game(game), m_layer(game.engine.display().newGroup()) {}

OffscreenArrows::~OffscreenArrows() {
  m_game.engine.frameListeners().remove(m_frameListener);
  m_layer->removeSelf();
}

std::optional<engine::Point> OffscreenArrows::edgePoint(engine::Point target, double width,
                                                        double height, double top) {
  // The whole screen counts as view, the part under the toolbar too; only the mark itself keeps
  // clear of it.
  bool inView = target.x >= -kOutOfView && target.x <= width + kOutOfView &&
                target.y >= -kOutOfView && target.y <= height + kOutOfView;
  if (inView) return std::nullopt;
  // With a 480 × 320 screen and a top of 40, a target at (600, 20) gets its mark at (464, 56).
  // Clamping needs a width of at least 32 and a height of at least top + 32, or its bounds would
  // cross.
  return engine::Point{std::clamp(target.x, kInset, width - kInset),
                       std::clamp(target.y, top + kInset, height - kInset)};
}

// Builds a mark around its own (0, 0), so that placing the group places all of it. The pointer
// group must stay the last child, as showMarks finds it by that position to turn it.
engine::GroupPtr OffscreenArrows::newMark(Kind kind) {
  auto& display = m_game.engine.display();
  auto mark = display.newGroup(m_layer.get());
  auto plate = display.newCircle(mark.get(), 0, 0, kRadius);
  plate->fillColor = kind == Kind::Beast ? kBeastColor : engine::Color{0, 0, 0, 1};
  plate->alpha = kPlateAlpha;
  bool teleport = kind == Kind::Exit;
  if (kind == Kind::Beast) {
    engine::newAnchoredText(display, {.text = "!",
                                      .font = engine::FontLibrary::kSystemBold,
                                      .size = kWarningSize,
                                      .parent = mark.get()});
  } else if (teleport) {
    auto ring = display.newCircle(mark.get(), 0, 0, kRadius - 4);
    // A clear fill leaves the dark plate visible inside the ring.
    ring->fillColor = {0, 0, 0, 0};
    ring->strokeColor = kExitColor;
    ring->strokeWidth = 2.5;
  } else {
    newImage(m_game, mark.get(), "menu_ico_star_2-2.png", kStarWidth, kStarHeight);
  }
  // The chevron, turned towards the target with its group.
  auto pointer = display.newGroup(mark.get());
  auto chevron =
      display.newLine(pointer.get(), {kChevronAt - kChevronSize, -kChevronSize}, {kChevronAt, 0});
  chevron->append({kChevronAt - kChevronSize, kChevronSize});
  chevron->color = teleport ? kExitColor : kind == Kind::Beast ? kBeastColor : kStarColor;
  chevron->width = kChevronWidth;
  return mark;
}

void OffscreenArrows::showMarks(std::vector<engine::GroupPtr>& marks,
                                const std::vector<engine::Point>& targets, Kind kind) {
  std::size_t used = 0;
  for (engine::Point target : targets) {
    auto at = edgePoint(target, m_game.W, m_game.H, hud::kToolbarHeight);
    if (!at) continue;
    // The pool grows only when more targets are out of view than ever before; a mark may serve a
    // different star on the next frame, so nothing about a target may be kept in it.
    if (used == marks.size()) marks.push_back(newMark(kind));
    engine::Group& mark = *marks[used++];
    mark.isVisible = true;
    mark.x = at->x;
    mark.y = at->y;
    // Measured from the mark, not from the screen's centre. As y grows downwards, a target
    // straight to the right gives 0 degrees and one straight below gives 90, matching a chevron
    // drawn pointing right.
    double degrees = std::atan2(target.y - at->y, target.x - at->x) * 180 / std::numbers::pi;
    mark.child(mark.numChildren())->rotation = degrees;
  }
  // Also hides the whole pool when there are no targets, which is how a pause or a missing level
  // clears the screen.
  for (std::size_t i = used; i < marks.size(); ++i) marks[i]->isVisible = false;
}

void OffscreenArrows::update() {
  std::vector<engine::Point> stars, exit, beasts;
  const engine::Group* level = m_game.levelGroup.get();
  // Under a pause menu nothing points anywhere.
  if (level && m_game.ts && !m_game.game_paused) {
    auto onScreen = [level](const engine::DisplayObject& object) {
      // Adds the level group's offset alone, which holds as long as that group is neither scaled
      // nor turned.
      return engine::Point{level->x + object.x, level->y + object.y};
    };
    for (const auto& star : m_game.ts->spritesWithTag(loader::STAR))
      if (star) stars.push_back(onScreen(*star));
    if (m_game.teleport && m_game.teleport->isOpen())
      if (auto sprite = m_game.teleport->sprite()) exit.push_back(onScreen(*sprite));
    for (int tag : kEnemyTags)
      for (const auto& beast : m_game.ts->spritesWithTag(tag))
        if (beast && isNear(onScreen(*beast), m_game.W, m_game.H)) beasts.push_back(onScreen(*beast));
  }
  // The ball's exit has its own look: it is what ends the level.
  showMarks(m_stars, stars, Kind::Star);
  showMarks(m_exit, exit, Kind::Exit);
  showMarks(m_beasts, beasts, Kind::Beast);
}

std::vector<engine::Point> OffscreenArrows::shownBeasts() const {
  std::vector<engine::Point> points;
  for (const auto& mark : m_beasts)
    if (mark->isVisible) points.push_back({mark->x, mark->y});
  return points;
}

std::vector<engine::Point> OffscreenArrows::shown() const {
  std::vector<engine::Point> points;
  for (const auto* marks : {&m_stars, &m_exit})
    for (const auto& mark : *marks)
      if (mark->isVisible) points.push_back({mark->x, mark->y});
  return points;
}

}  // namespace zumbo
