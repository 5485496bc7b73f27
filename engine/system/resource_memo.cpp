/*
 * Remembers answers about resource files under one mutex that guards all three maps. The two
 * lookups share one template, which runs the caller's function only when the key is unknown.
 */
#include "engine/system/resource_memo.h"

namespace engine {

namespace {

// The value `find` gives for `key`, found once; the lock is not held while it looks.
template <typename Value>
Value remembered(std::mutex& mutex, std::unordered_map<std::string, Value>& known,
                 const std::string& key, const std::function<Value()>& find) {
  {
    std::lock_guard lock(mutex);
    if (auto it = known.find(key); it != known.end()) return it->second;
  }
  Value value = find();
  std::lock_guard lock(mutex);
  // Two threads may both have looked; emplace keeps the first value and both return it. A negative
  // answer is remembered too.
  return known.emplace(key, std::move(value)).first->second;
}

}  // namespace

bool ResourceMemo::isFile(const std::string& path, const std::function<bool()>& look) {
  return remembered(m_mutex, m_files, path, look);
}

std::optional<PixelSize> ResourceMemo::pictureSize(
    const std::string& path, const std::function<std::optional<PixelSize>()>& read) {
  return remembered(m_mutex, m_sizes, path, read);
}

void ResourceMemo::keep(const std::string& key, std::shared_ptr<const void> made) {
  std::lock_guard lock(m_mutex);
  // A key already present keeps its earlier object.
  m_kept.emplace(key, std::move(made));
}

}  // namespace engine
