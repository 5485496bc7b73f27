#include "engine/render/scaled_copies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr SDL_FRect kView{0, 0, 480, 320};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Something different in every corner, a gradient and translucent stripes, so a misplaced,
// mirrored or wrongly blended copy shows.
SurfacePtr testPicture(int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32),
               SDL_FreeSurface);
  auto* pixels = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint8 r = static_cast<Uint8>(x * 255 / w), g = static_cast<Uint8>(y * 255 / h);
      Uint8 b = (x < w / 4 && y < h / 4) ? 255 : 0;
      Uint8 a = (x / 7) % 3 == 0 ? 120 : 255;
      pixels[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, r, g, b, a);
    }
  return s;
}

struct Copy {
  SDL_Rect from;
  SDL_FRect target;
  double angle;
  SDL_RendererFlip flip;
};

// The copies drawn by SDL's software renderer itself, or through the scaled copies, onto a
// grey screen of the view's size at `scale` pixels per point, with linear scaling as a
// window has it.
SurfacePtr draw(const SDL_Surface* picture, const Copy& c, float scale, bool throughCache,
                Uint8 alpha = 255) {
  int w = static_cast<int>(kView.w * scale), h = static_cast<int>(kView.h * scale);
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out.get());
  SDL_RenderSetScale(renderer, scale, scale);
  SDL_SetRenderDrawColor(renderer, 90, 90, 90, 255);
  SDL_RenderClear(renderer);
  SDL_Surface* pixels = const_cast<SDL_Surface*>(picture);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, alpha);
  {
    engine::ScaledCopies copies;
    if (!throughCache ||
        !copies.draw(renderer, {texture, pixels, 1, c.from, c.target, c.angle, c.flip}))
      SDL_RenderCopyExF(renderer, texture, &c.from, &c.target, c.angle, nullptr, c.flip);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  return out;
}

struct Difference {
  int largest = 0;  // of any channel of any pixel
};

Difference compare(const SDL_Surface* a, const SDL_Surface* b) {
  Difference d;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      const auto* p = static_cast<const Uint8*>(a->pixels) + y * a->pitch + 4 * x;
      const auto* q = static_cast<const Uint8*>(b->pixels) + y * b->pitch + 4 * x;
      for (int i = 0; i < 4; ++i) d.largest = std::max(d.largest, std::abs(p[i] - q[i]));
    }
  return d;
}

}  // namespace

// Scaled once to the size drawn, a copy looks exactly as the renderer draws it: inside the
// screen, across its edge, translucent, at a whole and at a broken scale.
TEST(ScaledCopies, DrawWhatTheRendererDraws) {
  SurfacePtr picture = testPicture(200, 150);
  const Copy cases[] = {
      {{0, 0, 200, 150}, {40, 30, 150, 110}, 0, SDL_FLIP_NONE},     // a sprite in view
      {{0, 0, 200, 150}, {-60, 250, 150, 110}, 0, SDL_FLIP_NONE},   // across the corner
      {{20, 10, 120, 100}, {300, 100, 61, 47}, 0, SDL_FLIP_NONE},   // a piece of a sheet
  };
  for (float scale : {2.0f, 3.375f})
    for (Uint8 alpha : {Uint8{255}, Uint8{140}})
      for (const Copy& c : cases) {
        Difference d = compare(draw(picture.get(), c, scale, false, alpha).get(),
                               draw(picture.get(), c, scale, true, alpha).get());
        EXPECT_EQ(d.largest, 0) << "at " << c.target.x << "," << c.target.y << " scale "
                                << scale << " alpha " << int(alpha);
      }
}

// Mirrored or turned half round, the renderer scales the copy twice (to the points, then to
// the pixels) and snaps it to whole points, a blurred picture; scaled once, it is the straight
// copy of the mirrored picture.
TEST(ScaledCopies, MirrorAsSharpAsAStraightCopy) {
  SurfacePtr picture = testPicture(200, 150);
  SurfacePtr mirrored = testPicture(200, 150);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x)
      static_cast<Uint32*>(mirrored->pixels)[y * 200 + x] =
          static_cast<Uint32*>(picture->pixels)[y * 200 + 199 - x];
  const Copy cases[] = {
      {{0, 0, 200, 150}, {40, 30, 100, 75}, 0, SDL_FLIP_HORIZONTAL},
      {{0, 0, 200, 150}, {40, 30, 100, 75}, 180, SDL_FLIP_VERTICAL},  // mirrored left to right
      {{0, 0, 200, 150}, {420, 280, 100, 75}, 180, SDL_FLIP_VERTICAL},  // across the corner
  };
  for (const Copy& c : cases) {
    Copy straight{c.from, c.target, 0, SDL_FLIP_NONE};
    Difference d = compare(draw(mirrored.get(), straight, 2, false).get(),
                           draw(picture.get(), c, 2, true).get());
    EXPECT_EQ(d.largest, 0) << "angle " << c.angle << " flip " << c.flip;
  }
}

// A backdrop stretched far beyond the screen is cut to the screen before it is scaled: it
// looks as the whole one did, but for the fraction of a pixel the cut moves it by.
TEST(ScaledCopies, CutAHugeCopyToTheScreen) {
  SurfacePtr picture = testPicture(64, 48);
  Copy backdrop{{0, 0, 64, 48}, {-300, -200, 1100, 800}, 0, SDL_FLIP_NONE};
  for (float scale : {2.0f, 3.375f}) {
    Difference d = compare(draw(picture.get(), backdrop, scale, false).get(),
                           draw(picture.get(), backdrop, scale, true).get());
    EXPECT_LE(d.largest, 12) << "scale " << scale;
  }
}

// A cut kept from one frame to the next is drawn again only for the same copy, where the copy
// now lies: a backdrop that moves, another picture in its place and one mirrored are each
// drawn as the renderer draws them (but for the fraction of a pixel a cut moves them by, a
// few steps of the sharp stripes' smoothed edges).
TEST(ScaledCopies, KeepACutOnlyForTheSameCopy) {
  SurfacePtr picture = testPicture(400, 300), other = testPicture(300, 400);
  const SDL_Rect whole{0, 0, 400, 300};
  struct Frame {
    const SDL_Surface* picture;
    std::uint64_t bitmap;
    Copy copy;
  };
  const Frame frames[] = {
      {picture.get(), 1, {whole, {-300, -200, 1100, 800}, 0, SDL_FLIP_NONE}},
      {picture.get(), 1, {whole, {-300, -200, 1100, 800}, 0, SDL_FLIP_NONE}},  // kept
      {picture.get(), 1, {whole, {-290, -200, 1100, 800}, 0, SDL_FLIP_NONE}},  // moved
      {picture.get(), 1, {whole, {-100, -200, 1100, 800}, 0, SDL_FLIP_NONE}},  // far
      {other.get(), 2, {{0, 0, 300, 400}, {-290, -200, 1100, 800}, 0, SDL_FLIP_NONE}},
      {picture.get(), 1, {whole, {-300, -200, 1100, 800}, 0, SDL_FLIP_NONE}},  // back again
      {picture.get(), 1, {whole, {-300, -200, 1100, 800}, 0, SDL_FLIP_HORIZONTAL}},
  };
  // One screen and renderer for the frames in a row, as a window has them.
  SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32),
                    SDL_FreeSurface);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.get());
  SDL_RenderSetScale(renderer, 2, 2);
  auto textureOf = [&](SDL_Renderer* r, const SDL_Surface* p) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, const_cast<SDL_Surface*>(p));
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  };
  SDL_Texture* textures[] = {textureOf(renderer, picture.get()), textureOf(renderer, other.get())};
  engine::ScaledCopies kept;
  for (const Frame& f : frames) {
    auto* pixels = const_cast<SDL_Surface*>(f.picture);
    SDL_SetRenderDrawColor(renderer, 90, 90, 90, 255);
    SDL_RenderClear(renderer);
    EXPECT_TRUE(kept.draw(renderer, {textures[f.bitmap - 1], pixels, f.bitmap, f.copy.from,
                                     f.copy.target, f.copy.angle, f.copy.flip}));
    SDL_RenderPresent(renderer);
    kept.nextFrame();
    Difference d = compare(draw(f.picture, f.copy, 2, false).get(), screen.get());
    EXPECT_LE(d.largest, 24) << "at " << f.copy.target.x << " picture " << f.bitmap << " flip "
                             << f.copy.flip;
  }
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
}

// Turned copies, unscaled ones and a renderer that is not SDL's software one are left alone.
TEST(ScaledCopies, LeaveOtherCopiesToTheRenderer) {
  SurfacePtr picture = testPicture(200, 150);
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGBA32),
                 SDL_FreeSurface);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out.get());
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture.get());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  engine::ScaledCopies copies;
  EXPECT_FALSE(copies.draw(renderer, {texture, picture.get(), 1, {0, 0, 200, 150},
                                      {10, 10, 100, 75}, 30, SDL_FLIP_NONE}));
  EXPECT_FALSE(copies.draw(renderer, {texture, picture.get(), 1, {0, 0, 200, 150},
                                      {10, 10, 200, 150}, 0, SDL_FLIP_NONE}));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);  // as the offscreen pictures draw
  EXPECT_FALSE(copies.draw(renderer, {texture, picture.get(), 1, {0, 0, 200, 150},
                                      {10, 10, 100, 75}, 0, SDL_FLIP_NONE}));
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
}
