#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct SDL_Surface;

namespace engine {

/// The decoding of one picture file, done by a PictureDecoder's thread or, when asked for before
/// that thread has begun it, by the thread that asks.
class DecodeJob {
 public:
  explicit DecodeJob(std::string path) : m_path(std::move(path)) {}
  ~DecodeJob();
  DecodeJob(const DecodeJob&) = delete;
  DecodeJob& operator=(const DecodeJob&) = delete;

  /// The pixels in RGBA, once: decodes them here when no one has begun, else waits for them.
  /// Null when the file does not decode (nothing is said: the caller decodes again and tells).
  SDL_Surface* take();
  /// Decodes unless someone has begun; the decoder's thread calls it.
  void run();
  bool done() const;

 private:
  enum class State { Queued, Running, Done };
  bool claim();
  void decode();

  const std::string m_path;
  mutable std::mutex m_mutex;
  std::condition_variable m_finished;
  State m_state = State::Queued;
  SDL_Surface* m_surface = nullptr;
};

/// Decodes picture files on a thread of its own, in the order asked, so that a screen that
/// brings many new pictures at once (a level's start, the main menu) costs the game's thread
/// only their sizes; the window holds its last frame until they are decoded
/// (`Engine::picturesPending`). A job whose bitmap went before it was reached is skipped.
class PictureDecoder {
 public:
  PictureDecoder();
  /// Finishes the job in hand; those not begun are decoded by whoever takes them.
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  /// Queues the decoding of `path`.
  std::shared_ptr<DecodeJob> decode(const std::string& path);
  /// True while a job asked for is neither done nor given up.
  bool busy() const;
  /// Waits until no job is left or `ms` have passed; true when none is left.
  bool waitUntilIdle(int ms);

 private:
  void work();
  bool busyLocked() const;

  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::deque<std::weak_ptr<DecodeJob>> m_queue;
  bool m_working = false;  // a job taken from the queue is being run
  bool m_stopping = false;
  std::thread m_thread;
};

}  // namespace engine
