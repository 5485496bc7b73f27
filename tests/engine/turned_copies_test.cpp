#include "engine/render/turned_copies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "copy_pictures.h"

using namespace copy_testing;

namespace {

// How the copy is drawn: its modulation, and whether onto an ARGB target texture rather than
// the RGBA32 screen itself.
struct Look {
  SDL_Color modulation{255, 255, 255, 255};
  bool ontoArgb = false;
};

// The copy drawn by SDL's software renderer itself or in one pass, onto a grey screen of the
// view's size at `scale` pixels per point, scaled smoothly as a window scales.
SurfacePtr draw(SDL_Surface* picture, const Copy& c, float scale, bool onePass, bool opaque = false,
                Look look = {}) {
  SoftwareScreen screen(scale, look.ontoArgb);
  SDL_Texture* texture = screen.texture(picture);
  const SDL_Color& m = look.modulation;
  SDL_SetTextureColorMod(texture, m.r, m.g, m.b);
  SDL_SetTextureAlphaMod(texture, m.a);
  engine::TurnedCopies copies;
  if (!onePass || !copies.draw(screen.renderer(),
                               {texture, picture, 1, c.from, c.target, c.angle, c.flip, opaque}))
    SDL_RenderCopyExF(screen.renderer(), texture, &c.from, &c.target, c.angle, nullptr, c.flip);
  return screen.take();
}

// Channel differences over the whole screen: their mean, and the one that 99 % of them stay
// under (the copy's edge, smoothed either way, may differ more).
struct Difference {
  double mean = 0;
  int percentile99 = 0;
};

Difference compare(const SDL_Surface* a, const SDL_Surface* b) {
  std::vector<int> d;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w * 4; ++x)
      d.push_back(std::abs(static_cast<const Uint8*>(a->pixels)[y * a->pitch + x] -
                           static_cast<const Uint8*>(b->pixels)[y * b->pitch + x]));
  double sum = 0;
  for (int v : d) sum += v;
  std::nth_element(d.begin(), d.begin() + d.size() * 99 / 100, d.end());
  return {sum / d.size(), d[d.size() * 99 / 100]};
}

}  // namespace

// The menu's turning picture, a cloud across the corner, a mirrored and a shrunk one: drawn in
// one pass they look as SDL's renderer draws them, at both densities and the large window's.
TEST(TurnedCopies, LookAsTheRendererTurnsThem) {
  SurfacePtr picture = testPicture(400, 400);
  const Copy cases[] = {
      {{0, 0, 400, 400}, {-160, -125, 800, 800}, 33, SDL_FLIP_NONE},  // the menu picture
      {{0, 0, 400, 400}, {300, 150, 400, 400}, -71, SDL_FLIP_NONE},   // off the corner
      {{0, 0, 400, 400}, {100, 40, 200, 200}, 200, SDL_FLIP_VERTICAL},
      {{50, 20, 300, 360}, {150, 60, 90, 110}, 12, SDL_FLIP_HORIZONTAL},  // a piece, shrunk
  };
  for (float scale : {1.0f, 2.0f, 3.375f})
    for (const Copy& c : cases) {
      Difference d = compare(draw(picture.get(), c, scale, false).get(),
                             draw(picture.get(), c, scale, true).get());
      EXPECT_LT(d.mean, 2.0) << "angle " << c.angle << " scale " << scale;
      EXPECT_LE(d.percentile99, 24) << "angle " << c.angle << " scale " << scale;
    }
}

// Modulated (a cloud fading, tinted) and drawn onto an ARGB target, whose order the scratch
// then takes, a turned copy still looks as the renderer draws it.
TEST(TurnedCopies, TakeTheModulationAndTheTargetsOrder) {
  SurfacePtr picture = testPicture(400, 400);
  const Copy cloud{{0, 0, 400, 400}, {300, 150, 400, 400}, -71, SDL_FLIP_NONE};
  for (bool ontoArgb : {false, true})
    for (SDL_Color modulation : {SDL_Color{255, 255, 255, 140}, SDL_Color{200, 120, 255, 255}}) {
      Look look{modulation, ontoArgb};
      Difference d = compare(draw(picture.get(), cloud, 2, false, false, look).get(),
                             draw(picture.get(), cloud, 2, true, false, look).get());
      EXPECT_LT(d.mean, 2.0) << "ARGB " << ontoArgb << " alpha " << int(modulation.a);
      EXPECT_LE(d.percentile99, 24) << "ARGB " << ontoArgb << " alpha " << int(modulation.a);
    }
}

// An opaque picture is copied where it covers all it reaches (the menu's, behind the whole
// screen) and blended where it does not: either way it looks as the blended one does.
TEST(TurnedCopies, CopyAnOpaquePictureAsTheBlendedOne) {
  SurfacePtr picture = testPicture(400, 400);
  const Copy cases[] = {
      {{0, 0, 400, 400}, {-160, -125, 800, 800}, 33, SDL_FLIP_NONE},  // covers the screen
      {{0, 0, 400, 400}, {300, 150, 400, 400}, -71, SDL_FLIP_NONE},   // its corners show
  };
  for (bool ontoArgb : {false, true})
    for (float scale : {2.0f, 3.375f})
      for (const Copy& c : cases) {
        Look look{{255, 255, 255, 255}, ontoArgb};
        Difference d = compare(draw(picture.get(), c, scale, true, false, look).get(),
                               draw(picture.get(), c, scale, true, true, look).get());
        EXPECT_EQ(d.percentile99, 0) << "angle " << c.angle << " scale " << scale;
        EXPECT_LT(d.mean, 0.01) << "angle " << c.angle << " scale " << scale;
      }
}

// Straight copies and a renderer that scales sharply (the offscreen pictures) are left alone;
// one turned wholly out of sight draws nothing.
TEST(TurnedCopies, LeaveOtherCopiesToTheRenderer) {
  SurfacePtr picture = testPicture(100, 100);
  SoftwareScreen screen(1);
  SDL_Texture* texture = screen.texture(picture.get());
  engine::TurnedCopies copies;
  EXPECT_FALSE(copies.draw(
      screen.renderer(),
      {texture, picture.get(), 1, {0, 0, 100, 100}, {10, 10, 50, 50}, 0, SDL_FLIP_NONE}));
  EXPECT_TRUE(copies.draw(
      screen.renderer(),
      {texture, picture.get(), 1, {0, 0, 100, 100}, {900, 10, 50, 50}, 30, SDL_FLIP_NONE}));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  EXPECT_FALSE(copies.draw(
      screen.renderer(),
      {texture, picture.get(), 1, {0, 0, 100, 100}, {10, 10, 50, 50}, 30, SDL_FLIP_NONE}));
}
