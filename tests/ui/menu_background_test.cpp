/*
 * Checks the picture behind the menus: the order and place of its parts, the turning image, the
 * loading sign with its captions, and the splash that has to look the same. Each test builds a
 * fresh fixture and background and reads the parts directly. Time moves only when a test runs
 * ticks, so the rotation can be compared with exact numbers.
 */
#include "ui/menu_background.h"

#include <gtest/gtest.h>

#include "menu_fixture.h"

using namespace zumbo;

namespace {

// Gives the part of the path after the last slash. An empty pointer gives an empty name, so a
// missing image shows up as a failed comparison and not as a crash.
std::string imageName(const std::shared_ptr<engine::Image>& image) {
  if (!image) return "";
  const auto& source = image->bitmap()->source();
  return source.substr(source.rfind('/') + 1);
}

TEST(MenuBackground, PartsLieFromTheTurningPictureUpToTheMasks) {
  MenuFixture f;
  MenuBackground bg(f.game);
  // The turning picture, the overlay and the loading sign, then the four masks, which must come
  // last to cover what sticks out.
  ASSERT_EQ(bg.group->numChildren(), 7);
  EXPECT_EQ(bg.group->child(1), bg.bg_image);
  EXPECT_EQ(bg.group->child(2), bg.bg_overlay);
  EXPECT_EQ(bg.group->child(3), bg.loadingImage);
  EXPECT_EQ(imageName(bg.bg_image), "menu_ani-bg.png");
  EXPECT_EQ(bg.bg_image->x, 240);
  EXPECT_EQ(bg.bg_image->y, 275);
  EXPECT_EQ(bg.bg_overlay->width(), 580);
  EXPECT_EQ(bg.bg_overlay->y, 160);
  EXPECT_FALSE(bg.loadingImage->isVisible);
  // The masks cover everything around the content area and nothing of it.
  engine::Bounds content{0, 0, 480, 320};
  for (const auto& mask : {bg.topPlatform, bg.bottomPlatform, bg.leftPlatform, bg.rightPlatform}) {
    auto b = mask->contentBounds();
    // Side masks are deep in width and long in height; for the top and bottom ones it is the other
    // way round.
    bool side = mask == bg.leftPlatform || mask == bg.rightPlatform;
    bool outside = b.yMax <= content.yMin || b.yMin >= content.yMax || b.xMax <= content.xMin ||
                   b.xMin >= content.xMax;
    EXPECT_TRUE(outside);
    EXPECT_EQ(side ? b.width() : b.height(), 400) << "deep";
    EXPECT_GE(side ? b.height() : b.width(), 320) << "long";
    EXPECT_EQ(mask->fillColor.r, 0);
  }
}

TEST(MenuBackground, ThePictureTurnsAFewDegreesASecondUntilDestroyed) {
  MenuFixture f;
  // Counted before the background exists, so that destroy can be shown to take away exactly the
  // listeners it added.
  auto listeners = f.rt.engine().frameListeners().size();
  MenuBackground bg(f.game);
  f.rt.ticks(30);
  // Nine degrees after 30 ticks is 0.3 degrees a tick.
  EXPECT_NEAR(bg.bg_image->rotation, 9, 1e-9);
  bg.destroy();
  EXPECT_EQ(f.rt.engine().frameListeners().size(), listeners);
  EXPECT_TRUE(bg.group->isRemoved());
  // More ticks after destroy must leave the angle at 9; the test's bg still holds the image, so it
  // can be read.
  f.rt.ticks(3);
  EXPECT_NEAR(bg.bg_image->rotation, 9, 1e-9);
  // A second destroy has to be harmless.
  bg.destroy();
}

TEST(MenuBackground, LoadingCaptionsReplaceEachOther) {
  MenuFixture f;
  MenuBackground bg(f.game);
  bg.setLoadingText(2);
  auto first = bg.loadingImage_text;
  bg.setLoadingText(4);
  EXPECT_TRUE(first->isRemoved());
  EXPECT_EQ(imageName(bg.loadingImage_text), "menu_loading-ani_1-4.png");
  // Children count from 1, so the index numChildren() is the topmost one.
  EXPECT_EQ(bg.group->child(bg.group->numChildren()), bg.loadingImage_text) << "above the rest";
  bg.showLoading();
  EXPECT_TRUE(bg.loadingImage->isVisible);
  bg.hideLoading();
  EXPECT_FALSE(bg.loadingImage->isVisible);
  EXPECT_FALSE(bg.loadingImage_text->isRemoved()) << "hiding the sign keeps the caption";
  auto last = bg.loadingImage_text;
  // There is no caption for 5, nor for 0 below. The old caption still goes and the pointer becomes
  // empty.
  bg.setLoadingText(5);
  EXPECT_TRUE(last->isRemoved());
  EXPECT_FALSE(bg.loadingImage_text);
  bg.setLoadingText(0);
  EXPECT_FALSE(bg.loadingImage_text);
}

TEST(MenuBackground, TheSplashPutsTheSameImagesInTheSamePlaces) {
  MenuFixture f;
  auto splash = showSplash(f.game, nullptr);
  MenuBackground bg(f.game);
  bg.setLoadingText(4);
  ASSERT_EQ(splash.size(), 4u);
  // Listed in the order in which showSplash returns its images, since the loop compares them by
  // index.
  const std::shared_ptr<engine::Image> twins[] = {bg.bg_image, bg.bg_overlay, bg.loadingImage,
                                                  bg.loadingImage_text};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(imageName(splash[i]), imageName(twins[i]));
    EXPECT_EQ(splash[i]->x, twins[i]->x);
    EXPECT_EQ(splash[i]->y, twins[i]->y);
    EXPECT_EQ(splash[i]->width(), twins[i]->width());
  }
}

}  // namespace
