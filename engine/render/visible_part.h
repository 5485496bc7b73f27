#pragma once

#include <SDL.h>

#include <optional>

namespace engine {

/// The piece of a turned copy that can land in view: the source rectangle cut down to what
/// reaches the view, the target rectangle it fills, and the turning point relative to that
/// target, so the piece turns exactly as the whole image would.
struct CopyPart {
  SDL_Rect from{};
  SDL_FRect target{};
  SDL_FPoint centre{};
};

/// SDL's software renderer scales and turns a whole copy before it clips it, so an image turned
/// far beyond the screen (the menu's turning picture, a big drifting cloud) costs many times
/// its visible pixels. This is the part of the copy (`from` drawn into `target`, turned `angle`
/// degrees about the target's centre, mirrored by `flip`) that can reach `view` (in the same
/// units as `target`); none when nothing can.
std::optional<CopyPart> visiblePart(const SDL_Rect& from, const SDL_FRect& target, double angle,
                                    SDL_RendererFlip flip, const SDL_FRect& view);

}  // namespace engine
