#pragma once
// A few threads that share out the chunks of a loop with the caller, which returns when every chunk
// has run. The threads start with the first loop long enough to share; a pool without workers, or a
// loop of one chunk, runs on the caller. A loop's chunks must not touch each other's data.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace hm {

class WorkerPool {
 public:
  // Runs [begin, end) of the loop; lane is 0 on the caller and 1..workers on the threads.
  using Body = void (*)(void* data, int begin, int end, int lane);

  // A frame's loops come a few tens of microseconds apart: a worker that waits `spin` before it
  // sleeps catches the next one without a wake-up.
  static constexpr std::chrono::microseconds kSpin{60};
  explicit WorkerPool(int workers, std::chrono::microseconds spin = kSpin);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int lanes() const { return workers_ + 1; }
  bool started() const { return !threads_.empty(); }
  // body over [0, n) in chunks of `grain` items; not to be called from a body.
  void For(int n, int grain, Body body, void* data);

  // The machine's hardware threads less the caller's, at most kMaxWorkers.
  static int DefaultWorkers();
  static constexpr int kMaxWorkers = 3;

 private:
  void Start();
  void Work(int lane);
  // Claims and runs chunks of the loop of `ticket` while it lasts.
  void RunChunks(std::uint64_t ticket, int lane);

  int workers_ = 0;
  std::chrono::microseconds spin_;
  std::vector<std::thread> threads_;
  // The open loop: its number (high 32 bits), its chunk count and the next chunk to claim (16 bits
  // each). A claim is a swap of the whole ticket, so one made for a loop that has ended fails and a
  // worker that wakes late never runs a chunk twice; the loop's fields are read only after a claim.
  std::atomic<std::uint64_t> ticket_{0};
  std::atomic<int> chunksDone_{0};
  std::atomic<std::uint32_t> wake_{0};
  std::atomic<bool> stop_{false};
  Body body_ = nullptr;
  void* data_ = nullptr;
  int n_ = 0;
  int grain_ = 1;
};

}  // namespace hm
