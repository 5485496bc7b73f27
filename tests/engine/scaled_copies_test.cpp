#include "engine/render/scaled_copies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "copy_pictures.h"

using namespace copy_testing;

namespace {

// The copies drawn by SDL's software renderer itself, or through the scaled copies, onto a
// grey screen of the view's size at `scale` pixels per point, with linear scaling as a
// window has it.
SurfacePtr draw(const SDL_Surface* picture, const Copy& c, float scale, bool throughCache,
                Uint8 alpha = 255) {
  SoftwareScreen screen(scale);
  SDL_Surface* pixels = const_cast<SDL_Surface*>(picture);
  SDL_Texture* texture = screen.texture(pixels);
  SDL_SetTextureAlphaMod(texture, alpha);
  engine::ScaledCopies copies;
  if (!throughCache ||
      !copies.draw(screen.renderer(), {texture, pixels, 1, c.from, c.target, c.angle, c.flip}))
    SDL_RenderCopyExF(screen.renderer(), texture, &c.from, &c.target, c.angle, nullptr, c.flip);
  return screen.take();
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
  SurfacePtr picture = stripedPicture(200, 150);
  const Copy cases[] = {
      {{0, 0, 200, 150}, {40, 30, 150, 110}, 0, SDL_FLIP_NONE},    // a sprite in view
      {{0, 0, 200, 150}, {-60, 250, 150, 110}, 0, SDL_FLIP_NONE},  // across the corner
      {{20, 10, 120, 100}, {300, 100, 61, 47}, 0, SDL_FLIP_NONE},  // a piece of a sheet
  };
  for (float scale : {2.0f, 3.375f})
    for (Uint8 alpha : {Uint8{255}, Uint8{140}})
      for (const Copy& c : cases) {
        Difference d = compare(draw(picture.get(), c, scale, false, alpha).get(),
                               draw(picture.get(), c, scale, true, alpha).get());
        EXPECT_EQ(d.largest, 0) << "at " << c.target.x << "," << c.target.y << " scale " << scale
                                << " alpha " << int(alpha);
      }
}

// Mirrored or turned half round, the renderer scales the copy twice (to the points, then to
// the pixels) and snaps it to whole points, a blurred picture; scaled once, it is the straight
// copy of the mirrored picture.
TEST(ScaledCopies, MirrorAsSharpAsAStraightCopy) {
  SurfacePtr picture = stripedPicture(200, 150);
  SurfacePtr mirrored = stripedPicture(200, 150);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x)
      static_cast<Uint32*>(mirrored->pixels)[y * 200 + x] =
          static_cast<Uint32*>(picture->pixels)[y * 200 + 199 - x];
  const Copy cases[] = {
      {{0, 0, 200, 150}, {40, 30, 100, 75}, 0, SDL_FLIP_HORIZONTAL},
      {{0, 0, 200, 150}, {40, 30, 100, 75}, 180, SDL_FLIP_VERTICAL},    // mirrored left to right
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
  SurfacePtr picture = stripedPicture(64, 48);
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
  SurfacePtr picture = stripedPicture(400, 300), other = stripedPicture(300, 400);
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
  SoftwareScreen screen(2);
  SDL_Texture* textures[] = {screen.texture(picture.get()), screen.texture(other.get())};
  engine::ScaledCopies kept;
  for (const Frame& f : frames) {
    auto* pixels = const_cast<SDL_Surface*>(f.picture);
    screen.clear();
    EXPECT_TRUE(kept.draw(screen.renderer(), {textures[f.bitmap - 1], pixels, f.bitmap, f.copy.from,
                                              f.copy.target, f.copy.angle, f.copy.flip}));
    const SDL_Surface* shown = screen.shown();
    kept.nextFrame();
    Difference d = compare(draw(f.picture, f.copy, 2, false).get(), shown);
    EXPECT_LE(d.largest, 24) << "at " << f.copy.target.x << " picture " << f.bitmap << " flip "
                             << f.copy.flip;
  }
}

// Turned copies, unscaled ones and a renderer that is not SDL's software one are left alone.
TEST(ScaledCopies, LeaveOtherCopiesToTheRenderer) {
  SurfacePtr picture = stripedPicture(200, 150);
  SoftwareScreen screen(1);
  SDL_Texture* texture = screen.texture(picture.get());
  engine::ScaledCopies copies;
  EXPECT_FALSE(copies.draw(
      screen.renderer(),
      {texture, picture.get(), 1, {0, 0, 200, 150}, {10, 10, 100, 75}, 30, SDL_FLIP_NONE}));
  EXPECT_FALSE(copies.draw(
      screen.renderer(),
      {texture, picture.get(), 1, {0, 0, 200, 150}, {10, 10, 200, 150}, 0, SDL_FLIP_NONE}));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);  // as the offscreen pictures draw
  EXPECT_FALSE(copies.draw(
      screen.renderer(),
      {texture, picture.get(), 1, {0, 0, 200, 150}, {10, 10, 100, 75}, 0, SDL_FLIP_NONE}));
}
