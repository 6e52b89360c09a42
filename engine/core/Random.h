#pragma once
// Pseudo-random generators: the engine generator (xorshift128, integer ranges exclude the top,
// float ranges include it) and the game's own subtractive generator with its classic draws.
#include <array>
#include <cstdint>
#include <optional>

namespace hm {

struct Vector2;
struct Vector3;
struct Quaternion;

class Random {
 public:
  using State = std::array<std::uint32_t, 4>;

  // Seeded from the system's entropy source; in a run that must repeat itself (after
  // SystemRandom::SeedDefaults(n)) from the next seed of that run's own sequence.
  Random();
  explicit Random(std::int32_t seed) { InitState(seed); }

  // The process-wide engine generator. The game never seeds it; tests do, through InitState.
  static Random& Engine();

  void InitState(std::int32_t seed);
  State GetState() const { return state_; }
  void SetState(const State& s);

  std::uint32_t NextUInt();
  // Uniform in [0, 1], both ends included.
  float Value();
  // a < b: uniform in [a, b). a > b: uniform in (b, a], the bounds swapped with the top end
  // included. a == b: a (nothing is drawn).
  int Range(int a, int b);
  // Uniform between a and b, both included (either order).
  float Range(float a, float b);

  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();
  Quaternion RotationUniform();

 private:
  State state_{};
};

// Knuth's subtractive generator in the form the game's formulas were tuned with: the same seed gives
// the same draws as the platform generator the game was written for.
class SystemRandom {
 public:
  // Seeded from the low 32 bits of the current clock's Unix milliseconds: two generators made within
  // the same millisecond give the same draws. After SeedDefaults(n), from the n-seeded sequence instead.
  SystemRandom();
  explicit SystemRandom(std::int32_t seed);

  // A run that must repeat itself (a seeded headless run) gives every default-made generator, of
  // either kind, the next seed of a sequence derived from `seed`; nullopt goes back to the clock
  // (and the entropy source).
  static void SeedDefaults(std::optional<std::uint32_t> seed);

  // Uniform in [0, 2^31 - 1).
  std::int32_t Next();
  // Uniform in [0, max); 0 for max <= 0 (a negative max draws nothing).
  std::int32_t Next(std::int32_t max);
  // Uniform in [min, max); min when max == min, and when max < min (then nothing is drawn).
  std::int32_t Next(std::int32_t min, std::int32_t max);
  // Uniform in [0, 1).
  double NextDouble();

 private:
  std::int32_t InternalSample();
  double Sample() { return InternalSample() * (1.0 / 2147483647.0); }
  double SampleForLargeRange();

  std::array<std::int32_t, 56> seeds_{};
  int next_ = 0;
  int nextP_ = 21;
};

}  // namespace hm
