#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

/// Pixels in memory (an SDL surface in RGBA); drawn through a Canvas, which makes the texture.
class Bitmap {
 public:
  /// Takes ownership of `surface`.
  Bitmap(SDL_Surface* surface, std::string source);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  /// Loads a PNG (or any SDL_image format); null and a debug trace when it cannot.
  static std::shared_ptr<Bitmap> load(const std::string& path);

  int width() const;
  int height() const;
  SDL_Surface* surface() const { return m_surface; }
  const std::string& source() const { return m_source; }

 private:
  SDL_Surface* m_surface;
  std::string m_source;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace engine
