/*
 * Builds the numbered list of frames that sprites play from and keeps the named sequences over it.
 * The two factories turn 1-based cell numbers into 0-based sheet indexes and hand out a finished
 * set, whose frames no other method here changes. Sequences are added afterwards, since each is
 * checked against the frames present.
 */
#include "engine/sprite/frame_set.h"

#include <algorithm>

#include "engine/system/print_debug.h"

namespace engine {

namespace {

std::shared_ptr<FrameSet> traceEmpty(const char* why) {
  print_debug::print_d(std::string("frame set: ") + why);
  return nullptr;
}

}  // namespace

std::shared_ptr<FrameSet> FrameSet::fromSheet(const ImageSheetPtr& sheet, int first, int count) {
  if (!sheet) return traceEmpty("no sheet");
  // With 5 cells, first 3 and count 4, last is min(6, 5) = 5, so cells 3 to 5 go in as indexes 2
  // to 4.
  int last = std::min(first + count - 1, sheet->frameCount());
  if (first < 1 || count < 1 || first > last) return traceEmpty("no frame in range");
  if (first + count - 1 > last)
    print_debug::print_d("frame set: the sheet holds only " + std::to_string(sheet->frameCount()) +
                         " frames");
  auto set = std::make_shared<FrameSet>();
  for (int cell = first; cell <= last; ++cell) set->m_frames.push_back({sheet, cell - 1});
  return set;
}

std::shared_ptr<FrameSet> FrameSet::fromSheets(const std::vector<SheetFrames>& sheets) {
  auto set = std::make_shared<FrameSet>();
  for (const SheetFrames& part : sheets) {
    for (int cell : part.frames) {
      SetFrame frame{part.sheet, cell - 1};
      if (!frame.description())
        print_debug::print_d("frame set: cell " + std::to_string(cell) + " does not exist");
      // Stored even when the cell is missing, so later frames keep their numbers.
      set->m_frames.push_back(frame);
    }
  }
  if (set->m_frames.empty()) return traceEmpty("no frame listed");
  return set;
}

bool FrameSet::addSequence(const SpriteSequence& s) {
  bool inSet =
      s.firstFrame >= 1 && s.frameCount >= 1 && s.firstFrame + s.frameCount - 1 <= frameCount();
  // Sprite::advance divides time by frameCount and loops on the result, so neither may be zero;
  // written as a negation, the test refuses NaN too.
  if (!inSet || !(s.time > 0)) {
    print_debug::print_d("frame set: sequence '" + s.name + "' refused: frames " +
                         std::to_string(s.firstFrame) + "+" + std::to_string(s.frameCount) +
                         " of " + std::to_string(frameCount()) + ", time " +
                         std::to_string(s.time));
    return false;
  }
  // Replacing this sequence later keeps its name here, so firstSequence then returns the
  // replacement.
  if (m_sequences.empty()) m_first = s.name;
  m_sequences[s.name] = s;
  return true;
}

const SpriteSequence* FrameSet::sequence(const std::string& name) const {
  auto it = m_sequences.find(name);
  return it == m_sequences.end() ? nullptr : &it->second;
}

const SpriteSequence* FrameSet::firstSequence() const {
  return sequence(m_first);
}

const SetFrame* FrameSet::frame(int number) const {
  if (number < 1 || number > frameCount()) return nullptr;
  return &m_frames[static_cast<std::size_t>(number - 1)];
}

}  // namespace engine
