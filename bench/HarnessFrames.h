#pragma once
// Times benchmark iterations (one harness frame each, or a frame and what a benchmark adds to it).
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

// The CPU time of all the process's threads (the workers' waits for work included).
inline double ProcessCpuMillis() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs `work` once per benchmark iteration and answers its mean wall time, in microseconds.
template <class Work>
double MicrosPerIteration(benchmark::State& state, Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  std::int64_t iterations = 0;
  for (auto _ : state) {
    work();
    ++iterations;
  }
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
         static_cast<double>(iterations ? iterations : 1);
}

inline double MicrosPerFrame(benchmark::State& state, hm::Harness& h, float frame) {
  return MicrosPerIteration(state, [&] { h.Step(1, frame); });
}

}  // namespace bench_frames
