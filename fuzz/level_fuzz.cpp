// Mutated level files built into a whole level with physics, run for a few frames, paused and
// torn down: no crash, hang, leak or sanitizer report, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/physics/physics_world.h"
#include "engine/testing/test_images.h"
#include "engine/testing/test_runtime.h"
#include "loader/tessaro_loader.h"

namespace {

// One engine for the whole run: booting SDL per input would leave no time for fuzzing. Every
// input leaves it as it found it (the loader's teardown and the world's stop clear it).
struct Harness {
  Harness() {
    engine::writeTestPng(resources.path() + "/anim.png", 192, 32, {{0, 0, 192, 32, 200, 50, 50}});
    engine::writeTestPng(resources.path() + "/atlas.png", 64, 64, {{0, 0, 64, 64, 50, 200, 50}});
    engine::writeTestPng(resources.path() + "/sharp.png", 64, 64, {{0, 0, 64, 64, 9, 9, 200}});
    engine::writeTestPng(resources.path() + "/sharp-hd.png", 128, 128, {{0, 0, 9, 9, 9, 9, 9}});
    engine::TestRuntimeOptions options;
    options.resourceDir = resources.path();
    runtime = std::make_unique<engine::TestRuntime>(options);
  }

  engine::TempDir resources;
  std::unique_ptr<engine::TestRuntime> runtime;
};

void buildLevel(Harness& h) {
  engine::Engine& e = h.runtime->engine();
  loader::TessaroSettings config;
  auto group = e.display().newGroup();
  config.directorGroup = group;
  loader::TSAnimationsMgr registry;
  registry.registerAnimationWithNameOnSpritesWithTag("spin", loader::STAR);
  auto ts = loader::TessaroLoader::initWithContentOfFile({e, &config, &registry}, "fuzz.ptss");
  if (ts->hasPhysicBoundaries()) ts->createPhysicBoundaries(e.physics());
  ts->instantiateObjects(e.physics());
  ts->setGravity(e.physics());
  ts->useTessaroCollisionHandling(e.physics());
  ts->registerBeginOrEndCollisionCallbackBetweenTags(0, 0, [](const auto& event) {
    if (auto sprite = loader::TSSprite::of(event.spriteA)) sprite->setNextFrameAndLoop();
  });
  // What the game does with stars and ice: remove a sprite from inside the handler.
  std::weak_ptr<loader::TessaroLoader> level = ts;
  ts->registerBeginOrEndCollisionCallbackBetweenTags(loader::STAR, 0, [level](const auto& event) {
    if (auto self = level.lock()) self->removeSprite(event.spriteA);
  });
  ts->registerPreColisionCallbackBetweenTags(
      loader::WATER, 0, [](const auto& event) { event.event.setEnabled(false); });
  e.physics().start();
  h.runtime->ticks(4);
  ts->setPaused(true);
  h.runtime->ticks(1);
  ts->setPaused(false);
  ts->newObjectWithUniqueName("player", e.physics());
  ts->removeAllJointsWithType("pivot");
  ts->removeSpritesWithTag(loader::CRATE);
  h.runtime->ticks(2);
  config.directorGroup.reset();
  ts->removeSelf();
  group->removeSelf();
  e.physics().stop();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  std::ofstream(harness.resources.path() + "/fuzz.ptss", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  buildLevel(harness);
  return 0;
}
