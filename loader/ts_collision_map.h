#pragma once

#include <functional>
#include <map>

#include "engine/display/display_object.h"
#include "loader/ts_object.h"

namespace loader {

/// A physics event with the two objects in the order of the handler's tag pair: `spriteA`
/// carries the first tag of the registration.
template <class Event>
struct TSTagPairEvent {
  const Event& event;
  engine::DisplayObjectPtr spriteA;
  engine::DisplayObjectPtr spriteB;
};

/// Collision handlers by tag pair: map[tag A][tag B].
template <class Event>
class TSCollisionMap {
 public:
  using Handler = std::function<void(const TSTagPairEvent<Event>&)>;

  /// Stores the handler for (a, b), replacing one stored before.
  void registerHandler(int a, int b, Handler handler) { m_map[a][b] = std::move(handler); }
  void cancel(int a, int b) {
    auto it = m_map.find(a);
    if (it != m_map.end()) it->second.erase(b);
  }
  void clear() { m_map.clear(); }

  /// Calls at most one handler: (tag 1, tag 2) first, else (tag 2, tag 1) with the objects
  /// swapped. Objects the loader did not build have no tag and match nothing.
  void dispatch(const Event& event, const engine::DisplayObjectPtr& object1,
                const engine::DisplayObjectPtr& object2) const {
    const TSObject* one = ts_objectOf(object1.get());
    const TSObject* two = ts_objectOf(object2.get());
    if (!one || !two) return;
    // Copied: a handler may cancel its own registration.
    if (Handler h = find(one->tsTag, two->tsTag)) return h({event, object1, object2});
    if (Handler h = find(two->tsTag, one->tsTag)) h({event, object2, object1});
  }

 private:
  Handler find(int a, int b) const {
    auto outer = m_map.find(a);
    if (outer == m_map.end()) return nullptr;
    auto inner = outer->second.find(b);
    return inner == outer->second.end() ? nullptr : inner->second;
  }

  std::map<int, std::map<int, Handler>> m_map;
};

}  // namespace loader
