#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace loader {

/// Where the elements the level reader cares about stand on one line, and how often.
struct LineElements {
  static constexpr std::size_t npos = std::string_view::npos;
  std::size_t keyOpen = npos, keyClose = npos;  ///< first "<key>", last "</key>"
  std::size_t stringOpen = npos, stringClose = npos;
  std::size_t realOpen = npos, realClose = npos;
  std::size_t integerOpen = npos, integerClose = npos;
  bool emptyString = false, isTrue = false, isFalse = false, dictClose = false;
  int dictOpens = 0, arrayOpens = 0, arrayCloses = 0, emptyArrays = 0;

  /// The text between the first opening and the last closing element of each kind, when the
  /// closing comes later.
  std::optional<std::string_view> key(std::string_view line) const;
  std::optional<std::string_view> string(std::string_view line) const;
  std::optional<std::string_view> real(std::string_view line) const;
  std::optional<std::string_view> integer(std::string_view line) const;
};

/// Finds every element of a line, wherever it stands.
LineElements scanLine(std::string_view line);

/// The one element of a line as the level tool writes it.
enum class ElementKind {
  Blank,  ///< no element at all
  Key,
  String,
  Real,
  Integer,
  True,
  False,
  DictOpen,
  DictClose,
  ArrayOpen,
  ArrayClose,
  EmptyArray,
};

struct SingleElementLine {
  ElementKind kind;
  std::string_view text;  ///< the enclosed text of a key, string, real or integer
  std::size_t next;       ///< where the next line starts
};

/// The line of `text` that starts at `at`, when it holds blanks and at most one element and
/// nothing else (the level tool's layout); nothing for any other line.
std::optional<SingleElementLine> readSingleElementLine(std::string_view text, std::size_t at);

}  // namespace loader
