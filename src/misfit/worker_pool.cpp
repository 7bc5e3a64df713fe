// worker_pool -- the engine's kept threads.
//   A batch: dispatch() sets the job, the number of workers taking part and
//   the count of jobs pending, and moves the batch number on; each worker
//   that sees a new batch number runs its job if it takes part, and the last
//   one to end wakes wait().  Every hand-over goes through the mutex, so the
//   caller's set-up before dispatch() is seen by the workers and their
//   results are seen by the caller after wait().
//   A worker leaves only on stop, and only with no job of its own pending,
//   so a stop never leaves wait() waiting for ever.
#include "misfit/worker_pool.hpp"

#include <algorithm>
#include <system_error>

#include "platform/stop.hpp"

namespace qor {

namespace {

// Set on the pool's own threads: stop() must not try to join them from
// themselves.
thread_local bool g_on_worker = false;

}  // namespace

int WorkerPool::reserve(int n) {
  std::lock_guard<std::mutex> lk(mu_);
  if (static_cast<int>(threads_.size()) < n) {
    // A thread starts with the signal mask of the thread that starts it:
    // the stop signals must reach the main thread, whose keyboard read they
    // break, never an idle worker.
    const StopSignalsBlocked masked;
    while (static_cast<int>(threads_.size()) < n) {
      try {
        threads_.emplace_back(&WorkerPool::serve, this, static_cast<int>(threads_.size()), generation_);
      } catch (const std::system_error&) {
        // No more threads to be had: the batch is shared over those there are.
        break;
      }
      ++started_;
    }
  }
  return std::min(n, static_cast<int>(threads_.size()));
}

void WorkerPool::dispatch(int n, Job job, const void* ctx) {
  {
    std::lock_guard<std::mutex> lk(mu_);
    job_ = job;
    ctx_ = ctx;
    active_ = n;
    pending_ = n;
    ++generation_;
  }
  go_.notify_all();
}

void WorkerPool::wait() {
  std::unique_lock<std::mutex> lk(mu_);
  done_.wait(lk, [this] { return pending_ == 0; });
}

void WorkerPool::stop() {
  if (g_on_worker) return;
  std::vector<std::thread> threads;
  {
    std::unique_lock<std::mutex> lk(mu_);
    done_.wait(lk, [this] { return pending_ == 0; });
    if (threads_.empty()) return;
    quit_ = true;
    threads.swap(threads_);
  }
  go_.notify_all();
  for (std::thread& t : threads) t.join();
  std::lock_guard<std::mutex> lk(mu_);
  quit_ = false;
}

int WorkerPool::started() const {
  std::lock_guard<std::mutex> lk(mu_);
  return started_;
}

int WorkerPool::running() const {
  std::lock_guard<std::mutex> lk(mu_);
  return static_cast<int>(threads_.size());
}

void WorkerPool::serve(int k, std::uint64_t seen) {
  g_on_worker = true;
  std::unique_lock<std::mutex> lk(mu_);
  for (;;) {
    go_.wait(lk, [&] { return quit_ || generation_ != seen; });
    if (generation_ != seen) {
      // A batch first, even when a stop is asked meanwhile.
      seen = generation_;
      if (k >= active_) continue;
      const Job job = job_;
      const void* const ctx = ctx_;
      lk.unlock();
      job(ctx, k);
      lk.lock();
      if (--pending_ == 0) done_.notify_all();
      continue;
    }
    return;
  }
}

}  // namespace qor
