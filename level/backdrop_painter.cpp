#include "level/backdrop_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/system/print_debug.h"

namespace zumbo {

namespace {

using Pixel = std::uint32_t;

Pixel* row(SDL_Surface* surface, int y) {
  return reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

// The colour between two RGBA pixels, `k` of the way from `a` to `b`, made opaque.
Pixel mix(Pixel a, Pixel b, double k, const SDL_PixelFormat* format) {
  Uint8 ar, ag, ab, aa, br, bg, bb, ba;
  SDL_GetRGBA(a, format, &ar, &ag, &ab, &aa);
  SDL_GetRGBA(b, format, &br, &bg, &bb, &ba);
  auto lerp = [k](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * k)); };
  return SDL_MapRGBA(format, lerp(ar, br), lerp(ag, bg), lerp(ab, bb), 255);
}

// Each row of `into` takes the colour of the sky's first column at the same height, as the
// stretched image would show it.
void fillWithSky(SDL_Surface* into, SDL_Surface* sky) {
  for (int y = 0; y < into->h; ++y) {
    double at = (y + 0.5) * sky->h / into->h - 0.5;
    int above = std::clamp(static_cast<int>(std::floor(at)), 0, sky->h - 1);
    int below = std::min(above + 1, sky->h - 1);
    Pixel colour =
        mix(row(sky, above)[0], row(sky, below)[0], std::clamp(at - above, 0.0, 1.0), into->format);
    std::fill_n(row(into, y), into->w, colour);
  }
}

// Lays `from` (of the same size as `area`) over the opaque `into` at `area`, `alpha` (0 to
// 256) times as opaque as it is: straight alpha, in RGBA byte order, clipped to `into`.
void blend(SDL_Surface* into, const SDL_Surface* from, SDL_Rect area, unsigned alpha) {
  int x0 = std::max(0, -area.x), y0 = std::max(0, -area.y);
  int x1 = std::min(area.w, into->w - area.x), y1 = std::min(area.h, into->h - area.y);
  for (int y = y0; y < y1; ++y) {
    const auto* src = static_cast<const std::uint8_t*>(from->pixels) + y * from->pitch;
    auto* dst = static_cast<std::uint8_t*>(into->pixels) + (area.y + y) * into->pitch;
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* s = src + 4 * x;
      std::uint8_t* d = dst + 4 * (area.x + x);
      unsigned a = s[3] * alpha >> 8;
      if (a == 0) continue;
      for (int c = 0; c < 3; ++c)
        d[c] = static_cast<std::uint8_t>((s[c] * a + d[c] * (255 - a)) / 255);
    }
  }
}

// Blends `picture` over `into` at `target` (pixels), scaled there linearly when its size
// differs, `alpha` times as opaque as it is.
void stamp(SDL_Surface* into, SDL_Surface* picture, SDL_Rect target, double alpha) {
  if (target.w <= 0 || target.h <= 0 || picture->format->format != SDL_PIXELFORMAT_RGBA32) return;
  SDL_Surface* sized = picture;
  if (picture->w != target.w || picture->h != target.h) {
    sized = SDL_CreateRGBSurfaceWithFormat(0, target.w, target.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sized || SDL_SoftStretchLinear(picture, nullptr, sized, nullptr) != 0) {
      SDL_FreeSurface(sized);
      return;
    }
  }
  blend(into, sized, target, static_cast<unsigned>(std::lround(std::clamp(alpha, 0.0, 1.0) * 256)));
  if (sized != picture) SDL_FreeSurface(sized);
}

// The picture of `name`, read once: the standard and the dense one are kept apart, since the
// screen's density may change between two levels.
SDL_Surface* pictureOf(engine::Display& display, DecorationArt& art, std::string_view name) {
  std::string key = std::string(name) + (display.assets().isHighDensity() ? " (dense)" : "");
  auto it = art.find(key);
  if (it == art.end()) it = art.emplace(key, display.loadBitmap(std::string(name))).first;
  return it->second ? it->second->surface() : nullptr;
}

SDL_Rect pixelsOf(const decoration::Stamp& s, double density) {
  int left = static_cast<int>(std::lround(s.left * density));
  int top = static_cast<int>(std::lround(s.top * density));
  return {left, top, static_cast<int>(std::lround((s.left + s.width) * density)) - left,
          static_cast<int>(std::lround((s.top + s.height) * density)) - top};
}

}  // namespace

engine::BitmapPtr paintBackdrop(engine::Display& display, DecorationArt& art,
                                const std::string& sky, double width, double height, double density,
                                std::span<const decoration::Stamp> stamps) {
  SDL_Surface* skyPixels = pictureOf(display, art, sky);
  if (!skyPixels || skyPixels->format->format != SDL_PIXELFORMAT_RGBA32 || skyPixels->h < 1) {
    engine::print_debug::print_d("backdrop: the sky " + sky + " cannot be read; none is painted");
    return nullptr;
  }
  int w = static_cast<int>(std::ceil(width * density));
  int h = static_cast<int>(std::ceil(height * density));
  SDL_Surface* into = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!into) {
    engine::print_debug::print_d("backdrop: no memory for " + std::to_string(w) + " x " +
                                 std::to_string(h) + " pixels; the sky stays plain");
    return nullptr;
  }
  fillWithSky(into, skyPixels);
  for (const decoration::Stamp& s : stamps) {
    if (SDL_Surface* pixels = pictureOf(display, art, s.image))
      stamp(into, pixels, pixelsOf(s, density), s.alpha);
  }
  return std::make_shared<engine::Bitmap>(into, "backdrop of " + sky);
}

}  // namespace zumbo
