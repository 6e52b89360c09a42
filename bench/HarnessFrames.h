#pragma once
// Times harness frames for the benchmarks: one frame a benchmark iteration, or fresh runs taken in turn.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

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

// Every variant run afresh for `frames` frames, one after another, round after round: each is timed
// over the same frames of its yard, and a slow spell of a shared machine falls on all of them
// alike, where two separate runs of a second each could catch it in one and not the other.
// Answers each variant's mean wall time of a frame, in microseconds.
inline std::vector<double> AlternatingRounds(int variants, int rounds, int frames,
                                             const std::function<double(int variant, int frames)>& run) {
  std::vector<double> us(static_cast<std::size_t>(variants), 0.0);
  for (int r = 0; r < rounds; ++r) {
    for (int v = 0; v < variants; ++v) us[static_cast<std::size_t>(v)] += run(v, frames);
  }
  for (double& u : us) u /= rounds;
  return us;
}

// The mean wall time of `count` calls of `frame`, in microseconds.
template <class Frame>
double MicrosPerCall(int count, Frame&& frame) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) frame();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
         static_cast<double>(count > 0 ? count : 1);
}

}  // namespace bench_frames
