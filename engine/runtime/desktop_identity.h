#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace engine {

class AssetLookup;

/// Names the program's windows after its desktop entry's id (say "org.example.Game"), so that a
/// dock ties them to their launcher: the X11 WM_CLASS and the Wayland app id. Must come before
/// SDL's video starts; a player's own setting of SDL's variables wins.
void nameWindowsAfter(const std::string& desktopId);

/// Gives `window` the picture `image` as its icon, found as any image is (its "-hd" twin on a
/// dense screen). False, with a trace, when the picture is missing or cannot be read.
bool setWindowIcon(SDL_Window* window, const AssetLookup& assets, std::string_view image);

}  // namespace engine
