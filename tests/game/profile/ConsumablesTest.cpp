// Grenades and aid kits with their announcements, and bullet stocks bought one clip at a time.
#include <limits>
#include <string>

#include "game/config/util/HUtilText.h"
#include "tests/game/profile/GunTestTables.h"

namespace VIrizuzu::test {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Gun 3: clips of 6 for 50 cash; gun 4: clips of 30 for 2 gold.
class ConsumablesTest : public InventoryFixture {
 protected:
  // Price type 2 charges cash and type 1 charges gold. maxClip is both the clip size and the
  // number of bullets one purchase adds.
  ConsumablesTest() {
    ServeWeapons({WeaponRow(3, 1, "G3"), WeaponRow(4, 1, "G4")});
    ServeCombat({CombatRow(3, {{"maxClip", "6"}, {"ammoPrice", "50"}, {"ammoPriceType", "2"}}),
                 CombatRow(4, {{"maxClip", "30"}, {"ammoPrice", "2"}, {"ammoPriceType", "1"}})});
  }
  // A gun without an entry reads as 0, and the lookup does not create one.
  int Stock(int gun) {
    const std::int32_t* n = sys().userData.ammoInventory.find(gun);
    return n ? *n : 0;
  }
};

TEST_F(ConsumablesTest, QuietChangesRaiseOnlyTheCountEvent) {
  auto grenadeChanges = Count(sys().GrenadesCountChange);
  auto boostChanges = Count(sys().BoostItemChange);
  sys().userData.grenadesCount = 3;
  // The second argument keeps the change quiet: the count event fires, but BoostItemChange, which
  // drives the announcement, does not.
  sys().UpdateGrenades(2, true);
  EXPECT_EQ(sys().grenadesCount(), 5);
  EXPECT_EQ(*grenadeChanges, 1);
  EXPECT_EQ(*boostChanges, 0);
  EXPECT_TRUE(sys().isGameResourceChanged);

  auto aidChanges = Count(sys().AidKitCountChange);
  sys().UpdateAidKit(3, false);
  EXPECT_EQ(*aidChanges, 1);
  EXPECT_EQ(*boostChanges, 1);
  // Aid kits are announced as 2000 and grenades as 2001. The amount is the signed change, so using
  // up a grenade shows -1 and not the 4 that remain.
  EXPECT_EQ(sys().textChangeItems.boostId, 2000);
  EXPECT_EQ(sys().textChangeItems.boostAmount, 3);
  sys().UpdateGrenades(-1, false);
  EXPECT_EQ(sys().grenadesCount(), 4);
  EXPECT_EQ(sys().textChangeItems.boostId, 2001);
  EXPECT_EQ(sys().textChangeItems.boostAmount, -1);
}

TEST_F(ConsumablesTest, CountsAndStocksSaturate) {
  sys().userData.grenadesCount = kMax - 1;
  sys().UpdateGrenades(5, true);
  EXPECT_EQ(sys().grenadesCount(), kMax);
  sys().userData.aidKitCount = kMin + 1;
  sys().UpdateAidKit(-5, true);
  // Counts are limited by the 32-bit range and not by zero, so kMin + 1 - 5 stops at kMin.
  EXPECT_EQ(sys().aidKitCount(), kMin);

  auto ammoChanges = Count(sys().AmmoChange);
  sys().AddBulletGun(3, kMax);
  sys().AddBulletGun(3, 7);
  EXPECT_EQ(Stock(3), kMax);
  // The second addition finds the stock already full and changes nothing, yet still raises the
  // event.
  EXPECT_EQ(*ammoChanges, 2);
}

TEST_F(ConsumablesTest, ClipSizesAndReloads) {
  EXPECT_EQ(sys().GetCurBulletGun(4), 30);
  EXPECT_EQ(sys().GetCurBulletGun(9), 0);  // no combat row
  // The answer equals the second argument, 30, although gun 3's clip holds 6.
  EXPECT_EQ(sys().ReloadAmmo(3, 30, 4), 30);
}

TEST_F(ConsumablesTest, OneClipPerPurchaseInTheGunsCurrency) {
  struct BulletCase {
    const char* name;
    int gun;
    int cash, gold;
    bool owned;
    MissionType mission;
    GameState state;
    bool bought;
    int cashAfter, goldAfter;
  };
  // Prices are 50 cash for gun 3 and 2 gold for gun 4, so 60 cash leaves 10, and plenty of the
  // other currency does not help. A clip is free when the mission is a crossbow trial and the
  // state is the action phase; a row fails for each condition missing on its own.
  const BulletCase cases[] = {
      {"cash clip", 3, 60, 0, true, MissionType::Normal, GameState::GAME_STATE_MAP, true, 10, 0},
      {"not owned: priced all the same", 3, 50, 0, false, MissionType::Normal, GameState::GAME_STATE_MAP, true, 0,
       0},
      {"short of cash", 3, 49, 100, true, MissionType::Normal, GameState::GAME_STATE_MAP, false, 49, 100},
      {"gold clip", 4, 100, 2, true, MissionType::Normal, GameState::GAME_STATE_MAP, true, 100, 0},
      {"short of gold", 4, 100, 1, true, MissionType::Normal, GameState::GAME_STATE_MAP, false, 100, 1},
      {"free in a crossbow trial", 3, 0, 0, true, MissionType::CrossbowEventTrialZombie,
       GameState::GAME_STATE_ACTION_PHRASE, true, 0, 0},
      {"crossbow trial not yet playing", 3, 0, 0, true, MissionType::CrossbowEventTrialTarget,
       GameState::GAME_STATE_MAP, false, 0, 0},
      {"other battles pay", 4, 0, 0, true, MissionType::Sniper, GameState::GAME_STATE_ACTION_PHRASE, false, 0, 0},
  };
  for (const BulletCase& c : cases) {
    SCOPED_TRACE(c.name);
    sys().userData.gameMoney = c.cash;
    sys().userData.payMoney = c.gold;
    sys().userData.inventory.clear();
    if (c.owned) sys().userData.inventory[c.gun] = 3;
    sys().userData.ammoInventory.clear();
    sys().missiontype = c.mission;
    sys()._gamecurstate = c.state;
    // The recorded boxes and quests are cleared because the checks below expect the results of
    // this one purchase.
    services.boxes.clear();
    services.quests.clear();

    // The check looks at money alone. In the free crossbow row it answers false with 0 cash, yet
    // the purchase succeeds, so it does not foretell what BuySomeBullet does in a trial. The
    // currency a gun does not use has a requirement of 0.
    EXPECT_EQ(sys().CheckCanBuySomeBullet(c.gun), c.cash >= (c.gun == 3 ? 50 : 0) && c.gold >= (c.gun == 4 ? 2 : 0));
    sys().BuySomeBullet(c.gun);
    EXPECT_EQ(Stock(c.gun), c.bought ? (c.gun == 3 ? 6 : 30) : 0);
    EXPECT_EQ(sys().gameMoney(), c.cashAfter);
    EXPECT_EQ(sys().payMoney(), c.goldAfter);
    if (c.bought) {
      EXPECT_TRUE(services.boxes.empty());
      // A purchase reports one quest step carrying the gun, including when the clip was free.
      EXPECT_EQ(services.quests, (std::vector<std::pair<int, int>>{{7, c.gun}}));
    } else {
      // Stops the test here if no box was shown, since the lines below read the first element.
      ASSERT_EQ(services.boxes.size(), 1u);
      EXPECT_EQ(services.boxes[0].type, HMessageType::OKBtnOnly);
      EXPECT_EQ(services.boxes[0].title, HUtil::GetString(5262));
      EXPECT_EQ(services.boxes[0].caption, HUtil::GetString(3012));
      EXPECT_TRUE(services.quests.empty());
    }
  }
  sys().BuySomeBullet(9);  // no combat row: nothing at all
  EXPECT_FALSE(sys().CheckCanBuySomeBullet(9));
  EXPECT_EQ(Stock(9), 0);
}

}  // namespace
}  // namespace VIrizuzu::test
