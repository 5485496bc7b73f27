/*
 * Draws test pictures, and a small screen on which SDL's software renderer draws them into memory.
 * The constructor makes the surface first, then the renderer that writes to it, and perhaps a
 * texture as render target. Drawing becomes readable through shown(), which finishes it and
 * returns the surface, or take(), which also gives that surface away.
 */
#include "copy_pictures.h"

#include <utility>

namespace copy_testing {

namespace {

SurfacePtr gradient(int w, int h, Uint8 stripeAlpha) {
  SurfacePtr s = newSurface(w, h);
  auto* pixels = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Dividing by the size keeps red and green below 255: at w = 100 the last column gets 99 *
      // 255 / 100 = 252.
      Uint8 r = static_cast<Uint8>(x * 255 / w), g = static_cast<Uint8>(y * 255 / h);
      Uint8 b = (x < w / 4 && y < h / 4) ? 255 : 0;
      // Stripes are 7 pixels wide and repeat every 21: columns 0 to 6 take stripeAlpha, 7 to 20
      // are opaque.
      Uint8 a = (x / 7) % 3 == 0 ? stripeAlpha : 255;
      pixels[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, r, g, b, a);
    }
  return s;
}

}  // namespace

SurfacePtr newSurface(int w, int h) {
  return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
}

SurfacePtr testPicture(int w, int h) {
  return gradient(w, h, 255);
}

SurfacePtr stripedPicture(int w, int h) {
  return gradient(w, h, 120);
}

SoftwareScreen::SoftwareScreen(float scale, bool ontoArgb)
    : m_pixels(newSurface(static_cast<int>(kView.w * scale), static_cast<int>(kView.h * scale))) {
  m_renderer = SDL_CreateSoftwareRenderer(m_pixels.get());
  if (ontoArgb) {
    m_target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 m_pixels->w, m_pixels->h);
    SDL_SetRenderTarget(m_renderer, m_target);
  }
  // Set after the target, because SDL keeps a scale for each render target and a new one starts at
  // 1.
  SDL_RenderSetScale(m_renderer, scale, scale);
  clear();
}

SoftwareScreen::~SoftwareScreen() {
  // Textures go before the renderer, since destroying an SDL renderer invalidates its textures.
  // The surface is a member, so it outlasts this body.
  for (SDL_Texture* t : m_textures) SDL_DestroyTexture(t);
  if (m_target) SDL_DestroyTexture(m_target);
  SDL_DestroyRenderer(m_renderer);
}

void SoftwareScreen::clear() {
  SDL_SetRenderDrawColor(m_renderer, 90, 90, 90, 255);
  SDL_RenderClear(m_renderer);
}

SDL_Texture* SoftwareScreen::texture(SDL_Surface* picture) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, picture);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  m_textures.push_back(t);
  return t;
}

const SDL_Surface* SoftwareScreen::shown() {
  // A target texture holds the drawing apart from m_pixels, so it is read back here and converted
  // to RGBA32.
  if (m_target)
    SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, m_pixels->pixels,
                         m_pixels->pitch);
  SDL_RenderPresent(m_renderer);
  return m_pixels.get();
}

SurfacePtr SoftwareScreen::take() {
  shown();
  // Leaves m_pixels empty, so neither shown() nor take() may follow.
  return std::move(m_pixels);
}

}  // namespace copy_testing
