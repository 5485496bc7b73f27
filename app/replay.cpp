/*
 * Turns the text form of a replay into a Replay and back. parseReplay cuts the text into lines and
 * feeds them in order to a ReplayReader, which carries state from line to line: the header first,
 * then the named fields, then the tick lines, then the end line. A bad line adds an error and
 * reading goes on, so one pass can report several faults; finish hands out the replay only if the
 * error list is empty. The write functions produce the same grammar, so a change to a line's form
 * has to be made on both sides.
 */
#include "app/replay.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include "engine/system/number_text.h"

namespace zumbo {

namespace {

constexpr std::string_view kHeader = "zumbo-replay";
// Far beyond any screen; keeps a typo such as 1e300 from reaching the input.
constexpr double kCoordinateLimit = 1e6;
// Six hours of play at 30 ticks a second: far beyond a session, and a run that ends there still
// plays back headless in minutes, not the hours a typo's tick would take.
constexpr long long kTickLimit = 30LL * 60 * 60 * 6;
// The longest line the game writes is under 100 bytes; a longer one is no replay line.
constexpr std::size_t kLongestLine = 1000;
// A file of nothing but bad lines is told about in its first lines, not in millions.
constexpr std::size_t kMostErrors = 50;

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The carriage return is stripped only at the back, so lines ending in CR LF read like those
// ending in LF.
std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The words are views into the caller's text and must not outlive it. Runs of blanks count as one
// separator, and trailing blanks add no empty word.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < s.size()) {
    while (at < s.size() && isBlank(s[at])) ++at;
    std::size_t start = at;
    while (at < s.size() && !isBlank(s[at])) ++at;
    if (at > start) out.push_back(s.substr(start, at - start));
  }
  return out;
}

// Empty text, a leading '+', a value too large for T and left-over characters all give nullopt: in
// "12a" the parse stops at 'a', short of the end. For an unsigned T a minus sign fails too.
template <class T>
std::optional<T> wholeNumber(std::string_view s) {
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<double> coordinate(std::string_view s) {
  std::optional<double> value = engine::readDouble(s);
  if (!value || !std::isfinite(*value) || std::fabs(*value) > kCoordinateLimit) return std::nullopt;
  return value;
}

std::string number(double n) {
  return engine::shortestText(n);
}

// Empty text passes, so the caller has to check the length itself.
bool isLowerHex(std::string_view s) {
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Built by appending: GCC 12 mistakes "'" + std::string(...) for an overlapping copy.
std::string quoted(std::string_view s) {
  std::string out = "'";
  out.append(s);
  out += '\'';
  return out;
}

// Changes ASCII letters only, whatever the locale.
std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Reads the lines one at a time, keeping what the checks between lines need.
class ReplayReader {
 public:
  // The order of the checks matters: each one lets through only what the next may rely on. By the
  // time the line is split it holds at least one word, so parts[0] exists.
  void readLine(int number, std::string_view line) {
    m_line = number;
    // Measured on the raw line, before a comment is cut off: 1000 bytes pass, 1001 do not, even if
    // most of them are comment.
    if (line.size() > kLongestLine)
      return error("the line is " + std::to_string(line.size()) + " bytes long; a replay line " +
                   "has at most " + std::to_string(kLongestLine));
    // A '#' starts a comment anywhere in the line, which is why isReplayKeyName refuses names that
    // contain one.
    auto comment = line.find('#');
    if (comment != std::string_view::npos) line = line.substr(0, comment);
    line = trim(line);
    // After a failed header the remaining lines are skipped here, so a file of another kind gets
    // one message about it and not one for each line.
    if (line.empty() || m_notAReplay) return;
    if (!m_sawHeader) return readHeader(line);
    // Blank and comment lines were dropped above, so they may still follow the end line.
    if (m_ended) return error("a line after the end line");
    auto parts = words(line);
    // The first word decides the kind of line: a number makes it an event, anything else a field.
    // The '-' test sends a word such as "-x" to readItem as well, where the message speaks of the
    // tick.
    if (wholeNumber<long long>(parts[0]) || parts[0].starts_with('-')) return readItem(parts);
    readField(line, parts);
  }

  /// True once so many lines were bad that the rest is not worth reading.
  bool givenUp() const { return m_errors.size() >= kMostErrors; }

  // Call this once, after the last readLine: it moves the errors and the replay out of the reader.
  ParsedReplay finish(int lastLine) {
    m_line = lastLine;
    if (!m_sawHeader && !m_notAReplay) error("empty: no 'zumbo-replay 1' line");
    // A replay without any tick line has not had its fields checked yet, so that happens here;
    // after a tick line the call does nothing.
    if (m_sawHeader && !m_ended) {
      checkFields();
      error("no end line ('TICK end')");
    }
    if (givenUp()) error("too many bad lines; the rest was not read");
    ParsedReplay parsed;
    parsed.errors = std::move(m_errors);
    if (parsed.errors.empty()) parsed.replay = std::move(m_replay);
    return parsed;
  }

 private:
  // Errors are filed under m_line, so readLine and finish set it before anything else.
  void error(std::string message) { m_errors.push_back({m_line, std::move(message)}); }
  // Lets a bool reader report and give up in one return statement.
  bool fail(std::string message) {
    error(std::move(message));
    return false;
  }

  void readHeader(std::string_view line) {
    auto parts = words(line);
    if (parts[0] != kHeader || parts.size() != 2) {
      m_notAReplay = true;
      return error("not a replay: the first line must be 'zumbo-replay 1'");
    }
    m_sawHeader = true;
    // An unknown format is an error, but m_sawHeader is already set, so the following lines are
    // still read and checked.
    if (parts[1] != std::to_string(Replay::kFormat))
      error("replay format " + std::string(parts[1]) + " is not known; this game reads format 1");
  }

  // Counts the line before its value is looked at. A 'seed' line with a bad value thus gets its
  // own error, and checkFields does not also call it missing.
  bool once(const std::string& name) {
    if (m_seen[name]++ == 0) return true;
    error("a second '" + name + "' line");
    return false;
  }

  void readField(std::string_view line, const std::vector<std::string_view>& parts) {
    std::string name(parts[0]);
    if (name != "version" && name != "seed" && name != "level" && name != "level-sha256" &&
        name != "alerts")
      return error("not a replay line: " + quoted(line));
    if (!m_replay.items.empty()) return error(quoted(name) + " must come before the first event");
    if (!once(name)) return;
    // The version is taken before the word count is checked because it may contain blanks; the
    // other fields take exactly one value.
    if (name == "version") return readVersion(line);
    if (parts.size() != 2) return error(quoted(name) + " takes one value");
    if (name == "seed") return readSeed(parts[1]);
    if (name == "level") return readLevel(parts[1]);
    if (name == "alerts") return readAlerts(parts[1]);
    readLevelHash(parts[1]);
  }

  void readVersion(std::string_view line) {
    // The line is already trimmed and its first word is "version", so cutting that many characters
    // leaves just the value.
    m_replay.version = std::string(trim(line.substr(std::string_view("version").size())));
    if (m_replay.version.empty()) error("'version' needs the game's version");
  }

  void readSeed(std::string_view value) {
    auto seed = wholeNumber<std::uint64_t>(value);
    if (!seed) return error("the seed must be a whole number from 0 to 18446744073709551615");
    m_replay.seed = *seed;
  }

  void readLevel(std::string_view value) {
    auto level = wholeNumber<int>(value);
    if (!level || *level < 1) return error("the level must be a whole number from 1");
    m_replay.level = *level;
  }

  void readAlerts(std::string_view value) {
    if (value != "drawn") return error("'alerts' takes 'drawn'");
    m_replay.alertsDrawn = true;
  }

  void readLevelHash(std::string_view value) {
    // Upper-case digits are accepted but stored in lower case, the form Replay promises.
    std::string hash = lowered(value);
    if (hash.size() != 64 || !isLowerHex(hash))
      return error("the level's SHA-256 must be 64 hexadecimal digits");
    m_replay.levelSha256 = hash;
  }

  // Version and seed say what runs; a level without its hash could run a different level.
  void checkFields() {
    // Each tick line calls this, but the fields are judged once, at the first of them; otherwise a
    // missing field would be reported again for every event.
    if (m_checkedFields) return;
    m_checkedFields = true;
    if (!m_seen["version"]) error("no 'version' line before the events");
    if (!m_seen["seed"]) error("no 'seed' line before the events");
    if (m_seen["level"] && !m_seen["level-sha256"]) error("'level' without its 'level-sha256'");
    if (!m_seen["level"] && m_seen["level-sha256"]) error("'level-sha256' without its 'level'");
  }

  void readItem(const std::vector<std::string_view>& parts) {
    checkFields();
    auto tick = wholeNumber<long long>(parts[0]);
    if (!tick || *tick < 0) return error("the tick must be a whole number from 0");
    // The limit works out as 30 * 60 * 60 * 6 = 648000; that tick itself is still accepted.
    if (*tick > kTickLimit)
      return error("tick " + std::to_string(*tick) + " lies past " + std::to_string(kTickLimit) +
                   " (six hours of play), the longest a replay runs");
    // Equal ticks are allowed, and their items keep the order of the file. A refused tick does not
    // move m_lastTick: after 10, both a 5 and a following 8 are reported.
    if (*tick < m_lastTick)
      return error("the ticks go back (" + std::to_string(*tick) + " after " +
                   std::to_string(m_lastTick) + ")");
    m_lastTick = *tick;
    if (parts.size() < 2) return error("the tick stands alone");
    ReplayItem item{.tick = *tick};
    std::string_view verb = parts[1];
    // Only the reader that matches the verb runs. It fills the item or reports an error and
    // returns false, and then the half-filled item is dropped.
    bool ok = verb == "end"                                      ? readEnd(parts, *tick)
              : verb == "down" || verb == "move" || verb == "up" ? readTouch(parts, item)
              : verb == "key"                                    ? readKey(parts, item)
              : verb == "alert"                                  ? readAlert(parts, item)
              : verb == "focus"                                  ? readFocus(parts, item)
              : verb == "pad"                                    ? readPad(parts, item)
              : verb == "axis"                                   ? readAxis(parts, item)
                                                                 : unknownVerb(verb);
    if (ok && verb != "end") m_replay.items.push_back(std::move(item));
  }

  bool unknownVerb(std::string_view verb) {
    return fail(quoted(verb) +
                " is no replay event (down, move, up, key, pad, axis, alert, focus, end)");
  }

  bool readEnd(const std::vector<std::string_view>& parts, long long tick) {
    // Set before the checks, so a faulty end line is not reported a second time as a missing one.
    m_ended = true;
    if (parts.size() != 2) return fail("'end' takes nothing more");
    // Items are in tick order, so looking at the last one is enough. With a last event at tick 40
    // the end must be 41 or later, since the end tick itself does not run.
    if (!m_replay.items.empty() && m_replay.items.back().tick >= tick)
      return fail("events at the end tick would never play; the end must come after them");
    m_replay.endTick = tick;
    return true;
  }

  bool readTouch(const std::vector<std::string_view>& parts, ReplayItem& item) {
    std::string_view verb = parts[1];
    // Without a finger the line has four words, as in "12 down 30 40", and the item keeps finger
    // 0, the mouse. With "finger 2" added it has six.
    bool named = parts.size() == 6 && parts[4] == "finger";
    if (parts.size() != 4 && !named) return fail(quoted(verb) + " takes X and Y (and 'finger N')");
    auto x = coordinate(parts[2]), y = coordinate(parts[3]);
    if (!x || !y) return fail("X and Y must be numbers of content points");
    if (named) {
      auto finger = wholeNumber<int>(parts[5]);
      if (!finger || *finger < 1) return fail("the finger must be a whole number from 1");
      item.finger = *finger;
    }
    item.x = *x;
    item.y = *y;
    item.action = verb == "down"   ? ReplayAction::Down
                  : verb == "move" ? ReplayAction::Move
                                   : ReplayAction::Up;
    // Each touch goes down, moves, comes up; anything else was not recorded from a player.
    bool down = m_fingersDown.contains(item.finger);
    std::string which = item.finger ? "finger " + std::to_string(item.finger) : "the finger";
    if (item.action == ReplayAction::Down && down)
      return fail("'down' while " + which + " is already down");
    if (item.action != ReplayAction::Down && !down)
      return fail(quoted(verb) + " without " + which + " down");
    if (item.action == ReplayAction::Up)
      m_fingersDown.erase(item.finger);
    else
      m_fingersDown.insert(item.finger);
    return true;
  }

  bool readKey(const std::vector<std::string_view>& parts, ReplayItem& item) {
    if (parts.size() < 4) return fail("'key' takes a NAME and down or up");
    std::string_view phase = parts.back();
    if (phase != "down" && phase != "up") return fail("a key goes 'down' or 'up'");
    item.action = phase == "down" ? ReplayAction::KeyDown : ReplayAction::KeyUp;
    // Key names may contain blanks, so the name is everything between the verb and the last word:
    // "12 key Left Shift down" gives "Left Shift". The words are joined by single blanks, whatever
    // stood between them.
    for (std::size_t i = 2; i + 1 < parts.size(); ++i) {
      if (i > 2) item.key += ' ';
      item.key.append(parts[i]);
    }
    return true;
  }

  bool readPad(const std::vector<std::string_view>& parts, ReplayItem& item) {
    if (parts.size() != 4) return fail("'pad' takes a button NAME and down or up");
    std::string_view phase = parts[3];
    if (phase != "down" && phase != "up") return fail("a button goes 'down' or 'up'");
    item.action = phase == "down" ? ReplayAction::PadDown : ReplayAction::PadUp;
    item.key = std::string(parts[2]);
    return true;
  }

  bool readAxis(const std::vector<std::string_view>& parts, ReplayItem& item) {
    if (parts.size() != 4) return fail("'axis' takes a NAME and a VALUE");
    auto value = coordinate(parts[3]);
    if (!value || *value < -1 || *value > 1) return fail("an axis VALUE lies from -1 to 1");
    item.action = ReplayAction::Axis;
    item.key = std::string(parts[2]);
    item.value = *value;
    return true;
  }

  bool readAlert(const std::vector<std::string_view>& parts, ReplayItem& item) {
    // A wrong number of words and an unreadable number both end as nullopt, so one message covers
    // them.
    auto button = parts.size() == 3 ? wholeNumber<int>(parts[2]) : std::nullopt;
    if (!button || *button < 1 || *button > 3)
      return fail("'alert' takes the button pressed, 1 to 3");
    item.action = ReplayAction::Alert;
    item.button = *button;
    return true;
  }

  bool readFocus(const std::vector<std::string_view>& parts, ReplayItem& item) {
    if (parts.size() != 3 || parts[2] != "lost") return fail("'focus' takes 'lost'");
    item.action = ReplayAction::FocusLost;
    return true;
  }

  Replay m_replay;
  std::vector<ReplayError> m_errors;
  // How often each field name was seen; looking up an absent name yields 0.
  std::map<std::string, int> m_seen;
  int m_line = 0;
  long long m_lastTick = 0;
  bool m_sawHeader = false;
  bool m_notAReplay = false;
  bool m_checkedFields = false;
  bool m_ended = false;
  // Touches now down, by number, with the mouse as 0. It need not be empty at the end, so a run
  // may stop in the middle of a touch.
  std::set<int> m_fingersDown;
};

}  // namespace

ParsedReplay parseReplay(std::string_view text) {
  ReplayReader reader;
  int number = 0;
  std::size_t at = 0;
  while (at < text.size() && !reader.givenUp()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    reader.readLine(++number, text.substr(at, end - at));
    // Steps over the line end. Text that ends in a line end stops the loop here, so no extra empty
    // line is counted.
    at = end + 1;
  }
  return reader.finish(number);
}

// Accepts the names that survive writing and reading: readKey would lose outer blanks and shrink
// double ones to a single blank, and control characters, tabs and line ends among them, are
// refused.
bool isReplayKeyName(std::string_view name) {
  if (name.empty() || isBlank(name.front()) || isBlank(name.back())) return false;
  if (name.find("  ") != std::string_view::npos) return false;
  for (char c : name)
    if (c == '#' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

std::string writeReplayHeader(const Replay& replay) {
  std::string out = std::string(kHeader) + " " + std::to_string(Replay::kFormat) + "\n";
  out += "version " + replay.version + "\n";
  out += "seed " + std::to_string(replay.seed) + "\n";
  // The level and its hash are written together because checkFields refuses either one alone.
  if (replay.level) {
    out += "level " + std::to_string(*replay.level) + "\n";
    out += "level-sha256 " + replay.levelSha256 + "\n";
  }
  if (replay.alertsDrawn) out += "alerts drawn\n";
  return out;
}

std::string writeReplayItem(const ReplayItem& item) {
  std::string out = std::to_string(item.tick) + " ";
  // The three touch actions break out to share the coordinate text below; the others return their
  // finished line.
  switch (item.action) {
    case ReplayAction::Down:
      out += "down ";
      break;
    case ReplayAction::Move:
      out += "move ";
      break;
    case ReplayAction::Up:
      out += "up ";
      break;
    case ReplayAction::KeyDown:
      return out + "key " + item.key + " down\n";
    case ReplayAction::KeyUp:
      return out + "key " + item.key + " up\n";
    case ReplayAction::Alert:
      return out + "alert " + std::to_string(item.button) + "\n";
    case ReplayAction::FocusLost:
      return out + "focus lost\n";
    case ReplayAction::PadDown:
      return out + "pad " + item.key + " down\n";
    case ReplayAction::PadUp:
      return out + "pad " + item.key + " up\n";
    case ReplayAction::Axis:
      return out + "axis " + item.key + " " + number(item.value) + "\n";
  }
  out += number(item.x) + " " + number(item.y);
  // Finger 0 is left out because readTouch accepts written numbers only from 1.
  if (item.finger != 0) out += " finger " + std::to_string(item.finger);
  return out + "\n";
}

// Checks nothing: the caller must keep the items in tick order and endTick past the last one, or
// parseReplay will refuse the text.
std::string writeReplay(const Replay& replay) {
  std::string out = writeReplayHeader(replay);
  for (const auto& item : replay.items) out += writeReplayItem(item);
  return out + std::to_string(replay.endTick) + " end\n";
}

}  // namespace zumbo
