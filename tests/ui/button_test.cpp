/*
 * Drives a button with touches on a test runtime and checks its caption layers, its pressed look
 * and its callbacks; the last test checks labels. Tests take options from counting(), change some
 * and hand them to make(), which places the button where the touches aim. A touch is followed by a
 * tick before its effect is checked, and releases add up in m_releases, which the tests compare.
 */
#include "ui/button.h"

#include <gtest/gtest.h>

#include "game/game.h"
#include "engine/testing/test_runtime.h"
#include "ui/label.h"

using namespace zumbo;
using engine::TouchPhase;

namespace {

class ButtonTest : public ::testing::Test {
 protected:
  // Overwrites x and y, so a caller's own position is lost. The options come by value: a test can
  // change its copy afterwards and build a second button from it.
  ButtonPtr make(ButtonOptions options) {
    options.x = 240;
    options.y = 160;
    return newButton(m_game, nullptr, std::move(options));
  }
  ButtonOptions counting() {
    auto o = imageButton("menu_button_1-1.png", "menu_button_1-2.png", 294, 35);
    o.onRelease = [this](const engine::TouchEvent&) {
      ++m_releases;
      return true;
    };
    return o;
  }
  bool pressedShown(const Button& b) {
    return b.overImage->isVisible && !b.defaultImage->isVisible;
  }

  engine::TestRuntime m_rt;
  // Declared after m_rt, since it is built from that runtime's engine and must go before it.
  Game m_game{m_rt.engine()};
  int m_releases = 0;
};

TEST_F(ButtonTest, CaptionIsShadowOutlineAndTextAtDoubleSizeHalved) {
  auto o = counting();
  o.text = "PLAY";
  o.size = 18;
  o.offset = 2;
  o.textColor = {255, 0, 0, 255};
  auto button = make(o);
  // Two images, then ten texts: one shadow, eight outline layers and the main text. child() counts
  // from one, so the texts are children 3 to 12.
  ASSERT_EQ(button->numChildren(), 2 + 10);
  EXPECT_EQ(button->child(1), button->defaultImage);
  EXPECT_EQ(button->child(2), button->overImage);
  EXPECT_EQ(button->child(3), button->shadow) << "shadow lowest";
  EXPECT_EQ(button->child(12), button->text) << "main layer on top";
  EXPECT_EQ(button->shadow->x, 3);
  EXPECT_EQ(button->shadow->y, 4);
  EXPECT_EQ(button->text->y, 2);
  EXPECT_EQ(button->text->color.r, 1);
  EXPECT_EQ(button->text->color.g, 0);
  for (const auto& layer : button->outline) {
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->color.r, 0);
    // Distances are summed around the main text's place, 0, 2: a layer at 1, 3 gives 1 + 1 = 2 and
    // passes, one at 2, 3 gives 3 and fails.
    EXPECT_LE(std::abs(layer->x) + std::abs(layer->y - 2), 2);
    EXPECT_EQ(layer->xScale, 0.5);
  }
  EXPECT_EQ(button->text->xScale, 0.5);
  EXPECT_EQ(button->text->yScale, 0.5);
  EXPECT_EQ(button->sceneName(), "PLAY");
}

TEST_F(ButtonTest, SetTextReplacesEveryLayerAndTheOutlineOptionDropsTheOutline) {
  auto o = counting();
  o.text = "ONE";
  auto button = make(o);
  button->setText("TWO");
  EXPECT_EQ(button->numChildren(), 12);
  for (const auto& child : button->children())
    if (auto t = std::dynamic_pointer_cast<engine::Text>(child)) {
      EXPECT_EQ(t->text(), "TWO");
    }

  o.outline = false;  // present with any value: no outline
  auto plain = make(o);
  EXPECT_EQ(plain->numChildren(), 2 + 2);
  // The outline's slots stay but hold null, so code walking them must check for that.
  EXPECT_FALSE(plain->outline[0]);
  EXPECT_TRUE(plain->shadow);

  auto bare = make(counting());
  EXPECT_EQ(bare->numChildren(), 2);
  EXPECT_EQ(bare->sceneName(), "menu_button_1-1.png");
}

TEST_F(ButtonTest, PressShowsTheOverImageWhileTheTouchStaysInside) {
  auto button = make(counting());
  EXPECT_FALSE(button->overImage->isVisible);
  m_rt.touch(TouchPhase::Began, 240, 160);
  m_rt.ticks(1);
  EXPECT_TRUE(pressedShown(*button));
  EXPECT_TRUE(button->isFocus);
  // 90 below the centre is outside a button 35 high, yet the touch stays with it: the move back to
  // 250, 165 is only 10 and 5 off centre.
  m_rt.touch(TouchPhase::Moved, 240, 250);
  m_rt.ticks(1);
  EXPECT_FALSE(pressedShown(*button));
  m_rt.touch(TouchPhase::Moved, 250, 165);
  m_rt.ticks(1);
  EXPECT_TRUE(pressedShown(*button)) << "coming back shows the press again";
  m_rt.touch(TouchPhase::Ended, 250, 165);
  m_rt.ticks(1);
  EXPECT_EQ(m_releases, 1);
  EXPECT_FALSE(button->isFocus);
  EXPECT_FALSE(button->overImage->isVisible);
}

TEST_F(ButtonTest, ATouchEndingOutsideCallsNothing) {
  auto button = make(counting());
  m_rt.touch(TouchPhase::Began, 240, 160);
  m_rt.ticks(1);
  m_rt.touch(TouchPhase::Ended, 10, 10);
  m_rt.ticks(1);
  EXPECT_EQ(m_releases, 0);
  EXPECT_TRUE(button->defaultImage->isVisible);
  EXPECT_FALSE(button->overImage->isVisible);
  // The edge counts as inside.
  double right = button->contentBounds().xMax;
  m_rt.touch(TouchPhase::Began, 240, 160);
  m_rt.ticks(1);
  m_rt.touch(TouchPhase::Ended, right, 160);
  m_rt.ticks(1);
  EXPECT_EQ(m_releases, 1);
}

TEST_F(ButtonTest, SingleUseMultiClickAndEventButtonsOverThreeTaps) {
  struct Case {
    const char* name;
    bool multiClick;
    bool onEvent;
    int releases;
  };
  for (const auto& c : {Case{"single use", false, false, 1}, Case{"multiClick", true, false, 3},
                        Case{"onEvent", false, true, 3}}) {
    m_releases = 0;
    int presses = 0;
    auto o = counting();
    o.multiClick = c.multiClick;
    o.id = "b";
    // counting() has set onRelease as well, so a count of exactly 3 also shows that onEvent takes
    // its place; if both ran on a release, the count would be higher.
    if (c.onEvent)
      o.onEvent = [&](const ButtonEvent& e) {
        EXPECT_EQ(e.id, "b");
        (e.phase == "press" ? presses : m_releases)++;
        return true;
      };
    auto button = make(o);
    for (int i = 0; i < 3; ++i) m_rt.tap(240, 160);
    EXPECT_EQ(m_releases, c.releases) << c.name;
    if (c.onEvent) {
      EXPECT_EQ(presses, 3);
    }
    // A spent single-use button does not even show its press.
    m_rt.touch(TouchPhase::Began, 240, 160);
    m_rt.ticks(1);
    EXPECT_EQ(pressedShown(*button), c.releases == 3) << c.name;
    m_rt.touch(TouchPhase::Ended, 240, 160);
    m_rt.ticks(1);
    // Without this the button would stay at 240, 160, where the next case puts its own.
    button->removeSelf();
  }
}

TEST_F(ButtonTest, DenseScreensGetTheHdImages) {
  engine::TestRuntime dense({.contentScale = 2});
  Game game(dense.engine());
  auto button =
      newButton(game, nullptr, imageButton("menu_button_1-1.png", "menu_button_1-2.png", 294, 35));
  EXPECT_NE(button->defaultImage->bitmap()->source().find("menu_button_1-1-hd.png"),
            std::string::npos);
  EXPECT_EQ(button->defaultImage->width(), 294) << "shown at its size in points";
  auto plain = make(counting());
  EXPECT_EQ(plain->defaultImage->bitmap()->source().find("-hd"), std::string::npos);
}

TEST_F(ButtonTest, LabelsAlignInTheirBoxAndColourMissingChannelsFully) {
  auto right = newLabel(m_game, nullptr,
                        {.bounds = LabelBounds{10, 0, 100, 0}, .text = "Score", .align = "right"});
  auto text = right->textObject();
  // Text x is its centre, so adding half the width gives the right edge: the box starts at 10 and
  // is 100 wide, hence 110.
  EXPECT_NEAR(text->x + text->width() / 2, 110, 1e-9);
  EXPECT_NEAR(text->y, text->height() / 2, 1e-9);
  right->setText("A much longer score");
  EXPECT_NEAR(text->x + text->width() / 2, 110, 1e-9) << "re-aligned";

  auto left = newLabel(m_game, nullptr,
                       {.bounds = LabelBounds{10, 20, 100, 0}, .text = "x", .align = "left"});
  EXPECT_NEAR(left->textObject()->x - left->textObject()->width() / 2, 10, 1e-9);
  auto centred = newLabel(m_game, nullptr,
                          {.bounds = LabelBounds{10, 20, 100, 0}, .text = "x", .align = "middle"});
  EXPECT_EQ(centred->textObject()->x, 60);
  // Two channels are given: 0 and 128 are divided by 255, while the missing blue and alpha become
  // 1.
  centred->setTextColor(0, 128);
  EXPECT_EQ(centred->textObject()->color.r, 0);
  EXPECT_FLOAT_EQ(centred->textObject()->color.g, 128 / 255.0f);
  EXPECT_EQ(centred->textObject()->color.b, 1);
  EXPECT_EQ(centred->textObject()->color.a, 1);

  // A label without bounds makes no text object, so setText finds nothing to change and has to
  // cope with that.
  auto empty = newLabel(m_game, nullptr, {.text = "ignored"});
  EXPECT_EQ(empty->numChildren(), 0);
  empty->setText("nothing happens");
  EXPECT_EQ(empty->numChildren(), 0);
}

}  // namespace
