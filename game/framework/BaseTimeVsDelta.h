#pragma once
#include <cstdint>

namespace GFramework {

// A base time with a delta from it.
struct BaseTimeVsDelta {
  int64_t baseTime = 0;
  int64_t deltaTime = 0;

  BaseTimeVsDelta() = default;
  BaseTimeVsDelta(int64_t baseT, int64_t delta) : baseTime(baseT), deltaTime(delta) {}
};

}  // namespace GFramework
