#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/display/geometry.h"
#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;
struct SDL_Surface;

namespace engine {

class DrawList;

/// Draws in content points on an SDL renderer whose scale maps points to pixels. A frame's
/// drawing reaches the renderer at `finishFrame`, which may find it the same as the last one's.
class Canvas {
 public:
  explicit Canvas(SDL_Renderer* renderer);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  /// Starts the frame with the whole target in one colour.
  void clear(Color color);
  /// Draws the `source` pixels of `bitmap` onto the local box `dest`, mapped by `m`.
  void drawBitmap(const BitmapPtr& bitmap, const Bounds& source, const Bounds& dest,
                  const Affine& m, float alpha, BlendMode blend, Color tint = {});
  /// Fills a convex polygon given in local points, mapped by `m`.
  void fillConvex(std::span<const Point> points, const Affine& m, Color color, float alpha,
                  BlendMode blend);
  /// Strokes a polyline of `width` points; `closed` joins the last point to the first.
  void strokePolyline(std::span<const Point> points, bool closed, double width, const Affine& m,
                      Color color, float alpha, BlendMode blend);
  /// What is drawn from here to `endSoftLayer` is soft (no sharp edges, normally blended): on
  /// SDL's software renderer it is drawn at half the resolution and stretched over the screen,
  /// a quarter of the pixels to blend. Other renderers draw it as it comes.
  /// `additive` for things that add their light (snow) rather than cover what lies below.
  void beginSoftLayer(bool additive = false);
  void endSoftLayer();
  /// Plays the frame's drawing onto the renderer, unless `keepUnchanged` and it draws just what
  /// the last frame drew (the target still shows that); then drops the textures whose bitmaps
  /// are gone. True when it drew.
  bool finishFrame(bool keepUnchanged);
  /// Plays the frame's drawing onto the renderer and forgets it, for a frame not to be shown:
  /// what a first drawing makes (textures, their scaled copies) is then made, and the next
  /// frame is still compared with the last one shown.
  void rehearseFrame();

  SDL_Renderer* renderer() const { return m_renderer; }

 private:
  struct CachedTexture {
    std::weak_ptr<Bitmap> bitmap;
    SDL_Texture* texture;
    bool opaque;  ///< no pixel lets anything through
  };

  const CachedTexture* textureFor(const BitmapPtr& bitmap);
  bool drawSimilar(const CachedTexture& cached, SDL_Surface* pixels, std::uint64_t bitmap,
                   BlendMode blend,
                   const Bounds& source, const Bounds& dest, const Affine& m, SDL_Color c);
  void pruneTextures();

  SDL_Renderer* m_renderer;
  std::unique_ptr<DrawList> m_frame;
  std::unordered_map<const Bitmap*, CachedTexture> m_textures;
  // Scratch buffers reused by every draw call, so drawing allocates nothing per shape.
  std::vector<SDL_Vertex> m_vertices;
  std::vector<int> m_indices;
};

}  // namespace engine
