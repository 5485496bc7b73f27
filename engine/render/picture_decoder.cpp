/*
 * Decodes pictures on one worker thread, while a thread that needs a picture at once can decode a
 * job not yet begun. A job goes from Queued to Running to Done, and claim settles which thread
 * decodes it. The queue holds weak pointers, so the caller's shared pointer keeps a waiting job
 * alive.
 */
#include "engine/render/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/render/bitmap.h"
#include "engine/render/image_library.h"

namespace engine {

DecodeJob::~DecodeJob() {
  SDL_FreeSurface(m_surface);  // decoded for a bitmap that went first
}

// The test and the change share one lock, so only one caller gets true and the file is decoded
// once.
bool DecodeJob::claim() {
  std::lock_guard lock(m_mutex);
  if (m_state != State::Queued) return false;
  m_state = State::Running;
  return true;
}

void DecodeJob::decode() {
  // Decoding happens outside the lock, so done() does not wait for it.
  SDL_Surface* surface = decodePicture(m_path, /*quiet=*/true);
  {
    std::lock_guard lock(m_mutex);
    m_surface = surface;
    m_state = State::Done;
  }
  m_finished.notify_all();
}

void DecodeJob::run() {
  if (claim()) decode();
}

SDL_Surface* DecodeJob::take() {
  if (claim()) decode();
  std::unique_lock lock(m_mutex);
  m_finished.wait(lock, [this] { return m_state == State::Done; });
  // The surface passes to the caller, who must free it; a second take gives null.
  return std::exchange(m_surface, nullptr);
}

bool DecodeJob::done() const {
  std::lock_guard lock(m_mutex);
  return m_state == State::Done;
}

PictureDecoder::PictureDecoder() {
  // SDL_image sets itself up on its first load; done here, before a second thread loads.
  images().Init(IMG_INIT_PNG);
  m_thread = std::thread([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  m_thread.join();
}

std::shared_ptr<DecodeJob> PictureDecoder::decode(const std::string& path) {
  auto job = std::make_shared<DecodeJob>(path);
  {
    std::lock_guard lock(m_mutex);
    m_queue.push_back(job);
  }
  m_wake.notify_one();
  return job;
}

bool PictureDecoder::busy() const {
  std::lock_guard lock(m_mutex);
  return busyLocked();
}

// The caller holds m_mutex. A job begun by take still counts until it is done, as it stays in the
// queue.
bool PictureDecoder::busyLocked() const {
  if (m_working) return true;
  return std::any_of(m_queue.begin(), m_queue.end(), [](const auto& weak) {
    auto job = weak.lock();
    return job && !job->done();
  });
}

bool PictureDecoder::waitUntilIdle(int ms) {
  std::unique_lock lock(m_mutex);
  return m_idle.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !busyLocked(); });
}

void PictureDecoder::work() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
    if (m_stopping) return;
    auto job = m_queue.front().lock();
    m_queue.pop_front();
    if (!job) continue;  // its bitmap is gone
    m_working = true;
    lock.unlock();
    job->run();
    // Dropped before locking again, so that a last reference frees its surface outside the lock.
    job.reset();
    lock.lock();
    m_working = false;
    m_idle.notify_all();
  }
}

}  // namespace engine
