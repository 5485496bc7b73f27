#pragma once

#include "engine/system/system_services.h"

namespace engine {

/// A browser has no blocking message box: the oldest queued alert is shown by the page as a
/// dialog of its own (web/page.js), and the answer the player gave since the last tick is
/// applied now, so that it reaches the game inside a tick as every input does. Interactive
/// services only; nothing outside a browser.
void presentBrowserAlerts(SystemServices& system);

}  // namespace engine
