#pragma once
// Runs one harness frame per benchmark iteration and answers the mean wall time of a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>

#include "engine/core/Harness.h"

namespace bench_frames {

// This thread's CPU time: on a shared machine the wall clock also counts the turns other work took.
inline double ThreadCpuMillis() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double MicrosPerFrame(benchmark::State& state, hm::Harness& h, float frame) {
  const auto start = std::chrono::steady_clock::now();
  std::int64_t frames = 0;
  for (auto _ : state) {
    h.Step(1, frame);
    ++frames;
  }
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
         static_cast<double>(frames ? frames : 1);
}

}  // namespace bench_frames
