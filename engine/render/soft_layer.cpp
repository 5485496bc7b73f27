#include "engine/render/soft_layer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/renderer_kind.h"

namespace engine {

namespace {

constexpr float kResolution = 0.5f;

// A channel that blending onto a clear texture left multiplied by its pixel's alpha, divided
// back: a table of every channel and alpha, so that the layer's pixels cost a look-up each.
std::uint8_t unmultiplied(std::uint32_t channel, std::uint32_t alpha) {
  static const auto table = [] {
    std::vector<std::uint8_t> t(256 * 256);
    for (std::uint32_t a = 1; a < 256; ++a)
      for (std::uint32_t c = 0; c < 256; ++c)
        t[a * 256 + c] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
    return t;
  }();
  return table[alpha * 256 + channel];
}

std::uint32_t unmultiplied(std::uint32_t argb) {
  std::uint32_t a = argb >> 24;
  if (a == 0 || a == 255) return argb;
  return (a << 24) | (std::uint32_t{unmultiplied((argb >> 16) & 0xff, a)} << 16) |
         (std::uint32_t{unmultiplied((argb >> 8) & 0xff, a)} << 8) | unmultiplied(argb & 0xff, a);
}

}  // namespace

SoftLayer::~SoftLayer() {
  release();
}

void SoftLayer::release() {
  if (m_target) SDL_DestroyTexture(m_target);
  if (m_shown) SDL_DestroyTexture(m_shown);
  m_target = m_shown = nullptr;
  m_w = m_h = m_fullW = m_fullH = 0;
}

bool SoftLayer::fits(SDL_Renderer* renderer, int w, int h, int fullW, int fullH) {
  if (renderer == m_renderer && w == m_w && h == m_h && fullW == m_fullW && fullH == m_fullH &&
      m_target && m_shown)
    return true;
  release();
  m_renderer = renderer;
  m_target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  m_shown = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              fullW, fullH);
  if (!m_target || !m_shown) {
    release();
    return false;
  }
  SDL_SetTextureBlendMode(m_shown, SDL_BLENDMODE_BLEND);
  m_w = w;
  m_h = h;
  m_fullW = fullW;
  m_fullH = fullH;
  m_pixels.assign(static_cast<std::size_t>(w) * h, 0);
  m_column.resize(fullW);
  for (int x = 0; x < fullW; ++x) m_column[x] = x * w / fullW;
  return true;
}

bool SoftLayer::begin(SDL_Renderer* renderer, bool additive) {
  m_active = false;
  m_additive = additive;
  if (!isSoftwareRenderer(renderer) || SDL_GetRenderTarget(renderer)) return false;
  SDL_RenderGetScale(renderer, &m_scaleX, &m_scaleY);
  SDL_RenderGetViewport(renderer, &m_viewport);
  int fullW = static_cast<int>(std::lround(m_viewport.w * m_scaleX));
  int fullH = static_cast<int>(std::lround(m_viewport.h * m_scaleY));
  int w = static_cast<int>(std::ceil(fullW * kResolution));
  int h = static_cast<int>(std::ceil(fullH * kResolution));
  if (w <= 0 || h <= 0 || !fits(renderer, w, h, fullW, fullH)) return false;
  if (SDL_SetRenderTarget(renderer, m_target) != 0) return false;
  SDL_RenderSetScale(renderer, m_scaleX * kResolution, m_scaleY * kResolution);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, additive ? 255 : 0);
  SDL_RenderClear(renderer);
  m_active = true;
  return true;
}

void SoftLayer::end(SDL_Renderer* renderer) {
  if (!m_active) return;
  m_active = false;
  bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, m_pixels.data(),
                                   m_w * 4) == 0;
  SDL_SetRenderTarget(renderer, nullptr);  // the screen's scale and viewport come back
  if (!read) return;
  std::optional<SDL_Rect> area = stretch();
  if (!area) return;  // nothing was drawn into it
  SDL_SetTextureBlendMode(m_shown, m_additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  // Exactly its own size on the screen, so the renderer blends it without stretching it (a
  // little over, as the renderer rounds the place and size down).
  SDL_FRect over{(area->x + 0.01f) / m_scaleX, (area->y + 0.01f) / m_scaleY,
                 (area->w + 0.25f) / m_scaleX, (area->h + 0.25f) / m_scaleY};
  SDL_RenderCopyF(renderer, m_shown, &*area, &over);
}

// What the layer holds: the box of its pixels that change what lies below (clouds cover the
// top of a level, not all of the screen), in pixels of the full size.
std::optional<SDL_Rect> SoftLayer::drawnBox() const {
  const std::uint32_t empty = m_additive ? 0xff000000u : 0u;
  const std::uint32_t mask = m_additive ? 0x00ffffffu : 0xff000000u;
  int x0 = m_w, x1 = 0, y0 = m_h, y1 = 0;
  for (int y = 0; y < m_h; ++y) {
    const std::uint32_t* row = &m_pixels[static_cast<std::size_t>(y) * m_w];
    int first = 0, last = m_w;
    while (first < m_w && (row[first] & mask) == (empty & mask)) ++first;
    if (first == m_w) continue;
    while ((row[last - 1] & mask) == (empty & mask)) --last;
    x0 = std::min(x0, first), x1 = std::max(x1, last), y0 = std::min(y0, y), y1 = y + 1;
  }
  if (y1 <= y0) return std::nullopt;
  // The full-size pixels whose half-size pixel lies in the box.
  auto fullFirst = [](int i, int full, int half) { return (i * full + half - 1) / half; };
  SDL_Rect box{fullFirst(x0, m_fullW, m_w), fullFirst(y0, m_fullH, m_h), 0, 0};
  box.w = std::min(m_fullW, fullFirst(x1, m_fullW, m_w)) - box.x;
  box.h = std::min(m_fullH, fullFirst(y1, m_fullH, m_h)) - box.y;
  if (box.w <= 0 || box.h <= 0) return std::nullopt;
  return box;
}

// Each pixel of the half-size layer, its colour divided back, onto the four (or so) pixels of
// the full size that it covers, within the box of what it holds; that box.
std::optional<SDL_Rect> SoftLayer::stretch() {
  std::optional<SDL_Rect> box = drawnBox();
  if (!box) return std::nullopt;
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(m_shown, &*box, &locked, &pitch) != 0) return std::nullopt;
  const int halfX0 = m_column[box->x], halfX1 = m_column[box->x + box->w - 1] + 1;
  const int halfY0 = box->y * m_h / m_fullH, halfY1 = (box->y + box->h - 1) * m_h / m_fullH + 1;
  if (!m_additive)
    for (int y = halfY0; y < halfY1; ++y) {
      std::uint32_t* row = &m_pixels[static_cast<std::size_t>(y) * m_w];
      std::transform(row + halfX0, row + halfX1, row + halfX0,
                     static_cast<std::uint32_t (*)(std::uint32_t)>(unmultiplied));
    }
  for (int y = box->y; y < box->y + box->h; ++y) {
    const std::uint32_t* from = &m_pixels[static_cast<std::size_t>(y * m_h / m_fullH) * m_w];
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) +
                                                (y - box->y) * pitch);
    for (int x = box->x; x < box->x + box->w; ++x) to[x - box->x] = from[m_column[x]];
  }
  SDL_UnlockTexture(m_shown);
  return box;
}

}  // namespace engine
