/*
 * Looks effects up by name in `kSoundEffects` and plays each on its fixed channel. `m_sounds` runs
 * parallel to that table, so one index serves both; `load` has to fill it before `play` can
 * succeed.
 */
#include "game/sound_table.h"

#include <string>
#include <vector>

#include "engine/system/print_debug.h"

namespace zumbo {

namespace {

int indexOf(std::string_view name) {
  for (std::size_t i = 0; i < kSoundEffects.size(); ++i)
    if (kSoundEffects[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

void SoundTable::load() {
  if (m_loaded) return;
  // Set before loading, so a later call does not retry sounds that came back empty.
  m_loaded = true;
  for (std::size_t i = 0; i < kSoundEffects.size(); ++i)
    m_sounds[i] = m_audio.loadSound(std::string(kSoundEffects[i].name));
}

void SoundTable::decodeAhead() {
  std::vector<std::string> names;
  for (const auto& effect : kSoundEffects) names.emplace_back(effect.name);
  m_audio.decodeAhead(names);
}

engine::Sound SoundTable::sound(std::string_view name) const {
  int i = indexOf(name);
  return i < 0 ? engine::Sound{} : m_sounds[static_cast<std::size_t>(i)];
}

int SoundTable::channel(std::string_view name) {
  int i = indexOf(name);
  return i < 0 ? 0 : kSoundEffects[static_cast<std::size_t>(i)].channel;
}

bool SoundTable::play(std::string_view name) {
  engine::Sound s = sound(name);
  // Catches an unknown name and an unloaded sound alike, as both give the empty sound.
  if (!s) {
    engine::print_debug::print_d("sounds: no loaded sound '" + std::string(name) + "'");
    return false;
  }
  return m_audio.play(channel(name), s);
}

bool SoundTable::play(std::string_view name, double channelVolume) {
  int c = channel(name);
  // Channel 0 means an unknown name: no volume is touched, and the plain `play` leaves the trace.
  if (c == 0) return play(name);
  m_audio.setVolume(c, channelVolume);
  return play(name);
}

}  // namespace zumbo
