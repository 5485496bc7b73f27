#pragma once

struct SDL_Renderer;

namespace engine {

/// SDL's own software renderer (a window's or an offscreen surface's), whose scaled, turned
/// and blended copies cost what the game's drawing is shaped around.
bool isSoftwareRenderer(SDL_Renderer* renderer);

/// An OpenGL renderer whose GL draws on the processor (Mesa's llvmpipe or softpipe, a software
/// rasteriser of another make), found by the name the GL gives itself.
bool rasterisesInSoftware(SDL_Renderer* renderer);

}  // namespace engine
