/*
 * Joins an alert's title and message, dropping the blank line when either is empty.
 */
#include "engine/system/alert_text.h"

namespace engine {

std::string alertBoxText(const std::string& title, const std::string& message) {
  if (title.empty()) return message;
  if (message.empty()) return title;
  return title + "\n\n" + message;
}

}  // namespace engine
