// CPU per frame of a headless yard with 20 walkers, without and with a shot every frame (a bare
// line through one walker and a widened piercing one over the whole crowd: the physics cast, then
// the parts on the fast colliders), or a shotgun's volley every frame (each pellet a bare line
// spread as the shotgun spreads it, then its parts). The counter "vs_quiet" is the ratio to the
// frame without shooting, "shot_us" the shots' share per frame, "pellet_us" one pellet's share, each
// over the same frames of a yard of the same seed (the casts move nothing). The shot here is its casts
// and hit tests; a hit's impact effect on a wall is timed by bench_hit_effects, a zombie's by none.
// Goal: 50 µs or less a shot.
#include "HarnessFrames.h"
#include "YardBench.h"
#include <benchmark/benchmark.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/battle/shot/FireDone.h"
#include "game/zombies/ShotCasts.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/dev/ZombieYardStage.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
bench_yard::SeedBaselines g_quietFrames;  // the frames without shots

enum Shooting : int64_t { kQuiet = 0, kLines = 1, kVolley = 2 };
// A shotgun row of the gun table: its pellets, their spread and their parts' line.
constexpr int kPellets = 7;
constexpr float kPelletAngle = 18.0f;
constexpr float kPelletRadius = 0.15f;

struct Line {
  hm::Vector3 start, end;
};

// From 20 m before the first living walker's chest to 80 m past it.
bool AimAtCrowd(Line& line) {
  const std::vector<VIrizuzu::ZombieBase*> zombies = VIrizuzu::LivingZombies();
  if (zombies.empty()) return false;
  const hm::Vector3 target = zombies.front()->transform()->position() + hm::Vector3{0, 1.5f, 0};
  line = {target + hm::Vector3{0, 0, -20}, target + hm::Vector3{0, 0, 80}};
  return true;
}

// Every frame a shot line (and a widened one) from each walker's front to its back, so each line
// meets at least one walker's capsules, over the whole living crowd.
void Shoot() {
  Line line;
  if (!AimAtCrowd(line)) return;
  static std::vector<hm::RaycastHit> physical;
  static std::vector<VIrizuzu::BulletHit> hits;
  for (const auto& [radius, limit] : {std::pair{0.15f, 1}, std::pair{0.3f, 100}}) {
    HUtil::GetZombieColForGun(line.start, line.end, radius, physical);
    benchmark::DoNotOptimize(
        HUtil::GetZombiePartColForGun(line.start, line.end, physical, radius, limit, false, hits, nullptr));
  }
}

// The shotgun's pellets as the game fires them: the physics cast of a bare line, then its parts.
void FireVolley(hm::SystemRandom& rng) {
  Line line;
  if (!AimAtCrowd(line)) return;
  static std::vector<hm::RaycastHit> physical;
  static std::vector<VIrizuzu::BulletHit> hits;
  for (int pellet = 0; pellet < kPellets; ++pellet) {
    const hm::Vector3 end = VIrizuzu::ShotFire::RandomPoint(rng, line.start, line.end, kPelletAngle);
    HUtil::GetZombieColForGun(line.start, end, 0.0f, physical);
    benchmark::DoNotOptimize(
        HUtil::GetZombiePartColForGun(line.start, end, physical, kPelletRadius, 1, false, hits, nullptr));
  }
}

void BM_BattleShots(benchmark::State& state) {
  const auto shooting = static_cast<Shooting>(state.range(0));
  const std::int64_t seed = state.range(1);
  bench_yard::SeedYard(seed);
  hm::Harness h;
  bench_yard::LoadYard(h, kFrame);
  auto* stage = h.world().CreateEngineHost("[ZombieStage]")->AddComponent<VIrizuzu::ZombieYardStage>();
  stage->shootRightArmAfter = -1.0f;
  stage->walkersPerBox = 7;
  stage->walkerLimit = 20;
  h.Step(180, kFrame);
  hm::SystemRandom rng(7);
  const double us = bench_frames::MicrosPerIteration(state, [&] {
    h.Step(1, kFrame);
    if (shooting == kLines) Shoot();
    if (shooting == kVolley) FireVolley(rng);
  });
  const std::optional<double> quiet = g_quietFrames.Against(shooting == kQuiet, seed, us);
  state.counters["walkers"] = static_cast<double>(VIrizuzu::LivingZombies().size());
  if (quiet) {
    state.counters["vs_quiet"] = us / *quiet;
    state.counters["shot_us"] = us - *quiet;
    if (shooting == kVolley) state.counters["pellet_us"] = (us - *quiet) / kPellets;
  }
}
BENCHMARK(BM_BattleShots)->Apply([](auto* b) { bench_yard::PairedArgs(b, 3); })->Unit(benchmark::kMicrosecond);

}  // namespace
