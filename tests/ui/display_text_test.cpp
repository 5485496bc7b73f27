/*
 * Checks how displayText stacks the layers of one caption in a group: which layers the flags add,
 * where they stand, how right alignment holds and which font is used. The tests read the group
 * through layers(), whose order is the drawing order, so the first text is the lowest and the last
 * is the main one.
 */
#include "game/display_text.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/testing/test_runtime.h"

using namespace zumbo;
using engine::Text;

namespace {

std::vector<std::shared_ptr<Text>> layers(const engine::Group& group) {
  std::vector<std::shared_ptr<Text>> texts;
  for (const auto& child : group.children())
    if (auto text = std::dynamic_pointer_cast<Text>(child)) texts.push_back(text);
  return texts;
}

TEST(DisplayText, DecorationsAddShadowAndOutlineLayersBelowTheText) {
  engine::TestRuntime rt;
  auto& display = rt.engine().display();
  EXPECT_EQ(layers(*displayText(display, "PAUSE", 100, 50, 20)).size(), 1u);
  EXPECT_EQ(layers(*displayText(display, "PAUSE", 100, 50, 20, false, true)).size(), 2u);
  // The outline adds eight texts to the main one; with the shadow that makes the ten below.
  EXPECT_EQ(layers(*displayText(display, "PAUSE", 100, 50, 20, true, false)).size(), 9u);

  auto group = displayText(display, "PAUSE", 100, 50, 20, true, true);
  auto texts = layers(*group);
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(group->parent(), nullptr) << "the caller places the group";
  EXPECT_EQ(rt.engine().stage().numChildren(), 0);
  // The shadow stands 3 right of and 2 below the place asked for, 100, 50.
  EXPECT_EQ(texts.front()->x, 103);
  EXPECT_EQ(texts.front()->y, 52);
  EXPECT_EQ(texts.back()->x, 100);
  EXPECT_EQ(texts.back()->y, 50);
  EXPECT_EQ(texts.back()->color.r, 1);
  std::set<std::pair<double, double>> outline;
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
    EXPECT_EQ(texts[i]->color.r, 0) << i;
    EXPECT_EQ(texts[i]->text(), "PAUSE");
    // Index 0 is the shadow. Offsets go into a set, so two outline layers on the same spot would
    // leave fewer than eight.
    if (i > 0) outline.insert({texts[i]->x - 100, texts[i]->y - 50});
  }
  EXPECT_EQ(outline.size(), 8u);
  EXPECT_EQ(outline.count({0, 0}), 0u);
}

TEST(DisplayText, RightAlignedLayersEndAtTheirX) {
  engine::TestRuntime rt;
  auto group = displayText(rt.engine().display(), "SCORE", 255, 100, 18, true, true,
                           engine::TextAlign::Right);
  rt.engine().stage().insert(group);
  for (const auto& text : layers(*group)) {
    ASSERT_GT(text->width(), 0);
    EXPECT_NEAR(text->contentBounds().xMax, text->x, 1e-9);
    // The outline may reach 1 left of 255, and the shadow's 3 to the right gives the upper limit,
    // 258.
    EXPECT_GE(text->x, 254);
    EXPECT_LE(text->x, 258);
  }
  // A longer text keeps the right edge where it was.
  auto white = layers(*group).back();
  white->setText("SCORE 12,345");
  EXPECT_NEAR(white->contentBounds().xMax, 255, 1e-9);
}

}  // namespace

TEST(DisplayText, TextsDrawInTheDisplayFontTheGameRegisters) {
  engine::TestRuntime rt;
  auto& display = rt.engine().display();
  registerGameFonts(display.fonts(), rt.engine().system().resources());
  auto text = layers(*displayText(display, "PAUSE", 100, 50, 20)).front();
  auto inDisplayFont = display.newText(nullptr, "PAUSE", 0, 0, kDisplayFont, 20);
  auto inSystemFont = display.newText(nullptr, "PAUSE", 0, 0, engine::FontLibrary::kSystem, 20);
  // Text and size are equal, so the width tells the fonts apart.
  EXPECT_EQ(text->width(), inDisplayFont->width());
  EXPECT_NE(text->width(), inSystemFont->width());
}
