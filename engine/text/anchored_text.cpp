/*
 * Creates the text at 0, 0, then gives it its colour, anchor and position; the alpha in the
 * options is ignored.
 */
#include "engine/text/anchored_text.h"

namespace engine {

std::shared_ptr<Text> newAnchoredText(Display& display, const AnchoredTextSpec& options) {
  auto text = display.newText(options.parent, options.text, 0, 0, options.boxWidth,
                              options.boxHeight, options.font, options.size, options.align);
  text->color = {options.color.r, options.color.g, options.color.b, 1};
  text->anchor(options.align);
  text->x = options.x;
  text->y = options.y;
  return text;
}

}  // namespace engine
