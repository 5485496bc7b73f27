#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/sound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

/// A sound held in memory: decoded whole (`chunk`) or opened as a stream (`stream`).
struct LoadedSound {
  std::string name;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* stream = nullptr;
};

/// The sounds of one Audio by handle. It only loads and frees; stopping the channels that play
/// a sound before it is freed is the caller's part.
class SoundBank {
 public:
  SoundBank() = default;
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  /// Decodes the file at `path` whole; the empty handle, with a trace, when it cannot.
  Sound loadWhole(const std::string& path, const std::string& name);
  /// Opens the file at `path` to be decoded while it plays; the empty handle when it cannot.
  Sound openStream(const std::string& path, const std::string& name);
  /// The sound behind a handle, or null for the empty or a released handle.
  const LoadedSound* find(Sound sound) const;
  /// Frees the sound; the handle names nothing from now on.
  void free(Sound sound);

 private:
  Sound add(LoadedSound loaded);

  std::map<int, LoadedSound> m_sounds;
  int m_nextId = 1;
};

}  // namespace engine
