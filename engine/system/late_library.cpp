/*
 * Opens a system library at run time and looks up its functions by name, gathering what is missing
 * so that one closing call to complete can report it all.
 */
#include "engine/system/late_library.h"

#include "engine/system/warnings.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
// The browser's build links its libraries into the program: nothing opens late there.
LateLibrary::LateLibrary(const char* file) : m_file(file), m_error("not in this build") {}
void* LateLibrary::symbol(const char*) {
  return nullptr;
}
#else
LateLibrary::LateLibrary(const char* file)
    : m_file(file), m_handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
  // Read at once, since a later dl call would replace the message.
  if (!m_handle) m_error = dlerror();
}

void* LateLibrary::symbol(const char* name) {
  void* found = m_handle ? dlsym(m_handle, name) : nullptr;
  // Each name brings its own leading space, so two failures read "it lacks a b".
  if (m_handle && !found) m_missing += std::string(" ") + name;
  return found;
}
#endif

bool LateLibrary::complete(const std::string& what) const {
  if (m_handle && m_missing.empty()) return true;
  warnings::warn("no " + what + ": " + m_file + " could not be loaded (" +
                 (m_handle ? "it lacks" + m_missing : m_error) + ")");
  return false;
}

}  // namespace engine
