#include "game/device_keys.h"
#include "game/game.h"
#include "console/console.h"
#include "engine/input/events.h"

namespace zumbo {

namespace {

// The keys' and the controller's finger on the toolbar; the mouse is 0, fingers count from 1.
constexpr int kDeviceTouch = -1;

}  // namespace

bool Console::onPowerUpKey(const engine::KeyEvent& event) {
  int slot = powerUpSlot(event.keyName);
  if (slot == 0 || m_game.current_scene != "game" || m_game.game_paused) return false;
  if (event.phase == engine::KeyPhase::Down) tapPowerUp(slot);
  return true;
}

void Console::tapPowerUp(int slot) {
  if (slot < 1 || slot > PowerUps::kCount) return;
  PowerUp& button = powerUps[slot];
  if (!button.group || !button.group->isVisible) return;  // the level gives none of it
  // The button's own tap, so the key does just what a finger on it does.
  engine::Bounds box = button.group->contentBounds();
  double x = (box.xMin + box.xMax) / 2, y = (box.yMin + box.yMax) / 2;
  double now = m_game.engine.clock().ms();
  for (auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended})
    button.group->dispatchTouch({phase, kDeviceTouch, x, y, x, y, now, button.group});
}

}  // namespace zumbo
