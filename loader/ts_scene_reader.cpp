#include "loader/ts_scene_reader.h"

#include <utility>

#include "engine/system/number_reading.h"
#include "loader/ts_line_elements.h"
#include "loader/ts_text_forms.h"

namespace loader {

namespace {

constexpr auto npos = std::string_view::npos;

// Hands the finished working record or list over and starts a new one, as large as the one
// just finished: the records of one section mostly have the same keys.
template <class Item>
Item renewed(Item& working) {
  Item finished = std::move(working);
  working = Item();
  working.reserve(finished.size());
  return finished;
}

void appendAndRenew(std::vector<Record>& to, Record& working) {
  to.push_back(renewed(working));
}

// Built in place: GCC 12 misreads the move of a temporary value as a read of uninitialised
// memory.
template <class Item>
void appendAndRenew(List& to, Item& working) {
  to.emplace_back().data.template emplace<Item>(renewed(working));
}

// Makes `value` a value of `Kind` in its own place (see above).
template <class Kind, class... Args>
void becomes(Value& value, std::in_place_type_t<Kind>, Args&&... args) {
  value.data.template emplace<Kind>(std::forward<Args>(args)...);
}

}  // namespace

// One value element as its line holds it. Each receiver builds its own value from it, in the
// place the value ends up, rather than a value being built once and then moved or copied.
struct TSSceneReader::ElementValue {
  enum class Kind { Text, Number, Truth, EmptyList, Absent };
  Kind kind;
  std::string_view text;  ///< of a Text
  double number = 0;
  bool truth = false;

  static ElementValue ofText(std::string_view text) { return {Kind::Text, text}; }
  /// A text that is no number is absent: its key is removed.
  static ElementValue ofNumber(std::string_view text);
  static ElementValue ofTruth(bool truth) { return {Kind::Truth, {}, 0, truth}; }
  static ElementValue emptyList() { return {Kind::EmptyList}; }

  bool present() const { return kind != Kind::Absent; }
  /// Calls `make` with what builds the value: the kind's std::in_place_type and its arguments.
  template <class Make>
  void make(Make&& make) const;
  void appendTo(List& list) const;
  /// Stores the way the level files' own model does: an absent value removes the key.
  void storeIn(Record& record, std::string_view key) const;
};

TSSceneReader::ElementValue TSSceneReader::ElementValue::ofNumber(std::string_view text) {
  auto number = engine::readNumber(text);
  if (!number) return {Kind::Absent};
  return {Kind::Number, {}, *number};
}

template <class Make>
void TSSceneReader::ElementValue::make(Make&& make) const {
  switch (kind) {
    case Kind::Text:
      return make(std::in_place_type<std::string>, text);
    case Kind::Number:
      return make(std::in_place_type<double>, number);
    case Kind::Truth:
      return make(std::in_place_type<bool>, truth);
    case Kind::EmptyList:
      return make(std::in_place_type<List>);
    case Kind::Absent:
      return;
  }
}

void TSSceneReader::ElementValue::appendTo(List& list) const {
  make([&](auto kind, auto&&... args) { becomes(list.emplace_back(), kind, args...); });
}

void TSSceneReader::ElementValue::storeIn(Record& record, std::string_view key) const {
  if (!present()) return record.erase(key);
  make([&](auto kind, auto&&... args) { record.emplace(key, kind, args...); });
}

void TSSceneReader::LastKey::keep() {
  if (m_kept) return;
  m_copy.assign(m_view);
  m_kept = true;
}

void TSSceneReader::readText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (auto line = readSingleElementLine(text, at)) {
      applyElement(*line);
      at = line->next;
      continue;
    }
    std::size_t end = text.find('\n', at);
    if (end == npos) end = text.size();
    readAll(text.substr(at, end - at));
    at = end + 1;
  }
  m_lastKey.keep();
}

void TSSceneReader::readLine(std::string_view line) {
  auto single = readSingleElementLine(line, 0);
  if (single && single->next == line.size())
    applyElement(*single);
  else
    readAll(line);
  m_lastKey.keep();
}

void TSSceneReader::readLineInFull(std::string_view line) {
  readAll(line);
  m_lastKey.keep();
}

// The recognisers in their order, each applied to the whole line.
void TSSceneReader::readAll(std::string_view line) {
  LineElements e = scanLine(line);
  if (auto key = e.key(line)) applyKey(*key);
  if (auto text = e.string(line)) deliver(ElementValue::ofText(*text));
  if (e.emptyString) deliver(ElementValue::ofText(" "));
  if (auto text = e.real(line)) deliver(ElementValue::ofNumber(*text));
  if (auto text = e.integer(line)) deliver(ElementValue::ofNumber(*text));
  if (e.isTrue) deliver(ElementValue::ofTruth(true));
  if (e.isFalse) deliver(ElementValue::ofTruth(false));
  m_dictDepth += e.dictOpens;
  if (e.dictClose) {
    --m_dictDepth;
    dictionaryEnded();
  }
  m_arrayDepth += e.arrayOpens;
  for (int i = 0; i < e.arrayCloses; ++i) {
    --m_arrayDepth;
    arrayEnded();
  }
  for (int i = 0; i < e.emptyArrays; ++i) emptyArray();
}

// A line of the level tool's layout: the same effect as the recognisers, without the full scan.
void TSSceneReader::applyElement(const SingleElementLine& line) {
  switch (line.kind) {
    case ElementKind::Blank:
      return;
    case ElementKind::Key:
      return applyKey(line.text);
    case ElementKind::String:
      deliver(ElementValue::ofText(line.text));
      if (line.text.empty()) deliver(ElementValue::ofText(" "));
      return;
    case ElementKind::Real:
    case ElementKind::Integer:
      return deliver(ElementValue::ofNumber(line.text));
    case ElementKind::True:
      return deliver(ElementValue::ofTruth(true));
    case ElementKind::False:
      return deliver(ElementValue::ofTruth(false));
    case ElementKind::DictOpen:
      ++m_dictDepth;
      return;
    case ElementKind::DictClose:
      --m_dictDepth;
      return dictionaryEnded();
    case ElementKind::ArrayOpen:
      ++m_arrayDepth;
      return;
    case ElementKind::ArrayClose:
      --m_arrayDepth;
      return arrayEnded();
    case ElementKind::EmptyArray:
      return emptyArray();
  }
}

void TSSceneReader::applyKey(std::string_view key) {
  m_lastKey.view(key);
  std::uint16_t k = m_keyTraits.traitsOf(key);
  if (!k) return;
  if (k & kAnimsInfo) m_on.animations = true;
  if (k & kJointsInfo) m_on.joints = true;
  if (k & kParallaxInfo) m_on.parallaxes = true;
  if (k & kSpritesInfo) m_on.sprites = true;
  if (k & kGameWorld) m_on.worldPending = true;
  if (k & kWBInfo) m_on.boundaries = true;
  if ((k & kFrames) && m_on.animations) m_on.frames = true, m_on.animations = false;
  if (k & kBezierInfo) m_on.beziers = true, m_on.tiles = false, m_on.curves = false;
  if ((k & kCurves) && m_on.beziers) m_on.curves = true, m_on.tiles = false, m_on.beziers = false;
  if ((k & kTileVertices) && m_on.beziers)
    m_on.tiles = true, m_on.curves = false, m_on.beziers = false;
  if ((k & kSprites) && m_on.parallaxes) m_on.parallaxSprites = true, m_on.parallaxes = false;
  if (k & kGravity) m_on.gravityPending = true;
  if (k & kShapeFixtures) m_on.fixtures = true;
  if (k & kSafeFrame) m_on.safeFramePending = true;
}

void TSSceneReader::deliver(const ElementValue& value) {
  if (m_on.tiles) value.appendTo(m_tilePolygon);
  if (m_on.fixtures) value.appendTo(m_fixture);
  if (m_on.gravityPending || m_on.worldPending || m_on.safeFramePending) deliverToPending(value);
  std::string_view key = m_lastKey.get();
  auto receive = [&](bool on, Record& record) {
    if (on) value.storeIn(record, key);
  };
  receive(m_on.animations, m_animation);
  receive(m_on.parallaxes, m_parallax);
  receive(m_on.sprites, m_sprite);
  receive(m_on.joints, m_joint);
  receive(m_on.boundaries, m_boundary);
  receive(m_on.frames, m_frame);
  receive(m_on.beziers, m_bezier);
  receive(m_on.curves, m_curve);
  receive(m_on.parallaxSprites, m_parallaxSprite);
}

void TSSceneReader::deliverToPending(const ElementValue& value) {
  bool isText = value.kind == ElementValue::Kind::Text;
  if (m_on.gravityPending) {
    m_records.TSGravityInfo = isText ? ts_pointFromString(value.text) : std::nullopt;
    m_on.gravityPending = false;
  }
  if (m_on.worldPending) {
    m_records.TSGameWorldSize = isText ? ts_rectFromString(value.text) : std::nullopt;
    m_on.worldPending = false;
  }
  if (m_on.safeFramePending) {
    m_safeFrame = isText ? std::string(value.text) : std::string();
    m_on.safeFramePending = false;
  }
}

void TSSceneReader::dictionaryEnded() {
  if (m_dictDepth == 0) m_rootClosed = true;
  if (m_dictDepth == 1) {
    if (m_on.animations) appendAndRenew(m_records.TSAnims, m_animation);
    if (m_on.beziers) appendAndRenew(m_records.TSBeziers, m_bezier);
    if (m_on.parallaxes) appendAndRenew(m_records.TSParallax, m_parallax);
    if (m_on.sprites) appendAndRenew(m_records.TSSprites, m_sprite);
    if (m_on.boundaries) {
      appendAndRenew(m_records.TSWbInfo, m_boundary);
      m_on.boundaries = false;
    }
    if (m_on.joints) appendAndRenew(m_records.TSJoints, m_joint);
  } else if (m_dictDepth == 2) {
    if (m_on.frames) appendAndRenew(m_frameList, m_frame);
    if (m_on.curves) appendAndRenew(m_curveList, m_curve);
    if (m_on.parallaxSprites) appendAndRenew(m_parallaxSpriteList, m_parallaxSprite);
  }
}

void TSSceneReader::arrayEnded() {
  if (m_arrayDepth == 0) sectionsOff();
  if (m_arrayDepth == 2 && m_on.fixtures) appendAndRenew(m_fixtureList, m_fixture);
  if (m_arrayDepth == 1) recordListEnded();
  if (m_arrayDepth == 2 && m_on.tiles) appendAndRenew(m_tileList, m_tilePolygon);
}

// A list inside a record has ended: it becomes the record's value and the record collects again.
void TSSceneReader::recordListEnded() {
  auto storeList = [](Record& record, std::string_view key, List& list) {
    record.set(key, Value{renewed(list)});
  };
  if (m_on.frames) {
    storeList(m_animation, "Frames", m_frameList);
    m_on.animations = true, m_on.frames = false;
  }
  if (m_on.curves) {
    storeList(m_bezier, "Curves", m_curveList);
    m_on.beziers = true, m_on.curves = false;
  }
  if (m_on.parallaxSprites) {
    storeList(m_parallax, "Sprites", m_parallaxSpriteList);
    m_on.parallaxes = true, m_on.parallaxSprites = false;
  }
  if (m_on.tiles) {
    storeList(m_bezier, "TileVertices", m_tileList);
    m_on.beziers = true, m_on.tiles = false;
  }
  if (m_on.fixtures) {
    storeList(m_sprite, "ShapeFixtures", m_fixtureList);
    m_on.fixtures = false;
  }
}

void TSSceneReader::sectionsOff() {
  m_on.animations = m_on.beziers = m_on.tiles = m_on.curves = false;
  m_on.parallaxes = m_on.sprites = m_on.joints = false;
}

// "<array/>": at the root it is an empty section; inside a record an empty list, which keeps the
// record (and the rest of its section) instead of switching the section off; deeper, an empty
// polygon or entry that adds nothing. A sprite record takes nothing from it: the rules leave
// its section open and deliver no value.
void TSSceneReader::emptyArray() {
  if (m_arrayDepth <= 0) {
    sectionsOff();
    m_on.frames = m_on.fixtures = m_on.parallaxSprites = false;
    return;
  }
  if (m_arrayDepth == 1) emptyListInRecord();
}

void TSSceneReader::emptyListInRecord() {
  if (m_on.fixtures) {
    m_on.fixtures = false;
    return;
  }
  if (m_on.tiles) {
    m_on.beziers = true, m_on.tiles = false;
    return;
  }
  if (m_on.frames || m_on.curves || m_on.parallaxSprites) {
    recordListEnded();
    return;
  }
  bool sprites = std::exchange(m_on.sprites, false);
  deliver(ElementValue::emptyList());
  m_on.sprites = sprites;
}

}  // namespace loader
