#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/render/font_library.h"
#include "ui/button.h"

namespace zumbo {

/// The box a label is laid out in; its height is not used.
struct LabelBounds {
  double left = 0, top = 0, width = 0, height = 0;
};

/// How `newLabel` makes a label.
struct LabelOptions {
  std::optional<LabelBounds> bounds;  ///< without bounds the label stays an empty group
  std::string text;
  double size = 20;
  std::string font = engine::FontLibrary::kSystemBold;
  Rgba textColor;
  std::string align = "center";  ///< "left", "right"; any other value centres
};

/// A line of text placed in a box: aligned left, right or centred horizontally, its top at the
/// box's top.
class Label : public engine::Group {
 public:
  explicit Label(LabelOptions options) : m_options(std::move(options)) {}

  /// Shows `text` and aligns it again horizontally; the vertical place stays.
  void setText(const std::string& text);
  /// Sets the colour, each channel 0 to 255; a missing channel is 255.
  void setTextColor(std::optional<int> r, std::optional<int> g = {}, std::optional<int> b = {},
                    std::optional<int> a = {});
  /// The text object; null for a label made without bounds.
  const std::shared_ptr<engine::Text>& textObject() const { return m_text; }

 private:
  friend std::shared_ptr<Label> newLabel(Game&, engine::Group*, LabelOptions);
  void align();

  LabelOptions m_options;
  std::shared_ptr<engine::Text> m_text;
};

using LabelPtr = std::shared_ptr<Label>;

/// Makes a label into `parent` (the stage when null).
LabelPtr newLabel(Game& game, engine::Group* parent, LabelOptions options);

}  // namespace zumbo
