// The requirement warning on real gun tables: display units, the medal-free part levels, the
// better and recommended guns, the best part to upgrade and the buttons into the shop.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/map/entry/BattleRequireWarning.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/config/ConfigGunParts.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shop/ControlWeaponStats.h"
#include "tests/game/profile/GunTestTables.h"

namespace VIrizuzu::test {
namespace {

using T = BattleRequirementType;
using S = BattleRequirementStatus;
using R = BattleRequirement;
using P = GunPartType;

TEST(ShopDisplayUnits, RoundToTwoDecimalsHalvesToEven) {
  struct Case {
    float raw;
    float accuracy;
    float fireRate;
  };
  for (const Case& c : {Case{2.0f, 67.0f, 500.0f}, Case{0.25f, 69.62f, 4000.0f}, Case{0.75f, 68.88f, 1333.33f},
                        Case{8000.0f, -11930.0f, 0.12f}}) {
    SCOPED_TRACE(c.raw);
    EXPECT_FLOAT_EQ(ControlWeaponStats::GetAccuracyValue(c.raw), c.accuracy);
    EXPECT_FLOAT_EQ(ControlWeaponStats::GetFirerateValue(c.raw), c.fireRate);
  }
  EXPECT_EQ(ControlWeaponStats::GetFirerateValue(0.0f), 0.0f) << "a zero in the table is no endless fire rate";
}

// Answers requirement queries from a map the tests fill and records each shop call, so a test can
// check what a button opened and with which arguments.
struct Region : EntryRegionServices {
  std::map<std::int32_t, std::vector<R>> byGun;  // -1: the equipped gun
  std::vector<std::pair<std::int32_t, bool>> shops;
  std::vector<std::int32_t> tabs;
  std::vector<std::vector<R>> upgrades;
  int fromMap = 0;
  std::int32_t RegionId() const override { return 2; }
  // Only the gun selects the list. A gun without an entry gets an empty list, which counts as
  // passing everything, so a gun that should fail needs an entry of its own.
  std::vector<R> GetRequirement(std::int32_t, std::int32_t, std::int32_t gun) const override {
    const auto it = byGun.find(gun);
    return it == byGun.end() ? std::vector<R>{} : it->second;
  }
  void OpenShop(std::int32_t gun, bool recommend, bool) override { shops.emplace_back(gun, recommend); }
  void OpenShopFromMap() override { ++fromMap; }
  void OpenShopGunTab(std::int32_t kind) override { tabs.push_back(kind); }
  void OpenUpgradePart(const std::vector<R>& r) override { upgrades.push_back(r); }
};

// Rifles 10 (40 damage, clip 20, owned, slot 0) and 11 (60, owned) of region 2, rifle 12 of region 3
// (90, not owned), rifle 14 of region 1 (owned) and shotguns 13 (owned) and 15 (region 3, plain).
// Gun 10's body adds 5 damage at levels 1 and 2 (cash 100 each) and needs a medal at 3; its
// magazine adds 10 clip at level 1 for cash 500; its other parts have no rows.
class RequireStatsTest : public InventoryFixture {
 protected:
  // The guns must be in the tables and in the inventory before a test sets part levels or asks for
  // a better gun. Guns 12 and 15 are left out of the inventory on purpose.
  RequireStatsTest() {
    std::vector<Cells> weapons, combat;
    for (const auto& [id, region, kind, damage] :
         std::vector<std::tuple<int, int, int, int>>{{10, 2, 1, 40}, {11, 2, 1, 60}, {12, 3, 1, 90}, {14, 1, 1, 99},
                                                     {13, 2, 2, 50}, {15, 3, 2, 70}}) {
      weapons.push_back(WeaponRow(id, region, "G" + std::to_string(id), kind));
      // Clip, fire rate and radius are the same for each gun, so damage is the only combat stat
      // that ranks them.
      combat.push_back(CombatRow(id, {{"damage", std::to_string(damage)}, {"maxClip", "20"}, {"fireRate", "100"},
                                      {"radius", "4"}}));
    }
    ServeWeapons(weapons);
    ServeCombat(combat);
    ServeParts({PartRow(10, P::Body, 1, {{"damage", "5"}, {"cash", "100"}}),
                PartRow(10, P::Body, 2, {{"damage", "5"}, {"cash", "100"}}),
                PartRow(10, P::Body, 3, {{"damage", "5"}, {"medal", "1"}}),
                PartRow(10, P::Magazine, 1, {{"mag_size", "10"}, {"cash", "500"}})});
    for (const int id : {10, 11, 14, 13}) sys().InventoryUpdate(id, 0);
    sys().userData.equipedItems[0] = 10;
    EntryRegionServices::Install(&region);
  }
  // Withdraws the pointer to the region member before that member is destroyed.
  ~RequireStatsTest() override { EntryRegionServices::Install(nullptr); }

  // Sets the six part levels of gun 10 at once, with the body third. Gun 10 has to be in the
  // inventory, which the constructor sees to.
  void Levels(std::vector<std::int32_t> levels) { sys().userData.GetInfoGunById(10)->set_part_levels(levels); }

  Region region;
  BattleRequireWarning warning;
};

TEST_F(RequireStatsTest, MedalFreeLevelsBoundTheUpgradeChecks) {
  const auto parts = ConfigManager::instance().configGunParts()->GetPartInfosByGunId(10);
  // The count stops before the first row that asks for a medal, here level 3.
  EXPECT_EQ(parts->NumPartLevelsWithoutMedal(P::Body), 2);
  EXPECT_EQ(parts->NumPartLevelsWithoutMedal(P::Magazine), 1);
  EXPECT_EQ(parts->NumPartLevelsWithoutMedal(P::Grip), 1) << "a part without rows";
  const auto full = BattleRequireWarning::StatsAt(10, BattleRequireWarning::LevelsWithoutMedal(10));
  // The lines below read through the result, so the test has to stop here if there is none.
  ASSERT_TRUE(full);
  // Base 40 plus 5 for each of body levels 1 and 2; the 5 of level 3 needs a medal and is not
  // counted. The clip is 20 + 10 = 30, the radius of 4 shows as 70 - 6 = 64 and the fire rate as
  // 1000 / 100 = 10.
  EXPECT_EQ(full->damage, 50.0f);
  EXPECT_EQ(full->clipSize, 30.0f);
  EXPECT_FLOAT_EQ(full->accuracy, 64.0f);
  EXPECT_FLOAT_EQ(full->fireRate, 10.0f);

  EXPECT_TRUE(BattleRequireWarning::CanUpgradeToMax(10));
  Levels({1, 1, 2, 1, 1, 1});  // every part at its last medal-free level
  EXPECT_FALSE(BattleRequireWarning::CanUpgradeToMax(10));
  EXPECT_FALSE(BattleRequireWarning::CanUpgradeToMax(12)) << "not owned";

  // Probes both sides of the limit: full damage is exactly 50, so asking for 50 passes and 51 does
  // not. The restricted shotgun entry would fail rifle 10 if kinds were compared.
  for (const auto& [damage, passes] : {std::pair{50.0f, true}, std::pair{51.0f, false}}) {
    region.byGun[-1] = {{T::Gun_ShotGun, S::Retricted, 0}, {T::Pow_Damage, S::Warning, damage}};
    warning.GetRequirements(1, 0);
    EXPECT_EQ(warning.CanUpgradeToPass(10), passes) << damage << " (gun kinds are not checked)";
  }
}

TEST_F(RequireStatsTest, BestPartReachesTheRequirementElseIsAmmo) {
  // One upgrade step is compared with the list. The body goes from 40 to 45 damage, short of 50,
  // while the magazine goes from 20 to 30 clip and meets its entry, so it wins although it costs
  // 500 against 100.
  region.byGun[-1] = {{T::Pow_Damage, S::Warning, 50}, {T::Pow_Clipsize, S::Warning, 30}};
  // The body is cheaper and raises the damage, but only the magazine reaches what is asked.
  EXPECT_EQ(warning.GetBestPartToUpgrade(10), P::Magazine);
  // Now the body's 45 falls short of 60 and the magazine raises nothing that is asked, which
  // leaves the body as the only candidate.
  region.byGun[-1] = {{T::Pow_Damage, S::Warning, 60}};
  EXPECT_EQ(warning.GetBestPartToUpgrade(10), P::Body) << "none reaches: the cheapest that raises it";
  // The next body level would need a medal, so no step remains and the answer falls back to Ammo.
  Levels({1, 1, 2, 1, 1, 1});
  EXPECT_EQ(warning.GetBestPartToUpgrade(10), P::Ammo) << "nothing left below the medals";
  EXPECT_EQ(warning.GetBestPartToUpgrade(12), P::Ammo) << "a gun without part rows";
}

TEST_F(RequireStatsTest, BetterGunIsTheFirstOwnedOfTheKindThatPasses) {
  // The rifle entry has passed, yet it still tells the warning which kind of gun to search for.
  region.byGun[-1] = {{T::Gun_Riffle, S::Pass, 0}, {T::Pow_Damage, S::Retricted, 80}};
  warning.GetRequirements(1, 0);
  ASSERT_EQ(warning.gunType, BattleRequireWarning::GunKind::Riffle);
  // Owned rifles from region 2 on, strongest first: 11, then 10; none passes, so the first.
  region.byGun[10] = region.byGun[11] = {{T::Pow_Damage, S::Retricted, 80}};
  // Gun 14 has the highest damage of the owned rifles but is of region 1, below the current region
  // 2, and gun 12 is not owned. That leaves 11 with 60 and 10 with 40.
  EXPECT_EQ(warning.GetBetterGunId(), 11);
  // Gun 11 keeps its failing entry, so the search has to go past it to reach gun 10.
  region.byGun[10] = {{T::Gun_Riffle, S::Pass, 0}};
  EXPECT_EQ(warning.GetBetterGunId(), 10) << "the first whose requirements all pass";
  EXPECT_EQ(warning.GetRecommendGunId(), 10);

  warning.gunType = BattleRequireWarning::GunKind::ShotGun;
  // With nothing owned there is no better gun, and the recommendation turns to the shop, where
  // shotgun 13 of region 2 comes before 15 of region 3.
  sys().userData.inventory.clear();
  EXPECT_EQ(warning.GetBetterGunId(), -1);
  EXPECT_EQ(warning.GetRecommendGunId(), 13) << "the shop's plain shotgun of the lowest region from here";
}

TEST_F(RequireStatsTest, ShowPicksTheGroupAndTheButtonsOpenTheShop) {
  // Damage 50 is just what gun 10 reaches without medals, so the warning can be cured by
  // upgrading. The passed rifle entry is dropped, which leaves one requirement.
  region.byGun[-1] = {{T::Gun_Riffle, S::Pass, 0}, {T::Pow_Damage, S::Warning, 50}};
  warning.Show();
  EXPECT_EQ(warning.shownGroup, BattleRequireWarning::Group::WarningPower_CanUpgrade);
  ASSERT_EQ(warning.requirements.size(), 1u);
  warning.OnUpgradeClick();
  ASSERT_EQ(region.upgrades.size(), 1u);
  EXPECT_EQ(region.upgrades[0].size(), 1u);
  warning.OnShopClick();
  // The upgrade button opened the shop too, before the shop button did, hence two entries.
  ASSERT_EQ(region.shops.size(), 2u);
  EXPECT_EQ(region.shops[0], std::pair(10, false)) << "the upgrade opens on the equipped gun";
  EXPECT_EQ(region.shops[1], std::pair(11, true)) << "the recommended gun with its text";

  // Even fully upgraded, gun 10 stops at 50. Gun 11 has no entry in the map, so it passes and is
  // offered as the better gun.
  region.byGun[-1] = {{T::Pow_Damage, S::Retricted, 99}};
  warning.Show();
  EXPECT_EQ(warning.shownGroup, BattleRequireWarning::Group::RestrictGun_HaveBetterGun) << "out of reach even upgraded";
  warning.OnEquipClick();
  EXPECT_EQ(*sys().userData.equipedItems.find(0), 11);

  sys().userData.inventory.clear();
  warning.gunType = BattleRequireWarning::GunKind::Riffle;
  // The only rifle left in the table is of region 1, below the current region 2, so the shop has
  // none to recommend.
  ServeWeapons({WeaponRow(10, 1, "G10", 1)});
  warning.OnShopClick();
  EXPECT_EQ(region.fromMap, 1) << "no rifle to recommend: the shop as from the map, on the rifle tab";
  // Kind 1 is the rifle kind used for the weapon rows of the fixture.
  EXPECT_EQ(region.tabs, std::vector<std::int32_t>{1});
}

}  // namespace
}  // namespace VIrizuzu::test
