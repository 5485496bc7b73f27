#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/display/geometry.h"
#include "engine/input/input.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace engine {

/// The window's area in content points; beside letterboxed content it reaches beyond it.
struct WindowArea {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool contains(Point p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

/// The engine's name for an SDL key: "back" for Escape and the platform back key.
std::string keyName(int sdlKeycode);

/// Turns a window's SDL events into the engine's touches and keys. The mouse's left button is
/// touch 0 (SDL gives its position in content points already), fingers are touches 1 and up
/// (SDL's renderer gives them as fractions of the letterboxed content, clamped to its edges). What SDL makes of one for the other (mouse
/// events from fingers, touches from the mouse) is dropped, so no press counts twice. A touch the
/// window can no longer follow is cancelled, so that whoever captured it lets it go: when the
/// window loses focus, when the button comes up outside the window, and when a motion shows the
/// button let go unseen.
class WindowInput {
 public:
  explicit WindowInput(Input& input) : m_input(input) {}

  /// Where the window lies in content points, for the fingers and the mouse's release.
  void setArea(const WindowArea& area) { m_area = area; }
  /// The content's size in points, which the fingers' fractions are of.
  void setContentSize(double width, double height) {
    m_contentWidth = width;
    m_contentHeight = height;
  }
  void translate(const SDL_Event& event);

 private:
  struct Finger {
    int id;
    Point at;
  };

  void mouseDown(Point at);
  void mouseMoved(Point at, bool buttonHeld);
  void mouseUp(Point at);
  void finger(TouchPhase phase, const SDL_TouchFingerEvent& event);
  void cancelAll();

  Input& m_input;
  WindowArea m_area;
  std::optional<Point> m_mouse;              // where the held left button last was
  std::map<std::int64_t, Finger> m_fingers;  // by SDL's finger id
  int m_nextFinger = 1;
  double m_contentWidth = 0;
  double m_contentHeight = 0;
};

}  // namespace engine
