#include "engine/render/visible_part.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A little beyond the view's edge, so the cut never shows in the smoothing at the edge.
constexpr float kMarginPoints = 2;

struct Span {
  double low, high;
};

// The part [low, high] of the target's side (0..1 along it) as whole source pixels, widened
// outward, back as a part of the side; `mirrored` when the source runs the other way.
Span wholePixels(Span side, int count, bool mirrored) {
  Span source = mirrored ? Span{1 - side.high, 1 - side.low} : side;
  double low = std::floor(source.low * count), high = std::ceil(source.high * count);
  low = std::clamp(low, 0.0, static_cast<double>(count));
  high = std::clamp(high, low, static_cast<double>(count));
  Span back{low / count, high / count};
  return mirrored ? Span{1 - back.high, 1 - back.low} : back;
}

}  // namespace

std::optional<CopyPart> visiblePart(const SDL_Rect& from, const SDL_FRect& target, double angle,
                                    SDL_RendererFlip flip, const SDL_FRect& view) {
  if (from.w <= 0 || from.h <= 0 || target.w <= 0 || target.h <= 0) return std::nullopt;
  const double cx = target.x + target.w / 2.0, cy = target.y + target.h / 2.0;
  const double turn = angle * M_PI / 180, cs = std::cos(turn), sn = std::sin(turn);
  // The view's corners, turned back into the unturned target.
  const double left = view.x - kMarginPoints, top = view.y - kMarginPoints;
  const double right = view.x + view.w + kMarginPoints, bottom = view.y + view.h + kMarginPoints;
  const double corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
  for (const auto& corner : corners) {
    const double dx = corner[0] - cx, dy = corner[1] - cy;
    const double x = cx + dx * cs + dy * sn, y = cy - dx * sn + dy * cs;
    xMin = std::min(xMin, x), xMax = std::max(xMax, x);
    yMin = std::min(yMin, y), yMax = std::max(yMax, y);
  }
  // As parts of the target's sides.
  Span across{std::max(0.0, (xMin - target.x) / target.w),
              std::min(1.0, (xMax - target.x) / target.w)};
  Span down{std::max(0.0, (yMin - target.y) / target.h),
            std::min(1.0, (yMax - target.y) / target.h)};
  if (across.low >= across.high || down.low >= down.high) return std::nullopt;
  across = wholePixels(across, from.w, flip & SDL_FLIP_HORIZONTAL);
  down = wholePixels(down, from.h, flip & SDL_FLIP_VERTICAL);
  if (across.low >= across.high || down.low >= down.high) return std::nullopt;

  const bool mirrorX = flip & SDL_FLIP_HORIZONTAL, mirrorY = flip & SDL_FLIP_VERTICAL;
  const double sx = mirrorX ? 1 - across.high : across.low;
  const double sy = mirrorY ? 1 - down.high : down.low;
  CopyPart part;
  part.from = {from.x + static_cast<int>(std::lround(sx * from.w)),
               from.y + static_cast<int>(std::lround(sy * from.h)),
               static_cast<int>(std::lround((across.high - across.low) * from.w)),
               static_cast<int>(std::lround((down.high - down.low) * from.h))};
  part.target = {static_cast<float>(target.x + across.low * target.w),
                 static_cast<float>(target.y + down.low * target.h),
                 static_cast<float>((across.high - across.low) * target.w),
                 static_cast<float>((down.high - down.low) * target.h)};
  part.centre = {static_cast<float>(cx - part.target.x), static_cast<float>(cy - part.target.y)};
  return part;
}

}  // namespace engine
