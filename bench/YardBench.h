#pragma once
// The zombie yard scene loaded headless for the benchmarks, with the modules it needs.
#include "BuildPaths.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <optional>

#include "engine/anim/AnimModule.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/RenderModule.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/startup/ShellComponents.h"
#include "game/zombies/ZombieComponents.h"

namespace bench_yard {

// Frames each variant of a paired yard benchmark is timed over, and the seeds of its yards.
constexpr int kPairedFrames = 12000;
constexpr int kPairedSeeds = 4;

// Seeds every generator the yard draws from: the variants of one seed fight the same fight frame
// for frame, so their difference is what a variant adds, not a different crowd's luck.
inline void SeedYard(std::int64_t seed) {
  hm::SystemRandom::SeedDefaults(static_cast<std::uint32_t>(seed));
  hm::Random::Engine().InitState(static_cast<std::int32_t>(seed));
}

// Each variant in turn for every seed, the variant without the extra work first: the others are
// measured against it, so a filter that leaves it out leaves them without their counters.
inline void PairedArgs(benchmark::internal::Benchmark* b, int variants) {
  for (int seed = 1; seed <= kPairedSeeds; ++seed) {
    for (int variant = 0; variant < variants; ++variant) b->Args({variant, seed});
  }
  b->Iterations(kPairedFrames);
}

// The frame of each seed's plain variant, which that seed's other variants are measured against.
class SeedBaselines {
 public:
  // Keeps `us` as the seed's baseline when the variant is the plain one; answers the baseline, if
  // the plain variant of the seed ran.
  std::optional<double> Against(bool plain, std::int64_t seed, double us) {
    if (plain) us_[seed] = us;
    const auto it = us_.find(seed);
    return it == us_.end() ? std::nullopt : std::optional<double>(it->second);
  }

 private:
  std::map<std::int64_t, double> us_;
};

// Loads the yard into `h` and runs its first two frames.
inline void LoadYard(hm::Harness& h, float frame) {
  hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
  hm::SetStderrLevel(hm::LogLevel::Error);
  hm::RegisterRenderModule();
  hm::RegisterPhysicsComponents();
  hm::RegisterNavigationComponents();
  hm::RegisterAnimationModule();
  hm::RegisterPoolComponents();
  VIrizuzu::RegisterShellComponents();
  VIrizuzu::RegisterZombieComponents();
  hm::Resources::UnloadAll();
  VIrizuzu::ConfigManager::instance().gameConfigs.clear();
  hm::SceneObject* system = h.Create("System");
  system->AddComponent<VIrizuzu::HSystem>();
  h.world().MarkPersistent(system);
  hm::SceneFiles::Install(h.world());
  h.world().LoadScene("ZombieYard");
  h.Step(2, frame);
}

// The yard's ground holds about 200 walkers laid out at its spawn boxes; a bigger crowd queues on
// a street behind them (the boxes lay rows out away from the player), which this makes walkable,
// so that every walker is on the mesh and steered as a battle's would be. Before the walkers come.
inline void AddStreetBehindSpawns(hm::Harness& h) {
  hm::NavSceneSource source;
  for (const hm::NavGeometry* g : h.world().FindObjectsOfType<hm::NavGeometry>()) g->AppendTo(source);
  source.ground.AddBox({1.5f, -0.5f, 26.5f}, {16.0f, 1.0f, 27.0f});  // from the yard's far edge (z 13) to 40
  hm::NavHost::For(h.world()).LoadMeshes("ZombieYard+street", source);
}

}  // namespace bench_yard
