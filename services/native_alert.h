#pragma once

#include <string>
#include <vector>

#include "engine/system/system_services.h"

namespace zumbo {

class Game;

/// Shows a native alert (up to three buttons; `callback` gets the 1-based button) and writes it
/// to the event log as `alert` with its `title` and `buttons`. Returns the alert's id.
int showNativeAlert(Game& game, const std::string& title, const std::string& message,
                    std::vector<std::string> buttons, engine::AlertCallback callback = {});

}  // namespace zumbo
