#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace vorla {

/// A few threads that decode pictures in the order asked, so that the main thread draws meanwhile
/// and a screen full of small pictures does not start a thread for each.
class DecodingThreads {
public:
  explicit DecodingThreads(unsigned count);
  DecodingThreads(const DecodingThreads&) = delete;
  DecodingThreads& operator=(const DecodingThreads&) = delete;

  /// Finishes what was asked first.
  ~DecodingThreads();

  /// Shared by the whole process, and started when first asked.
  static DecodingThreads& shared();

  template <class Result>
  std::future<Result> run(std::function<Result()> work) {
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    add([task] { (*task)(); });
    return result;
  }

private:
  void add(std::function<void()> job);
  void work();

  std::mutex _mutex;
  std::condition_variable _asked;
  std::deque<std::function<void()>> _jobs;
  bool _ending = false;
  std::vector<std::thread> _threads;
};

}  // namespace vorla
