#pragma once

namespace engine {

/// Game time in milliseconds; moves only when the engine ticks.
class Clock {
 public:
  double ms() const { return m_ms; }
  void advance(double ms) { m_ms += ms; }

 private:
  double m_ms = 0;
};

}  // namespace engine
