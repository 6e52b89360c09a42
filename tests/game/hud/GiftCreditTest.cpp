// The battle credit of a dropped reward, as a bullseye ring pays it in play.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "game/battle/Gameplay.h"
#include "game/config/ConfigRewards.h"
#include "game/config/ConfigSceneObject.h"
#include "game/battle/hud/GiftCredit.h"

namespace VIrizuzu::test {
namespace {

// Pays a gift of each listed kind into a battle through CreditGift and reads back the battle's two
// lists. A credited kind must add one line to totalReward and one to itemDrops, with the amount of
// 7 kept; an uncredited kind returns false and leaves totalReward empty. The cases share one
// Gameplay, so the lists are renewed for each.
TEST(GiftCreditTest, EachDroppedKindLandsInItsBattleTotal) {
  hm::Harness harness;
  Gameplay* battle = harness.Create("Gameplay")->AddComponent<Gameplay>();
  struct Case {
    eTypeGiftReward kind;
    bool credited;
    eTypeLuckyGift total;
    // Tells apart kinds that share a total: Grenades and AidKit both land in Consumable, as items
    // 0 and 1.
    int item;
  };
  for (const Case& c : {Case{eTypeGiftReward::GameMoney, true, eTypeLuckyGift::GameMoney, 0},
                        Case{eTypeGiftReward::PayMoney, true, eTypeLuckyGift::PayMoney, 0},
                        Case{eTypeGiftReward::Grenades, true, eTypeLuckyGift::Consumable, 0},
                        Case{eTypeGiftReward::AidKit, true, eTypeLuckyGift::Consumable, 1},
                        Case{eTypeGiftReward::Event, true, eTypeLuckyGift::Event, 0},
                        Case{eTypeGiftReward::CrossbowPiece, true, eTypeLuckyGift::CrossbowPiece, 0},
                        Case{eTypeGiftReward::CrossbowArrow, false, {}, 0},
                        Case{eTypeGiftReward::PvPMedal, false, {}, 0}}) {
    // Without fresh lists the second credited case would find two lines and fail the size checks.
    battle->totalReward.emplace();
    battle->itemDrops.emplace();
    EXPECT_EQ(CreditGift(*battle, c.kind, 7), c.credited) << static_cast<int>(c.kind);
    if (!c.credited) {
      EXPECT_TRUE(battle->totalReward->empty());
      continue;
    }
    ASSERT_EQ(battle->totalReward->size(), 1u);
    ASSERT_EQ(battle->itemDrops->size(), 1u);
    const auto& line = *battle->totalReward->back();
    EXPECT_EQ(line.typeGift, c.total);
    EXPECT_EQ(line.value, c.item);
    EXPECT_EQ(line.number, 7);
    EXPECT_NE(battle->itemDrops->back().get(), battle->totalReward->back().get()) << "the drop is a copy";
  }
}

}  // namespace
}  // namespace VIrizuzu::test
