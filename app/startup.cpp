/*
 * Writes the start-up log and puts the audio channels into their starting state. Loading applies
 * the stored volumes and starts the menu theme; later requests for the theme first look at its
 * channel and leave it alone when it is already playing.
 */
#include "app/startup.h"

#include "game/game.h"
#include "game/sound_table.h"

namespace zumbo {

void writeStartupLog(const Game& game, std::ostream& deviceLog) {
  deviceLog << "model:" << game.engine.system().deviceModel() << '\n';
  deviceLog << "targetPlatform: " << game.flags.targetPlatform << '\n';
  deviceLog.flush();
}

void playMenuMusic(Game& game, engine::Sound menuMusic) {
  game.engine.audio().play(kMenuMusicChannel, menuMusic,
                           {.forever = true, .fadeInMs = kMenuMusicFadeInMs});
}

void requestMenuMusic(Game& game, engine::Sound menuMusic) {
  auto channel = game.engine.audio().channelInfo(kMenuMusicChannel);
  // A channel in any other state, or one playing another sound, gets a fresh play call with the
  // fade-in.
  if (channel.state == engine::ChannelState::Playing && channel.sound == menuMusic) return;
  playMenuMusic(game, menuMusic);
}

void load_sounds(Game& game, engine::Sound menuMusic) {
  auto& audio = game.engine.audio();
  game.sounds.load();
  game.soundVolume = game.store.getSound();
  for (int channel = kFirstEffectChannel; channel <= kLastEffectChannel; ++channel)
    audio.setVolume(channel, game.soundVolume);
  game.musicVolume = game.store.getMusic();
  // Set before the theme starts, so none of it sounds at an earlier volume.
  audio.setVolume(kMenuMusicChannel, game.musicVolume);
  playMenuMusic(game, menuMusic);
  for (int channel = kFirstMusicChannel; channel <= kLastMusicChannel; ++channel)
    audio.setVolume(channel, game.musicVolume);
  game.menuSize = game.store.getMenuSize();
}

}  // namespace zumbo
