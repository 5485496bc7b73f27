#pragma once

#include <span>
#include <string>

#include "engine/display/display.h"
#include "level/decoration_plan.h"

namespace zumbo {

/// Paints a level's backdrop once, when the level starts: the sky image `sky` stretched over
/// `width` × `height` points, then `stamps` over it in order, into one opaque picture of
/// `density` pixels a point. Drawn in place of the stretched sky it costs what the sky cost,
/// however much is painted on it. Null (traced) when the sky cannot be read; a stamp whose
/// image is missing is left out.
engine::BitmapPtr paintBackdrop(engine::Display& display, const std::string& sky, double width,
                                double height, double density,
                                std::span<const decoration::Stamp> stamps);

}  // namespace zumbo
