#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"

using namespace engine;

TEST(SceneGraph, Builds) {
  TestRuntime rt;
  auto g = rt.engine().display().newGroup();
  EXPECT_EQ(rt.engine().stage().numChildren(), 1);
}
