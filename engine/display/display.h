#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset_lookup.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/render/bitmap.h"
#include "engine/render/font_library.h"
#include "engine/render/picture_decoder.h"

namespace engine {

/// Makes display objects. An object is put into `parent`, or on the stage when it is null.
class Display {
 public:
  /// Images are found by `assets`; `textPixelScale` tells the pixels per point text is
  /// rendered at.
  Display(GroupPtr stage, const AssetLookup& assets, std::function<double()> textPixelScale);
  ~Display();

  GroupPtr newGroup(Group* parent = nullptr);
  /// An image of `width` × `height` points centred at (0, 0), from the file the lookup finds
  /// for `name` (its "-hd" twin on a dense screen); null and a trace when there is none.
  std::shared_ptr<Image> newImage(Group* parent, const std::string& name, double width,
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

  /// The bitmap the lookup finds for an image name, shared while anyone holds it; null (traced)
  /// when there is none.
  BitmapPtr loadBitmap(const std::string& name);
  /// The bitmap of exactly that file, as found before.
  BitmapPtr loadBitmap(const FoundAsset& file);
  /// Told of every bitmap handed out from now on (none: no one is told).
  void onBitmapLoaded(std::function<void(const BitmapPtr&)> loaded) {
    m_onLoaded = std::move(loaded);
  }
  /// Images from now on are decoded when first drawn (an engine that draws nothing).
  void decodeImagesWhenDrawn(bool whenDrawn) { m_decodeWhenDrawn = whenDrawn; }
  /// Images from now on are decoded on a thread of their own from the moment they are loaded
  /// (a window, which holds its last frame while they are decoded).
  void decodeImagesAhead();
  /// True while images loaded are still being decoded ahead.
  bool picturesPending() const;
  /// Waits until no image is left to decode ahead, at most `ms`; true when none is left.
  bool waitForPictures(int ms);

  FontLibrary& fonts() { return m_fonts; }
  const GroupPtr& stage() const { return m_stage; }
  const AssetLookup& assets() const { return m_assets; }
  /// The resource directory, as the asset lookup has it.
  const Directory& resources() const { return m_assets.resources(); }

 private:
  Group& into(Group* parent) { return parent ? *parent : *m_stage; }
  BitmapPtr loadAnew(const std::string& path);

  GroupPtr m_stage;
  const AssetLookup& m_assets;
  FontLibrary m_fonts;
  std::map<std::string, std::weak_ptr<Bitmap>> m_bitmaps;
  bool m_decodeWhenDrawn = false;
  std::unique_ptr<PictureDecoder> m_decoder;
  std::function<void(const BitmapPtr&)> m_onLoaded;
};

}  // namespace engine
