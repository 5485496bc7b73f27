/*
 * Turns key names into actions through constant tables, one set for levels and one for menus. The
 * same name can mean different things in each: "space" shoots in a level and presses a button in a
 * menu. Lookups need the exact name, and an unlisted one gives None, or slot 0 for power-ups. The
 * tables are built on first use and never change afterwards.
 */
#include "game/device_keys.h"

#include <map>

#include "engine/input/events.h"

namespace zumbo {

namespace {

const std::map<std::string, PlayKey>& playKeys() {
  static const std::map<std::string, PlayKey> keys{
      {"left", PlayKey::TurnLeft},      {"pad_dpleft", PlayKey::TurnLeft},
      {"right", PlayKey::TurnRight},    {"pad_dpright", PlayKey::TurnRight},
      {"up", PlayKey::Stronger},        {"pad_dpup", PlayKey::Stronger},
      {"down", PlayKey::Weaker},        {"pad_dpdown", PlayKey::Weaker},
      {"space", PlayKey::Shoot},        {"return", PlayKey::Shoot},
      {"keypad enter", PlayKey::Shoot}, {"pad_a", PlayKey::Shoot},
      {"back", PlayKey::Pause},         {"p", PlayKey::Pause},
      {"pad_start", PlayKey::Pause},    {"pad_b", PlayKey::Pause},
      {"r", PlayKey::Restart},          {"pad_back", PlayKey::Restart},
  };
  return keys;
}

// Slots must stay above 0, because 0 is what powerUpSlot returns for a key that picks none.
const std::map<std::string, int>& powerUpKeys() {
  static const std::map<std::string, int> keys{
      {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"keypad 1", 1}, {"keypad 2", 2}, {"keypad 3", 3},
      {"keypad 4", 4}, {"pad_x", 1}, {"pad_y", 2}, {"pad_leftshoulder", 3},
      {"pad_rightshoulder", 4},
  };
  return keys;
}

// No entry gives MenuKey::Previous, since a key name alone does not tell whether Shift is held.
const std::map<std::string, MenuKey>& menuKeys() {
  static const std::map<std::string, MenuKey> keys{
      {"left", MenuKey::Left},       {"pad_dpleft", MenuKey::Left},
      {"right", MenuKey::Right},     {"pad_dpright", MenuKey::Right},
      {"up", MenuKey::Up},           {"pad_dpup", MenuKey::Up},
      {"down", MenuKey::Down},       {"pad_dpdown", MenuKey::Down},
      {"tab", MenuKey::Next},        {"return", MenuKey::Press},
      {"space", MenuKey::Press},     {"keypad enter", MenuKey::Press},
      {"pad_a", MenuKey::Press},     {"back", MenuKey::Back},
      {"pad_b", MenuKey::Back},
  };
  return keys;
}

}  // namespace

// Power-up keys are tested first, so a name listed in both tables would count as PowerUp and lose
// its other action. For "pad_x" this gives PowerUp, and the caller then asks powerUpSlot for the
// slot, 1.
PlayKey playKey(const std::string& keyName) {
  if (powerUpSlot(keyName) > 0) return PlayKey::PowerUp;
  auto it = playKeys().find(keyName);
  return it == playKeys().end() ? PlayKey::None : it->second;
}

int powerUpSlot(const std::string& keyName) {
  auto it = powerUpKeys().find(keyName);
  return it == powerUpKeys().end() ? 0 : it->second;
}

MenuKey menuKey(const std::string& keyName) {
  auto it = menuKeys().find(keyName);
  return it == menuKeys().end() ? MenuKey::None : it->second;
}

// These are the names that menuKeys maps to MenuKey::Back, so a change to one belongs in the
// other. "pad_back" is not among them: it restarts a level.
bool isBackKey(const std::string& keyName) {
  return keyName == "back" || keyName == "pad_b";
}

bool isPadKey(const std::string& keyName) {
  return keyName.starts_with(engine::kPadKeyPrefix);
}

}  // namespace zumbo
