// A late-game profile (every gun with its parts, skins and deliveries, the missions of every region,
// quests, daily and event tasks with their progress, event items, mods owned and equipped, gear and
// boosts) saved into the SQLite store and loaded back.
// Each save round also times the store's own commit of the same few changed keys, so the counter
// "save_vs_commit" (the save's time over the commit's) reads true on a busy machine; "load_ms" is
// the mean load. Goals: save_vs_commit at most 2, load_ms at most 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "ProfileBench.h"
#include "game/profile/mods/ModManager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int32_t kGuns = 150;

void FillLate(bench_profile::StoredProfile::UserData& u) {
  u.level = 90;
  u.gameMoney = 48'000'000;
  u.modTradePoint = 12'000;
  for (std::int32_t gun = 1; gun <= kGuns; ++gun) {
    u.inventory[gun] = gun % 10;
    u.unlockinventory[gun] = gun;
    u.ammoInventory[gun] = 3000 + gun;
    VIrizuzu::InfoGun info(gun);
    info.set_part_levels(std::vector<std::int32_t>{10, 10, 9, 8, 10, 7});
    u.guns().insert_or_assign(gun, info);
    auto& skin = u.gunSkinData["gun" + std::to_string(gun)];
    skin.GunID = gun;
    for (std::int32_t part = 0; part < 4; ++part) skin.PartInfo[part] = (gun + part) % 5;
    u.gunSkinInfo["gun" + std::to_string(gun)] = gun % 4;
    for (const GunPartType part : {GunPartType::Barrel, GunPartType::Grip, GunPartType::Magazine}) {
      u.upgradeDeliveryTime[gun][part] = 638'000'000'000'000'000 + gun;
    }
    u.EndlessGunUsed_v2[gun] = {gun, gun + 1, gun + 2};
    u.recommendGunStatus["gun" + std::to_string(gun)] = 1;
  }
  for (std::int32_t pos = 0; pos < 240; ++pos) {
    u.dicMission.insert_or_assign(pos, MisssionInfo{60000 + pos, static_cast<std::uint8_t>(pos % 7),
                                                    static_cast<std::uint8_t>(pos % 250)});
  }
  auto& quests = u.questMissionData.emplace();
  for (std::int32_t i = 0; i < 200; ++i) {
    quests.insert_or_assign(i, QuestData{i, i % 9, 100, i, i / 2, i % 30, 500, i % 3 == 0});
    u.questReceivedStatus[i] = i % 2 == 0;
    u.questLoopCount[i] = i % 4;
    u.eventItems["event_item_" + std::to_string(i)] = i * 3;
    u.boughtRecommendPack[i % 4][i] = {1, 2, 3};
    u.usedGiftCode.push_back("CODE" + std::to_string(i));
  }
  auto task = [](auto& q, std::int32_t i) {
    q.questType = i % 12;
    q.descriptionId = 100 + i;
    q.objectId = i % 20;
    q.counterObjective = 50;
    q.curCounter = i % 50;
    q.oldCounter = i % 25;
    q.rewardMoney = 1000 * i;
    q.rewardGold = i % 7;
    q.difficulty = i % 3;
    q.status = i % 2;
  };
  u.dailyQuestData.resize(5);
  for (std::int32_t i = 0; i < 5; ++i) task(u.dailyQuestData[static_cast<std::size_t>(i)], i);
  u.eventQuestData.resize(40);
  for (std::int32_t i = 0; i < 40; ++i) task(u.eventQuestData[static_cast<std::size_t>(i)], i);
  // The mods sit outside the user data; the save writes them with it.
  VIrizuzu::ModManager& mods = VIrizuzu::ModManager::Instance();
  mods.modInventoryData.clear();
  for (std::int32_t id = 1; id <= 60; ++id) {
    mods.modInventoryData.push_back({id, 1.0f + static_cast<float>(id % 9) + 0.25f, id % 5 == 0, id % 3 + 1});
  }
  mods.modSlots.assign(6, VIrizuzu::ModSlot{});
  for (std::int32_t slot = 0; slot < 6; ++slot) {
    VIrizuzu::ModSlot& s = mods.modSlots[static_cast<std::size_t>(slot)];
    s.slotstatus = VIrizuzu::SlotStatus::Equip;
    s.slotId = slot;
    s.modid = 100 + slot;
    s.modlevel = 5.5f;
  }
  for (std::int32_t i = 0; i < 80; ++i) {
    u.gearInventory[i] = i % 6;
    u.inventoryBoostItem[i] = i;
    u.inventoryBoostItemTrialTime[i] = 638'000'000'000'000'000 + i;
    u.boughtLimitedPacks[i] = i % 2;
    u.claimRankRewardEvent2.push_back(i);
    u.claimRewardFrankensteinEvent.push_back(i);
  }
  for (std::int32_t region = 1; region <= 6; ++region) {
    u.regionStoreDatas.emplace_back(region, region < 6, 60, 20, 25);
  }
}

bench_profile::StoredProfile& Profile() {
  static bench_profile::StoredProfile profile("late", FillLate);
  return profile;
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// A save after a battle changes a few values; the store's commit alone writes as many keys.
void BM_LateSave(benchmark::State& state) {
  bench_profile::StoredProfile& p = Profile();
  double saveSec = 0.0, commitSec = 0.0;
  std::int32_t n = 0;
  for (auto _ : state) {
    ++n;
    auto start = Clock::now();
    benchmark::DoNotOptimize(p.CommitFewKeys(n));
    commitSec += Seconds(start);
    p.sys().userData.gameMoney = n;
    p.sys().userData.XP = n;
    p.sys().userData.ammoInventory[5] = n;
    start = Clock::now();
    benchmark::DoNotOptimize(p.sys().SaveGameLocal(false));
    const double sec = Seconds(start);
    saveSec += sec;
    state.SetIterationTime(sec);
  }
  if (commitSec > 0.0) state.counters["save_vs_commit"] = saveSec / commitSec;
}
BENCHMARK(BM_LateSave)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_LateLoad(benchmark::State& state) {
  bench_profile::StoredProfile& p = Profile();
  double loadSec = 0.0;
  for (auto _ : state) {
    p.sys().InitDataPlayerDefault();
    // So that "mods" and "mods_equipped" count what the load read.
    VIrizuzu::ModManager::Instance().modInventoryData.clear();
    VIrizuzu::ModManager::Instance().modSlots.clear();
    const auto start = Clock::now();
    benchmark::DoNotOptimize(p.sys().LoadGameLocal());
    const double sec = Seconds(start);
    loadSec += sec;
    state.SetIterationTime(sec);
  }
  state.counters["load_ms"] = loadSec * 1000.0 / static_cast<double>(state.iterations() ? state.iterations() : 1);
  state.counters["guns"] = static_cast<double>(p.sys().userData.guns().size());
  const VIrizuzu::ModManager& mods = VIrizuzu::ModManager::Instance();
  state.counters["mods"] = static_cast<double>(mods.modInventoryData.size());
  state.counters["mods_equipped"] = static_cast<double>(
      std::count_if(mods.modSlots.begin(), mods.modSlots.end(),
                    [](const VIrizuzu::ModSlot& s) { return s.slotstatus == VIrizuzu::SlotStatus::Equip; }));
}
BENCHMARK(BM_LateLoad)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
