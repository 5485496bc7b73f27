#include "engine/text/anchored_text.h"

namespace engine {

std::shared_ptr<Text> newAnchoredText(Display& display, const AnchoredTextSpec& spec) {
  auto text = display.newText(spec.parent, spec.text, 0, 0, spec.boxWidth, spec.boxHeight,
                              spec.font, spec.size, spec.align);
  text->color = {spec.color.r, spec.color.g, spec.color.b, 1};
  text->anchor(spec.align);
  text->x = spec.x;
  text->y = spec.y;
  return text;
}

}  // namespace engine
