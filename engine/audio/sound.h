#pragma once

namespace engine {

/// A handle to a sound that one Audio loaded, for that Audio only; the empty handle stands for
/// no sound. Copies name the same sound; after Audio::release every copy names nothing.
struct Sound {
  int id = 0;

  explicit operator bool() const { return id != 0; }
  bool operator==(const Sound&) const = default;
};

}  // namespace engine
