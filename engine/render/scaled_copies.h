#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace engine {

/// One copy of a picture onto the renderer, as a frame's drawing list holds it.
struct PictureCopy {
  SDL_Texture* texture = nullptr;
  SDL_Surface* pixels = nullptr;  ///< the texture's picture, as loaded
  std::uint64_t bitmap = 0;       ///< tells the picture from a later one at the same address
  SDL_Rect from{};
  SDL_FRect target{};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  bool opaque = false;  ///< no pixel of the picture lets anything through
};

/// SDL's software renderer scales a copy into a temporary picture the size of its whole target
/// each time it draws it, and for a copy that crosses the screen's edge, or one mirrored, it
/// scales (and turns) the whole of it before it clips: a backdrop stretched over the world, or
/// the dense pictures drawn at 1.69 times on a large window, cost far more than the pixels they
/// show. Here a straight copy (or one turned half round) is scaled and mirrored once to the
/// size it lands at and kept while it is drawn, so the renderer copies it pixel for pixel; one
/// too big to keep that crosses the screen's edge is cut to what can reach the screen first,
/// then scaled, with a margin round the screen; the last few such cuts are kept and drawn
/// again while what the screen shows of the copy lies within them (the menus' band, a
/// backdrop the view scrolls over). Other renderers, turned copies and unscaled ones are left
/// to the renderer.
class ScaledCopies {
 public:
  ScaledCopies() = default;
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  /// Draws the copy from a scaled picture (with the texture's blend and modulation); false
  /// when it is left to the renderer.
  bool draw(SDL_Renderer* renderer, const PictureCopy& copy);
  /// Drops the pictures the frame did not draw.
  void nextFrame();

 private:
  // The renderer, picture, part, size, mirroring and format of a scaled copy.
  using Key =
      std::tuple<SDL_Renderer*, std::uint64_t, int, int, int, int, int, int, int, std::uint32_t>;
  struct Scaled {
    SDL_Texture* texture = nullptr;
    bool used = true;
  };

  SDL_Texture* whole(SDL_Renderer* renderer, const PictureCopy& copy, int w, int h,
                     SDL_RendererFlip flip);
  struct Cut {
    Key key{};  // the whole copy's
    SDL_Texture* texture = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::uint32_t format = 0;
    int w = 0, h = 0;  // the texture's room
    SDL_Rect part{};   // of the copy's source, scaled into the texture's top left pw x ph
    int pw = 0, ph = 0;
    std::uint64_t lastUse = 0;
  };

  const Cut* keptCut(const Key& key, const SDL_Rect& needed);
  const Cut* cut(const Key& key, const PictureCopy& copy, const SDL_Rect& part, int pw, int ph);

  std::map<Key, Scaled> m_scaled;
  Cut m_cuts[4];  // textures for cut copies, each holding the last cut drawn into it
  std::uint64_t m_uses = 0;
};

}  // namespace engine
