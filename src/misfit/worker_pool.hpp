// worker_pool -- the threads the misfit engine shares a batch of tensors
// out to (used by sttonfs2.cpp only).  They are started when a batch first
// needs them and then kept, idle between batches, until stop() or the end of
// the program; a batch hands each of them one job and waits until all are
// done.  Nothing is started or allocated per batch once the threads exist.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace qor {

class WorkerPool {
 public:
  using Job = void (*)(const void* ctx, int k);  // job k of a batch, on worker k

  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  // Ends the threads (a normal end of the program).
  ~WorkerPool() { stop(); }

  // Makes n workers ready, starting those missing; returns how many there
  // are, fewer than n only when the system refuses a new thread.
  int reserve(int n);
  // Starts job(ctx, k) on workers k = 0..n-1 (n <= reserve's answer) and
  // returns at once; the calling thread does its own share, then wait().
  void dispatch(int n, Job job, const void* ctx);
  // Returns when every job of the batch has ended.
  void wait();
  // Ends and joins every worker, once the batch in flight (if any) is done;
  // the next reserve() starts them again.  Called from a worker it does
  // nothing: a thread cannot join itself.
  void stop();
  // Threads started since the program began, and threads alive now.
  int started() const;
  int running() const;

 private:
  void serve(int k, std::uint64_t seen);

  mutable std::mutex mu_;
  std::condition_variable go_;    // a batch was dispatched, or stop
  std::condition_variable done_;  // the last job of a batch ended
  std::vector<std::thread> threads_;
  Job job_ = nullptr;
  const void* ctx_ = nullptr;
  std::uint64_t generation_ = 0;  // batches dispatched
  int active_ = 0;                // workers 0..active_-1 take part in the batch
  int pending_ = 0;               // jobs of the batch not yet ended
  bool quit_ = false;
  int started_ = 0;
};

// Waits for the batch when it leaves scope, also when the calling thread's
// own share ends by an exception (a test's stop): no worker is left
// running on data the caller is about to drop.
class BatchWait {
 public:
  explicit BatchWait(WorkerPool& p) : p_(p) {}
  BatchWait(const BatchWait&) = delete;
  BatchWait& operator=(const BatchWait&) = delete;
  ~BatchWait() { p_.wait(); }

 private:
  WorkerPool& p_;
};

}  // namespace qor
