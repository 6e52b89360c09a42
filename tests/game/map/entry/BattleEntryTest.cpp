// The road into battle: the start notice, the boost cells of the loadout, the power check and its
// warning, the endless per-day counter and the loadout's labels.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "game/map/entry/BattleEquip.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/battle/result/ControlResult.h"
#include "game/battle/trials/TargetObject.h"
#include "game/config/ConfigArmor.h"
#include "game/quests/DailyQuestManager.h"
#include "game/shell/screens/ItemInfoShow.h"
#include "tests/game/profile/MissionTestTables.h"

namespace VIrizuzu::test {
namespace {

using B = BoostItems;

// Checks how a loadout is filled, paid for and handed over to a battle, by calling the click and
// scene handlers directly and reading the player state afterwards. Boost taps move between the
// counts in user data, the equipped cells and the per-battle flags, so a test seeds a count, taps,
// and compares all three. Calls that leave the loadout go to recorders: quest counts to one, bank,
// shop and glove requests to the other. Starting a battle shows up as the next game state becoming
// the loading one. Much of this state is static or global, so the fixture or the test resets what
// it relies on.
struct QuestRecorder : InventoryServices {
  std::vector<std::pair<int, int>> quests;
  std::vector<int> daily;
  void QuestCounter(std::int32_t kind, std::int32_t object) override { quests.emplace_back(kind, object); }
  void DailyQuestCounter(std::int32_t kind) override { daily.push_back(kind); }
};

// The bank and the shop as the loadout sees them.
struct Neighbours : EntryRegionServices {
  // Each request is kept in call order, so a test can check both that the bank opened once and
  // that it did not open at all.
  std::vector<std::pair<BankTab, std::int32_t>> banks;
  // Holds the callback of the latest OpenBank, so a test can play the bank closing whenever it
  // likes, and more than once.
  std::function<void(std::int32_t)> closedAfterPurchase;
  std::vector<std::int32_t> shops;
  int fromMap = 0;
  // The answer ShowGloveSkins gives: false stands for there being no panel, and the loadout must
  // then not mark one as shown.
  bool gloves = false;
  int glovesHidden = 0;
  void OpenBank(BankTab tab, std::int32_t item, std::function<void(std::int32_t)> closed) override {
    banks.emplace_back(tab, item);
    closedAfterPurchase = std::move(closed);
  }
  // Only the gun is recorded; the two flags are dropped, so no test here notices a change in them.
  void OpenShop(std::int32_t gun, bool, bool) override { shops.push_back(gun); }
  void OpenShopFromMap() override { ++fromMap; }
  bool ShowGloveSkins() override { return gloves; }
  void HideGloveSkins() override { ++glovesHidden; }
};

// Owns a loadout wired to recording neighbours. The boost helpers index by the enum's number,
// which is also the number of the boost's cell in the loadout.
class BattleEntryTest : public MissionFixture {
 protected:
  BattleEntryTest() : equip(sys()) {
    sys().missiontype = MissionType::Normal;
    equip.Init();
    EntryRegionServices::Install(&neighbours);
    // A static that outlives a single test, so a gun suggested by one test would otherwise still
    // count in the next.
    DailyQuestManager::SuggestGunID = 0;
  }
  // The installed pointer refers to a member, so it is withdrawn here, before the members are
  // destroyed.
  ~BattleEntryTest() override { EntryRegionServices::Install(nullptr); }

  // Returns a reference, so the same helper seeds the count before an action and reads it
  // afterwards.
  std::int32_t& Count(B b) { return sys().userData.inventoryBoostItem[static_cast<std::int32_t>(b)]; }
  std::int32_t& Plays(B b) { return sys().userData.inventoryBoostItemTimeOfPlay[static_cast<std::int32_t>(b)]; }
  bool Flag(B b) { return sys().curBoostItemUsed[static_cast<std::size_t>(b)]; }
  // Makes one battle row with the given bias reward and selects it as the mission in slot 4, with
  // icon 3 as its starting mark.
  void PlaceMission(int battle, int bias) {
    ServeBattles(kMainBattles, {Battle(battle, 4, {{"biasReward", std::to_string(bias)}})});
    sys().dicBattleConfig.clear();  // the main battles are cached by id
    sys().userData.dicMission[4] = MisssionInfo{battle, 3, 4};
    sys().curMissionSelect = 4;
  }

  Neighbours neighbours;
  // Declared after the neighbours, so it is destroyed before them.
  BattleEquip equip;
};

// A bias of 2 or 0 makes a bonus mission and 1 does not. With bias 2 the icon stays 3 while the
// scene is the map and becomes 255 once a battle scene has loaded; with bias 1 it stays 3
// throughout.
TEST_F(BattleEntryTest, BonusMissionUsesUpItsMarkOnceTheBattleHasLoaded) {
  struct Case { int bias; bool bonus; std::uint8_t icon; };
  for (const Case c : {Case{2, true, 255}, Case{1, false, 3}, Case{0, true, 255}}) {
    SCOPED_TRACE(c.bias);
    PlaceMission(5, c.bias);
    sys().curSceneID = SceneID::Map;
    StartBattleNotification notice(sys());
    notice.ShowMe();
    EXPECT_EQ(notice.isBonusMission, c.bonus);
    EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
    notice.LoadingSceneEnd();  // still the map: nothing yet
    EXPECT_EQ(sys().userData.dicMission.find(4)->iconID, 3);
    sys().curSceneID = SceneID::Hospital;
    notice.LoadingSceneEnd();
    EXPECT_EQ(sys().userData.dicMission.find(4)->iconID, c.icon);
  }
}

TEST_F(BattleEntryTest, StartWithoutABattleRowStillAsksForTheLoading) {
  ServeBattles(kMainBattles, {});
  sys().curMissionSelect = 9;
  StartBattleNotification notice(sys());
  // Set to true beforehand so the check proves ShowMe clears it, not merely that it starts out
  // false.
  notice.isBonusMission = true;
  notice.ShowMe();
  EXPECT_FALSE(notice.isBonusMission);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
}

// Equipping from the inventory and taking it back off, for each way of holding a boost.
TEST_F(BattleEntryTest, EquipAndReturnByHowTheBoostIsHeld) {
  // One way of holding a boost, with the counts expected after equipping; taking it off must bring
  // back the starting owned and plays values.
  struct Case {
    const char* name;
    B boost;
    int owned;
    int plays;
    bool equips;
    int ownedAfterEquip;
    int playsAfterEquip;
  };
  // An owned lasting boost is not used up (1 stays 1), a trial gives one play (2 to 1), and a
  // consumable gives one piece (3 to 2). With nothing held, no flag is set and the bank opens
  // instead.
  const std::vector<Case> cases = {
      {"lasting owned", B::NoLimitBullet, 1, 0, true, 1, 0},
      {"lasting trial", B::NeverReload, 0, 2, true, 0, 1},
      {"consumable", B::IncreaseDamage50, 3, 0, true, 2, 0},
      {"none held", B::DoubleXP, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same loadout serves all rows, so cells and the used list are emptied to keep one row
    // from affecting the next.
    equip.ClearBoosts();
    sys().boostUsedInBattle.clear();
    Count(c.boost) = c.owned;
    Plays(c.boost) = c.plays;
    neighbours.banks.clear();
    const std::size_t cell = static_cast<std::size_t>(c.boost);

    equip.UpdateBoostInventory(c.boost);
    EXPECT_EQ(Flag(c.boost), c.equips);
    EXPECT_EQ(equip.equippedAt(cell), c.equips ? c.boost : B::None);
    EXPECT_EQ(Count(c.boost), c.ownedAfterEquip);
    EXPECT_EQ(sys().GetTimeOfTrialBoost(c.boost), c.playsAfterEquip);
    using Bank = std::vector<std::pair<EntryRegionServices::BankTab, std::int32_t>>;
    // The bank is asked for an item id, which is the boost's number plus 10: DoubleXP is 5, so
    // item 15. This is compared before the second tap, so the list holds the first tap's request
    // alone.
    const Bank expected = c.equips ? Bank{} : Bank{{EntryRegionServices::BankTab::Extra, static_cast<int>(c.boost) + 10}};
    EXPECT_EQ(neighbours.banks, expected);

    // A second tap on the inventory never equips twice.
    equip.UpdateBoostInventory(c.boost);
    EXPECT_EQ(Count(c.boost), c.ownedAfterEquip);
    EXPECT_EQ(sys().GetTimeOfTrialBoost(c.boost), c.playsAfterEquip);

    // Taking the boost off refunds it the way it was paid: the trial goes from 1 back to 2 plays
    // and the consumable from 2 back to 3. The used list must end empty too, or a returned trial
    // would still be listed as used.
    equip.UpdateBoostEquipped(cell);
    EXPECT_FALSE(Flag(c.boost));
    EXPECT_EQ(equip.equippedAt(cell), B::None);
    EXPECT_EQ(Count(c.boost), c.owned);
    EXPECT_EQ(sys().GetTimeOfTrialBoost(c.boost), c.plays);
    EXPECT_TRUE(sys().boostUsedInBattle.empty());
  }
}

TEST_F(BattleEntryTest, BuyingFromTheBankEquipsTheLastTappedBoost) {
  equip.UpdateBoostInventory(B::DoubleXP);
  ASSERT_EQ(neighbours.banks.size(), 1u);
  const std::int32_t opened = neighbours.banks[0].second;
  EXPECT_EQ(opened, 15);
  // Asserted because calling an empty std::function throws.
  ASSERT_TRUE(neighbours.closedAfterPurchase);
  neighbours.closedAfterPurchase(opened);
  EXPECT_FALSE(Flag(B::DoubleXP)) << "nothing bought yet";
  Count(B::DoubleXP) = 1;
  // The count is already 1 here, so the only thing stopping the equip is that 12 is not the id of
  // the last tapped boost, which is 15.
  equip.AutoUseBoost(12);  // another item
  EXPECT_FALSE(Flag(B::DoubleXP));
  neighbours.closedAfterPurchase(opened);
  EXPECT_TRUE(Flag(B::DoubleXP));
  EXPECT_EQ(Count(B::DoubleXP), 0);
}

// Opening equips lasting boosts by itself, while a consumable waits for a tap: IncreaseFireSpeed30
// starts at 2 and is 1 only after the one tap below.
TEST_F(BattleEntryTest, OpeningEquipsLastingBoostsAndTheBackButtonReturnsEverything) {
  Count(B::NoLimitBullet) = 1;
  Count(B::NeverReload) = 0;
  Plays(B::NeverReload) = 2;
  Count(B::DoubleGold) = 0;  // held entry, nothing left
  Count(B::IncreaseFireSpeed30) = 2;
  equip.ShowMe();
  EXPECT_TRUE(Flag(B::NoLimitBullet));
  EXPECT_TRUE(Flag(B::NeverReload));
  EXPECT_FALSE(Flag(B::DoubleGold));
  EXPECT_EQ(sys().GetTimeOfTrialBoost(B::NeverReload), 1);
  EXPECT_EQ(equip.lbNameBoost, equip.GetNameByBoostID(static_cast<int>(B::NeverReload)));
  equip.UpdateBoostInventory(B::IncreaseFireSpeed30);
  EXPECT_EQ(Count(B::IncreaseFireSpeed30), 1);

  // Subscribed after the equips, so only the notifications raised by closing are counted. At least
  // one is required; the exact number is left open.
  int changes = 0;
  sys().InventoryBoostItemChange.Subscribe([&] { ++changes; });
  equip.OnCloseClick();
  EXPECT_FALSE(equip.active);
  for (B b : {B::NoLimitBullet, B::NeverReload, B::IncreaseFireSpeed30}) EXPECT_FALSE(Flag(b));
  EXPECT_EQ(Count(B::NoLimitBullet), 1);
  EXPECT_EQ(sys().GetTimeOfTrialBoost(B::NeverReload), 2);
  EXPECT_EQ(Count(B::IncreaseFireSpeed30), 2);
  EXPECT_GE(changes, 1);
}

// NeverRepair is held as a trial and DoubleFatalRate as a consumable. Both go from 1 to 0 and each
// counts once for the quests, but only the trial ends up in the used list.
TEST_F(BattleEntryTest, PlaySpendsEachEquippedBoostOnceAndClearingKeepsNeverRepair) {
  PlaceMission(5, 1);
  Count(B::NeverRepair) = 0;
  Plays(B::NeverRepair) = 1;
  Count(B::DoubleFatalRate) = 1;
  equip.ShowMe();
  equip.UpdateBoostInventory(B::DoubleFatalRate);
  equip.isAutoProcessMission = true;
  QuestRecorder quests;
  sys().inventoryServices = &quests;
  equip.OnPlayClick();
  // The recorder is a local, so the shared state must drop its pointer before the test returns.
  sys().inventoryServices = nullptr;
  EXPECT_EQ(quests.quests, (std::vector<std::pair<int, int>>{{47, 6}, {47, 7}}));
  EXPECT_EQ(quests.daily, std::vector<int>{34});
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
  EXPECT_EQ(sys().GetTimeOfTrialBoost(B::NeverRepair), 0);
  EXPECT_EQ(Count(B::DoubleFatalRate), 0);
  EXPECT_EQ(sys().boostUsedInBattle, std::vector<B>{B::NeverRepair});
  EXPECT_TRUE(Flag(B::NeverRepair)) << "flags last into the battle";

  sys().curSceneID = SceneID::Map;
  // Back on the map the flags and cells are emptied for the next loadout, while useNeverRepair
  // must still be true afterwards.
  equip.LoadingSceneStart();
  EXPECT_TRUE(sys().useNeverRepair);
  EXPECT_FALSE(Flag(B::NeverRepair));
  EXPECT_EQ(equip.equippedAt(static_cast<std::size_t>(B::NeverRepair)), B::None);
}

// Both slots filled: the suggested gun counts Recommend; a single filled slot counts neither it nor
// the one-bullet quest.
TEST_F(BattleEntryTest, StartCountsTheSuggestedGunOnlyWithBothSlotsFilled) {
  QuestRecorder quests;
  sys().inventoryServices = &quests;
  DailyQuestManager::BuyBullet = true;
  sys().userData.equipedItems.clear();
  // Slot 0 already holds the suggested gun 7, so the empty daily list below is due to the second
  // slot being unfilled. BuyBullet is cleared by that start all the same.
  sys().userData.equipedItems[0] = 7;
  DailyQuestManager::SuggestGunID = 7;
  equip.EnterBattle();
  EXPECT_TRUE(quests.daily.empty());
  EXPECT_FALSE(DailyQuestManager::BuyBullet);
  sys().userData.equipedItems[1] = 9;
  equip.EnterBattle();
  // Exactly one entry: BuyBullet was cleared by the first start, so the second adds only kind 10.
  EXPECT_EQ(quests.daily, std::vector<int>{10});
  sys().inventoryServices = nullptr;

  sys().missiontype = MissionType::Endless;
  // Starts from 4 so that a reset to 1 can be told apart from an untouched or merely incremented
  // counter.
  sys().endlessRebornPerMatchCounter = 4;
  equip.EnterBattle();
  EXPECT_EQ(sys().endlessRebornPerMatchCounter, 1);
}

// The last battle's tallies never reach the next one's result: Play starts them at 0.
TEST_F(BattleEntryTest, PlayStartsTheBattleTalliesAtZero) {
  // These tallies are static and no object's lifetime clears them, so EnterBattle has to. Each is
  // given a nonzero value first to make the reset visible.
  ControlResult::comboKillBonus = 300;
  ControlResult::zombieKilled = 12;
  ControlResult::headShots = 4;
  TargetObject::AddToDestroyList(3);
  equip.EnterBattle();
  EXPECT_EQ(ControlResult::comboKillBonus, 0);
  EXPECT_EQ(ControlResult::zombieKilled, 0);
  EXPECT_EQ(ControlResult::headShots, 0);
  EXPECT_EQ(TargetObject::GetNumofObjectDestroyed(3), 0);
}

TEST_F(BattleEntryTest, EndlessPerDayCounter) {
  // A start within a day of the last one adds to the count, a later one begins again at 1. The
  // day's end is inclusive: 3 after exactly 24 hours gives 4, while 1 after 25 hours gives 1.
  const std::int64_t t0 = hm::UnixSecondsToTicks(1'700'000'000);
  struct Case { const char* name; std::int32_t count; std::int64_t gap; std::int32_t next; };
  for (const Case c : {Case{"first", 0, 0, 1}, Case{"23 h", 1, 23 * hm::kTicksPerHour, 2},
                       Case{"25 h", 1, 25 * hm::kTicksPerHour, 1}, Case{"exactly a day", 3, hm::kTicksPerDay, 4}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BattleEquip::NextEndlessPerDayCount(c.count, t0, t0 + c.gap), c.next);
  }

  // Time is held still so the stored last-play text can be compared tick for tick with the clock
  // read afterwards.
  hm::ManualClock clock(t0);
  hm::ScopedClock scoped(clock);
  sys().missiontype = MissionType::Endless;
  sys().battleEndlessPlayedPerDay = 1;
  // Taken from the local clock rather than t0, since the stored time is in local ticks, which may
  // differ from the UTC value by the zone offset.
  sys().battleEndlessLasttime = hm::Clock::LocalTicks() - 23 * hm::kTicksPerHour;
  equip.EnterBattle();
  EXPECT_EQ(sys().battleEndlessPlayedPerDay, 2);
  EXPECT_EQ(prefs.GetInt("PlayEndlessPerDayCounter"), 2);
  EXPECT_EQ(prefs.GetString("LasttimePlayEndless"), std::to_string(hm::Clock::LocalTicks()));
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
}

TEST_F(BattleEntryTest, PowerWarningAndItsButtons) {
  // A missing battle row passes.
  ServeBattles(kMainBattles, {});
  sys().curMissionSelect = 77;
  std::int32_t best = 0;
  EXPECT_TRUE(equip.HaveEnoughPowerForBattle(best));

  std::vector<std::int32_t>& shops = neighbours.shops;
  EnterBattleWarning& w = equip.battleWarning;
  // In the power warning, No opens the shop for the gun passed to Show and must not start the
  // loading; Yes goes on into battle.
  w.Show(4);
  EXPECT_TRUE(w.active);
  EXPECT_EQ(w.warningtype, EnterBattleWarning::WarningType::Power);
  w.OnBtnNo();
  EXPECT_FALSE(w.active);
  EXPECT_EQ(shops, std::vector<std::int32_t>{4});
  EXPECT_NE(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
  w.Show(4);
  w.OnBtnYes();
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);

  // The previous Yes left the loading state set, so it is reset here; otherwise the next checks
  // could not tell whether a button started the loading.
  sys().gameNextState = GameState::GAME_STATE_NONE;
  w.ShowWarningDownload();
  // The download warning swaps the two labels, so the handlers must act by what the button reads:
  // OnBtnNo starts the loading and OnBtnYes does not.
  EXPECT_EQ(w.lbNo, "YES");
  EXPECT_EQ(w.lbYes, "NO");
  w.OnBtnYes();  // reads "NO"
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_NONE);
  w.ShowWarningDownload();
  w.OnBtnNo();  // reads "YES"
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
  // Still the single visit from the power warning, so neither download button went to the shop.
  EXPECT_EQ(shops.size(), 1u);
}

// Level 3 draws three stars and no text. Level 5 draws one star with "5" and "X" beside it, and
// the star group is switched off.
TEST(LoadoutLabelsTest, StarsAboveThreeTurnIntoOneStarWithTheLevel) {
  struct Case { int level; int drawn; const char* count; const char* x; bool group; };
  for (const Case c : {Case{5, 1, "5", "X", false}, Case{4, 1, "4", "X", false}, Case{3, 3, "", "", true},
                       Case{0, 0, "", "", true}}) {
    SCOPED_TRACE(c.level);
    const BattleEquip::GunStars s = BattleEquip::StarsFor(c.level);
    EXPECT_EQ(s.drawn, c.drawn);
    EXPECT_EQ(s.count, c.count);
    EXPECT_EQ(s.x, c.x);
    EXPECT_EQ(s.starDFaceOn, c.group);
  }
}

TEST(LoadoutLabelsTest, MagazineCountdownAndItemIds) {
  EXPECT_EQ(BattleEquip::MagazineLabel(30, 30), "30/0");
  // The first number is capped by the bullets held and the rest never goes below zero: 30 bullets
  // with a magazine of 35 read "30/0", while 90 with 30 read "30/60".
  EXPECT_EQ(BattleEquip::MagazineLabel(30, 35), "30/0");
  EXPECT_EQ(BattleEquip::MagazineLabel(90, 30), "30/60");
  EXPECT_EQ(BattleEquip::MagazineLabel(0, 30), "0/0");

  // The day part appears only when there is at least one day, and the numbers are not padded with
  // zeros, so 5 minutes 9 seconds reads "0:5:9".
  const std::int64_t dayEtc = hm::kTicksPerDay + 2 * hm::kTicksPerHour + 3 * hm::kTicksPerMinute + 4 * hm::kTicksPerSecond;
  EXPECT_EQ(BattleEquip::TrialCountdownText(dayEtc), "1d:2:3:4");
  EXPECT_EQ(BattleEquip::TrialCountdownText(5 * hm::kTicksPerMinute + 9 * hm::kTicksPerSecond), "0:5:9");

  EXPECT_EQ(BattleEquip::GetIdItemByBoostID(5), 15);
  // Adding 10 does not hold for all numbers: 8 gives 0, not 18, and a negative number gives 0 as
  // well.
  EXPECT_EQ(BattleEquip::GetIdItemByBoostID(8), 0);
  EXPECT_EQ(BattleEquip::GetIdItemByBoostID(-1), 0);

  const ItemInfoShow full(true, "Icon", "Name", 3, "x", 50, PriceType::PriceTypePay, false);
  EXPECT_EQ(full.priceType, PriceType::PriceTypePay);
  EXPECT_FALSE(full.isShowAmount);
  EXPECT_EQ(full.itemType, 0);
  const ItemInfoShow empty(false);
  EXPECT_EQ(empty.priceType, PriceType::Unknown);
  EXPECT_TRUE(empty.isShowAmount);
}

// Armour 4 has 30 points; level 1 adds 10 (upgrade in cash), level 2 adds 20 (upgrade in gold).
TEST_F(BattleEntryTest, ArmourWidgetsFollowTheWornArmour) {
  UseTableText<ConfigUpgradeArmor>("configupgradearmor",
                                   "level\ttreeUpgrade\tvalueArmor\tpercentReduce\tpriceType\tprice\n"
                                   "1\t1\t10\t5\t0\t300\n"
                                   "2\t1\t20\t6\t1\t5\n");
  UseTableText<ConfigPlayerArmor>("configplayerarmor",
                                  "ID\tname\tprice\tiTypePrice\tarmor\timage\ttreeUpgrade\n4\tVest\t0\t0\t30\tvest\t1\n");
  // With no armour owned the widgets must still get printable values, "0" for level and price, and
  // repair stays off.
  sys().userData.armor.clear();
  BattleEquip::ArmorLines none = equip.ArmorItemChange();
  EXPECT_FALSE(none.owned);
  EXPECT_EQ(none.level, "0");
  EXPECT_EQ(none.upgradePrice, "0");
  EXPECT_FALSE(none.repairEnabled);

  struct Case { int level; int durability; const char* money; const char* hp; bool repair; bool promo; };
  // Full points are the armour's 30 plus the level's bonus: 40 at level 1, 50 at level 2. Repair
  // is offered only below that, as with 20/40. Level 10 has no row in the table, yet still shows
  // 50 and gold, and it alone turns the promo on.
  for (const Case c : {Case{1, 40, "Icon_Money0", "40/40", false, false}, Case{1, 20, "Icon_Money0", "20/40", true, false},
                       Case{2, 50, "Icon_Gold0", "50/50", false, false}, Case{10, 50, "Icon_Gold0", "50/50", false, true}}) {
    // Level and durability are packed into one number for the failure message, so level 1 with 40
    // points shows as 140.
    SCOPED_TRACE(c.level * 100 + c.durability);
    sys().userData.armor[4] = InfoArmor{c.level, c.durability};
    sys().userData.curArmor = 4;
    const BattleEquip::ArmorLines a = equip.ArmorItemChange();
    EXPECT_TRUE(a.owned);
    EXPECT_EQ(a.level, "LV." + std::to_string(c.level));
    EXPECT_EQ(a.moneyIcon, c.money);
    EXPECT_EQ(a.hp, c.hp);
    EXPECT_EQ(a.repairEnabled, c.repair);
    EXPECT_EQ(a.promo, c.promo);
  }
}

TEST_F(BattleEntryTest, LoadoutButtonsOpenTheShopBankAndGlovePanel) {
  sys().userData.equipedItems.clear();
  sys().userData.equipedItems[1] = 7;
  equip.OnChangeGunSlotClick(1);
  equip.OnChangeGunSlotClick(0);  // an empty slot: the shop as from the map
  // -1 stands for no gun, so No takes the same route as an empty slot; together they make the two
  // visits from the map.
  equip.battleWarning.Show(-1);
  equip.battleWarning.OnBtnNo();  // no gun equipped: likewise
  EXPECT_EQ(neighbours.shops, std::vector<std::int32_t>{7});
  EXPECT_EQ(neighbours.fromMap, 2);

  equip.OnBuyItemClick();
  ASSERT_EQ(neighbours.banks.size(), 1u);
  EXPECT_EQ(neighbours.banks[0].first, EntryRegionServices::BankTab::Item);

  equip.ShowMe();
  equip.OnHandClick();
  EXPECT_FALSE(equip.gloveSkinShown) << "no panel to show";
  neighbours.gloves = true;
  equip.OnHandClick();
  EXPECT_TRUE(equip.gloveSkinShown);
  // Closing takes two presses while the glove panel is up: the first hides the panel and keeps the
  // loadout active, the second closes the loadout.
  equip.OnCloseClick();
  EXPECT_TRUE(equip.active) << "back first closes the glove panel";
  EXPECT_EQ(neighbours.glovesHidden, 1);
  equip.OnCloseClick();
  EXPECT_FALSE(equip.active);
}

TEST_F(BattleEntryTest, TimedTrialRunsOutAndTakesTheBoostOff) {
  hm::ManualClock clock(hm::UnixSecondsToTicks(1'700'000'000));
  hm::ScopedClock scoped(clock);
  AllowSaving();
  sys().AddBoostItemTrial(B::NeverReload, 0, 0, 1, 0);
  equip.UpdateBoostInventory(B::NeverReload);
  ASSERT_TRUE(Flag(B::NeverReload));
  // The stored value is the moment the trial ends, keyed by the boost's number. The times passed
  // below are measured from it, so the test does not depend on how the trial's length is worked
  // out.
  const std::int64_t end = *sys().userData.inventoryBoostItemTrialTime.find(static_cast<int>(B::NeverReload));
  equip.UpdateTrial(B::NeverReload, end - 9 * hm::kTicksPerSecond);
  EXPECT_EQ(equip.lbTimeTrial[1], "0:0:9");
  // One tick past the end is enough: the flag and cell are cleared and the boost no longer counts
  // as held.
  equip.UpdateTrial(B::NeverReload, end + 1);
  EXPECT_FALSE(Flag(B::NeverReload));
  EXPECT_EQ(equip.equippedAt(1), B::None);
  EXPECT_FALSE(sys().CheckHaveBoostItems(B::NeverReload));
}

}  // namespace
}  // namespace VIrizuzu::test
