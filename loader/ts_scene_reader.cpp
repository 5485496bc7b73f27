#include "loader/ts_scene_reader.h"

#include <array>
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

void classifyClosing(std::string_view line, std::size_t at, LineElements& e) {
  if (startsWith(line, at, "</key>"))
    e.keyClose = at;
  else if (startsWith(line, at, "</string>"))
    e.stringClose = at;
  else if (startsWith(line, at, "</real>"))
    e.realClose = at;
  else if (startsWith(line, at, "</integer>"))
    e.integerClose = at;
  else if (startsWith(line, at, "</dict>"))
    e.dictClose = true;
  else if (startsWith(line, at, "</array>"))
    ++e.arrayCloses;
}

void classify(std::string_view line, std::size_t at, LineElements& e) {
  if (line.size() - at < 2) return;
  switch (line[at + 1]) {
    case '/':
      classifyClosing(line, at, e);
      break;
    case 'k':
      if (startsWith(line, at, "<key>")) first(e.keyOpen, at);
      break;
    case 's':
      if (!startsWith(line, at, "<string>")) break;
      first(e.stringOpen, at);
      if (startsWith(line, at + 8, "</string>")) e.emptyString = true;
      break;
    case 'r':
      if (startsWith(line, at, "<real>")) first(e.realOpen, at);
      break;
    case 'i':
      if (startsWith(line, at, "<integer>")) first(e.integerOpen, at);
      break;
    case 't':
      if (startsWith(line, at, "<true/>")) e.isTrue = true;
      break;
    case 'f':
      if (startsWith(line, at, "<false/>")) e.isFalse = true;
      break;
    case 'd':
      if (startsWith(line, at, "<dict>")) ++e.dictOpens;
      break;
    case 'a':
      if (startsWith(line, at, "<array>"))
        ++e.arrayOpens;
      else if (startsWith(line, at, "<array/>"))
        ++e.emptyArrays;
      break;
    default:
      break;
  }
}

LineElements scanLine(std::string_view line) {
  LineElements e;
  const char* base = line.data();
  const char* end = base + line.size();
  for (const char* p = base; p < end;) {
    p = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
    if (!p) break;
    classify(line, static_cast<std::size_t>(p - base), e);
    ++p;
  }
  return e;
}

// The text between the first opening and the last closing element, when the closing is later.
std::optional<std::string_view> enclosed(std::string_view line, std::size_t open,
                                         std::size_t openLength, std::size_t close) {
  if (open == npos || close == npos || close < open + openLength) return std::nullopt;
  return line.substr(open + openLength, close - open - openLength);
}

std::optional<Value> numberValue(std::string_view text) {
  auto number = ts_numberFromString(text);
  if (!number) return std::nullopt;
  return Value{*number};
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != npos;
}

// Stores into a record the way the level files' own model does: an absent value removes the key.
void store(Record& record, std::string_view key, const std::optional<Value>& value) {
  if (value)
    record.set(key, *value);
  else
    record.erase(key);
}

// Hands the finished working record or list over and starts a new, empty one.
void appendAndRenew(std::vector<Record>& to, Record& working) {
  to.push_back(std::move(working));
  working = Record();
}

template <class Item>
void appendAndRenew(List& to, Item& working) {
  to.push_back(Value{std::move(working)});
  working = Item();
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

void TSSceneReader::applyKey(std::string_view key) {
  m_lastKey.assign(key);
  if (contains(key, "ANIMS_INFO")) m_on.animations = true;
  if (contains(key, "JOINTS_INFO")) m_on.joints = true;
  if (contains(key, "PARALLAX_INFO")) m_on.parallaxes = true;
  if (contains(key, "SPRITES_INFO")) m_on.sprites = true;
  if (contains(key, "GameWorld")) m_on.worldPending = true;
  if (contains(key, "WBInfo")) m_on.boundaries = true;
  if (contains(key, "Frames") && m_on.animations) m_on.frames = true, m_on.animations = false;
  if (contains(key, "BEZIER_INFO")) m_on.beziers = true, m_on.tiles = false, m_on.curves = false;
  if (contains(key, "Curves") && m_on.beziers)
    m_on.curves = true, m_on.tiles = false, m_on.beziers = false;
  if (contains(key, "TileVertices") && m_on.beziers)
    m_on.tiles = true, m_on.curves = false, m_on.beziers = false;
  if (contains(key, "Sprites") && m_on.parallaxes)
    m_on.parallaxSprites = true, m_on.parallaxes = false;
  if (key == "Gravity") m_on.gravityPending = true;
  if (contains(key, "ShapeFixtures")) m_on.fixtures = true;
  if (contains(key, "SafeFrame")) m_on.safeFramePending = true;
}

void TSSceneReader::deliver(std::optional<Value> value) {
  // Usually exactly one switch is on; the last receiver takes the value, the others a copy.
  const std::array<std::pair<bool, Record*>, 9> receivers = {{
      {m_on.animations, &m_animation},
      {m_on.parallaxes, &m_parallax},
      {m_on.sprites, &m_sprite},
      {m_on.joints, &m_joint},
      {m_on.boundaries, &m_boundary},
      {m_on.frames, &m_frame},
      {m_on.beziers, &m_bezier},
      {m_on.curves, &m_curve},
      {m_on.parallaxSprites, &m_parallaxSprite},
  }};
  std::array<Record*, 9> records{};
  std::size_t count = 0;
  for (auto [on, record] : receivers)
    if (on) records[count++] = record;
  if (value && m_on.tiles) m_tilePolygon.push_back(*value);
  if (value && m_on.fixtures) m_fixture.push_back(*value);
  deliverToPending(value);
  for (std::size_t i = 0; i + 1 < count; ++i) store(*records[i], m_lastKey, value);
  if (count == 0) return;
  if (value)
    records[count - 1]->set(m_lastKey, std::move(*value));
  else
    records[count - 1]->erase(m_lastKey);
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
    record.set(key, Value{std::move(list)});
    list = List();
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
