// Every screen drawn at both densities: nothing outside the content area, no text over another
// text or a button, captions centred on their buttons. Set ZUMBO_SCREENSHOTS to a folder to keep
// the pictures.
#include <cstdlib>
#include <functional>

#include "console/console.h"
#include "screen_fixture.h"
#include "ui/level_menu.h"
#include "ui/level_selector.h"
#include "ui/options.h"
#include "ui/pause_menu.h"

using namespace zumbo;
using namespace zumbo::screen_testing;

namespace {

// One picture to check. prepare fills the store and the game, and open then builds the screen from
// that state, so prepare has to run first. Both take the game as an argument because each shot
// gets a new one at each scale.
struct Shot {
  std::string name;
  std::function<void(Game&)> prepare;
  std::function<ScreenPtr(Game&)> open;
};

// Stores level n as won with the given stars. The bonuses add up to the total, 12000 + 21000 +
// 98600 = 131600, so the figures on a menu agree with each other.
void winRun(Game& game, int n, int s1, int s2, int s3) {
  game.store.setLevelInfo({.id = n,
                           .lives_left = 21,
                           .level_unlocked = 1,
                           .seconds_left = 12,
                           .time_bonus = 12000,
                           .lives_bonus = 21000,
                           .score_bonus = 98600,
                           .total_score = 131600,
                           .star1 = s1,
                           .star2 = s2,
                           .star3 = s3});
}

// Sets up what the pause menu reads. Unlike a real start, the run takes fixed numbers instead of
// the level's record, with a four-digit time and a seven-digit score that make long lines.
void pausedAt(Game& game, int n) {
  game.curr_level = n;
  game.current_scene = "game";
  game.run = LevelRun({.balls = 21, .seconds = 1500, .powerUps = {0, 0, 0, 0}});
  game.console = Console::create(game, [] {});
  game.run.secondsLeft = 1234;
  game.run.score = 9876543;
}

std::vector<Shot> shots() {
  // The lambdas below copy this one, as they are called after the function has returned and a
  // reference would dangle.
  auto noCode = [](int) {};
  return {
      {"level_selector", [](Game& g) { winRun(g, 1, 1, 1, 1), winRun(g, 2, 1, 0, 0); },
       [](Game& g) {
         return Screen::make<LevelSelector>(
             g, [](const LevelSelectorCode&) {}, 1);
       }},
      {"level_menu_won", [](Game& g) { winRun(g, 3, 1, 1, 1), g.curr_level = 3; },
       [=](Game& g) { return Screen::make<LevelMenu>(g, noCode, true); }},
      {"level_menu_lost", [](Game& g) { winRun(g, 2, 1, 0, 0), g.curr_level = 2; },
       [=](Game& g) { return Screen::make<LevelMenu>(g, noCode, false); }},
      {"pause_menu_two_task_lines", [](Game& g) { pausedAt(g, 1); },
       [=](Game& g) { return Screen::make<PauseMenu>(g, noCode); }},
      {"pause_menu_longest_hint", [](Game& g) { winRun(g, 3, 1, 1, 0), pausedAt(g, 3); },
       [=](Game& g) { return Screen::make<PauseMenu>(g, noCode); }},
      {"options", [](Game&) {}, [=](Game& g) { return Screen::make<Options>(g, noCode); }},
  };
}

// The top layer of each text line the screen shows (outside its buttons' captions).
void collectLines(const engine::Group& group, std::vector<const engine::Text*>& lines) {
  for (const auto& child : group.children()) {
    // Captions lie on their buttons by design, so they would be reported as text over a button if
    // they were gathered here.
    if (dynamic_cast<const Button*>(child.get())) continue;
    if (auto* inner = dynamic_cast<const engine::Group*>(child.get())) {
      // A group whose last child is a text counts as one line. Children are numbered from 1, so
      // numChildren() is the index of the last. Taking the top layer alone keeps a line's shadow
      // and outline from counting as texts that overlap it.
      auto* top = inner->numChildren()
                      ? dynamic_cast<const engine::Text*>(inner->child(inner->numChildren()).get())
                      : nullptr;
      if (top && !top->text().empty())
        lines.push_back(top);
      else
        collectLines(*inner, lines);
    }
  }
}

// Walks the groups depth first and does not look inside a button once it has found one.
void collectButtons(const engine::Group& group, std::vector<const Button*>& buttons) {
  for (const auto& child : group.children()) {
    if (auto* button = dynamic_cast<const Button*>(child.get()))
      buttons.push_back(button);
    else if (auto* inner = dynamic_cast<const engine::Group*>(child.get()))
      collectButtons(*inner, buttons);
  }
}

// The comparisons are strict, so boxes that merely touch do not overlap: 0 to 10 and 10 to 20
// share an edge and pass.
bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// The edges belong to the area, so a box from 0 to w still fits.
bool inside(const engine::Bounds& box, double w, double h) {
  return box.xMin >= 0 && box.yMin >= 0 && box.xMax <= w && box.yMax <= h;
}

// Gathers every problem instead of stopping at the first; an empty result means the layout holds.
// The boxes are read as they stand now, so the screen must have come to rest.
std::vector<std::string> layoutProblems(const Screen& screen, double w, double h) {
  std::vector<std::string> problems;
  std::vector<const engine::Text*> lines;
  std::vector<const Button*> buttons;
  collectLines(*screen.group(), lines);
  collectButtons(*screen.group(), buttons);
  for (const auto* line : lines) {
    auto box = line->contentBounds();
    if (!inside(box, w, h)) problems.push_back("text out of the screen: " + line->text());
    // Comparing the pointers takes each pair once and keeps a line from being held against itself.
    for (const auto* other : lines)
      if (other < line && overlap(box, other->contentBounds()))
        problems.push_back("texts overlap: " + line->text() + " / " + other->text());
    for (const auto* button : buttons)
      if (overlap(box, button->contentBounds()))
        problems.push_back("text over a button: " + line->text() + " / " + button->sceneName());
  }
  for (const auto* button : buttons) {
    auto box = button->contentBounds();
    if (!inside(box, w, h)) problems.push_back("button out of the screen: " + button->sceneName());
    // A button without a caption or an image is checked for its place on the screen alone.
    if (!button->text || !button->defaultImage) continue;
    auto caption = button->text->contentBounds();
    auto image = button->defaultImage->contentBounds();
    // The distance between the two centres. A caption from 40 to 60 on an image from 20 to 84
    // gives (100 - 104) / 2 = -2, which is over the limit of 1 either way.
    double dx = (caption.xMin + caption.xMax - image.xMin - image.xMax) / 2;
    if (std::abs(dx) > 1) problems.push_back("caption off centre: " + button->sceneName());
    if (!(caption.yMin >= image.yMin && caption.yMax <= image.yMax))
      problems.push_back("caption spills over its button: " + button->sceneName());
  }
  return problems;
}

}  // namespace

TEST(ScreensLayout, EveryScreenAtBothDensities) {
  const char* keep = std::getenv("ZUMBO_SCREENSHOTS");
  engine::TempDir pictures;
  std::string folder = keep ? keep : pictures.path();
  for (double scale : {1.0, 2.0}) {
    for (const auto& shot : shots()) {
      // A new game for each shot and scale, so that no stored win reaches the next picture.
      ScreenFixture f({.mode = engine::RenderMode::Offscreen, .contentScale = scale});
      shot.prepare(f.game);
      auto screen = shot.open(f.game);
      screen->slideIn();
      f.rt.advanceMs(2000);  // the slide, the ad-free drop and the stars' growth have ended
      std::string what = shot.name + " at scale " + std::to_string(static_cast<int>(scale));
      for (const auto& problem : layoutProblems(*screen, f.game.W, f.game.H))
        ADD_FAILURE() << what << ": " << problem;
      // The cast gives null for a screen of another kind. The assertion then ends the whole test,
      // while a layout problem is just noted and the loop goes on.
      auto* board = dynamic_cast<BoardScreen*>(screen.get());
      ASSERT_TRUE(board && board->board) << what;
      // The equality works both ways: a -hd image is required at scale 2 and refused at scale 1.
      EXPECT_EQ(board->board->bitmap()->source().find("-hd") != std::string::npos, scale == 2)
          << what << ": the images of the screen's density";
      std::string file = folder + "/" + shot.name + "@" + std::to_string(int(scale)) + "x.png";
      EXPECT_TRUE(f.rt.screenshot(file)) << file;
    }
  }
}
