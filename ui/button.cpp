/*
 * Turns a group of images and text layers into a button that handles its own touches. newButton
 * inserts it into its parent, builds the images, adds the caption and only then starts listening.
 * A touch goes from the listener to onTouch, which hands its start to began and its end to
 * finished; between the two, isFocus marks that this button holds the touch. Handlers run inside
 * those two steps and may remove the button, so the order of the state changes around them
 * matters.
 */
#include "ui/button.h"

#include "game/game.h"
#include "game/images.h"

namespace zumbo {

namespace {

engine::Color toColor(const Rgba& c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

constexpr engine::Color kBlack{0, 0, 0, 1};

}  // namespace

ButtonOptions imageButton(std::string defaultSrc, std::string overSrc, double width,
                          double height) {
  ButtonOptions o;
  o.defaultSrc = std::move(defaultSrc);
  o.overSrc = std::move(overSrc);
  o.defaultX = o.overX = width;
  o.defaultY = o.overY = height;
  return o;
}

Button::Button(Game& game, ButtonOptions options) : m_game(game), m_options(std::move(options)) {}

ButtonPtr newButton(Game& game, engine::Group* parent, ButtonOptions options) {
  // The button must be owned by a shared pointer before listen runs, because that calls
  // shared_from_this. Images are built before the caption so that the caption's layers come later
  // in the group and lie on top.
  auto button = std::make_shared<Button>(game, std::move(options));
  (parent ? *parent : game.engine.stage()).insert(button);
  button->x = button->m_options.x;
  button->y = button->m_options.y;
  button->buildImages();
  if (button->m_options.text) button->setText(*button->m_options.text);
  button->listen();
  return button;
}

void Button::buildImages() {
  defaultImage =
      newImage(m_game, this, m_options.defaultSrc, m_options.defaultX, m_options.defaultY);
  // With no pressed image overImage stays null, and showPressed then leaves the default image
  // showing.
  if (m_options.overSrc.empty()) return;
  overImage = newImage(m_game, this, m_options.overSrc, m_options.overX, m_options.overY);
  if (overImage) overImage->isVisible = false;
}

void Button::listen() {
  // A strong pointer captured here would make the button own itself through its listener. Locking
  // it for the call keeps the button alive while its handlers run.
  std::weak_ptr<Button> weak = std::static_pointer_cast<Button>(shared_from_this());
  m_listener = addTouchListener([weak](const engine::TouchEvent& event) {
    auto self = weak.lock();
    return self && self->onTouch(event);
  });
}

std::string Button::sceneName() const {
  return m_caption.empty() ? m_options.defaultSrc : m_caption;
}

void Button::removeCaption() {
  auto drop = [](std::shared_ptr<engine::Text>& layer) {
    if (layer) layer->removeSelf();
    layer.reset();
  };
  drop(text);
  drop(shadow);
  for (auto& layer : outline) drop(layer);
}

std::shared_ptr<engine::Text> Button::captionLayer(const std::string& caption, double dx, double dy,
                                                   engine::Color color) {
  // Drawn at twice the size and halved, so the caption stays sharp on dense screens.
  auto layer = m_game.engine.display().newText(this, caption, dx, dy + m_options.offset,
                                               m_options.font, m_options.size * 2);
  layer->color = color;
  layer->xScale = layer->yScale = 0.5;
  return layer;
}

void Button::setText(const std::string& caption) {
  removeCaption();
  m_caption = caption;
  shadow = captionLayer(caption, 3, 2, kBlack);
  // Tests whether the option is present, not its value. The loops visit the nine offsets from (-1,
  // -1) to (1, 1) and skip the centre, which fills the eight slots of the array exactly.
  if (!m_options.outline) {
    int i = 0;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx != 0 || dy != 0) outline[i++] = captionLayer(caption, dx, dy, kBlack);
  }
  text = captionLayer(caption, 0, 0, toColor(m_options.textColor));
}

void Button::showPressed(bool pressed) {
  if (!overImage) return;
  if (defaultImage) defaultImage->isVisible = !pressed;
  overImage->isVisible = pressed;
}

bool Button::onTouch(const engine::TouchEvent& event) {
  if (event.phase == engine::TouchPhase::Began) return began(event);
  // Moves and ends of a touch this button does not hold are consumed without calling a handler.
  if (!isFocus) return true;
  bool inside = contentBounds().contains({event.x, event.y});
  if (event.phase == engine::TouchPhase::Moved) {
    showPressed(inside);
    return true;
  }
  return finished(event, inside);
}

bool Button::began(const engine::TouchEvent& event) {
  showPressed(true);
  bool result = true;
  if (m_options.onEvent)
    result = m_options.onEvent({"press", m_options.id});
  else if (m_options.onPress)
    result = m_options.onPress(event);
  if (isRemoved()) return result;  // the press handler took the button away
  m_game.engine.input().setFocus(shared_from_this(), event.id);
  isFocus = true;
  return result;
}

bool Button::finished(const engine::TouchEvent& event, bool inside) {
  showPressed(false);
  // Release the touch first: the release handler may remove the button or open a screen.
  m_game.engine.input().setFocus(nullptr, event.id);
  isFocus = false;
  // A cancelled touch, or a finger lifted outside the button, stops here, and a single-use button
  // keeps its one use.
  if (event.phase != engine::TouchPhase::Ended || !inside) return true;
  if (m_options.onEvent) return m_options.onEvent({"release", m_options.id});
  if (!m_options.onRelease) return true;
  if (!m_options.multiClick) {
    // The use is spent before the handler runs, so isListening is already false for anything the
    // handler calls.
    removeTouchListener(m_listener);
    m_listener = 0;
  }
  return m_options.onRelease(event);
}

}  // namespace zumbo
