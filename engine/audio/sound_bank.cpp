/*
 * Turns sound files into mixer chunks or streams and keeps them in a map under integer handles. A
 * direct load stores a record only once its file has decoded or opened, so a failure costs no
 * handle. A sound asked for without a device is stored first and filled in by `loadWaiting`, so
 * its handle stays valid even if the file then fails.
 */
#include "engine/audio/sound_bank.h"

#include <SDL_mixer.h>

#include <utility>

#include "engine/audio/mixer_library.h"
#include "engine/system/warnings.h"

namespace engine {

namespace {

void release(const LoadedSound& loaded) {
  if (loaded.chunk) mixer().FreeChunk(loaded.chunk);
  if (loaded.stream) mixer().FreeMusic(loaded.stream);
}

// A sound file that is there but does not decode (damaged) plays as silence; the player or a
// packager is told which.
void traceFailure(const char* what, const std::string& path) {
  warnings::warn(std::string("cannot ") + what + " the sound " + path + ": " + Mix_GetError());
}

}  // namespace

SoundBank::~SoundBank() {
  for (const auto& [id, loaded] : m_sounds) release(loaded);
}

Sound SoundBank::loadWhole(const std::string& path, const std::string& name) {
  // This waits for the whole batch being decoded ahead, even when `path` is not in it. A file that
  // failed there is tried again below, and that second failure is the one traced.
  Mix_Chunk* chunk = m_ahead.take(path);
  if (!chunk) chunk = decodeWhole(path);
  return chunk ? add({.name = name, .chunk = chunk}) : Sound{};
}

Sound SoundBank::openStream(const std::string& path, const std::string& name) {
  Mix_Music* stream = openMusic(path);
  return stream ? add({.name = name, .stream = stream, .streamed = true}) : Sound{};
}

Sound SoundBank::addWaiting(const std::string& path, const std::string& name, bool streamed) {
  return add({.name = name, .streamed = streamed, .path = path, .waiting = true});
}

void SoundBank::loadWaiting() {
  for (auto& [id, sound] : m_sounds) {
    // The flag is cleared before the load is tried, so a damaged file is not tried again at each
    // reopening.
    if (!std::exchange(sound.waiting, false)) continue;
    if (sound.streamed)
      sound.stream = openMusic(sound.path);
    else
      sound.chunk = decodeWhole(sound.path);
  }
}

Mix_Chunk* SoundBank::decodeWhole(const std::string& path) {
  // The file is closed here, not by SDL_mixer: 2.6 leaks it when a file is too short to decode.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  Mix_Chunk* chunk = file ? mixer().LoadWAV_RW(file, 0) : nullptr;
  if (file) SDL_RWclose(file);
  if (!chunk) traceFailure("load", path);
  return chunk;
}

Mix_Music* SoundBank::openMusic(const std::string& path) {
  Mix_Music* stream = mixer().LoadMUS(path.c_str());
  if (!stream) traceFailure("open stream", path);
  return stream;
}

const LoadedSound* SoundBank::find(Sound sound) const {
  auto it = m_sounds.find(sound.id);
  return it == m_sounds.end() ? nullptr : &it->second;
}

void SoundBank::free(Sound sound) {
  auto it = m_sounds.find(sound.id);
  if (it == m_sounds.end()) return;
  release(it->second);
  m_sounds.erase(it);
}

Sound SoundBank::add(LoadedSound loaded) {
  // Ids count up from 1 and are not reused: after sound 3 is freed, its old handle finds nothing
  // rather than a newer sound.
  int id = m_nextId++;
  m_sounds.emplace(id, std::move(loaded));
  return Sound{id};
}

}  // namespace engine
