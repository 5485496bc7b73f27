/*
 * Writes small sine tones as WAV files and sets up the audio fixture with two of them. The file is
 * put together by hand, field by field in little-endian order, so the tests need no sound files of
 * their own.
 */
#include "audio_fixture.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace audio_testing {

namespace {

// The low byte goes first, as WAV requires, whatever the machine's byte order: 22050, or 0x5622,
// is written as 22 56.
void put16(std::ofstream& out, std::uint16_t v) {
  char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

void writeTone(const std::string& path, int ms) {
  constexpr std::uint32_t kRate = 22050;
  std::uint32_t frames = kRate * static_cast<std::uint32_t>(ms) / 1000;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The size excludes the first 8 bytes of the file, leaving 36 header bytes plus the data. For
  // 150 ms there are 3307 frames of 2 bytes, so 6614 + 36 = 6650.
  put32(out, 36 + frames * 2);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kRate);
  put32(out, kRate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i) {
    double sample = 0.3 * std::sin(2 * std::numbers::pi * 440 * i / kRate);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)));
  }
}

// The resource directory is declared before the runtime, so its path exists when the options are
// built. The tones are written after the engine has started, but before a test can load them.
AudioTest::AudioTest() : m_runtime({.resourceDir = m_resources.path()}) {
  writeTone(path("short.wav"), kShortMs);
  writeTone(path("long.wav"), 1000);
}

}  // namespace audio_testing
