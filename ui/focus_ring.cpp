/*
 * Lets keys and a controller work a screen's buttons by moving a drawn frame from one to another.
 * For each key going down, onKey collects the reachable buttons of the given layer afresh, picks a
 * target by direction, order or size, and then moves the frame there or sends the button a
 * simulated tap. The focused button is held weakly, so the ring does not keep it alive. A frame
 * listener keeps the frame on its button and drops it once the button is gone.
 */
#include "ui/focus_ring.h"

#include <cmath>
#include <limits>

#include "engine/system/while_alive.h"
#include "game/device_keys.h"
#include "game/game.h"

namespace zumbo {

namespace {

// The keys' and the controller's finger on a screen; the mouse is 0, fingers count from 1.
constexpr int kFocusTouch = -2;
constexpr double kFrameMargin = 3;
constexpr double kFrameWidth = 3;
constexpr engine::Color kFrameColor{1.0f, 0.82f, 0.18f, 1.0f};  // the stars' gold
// Off the straight line, a button counts this much farther: the arrows go where they point.
constexpr double kSidewaysWeight = 2;

engine::Point centreOf(const engine::Bounds& b) {
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// An object counts as hidden when it or an ancestor is invisible or fully transparent.
bool isShown(const engine::DisplayObject& object) {
  for (const engine::DisplayObject* o = &object; o; o = o->parent())
    if (!o->isVisible || o->alpha <= 0) return false;
  return true;
}

// Disabled buttons are made without a handler, so this keeps the focus off them.
bool hasHandler(const Button& button) {
  const ButtonOptions& o = button.options();
  return o.onRelease || o.onPress || o.onEvent;
}

// Walks depth first in child order, and that order is also the one the Next key follows. It does
// not look inside a button.
void collect(engine::Group& group, std::vector<ButtonPtr>& out) {
  for (const auto& child : group.children()) {
    if (auto button = std::dynamic_pointer_cast<Button>(child)) {
      out.push_back(button);
    } else if (auto inner = std::dynamic_pointer_cast<engine::Group>(child)) {
      collect(*inner, out);
    }
  }
}

bool isAdFreeButton(const Button& button) {
  return button.options().defaultSrc.find("ads-free") != std::string::npos;
}

}  // namespace

std::shared_ptr<FocusRing> FocusRing::create(Game& game) {
  auto ring = std::make_shared<FocusRing>(Token{}, game);
  ring->m_frameListener =
      game.engine.frameListeners().add(engine::whileAlive(*ring, &FocusRing::followButton));
  return ring;
}

FocusRing::FocusRing(Token, Game& game) : m_game(game) {}

FocusRing::~FocusRing() {
  // Takes back the listener that create registered, then removes the frame, which would otherwise
  // stay in the button's parent group.
  m_game.engine.frameListeners().remove(m_frameListener);
  removeFrame();
}

ButtonPtr FocusRing::focused() const {
  return m_focused.lock();
}

std::vector<ButtonPtr> FocusRing::reachable(engine::Group& layer) const {
  std::vector<ButtonPtr> all, out;
  collect(layer, all);
  for (auto& button : all) {
    // A single-use button that has been released no longer listens, so it drops out of the choice
    // even while still on show.
    if (button->isRemoved() || !button->isListening() || !hasHandler(*button)) continue;
    if (!isShown(*button)) continue;
    out.push_back(button);
  }
  return out;
}

bool FocusRing::onKey(const engine::KeyEvent& event, engine::Group& layer) {
  if (event.keyName == "left shift" || event.keyName == "right shift") {
    m_shiftHeld = event.phase == engine::KeyPhase::Down;
    return false;
  }
  MenuKey key = menuKey(event.keyName);
  // Back is left to the caller, as is any key that is not a menu key.
  if (key == MenuKey::None || key == MenuKey::Back) return false;
  if (event.phase != engine::KeyPhase::Down) return false;
  auto buttons = reachable(layer);
  if (buttons.empty()) return false;
  ButtonPtr current = focused();
  // The focused button may have been hidden, spent or left on another layer since the last key; it
  // then counts as no focus.
  if (current && std::find(buttons.begin(), buttons.end(), current) == buttons.end())
    current.reset();
  if (key == MenuKey::Press) {
    // With nothing focused, the press goes straight to the main button and no frame is drawn.
    press(current ? current : mainButton(buttons));
    return true;
  }
  // The first arrow or Next key only puts the frame on the main button; moving starts with the
  // second.
  if (!current) {
    moveTo(mainButton(buttons));
    return true;
  }
  switch (key) {
    case MenuKey::Left: moveTo(neighbour(buttons, current, {-1, 0})); break;
    case MenuKey::Right: moveTo(neighbour(buttons, current, {1, 0})); break;
    // Content y grows downwards, so up is negative.
    case MenuKey::Up: moveTo(neighbour(buttons, current, {0, -1})); break;
    case MenuKey::Down: moveTo(neighbour(buttons, current, {0, 1})); break;
    case MenuKey::Next: moveTo(following(buttons, current, m_shiftHeld ? -1 : 1)); break;
    default: break;
  }
  return true;
}

ButtonPtr FocusRing::mainButton(const std::vector<ButtonPtr>& buttons) const {
  for (const auto& button : buttons)
    if (button->options().isMain) return button;
  ButtonPtr best;
  // Starting below zero lets the ad-free button, counted as 0, still win when it is the only one.
  // Beside a 35 × 35 close button (1225) it loses, although its own 78 × 33 would make 2574.
  double bestArea = -1;
  for (const auto& button : buttons) {
    engine::Bounds b = button->contentBounds();
    double area = b.width() * b.height();
    if (isAdFreeButton(*button)) area = 0;  // a side offer, never the screen's main choice
    if (area > bestArea) {
      best = button;
      bestArea = area;
    }
  }
  return best;
}

ButtonPtr FocusRing::neighbour(const std::vector<ButtonPtr>& buttons, const ButtonPtr& from,
                               engine::Point direction) const {
  engine::Point at = centreOf(from->contentBounds());
  ButtonPtr best;
  double bestScore = std::numeric_limits<double>::infinity();
  for (const auto& button : buttons) {
    if (button == from) continue;
    engine::Point to = centreOf(button->contentBounds());
    double dx = to.x - at.x, dy = to.y - at.y;
    double along = dx * direction.x + dy * direction.y;
    // Skips buttons behind the current one or level with it, allowing one point of slack.
    if (along <= 1) continue;
    double sideways = std::abs(dx * direction.y - dy * direction.x);
    // The lowest score wins. Going right, a button 100 ahead on the line scores 100, while one 60
    // ahead and 30 aside scores 60 + 2 × 30 = 120 and loses.
    double score = along + kSidewaysWeight * sideways;
    if (score < bestScore) {
      best = button;
      bestScore = score;
    }
  }
  return best ? best : from;  // at the edge the focus stays
}

ButtonPtr FocusRing::following(const std::vector<ButtonPtr>& buttons, const ButtonPtr& from,
                               int step) const {
  auto it = std::find(buttons.begin(), buttons.end(), from);
  auto n = static_cast<long>(buttons.size());
  // Adding n keeps the sum from going negative, since % would keep the sign: stepping back from
  // the first of three gives (0 - 1 + 3) % 3 = 2, the last. The caller makes sure that the list
  // holds `from`.
  long i = (it - buttons.begin() + step + n) % n;
  return buttons[static_cast<std::size_t>(i)];
}

void FocusRing::press(const ButtonPtr& button) {
  if (!button) return;
  engine::Point at = centreOf(button->contentBounds());
  double now = m_game.engine.clock().ms();
  // The button's own tap: what a finger's press and release there would do, no more.
  for (auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
    // The press handler may have removed the button, and then no release is sent.
    if (button->isRemoved()) return;
    button->dispatchTouch({phase, kFocusTouch, at.x, at.y, at.x, at.y, now, button});
  }
}

void FocusRing::moveTo(const ButtonPtr& button) {
  m_focused = button;
  removeFrame();
  if (!button || !button->parent()) return;
  engine::Bounds b = button->contentBounds();
  // The size is taken once per move; followButton updates only position and visibility. A 35-point
  // button gets a 41-point frame.
  m_frame = std::make_shared<engine::RectShape>(b.width() + 2 * kFrameMargin,
                                                b.height() + 2 * kFrameMargin);
  m_frame->fillColor = {0, 0, 0, 0};
  m_frame->strokeColor = kFrameColor;
  m_frame->strokeWidth = kFrameWidth;
  // Beside the button, not in it: the button's box stays what the scene events tell.
  engine::Group& parent = *button->parent();
  parent.insert(parent.indexOf(button.get()) + 1, m_frame);
  followButton();
}

void FocusRing::followButton() {
  if (!m_frame) return;
  ButtonPtr button = focused();
  // Must come before the parent is used below, which a removed button no longer has.
  if (!button || button->isRemoved() || m_frame->isRemoved()) {
    removeFrame();
    return;
  }
  m_frame->isVisible = isShown(*button);
  // Bounds are in content coordinates but the frame lives in the button's parent, so the centre is
  // converted. Doing this each frame keeps the two together while a screen slides.
  engine::Point centre = button->parent()->contentToLocal(centreOf(button->contentBounds()));
  m_frame->x = centre.x;
  m_frame->y = centre.y;
}

void FocusRing::removeFrame() {
  if (m_frame) m_frame->removeSelf();
  m_frame.reset();
}

}  // namespace zumbo
