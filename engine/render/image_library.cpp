/*
 * Fills a table of SDL_image functions once per process, linked directly in the browser build and
 * looked up at run time elsewhere.
 */
#include "engine/render/image_library.h"

#include "engine/system/late_library.h"

namespace engine {

namespace {

ImageLibrary load() {
  ImageLibrary library;
#ifdef __EMSCRIPTEN__
  library = {&::IMG_Init, &::IMG_Load, &::IMG_SavePNG, true};
#else
  // The library of the version the program was built with.
  LateLibrary late("libSDL2_image-2.0.so.0");
  library.Init = late.find<decltype(library.Init)>("IMG_Init");
  library.Load = late.find<decltype(library.Load)>("IMG_Load");
  library.SavePNG = late.find<decltype(library.SavePNG)>("IMG_SavePNG");
  library.loaded = late.complete("pictures");
  if (library.loaded) return library;
  // An incomplete lookup replaces all three members, even those that were found, so no null
  // pointer is left to call.
  library.Init = &Absent<decltype(library.Init)>::call;
  library.Load = &Absent<decltype(library.Load)>::call;
  library.SavePNG = [](SDL_Surface*, const char*) { return -1; };
#endif
  return library;
}

}  // namespace

const ImageLibrary& images() {
  // The static's initialisation runs once, even when threads call together.
  static const ImageLibrary library = load();
  return library;
}

}  // namespace engine
