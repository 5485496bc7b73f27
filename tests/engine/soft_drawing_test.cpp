// How the canvas saves the software renderer work: soft things drawn at half resolution, and
// opaque pictures copied instead of blended. Both must look as drawn plainly.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/render/canvas.h"

using namespace engine;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr newSurface(int w, int h) {
  return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
}

void put(SDL_Surface* s, int x, int y, SDL_Color c) {
  static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
      SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
}

SDL_Color at(SDL_Surface* s, int x, int y) {
  SDL_Color c;
  SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &c.r, &c.g, &c.b,
              &c.a);
  return c;
}

// A white cloud: opaque in the middle, fading to nothing at its rim.
BitmapPtr cloud() {
  SurfacePtr s = newSurface(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      double r = std::hypot(x - 31.5, y - 31.5) / 32;
      put(s.get(), x, y, {255, 240, 220, static_cast<Uint8>(255 * std::clamp(1 - r, 0.0, 1.0))});
    }
  return std::make_shared<Bitmap>(s.release(), "cloud");
}

// A frame drawn by `draw` on a software renderer of 480 x 320 points at two pixels a point.
SurfacePtr picture(const std::function<void(Canvas&)>& draw) {
  SurfacePtr out = newSurface(960, 640);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out.get());
  SDL_RenderSetScale(renderer, 2, 2);
  {
    Canvas canvas(renderer);
    canvas.clear({0.2, 0.4, 0.9, 1});
    draw(canvas);
    canvas.finishFrame(false);
  }
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  return out;
}

}  // namespace

TEST(SoftDrawing, CloudsAtHalfResolutionLookAsDrawnInFull) {
  BitmapPtr image = cloud();
  auto clouds = [&](Canvas& canvas) {
    for (int i = 0; i < 4; ++i)
      canvas.drawBitmap(image, {0, 0, 64, 64}, {-32, -32, 32, 32},
                        Affine::translate(90 + 100 * i, 100 + 40 * i) * Affine::rotate(25.0 * i) *
                            Affine::scale(2.5, 2.5),
                        0.3f + 0.2f * i, BlendMode::Normal);
  };
  SurfacePtr full = picture(clouds);
  SurfacePtr soft = picture([&](Canvas& canvas) {
    canvas.beginSoftLayer();
    clouds(canvas);
    canvas.endSoftLayer();
  });
  long long total = 0;
  int largest = 0;
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 960; ++x) {
      SDL_Color a = at(full.get(), x, y), b = at(soft.get(), x, y);
      for (int d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
        total += std::abs(d);
        largest = std::max(largest, std::abs(d));
      }
    }
  EXPECT_LT(static_cast<double>(total) / (960 * 640 * 3), 1.5) << "on average";
  EXPECT_LT(largest, 40) << "anywhere";
  // Where a cloud is thick it shows as thick, not darkened by the layer's blending.
  SDL_Color middle = at(soft.get(), 2 * 390, 2 * 220);
  EXPECT_GT(middle.r, 200);
}

// Snow adds its light: in its layer, started black, the flakes add up and are then added onto
// what lies below.
TEST(SoftDrawing, AddedLightAtHalfResolutionLooksAsAddedInFull) {
  BitmapPtr image = cloud();
  auto flakes = [&](Canvas& canvas) {
    for (int i = 0; i < 6; ++i)
      canvas.drawBitmap(image, {0, 0, 64, 64}, {-32, -32, 32, 32},
                        Affine::translate(60 + 60 * i, 120 + 10 * i) * Affine::rotate(15.0 * i),
                        0.5f, BlendMode::Add);
  };
  SurfacePtr full = picture(flakes);
  SurfacePtr soft = picture([&](Canvas& canvas) {
    canvas.beginSoftLayer(true);
    flakes(canvas);
    canvas.endSoftLayer();
  });
  long long total = 0;
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 960; ++x) {
      SDL_Color a = at(full.get(), x, y), b = at(soft.get(), x, y);
      total += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
  EXPECT_LT(static_cast<double>(total) / (960 * 640 * 3), 1.5);
  SDL_Color lit = at(soft.get(), 2 * 60, 2 * 120), sky = at(soft.get(), 5, 600);
  EXPECT_GT(lit.r, sky.r + 100) << "a flake brightens the sky";
  EXPECT_EQ(sky.b, at(full.get(), 5, 600).b) << "and leaves the rest as it was";
}

TEST(SoftDrawing, AnOpaquePictureIsCopiedAndATranslucentOneStillBlends) {
  SurfacePtr opaque = newSurface(4, 4), holed = newSurface(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      put(opaque.get(), x, y, {250, 10, 10, 255});
      put(holed.get(), x, y, {250, 10, 10, 255});
    }
  put(holed.get(), 0, 0, {250, 10, 10, 0});  // one clear pixel in a corner
  BitmapPtr solid = std::make_shared<Bitmap>(opaque.release(), "solid");
  BitmapPtr hole = std::make_shared<Bitmap>(holed.release(), "hole");
  SurfacePtr shot = picture([&](Canvas& canvas) {
    canvas.drawBitmap(solid, {0, 0, 4, 4}, {0, 0, 40, 40}, Affine{}, 1, BlendMode::Normal);
    canvas.drawBitmap(hole, {0, 0, 4, 4}, {0, 0, 40, 40}, Affine::translate(100, 0), 1,
                      BlendMode::Normal);
    canvas.drawBitmap(solid, {0, 0, 4, 4}, {0, 0, 40, 40}, Affine::translate(200, 0), 0.5f,
                      BlendMode::Normal);
  });
  EXPECT_EQ(at(shot.get(), 10, 10).r, 250);
  EXPECT_EQ(at(shot.get(), 200 + 10, 10).b, 230) << "the clear corner lets the sky through";
  EXPECT_EQ(at(shot.get(), 200 + 60, 60).r, 250);
  SDL_Color half = at(shot.get(), 400 + 10, 10);
  EXPECT_NEAR(half.r, (250 + 51) / 2, 3) << "drawn half faded, it blends";
}
