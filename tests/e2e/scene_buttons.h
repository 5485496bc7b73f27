#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/geometry.h"

namespace zumbo {

class EventLog;

/// A button as a `scene` event lists it: its caption or image name and its box in content
/// points, where the screen rests.
struct SceneButton {
  std::string name;
  double x = 0, y = 0, w = 0, h = 0;
  engine::Point centre() const { return {x + w / 2, y + h / 2}; }
};

/// What one `scene` event says was shown.
struct SceneShown {
  std::string name;
  std::vector<SceneButton> buttons;
  /// The first button of that name, or null.
  const SceneButton* find(const std::string& button) const;
};

/// Reads a `scene` event line back; none when the line is not one or is malformed.
std::optional<SceneShown> parseScene(const std::string& line);
/// The screen of the latest `scene` event of `log`; none before the first.
std::optional<SceneShown> lastScene(const EventLog& log);

}  // namespace zumbo
