#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/testing/test_images.h"
#include "engine/testing/test_runtime.h"
#include "loader/tessaro_loader.h"

/// A resource directory with level fixtures and their images, an engine on it, the loader's
/// configuration with a director group, and the game's animation registry.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest() : runtime(options(resources.path())) {
    // Frames of 32 × 32 in a row; sprite images of 64 × 64 with a "-hd" twin for one of them.
    engine::writeTestPng(file("anim.png"), 192, 32, {{0, 0, 192, 32, 200, 50, 50}});
    engine::writeTestPng(file("atlas.png"), 64, 64, {{0, 0, 64, 64, 50, 200, 50}});
    engine::writeTestPng(file("sharp.png"), 64, 64, {{0, 0, 64, 64, 50, 50, 200}});
    engine::writeTestPng(file("sharp-hd.png"), 128, 128, {{0, 0, 128, 128, 50, 50, 200}});
    director = runtime.engine().display().newGroup();
    config.directorGroup = director;
  }

  /// A loader of the fixture file `name`, copied into the resource directory.
  loader::TessaroLoaderPtr load(const std::string& name) {
    std::filesystem::copy_file(std::string(LOADER_FIXTURES) + "/" + name, file(name),
                               std::filesystem::copy_options::overwrite_existing);
    return loader::TessaroLoader::initWithContentOfFile(context(), name);
  }
  loader::TSLoaderContext context() { return {runtime.engine(), &config, &registry}; }
  std::string file(const std::string& name) const { return resources.path() + "/" + name; }

  static engine::TestRuntimeOptions options(const std::string& dir) {
    engine::TestRuntimeOptions o;
    o.resourceDir = dir;
    return o;
  }

  engine::TempDir resources;
  engine::TestRuntime runtime;
  loader::TessaroSettings config;
  loader::TSAnimationsMgr registry;
  engine::GroupPtr director;
};
