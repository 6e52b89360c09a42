#pragma once
// Frame time of the current World, read the way the game's design names it (camelCase accessors,
// Set* setters). With no World every accessor answers 0 (and timeScale 1).
//
// deltaTime: the frame's delta, clamped to maximumDeltaTime and scaled; inside FixedUpdate it is
// fixedDeltaTime (and time() is the fixed-step time). unscaledDeltaTime: the frame's raw delta.
// A time scale of 0 freezes scaled time (and fixed steps); real time keeps going.
#include <cstdint>
#include <memory>

namespace hm {

// The injectable source of real time: monotonic seconds from an arbitrary origin.
class RealClock {
 public:
  virtual ~RealClock() = default;
  virtual double Seconds() const = 0;
};

// The process's steady clock.
class SteadyRealClock : public RealClock {
 public:
  double Seconds() const override;
};

// Real time that moves only when told (tests and the headless runner).
class ManualRealClock : public RealClock {
 public:
  double Seconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0.0;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);  // below 0 is refused with a warning
  static std::int64_t frameCount();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);  // must be > 0
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float limit);  // must be > 0
};

}  // namespace hm
