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
// A cut reaches this share of the screen's size beyond each of its edges.
constexpr float kCutMargin = 0.125f;

void mirror(SDL_Surface* surface, SDL_RendererFlip flip) {
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  auto row = [&](int y) { return reinterpret_cast<std::uint32_t*>(pixels + y * surface->pitch); };
  if (flip & SDL_FLIP_HORIZONTAL)
    for (int y = 0; y < surface->h; ++y) std::reverse(row(y), row(y) + surface->w);
  if (flip & SDL_FLIP_VERTICAL)
    for (int y = 0; y < surface->h / 2; ++y)
      std::swap_ranges(row(y), row(y) + surface->w, row(surface->h - 1 - y));
}

// RGBA32 pixels into the ARGB order of a screen that SDL blends them onto fastest.
void swapRedAndBlue(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 y * surface->pitch);
    toArgbOrder(row, row, surface->w);
  }
}

// `from` of `pixels`, scaled as SDL's renderer scales it (linearly) into the top left w x h
// of a streaming texture of `format`, mirrored by `flip`.
bool fill(SDL_Texture* texture, SDL_Surface* pixels, const SDL_Rect& from, int w, int h,
          SDL_RendererFlip flip, std::uint32_t format) {
  void* locked = nullptr;
  int pitch = 0;
  SDL_Rect area{0, 0, w, h};
  if (SDL_LockTexture(texture, &area, &locked, &pitch) != 0) return false;
  SDL_Surface* into =
      SDL_CreateRGBSurfaceWithFormatFrom(locked, w, h, 32, pitch, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect source = from;
  bool scaled = into && SDL_SoftStretchLinear(pixels, &source, into, nullptr) == 0;
  if (scaled) mirror(into, flip);
  if (scaled && inArgbOrder(format)) swapRedAndBlue(into);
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

// Where `part` of the copy's source lands within its target, mirrored as the copy is.
SDL_FRect landing(const SDL_Rect& from, const SDL_FRect& target, SDL_RendererFlip flip,
                  const SDL_Rect& part) {
  auto side = [](int start, int length, int partStart, int partLength, bool mirrored) {
    double low = static_cast<double>(partStart - start) / length;
    double size = static_cast<double>(partLength) / length;
    return std::pair{mirrored ? 1 - low - size : low, size};
  };
  auto [x, w] = side(from.x, from.w, part.x, part.w, flip & SDL_FLIP_HORIZONTAL);
  auto [y, h] = side(from.y, from.h, part.y, part.h, flip & SDL_FLIP_VERTICAL);
  return {static_cast<float>(target.x + x * target.w), static_cast<float>(target.y + y * target.h),
          static_cast<float>(w * target.w), static_cast<float>(h * target.h)};
}

// A copy drawn without blending (an opaque sky) is kept in the very format of what it lands
// on, which SDL copies row by row; a blended one in that order with alpha.
std::uint32_t formatFor(SDL_Renderer* renderer, SDL_Texture* look) {
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(look, &blend);
  return blend == SDL_BLENDMODE_NONE ? targetFormat(renderer) : sameOrderFormat(renderer);
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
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
  auto needed = visiblePart(copy.from, copy.target, 0, flip, view);
  if (!needed) return true;  // nothing of it can be seen
  const Key key{renderer, copy.bitmap, copy.from.x, copy.from.y, copy.from.w, copy.from.h,
                w, h, flip, formatFor(renderer, copy.texture)};
  const Cut* kept = keptCut(key, needed->from);
  if (!kept) {
    // Cut with a margin round the screen, so that a backdrop the view scrolls over is cut
    // again only once the view has moved that far.
    const SDL_FRect around{view.x - kCutMargin * view.w, view.y - kCutMargin * view.h,
                           view.w * (1 + 2 * kCutMargin), view.h * (1 + 2 * kCutMargin)};
    auto part = visiblePart(copy.from, copy.target, 0, flip, around);
    if (!part) return true;
    int pw = static_cast<int>(part->target.w * sx), ph = static_cast<int>(part->target.h * sy);
    if (pw <= 0 || ph <= 0) return true;
    kept = cut(key, copy, part->from, pw, ph);
    if (!kept) return false;
  }
  // Where the kept part lands now, a hair over its size as SDL rounds the size down.
  SDL_FRect at = landing(copy.from, copy.target, flip, kept->part);
  at.w = (kept->pw + 0.25f) / sx, at.h = (kept->ph + 0.25f) / sy;
  return copyUnscaled(renderer, kept->texture, copy.texture, kept->pw, kept->ph, at);
}

SDL_Texture* ScaledCopies::whole(SDL_Renderer* renderer, const PictureCopy& copy, int w, int h,
                                 SDL_RendererFlip flip) {
  const std::uint32_t format = formatFor(renderer, copy.texture);
  Key key{renderer, copy.bitmap, copy.from.x, copy.from.y, copy.from.w, copy.from.h, w, h, flip,
          format};
  auto it = m_scaled.find(key);
  if (it != m_scaled.end()) {
    it->second.used = true;
    return it->second.texture;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!texture) return nullptr;
  if (!fill(texture, copy.pixels, copy.from, w, h, flip, format)) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  m_scaled[key] = {texture, true};
  return texture;
}

// A cut of the copy (the same picture, part, size and mirroring) that holds `needed`.
const ScaledCopies::Cut* ScaledCopies::keptCut(const Key& key, const SDL_Rect& needed) {
  ++m_uses;
  for (Cut& c : m_cuts)
    if (c.texture && c.key == key && contains(c.part, needed)) {
      c.lastUse = m_uses;
      return &c;
    }
  return nullptr;
}

// `part` of the copy scaled to pw x ph, into the texture used longest ago, grown as needed: SDL
// draws what is queued with a texture before it lets it be written again.
const ScaledCopies::Cut* ScaledCopies::cut(const Key& key, const PictureCopy& copy,
                                           const SDL_Rect& part, int pw, int ph) {
  SDL_Renderer* renderer = std::get<0>(key);
  const std::uint32_t format = std::get<9>(key);
  Cut& c = *std::min_element(std::begin(m_cuts), std::end(m_cuts),
                             [](const Cut& a, const Cut& b) { return a.lastUse < b.lastUse; });
  if (c.texture && (c.renderer != renderer || c.format != format || pw > c.w || ph > c.h)) {
    SDL_DestroyTexture(c.texture);
    c = {};
  }
  if (!c.texture) {
    c.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, pw, ph);
    if (!c.texture) return nullptr;
    c = {.key = {}, .texture = c.texture, .renderer = renderer, .format = format, .w = pw, .h = ph};
  }
  c.key = {};
  if (!fill(c.texture, copy.pixels, part, pw, ph, static_cast<SDL_RendererFlip>(std::get<8>(key)),
            format))
    return nullptr;
  c.key = key;
  c.part = part;
  c.pw = pw;
  c.ph = ph;
  c.lastUse = m_uses;
  return &c;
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
