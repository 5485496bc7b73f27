// The menus as a player sees them, at both densities: nothing clipped, nothing overlapping,
// captions centred. With ZUMBO_PICTURES set to a folder the pictures are kept there to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "console/console.h"
#include "engine/testing/temp_dir.h"
#include "menu_fixture.h"
#include "ui/credit.h"
#include "ui/intro_dialog.h"
#include "ui/main_menu.h"
#include "ui/menu_background.h"

using namespace zumbo;

namespace {

void collect(const engine::Group& group, std::vector<const engine::Text*>& texts,
             std::vector<const Button*>& buttons) {
  for (const auto& child : group.children()) {
    // A Button is a Group too, so this match does not end the iteration: the next cast descends
    // into the button, and its caption layers join `texts`.
    if (auto* b = dynamic_cast<const Button*>(child.get())) buttons.push_back(b);
    if (auto* g = dynamic_cast<const engine::Group*>(child.get()))
      collect(*g, texts, buttons);
    else if (auto* t = dynamic_cast<const engine::Text*>(child.get()))
      texts.push_back(t);
  }
}

bool inside(const engine::Bounds& inner, const engine::Bounds& outer) {
  return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin &&
         inner.yMax <= outer.yMax;
}

// The comparisons are strict: boxes that merely touch, such as 0 to 10 and 10 to 20, do not
// overlap.
bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

std::string describe(const engine::Bounds& b) {
  std::ostringstream out;
  out << "[" << b.xMin << ", " << b.yMin << " .. " << b.xMax << ", " << b.yMax << "]";
  return out.str();
}

// Every text of `screen` lies on the screen, and all but `outsideBoard` on the board;
// each caption is centred on its button and inside its image; no two buttons overlap.
void checkLayout(const engine::Group& screen, const engine::Image& board,
                 const std::vector<const engine::DisplayObject*>& outsideBoard = {}) {
  std::vector<const engine::Text*> texts;
  std::vector<const Button*> buttons;
  collect(screen, texts, buttons);
  const engine::Bounds content{0, 0, 480, 320};
  engine::Bounds boardBox = board.contentBounds();
  for (const auto* text : texts) {
    auto box = text->contentBounds();
    EXPECT_TRUE(inside(box, content)) << text->text() << " " << describe(box);
    bool free = std::find(outsideBoard.begin(), outsideBoard.end(), text) != outsideBoard.end();
    // A button's caption is exempt here because the button itself may stand beside the board; it
    // is held to its image further down.
    if (!free && !dynamic_cast<const Button*>(text->parent())) {
      EXPECT_TRUE(inside(box, boardBox)) << text->text() << " " << describe(box);
    }
  }
  for (const auto* button : buttons) {
    // Icon buttons have no caption, and their `text` is null.
    if (!button->text) continue;
    auto image = button->defaultImage->contentBounds();
    auto caption = button->text->contentBounds();
    EXPECT_NEAR((caption.xMin + caption.xMax) / 2, (image.xMin + image.xMax) / 2, 0.5)
        << button->sceneName();
    EXPECT_NEAR((caption.yMin + caption.yMax) / 2, (image.yMin + image.yMax) / 2, 1.5)
        << button->sceneName();
    // The shadow reaches further right than the other layers, so it would be the first to leave
    // the image there.
    EXPECT_TRUE(inside(button->shadow->contentBounds(), image)) << button->sceneName();
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Starting at i + 1 compares each pair once and keeps a button from being compared with
    // itself.
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      EXPECT_FALSE(overlap(buttons[i]->contentBounds(), buttons[j]->contentBounds()))
          << buttons[i]->sceneName() << " and " << buttons[j]->sceneName();
    }
  }
}

class MenuPictures : public ::testing::TestWithParam<double> {
 protected:
  // The background is made after the fixture, whose game it needs, and before a screen is shown,
  // so the screens are drawn above it.
  MenuPictures()
      : m_f({.mode = engine::RenderMode::Offscreen, .contentScale = GetParam()}),
        m_background(m_f.game) {}

  // The -hd suffix keeps the two density runs from overwriting each other's picture in a kept
  // folder; without the variable, the files go to a temporary folder.
  void picture(const std::string& name) {
    std::ostringstream file;
    file << name << (GetParam() > 1 ? "-hd" : "") << ".png";
    const char* keep = std::getenv("ZUMBO_PICTURES");
    std::string path =
        keep ? (std::filesystem::path(keep) / file.str()).string() : m_pictures.file(file.str());
    // A failed ASSERT ends this method at once, so file_size, which throws on a missing file, is
    // not reached; the calling test goes on.
    ASSERT_TRUE(m_f.rt.screenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
  }
  template <class T>
  std::shared_ptr<T> show() {
    auto screen = T::create(m_f.game, [](int) {});
    screen->slideIn();
    m_f.advanceMs(2000);  // the slide and the ad-free button's drop
    return screen;
  }

  MenuFixture m_f;
  MenuBackground m_background;
  engine::TempDir m_pictures;
};

TEST_P(MenuPictures, MainMenu) {
  auto menu = show<MainMenu>();
  // The version stands in the screen's corner, off the board.
  checkLayout(*menu->group(), *menu->board, {menu->version.get()});
  picture("main_menu");
}

TEST_P(MenuPictures, Credits) {
  auto credit = show<Credit>();
  checkLayout(*credit->group(), *credit->board);
  picture("credits");
}

TEST_P(MenuPictures, StoryDialog) {
  m_f.game.current_scene = "game";
  m_f.game.run = LevelRun({.balls = 3, .seconds = 60, .powerUps = {1, 1, 1, 1}});
  m_f.game.console = Console::create(m_f.game, [] {});
  IntroDialog::open(m_f.game, [] {});
  m_f.advanceMs(2000);
  auto& stage = m_f.rt.engine().stage();
  // child() counts from one, so numChildren() - 1 is not the topmost child but the one below it:
  // with two children, the dialog is child 1 and its logo child 2.
  auto dialog = std::dynamic_pointer_cast<engine::Group>(stage.child(stage.numChildren() - 1));
  ASSERT_TRUE(dialog);
  // This edition has no ad-free button, which would otherwise come before the board as child 1.
  auto board = std::dynamic_pointer_cast<engine::Image>(dialog->child(1));
  ASSERT_TRUE(board);
  checkLayout(*dialog, *board);
  picture("story_dialog");
  m_f.game.console->destroy();
}

INSTANTIATE_TEST_SUITE_P(BothDensities, MenuPictures, ::testing::Values(1.0, 2.0));

}  // namespace
