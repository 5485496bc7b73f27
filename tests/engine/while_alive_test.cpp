#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/system/while_alive.h"
#include "engine/testing/test_runtime.h"

using namespace engine;

namespace {

// A module as the game makes them: owned by a shared_ptr, its callbacks registered through
// its weak handle. `heard` outlives it, so a test can tell what ran.
struct Module : std::enable_shared_from_this<Module> {
  explicit Module(std::vector<std::string>& heard) : heard(heard) {}
  ~Module() { heard.push_back("gone"); }
  void onTimer() { heard.push_back("timer"); }
  void onFrame() { heard.push_back("frame"); }
  bool onKey(const KeyEvent& e) {
    heard.push_back("key " + e.keyName);
    return true;
  }
  std::vector<std::string>& heard;
};

}  // namespace

TEST(WhileAlive, CallbacksReachTheirModuleWhileItLivesAndNothingOnceItIsGone) {
  TestRuntime rt;
  std::vector<std::string> heard;
  auto module = std::make_shared<Module>(heard);
  std::weak_ptr<Module> weak = module;
  auto& engine = rt.engine();
  engine.timers().performWithDelay(10, whileAlive(weak, &Module::onTimer));
  engine.timers().performWithDelay(200, whileAlive(weak, &Module::onTimer));
  ListenerId frames = engine.frameListeners().add(whileAlive(weak, &Module::onFrame));
  bool unhandled = false;
  engine.input().addKeyListener(whileAlive(weak, &Module::onKey));
  engine.input().addKeyListener([&](const KeyEvent&) { return unhandled = true; });

  rt.ticks(1);
  rt.key("a", KeyPhase::Down);
  rt.ticks(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"timer", "frame", "key a", "frame"}));
  EXPECT_FALSE(unhandled) << "the module's key listener handled the key";

  // Gone while its second timer, its frame listener and its key listener are pending: none
  // of them reaches it (under the sanitizers a use after free would stop the test), and its
  // key listener leaves the key to the next one.
  module.reset();
  heard.clear();
  rt.key("b", KeyPhase::Down);
  rt.ticks(10);
  EXPECT_EQ(heard, std::vector<std::string>{});
  EXPECT_TRUE(unhandled);
  engine.frameListeners().remove(frames);
}

TEST(WhileAlive, TheModuleStaysWholeThroughACallbackThatDropsItsLastOwner) {
  TestRuntime rt;
  std::vector<std::string> heard;
  auto module = std::make_shared<Module>(heard);
  // Through the module's own weak handle, as a module registers its callbacks.
  auto callback = whileAlive(*module, [&](Module& self, const TimerEvent& e) {
    module.reset();  // the owner lets go
    self.heard.push_back("still here at " + std::to_string(e.count));
  });
  rt.engine().timers().performWithDelay(0, callback);
  rt.ticks(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"still here at 1", "gone"}));
}
