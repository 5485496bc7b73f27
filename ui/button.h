#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/input/events.h"
#include "engine/render/font_library.h"

namespace zumbo {

class Game;

/// A colour of four channels 0 to 255, as the button and label options give it.
struct Rgba {
  int r = 255, g = 255, b = 255, a = 255;
};

/// What a button with `onEvent` reports: "press" or "release", and its `id`.
struct ButtonEvent {
  std::string phase;
  std::optional<std::string> id;
};

/// A button's handler; its result says whether the touch is consumed.
using TouchHandler = std::function<bool(const engine::TouchEvent&)>;

/// How `newButton` makes a button. Only `defaultSrc` is required.
struct ButtonOptions {
  std::string defaultSrc;  ///< image name of the normal state ("menu_button_1-1.png")
  double defaultX = 0, defaultY = 0;
  std::string overSrc;  ///< image of the pressed state; empty: no press image swap
  double overX = 0, overY = 0;
  std::optional<std::string> text;  ///< caption, shown as written
  std::string font = engine::FontLibrary::kSystemBold;
  double size = 20;  ///< caption size in points
  Rgba textColor;
  double offset = 0;  ///< vertical shift of every caption layer
  /// Present with any value (false too): the eight outline layers are not drawn.
  std::optional<bool> outline;
  TouchHandler onPress;    ///< a touch began on the button
  TouchHandler onRelease;  ///< the touch ended inside the button
  /// Called on press and release; replaces `onPress` and `onRelease` and never wears out.
  std::function<bool(const ButtonEvent&)> onEvent;
  bool multiClick = false;  ///< true: keeps working after a release; false: works once
  /// The screen's main choice: the keys' focus starts on it (else on the largest button).
  bool isMain = false;
  double x = 0, y = 0;      ///< the button's centre
  std::optional<std::string> id;
};

/// The options of a button showing `defaultSrc` at rest and `overSrc` while pressed, both
/// `width` × `height` points. Image sets end in _1-1 (normal), _1-2 (pressed) and _1-4
/// (disabled: given as both images, with no handler).
ButtonOptions imageButton(std::string defaultSrc, std::string overSrc, double width, double height);

/// A touch button: a default image, an optional pressed image and an optional caption drawn at
/// double size and halved (sharp on dense screens) over a black shadow and a black outline.
/// The group is its own touch listener.
class Button : public engine::Group {
 public:
  explicit Button(Game& game, ButtonOptions options);

  std::shared_ptr<engine::Image> defaultImage;  ///< first child
  std::shared_ptr<engine::Image> overImage;     ///< second child when given; hidden at rest
  std::shared_ptr<engine::Text> text;           ///< the caption's top layer
  std::shared_ptr<engine::Text> shadow;
  std::array<std::shared_ptr<engine::Text>, 8> outline;  ///< outline1 .. outline8
  bool isFocus = false;                                  ///< holds the touch that began on it

  /// Replaces the caption layers.
  void setText(const std::string& caption);
  /// What a scene event calls the button: its caption, else its default image's name.
  std::string sceneName() const;
  /// False once a single-use button has been released: it never reacts again.
  bool isListening() const { return m_listener != 0; }
  const ButtonOptions& options() const { return m_options; }

 private:
  friend std::shared_ptr<Button> newButton(Game&, engine::Group*, ButtonOptions);
  void buildImages();
  void listen();
  bool onTouch(const engine::TouchEvent& event);
  bool began(const engine::TouchEvent& event);
  bool finished(const engine::TouchEvent& event, bool inside);
  void showPressed(bool pressed);
  void removeCaption();
  std::shared_ptr<engine::Text> captionLayer(const std::string& caption, double dx, double dy,
                                             engine::Color color);

  Game& m_game;
  ButtonOptions m_options;
  std::string m_caption;
  engine::ListenerId m_listener = 0;
};

using ButtonPtr = std::shared_ptr<Button>;

/// Makes a button into `parent` (the stage when null), placed at the options' x and y.
ButtonPtr newButton(Game& game, engine::Group* parent, ButtonOptions options);

}  // namespace zumbo
