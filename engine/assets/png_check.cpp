/*
 * Examines PNG files from their raw bytes without decoding pixels. pngSize() reads one fixed block
 * at the start, while isWholePng() hops from chunk header to chunk header to learn whether the
 * file is complete. An unreadable file gives no size and counts as not whole.
 */
#include "engine/assets/png_check.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// No chunk of a real image comes near this; a larger length is damage.
constexpr std::uint32_t kLongestChunk = 1u << 30;

// Each byte is widened before its shift, since a top byte of 128 or more would not fit a signed
// int. Bytes 0, 0, 1, 0 give 256.
std::uint32_t bigEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace

std::optional<std::pair<int, int>> pngSize(const std::string& path) {
  // 24 bytes reach exactly to the end of the height: signature 8, length 4, type 4, width 4,
  // height 4.
  std::array<unsigned char, 24> head{};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  if (std::memcmp(head.data(), kSignature, sizeof kSignature) != 0) return std::nullopt;
  if (bigEndian(&head[8]) != 13 || std::memcmp(&head[12], "IHDR", 4) != 0) return std::nullopt;
  std::uint32_t w = bigEndian(&head[16]), h = bigEndian(&head[20]);
  constexpr std::uint32_t kLargest = 1 << 16;
  if (w == 0 || h == 0 || w > kLargest || h > kLargest) return std::nullopt;
  return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

bool isWholePng(const std::string& path) {
  // Opening at the end lets tellg() give the file's size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const auto size = static_cast<std::uint64_t>(in.tellg());
  in.seekg(0);
  std::array<unsigned char, 8> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  if (std::memcmp(head.data(), kSignature, sizeof kSignature) != 0) return false;
  std::uint64_t at = sizeof kSignature;
  // An empty chunk takes 12 bytes, so with fewer left the file has ended without its IEND. A
  // 13-byte IHDR at 8 moves on to 33.
  for (bool first = true; at + 12 <= size; first = false) {
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    std::uint32_t length = bigEndian(head.data());
    if (length > kLongestChunk) return false;
    const char* type = reinterpret_cast<const char*>(head.data() + 4);
    if (first && std::memcmp(type, "IHDR", 4) != 0) return false;
    at += 12 + std::uint64_t{length};  // length, type, data, CRC
    // Equality rejects both an end chunk that is cut short and extra bytes after it.
    if (std::memcmp(type, "IEND", 4) == 0) return at == size;
  }
  return false;
}

}  // namespace engine
