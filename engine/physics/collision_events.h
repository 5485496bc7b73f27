#pragma once

#include <memory>

#include "engine/display/display_object.h"
#include "engine/system/listener_list.h"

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

using CollisionListener = ListenerList<CollisionEvent>::Listener;
using PreCollisionListener = ListenerList<PreCollisionEvent>::Listener;
using PostCollisionListener = ListenerList<PostCollisionEvent>::Listener;

}  // namespace engine
