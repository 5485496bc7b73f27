#pragma once

#include <string>
#include <vector>

/// Opens SDL's audio on the dummy driver at the game's mixing rate for as long as it lives.
class MixerSession {
 public:
  MixerSession();
  ~MixerSession();
  MixerSession(const MixerSession&) = delete;
  MixerSession& operator=(const MixerSession&) = delete;

  bool open() const { return m_open; }
  int rate() const { return m_rate; }

 private:
  bool m_open = false;
  int m_rate = 0;
};

/// A file decoded whole by SDL_mixer, as the game loads its sounds: 16-bit stereo frames.
struct DecodedSound {
  bool loaded = false;
  std::vector<short> left;
  std::vector<short> right;
};

/// Decodes a file with Mix_LoadWAV into the session's format.
DecodedSound decodeSound(const MixerSession& session, const std::string& file);
