/*
 * Returns the exit code unchanged, first passing it to a browser page that listens.
 */
#include "engine/runtime/program_end.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

int reportProgramEnd(int code) {
#ifdef __EMSCRIPTEN__
  EM_ASM({ if (Module.zumboEnded) Module.zumboEnded($0); }, code);
#endif
  return code;
}

}  // namespace engine
