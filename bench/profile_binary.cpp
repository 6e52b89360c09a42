// The profile's binary form, written and read, for a mid-game profile. Each iteration also times the
// bare codec on the same bytes (a decode into the key map) and prints "vs_codec": the profile form's
// time over the codec's. The budget of either form is 0.2 ms ("within_budget" 1 when kept).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/prefs/Prefs.h"
#include "game/online/FBDecode.h"
#include "game/online/UserData.h"

namespace {

using DataNetworkTransfer::UserData;
using BenchClock = std::chrono::steady_clock;
// Compared with the mean time of one form call; going over it only sets a counter to 0 and does
// not fail the run.
constexpr double kBudgetSeconds = 0.0002;

UserData MidGame() {
  UserData u;
  u._ggid = "g-1";
  u.aliasName = "Hunter";
  u.gameMoney = 12345;
  u.level = 30;
  DataNetworkTransfer::GunMap guns;
  for (int id = 1; id <= 24; ++id) {
    VIrizuzu::InfoGun gun(id);
    gun.set_part_levels(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6});
    guns.insert_or_assign(id, gun);
  }
  u.setGuns(guns);
  for (int i = 0; i < 40; ++i) {
    u.inventory.insert_or_assign(i, i * 3);
    u.unlockinventory.insert_or_assign(i, 1);
    u.dicMission.insert_or_assign(i, MisssionInfo{30 + i, 2, static_cast<std::uint8_t>(i)});
    u.questReceivedStatus.insert_or_assign(i, i % 2 == 0);
    u.gunSkinInfo.insert_or_assign("gun" + std::to_string(i), i);
  }
  for (int i = 0; i < 8; ++i) {
    u.inventoryBoostItem.insert_or_assign(i, 5);
    u.dailyQuestData.push_back(DailyQuestData{i, 2, 3, 10, 4, 3, 100, 5, 1, 0});
    // i % 3 spreads the eight entries over three groups: 0, 3 and 6 go to group 0, 1, 4 and 7 to
    // group 1, 2 and 5 to group 2.
    u.boughtRecommendPack[i % 3].insert_or_assign(i, std::vector<std::int32_t>{1, 2, 3});
  }
  u.LootBoxSlots = std::vector<std::optional<UserData::LootBoxData>>{std::nullopt, std::nullopt, std::nullopt};
  u.regionStoreDatas = {RegionStoreData(1, true, 31, 6, 4), RegionStoreData(2, false, 5, 2, 3)};
  u.AP = {ActionPoint::Make(0, 3, 5, 60), ActionPoint::Make(1, 1, 5, 60)};
  u.abTestingManager.PreInitArray();
  return u;
}

// Runs the bare decode and then the form in every iteration, so a slow moment of the machine
// weighs on both sums and largely cancels out of their ratio.
template <class Form>
void AgainstCodec(benchmark::State& state, const FBBytes& bytes, Form form) {
  double formSec = 0.0, codecSec = 0.0;
  for (auto _ : state) {
    auto start = BenchClock::now();
    // Built inside the timed span, so each decode starts from a new object; its destruction at the
    // end of the iteration falls outside both spans.
    FBDecode bare;
    benchmark::DoNotOptimize(bare.decode(bytes));
    codecSec += std::chrono::duration<double>(BenchClock::now() - start).count();
    start = BenchClock::now();
    form();
    const double sec = std::chrono::duration<double>(BenchClock::now() - start).count();
    formSec += sec;
    // Only the form's time is reported, which takes effect because both benchmarks are registered
    // with UseManualTime.
    state.SetIterationTime(sec);
  }
  // Sums of 0.3 s for the form and 0.1 s for the codec give 3.
  if (codecSec > 0.0) state.counters["vs_codec"] = formSec / codecSec;
  const double perForm = state.iterations() > 0 ? formSec / static_cast<double>(state.iterations()) : 0.0;
  state.counters["within_budget"] = perForm <= kBudgetSeconds ? 1.0 : 0.0;
  state.counters["record_bytes"] = static_cast<double>(bytes.size());
}

void BM_ProfileToBinary(benchmark::State& state) {
  hm::MemoryPrefsStore prefs;
  // Makes the local store current while the profile is built and converted. The previous one must
  // be put back before the function returns, or the current pointer would outlive the local store.
  hm::PrefsStore* previous = hm::Prefs::SetCurrent(&prefs);
  UserData u = MidGame();
  const UserData::BinaryContext context;
  const FBBytes bytes = u.ToBinayData(context);
  // Encodes the same profile each time, while the codec decodes the bytes made once above.
  AgainstCodec(state, bytes, [&] { benchmark::DoNotOptimize(u.ToBinayData(context)); });
  hm::Prefs::SetCurrent(previous);
}

void BM_ProfileFromBinary(benchmark::State& state) {
  hm::MemoryPrefsStore prefs;
  hm::PrefsStore* previous = hm::Prefs::SetCurrent(&prefs);
  UserData u = MidGame();
  const UserData::BinaryContext context;
  const FBBytes bytes = u.ToBinayData(context);
  // The profile and context are new for every read, so nothing carries over, and their
  // construction and destruction count in the form's time.
  AgainstCodec(state, bytes, [&] {
    UserData read;
    UserData::BinaryContext c;
    benchmark::DoNotOptimize(read.ToThisByBinaryData(bytes, c));
  });
  hm::Prefs::SetCurrent(previous);
}

}  // namespace

BENCHMARK(BM_ProfileToBinary)->UseManualTime();
BENCHMARK(BM_ProfileFromBinary)->UseManualTime();
