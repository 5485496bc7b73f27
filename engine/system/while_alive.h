#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Calls `action` on `self` with the arguments it takes: all of them, or none. A function of
// its own, so that the choice depends on the arguments' types and only the one taken is
// compiled (clang compiles both branches of an `if constexpr` that does not).
template <class Action, class T, class... Args>
decltype(auto) callTaking(Action& action, T& self, Args&&... args) {
  if constexpr (std::is_invocable_v<Action&, T&, Args...>)
    return std::invoke(action, self, std::forward<Args>(args)...);
  else
    return std::invoke(action, self);
}

/// A callback for the engine to keep (a timer's, a transition's, a listener's) that reaches
/// `object` only through its weak handle: it locks the handle first, so the object stays whole
/// while the callback runs, and once the object is gone the callback does nothing and returns
/// a default result (false: a touch or key listener leaves the event to others).
///
/// `action` is a member function of T or a callable taking `T&` first, then the callback's
/// arguments; one that takes no arguments after the object is called without them, so
/// `whileAlive(weak_from_this(), &Menu::close)` serves as a timer's or a frame listener's.
template <class T, class Action>
auto whileAlive(std::weak_ptr<T> object, Action action) {
  return [object = std::move(object), action = std::move(action)](auto&&... args) mutable {
    using Result =
        decltype(callTaking(action, std::declval<T&>(), std::forward<decltype(args)>(args)...));
    auto self = object.lock();
    if (!self) return Result();
    return callTaking(action, *self, std::forward<decltype(args)>(args)...);
  };
}

/// The same through the weak handle of `object`, which derives from `enable_shared_from_this`
/// and is owned by a shared_ptr already (made by its `create()`; in its constructor
/// `shared_from_this` throws): `whileAlive(*this, &Menu::close)`.
template <class T, class Action>
  requires requires(T& t) { t.weak_from_this(); }
auto whileAlive(T& object, Action action) {
  return whileAlive(std::weak_ptr<T>(std::static_pointer_cast<T>(object.shared_from_this())),
                    std::move(action));
}

}  // namespace engine
