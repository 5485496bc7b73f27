#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/display/display_object.h"

class b2Contact;

namespace engine {

enum class CollisionPhase { Began, Ended };

/// A contact that began or ended. Dispatched after the step, so the handler may remove bodies,
/// change kinds, set velocities and create joints.
struct CollisionEvent {
  CollisionPhase phase = CollisionPhase::Began;
  /// The listener's own object; for a global listener, the contact's first object.
  DisplayObjectPtr target;
  DisplayObjectPtr other;
  /// 1-based indexes of the fixtures that met, in the order they were given to addBody.
  int targetElement = 0;
  int otherElement = 0;
};

/// A touching contact about to be solved, inside the step: read only, but it may be disabled.
/// Valid only during the handler.
class PreCollisionEvent {
 public:
  DisplayObjectPtr target;
  DisplayObjectPtr other;
  int targetElement = 0;
  int otherElement = 0;

  /// False lets the two bodies pass through each other for this step.
  void setEnabled(bool enabled) const;
  bool isEnabled() const;

 private:
  friend class ContactListener;
  b2Contact* m_contact = nullptr;
};

/// A contact just solved, inside the step: read only.
struct PostCollisionEvent {
  DisplayObjectPtr target;
  DisplayObjectPtr other;
  int targetElement = 0;
  int otherElement = 0;
  /// Sums over the contact's points, in newton-seconds.
  double normalImpulse = 0;
  double tangentImpulse = 0;
};

/// Listeners in registration order; adding or removing during dispatch is safe.
template <class Event>
class ListenerList {
 public:
  using Listener = std::function<void(const Event&)>;

  ListenerId add(Listener listener) {
    m_listeners.push_back({m_next, std::make_shared<const Listener>(std::move(listener))});
    return m_next++;
  }
  void remove(ListenerId id) {
    std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { m_listeners.clear(); }
  bool empty() const { return m_listeners.empty(); }

  /// Calls the listeners present when it starts, except those removed before their turn.
  void dispatch(const Event& event) const {
    // Ids only grow, so the next one to call is found again after each call, whatever the
    // listener changed; pre-collision dispatch runs per contact and step, so no snapshot copy.
    const ListenerId end = m_next;
    for (ListenerId last = 0;;) {
      auto it = std::upper_bound(m_listeners.begin(), m_listeners.end(), last,
                                 [](ListenerId id, const Entry& e) { return id < e.id; });
      if (it == m_listeners.end() || it->id >= end) return;
      last = it->id;
      std::shared_ptr<const Listener> listener = it->listener;  // survives its own removal
      (*listener)(event);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<const Listener> listener;
  };

  ListenerId m_next = 1;
  std::vector<Entry> m_listeners;
};

using CollisionListener = ListenerList<CollisionEvent>::Listener;
using PreCollisionListener = ListenerList<PreCollisionEvent>::Listener;
using PostCollisionListener = ListenerList<PostCollisionEvent>::Listener;

}  // namespace engine
