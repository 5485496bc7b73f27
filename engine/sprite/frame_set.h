#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite/image_sheet.h"
#include "engine/sprite/sprite_sequence.h"

namespace engine {

/// One frame of a set: a cell of a sheet. A frame that names no cell shows nothing.
struct SetFrame {
  ImageSheetPtr sheet;
  int index = -1;  ///< 0-based cell of the sheet

  const FrameDescription* description() const { return sheet ? sheet->frame(index) : nullptr; }
};

/// Frames listed from one sheet, for building a set from several sheets.
struct SheetFrames {
  ImageSheetPtr sheet;
  std::vector<int> frames;  ///< 1-based cells of the sheet, in playing order
};

/// Frames from one or more sheets, numbered 1.. through the whole set, and the named
/// sequences that run over them.
class FrameSet {
 public:
  /// `count` cells of `sheet` from its 1-based `first`; cells past the sheet's end are left
  /// out with a trace. Null and a trace when no frame results.
  static std::shared_ptr<FrameSet> fromSheet(const ImageSheetPtr& sheet, int first, int count);
  /// The listed cells of each sheet, one sheet after another. A cell that does not exist keeps
  /// its number in the set but shows nothing (with a trace). Null when no frame is listed.
  static std::shared_ptr<FrameSet> fromSheets(const std::vector<SheetFrames>& sheets);

  /// Adds or replaces a sequence; one reaching outside the set, with no frames or with a time
  /// that is not positive is refused with a trace (false).
  bool addSequence(const SpriteSequence& sequence);
  /// The sequence of that name, or null.
  const SpriteSequence* sequence(const std::string& name) const;
  /// The sequence added first, or null.
  const SpriteSequence* firstSequence() const;

  int frameCount() const { return static_cast<int>(m_frames.size()); }
  /// Frame `number` (1-based), or null when out of range.
  const SetFrame* frame(int number) const;

 private:
  std::vector<SetFrame> m_frames;
  std::map<std::string, SpriteSequence> m_sequences;
  std::string m_first;
};

using FrameSetPtr = std::shared_ptr<FrameSet>;

}  // namespace engine
