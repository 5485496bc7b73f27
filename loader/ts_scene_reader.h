#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "loader/ts_key_traits.h"
#include "loader/ts_level_records.h"
#include "loader/ts_line_elements.h"
#include "loader/ts_value.h"

namespace loader {

/// The line-oriented reader of level files. It knows the layout the level tool writes (one
/// element per line, fixed nesting) and finds sections by key names; it builds no document
/// tree and never fails on content.
class TSSceneReader {
 public:
  /// Applies the recognisers to one line (without its line end).
  void readLine(std::string_view line);
  /// Reads a whole text, line by line.
  void readText(std::string_view text);
  /// Applies every recogniser to the whole line, without the shortcut for lines of the tool's
  /// layout: the slow reference that the shortcut must equal.
  void readLineInFull(std::string_view line);

  /// The records read so far.
  const TSLevelRecords& records() const { return m_records; }
  /// Hands over the records read so far.
  TSLevelRecords takeRecords() { return std::move(m_records); }
  /// True once the root dictionary has closed; a file cut short never gets there.
  bool rootClosed() const { return m_rootClosed; }
  /// The "SafeFrame" text; empty when the file has none.
  const std::string& safeFrameText() const { return m_safeFrame; }

 private:
  struct Switches {
    bool sprites = false, animations = false, frames = false, beziers = false, curves = false,
         tiles = false, parallaxes = false, parallaxSprites = false, joints = false,
         boundaries = false, fixtures = false;
    bool gravityPending = false, worldPending = false, safeFramePending = false;
  };

  struct ElementValue;

  // The key the next value is stored under. It views the text being read, which saves a copy
  // per key; each read ends by keeping a copy, as its text may go away after it.
  class LastKey {
   public:
    void view(std::string_view key) { m_view = key, m_kept = false; }
    void keep();
    std::string_view get() const { return m_kept ? std::string_view(m_copy) : m_view; }

   private:
    std::string_view m_view;
    std::string m_copy;
    bool m_kept = true;
  };

  void readAll(std::string_view line);
  void applyElement(const SingleElementLine& line);
  void applyKey(std::string_view key);
  void deliver(const ElementValue& value);
  void deliverToPending(const ElementValue& value);
  void dictionaryEnded();
  void arrayEnded();
  void recordListEnded();
  void emptyArray();
  void emptyListInRecord();
  void sectionsOff();

  TSLevelRecords m_records;
  TSKeyTraitsCache m_keyTraits;
  Switches m_on;
  LastKey m_lastKey;
  std::int64_t m_dictDepth = 0;
  std::int64_t m_arrayDepth = 0;
  bool m_rootClosed = false;

  Record m_sprite, m_animation, m_frame, m_bezier, m_curve, m_parallax, m_parallaxSprite, m_joint,
      m_boundary;
  List m_frameList, m_curveList, m_tileList, m_tilePolygon, m_parallaxSpriteList, m_fixtureList,
      m_fixture;
  std::string m_safeFrame;
};

}  // namespace loader
