#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// Draws soft, normally blended things (big drifting clouds, smoke) at half the resolution on
/// SDL's software renderer, whose blending of large translucent images costs far more than
/// anything else a level draws: they go into a texture of half the size, which is then
/// stretched over the screen. Blending onto a clear texture leaves colours multiplied by their
/// cover, so they are divided back before the texture is laid over what is below; the
/// stretching is done here, since the renderer's own blends a stretched image slowly.
/// On other renderers it does nothing: what it would hold is drawn as it comes.
class SoftLayer {
 public:
  SoftLayer() = default;
  ~SoftLayer();
  SoftLayer(const SoftLayer&) = delete;
  SoftLayer& operator=(const SoftLayer&) = delete;

  /// Sends the drawing that follows into the layer; false when the renderer draws it directly.
  /// An `additive` layer holds light added to what lies below (snow): it starts black and
  /// opaque and is added onto the screen as it is.
  bool begin(SDL_Renderer* renderer, bool additive = false);
  /// Lays the layer over the screen and sends the drawing back there.
  void end(SDL_Renderer* renderer);

 private:
  bool fits(SDL_Renderer* renderer, int w, int h, int fullW, int fullH);
  void release();
  std::optional<SDL_Rect> drawnBox() const;
  std::optional<SDL_Rect> stretch();

  SDL_Renderer* m_renderer = nullptr;
  SDL_Texture* m_target = nullptr;          // drawn into, at half the resolution
  SDL_Texture* m_shown = nullptr;           // laid over the screen: full size, colours divided back
  std::vector<std::uint32_t> m_pixels;      // the target's, read back
  std::vector<int> m_column;                // the half-size column of each full-size one
  int m_w = 0, m_h = 0, m_fullW = 0, m_fullH = 0;
  bool m_active = false;
  bool m_additive = false;
  float m_scaleX = 1, m_scaleY = 1;
  SDL_Rect m_viewport{};
};

}  // namespace engine
