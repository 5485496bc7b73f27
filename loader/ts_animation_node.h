#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sprite/image_sheet.h"
#include "loader/image_resolution.h"
#include "loader/ts_text_forms.h"
#include "loader/ts_value.h"

namespace loader {

/// One frame of an animation record: its name and its rectangle in standard-resolution pixels.
struct TSAnimationFrameInfo {
  std::string name;
  Rect rect;
};

/// An animation of the level file: its frames as a sheet description, ready for every sprite
/// that shows it to make its own sheet from. It creates no sheet itself.
class TSAnimationNode {
 public:
  /// The node of an animation record; the image name is resolved for the screen's density.
  static std::shared_ptr<TSAnimationNode> initWithDictionary(const Record& record,
                                                             const ImageResolver& resolver,
                                                             const TSSettings& settings);
  /// Drops the node's fields.
  void removeSelf();
  int frameCount() const { return static_cast<int>(framesInfo.size()); }

  std::string uniqueName;
  bool startAtLaunch = false;
  std::string image;
  int repetitions = 0;
  double speed = 0;  ///< seconds per frame
  bool loop = false;
  std::vector<TSAnimationFrameInfo> framesInfo;
  std::string nodeImagePath;  ///< empty when the image name was refused
  std::vector<engine::FrameDescription> sheetData;
  std::vector<int> processedFrames;  ///< 1, 2, ..., number of frames
};

using TSAnimationNodePtr = std::shared_ptr<TSAnimationNode>;

/// The frames of an animation record's "Frames", in order.
std::vector<TSAnimationFrameInfo> tsAnimatioNodeGetFramesTableFromDictionary(const Record& record);
/// One description per frame of the node: its rectangle times `scale`, the unscaled source size.
std::vector<engine::FrameDescription> tsAnimationNodeSheetDataForAnimNode(
    const TSAnimationNode& node, Size sourceSize, double scale);
/// The one-frame description of a sprite's own image rectangle.
std::vector<engine::FrameDescription> tsAnimationNodeSheetDataForSprite(const std::string& name,
                                                                        Rect rect, Size sourceSize,
                                                                        double scale);
/// The list 1 to n.
std::vector<int> tsAnimationNodeFramesArrayWithSize(int n);

}  // namespace loader
