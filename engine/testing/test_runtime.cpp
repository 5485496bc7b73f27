/*
 * Drives an engine by hand for tests. Touches and keys are only queued, and nothing happens to
 * them until a tick runs. ticks, advanceMs and tap all go through the private tick, so the
 * optional frame timing brackets each frame they run.
 */
#include "engine/testing/test_runtime.h"

#include <cmath>

namespace engine {

std::string TestRuntime::repositoryAssets() {
#ifdef ZUMBO_SOURCE_DIR
  return std::string(ZUMBO_SOURCE_DIR) + "/assets";
#else
  return "assets";
#endif
}

TestRuntime::TestRuntime(TestRuntimeOptions options) {
  m_documents = options.documentsDir;
  m_frameTimes = options.frameTimes;
  if (m_documents.empty()) {
    m_ownDocuments = std::make_unique<TempDir>();
    m_documents = m_ownDocuments->path();
  }
  EngineOptions engineOptions;
  engineOptions.mode = options.mode;
  engineOptions.audio = options.audio;
  engineOptions.contentScale = options.contentScale;
  engineOptions.resourceDir =
      options.resourceDir.empty() ? repositoryAssets() : options.resourceDir;
  engineOptions.documentsDir = m_documents;
  m_engine = std::make_unique<Engine>(engineOptions);
  m_engine->system().setReachability([] { return false; });
}

// The engine goes first, while the temporary documents directory still exists.
TestRuntime::~TestRuntime() {
  m_engine.reset();
}

void TestRuntime::ticks(int count) {
  for (int i = 0; i < count; ++i) tick();
}

// The small tolerance absorbs rounding: if the tick lengths add up to 99.9999999999 for a target
// of 100, no extra tick runs. Zero or negative `ms` runs none.
void TestRuntime::advanceMs(double ms) {
  double target = m_engine->clock().ms() + ms;
  while (m_engine->clock().ms() + 1e-9 < target) tick();
}

void TestRuntime::tick() {
  if (m_frameTimes) m_frameTimes->begin();
  m_engine->tick();
  if (m_frameTimes) m_frameTimes->end(true);
}

void TestRuntime::touch(TouchPhase phase, double x, double y, int id) {
  m_engine->input().queueTouch(phase, id, x, y);
}

// Began and Ended reach the engine in separate ticks, so a tap moves the clock on by two.
void TestRuntime::tap(double x, double y, int id) {
  touch(TouchPhase::Began, x, y, id);
  ticks(1);
  touch(TouchPhase::Ended, x, y, id);
  ticks(1);
}

void TestRuntime::key(const std::string& name, KeyPhase phase) {
  m_engine->input().queueKey(name, phase);
}

bool TestRuntime::answerAlert(int button) {
  const auto& pending = alerts();
  if (pending.empty()) return false;
  return m_engine->system().answerAlert(pending.front().id, button);
}

}  // namespace engine
