#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

#include "engine/assets/png_check.h"
#include "engine/system/print_debug.h"
#include "engine/system/resource_memo.h"
#include "engine/system/warnings.h"

namespace engine {

namespace {

SDL_Surface* decode(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    warnings::warn("image not loaded: " + path + " (" + IMG_GetError() + ")");
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) print_debug::print_d("image not converted: " + path);
  return rgba;
}

}  // namespace

std::uint64_t Bitmap::nextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

Bitmap::Bitmap(SDL_Surface* surface, std::string source)
    : m_surface(surface),
      m_width(surface ? surface->w : 0),
      m_height(surface ? surface->h : 0),
      m_source(std::move(source)) {}

Bitmap::Bitmap(std::string path, int width, int height)
    : m_decoded(false), m_width(width), m_height(height), m_source(std::move(path)) {}

Bitmap::~Bitmap() {
  SDL_FreeSurface(m_surface);
}

std::shared_ptr<Bitmap> Bitmap::load(const std::string& path, bool whenDrawn,
                                     ResourceMemo* memo) {
  if (whenDrawn)
    if (auto size = memo ? memo->pictureSize(path, [&path] { return pngSize(path); })
                         : pngSize(path))
      return std::shared_ptr<Bitmap>(new Bitmap(path, size->first, size->second));
  SDL_Surface* rgba = decode(path);
  if (!rgba) return nullptr;
  return std::make_shared<Bitmap>(rgba, path);
}

SDL_Surface* Bitmap::surface() const {
  if (m_decoded) return m_surface;
  m_decoded = true;
  m_surface = decode(m_source);
  if (m_surface && (m_surface->w != m_width || m_surface->h != m_height)) {
    print_debug::print_d("image changed its size since it was read: " + m_source);
    SDL_FreeSurface(m_surface);
    m_surface = nullptr;
  }
  return m_surface;
}

}  // namespace engine
