// Mod slots and what equipped mods do: the slot table's start, the saved slot text and its damaged
// pieces, merges into the inventory or an equipped slot, limited stacks, the equip rules, stats by
// the whole level, the world-ops chance roll, the drone of a battle, the trade and the slots sold
// in the store; the slots and the inventory go through a save and a load of the profile.
#include <string>
#include <vector>

#include "game/config/ConfigGear.h"
#include "game/framework/GameTypes.h"
#include "game/map/RegionManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/profile/mods/ModManager.h"
#include "game/shop/mods/ModItem.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// Mods 1 and 2 share a type; 3 is limited-time; 4 has no stats; 11 is the drone; 12 always fires
// and 13 never.
constexpr std::string_view kMods =
    "Id\tNameId\tDesId\tType\tCategory\tMaxLevel\tstrBaseStat\tstrUpgradeStat\ticonName\tnone\n"
    "1\t0\t0\t1\t1\t5\t10|4\t2|1\tmod_a\t\n"
    "2\t0\t0\t1\t1\t5\t10\t2\tmod_b\t\n"
    "3\t0\t0\t8\t2\t3\t20\t5\tmod_c\t\n"
    "4\t0\t0\t3\t1\t5\tx\ty\tmod_d\t\n"
    "11\t0\t0\t11\t1\t3\t1\t0\tmod_drone\t\n"
    "12\t0\t0\t5\t1\t5\t100\t0\tmod_sure\t\n"
    "13\t0\t0\t6\t1\t5\t0\t0\tmod_never\t\n";
// Slot 0 is open, 1 sold for gold, 2 by gear points, 3 and 4 in the store.
constexpr std::string_view kSlots =
    "Id\tunlockbygold\tunlockbygear\tunlockbypaying\tdefaultPayPrice\n"
    "1\t0\t0\t0\t\n2\t50\t0\t0\t\n3\t0\t120\t0\t\n4\t0\t0\t30\t$1\n5\t0\t0\t30\t$1\n";
// A traded copy pays by its level: 100 points at level 1, 150 at level 2, and the level 2 row also
// serves higher levels.
constexpr std::string_view kTrade = "Level\tPoint\n1\t100\n2\t150\n";
// Of these columns, the stats read back are damage and then clip size, so level 2 gives 40 and 12.
constexpr std::string_view kDrones =
    "id\tlevel\tidleTime\tmoveTime\tbulletsPerMove\tclipSize\tdamage\treloadTime\tmoveSpeed\tRadaRange\tAttackRange\n"
    "11\t1\t0\t0\t0\t10\t30\t0\t0\t0\t0\n11\t2\t0\t0\t0\t12\t40\t0\t0\t0\t0\n";

// ModManager is a single shared instance, so whatever one test puts into it would be seen by the
// next. The constructor therefore rebuilds the inventory and the slots, and the destructor empties
// them.
class ModSlotTest : public ProfileFixture {
 protected:
  ModSlotTest() {
    UseTableText<ConfigMod>("configmod", kMods);
    UseTableText<ConfigModSlot>("configmodslot", kSlots);
    UseTableText<ConfigModTrade>("configmodtrade", kTrade);
    UseTableText<ConfigModDrone>("configmoddrone", kDrones);
    mods.modInventoryData.clear();
    // Must follow the tables: with no saved text, the number of slots and their starting status
    // come from the slot table.
    mods.InitSlot({});
  }
  ~ModSlotTest() override {
    mods.modInventoryData.clear();
    mods.modSlots.clear();
    // -1 means that no slot is waiting for a store payment.
    mods.slotAwaitingPayment = -1;
  }

  // A world-ops battle needs both values, the region mission type and the region's own mission
  // kind, so both are switched together.
  void WorldOps(bool on) {
    sys().missiontype = on ? MissionType::RegionMission : MissionType::Normal;
    sys().regionManager().curRegion.curMissionType = on ? RegionMissionType::WorldOps : RegionMissionType::Main;
  }
  ModSlot& Slot(std::size_t i) { return mods.modSlots.at(i); }
  // Writes the slot directly, past EquipMod. It ignores locks, the one-per-type rule and the
  // inventory, so a test can fill slots 1 to 3, which the table starts locked.
  void Equip(std::size_t slot, std::int32_t modid, float level) {
    Slot(slot).slotstatus = SlotStatus::Equip;
    Slot(slot).modid = modid;
    Slot(slot).modlevel = level;
  }

  ModManager& mods = ModManager::Instance();
};

TEST_F(ModSlotTest, SlotTextFormsAndTheTablesStart) {
  // A saved piece reads status, slot index, mod id, level and remaining time, with status 0 for
  // locked, 1 for empty and 2 for equipped. An empty slot is written with mod 0 and level 1.
  ASSERT_EQ(mods.modSlots.size(), 5u);
  EXPECT_EQ(mods.SlotToString(), "1:0:0:1:0:|0:1:0:1:0:|0:2:0:1:0:|0:3:0:1:0:|0:4:0:1:0:|")
      << "only a slot without a price starts open";

  // Saved: slot 0 holds mod 5 at 2.3, slot 1 was opened, a saved lock keeps the table's status,
  // and entries past the table's slots are ignored.
  mods.InitSlot("2:0:5:2.3:77:|1:1:0:1:0:|0:2:0:1:0:|1:3:0:1:0:|0:4:0:1:0:|2:5:1:1:0:|2:6:1:1:0:|");
  EXPECT_EQ(mods.SlotToString(), "2:0:5:2.3:77:|1:1:0:1:0:|0:2:0:1:0:|1:3:0:1:0:|0:4:0:1:0:|");
  EXPECT_EQ(Slot(0).remainingtime, 77);
}

TEST_F(ModSlotTest, DamagedSlotPiecesAreLoggedAndTheRestKeepTheirPlaces) {
  struct Case {
    const char* piece;
  };
  // In turn: too few fields, a mod id that is no number, an unknown status, a level that is not a
  // number, and a fractional remaining time.
  for (const Case& c : {Case{"2:0:5:"}, Case{"2:0:x:1:0:"}, Case{"7:0:5:1:0:"}, Case{"2:0:5:nan:0:"},
                        Case{"2:0:5:1:0.5:"}}) {
    // A new capture for every piece, so a message logged for an earlier one cannot satisfy the
    // check.
    hm::test::LogCapture log;
    mods.InitSlot(std::string(c.piece) + "|2:1:7:3:0:|");
    EXPECT_TRUE(log.Contains("unreadable saved mod slot")) << c.piece;
    EXPECT_EQ(Slot(0).slotstatus, SlotStatus::Empty) << c.piece << ": the table's status stays";
    EXPECT_EQ(Slot(1).modid, 7) << c.piece << ": the next piece still reaches slot 1";
    // The damaged piece is dropped from the result instead of leaving a gap. The good one still
    // reaches slot 1 because the slot index is read from the piece itself, not from its place in
    // the list.
    EXPECT_EQ(ModManager::SlotFromString(std::string(c.piece) + "|2:1:7:3:0:|").size(), 1u) << c.piece;
  }
}

TEST_F(ModSlotTest, ReceivedCopiesMergeIntoTheInventoryOrTheEquippedSlot) {
  struct Case {
    const char* what;
    float inventory;  // 0: none
    float slot;       // 0: not equipped
    std::int32_t arriving;
    float inventoryAfter, slotAfter;
    std::size_t entries;
  };
  // A further level 1 copy is worth less the higher the mod stands: it adds 1 at level 1, 0.3 at
  // level 2 and about 0.209 at 2.3. The order does not matter, as 1 into 2 and 2 into 1 both give
  // 2.3.
  const Case cases[] = {
      {"new copy", 0, 0, 1, 1.0f, 0, 1},
      {"1 and 1", 1, 0, 1, 2.0f, 0, 1},
      {"1 into 2", 2, 0, 1, 2.3f, 0, 1},
      {"2 into 1", 1, 0, 2, 2.3f, 0, 1},
      {"1 into 2.3", 2.3f, 0, 1, 2.509053f, 0, 1},
      {"into the slot", 0, 2, 1, 0, 2.3f, 0},
      {"the inventory first", 1, 2, 1, 2.0f, 2.0f, 1},
  };
  for (const Case& c : cases) {
    mods.modInventoryData.clear();
    mods.InitSlot({});
    if (c.inventory > 0) mods.modInventoryData.push_back({1, c.inventory, false, 1});
    if (c.slot > 0) Equip(0, 1, c.slot);
    mods.ReceiveMod(1, c.arriving);
    ASSERT_EQ(mods.modInventoryData.size(), c.entries) << c.what;
    // When the copy went into the slot the inventory stays empty, and there is no first entry to
    // read.
    if (c.entries) {
      EXPECT_NEAR(mods.modInventoryData[0].level, c.inventoryAfter, 1e-5f) << c.what;
    }
    if (c.slot > 0) {
      EXPECT_NEAR(Slot(0).modlevel, c.slotAfter, 1e-5f) << c.what;
      // The slot is marked as upgraded only when it took the copy. With a copy in the inventory as
      // well, that one merges and the slot keeps its level and mark.
      EXPECT_EQ(Slot(0).isupgrade, c.inventory == 0) << c.what;
    }
  }
}

TEST_F(ModSlotTest, EquipRulesAndLimitedStacks) {
  // Limited-time copies do not merge into a higher level. They stack by mod and level, so levels 1
  // and 2 give two entries.
  mods.ReceiveMod(3, 1);
  mods.ReceiveMod(3, 2);
  ASSERT_EQ(mods.modInventoryData.size(), 2u) << "a level 2 copy makes its own stack";
  mods.ReceiveMod(1, 1);
  mods.ReceiveMod(2, 1);

  // EquipMod returns the index of the slot it filled, or -1. Slot 0 is the only one open at the
  // start, so the next attempt has nowhere to go.
  EXPECT_EQ(mods.EquipMod(mods.modInventoryData[0]), 0) << "the last copy of the level 1 stack";
  EXPECT_EQ(mods.GetLimitedTimeModInInventory(3, 1), nullptr) << "the emptied stack is gone";
  EXPECT_EQ(mods.EquipMod(*mods.GetUpgradeableModInInventory(1)), -1) << "no free slot left";

  // Opened by hand, to leave the unlock rules out of this test.
  Slot(1).slotstatus = SlotStatus::Empty;
  EXPECT_EQ(mods.EquipMod(*mods.GetUpgradeableModInInventory(1)), 1);
  EXPECT_EQ(mods.EquipMod(*mods.GetUpgradeableModInInventory(2)), -1) << "one mod per type";
  EXPECT_TRUE(mods.HaveEquipModWithType(1));
  // Listed in slot order: mod 3 in slot 0 has type 8, mod 1 in slot 1 has type 1.
  EXPECT_EQ(mods.EquippedModTypes(), (std::vector<std::int32_t>{8, 1}));

  // Taken off: the upgradeable mod returns, the limited-time copy is lost.
  ASSERT_TRUE(mods.UnEquipMod(Slot(1)));
  ASSERT_TRUE(mods.UnEquipMod(Slot(0)));
  EXPECT_FALSE(mods.UnEquipMod(Slot(0))) << "nothing equipped";
  EXPECT_NE(mods.GetUpgradeableModInInventory(1), nullptr);
  EXPECT_EQ(mods.GetLimitedTimeModInInventory(3, 1), nullptr);
  // Both slots return to empty, not to locked, although the table starts slot 1 locked.
  EXPECT_EQ(mods.SlotToString().substr(0, 20), "1:0:0:1:0:|1:1:0:1:0");
}

TEST_F(ModSlotTest, StatsCountTheWholeLevelOnly) {
  // Level 2.9 counts as 2, one step above the base: 10 + 2 = 12 and 4 + 1 = 5. At level 1 the base
  // values stand alone.
  EXPECT_EQ(ModManager::GetModStats(1, 2.9f), (std::vector<float>{12.0f, 5.0f}));
  EXPECT_EQ(ModManager::GetModStats(1, 1.0f), (std::vector<float>{10.0f, 4.0f}));
  EXPECT_TRUE(ModManager::GetModStats(99, 2.0f).empty());
  EXPECT_EQ(ModManager::GetDroneStats(11, 2), (std::vector<float>{40.0f, 12.0f}));
  EXPECT_EQ(ModManager::GetDroneStats(11, 9), (std::vector<float>{40.0f, 12.0f})) << "the highest level's row";

  Equip(0, 11, 2.9f);
  // The last argument of the query below asks for a world-ops battle, so without this the drone
  // would not be reported.
  WorldOps(true);
  std::int32_t id = 0, level = 0;
  ASSERT_TRUE(mods.IsEquipModAndGetModInfo(static_cast<std::int32_t>(ModType::Companion), id, level, true));
  EXPECT_EQ(level, 2) << "the drone table is read at level 2";
}

TEST_F(ModSlotTest, ChanceRollsOnlyInWorldOps) {
  Equip(0, 12, 1);  // type 5, 100 %
  Equip(1, 13, 1);  // type 6, 0 %
  Equip(2, 4, 3);   // type 3, no stats
  Equip(3, 1, 2.9f);  // type 1, two stats

  WorldOps(true);
  // The roll is random, so one pass would prove little; a chance of 0 must fail and a chance of
  // 100 must succeed every time.
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(mods.IsActiveMod(5, true));
    EXPECT_FALSE(mods.IsActiveMod(6, true));
    EXPECT_FALSE(mods.IsActiveMod(3, true)) << "a mod without stats never fires";
  }
  EXPECT_FLOAT_EQ(mods.GetActiveModStat(5, true), 100.0f);
  EXPECT_FLOAT_EQ(mods.GetActiveModStat(3, true), 0.0f);
  // Mod 1 stands at 2.9, so its stats are 12 and 5. The last argument is the zero-based index of
  // the stat, and an index past the end gives 0.
  EXPECT_FLOAT_EQ(mods.GetActiveModStat(1, true, 1), 5.0f) << "the second stat, as the DNA mods pay";
  EXPECT_FLOAT_EQ(mods.GetActiveModStat(1, true, 2), 0.0f) << "past the mod's stats";
  std::vector<float> stats;
  EXPECT_FALSE(mods.IsActiveMod(6, stats, true));
  EXPECT_EQ(stats, (std::vector<float>{0.0f})) << "the stats come back also when the roll fails";
  EXPECT_FLOAT_EQ(ProfileView::Current().ActiveModStat(5, true), 100.0f) << "the tables' view reads the manager";

  // From here the flag makes the difference: true demands a world-ops battle, false skips that
  // test and goes straight to the mod.
  WorldOps(false);
  EXPECT_FALSE(mods.IsActiveMod(5, true));
  EXPECT_FLOAT_EQ(mods.GetActiveModStat(5, true), 0.0f);
  EXPECT_TRUE(mods.IsActiveMod(5, false)) << "the world-ops result asks without the test";
  // Only the mission type is switched back; the region's kind is still Main, and one of the two is
  // not enough.
  sys().missiontype = MissionType::RegionMission;
  EXPECT_FALSE(ModManager::IsWorldOpsBattle()) << "a region mission of another kind";
}

TEST_F(ModSlotTest, DroneOfANormalBattleAndTheTrade) {
  EXPECT_FALSE(mods.GetDroneUsingInBattle(11));
  Equip(0, 11, 2);
  ASSERT_TRUE(mods.GetDroneUsingInBattle(11));
  EXPECT_FLOAT_EQ(mods.GetDroneUsingInBattle(11)->level, 2.0f) << "from the slot";
  mods.modInventoryData.push_back({11, 1, false, 1});
  EXPECT_FLOAT_EQ(mods.GetDroneUsingInBattle(11)->level, 1.0f) << "the inventory first";
  // The inventory has one entry for the drone, so the second one counted is the copy in slot 0.
  EXPECT_EQ(mods.GetModInInventory(11).size(), 2u);

  auto& user = sys().userData;
  // Builds the indices used below: 0 is the drone, 1 a stack of two level 2 copies, 2 a single
  // level 5 copy.
  mods.ReceiveMod(3, 2);
  mods.ReceiveMod(3, 2);
  mods.ReceiveMod(3, 5);
  EXPECT_FALSE(mods.TradeMod(user, 0, 1)) << "an upgradeable drone is not traded";
  EXPECT_FALSE(mods.TradeMod(user, 1, 3)) << "more copies than the stack holds";
  ASSERT_TRUE(mods.TradeMod(user, 1, 1));
  EXPECT_EQ(user.modTradePoint, 150);
  EXPECT_EQ(mods.modInventoryData[1].amount, 1);
  // Level 5 is past the trade table, so the level 2 row pays another 150 on top of the first.
  ASSERT_TRUE(mods.TradeMod(user, 2, 1));
  EXPECT_EQ(user.modTradePoint, 300) << "a level past the table trades for its last row";
  ASSERT_EQ(mods.modInventoryData.size(), 2u) << "the emptied stack is gone";

  user.modTradePoint = 299;
  // The drone costs 300 points. One point short, the claim is refused and the drone's level is
  // unchanged.
  EXPECT_FALSE(mods.ClaimTradeDrone(user));
  EXPECT_FLOAT_EQ(mods.modInventoryData[0].level, 1.0f);
  user.modTradePoint = 300;
  ASSERT_TRUE(mods.ClaimTradeDrone(user));
  EXPECT_EQ(user.modTradePoint, 0);
  EXPECT_FLOAT_EQ(mods.modInventoryData[0].level, 2.0f) << "the claimed drone merges like any received mod";
}

TEST_F(ModSlotTest, SlotsOpenByGearPointsAndByTheStore) {
  EXPECT_TRUE(mods.UpdateUnlockSlotByGearPoint(119).empty());
  // The answer lists zero-based slot indices, so the table's third row, priced at 120 points,
  // comes back as 2.
  EXPECT_EQ(mods.UpdateUnlockSlotByGearPoint(120), (std::vector<std::int32_t>{2}));

  EXPECT_FALSE(mods.CanUnlockSlotByPaying(31)) << "no slot is sold as 31";
  // Slots 3 and 4 both sell for 30, so the price alone cannot tell which one was bought; this
  // index decides.
  mods.slotAwaitingPayment = 4;
  ASSERT_TRUE(mods.OnFinishUnlockSlotByPaying(30));
  EXPECT_EQ(Slot(4).slotstatus, SlotStatus::Empty) << "the popup's slot";
  EXPECT_EQ(Slot(3).slotstatus, SlotStatus::Lock);
  // Slot 4 is open by now, so the payment goes to slot 3. Slot 1 is locked and comes earlier, but
  // it is sold for gold and is passed over.
  ASSERT_TRUE(mods.OnFinishUnlockSlotByPaying(30));
  EXPECT_EQ(Slot(3).slotstatus, SlotStatus::Empty) << "else the first locked one";
  hm::test::LogCapture log;
  EXPECT_FALSE(mods.OnFinishUnlockSlotByPaying(30));
  EXPECT_TRUE(log.Contains("no locked mod slot"));
}

TEST_F(ModSlotTest, SlotsAndInventorySurviveASaveAndALoad) {
  mods.ReceiveMod(1, 1);
  mods.ReceiveMod(3, 2);
  mods.ReceiveMod(3, 2);
  ASSERT_EQ(mods.EquipMod(*mods.GetUpgradeableModInInventory(1)), 0);
  mods.ReceiveMod(1, 1);  // merges into the slot
  const std::string slots = mods.SlotToString();
  const std::string inventory = mods.ModInventoryToString();
  // Equipping moved the level 1 copy out of the inventory, so the next copy found only the slot: 1
  // and 1 make level 2.
  EXPECT_EQ(slots.substr(0, 11), "2:0:1:2:0:|");
  AllowSaving();
  sys().isGameResourceChanged = true;
  sys().SaveGame();
  EXPECT_EQ(prefs.GetString("modEquip"), slots);

  // Both are wiped so that the comparison after the load can only pass on what was saved.
  mods.InitSlot({});
  mods.modInventoryData.clear();
  ASSERT_TRUE(sys().LoadGameLocal());
  EXPECT_EQ(mods.SlotToString(), slots);
  EXPECT_EQ(mods.ModInventoryToString(), inventory);

  // A profile without slots does not keep the previous profile's.
  prefs.DeleteKey("modEquip");
  // The slots still hold the mod from the load before, so this load has to reset them to the
  // table's start even though there is no slot text to read.
  ASSERT_TRUE(sys().LoadGameLocal());
  EXPECT_EQ(Slot(0).slotstatus, SlotStatus::Empty);
}

// A mod cell as the loot-box opening and the inventory show it: the level, the kind's backdrop
// (none for a drone), the count of a limited-time stack, and the new or upgraded mark until touched.
TEST_F(ModSlotTest, ModCellShowsTheKindTheCountAndTheMarks) {
  // One cell is reused for all the displays below, so each also checks that nothing is left over
  // from the one before.
  hm::SceneObject* root = harness.Create("cell");
  ModItem* cell = root->AddComponent<ModItem>();
  const auto child = [&](const char* name) { return harness.Create(name, root->transform()); };
  cell->bgType = child("bg")->AddComponent<hm::UISprite>();
  cell->iconMod = child("icon")->AddComponent<hm::UISprite>();
  cell->lbLevel = child("level")->AddComponent<hm::UILabel>();
  cell->lbNum = child("num")->AddComponent<hm::UILabel>();
  cell->goStatus = child("status");
  cell->goStatusUpgraded = child("upgraded");
  cell->goStatusNewUpgradable = child("newUpgradeable");
  cell->goStatusNewLimitedTime = child("newLimited");

  cell->ShowInLootBox(3, 2);
  EXPECT_EQ(cell->lbLevel->text(), "Lv 2");
  EXPECT_EQ(cell->bgType->spriteName(), "LimitedTime");
  EXPECT_EQ(cell->lbNum->text(), "") << "the box shows no count";
  EXPECT_FALSE(cell->goStatus->activeSelf());
  cell->ShowInLootBox(11, 1);
  EXPECT_FALSE(cell->bgType->sceneObject()->activeSelf()) << "a drone has no backdrop";

  cell->Init({3, 2.6f, true, 4, ModInventory::ModStatus::newMod}, ModItem::ModItemDisplayFrom::Inventory);
  EXPECT_EQ(cell->lbLevel->text(), "Lv 2");
  EXPECT_EQ(cell->lbNum->text(), "x4");
  // The drone switched the backdrop off, so Init has to switch it on again for a mod that has one.
  EXPECT_TRUE(cell->bgType->sceneObject()->activeSelf());
  // The new mark depends on the kind: a limited-time mod lights its own mark and leaves the
  // upgradeable one dark.
  EXPECT_TRUE(cell->goStatusNewLimitedTime->activeSelf());
  EXPECT_FALSE(cell->goStatusNewUpgradable->activeSelf());
  cell->ChangeStatus();
  EXPECT_FALSE(cell->goStatus->activeSelf()) << "touched";

  cell->Init({1, 2.3f, false, 1, ModInventory::ModStatus::upgraded}, ModItem::ModItemDisplayFrom::Inventory);
  EXPECT_EQ(cell->bgType->spriteName(), "Upgradeable");
  // An upgradeable mod has no count, so the "x4" of the previous mod must be cleared.
  EXPECT_EQ(cell->lbNum->text(), "");
  EXPECT_TRUE(cell->goStatusUpgraded->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu::test
