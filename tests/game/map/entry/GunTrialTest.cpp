// The day's gun trial: which gun is offered, its life over a day, and the trial battle's skin.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "tests/game/profile/GunTestTables.h"
#include "tests/game/profile/MissionTestTables.h"

namespace VIrizuzu::test {
namespace {

using C = GunTrainManager::Candidate;

// The table fixes the pick order. The candidates sort to 7, 5, 6. An unowned gun not yet offered
// wins, cheapest first. Once all unowned guns were offered, the search starts after the last trial
// gun and wraps round to that gun itself, still skipping owned ones. If everything is owned,
// ownership no longer counts and the next gun after the last one is taken, so last 5 gives 6 and
// last 6 gives 7.
TEST(GunTrialPick, TriesUnofferedThenWrapsAfterTheLastTrialThenRepeats) {
  struct Case {
    const char* name;
    // Each candidate reads gun id, price, owned.
    std::vector<C> candidates;
    std::vector<std::int32_t> offered;
    // Gun of the previous trial. It matters only once no untried gun is left, and an id that is no
    // candidate, such as 99, is allowed.
    std::int32_t last;
    std::int32_t expected;
  };
  const std::vector<Case> cases{
      // Sorted by price: 7 (100), 5 (200), 6 (300, tied in table order with 8).
      {"cheapest untried", {{5, 200, false}, {6, 300, false}, {7, 100, false}}, {}, 0, 7},
      {"owned and offered skipped", {{5, 200, false}, {6, 300, false}, {7, 100, true}}, {5}, 0, 6},
      {"all offered: next after last", {{5, 200, false}, {6, 300, false}, {7, 100, false}}, {5, 6, 7}, 5, 6},
      {"wraps to the front", {{5, 200, true}, {6, 300, false}, {7, 100, false}}, {5, 6, 7}, 6, 7},
      {"front up to last inclusive", {{5, 200, true}, {6, 300, false}, {7, 100, true}}, {5, 6, 7}, 6, 6},
      {"all owned: the one after last", {{5, 200, true}, {6, 300, true}, {7, 100, true}}, {}, 5, 6},
      {"all owned, last at the end", {{5, 200, true}, {6, 300, true}, {7, 100, true}}, {}, 6, 7},
      {"last not a candidate counts as the first", {{5, 200, true}, {6, 300, false}, {7, 100, true}}, {6}, 99, 6},
      {"no candidate", {}, {}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GunTrainManager::PickTrialGun(c.candidates, c.offered, c.last), c.expected);
  }
}

// Stands in for the map's region state. The defaults, region 1 of 3, make region 2 the next one,
// which is why most guns below are rows of region 2. Tests write the fields directly to move the
// player.
struct Regions : EntryRegionServices {
  std::int32_t active = 1;
  std::int32_t max = 3;
  std::int32_t CurActiveRegion() const override { return active; }
  std::int32_t MaxRegion() const override { return max; }
};

// Member order matters here: the clock must exist before the scope that puts it in force, and
// members go away in reverse order.
class GunTrialTest : public MissionFixture {
 protected:
  GunTrialTest() : scoped_(clock), trains(sys()) {
    EntryRegionServices::Install(&regions);
    AllowSaving();
    // Both values are static and outlive a test. The starter pack test below leaves skin index 3
    // behind, for example, so each test starts by setting them again.
    GunTrainManager::TrialGunIDOnStarterPack = 4;  // the defaults, whatever ran before
    GunTrainManager::TrialSkinIndexOnStarterPack = 6;
  }
  // The services hold a pointer to a member of this fixture, so it is withdrawn here, before the
  // members are destroyed.
  ~GunTrialTest() override { EntryRegionServices::Install(nullptr); }

  // Builds one weapon row as text cells. The picture name has the form "gun4", the same form the
  // tests use as key into gunSkinData and as item name in the packs.
  static Cells Gun(int id, int region, int type, int special, int price) {
    return {{"idItem", std::to_string(id)},       {"levelUnlock", std::to_string(region)},
            {"gunType", std::to_string(type)},    {"gunTypeSpecial", std::to_string(special)},
            {"priceUnlock", std::to_string(price)}, {"picName", "gun" + std::to_string(id)}};
  }

  // One minute before midnight, so a step of 30 seconds stays within the day and a step of one
  // minute leaves it.
  hm::ManualClock clock{*hm::DateToTicks(2026, 3, 14, 23, 59, 0)};
  hm::ScopedClock scoped_;
  Regions regions;
  GunTrainManager trains;
};

TEST_F(GunTrialTest, CandidatesAreRiflesAndShotgunsOfTheNextRegion) {
  // The left-out guns of type 0, special 2 and 3 and region 1 all cost 10, less than gun 8 at 40,
  // so letting one in would change the answer. Gun 7 costs 50 and loses on price if it is
  // considered at all.
  Serve<ConfigWeapon>(kWeaponKey, {Gun(3, 2, 0, 0, 10), Gun(4, 2, 1, 2, 10), Gun(5, 2, 1, 3, 10), Gun(6, 1, 1, 0, 10),
                Gun(7, 2, 2, 1, 50), Gun(8, 2, 1, 0, 40)});
  EXPECT_EQ(trains.GetTrialGunPosible(), 8);  // handgun, world-ops, loot-box and region-1 guns left out
  regions.active = 3;  // the last region offers its own guns
  // There is no region 4 to look ahead to, and the table has no row of region 3, so the candidate
  // list is empty and the result is -1.
  EXPECT_EQ(trains.GetTrialGunPosible(), -1);
}

TEST_F(GunTrialTest, ATrialMadeAt2359IsGoneWhenTheMapShowsTheNextDay) {
  trains.CreateRegionDailyMission(8);
  // The second call on the same day must change nothing: the list of offered guns below still
  // holds a single 8.
  trains.CreateRegionDailyMission(8);
  // A reference, so the checks after the refresh read the new state and not a copy from before it.
  const auto& data = sys().userData;
  EXPECT_EQ(data.HaveTrialMissionInDay, 1);
  EXPECT_EQ(data.MissionTrialId, 8);
  EXPECT_EQ(data.GunTrialSkin, 8);
  EXPECT_EQ(data.MissionTriggerTrial, std::vector<std::int32_t>{8});
  EXPECT_FALSE(sys().isGameResourceChanged);  // saved at once

  // The time passed in is 23:59:30, still the same day, so the trial stays.
  trains.CheckRefreshMissionByNewDay(hm::Clock::LocalTicks() + 30 * hm::kTicksPerSecond);
  EXPECT_EQ(data.HaveTrialMissionInDay, 1);
  // Moves the clock to exactly 00:00:00, the first moment that counts as the next day.
  clock.Advance(hm::kTicksPerMinute);
  trains.CheckRefreshMissionByNewDay();
  EXPECT_EQ(data.HaveTrialMissionInDay, 0);
  EXPECT_EQ(data.MissionTrialId, 0);
  EXPECT_EQ(data.DateTriggerMission, 0);
  EXPECT_EQ(data.MissionTriggerTrial, std::vector<std::int32_t>{8});  // still counts as offered
  EXPECT_FALSE(sys().isGameResourceChanged);
}

TEST_F(GunTrialTest, TrialBattleOfTheStarterGunWearsTheTrialSkinUntilRestored) {
  Serve<ConfigWeapon>(kWeaponKey, {Gun(4, 2, 1, 0, 10), Gun(9, 2, 1, 0, 10)});
  sys().missiontype = MissionType::Trial;
  sys().userData.gunSkinData["gun4"].CurrentIndex = 2;
  // Gun 4 is the starter gun set by the fixture. With gun 9 suggested its skin must stay at 2;
  // with gun 4 suggested it changes to the trial skin 6.
  for (const int suggested : {9, 4}) {
    SCOPED_TRACE(suggested);
    Serve<ConfigGunTrainBattle>(kGunTrainBattles, {Battle(30, 1, {{"type", "T"}, {"suggestGun", std::to_string(suggested)}})});
    sys().userData.MissionTrialId = 30;
    sys().userData.GunTrialSkin = 6;
    trains.OnPlayClick();
    EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
    EXPECT_EQ(sys().userData.gunSkinData["gun4"].CurrentIndex, suggested == 4 ? 6 : 2);
    // Also called in the round where no skin was swapped, and must then leave index 2 as it is.
    trains.ReStoreUsedSkin();
    EXPECT_EQ(sys().userData.gunSkinData["gun4"].CurrentIndex, 2);
  }
}

// The starter offer names its gun and skin; a later pack of the offer overwrites an earlier one.
TEST_F(GunTrialTest, StarterPackSetsTheTrialGunAndSkin) {
  Serve<ConfigWeapon>(kWeaponKey, {Gun(4, 2, 1, 0, 10), Gun(9, 2, 1, 0, 10)});
  ConfigManager& registry = ConfigManager::instance();
  // "Starter Pack" is the second row, position 1, so the packs with promoType "1", the first and
  // the third, belong to it. The middle pack belongs to the other offer.
  registry.configRecommend_Starter_FUser(hm::test::MakeTable<ConfigRecommend>({{{"name", "Other"}}, {{"name", "Starter Pack"}}}));
  registry.configRecommendPack_Starter_FUser(hm::test::MakeTable<ConfigRecommendPack>(
      {{{"promoType", "1"}}, {{"promoType", "0"}}, {{"promoType", "1"}}}));
  registry.configRecommendPackItem_Starter_FUser(hm::test::MakeTable<ConfigRecommendPackItem>(
      {{{"packID", "0"}, {"type", "GEM"}, {"item", "gem"}},
       {{"packID", "0"}, {"type", "GUN"}, {"item", "gun9"}},
       {{"packID", "1"}, {"type", "GUN"}, {"item", "gun4"}},
       {{"packID", "2"}, {"type", "SKIN"}, {"item", "gun4"}, {"icon", "gun4_3"}}}));
  // Pack 0 names gun 9, then pack 2 replaces it with gun 4 through its SKIN item. The skin index 3
  // is the number after the underscore in "gun4_3".
  trains.GetGunTrialInStarterPack();
  EXPECT_EQ(GunTrainManager::TrialGunIDOnStarterPack, 4);
  EXPECT_EQ(GunTrainManager::TrialSkinIndexOnStarterPack, 3);
}

TEST_F(GunTrialTest, StarterSkinIsTriedWhileItsOfferIsOpenAndTheSkinNotOwned) {
  Serve<ConfigWeapon>(kWeaponKey, {Gun(4, 2, 1, 0, 10)});
  // The lifetime is in seconds: 3600 is one hour, so an offer opened 30 minutes ago is still open
  // and one opened two hours ago is not.
  ConfigManager::instance().configRecommend_Starter_FUser(
      hm::test::MakeTable<ConfigRecommend>({{{"name", "Starter Pack"}, {"lifeTime_", "3600"}}}));
  auto& data = sys().userData;
  data.TrialAK47 = true;
  data.lastTimeOpenPromoPack = hm::Clock::LocalTicks() - 30 * hm::kTicksPerMinute;
  EXPECT_TRUE(trains.ShouldTrialSkinOnStarterPack());
  data.lastTimeOpenPromoPack = hm::Clock::LocalTicks() - 2 * hm::kTicksPerHour;
  EXPECT_FALSE(trains.ShouldTrialSkinOnStarterPack()) << "the offer has closed";
  // Opens the offer again, so that the last refusal can only come from the flag.
  data.lastTimeOpenPromoPack = hm::Clock::LocalTicks();
  data.TrialAK47 = false;
  EXPECT_FALSE(trains.ShouldTrialSkinOnStarterPack());
}

TEST_F(GunTrialTest, NoReloadTrialOnlyWithoutSaleTrialOrHeldBoost) {
  auto& data = sys().userData;
  // Starts from a state that allows the trial, then breaks one condition at a time and puts it
  // back before the next, so each refusal has a single cause. For idBoostSale, -1 means that
  // nothing is on sale.
  data.MissionTrialId = 0;
  data.idBoostSale = -1;
  data.TrialAK47 = true;
  data.inventoryBoostItem.clear();
  data.inventoryBoostItemTimeOfPlay.clear();
  EXPECT_TRUE(trains.CanTrialNoReload(false));
  EXPECT_FALSE(trains.CanTrialNoReload(true)) << "the skin trial is on";
  data.idBoostSale = 1;
  EXPECT_FALSE(trains.CanTrialNoReload(false));
  data.idBoostSale = -1;
  data.MissionTrialId = 8;
  EXPECT_FALSE(trains.CanTrialNoReload(false));
  data.MissionTrialId = 0;
  data.inventoryBoostItem[1] = 1;
  EXPECT_FALSE(trains.CanTrialNoReload(false));
}

TEST_F(GunTrialTest, TrialRowsAreCachedAndGunsToTryFollowTheBestOwned) {
  Serve<ConfigGunTrainBattle>(kGunTrainBattles, {Battle(30, 1, {{"type", "T"}}), Battle(31, 1, {{"type", "N"}})});
  EXPECT_TRUE(trains.IsGunTrainMission(MisssionInfo{30, 0, 1}));
  EXPECT_FALSE(trains.IsGunTrainMission(MisssionInfo{31, 0, 1}));
  EXPECT_FALSE(trains.IsGunTrainMission(MisssionInfo{99, 0, 1}));
  // Row 30 was already looked up above, so it is still found after the table is emptied. The
  // lookup has to come before this line.
  Serve<ConfigGunTrainBattle>(kGunTrainBattles, {});
  EXPECT_NE(trains.GetConfigGunTrainByID(30), nullptr) << "kept in the cache";

  std::vector<Cells> guns;
  // Order in the table, not the id, gives a gun its position, counted from 0. Guns 17 and 18 stand
  // at 7 and 8, which puts gun 9 at position 9.
  for (const int id : {1, 2, 4, 5, 6, 7, 8, 17, 18, 9, 10, 11, 12}) guns.push_back(Gun(id, 1, 1, 0, 10));
  Serve<ConfigWeapon>(kWeaponKey, guns);
  sys().userData.inventory.clear();
  sys().InventoryUpdate(1, 0);
  // Nothing owned past gun 4: positions 2..6.
  EXPECT_EQ(trains.GetListGunCanTrial(), (std::vector<std::int32_t>{4, 5, 6, 7, 8}));
  sys().InventoryUpdate(9, 0);  // position 9: up to 13, the sniper and crossbow left out
  // The window begins at gun 4 and ends four places past the best owned position: 9 + 4 = 13,
  // beyond the last row at 12. Gun 9 itself is missing because it is owned.
  EXPECT_EQ(trains.GetListGunCanTrial(), (std::vector<std::int32_t>{4, 5, 6, 7, 8, 10, 11, 12}));
}

}  // namespace
}  // namespace VIrizuzu::test
