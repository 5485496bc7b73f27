/*
 * Writes the alert to the event log, when the game has one, and then has the engine's system
 * services show it.
 */
#include "services/native_alert.h"

#include "game/event_log.h"
#include "game/game.h"

namespace zumbo {

namespace {

std::string jsonList(const std::vector<std::string>& texts) {
  std::string json = "[";
  for (const auto& text : texts) {
    // A size above 1 means an element already follows the bracket; an empty list gives "[]".
    if (json.size() > 1) json += ", ";
    json += EventLog::quote(text);
  }
  return json + "]";
}

}  // namespace

int showNativeAlert(Game& game, const std::string& title, const std::string& message,
                    std::vector<std::string> buttons, engine::AlertCallback callback) {
  if (game.events)
    game.events->write("alert", {{"title", title}, {"buttons", EventLog::Raw{jsonList(buttons)}}});
  // The labels are moved away here, so the log has to read them first.
  return game.engine.system().showAlert(title, message, std::move(buttons), std::move(callback));
}

}  // namespace zumbo
