/*
 * Judges whether the machine is connected from local facts alone. A browser build asks the page's
 * online flag; elsewhere a default route counts only if its interface is also up, running and not
 * loopback.
 */
#include "engine/system/reachability.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#endif

#include <fstream>
#include <set>
#include <sstream>

namespace engine {

#ifdef __EMSCRIPTEN__

// A page sees no interfaces or routes; the browser says whether it is online.
bool hasNetworkRoute(const std::string&) {
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

#else

namespace {

std::set<std::string> interfacesUp() {
  std::set<std::string> up;
  ifaddrs* list = nullptr;
  // On failure the set stays empty, so no route can match and the answer is false.
  if (getifaddrs(&list) != 0) return up;
  for (ifaddrs* a = list; a; a = a->ifa_next)
    if ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK))
      up.insert(a->ifa_name);
  freeifaddrs(list);
  return up;
}

}  // namespace

bool hasNetworkRoute(const std::string& routeTable) {
  std::ifstream in(routeTable);
  if (!in) return false;
  auto up = interfacesUp();
  std::string line;
  std::getline(in, line);  // column names
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string iface, destination;
    if (!(fields >> iface >> destination)) continue;
    // The table may name an interface that is down, hence the second test.
    if (destination == "00000000" && up.count(iface)) return true;
  }
  return false;
}

#endif

}  // namespace engine
