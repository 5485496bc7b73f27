/*
 * Builds a display sprite from a level record and the loaded animation nodes. The record's own
 * image is loaded first and becomes the first sequence; matching nodes then replace it or are
 * added behind it. From the collected entries one frame set is made, and the sequences are
 * attached to that set before the sprite is created. Numbering, frame set and sequences all follow
 * the order of the entries, so that order must stay the same from one step to the next.
 */
#include "loader/ts_sprite_from_animations.h"

#include <algorithm>
#include <set>

#include "engine/sprite/frame_set.h"
#include "engine/system/print_debug.h"
#include "loader/ts_record_fields.h"

namespace loader {

namespace {

using engine::print_debug::print_d;

// One sequence of the sprite with the frames of its sheet.
struct SequenceEntry {
  engine::ImageSheetPtr sheet;
  std::vector<int> frames;
  engine::SpriteSequence sequence;
};

bool namesAnimation(const std::string& animName) {
  return !animName.empty() && animName != " " && animName != "No Animation";
}

// A hit by name wins; the tag is asked only when the registry has nothing under the sprite's name.
// Null means that there are no extras.
const std::set<std::string>* extraAnimations(const Record& record, const TSAnimationsMgr* mgr) {
  if (!mgr) return nullptr;
  if (auto* byName = mgr->animationsOnSpriteWithName(ts_text(record, "UniqueName"))) return byName;
  return mgr->animationsOnSpritesWithTag(ts_integer(record, "Tag"));
}

// The animation's own sheet, or null with a trace: the sprite then keeps what it has.
engine::ImageSheetPtr animationSheet(const TSAnimationNode& node,
                                     std::vector<engine::ImageSheetPtr>& sheets,
                                     const TSSpriteSources& sources) {
  // The node's file is resolved already and its frames scaled for it: loaded as it is.
  auto sheet = engine::ImageSheet::load(sources.display, engine::FoundAsset{node.nodeImagePath},
                                        node.sheetData);
  if (!sheet) {
    print_d("animation " + node.uniqueName + ": no image sheet, not shown");
    return nullptr;
  }
  sheets.push_back(sheet);
  return sheet;
}

SequenceEntry animationEntry(const TSAnimationNode& node, engine::ImageSheetPtr sheet) {
  // A looping node is passed on with 0 repetitions, whatever count it carries.
  int repetitions = node.loop ? 0 : node.repetitions;
  // The duration covers the whole sequence, not one frame: speed 0.1 with 5 frames gives 500. The
  // floor of 0.001 keeps a zero or negative speed from giving a zero or negative duration; with 5
  // frames it gives 5.
  double duration = std::max(node.speed, 0.001) * node.frameCount() * 1000;
  return {std::move(sheet),
          node.processedFrames,
          {node.uniqueName, 1, node.frameCount(), duration, repetitions}};
}

// Frame numbers run on through the whole set, so each sequence starts after those before it,
// also when the shown animation replaces the first sequence after extras were added.
void numberThroughTheSet(std::vector<SequenceEntry>& entries) {
  // Frame counts of 1, 4 and 3 give the first frames 1, 5 and 8.
  int first = 1;
  for (auto& entry : entries) {
    entry.sequence.firstFrame = first;
    first += entry.sequence.frameCount;
  }
}

engine::FrameSetPtr frameSetOf(const std::vector<SequenceEntry>& entries) {
  // A sole entry has first frame 1, so its sheet can serve as the set directly, without a combined
  // list of sheets.
  if (entries.size() == 1) {
    const auto& only = entries.front();
    return engine::FrameSet::fromSheet(only.sheet, only.sequence.firstFrame,
                                       only.sequence.frameCount);
  }
  std::vector<engine::SheetFrames> sheets;
  for (const auto& entry : entries) sheets.push_back({entry.sheet, entry.frames});
  return engine::FrameSet::fromSheets(sheets);
}

// The sprite's sequences: its own frame, replaced by the animation "AnimName" names, then the
// registry's extra animations in the order of the loaded animations.
struct Sequences {
  std::vector<SequenceEntry> entries;
  std::string toShow;
  bool startAtLaunch = false;
};

Sequences collectSequences(const std::vector<TSAnimationNodePtr>& nodes, const Record& record,
                           const engine::ImageSheetPtr& own,
                           std::vector<engine::ImageSheetPtr>& sheets,
                           const TSSpriteSources& sources) {
  std::string uniqueName = ts_text(record, "UniqueName");
  // The own image stands at the front from the start, so the list is never empty and front() is
  // valid below. It stays there when no node has the wanted name or that node's sheet fails to
  // load.
  Sequences out{{{own, {1}, {uniqueName, 1, 1, 1000, 0}}}, uniqueName, false};
  std::string animName = ts_text(record, "AnimName");
  bool named = namesAnimation(animName);
  const auto* extra = extraAnimations(record, sources.registry);
  // Numbering can be skipped here because the only entry already starts at frame 1.
  if (!named && !extra) return out;
  for (const auto& node : nodes) {
    // The named animation is tested before the extras, so a node that is both replaces the front
    // entry and is not also appended.
    bool shown = named && node->uniqueName == animName;
    if (!shown && !(extra && extra->contains(node->uniqueName))) continue;
    auto sheet = animationSheet(*node, sheets, sources);
    if (!sheet) continue;
    if (!shown) {
      out.entries.push_back(animationEntry(*node, sheet));
      continue;
    }
    // The entry, the launch flag and the name to show change together, and only once the sheet has
    // loaded, so toShow matches the front sequence throughout.
    out.entries.front() = animationEntry(*node, sheet);
    out.startAtLaunch = node->startAtLaunch;
    out.toShow = node->uniqueName;
  }
  numberThroughTheSet(out.entries);
  return out;
}

}  // namespace

TSSpritePtr spriteFromAnimationsNodesAndSpriteInfo(const std::vector<TSAnimationNodePtr>& nodes,
                                                   const Record& record,
                                                   std::vector<engine::ImageSheetPtr>& sheets,
                                                   const TSSpriteSources& sources) {
  std::string uniqueName = ts_text(record, "UniqueName");
  auto resolved =
      sources.resolver.correctedImageFileAndTextureRect(sources.settings, ts_text(record, "Image"));
  if (!resolved) {
    print_d("sprite " + uniqueName + ": image refused, sprite not built");
    return nullptr;
  }
  Size size = ts_size(record, "Size");
  // The scale is handed on inverted: a resolver scale of 2 gives 0.5, and the flag is set only
  // when the scale differs from 1.
  engine::FoundAsset file{resolved->file, 1 / resolved->scale, resolved->scale != 1};
  // The own sheet is required even if an animation will replace it: when it fails to load, no
  // sprite is built.
  auto own = engine::ImageSheet::load(
      sources.display, file,
      tsAnimationNodeSheetDataForSprite(uniqueName, ts_rect(record, "UV"), size, resolved->scale));
  if (!own) {
    print_d("sprite " + uniqueName + ": no image sheet from " + resolved->file + ", not built");
    return nullptr;
  }
  sheets.push_back(own);

  Sequences shown = collectSequences(nodes, record, own, sheets, sources);
  auto set = frameSetOf(shown.entries);
  if (!set) {
    print_d("sprite " + uniqueName + ": no frames, not built");
    return nullptr;
  }
  for (const auto& entry : shown.entries) set->addSequence(entry.sequence);
  auto sprite = sources.animator.newSpriteOf<TSSprite>(set);
  // Dividing keeps the scale the new sprite came with: 1 becomes 0.5 for a resolved scale of 2.
  sprite->xScale /= resolved->scale;
  sprite->yScale /= resolved->scale;
  sprite->prepareAnimationWithUniqueName(shown.toShow);
  if (shown.startAtLaunch) sprite->play();
  return sprite;
}

}  // namespace loader
