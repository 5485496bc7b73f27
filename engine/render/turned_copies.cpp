#include "engine/render/turned_copies.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/render/renderer_kind.h"

namespace engine {

namespace {

constexpr int kFraction = 8;  // bits of a sample's position between pixels
constexpr std::int32_t kOne = 1 << 16;
constexpr int kStrip = 128;  // screen pixels across a strip drawn top to bottom

// Where the screen pixels of a row fall in the picture, in 16.16 fixed point: the first pixel's
// place and the step from one pixel to the next.
struct RowWalk {
  std::int32_t x, y, dx, dy;
};

// A channel times a modulation of 255, divided by 255 exactly as SDL's blitters divide it.
std::uint32_t modulated(std::uint32_t channel, std::uint32_t by) {
  const std::uint32_t x = channel * by;
  return (x + (x >> 8) + 1) >> 8;
}

// The picture's colour and alpha modulation, applied to each sample as SDL applies it when it
// copies, and the channel order of the screen; the scratch then holds the look to lay on the
// screen as it is.
struct Modulation {
  std::uint32_t r = 255, g = 255, b = 255, a = 255;
  bool argb = true;  // else RGBA32, as the picture

  // A sample of the picture (RGBA32), modulated, in the screen's channel order.
  std::uint32_t onto(std::uint32_t rgba) const {
    const std::uint32_t red = modulated(rgba & 0xff, r), blue = modulated((rgba >> 16) & 0xff, b);
    return modulated(rgba >> 24, a) << 24 | (argb ? red : blue) << 16 |
           modulated((rgba >> 8) & 0xff, g) << 8 | (argb ? blue : red);
  }
};

struct Source {
  const std::uint8_t* pixels;
  int pitch;
  SDL_Rect from;
  Modulation look;

  // The pixel at (x, y) of the picture, transparent beyond the copied part.
  std::uint32_t at(int x, int y) const {
    if (x < from.x || y < from.y || x >= from.x + from.w || y >= from.y + from.h) return 0;
    return *reinterpret_cast<const std::uint32_t*>(pixels + y * pitch + 4 * x);
  }
};

// Two pixels mixed by `f` of 256, two channels at a time (each in 16 bits of room).
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  constexpr std::uint32_t kEven = 0x00ff00ff;
  const std::uint32_t g = 256 - f;
  const std::uint32_t even = (((a & kEven) * g + (b & kEven) * f) >> 8) & kEven;
  const std::uint32_t odd = ((((a >> 8) & kEven) * g + ((b >> 8) & kEven) * f) >> 8) & kEven;
  return even | (odd << 8);
}

// The four pixels around a sample blended by its place between them, channel by channel, as
// SDL's own smooth turning blends them.
std::uint32_t blend4(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
                     std::uint32_t fx, std::uint32_t fy) {
  return mix(mix(p00, p10, fx), mix(p01, p11, fx), fy);
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Narrows [first, last) to the steps i at which start + i * step lies in [low, high).
void keepInside(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high,
                int& first, int& last) {
  if (step == 0) {
    if (start < low || start >= high) last = first;
    return;
  }
  auto ceilDiv = [](std::int64_t a, std::int64_t b) { return -floorDiv(-a, b); };
  std::int64_t from = step > 0 ? ceilDiv(low - start, step) : ceilDiv(high - 1 - start, step);
  std::int64_t to = step > 0 ? floorDiv(high - 1 - start, step) : floorDiv(low - start, step);
  first = static_cast<int>(std::clamp<std::int64_t>(from, first, last));
  last = static_cast<int>(std::clamp<std::int64_t>(to + 1, first, last));
}

std::uint32_t fractionOf(std::int32_t fixedPoint) {
  return (fixedPoint >> (16 - kFraction)) & ((1 << kFraction) - 1);
}

// Samples near the picture's edge, whose neighbours may lie beyond it.
void drawEdge(const Source& source, RowWalk walk, std::uint32_t* out, int count) {
  for (int i = 0; i < count; ++i, walk.x += walk.dx, walk.y += walk.dy) {
    const int x = walk.x >> 16, y = walk.y >> 16;  // arithmetic: rounds down below zero too
    out[i] =
        source.look.onto(blend4(source.at(x, y), source.at(x + 1, y), source.at(x, y + 1),
                                source.at(x + 1, y + 1), fractionOf(walk.x), fractionOf(walk.y)));
  }
}

// The four pixels above and below a sample mixed as blend4 mixes them and modulated as
// Modulation::onto does it, two pixels' channels side by side in sixteen bits each, with the
// same rounding: the same pixel, in a fraction of the time.
#if defined(__SSE2__)
std::uint32_t blend4Wide(const std::uint32_t* above, const std::uint32_t* below, std::uint32_t fx,
                         std::uint32_t fy, __m128i look, bool argb) {
  const __m128i zero = _mm_setzero_si128();
  const auto gx = static_cast<short>(256 - fx), fxs = static_cast<short>(fx);
  const auto gy = static_cast<short>(256 - fy), fys = static_cast<short>(fy);
  const __m128i byX = _mm_set_epi16(fxs, fxs, fxs, fxs, gx, gx, gx, gx);
  const __m128i byY = _mm_set_epi16(fys, fys, fys, fys, gy, gy, gy, gy);
  // Each half of a register is one pixel's four channels: the left pixel low, the right high.
  auto across = [&](const std::uint32_t* pair) {
    __m128i both = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair)), zero);
    __m128i weighed = _mm_mullo_epi16(both, byX);
    return _mm_srli_epi16(_mm_add_epi16(weighed, _mm_srli_si128(weighed, 8)), 8);
  };
  __m128i rows = _mm_unpacklo_epi64(across(above), across(below));
  __m128i weighed = _mm_mullo_epi16(rows, byY);
  __m128i mixed = _mm_srli_epi16(_mm_add_epi16(weighed, _mm_srli_si128(weighed, 8)), 8);
  __m128i times = _mm_mullo_epi16(mixed, look);
  __m128i shown = _mm_srli_epi16(
      _mm_add_epi16(_mm_add_epi16(times, _mm_srli_epi16(times, 8)), _mm_set1_epi16(1)), 8);
  if (argb) shown = _mm_shufflelo_epi16(shown, _MM_SHUFFLE(3, 0, 1, 2));  // red and blue swap
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(shown, zero)));
}
#endif

// Samples whose four neighbours all lie inside the picture.
void drawInsideNarrow(const Source& source, RowWalk walk, std::uint32_t* out, int count) {
#if defined(__SSE2__)
  const Modulation& m = source.look;
  const __m128i look = _mm_set_epi16(0, 0, 0, 0, static_cast<short>(m.a), static_cast<short>(m.b),
                                     static_cast<short>(m.g), static_cast<short>(m.r));
#endif
  for (int i = 0; i < count; ++i, walk.x += walk.dx, walk.y += walk.dy) {
    const auto* p =
        reinterpret_cast<const std::uint32_t*>(source.pixels + (walk.y >> 16) * source.pitch) +
        (walk.x >> 16);
    const auto* q = reinterpret_cast<const std::uint32_t*>(
        reinterpret_cast<const std::uint8_t*>(p) + source.pitch);
#if defined(__SSE2__)
    out[i] = blend4Wide(p, q, fractionOf(walk.x), fractionOf(walk.y), look, m.argb);
#else
    out[i] =
        source.look.onto(blend4(p[0], p[1], q[0], q[1], fractionOf(walk.x), fractionOf(walk.y)));
#endif
  }
}

#if defined(__x86_64__)
// mix() on eight pairs of pixels.
__attribute__((target("avx2"), always_inline)) inline __m256i mixWide(__m256i a, __m256i b,
                                                                      __m256i f) {
  const __m256i even = _mm256_set1_epi32(0x00ff00ff);
  const __m256i g = _mm256_sub_epi32(_mm256_set1_epi32(256), f);
  const __m256i lo = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(a, even), g),
                                      _mm256_mullo_epi32(_mm256_and_si256(b, even), f));
  const __m256i hi =
      _mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(a, 8), even), g),
                       _mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(b, 8), even), f));
  return _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(lo, 8), even),
                         _mm256_slli_epi32(_mm256_and_si256(_mm256_srli_epi32(hi, 8), even), 8));
}

// Each of eight pixels' channels (one in each 16-bit half of a lane) times its modulation,
// divided as modulated() divides it.
__attribute__((target("avx2"), always_inline)) inline __m256i timesWide(__m256i channels,
                                                                        __m256i by) {
  const __m256i x = _mm256_mullo_epi16(channels, by);
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), _mm256_set1_epi16(1)), 8);
}

// Eight samples at once, each mixed as blend4 mixes it (two channels in each 32-bit lane's
// halves) and modulated as Modulation::onto modulates it: the same pixels in about half the
// time.
__attribute__((target("avx2"))) void drawInsideWide(const Source& source, RowWalk walk,
                                                    std::uint32_t* out, int count) {
  const auto* base = reinterpret_cast<const int*>(source.pixels);
  const int stride = source.pitch / 4;
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i x = _mm256_add_epi32(_mm256_set1_epi32(walk.x),
                               _mm256_mullo_epi32(lane, _mm256_set1_epi32(walk.dx)));
  __m256i y = _mm256_add_epi32(_mm256_set1_epi32(walk.y),
                               _mm256_mullo_epi32(lane, _mm256_set1_epi32(walk.dy)));
  const __m256i stepX = _mm256_set1_epi32(8 * walk.dx), stepY = _mm256_set1_epi32(8 * walk.dy);
  const __m256i byte = _mm256_set1_epi32(0xff), rows = _mm256_set1_epi32(stride);
  const __m256i one = _mm256_set1_epi32(1);
  const Modulation& m = source.look;
  const bool modulates = (m.r & m.g & m.b & m.a) != 255;
  const __m256i evenBy = _mm256_set1_epi32(static_cast<int>(m.r | m.b << 16));
  const __m256i oddBy = _mm256_set1_epi32(static_cast<int>(m.g | m.a << 16));
  const __m256i even = _mm256_set1_epi32(0x00ff00ff);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(y, 16), rows),
                                        _mm256_srai_epi32(x, 16));
    const __m256i below = _mm256_add_epi32(at, rows);
    const __m256i p00 = _mm256_i32gather_epi32(base, at, 4);
    const __m256i p10 = _mm256_i32gather_epi32(base, _mm256_add_epi32(at, one), 4);
    const __m256i p01 = _mm256_i32gather_epi32(base, below, 4);
    const __m256i p11 = _mm256_i32gather_epi32(base, _mm256_add_epi32(below, one), 4);
    const __m256i fx = _mm256_and_si256(_mm256_srli_epi32(x, 8), byte);
    const __m256i fy = _mm256_and_si256(_mm256_srli_epi32(y, 8), byte);
    __m256i v = mixWide(mixWide(p00, p10, fx), mixWide(p01, p11, fx), fy);
    if (modulates)
      v = _mm256_or_si256(
          timesWide(_mm256_and_si256(v, even), evenBy),
          _mm256_slli_epi32(timesWide(_mm256_and_si256(_mm256_srli_epi32(v, 8), even), oddBy), 8));
    if (m.argb)
      v = _mm256_or_si256(_mm256_and_si256(v, _mm256_set1_epi32(static_cast<int>(0xff00ff00u))),
                          _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(v, 16), byte),
                                          _mm256_slli_epi32(_mm256_and_si256(v, byte), 16)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), v);
    x = _mm256_add_epi32(x, stepX);
    y = _mm256_add_epi32(y, stepY);
  }
  // The wide registers' upper halves cleared, or the narrow code after (SDL's too) is slowed.
  _mm256_zeroupper();
  RowWalk rest{walk.x + i * walk.dx, walk.y + i * walk.dy, walk.dx, walk.dy};
  drawInsideNarrow(source, rest, out + i, count - i);
}
#endif

void drawInside(const Source& source, RowWalk walk, std::uint32_t* out, int count) {
#if defined(__x86_64__)
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) return drawInsideWide(source, walk, out, count);
#endif
  drawInsideNarrow(source, walk, out, count);
}

RowWalk advanced(RowWalk walk, int steps) {
  return {walk.x + steps * walk.dx, walk.y + steps * walk.dy, walk.dx, walk.dy};
}

// One row of the turned copy: clear where no sample touches the picture, sampled with care
// along its edge, and quickly inside it.
void drawRow(const Source& source, RowWalk walk, std::uint32_t* out, int count) {
  const SDL_Rect& f = source.from;
  auto at = [](int pixel) { return static_cast<std::int64_t>(pixel) << 16; };
  int first = 0, last = count;
  keepInside(walk.x, walk.dx, at(f.x - 1), at(f.x + f.w), first, last);
  keepInside(walk.y, walk.dy, at(f.y - 1), at(f.y + f.h), first, last);
  int innerFirst = first, innerLast = last;
  keepInside(walk.x, walk.dx, at(f.x), at(f.x + f.w - 1), innerFirst, innerLast);
  keepInside(walk.y, walk.dy, at(f.y), at(f.y + f.h - 1), innerFirst, innerLast);
  if (innerLast <= innerFirst) innerFirst = innerLast = last;
  std::fill(out, out + first, 0u);
  drawEdge(source, advanced(walk, first), out + first, innerFirst - first);
  drawInside(source, advanced(walk, innerFirst), out + innerFirst, innerLast - innerFirst);
  drawEdge(source, advanced(walk, innerLast), out + innerLast, last - innerLast);
  std::fill(out + last, out + count, 0u);
}

std::int32_t fixed(double v) {
  return static_cast<std::int32_t>(std::lround(v * kOne));
}

}  // namespace

TurnedCopies::~TurnedCopies() {
  release();
}

void TurnedCopies::release() {
  if (m_scratch) SDL_DestroyTexture(m_scratch);
  m_scratch = nullptr;
  m_w = m_h = 0;
}

SDL_Texture* TurnedCopies::scratch(SDL_Renderer* renderer, int w, int h, std::uint32_t format) {
  if (m_scratch && (renderer != m_renderer || format != m_format || w > m_w || h > m_h)) release();
  if (!m_scratch) {
    // Room for the largest copy yet, so that it is seldom made again.
    m_scratch = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!m_scratch) return nullptr;
    m_renderer = renderer;
    m_format = format;
    m_w = w;
    m_h = h;
  }
  return m_scratch;
}

bool TurnedCopies::draw(SDL_Renderer* renderer, const PictureCopy& copy) {
  if (copy.angle == 0 || !copy.pixels || copy.pixels->format->format != SDL_PIXELFORMAT_RGBA32 ||
      copy.from.w <= 0 || copy.from.h <= 0 || copy.target.w <= 0 || copy.target.h <= 0 ||
      !isSoftwareRenderer(renderer) || SDL_MUSTLOCK(copy.pixels))
    return false;
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  if (SDL_GetTextureScaleMode(copy.texture, &mode) != 0 || mode == SDL_ScaleModeNearest)
    return false;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer, &viewport);

  // The turned copy's box on the screen, in pixels, cut to the view.
  const double cx = copy.target.x + copy.target.w / 2.0, cy = copy.target.y + copy.target.h / 2.0;
  const double turn = copy.angle * M_PI / 180, cs = std::cos(turn), sn = std::sin(turn);
  const double hw = copy.target.w / 2.0, hh = copy.target.h / 2.0;
  const double reachX = std::abs(hw * cs) + std::abs(hh * sn);
  const double reachY = std::abs(hw * sn) + std::abs(hh * cs);
  Box box{std::max(0, static_cast<int>(std::floor((cx - reachX) * sx)) - 1),
          std::max(0, static_cast<int>(std::floor((cy - reachY) * sy)) - 1),
          std::min(static_cast<int>(viewport.w * sx),
                   static_cast<int>(std::ceil((cx + reachX) * sx)) + 1),
          std::min(static_cast<int>(viewport.h * sy),
                   static_cast<int>(std::ceil((cy + reachY) * sy)) + 1)};
  const int w = box.x1 - box.x0, h = box.y1 - box.y0;
  if (w <= 0 || h <= 0) return true;  // nothing of it can be seen
  // A screen pixel's centre, turned back into the unturned target, as a place in the picture.
  const bool mirrorX = copy.flip & SDL_FLIP_HORIZONTAL, mirrorY = copy.flip & SDL_FLIP_VERTICAL;
  const double ux = copy.from.w / copy.target.w * (mirrorX ? -1 : 1);
  const double vy = copy.from.h / copy.target.h * (mirrorY ? -1 : 1);
  const double originX = copy.from.x + copy.from.w / 2.0 - 0.5;
  const double originY = copy.from.y + copy.from.h / 2.0 - 0.5;
  auto place = [&](double px, double py) {
    const double dx = px / sx - cx, dy = py / sy - cy;
    return std::pair{originX + (dx * cs + dy * sn) * ux, originY + (-dx * sn + dy * cs) * vy};
  };
  auto [x00, y00] = place(box.x0 + 0.5, box.y0 + 0.5);
  auto [x10, y10] = place(box.x0 + 1.5, box.y0 + 0.5);
  auto [x01, y01] = place(box.x0 + 0.5, box.y0 + 1.5);

  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(copy.texture, &blend);
  SDL_GetTextureColorMod(copy.texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(copy.texture, &a);
  // An opaque picture that covers all the box (the menu's, turning behind the whole screen)
  // is copied in the very format of the screen: blending it would change nothing, at several
  // times the cost. The box's corners tell, a pixel inside the picture's edge to be sure.
  auto inside = [&](double x, double y) {
    return x >= copy.from.x + 1 && y >= copy.from.y + 1 && x < copy.from.x + copy.from.w - 2 &&
           y < copy.from.y + copy.from.h - 2;
  };
  auto [x11, y11] = place(box.x1 - 0.5, box.y1 - 0.5);
  auto [x1h, y1h] = place(box.x1 - 0.5, box.y0 + 0.5);
  auto [xh1, yh1] = place(box.x0 + 0.5, box.y1 - 0.5);
  const bool covers = copy.opaque && a == 255 &&
                      (blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_NONE) &&
                      inside(x00, y00) && inside(x11, y11) && inside(x1h, y1h) && inside(xh1, yh1);
  const std::uint32_t format = covers ? targetFormat(renderer) : sameOrderFormat(renderer);
  SDL_Texture* texture = scratch(renderer, w, h, format);
  if (!texture) return false;

  void* locked = nullptr;
  int pitch = 0;
  SDL_Rect area{0, 0, w, h};
  if (SDL_LockTexture(texture, &area, &locked, &pitch) != 0) return false;
  const Source source{static_cast<const std::uint8_t*>(copy.pixels->pixels),
                      copy.pixels->pitch,
                      copy.from,
                      {r, g, b, a, inArgbOrder(format)}};
  // Strip by strip down the box: a row across the screen turned through a large picture reads
  // from hundreds of its rows, more than the caches hold until the next row comes back to them.
  for (int left = 0; left < w; left += kStrip) {
    const int width = std::min(kStrip, w - left);
    for (int row = 0; row < h; ++row) {
      auto* out =
          reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) + row * pitch) + left;
      RowWalk walk{fixed(x00 + row * (x01 - x00)), fixed(y00 + row * (y01 - y00)), fixed(x10 - x00),
                   fixed(y10 - y00)};
      drawRow(source, advanced(walk, left), out, width);
    }
  }
  SDL_UnlockTexture(texture);

  if (covers)
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  else
    SDL_SetTextureBlendMode(texture, blend == SDL_BLENDMODE_NONE ? SDL_BLENDMODE_BLEND : blend);
  // A little over the pixel's edge, as SDL cuts the place and size down to whole pixels.
  SDL_FRect target{(box.x0 + 0.01f) / sx, (box.y0 + 0.01f) / sy, (w + 0.01f) / sx,
                   (h + 0.01f) / sy};
  return SDL_RenderCopyF(renderer, texture, &area, &target) == 0;
}

}  // namespace engine
