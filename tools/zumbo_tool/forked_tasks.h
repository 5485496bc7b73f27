#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zumbo_tool {

/// What a task done in a copy of the process sends back.
struct TaskOutput {
  std::string bytes;
  /// The tasks after this one need not run (a search that has found what it looks for).
  bool ends = false;
};

/// Tasks that all start from one state of the process: `prepare` makes it once, in a child of
/// the caller, and every task runs in a copy of it of its own (a child forked from it), so
/// that what one task changes no other sees. The caller's process is left as it was.
struct ForkedTasks {
  std::function<void()> prepare;
  std::function<TaskOutput(std::size_t)> task;
  /// Runs in the prepared state after the last task: what it made and holds outside the
  /// process (files) goes.
  std::function<void()> release;
};

/// What came back, by the tasks' index.
struct ForkedResults {
  /// Each task's bytes; none for a task not run (out of time, after one that ends the tasks)
  /// or whose copy died.
  std::vector<std::optional<std::string>> results;
  std::vector<std::size_t> died;  ///< tasks whose copy ended without sending its bytes
  bool late = false;              ///< some task was not started because time ran out
  bool prepared = true;           ///< false: the prepared state died before any task ran
};

/// Runs tasks 0 .. `count` - 1, `workers` at once, started in the order of their index; none
/// starts after `deadline`, nor after a task that ends the tasks (those before it all run).
/// Only for a process with one thread: a fork copies the calling thread alone.
ForkedResults runForked(const ForkedTasks& tasks, std::size_t count, int workers,
                        std::chrono::steady_clock::time_point deadline);

}  // namespace zumbo_tool
