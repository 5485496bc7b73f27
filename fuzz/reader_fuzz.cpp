// Arbitrary bytes as a level file: the reader must never crash, hang or leak, whatever it gets.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "loader/ts_scene_reader.h"
#include "loader/ts_text_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  loader::TSSceneReader reader;
  reader.readText(text);
  loader::TSLevelRecords records = reader.takeRecords();
  // The parsers also meet every text the file holds, as the loader will hand them over.
  for (const auto& sprite : records.TSSprites)
    for (const auto& entry : sprite.entries())
      if (const auto* value = entry.value.text()) {
        loader::ts_rectFromString(*value);
        loader::ts_pointFromString(*value);
      }
  loader::ts_pointFromString(reader.safeFrameText());
  return 0;
}
