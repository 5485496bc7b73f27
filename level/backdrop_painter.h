#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/display/display.h"
#include "level/decoration_plan.h"

namespace zumbo {

/// The decoded pictures decoration was painted from, by name: kept from one level to the next,
/// so a level's start decodes only what no level before it used.
using DecorationArt = std::map<std::string, engine::BitmapPtr, std::less<>>;

/// Paints a level's backdrop once, when the level starts: the sky image `sky` stretched over
/// `width` × `height` points, then `stamps` over it in order, into one opaque picture of
/// `density` pixels a point. Drawn in place of the stretched sky it costs what the sky cost,
/// however much is painted on it. Pictures come from `art`, and those read for it stay there.
/// Null (traced) when the sky cannot be read; a stamp whose image is missing is left out.
engine::BitmapPtr paintBackdrop(engine::Display& display, DecorationArt& art,
                                const std::string& sky, double width, double height, double density,
                                std::span<const decoration::Stamp> stamps);

}  // namespace zumbo
