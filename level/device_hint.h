#pragma once

#include <memory>

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/events.h"
#include "engine/system/listener_list.h"
#include "game/device_words.h"

namespace zumbo {

class Game;

/// A short hint on a dark plate, in the words of the device the player pressed last: it turns
/// to the keyboard's or the controller's words the tick the player does, and back to a touch's.
class DeviceHint : public std::enable_shared_from_this<DeviceHint> {
 public:
  /// Draws the hint centred on `parent`'s origin; it goes with `parent`.
  static std::shared_ptr<DeviceHint> create(Game& game, engine::Group& parent, DeviceWords words);
  /// Use create(): the hint follows the device through a weak handle to itself.
  DeviceHint(Game& game, engine::Group& parent, DeviceWords words);
  ~DeviceHint();
  DeviceHint(const DeviceHint&) = delete;
  DeviceHint& operator=(const DeviceHint&) = delete;

  const std::string& text() const { return m_text->text(); }
  double plateWidth() const { return m_plate->width(); }

 private:
  void show(engine::InputDevice device);

  Game& m_game;
  DeviceWords m_words;
  std::shared_ptr<engine::RectShape> m_plate;
  std::shared_ptr<engine::Text> m_text;
  engine::InputDevice m_shownFor = engine::InputDevice::Touch;
  engine::ListenerId m_listener = 0;
};

}  // namespace zumbo
