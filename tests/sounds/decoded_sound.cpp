/*
 * Decodes a sound file into separate left and right samples through SDL_mixer. A MixerSession must
 * be open first, because Mix_LoadWAV converts to the format of the open device, and decodeSound
 * returns an unloaded sound without one.
 */
#include "decoded_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace {

constexpr int kGameRate = 22050;  // the game mixes at this rate

}  // namespace

MixerSession::MixerSession() {
  // The driver is chosen when SDL's audio starts, so this must come before SDL_Init.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_MP3);
  m_open = Mix_OpenAudio(kGameRate, AUDIO_S16SYS, 2, 1024) == 0;
  Uint16 format = 0;
  int channels = 0;
  if (m_open) Mix_QuerySpec(&m_rate, &format, &channels);
  // The samples are read as 16-bit stereo below; anything else is not what was asked for.
  m_open = m_open && format == AUDIO_S16SYS && channels == 2;
}

MixerSession::~MixerSession() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

DecodedSound decodeSound(const MixerSession& session, const std::string& file) {
  DecodedSound sound;
  if (!session.open()) return sound;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) return sound;
  // alen counts bytes and a stereo frame takes four, so 400 bytes are 100 frames.
  size_t frames = chunk->alen / (2 * sizeof(short));
  std::vector<short> interleaved(frames * 2);
  std::memcpy(interleaved.data(), chunk->abuf, frames * 2 * sizeof(short));
  Mix_FreeChunk(chunk);
  sound.loaded = true;
  sound.left.reserve(frames);
  sound.right.reserve(frames);
  for (size_t i = 0; i < frames; ++i) {
    sound.left.push_back(interleaved[2 * i]);
    sound.right.push_back(interleaved[2 * i + 1]);
  }
  return sound;
}
