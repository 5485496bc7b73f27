#pragma once

#include <SDL_image.h>

namespace engine {

/// SDL_image, loaded when the engine first decodes or writes a picture rather than with the
/// program (engine/system/late_library.h): a game that draws nothing never needs it. Each
/// member is the function of the same name without its "IMG_".
struct ImageLibrary {
  decltype(&::IMG_Init) Init = nullptr;
  decltype(&::IMG_Load) Load = nullptr;
  decltype(&::IMG_SavePNG) SavePNG = nullptr;
  /// False when the library could not be loaded (told once): then no picture decodes or is
  /// written, as for files that cannot be read or written.
  bool loaded = false;
};

/// The process's SDL_image, loaded at the first call.
const ImageLibrary& images();

}  // namespace engine
