#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class DecodeJob;
class PictureDecoder;
class ResourceMemo;

/// The pixels of a picture file (PNG or any SDL_image format) in RGBA; null when it does not
/// decode, said as a warning unless `quiet`.
SDL_Surface* decodePicture(const std::string& path, bool quiet = false);

/// Pixels in memory (an SDL surface in RGBA); drawn through a Canvas, which makes the texture.
class Bitmap {
 public:
  /// Takes ownership of `surface`.
  Bitmap(SDL_Surface* surface, std::string source);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  /// Loads a PNG (or any SDL_image format); null and a debug trace when it cannot. With
  /// `whenDrawn`, a PNG is read only for its size now and decoded when its pixels are first
  /// asked for: a game that never draws never decodes it.
  /// A `memo` remembers the sizes read, for files that do not change.
  static std::shared_ptr<Bitmap> load(const std::string& path, bool whenDrawn = false,
                                      ResourceMemo* memo = nullptr);
  /// A PNG read for its size now, its pixels decoded by `decoder`'s thread meanwhile (asked for
  /// sooner, they are decoded then); any other file is loaded at once, as `load` does.
  static std::shared_ptr<Bitmap> loadAhead(const std::string& path, PictureDecoder& decoder,
                                           ResourceMemo* memo = nullptr);

  int width() const { return m_width; }
  int height() const { return m_height; }
  /// The pixels; null (with a debug trace, once) when a PNG read for its size fails to decode.
  SDL_Surface* surface() const;
  const std::string& source() const { return m_source; }
  /// Unique in the process: tells this bitmap from one made later at the same address.
  std::uint64_t serial() const { return m_serial; }

 private:
  Bitmap(std::string path, int width, int height);

  mutable SDL_Surface* m_surface = nullptr;
  mutable bool m_decoded = true;  ///< false while the pixels of a PNG await decoding
  mutable std::shared_ptr<DecodeJob> m_decoding;  ///< their decoding ahead, when asked for
  int m_width = 0;
  int m_height = 0;
  std::string m_source;
  std::uint64_t m_serial = nextSerial();

  static std::uint64_t nextSerial();
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace engine
