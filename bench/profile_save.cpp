// The local save of a mid-game profile into the SQLite store (written and committed), its load,
// and beside them the store's own commit of the same number of changed keys.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Harness.h"
#include "engine/prefs/Prefs.h"
#include "game/shell/HSystem.h"

namespace {

using VIrizuzu::HSystem;

class SaveBench {
 public:
  SaveBench() : dir_(std::filesystem::temp_directory_path() / ("hm_bench_save_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    store_ = hm::SqlitePrefsStore::Open(dir_ / "profile.db");
    hm::Prefs::SetCurrent(store_.get());
    sys_ = harness_.Create("HSystem")->AddComponent<HSystem>();
    sys_->InitDataPlayerDefault();
    sys_->isDataLoadOK = true;
    FillMidGame();
    sys_->SaveGameLocal(false);
  }
  ~SaveBench() {
    hm::Prefs::SetCurrent(nullptr);
    store_.reset();
    std::filesystem::remove_all(dir_);
  }

  HSystem& sys() { return *sys_; }
  hm::SqlitePrefsStore& store() { return *store_; }

 private:
  void FillMidGame() {
    auto& u = sys_->userData;
    u.level = 35;
    u.gameMoney = 1'250'000;
    for (std::int32_t gun = 1; gun <= 60; ++gun) {
      u.inventory[gun] = gun % 10;
      u.unlockinventory[gun] = gun;
      u.ammoInventory[gun] = 300 + gun;
      VIrizuzu::InfoGun info(gun);
      info.set_part_levels(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6});
      u.guns().insert_or_assign(gun, info);
      u.gunSkinData["gun" + std::to_string(gun)].PartInfo[1] = gun % 3;
      u.upgradeDeliveryTime[gun][GunPartType::Barrel] = 638'000'000'000'000'000 + gun;
    }
    for (std::uint8_t pos = 0; pos < 40; ++pos) u.dicMission.insert_or_assign(pos, MisssionInfo{60000, 1, pos});
    for (std::int32_t i = 0; i < 30; ++i) {
      u.questReceivedStatus[i] = i % 2 == 0;
      u.boughtRecommendPack[i % 4][i] = {1, 2, 3};
      u.usedGiftCode.push_back("CODE" + std::to_string(i));
    }
    u.dailyQuestData.resize(5);
    u.regionStoreDatas = {{1, true, 30, 10, 12}, {2, false, 14, 3, 5}};
  }

  std::filesystem::path dir_;
  std::unique_ptr<hm::SqlitePrefsStore> store_;
  hm::Harness harness_;
  HSystem* sys_ = nullptr;
};

SaveBench& Bench() {
  static SaveBench bench;
  return bench;
}

// Each save changes a few values, as a battle would, so the commit has work to do.
void BM_SaveGameLocal(benchmark::State& state) {
  SaveBench& b = Bench();
  std::int32_t n = 0;
  for (auto _ : state) {
    b.sys().userData.gameMoney = ++n;
    b.sys().userData.XP = n;
    b.sys().userData.ammoInventory[5] = n;
    benchmark::DoNotOptimize(b.sys().SaveGameLocal(false));
  }
}
BENCHMARK(BM_SaveGameLocal)->Unit(benchmark::kMillisecond);

void BM_StoreCommitOnly(benchmark::State& state) {
  SaveBench& b = Bench();
  std::int32_t n = 0;
  for (auto _ : state) {
    ++n;
    b.store().SetString("gameMoney", std::to_string(n));
    b.store().SetInt("XP", n);
    b.store().SetString("ammoInventory", std::to_string(n) + "|");
    benchmark::DoNotOptimize(b.store().Save());
  }
}
BENCHMARK(BM_StoreCommitOnly)->Unit(benchmark::kMillisecond);

void BM_LoadGameLocal(benchmark::State& state) {
  SaveBench& b = Bench();
  for (auto _ : state) {
    b.sys().InitDataPlayerDefault();
    benchmark::DoNotOptimize(b.sys().LoadGameLocal());
  }
}
BENCHMARK(BM_LoadGameLocal)->Unit(benchmark::kMillisecond);

}  // namespace
