/*
 * Turns an animation record into sheet descriptions that sprites can later build their own sheets
 * from. Text fields and frames are read first, then the image name is resolved, and the density
 * scale found there sizes the frame rectangles. The list of frame numbers comes last, from the
 * count of frames read.
 */
#include "loader/ts_animation_node.h"

#include <numeric>

#include "loader/ts_record_fields.h"

namespace loader {

namespace {

// Only the texture rectangle is scaled; the source size stays in standard-resolution pixels. With
// scale 2, a frame at 10, 20 of 32 by 32 becomes 20, 40 of 64 by 64.
engine::FrameDescription frameDescription(const std::string& name, Rect rect, Size sourceSize,
                                          double scale) {
  engine::PixelRect texture{rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale,
                            rect.size.height * scale};
  return {name, texture, texture, sourceSize.width, sourceSize.height, false, false};
}

}  // namespace

std::shared_ptr<TSAnimationNode> TSAnimationNode::initWithDictionary(const Record& record,
                                                                     const ImageResolver& resolver,
                                                                     const TSSettings& settings) {
  auto node = std::make_shared<TSAnimationNode>();
  node->uniqueName = ts_text(record, "UniqueName");
  node->startAtLaunch = ts_truth(record, "StartAtLaunch");
  node->image = ts_text(record, "Image");
  node->repetitions = ts_integer(record, "Repetitions");
  node->speed = ts_number(record, "Speed");
  node->loop = ts_truth(record, "LoopForever");
  node->framesInfo = tsAnimatioNodeGetFramesTableFromDictionary(record);

  // A name that does not resolve still gives a node: its frames are described at scale 1 and its
  // image path stays empty.
  auto resolved = resolver.correctedImageFileAndTextureRect(settings, node->image);
  double scale = resolved ? resolved->scale : 1;
  // The first frame's size serves as source size for every frame, and an animation without frames
  // gets a default Size.
  Size source = node->framesInfo.empty() ? Size{} : node->framesInfo.front().rect.size;
  node->sheetData = tsAnimationNodeSheetDataForAnimNode(*node, source, scale);
  node->nodeImagePath = resolved ? resolved->file : std::string();
  node->processedFrames = tsAnimationNodeFramesArrayWithSize(node->frameCount());
  return node;
}

// frameCount() counts framesInfo, so it returns 0 from here on, while the unique name and playback
// settings stay.
void TSAnimationNode::removeSelf() {
  framesInfo.clear();
  sheetData.clear();
  processedFrames.clear();
  nodeImagePath.clear();
}

std::vector<TSAnimationFrameInfo> tsAnimatioNodeGetFramesTableFromDictionary(const Record& record) {
  std::vector<TSAnimationFrameInfo> frames;
  for (const Record* frame : ts_records(record, "Frames"))
    frames.push_back({ts_text(*frame, "SpriteName"), ts_rect(*frame, "FrameRect")});
  return frames;
}

std::vector<engine::FrameDescription> tsAnimationNodeSheetDataForAnimNode(
    const TSAnimationNode& node, Size sourceSize, double scale) {
  std::vector<engine::FrameDescription> data;
  for (const auto& frame : node.framesInfo)
    data.push_back(frameDescription(frame.name, frame.rect, sourceSize, scale));
  return data;
}

std::vector<engine::FrameDescription> tsAnimationNodeSheetDataForSprite(const std::string& name,
                                                                        Rect rect, Size sourceSize,
                                                                        double scale) {
  return {frameDescription(name, rect, sourceSize, scale)};
}

std::vector<int> tsAnimationNodeFramesArrayWithSize(int n) {
  // A negative n must become 0 before the cast, since as an unsigned size it would be enormous.
  std::vector<int> frames(static_cast<std::size_t>(std::max(n, 0)));
  std::iota(frames.begin(), frames.end(), 1);
  return frames;
}

}  // namespace loader
