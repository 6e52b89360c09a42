// Regions and their progress: the start of a profile, the facts of a mission (and of numbers
// outside their chain), rewards, gun requirements, won battles of each kind and the feature gates.
#include <algorithm>
#include <vector>

#include "game/map/entry/EntryRegionServices.h"
#include "engine/core/Messages.h"
#include "engine/ui/Camera.h"
#include "game/shell/screens/ShellLink.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ControlWeaponStats.h"
#include "game/startup/ShellComponents.h"
#include "game/battle/hud/HudNeighbours.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "tests/game/map/RegionTables.h"
#include "tests/game/profile/GunTestTables.h"
#include "tests/game/shell/ScreenFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourceContent.h"

namespace VIrizuzu::test {
namespace {

using M = RegionMissionType;
using T = BattleRequirementType;
using S = BattleRequirementStatus;

// Gun 1 (rifle, owned by the new profile's tests when asked), rifle 20 (damage 400, radius 6),
// shotgun 21 (500) and gun 22 of another kind (200); none has part rows.
class RegionTest : public InventoryFixture {
 protected:
  // Every test starts on the same small tables and with no region entry at all. The first call of
  // Regions() makes the entry for region 1, so a test can look at the empty profile before that
  // call.
  RegionTest() {
    ServeWeapons({WeaponRow(1, 1, "G1", 1), WeaponRow(20, 1, "G20", 1), WeaponRow(21, 1, "G21", 2),
                  WeaponRow(22, 1, "G22", 3)});
    ServeCombat({CombatRow(1, {{"damage", "50"}}), CombatRow(20, {{"damage", "400"}, {"radius", "6"}}),
                 CombatRow(21, {{"damage", "500"}}), CombatRow(22, {{"damage", "200"}})});
    ServeParts({});
    Serve(5);
    sys().userData.regionStoreDatas.clear();
  }

  // M2 carries well-formed cells of each kind, M3 the broken ones. The new text reaches a region
  // only through Regions(), which reads the records again, so a test that serves a second time
  // must also bind again.
  void Serve(int loopFarm) {
    UseTableText<ConfigRegion>(kRegionKey, RegionText(loopFarm));
    UseTableText<ConfigRegionMission>(kRegionMissionKey,
                                      RegionMissionText({{"M2", {"Rifle|Shotgun", "300|500", "8|5", "0:250|1:2|20:30"}},
                                                         {"M3", {"none", "40", "none", "0:5|bad|1:x:2||1:-3|20:7"}}}));
  }

  // Each call binds afresh and puts both the active and the shown region back to 1, so calling it
  // in the middle of a test undoes an earlier SetRegion.
  RegionManager& Regions() { return Rebind(sys()); }
  // Needs an entry in the list, since front() on an empty vector is undefined. Call Regions()
  // first.
  RegionStoreData& Store() { return sys().userData.regionStoreDatas.front(); }

  // Finishes through the region, which moves the counters of its own entry. The manager's
  // FinishCurMission, used further down, also reports whether the win opened the next region.
  void Win(RegionManager& regions, int id, M type) {
    regions.StartMission(id, type);
    regions.curRegion.FinishCurMission();
  }
};

TEST_F(RegionTest, NewProfileStartsAtOneAndFarmBeyondItsListDrawsFromTheLoop) {
  RegionManager& regions = Regions();
  // The fields are region, done, main, special and farm. Each counter names the next mission to
  // win, so 1 means that nothing in that chain is won yet.
  ASSERT_EQ(sys().userData.regionStoreDatas, (std::vector<RegionStoreData>{{1, false, 1, 1, 1}}));
  Region& region = regions.curRegion;
  EXPECT_EQ(region.GetCurActiveMission(M::Main), 1);
  EXPECT_TRUE(regions.is_new_mission(1, M::Main));
  EXPECT_EQ(regions.MaxRegion(), 1);
  EXPECT_EQ(region.GetMaxMission(M::Main), 30);
  EXPECT_EQ(region.GetMaxMission(M::Special), 5);
  EXPECT_EQ(region.GetMaxMission(M::Farm), 12);
  EXPECT_EQ(RegionManager::GetCurProgress(2, M::Main), 0) << "no entry for region 2";

  // Farm has 12 rows, so 14 lies past the list and each call draws a number from 5 to 12. With
  // even draws over eight numbers, 300 tries miss a given end with a chance of about (7/8)^300,
  // which is practically zero.
  Store().curfarmmission = 14;
  int low = 99, high = 0;
  for (int i = 0; i < 300; ++i) {
    const int n = region.GetCurActiveMission(M::Farm);
    low = std::min(low, n);
    high = std::max(high, n);
  }
  EXPECT_EQ(low, 5);
  EXPECT_EQ(high, 12);

  // 31 is one past the 30 main missions, the value the counter holds once the chain is won. The
  // active mission is then held at the last row instead of naming a row that does not exist.
  Store().curmainmisson = 31;
  EXPECT_EQ(region.GetCurActiveMission(M::Main), 30) << "after the whole chain";
  EXPECT_FALSE(region.CanNextMission(30, M::Main));

  // The loop start is kept within the farm list: 0 is raised to 1, 99 is lowered to 12, and 7
  // stays as it is.
  for (const auto& [loop, kept] : {std::pair{0, 1}, std::pair{99, 12}, std::pair{7, 7}}) {
    Serve(loop);
    EXPECT_EQ(Regions().curRegion.GetLoopFarmMission(), kept) << loop;
  }
}

TEST_F(RegionTest, MissionFactsAndNumbersOutsideTheirChain) {
  Region& region = Regions().curRegion;
  // The table gives mission n an energy of n % 5 + 3, so mission 2 costs 2 + 3 = 5.
  EXPECT_EQ(region.GetMissionEnergy(2, M::Main), 5);
  EXPECT_EQ(region.GetBattleId(2, M::Main), 2);
  // Battle ids equal row ids, which run on through the kinds: main takes 1 to 30, special 31 to
  // 35, farm 36 to 47 and the trials 48 and 49. Special 1 is therefore 31 and farm 12 is 47.
  EXPECT_EQ(region.GetBattleId(1, M::Special), 31);
  EXPECT_EQ(region.GetBattleId(12, M::Farm), 47);
  EXPECT_EQ(region.GetCutSceneName(1, M::Special), "SIntro");
  EXPECT_EQ(region.GetLightMap(2, M::Main), 2);
  // One past the end of each chain, and numbers below 1. Such numbers must give zeros and empty
  // results, not the row of a neighbouring chain: main 31 must not answer with special 1, whose
  // row id is 31.
  for (const auto& [id, type] : {std::pair{0, M::Main}, std::pair{31, M::Main}, std::pair{6, M::Special},
                                 std::pair{13, M::Farm}, std::pair{-1, M::Farm}}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(region.GetMissionEnergy(id, type), 0);
    EXPECT_EQ(region.GetBattleId(id, type), 0);
    EXPECT_TRUE(region.GetRewards(id, type).empty());
    EXPECT_TRUE(region.GetRequirement(id, type, 20).empty());
    EXPECT_EQ(region.GetCutSceneName(id, type), "");
    EXPECT_EQ(region.GetMissionDes(id, type), "");
  }
  // PvP and world ops have no rows in the table. They answer with fixed values, energy 1 and
  // battle 1, whatever number is asked for.
  EXPECT_EQ(region.GetMissionEnergy(7, M::PvP), 1);
  EXPECT_EQ(region.GetBattleId(7, M::WorldOps), 1);
  EXPECT_TRUE(region.GetRewards(7, M::WorldOps).empty());
  EXPECT_EQ(RegionManager::RegionMissionTypeToString(M::PvP), std::string("M"));
  EXPECT_EQ(RegionManager::RegionMissionTypeToString(M::Farm), std::string("F"));
}

TEST_F(RegionTest, RewardsKeepTheirOrderAndMalformedPiecesAreLoggedAndSkipped) {
  Region& region = Regions().curRegion;
  const auto pairs = [](const std::vector<EventReward>& list) {
    std::vector<std::pair<int, int>> out;
    for (const EventReward& r : list) out.emplace_back(r.type, r.number);
    return out;
  };
  EXPECT_EQ(pairs(region.GetRewards(2, M::Main)), (std::vector<std::pair<int, int>>{{0, 250}, {1, 2}, {20, 30}}));
  // The capture is opened before the M3 cell is asked for, because the messages come while
  // GetRewards reads the cell.
  hm::test::LogCapture log;
  // Of the pieces 0:5, bad, 1:x:2, an empty one, 1:-3 and 20:7, the first and the last survive.
  // One bad piece must not cost the mission its remaining rewards.
  EXPECT_EQ(pairs(region.GetRewards(3, M::Main)), (std::vector<std::pair<int, int>>{{0, 5}, {20, 7}}));
  EXPECT_TRUE(log.Contains("mission row 3 has a malformed reward 'bad'"));
  EXPECT_TRUE(log.Contains("'1:x:2'"));
  EXPECT_FALSE(log.Contains("1:-3")) << "a number of 0 or less is left out quietly";

  sys().userData.MissionTrialId = 21;  // a shotgun: the shotgun trial row
  // The daily mission is the trial row whose gun kind matches the gun in MissionTrialId. Rows 1 to
  // 47 are the other chains, so the rifle trial is 48 and the shotgun trial 49.
  EXPECT_EQ(region.GetCurDailyMissionId(), 49);
  // The number 0 would be outside any other chain. For a trial it is ignored and the row comes
  // from MissionTrialId, so clearing that id below also empties the rewards.
  EXPECT_EQ(pairs(region.GetRewards(0, M::Trial)), (std::vector<std::pair<int, int>>{{1, 9}}));
  sys().userData.MissionTrialId = 0;
  EXPECT_EQ(region.GetCurDailyMissionId(), -1);
  EXPECT_TRUE(region.GetRewards(0, M::Trial).empty());
}

TEST_F(RegionTest, PowerThresholdsDecideTheStatusAndTheValueShown) {
  struct Case {
    float stat, restricted, warning;
    S status;
    float value;
  };
  // A stat under the restricted limit is restricted, one under the warning limit is a warning, and
  // one equal to the limit passes. A warning shows the restricted limit, so 400 against 300 and
  // 500 shows 300. A limit of 0 counts as not set: without the restricted one the warning limit is
  // shown, and with neither set the status is still a warning.
  for (const Case& c : {Case{400, 300, 500, S::Warning, 300}, Case{500, 300, 500, S::Pass, 500},
                        Case{200, 300, 500, S::Retricted, 300}, Case{400, 300, 0, S::Pass, 300},
                        Case{400, 0, 500, S::Warning, 500}, Case{400, 0, 0, S::Warning, 0}}) {
    SCOPED_TRACE(c.stat);
    float value = -1;
    // The warning limit goes in before the restricted one, the reverse of the order in the table
    // cell and in Case. Swapping two floats compiles without complaint.
    EXPECT_EQ(Region::GetStatusByBigValueBest(c.stat, c.warning, c.restricted, value), c.status);
    EXPECT_EQ(value, c.value);
  }
  // Through the gun's own stats: damage 400, 500 and 200 against 300|500.
  for (const auto& [gun, status, value] : {std::tuple{20, S::Warning, 300.0f}, std::tuple{21, S::Pass, 500.0f},
                                           std::tuple{22, S::Retricted, 300.0f}}) {
    const BattleRequirement r = Region::GetGunPowRequirement("300|500", T::Pow_Damage, gun);
    EXPECT_EQ(r.status, status) << gun;
    EXPECT_EQ(r.value, value) << gun;
  }
  // Accuracy is lower-is-better on the radius (6 against 8|5) and shown in display units.
  const BattleRequirement accuracy = Region::GetGunPowRequirement("8|5", T::Pow_Accuracy, 20);
  // Radius 6 is within the restricted limit 8 but misses the warning limit 5. As with damage, the
  // restricted limit is the value shown, here converted from a radius.
  EXPECT_EQ(accuracy.status, S::Warning);
  EXPECT_FLOAT_EQ(accuracy.value, ControlWeaponStats::GetAccuracyValue(8));

  Region& region = Regions().curRegion;
  const auto list = region.GetRequirement(2, M::Main, 20);
  // M2 fills three cells. The gun cell names two kinds but adds one entry, since rifle 20 fits the
  // first kind.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].type, T::Gun_Riffle);
  EXPECT_EQ(list[1].type, T::Pow_Damage);
  EXPECT_EQ(list[2].type, T::Pow_Accuracy);
  hm::test::LogCapture log;
  EXPECT_TRUE(region.GetRequirement(3, M::Main, 20).empty()) << "a one-number power cell is malformed";
  EXPECT_TRUE(log.Contains("mission row 3 has a malformed power cell '40'"));
  // Gun 20 is the right kind, yet its damage and accuracy both stand at a warning, and that is
  // enough for this check to fail.
  EXPECT_FALSE(Regions().IsRequirementPassWarning(2, M::Main, 20));
  EXPECT_TRUE(Regions().IsRequirementPassWarning(1, M::Main, 20)) << "no requirements pass";
}

// Rifle 20's muzzle adds 200 at level 1: a gun not owned counts at its top level, an owned one at
// its copy's levels, and an owned one with no copy record (never upgraded) at level 0.
TEST_F(RegionTest, PowerIsTheOwnedCopysLevelsAndLevelZeroWithoutARecord) {
  ServeParts({PartRow(20, GunPartType::Muzzle, 0), PartRow(20, GunPartType::Muzzle, 1, {{"damage", "200"}})});
  // A lambda, so that each call works the power out again from the profile as it is at that
  // moment.
  const auto status = [] { return Region::GetGunPowRequirement("300|500", T::Pow_Damage, 20).status; };
  sys().userData.inventory.erase(20);
  EXPECT_EQ(status(), S::Pass) << "not owned: 600 at the top level";
  // Ownership and part levels are kept apart: the inventory says that the gun is owned, guns()
  // holds the record of its copy. Erasing the record leaves an owned gun with no levels to read.
  sys().userData.inventory.insert_or_assign(20, 0);
  sys().userData.guns().erase(20);
  EXPECT_EQ(status(), S::Warning) << "owned, no copy record: 400";
  InfoGun copy(20);
  // The first of the six slots is the muzzle. Level 1 there gives 400 + 200 = 600, over the
  // warning limit of 500.
  copy.set_part_levels(std::vector<std::int32_t>{1, 0, 0, 0, 0, 0});
  sys().userData.guns().insert_or_assign(20, copy);
  EXPECT_EQ(status(), S::Pass) << "the copy's muzzle at level 1: 600";
}

TEST_F(RegionTest, GunRequiredStopsAtTheFirstKindThatFits) {
  const auto kinds = [](int gun) {
    std::vector<std::pair<T, S>> out;
    for (const BattleRequirement& r : Region::GetGunRequirement("Rifle|Shotgun", gun)) out.emplace_back(r.type, r.status);
    return out;
  };
  // The rifle word that failed first is dropped once the shotgun word fits, so a fitting gun shows
  // a single passed entry. When no word fits, as for gun 22, each kind is listed as restricted.
  EXPECT_EQ(kinds(21), (std::vector<std::pair<T, S>>{{T::Gun_ShotGun, S::Pass}}));
  EXPECT_EQ(kinds(20), (std::vector<std::pair<T, S>>{{T::Gun_Riffle, S::Pass}}));
  EXPECT_EQ(kinds(22), (std::vector<std::pair<T, S>>{{T::Gun_Riffle, S::Retricted}, {T::Gun_ShotGun, S::Retricted}}));
  EXPECT_TRUE(Region::GetGunRequirement("Trial_Rifle", 20).empty()) << "other words are ignored";
}

TEST_F(RegionTest, WonBattlesMoveEachChainOnceAndReplaysChangeNothing) {
  RegionManager& regions = Regions();
  Win(regions, 1, M::Main);
  EXPECT_EQ(Store().curmainmisson, 2);
  EXPECT_FALSE(regions.is_mission_replayed);
  Win(regions, 1, M::Main);
  EXPECT_EQ(Store().curmainmisson, 2) << "a replay";
  EXPECT_TRUE(regions.is_mission_replayed);
  EXPECT_EQ(regions.curRegion.curMissionType, M::Main);

  // Special 5 is the last of its chain, so winning it moves the counter to 6 and sets done,
  // although the main counter is still at 2.
  Store().curspecialmission = 5;
  Win(regions, 5, M::Special);
  EXPECT_EQ(Store().curspecialmission, 6);
  EXPECT_TRUE(Store().done);
  Win(regions, 5, M::Special);
  EXPECT_EQ(Store().curspecialmission, 6);

  // Farm wins are counted, not compared with the number played: mission 3 won twice takes the
  // counter from 1 to 3.
  Win(regions, 3, M::Farm);
  Win(regions, 3, M::Farm);
  EXPECT_EQ(Store().curfarmmission, 3) << "every farm win counts";

  sys().userData.MissionTrialId = 20;
  regions.StartMission(48, M::Trial);
  EXPECT_EQ(sys().missiontype, MissionType::RegionMission);
  // Cleared after the start, so the 20 found below can only have been set by finishing the trial.
  sys().SaleOffTrialGunId = 0;
  regions.curRegion.FinishCurMission();
  EXPECT_EQ(sys().userData.MissionTrialId, 0);
  EXPECT_EQ(sys().SaleOffTrialGunId, 20) << "the won trial's gun goes on sale";
  EXPECT_EQ(regions.curRegion.GetCurDailyMissionId(), -1);

  Win(regions, 1, M::WorldOps);
  // Compares the whole entry, which shows that neither the trial nor the world ops win moved a
  // counter.
  EXPECT_EQ(Store(), (RegionStoreData{1, true, 2, 6, 3}));
}

// The gift waits for the region map, shows its screen there and holds the queue until the player
// closes it: a pop-up queued meanwhile opens only then.
TEST_F(RegionTest, TheThirtiethMainMissionsGiftShowsOnTheRegionMapAndItsClosingFreesTheQueue) {
  hm::test::SourceContent content;
  RegisterShellComponents();
  AddScreenManager(harness);
  auto* queue = harness.Create("PopupController")->AddComponent<PopupController>();
  // Puts gun 1 into the inventory. It is the gun that the gift upgrades fully further down.
  sys().InventoryUpdate(1, 0);
  RegionManager& regions = Regions();
  const auto queued = [&] {
    return queue->HavePopup(PopupController::DISPLAY_TYPE::REGIONMAP, PopupController::POPUP_NAME::FULLUPGRADEGUN);
  };
  Store().curmainmisson = 30;
  Store().curspecialmission = 6;
  Win(regions, 30, M::Main);
  EXPECT_FALSE(queued()) << "every special mission was won";

  // The win above moved the counter to 31, so it is set back. Otherwise the second win would be a
  // replay. Special 5 means that the fifth special mission is still to be won, which is what lets
  // the gift be queued.
  Store().curmainmisson = 30;
  Store().curspecialmission = 5;
  Win(regions, 30, M::Main);
  ASSERT_TRUE(queued());
  harness.Step(3);
  EXPECT_TRUE(queued()) << "not before the region map";

  // Back from the battle on the region map.
  struct LeaveMap {
    // A destructor also runs when a failed ASSERT leaves the test early, so the region map state
    // does not stay set for the tests that follow.
    ~LeaveMap() { ShellLink::SetSubMapState(ShellLink::kMapStateNone); }
  } leave;
  AllowSaving();
  // The game state, the scene and the sub map state have to agree on the region map before the
  // next step can show the gift.
  sys().gameNextState = GameState::GAME_STATE_MAP;
  sys().curSceneID = SceneID::Map;
  ShellLink::SetSubMapState(ShellLink::kMapStateRegion);
  harness.Step();
  auto* gift = harness.world().FindObjectOfType<FullyUpgradeGun>(true);
  ASSERT_NE(gift, nullptr);
  EXPECT_TRUE(gift->sceneObject()->activeInHierarchy());
  // The upgrade is already in the profile while the gift is on screen, before any tap.
  EXPECT_TRUE(sys().userData.GetInfoGunById(1)->IsFullUpgrade());

  bool levelUpOpened = false;
  // Queued for the same region map that is showing now, so the place cannot be what holds it back.
  // What remains is the gift still being open.
  queue->Push([&](const PopupController::Params&) { levelUpOpened = true; }, PopupController::POPUP_NAME::LEVELUP,
              PopupController::POPUP_TYPE::CONTROLLER, PopupController::DISPLAY_TYPE::REGIONMAP);
  harness.Step(120);
  EXPECT_FALSE(levelUpOpened) << "held while the gift shows";

  // A tap as the touch input sends it: the speech bubble first, then the gun.
  const auto tap = [&] {
    // Both pages share this button: the first tap turns to the gun page, the second closes the
    // gift.
    hm::SceneObject* button = gift->transform()->Find("Panel/Button")->sceneObject();
    hm::UICamera::SetHoveredObject(button);
    hm::SendMessage(button, "OnClick");
    hm::UICamera::SetHoveredObject(nullptr);
  };
  tap();
  EXPECT_EQ(gift->state, FullyUpgradeGun::State::Gun);
  harness.Step(120);
  EXPECT_FALSE(levelUpOpened) << "the gun page is the gift's too";
  tap();
  EXPECT_FALSE(gift->sceneObject()->activeInHierarchy());
  harness.Step(9);
  EXPECT_TRUE(levelUpOpened);
}

// The last main mission's first win opens region 2 and binds it; replays, the side chain and a
// saved profile that is already through region 1's main chain.
TEST_F(RegionTest, WinningTheLastMainMissionOpensTheNextRegion) {
  RegionManager& regions = Regions();
  Store().curmainmisson = 30;
  // The counter stands at 30, so mission 29 counts as won before and opens nothing.
  regions.StartMission(29, M::Main);
  EXPECT_FALSE(regions.FinishCurMission()) << "a replay of an older mission";
  regions.StartMission(30, M::Main);
  EXPECT_TRUE(regions.FinishCurMission());
  EXPECT_EQ(regions.curActiveRegion, 2);
  EXPECT_EQ(regions.curRegion.RegionId(), 2);
  EXPECT_EQ(regions.curRegion.GetCurActiveMission(M::Main), 1);
  ASSERT_EQ(sys().userData.regionStoreDatas.size(), 2u);
  // The main counter went from 30 to 31, past the chain, and that opens region 2 while special is
  // still at 1.
  EXPECT_EQ(sys().userData.regionStoreDatas[0], (RegionStoreData{1, false, 31, 1, 1})) << "done waits for the side chain";
  EXPECT_EQ(sys().userData.regionStoreDatas[1], (RegionStoreData{2, false, 1, 1, 1}));

  regions.SetRegion(1);
  regions.StartMission(30, M::Main);
  EXPECT_FALSE(regions.FinishCurMission()) << "region 2 is open already";
  regions.SetRegion(2);
  regions.StartMission(1, M::Main);
  // This win finishes region 2's single main mission, but there is no region 3 to open, so the
  // result is false and the active region stays.
  EXPECT_FALSE(regions.FinishCurMission()) << "no region after the last";
  EXPECT_EQ(regions.curActiveRegion, 2);

  // A profile saved through region 1's main chain plays on in region 2; one without gets region 1.
  for (const auto& [main, active] : {std::pair{31, 2}, std::pair{30, 1}}) {
    sys().userData.regionStoreDatas = {{1, false, main, 6, 1}};
    // Init does its work again once this flag is cleared, which stands in for a fresh start of the
    // game on the saved data.
    regions.isinit = false;
    regions.Init();
    EXPECT_EQ(regions.curActiveRegion, active) << main;
    // With main at 31, Init adds the missing entry for region 2, giving two entries. With 30 the
    // list keeps its one entry.
    EXPECT_EQ(sys().userData.regionStoreDatas.size(), static_cast<std::size_t>(active)) << main;
  }
  sys().userData.regionStoreDatas = {{1, true, 31, 6, 1}, {2, false, 3, 1, 1}};
  regions.isinit = false;
  regions.Init();
  EXPECT_EQ(regions.curActiveRegion, 2) << "the saved entry of region 2";
  // The stored counter comes back as saved, although region 2 has one main mission in this table.
  EXPECT_EQ(RegionManager::GetCurProgress(2, M::Main), 3);
}

TEST_F(RegionTest, FeatureGatesReadRegionOnesProgress) {
  EXPECT_FALSE(RegionManager::IsWorldOpsUnlock()) << "no entry yet";
  Regions();
  struct Case {
    int main, special;
    bool worldOps, pvp, piggy;
  };
  // The rows sit on both sides of each limit: world ops opens between main 10 and 11, the piggy
  // bank and pocket of gold between 7 and 8. PvP is open in the row where special is 2.
  for (const Case& c : {Case{10, 1, false, false, true}, Case{11, 2, true, true, true}, Case{7, 1, false, false, false},
                        Case{8, 1, false, false, true}}) {
    Store().curmainmisson = c.main;
    Store().curspecialmission = c.special;
    EXPECT_EQ(RegionManager::IsWorldOpsUnlock(), c.worldOps) << c.main;
    EXPECT_EQ(RegionManager::IsPvPUnlock(), c.pvp) << c.special;
    EXPECT_EQ(RegionManager::IsPiggyBankUnlock(), c.piggy) << c.main;
    EXPECT_EQ(RegionManager::IsPocketOfGoldUnlock(), c.piggy) << c.main;
  }
  Store().curmainmisson = 3;
  // Main 3 is far below 11, so the story alone decides here. The second slot belongs to the
  // special story: 102 is a running step and -1 means ended.
  sys().userData.curStepStories = {-1, 102, -1, 0};
  EXPECT_FALSE(RegionManager::IsWorldOpsUnlock()) << "special story still running";
  sys().userData.curStepStories[1] = -1;
  EXPECT_TRUE(RegionManager::IsWorldOpsUnlock()) << "the ended special story opens world ops before mission 11";
}

TEST_F(RegionTest, NeighbourSeamsAnswerFromTheRegionManager) {
  RegionManager& regions = Regions();
  Store().curmainmisson = 9;
  regions.StartMission(2, M::Special);
  EXPECT_EQ(MissionServices{}.CurRegionMissionType(), static_cast<int>(M::Special));
  // Special 2 is row 30 + 2 = 32, stored by StartMission as the battle to play.
  EXPECT_EQ(sys().curRegionBattleId, 32);
  EXPECT_EQ(ScreenNeighbours::Current().CurRegionId(), 1);
  EXPECT_EQ(ScreenNeighbours::Current().CurMainMission(), 9);
  EXPECT_EQ(HudNeighbours::Current().CurActiveRegion(), 1);
  EXPECT_EQ(InventoryServices{}.CurActiveRegion(), 1);
  EntryRegionServices& entry = EntryRegionServices::Current();
  EXPECT_EQ(entry.MaxRegion(), 1);
  EXPECT_EQ(entry.RegionId(), 1);
  EXPECT_EQ(entry.GetRequirement(2, static_cast<int>(M::Main), 20).size(), 3u);

  // Shows region 2 without making it active. The profile has no entry for it, so its status is
  // locked.
  regions.SetRegion(2);
  EXPECT_EQ(entry.RegionId(), 2) << "shown locked";
  EXPECT_EQ(regions.curRegion.GetRegionStatus(), RegionStatus::Lock);
  EXPECT_EQ(regions.curRegion.GetMaxMission(M::Main), 30) << "a locked region keeps the rows bound before";
  // An unknown region leaves the shown one as it was, so the screens keep a valid region.
  regions.SetRegion(3);
  EXPECT_EQ(entry.RegionId(), 2) << "no such region";
}

}  // namespace
}  // namespace VIrizuzu::test
