#include "engine/time/frame_listeners.h"

#include <algorithm>

namespace engine {

ListenerId FrameListeners::add(Listener listener) {
  ListenerId id = m_next++;
  m_listeners.emplace_back(id, std::move(listener));
  return id;
}

void FrameListeners::remove(ListenerId id) {
  std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
}

bool FrameListeners::contains(ListenerId id) const {
  return std::any_of(m_listeners.begin(), m_listeners.end(),
                     [id](const auto& l) { return l.first == id; });
}

void FrameListeners::dispatch(const FrameEvent& event) {
  // A listener added now waits for the next frame; one removed now is not called.
  auto snapshot = m_listeners;
  for (auto& [id, listener] : snapshot)
    if (contains(id)) listener(event);
}

}  // namespace engine
