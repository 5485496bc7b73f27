#pragma once

#include <string>
#include <vector>

namespace engine {

/// What each frame of a window cost: the processor time of the game's own thread and of the
/// whole process (a GL driver that rasterises in software works on threads of its own), and
/// the time on the clock, from the first update of the frame to the end of its drawing. Kept
/// for measurements from outside (the game writes them when asked to).
class FrameTimes {
 public:
  struct Frame {
    double threadMs = 0, processMs = 0, wallMs = 0;
    bool drawn = false;  ///< false when the frame showed what the last one did
  };

  void begin();
  void end(bool drawn);
  const std::vector<Frame>& frames() const { return m_frames; }
  /// One line a frame: "thread_ms process_ms wall_ms drawn"; false when it cannot be written.
  bool write(const std::string& path) const;

 private:
  double m_thread = 0, m_process = 0, m_wall = 0;
  std::vector<Frame> m_frames;
};

}  // namespace engine
