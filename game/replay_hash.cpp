/*
 * Computes SHA-256 digests as hexadecimal text, for bytes in memory or for a file, and finds the
 * path of a level's file. Both hash functions feed a local context and finish through `digestHex`,
 * so equal content gives equal text by either way. A caller can pass the path from `levelFilePath`
 * on to `fileSha256Hex`.
 */
#include "game/replay_hash.h"

#include <nettle/sha2.h>

#include <fstream>
#include <vector>

#include "game/levels.h"
#include "loader/load_scene_file.h"

namespace zumbo {

namespace {

std::string hex(const std::uint8_t* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    // The high half of the byte goes first: 0xAF gives 'a' (10), then 'f' (15).
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

std::string digestHex(sha256_ctx& context) {
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&context, sizeof digest, digest);
  return hex(digest, sizeof digest);
}

}  // namespace

std::string sha256Hex(std::string_view bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  return digestHex(context);
}

std::optional<std::string> fileSha256Hex(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  sha256_ctx context;
  sha256_init(&context);
  std::vector<char> chunk(1 << 16);
  // The last read usually comes up short and fails the stream, yet `gcount` still tells how many
  // bytes arrived, so they are hashed before the loop tests again. A file of 70000 bytes gives
  // 65536, then 4464; an empty one adds nothing.
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    sha256_update(&context, static_cast<std::size_t>(in.gcount()),
                  reinterpret_cast<const std::uint8_t*>(chunk.data()));
  }
  // Reaching the end sets the end and fail bits but not the bad bit, so only a real read error
  // gives none.
  if (in.bad()) return std::nullopt;
  return digestHex(context);
}

std::optional<std::string> levelFilePath(const engine::Directory& resources,
                                         const loader::TessaroSettings& config, int n) {
  const LevelRecord* record = levels::record(n);
  if (!record) return std::nullopt;
  // The very file the loader will read.
  auto found =
      loader::locateTessaroSceneFile(std::string(record->name) + ".ptss", resources, config);
  if (!found) return std::nullopt;
  return resources.path(*found);
}

}  // namespace zumbo
