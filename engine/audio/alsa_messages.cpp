/*
 * Installs a process-wide ALSA error handler that formats each message and passes it to the debug
 * trace. Without ENGINE_QUIET_ALSA the function is empty, so callers need no condition of their
 * own.
 */
#include "engine/audio/alsa_messages.h"

#ifdef ENGINE_QUIET_ALSA
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/system/print_debug.h"
#endif

namespace engine {

#ifdef ENGINE_QUIET_ALSA
namespace {

void toDebugTrace(const char* file, int line, const char* function, int, const char* format, ...) {
  // vsnprintf cuts a message at 511 characters and still ends it with a null.
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  print_debug::print_d(std::string("ALSA ") + file + ":" + std::to_string(line) + " (" + function +
                       ") " + text);
}

}  // namespace

void quietAlsaMessages() {
  snd_lib_error_set_handler(toDebugTrace);
}
#else
void quietAlsaMessages() {}
#endif

}  // namespace engine
