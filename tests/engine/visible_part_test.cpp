#include "engine/render/visible_part.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "copy_pictures.h"

using engine::visiblePart;
using namespace copy_testing;

namespace {

// The largest difference of any channel between the copy drawn whole and drawn as its visible
// part, on a software renderer of the view's size at `scale` pixels per point.
int largestDifference(const SDL_Rect& from, const SDL_FRect& target, double angle,
                      SDL_RendererFlip flip, float scale) {
  SurfacePtr picture = testPicture(400, 400);
  int w = static_cast<int>(kView.w * scale), h = static_cast<int>(kView.h * scale);
  auto draw = [&](bool whole) {
    SurfacePtr out = newSurface(w, h);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out.get());
    SDL_RenderSetScale(renderer, scale, scale);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture.get());
    if (whole) {
      SDL_RenderCopyExF(renderer, texture, &from, &target, angle, nullptr, flip);
    } else if (auto part = visiblePart(from, target, angle, flip, kView)) {
      SDL_RenderCopyExF(renderer, texture, &part->from, &part->target, angle, &part->centre, flip);
    }
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    return out;
  };
  SurfacePtr whole = draw(true), cut = draw(false);
  int largest = 0;
  auto* a = static_cast<Uint8*>(whole->pixels);
  auto* b = static_cast<Uint8*>(cut->pixels);
  for (int i = 0; i < whole->pitch * h; ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

}  // namespace

// The menu's turning picture and a big cloud, drawn as a cut-down piece, look as drawn whole:
// turned either way, mirrored, larger than the view, off its edge, at both densities.
TEST(VisiblePart, DrawsWhatTheWholeCopyDraws) {
  const Copy cases[] = {
      {{0, 0, 400, 400}, {-160, -125, 800, 800}, 33, SDL_FLIP_NONE},  // the menu picture
      {{0, 0, 400, 400}, {-160, -125, 800, 800}, -147.5, SDL_FLIP_NONE},
      {{0, 0, 400, 400}, {300, 150, 400, 400}, 71, SDL_FLIP_HORIZONTAL},  // off the corner
      {{50, 20, 300, 360}, {-400, -300, 1200, 1000}, 12, SDL_FLIP_VERTICAL},
      {{0, 0, 400, 400}, {100, 40, 200, 200}, 200, SDL_FLIP_NONE},  // wholly in view
  };
  for (float scale : {1.0f, 2.0f})
    for (const Copy& c : cases)
      EXPECT_LE(largestDifference(c.from, c.target, c.angle, c.flip, scale), 8)
          << "angle " << c.angle << " flip " << c.flip << " scale " << scale;
}

TEST(VisiblePart, CutsAHugeCopyToTheViewAndDropsOneOutOfSight) {
  SDL_Rect from{0, 0, 400, 400};
  // Ten times the view, turned a little: the piece is a small part of the source.
  auto part = visiblePart(from, {-2000, -2000, 4800, 4800}, 5, SDL_FLIP_NONE, kView);
  ASSERT_TRUE(part);
  EXPECT_LT(part->from.w * part->from.h, 400 * 400 / 20);
  // Wholly in view: the whole copy.
  part = visiblePart(from, {100, 50, 100, 100}, 45, SDL_FLIP_NONE, kView);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->from.w, 400);
  EXPECT_EQ(part->from.h, 400);
  // Far off to the right, turned: nothing reaches the view.
  EXPECT_FALSE(visiblePart(from, {900, 100, 100, 100}, 30, SDL_FLIP_NONE, kView));
  // Nothing to draw.
  EXPECT_FALSE(visiblePart({0, 0, 0, 10}, {0, 0, 10, 10}, 30, SDL_FLIP_NONE, kView));
}
