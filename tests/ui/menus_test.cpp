/*
 * Opens the main menu, the credits and the story dialog on a MenuFixture, taps their buttons and
 * checks the codes, links, captions and scene events that result. The menus get a callback whose
 * codes the tests collect; the dialog gets one callback for closing and one for dimming. Time is
 * advanced after a menu slides in because taps use the buttons' own coordinates, which match the
 * screen once the group has come to rest. captions() and shows() read the texts back out of the
 * display tree.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "menu_fixture.h"
#include "ui/credit.h"
#include "ui/intro_dialog.h"
#include "ui/main_menu.h"

using namespace zumbo;

namespace {

// Walks the tree depth first. A decorated caption appears once per layer, so ten times with
// outline and shadow.
std::vector<std::string> captions(const engine::Group& group) {
  std::vector<std::string> texts;
  for (const auto& child : group.children()) {
    if (auto inner = std::dynamic_pointer_cast<engine::Group>(child)) {
      auto more = captions(*inner);
      texts.insert(texts.end(), more.begin(), more.end());
    } else if (auto text = std::dynamic_pointer_cast<engine::Text>(child)) {
      texts.push_back(text->text());
    }
  }
  return texts;
}

// Compares whole strings: part of a caption does not match.
bool shows(const engine::Group& group, const std::string& text) {
  auto all = captions(group);
  return std::find(all.begin(), all.end(), text) != all.end();
}

class MainMenuTest : public ::testing::Test, public MenuFixture {
 protected:
  std::shared_ptr<MainMenu> open() {
    auto menu = MainMenu::create(game, [this](int code) { codes.push_back(code); });
    menu->slideIn();
    // Lets the slide end, so that button.x and button.y are screen coordinates.
    advanceMs(300);
    return menu;
  }
  std::vector<int> codes;
};

TEST_F(MainMenuTest, TheWideButtonsSendTheirCodesAndEachReactsOnce) {
  for (int code : {1, 2, 3}) {
    codes.clear();
    auto menu = open();
    EXPECT_EQ(game.current_scene, "main_menu");
    Button& button = code == 1 ? *menu->play : code == 2 ? *menu->credits : *menu->options;
    rt.tap(button.x, button.y);
    menu->slideOut();  // as the scene flow does
    // The group is already moving left, so the aim moves with it: 10 for this tap, 20 for the
    // next. Neither may add a code, even when it falls on another button.
    rt.tap(button.x - 10, button.y);
    rt.tap(menu->options->x - 20, menu->options->y);
    EXPECT_EQ(codes, std::vector<int>{code});
    advanceMs(300);
    EXPECT_TRUE(menu->isDestroyed());
  }
}

TEST_F(MainMenuTest, SocialLinksOpenTheirPagesOncePerVisit) {
  rt.engine().system().setReachability([] { return true; });
  auto menu = open();
  EXPECT_EQ(menu->facebook->y, 110);
  EXPECT_EQ(menu->twitter->y, 155);
  EXPECT_LT(menu->facebook->contentBounds().xMax, menu->board->contentBounds().xMin)
      << "in a column at the left edge, beside the board";
  // Six taps in two rounds open two pages, since each link works once.
  for (int i = 0; i < 2; ++i) {
    rt.tap(menu->facebook->x, menu->facebook->y);
    rt.tap(menu->twitter->x, menu->twitter->y);
    rt.tap(22, 200);  // where the closed network's button stood
  }
  using V = std::vector<std::string>;
  EXPECT_EQ(rt.engine().system().openedURLs(),
            (V{MainMenu::kFacebookPage, MainMenu::kTwitterPage}));
  // rfind with position 0 can match only at the start, so this tests the prefix.
  for (const auto& url : rt.engine().system().openedURLs())
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url << " opens in the browser";
  menu->destroy();
  auto again = open();
  rt.tap(again->facebook->x, again->facebook->y);
  // The runtime keeps the two addresses opened earlier, and the new menu's fresh button adds one.
  EXPECT_EQ(rt.engine().system().openedURLs().size(), 3u) << "a new visit, a new use";
}

TEST_F(MainMenuTest, TitleVersionAndTheSceneEvent) {
  auto menu = open();
  EXPECT_TRUE(shows(*menu->group(), ": : :  MAIN MENU  : : :"));
  EXPECT_EQ(menu->version->text(), "v. 1.23");
  auto box = menu->version->contentBounds();
  // 2 in from the right edge of 480, and level with the bottom at 320.
  EXPECT_NEAR(box.xMax, 478, 1e-9);
  EXPECT_NEAR(box.yMax, 320, 1e-9);
  EXPECT_EQ(menu->version->parent(), menu->group().get());
  EXPECT_FALSE(menu->buttonClose) << "the main menu has no close button";
  auto scenes = game.events->linesOf("scene");
  // One line is written when the menu is shown and one when it arrives; scenes[1] is the arrival.
  ASSERT_EQ(scenes.size(), 2u);
  for (const char* name :
       {"\"PLAY\"", "\"CREDITS\"", "\"OPTIONS\"", "\"facebook-icon.png\"", "\"twitter-icon.png\""})
    EXPECT_NE(scenes[1].find(name), std::string::npos) << name << " in " << scenes[1];
  // No closed network, and in the desktop's edition no ad-free edition to buy.
  for (const char* absent : {"google-plus", "menu_ico_ads-free"})
    EXPECT_EQ(scenes[1].find(absent), std::string::npos) << absent << " in " << scenes[1];
  // x and y are the top left corner: 240 - 294 / 2 = 93, and 92.5 + 35 / 2 puts the centre at 110.
  EXPECT_NE(scenes[1].find("{\"name\": \"PLAY\", \"x\": 93, \"y\": 92.5, \"w\": 294, \"h\": 35}"),
            std::string::npos)
      << scenes[1];
}

TEST(Credit, ShowsTheNoticeAndItsCloseButtonSendsFive) {
  MenuFixture f;
  std::vector<int> codes;
  auto credit = Credit::create(f.game, [&](int code) { codes.push_back(code); });
  credit->slideIn();
  f.advanceMs(300);
  EXPECT_EQ(f.game.current_scene, "credit");
  EXPECT_TRUE(shows(*credit->group(), ": : :  CREDITS  : : :"));
  EXPECT_TRUE(shows(*credit->copyright, "\xC2\xA9 2012 Zumbo Games"));
  EXPECT_FALSE(shows(*credit->group(), "All rights reserved."));
  ASSERT_EQ(credit->licences.size(), 3u);
  EXPECT_TRUE(shows(*credit->licences[0], "Code: MIT licence"));
  EXPECT_TRUE(shows(*credit->licences[1], "Art, sound, levels: CC BY 4.0"));
  EXPECT_TRUE(shows(*credit->licences[2], "Fonts: Cherry Bomb (SIL OFL), DejaVu Sans"));
  EXPECT_TRUE(shows(*credit->thanks, "Thanks for playing."));
  // One under the other, inside the board, each clear of the next.
  std::vector<engine::GroupPtr> lines = {credit->copyright};
  lines.insert(lines.end(), credit->licences.begin(), credit->licences.end());
  lines.push_back(credit->thanks);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    EXPECT_LT(lines[i]->contentBounds().yMax, lines[i + 1]->contentBounds().yMin) << i;
  for (const auto& line : lines) {
    EXPECT_GT(line->contentBounds().xMin, credit->board->contentBounds().xMin);
    EXPECT_LT(line->contentBounds().xMax, credit->board->contentBounds().xMax);
  }
  EXPECT_GT(credit->thanks->contentBounds().yMin - credit->licences.back()->contentBounds().yMax,
            12)
      << "a gap before the thanks";
  EXPECT_EQ(captions(*credit->copyright).size(), 10u) << "outlined and shadowed";
  f.rt.tap(414, 34);
  credit->slideOut();
  // The screen is leaving, so a second tap on the close button must not send another 5.
  f.rt.tap(400, 34);
  EXPECT_EQ(codes, std::vector<int>{5});
}

// The phone's free edition: the dialog carries the ad-free button.
class IntroDialogTest : public ::testing::Test, public MenuFixture {
 protected:
  IntroDialogTest() : MenuFixture({}, {.flags = phoneFreeEdition()}) {
    game.current_scene = "game";
    game.run = LevelRun({.balls = 3, .seconds = 60, .powerUps = {0, 0, 0, 0}});
    game.console = Console::create(game, [] {});
  }
  // Runs before the MenuFixture base is destroyed, so the console goes while the game it was
  // created on still exists.
  ~IntroDialogTest() override { game.console->destroy(); }
};

TEST_F(IntroDialogTest, ShowsAtOnceOverTheDimmedLevelAndClosesIntoTheGame) {
  int closed = 0;
  std::vector<bool> dims;
  auto opened = IntroDialog::open(
      game,
      [&] {
        ++closed;
        // Checked inside the callback because the order shows only here; after the tap both
        // changes have happened anyway.
        EXPECT_EQ(game.current_scene, "game") << "the scene is back before the level goes on";
        EXPECT_EQ(dims, (std::vector<bool>{true, false})) << "the level is lit again first";
      },
      [&](bool dimmed) { dims.push_back(dimmed); });
  EXPECT_TRUE(opened);
  EXPECT_EQ(game.current_scene, "Intro_dialog");
  EXPECT_EQ(game.previous_scene, "game");
  EXPECT_EQ(dims, std::vector<bool>{true});
  auto& stage = rt.engine().stage();
  // The logo is the top child; the dialog lies just below it.
  auto dialog = std::dynamic_pointer_cast<engine::Group>(stage.child(stage.numChildren() - 1));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->x, 0) << "no slide";
  EXPECT_TRUE(shows(*dialog, ": : :   THE STORY  : : :"));
  for (const char* line : IntroDialog::kLines) EXPECT_TRUE(shows(*dialog, line)) << line;
  auto scenes = game.events->linesOf("scene");
  // Without a slide there is no second line for an arrival.
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_NE(scenes[0].find("\"name\": \"Intro_dialog\""), std::string::npos);
  EXPECT_NE(scenes[0].find("menu_ico-top_close_1-1.png"), std::string::npos);

  auto before = stage.numChildren();
  rt.tap(414, 34);
  rt.tap(414, 34);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(game.previous_scene, "Intro_dialog");
  EXPECT_EQ(dims.size(), 2u);
  EXPECT_TRUE(dialog->isRemoved());
  EXPECT_EQ(stage.numChildren(), before - 2) << "the dialog and its logo are gone";
}

TEST_F(IntroDialogTest, DismissedItGoesWithoutLettingTheLevelOn) {
  int closed = 0;
  // Only a weak pointer is kept, so the test itself does not hold the dialog alive. The lock()
  // below lasts for its statement, and the pointer can be expired on the next line.
  std::weak_ptr<IntroDialog> dialog = IntroDialog::open(game, [&] { ++closed; });
  auto stageBefore = rt.engine().stage().numChildren();
  dialog.lock()->dismiss();
  EXPECT_TRUE(dialog.expired());
  EXPECT_EQ(rt.engine().stage().numChildren(), stageBefore - 2);
  rt.tap(414, 34);
  EXPECT_EQ(closed, 0);
}

TEST_F(IntroDialogTest, TheAdFreeDropStopsWithTheDialog) {
  IntroDialog::open(game, [] {});
  auto transitions = rt.engine().transitions().running();
  EXPECT_GE(transitions, 2u);
  rt.tap(414, 34);
  rt.ticks(1);
  // Compared with the count before, since transitions outside the dialog may go on running.
  EXPECT_EQ(rt.engine().transitions().running(), transitions - 2);
}

}  // namespace
