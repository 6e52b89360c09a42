#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace hm {
namespace {

TEST(Random, SameSeedSameDrawsAndStateRestores) {
  Random a(1234);
  Random b(1234);
  Random c(1235);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    const std::uint32_t x = a.NextUInt();
    EXPECT_EQ(x, b.NextUInt());
    differs = differs || x != c.NextUInt();
  }
  EXPECT_TRUE(differs);
  const Random::State saved = a.GetState();
  const float first = a.Value();
  a.SetState(saved);
  EXPECT_EQ(a.Value(), first);
  // The shared engine generator is re-seedable for tests.
  Random::Engine().InitState(7);
  const int r = Random::Engine().Range(0, 1000);
  Random::Engine().InitState(7);
  EXPECT_EQ(Random::Engine().Range(0, 1000), r);
}

TEST(Random, IntRangesExcludeTheTopAndSwappedBoundsIncludeIt) {
  Random rng(99);
  std::set<int> up, down;
  for (int i = 0; i < 2000; ++i) {
    up.insert(rng.Range(0, 3));
    down.insert(rng.Range(3, 0));
  }
  EXPECT_EQ(up, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(down, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(rng.Range(5, 5), 5);
  for (int i = 0; i < 200; ++i) {
    const int n = rng.Range(-10, -7);
    EXPECT_TRUE(n >= -10 && n < -7) << n;
    const int wide = rng.Range(INT_MIN, INT_MAX);  // a span that only fits unsigned
    EXPECT_LT(wide, INT_MAX);
  }
}

TEST(Random, FloatRangesIncludeBothEnds) {
  Random rng(5);
  // States whose next draw is the lowest and the highest float value.
  rng.SetState({0x80000000u, 0, 0, 0});
  EXPECT_EQ(rng.Range(2.0f, 5.0f), 2.0f);
  rng.SetState({0, 0, 0, 0x007FFFF0u});
  EXPECT_EQ(rng.Range(2.0f, 5.0f), 5.0f);
  rng.SetState({0, 0, 0, 0x007FFFF0u});
  EXPECT_EQ(rng.Value(), 1.0f);
  for (int i = 0; i < 500; ++i) {
    const float v = rng.Range(-1.5f, 0.5f);
    EXPECT_TRUE(v >= -1.5f && v <= 0.5f) << v;
  }
  rng.SetState({0, 0, 0, 0});  // a dead state would repeat zeros forever
  EXPECT_NE(rng.NextUInt(), rng.NextUInt());
}

TEST(Random, GeometricDrawsStayInShape) {
  Random rng(11);
  for (int i = 0; i < 300; ++i) {
    EXPECT_LE(rng.InsideUnitCircle().Magnitude(), 1.0f + 1e-5f);
    EXPECT_LE(rng.InsideUnitSphere().Magnitude(), 1.0f + 1e-5f);
    EXPECT_NEAR(rng.OnUnitSphere().Magnitude(), 1.0f, 1e-4f);
    const Quaternion q = rng.RotationUniform();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-4f);
  }
}

TEST(SystemRandom, SeedZeroGivesTheClassicSequence) {
  SystemRandom rng(0);
  const std::vector<std::int32_t> expected = {1559595546, 1755192844, 1649316166, 1198642031, 442452829,
                                              1200195957, 1945678308, 949569752,  2099272109, 587775847};
  for (std::int32_t e : expected) EXPECT_EQ(rng.Next(), e);
  EXPECT_NEAR(SystemRandom(0).NextDouble(), 0.7262432699679598, 1e-15);
}

TEST(SystemRandom, BoundedDraws) {
  SystemRandom rng(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int n = rng.Next(4);
    EXPECT_TRUE(n >= 0 && n < 4);
    seen.insert(rng.Next(-2, 2));
    const double d = rng.NextDouble();
    EXPECT_TRUE(d >= 0.0 && d < 1.0);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
  EXPECT_EQ(rng.Next(7, 7), 7);
  EXPECT_EQ(rng.Next(0), 0);
  // Bad bounds from data answer the low end rather than failing.
  EXPECT_EQ(rng.Next(9, 3), 9);
  EXPECT_EQ(rng.Next(-5), 0);
  for (int i = 0; i < 200; ++i) {
    const int wide = rng.Next(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
  }
  SystemRandom extreme(INT_MIN);  // the seed whose magnitude does not fit
  EXPECT_GE(extreme.Next(), 0);
}

TEST(SystemRandom, LargeSeedsDrawWithinRange) {
  // Clock seeds are usually above the generator's constant; its sums must wrap as 32-bit values do.
  for (const std::int32_t seed : {161803399, 466637385, 1'000'000'007, INT_MAX, -2'000'000'000}) {
    SystemRandom rng(seed);
    for (int i = 0; i < 5000; ++i) {
      const int n = rng.Next(0, 3);
      ASSERT_TRUE(n >= 0 && n < 3) << "seed " << seed << " draw " << i << " gave " << n;
      ASSERT_GE(rng.Next(), 0);
    }
  }
}

TEST(SystemRandom, DefaultSeedComesFromTheClock) {
  ManualClock manual(UnixSecondsToTicks(1'700'000'000));
  const ScopedClock scope(manual);
  SystemRandom a;
  SystemRandom b;
  EXPECT_EQ(a.Next(), b.Next());
  manual.Advance(kTicksPerMillisecond);
  SystemRandom c;
  EXPECT_NE(a.Next(), c.Next());
}

// A seeded run repeats only if generators its parts make for themselves repeat too: an engine
// generator seeded from entropy once shifted a whole battle by a frame in one run of many.
TEST(SeededDefaults, DefaultMadeGeneratorsOfBothKindsRepeatWithTheRunsSeed) {
  struct Draws {
    std::vector<std::uint32_t> engine;
    std::vector<std::int32_t> subtractive;
  };
  const auto run = [](bool engineBetween) {
    SystemRandom::SeedDefaults(11);
    Draws d;
    Random first;
    SystemRandom s1;
    if (engineBetween) {
      Random second;
      d.engine.push_back(second.NextUInt());
    }
    SystemRandom s2;
    d.engine.push_back(first.NextUInt());
    d.subtractive = {s1.Next(), s2.Next()};
    SystemRandom::SeedDefaults(std::nullopt);
    return d;
  };
  const Draws a = run(true), b = run(true), without = run(false);
  EXPECT_EQ(a.engine, b.engine);
  EXPECT_EQ(a.subtractive, b.subtractive);
  EXPECT_NE(a.engine[0], a.engine[1]) << "each default-made generator takes its own seed";
  EXPECT_EQ(a.subtractive, without.subtractive) << "an engine generator made between leaves the others' seeds";
}

}  // namespace
}  // namespace hm
