// The worker pool shares out a loop's chunks: every item runs once, on a lane the pool has, however
// the loops follow each other.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/WorkerPool.h"

namespace hm {
namespace {

struct Visits {
  explicit Visits(int n, int lanes) : count(static_cast<std::size_t>(n)), lanes(lanes) {}
  std::vector<std::atomic<int>> count;
  int lanes;
  std::atomic<int> badLanes{0};
  std::atomic<int> badRanges{0};
  std::thread::id caller = std::this_thread::get_id();
  std::atomic<int> offCaller{0};

  static void Body(void* data, int begin, int end, int lane) {
    auto& v = *static_cast<Visits*>(data);
    if (lane < 0 || lane >= v.lanes) v.badLanes.fetch_add(1);
    if (begin < 0 || end > static_cast<int>(v.count.size()) || begin >= end) v.badRanges.fetch_add(1);
    if (std::this_thread::get_id() != v.caller) v.offCaller.fetch_add(1);
    for (int i = begin; i < end; ++i) v.count[static_cast<std::size_t>(i)].fetch_add(1);
  }
  int Wrong() const {
    int wrong = 0;
    for (const auto& c : count) wrong += c.load() != 1;
    return wrong;
  }
};

TEST(WorkerPool, EveryItemRunsOnceOnALaneOfThePool) {
  struct Case { int workers, n, grain; };
  const Case cases[] = {
      {3, 0, 8}, {3, 1, 8}, {3, 8, 8}, {3, 9, 8}, {3, 1000, 32}, {3, 1000, 1},
      {1, 777, 10}, {3, 200000, 1},  // more chunks than a loop's ticket counts: bigger chunks
      {0, 500, 7}, {-2, 50, 5}, {99, 400, 3},
  };
  for (const Case& c : cases) {
    WorkerPool pool(c.workers);
    Visits v(c.n, pool.lanes());
    pool.For(c.n, c.grain, &Visits::Body, &v);
    EXPECT_EQ(v.Wrong(), 0) << c.workers << " workers, " << c.n << " items";
    EXPECT_EQ(v.badLanes.load(), 0);
    EXPECT_EQ(v.badRanges.load(), 0);
    if (pool.lanes() == 1 || c.n <= c.grain) {
      EXPECT_EQ(v.offCaller.load(), 0) << "runs on the caller";
    }
  }
  EXPECT_EQ(WorkerPool(99).lanes(), WorkerPool::kMaxWorkers + 1);
  EXPECT_EQ(WorkerPool(-1).lanes(), 1);
  EXPECT_GE(WorkerPool::DefaultWorkers(), 0);
  EXPECT_LE(WorkerPool::DefaultWorkers(), WorkerPool::kMaxWorkers);
}

// Workers that wake late, or are still in a loop that has ended, must not run a chunk of the next
// one twice or one of the last again: thousands of short loops back to back, of changing sizes, with
// workers that keep spinning between them and with workers that sleep after every loop.
TEST(WorkerPool, LoopsBackToBackEachRunOnce) {
  for (const auto spin : {WorkerPool::kSpin, std::chrono::microseconds(0)}) {
    WorkerPool pool(3, spin);
    for (int loop = 0; loop < 3000; ++loop) {
      const int n = 16 + (loop * 37) % 300;
      Visits v(n, pool.lanes());
      pool.For(n, 1 + loop % 9, &Visits::Body, &v);
      ASSERT_EQ(v.Wrong(), 0) << "loop " << loop << ", spin " << spin.count();
      ASSERT_EQ(v.badLanes.load() + v.badRanges.load(), 0) << "loop " << loop;
    }
  }
}

// A pool dropped before its threads started, while they spin or while they sleep, joins them.
TEST(WorkerPool, StopsWithItsThreadsNeverStartedSpinningOrAsleep) {
  { WorkerPool unused(3); }
  for (const auto spin : {std::chrono::microseconds(1'000'000), std::chrono::microseconds(0)}) {
    auto pool = std::make_unique<WorkerPool>(2, spin);
    Visits v(100, pool->lanes());
    pool->For(100, 4, &Visits::Body, &v);
    EXPECT_EQ(v.Wrong(), 0);
    pool.reset();
  }
}

}  // namespace
}  // namespace hm
