/*
 * Draws two small pictures of the controls for a shot, keys and controller, and animates them. The
 * constructor builds both once and hides them; show then picks the one for the device and sets
 * every moving part from its arguments. Nothing carries over from the call before, so a stroke can
 * start again or change device at any moment. The parts that change are kept as members, the rest
 * belongs to the groups alone.
 */
#include "level/shot_glyphs.h"

#include <cmath>

#include "engine/text/anchored_text.h"

namespace zumbo {

namespace {

constexpr double kCap = 16, kCapGap = 2, kRim = 1.5, kCaptionY = 29, kCaptionSize = 9;
constexpr double kStickX = -20, kStickY = 4, kRing = 13, kKnob = 7, kLean = 6;
constexpr double kButtonX = 20, kButton = 10;
// An even number ends a full stroke on the right key: at 1 the count is 6, which is even.
constexpr int kPressesPerStroke = 6;
constexpr engine::Color kCapFace{0.96, 0.96, 0.96, 1};
// The gold of the focus frame: what is pressed now.
constexpr engine::Color kPressed{1, 0.82, 0.25, 1};
constexpr engine::Color kInk{0.15, 0.15, 0.2, 1};
constexpr engine::Color kButtonGreen{0.25, 0.68, 0.35, 1};
constexpr engine::Color kButtonLit{0.55, 1, 0.6, 1};

}  // namespace

ShotGlyphs::ShotGlyphs(engine::Display& display, engine::Group& parent)
    : m_keys(display.newGroup(&parent)), m_pad(display.newGroup(&parent)) {
  drawKeys(display);
  drawPad(display);
  m_keys->isVisible = m_pad->isVisible = false;
}

void ShotGlyphs::drawKeys(engine::Display& display) {
  // Caps stand 18 points apart, centre to centre. The lower row has its centres at x -46, -28 and
  // -10, and Space reaches from 6 to 46, which leaves 8 points between it and the right key.
  constexpr double step = kCap + kCapGap, spaceWidth = 40, spaceX = 26;
  newPlate(display, *m_keys, -62, -22, 120, 60);
  m_up = newCap(display, "\u25B2", -28, -step / 2, kCap, 8);
  // Left and down are drawn only to make the block of keys complete; they never light up, so their
  // caps aren't kept.
  newCap(display, "\u25C0", -28 - step, step / 2, kCap, 8);
  newCap(display, "\u25BC", -28, step / 2, kCap, 8);
  m_right = newCap(display, "\u25B6", -28 + step, step / 2, kCap, 8);
  m_space = newCap(display, "Space", spaceX, step / 2, spaceWidth, 8);
  newCaption(display, *m_keys, "aim", -28);
  newCaption(display, *m_keys, "shoot", spaceX);
}

void ShotGlyphs::drawPad(engine::Display& display) {
  newPlate(display, *m_pad, -42, -16, 84, 54);
  display.newCircle(m_pad.get(), kStickX, kStickY, kRing)->fillColor = {1, 1, 1, 1};
  // A smaller dark disc over the white one leaves a rim 1.5 points wide.
  display.newCircle(m_pad.get(), kStickX, kStickY, kRing - kRim)->fillColor = {0.25, 0.25, 0.3, 1};
  m_knob = display.newGroup(m_pad.get());
  auto knob = display.newCircle(m_knob.get(), 0, 0, kKnob);
  knob->fillColor = {0.85, 0.85, 0.9, 1};
  // Made before its letter, so that the "A" lies on top of it.
  m_button = display.newCircle(m_pad.get(), kButtonX, kStickY, kButton);
  m_button->fillColor = kButtonGreen;
  engine::newAnchoredText(display, {.text = "A",
                                    .x = kButtonX,
                                    .y = kStickY,
                                    .font = engine::FontLibrary::kSystemBold,
                                    .size = 11,
                                    .parent = m_pad.get()});
  newCaption(display, *m_pad, "aim", kStickX);
  newCaption(display, *m_pad, "shoot", kButtonX);
}

ShotGlyphs::Cap ShotGlyphs::newCap(engine::Display& display, const char* label, double x, double y,
                                   double width, double labelSize) {
  // Everything in a cap is drawn around the group's (0, 0), so x and y give the cap's centre. Only
  // the face is kept beside the group, as press recolours nothing else.
  Cap cap{display.newGroup(m_keys.get()), nullptr};
  cap.group->x = x;
  cap.group->y = y;
  // The rim as a dark cap under the face: crisp at every scale.
  auto rim = display.newRect(cap.group.get(), -width / 2, -kCap / 2, width, kCap);
  rim->fillColor = kInk;
  // Inset by the rim on all sides: a cap of 16 × 16 gets a face of 13 × 13.
  cap.face = display.newRect(cap.group.get(), -width / 2 + kRim, -kCap / 2 + kRim, width - 2 * kRim,
                             kCap - 2 * kRim);
  cap.face->fillColor = kCapFace;
  engine::newAnchoredText(display, {.text = label,
                                    .font = engine::FontLibrary::kSystemBold,
                                    .size = labelSize,
                                    .color = kInk,
                                    .parent = cap.group.get()});
  return cap;
}

void ShotGlyphs::newPlate(engine::Display& display, engine::Group& picture, double left, double top,
                          double width, double height) {
  auto plate = display.newRect(&picture, left, top, width, height);
  plate->fillColor = {0, 0, 0, 1};
  plate->alpha = 0.55;
}

void ShotGlyphs::newCaption(engine::Display& display, engine::Group& picture, const char* text,
                            double x) {
  engine::newAnchoredText(display, {.text = text,
                                    .x = x,
                                    .y = kCaptionY,
                                    .font = engine::FontLibrary::kSystemBold,
                                    .size = kCaptionSize,
                                    .parent = &picture});
}

void ShotGlyphs::press(Cap& cap, bool down) {
  cap.face->fillColor = down ? kPressed : kCapFace;
}

void ShotGlyphs::show(engine::InputDevice device, double aimed, bool shooting) {
  // A touch matches neither device, so both pictures hide.
  m_keys->isVisible = device == engine::InputDevice::Keyboard;
  m_pad->isVisible = device == engine::InputDevice::Gamepad;
  // The keys turn and stretch the aim by turns, a press at a time, then Space shoots.
  bool aiming = aimed > 0 && !shooting;
  // Even counts light right, odd ones up. At 0.1 the count is 0 and right is lit; at 0.5 it is 3
  // and up is lit. At exactly 0 neither is, since aiming is still false.
  int presses = static_cast<int>(aimed * kPressesPerStroke);
  press(m_right, aiming && presses % 2 == 0);
  press(m_up, aiming && presses % 2 == 1);
  press(m_space, shooting);
  // The stick leans as far as the stroke has gone, and springs back as A shoots.
  double lean = shooting ? 0 : aimed * kLean;
  m_knob->x = kStickX + lean;
  // Subtracted because y grows downwards, so the knob leans up and to the right. At a full stroke
  // it stands at (-14, -0.2), from a rest at (-20, 4).
  m_knob->y = kStickY - lean * 0.7;
  m_button->fillColor = shooting ? kButtonLit : kButtonGreen;
}

void ShotGlyphs::placeAt(double x, double y) {
  // Moves the hidden picture too, so a change of device shows the other one in the right place.
  for (auto* picture : {m_keys.get(), m_pad.get()}) {
    picture->x = x;
    picture->y = y;
  }
}

}  // namespace zumbo
