#include "engine/render/scaled_copies.h"

#include <algorithm>
#include <utility>

#include "engine/render/renderer_kind.h"
#include "engine/render/visible_part.h"

namespace engine {

namespace {

// A copy that crosses the screen's edge is kept whole up to a quarter of the screen; beyond,
// it is cut to the screen each time rather than kept (a backdrop over the whole world would
// take tens of megabytes at a large window's scale).
constexpr double kLargestKeptShare = 0.25;

void mirror(SDL_Surface* surface, SDL_RendererFlip flip) {
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  auto row = [&](int y) { return reinterpret_cast<std::uint32_t*>(pixels + y * surface->pitch); };
  if (flip & SDL_FLIP_HORIZONTAL)
    for (int y = 0; y < surface->h; ++y) std::reverse(row(y), row(y) + surface->w);
  if (flip & SDL_FLIP_VERTICAL)
    for (int y = 0; y < surface->h / 2; ++y)
      std::swap_ranges(row(y), row(y) + surface->w, row(surface->h - 1 - y));
}

// `from` of `pixels`, scaled as SDL's renderer scales it (linearly) into the top left w x h
// of a streaming texture, mirrored by `flip`.
bool fill(SDL_Texture* texture, SDL_Surface* pixels, const SDL_Rect& from, int w, int h,
          SDL_RendererFlip flip) {
  void* locked = nullptr;
  int pitch = 0;
  SDL_Rect area{0, 0, w, h};
  if (SDL_LockTexture(texture, &area, &locked, &pitch) != 0) return false;
  SDL_Surface* into =
      SDL_CreateRGBSurfaceWithFormatFrom(locked, w, h, 32, pitch, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect source = from;
  bool scaled = into && SDL_SoftStretchLinear(pixels, &source, into, nullptr) == 0;
  if (scaled) mirror(into, flip);
  SDL_FreeSurface(into);
  SDL_UnlockTexture(texture);
  return scaled;
}

// The blend and modulation the drawing list gave the picture's own texture.
void sameLook(SDL_Texture* from, SDL_Texture* to) {
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(from, &blend);
  SDL_GetTextureColorMod(from, &r, &g, &b);
  SDL_GetTextureAlphaMod(from, &a);
  SDL_SetTextureBlendMode(to, blend);
  SDL_SetTextureColorMod(to, r, g, b);
  SDL_SetTextureAlphaMod(to, a);
}

bool crosses(const SDL_FRect& target, const SDL_FRect& view) {
  return target.x < view.x || target.y < view.y || target.x + target.w > view.x + view.w ||
         target.y + target.h > view.y + view.h;
}

// Drawn pixel for pixel: SDL sizes a copy by its target times the renderer's scale, cut to
// whole pixels, and copies without scaling when that is the source's size.
bool copyUnscaled(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Texture* look, int w, int h,
                  const SDL_FRect& target) {
  sameLook(look, texture);
  SDL_Rect whole{0, 0, w, h};
  return SDL_RenderCopyF(renderer, texture, &whole, &target) == 0;
}

}  // namespace

ScaledCopies::~ScaledCopies() {
  for (auto& [key, scaled] : m_scaled) SDL_DestroyTexture(scaled.texture);
  for (Cut& c : m_cuts)
    if (c.texture) SDL_DestroyTexture(c.texture);
}

bool ScaledCopies::draw(SDL_Renderer* renderer, const PictureCopy& copy) {
  if (!copy.pixels || copy.pixels->format->format != SDL_PIXELFORMAT_RGBA32 ||
      !isSoftwareRenderer(renderer))
    return false;
  SDL_RendererFlip flip = copy.flip;
  // Turned half round about its centre, a picture is mirrored both ways.
  if (copy.angle == 180)
    flip = static_cast<SDL_RendererFlip>(flip ^ (SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
  else if (copy.angle != 0)
    return false;
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  if (SDL_GetTextureScaleMode(copy.texture, &mode) != 0 || mode == SDL_ScaleModeNearest)
    return false;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  int w = static_cast<int>(copy.target.w * sx), h = static_cast<int>(copy.target.h * sy);
  if (w <= 0 || h <= 0 || (w == copy.from.w && h == copy.from.h && flip == SDL_FLIP_NONE))
    return false;

  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_FRect view{0, 0, static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
  double screen = static_cast<double>(view.w) * sx * view.h * sy;
  if (!crosses(copy.target, view) || static_cast<double>(w) * h <= kLargestKeptShare * screen) {
    SDL_Texture* texture = whole(renderer, copy, w, h, flip);
    return texture && copyUnscaled(renderer, texture, copy.texture, w, h, copy.target);
  }
  auto part = visiblePart(copy.from, copy.target, 0, flip, view);
  if (!part) return true;  // nothing of it can be seen
  int pw = static_cast<int>(part->target.w * sx), ph = static_cast<int>(part->target.h * sy);
  if (pw <= 0 || ph <= 0) return true;
  SDL_Texture* texture = cut(renderer, copy, part->from, pw, ph, flip);
  return texture && copyUnscaled(renderer, texture, copy.texture, pw, ph, part->target);
}

SDL_Texture* ScaledCopies::whole(SDL_Renderer* renderer, const PictureCopy& copy, int w, int h,
                                 SDL_RendererFlip flip) {
  Key key{renderer, copy.bitmap, copy.from.x, copy.from.y, copy.from.w, copy.from.h, w, h, flip};
  auto it = m_scaled.find(key);
  if (it != m_scaled.end()) {
    it->second.used = true;
    return it->second.texture;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!texture) return nullptr;
  if (!fill(texture, copy.pixels, copy.from, w, h, flip)) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  m_scaled[key] = {texture, true};
  return texture;
}

// A cut drawn again just as before (the menus' band) comes from the texture that holds it;
// another takes the texture used longest ago, grown as needed: SDL draws what is queued with
// a texture before it lets it be written again.
SDL_Texture* ScaledCopies::cut(SDL_Renderer* renderer, const PictureCopy& copy,
                               const SDL_Rect& from, int w, int h, SDL_RendererFlip flip) {
  Key key{renderer, copy.bitmap, from.x, from.y, from.w, from.h, w, h, flip};
  ++m_uses;
  for (Cut& c : m_cuts)
    if (c.texture && c.key == key) {
      c.lastUse = m_uses;
      return c.texture;
    }
  Cut& c = *std::min_element(std::begin(m_cuts), std::end(m_cuts),
                             [](const Cut& a, const Cut& b) { return a.lastUse < b.lastUse; });
  if (c.texture && (std::get<0>(c.key) != renderer || w > c.w || h > c.h)) {
    SDL_DestroyTexture(c.texture);
    c = {};
  }
  if (!c.texture) {
    c.texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!c.texture) return nullptr;
    c.w = w;
    c.h = h;
  }
  c.key = {};
  if (!fill(c.texture, copy.pixels, from, w, h, flip)) return nullptr;
  c.key = key;
  c.lastUse = m_uses;
  return c.texture;
}

void ScaledCopies::nextFrame() {
  std::erase_if(m_scaled, [](auto& entry) {
    if (entry.second.used) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  for (auto& [key, scaled] : m_scaled) scaled.used = false;
}

}  // namespace engine
