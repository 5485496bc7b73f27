#include "tools/soak/memory_use.h"

#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define ZUMBO_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUMBO_SOAK_ASAN 1
#endif
#endif

#ifdef ZUMBO_SOAK_ASAN
// The sanitizer's own count of live heap bytes (its header comes with clang only).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zumbo {

namespace {

// The value in kB of a "Name:   1234 kB" line of /proc/self/status.
long statusKb(const std::string& status, const std::string& name) {
  auto at = status.find("\n" + name + ":");
  if (at == std::string::npos) return 0;
  std::istringstream line(status.substr(at + name.size() + 2));
  long kb = 0;
  line >> kb;
  return kb;
}

std::size_t heapInUse() {
#ifdef ZUMBO_SOAK_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

}  // namespace

MemoryUse readMemoryUse() {
  std::ifstream file("/proc/self/status");
  std::stringstream text;
  text << "\n" << file.rdbuf();
  std::string status = text.str();
  return {statusKb(status, "VmRSS"), statusKb(status, "VmHWM"), heapInUse()};
}

}  // namespace zumbo
