#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/time/timers.h"
#include "engine/time/transitions.h"

namespace engine {

/// A registry of running timers or transitions by name, so their owner can cancel,
/// pause or resume all of them. Storing under a present name replaces the entry;
/// the replaced one keeps running, untracked.
template <class Handle>
class Stash {
 public:
  void store(const std::string& name, std::shared_ptr<Handle> handle) {
    m_entries[name] = std::move(handle);
  }
  std::shared_ptr<Handle> get(const std::string& name) const {
    auto it = m_entries.find(name);
    return it == m_entries.end() ? nullptr : it->second;
  }
  /// Cancels the named entry and forgets it.
  void cancel(const std::string& name) {
    auto it = m_entries.find(name);
    if (it == m_entries.end()) return;
    if (it->second) it->second->cancel();
    m_entries.erase(it);
  }
  /// Forgets the named entry without cancelling it.
  void forget(const std::string& name) { m_entries.erase(name); }
  void cancelAll() {
    auto entries = std::move(m_entries);
    m_entries.clear();
    for (auto& [name, handle] : entries)
      if (handle) handle->cancel();
  }
  void pauseAll() {
    for (auto& [name, handle] : m_entries)
      if (handle) handle->pause();
  }
  void resumeAll() {
    for (auto& [name, handle] : m_entries)
      if (handle) handle->resume();
  }
  bool contains(const std::string& name) const { return m_entries.count(name) > 0; }
  std::size_t size() const { return m_entries.size(); }

 private:
  std::map<std::string, std::shared_ptr<Handle>> m_entries;
};

using TimerStash = Stash<Timer>;
using TransitionStash = Stash<Transition>;

}  // namespace engine
