#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/system/print_debug.h"

namespace engine {

Bitmap::Bitmap(SDL_Surface* surface, std::string source)
    : m_surface(surface), m_source(std::move(source)) {}

Bitmap::~Bitmap() {
  SDL_FreeSurface(m_surface);
}

std::shared_ptr<Bitmap> Bitmap::load(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    print_debug::print_d("image not loaded: " + path + " (" + IMG_GetError() + ")");
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    print_debug::print_d("image not converted: " + path);
    return nullptr;
  }
  return std::make_shared<Bitmap>(rgba, path);
}

int Bitmap::width() const {
  return m_surface->w;
}
int Bitmap::height() const {
  return m_surface->h;
}

}  // namespace engine
