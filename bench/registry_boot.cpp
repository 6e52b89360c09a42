// Start-up cost of the tables: a fresh registry over the built-in content runs Init and then reads
// every table through its accessor, as boot and the first screens do. Goal: 5 ms. The counter
// "vs_read" is that cost over a bare read of every text file of the content (the tables' files and
// the content's other texts), timed in the same run, so a machine slow at the moment still reads true.
#include "BuildPaths.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/registry/ConfigManagerArmor.h"
#include "game/config/registry/ConfigManagerBattles.h"
#include "game/config/registry/ConfigManagerGameplay.h"
#include "game/config/registry/ConfigManagerMeta.h"
#include "game/config/registry/ConfigManagerProgress.h"
#include "game/config/registry/ConfigManagerTexts.h"
#include "game/config/registry/ConfigManagerWeapons.h"
#include "game/config/registry/ConfigManagerWorld.h"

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

std::vector<std::filesystem::path> ContentTexts() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(HM_SOURCE_CONTENT_DIR)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  return files;
}

// Microseconds to read every file once, the mean of a few passes (as the boot's figure is a mean).
double BareReadUs(const std::vector<std::filesystem::path>& files) {
  constexpr int kPasses = 20;
  std::size_t bytes = 0;
  std::string text;
  const auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < kPasses; ++pass) {
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary | std::ios::ate);
      const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
      if (size < 0) continue;
      text.resize(static_cast<std::size_t>(size));
      in.seekg(0);
      in.read(text.data(), static_cast<std::streamsize>(text.size()));
      bytes += static_cast<std::size_t>(in.gcount());
    }
  }
  benchmark::DoNotOptimize(bytes);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kPasses;
}

// Every iteration starts cold: no parsed assets and a new registry.
void BM_BootAllTables(benchmark::State& state) {
  hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
  std::size_t tables = 0;
  const auto start = std::chrono::steady_clock::now();
  std::int64_t boots = 0;
  for (auto _ : state) {
    hm::Resources::UnloadAll();
    ConfigManager registry;
    registry.Init();
    tables = ReadEveryTable(registry);
    benchmark::DoNotOptimize(tables);
    ++boots;
  }
  const double bootUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                        static_cast<double>(boots ? boots : 1);
  state.counters["tables"] = static_cast<double>(tables);
  const double readUs = BareReadUs(ContentTexts());
  if (readUs > 0.0) state.counters["vs_read"] = bootUs / readUs;
}
BENCHMARK(BM_BootAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
