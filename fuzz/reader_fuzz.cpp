// Arbitrary bytes as a level file: the reader must never crash, hang or leak, and its shortcut
// for lines of the tool's layout must give what every recogniser applied in full gives.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "loader/ts_scene_reader.h"
#include "loader/ts_text_forms.h"

namespace {

loader::TSSceneReader readInFull(std::string_view text) {
  loader::TSSceneReader reader;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    reader.readLineInFull(text.substr(0, end));
    text.remove_prefix(end == text.size() ? end : end + 1);
  }
  return reader;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  loader::TSSceneReader reader;
  reader.readText(text);
  loader::TSSceneReader reference = readInFull(text);
  if (!(reader.records() == reference.records()) ||
      reader.safeFrameText() != reference.safeFrameText())
    __builtin_trap();
  // The parsers also meet every text the file holds, as the loader will hand them over.
  for (const auto& sprite : reader.records().TSSprites)
    for (const auto& entry : sprite.entries())
      if (const auto* value = entry.value.text()) {
        loader::ts_rectFromString(*value);
        loader::ts_pointFromString(*value);
      }
  loader::ts_pointFromString(reader.safeFrameText());
  return 0;
}
