// Boosts: buying while held or on trial, spending owned boosts and trial battles, the two trial
// kinds and their conversion, the operation log and the offline monitor.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

using B = BoostItems;

// Counts the requests to take down the no-reload trial icon, so a test can tell that ending a
// trial also reached the interface.
class RecordingBoostServices : public BoostServices {
 public:
  void RemoveNoReloadTrialIcon() override { ++iconsRemoved; }
  int iconsRemoved = 0;
};

// Runs each test with the network flag up and saving allowed, so a save made by the code under
// test shows up in prefs.SaveCount() and lowers isGameResourceChanged.
class BoostTrialTest : public ProfileFixture {
 protected:
  BoostTrialTest() {
    sys().boostServices = &services;
    sys().isNetworkAvailable_private = true;
    AllowSaving();
  }
  // The services member is destroyed before the base fixture, so the pointer to it is cleared here
  // while it is still valid.
  ~BoostTrialTest() override { sys().boostServices = nullptr; }

  // Returns a reference into the inventory, so a test can set a count as well as read it. Indexing
  // creates a missing entry, which SpendingBoosts relies on after clearing the map, so a check on
  // the map's size or emptiness belongs before a call to this.
  std::int32_t& Count(B b) { return sys().userData.inventoryBoostItem[static_cast<std::int32_t>(b)]; }
  // Trial battles left, held apart from the owned count above and with the same effect on a
  // missing entry.
  std::int32_t& Battles(B b) { return sys().userData.inventoryBoostItemTimeOfPlay[static_cast<std::int32_t>(b)]; }
  bool HasTimedTrial(B b) { return sys().userData.inventoryBoostItemTrialTime.contains(static_cast<std::int32_t>(b)); }
  // Overrides the reachability the engine reports. This is a separate signal from
  // isNetworkAvailable_private: the monitor test uses this one, while the problem log test sets
  // the flag.
  void GoOffline() { hm::Reachability::SetOverride(hm::NetworkReachability::NotReachable); }
  std::string Stored(std::string_view key) { return prefs.GetString(key); }

  RecordingBoostServices services;
};

TEST_F(BoostTrialTest, BuyingAPermanentBoostOnATimedTrialEndsTheTrialAndKeepsTheCount) {
  // The arguments after the boost are one day, no hours, no minutes and the trial reason 7.
  sys().AddBoostItemTrial(B::NeverReload, 1, 0, 0, 7);
  sys().userData.idBoostSale = 1;
  int saleChanges = 0;
  sys().idBoostSaleChange.Subscribe([&] { ++saleChanges; });

  // The timed trial already holds the count at 1, so plain addition would give 2. The purchase
  // turns the trial into ownership instead: the count stays 1, and the end time and the reason go.
  sys().AddBoostItems(B::NeverReload, 1);
  EXPECT_EQ(Count(B::NeverReload), 1);
  EXPECT_FALSE(HasTimedTrial(B::NeverReload));
  EXPECT_FALSE(sys().userData.inventoryBoostItemTrialReason.contains(static_cast<std::int32_t>(B::NeverReload)));
  EXPECT_EQ(sys().idBoostSale(), -1);
  EXPECT_EQ(saleChanges, 1);
  EXPECT_EQ(services.iconsRemoved, 1);
  // Buying over a timed trial saves at once. In the next test, buying over a play-count trial
  // leaves SaveCount at 0.
  EXPECT_EQ(prefs.SaveCount(), 1);
  EXPECT_FALSE(sys().isGameResourceChanged) << "saved";
}

TEST_F(BoostTrialTest, OtherBoostsAddUpAndSaturate) {
  sys().AddBoostItems(B::IncreaseDamage50, 2);
  sys().AddBoostItems(B::IncreaseDamage50, 2);
  EXPECT_EQ(Count(B::IncreaseDamage50), 4);
  // Adding the largest 32-bit value to 4 would overflow, so the count must stop at that value.
  sys().AddBoostItems(B::IncreaseDamage50, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Count(B::IncreaseDamage50), std::numeric_limits<std::int32_t>::max());

  // A permanent boost not held yet is bought outright, ending a play-count trial.
  Battles(B::DoubleGold) = 2;
  sys().AddBoostItems(B::DoubleGold, 1);
  EXPECT_EQ(Count(B::DoubleGold), 1);
  EXPECT_EQ(sys().GetTimeOfTrialBoost(B::DoubleGold), 0);
  EXPECT_EQ(prefs.SaveCount(), 0);
}

TEST_F(BoostTrialTest, ShopItemIdsNameTheBoostKinds) {
  // Ids 12 and 17 add to IncreaseDamage50 and NeverRepair. Ids 9 and 18 lie just outside the range
  // of boosts and must add nothing, which the size of 2 below confirms.
  sys().AddBoostItems(12, 3);
  sys().AddBoostItems(17, 1);
  sys().AddBoostItems(9, 5);
  sys().AddBoostItems(18, 5);
  EXPECT_EQ(sys().GetRemainBoostItemValue(B::IncreaseDamage50), 3);
  EXPECT_EQ(sys().GetRemainBoostItemValue(B::NeverRepair), 1);
  EXPECT_EQ(sys().userData.inventoryBoostItem.size(), 2u);

  // 20 and 21 are the consumables, counted by the inventory.
  const std::int32_t grenades = sys().grenadesCount();
  const std::int32_t kits = sys().aidKitCount();
  // The starting counts are read first, so the check holds whatever stock the fixture begins with.
  sys().AddBoostItems(20, 2);
  sys().AddBoostItems(21, 4);
  EXPECT_EQ(sys().grenadesCount(), grenades + 2);
  EXPECT_EQ(sys().aidKitCount(), kits + 4);
}

TEST_F(BoostTrialTest, TheCounterEffectLearnsTheBoostOnlyWhenSomeoneListensAndItIsNotSilent) {
  int inventoryChanges = 0;
  sys().InventoryBoostItemChange.Subscribe([&] { ++inventoryChanges; });
  sys().AddBoostItems(B::DoubleXP, 2);
  // Nobody listens to BoostItemChange yet, so the details for the effect stay at 0 although the
  // boost was added.
  EXPECT_EQ(sys().textChangeItems.boostId, 0);

  int shown = 0;
  sys().BoostItemChange.Subscribe([&] { ++shown; });
  // The third argument makes the change silent: the count rises but the listener is not called.
  sys().AddBoostItems(B::DoubleXP, 2, true);
  EXPECT_EQ(shown, 0);
  sys().AddBoostItems(B::DoubleXP, 3);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(sys().textChangeItems.boostId, 1005);
  // The amount is what this call added, 3, and not the total of 2 + 2 + 3 = 7.
  EXPECT_EQ(sys().textChangeItems.boostAmount, 3);
  // The inventory event fires for each of the three additions, including the silent one and the
  // one made without an effect listener.
  EXPECT_EQ(inventoryChanges, 3);
}

TEST_F(BoostTrialTest, SpendingBoosts) {
  // A row gives what is held, the amount to spend, and the expected answer and remainder.
  // usedInBattle says whether boostUsedInBattle must end up holding exactly this boost.
  struct Case {
    const char* name;
    B boost;
    std::int32_t count, battles, amount;
    bool answer;
    std::int32_t countAfter, battlesAfter;
    bool usedInBattle;
  };
  // An owned permanent boost is not used up: 1 stays 1. On trial, one battle goes and the boost is
  // noted as used. A one-battle boost pays the amount, 3 - 2 = 1, or nothing when too few are
  // held. The negative rows rule out a spend that raises the count, as 1 - (-5) = 6 would.
  const Case cases[] = {
      {"owned permanent boost is kept", B::DoubleGold, 1, 0, 1, true, 1, 0, false},
      {"trial battle spent", B::NoLimitBullet, 0, 1, 1, true, 0, 0, true},
      {"trial exhausted", B::NoLimitBullet, 0, 0, 1, false, 0, 0, false},
      {"one-battle boost spent", B::DoubleXP, 3, 0, 2, true, 1, 0, false},
      {"too few held", B::DoubleXP, 1, 0, 2, false, 1, 0, false},
      {"a negative spend gives nothing", B::DoubleXP, 1, 0, -5, false, 1, 0, false},
      {"a negative trial spend gives nothing", B::NeverRepair, 0, 1, -5, false, 0, 1, false},
  };
  for (const Case& c : cases) {
    // Each row starts from empty maps and an empty used list. The last comparison expects a list
    // of exactly one boost, so an entry left by an earlier row would break it.
    sys().userData.inventoryBoostItem.clear();
    sys().userData.inventoryBoostItemTimeOfPlay.clear();
    sys().boostUsedInBattle.clear();
    Count(c.boost) = c.count;
    Battles(c.boost) = c.battles;
    EXPECT_EQ(sys().SubBoostItems(c.boost, c.amount), c.answer) << c.name;
    EXPECT_EQ(Count(c.boost), c.countAfter) << c.name;
    EXPECT_EQ(Battles(c.boost), c.battlesAfter) << c.name;
    EXPECT_EQ(sys().boostUsedInBattle == std::vector<B>{c.boost}, c.usedInBattle) << c.name;
  }
  EXPECT_FALSE(sys().isGameResourceChanged);
}

TEST_F(BoostTrialTest, PlayCountTrialsAreForPermanentBoostsOnly) {
  sys().AddBoostItemTrial(B::IncreaseDamage50, 3);
  // Not even an entry with 0 battles may be left behind for a boost that cannot have this trial.
  EXPECT_TRUE(sys().userData.inventoryBoostItemTimeOfPlay.empty());
  EXPECT_FALSE(sys().CheckHaveBoostItems(B::IncreaseDamage50));

  sys().AddBoostItemTrial(B::NeverRepair, 2);
  sys().AddBoostItemTrial(B::NeverRepair, 1);
  EXPECT_EQ(sys().GetTimeOfTrialBoost(B::NeverRepair), 3);
  EXPECT_TRUE(sys().CheckHaveBoostItems(B::NeverRepair));
  // Trial battles make a boost available without counting as owned, so availability has to be
  // asked of CheckHaveBoostItems and not read from this value.
  EXPECT_EQ(sys().GetRemainBoostItemValue(B::NeverRepair), 0);
}

TEST_F(BoostTrialTest, ATimedTrialRunsToItsLocalEndAndEndsWithASave) {
  // The clock stands still with local time three hours ahead of UTC, so the end is exact: 03:00
  // local plus one day, 2 hours and 30 minutes is 05:30 on the next day.
  hm::ManualClock clock(hm::kUnixEpochTicks, 3 * hm::kTicksPerHour);
  hm::ScopedClock scoped(clock);
  sys().AddBoostItemTrial(B::DoubleGold, 1, 2, 30, 44);
  sys().AddBoostItemTrial(B::DoubleXP, 1, 0, 0, 44);  // not a permanent boost
  EXPECT_EQ(Count(B::DoubleGold), 1);
  EXPECT_EQ(*sys().userData.inventoryBoostItemTrialTime.find(static_cast<std::int32_t>(B::DoubleGold)),
            hm::Clock::LocalTicks() + hm::kTicksPerDay + 2 * hm::kTicksPerHour + 30 * hm::kTicksPerMinute);
  EXPECT_EQ(*sys().userData.inventoryBoostItemTrialReason.find(static_cast<std::int32_t>(B::DoubleGold)), 44);
  EXPECT_FALSE(sys().CheckHaveBoostItems(B::DoubleXP));

  // A boost already held gets no timed trial.
  sys().AddBoostItems(B::NoLimitBullet, 1);
  sys().AddBoostItemTrial(B::NoLimitBullet, 5, 0, 0, 1);
  EXPECT_FALSE(HasTimedTrial(B::NoLimitBullet));

  // Ending the trial takes back the count of 1 that it lent and removes its end time.
  sys().EndBoostItemTrial(B::DoubleGold, "");
  EXPECT_EQ(Count(B::DoubleGold), 0);
  EXPECT_FALSE(HasTimedTrial(B::DoubleGold));
  // This is the total for the whole test, so starting the trials and buying NoLimitBullet cannot
  // each have saved as well.
  EXPECT_EQ(prefs.SaveCount(), 1);
}

TEST_F(BoostTrialTest, TimedTrialsBecomeThreeBattleTrialsWithoutCuttingALongerOne) {
  sys().AddBoostItemTrial(B::NeverReload, 1, 0, 0, 1);
  sys().AddBoostItemTrial(B::DoubleGold, 1, 0, 0, 1);
  Battles(B::DoubleGold) = 5;
  // Each timed trial is swapped for battles, at least 3 but never fewer than are left: 0 becomes 3
  // and 5 stays 5. The lent counts and both timed maps are cleared, so from here on
  // CheckHaveBoostItems rests on the battles.
  sys().CheckChangeToNewTrialRule();
  EXPECT_EQ(Battles(B::NeverReload), 3);
  EXPECT_EQ(Battles(B::DoubleGold), 5);
  EXPECT_EQ(Count(B::NeverReload), 0);
  EXPECT_EQ(Count(B::DoubleGold), 0);
  EXPECT_TRUE(sys().userData.inventoryBoostItemTrialTime.empty());
  EXPECT_TRUE(sys().userData.inventoryBoostItemTrialReason.empty());
  EXPECT_TRUE(sys().CheckHaveBoostItems(B::NeverReload));
}

TEST_F(BoostTrialTest, TheOperationLogRecordsOnlyWhileOpen) {
  sys().isDataLoadOK = false;  // a save would close the log of a boost at 0
  // Having an entry in inventoryLoggers is what makes a log open. Operations append to that entry,
  // and a boost without one is not logged.
  sys().inventoryLoggers[B::NeverReload] = "S:NeverReload;Local;IS:False;";
  sys().AddBoostItems(B::NeverReload, 1);      // set D3
  sys().SubBoostItems(B::NeverReload, 1);      // get A4
  sys().AddBoostItems(B::NeverReload, 1);      // get A3, bought while held
  sys().EndBoostItemTrial(B::NeverReload, "x");  // set D2x
  sys().AddBoostItems(B::DoubleGold, 1);       // no log open
  // Each operation adds a group of kind, code and number. The numbers match the count each step
  // leaves: 1 after buying, still 1 after spending because a permanent boost is kept, 1 after
  // buying again and 0 once ended. The reason x is joined to the code D2, and E closes the log.
  EXPECT_EQ(sys().GetBoostItemLogFromTracker(B::NeverReload, 0),
            "S:NeverReload;Local;IS:False;S:D3:1;G:A4:1;G:A3:1;S:D2x:0;E:0");
  EXPECT_EQ(sys().GetBoostItemLogFromTracker(B::DoubleGold, 1), "na");
  EXPECT_FALSE(sys().inventoryLoggers.contains(B::DoubleGold));
}

TEST_F(BoostTrialTest, AProblemLogIsKeptOnlyOfflineAndTheLogIsDroppedEitherWay) {
  sys().inventoryLoggers[B::NeverRepair] = "S:NeverRepair;Cloud;IS:False;";
  sys().ActionWithBoostProblem(B::NeverRepair);
  EXPECT_FALSE(prefs.HasKey("BoostProblem_NeverRepair"));
  EXPECT_TRUE(sys().inventoryLoggers.empty());

  // The log has to be opened again, since the call above dropped it even though nothing was
  // stored.
  sys().inventoryLoggers[B::NeverRepair] = "S:NeverRepair;Cloud;IS:False;";
  sys().isNetworkAvailable_private = false;
  sys().ActionWithBoostProblem(B::NeverRepair);
  EXPECT_EQ(Stored("BoostProblem_NeverRepair"), "S:NeverRepair;Cloud;IS:False;E:0");
  EXPECT_TRUE(sys().inventoryLoggers.empty());

  prefs.SetString("BoostProblem_DoubleGold", "x");
  prefs.SetString("BoostProblem_DoubleXP", "kept");
  // The network flag is still false here, so the sweep does not wait for it. It removes the
  // records of the two permanent boosts and leaves the one for DoubleXP.
  sys().CheckBackupDataBoostProblem();
  EXPECT_FALSE(prefs.HasKey("BoostProblem_NeverRepair"));
  EXPECT_FALSE(prefs.HasKey("BoostProblem_DoubleGold"));
  EXPECT_TRUE(prefs.HasKey("BoostProblem_DoubleXP"));
}

TEST_F(BoostTrialTest, TheMonitorKeepsTheLastPermanentBoostChangeWhileOffline) {
  sys().AddBoostItems(B::NeverRepair, 1);
  // While online a purchase leaves no record. This one also makes NeverRepair a held boost for the
  // offline steps below.
  EXPECT_FALSE(prefs.HasKey("BoostMonitorRC_"));

  GoOffline();
  sys().AddBoostItems(B::NeverReload, 1);
  sys().AddBoostItems(B::NeverRepair, 1);  // held already
  // One key holds one record, so the NeverReload purchase has been overwritten. The second part
  // tells the situation: buying a held boost gives BuyWhenTrial, buying one not held gives
  // BuyBoost.
  EXPECT_EQ(Stored("BoostMonitorRC_"), "NeverRepair;BuyWhenTrial");
  sys().AddBoostItems(B::DoubleXP, 1);  // not monitored
  EXPECT_EQ(Stored("BoostMonitorRC_"), "NeverRepair;BuyWhenTrial");
  sys().userData.inventoryBoostItem.clear();
  sys().AddBoostItems(B::DoubleGold, 1);
  EXPECT_EQ(Stored("BoostMonitorRC_"), "DoubleGold;BuyBoost");

  sys().EndBoostItemTrial(B::DoubleGold, "Expired");
  // A removal goes under its own key, with the reason joined to EndTrial_. The push below happens
  // while still offline and must leave this record in place.
  EXPECT_EQ(Stored("BoostMonitorRM_"), "DoubleGold;EndTrial_Expired");
  sys().HandlePushLogToServer_BoostItemMonitor();
  EXPECT_EQ(Stored("BoostMonitorRM_"), "DoubleGold;EndTrial_Expired");
}

TEST_F(BoostTrialTest, TheTablesSeeTheBoostsMarkedForTheBattle) {
  sys().curBoostItemUsed[static_cast<std::size_t>(B::DoubleGold)] = true;
  // DoubleGold has the number 4, the element just marked. The numbers 8 and -1 name no boost and
  // must answer false.
  EXPECT_TRUE(ProfileView::Current().IsBoostInUse(4));
  EXPECT_FALSE(ProfileView::Current().IsBoostInUse(0));
  EXPECT_FALSE(ProfileView::Current().IsBoostInUse(8));
  EXPECT_FALSE(ProfileView::Current().IsBoostInUse(-1));
}

TEST_F(BoostTrialTest, BoostNames) {
  EXPECT_EQ(HSystem::GetBoostName(B::NoLimitBullet), "NoLimitBullet");
  EXPECT_EQ(HSystem::GetBoostName(B::IncreaseFireSpeed30), "IncreaseFireSpeed30");
  EXPECT_EQ(HSystem::GetBoostName(B::NeverRepair), "NeverRepair");
  // The two lookups have different fallback texts, so a result shows whether a boost kind or a
  // shop id was unknown. Ids 9 and 18 are the first ones outside the range on either side.
  EXPECT_EQ(HSystem::GetBoostName(static_cast<B>(8)), "BoostTypeUndefined");
  EXPECT_EQ(HSystem::GetBoostName(B::None), "BoostTypeUndefined");
  EXPECT_EQ(HSystem::GetBoostNameById(10), "NoLimitBullet");
  EXPECT_EQ(HSystem::GetBoostNameById(16), "DoubleFatalRate");
  EXPECT_EQ(HSystem::GetBoostNameById(9), "BoostIdUndefined");
  EXPECT_EQ(HSystem::GetBoostNameById(18), "BoostIdUndefined");
}

}  // namespace
}  // namespace VIrizuzu::test
