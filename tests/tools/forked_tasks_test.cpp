// Forked tasks: each runs on a copy of one prepared state, sees none of the others' changes and
// leaves the caller as it was; a copy that dies is told apart from one not run.
#include "forked_tasks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

TEST(ForkedTasks, EachTaskStartsFromThePreparedStateAndADeadCopyIsTold) {
  int counter = 0;
  zumbo_tool::ForkedTasks tasks{.prepare = [&] { counter = 10; },
                                .task =
                                    [&](std::size_t i) {
                                      if (i == 2) _exit(3);  // a try that crashes
                                      counter += static_cast<int>(i);
                                      return zumbo_tool::TaskOutput{std::to_string(counter)};
                                    }};
  auto run = zumbo_tool::runForked(tasks, 5, 3, Clock::time_point::max());
  EXPECT_TRUE(run.prepared);
  EXPECT_FALSE(run.late);
  ASSERT_EQ(run.results.size(), 5u);
  EXPECT_EQ(run.results[0], "10");
  EXPECT_EQ(run.results[1], "11");
  EXPECT_EQ(run.results[2], std::nullopt);
  EXPECT_EQ(run.results[3], "13");
  EXPECT_EQ(run.results[4], "14");
  EXPECT_EQ(run.died, std::vector<std::size_t>{2});
  EXPECT_EQ(counter, 0);  // the caller's state is its own
}

TEST(ForkedTasks, NoTaskStartsAfterOneThatEndsThemOrAfterTheDeadline) {
  zumbo_tool::ForkedTasks tasks{.prepare = [] {},
                                .task =
                                    [](std::size_t i) {
                                      return zumbo_tool::TaskOutput{std::string(i, 'x'), i == 3};
                                    }};
  auto ended = zumbo_tool::runForked(tasks, 8, 1, Clock::time_point::max());
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_EQ(ended.results[i].has_value(), i <= 3) << "task " << i;
  EXPECT_EQ(ended.results[3], "xxx");
  EXPECT_FALSE(ended.late);

  auto late = zumbo_tool::runForked(tasks, 8, 2, Clock::now() - std::chrono::seconds(1));
  EXPECT_TRUE(late.late);
  for (const auto& result : late.results) EXPECT_FALSE(result);
}

TEST(ForkedTasks, AStateThatCannotBeMadeRunsNoTask) {
  zumbo_tool::ForkedTasks tasks{.prepare = [] { _exit(1); },
                                .task = [](std::size_t) { return zumbo_tool::TaskOutput{"x"}; }};
  auto run = zumbo_tool::runForked(tasks, 4, 2, Clock::time_point::max());
  EXPECT_FALSE(run.prepared);
  for (const auto& result : run.results) EXPECT_FALSE(result);
}

}  // namespace
