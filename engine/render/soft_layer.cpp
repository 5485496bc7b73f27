#include "engine/render/soft_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer_kind.h"

namespace engine {

namespace {

constexpr float kResolution = 0.5f;

// A colour that blending onto a clear texture left multiplied by its alpha, divided back.
std::uint32_t unmultiplied(std::uint32_t argb) {
  std::uint32_t a = argb >> 24;
  if (a == 0 || a == 255) return argb;
  auto channel = [&](int shift) {
    std::uint32_t c = (argb >> shift) & 0xff;
    return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
  };
  return (a << 24) | channel(16) | channel(8) | channel(0);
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
  m_fullPixels.assign(static_cast<std::size_t>(fullW) * fullH, 0);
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
  stretch();
  SDL_SetTextureBlendMode(m_shown, m_additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_UpdateTexture(m_shown, nullptr, m_fullPixels.data(), m_fullW * 4);
  // Exactly its own size on the screen, so the renderer blends it without stretching it (a
  // little over, as the renderer rounds the size down).
  SDL_FRect over{0, 0, (m_fullW + 0.25f) / m_scaleX, (m_fullH + 0.25f) / m_scaleY};
  SDL_RenderCopyF(renderer, m_shown, nullptr, &over);
}

// Each pixel of the half-size layer, its colour divided back, onto the four (or so) pixels of
// the full size that it covers.
void SoftLayer::stretch() {
  if (!m_additive) std::transform(m_pixels.begin(), m_pixels.end(), m_pixels.begin(), unmultiplied);
  for (int y = 0; y < m_fullH; ++y) {
    const std::uint32_t* from = &m_pixels[static_cast<std::size_t>(y * m_h / m_fullH) * m_w];
    std::uint32_t* to = &m_fullPixels[static_cast<std::size_t>(y) * m_fullW];
    for (int x = 0; x < m_fullW; ++x) to[x] = from[x * m_w / m_fullW];
  }
}

}  // namespace engine
