/*
 * Finds a fixed set of XML tags in text without a general parser, in two independent ways.
 * scanLine hops from one '<' to the next and lets classify note known tags in a LineElements,
 * whose accessors then cut the text out of the same line. readSingleElementLine is stricter: past
 * the indent a line must be empty or hold one element up to its end, and anything else gives no
 * result. Both load eight bytes into a word and take the lowest byte as the first character, which
 * holds on little-endian machines. Results are offsets and views, so the text must outlive them.
 */
#include "loader/ts_line_elements.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace loader {

namespace {

constexpr auto npos = std::string_view::npos;

// The elements are a few characters known when compiled: eight of them are compared as one
// word, the rest one by one.
template <std::size_t N>
bool has(std::string_view s, std::size_t at, const char (&element)[N]) {
  constexpr std::size_t n = N - 1;
  // The subtraction is unsigned: at must not exceed s.size(), or the remainder wraps to a huge
  // number and the reads leave the text.
  if (s.size() - at < n) return false;
  std::size_t i = 0;
  if (s.size() - at >= 8) {
    std::uint64_t have, want = 0;
    std::memcpy(&have, s.data() + at, 8);
    for (; i < n && i < 8; ++i)
      want |= std::uint64_t{static_cast<unsigned char>(element[i])} << (8 * i);
    // Keeps the bytes the element fills: for "<key>" n is 5 and the mask is 0xFFFFFFFFFF. From n =
    // 8 on the whole word counts, and the branch avoids a shift by 64, which is undefined.
    std::uint64_t mask = n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
    if ((have & mask) != want) return false;
  }
  // After a word match i is already the smaller of n and 8, so this compares the tail of a longer
  // element, or a whole element when fewer than eight characters remain.
  for (; i < n; ++i)
    if (s[at + i] != element[i]) return false;
  return true;
}

// Openings keep their first position, while closings are overwritten and end up at the last one.
void first(std::size_t& slot, std::size_t at) {
  if (slot == npos) slot = at;
}

// Each classifier records the element at `at` and returns its length, or 1 for an element the
// reader does not know; no element holds a second '<', so scanning goes on after it.
std::size_t classifyClosing(std::string_view line, std::size_t at, LineElements& e) {
  // classify has checked that three characters remain, so at + 2 lies inside the line.
  switch (line[at + 2]) {
    case 'k':
      return has(line, at, "</key>") ? (e.keyClose = at, 6) : 1;
    case 's':
      return has(line, at, "</string>") ? (e.stringClose = at, 9) : 1;
    case 'r':
      return has(line, at, "</real>") ? (e.realClose = at, 7) : 1;
    case 'i':
      return has(line, at, "</integer>") ? (e.integerClose = at, 10) : 1;
    case 'd':
      return has(line, at, "</dict>") ? (e.dictClose = true, 7) : 1;
    case 'a':
      return has(line, at, "</array>") ? (++e.arrayCloses, 8) : 1;
    default:
      return 1;
  }
}

std::size_t classifyString(std::string_view line, std::size_t at, LineElements& e) {
  if (!has(line, at, "<string>")) return 1;
  first(e.stringOpen, at);
  // The closing tag is only peeked at: the returned 8 covers the opening alone, so the scan meets
  // "</string>" next and records stringClose as well.
  if (has(line, at + 8, "</string>")) e.emptyString = true;
  return 8;
}

std::size_t classify(std::string_view line, std::size_t at, LineElements& e) {
  if (line.size() - at < 3) return 1;
  switch (line[at + 1]) {
    case '/':
      return classifyClosing(line, at, e);
    case 's':
      return classifyString(line, at, e);
    case 'k':
      return has(line, at, "<key>") ? (first(e.keyOpen, at), 5) : 1;
    case 'r':
      return has(line, at, "<real>") ? (first(e.realOpen, at), 6) : 1;
    case 'i':
      return has(line, at, "<integer>") ? (first(e.integerOpen, at), 9) : 1;
    case 't':
      return has(line, at, "<true/>") ? (e.isTrue = true, 7) : 1;
    case 'f':
      return has(line, at, "<false/>") ? (e.isFalse = true, 8) : 1;
    case 'd':
      return has(line, at, "<dict>") ? (++e.dictOpens, 6) : 1;
    case 'a':
      if (has(line, at, "<array>")) return ++e.arrayOpens, 7;
      return has(line, at, "<array/>") ? (++e.emptyArrays, 8) : 1;
    default:
      return 1;
  }
}

// The position of the next '<' (and, when `orNewline`, of the next line end) from `from`,
// eight characters at a time: the runs between elements are too short for memchr to pay off.
template <bool orNewline>
std::size_t nextStop(std::string_view s, std::size_t from) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  // Marks the high bit of bytes that are zero, that is, equal to the sought character after the
  // XOR. A borrow can mark a false byte only above a true one, so the lowest mark is right, and
  // only that one is used.
  auto zeroBytes = [](std::uint64_t x) { return (x - kOnes) & ~x; };
  for (; from + 8 <= s.size(); from += 8) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + from, 8);
    std::uint64_t found = zeroBytes(word ^ (kOnes * '<'));
    if (orNewline) found |= zeroBytes(word ^ (kOnes * '\n'));
    found &= kHighs;
    // A '<' in byte 3 sets bit 31, and 31 / 8 gives 3.
    if (found) return from + static_cast<std::size_t>(std::countr_zero(found)) / 8;
  }
  for (; from < s.size(); ++from)
    if (s[from] == '<' || (orNewline && s[from] == '\n')) return from;
  return npos;
}

std::optional<std::string_view> enclosed(std::string_view line, std::size_t open,
                                         std::size_t openLength, std::size_t close) {
  // The npos tests come first because npos + openLength would wrap. A closing before the opening,
  // as in "</key><key>" with close 0 and open 6, gives no text.
  if (open == npos || close == npos || close < open + openLength) return std::nullopt;
  return line.substr(open + openLength, close - open - openLength);
}

// Where the next line starts when the line ends at `at`; npos when more follows on the line.
std::size_t lineEndsAt(std::string_view text, std::size_t at) {
  // The end of the text ends a line too. A carriage return or a trailing blank does not, so such a
  // line is refused.
  if (at == text.size()) return at;
  return text[at] == '\n' ? at + 1 : npos;
}

template <std::size_t N>
std::optional<SingleElementLine> bare(std::string_view text, std::size_t at,
                                      const char (&element)[N], ElementKind kind) {
  if (!has(text, at, element)) return std::nullopt;
  std::size_t next = lineEndsAt(text, at + N - 1);
  if (next == npos) return std::nullopt;
  return SingleElementLine{kind, {}, next};
}

// open + text + close, where the text holds no '<' and no line end.
template <std::size_t N, std::size_t M>
std::optional<SingleElementLine> withText(std::string_view text, std::size_t at,
                                          const char (&open)[N], const char (&close)[M],
                                          ElementKind kind) {
  if (!has(text, at, open)) return std::nullopt;
  std::size_t start = at + N - 1;
  // Stopping at a line end keeps the search on this line, since the closing tag cannot match
  // there. For "<key>ab</key>" and a line end, read from 0, start is 5, end 7 and next 14.
  std::size_t end = nextStop<true>(text, start);
  if (end == npos || !has(text, end, close)) return std::nullopt;
  std::size_t next = lineEndsAt(text, end + M - 1);
  if (next == npos) return std::nullopt;
  return SingleElementLine{kind, text.substr(start, end - start), next};
}

std::optional<SingleElementLine> closing(std::string_view text, std::size_t at) {
  switch (text[at + 2]) {
    case 'd':
      return bare(text, at, "</dict>", ElementKind::DictClose);
    case 'a':
      return bare(text, at, "</array>", ElementKind::ArrayClose);
    default:
      return std::nullopt;
  }
}

std::optional<SingleElementLine> element(std::string_view text, std::size_t at) {
  using K = ElementKind;
  switch (text[at + 1]) {
    case 'k':
      return withText(text, at, "<key>", "</key>", K::Key);
    case 's':
      return withText(text, at, "<string>", "</string>", K::String);
    case 'r':
      return withText(text, at, "<real>", "</real>", K::Real);
    case 'i':
      return withText(text, at, "<integer>", "</integer>", K::Integer);
    case 'd':
      return bare(text, at, "<dict>", K::DictOpen);
    case '/':
      return closing(text, at);
    case 't':
      return bare(text, at, "<true/>", K::True);
    case 'f':
      return bare(text, at, "<false/>", K::False);
    case 'a': {
      auto open = bare(text, at, "<array>", K::ArrayOpen);
      return open ? open : bare(text, at, "<array/>", K::EmptyArray);
    }
    default:
      return std::nullopt;
  }
}

// Past the tabs and blanks that indent a line; tabs eight at a time, as the tool indents with them.
std::size_t skipIndent(std::string_view text, std::size_t at) {
  constexpr std::uint64_t kTabs = 0x0909090909090909ull;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    if (word == kTabs) continue;
    // The XOR is zero in the bytes of leading tabs, so three tabs and a '<' give bit 24 and a step
    // of 3. The loop below takes blanks and a remainder shorter than a word.
    at += static_cast<std::size_t>(std::countr_zero(word ^ kTabs)) / 8;
    break;
  }
  while (at < text.size() && (text[at] == '\t' || text[at] == ' ')) ++at;
  return at;
}

}  // namespace

// The line must be the one scanLine was given, since the fields are offsets into it. The number is
// the length of the opening tag, here 5 for "<key>".
std::optional<std::string_view> LineElements::key(std::string_view line) const {
  return enclosed(line, keyOpen, 5, keyClose);
}
std::optional<std::string_view> LineElements::string(std::string_view line) const {
  return enclosed(line, stringOpen, 8, stringClose);
}
std::optional<std::string_view> LineElements::real(std::string_view line) const {
  return enclosed(line, realOpen, 6, realClose);
}
std::optional<std::string_view> LineElements::integer(std::string_view line) const {
  return enclosed(line, integerOpen, 9, integerClose);
}

LineElements scanLine(std::string_view line) {
  LineElements e;
  // classify returns at least 1, so the scan advances even past an unknown tag.
  for (std::size_t i = nextStop<false>(line, 0); i != npos; i = nextStop<false>(line, i))
    i += classify(line, i, e);
  return e;
}

std::optional<SingleElementLine> readSingleElementLine(std::string_view text, std::size_t at) {
  at = skipIndent(text, at);
  // At the very end of the text this gives Blank with next unchanged, so a caller stepping by next
  // has to stop at text.size() itself.
  std::size_t next = lineEndsAt(text, at);
  if (next != npos) return SingleElementLine{ElementKind::Blank, {}, next};
  // With next at npos the position lies inside the text, so text[at] can be read; element and
  // closing index up to the third character.
  if (text[at] != '<' || text.size() - at < 3) return std::nullopt;
  return element(text, at);
}

}  // namespace loader
