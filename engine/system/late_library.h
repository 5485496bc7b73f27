#pragma once

#include <string>
#include <type_traits>

namespace engine {

/// A library of the system opened when the program first needs it, not at its start: what a
/// program without sound or pictures (a headless replay, a solver's tries) never needs costs
/// it nothing to start or to fork. The handle stays open for the process.
class LateLibrary {
 public:
  /// Opens `file`, a library's soname, as the dynamic loader finds it.
  explicit LateLibrary(const char* file);

  /// The library's function `name`, or null (remembered for `complete`).
  template <typename Function>
  Function find(const char* name) {
    return reinterpret_cast<Function>(symbol(name));
  }
  /// Whether the library and every function asked for were there; otherwise says what was not,
  /// as a warning that `what` is missing.
  bool complete(const std::string& what) const;

 private:
  void* symbol(const char* name);

  std::string m_file;
  void* m_handle = nullptr;
  std::string m_error;
  std::string m_missing;
};

/// What a function of a library that is not there does instead: nothing, answering 0 or null.
template <typename Function>
struct Absent;
template <typename Result, typename... Args>
struct Absent<Result (*)(Args...)> {
  static Result call(Args...) {
    if constexpr (!std::is_void_v<Result>) return Result{};
  }
};

}  // namespace engine
