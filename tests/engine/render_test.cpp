#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/image_library.h"
#include "engine/testing/test_images.h"
#include "engine/testing/test_runtime.h"

using namespace engine;

namespace {

SDL_Color pixelAt(SDL_Surface* s, int x, int y) {
  auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
  Uint32 value = *reinterpret_cast<Uint32*>(row + x * 4);
  SDL_Color c;
  SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

void expectColor(SDL_Surface* s, int x, int y, int r, int g, int b) {
  SDL_Color c = pixelAt(s, x, y);
  EXPECT_NEAR(c.r, r, 8) << "at " << x << "," << y;
  EXPECT_NEAR(c.g, g, 8) << "at " << x << "," << y;
  EXPECT_NEAR(c.b, b, 8) << "at " << x << "," << y;
}

}  // namespace

TEST(OffscreenRender, DrawsShapesImagesAndNestedTransforms) {
  TempDir scratch;  // a folder of its own: other runs of the suite may be going on
  std::string dir = scratch.path();
  // Red on the left half, green on the right.
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 255, 0, 0, 255));
  SDL_Rect right{16, 0, 16, 16};
  SDL_FillRect(img, &right, SDL_MapRGBA(img->format, 0, 255, 0, 255));
  engine::images().SavePNG(img, (dir + "/split.png").c_str());
  SDL_FreeSurface(img);

  TestRuntime rt({.mode = RenderMode::Offscreen, .resourceDir = dir});
  auto& display = rt.engine().display();
  rt.engine().backgroundColor = {0, 0, 0, 1};
  auto back = display.newRect(nullptr, 0, 0, 100, 100);
  back->fillColor = {0, 0, 1, 1};
  auto group = display.newGroup();
  group->x = 300;
  group->y = 100;
  group->rotation = 180;  // turns the image: green comes to the left
  display.newImage(group.get(), "split.png", 80, 40);
  auto mirrored = display.newImage(nullptr, "split.png", 40, 20);  // flipped, then turned
  mirrored->x = 400;
  mirrored->y = 60;
  mirrored->xScale = -1;
  mirrored->rotation = 90;
  auto skewed = display.newGroup();  // a turn inside an uneven scale cannot be a plain copy
  skewed->xScale = 2;
  skewed->x = 400;
  skewed->y = 270;
  auto leaning = display.newImage(skewed.get(), "split.png", 20, 20);
  leaning->rotation = 45;
  auto faded = display.newRect(nullptr, 200, 200, 50, 50);
  faded->fillColor = {1, 1, 1, 1};
  faded->alpha = 0.5;
  auto glow = display.newCircle(nullptr, 50, 250, 30);
  glow->fillColor = {1, 0, 0, 1};
  auto glow2 = display.newCircle(nullptr, 50, 250, 30);
  glow2->fillColor = {0, 1, 0, 1};
  glow2->blendMode = BlendMode::Add;
  auto line = display.newLine(nullptr, {400, 200}, {460, 200});
  line->width = 6;
  line->color = {1, 1, 0, 1};
  auto hidden = display.newRect(nullptr, 0, 0, 20, 20);
  hidden->isVisible = false;
  hidden->fillColor = {1, 1, 1, 1};

  std::string shot = dir + "/shot.png";
  ASSERT_TRUE(rt.screenshot(shot));
  SDL_Surface* loaded = engine::images().Load(shot.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(s->w, 480);
  EXPECT_EQ(s->h, 320);
  expectColor(s, 5, 5, 0, 0, 255);      // the invisible rect draws nothing
  expectColor(s, 50, 50, 0, 0, 255);    // back rect
  expectColor(s, 150, 50, 0, 0, 0);     // background
  expectColor(s, 280, 100, 0, 255, 0);  // rotated image: green now on the left
  expectColor(s, 320, 100, 255, 0, 0);
  expectColor(s, 400, 50, 0, 255, 0);  // mirrored: green came left, the turn took it up
  expectColor(s, 400, 70, 255, 0, 0);
  expectColor(s, 385, 270, 255, 0, 0);  // the leaning image is stretched wide: red on the left
  expectColor(s, 415, 270, 0, 255, 0);
  expectColor(s, 400, 258, 255, 0, 0);      // above the centre still lies on the red half
  expectColor(s, 225, 225, 128, 128, 128);  // half-transparent white on black
  expectColor(s, 50, 250, 255, 255, 0);     // red + added green
  expectColor(s, 430, 200, 255, 255, 0);    // the line
  expectColor(s, 430, 206, 0, 0, 0);        // just beside it
  SDL_FreeSurface(s);
}

TEST(OffscreenRender, MissingImageGivesNoObject) {
  TestRuntime rt;
  EXPECT_EQ(rt.engine().display().newImage(nullptr, "no-such.png", 10, 10), nullptr);
  EXPECT_EQ(rt.engine().stage().numChildren(), 0);
}

TEST(OffscreenRender, HighDensityScreenshotHasDoubleSize) {
  TestRuntime rt({.mode = RenderMode::Offscreen, .contentScale = 2});
  auto r = rt.engine().display().newRect(nullptr, 0, 0, 240, 160);
  r->fillColor = {1, 0, 0, 1};
  TempDir scratch;
  std::string shot = scratch.file("hd-shot.png");
  ASSERT_TRUE(rt.screenshot(shot));
  SDL_Surface* s = engine::images().Load(shot.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 960);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  expectColor(rgba, 470, 310, 255, 0, 0);
  expectColor(rgba, 490, 330, 0, 0, 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
}

// An engine that draws nothing reads a PNG for its size alone; the pixels come when a picture
// is asked for. A file that is no PNG, or is broken past its header, costs nothing but a trace.
TEST(HeadlessImages, AreDecodedOnlyWhenDrawn) {
  engine::TempDir dir;
  ASSERT_TRUE(engine::writeTestPng(dir.file("box.png"), 30, 20, {{0, 0, 30, 20, 0, 200, 0}}));
  TestRuntime rt({.resourceDir = dir.path()});
  auto bitmap = rt.engine().display().loadBitmap("box.png");
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width(), 30);
  EXPECT_EQ(bitmap->height(), 20);
  auto image = rt.engine().display().newImage(nullptr, "box.png", 480, 320);
  image->x = 240, image->y = 160;
  ASSERT_TRUE(rt.screenshot(dir.file("shot.png")));
  EXPECT_GT(engine::pngPixel(dir.file("shot.png"), 240, 160).g, 150);

  // A PNG cut short after its header is sized, and draws nothing.
  std::string bytes;
  {
    std::ifstream in(dir.file("box.png"), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  dir.write("cut.png", bytes.substr(0, 40));
  auto cut = Bitmap::load(dir.file("cut.png"), true);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->width(), 30);
  EXPECT_EQ(cut->surface(), nullptr);
  dir.write("text.png", "not an image at all");
  EXPECT_EQ(Bitmap::load(dir.file("text.png"), true), nullptr);
}

// Faint glows (explosions, snow) are drawn added: on the software renderer they must brighten
// what lies beneath, never darken it, whether copied plainly, turned, faded or skewed.
TEST(OffscreenRender, AddedFaintImageBrightensWhatLiesBeneath) {
  TempDir scratch;  // a folder of its own: other runs of the suite may be going on
  std::string dir = scratch.path();
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 255, 255, 255, 60));
  engine::images().SavePNG(img, (dir + "/faint.png").c_str());
  SDL_FreeSurface(img);

  for (double density : {1.0, 2.0}) {
    TestRuntime rt({.mode = RenderMode::Offscreen, .contentScale = density, .resourceDir = dir});
    auto& display = rt.engine().display();
    auto back = display.newRect(nullptr, 0, 0, 480, 320);
    back->fillColor = {0.4f, 0.4f, 0.4f, 1};
    struct Case {
      double x, rotation, alpha, xScale, scale;
    };
    const Case cases[] = {{40, 0, 1, 1, 1},     {100, 30, 1, 1, 1},    {160, 0, 0.5, 1, 1},
                          {220, 30, 0.5, 2, 1}, {280, 0, 0.5, 1, 0.5}, {340, 30, 0.3, 1, 2.5},
                          {400, 0, 0.2, 1, 0.3}};
    for (const Case& c : cases) {
      auto glow = display.newImage(nullptr, "faint.png", 40, 40);
      glow->x = c.x;
      glow->y = 100;
      glow->rotation = c.rotation;
      glow->alpha = c.alpha;
      glow->xScale = c.xScale * c.scale;
      glow->yScale = c.scale;
      glow->blendMode = BlendMode::Add;
    }
    std::string shot = dir + "/shot.png";
    ASSERT_TRUE(rt.screenshot(shot));
    SDL_Surface* loaded = engine::images().Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    expectColor(s, 40, static_cast<int>(200 * density), 102, 102, 102);  // the background alone
    for (const Case& c : cases) {
      // 60/255 of white added, halved by the faded ones.
      int lift = static_cast<int>(60 * c.alpha);
      int x = static_cast<int>(c.x * density), y = static_cast<int>(100 * density);
      expectColor(s, x, y, 102 + lift, 102 + lift, 102 + lift);
    }
    SDL_FreeSurface(s);
  }
}
