// The local save of a mid-game profile into the SQLite store (written and committed), its load,
// and beside them the store's own commit of the same number of changed keys.
#include <benchmark/benchmark.h>

#include <string>

#include "ProfileBench.h"

namespace {

void FillMidGame(bench_profile::StoredProfile::UserData& u) {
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

bench_profile::StoredProfile& Bench() {
  static bench_profile::StoredProfile bench("save", FillMidGame);
  return bench;
}

// Each save changes a few values, as a battle would, so the commit has work to do.
void BM_SaveGameLocal(benchmark::State& state) {
  bench_profile::StoredProfile& b = Bench();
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
  bench_profile::StoredProfile& b = Bench();
  std::int32_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.CommitFewKeys(++n));
  }
}
BENCHMARK(BM_StoreCommitOnly)->Unit(benchmark::kMillisecond);

void BM_LoadGameLocal(benchmark::State& state) {
  bench_profile::StoredProfile& b = Bench();
  for (auto _ : state) {
    b.sys().InitDataPlayerDefault();
    benchmark::DoNotOptimize(b.sys().LoadGameLocal());
  }
}
BENCHMARK(BM_LoadGameLocal)->Unit(benchmark::kMillisecond);

}  // namespace
