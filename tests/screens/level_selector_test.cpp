/*
 * Opens the level selector on stored progress and checks what it offers: the buttons and stars of
 * a page, the close button, and the arrows and swipes that turn pages. Tests store runs with
 * win(), open a page by its first level, tap or swipe, and then read the codes the screen has
 * sent, a level number or the words "next" and "prev". The screen only reports a page turn; the
 * test opens the other page itself. Several expectations are worked out from levels::count(), so
 * they follow the length of the table.
 */
#include "ui/level_selector.h"

#include <algorithm>

#include "screen_fixture.h"

using namespace zumbo;
using namespace zumbo::screen_testing;

namespace {

class LevelSelectorTest : public ::testing::Test, public ScreenFixture {
 protected:
  // Passes the options on, so that a derived fixture can change the setup before the screen is
  // made.
  explicit LevelSelectorTest(ScreenFixtureOptions options = {})
      : ScreenFixture(std::move(options)) {}

  std::shared_ptr<LevelSelector> open(int firstLevel = 1) {
    auto screen = Screen::make<LevelSelector>(
        game, [this](const LevelSelectorCode& code) { codes.push_back(code); }, firstLevel);
    screen->slideIn();
    settle();
    return screen;
  }
  // A completed run of level n with the stars given.
  void win(int n, int s1, int s2, int s3) {
    game.store.setLevelInfo({.id = n,
                             .lives_left = 3,
                             .level_unlocked = 1,
                             .total_score = 100,
                             .star1 = s1,
                             .star2 = s2,
                             .star3 = s3});
  }
  // Counts the stars drawn with the won picture. Slots without a star or a bitmap are skipped, and
  // a level without a row gives 0, so 0 can mean either never won or won without a star.
  static int wonStars(const LevelSelector& screen, int level) {
    int won = 0;
    auto row = screen.stars.find(level);
    if (row == screen.stars.end()) return 0;  // never won: no row of stars
    for (const auto& star : row->second)
      won +=
          star && star->bitmap() && star->bitmap()->source().find("star_2-2") != std::string::npos;
    return won;
  }

  std::vector<LevelSelectorCode> codes;
};

class LevelSelectorWithoutLevel2File : public LevelSelectorTest {
 protected:
  // Level 2 is left out of the files that exist, although the level table still has it.
  LevelSelectorWithoutLevel2File() : LevelSelectorTest({.levelsWithFiles = {1, 3, 4, 5}}) {}
};

}  // namespace

TEST_F(LevelSelectorTest, FreshProgressOffersOnlyLevelOneWithoutStars) {
  game.current_scene = "main_menu";
  auto screen = open();
  EXPECT_EQ(game.current_scene, "level_selector");
  EXPECT_EQ(game.previous_scene, "main_menu");
  EXPECT_EQ(textsOf(*screen->group()).count(": : :  EASY DOES IT  : : :"), 1u);
  // A page holds ten buttons at most, and a shorter table shows fewer.
  int shown = std::min(levels::count(), 10);
  ASSERT_EQ(static_cast<int>(screen->level_buttons.size()), shown);
  for (int level = 1; level <= shown; ++level) EXPECT_EQ(wonStars(*screen, level), 0) << level;

  tap(screen->level_buttons.at(2));  // locked: nothing
  EXPECT_TRUE(codes.empty());
  tap(screen->level_buttons.at(1));
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], LevelSelectorCode{1});
  tap(screen->level_buttons.at(1));  // a level button works once
  EXPECT_EQ(codes.size(), 1u);
}

TEST_F(LevelSelectorTest, ShowsTheStarsEverWonAndOpensWonLevelsNext) {
  win(1, 1, 1, 1);
  game.store.setLevelInfo({.id = 1});  // lost afterwards: the stars ever won stay
  // The second star was missed, so the third does not count either.
  win(2, 1, 0, 1);                     // stored as one star
  auto screen = open();
  EXPECT_EQ(wonStars(*screen, 1), 3);
  EXPECT_EQ(wonStars(*screen, 2), 1);
  EXPECT_EQ(wonStars(*screen, 3), 0);
  tap(screen->level_buttons.at(3));  // opened by the win of level 2
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], LevelSelectorCode{3});
}

// A level won at least once shows its row of stars, empty ones too; one never won shows none;
// the page shows the stars ever won over every level.
TEST_F(LevelSelectorTest, WonLevelsShowTheirStarsApartFromThoseNeverWon) {
  win(1, 1, 1, 1);
  win(2, 0, 0, 0);  // won when the time had run out: no star
  auto screen = open();
  // A row counts as shown when all of its slots hold a star, won or empty. at() throws for a level
  // without an entry, hence the count() checks before it for levels 3 and 4.
  auto rowShown = [&](int level) {
    const auto& row = screen->stars.at(level);
    return std::all_of(row.begin(), row.end(), [](const auto& star) { return star != nullptr; });
  };
  EXPECT_TRUE(rowShown(1));
  EXPECT_TRUE(rowShown(2)) << "won without a star is still won";
  EXPECT_EQ(wonStars(*screen, 2), 0);
  EXPECT_FALSE(screen->stars.count(3) && rowShown(3)) << "open, never won";
  EXPECT_FALSE(screen->stars.count(4) && rowShown(4)) << "locked";
  ASSERT_TRUE(screen->totalStarsText);
  // Level 1 gave three stars and level 2 none, and each level of the table can give three: with 60
  // levels the text would read "3 / 180".
  EXPECT_EQ(textsOf(*screen->totalStarsText).count("3 / " + std::to_string(3 * levels::count())),
            1u);
}

TEST_F(LevelSelectorTest, CloseSends9999OnEveryRelease) {
  auto screen = open();
  // Unlike a level button, close is not used up by its first tap, so two taps send two codes.
  tap(screen->buttonClose);
  tap(screen->buttonClose);
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_EQ(codes[0], LevelSelectorCode{LevelSelector::kClose});
  EXPECT_EQ(codes[1], LevelSelectorCode{9999});
}

TEST_F(LevelSelectorTest, LevelsOpenOffersEveryLevel) {
  // Opens the levels without any stored win; the last button of the first page would otherwise be
  // locked.
  game.levelsOpen = true;
  auto screen = open();
  tap(screen->level_buttons.at(std::min(levels::count(), 10)));
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], LevelSelectorCode{std::min(levels::count(), 10)});
}

TEST_F(LevelSelectorWithoutLevel2File, NeverOffersALevelWhoseFileIsMissing) {
  game.levelsOpen = true;
  // Level 2 is open twice over, by levelsOpen and by the win of level 1, so only its missing file
  // can keep the button silent. Level 3 shows that the levels after the gap are still offered.
  win(1, 1, 1, 1);
  auto screen = open();
  tap(screen->level_buttons.at(2));
  EXPECT_TRUE(codes.empty());
  tap(screen->level_buttons.at(3));
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], LevelSelectorCode{3});
}

TEST_F(LevelSelectorTest, ArrowsAndSwipesOnlyTowardsPagesThatExist) {
  auto first = open(1);
  EXPECT_FALSE(first->previous_button);
  swipe({100, 150}, {300, 150});  // right swipe on the first page
  EXPECT_TRUE(codes.empty());
  // Decides which half of the test applies: with ten levels or fewer, a valid swipe to the left
  // must send nothing as well.
  bool hasNextPage = levels::count() > 10;
  EXPECT_EQ(first->next_button != nullptr, hasNextPage);
  swipe({300, 150}, {250, 150});  // 50 points: too short
  swipe({300, 100}, {240, 170});  // more down than left
  EXPECT_TRUE(codes.empty());
  // Below the level buttons: a swipe that starts on a button is the button's touch.
  swipe({300, 300}, {249, 300});
  if (!hasNextPage) {
    EXPECT_TRUE(codes.empty()) << "the only page has no next page";
    return;
  }
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], LevelSelectorCode{"next"});
  swipe({300, 300}, {100, 300});  // the old page turns once
  EXPECT_EQ(codes.size(), 1u);
}

TEST_F(LevelSelectorTest, PagingKeepsTheSceneItWasOpenedFrom) {
  if (levels::count() <= 10) GTEST_SKIP() << "the level table has a single page";
  game.current_scene = "pause_menu";
  auto first = open(1);
  tap(first->next_button);
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0], LevelSelectorCode{"next"});
  // The first page leaves before the second opens, while current_scene is already
  // "level_selector". Opening the second page must not take that as the scene it came from, so
  // "pause_menu" stays for the way back.
  first->slideOut();
  auto second = open(11);
  EXPECT_EQ(textsOf(*second->group()).count(": : :  SPRING LOVE  : : :"), 1u);
  EXPECT_TRUE(second->previous_button);
  tap(second->previous_button);
  EXPECT_EQ(codes.back(), LevelSelectorCode{"prev"});
  EXPECT_EQ(game.current_scene, "level_selector");
  EXPECT_EQ(game.previous_scene, "pause_menu");
}

TEST_F(LevelSelectorTest, EveryPageOfTheTableCarriesItsGroupAndTurnsOnlyToPagesThatExist) {
  // One title for each page of ten, in table order. The loop uses the page number as index, so a
  // table of more than 60 levels needs further titles here.
  const char* titles[] = {
      ": : :  EASY DOES IT  : : :", ": : :  SPRING LOVE  : : :", ": : :  IT'S GETTING HOT  : : :",
      ": : :  UP AND DOWN  : : :",  ": : :  BOOBY TRAPS  : : :", ": : :  LET'S FINISH IT  : : :"};
  for (int first = 1, page = 0; first <= levels::count(); first += 10, ++page) {
    SCOPED_TRACE(first);
    auto screen = open(first);
    EXPECT_EQ(textsOf(*screen->group()).count(titles[page]), 1u);
    EXPECT_EQ(screen->previous_button != nullptr, page > 0);
    EXPECT_EQ(screen->next_button != nullptr, first + 10 <= levels::count());
    // Each page is sent off before the next one opens.
    screen->slideOut();
  }
}

TEST_F(LevelSelectorTest, SceneEventListsTheLevelButtons) {
  open();
  // The last scene line belongs to the selector just opened. It must name the scene and also its
  // buttons, here the one for level 1.
  auto scenes = game.events->linesOf("scene");
  ASSERT_FALSE(scenes.empty());
  EXPECT_NE(scenes.back().find("\"name\": \"level_selector\""), std::string::npos);
  EXPECT_NE(scenes.back().find("\"name\": \"1\""), std::string::npos) << scenes.back();
}
