/*
 * Runs queued jobs in the order they came on a fixed set of threads. The queue and the ending flag
 * share one mutex, which is let go while a job runs, so that jobs overlap.
 */
#include "engine/render/picture/DecodingThreads.h"

#include <algorithm>

namespace vorla {
namespace {

/// The rasteriser and the main thread want the rest of the processor.
constexpr unsigned MOST_THREADS = 3;

}  // namespace

DecodingThreads::DecodingThreads(unsigned count) {
  for (unsigned index = 0; index < count; ++index) {
    _threads.emplace_back([this] { work(); });
  }
}

DecodingThreads::~DecodingThreads() {
  {
    const std::scoped_lock lock(_mutex);
    _ending = true;
  }
  _asked.notify_all();
  for (std::thread& thread : _threads) {
    thread.join();
  }
}

DecodingThreads& DecodingThreads::shared() {
  // The processor count may be reported as 0, which the clamp lifts to 1; 4 gives 2, and 16 gives
  // 3.
  static DecodingThreads threads(
      std::clamp(std::thread::hardware_concurrency() / 2, 1U, MOST_THREADS));
  return threads;
}

void DecodingThreads::add(std::function<void()> job) {
  {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _asked.notify_one();
}

void DecodingThreads::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(_mutex);
      _asked.wait(lock, [this] { return _ending || !_jobs.empty(); });
      // Reached with no jobs only when ending, so the queue is emptied first.
      if (_jobs.empty()) return;
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    job();
  }
}

}  // namespace vorla
