/*
 * Gives the program's windows their identity through SDL: class names go into the environment, and
 * an icon is loaded through the asset lookup for an existing window.
 */
#include "engine/runtime/desktop_identity.h"

#include <SDL_image.h>

#include <cstdlib>

#include "engine/assets/asset_lookup.h"
#include "engine/render/image_library.h"
#include "engine/system/print_debug.h"

namespace engine {

void nameWindowsAfter(const std::string& desktopId) {
  if (desktopId.empty()) return;
  // SDL 2 reads these when its video starts; it has no hint for them.
  setenv("SDL_VIDEO_X11_WMCLASS", desktopId.c_str(), 0);
  // The final 0 makes setenv keep a value that is already set.
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", desktopId.c_str(), 0);
}

bool setWindowIcon(SDL_Window* window, const AssetLookup& assets, std::string_view image) {
  if (!window || image.empty()) return false;
  auto found = assets.image(image);
  if (!found) {
    print_debug::print_d("window icon: no image " + std::string(image));
    return false;
  }
  SDL_Surface* icon = images().Load(assets.path(*found).c_str());
  if (!icon) {
    print_debug::print_d("window icon: " + std::string(IMG_GetError()));
    return false;
  }
  SDL_SetWindowIcon(window, icon);
  // SDL keeps its own copy of the icon, so the surface can be freed here.
  SDL_FreeSurface(icon);
  return true;
}

}  // namespace engine
