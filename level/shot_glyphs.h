#pragma once

#include <memory>

#include "engine/display/display.h"
#include "engine/input/events.h"

namespace zumbo {

/// The shot drawn for a player without a finger: the arrow keys that aim beside Space that
/// shoots, or the controller's left stick beside its A button, each with "aim" and "shoot"
/// under them. They play the hand's stroke: the aim while a finger would drag, the shot as it
/// would let go.
class ShotGlyphs {
 public:
  /// Draws both pictures, hidden, into `parent`.
  ShotGlyphs(engine::Display& display, engine::Group& parent);

  /// Shows the picture of `device` (neither for a touch) at `aimed`, 0 to 1 along the stroke,
  /// the shot pressed when `shooting`.
  void show(engine::InputDevice device, double aimed, bool shooting);
  /// Places both pictures' centre at (x, y) of the parent.
  void placeAt(double x, double y);
  bool keysShown() const { return m_keys->isVisible; }
  bool padShown() const { return m_pad->isVisible; }
  /// The picture of the keys (`Keyboard`) or of the controller (else).
  const engine::Group& picture(engine::InputDevice device) const {
    return device == engine::InputDevice::Keyboard ? *m_keys : *m_pad;
  }

 private:
  struct Cap {
    engine::GroupPtr group;
    std::shared_ptr<engine::RectShape> face;
  };

  void drawKeys(engine::Display& display);
  void drawPad(engine::Display& display);
  Cap newCap(engine::Display& display, const char* label, double x, double y, double width,
             double labelSize);
  static void press(Cap& cap, bool down);
  void newPlate(engine::Display& display, engine::Group& picture, double left, double top,
                double width, double height);
  void newCaption(engine::Display& display, engine::Group& picture, const char* text, double x);

  engine::GroupPtr m_keys;
  engine::GroupPtr m_pad;
  Cap m_right, m_up, m_space;
  engine::GroupPtr m_knob;
  std::shared_ptr<engine::Circle> m_button;
};

}  // namespace zumbo
