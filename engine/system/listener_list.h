#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

/// Names a registered listener, for removing it; 0 names none. Ids are counted for the whole
/// program, so an id given to the wrong list removes nothing there.
using ListenerId = std::uint64_t;

namespace listener_ids {
inline std::atomic<ListenerId> next{1};
}  // namespace listener_ids

/// Listeners in registration order: the one list of the engine's touch, key, frame, sprite and
/// collision listeners. A dispatch calls the listeners present when it starts, in order,
/// except those removed before their turn; one added meanwhile waits for the next dispatch.
/// So a listener may add or remove listeners (itself too) and remove objects.
template <class Event, class Result = void>
class ListenerList {
 public:
  using Listener = std::function<Result(const Event&)>;

  ListenerId add(Listener listener) {
    ListenerId id = listener_ids::next++;
    m_entries.push_back({id, std::make_shared<const Listener>(std::move(listener))});
    return id;
  }
  void remove(ListenerId id) {
    std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
  }
  bool contains(ListenerId id) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [id](const Entry& e) { return e.id == id; });
  }
  void clear() { m_entries.clear(); }
  bool empty() const { return m_entries.empty(); }
  std::size_t size() const { return m_entries.size(); }

  /// Calls every listener.
  void dispatch(const Event& event) const requires std::is_void_v<Result> {
    forEach([&](const Listener& listener) {
      listener(event);
      return false;
    });
  }

  /// Calls the listeners until one reports the event handled; true when one did.
  bool dispatchUntilHandled(const Event& event) const requires std::is_same_v<Result, bool> {
    return forEach([&](const Listener& listener) { return listener(event); });
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<const Listener> listener;
  };

  // Ids only grow, so the next listener to call is found again after each call, whatever the
  // listener changed, without copying the list (pre-collision listeners run per contact and
  // step). Stops when `call` returns true.
  template <class Call>
  bool forEach(Call&& call) const {
    const ListenerId end = listener_ids::next;
    for (ListenerId last = 0;;) {
      auto it = std::upper_bound(m_entries.begin(), m_entries.end(), last,
                                 [](ListenerId id, const Entry& e) { return id < e.id; });
      if (it == m_entries.end() || it->id >= end) return false;
      last = it->id;
      std::shared_ptr<const Listener> listener = it->listener;  // survives its own removal
      if (call(*listener)) return true;
    }
  }

  std::vector<Entry> m_entries;
};

}  // namespace engine
