/*
 * Turns a screen's buttons into JSON for the event log. logScene() calls buttonsJson(), which
 * gathers the buttons from the group tree and then formats each one relative to the screen's
 * position.
 */
#include "ui/scene_event.h"

#include "game/event_log.h"
#include "game/game.h"
#include "ui/button.h"

namespace zumbo {

namespace {

void collectButtons(const engine::Group& group, std::vector<const Button*>& buttons) {
  for (const auto& child : group.children()) {
    // Buttons are tested first and not searched further; other groups are entered recursively,
    // which keeps child order.
    if (auto* button = dynamic_cast<const Button*>(child.get()))
      buttons.push_back(button);
    else if (auto* inner = dynamic_cast<const engine::Group*>(child.get()))
      collectButtons(*inner, buttons);
  }
}

// Subtracting the screen's offset gives the resting place: with the screen at x = 480, a left edge
// at 500 is written as 20.
std::string buttonJson(const Button& button, double dx, double dy) {
  engine::Bounds box = button.contentBounds();
  auto n = [](double v) { return EventLog::number(v); };
  return "{\"name\": " + EventLog::quote(button.sceneName()) + ", \"x\": " + n(box.xMin - dx) +
         ", \"y\": " + n(box.yMin - dy) + ", \"w\": " + n(box.width()) +
         ", \"h\": " + n(box.height()) + "}";
}

}  // namespace

std::string buttonsJson(const engine::Group& screen) {
  std::vector<const Button*> buttons;
  collectButtons(screen, buttons);
  std::string json = "[";
  for (const Button* button : buttons) {
    if (json.size() > 1) json += ", ";
    json += buttonJson(*button, screen.x, screen.y);
  }
  return json + "]";
}

void logScene(Game& game, const std::string& name, const engine::Group& screen) {
  if (!game.events) return;
  game.events->write("scene", {{"name", name}, {"buttons", EventLog::Raw{buttonsJson(screen)}}});
}

}  // namespace zumbo
