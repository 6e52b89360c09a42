#pragma once
// Runs one harness frame per benchmark iteration and answers the mean wall time of a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "engine/core/Harness.h"

namespace bench_frames {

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
