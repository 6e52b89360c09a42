// Detour's obstacle avoidance, as patched in third_party: the SSE2 sweeps (test_engine_nav) and the
// scalar loop (test_engine_nav_scalar, built with HM_DETOUR_NO_SIMD) must choose what upstream
// chooses, sample by sample, so both binaries check the same digest of a seeded table of scenes.
// With SSE2 a run without debug data sweeps four samples at once and a traced run one at a time, so
// comparing the two checks one against the other.
#include <DetourObstacleAvoidance.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/nav/NavAvoidance.h"

namespace {

// The crowd's own query size.
constexpr int kMaxCircles = 6;
constexpr int kMaxSegments = 8;

// Floats from bits only, so that the scenes are the same with any standard library.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : s_(seed) {}
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
  std::uint32_t s_;
};

struct Circle {
  float pos[3], rad, vel[3], dvel[3];
};
struct Segment {
  float p[3], q[3];
};
struct Scene {
  float pos[3], rad, vmax, vel[3], dvel[3];
  std::vector<Circle> circles;
  std::vector<Segment> segments;
};

enum class Kind { Near, Far, OnNeighbour, Standing, Touching };

void RandomVelocity(Rng& r, float speed, float* v) {
  v[0] = r.Range(-speed, speed);
  v[1] = 0.0f;
  v[2] = r.Range(-speed, speed);
}

// Around the agent at a distance between near and far (in x and z each).
void Around(Rng& r, const float* c, float near, float far, float* out) {
  for (int k : {0, 2}) {
    const float d = r.Range(near, far);
    out[k] = c[k] + (r.Below(2) ? d : -d);
  }
  out[1] = c[1];
}

Scene MakeScene(Rng& r, Kind kind) {
  Scene s;
  s.pos[0] = r.Range(-20.0f, 20.0f);
  s.pos[1] = r.Range(0.0f, 2.0f);
  s.pos[2] = r.Range(-20.0f, 20.0f);
  s.rad = r.Range(0.3f, 0.8f);
  s.vmax = r.Range(1.0f, 4.0f);
  RandomVelocity(r, s.vmax, s.vel);
  RandomVelocity(r, s.vmax, s.dvel);
  const bool far = kind == Kind::Far;
  const int nc = r.Below(kMaxCircles + 1);
  for (int i = 0; i < nc; ++i) {
    Circle c{};
    Around(r, s.pos, far ? 15.0f : 0.0f, far ? 40.0f : 3.0f, c.pos);
    c.rad = r.Range(0.3f, 0.8f);
    RandomVelocity(r, 3.5f, c.vel);
    RandomVelocity(r, 3.5f, c.dvel);
    s.circles.push_back(c);
  }
  if (kind == Kind::OnNeighbour) {
    Circle c{};
    std::memcpy(c.pos, s.pos, sizeof c.pos);
    c.rad = s.rad;
    RandomVelocity(r, 3.5f, c.vel);
    if (static_cast<int>(s.circles.size()) == kMaxCircles) s.circles.pop_back();
    s.circles.insert(s.circles.begin() + r.Below(static_cast<int>(s.circles.size()) + 1), c);
  }
  if (kind == Kind::Standing) {
    for (float* v : {s.vel, s.dvel}) std::memset(v, 0, 3 * sizeof(float));
    for (Circle& c : s.circles) std::memset(c.vel, 0, sizeof c.vel);
  }
  if (kind == Kind::Touching) {
    // A neighbour exactly at the sum of the radii (all terms exact), so its time of impact is zero.
    s.pos[0] = std::floor(s.pos[0]);
    s.rad = 0.5f;
    Circle c{};
    std::memcpy(c.pos, s.pos, sizeof c.pos);
    c.pos[0] += 0.75f;
    c.rad = 0.25f;
    RandomVelocity(r, 3.5f, c.vel);
    if (static_cast<int>(s.circles.size()) == kMaxCircles) s.circles.pop_back();
    s.circles.push_back(c);
  }
  const int ns = r.Below(kMaxSegments + 1);
  for (int i = 0; i < ns; ++i) {
    Segment g{};
    Around(r, s.pos, far ? 15.0f : 0.2f, far ? 40.0f : 4.0f, g.p);
    Around(r, g.p, 0.5f, 5.0f, g.q);
    if (kind == Kind::Touching && i == 0) {
      // Through the agent's disc, so that the ray test's close case runs too.
      g.p[0] = s.pos[0] - 2.0f;
      g.p[2] = s.pos[2] + s.rad * 0.5f;
      g.q[0] = s.pos[0] + 2.0f;
      g.q[2] = g.p[2];
    }
    s.segments.push_back(g);
  }
  return s;
}

std::vector<Scene> SceneTable() {
  Rng r(0x5eedu);
  std::vector<Scene> scenes;
  for (int round = 0; round < 24; ++round) {
    for (Kind k : {Kind::Near, Kind::Far, Kind::OnNeighbour, Kind::Standing, Kind::Touching}) {
      scenes.push_back(MakeScene(r, k));
    }
  }
  return scenes;
}

class Digest {
 public:
  // A NaN's sign and payload are whichever operand the compiler put first, even upstream, so all
  // NaNs count as one.
  void Add(float f) {
    std::uint32_t bits = 0x7fc00000u;
    if (!std::isnan(f)) std::memcpy(&bits, &f, sizeof bits);
    Add(bits);
  }
  void Add(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      h_ = (h_ ^ ((v >> (8 * i)) & 0xffu)) * 0x100000001b3ull;
    }
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

struct QueryDeleter {
  void operator()(dtObstacleAvoidanceQuery* q) const { dtFreeObstacleAvoidanceQuery(q); }
};
struct DebugDeleter {
  void operator()(dtObstacleAvoidanceDebugData* d) const { dtFreeObstacleAvoidanceDebugData(d); }
};

struct Sampled {
  float nvel[3];
  int samples;
};

// One query for the whole table, as in the crowd, so that lanes left by a fuller scene are swept too.
class Avoidance {
 public:
  Avoidance() : query_(dtAllocObstacleAvoidanceQuery()), debug_(dtAllocObstacleAvoidanceDebugData()) {
    EXPECT_TRUE(query_ && query_->init(kMaxCircles, kMaxSegments));
    EXPECT_TRUE(debug_ && debug_->init(2048));
  }

  Sampled Run(const Scene& s, bool adaptive, const dtObstacleAvoidanceParams& params, dtObstacleAvoidanceDebugData* debug) {
    query_->reset();
    for (const Circle& c : s.circles) query_->addCircle(c.pos, c.rad, c.vel, c.dvel);
    for (const Segment& g : s.segments) query_->addSegment(g.p, g.q);
    Sampled out{};
    out.samples = adaptive ? query_->sampleVelocityAdaptive(s.pos, s.rad, s.vmax, s.vel, s.dvel, out.nvel, &params, debug)
                           : query_->sampleVelocityGrid(s.pos, s.rad, s.vmax, s.vel, s.dvel, out.nvel, &params, debug);
    return out;
  }

  dtObstacleAvoidanceDebugData& debug() { return *debug_; }

 private:
  std::unique_ptr<dtObstacleAvoidanceQuery, QueryDeleter> query_;
  std::unique_ptr<dtObstacleAvoidanceDebugData, DebugDeleter> debug_;
};

void AddSamples(Digest& d, const dtObstacleAvoidanceDebugData& dbg) {
  d.Add(static_cast<std::uint32_t>(dbg.getSampleCount()));
  for (int i = 0; i < dbg.getSampleCount(); ++i) {
    const float* v = dbg.getSampleVelocity(i);
    for (float f : {v[0], v[1], v[2], dbg.getSampleSize(i), dbg.getSamplePenalty(i),
                    dbg.getSampleDesiredVelocityPenalty(i), dbg.getSampleCurrentVelocityPenalty(i),
                    dbg.getSamplePreferredSidePenalty(i), dbg.getSampleCollisionTimePenalty(i)}) {
      d.Add(f);
    }
  }
}

// Computed once from the unmodified upstream source, built with this file in a throwaway program.
constexpr std::uint64_t kChosenDigest = 0xe2b2da4261d49a84ull;
constexpr std::uint64_t kSamplesDigest = 0x3fd8058a3cb1f561ull;

TEST(ObstacleAvoidance, ChoosesUpstreamsVelocitiesForTheSceneTable) {
  const std::vector<Scene> scenes = SceneTable();
  const dtObstacleAvoidanceParams params = hm::CrowdAvoidanceParams();
  Avoidance avoid;
  Digest chosen, samples;
  for (bool adaptive : {false, true}) {
    for (const Scene& s : scenes) {
      const Sampled plain = avoid.Run(s, adaptive, params, nullptr);
      const Sampled traced = avoid.Run(s, adaptive, params, &avoid.debug());
      // Recording the samples must not change what is chosen.
      ASSERT_EQ(0, std::memcmp(&plain, &traced, sizeof plain));
      for (float f : plain.nvel) chosen.Add(f);
      chosen.Add(static_cast<std::uint32_t>(plain.samples));
      AddSamples(samples, avoid.debug());
    }
  }
  EXPECT_EQ(kChosenDigest, chosen.value()) << std::hex << chosen.value();
  EXPECT_EQ(kSamplesDigest, samples.value()) << std::hex << samples.value();
}

}  // namespace
