#include "ui/scene.h"

#include <gtest/gtest.h>

#include "game/event_log.h"
#include "game/fonts.h"
#include "game/game.h"
#include "engine/testing/test_runtime.h"
#include "ui/board.h"

using namespace zumbo;

namespace {

// A board screen with a single-use wide button (code 1) and the close button (code 5).
class TestScreen : public BoardScreen {
 public:
  TestScreen(Game& game, std::string name, ScreenCallback callback)
      : BoardScreen(game, std::move(name)), m_callback(std::move(callback)) {}
  int destroyed = 0;

 private:
  void build() override {
    buildBoard();
    addCloseButton(whileShown(*this, [](TestScreen& screen) { screen.m_callback(5); }));
    auto go = imageButton("menu_button_1-1.png", "menu_button_1-2.png", 294, 35);
    go.text = "GO";
    go.x = 240;
    go.y = 160;
    go.onRelease = whileShown(*this, [](TestScreen& screen) { screen.m_callback(1); });
    newButton(m_game, m_group.get(), go);
    addTitle("TEST");
  }
  void onDestroy() override {
    ++destroyed;
    BoardScreen::onDestroy();
  }
  ScreenCallback m_callback;
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    // Fonts are registered before a screen builds its texts, and the event log gets a clock fixed
    // at 0.
    registerGameFonts(m_rt.engine().display().fonts(), m_rt.engine().system().resources());
    m_game.events = std::make_shared<EventLog>([] { return 0LL; });
  }
  std::shared_ptr<TestScreen> open(const std::string& name = "credit") {
    return Screen::make<TestScreen>(m_game, name, [this](int code) { m_codes.push_back(code); });
  }

  engine::TestRuntime m_rt;
  // The phone's free edition: its screens carry the ad-free button.
  Game m_game{m_rt.engine(), {.flags = phoneFreeEdition()}};
  std::vector<int> m_codes;
};

TEST_F(SceneTest, SlidesComeInAndGoOutOnTheSidesTheirDirectionSays) {
  struct Case {
    SlideDirection direction;
    double start, end;
  };
  // Left enters from 480, rests at 0 and leaves to -480; Right is the mirror image.
  for (const auto& c :
       {Case{SlideDirection::Left, 480, -480}, Case{SlideDirection::Right, -480, 480}}) {
    auto screen = open();
    screen->slideIn(200, c.direction);
    EXPECT_EQ(screen->group()->x, c.start);
    m_rt.advanceMs(100);
    // Halfway through 200 ms a linear slide from 480 is near 240; the margin of 20 allows for
    // whole frames.
    EXPECT_NEAR(screen->group()->x, c.start / 2, 20) << "linear";
    m_rt.advanceMs(110);
    EXPECT_EQ(screen->group()->x, 0);
    screen->slideOut(200, c.direction);
    m_rt.advanceMs(150);
    EXPECT_FALSE(screen->isDestroyed());
    m_rt.advanceMs(60);
    EXPECT_TRUE(screen->isDestroyed());
    EXPECT_EQ(screen->group()->x, c.end);
    EXPECT_TRUE(screen->group()->isRemoved());
    EXPECT_EQ(screen->destroyed, 1);
  }
  EXPECT_EQ(m_rt.engine().stage().numChildren(), 0) << "logos went with their screens";
}

TEST_F(SceneTest, AZeroSlideOutRemovesTheScreenAtOnce) {
  auto screen = open();
  screen->slideIn();
  // The slide in is still under way here, and a time of 0 must end the screen within one tick.
  screen->slideOut(0);
  m_rt.ticks(1);
  EXPECT_TRUE(screen->isDestroyed());
}

TEST_F(SceneTest, AScreenLivesWhileOnStageAndGoesWhenItHasLeft) {
  // The temporary pointer dies at the end of this statement, and each lock() below lasts for one
  // statement, so the test itself does not keep the screen alive.
  std::weak_ptr<TestScreen> weak = open();
  ASSERT_FALSE(weak.expired()) << "nobody holds it but its place on the stage";
  weak.lock()->slideIn();
  m_rt.advanceMs(300);
  weak.lock()->slideOut();
  m_rt.advanceMs(300);
  EXPECT_TRUE(weak.expired());
}

// A button held past its screen (as a focus or a late touch may hold one): the screen is freed,
// and a release then reaches nothing (the sanitizers would stop a use after free).
TEST_F(SceneTest, AButtonHeldPastItsScreenReachesNothingWhenReleased) {
  auto screen = open();
  screen->slideIn();
  m_rt.advanceMs(300);
  ButtonPtr close = screen->buttonClose;
  std::weak_ptr<TestScreen> weak = screen;
  screen->destroy();
  screen.reset();
  ASSERT_TRUE(weak.expired());
  EXPECT_TRUE(close->options().onRelease(engine::TouchEvent{}));
  EXPECT_TRUE(m_codes.empty());
}

TEST_F(SceneTest, ItLeavesExactlyOnceHoweverFastTheTapsCome) {
  auto screen = open();
  screen->slideIn();
  m_rt.advanceMs(300);
  // The close button works on every release; the scene flow slides the screen out on the
  // first code. The second tap, during the slide, must send nothing.
  m_rt.tap(414, 34);
  screen->slideOut();
  screen->slideOut(0);
  m_rt.tap(414 - 100, 34);  // where the sliding button now is
  m_rt.tap(240 - 150, 160);
  EXPECT_EQ(m_codes, std::vector<int>{5});
  m_rt.advanceMs(300);
  EXPECT_EQ(screen->destroyed, 1);
  // The screen has already left, so destroying it again must not run the clean-up twice.
  screen->destroy();
  EXPECT_EQ(screen->destroyed, 1);
}

TEST_F(SceneTest, ASingleUseButtonSendsOnceAndWorksDuringTheSlideIn) {
  auto screen = open();
  screen->slideIn();
  m_rt.ticks(3);
  // GO rests at 240 in the group, so adding the group's offset gives its place on the stage. It is
  // 294 wide, so a release 2 points off still lands on it after a frame of sliding.
  double x = 240 + screen->group()->x;  // caught mid-slide
  m_rt.touch(engine::TouchPhase::Began, x, 160);
  m_rt.ticks(1);
  m_rt.touch(engine::TouchPhase::Ended, x + 2, 160);  // still over it as it moves
  m_rt.ticks(1);
  m_rt.advanceMs(300);
  m_rt.tap(240, 160);
  EXPECT_EQ(m_codes, std::vector<int>{1});
}

TEST_F(SceneTest, ANewScreenRecordsTheOneStillSlidingOutAsPrevious) {
  auto first = open("main_menu");
  first->slideIn();
  EXPECT_EQ(m_game.current_scene, "main_menu");
  EXPECT_EQ(m_game.previous_scene, "");
  // No tick runs after this, so the first screen is still on the stage when the second slides in.
  first->slideOut();
  auto second = open("credit");
  second->slideIn();
  EXPECT_EQ(m_game.previous_scene, "main_menu");
  EXPECT_EQ(m_game.current_scene, "credit");
}

TEST_F(SceneTest, TheSceneEventListsTheButtonsWhereTheyRestWhenShownAndAgainOnArrival) {
  auto screen = open("credit");
  screen->slideIn();
  auto lines = m_game.events->linesOf("scene");
  ASSERT_EQ(lines.size(), 1u);
  m_rt.advanceMs(210);
  lines = m_game.events->linesOf("scene");
  ASSERT_EQ(lines.size(), 2u);
  // The ad-free button is still dropping; the others stand where they were.
  EXPECT_NE(lines[1].find("\"name\": \"credit\""), std::string::npos) << lines[1];
  // The event gives corners, not centres: the 35 point button centred on 414,34 starts at
  // 396.5,16.5, and GO at 240,160 starts at 240 - 294 / 2 = 93 across. The first line has the same
  // numbers although the group was still off the stage when it was written.
  const std::string close =
      "{\"name\": \"menu_ico-top_close_1-1.png\", \"x\": 396.5, \"y\": 16.5, \"w\": 35, \"h\": 35}";
  EXPECT_NE(lines[0].find(close), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(close), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("{\"name\": \"GO\", \"x\": 93, \"y\": 142.5, \"w\": 294"),
            std::string::npos)
      << lines[1];
  EXPECT_NE(lines[1].find("\"name\": \"menu_ico_ads-free_1-1.png\""), std::string::npos);
  // A screen that leaves before it arrived does not claim to have arrived.
  auto quick = open("options");
  quick->slideIn();
  quick->slideOut(0);
  m_rt.advanceMs(300);
  // Two lines came from the credit screen and one from showing this one; an arrival would make
  // four.
  EXPECT_EQ(m_game.events->linesOf("scene").size(), 3u);
}

TEST_F(SceneTest, TheAdFreeButtonDropsOutFromUnderTheBoardAndOnlyInTheFreeEdition) {
  auto screen = open();
  screen->slideIn();
  auto& stage = m_rt.engine().stage();
  // ad-free button, board, close, GO, title in the group; the logo on the stage above it.
  auto group = screen->group();
  auto noads = std::dynamic_pointer_cast<Button>(group->child(1));
  ASSERT_TRUE(noads);
  EXPECT_EQ(noads->x, 360);
  EXPECT_EQ(noads->y, 197);
  m_rt.advanceMs(1500);
  EXPECT_NEAR(noads->y, 277, 1e-9);
  m_rt.advanceMs(110);
  EXPECT_NEAR(noads->y, 272, 1e-9);
  EXPECT_EQ(stage.numChildren(), 2);
  auto logo = stage.child(2);
  EXPECT_EQ(logo->x, 240);
  EXPECT_EQ(logo->y, 275);

  // Releasing it opens the store, or tells a player without network why it does not.
  m_rt.tap(360, 272);
  ASSERT_EQ(m_rt.alerts().size(), 1u);
  EXPECT_EQ(m_rt.alerts()[0].title, "Notice");
  m_rt.answerAlert(1);
  m_rt.engine().system().setReachability([] { return true; });
  m_rt.tap(360, 272);
  m_rt.tap(360, 272);
  EXPECT_EQ(m_rt.engine().system().openedURLs().size(), 2u) << "it works on every release";

  engine::TestRuntime rt;
  Game paid(rt.engine(), {.flags = {.nativeBridgeBuild = true, .showAds = false}});
  auto plain = Screen::make<TestScreen>(paid, "credit", [](int) {});
  for (const auto& child : plain->group()->children())
    if (auto b = std::dynamic_pointer_cast<Button>(child)) {
      EXPECT_NE(b->options().defaultSrc, "menu_ico_ads-free_1-1.png");
    }
}

TEST_F(SceneTest, TheLogoStandsStillWhileTheBoardSlides) {
  auto screen = open();
  auto logo = m_rt.engine().stage().child(2);
  screen->slideIn();
  m_rt.ticks(2);
  EXPECT_NE(screen->group()->x, 0);
  // The logo is a child of the stage, not of the group, so its left edge stays at 240 - 123.5 =
  // 116.5 during the slide.
  EXPECT_EQ(logo->contentBounds().xMin, 240 - 247 / 2.0);
  // For the same reason the logo would not go with the group, so destroying the screen has to
  // remove it separately.
  screen->destroy();
  EXPECT_TRUE(logo->isRemoved());
}

}  // namespace
