#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/audio/sound_predecoder.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

/// A sound held in memory: decoded whole (`chunk`) or opened as a stream (`stream`). A sound
/// asked for while no device was there holds neither until one comes (`waiting`).
struct LoadedSound {
  std::string name;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* stream = nullptr;
  bool streamed = false;
  std::string path;      ///< the file, kept for a sound still waiting
  bool waiting = false;  ///< to be loaded when a device opens
};

/// The sounds of one Audio by handle. It only loads and frees; stopping the channels that play
/// a sound before it is freed is the caller's part.
class SoundBank {
 public:
  SoundBank() = default;
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  /// Decodes these files whole on a thread of its own, for `loadWhole` to take.
  void decodeAhead(std::vector<std::string> paths) { m_ahead.start(std::move(paths)); }
  /// Frees what was decoded ahead and not taken (the device it was decoded for went).
  void dropDecodedAhead() { m_ahead.drop(); }
  /// Decodes the file at `path` whole (or takes it decoded ahead); the empty handle, with a
  /// trace, when it cannot.
  Sound loadWhole(const std::string& path, const std::string& name);
  /// Opens the file at `path` to be decoded while it plays; the empty handle when it cannot.
  Sound openStream(const std::string& path, const std::string& name);
  /// A handle for a sound that cannot be decoded yet (no device); `loadWaiting` loads it.
  Sound addWaiting(const std::string& path, const std::string& name, bool streamed);
  /// Loads every waiting sound (a device has opened); a file that fails is traced and stays
  /// silent.
  void loadWaiting();
  /// The sound behind a handle, or null for the empty or a released handle.
  const LoadedSound* find(Sound sound) const;
  /// Frees the sound; the handle names nothing from now on.
  void free(Sound sound);

 private:
  Sound add(LoadedSound loaded);
  static Mix_Chunk* decodeWhole(const std::string& path);
  static Mix_Music* openMusic(const std::string& path);

  std::map<int, LoadedSound> m_sounds;
  SoundPredecoder m_ahead;
  int m_nextId = 1;
};

}  // namespace engine
