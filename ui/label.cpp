/*
 * Places one line of text in a box. The text is created first, because both its vertical place and
 * its alignment need its measured size. A label without bounds has no text object, and the setters
 * test for that before they touch it.
 */
#include "ui/label.h"

#include "game/game.h"
#include "engine/system/print_debug.h"

namespace zumbo {

LabelPtr newLabel(Game& game, engine::Group* parent, LabelOptions options) {
  auto label = std::make_shared<Label>(std::move(options));
  (parent ? *parent : game.engine.stage()).insert(label);
  const auto& o = label->m_options;
  if (!o.bounds) return label;
  label->m_text = game.engine.display().newText(label.get(), o.text, 0, 0, o.font, o.size);
  label->setTextColor(o.textColor.r, o.textColor.g, o.textColor.b, o.textColor.a);
  // The text is placed by its centre, so half its height brings its top to the box's top: top 10
  // and height 24 give y 22.
  label->m_text->y = o.bounds->top + label->m_text->height() / 2;
  label->align();
  return label;
}

// Needs bounds and a text object; both callers make sure of them. With left 10, width 100 and a
// text 40 wide, x is 30 for "left", 90 for "right" and 60 otherwise.
void Label::align() {
  const auto& box = *m_options.bounds;
  double w = m_text->width();
  if (m_options.align == "left")
    m_text->x = box.left + w / 2;
  else if (m_options.align == "right")
    m_text->x = box.left + box.width - w / 2;
  else
    m_text->x = box.left + box.width / 2;
}

void Label::setText(const std::string& text) {
  if (!m_text) {
    engine::print_debug::print_d("label without bounds: no text to set");
    return;
  }
  m_text->setText(text);
  align();
}

void Label::setTextColor(std::optional<int> r, std::optional<int> g, std::optional<int> b,
                         std::optional<int> a) {
  if (!m_text) return;
  auto channel = [](std::optional<int> c) { return c.value_or(255) / 255.0f; };
  m_text->color = {channel(r), channel(g), channel(b), channel(a)};
}

}  // namespace zumbo
