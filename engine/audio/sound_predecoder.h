#pragma once

#include <future>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// Decodes sound files whole on a thread of its own, so that a screen that loads many effects
/// at once (the first menu) does not decode them in its frame. What it decoded is taken by
/// path; a file it could not decode is not there, and the caller decodes it again and tells why.
class SoundPredecoder {
 public:
  SoundPredecoder() = default;
  /// Waits for the thread and frees what was not taken.
  ~SoundPredecoder();
  SoundPredecoder(const SoundPredecoder&) = delete;
  SoundPredecoder& operator=(const SoundPredecoder&) = delete;

  /// Starts decoding `paths`, after dropping what an earlier start left untaken.
  void start(std::vector<std::string> paths);
  /// The decoded sound of `path`, once (waits for the thread); null when it has none.
  Mix_Chunk* take(const std::string& path);
  /// Waits for the thread and frees everything untaken (the device they were decoded for went).
  void drop();

 private:
  using Decoded = std::map<std::string, Mix_Chunk*>;
  void collect();

  std::future<Decoded> m_decoding;
  Decoded m_decoded;
};

}  // namespace engine
