/*
 * Decodes a batch of files on a background thread and hands the chunks over by path. `take` and
 * `drop` both wait for the batch through `collect`, so the thread never touches `m_decoded`. A
 * taken chunk belongs to the caller; `drop` frees the rest.
 */
#include "engine/audio/sound_predecoder.h"

#include <SDL_mixer.h>

#include "engine/audio/mixer_library.h"

namespace engine {

namespace {

// Quietly: a failure is told by the game's thread when it decodes the file again.
std::map<std::string, Mix_Chunk*> decodeAll(const std::vector<std::string>& paths) {
  std::map<std::string, Mix_Chunk*> decoded;
  for (const std::string& path : paths) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* chunk = file ? mixer().LoadWAV_RW(file, 0) : nullptr;
    if (file) SDL_RWclose(file);
    // For a path listed twice the second emplace fails, and its chunk is freed here because
    // nothing else would hold it.
    if (chunk && !decoded.emplace(path, chunk).second) mixer().FreeChunk(chunk);
  }
  return decoded;
}

}  // namespace

SoundPredecoder::~SoundPredecoder() {
  drop();
}

void SoundPredecoder::start(std::vector<std::string> paths) {
  drop();
  m_decoding = std::async(std::launch::async, decodeAll, std::move(paths));
}

Mix_Chunk* SoundPredecoder::take(const std::string& path) {
  collect();
  auto it = m_decoded.find(path);
  if (it == m_decoded.end()) return nullptr;
  Mix_Chunk* chunk = it->second;
  m_decoded.erase(it);
  return chunk;
}

void SoundPredecoder::drop() {
  collect();
  for (const auto& [path, chunk] : m_decoded) mixer().FreeChunk(chunk);
  m_decoded.clear();
}

void SoundPredecoder::collect() {
  // `get` blocks until the thread ends and leaves the future invalid, so later calls return here
  // at once.
  if (!m_decoding.valid()) return;
  for (auto& [path, chunk] : m_decoding.get()) {
    if (!m_decoded.emplace(path, chunk).second) mixer().FreeChunk(chunk);
  }
}

}  // namespace engine
