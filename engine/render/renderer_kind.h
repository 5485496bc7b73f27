#pragma once

#include <cstdint>

struct SDL_Renderer;

namespace engine {

/// SDL's own software renderer (a window's or an offscreen surface's), whose scaled, turned
/// and blended copies cost what the game's drawing is shaped around.
bool isSoftwareRenderer(SDL_Renderer* renderer);

/// The 32-bit format with alpha whose colours lie in the order of what the renderer draws onto
/// now (its target texture, else its window; RGBA32 when it cannot tell): SDL's software
/// renderer blends such a picture onto it much faster than one of the other order.
std::uint32_t sameOrderFormat(SDL_Renderer* renderer);

/// The format of what the renderer draws onto now (as sameOrderFormat finds it): an opaque
/// picture of that very format is copied onto it row by row, several times faster than one
/// whose pixels must be converted.
std::uint32_t targetFormat(SDL_Renderer* renderer);

/// ARGB8888 or the window's RGB888: the colours in the order ARGB holds them.
bool inArgbOrder(std::uint32_t format);

/// A row of RGBA32 pixels in ARGB's order (`from` and `to` may be the same), far quicker
/// than SDL's own conversion.
void toArgbOrder(const std::uint32_t* from, std::uint32_t* to, int count);

/// An OpenGL renderer whose GL draws on the processor (Mesa's llvmpipe or softpipe, a software
/// rasteriser of another make), found by the name the GL gives itself.
bool rasterisesInSoftware(SDL_Renderer* renderer);

}  // namespace engine
