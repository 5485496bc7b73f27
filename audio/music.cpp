/*
 * Plays a level's mix as a set of timed tracks, where one index names both the track and its
 * loaded sound. The factory builds the object first and schedules it afterwards, because the
 * timers hold weak handles that exist only once a shared pointer owns it. From then on the timers
 * drive entries, fades and stops, while pausing, resuming and destroying act on timers and
 * channels together.
 */
#include "audio/music.h"

#include <string>

#include "game/game.h"

namespace zumbo {

namespace {

constexpr double kRepeatsUntilStopped = -1;
constexpr double kNever = -1;

}  // namespace

std::shared_ptr<Music> Music::create(Game& game, int level) {
  return create(game, loops::mix(level));
}

std::shared_ptr<Music> Music::create(Game& game, const MusicMix* mix) {
  auto music = std::make_shared<Music>(Token{}, game, mix);
  // Every entry and exit is timed from now; each reaches the mixer only while it lives.
  if (mix)
    for (std::size_t i = 0; i < mix->traxxxs.size(); ++i) music->schedule(i);
  return music;
}

Music::Music(Token, Game& game, const MusicMix* mix) : m_game(game), m_mix(mix) {
  if (!m_mix) return;
  for (const MusicTrack& track : m_mix->traxxxs)
    m_sounds.push_back(m_game.engine.audio().loadSound(std::string(track.filename)));
}

Music::~Music() {
  destroy();
}

void Music::schedule(std::size_t i) {
  const MusicTrack& track = m_mix->traxxxs[i];
  auto& timers = m_game.engine.timers();
  std::weak_ptr<Music> weak = weak_from_this();
  m_timers.push_back(timers.performWithDelay(track.start_time, [weak, i](const engine::TimerEvent&) {
    if (auto self = weak.lock()) self->start(i);
  }));
  if (track.stop_time == kNever) return;
  // A track that stops at 10000 ms with a 2000 ms fade begins to fade at 8000 and is stopped at
  // 10000.
  if (track.fade_out_time != 0) {
    int channel = track.channel, ms = static_cast<int>(track.fade_out_time);
    auto& audio = m_game.engine.audio();
    m_timers.push_back(timers.performWithDelay(
        track.stop_time - track.fade_out_time,
        [weak, &audio, channel, ms](const engine::TimerEvent&) {
          if (weak.lock()) audio.fadeOut(channel, ms);
        }));
  }
  m_timers.push_back(timers.performWithDelay(track.stop_time, [weak, i](const engine::TimerEvent&) {
    if (auto self = weak.lock()) self->stop(i);
  }));
}

void Music::start(std::size_t i) {
  const MusicTrack& track = m_mix->traxxxs[i];
  auto& audio = m_game.engine.audio();
  // The track's own volume scales the music setting: 0.5 of a setting of 0.8 gives 0.4. The
  // setting is read as the track enters.
  audio.setVolume(track.channel, m_game.musicVolume * track.volume);
  audio.play(track.channel, m_sounds[i],
             {.forever = track.loop == kRepeatsUntilStopped,
              .fadeInMs = static_cast<int>(track.fade_in_time)});
}

void Music::stop(std::size_t i) {
  auto& audio = m_game.engine.audio();
  audio.stop(m_mix->traxxxs[i].channel);
  audio.rewind(m_sounds[i]);
}

void Music::pause() {
  // After destroy the channels may carry another mixer's tracks, so a late call must not reach
  // them.
  if (!m_mix || m_destroyed) return;
  for (const auto& timer : m_timers) timer->pause();
  for (const MusicTrack& track : m_mix->traxxxs) m_game.engine.audio().pause(track.channel);
}

void Music::resume() {
  if (!m_mix || m_destroyed) return;
  for (const auto& timer : m_timers) timer->resume();
  for (const MusicTrack& track : m_mix->traxxxs) m_game.engine.audio().resume(track.channel);
}

void Music::destroy() {
  // The destructor comes here again after an explicit destroy, when m_sounds is already empty and
  // must not be indexed.
  if (!m_mix || m_destroyed) return;
  for (const auto& timer : m_timers) timer->cancel();
  m_timers.clear();
  auto& audio = m_game.engine.audio();
  for (std::size_t i = 0; i < m_mix->traxxxs.size(); ++i) {
    // The channel is stopped before its sound is released, so it isn't left playing a released
    // sound.
    audio.stop(m_mix->traxxxs[i].channel);
    audio.release(m_sounds[i]);
  }
  m_sounds.clear();
  m_destroyed = true;
}

}  // namespace zumbo
