#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/scaled_copies.h"
#include "engine/render/soft_layer.h"
#include "engine/render/turned_copies.h"

namespace engine {

/// One frame's SDL drawing calls, kept to be played onto the renderer at the frame's end and
/// compared with the frame before: a frame that draws exactly what the last one drew need not
/// be drawn again (a paused level under its menu, a screen at rest). Textures are told apart
/// by the bitmap they show, since SDL may give a new texture the address of a freed one.
class DrawList {
 public:
  void clear(SDL_Color color);
  /// `pixels`: the texture's picture, which must last until the frame is played; `opaque`
  /// when none of its pixels lets anything through.
  void copy(SDL_Texture* texture, SDL_Surface* pixels, std::uint64_t bitmap, SDL_BlendMode blend,
            SDL_Color modulation, const SDL_Rect& from, const SDL_FRect& target, double angle,
            SDL_RendererFlip flip, bool opaque = false);
  /// Triangles, textured when `texture` is given; `indices` count from the first vertex given.
  void geometry(SDL_Texture* texture, std::uint64_t bitmap, SDL_BlendMode blend,
                std::span<const SDL_Vertex> vertices, std::span<const int> indices);

  /// Soft drawing, at half resolution on a software renderer (soft_layer.h).
  void beginSoftLayer(bool additive);
  void endSoftLayer();

  /// True when this frame's calls are the previous frame's, one for one.
  bool sameAsPrevious() const;
  /// Plays this frame's calls onto the renderer.
  void play(SDL_Renderer* renderer);
  /// This frame becomes the previous one; the next starts empty.
  void nextFrame();
  /// Drops this frame's calls, leaving the previous one as it was.
  void discard() { m_frame.reset(); }

 private:
  enum class Kind : std::uint8_t { Clear, Copy, Geometry, BeginSoft, EndSoft };

  struct Call {
    Kind kind = Kind::Clear;
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // not compared: the bitmap tells it
    std::uint64_t bitmap = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color color{};
    SDL_Rect from{};
    SDL_FRect target{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool opaque = false;  // not compared: the bitmap tells it
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  };

  struct Frame {
    std::vector<Call> calls;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void reset();
  };

  static bool same(const Call& a, const Call& b);
  static bool same(const Frame& a, const Frame& b);
  void play(SDL_Renderer* renderer, const Call& call);
  void copyPicture(SDL_Renderer* renderer, const Call& call);

  Frame m_frame;
  Frame m_previous;
  SoftLayer m_softLayer;
  ScaledCopies m_scaledCopies;
  TurnedCopies m_turnedCopies;
};

}  // namespace engine
