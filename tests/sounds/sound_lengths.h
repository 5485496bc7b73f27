#pragma once

#include <ostream>
#include <string>
#include <vector>

/// One line of sound/lengths.txt: a file below assets/, its length and its kind.
struct SoundLength {
  std::string path;
  int ms = 0;
  std::string kind;  // "effect", "loop" or "music"
};

/// How a test names its entry.
inline void PrintTo(const SoundLength& entry, std::ostream* out) {
  *out << entry.path;
}

/// Reads the table of sound lengths; comment lines (#) and blank lines are skipped.
std::vector<SoundLength> readSoundLengths(const std::string& file);

/// The table of the repository the tests were built from.
std::vector<SoundLength> repositorySoundLengths();

/// The file name without folder and extension: "sounds/applause.mp3" -> "applause".
std::string soundName(const std::string& path);
