// Saving a whole profile (300 changed keys) and opening that store from a fresh process's view.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace {

// ProfileKeys and WriteProfile both count up to this, so the key list has an entry for each index
// written.
constexpr int kProfileKeys = 300;

// Both benchmarks declare this before their store, so it is destroyed last: the database is closed
// before its directory is deleted. The process id in the name keeps parallel runs apart.
struct BenchDir {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("hm-bench-prefs-" + std::to_string(getpid()));
  BenchDir() { std::filesystem::create_directories(path); }
  ~BenchDir() { std::filesystem::remove_all(path); }
};

// A profile's mix: mostly ints, some floats, texts of a few dozen bytes.
void WriteProfile(hm::PrefsStore& s, const std::vector<std::string>& keys, int generation) {
  for (int k = 0; k < kProfileKeys; ++k) {
    const std::string& key = keys[static_cast<std::size_t>(k)];
    switch (k % 3) {
      // The generation is part of each value, so a new one changes every key: key 3 holds 1003 in
      // generation 1 and 2003 in generation 2.
      case 0: s.SetInt(key, generation * 1000 + k); break;
      case 1: s.SetFloat(key, static_cast<float>(generation) + 0.25f * static_cast<float>(k)); break;
      default: s.SetString(key, "1;2;3;" + std::to_string(generation) + ";gun_" + key); break;
    }
  }
}

std::vector<std::string> ProfileKeys() {
  std::vector<std::string> keys;
  for (int k = 0; k < kProfileKeys; ++k) keys.push_back("profileKey" + std::to_string(k));
  return keys;
}

void BM_SaveWholeProfile(benchmark::State& state) {
  BenchDir dir;
  const auto keys = ProfileKeys();
  auto store = hm::SqlitePrefsStore::Open(dir.path / "prefs.db");
  int generation = 0;
  // Saved once before the loop, so the timed saves update keys already stored rather than add new
  // ones.
  WriteProfile(*store, keys, generation++);
  store->Save();
  for (auto _ : state) {
    state.PauseTiming();
    WriteProfile(*store, keys, generation++);
    state.ResumeTiming();
    if (!store->Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveWholeProfile)->Unit(benchmark::kMicrosecond);

void BM_OpenProfileStore(benchmark::State& state) {
  BenchDir dir;
  const auto path = dir.path / "prefs.db";
  {
    // The inner scope destroys the writing store before the loop opens the same path.
    auto store = hm::SqlitePrefsStore::Open(path);
    WriteProfile(*store, ProfileKeys(), 1);
  }
  for (auto _ : state) {
    auto store = hm::SqlitePrefsStore::Open(path);
    // Key 0 was written as an int, since 0 % 3 is 0.
    benchmark::DoNotOptimize(store->GetInt("profileKey0"));
    state.PauseTiming();
    store.reset();  // closing is not part of the open
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenProfileStore)->Unit(benchmark::kMicrosecond);

}  // namespace
