// Start-up cost of the tables: a fresh registry over the built-in content runs Init and then reads
// every table through its accessor, as boot and the first screens do. Budget: well under 200 ms.
#include "BuildPaths.h"
#include <benchmark/benchmark.h>

#include <cstddef>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/framework/registry/ConfigManager.h"
#include "game/framework/registry/ConfigManagerArmor.h"
#include "game/framework/registry/ConfigManagerBattles.h"
#include "game/framework/registry/ConfigManagerGameplay.h"
#include "game/framework/registry/ConfigManagerMeta.h"
#include "game/framework/registry/ConfigManagerProgress.h"
#include "game/framework/registry/ConfigManagerTexts.h"
#include "game/framework/registry/ConfigManagerWeapons.h"
#include "game/framework/registry/ConfigManagerWorld.h"

namespace {

using VIrizuzu::ConfigManager;

std::size_t ReadEveryTable(ConfigManager& registry) {
  std::size_t loaded = 0;
  for (auto family : {VIrizuzu::ConfigManagerTexts::Accessors(), VIrizuzu::ConfigManagerMeta::Accessors(),
                      VIrizuzu::ConfigManagerProgress::Accessors(), VIrizuzu::ConfigManagerGameplay::Accessors(),
                      VIrizuzu::ConfigManagerWeapons::Accessors(), VIrizuzu::ConfigManagerArmor::Accessors(),
                      VIrizuzu::ConfigManagerBattles::Accessors(), VIrizuzu::ConfigManagerWorld::Accessors()}) {
    for (const VIrizuzu::RegistryAccessor& accessor : family) {
      if (accessor.read(registry)) ++loaded;
    }
  }
  return loaded;
}

// Every iteration starts cold: no parsed assets and a new registry.
void BM_BootAllTables(benchmark::State& state) {
  hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
  std::size_t tables = 0;
  for (auto _ : state) {
    hm::Resources::UnloadAll();
    ConfigManager registry;
    registry.Init();
    tables = ReadEveryTable(registry);
    benchmark::DoNotOptimize(tables);
  }
  state.counters["tables"] = static_cast<double>(tables);
}
BENCHMARK(BM_BootAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
