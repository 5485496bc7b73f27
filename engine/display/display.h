#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/render/bitmap.h"
#include "engine/render/font_library.h"
#include "engine/system/directories.h"

namespace engine {

/// Makes display objects. An object is put into `parent`, or on the stage when it is null.
class Display {
 public:
  /// `pixelScale` is the pixels per point text is rendered at.
  Display(GroupPtr stage, Directory resources, double pixelScale);

  GroupPtr newGroup(Group* parent = nullptr);
  /// An image of `width` × `height` points centred at (0, 0); null and a trace when the
  /// file is missing. `file` is relative to the resource directory.
  std::shared_ptr<Image> newImage(Group* parent, const std::string& file, double width,
                                  double height);
  /// A rectangle whose top-left corner is at (left, top).
  std::shared_ptr<RectShape> newRect(Group* parent, double left, double top, double width,
                                     double height);
  std::shared_ptr<Circle> newCircle(Group* parent, double x, double y, double radius);
  std::shared_ptr<Line> newLine(Group* parent, Point first, Point second);
  /// A line of text centred at (x, y) in a named font.
  std::shared_ptr<Text> newText(Group* parent, const std::string& text, double x, double y,
                                const std::string& font, double size);
  /// Text that wraps in a box; lines aligned by `align`.
  std::shared_ptr<Text> newText(Group* parent, const std::string& text, double x, double y,
                                double boxWidth, double boxHeight, const std::string& font,
                                double size, TextAlign align);

  /// A bitmap from the resource directory, shared while anyone holds it; null when missing.
  BitmapPtr loadBitmap(const std::string& file);

  FontLibrary& fonts() { return m_fonts; }
  const GroupPtr& stage() const { return m_stage; }
  const Directory& resources() const { return m_resources; }

 private:
  Group& into(Group* parent) { return parent ? *parent : *m_stage; }

  GroupPtr m_stage;
  Directory m_resources;
  FontLibrary m_fonts;
  std::map<std::string, std::weak_ptr<Bitmap>> m_bitmaps;
};

}  // namespace engine
