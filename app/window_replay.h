#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/game_run.h"
#include "app/replay.h"
#include "app/replay_runner.h"
#include "engine/runtime/frame_times.h"
#include "engine/testing/temp_dir.h"

namespace zumbo {

struct WindowReplayOptions {
  /// SDL's name of the renderer ("software", "opengl"); empty leaves SDL to choose.
  std::string renderer = "software";
  int width = 960;
  int height = 640;
  std::string resources;
};

/// A stored run played in a real window (on whatever video driver SDL has: an X server, or its
/// dummy one), whose frames are drawn as the window's runner draws them: one tick's update, then
/// the stage through the window's canvas and renderer, presented. For measuring frames as the
/// player gets them (bench/frame_bench.cpp).
class WindowReplay {
 public:
  WindowReplay(const Replay& replay, const WindowReplayOptions& options);
  ~WindowReplay();
  WindowReplay(const WindowReplay&) = delete;
  WindowReplay& operator=(const WindowReplay&) = delete;

  /// False when no window or renderer could be had.
  bool open() const;
  /// The renderer's own name ("software", "opengl").
  std::string rendererName() const;
  /// Runs ticks without drawing until `tick` ticks have run; false when the run ends first.
  bool runTo(long long tick);
  /// Runs one tick and draws its frame in full; what it cost, or none when the run has ended.
  /// A tick that brings pictures still being decoded is two frames, as in the window: its
  /// update, then, once they are decoded, its drawing (the one returned).
  std::optional<engine::FrameTimes::Frame> frame();
  /// Every frame so far.
  const std::vector<engine::FrameTimes::Frame>& frames() const { return m_times.frames(); }
  long long ticksRun() const { return m_runner->ticksRun(); }
  GameRun& run() { return *m_run; }

 private:
  engine::TempDir m_documents;
  std::unique_ptr<GameRun> m_run;
  std::unique_ptr<ReplayRunner> m_runner;
  engine::FrameTimes m_times;
};

/// The stored three-star run of level n ("levelNN.replay" in `folder`, the source tree's
/// tests/replay/levels); none when there is none.
std::optional<Replay> storedLevelRun(const std::string& folder, int level);

}  // namespace zumbo
