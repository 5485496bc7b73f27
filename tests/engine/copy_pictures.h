#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

// What the tests of the software renderer's own copies (scaled, turned, cut to the view) draw
// with: their pictures, the copy, and the screen SDL's software renderer draws on.
namespace copy_testing {

constexpr SDL_FRect kView{0, 0, 480, 320};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// An RGBA32 surface of `w` × `h` pixels.
SurfacePtr newSurface(int w, int h);

/// A gradient with a blue corner, so that a misplaced, turned or mirrored copy shows.
SurfacePtr testPicture(int w, int h);
/// The same with translucent stripes, so that a wrongly blended copy shows too.
SurfacePtr stripedPicture(int w, int h);

/// One copy of a picture: its part `from`, drawn onto `target` in points, turned and mirrored.
struct Copy {
  SDL_Rect from;
  SDL_FRect target;
  double angle;
  SDL_RendererFlip flip;
};

/// SDL's software renderer on a grey screen of the view's size at `scale` pixels per point,
/// or on an ARGB target texture of that size (as the half-resolution layer and a window's
/// screen lie) rather than the RGBA32 screen itself.
class SoftwareScreen {
 public:
  explicit SoftwareScreen(float scale, bool ontoArgb = false);
  ~SoftwareScreen();
  SoftwareScreen(const SoftwareScreen&) = delete;
  SoftwareScreen& operator=(const SoftwareScreen&) = delete;

  SDL_Renderer* renderer() const { return m_renderer; }
  /// Fills the screen with its grey.
  void clear();
  /// The picture as this renderer's texture, blended and scaled smoothly as a window scales
  /// it; it lives as long as the screen.
  SDL_Texture* texture(SDL_Surface* picture);
  /// What the screen shows, all drawing done.
  const SDL_Surface* shown();
  /// The same, taken from the screen: for a screen that draws once.
  SurfacePtr take();

 private:
  SurfacePtr m_pixels;
  SDL_Renderer* m_renderer = nullptr;
  SDL_Texture* m_target = nullptr;
  std::vector<SDL_Texture*> m_textures;
};

}  // namespace copy_testing
