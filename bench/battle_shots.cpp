// CPU per frame of a headless yard with 20 walkers, without and with a shot every frame (a bare
// line through one walker and a widened piercing one over the whole crowd: the physics cast, then
// the parts on the fast colliders). The counter "vs_quiet" is the ratio to the frame without shooting, "shot_us" the
// shots' share per frame. Goal: 50 µs or less a shot.
#include "YardBench.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/zombies/ShotCasts.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/dev/ZombieYardStage.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
double g_quietFrameUs = 0.0;  // measured by the first run (no shots)

// Every frame a shot line (and a widened one) from each walker's front to its back, so each line
// meets at least one walker's capsules, over the whole living crowd.
void Shoot() {
  const std::vector<VIrizuzu::ZombieBase*> zombies = VIrizuzu::LivingZombies();
  if (zombies.empty()) return;
  const hm::Vector3 target = zombies.front()->transform()->position() + hm::Vector3{0, 1.5f, 0};
  const hm::Vector3 start = target + hm::Vector3{0, 0, -20};
  const hm::Vector3 end = target + hm::Vector3{0, 0, 80};
  static std::vector<hm::RaycastHit> physical;
  static std::vector<VIrizuzu::BulletHit> hits;
  for (const auto& [radius, limit] : {std::pair{0.15f, 1}, std::pair{0.3f, 100}}) {
    HUtil::GetZombieColForGun(start, end, radius, physical);
    benchmark::DoNotOptimize(HUtil::GetZombiePartColForGun(start, end, physical, radius, limit, false, hits, nullptr));
  }
}

void BM_BattleShots(benchmark::State& state) {
  const bool shooting = state.range(0) != 0;
  hm::Harness h;
  bench_yard::LoadYard(h, kFrame);
  auto* stage = h.world().CreateEngineHost("[ZombieStage]")->AddComponent<VIrizuzu::ZombieYardStage>();
  stage->shootRightArmAfter = -1.0f;
  stage->walkersPerBox = 7;
  stage->walkerLimit = 20;
  h.Step(180, kFrame);
  const auto start = std::chrono::steady_clock::now();
  std::int64_t frames = 0;
  for (auto _ : state) {
    h.Step(1, kFrame);
    if (shooting) Shoot();
    ++frames;
  }
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(frames ? frames : 1);
  if (!shooting) g_quietFrameUs = us;
  state.counters["walkers"] = static_cast<double>(VIrizuzu::LivingZombies().size());
  if (g_quietFrameUs > 0.0) {
    state.counters["vs_quiet"] = us / g_quietFrameUs;
    state.counters["shot_us"] = us - g_quietFrameUs;
  }
}
BENCHMARK(BM_BattleShots)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
