/*
 * Checks the hints drawn over a level: edge marks for targets out of view, the goals card, the
 * drag hint, the trail of the last shot, and the glow and hand that invite a shot. Most tests load
 * a fixture level, let the ball settle, act through strokes or keys, and then ask level.guides()
 * what is shown. What the player has learnt outlives a level: it is kept by the game during a run
 * and reaches the store when a level ends, from where a later Game reads it. The guides are
 * updated by ticks, so a few must pass before a change shows.
 */
#include <gtest/gtest.h>

#include "ball/teleport.h"
#include "level/offscreen_arrows.h"
#include "level_fixture.h"

using namespace zumbo;
using namespace level_test;

namespace {

using Guides = LevelTest;

TEST(OffscreenArrows, AMarkStandsOnTheEdgeTowardsATargetOutOfView) {
  struct Case {
    engine::Point target;
    std::optional<engine::Point> mark;  // on a 480 × 320 screen under a 45-point console
  };
  // Each axis is held on its own, 16 points inside the free area: x to 16..464 and y to 61..304,
  // where 61 is the 45 of the console plus 16. So (700, 160) keeps its y and gives (464, 160),
  // while (900, -400) is held on both axes.
  const Case cases[] = {
      {{240, 160}, std::nullopt},  // in view
      {{-5, 330}, std::nullopt},   // a little out of view is still seen
      {{700, 160}, engine::Point{464, 160}},
      {{-300, 100}, engine::Point{16, 100}},
      {{240, 900}, engine::Point{240, 304}},
      {{240, -400}, engine::Point{240, 61}},  // under the console, not behind it
      {{900, -400}, engine::Point{464, 61}},  // a corner
  };
  for (const Case& c : cases) {
    auto mark = OffscreenArrows::edgePoint(c.target, 480, 320, 45);
    // Compared before the values are read, so that a mark on one side only ends the test and the
    // code below can rely on both being there.
    ASSERT_EQ(mark.has_value(), c.mark.has_value()) << c.target.x << ", " << c.target.y;
    if (!mark) continue;
    EXPECT_EQ(mark->x, c.mark->x) << c.target.x << ", " << c.target.y;
    EXPECT_EQ(mark->y, c.mark->y) << c.target.x << ", " << c.target.y;
  }
}

TEST_F(Guides, MarksPointToTheStarsOutOfViewAndToTheOpenTeleport) {
  ASSERT_TRUE(level.load_level(kNoStrips));  // 960 × 640, the view at the top-left page
  runtime.ticks(2);
  ASSERT_TRUE(level.guides());
  auto marks = level.guides()->arrows().shown();
  EXPECT_EQ(marks.size(), 6u) << "eight stars, two of them in view";
  // From the top-left page a target out of view can only lie to the right or below, so its mark
  // sits on the right edge, the bottom edge or both.
  for (const auto& p : marks) EXPECT_TRUE(p.x == 464 || p.y == 304) << p.x << ", " << p.y;

  game.teleport->enableTeleport();
  runtime.ticks(1);
  marks = level.guides()->arrows().shown();
  ASSERT_EQ(marks.size(), 7u);
  // The exit's mark comes after those of the stars, which is why back() finds it.
  EXPECT_EQ(marks.back().x, 464) << "the exit, at the bottom right of the world";
  EXPECT_EQ(marks.back().y, 304);
  level.pauseLevel();
  runtime.ticks(1);
  EXPECT_TRUE(level.guides()->arrows().shown().empty()) << "nothing shows through a pause menu";
}

TEST_F(Guides, TheGoalsCardNamesTheStarsAndGoesWhenPlayBegins) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  runtime.ticks(40);  // the ball has landed
  const GoalsCard* card = level.guides()->goalsCard();
  ASSERT_TRUE(card && card->group());
  std::vector<std::string> texts;
  for (const auto& child : card->group()->children())
    if (auto text = std::dynamic_pointer_cast<engine::Text>(child)) texts.push_back(text->text());
  // The seconds come from the record's time_to_finish of 30. The comparison also fixes the order
  // of the lines in the group.
  EXPECT_EQ(texts, (std::vector<std::string>{"Win in 30 s", "No power-up", "No ball lost"}));
  EXPECT_TRUE(game.message.isMessageShown());

  // The card takes no touch: the drag from the ball aims and shoots through it.
  shoot(-60, 20);
  EXPECT_TRUE(game.player->isInFlight());
  EXPECT_FALSE(game.message.isMessageShown()) << "the start titles went with it";
  // The card fades over some frames; its group still exists afterwards and is only hidden.
  runtime.ticks(30);
  EXPECT_FALSE(card->group()->isVisible) << "faded";
}

// The keys begin play with their first press: the card fades as for a finger's aim, and the
// aim's read-out stands where the titles stood.
TEST_F(Guides, TheGoalsCardGoesAtTheKeysFirstAim) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  runtime.ticks(40);
  const GoalsCard* card = level.guides()->goalsCard();
  ASSERT_TRUE(card && card->group());
  runtime.key("up", engine::KeyPhase::Down);
  runtime.key("up", engine::KeyPhase::Up);
  runtime.ticks(30);
  EXPECT_FALSE(card->group()->isVisible) << "faded";
  EXPECT_TRUE(game.player->arrow->isVisible);
  // A message alone does not tell the read-out from the titles; the missing second line does.
  EXPECT_TRUE(game.message.isMessageShown()) << "the read-out";
  EXPECT_FALSE(game.message.isMessageExtShown()) << "no title under it";
}

TEST_F(Guides, ALargeWorldHintsThatTheViewDragsUntilItIsDragged) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  ASSERT_TRUE(level.guides()->dragHint());
  runtime.advanceMs(7000);
  ASSERT_TRUE(level.guides()->dragHint());
  EXPECT_TRUE(level.guides()->dragHint()->isVisible) << "after the goals card";
  // Starts well away from the ball, which is near the left edge, so the stroke drags the view
  // instead of aiming.
  stroke({300, 200}, -60, -30);
  EXPECT_FALSE(level.guides()->dragHint()) << "learned";
  // A fresh load in the same Game: the lesson has to be kept outside the level's guides for the
  // hint to stay away.
  ASSERT_TRUE(level.load_level(kNoStrips));
  EXPECT_FALSE(level.guides()->dragHint()) << "not shown again in this run";
}

TEST_F(Guides, AOneScreenWorldHasNoDragHint) {
  ASSERT_TRUE(level.load_level(kScreenWorld));
  EXPECT_FALSE(level.guides()->dragHint());
}

TEST_F(Guides, TheLastShotsPathStaysAsDotsUntilTheNextShot) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  runtime.ticks(40);
  const ShotTrail& trail = level.guides()->shotTrail();
  // The ball has already dropped to the floor by now, and that fall leaves no dots: only a shot
  // does.
  EXPECT_EQ(trail.dots(), 0u);
  shoot(-60, 20);
  runtime.ticks(30);
  std::size_t laid = trail.dots();
  EXPECT_GT(laid, 5u);
  // Waits for the end of the flight, 600 ticks at most; the assertion below tells a landing from a
  // wait that ran out.
  for (int i = 0; i < 600 && game.player->isInFlight(); ++i) runtime.ticks(1);
  ASSERT_FALSE(game.player->isInFlight());
  runtime.ticks(60);
  EXPECT_GE(trail.dots(), laid) << "kept while the ball rests";
  shoot(-40, 10);
  // Kept short on purpose: after more ticks the new path could have as many dots as the old one
  // and the comparison would say nothing.
  runtime.ticks(3);
  EXPECT_LT(trail.dots(), laid) << "the next shot starts a path of its own";
}

TEST_F(Guides, TheBallGlowsWhenItCanBeShotAndTheHandShowsHowOnTheFirstLevel) {
  ASSERT_TRUE(level.load_level(kStoryLevel));
  ASSERT_TRUE(closeStory);
  closeStory();
  // The hints need a ball at rest, so the drop at the start has to finish first.
  for (int i = 0; i < 300 && game.player->player_is_moving; ++i) runtime.ticks(1);
  runtime.ticks(2);
  ASSERT_TRUE(level.guides()->shotHand());
  EXPECT_TRUE(level.guides()->readyGlow().isShown());
  EXPECT_TRUE(level.guides()->shotHand()->isShown()) << "before the first shot at once";
  stroke(ballOnScreen(), 50, -20, 0, true);
  EXPECT_FALSE(level.guides()->readyGlow().isShown()) << "while aiming";
  EXPECT_FALSE(level.guides()->shotHand()->isShown());
  // Ends the held stroke by hand: same touch id 0, and the same point, 50 right and 20 above the
  // resting ball.
  runtime.touch(engine::TouchPhase::Ended, ballOnScreen().x + 50, ballOnScreen().y - 20, 0);
  runtime.ticks(1);
  for (int i = 0; i < 900 && (game.player->isInFlight() || game.player->player_is_moving); ++i)
    runtime.ticks(1);
  runtime.ticks(2);
  EXPECT_FALSE(level.guides()->shotHand()->isShown()) << "after a shot, only once the ball waits";
  int waited = 0;
  for (; waited < 1200 && !level.guides()->shotHand()->isShown(); ++waited) runtime.ticks(1);
  EXPECT_TRUE(level.guides()->shotHand()->isShown());
  // Turns the counted ticks into milliseconds. The two ticks run before the count are left out, so
  // the true wait is slightly longer than the figure tested.
  EXPECT_GE(waited * 1000.0 / engine::Engine::kTicksPerSecond, 4000) << "a few idle seconds";
}

// What a player learnt in an earlier run of the game, as its level results stored it.
TEST_F(Guides, HintsLearntInAnEarlierRunStayAway) {
  ASSERT_TRUE(game.store.create());
  // A failed level's result carries the learnt flags too, so a player need not win for the hints
  // to stay away.
  game.store.setLevelInfoFailed({.id = 1, .learnt = {.shot = true, .view_drag = true}});
  zumbo::Game later(runtime.engine());  // the next run of the game, on the same store
  // Without hooks there is no story dialog, so the first level below starts by itself and no close
  // has to be called.
  zumbo::Level laterLevel(later, {}, kTable);
  ASSERT_TRUE(laterLevel.load_level(kNoStrips));
  EXPECT_FALSE(laterLevel.guides()->dragHint()) << "the view was dragged before";
  ASSERT_TRUE(laterLevel.load_level(kStoryLevel));
  for (int i = 0; i < 300 && later.player->player_is_moving; ++i) runtime.ticks(1);
  runtime.ticks(2);
  ASSERT_TRUE(laterLevel.guides()->shotHand());
  // The hand is still made for the first level, but with the shot learnt it no longer appears at
  // once, as it does for a new player.
  EXPECT_FALSE(laterLevel.guides()->shotHand()->isShown()) << "only once the ball waits";
}

// A shot and a drag of the view in a level are stored with the level's end.
TEST_F(Guides, HintsLearntInALevelAreStoredWithItsEnd) {
  ASSERT_TRUE(game.store.create());
  ASSERT_TRUE(level.load_level(kNoStrips));
  runtime.ticks(40);
  stroke({300, 200}, -60, -30);
  shoot(-60, 20);
  EXPECT_FALSE(game.store.playMemory().learnt.view_drag) << "nothing stored before the end";
  // Setting the flag is enough to end the level; the time that follows lets the ending run and
  // write its result.
  game.player->gameOver = true;
  runtime.advanceMs(2000);
  zumbo::LearntHints stored = game.store.playMemory().learnt;
  EXPECT_TRUE(stored.view_drag);
  EXPECT_FALSE(stored.shot) << "only the hand of the first level learns the shot";
}

TEST_F(Guides, OtherLevelsHaveNoHand) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  EXPECT_FALSE(level.guides()->shotHand());
}

// The game's last level: a beast waits beyond the first screen, where the first jump lands.
TEST(OffscreenArrows, ABeastJustBeyondTheViewIsMarkedInRed) {
  engine::TestRuntime runtime({.resourceDir = engine::TestRuntime::repositoryAssets()});
  Game game(runtime.engine());
  registerGameFonts(runtime.engine().display().fonts(), runtime.engine().display().resources());
  Level level(game, {}, levels::table());
  // Levels are numbered from 1, so the count is also the number of the last one.
  ASSERT_TRUE(level.load_level(levels::count()));
  runtime.ticks(2);
  ASSERT_TRUE(level.guides());
  auto beasts = level.guides()->arrows().shownBeasts();
  ASSERT_FALSE(beasts.empty());
  for (const auto& p : beasts) EXPECT_TRUE(p.x == 464 || p.y == 304) << p.x << ", " << p.y;
}

// The ball of the tagged world starts mid-screen: the start card stands below it.
TEST_F(Guides, TheStartCardStandsClearOfTheBall) {
  ASSERT_TRUE(level.load_level(kNoStrips));
  double ballY = ballOnScreen().y;
  std::shared_ptr<engine::Text> title;
  for (const auto& child : runtime.engine().stage().children())
    if (auto text = std::dynamic_pointer_cast<engine::Text>(child); text && text->text() == "No strips")
      title = text;
  ASSERT_TRUE(title);
  const GoalsCard* card = level.guides()->goalsCard();
  ASSERT_TRUE(card && card->group());
  // Takes the card as reaching from 15 points above the title's centre to 13 below the group's
  // origin. The ball, 16 points to either side of its centre, must lie wholly above or wholly
  // below that band.
  double top = title->y - 15, bottom = card->group()->y + 13;
  EXPECT_TRUE(ballY + 16 < top || ballY - 16 > bottom)
      << "ball at " << ballY << ", card from " << top << " to " << bottom;
  game.message.removeMessage();  // a line still shown keeps its place
  game.message.displayMessage("later");
  for (const auto& child : runtime.engine().stage().children()) {
    auto text = std::dynamic_pointer_cast<engine::Text>(child);
    if (text && text->text() == "later") {
      EXPECT_NEAR(text->y, game.H / 2, 1.5) << "later messages in mid-screen again";
    }
  }
}

}  // namespace
