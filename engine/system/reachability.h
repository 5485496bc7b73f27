#pragma once

#include <string>

namespace engine {

/// True when the machine looks connected: a non-loopback interface is up and a default
/// route exists. Sends no traffic. `routeTable` is the kernel's route table file.
bool hasNetworkRoute(const std::string& routeTable = "/proc/net/route");

}  // namespace engine
