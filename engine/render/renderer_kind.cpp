/*
 * Finds out how a renderer draws and in which order its target keeps colour bytes, so that pixels
 * can be prepared to match. Formats come down to two orders, ARGB and RGBA, with RGBA as the
 * fallback.
 */
#include "engine/render/renderer_kind.h"

#include <SDL.h>

#include <cstring>
#include <initializer_list>

namespace engine {

bool isSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::uint32_t targetFormat(SDL_Renderer* renderer) {
  Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
    SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
  else if (SDL_Window* window = SDL_RenderGetWindow(renderer))
    format = SDL_GetWindowPixelFormat(window);
  return inArgbOrder(format) ? format : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
}

std::uint32_t sameOrderFormat(SDL_Renderer* renderer) {
  // An RGB888 target also gives ARGB8888: the colour bits sit in the same places, but the result
  // has alpha.
  return inArgbOrder(targetFormat(renderer)) ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}

void toArgbOrder(const std::uint32_t* from, std::uint32_t* to, int count) {
  for (int x = 0; x < count; ++x) {
    const std::uint32_t p = from[x];
    // Alpha and green stay while red and blue change places: 0x80112233 keeps 0x80002200, gains
    // 0x11 and 0x330000, and becomes 0x80332211.
    to[x] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
  }
}

bool inArgbOrder(std::uint32_t format) {
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

bool rasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // Comparing six characters also accepts names that go on, such as "opengles2".
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  // The renderer's context is the current one; GL_RENDERER names the rasteriser.
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (std::strstr(name, software)) return true;
  return false;
}

}  // namespace engine
