// Achievements: one announcement a run, measured values, the submission of flagged kinds, marks at
// start-up, platform ids and the one-off monitors; and the battle's reports reaching the manager.
#include <gtest/gtest.h>

#include "engine/core/AppPaths.h"
#include "engine/net/Reachability.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/online/PlatformServices.h"
#include "game/battle/player/PlayerServices.h"
#include "game/profile/inventory/HSystemInventoryTypes.h"
#include "game/startup/Wiring.h"
#include "game/zombies/ZombieServices.h"
#include "support/TempDir.h"
#include "tests/game/quests/QuestFixture.h"

namespace VIrizuzu::test {
namespace {

// Starts each test from a profile without achievement progress and counts the announcements made
// through the profile's event.
class AchievementManagerTest : public QuestFixture {
 protected:
  AchievementManagerTest() {
    token = sys().AchievementComplete.Subscribe([this] { ++announced; });
    // These two lists belong to the manager and the three members below to the profile. Both sides
    // are emptied, since a mark left on either one could suppress an announcement.
    A().achieveComplete.clear();
    A().alreadyUnlockAchievement.clear();
    sys().userData.currAchievementData.reset();
    sys().userData.currAchievementActive.reset();
    sys().userData.listAchievedId.reset();
  }
  // The handler captures this fixture, so it is removed while the fixture's own members still
  // exist.
  ~AchievementManagerTest() override { sys().AchievementComplete.Unsubscribe(token); }
  // Dereferences both the optional map and the lookup result, so the map has to be filled and must
  // hold the kind; A().Init() comes first in the tests that use it.
  int Progress(int type) { return *sys().userData.currAchievementData->find(static_cast<AchievementType>(type)); }
  bool Flagged(int type) { return *sys().userData.currAchievementActive->find(static_cast<AchievementType>(type)); }

  int announced = 0;
  hm::EventToken token = 0;
};

TEST_F(AchievementManagerTest, FiftyKillsAnnounceOnceAndLaterKillsOnlyCount) {
  A().Init();
  // The first goal of kind 1 is 50, so 49 reports stay silent and the next one announces. The ten
  // after that raise the total to 60 without a second announcement.
  for (int i = 0; i < 49; ++i) A()._Counter(1);
  EXPECT_EQ(announced, 0);
  A()._Counter(1);
  EXPECT_EQ(announced, 1);
  for (int i = 0; i < 10; ++i) A()._Counter(1);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(Progress(1), 60);
}

TEST_F(AchievementManagerTest, MeasuredValuesOnlyRaiseAndSubmissionRechecksFlaggedKinds) {
  A().Init();
  A().CheckProperty(16, 8);
  // A measured value replaces the stored one only when it is higher, so 5 after 8 changes nothing.
  // The goal of kind 16 lies above 8 and is reached by 12.
  A().CheckProperty(16, 5);
  EXPECT_EQ(Progress(16), 8);
  EXPECT_EQ(announced, 0);
  A().CheckProperty(16, 12);
  EXPECT_EQ(announced, 1);

  // Counter adds to the total without flagging the kind, while _Counter adds and flags it. The
  // submission clears the flag and leaves the total at 3 + 2 = 5.
  A().Counter(1, 3);
  EXPECT_FALSE(Flagged(1));
  A()._Counter(1, 2);
  EXPECT_TRUE(Flagged(1));
  A().SubmitAchievement();
  EXPECT_FALSE(Flagged(1));
  EXPECT_EQ(Progress(1), 5) << "the submission adds nothing";

  A().Counter(99);  // a kind the table lacks is ignored
  EXPECT_FALSE(sys().userData.currAchievementData->contains(static_cast<AchievementType>(99)));
}

TEST_F(AchievementManagerTest, ReachedInAnEarlierRunIsMarkedNotAnnounced) {
  // The progress of 70 has to be stored before Init, because Init is what marks goals already
  // passed. Without that mark the next count, 71, would announce the goal of 50 again.
  sys().userData.currAchievementData.emplace();
  (*sys().userData.currAchievementData)[static_cast<AchievementType>(1)] = 70;
  A().Init();
  A()._Counter(1);
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(A().achieveComplete, (std::vector<std::int32_t>{1}));
}

TEST_F(AchievementManagerTest, PlatformIdsByTargetAndTheOneOffMonitors) {
  // The row with target 250 comes first in the table, yet the ids come back ordered by target, 50
  // before 250. The id "x" of kind 5 isn't returned at all.
  Achievements(AchievementRow(1, 1, 250, "hm_b") + AchievementRow(2, 1, 50, "hm_a") + AchievementRow(3, 5, 9, "x"));
  EXPECT_EQ(A().GetAchievementIDList(1), (std::vector<std::string>{"hm_a", "hm_b"}));
  EXPECT_TRUE(A().GetAchievementIDList(5).empty());

  // One short of the million unlocks nothing. The second call above the limit adds no duplicate,
  // and level 21 adds no entry either, so the final list has two names.
  A().MoneyChangeMonitor(999999);
  EXPECT_TRUE(A().alreadyUnlockAchievement.empty());
  A().MoneyChangeMonitor(1000000);
  A().MoneyChangeMonitor(2000000);
  sys().userData.level = 21;
  A().LevelUpMonitor();
  A().BuyShotGunMonitor(2);
  EXPECT_EQ(A().alreadyUnlockAchievement, (std::vector<std::string>{"shomethemoney", "anothertoy"}));
}

TEST_F(AchievementManagerTest, EachDefaultHookReachesItsManager) {
  WireBattle(sys());  // the battle's reports reach the managers through the start-up's wiring
  A().Init();
  PlayerServices player;
  // Kind 1 receives 4 here and 1 more from the zombie kill below, which makes the 5 that is
  // checked. Two different services feed the same counter.
  player.CountAchievement(1, 4);
  LootBoxServices loot;
  loot.RaiseAchievementProperty(16, 3);
  InventoryServices inventory;
  inventory.BuyShotGunMonitor(2);
  ZombieServices zombies;
  zombies.CountKill(ZombieModel::Homeless);
  EXPECT_EQ(Progress(1), 5);
  EXPECT_EQ(Progress(16), 3);
  EXPECT_EQ(A().alreadyUnlockAchievement, (std::vector<std::string>{"anothertoy"}));

  player.SetDailyQuestFlag(true);
  EXPECT_TRUE(DailyQuestManager::ShootWhileRage);
  // The flag is static, so clearing it also keeps it from reaching a later test.
  player.ClearDailyQuestFlags();
  EXPECT_FALSE(DailyQuestManager::ShootWhileRage);
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

// At start-up the claimed achievements are looked up on the platform; nothing is submitted.
TEST_F(AchievementManagerTest, StartUpAsksThePlatformForClaimedAchievementsOnlyWhenOnline) {
  const hm::test::TempDir data("games");
  hm::AppPaths::Configure(data.Path(), {});
  auto* games = harness.Create("Games")->AddComponent<GamesServiceManager>();
  games->Init(nullptr);
  // One achievement stands at 40 percent and the other at 100, so the online lookup has to return
  // hm_a and leave hm_b out.
  games->SubmitAchievement(40, "hm_a");
  games->SubmitAchievement(100, "hm_b");
  A().Init();
  sys().userData.listAchievedId = std::vector<std::int32_t>{1, 2, 3};  // 3 has no platform id
  EXPECT_TRUE(A().CheckAndSubmitAllAchievementComplete().empty()) << "offline";
  // The online case is set up with both the device's reachability and the profile's own network
  // flag.
  hm::Reachability::SetOverride(hm::NetworkReachability::ViaLocalNetwork);
  sys().SetNetworkAvailable(true);
  EXPECT_EQ(A().CheckAndSubmitAllAchievementComplete(), (std::vector<std::string>{"hm_a"}));
  EXPECT_EQ(HAchievementManager::GetAchievementProcess("hm_b"), 100.0f);
  // The override and the app paths are global, so both are put back before the next test runs.
  hm::Reachability::SetOverride(std::nullopt);
  hm::AppPaths::Configure({}, {});
}

}  // namespace
}  // namespace VIrizuzu::test
