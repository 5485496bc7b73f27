#include "loader/ts_scene_reader.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "loader/ts_text_forms.h"

namespace loader {

namespace {

constexpr auto npos = std::string_view::npos;

// Where the elements the reader cares about stand on one line. Every element starts with the
// line's only kind of '<', so one pass over the '<' positions finds every occurrence.
struct LineElements {
  std::size_t keyOpen = npos, keyClose = npos;
  std::size_t stringOpen = npos, stringClose = npos;
  std::size_t realOpen = npos, realClose = npos;
  std::size_t integerOpen = npos, integerClose = npos;
  bool emptyString = false, isTrue = false, isFalse = false, dictClose = false;
  int dictOpens = 0, arrayOpens = 0, arrayCloses = 0, emptyArrays = 0;
};

bool startsWith(std::string_view s, std::size_t at, std::string_view prefix) {
  return s.size() - at >= prefix.size() &&
         std::memcmp(s.data() + at, prefix.data(), prefix.size()) == 0;
}

void first(std::size_t& slot, std::size_t at) {
  if (slot == npos) slot = at;
}

// Each classifier records the element at `at` and returns its length, or 1 for an element the
// reader does not know; no element holds a second '<', so scanning goes on after it.
std::size_t classifyClosing(std::string_view line, std::size_t at, LineElements& e) {
  auto is = [&](std::string_view element) { return startsWith(line, at, element); };
  switch (line[at + 2]) {
    case 'k':
      return is("</key>") ? (e.keyClose = at, 6) : 1;
    case 's':
      return is("</string>") ? (e.stringClose = at, 9) : 1;
    case 'r':
      return is("</real>") ? (e.realClose = at, 7) : 1;
    case 'i':
      return is("</integer>") ? (e.integerClose = at, 10) : 1;
    case 'd':
      return is("</dict>") ? (e.dictClose = true, 7) : 1;
    case 'a':
      return is("</array>") ? (++e.arrayCloses, 8) : 1;
    default:
      return 1;
  }
}

std::size_t classifyString(std::string_view line, std::size_t at, LineElements& e) {
  if (!startsWith(line, at, "<string>")) return 1;
  first(e.stringOpen, at);
  if (startsWith(line, at + 8, "</string>")) e.emptyString = true;
  return 8;
}

std::size_t classify(std::string_view line, std::size_t at, LineElements& e) {
  if (line.size() - at < 3) return 1;
  auto is = [&](std::string_view element) { return startsWith(line, at, element); };
  switch (line[at + 1]) {
    case '/':
      return classifyClosing(line, at, e);
    case 's':
      return classifyString(line, at, e);
    case 'k':
      return is("<key>") ? (first(e.keyOpen, at), 5) : 1;
    case 'r':
      return is("<real>") ? (first(e.realOpen, at), 6) : 1;
    case 'i':
      return is("<integer>") ? (first(e.integerOpen, at), 9) : 1;
    case 't':
      return is("<true/>") ? (e.isTrue = true, 7) : 1;
    case 'f':
      return is("<false/>") ? (e.isFalse = true, 8) : 1;
    case 'd':
      return is("<dict>") ? (++e.dictOpens, 6) : 1;
    case 'a':
      if (is("<array>")) return ++e.arrayOpens, 7;
      return is("<array/>") ? (++e.emptyArrays, 8) : 1;
    default:
      return 1;
  }
}

// The position of the next '<' from `from`, eight characters at a time: the runs between
// elements are too short for memchr to pay off.
std::size_t nextOpening(std::string_view line, std::size_t from) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  constexpr std::uint64_t kLess = kOnes * '<';
  for (; from + 8 <= line.size(); from += 8) {
    std::uint64_t word;
    std::memcpy(&word, line.data() + from, 8);
    std::uint64_t x = word ^ kLess;
    std::uint64_t found = (x - kOnes) & ~x & kHighs;
    if (found) return from + static_cast<std::size_t>(std::countr_zero(found)) / 8;
  }
  for (; from < line.size(); ++from)
    if (line[from] == '<') return from;
  return npos;
}

LineElements scanLine(std::string_view line) {
  LineElements e;
  for (std::size_t i = nextOpening(line, 0); i != npos; i = nextOpening(line, i))
    i += classify(line, i, e);
  return e;
}

// The text between the first opening and the last closing element, when the closing is later.
std::optional<std::string_view> enclosed(std::string_view line, std::size_t open,
                                         std::size_t openLength, std::size_t close) {
  if (open == npos || close == npos || close < open + openLength) return std::nullopt;
  return line.substr(open + openLength, close - open - openLength);
}

// The text of `element` when it is exactly open + text + close with no other element in it.
std::optional<std::string_view> textBetween(std::string_view element, std::string_view open,
                                            std::string_view close) {
  if (element.size() < open.size() + close.size() || element[1] != open[1] ||
      !element.starts_with(open) || !element.ends_with(close))
    return std::nullopt;
  std::size_t end = element.size() - close.size();
  if (nextOpening(element, open.size()) != end) return std::nullopt;
  return element.substr(open.size(), end - open.size());
}

std::optional<Value> numberValue(std::string_view text) {
  auto number = ts_numberFromString(text);
  if (!number) return std::nullopt;
  return Value{*number};
}

// Stores into a record the way the level files' own model does: an absent value removes the key.
void store(Record& record, std::string_view key, const std::optional<Value>& value) {
  if (value)
    record.set(key, *value);
  else
    record.erase(key);
}

// Hands the finished working record or list over and starts a new, empty one.
// The next working item is made as large as the one just finished: records of one section
// mostly have the same keys.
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

template <class Item>
void appendAndRenew(List& to, Item& working) {
  to.push_back(Value{renewed(working)});
}

}  // namespace

void TSSceneReader::readText(std::string_view text) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == npos) end = text.size();
    readLine(text.substr(0, end));
    text.remove_prefix(end == text.size() ? end : end + 1);
  }
}

void TSSceneReader::readLine(std::string_view line) {
  if (readSingleElementLine(line)) return;
  LineElements e = scanLine(line);
  if (auto key = enclosed(line, e.keyOpen, 5, e.keyClose)) applyKey(*key);
  if (auto text = enclosed(line, e.stringOpen, 8, e.stringClose))
    deliver(Value{std::string(*text)});
  if (e.emptyString) deliver(Value{std::string(" ")});
  if (auto text = enclosed(line, e.realOpen, 6, e.realClose)) deliver(numberValue(*text));
  if (auto text = enclosed(line, e.integerOpen, 9, e.integerClose)) deliver(numberValue(*text));
  if (e.isTrue) deliver(Value{true});
  if (e.isFalse) deliver(Value{false});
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

// The level tool writes one element per line, indented with tabs; such a line is read without
// the full scan, with the same effect. Anything else is left to the full scan.
bool TSSceneReader::readSingleElementLine(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && (line[start] == '\t' || line[start] == ' ')) ++start;
  if (start == line.size()) return true;
  std::string_view element = line.substr(start);
  if (element.size() < 3 || element[0] != '<') return false;
  if (auto text = textBetween(element, "<key>", "</key>")) return applyKey(*text), true;
  if (auto text = textBetween(element, "<string>", "</string>")) {
    deliver(Value{std::string(*text)});
    if (text->empty()) deliver(Value{std::string(" ")});
    return true;
  }
  if (auto text = textBetween(element, "<real>", "</real>"))
    return deliver(numberValue(*text)), true;
  if (auto text = textBetween(element, "<integer>", "</integer>"))
    return deliver(numberValue(*text)), true;
  return readBareElement(element);
}

bool TSSceneReader::readBareElement(std::string_view element) {
  if (element == "<dict>") return ++m_dictDepth, true;
  if (element == "</dict>") return --m_dictDepth, dictionaryEnded(), true;
  if (element == "<array>") return ++m_arrayDepth, true;
  if (element == "</array>") return --m_arrayDepth, arrayEnded(), true;
  if (element == "<array/>") return emptyArray(), true;
  if (element == "<true/>") return deliver(Value{true}), true;
  if (element == "<false/>") return deliver(Value{false}), true;
  return false;
}

void TSSceneReader::applyKey(std::string_view key) {
  m_lastKey.assign(key);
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

void TSSceneReader::deliver(std::optional<Value> value) {
  if (value && m_on.tiles) m_tilePolygon.push_back(*value);
  if (value && m_on.fixtures) m_fixture.push_back(*value);
  if (m_on.gravityPending || m_on.worldPending || m_on.safeFramePending) deliverToPending(value);
  // Usually one switch is on: the last receiver takes the value, any others a copy.
  Record* last = nullptr;
  auto receive = [&](bool on, Record& record) {
    if (!on) return;
    if (last) store(*last, m_lastKey, value);
    last = &record;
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
  if (!last) return;
  if (value)
    last->set(m_lastKey, std::move(*value));
  else
    last->erase(m_lastKey);
}

void TSSceneReader::deliverToPending(const std::optional<Value>& value) {
  const std::string* text = value ? value->text() : nullptr;
  std::string_view form = text ? std::string_view(*text) : std::string_view();
  if (m_on.gravityPending) {
    m_records.TSGravityInfo = text ? ts_pointFromString(form) : std::nullopt;
    m_on.gravityPending = false;
  }
  if (m_on.worldPending) {
    m_records.TSGameWorldSize = text ? ts_rectFromString(form) : std::nullopt;
    m_on.worldPending = false;
  }
  if (m_on.safeFramePending) {
    m_safeFrame = text ? *text : std::string();
    m_on.safeFramePending = false;
  }
}

void TSSceneReader::dictionaryEnded() {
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
// polygon or entry that adds nothing.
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
  deliver(Value{List()});
}

}  // namespace loader
