#pragma once

#include <functional>
#include <vector>

#include "engine/display/display_object.h"

namespace engine {

struct FrameEvent {
  double time;  ///< the clock's ms at this tick
};

/// Per-frame callbacks in registration order; adding or removing during dispatch is safe.
class FrameListeners {
 public:
  using Listener = std::function<void(const FrameEvent&)>;

  ListenerId add(Listener listener);
  void remove(ListenerId id);
  bool contains(ListenerId id) const;
  void dispatch(const FrameEvent& event);
  std::size_t size() const { return m_listeners.size(); }

 private:
  ListenerId m_next = 1;
  std::vector<std::pair<ListenerId, Listener>> m_listeners;
};

}  // namespace engine
