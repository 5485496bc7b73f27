#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/scaled_copies.h"

namespace engine {

/// SDL's software renderer turns a copy by scaling the source into a temporary picture of the
/// copy's whole size, turning all of that into another the size of its bounding box, and only
/// then clipping it to the screen: a drifting cloud, a snowflake or the menu's turning rays
/// cost several times the pixels they show, in three passes. Here a turned copy is drawn in one
/// pass over the pixels of the screen it covers: each one samples the picture where it lands
/// (bilinearly, on colours weighted by their cover, so that soft edges keep their colour), into
/// a scratch picture that the renderer then lays on the screen pixel for pixel, with the blend
/// and modulation of the picture's texture. Software renderer only; other copies are left alone.
class TurnedCopies {
 public:
  TurnedCopies() = default;
  ~TurnedCopies();
  TurnedCopies(const TurnedCopies&) = delete;
  TurnedCopies& operator=(const TurnedCopies&) = delete;

  /// Draws the turned copy; false when it is left to the renderer.
  bool draw(SDL_Renderer* renderer, const PictureCopy& copy);

 private:
  struct Box {
    int x0, y0, x1, y1;  // screen pixels, the end ones excluded
  };

  SDL_Texture* scratch(SDL_Renderer* renderer, int w, int h);
  void release();

  SDL_Texture* m_scratch = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  int m_w = 0, m_h = 0;
};

}  // namespace engine
