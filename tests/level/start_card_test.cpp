// The start card (the titles and the goals under them) leaves in sight what the player must
// reach: chosen from the card's plates and what the first view shows, and checked on every
// level as it runs.
#include <gtest/gtest.h>

#include "ball/player.h"
#include "ball/teleport.h"
#include "engine/testing/test_runtime.h"
#include "game/fonts.h"
#include "game/game.h"
#include "game/levels.h"
#include "level/level.h"
#include "level/start_card_place.h"
#include "loader/tessaro_loader.h"

using namespace zumbo;

namespace {

// A title of 200 points, a second line of 160 and the goals plate, as the game stacks them.
const CardPlate kCard[] = {{200, 30, 0}, {160, 30, 30}, {330, 26, 62}};
constexpr double kConsoleBottom = 45;

bool clearOf(CardPlace at, const std::vector<hud::ScreenRect>& keep) {
  for (const auto& plate : startCardRects(kCard, at))
    for (const auto& k : keep)
      if (plate.left < k.right && k.left < plate.right && plate.top < k.bottom &&
          k.top < plate.bottom)
        return false;
  return true;
}

TEST(StartCardPlace, TakesMidScreenElseHighElseLowElseAnyClearPlace) {
  struct Case {
    const char* what;
    std::vector<hud::ScreenRect> keep;
    CardPlace at;  // the title's centre chosen
  };
  const Case cases[] = {
      {"nothing to keep", {}, {240, 160}},
      {"a ball low down", {{220, 280, 260, 310}}, {240, 160}},
      {"a ball mid-screen", {{220, 150, 260, 190}}, {240, 66}},
      {"a star high and a ball mid-screen", {{230, 60, 250, 80}, {220, 150, 260, 190}}, {240, 239}},
      // High, middle and low each cover one: the clear band between the star and the ball.
      {"a star high, a ball mid-screen and one low",
       {{230, 55, 250, 75}, {220, 190, 260, 230}, {230, 300, 250, 318}},
       {240, 114}},
      {"beside the card", {{10, 100, 60, 300}, {430, 60, 470, 300}}, {240, 160}},
      // A ball by the left edge at every height the card may take: it moves right.
      {"a ball by the left edge", {{80, 45, 110, 320}}, {309, 160}},
      {"a star by the right edge", {{380, 45, 400, 320}}, {171, 160}},
  };
  for (const Case& c : cases) {
    CardPlace at = startCardPlace(kCard, c.keep, 480, 320, kConsoleBottom);
    EXPECT_DOUBLE_EQ(at.x, c.at.x) << c.what;
    EXPECT_DOUBLE_EQ(at.y, c.at.y) << c.what;
    EXPECT_TRUE(clearOf(at, c.keep)) << c.what;
    auto rects = startCardRects(kCard, at);
    EXPECT_GE(rects.front().top, kConsoleBottom) << c.what;
    EXPECT_LE(rects.back().bottom, 320) << c.what;
    for (const auto& r : rects) EXPECT_TRUE(r.left >= 0 && r.right <= 480) << c.what;
  }
  // Covered wherever it stands: the place that covers the fewest, and says so.
  std::vector<hud::ScreenRect> everywhere = {{235, 45, 245, 320}, {100, 140, 110, 150}};
  bool clear = true;
  CardPlace at = startCardPlace(kCard, everywhere, 480, 320, kConsoleBottom, &clear);
  EXPECT_FALSE(clear);
  EXPECT_TRUE(clearOf(at, {everywhere[1]})) << at.x << ", " << at.y;
}

// A card too tall for any gap: the titles take one gap, the goals plate another.
TEST(StartCardPlace, TheGoalsPartFromTheTitlesWhereTheWholeCardFindsNoRoom) {
  const CardPlate titles[] = {{440, 30, 0}, {340, 30, 30}};
  const CardPlate goals{330, 26};
  const std::vector<hud::ScreenRect> stars = {{300, 130, 330, 160}, {100, 240, 140, 280}};
  StartCardLayout card = layOutStartCard(titles, goals, 62, stars, 480, 320, kConsoleBottom);
  EXPECT_NE(card.goals.y, card.titles.y + 62) << "apart";
  std::vector<hud::ScreenRect> keep = stars;
  for (const auto& r : startCardRects(titles, card.titles)) {
    for (const auto& s : stars)
      EXPECT_FALSE(r.left < s.right && s.left < r.right && r.top < s.bottom && s.top < r.bottom);
    keep.push_back(r);
  }
  const CardPlate plate[] = {goals};
  EXPECT_TRUE(startCardRects(plate, card.goals).size() == 1);
  for (const auto& r : startCardRects(plate, card.goals))
    for (const auto& k : keep)
      EXPECT_FALSE(r.left < k.right && k.left < r.right && r.top < k.bottom && k.top < r.bottom)
          << card.goals.x << ", " << card.goals.y;
  // Where the whole card fits, the plate stands under the titles.
  StartCardLayout roomy = layOutStartCard(titles, goals, 62, {}, 480, 320, kConsoleBottom);
  EXPECT_DOUBLE_EQ(roomy.goals.x, roomy.titles.x);
  EXPECT_DOUBLE_EQ(roomy.goals.y, roomy.titles.y + 62);
}

// No plate of the start card lies over the ball, a star or the teleport as the screen shows
// them now. The images' transparent edges may reach a little under it.
void expectClear(Game& game, Level& level, const char* when) {
  constexpr double kSlack = 3;
  ASSERT_TRUE(level.guides() && level.guides()->goalsCard());
  std::vector<engine::Bounds> card = game.message.shownPanels();
  card.push_back(level.guides()->goalsCard()->group()->contentBounds());
  engine::Point ball = game.player->ball()->localToContent({0, 0});
  std::vector<std::pair<std::string, engine::Bounds>> seen = {
      {"the ball", {ball.x - 16, ball.y - 16, ball.x + 16, ball.y + 16}}};
  for (const auto& star : game.ts->spritesWithTag(loader::STAR))
    seen.push_back({"a star", star->contentBounds()});
  if (auto exit = game.teleport->sprite()) seen.push_back({"the teleport", exit->contentBounds()});
  for (const auto& plate : card)
    for (const auto& [what, b] : seen) {
      bool covered = plate.xMin < b.xMax - kSlack && b.xMin + kSlack < plate.xMax &&
                     plate.yMin < b.yMax - kSlack && b.yMin + kSlack < plate.yMax;
      EXPECT_FALSE(covered) << when << ", the start card (" << plate.xMin << ", " << plate.yMin
                            << ", " << plate.xMax << ", " << plate.yMax << ") covers " << what
                            << " (" << b.xMin << ", " << b.yMin << ", " << b.xMax << ", " << b.yMax
                            << ")";
    }
}

// What the player sees for the card's seconds on every level, before and after the ball has
// come down on its floor.
TEST(StartCard, CoversNoStarBallOrTeleportOnAnyLevel) {
  engine::TestRuntime runtime(engine::TestRuntimeOptions{});
  Game game(runtime.engine());
  registerGameFonts(runtime.engine().display().fonts(), runtime.engine().display().resources());
  Level level(game, {});
  for (int n = 1; n <= levels::count(); ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    ASSERT_TRUE(level.load_level(n));
    runtime.ticks(3);  // the camera's first frames
    expectClear(game, level, "at the start");
    for (int i = 0; i < 150 && game.player->player_is_moving; ++i) runtime.ticks(1);
    expectClear(game, level, "once the ball has landed");
    level.unload_level();
  }
}

}  // namespace
