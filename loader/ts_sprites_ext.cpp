/*
 * Looks up and removes the level's sprites by unique name or tag. Each removal empties both
 * m_loadedSprites' entry and m_withTag before removeSelf runs.
 */
#include "engine/system/print_debug.h"
#include "loader/tessaro_loader.h"

namespace loader {

bool TessaroLoader::isSpriteWithUniqueNameInLevel(const std::string& name) const {
  return m_loadedSprites.contains(name);
}

void TessaroLoader::removeSpriteWithUniqueName(const std::string& name) {
  auto it = m_loadedSprites.find(name);
  if (it == m_loadedSprites.end()) return;
  // This copy keeps the sprite usable after the erase destroys the map's own pointer.
  auto sprite = it->second;
  m_loadedSprites.erase(it);
  m_withTag.clear();
  sprite->removeSelf();
}

void TessaroLoader::removeSpritesWithTag(int tag) {
  for (const auto& sprite : spritesWithTag(tag))
    removeSpriteWithUniqueName(ts_objectOf(sprite.get())->tsUniqueName);
}

void TessaroLoader::removeAllSprites() {
  // The loop walks a local map, so m_loadedSprites is already empty when the first removeSelf
  // runs.
  auto sprites = std::move(m_loadedSprites);
  m_loadedSprites.clear();
  m_withTag.clear();
  for (const auto& [name, sprite] : sprites) sprite->removeSelf();
}

}  // namespace loader
