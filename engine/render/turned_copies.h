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
/// a scratch picture, modulated as the picture's texture is and in the screen's channel order
/// (a window's ARGB, which SDL blends several times faster than RGBA with a modulation),
/// that the renderer then lays on the screen pixel for pixel with the texture's blend.
/// Software renderer only; other copies are left alone.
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

  SDL_Texture* scratch(SDL_Renderer* renderer, int w, int h, std::uint32_t format);
  void release();

  SDL_Texture* m_scratch = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  std::uint32_t m_format = 0;
  int m_w = 0, m_h = 0;
};

}  // namespace engine
