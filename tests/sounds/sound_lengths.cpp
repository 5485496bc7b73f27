/*
 * Reads the whitespace-separated table of sound lengths and derives a sound's name from its path.
 */
#include "sound_lengths.h"

#include <fstream>
#include <sstream>

std::vector<SoundLength> readSoundLengths(const std::string& file) {
  std::vector<SoundLength> table;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    SoundLength entry;
    // A line whose three fields do not all parse is left out.
    if (fields >> entry.path >> entry.ms >> entry.kind) table.push_back(entry);
  }
  return table;
}

std::vector<SoundLength> repositorySoundLengths() {
  return readSoundLengths(std::string(ZUMBO_SOURCE_DIR) + "/sound/lengths.txt");
}

std::string soundName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  // Without a dot, find_last_of gives npos and the whole name is kept.
  return file.substr(0, file.find_last_of('.'));
}
