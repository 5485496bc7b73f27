#include "engine/render/canvas.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/render/draw_list.h"
#include "engine/render/renderer_kind.h"

namespace engine {

namespace {

// Clamping comes before scaling because tints and alphas outside 0 to 1 would wrap in a Uint8. The
// alpha is the colour's own times the caller's: 1 * 0.5 gives 127.5, rounded to 128.
SDL_Color toSdl(Color c, float alpha) {
  auto channel = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

SDL_BlendMode toSdl(BlendMode blend) {
  return blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// A picture with no translucent pixel (a sky) is copied, not blended: the software renderer
// blends many times slower than it copies.
bool isOpaque(SDL_Surface* surface) {
  // Without an alpha mask the format has no translucency, so the scan is skipped. A null surface
  // counts as not opaque.
  if (!surface || !surface->format->Amask) return surface != nullptr;
  // Pixels that cannot be read count as translucent, which costs only the slower blend.
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y)
    for (int x = 0; x < surface->w && opaque; ++x) {
      Uint32 pixel = 0;
      const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                        x * surface->format->BytesPerPixel;
      std::memcpy(&pixel, at, surface->format->BytesPerPixel);
      opaque = (pixel & surface->format->Amask) == surface->format->Amask;
    }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

// The software renderer keeps a texture in its picture's format and blends it onto a window's
// ARGB half as slowly again when the channels lie in another order (RGBA32, as pictures
// load): there the texture is made in the window's order.
SDL_Texture* textureInScreenOrder(SDL_Renderer* renderer, SDL_Surface* surface) {
  const std::uint32_t format = sameOrderFormat(renderer);
  if (!surface || surface->format->format == format || !isSoftwareRenderer(renderer))
    return SDL_CreateTextureFromSurface(renderer, surface);
  // Reordered straight into the texture's own pixels, in one pass as quick as the copy it
  // replaces: SDL's conversion added milliseconds to a level's first frame.
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_MUSTLOCK(surface) || surface->format->format != SDL_PIXELFORMAT_RGBA32 ||
      SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    return SDL_CreateTextureFromSurface(renderer, surface);
  }
  for (int y = 0; y < surface->h; ++y)
    toArgbOrder(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(
                    surface->pixels) + y * surface->pitch),
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch),
                surface->w);
  SDL_UnlockTexture(texture);
  return texture;
}

SDL_Vertex vertex(Point p, SDL_Color c, float u = 0, float v = 0) {
  return {{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {u, v}};
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer)
    : m_renderer(renderer), m_frame(std::make_unique<DrawList>()) {}

Canvas::~Canvas() {
  // Textures belong to their renderer, so the canvas must be destroyed before it.
  for (auto& [key, cached] : m_textures) SDL_DestroyTexture(cached.texture);
}

void Canvas::clear(Color color) {
  m_frame->clear(toSdl(color, 1));
}

void Canvas::beginSoftLayer(bool additive) {
  m_frame->beginSoftLayer(additive);
}

void Canvas::endSoftLayer() {
  m_frame->endSoftLayer();
}

bool Canvas::finishFrame(bool keepUnchanged) {
  // The comparison has to come before nextFrame, which makes this frame the previous one. Pruning
  // waits until after play because recorded calls hold bare texture pointers.
  bool draw = !keepUnchanged || !m_frame->sameAsPrevious();
  if (draw) m_frame->play(m_renderer);
  m_frame->nextFrame();
  pruneTextures();
  return draw;
}

void Canvas::rehearseFrame() {
  m_frame->play(m_renderer);
  m_frame->discard();
}

const Canvas::CachedTexture* Canvas::textureFor(const BitmapPtr& bitmap) {
  auto it = m_textures.find(bitmap.get());
  if (it != m_textures.end()) {
    // The same address may belong to a newer bitmap; the weak pointer tells.
    if (it->second.bitmap.lock() == bitmap) return &it->second;
    SDL_DestroyTexture(it->second.texture);
    m_textures.erase(it);
  }
  SDL_Surface* surface = bitmap->surface();
  SDL_Texture* texture = textureInScreenOrder(m_renderer, surface);
  if (!texture) return nullptr;
  return &(m_textures[bitmap.get()] = {bitmap, texture, isOpaque(surface)});
}

void Canvas::pruneTextures() {
  std::erase_if(m_textures, [](auto& entry) {
    if (!entry.second.bitmap.expired()) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

void Canvas::drawBitmap(const BitmapPtr& bitmap, const Bounds& source, const Bounds& dest,
                        const Affine& m, float alpha, BlendMode blend, Color tint) {
  if (!bitmap || alpha <= 0) return;
  const CachedTexture* cached = textureFor(bitmap);
  if (!cached) return;
  SDL_Texture* texture = cached->texture;
  float w = static_cast<float>(bitmap->width()), h = static_cast<float>(bitmap->height());
  float u0 = static_cast<float>(source.xMin) / w, u1 = static_cast<float>(source.xMax) / w;
  float v0 = static_cast<float>(source.yMin) / h, v1 = static_cast<float>(source.yMax) / h;
  SDL_Color c = toSdl(tint, alpha);
  if (drawSimilar(*cached, bitmap->surface(), bitmap->serial(), blend, source, dest, m, c)) return;
  SDL_Vertex quad[4] = {
      vertex(m.apply({dest.xMin, dest.yMin}), c, u0, v0),
      vertex(m.apply({dest.xMax, dest.yMin}), c, u1, v0),
      vertex(m.apply({dest.xMax, dest.yMax}), c, u1, v1),
      vertex(m.apply({dest.xMin, dest.yMax}), c, u0, v1),
  };
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  m_frame->geometry(texture, bitmap->serial(), toSdl(blend), quad, indices);
}

bool Canvas::drawSimilar(const CachedTexture& cached, SDL_Surface* pixels, std::uint64_t bitmap,
                         BlendMode blend,
                         const Bounds& source, const Bounds& dest, const Affine& m, SDL_Color c) {
  // A turn with an even scale (no skew): the renderer's copy-with-rotation is far cheaper
  // than two textured triangles in software.
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  if (sx <= 0 || sy <= 0 || std::abs(m.a * m.c + m.b * m.d) > 1e-9 * sx * sy) return false;
  bool mirrored = m.a * m.d - m.b * m.c < 0;
  Point centre = m.apply({(dest.xMin + dest.xMax) / 2, (dest.yMin + dest.yMax) / 2});
  float w = static_cast<float>(dest.width() * sx), h = static_cast<float>(dest.height() * sy);
  SDL_FRect target{static_cast<float>(centre.x) - w / 2, static_cast<float>(centre.y) - h / 2, w,
                   h};
  SDL_Rect from{static_cast<int>(source.xMin), static_cast<int>(source.yMin),
                static_cast<int>(source.width()), static_cast<int>(source.height())};
  double angle = std::atan2(m.b, m.a) * 180 / M_PI;
  // An opaque picture drawn straight and whole is copied; turned, the renderer would need a
  // mask for it, dearer than the blend.
  bool copied = cached.opaque && c.a == 255 && blend == BlendMode::Normal && angle == 0;
  m_frame->copy(cached.texture, pixels, bitmap, copied ? SDL_BLENDMODE_NONE : toSdl(blend), c, from, target,
                angle, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE, cached.opaque);
  return true;
}

void Canvas::fillConvex(std::span<const Point> points, const Affine& m, Color color, float alpha,
                        BlendMode blend) {
  if (points.size() < 3 || alpha <= 0) return;
  SDL_Color c = toSdl(color, alpha);
  // DrawList::geometry copies both buffers into the frame, so the next shape may clear and refill
  // them.
  auto& vertices = m_vertices;
  auto& indices = m_indices;
  vertices.clear();
  indices.clear();
  for (Point p : points) vertices.push_back(vertex(m.apply(p), c));
  // A fan around point 0, which covers the polygon exactly only if it is convex: five points give
  // (0,1,2), (0,2,3) and (0,3,4).
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
    indices.insert(indices.end(), {0, i, i + 1});
  m_frame->geometry(nullptr, 0, toSdl(blend), vertices, indices);
}

void Canvas::strokePolyline(std::span<const Point> points, bool closed, double width,
                            const Affine& m, Color color, float alpha, BlendMode blend) {
  if (points.size() < 2 || width <= 0 || alpha <= 0) return;
  SDL_Color c = toSdl(color, alpha);
  auto& vertices = m_vertices;
  auto& indices = m_indices;
  vertices.clear();
  indices.clear();
  // Four points make four segments when closed and three when open; the modulo below leads the
  // last one back to point 0.
  size_t segments = closed ? points.size() : points.size() - 1;
  double half = width / 2;
  // Software rasterisers scan each triangle's bounding box, so a long thin diagonal quad
  // costs its whole box; short pieces keep the boxes small.
  double piece = std::max(8.0, 4 * width);
  for (size_t i = 0; i < segments; ++i) {
    Point a = points[i], b = points[(i + 1) % points.size()];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Repeated points have no direction, and dividing by their zero length would give NaNs.
    if (len <= 0) continue;
    // Both vectors are half the width long: u runs along the segment and n across it.
    double ux = dx / len * half, uy = dy / len * half, nx = -uy, ny = ux;
    // A width of 3 gives a piece length of 12, so a segment of 30 is cut into ceil(2.5) = 3 pieces
    // of 10.
    int pieces = static_cast<int>(std::ceil(len / piece));
    for (int k = 0; k < pieces; ++k) {
      Point p{a.x + dx * k / pieces, a.y + dy * k / pieces};
      Point q{a.x + dx * (k + 1) / pieces, a.y + dy * (k + 1) / pieces};
      // Lengthened by half the width at the segment's ends so joints show no gaps.
      double ex0 = k == 0 ? ux : 0, ey0 = k == 0 ? uy : 0;
      double ex1 = k == pieces - 1 ? ux : 0, ey1 = k == pieces - 1 ? uy : 0;
      int base = static_cast<int>(vertices.size());
      vertices.push_back(vertex(m.apply({p.x - ex0 + nx, p.y - ey0 + ny}), c));
      vertices.push_back(vertex(m.apply({q.x + ex1 + nx, q.y + ey1 + ny}), c));
      vertices.push_back(vertex(m.apply({q.x + ex1 - nx, q.y + ey1 - ny}), c));
      vertices.push_back(vertex(m.apply({p.x - ex0 - nx, p.y - ey0 - ny}), c));
      indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  // Every segment had zero length.
  if (indices.empty()) return;
  m_frame->geometry(nullptr, 0, toSdl(blend), vertices, indices);
}

}  // namespace engine
