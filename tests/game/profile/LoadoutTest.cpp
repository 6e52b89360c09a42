// The gun of the coming battle for every mission type, the tutorial's lent gun, the equip slots,
// the worn-armour correction and the free loot-box day.
#include <optional>
#include <vector>

#include "game/config/ConfigBattle.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/GLootBoxConfig.h"
#include "game/map/RegionManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/profile/GunTestTables.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// Guns 1, 5, 17, 18, 25 and 30 deal 10, 50, 170, 180, 250 and 300; each part level adds 1 damage.
// Guns 1, 17 and 18 have one level per part, 25 and 30 two levels of muzzle. The player owns gun 5
// (muzzle at 2) in slot 0; slot 1 holds gun 30, not owned. Training battle 30 suggests gun 30.
class LoadoutTest : public InventoryFixture {
 protected:
  LoadoutTest() {
    std::vector<Cells> weapons, combat, parts;
    for (int id : {1, 5, 17, 18, 25, 30}) {
      weapons.push_back(WeaponRow(id, 1, "G" + std::to_string(id)));
      combat.push_back(CombatRow(id, {{"damage", std::to_string(id == 1 ? 10 : id * 10)}, {"maxClip", "30"}}));
    }
    for (int id : {1, 17, 18}) {
      for (int p = 0; p < InfoGun::PART_COUNT; ++p) parts.push_back(PartRow(id, GunPartType(p), 1, {{"damage", "1"}}));
    }
    for (int id : {5, 25, 30}) {
      parts.push_back(PartRow(id, GunPartType::Muzzle, 1, {{"damage", "1"}}));
      parts.push_back(PartRow(id, GunPartType::Muzzle, 2, {{"damage", "2"}}));
    }
    ServeWeapons(weapons);
    ServeCombat(combat);
    ServeParts(parts);
    UseTable("configbattleguntrial", hm::test::MakeTable<ConfigGunTrainBattle>(
                                         {{{"battleInfoID", "30"}, {"suggestGun", "30"}, {"type", "T"}}}));
    UseTable("configchallengemode", hm::test::MakeTable<ConfigChallengeMode>(
                                        {{{"ID", "4"}, {"gunid", "5"}, {"battleid", "9"}}}));
    sys().userData.setGuns({});
    sys().InventoryUpdate(5, 0);
    const std::vector<std::int32_t> levels{2, 0, 0, 0, 0, 0};
    sys().userData.GetInfoGunById(5)->set_part_levels(levels);
    sys().userData.equipedItems[0] = 5;
    sys().userData.equipedItems[1] = 30;
    sys().userData.MissionTrialId = 30;
    sys().curChallengeSelect = 4;
  }
  std::optional<int> Damage(int slot) {
    const auto gun = sys().GetCurEquipedGun(slot);
    return gun ? std::optional<int>(gun->damage) : std::nullopt;
  }
};

TEST_F(LoadoutTest, GunOfTheComingBattleForEveryMissionType) {
  struct LoadoutCase {
    const char* name;
    MissionType type;
    int regionKind;
    int slot;
    std::optional<int> damage;
  };
  const LoadoutCase cases[] = {
      {"normal: the slot's gun with its parts", MissionType::Normal, 0, 0, 53},
      {"normal: a slot gun not owned", MissionType::Normal, 0, 1, std::nullopt},
      {"normal: an empty slot", MissionType::Normal, 0, 4, std::nullopt},
      {"endless uses the slots", MissionType::Endless, 0, 0, 53},
      {"training: the suggested gun's row", MissionType::Trial, 0, 0, 300},
      {"training, empty slot: gun 1 at level 1", MissionType::Trial, 0, 4, 16},
      {"challenge: its owned gun", MissionType::Challenge, 0, 1, 53},
      {"sniper: gun 17 at level 1", MissionType::Sniper, 0, 0, 176},
      {"crossbow target", MissionType::CrossbowEventTrialTarget, 0, 0, 186},
      {"crossbow zombie", MissionType::CrossbowEventTrialZombie, 0, 0, 186},
      {"crossbow bullseye", MissionType::CrossbowEventTrialBullseye, 0, 0, 186},
      {"region trial: the trial gun at its top", MissionType::RegionMission, 3, 1, 303},
      {"other region mission: the slot", MissionType::RegionMission, 4, 0, 53},
  };
  for (const LoadoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    sys().missiontype = c.type;
    sys().regionManager().curRegion.curMissionType = static_cast<RegionMissionType>(c.regionKind);
    EXPECT_EQ(Damage(c.slot), c.damage);
  }
  EXPECT_EQ(sys().GetDefaultGun()->damage, 10);
}

TEST_F(LoadoutTest, MissingRowsGiveNoGun) {
  sys().missiontype = MissionType::Challenge;
  sys().userData.inventory.erase(5);
  sys().userData.guns().erase(5);
  EXPECT_EQ(Damage(0), std::nullopt);  // the challenge's gun is not owned
  hm::test::LogCapture log;
  sys().curChallengeSelect = 99;
  EXPECT_EQ(Damage(0), std::nullopt);
  sys().missiontype = MissionType::Trial;
  sys().userData.MissionTrialId = 99;
  EXPECT_EQ(Damage(0), std::nullopt);
}

TEST_F(LoadoutTest, SniperBulletsAreStockedOnceForAPlayerWhoNeverHadThem) {
  sys().missiontype = MissionType::Sniper;
  ASSERT_TRUE(Damage(0));
  EXPECT_EQ(*sys().userData.ammoInventory.find(17), 40);
  sys().userData.ammoInventory[17] = 3;
  ASSERT_TRUE(Damage(0));
  EXPECT_EQ(*sys().userData.ammoInventory.find(17), 3);
}

TEST_F(LoadoutTest, TutorialLendsItsGunAndASkipHoldsForOneCall) {
  sys().userData.curStepStories = {19, 0, 0, 0};  // the first story at its gun-shop step
  sys().missiontype = MissionType::Sniper;
  const auto lent = sys().GetCurEquipedGun(0);
  ASSERT_NE(lent, nullptr);
  EXPECT_EQ(lent->damage, 253);  // gun 25 at its top
  EXPECT_EQ(lent->maxClip, 15);

  sys().userData.curStepStories = {20, 0, 0, 0};
  TutorialManager::isSkipTutorial = true;
  sys().missiontype = MissionType::Normal;
  EXPECT_EQ(Damage(0), 253);
  EXPECT_EQ(Damage(0), 53);
}

TEST_F(LoadoutTest, EquipSlotsAndTheirSwap) {
  auto changes = Count(sys().EquipedItemsChange);
  sys().userData.equipedItems.erase(1);
  sys().isGameResourceChanged = false;
  sys().SwitchItemsEquiped();  // only slot 0 filled
  EXPECT_EQ(*changes, 0);
  EXPECT_EQ(*sys().userData.equipedItems.find(0), 5);

  sys().EquipedItems(1, 17);
  EXPECT_EQ(*changes, 1);
  EXPECT_TRUE(sys().isGameResourceChanged);
  sys().isGameResourceChanged = false;
  sys().SwitchItemsEquiped();
  EXPECT_EQ(*changes, 2);
  EXPECT_EQ(*sys().userData.equipedItems.find(0), 17);
  EXPECT_EQ(*sys().userData.equipedItems.find(1), 5);
  EXPECT_FALSE(sys().isGameResourceChanged);

  sys().EquipedPVPItems(0, 18);
  EXPECT_EQ(*sys().userData.equipedPVPItems.find(0), 18);
  EXPECT_EQ(*changes, 2);
  EXPECT_TRUE(sys().isGameResourceChanged);
}

// Guns 1 and 5 are the table's default guns. However the first story ends, its end fills the
// empty slots with the owned ones in table order; a filled slot keeps its gun, and a story that
// had already ended arms no one again.
TEST_F(LoadoutTest, TheFirstStorysEndPutsTheOwnedDefaultGunsInTheEmptySlots) {
  std::vector<Cells> weapons;
  for (int id : {1, 5, 17}) {
    Cells row = WeaponRow(id, 1, "G" + std::to_string(id));
    row["isDefault"] = id == 17 ? "0" : "1";
    weapons.push_back(row);
  }
  ServeWeapons(weapons);
  struct Case {
    std::vector<std::int32_t> owned;
    std::int32_t slot0, slot1;
    std::int32_t want0, want1;
  };
  const Case cases[] = {
      {{1, 5}, -1, -1, 1, 5},      // a new player: both slots empty
      {{1, 5}, 5, -1, 5, 1},       // a default gun already carried is not carried twice
      {{1, 5, 17}, 17, -1, 17, 1},  // one free slot: the first default gun takes it
      {{5}, -1, -1, 5, -1},        // a default gun not owned is not handed out
  };
  for (const Case& c : cases) {
    sys().userData.inventory.clear();
    for (std::int32_t id : c.owned) sys().InventoryUpdate(id, 0);
    sys().userData.equipedItems[0] = c.slot0;
    sys().userData.equipedItems[1] = c.slot1;
    sys().userData.curStepStories = {6, 0, 0, 0};
    TutorialManager::SkipTutorial();
    EXPECT_EQ(*sys().userData.equipedItems.find(0), c.want0) << c.slot0 << "," << c.slot1;
    EXPECT_EQ(*sys().userData.equipedItems.find(1), c.want1) << c.slot0 << "," << c.slot1;
  }
  sys().userData.equipedItems[0] = -1;
  sys().userData.equipedItems[1] = -1;
  TutorialManager::SkipTutorial();
  EXPECT_EQ(*sys().userData.equipedItems.find(0), -1) << "the story had ended before";
}

TEST_F(LoadoutTest, WornArmourBecomesTheFirstOwnedOneOutsideTheNpcTutorial) {
  sys().FixedWrongEquipWeapon();  // no armour: nothing
  EXPECT_EQ(sys().userData.curArmor, 0);
  sys().userData.armor[7] = InfoArmor{1, 10};
  sys().userData.armor[3] = InfoArmor{1, 10};
  sys().userData.curArmor = 3;
  services.npcTutorial = true;
  sys().FixedWrongEquipWeapon();
  EXPECT_EQ(sys().userData.curArmor, 3);
  services.npcTutorial = false;
  sys().FixedWrongEquipWeapon();
  EXPECT_EQ(sys().userData.curArmor, 7);
}

TEST_F(LoadoutTest, FreeLootBoxDayStartsOver) {
  sys().userData.LootBoxSlots_NextFreeTime[9] = {2, 500};
  UseTable("glootbox", hm::test::MakeTable<GLootBoxConfig>({{{"id", "1"}}}));
  sys().ResetFreeBoxTime();
  EXPECT_TRUE(sys().userData.LootBoxSlots_NextFreeTime.empty());
  UseTable("glootbox", hm::test::MakeTable<GLootBoxConfig>({{{"id", "5"}, {"freePerDay", "1"}},
                                                  {{"id", "3"}, {"freePerDay", "0"}},
                                                  {{"id", "2"}, {"freePerDay", "2"}}}));
  sys().ResetFreeBoxTime();
  ASSERT_EQ(sys().userData.LootBoxSlots_NextFreeTime.size(), 2u);
  EXPECT_EQ(sys().userData.LootBoxSlots_NextFreeTime.begin()->first, 5);
  EXPECT_EQ(*sys().userData.LootBoxSlots_NextFreeTime.find(2), (std::pair<std::int32_t, std::int64_t>{0, 0}));
}

}  // namespace
}  // namespace VIrizuzu::test
