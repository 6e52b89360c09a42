// Part upgrades: each price kind against each delivery state, skip prices around the arrival, the
// arrival itself, and the gun-master check.
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/online/FBEncode.h"
#include "game/online/HMKeys.h"
#include "tests/game/profile/GunTestTables.h"

namespace VIrizuzu::test {
namespace {

constexpr int kGun = 5;
constexpr std::int64_t kSecond = hm::kTicksPerSecond;

// How a part's entry in the delivery map is read: no entry, an entry holding the arrival time in
// ticks, or an entry holding 0 once it has arrived.
enum class Delivery { None, OnItsWay, Arrived };

// Gun 5: the muzzle has three levels (level 1 is delivered in 600 s when bought with cash); every
// other part has one level.
class GunUpgradeTest : public InventoryFixture {
 protected:
  GunUpgradeTest() {
    AllowSaving();
    ServeWeapons({WeaponRow(kGun, 1, "Gun5")});
    ServeCombat({CombatRow(kGun, {{"damage", "10"}})});
    std::vector<Cells> parts = {
        PartRow(kGun, GunPartType::Muzzle, 1,
                {{"cash", "100"}, {"gold", "10"}, {"medal", "7"}, {"delivery_time", "600"}, {"skip_cost", "20"}}),
        PartRow(kGun, GunPartType::Muzzle, 2, {{"cash", "200"}, {"gold", "30"}}),
        PartRow(kGun, GunPartType::Muzzle, 3, {{"cash", "300"}, {"gold", "40"}}),
    };
    // Starts at 1 because the muzzle, part 0, has its rows above. With these rows the gun's top
    // levels are 3, 1, 1, 1, 1, 1.
    for (int p = 1; p < InfoGun::PART_COUNT; ++p) parts.push_back(PartRow(kGun, GunPartType(p), 1, {{"gold", "1"}}));
    ServeParts(parts);
    sys().userData.gameMoney = 1000;
    sys().userData.payMoney = 100;
    sys().userData.pvpMedal = 50;
    sys().InventoryUpdate(kGun, 0);
    // Cleared last, so a mark seen by a test comes from its own action and not from this setup.
    sys().isGameResourceChanged = false;
  }

  // Dereferences the lookup unchecked, which relies on the constructor having put the gun in the
  // inventory.
  InfoGun& gun() { return *sys().userData.GetInfoGunById(kGun); }
  int muzzle() { return gun().part_levels()[0]; }
  // Null covers both a gun without deliveries and a gun whose entry has no muzzle, so callers
  // needn't tell them apart.
  const std::int64_t* Arrival() {
    const auto* parts = sys().userData.upgradeDeliveryTime.find(kGun);
    return parts ? parts->find(GunPartType::Muzzle) : nullptr;
  }
  // None returns without erasing anything, so the map has to be cleared first where an earlier
  // delivery may remain. For Arrived the given time is ignored and 0 is stored.
  void SetDelivery(Delivery d, std::int64_t arrival) {
    if (d == Delivery::None) return;
    sys().userData.upgradeDeliveryTime[kGun][GunPartType::Muzzle] = d == Delivery::Arrived ? 0 : arrival;
  }
  bool Upgrade(PriceType price, bool checkOnly = false) {
    return sys().UpgradeGun(gun(), GunPartType::Muzzle, nullptr, price, checkOnly);
  }
};

// Price and the state before are the inputs; the rest is what must hold after one call, with the
// muzzle starting at level 0.
struct UpgradeCase {
  const char* name;
  PriceType price;
  Delivery before;
  bool bought;
  int level;
  int cash, gold, medal;
  Delivery after;
};

// Each case starts from 1000 cash, 100 gold and 50 medals. Gold shows the two charges apart:
// buying level 1 costs its price of 10 and leaves 90, while skipping a delivery just ordered costs
// the skip price of 20 and leaves 80.
TEST_F(GunUpgradeTest, EachPriceKindAgainstEachDeliveryState) {
  const std::int64_t now = clock.UtcTicks();
  // The clock isn't moved in this test, so the same tick serves both as the delivery put in place
  // and as the arrival expected from a new cash order.
  const std::int64_t ordered = now + 600 * kSecond;  // just ordered: the whole skip cost
  const UpgradeCase cases[] = {
      {"cash orders the part", PriceType::PriceTypeGame, Delivery::None, true, 0, 900, 100, 50, Delivery::OnItsWay},
      {"gold buys at once", PriceType::PriceTypePay, Delivery::None, true, 1, 1000, 90, 50, Delivery::None},
      {"medals buy at once", PriceType::PriceTypeMedal, Delivery::None, true, 1, 1000, 100, 43, Delivery::None},
      {"gold skips a delivery", PriceType::PriceTypePay, Delivery::OnItsWay, true, 1, 1000, 80, 50, Delivery::None},
      {"free collects", PriceType::Unknown, Delivery::Arrived, true, 1, 1000, 100, 50, Delivery::None},
      {"free needs an arrival", PriceType::Unknown, Delivery::None, false, 0, 1000, 100, 50, Delivery::None},
      {"free cannot skip", PriceType::Unknown, Delivery::OnItsWay, false, 0, 1000, 100, 50, Delivery::OnItsWay},
      {"cash cannot order twice", PriceType::PriceTypeGame, Delivery::OnItsWay, false, 0, 1000, 100, 50,
       Delivery::OnItsWay},
      {"cash cannot reorder", PriceType::PriceTypeGame, Delivery::Arrived, false, 0, 1000, 100, 50, Delivery::Arrived},
      // Bought instead of collected: the waiting part goes, so it cannot raise the level again.
      {"gold buys over an arrival", PriceType::PriceTypePay, Delivery::Arrived, true, 1, 1000, 90, 50,
       Delivery::None},
      {"medals cannot order twice", PriceType::PriceTypeMedal, Delivery::OnItsWay, false, 0, 1000, 100, 50,
       Delivery::OnItsWay},
      {"not for sale", PriceType::PriceCanNotBuy, Delivery::None, false, 0, 1000, 100, 50, Delivery::None},
  };
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(c.name);
    sys().userData.gameMoney = 1000;
    sys().userData.payMoney = 100;
    sys().userData.pvpMedal = 50;
    // Has to come before the delivery is set, since the None state leaves the map as it finds it.
    sys().userData.upgradeDeliveryTime.clear();
    const std::vector<std::int32_t> zero(InfoGun::PART_COUNT, 0);
    gun().set_part_levels(zero);
    SetDelivery(c.before, ordered);
    sys().isGameResourceChanged = false;
    // The save counter runs on across the cases, so only the difference counts: one save for a
    // purchase, none for a refusal.
    const int saves = prefs.SaveCount();

    EXPECT_EQ(Upgrade(c.price), c.bought);
    EXPECT_EQ(muzzle(), c.level);
    EXPECT_EQ(sys().gameMoney(), c.cash);
    EXPECT_EQ(sys().payMoney(), c.gold);
    EXPECT_EQ(sys().pvpMedal(), c.medal);
    EXPECT_EQ(prefs.SaveCount() - saves, c.bought ? 1 : 0);
    EXPECT_EQ(sys().isGameResourceChanged, c.bought);
    const std::int64_t* arrival = Arrival();
    switch (c.after) {
      case Delivery::None:
        EXPECT_EQ(arrival, nullptr);
        break;
      case Delivery::OnItsWay:
        // Stops the test before a null pointer is read in the next line.
        ASSERT_NE(arrival, nullptr);
        EXPECT_EQ(*arrival, ordered);
        break;
      case Delivery::Arrived:
        ASSERT_NE(arrival, nullptr);
        EXPECT_EQ(*arrival, 0);
        break;
    }
  }
}

// Each purse starts one short of level 1's price: 99 of 100 cash, 9 of 10 gold, 6 of 7 medals.
// With 10 gold the check passes, which puts the limit at exactly the price, yet purse, level and
// deliveries stay as they were.
TEST_F(GunUpgradeTest, ShortOfMoneyOrAtTheTopRefusesAndCheckOnlyChangesNothing) {
  sys().userData.gameMoney = 99;
  sys().userData.payMoney = 9;
  sys().userData.pvpMedal = 6;
  for (PriceType price : {PriceType::PriceTypeGame, PriceType::PriceTypePay, PriceType::PriceTypeMedal}) {
    EXPECT_FALSE(Upgrade(price, false));
    EXPECT_FALSE(Upgrade(price, true));
  }
  sys().userData.payMoney = 10;
  EXPECT_TRUE(Upgrade(PriceType::PriceTypePay, true));
  EXPECT_EQ(muzzle(), 0);
  EXPECT_EQ(sys().payMoney(), 10);
  EXPECT_EQ(sys().gameMoney(), 99);
  EXPECT_EQ(sys().userData.upgradeDeliveryTime.size(), 0u);
  EXPECT_FALSE(sys().isGameResourceChanged);

  const std::vector<std::int32_t> top{3, 1, 1, 1, 1, 1};
  gun().set_part_levels(top);
  // Plenty of gold, so the refusal can only come from the muzzle being at its top level.
  sys().userData.payMoney = 1000;
  EXPECT_FALSE(Upgrade(PriceType::PriceTypePay));
  EXPECT_EQ(sys().payMoney(), 1000);
}

// Worked through for 300 s past the arrival: 900 s delivered make three steps, 20 - 30 = -10,
// charged as 0. For 1800 s left, -1200 s delivered make minus four steps, 20 + 40 = 60, charged as
// 20.
TEST_F(GunUpgradeTest, SkipPriceFallsWithTimeDeliveredAndStaysWithinZeroAndTheFullCost) {
  struct SkipCase {
    std::int64_t secondsLeft;
    int charged;
  };
  // Delivery 600 s, skip cost 20: 20 less 10 for every whole 300 s delivered.
  const SkipCase cases[] = {
      {600, 20},   // just ordered
      {301, 20},   // 299 s delivered: no whole step yet
      {300, 10},   // one step
      {1, 10},     // just before the arrival
      {-300, 0},   // arrived but not yet marked: the formula goes negative
      {-3000, 0},  // far past: never adds gold
      {1800, 20},  // the clock went back: the formula passes the full cost
  };
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.secondsLeft);
    const std::vector<std::int32_t> zero(InfoGun::PART_COUNT, 0);
    gun().set_part_levels(zero);
    sys().userData.payMoney = 100;
    sys().userData.upgradeDeliveryTime.clear();
    // Even a time in the past is stored as it is and not as 0, so the part still counts as on its
    // way and gold pays the skip price. Marked as arrived, it would cost the full 10 instead.
    SetDelivery(Delivery::OnItsWay, clock.UtcTicks() + c.secondsLeft * kSecond);
    EXPECT_TRUE(Upgrade(PriceType::PriceTypePay));
    EXPECT_EQ(sys().payMoney(), 100 - c.charged);
    EXPECT_EQ(muzzle(), 1);
    EXPECT_EQ(Arrival(), nullptr);
  }
}

// Follows one cash order through its whole life: ordered, due, marked as arrived, collected. The
// level rises only at the last step.
TEST_F(GunUpgradeTest, DeliveryArrivesOnTheFirstFrameAfterItsTimeAndIsCollectedForFree) {
  auto arrivals = Count(sys().GunUpgradesArrived);
  ASSERT_TRUE(Upgrade(PriceType::PriceTypeGame));
  EXPECT_EQ(muzzle(), 0);
  EXPECT_EQ(sys().CheckUpgradesArrived(), -1);

  clock.Advance(600 * kSecond);  // exactly the arrival time: not yet
  sys().UpdateDeliveryTime();
  EXPECT_EQ(*arrivals, 0);
  EXPECT_EQ(sys().CheckUpgradesArrived(), -1);

  // One tick past the arrival is enough, because the comparison is strict.
  clock.Advance(1);
  sys().UpdateDeliveryTime();
  // The second frame must find the part already marked with 0 and raise nothing, or the event and
  // the shop refresh would repeat every frame.
  sys().UpdateDeliveryTime();
  EXPECT_EQ(*arrivals, 1);
  EXPECT_EQ(services.shopRefreshes, 1);
  EXPECT_EQ(sys().CheckUpgradesArrived(), kGun);
  EXPECT_EQ(*Arrival(), 0);

  EXPECT_TRUE(Upgrade(PriceType::Unknown));
  EXPECT_EQ(muzzle(), 1);
  EXPECT_EQ(sys().gameMoney(), 900);  // charged once, when ordered
  // Collecting removes the part but leaves the gun's own entry behind, empty. The arrival check
  // has to pass over such an entry and still answer -1.
  ASSERT_NE(sys().userData.upgradeDeliveryTime.find(kGun), nullptr);
  EXPECT_TRUE(sys().userData.upgradeDeliveryTime.find(kGun)->empty());
  EXPECT_EQ(sys().CheckUpgradesArrived(), -1);
  EXPECT_FALSE(Upgrade(PriceType::Unknown));  // nothing more to collect
}

// Three parts of two guns are overdue in the same frame, and the listener clears the map they're
// stored in. The update therefore can't go on using iterators or references into the map once it
// has raised the event, and a single raise is expected.
TEST_F(GunUpgradeTest, ListenersMayEmptyTheDeliveriesWhileTheyArrive) {
  auto& deliveries = sys().userData.upgradeDeliveryTime;
  deliveries[kGun][GunPartType::Muzzle] = clock.UtcTicks() - 1;
  deliveries[kGun][GunPartType::Barrel] = clock.UtcTicks() - 1;
  deliveries[9][GunPartType::Grip] = clock.UtcTicks() - 1;
  int arrivals = 0;
  sys().GunUpgradesArrived.Subscribe([&] {
    ++arrivals;
    deliveries.clear();
  });
  sys().UpdateDeliveryTime();
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(deliveries.empty());
}

// Buying the muzzle's third level brings the last part to its top, so the upgrade itself reports
// the gun master once. The second gun must leave that count at 1.
TEST_F(GunUpgradeTest, GunMasterNeedsSixPartsEachAtItsTop) {
  // A gun of its own, apart from the one in the profile's inventory, with only the muzzle a level
  // short.
  InfoGun almost(kGun);
  const std::vector<std::int32_t> levels{2, 1, 1, 1, 1, 1};
  almost.set_part_levels(levels);
  sys().userData.payMoney = 1000;
  ASSERT_TRUE(sys().UpgradeGun(almost, GunPartType::Muzzle, nullptr, PriceType::PriceTypePay, false));
  EXPECT_EQ(services.gunMaster, 1);

  FBEncode five(64);  // a stored gun with five parts
  five.addInt(HMKeys::HM_KEY_GUNINFO_GUNID, kGun);
  five.addInt(HMKeys::HM_KEY_GUNINFO_GUNPART_LENGTH, 5);
  // Level 9 is above the top of every part, so only the missing sixth part can hold the check
  // back.
  for (int i = 0; i < 5; ++i) five.addInt(HMKeys::HM_KEY_GUNINFO_GUNPART_ROOT + i, 9);
  InfoGun short_;
  short_.LoadFromBinary(five.toByteArray());
  // Makes sure the load kept five parts and did not pad them to six, as otherwise the check below
  // would test something else.
  ASSERT_EQ(short_.part_levels().size(), 5u);
  sys().GunMasterChecking(short_);
  EXPECT_EQ(services.gunMaster, 1);
}

// The other upgrades here pass no button. With one, the effect is placed 40 to the right of it: x
// goes from 1 to 41, while y and z stay the same.
TEST_F(GunUpgradeTest, ButtonPlacesTheCounterEffect) {
  auto* button = harness.Create("Button");
  button->transform()->SetPosition({1, 2, 3});
  ASSERT_TRUE(sys().UpgradeGun(gun(), GunPartType::Muzzle, button->transform(), PriceType::PriceTypePay, false));
  EXPECT_TRUE(sys().counterEffectPlace.isShowAtPos);
  EXPECT_EQ(sys().counterEffectPlace.posShow, (hm::Vector3{41, 2, 3}));
}

}  // namespace
}  // namespace VIrizuzu::test
