#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/image_library.h"
#include "engine/testing/temp_dir.h"

namespace engine {

/// A filled box of a test image, in pixels.
struct PngBox {
  int x, y, w, h;
  Uint8 r, g, b, a = 255;
};

/// Writes a `width` × `height` PNG, transparent but for `boxes`; false when SDL cannot.
inline bool writeTestPng(const std::string& path, int width, int height,
                         const std::vector<PngBox>& boxes) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  for (const PngBox& b : boxes) {
    SDL_Rect r{b.x, b.y, b.w, b.h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, b.r, b.g, b.b, b.a));
  }
  bool ok = engine::images().SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

/// The colour of pixel (x, y) of a PNG file; all zero when it cannot be read.
inline SDL_Color pngPixel(const std::string& path, int x, int y) {
  SDL_Color c{0, 0, 0, 0};
  SDL_Surface* loaded = engine::images().Load(path.c_str());
  if (!loaded) return c;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return c;
  if (x >= 0 && y >= 0 && x < rgba->w && y < rgba->h) {
    auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
    SDL_GetRGBA(reinterpret_cast<Uint32*>(row)[x], rgba->format, &c.r, &c.g, &c.b, &c.a);
  }
  SDL_FreeSurface(rgba);
  return c;
}

}  // namespace engine
