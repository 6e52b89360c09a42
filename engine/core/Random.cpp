/*
 * Produces the draws of two independent generators and the seeds they start from when none is
 * given. Both default constructors ask NextSeeded first and fall back to entropy or the clock when
 * no base seed is set. Random derives its draws from NextUInt, SystemRandom from InternalSample.
 * Since each call advances the state, adding, dropping or reordering draws changes the results
 * that follow for a given seed.
 */
#include "engine/core/Random.h"

#include <atomic>
#include <random>

#include "engine/core/Clock.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace hm {

namespace {

struct DefaultSeeds {
  std::optional<std::uint32_t> base;
  // Atomic: loaders may make generators off the main thread. One count per kind of generator, so
  // the subtractive generators' seeds do not move when an engine generator is made between them.
  std::atomic<std::uint64_t> drawn{0};
  std::atomic<std::uint64_t> drawnEngine{0};
};

DefaultSeeds& Defaults() {
  static DefaultSeeds seeds;
  return seeds;
}

// splitmix64: neighbouring counters give unrelated seeds.
std::uint64_t Mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The next seed of a seeded run's sequence for one kind of generator; nothing outside such a run.
std::optional<std::int32_t> NextSeeded(std::atomic<std::uint64_t> DefaultSeeds::*counter, std::uint64_t stream) {
  DefaultSeeds& seeds = Defaults();
  if (!seeds.base) return std::nullopt;
  const std::uint64_t drawn = (seeds.*counter)++;
  // The base fills the high word, the stream sets bit 31 and the count sits below. With base 7,
  // the third engine generator mixes 7 << 32, bit 31 and count 2.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Mix((std::uint64_t{*seeds.base} << 32) ^ stream ^ drawn)));
}

constexpr std::uint64_t kSubtractiveStream = 0;
// Keeps the two kinds' mixer inputs apart as long as the counts stay below 2^31.
constexpr std::uint64_t kEngineStream = std::uint64_t{1} << 31;

}  // namespace

// --- Random (xorshift128)

Random::Random() {
  if (const auto seeded = NextSeeded(&DefaultSeeds::drawnEngine, kEngineStream)) {
    InitState(*seeded);
    return;
  }
  std::random_device device;
  InitState(static_cast<std::int32_t>(device()));
}

// Made on the first call, so a SeedDefaults that comes later leaves its state as it is.
Random& Random::Engine() {
  static Random engine;
  return engine;
}

void Random::InitState(std::int32_t seed) {
  state_[0] = static_cast<std::uint32_t>(seed);
  // The added 1 keeps the state from being all zero: seed 0 gives 0, 1, 1812433254 and so on.
  for (int i = 1; i < 4; ++i) state_[i] = state_[i - 1] * 1812433253u + 1u;
}

void Random::SetState(const State& s) {
  state_ = s;
  if (state_ == State{}) InitState(0);  // all-zero state would only ever give zeros
}

std::uint32_t Random::NextUInt() {
  // The oldest word is mixed into the newest while the others move down one place, so t must be
  // taken before state_[0] is overwritten.
  const std::uint32_t t = state_[0] ^ (state_[0] << 11);
  state_[0] = state_[1];
  state_[1] = state_[2];
  state_[2] = state_[3];
  state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
  return state_[3];
}

// The divisor equals the mask, so the lowest masked value gives 0 and the highest exactly 1.
float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

int Random::Range(int a, int b) {
  // Without this exit the span would be 0 and the remainder below would divide by zero.
  if (a == b) return a;
  // Spans up to 2^32 - 1 fit an unsigned 32-bit difference; the wrap back to int is intended.
  const bool up = a < b;
  const std::uint32_t span = up ? static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a)
                                : static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b);
  // For a = 5 and b = 2 the span is 3, the offset is 0 to 2 and the result is 5, 4 or 3.
  const std::uint32_t offset = NextUInt() % span;
  const std::uint32_t r = up ? static_cast<std::uint32_t>(a) + offset : static_cast<std::uint32_t>(a) - offset;
  return static_cast<int>(r);
}

float Random::Range(float a, float b) {
  const float t = Value();
  return a * (1.0f - t) + b * t;  // exact at both ends
}

Vector2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2.0f * Mathf::PI);
  // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
  // gives radius 0.5, which encloses a quarter of the disc.
  const float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::OnUnitSphere() {
  // Slices of equal height on a sphere have equal area, so a uniform z with a uniform angle covers
  // the surface evenly.
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2.0f * Mathf::PI);
  const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 gives radius 0.5.
Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Quaternion Random::RotationUniform() {
  const float u1 = Value();
  const float u2 = Range(0.0f, 2.0f * Mathf::PI);
  const float u3 = Range(0.0f, 2.0f * Mathf::PI);
  // The squares of a and b add up to 1, so the four components already form a unit quaternion;
  // Normalize only removes rounding.
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

// --- SystemRandom (subtractive)

namespace {
constexpr std::int32_t kMBig = 2147483647;
constexpr std::int32_t kMSeed = 161803398;

// Subtracts as unsigned, because signed overflow would be undefined.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace


namespace {

std::int32_t DefaultSeed() {
  if (const auto seeded = NextSeeded(&DefaultSeeds::drawn, kSubtractiveStream)) return *seeded;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(Clock::UnixMilliseconds())));
}

}  // namespace

SystemRandom::SystemRandom() : SystemRandom(DefaultSeed()) {}

void SystemRandom::SeedDefaults(std::optional<std::uint32_t> seed) {
  DefaultSeeds& seeds = Defaults();
  seeds.base = seed;
  // Restarting both counts makes the same base give the same seeds again.
  seeds.drawn = 0;
  seeds.drawnEngine = 0;
}

SystemRandom::SystemRandom(std::int32_t seed) {
  // The classic generator's arithmetic is 32-bit and wraps; 64-bit sums would leave values outside
  // [0, 2^31 - 1) in the table for seeds above kMSeed and draws outside their range.
  const std::int32_t subtraction = seed == INT32_MIN ? kMBig : (seed < 0 ? -seed : seed);
  std::int32_t mj = kMSeed - subtraction;
  seeds_[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once; slot 55 is
    // set above and slot 0 stays unused.
    const int ii = (21 * i) % 55;
    seeds_[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk += kMBig;
    mj = seeds_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      seeds_[i] = WrapSub(seeds_[i], seeds_[1 + (i + 30) % 55]);
      if (seeds_[i] < 0) seeds_[i] += kMBig;
    }
  }
  next_ = 0;
  nextP_ = 21;
}

std::int32_t SystemRandom::InternalSample() {
  // Both indices wrap from 55 to 1. They start 21 apart, so the first draw subtracts slot 22 from
  // slot 1.
  if (++next_ >= 56) next_ = 1;
  if (++nextP_ >= 56) nextP_ = 1;
  std::int32_t r = WrapSub(seeds_[next_], seeds_[nextP_]);
  // These two corrections keep the result within 0 to kMBig - 1, which Sample needs to stay below
  // 1.
  if (r == kMBig) --r;
  if (r < 0) r += kMBig;
  seeds_[next_] = r;
  return r;
}

// Uses two draws, one for size and one for sign. The sum runs from 0 to 2 * kMBig - 2 and the
// divisor is one more, so the result stays below 1.
double SystemRandom::SampleForLargeRange() {
  std::int64_t r = InternalSample();
  if (InternalSample() % 2 == 0) r = -r;
  double d = static_cast<double>(r);
  d += kMBig - 1;
  d /= 2.0 * kMBig - 1;
  return d;
}

std::int32_t SystemRandom::Next() { return InternalSample(); }

std::int32_t SystemRandom::Next(std::int32_t max) {
  // A max of 0 passes this test, so it returns 0 but still uses up a draw.
  if (max < 0) return 0;
  return static_cast<std::int32_t>(Sample() * max);
}

std::int32_t SystemRandom::Next(std::int32_t min, std::int32_t max) {
  if (max < min) return min;
  const std::int64_t range = std::int64_t{max} - min;
  if (range <= kMBig) return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + min;
  // Ranges wider than kMBig need the finer sample, and the sum is made in 64 bits because the
  // offset alone may not fit an int.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) + min);
}

double SystemRandom::NextDouble() { return Sample(); }

}  // namespace hm
