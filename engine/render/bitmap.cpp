/*
 * Turns picture files into RGBA surfaces: at once, on first use, or ahead through a
 * PictureDecoder. The two late ways read just the size first, so width and height are known before
 * the pixels are. Both then meet in surface(), which takes the decoder's result or decodes on the
 * spot.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <optional>
#include <utility>

#include "engine/assets/png_check.h"
#include "engine/render/image_library.h"
#include "engine/render/picture_decoder.h"
#include "engine/system/print_debug.h"
#include "engine/system/resource_memo.h"
#include "engine/system/warnings.h"

namespace engine {

namespace {

std::optional<std::pair<int, int>> sizeOf(const std::string& path, ResourceMemo* memo) {
  return memo ? memo->pictureSize(path, [&path] { return pngSize(path); }) : pngSize(path);
}

}  // namespace

SDL_Surface* decodePicture(const std::string& path, bool quiet) {
  SDL_Surface* loaded = images().Load(path.c_str());
  if (!loaded) {
    if (!quiet) warnings::warn("image not loaded: " + path + " (" + IMG_GetError() + ")");
    return nullptr;
  }
  // The conversion makes a second surface, so the loaded one is freed whether or not it worked;
  // the caller owns the result.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba && !quiet) print_debug::print_d("image not converted: " + path);
  return rgba;
}

std::uint64_t Bitmap::nextSerial() {
  // Starts at 1, as Canvas passes 0 for shapes without a bitmap; atomic, so two threads never get
  // the same number.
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

std::shared_ptr<Bitmap> Bitmap::load(const std::string& path, bool whenDrawn, ResourceMemo* memo) {
  // When no size can be read, this falls through to decoding now.
  if (whenDrawn)
    if (auto size = sizeOf(path, memo))
      return std::shared_ptr<Bitmap>(new Bitmap(path, size->first, size->second));
  SDL_Surface* rgba = decodePicture(path);
  if (!rgba) return nullptr;
  return std::make_shared<Bitmap>(rgba, path);
}

std::shared_ptr<Bitmap> Bitmap::loadAhead(const std::string& path, PictureDecoder& decoder,
                                          ResourceMemo* memo) {
  auto size = sizeOf(path, memo);
  if (!size) return load(path);
  std::shared_ptr<Bitmap> bitmap(new Bitmap(path, size->first, size->second));
  bitmap->m_decoding = decoder.decode(path);
  return bitmap;
}

SDL_Surface* Bitmap::surface() const {
  if (m_decoded) return m_surface;
  // Set before the attempt, so a failure leaves null for good and is not retried on each draw.
  m_decoded = true;
  // Decoded ahead, or being decoded: waited for. A file that did not decode there is decoded
  // again here, which says why.
  if (auto job = std::exchange(m_decoding, nullptr)) m_surface = job->take();
  if (!m_surface) m_surface = decodePicture(m_source);
  // The size was already handed out and Canvas divides by it for texture coordinates: a 64 × 64
  // picture that now decodes as 32 × 32 is dropped.
  if (m_surface && (m_surface->w != m_width || m_surface->h != m_height)) {
    print_debug::print_d("image changed its size since it was read: " + m_source);
    SDL_FreeSurface(m_surface);
    m_surface = nullptr;
  }
  return m_surface;
}

}  // namespace engine
