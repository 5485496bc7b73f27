// Forked tasks: the caller forks one child that prepares the state (a game played to where
// the tries part), which forks the workers; each worker forks a copy of the state per task,
// reads what it sends back and passes it on to the caller through a pipe of its own.
#include "forked_tasks.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/system/warnings.h"

namespace zumbo_tool {

namespace {

using Clock = std::chrono::steady_clock;

// What every copy reads and writes, in memory they all share.
struct Shared {
  std::atomic<std::size_t> next{0};   // the next task to start
  std::atomic<std::size_t> endAt{0};  // no task after this one starts
  std::atomic<bool> late{false};
};

// A task's frame on a worker's pipe: its index, whether its copy died, and its bytes.
struct FrameHead {
  std::uint64_t index = 0;
  std::uint64_t length = 0;
  std::uint8_t died = 0;
};

// A child that outlives its parent would run on unwatched: it ends with it.
void endWithParent(pid_t parent) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);
}

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string readToEnd(int fd) {
  std::string bytes;
  char buffer[16384];
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

void sendFrame(int fd, std::size_t index, const std::string* bytes) {
  FrameHead head{index, bytes ? bytes->size() : 0, bytes ? std::uint8_t{0} : std::uint8_t{1}};
  std::string frame(reinterpret_cast<const char*>(&head), sizeof head);
  if (bytes) frame += *bytes;
  if (!writeAll(fd, frame.data(), frame.size())) _exit(1);
}

void lowerEnd(Shared& shared, std::size_t index) {
  for (std::size_t at = shared.endAt;
       index < at && !shared.endAt.compare_exchange_weak(at, index);) {
  }
}

// In a fresh copy of the prepared state: the task, its bytes written to `out`.
[[noreturn]] void runCopy(const ForkedTasks& tasks, std::size_t index, Shared& shared, int out,
                          pid_t worker) {
  endWithParent(worker);
  int status = 0;
  try {
    TaskOutput output = tasks.task(index);
    if (output.ends) lowerEnd(shared, index);
    if (!writeAll(out, output.bytes.data(), output.bytes.size())) status = 1;
  } catch (const std::exception& e) {
    engine::warnings::warn(std::string("a forked task failed: ") + e.what());
    status = 1;
  }
  _exit(status);
}

// One task in a copy of its own; the bytes, or none when the copy died.
std::optional<std::string> runInCopy(const ForkedTasks& tasks, std::size_t index, Shared& shared) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return std::nullopt;
  pid_t self = getpid();
  pid_t copy = fork();
  if (copy == 0) {
    close(pipeFds[0]);
    runCopy(tasks, index, shared, pipeFds[1], self);
  }
  close(pipeFds[1]);
  std::string bytes = copy > 0 ? readToEnd(pipeFds[0]) : std::string();
  close(pipeFds[0]);
  int status = 0;
  if (copy < 0 || waitpid(copy, &status, 0) != copy) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return bytes;
}

[[noreturn]] void runWorker(const ForkedTasks& tasks, std::size_t count, Shared& shared, int out,
                            Clock::time_point deadline) {
  for (std::size_t i = shared.next++; i < count; i = shared.next++) {
    if (i > shared.endAt) continue;
    if (Clock::now() > deadline) {
      shared.late = true;
      break;
    }
    auto bytes = runInCopy(tasks, i, shared);
    sendFrame(out, i, bytes ? &*bytes : nullptr);
  }
  _exit(0);
}

// The prepared state: made once, then copied into each worker.
[[noreturn]] void runPrepared(const ForkedTasks& tasks, std::size_t count, int workers,
                              Shared& shared, const std::vector<int>& outs,
                              Clock::time_point deadline) {
  try {
    tasks.prepare();
  } catch (const std::exception& e) {
    engine::warnings::warn(std::string("the state of forked tasks was not made: ") + e.what());
    _exit(1);
  }
  pid_t self = getpid();
  std::vector<pid_t> pids;
  for (int k = 0; k < workers; ++k) {
    pid_t worker = fork();
    if (worker == 0) {
      endWithParent(self);
      for (int j = 0; j < workers; ++j)
        if (j != k) close(outs[j]);
      runWorker(tasks, count, shared, outs[k], deadline);
    }
    if (worker > 0) pids.push_back(worker);
  }
  for (int fd : outs) close(fd);
  for (pid_t pid : pids) waitpid(pid, nullptr, 0);
  if (tasks.release) tasks.release();
  _exit(0);
}

// Reads the frames of every worker's pipe until all are closed.
void collect(std::vector<int> ins, ForkedResults& results) {
  std::vector<std::string> pending(ins.size());
  std::vector<pollfd> polls;
  for (int fd : ins) polls.push_back({fd, POLLIN, 0});
  std::size_t open = ins.size();
  while (open > 0) {
    if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
    for (std::size_t k = 0; k < polls.size(); ++k) {
      if (polls[k].fd < 0 || !(polls[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      ssize_t n = read(polls[k].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        close(polls[k].fd);
        polls[k].fd = -1;
        --open;
        continue;
      }
      std::string& bytes = pending[k];
      bytes.append(buffer, static_cast<std::size_t>(n));
      while (bytes.size() >= sizeof(FrameHead)) {
        FrameHead head;
        std::memcpy(&head, bytes.data(), sizeof head);
        if (bytes.size() < sizeof head + head.length) break;
        if (head.index < results.results.size()) {
          if (head.died)
            results.died.push_back(head.index);
          else
            results.results[head.index] = bytes.substr(sizeof head, head.length);
        }
        bytes.erase(0, sizeof head + head.length);
      }
    }
  }
}

}  // namespace

ForkedResults runForked(const ForkedTasks& tasks, std::size_t count, int workers,
                        Clock::time_point deadline) {
  ForkedResults results;
  results.results.resize(count);
  if (count == 0) return results;
  workers = std::max(1, workers);
  void* memory =
      mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    results.prepared = false;
    return results;
  }
  auto* shared = new (memory) Shared;
  shared->endAt = count;
  std::vector<int> ins, outs;
  for (int k = 0; k < workers; ++k) {
    int fds[2];
    if (pipe(fds) != 0) break;
    ins.push_back(fds[0]);
    outs.push_back(fds[1]);
  }
  // What the caller has buffered would otherwise be written again by every copy that flushes.
  std::fflush(nullptr);
  pid_t self = getpid();
  pid_t prepared = outs.empty() ? -1 : fork();
  if (prepared == 0) {
    endWithParent(self);
    for (int fd : ins) close(fd);
    runPrepared(tasks, count, static_cast<int>(outs.size()), *shared, outs, deadline);
  }
  for (int fd : outs) close(fd);
  collect(ins, results);
  int status = 0;
  results.prepared = prepared > 0 && waitpid(prepared, &status, 0) == prepared &&
                     WIFEXITED(status) && WEXITSTATUS(status) == 0;
  results.late = shared->late;
  shared->~Shared();
  munmap(memory, sizeof(Shared));
  return results;
}

}  // namespace zumbo_tool
