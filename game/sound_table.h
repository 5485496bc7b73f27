#pragma once

#include <array>
#include <string_view>

#include "engine/audio/audio.h"

namespace zumbo {

/// One sound effect of the game and the channel it always plays on.
struct SoundEffect {
  std::string_view name;  ///< also the sound's name for the engine's lookup (sounds/NAME.mp3)
  int channel;
};

/// The game's sound effects: channels 2 to 22, one per sound (applause and level_failed share 7).
inline constexpr std::array<SoundEffect, 22> kSoundEffects = {{
    {"player_ice_collision_1", 2},
    {"player_ice_collision_2", 3},
    {"ice_other_collison", 4},
    {"player_crate_collision", 5},
    {"crate_other_collision", 6},
    {"applause", 7},
    {"level_failed", 7},
    {"player_static_teleport_collision", 8},
    {"player_static_default_collision", 9},
    {"player_star_collision", 10},
    {"teleport_opened", 11},
    {"player_win", 12},
    {"pleyer_lose", 13},
    {"powerup_stop_count", 14},
    {"powerup_sticky", 15},
    {"powerup_bomb", 16},
    {"powerup_shot", 17},
    {"powerup_tap_button", 18},
    {"player_shot", 19},
    {"player_killed", 20},
    {"player_water_collision", 21},
    {"spring_collision", 22},
}};

/// The channel plan around the effects.
inline constexpr int kMenuMusicChannel = 1;
inline constexpr int kFirstEffectChannel = 2;
inline constexpr int kLastEffectChannel = 22;
inline constexpr int kFirstMusicChannel = 23;
inline constexpr int kLastMusicChannel = 32;

/// The sound-effect table `sounds`: loaded once for the whole run, never released by a level.
class SoundTable {
 public:
  explicit SoundTable(engine::Audio& audio) : m_audio(audio) {}
  SoundTable(const SoundTable&) = delete;
  SoundTable& operator=(const SoundTable&) = delete;

  /// Loads every effect whole; again does nothing. Without an audio device nothing loads.
  void load();
  /// Starts decoding every effect on a thread of its own, for `load` to find decoded.
  void decodeAhead();
  bool isLoaded() const { return m_loaded; }
  /// The loaded sound of `name`, or the empty sound (unknown name, not loaded).
  engine::Sound sound(std::string_view name) const;
  /// The channel of `name`, or 0 for a name that is not an effect.
  static int channel(std::string_view name);
  /// Plays `name` once on its channel; false (with a trace) for an unknown or unloaded sound.
  bool play(std::string_view name);
  /// Sets the channel volume of `name`, then plays it once.
  bool play(std::string_view name, double channelVolume);

 private:
  engine::Audio& m_audio;
  std::array<engine::Sound, kSoundEffects.size()> m_sounds{};
  bool m_loaded = false;
};

}  // namespace zumbo
