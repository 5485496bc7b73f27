#pragma once

#include <memory>
#include <vector>

#include "game/loops.h"
#include "engine/audio/sound.h"
#include "engine/time/timers.h"

namespace zumbo {

class Game;

/// The music of a running level: the loops of the level's mix, each entering, stopping and
/// fading on channels 23 to 32 at its own time, counted from the mixer's creation on the
/// engine's clock. `Game::music` holds it. Every operation does nothing for a level without a
/// mix.
class Music : public std::enable_shared_from_this<Music> {
  struct Token {};

 public:
  /// Loads the loops of `level`'s mix and schedules their entries and exits.
  static std::shared_ptr<Music> create(Game& game, int level);
  /// The same for a mix of its own (null: no music), which must outlive the mixer.
  static std::shared_ptr<Music> create(Game& game, const MusicMix* mix);
  /// Use `create`.
  Music(Token, Game& game, const MusicMix* mix);
  /// Destroys what is left.
  ~Music();
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  /// Holds the schedule (keeping each timer's remaining time), then each track's channel.
  void pause();
  /// Goes on with the schedule, then with each track's channel.
  void resume();
  /// Cancels the schedule, stops each track's channel and releases its sound. A destroyed
  /// mixer does nothing more.
  void destroy();

  /// The level's mix, or null.
  const MusicMix* mix() const { return m_mix; }

 private:
  void schedule(std::size_t track);
  void start(std::size_t track);
  void stop(std::size_t track);

  Game& m_game;
  const MusicMix* m_mix;
  std::vector<engine::Sound> m_sounds;  // one per track, in track order
  std::vector<engine::TimerPtr> m_timers;
  bool m_destroyed = false;
};

}  // namespace zumbo
