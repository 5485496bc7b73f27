/*
 * Builds outlined or shadowed text by stacking copies of the same text in one group, up to ten
 * with both effects on.
 */
#include "game/display_text.h"

#include "engine/text/anchored_text.h"

namespace zumbo {

engine::GroupPtr displayText(engine::Display& display, const std::string& text, double x, double y,
                             double size, bool outline, bool shadow, engine::TextAlign align,
                             double boxWidth, double boxHeight) {
  auto group = std::make_shared<engine::Group>();
  engine::AnchoredTextSpec form{.text = text,
                                .font = kDisplayFont,
                                .size = size,
                                .color = {0, 0, 0, 1},
                                .align = align,
                                .parent = group.get(),
                                .boxWidth = boxWidth,
                                .boxHeight = boxHeight};
  // Reads `form` by reference, so each copy takes the colour set at the time of the call. At (100,
  // 50) the shadow lands at (103, 52).
  auto layer = [&](double dx, double dy) {
    form.x = x + dx;
    form.y = y + dy;
    engine::newAnchoredText(display, form);
  };
  if (shadow) layer(3, 2);
  if (outline) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx != 0 || dy != 0) layer(dx, dy);
  }
  // The white copy comes last so that it lies over the black ones.
  form.color = {1, 1, 1, 1};
  layer(0, 0);
  return group;
}

}  // namespace zumbo
