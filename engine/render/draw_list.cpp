/*
 * Records a frame's drawing as plain values and replays it through SDL later. The recording
 * methods append to m_frame, sameAsPrevious sets it against m_previous, play issues the SDL calls
 * in recorded order, and nextFrame swaps the two, so comparing and playing must come before it.
 * Triangles share two arrays per frame, and a geometry call keeps only its place in them. Textures
 * and surfaces are held as bare pointers, so they must outlive the playing.
 */
#include "engine/render/draw_list.h"

#include "engine/render/visible_part.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace engine {

namespace {

// SDL's structs have no equality of their own, so these overloads give tuples of references that
// compare member by member. The tuples must not outlive their arguments.
auto fields(const SDL_Color& c) {
  return std::tie(c.r, c.g, c.b, c.a);
}
auto fields(const SDL_Rect& r) {
  return std::tie(r.x, r.y, r.w, r.h);
}
auto fields(const SDL_FRect& r) {
  return std::tie(r.x, r.y, r.w, r.h);
}
auto fields(const SDL_Vertex& v) {
  return std::tuple_cat(std::tie(v.position.x, v.position.y), fields(v.color),
                        std::tie(v.tex_coord.x, v.tex_coord.y));
}

}  // namespace

void DrawList::Frame::reset() {
  calls.clear();
  vertices.clear();
  indices.clear();
}

void DrawList::clear(SDL_Color color) {
  m_frame.calls.push_back({.kind = Kind::Clear, .color = color});
}

void DrawList::copy(SDL_Texture* texture, SDL_Surface* pixels, std::uint64_t bitmap,
                    SDL_BlendMode blend, SDL_Color modulation, const SDL_Rect& from,
                    const SDL_FRect& target, double angle, SDL_RendererFlip flip, bool opaque) {
  m_frame.calls.push_back({.kind = Kind::Copy,
                           .texture = texture,
                           .pixels = pixels,
                           .bitmap = bitmap,
                           .blend = blend,
                           .color = modulation,
                           .from = from,
                           .target = target,
                           .angle = angle,
                           .flip = flip,
                           .opaque = opaque});
}

void DrawList::beginSoftLayer(bool additive) {
  m_frame.calls.push_back(
      {.kind = Kind::BeginSoft, .blend = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND});
}

void DrawList::endSoftLayer() {
  m_frame.calls.push_back({.kind = Kind::EndSoft});
}

void DrawList::geometry(SDL_Texture* texture, std::uint64_t bitmap, SDL_BlendMode blend,
                        std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
  Call call{.kind = Kind::Geometry, .texture = texture, .bitmap = bitmap, .blend = blend};
  // The offsets are taken before the arrays grow: with 4 vertices and 6 indices already stored,
  // the next quad gets firstVertex 4 and firstIndex 6, and its indices still count from 0. Offsets
  // are kept rather than pointers because a growing vector can move its elements.
  call.firstVertex = static_cast<int>(m_frame.vertices.size());
  call.vertexCount = static_cast<int>(vertices.size());
  call.firstIndex = static_cast<int>(m_frame.indices.size());
  call.indexCount = static_cast<int>(indices.size());
  m_frame.vertices.insert(m_frame.vertices.end(), vertices.begin(), vertices.end());
  m_frame.indices.insert(m_frame.indices.end(), indices.begin(), indices.end());
  m_frame.calls.push_back(call);
}

bool DrawList::same(const Call& a, const Call& b) {
  return a.kind == b.kind && a.texture == b.texture && a.bitmap == b.bitmap && a.blend == b.blend &&
         fields(a.color) == fields(b.color) && fields(a.from) == fields(b.from) &&
         fields(a.target) == fields(b.target) && a.angle == b.angle && a.flip == b.flip &&
         a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount &&
         a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
}

// Equal calls have equal offsets into equal arrays, so their triangles match without being looked
// up call by call. Frames with different numbers of calls or vertices are unequal, since
// std::equal is given both ends.
bool DrawList::same(const Frame& a, const Frame& b) {
  auto sameCall = [](const Call& x, const Call& y) { return same(x, y); };
  auto sameVertex = [](const SDL_Vertex& x, const SDL_Vertex& y) { return fields(x) == fields(y); };
  // std::equal rather than the ranges form, which the browser build's library lacks.
  return std::equal(a.calls.begin(), a.calls.end(), b.calls.begin(), b.calls.end(), sameCall) &&
         std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(), b.vertices.end(),
                    sameVertex) &&
         a.indices == b.indices;
}

bool DrawList::sameAsPrevious() const {
  // Two empty frames do not count as the same, so a frame with nothing recorded is not reported as
  // a repeat.
  return !m_frame.calls.empty() && same(m_frame, m_previous);
}

void DrawList::play(SDL_Renderer* renderer) {
  for (const Call& call : m_frame.calls) play(renderer, call);
  m_scaledCopies.nextFrame();
}

void DrawList::play(SDL_Renderer* renderer, const Call& call) {
  const SDL_Color& c = call.color;
  switch (call.kind) {
    case Kind::BeginSoft:
      m_softLayer.begin(renderer, call.blend == SDL_BLENDMODE_ADD);
      return;
    case Kind::EndSoft:
      m_softLayer.end(renderer);
      return;
    case Kind::Clear:
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderClear(renderer);
      return;
    case Kind::Copy:
      SDL_SetTextureBlendMode(call.texture, call.blend);
      SDL_SetTextureColorMod(call.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(call.texture, c.a);
      copyPicture(renderer, call);
      // Modulation stays on the texture after the draw, so neutral values are put back for its
      // next user. The blend mode is left, as both textured cases here set it first.
      SDL_SetTextureColorMod(call.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(call.texture, 255);
      return;
    case Kind::Geometry:
      if (call.texture)
        SDL_SetTextureBlendMode(call.texture, call.blend);
      else
        SDL_SetRenderDrawBlendMode(renderer, call.blend);
      SDL_RenderGeometry(renderer, call.texture, m_frame.vertices.data() + call.firstVertex,
                         call.vertexCount, m_frame.indices.data() + call.firstIndex,
                         call.indexCount);
      return;
  }
}

// On the software renderer a scaled copy comes from a picture scaled to its size
// (scaled_copies.h) and a turned one is drawn in one pass (turned_copies.h); elsewhere a turned
// copy draws only the part of the image that can reach the view (visible_part.h).
void DrawList::copyPicture(SDL_Renderer* renderer, const Call& call) {
  const PictureCopy picture{.texture = call.texture,
                            .pixels = call.pixels,
                            .bitmap = call.bitmap,
                            .from = call.from,
                            .target = call.target,
                            .angle = call.angle,
                            .flip = call.flip,
                            .opaque = call.opaque};
  if (m_scaledCopies.draw(renderer, picture) || m_turnedCopies.draw(renderer, picture)) return;
  if (call.angle == 0) {
    SDL_RenderCopyExF(renderer, call.texture, &call.from, &call.target, 0, nullptr, call.flip);
    return;
  }
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer, &viewport);
  // SDL draws relative to the viewport's corner, so the view starts at 0, 0: a 640 by 480 viewport
  // placed at 100, 50 still gives 0, 0, 640, 480.
  SDL_FRect view{0, 0, static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
  auto part = visiblePart(call.from, call.target, call.angle, call.flip, view);
  // Without a visible part nothing is drawn. The centre is passed because a null one would turn
  // the part about its own middle.
  if (part)
    SDL_RenderCopyExF(renderer, call.texture, &part->from, &part->target, call.angle, &part->centre,
                      call.flip);
}

void DrawList::nextFrame() {
  // The swap hands the older frame's buffers to the next recording; without the reset, new calls
  // would be added to that older frame.
  std::swap(m_frame, m_previous);
  m_frame.reset();
}

}  // namespace engine
