// 1,000 shots a frame's worth of casts against 20 characters with capsule colliders, as the gun and
// the auto-aim ask them, through the component layer (Physics::) on a headless World.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace {

constexpr int kCharacters = 20;
constexpr int kRays = 1000;
// Bits 10 and 14 are among those set, the layer numbers Crowd gives to the characters and the
// ground.
constexpr std::uint32_t kShotMask = 0xD400;

// The scene and the shots shared by the three benchmarks. Each builds its own before its timed
// loop, so the set-up is not counted.
struct Crowd {
  Crowd() {
    hm::SceneObject* ground = harness.Create("Ground");
    ground->SetLayer(14);
    ground->transform()->SetPosition({0, -0.5f, 20});
    ground->AddComponent<hm::BoxCollider>()->SetSize({60, 1, 60});
    for (int i = 0; i < kCharacters; ++i) {
      hm::SceneObject* c = harness.Create("Character");
      c->SetLayer(10);
      // Five columns, 3 apart, and four rows, 4 apart: character 7 stands at x 0, z 14.
      c->transform()->SetPosition({static_cast<float>(i % 5) * 3.0f - 6.0f, 1.0f, 10.0f + static_cast<float>(i / 5) * 4.0f});
      auto* capsule = c->AddComponent<hm::CapsuleCollider>();
      capsule->SetHeight(2.0f);
      capsule->SetRadius(0.4f);
    }
    // A fan of shots from the eye, spread over the crowd and the ground around it.
    for (int i = 0; i < kRays; ++i) {
      // 40 yaws by 25 pitches make the 1,000 rays. Yaw runs from -0.45 to 0.45 radians and pitch
      // from -0.21 to 0.09, so more of the fan points down than up. The divisors 39 and 24 fit
      // these counts; a larger kRays would carry the pitch past 0.09.
      const float yaw = (static_cast<float>(i % 40) / 39.0f - 0.5f) * 0.9f;
      const float pitch = (static_cast<float>(i / 40) / 24.0f - 0.7f) * 0.3f;
      rays.push_back(hm::Vector3{std::sin(yaw), std::sin(pitch), std::cos(yaw)});
    }
    harness.Step(1);
  }
  hm::Harness harness;
  std::vector<hm::Vector3> rays;
  const hm::Vector3 eye{0, 1.7f, 0};
};

void BM_RaycastFirstHit(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) {
    int hits = 0;
    hm::RaycastHit hit;
    // Adds at most one per shot, however many colliders lie along it.
    for (const hm::Vector3& d : crowd.rays) hits += hm::Physics::Raycast(crowd.eye, d, hit, 100.0f, kShotMask) ? 1 : 0;
    // Keeps the count in use, so the compiler cannot drop the casts as dead work.
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RaycastFirstHit)->Unit(benchmark::kMicrosecond);

void BM_RaycastAllHits(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) {
    std::size_t hits = 0;
    // One shot can add several hits here, and gathering them is part of the measured cost.
    for (const hm::Vector3& d : crowd.rays) hits += hm::Physics::RaycastAll(crowd.eye, d, 100.0f, kShotMask).size();
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RaycastAllHits)->Unit(benchmark::kMicrosecond);

void BM_SphereCastAllHits(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) {
    std::size_t hits = 0;
    for (const hm::Vector3& d : crowd.rays) hits += hm::Physics::SphereCastAll(crowd.eye, 0.3f, d, 100.0f, kShotMask).size();
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_SphereCastAllHits)->Unit(benchmark::kMicrosecond);

}  // namespace
