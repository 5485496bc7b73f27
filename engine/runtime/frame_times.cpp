/*
 * Takes the cost of a frame as the difference between three clocks read in begin() and again in
 * end(), which keeps one record per call in memory until write() puts them all out as text.
 */
#include "engine/runtime/frame_times.h"

#include <ctime>
#include <fstream>

namespace engine {

namespace {

double nowMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  // 2 s and 500000 ns give 2000.5 ms.
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

void FrameTimes::begin() {
  m_thread = nowMs(CLOCK_THREAD_CPUTIME_ID);
  m_process = nowMs(CLOCK_PROCESS_CPUTIME_ID);
  m_wall = nowMs(CLOCK_MONOTONIC);
}

void FrameTimes::end(bool drawn) {
  m_frames.push_back({.threadMs = nowMs(CLOCK_THREAD_CPUTIME_ID) - m_thread,
                      .processMs = nowMs(CLOCK_PROCESS_CPUTIME_ID) - m_process,
                      .wallMs = nowMs(CLOCK_MONOTONIC) - m_wall,
                      .drawn = drawn});
}

bool FrameTimes::write(const std::string& path) const {
  std::ofstream out(path, std::ios::trunc);
  for (const Frame& f : m_frames)
    out << f.threadMs << ' ' << f.processMs << ' ' << f.wallMs << ' ' << (f.drawn ? 1 : 0) << '\n';
  // Flushing first lets a failed write show in the result.
  return static_cast<bool>(out.flush());
}

}  // namespace engine
