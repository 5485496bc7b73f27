/*
 * Shows a hint whose words follow the input device last used. A frame listener compares that
 * device with the one shown and redraws only on a change; the destructor removes the listener.
 */
#include "level/device_hint.h"

#include <algorithm>
#include <string>

#include "engine/text/anchored_text.h"
#include "game/game.h"

namespace zumbo {

namespace {

constexpr double kWidth = 290, kHeight = 22, kPadding = 14, kTextSize = 12, kPlateAlpha = 0.6;

}  // namespace

std::shared_ptr<DeviceHint> DeviceHint::create(Game& game, engine::Group& parent,
                                               DeviceWords words) {
  auto hint = std::make_shared<DeviceHint>(game, parent, words);
  // A strong handle in the listener would keep the hint alive, and its destructor would never run
  // to remove the listener.
  std::weak_ptr<DeviceHint> weak = hint;
  hint->m_listener = game.engine.frameListeners().add([weak](const engine::FrameEvent&) {
    auto self = weak.lock();
    if (!self) return;
    auto device = self->m_game.engine.input().lastDevice();
    if (device != self->m_shownFor) self->show(device);
  });
  return hint;
}

DeviceHint::DeviceHint(Game& game, engine::Group& parent, DeviceWords words)
    : m_game(game), m_words(words) {
  auto& display = game.engine.display();
  m_plate = display.newRect(&parent, -kWidth / 2, -kHeight / 2, kWidth, kHeight);
  m_plate->fillColor = {0, 0, 0, 1};
  m_plate->alpha = kPlateAlpha;
  m_text = engine::newAnchoredText(
      display,
      {.text = "", .font = engine::FontLibrary::kSystemBold, .size = kTextSize, .parent = &parent});
  show(game.engine.input().lastDevice());
}

DeviceHint::~DeviceHint() {
  if (m_listener) m_game.engine.frameListeners().remove(m_listener);
}

void DeviceHint::show(engine::InputDevice device) {
  m_shownFor = device;
  // The text is set before the plate is sized, because the width is measured from it: 280 points
  // of text make a plate of 308, while up to 262 keeps 290.
  m_text->setText(std::string(m_words.of(device)));
  // The touch's words fit the plate; longer ones widen it, about its centre.
  m_plate->resize(std::max(kWidth, m_text->width() + 2 * kPadding), kHeight);
}

}  // namespace zumbo
