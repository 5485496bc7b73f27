#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/engine.h"
#include "engine/runtime/frame_times.h"
#include "engine/testing/temp_dir.h"

namespace engine {

struct TestRuntimeOptions {
  RenderMode mode = RenderMode::None;
  /// A real mixer on SDL's dummy driver unless a test asks for none.
  AudioOutput audio = AudioOutput::Silent;
  double contentScale = 1;
  /// Resources for the game; the repository's assets/ by default.
  std::string resourceDir;
  /// Documents go to a fresh temporary directory, removed afterwards, unless one is named.
  std::string documentsDir;
  /// Gets what each tick (its update and its drawing) cost, when given.
  FrameTimes* frameTimes = nullptr;
};

/// Boots a windowless engine with silent audio (SDL's dummy driver), on a virtual clock that
/// moves only when the test ticks. Tests inject touches and keys, answer alerts and take
/// screenshots.
class TestRuntime {
 public:
  explicit TestRuntime(TestRuntimeOptions options = {});
  ~TestRuntime();

  Engine& engine() { return *m_engine; }
  /// Runs `count` ticks.
  void ticks(int count = 1);
  /// Runs ticks until the clock has moved by at least `ms`.
  void advanceMs(double ms);

  /// Queues a touch; it is dispatched at the start of the next tick.
  void touch(TouchPhase phase, double x, double y, int id = 0);
  /// A touch that begins and ends at one point, a tick apart.
  void tap(double x, double y, int id = 0);
  /// Queues a key event for the next tick. The phase is always named: the back key acts when
  /// it goes down.
  void key(const std::string& name, KeyPhase phase);

  const std::vector<PendingAlert>& alerts() { return m_engine->system().pendingAlerts(); }
  /// Presses a 1-based button of the oldest pending alert; false when there is none.
  bool answerAlert(int button);
  bool screenshot(const std::string& path) { return m_engine->screenshot(path); }
  const std::string& documentsDir() const { return m_documents; }

  /// The repository's assets/ directory, as the build saw it.
  static std::string repositoryAssets();

 private:
  void tick();

  std::unique_ptr<TempDir> m_ownDocuments;
  std::string m_documents;
  std::unique_ptr<Engine> m_engine;
  FrameTimes* m_frameTimes = nullptr;
};

}  // namespace engine
