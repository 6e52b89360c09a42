/*
 * Shares the chunks of one loop at a time between the caller and a few threads. For stores the
 * loop's fields, publishes a ticket with the loop's number and chunk count, moves wake_ and then
 * claims chunks beside the threads. A finished chunk adds one to chunksDone_, on which the caller
 * spins until the count is full.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace hm {
namespace {

void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

constexpr int kMaxChunks = 0xffff;
constexpr std::uint64_t LoopOf(std::uint64_t ticket) { return ticket >> 32; }
constexpr int ChunksOf(std::uint64_t ticket) { return static_cast<int>((ticket >> 16) & 0xffffu); }
constexpr int ChunkOf(std::uint64_t ticket) { return static_cast<int>(ticket & 0xffffu); }

}  // namespace

WorkerPool::WorkerPool(int workers, std::chrono::microseconds spin)
    : workers_(std::clamp(workers, 0, kMaxWorkers)), spin_(spin) {}

WorkerPool::~WorkerPool() {
  stop_.store(true, std::memory_order_release);
  // Moved after stop_ is set, so a worker that sees the new count sees the stop too.
  wake_.fetch_add(1, std::memory_order_release);
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

int WorkerPool::DefaultWorkers() {
  const int hardware = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(hardware - 1, 0, kMaxWorkers);
}

void WorkerPool::Start() {
  threads_.reserve(static_cast<std::size_t>(workers_));
  try {
    for (int lane = 1; lane <= workers_; ++lane) threads_.emplace_back([this, lane] { Work(lane); });
  } catch (const std::system_error& e) {
    LogWarning(std::string("worker pool: ") + std::to_string(threads_.size()) + " of " + std::to_string(workers_) +
               " threads started (" + e.what() + ")");
  }
  // Whatever number did start is used; with none, For runs its loops on the caller.
  workers_ = static_cast<int>(threads_.size());
}

void WorkerPool::For(int n, int grain, Body body, void* data) {
  if (n <= 0) return;
  // Raises the grain until the chunk count fits its 16 bits: 200000 items at grain 1 get (200000 +
  // 65534) / 65535 = 4, so 50000 chunks.
  grain = std::max({grain, 1, (n + kMaxChunks - 1) / kMaxChunks});
  if (workers_ == 0 || n <= grain) {
    body(data, 0, n, 0);
    return;
  }
  if (threads_.empty()) {
    Start();
    if (workers_ == 0) {
      body(data, 0, n, 0);
      return;
    }
  }
  body_ = body;
  data_ = data;
  n_ = n;
  grain_ = grain;
  const int chunks = (n + grain - 1) / grain;
  chunksDone_.store(0, std::memory_order_relaxed);
  // Opening the loop publishes its fields to every claim made for it.
  const std::uint64_t loop = (LoopOf(ticket_.load(std::memory_order_relaxed)) + 1) & 0xffffffffu;
  const std::uint64_t opened = loop << 32 | static_cast<std::uint64_t>(chunks) << 16;
  ticket_.store(opened, std::memory_order_release);
  wake_.fetch_add(1, std::memory_order_release);
  wake_.notify_all();
  RunChunks(opened, 0);
  while (chunksDone_.load(std::memory_order_acquire) < chunks) CpuRelax();
}

void WorkerPool::RunChunks(std::uint64_t ticket, int lane) {
  const std::uint64_t loop = LoopOf(ticket);
  for (;;) {
    // The ticket may have moved on to a later loop, which Work picks up on its next round.
    if (LoopOf(ticket) != loop || ChunkOf(ticket) >= ChunksOf(ticket)) return;
    if (!ticket_.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acquire, std::memory_order_relaxed)) {
      continue;  // ticket now holds the current value
    }
    // The claim succeeded, so the loop is still open: its chunk cannot be done, nor the loop ended.
    const int begin = ChunkOf(ticket) * grain_;
    // Ten items at grain 4 run as [0, 4), [4, 8) and [8, 10).
    body_(data_, begin, std::min(begin + grain_, n_), lane);
    // Release pairs with the acquire in For, so the caller sees what the body wrote.
    chunksDone_.fetch_add(1, std::memory_order_release);
    ticket = ticket_.load(std::memory_order_acquire);
  }
}

void WorkerPool::Work(int lane) {
  // Zero is also wake_'s first value, so a loop opened before this thread first looks is not
  // missed.
  std::uint32_t seen = 0;
  for (;;) {
    const auto spinUntil = std::chrono::steady_clock::now() + spin_;
    int spins = 0;
    while (wake_.load(std::memory_order_acquire) == seen) {
      // The clock is read only on every 64th spin.
      if (++spins % 64 == 0 && std::chrono::steady_clock::now() >= spinUntil) {
        wake_.wait(seen, std::memory_order_acquire);
      }
      CpuRelax();
    }
    seen = wake_.load(std::memory_order_acquire);
    if (stop_.load(std::memory_order_acquire)) return;
    RunChunks(ticket_.load(std::memory_order_acquire), lane);
  }
}

}  // namespace hm
